#include "batch/CellRefusal.h"

#include "batch/Spelling.h"
#include "calculation/EscapedText.h"
#include "calculation/ResultText.h"

#include <cstddef>

namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of a space at at that may stand between groups of digits: a
// blank, a tab, a line feed, a no-break space, a narrow no-break space or a
// thin space (as office programs group thousands); 0 for anything else.
std::size_t SpaceLength(std::string_view cell, std::size_t at)
{
    if (IsBlank(cell[at]) || cell[at] == '\n')
        return 1;
    const std::string_view rest = cell.substr(at);
    if (rest.starts_with("\xC2\xA0"))
        return 2;
    if (rest.starts_with("\xE2\x80\xAF") || rest.starts_with("\xE2\x80\x89"))
        return 3;
    return 0;
}

// Whether spaces alone stand between two digits somewhere in the cell.
bool SpaceBetweenDigits(std::string_view cell)
{
    for (std::size_t at = 1; at < cell.size(); ++at) {
        if (!IsDigit(cell[at - 1]))
            continue;
        std::size_t end = at;
        while (end < cell.size()) {
            const std::size_t length = SpaceLength(cell, end);
            if (length == 0)
                break;
            end += length;
        }
        if (end > at && end < cell.size() && IsDigit(cell[end]))
            return true;
    }
    return false;
}

// Whether the cell begins with a number as the window reads one: blanks, a
// sign, then a digit or a point before a digit.
bool BeginsWithNumber(std::string_view cell)
{
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < cell.size() && (IsBlank(cell[at]) || cell[at] == '\n'))
            ++at;
    };
    skipBlanks();
    if (at < cell.size() && (cell[at] == '+' || cell[at] == '-')) {
        ++at;
        skipBlanks();
    }
    if (at < cell.size() && cell[at] == '.') {
        ++at;
        skipBlanks();
    }
    return at < cell.size() && IsDigit(cell[at]);
}

}  // namespace

std::string CellRefusalText(std::string_view column, std::string_view cell, CellFault fault, double valueRead,
                            char fileMark)
{
    const std::string named = "column " + std::string(column);
    if (WithoutSurroundingBlanks(cell).find_first_not_of('\n') == std::string_view::npos)
        return named + " is empty";
    const std::string quoted = "\"" + EscapeControlCharacters(cell) + "\" in " + named;
    if (fault == CellFault::Ambiguous) {
        std::string thousands;
        for (const char c : WithoutSurroundingBlanks(cell))
            if (c != '.' && c != ',')
                thousands += c;
        return quoted + " may be " + thousands + ", the " + (fileMark == '.' ? "comma" : "point") +
               " separating thousands, where the file's decimal mark is the " + (fileMark == '.' ? "point" : "comma");
    }
    if (SpaceBetweenDigits(cell))
        return quoted + " has a space between digits, as between thousands or two numbers";
    if (!BeginsWithNumber(cell))
        return quoted + " does not begin with a number";
    return quoted + " holds a digit after the number read (" + SevenDigitText(valueRead, ".") + ")";
}
