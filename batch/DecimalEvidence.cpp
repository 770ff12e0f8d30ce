/*
 * Collects the decimal evidence row by row. numberField and barrier feed it, and comma() keeps the
 * leftmost decimal comma of the first line that had one. separator() and conflict() read the
 * result once every row is in.
 */
#include "batch/DecimalEvidence.h"

#include "batch/SelectionNames.h"
#include "batch/Spelling.h"

void DecimalEvidence::comma(std::string_view field, std::size_t line, std::size_t position)
{
    // The columns of a row come in no particular order.
    if (!firstComma_ || (firstComma_->line == line && position < firstComma_->position))
        firstComma_ = Place{line, position, std::string(field)};
}

void DecimalEvidence::barrier(std::string_view field)
{
    // Only a file of whole numbers needs the booleans, and two languages
    // tell nothing more.
    if (points_ || firstComma_ || (pointLanguage_ && commaLanguage_))
        return;
    field = WithoutSurroundingBlanks(field);
    // A repeat of the spelling last seen is passed over, so a column of one spelling is looked up
    // once.
    if (field == lastBoolean_)
        return;
    lastBoolean_.assign(field);
    if (field == "TRUE" || field == "FALSE") {
        pointLanguage_ = true;
        return;
    }
    for (const auto& [spelling, value] : SpreadsheetBooleans) {
        if (field == spelling)
            commaLanguage_ = true;
    }
}

char DecimalEvidence::separator(char delimiter, char localeSeparator) const
{
    // A point anywhere wins over any comma, which conflict() then reports.
    if (points_)
        return '.';
    if (firstComma_)
        return ',';
    if (pointLanguage_ != commaLanguage_)
        return pointLanguage_ ? '.' : ',';
    if (delimiter == ';')
        return ',';
    return localeSeparator;
}

std::optional<DecimalEvidence::Place> DecimalEvidence::conflict() const
{
    return points_ ? firstComma_ : std::nullopt;
}
