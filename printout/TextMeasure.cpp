/*
 * Turns the report font's advance widths, given in 1/2048 em, into millimetres at a style's point
 * size, and builds measuring, ellipsis-fitting and wrapping on that one conversion. Each function
 * walks UTF-8 with DecodeUtf8 and steps by each code point's length, so widths add up per
 * character with no kerning. WrapLines hands its last allowed line to FitWithEllipsis, so both cut
 * text the same way.
 */
#include "printout/TextMeasure.h"

#include "calculation/Utf8.h"
#include "printout/ReportFontWidths.h"

namespace
{

constexpr double UnitsPerEm = 2048;
constexpr double AscentUnits = 1901;
constexpr double DescentUnits = 483;
constexpr double MmPerPoint = 25.4 / 72;
constexpr std::string_view Ellipsis = "\u2026";

double Advance(char32_t code, TextStyle style)
{
    // A character missing from the tables counts as a full em. Example: 1024 units at 12 pt give
    // 0.5 × 12 × 25.4 / 72 ≈ 2.12 mm.
    const double units = ReportFontAdvance(code, style.bold).value_or(UnitsPerEm);
    return units / UnitsPerEm * style.points * MmPerPoint;
}

}  // namespace

double Ascent(TextStyle style)
{
    return AscentUnits / UnitsPerEm * style.points * MmPerPoint;
}

double LineSpacing(TextStyle style)
{
    return (AscentUnits + DescentUnits) / UnitsPerEm * style.points * MmPerPoint;
}

double TextWidth(std::string_view text, TextStyle style)
{
    double width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCodePoint code = DecodeUtf8(text, at);
        width += Advance(code.value, style);
        at += code.length;
    }
    return width;
}

Fitted FitWithEllipsis(std::string_view text, double width, TextStyle style)
{
    // Width alone decides whether any cut is needed, so text that fits whole keeps its last
    // characters. Room is only the space a cut text may fill before the ellipsis.
    const double room = width - TextWidth(Ellipsis, style);
    double used = 0;
    std::size_t kept = 0;  // bytes that fit with the ellipsis after them
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCodePoint code = DecodeUtf8(text, at);
        used += Advance(code.value, style);
        at += code.length;
        // The first character that crosses width ends the walk, and kept still marks the last
        // prefix that fits within room.
        if (used > width)
            return {std::string(text.substr(0, kept)) + std::string(Ellipsis), true};
        if (used <= room)
            kept = at;
    }
    return {std::string(text), false};
}

Wrapped WrapLines(std::string_view text, double width, TextStyle style, std::size_t maxLines, std::string_view indent)
{
    Wrapped wrapped;
    const double indentWidth = TextWidth(indent, style);
    std::string_view rest = text;
    while (true) {
        const bool first = wrapped.lines.empty();
        const std::string prefix = first ? std::string() : std::string(indent);
        const double room = width - (first ? 0 : indentWidth);
        // The line that may be the last takes the whole rest through FitWithEllipsis. A maxLines
        // of 0 therefore acts like 1.
        if (wrapped.lines.size() + 1 >= maxLines) {
            Fitted last = FitWithEllipsis(rest, room, style);
            wrapped.lines.push_back(prefix + last.text);
            wrapped.shortened = last.shortened;
            return wrapped;
        }
        // The characters after the last blank are read again on the next
        // line, and only there: every character is read at most twice.
        double used = 0;
        std::size_t at = 0;
        std::size_t blank = std::string_view::npos;
        bool fits = true;
        while (at < rest.size()) {
            const DecodedCodePoint code = DecodeUtf8(rest, at);
            const double advance = Advance(code.value, style);
            // Because of at > 0, each line holds at least its first character even when that
            // character is wider than room, so every pass consumes text.
            if (at > 0 && used + advance > room) {
                // A blank that does not fit is a break all the same.
                if (code.value == U' ')
                    blank = at;
                fits = false;
                break;
            }
            used += advance;
            if (code.value == U' ' && at > 0)
                blank = at;
            at += code.length;
        }
        if (fits) {
            wrapped.lines.push_back(prefix + std::string(rest));
            return wrapped;
        }
        // Without a blank, the line breaks just before the character that did not fit.
        std::size_t end = blank != std::string_view::npos ? blank : at;
        std::size_t next = blank != std::string_view::npos ? blank + 1 : at;
        // Blanks on both sides of the break are dropped, so no line ends or starts with one.
        while (end > 0 && rest[end - 1] == ' ')
            --end;
        while (next < rest.size() && rest[next] == ' ')
            ++next;
        wrapped.lines.push_back(prefix + std::string(rest.substr(0, end)));
        rest = rest.substr(next);
        // If only blanks were left after the break, no empty line is added.
        if (rest.empty())
            return wrapped;
    }
}
