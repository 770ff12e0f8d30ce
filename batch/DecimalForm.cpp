/*
 * Checks a command-line decimal text in one pass and builds the core's form as it goes: "+1.5E+3"
 * becomes "1.5e3".
 */
#include "batch/DecimalForm.h"

namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Takes a '+' or '-' at, writing a '-' only.
void TakeSign(std::string_view text, std::size_t& at, std::string& form)
{
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-')
            form += '-';
        ++at;
    }
}

}  // namespace

std::optional<std::string> DecimalForm(std::string_view text)
{
    std::string form;
    std::size_t at = 0;
    TakeSign(text, at, form);
    bool digit = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (IsDigit(c))
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
        form += c;
    }
    // An empty text, a sign alone or a lone point, as in "-.", has no digit and is refused.
    if (!digit)
        return std::nullopt;
    if (at == text.size())
        return form;
    // A second point also ends the digits here, so "1.2.3" is refused.
    if (text[at] != 'e' && text[at] != 'E')
        return std::nullopt;
    form += 'e';
    ++at;
    TakeSign(text, at, form);
    const std::size_t exponent = at;
    for (; at < text.size() && IsDigit(text[at]); ++at)
        form += text[at];
    // An exponent without digits ("1e+") or bytes after it ("1e5 ") is refused.
    if (at == exponent || at != text.size())
        return std::nullopt;
    return form;
}
