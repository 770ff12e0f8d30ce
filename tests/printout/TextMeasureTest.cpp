/*
 * Tests the font measurements that all the layouts depend on. TextWidth sums per-character
 * advances from the report font's table, in units of 1/2048 em, with no kerning; an untabled
 * character counts as one em. Ascent and LineSpacing come from the same units. FitWithEllipsis
 * cuts a text to the longest whole-character prefix that still fits with "…" added. WrapLines
 * breaks after blanks, falls back to breaking by characters, indents later lines, and cuts the
 * last allowed line.
 */
#include "printout/TextMeasure.h"
#include "calculation/Utf8.h"
#include "printout/ReportFontWidths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr TextStyle Regular{12, false};
constexpr TextStyle Bold{12, true};
// One unit of 1/2048 em at 12 points, in mm.
constexpr double Unit = 12.0 * 25.4 / 72 / 2048;

TEST(TextMeasure, WidthsFromTheReportFont)
{
    EXPECT_DOUBLE_EQ(TextWidth("", Regular), 0);
    // The regular "A" is 1401 units wide; at 12 points each unit is about 0.00207 mm.
    EXPECT_DOUBLE_EQ(TextWidth("A", Regular), 1401 * Unit);
    EXPECT_DOUBLE_EQ(TextWidth("AV", Regular), TextWidth("A", Regular) + TextWidth("V", Regular)) << "no kerning";
    EXPECT_GT(TextWidth("W", Bold), TextWidth("W", Regular));
    // Latin-1 and Latin Extended-A are tabled; anything else counts as an em.
    EXPECT_EQ(ReportFontAdvance(U'\u00e9', false), 1260);
    EXPECT_TRUE(ReportFontAdvance(U'\u0151', true).has_value());
    // The euro sign and a tab are not in the table, so each counts as a full em of 2048 units.
    EXPECT_DOUBLE_EQ(TextWidth("\u20ac", Regular), 2048 * Unit);
    EXPECT_DOUBLE_EQ(TextWidth("\t", Regular), 2048 * Unit);
    EXPECT_DOUBLE_EQ(Ascent(Regular), 1901 * Unit);
    // The line spacing is the ascent plus 483 units.
    EXPECT_DOUBLE_EQ(LineSpacing(Regular), (1901 + 483) * Unit);
}

TEST(TextMeasure, EveryTabledCharacterHasAWidth)
{
    const std::u32string characters = ReportFontCharacters();
    // Samples from the ends of the tabled ranges, together with the en dash, the ellipsis and the
    // minus sign, which the layouts draw.
    for (const char32_t c : {U' ', U'~', U'\u00a0', U'\u00ff', U'\u0100', U'\u017f', U'\u2013', U'\u2026', U'\u2212'})
        EXPECT_NE(characters.find(c), std::u32string::npos) << static_cast<unsigned>(c);
    for (const char32_t c : characters)
        EXPECT_TRUE(ReportFontAdvance(c, false) && ReportFontAdvance(c, true)) << static_cast<unsigned>(c);
}

// Whole characters, never a part of one.
bool WholeUtf8(const std::string& text)
{
    // Steps by each decoded code point's length; a decoded U+FFFD is taken as a broken sequence.
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCodePoint code = DecodeUtf8(text, at);
        if (code.value == U'\ufffd')
            return false;
        at += code.length;
    }
    return true;
}

TEST(TextMeasure, FittingShortensWithAnEllipsisOnlyWhereNeeded)
{
    const std::string text = "Lane Width (w)= 12";
    const double whole = TextWidth(text, Regular);
    // A width equal to the text's own measure leaves it uncut.
    EXPECT_EQ(FitWithEllipsis(text, whole, Regular).text, text);
    EXPECT_FALSE(FitWithEllipsis(text, whole, Regular).shortened);

    // One text is ASCII; the other starts with two-byte letters, so cuts can fall next to
    // multi-byte characters.
    for (const std::string& long_ : {std::string(200, 'x'), std::string("\u00e9\u00e8\u0151") + std::string(90, 'W')}) {
        for (const double width : {5.0, 30.0, 100.0}) {
            const Fitted fitted = FitWithEllipsis(long_, width, Regular);
            EXPECT_TRUE(fitted.shortened);
            EXPECT_TRUE(fitted.text.ends_with("\u2026"));
            EXPECT_TRUE(WholeUtf8(fitted.text)) << fitted.text;
            EXPECT_LE(TextWidth(fitted.text, Regular), width);
            // The longest that fits: one more character would not.
            const std::string kept = fitted.text.substr(0, fitted.text.size() - 3);
            // Adds the next whole character of the original, however many bytes it takes.
            const std::string more = long_.substr(0, kept.size() + DecodeUtf8(long_, kept.size()).length);
            EXPECT_GT(TextWidth(more + "\u2026", Regular), width);
        }
    }
}

struct WrapCase
{
    const char* name;
    std::string text;
    double width;
    std::size_t maxLines;
    std::string indent;
    std::vector<std::string> lines;
    bool shortened;
};

TEST(TextMeasure, WrappingBreaksAfterBlanksAndCutsTheLastLine)
{
    // One word and its trailing blank, the width unit of the cases.
    const double word = TextWidth("aaaa ", Regular);
    const WrapCase cases[] = {
        {"fits", "aaaa bbbb", 100, 2, "", {"aaaa bbbb"}, false},
        {"after the blank", "aaaa bbbb cccc", word * 2, 5, "", {"aaaa bbbb", "cccc"}, false},
        {"blanks at the break dropped", "aaaa   bbbb", TextWidth("aaaa  ", Regular), 5, "", {"aaaa", "bbbb"}, false},
        {"no blank: by characters", "abcdefghij", TextWidth("abcd", Regular), 5, "", {"abcd", "efgh", "ij"}, false},
        {"indented", "aaaa bbbb cccc", word * 2, 5, "  ", {"aaaa bbbb", "  cccc"}, false},
        {"two lines at the most", "aaaa bbbb cccc dddd eeee", word, 2, "", {"aaaa", "bb\u2026"}, true},
        {"one character a line however narrow", "abc", 0.1, 5, "", {"a", "b", "c"}, false},
    };
    for (const WrapCase& c : cases) {
        const Wrapped wrapped = WrapLines(c.text, c.width, Regular, c.maxLines, c.indent);
        EXPECT_EQ(wrapped.lines, c.lines) << c.name;
        EXPECT_EQ(wrapped.shortened, c.shortened) << c.name;
    }
}

TEST(TextMeasure, WrappedLinesStayWithinTheirWidth)
{
    std::string text;
    // Every seventh word contains a two-byte character and a hyphen, to test breaks near
    // multi-byte text.
    for (int k = 0; k < 300; ++k)
        text += (k % 7 == 0 ? "Stra\u00dfenbau-Abschnitt " : "TC-14 ");
    for (const double width : {20.0, 57.5, 190.0}) {
        // A limit of 1000 lines means nothing is cut, so every character must come through.
        const Wrapped wrapped = WrapLines(text, width, Bold, 1000, "    ");
        std::string joined;
        for (const std::string& line : wrapped.lines) {
            // The measured line includes its four-blank indent.
            EXPECT_LE(TextWidth(line, Bold), width + 1e-9) << line;
            EXPECT_TRUE(WholeUtf8(line)) << line;
            joined += line;
        }
        // Nothing lost but the blanks at the breaks and the indents.
        const auto letters = [](std::string s) {
            std::erase(s, ' ');
            return s;
        };
        // With blanks removed from both sides, the remaining characters must match in order.
        EXPECT_EQ(letters(joined), letters(text));
    }
}

}  // namespace
