/*
 * Tests that CalculateMaximumDeflection turns the window's four input texts, configuration,
 * pavement and barrier choice into an ordered list of window actions plus findings. Each
 * DriverCase gives the inputs, the exact actions expected, the expected total offset D and the
 * decimal separator for written texts. The parameterised test compares the actions first as
 * readable text, then as values, then D. The last tests call FindMaximumDeflection directly and
 * check that WindowScript on its findings gives the same actions, that the largest single still
 * calculates, and which input box each stop names for correction.
 */
#include "calculation/CalculateMaximumDeflection.h"
#include "calculation/CalculationMessages.h"
#include "calculation/ResultText.h"
#include "calculation/WindowScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using Kind = CalculationAction::Kind;

// An expected ShowFigure action for the given figure, with no text.
CalculationAction Show(Figure figure)
{
    return {Kind::ShowFigure, figure, {}};
}
// Text-carrying actions are built with Pic1 in the figure field and the given text; only
// ShowFigure cases vary the figure.
CalculationAction Result(std::string text)
{
    return {Kind::SetResultText, Figure::Pic1, std::move(text)};
}
// Takes a string_view so the named message constants (OverflowText, LaneCountWarningText,
// TooManyLanesText) can be passed directly.
CalculationAction Message(std::string_view text)
{
    return {Kind::Message, Figure::Pic1, std::string(text)};
}
CalculationAction Note(std::string text)
{
    return {Kind::Note, Figure::Pic1, std::move(text)};
}
// HideAll and ShowOutput carry no text; Cleared is a result action with empty text, meaning the
// result box is emptied.
const CalculationAction HideAll{Kind::HideAllFigures, Figure::Pic1, {}};
const CalculationAction ShowOutput{Kind::ShowOutputWindow, Figure::Pic1, {}};
const CalculationAction Cleared = Result("");

// The whole expected action list when arithmetic fails before the figure step: one message and
// nothing else, not even a cleared result.
const std::vector<CalculationAction> Overflow = {Message(OverflowText)};

// Expected note for a total offset outside the tables' 8 to 62 ft; the value is passed already
// written as the case's separator gives it, e.g. "62.5", "0" or "1E+30".
CalculationAction OffsetNote(const std::string& value)
{
    return Note("Total Offset (D): " + value +
                " ft lies beyond the tables' 8 to 62 ft; the deflection is extrapolated.");
}
// Same for the design speed outside 30 to 80 mph; under a comma separator the value reads e.g.
// "90,5".
CalculationAction SpeedNote(const std::string& value)
{
    return Note("Design Speed (Vd): " + value +
                " mph lies beyond the tables' 30 to 80 mph; the deflection is extrapolated.");
}

// One calculation case: the inputs, the complete ordered action list they must produce, and the
// findings' total offset.
struct DriverCase
{
    std::string name;
    CalculationInputs inputs;
    std::vector<CalculationAction> actions;
    // D as a single, or nullopt where an overflow stops the calculation before D is formed (the
    // Overflows suite, except InsideTheModel).
    std::optional<float> totalOffset;
    // Separator handed to CalculateMaximumDeflection; it affects only written texts, not the
    // numbers read.
    std::string separator = ".";
};

// Lets gtest print a failing parameter by its name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const DriverCase& c)
{
    return out << c.name;
}

// Renders actions one per line, e.g. Show(Pic1), Result("22.99916"), ShowOutput becomes "show
// Pic1\nresult <22.99916>\noutput\n", so a mismatch shows as a readable text diff.
std::string Describe(const std::vector<CalculationAction>& actions)
{
    // Indexed by the Kind's integer value, so this order must follow the enumerators ShowFigure,
    // HideAllFigures, SetResultText, Message, ShowOutputWindow, Note.
    static const char* const kinds[] = {"show", "hide-all", "result", "message", "output", "note"};
    std::string text;
    for (const CalculationAction& a : actions) {
        text += kinds[static_cast<int>(a.kind)];
        if (a.kind == Kind::ShowFigure) {
            text += ' ';
            text += FigureName(a.figure);
        }
        // Empty text is left out, so Cleared prints as a bare "result" line.
        if (!a.text.empty()) {
            text += " <" + a.text + ">";
        }
        text += '\n';
    }
    return text;
}

class CalculateCase : public testing::TestWithParam<DriverCase>
{
};

// The text comparison comes first for its readable failure output; the value comparison then
// catches differences Describe does not print, such as the figure field of non-figure actions.
TEST_P(CalculateCase, ListsTheWindowActionsInOrder)
{
    const DriverCase& c = GetParam();
    const CalculationOutcome outcome = CalculateMaximumDeflection(c.inputs, c.separator);
    EXPECT_EQ(Describe(outcome.actions), Describe(c.actions));
    EXPECT_EQ(outcome.actions, c.actions);
    // Comparing optionals: an expected nullopt fails if any D was formed, and vice versa.
    EXPECT_EQ(outcome.findings.totalOffset, c.totalOffset);
}

// Test names come from DriverCase::name, so names must be unique within a suite and hold only
// letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<DriverCase>& info)
{
    return info.param.name;
}

// Lane counts and widths that put D = (n - 0.5) w + L on 8 ft, where asphalt
// at 30 mph gives the curve value 22.99916 and concrete 16.64115.
CalculationInputs Road(std::string lanes, std::string width, std::string offset, Configuration configuration,
                       Pavement pavement = Pavement::Asphalt, std::string speed = "30", bool barrier = true)
{
    // Field order is lanes, width, offset, speed, configuration, pavement, barrier; defaults are
    // asphalt, 30 mph and a barrier selected. Road("2", "4", "2", TwoLane) gives D = (2 - 0.5) * 4
    // + 2 = 8.
    return {std::move(lanes), std::move(width), std::move(offset), std::move(speed), configuration, pavement, barrier};
}

// Short names so each case fits the table layout below.
constexpr auto TwoLane = Configuration::TwoLaneTwoWay;
constexpr auto ThreeLane = Configuration::ThreeLaneUndivided;
constexpr auto FourLane = Configuration::FourLaneUndivided;
constexpr auto FiveLane = Configuration::FiveLaneUndivided;
constexpr auto Multilane = Configuration::MultilaneDivided;
constexpr auto NoConfiguration = Configuration::None;

// Computed cases end in a result and the shown output window, preceded by a figure action when one
// applies. Traced D values: FiveLane (5 - 0.5) * 1 + 3.5 = 8; NegativeHalfLane -2.5 reads as -2,
// (-2 - 0.5) * 2 + 13 = 8; TablesEnds 0.5 * 12 + 56 = 62; EmptyOffset 1.5 * 12 + 0 = 18;
// BeyondWithCommaSeparator 0.5 * 12 - 6 = 0.
INSTANTIATE_TEST_SUITE_P(
    Computed, CalculateCase,
    testing::Values(
        DriverCase{
            "TwoLaneAsphalt", Road("2", "4", "2", TwoLane), {Show(Figure::Pic1), Result("22.99916"), ShowOutput}, 8},
        DriverCase{"TwoLaneConcrete",
                   Road("2", "4", "2", TwoLane, Pavement::Concrete),
                   {Show(Figure::Pic1), Result("16.64115"), ShowOutput},
                   8},
        DriverCase{
            "ThreeLane", Road("3", "2", "3", ThreeLane), {Show(Figure::Pic2), Result("22.99916"), ShowOutput}, 8},
        DriverCase{"FourLane", Road("4", "2", "1", FourLane), {Show(Figure::Pic3), Result("22.99916"), ShowOutput}, 8},
        DriverCase{
            "FiveLane", Road("5", "1", "3.5", FiveLane), {Show(Figure::Pic4), Result("22.99916"), ShowOutput}, 8},
        DriverCase{
            "MultilaneOne", Road("1", "12", "2", Multilane), {Show(Figure::M1), Result("22.99916"), ShowOutput}, 8},
        DriverCase{
            "MultilaneTwo", Road("2", "4", "2", Multilane), {Show(Figure::M2), Result("22.99916"), ShowOutput}, 8},
        DriverCase{
            "MultilaneThree", Road("3", "2", "3", Multilane), {Show(Figure::M3), Result("22.99916"), ShowOutput}, 8},
        DriverCase{
            "MultilaneFour", Road("4", "2", "1", Multilane), {Show(Figure::M4), Result("22.99916"), ShowOutput}, 8},
        DriverCase{
            "MultilaneFive", Road("5", "1", "3.5", Multilane), {Show(Figure::M5), Result("22.99916"), ShowOutput}, 8},
        // n = 0: no figure action, D = L - 0.5 w.
        DriverCase{"MultilaneZero", Road("0", "4", "10", Multilane), {Result("22.99916"), ShowOutput}, 8},
        DriverCase{"NoConfiguration", Road("1", "12", "2", NoConfiguration), {Result("22.99916"), ShowOutput}, 8},
        // Halves round to even: 2.5 is 2 lanes.
        DriverCase{"HalfLaneRoundsToEven",
                   Road("2.5", "4", "2", TwoLane),
                   {Show(Figure::Pic1), Result("22.99916"), ShowOutput},
                   8},
        DriverCase{
            "NegativeHalfLaneRoundsToEven", Road("-2.5", "2", "13", Multilane), {Result("22.99916"), ShowOutput}, 8},
        // Formed in double and rounded once; single arithmetic would give 0.350000024.
        DriverCase{"TotalOffsetRoundedOnce",
                   Road("2", "0.1", "0.2", TwoLane, Pavement::None),
                   {Show(Figure::Pic1), Message("Not computed: no pavement type selected"), Cleared},
                   0.349999994f},
        DriverCase{"CommaSeparator",
                   Road("2", "4", "2", TwoLane),
                   {Show(Figure::Pic1), Result("22,99916"), ShowOutput},
                   8,
                   ","},
        // Texts read up to the first character that cannot continue the number.
        DriverCase{"WidthWithUnit",
                   Road("2", "12 ft", "2", TwoLane, Pavement::Asphalt, "50"),
                   {Show(Figure::Pic1), Result("33.30021"), ShowOutput},
                   20},
        DriverCase{
            "WidthWithComma",
            Road("2", "12,5", "2", TwoLane, Pavement::Asphalt, "50"),
            {Note("Lane Width (w): \"12,5\" was read as 12"), Show(Figure::Pic1), Result("33.30021"), ShowOutput},
            20},
        // Empty texts: n = 0, D = 0, Vd = 0, both beyond the tables; asphalt's
        // lower band gives 9.14. Each empty box is said.
        DriverCase{"AllTextsEmpty",
                   Road("", "", " ", Multilane, Pavement::Asphalt, ""),
                   {Note("Number of Lanes (n): the box is empty and was read as 0"),
                    Note("Lane Width (w): the box is empty and was read as 0"),
                    Note("Barrier Offset (L): the box is empty and was read as 0"),
                    Note("Design Speed (Vd): the box is empty and was read as 0"), OffsetNote("0"), SpeedNote("0"),
                    Result("9.14"), ShowOutput},
                   0},
        // An empty box is said, and the calculation goes on as before.
        DriverCase{"EmptyOffset",
                   Road("2", "12", "", TwoLane, Pavement::Concrete, "60"),
                   {Note("Barrier Offset (L): the box is empty and was read as 0"), Show(Figure::Pic1), Result("24.93"),
                    ShowOutput},
                   18},
        // The ends of the tables are within them.
        DriverCase{"TablesEnds",
                   Road("1", "12", "56", NoConfiguration, Pavement::Asphalt, "80"),
                   {Result("50.07215"), ShowOutput},
                   62},
        DriverCase{"BeyondEveryEnd",
                   Road("1", "12", "56.5", NoConfiguration, Pavement::Asphalt, "29.5"),
                   {OffsetNote("62.5"), SpeedNote("29.5"), Result("31.70729"), ShowOutput},
                   62.5},
        DriverCase{"BeyondWithCommaSeparator",
                   Road("1", "12", "-6", NoConfiguration, Pavement::Asphalt, "90.5"),
                   {OffsetNote("0"), SpeedNote("90,5"), Result("38,14133"), ShowOutput},
                   0,
                   ","}),
    CaseName);

// No number where none was computed: the message says why, the result box is
// cleared and the output window not shown; the model is not evaluated, so no
// range note.
INSTANTIATE_TEST_SUITE_P(
    NotComputed, CalculateCase,
    testing::Values(DriverCase{"AsphaltWithoutBarrier",
                               Road("2", "4", "2", TwoLane, Pavement::Asphalt, "30", false),
                               {Show(Figure::Pic1), Message("Not computed: barrier type not selected"), Cleared},
                               8},
                    DriverCase{"NoPavement",
                               Road("3", "2", "3", Multilane, Pavement::None),
                               {Show(Figure::M3), Message("Not computed: no pavement type selected"), Cleared},
                               8},
                    DriverCase{
                        "NeitherSelected",
                        Road("0", "0", "0", Multilane, Pavement::None, "0", false),
                        {Message("Not computed: no pavement type selected and barrier type not selected"), Cleared},
                        0},
                    // Before the more-than-5 check.
                    DriverCase{"BeforeTooManyLanes",
                               Road("32766.5", "0", "8", Multilane, Pavement::None),
                               {Message("Not computed: no pavement type selected"), Cleared},
                               8}),
    CaseName);

// A lane count that disagrees with the chosen configuration shows the figure and a warning only:
// no result, no cleared box, no output window. Worked D: "3.5" rounds to 4, (4 - 0.5) * 2 + 3 =
// 10; an empty count is 0, (0 - 0.5) * 2 + 3 = 2; six lanes give 5.5 * 2 + 3 = 14.
INSTANTIATE_TEST_SUITE_P(LaneCountMismatch, CalculateCase,
                         testing::Values(DriverCase{"HalfLaneRoundsUpToFour",
                                                    Road("3.5", "2", "3", ThreeLane),
                                                    {Show(Figure::Pic2), Message(LaneCountWarningText)},
                                                    10},
                                         DriverCase{"TwoLaneWithThree",
                                                    Road("3", "2", "3", TwoLane),
                                                    {Show(Figure::Pic1), Message(LaneCountWarningText)},
                                                    8},
                                         DriverCase{"FourLaneWithNone",
                                                    Road("", "2", "3", FourLane),
                                                    {Note("Number of Lanes (n): the box is empty and was read as 0"),
                                                     Show(Figure::Pic3), Message(LaneCountWarningText)},
                                                    2},
                                         // The warning, not the more-than-5 message.
                                         DriverCase{"FiveLaneWithSix",
                                                    Road("6", "2", "3", FiveLane),
                                                    {Show(Figure::Pic4), Message(LaneCountWarningText)},
                                                    14}),
                         CaseName);

// With more than five lanes the result is set first, then the message, all figures hidden, the
// result cleared and the output window shown, in that order. "32766.5" rounds to even 32766, and
// with w = 0 D stays 8; the same text with no pavement stops earlier in NotComputed.
INSTANTIATE_TEST_SUITE_P(
    TooManyLanes, CalculateCase,
    testing::Values(DriverCase{"MultilaneSeven",
                               Road("7", "1", "1.5", Multilane),
                               {Result("22.99916"), Message(TooManyLanesText), HideAll, Cleared, ShowOutput},
                               8},
                    DriverCase{"NoConfigurationSix",
                               Road("6", "2", "-3", NoConfiguration, Pavement::Concrete),
                               {Result("16.64115"), Message(TooManyLanesText), HideAll, Cleared, ShowOutput},
                               8},
                    DriverCase{"LargestLaneCount",
                               Road("32766.5", "0", "8", Multilane),
                               {Result("22.99916"), Message(TooManyLanesText), HideAll, Cleared, ShowOutput},
                               8}),
    CaseName);

// Arithmetic failures before the figure step leave no figure action; one in
// the model comes after it.
INSTANTIATE_TEST_SUITE_P(
    Overflows, CalculateCase,
    testing::Values(DriverCase{"LaneCountBeyond16Bits", Road("40000", "4", "2", TwoLane), Overflow, std::nullopt},
                    DriverCase{"LaneCountHalfRoundsBeyond", Road("32767.5", "4", "2", TwoLane), Overflow, std::nullopt},
                    DriverCase{"NegativeLaneCount", Road("-32769", "4", "2", Multilane), Overflow, std::nullopt},
                    DriverCase{"InfiniteLaneCount", Road("1e400", "4", "2", Multilane), Overflow, std::nullopt},
                    DriverCase{"DesignSpeed", Road("2", "4", "2", TwoLane, Pavement::Asphalt, "1E39"), Overflow,
                               std::nullopt},
                    DriverCase{"DesignSpeedJustBeyondSingle",
                               Road("2", "4", "2", TwoLane, Pavement::Asphalt, "3.4028236e38"), Overflow, std::nullopt},
                    DriverCase{"Width", Road("2", "1E39", "2", TwoLane), Overflow, std::nullopt},
                    DriverCase{"Offset", Road("2", "4", "-1E39", TwoLane), Overflow, std::nullopt},
                    DriverCase{"TotalOffset", Road("32767", "3e38", "0", Multilane), Overflow, std::nullopt},
                    DriverCase{"InsideTheModel",
                               Road("2", "4", "1E30", TwoLane, Pavement::Asphalt, "1E30"),
                               {OffsetNote("1E+30"), SpeedNote("1E+30"), Show(Figure::Pic1), Message(OverflowText)},
                               1e30f}),
    CaseName);

// A text not read whole opens the outcome with a note naming its box, the text
// and the value read; the rest of the outcome is the same as without it.
INSTANTIATE_TEST_SUITE_P(
    Notes, CalculateCase,
    testing::Values(DriverCase{"EveryBoxInOrder",
                               Road("2,5", "4.0.1", "2 ft 3", TwoLane, Pavement::Asphalt, "thirty"),
                               {Note("Number of Lanes (n): \"2,5\" was read as 2"),
                                Note("Lane Width (w): \"4.0.1\" was read as 4"),
                                Note("Barrier Offset (L): \"2 ft 3\" was read as 2"),
                                Note("Design Speed (Vd): \"thirty\" was read as 0"), SpeedNote("0"), Show(Figure::Pic1),
                                Result("14.42"), ShowOutput},
                               8},
                    DriverCase{"RegionalSeparatorInTheValue",
                               Road("2", "4", "2", TwoLane, Pavement::Asphalt, "30.5.1"),
                               {Note("Design Speed (Vd): \"30.5.1\" was read as 30,5"), Show(Figure::Pic1),
                                Result("23,28384"), ShowOutput},
                               8,
                               ","},
                    DriverCase{"PastedCellsEscaped",
                               Road("2", "1\t2",
                                    "\x1b"
                                    "2",
                                    TwoLane),
                               {Note("Lane Width (w): \"1\\t2\" was read as 12"),
                                Note("Barrier Offset (L): \"\\x1B2\" was read as 0"), Show(Figure::Pic1),
                                Result("26.06667"), ShowOutput},
                               18},
                    DriverCase{"BlankBetweenDigits",
                               Road("2", "4", "2", TwoLane, Pavement::Asphalt, "6 0"),
                               {Note("Design Speed (Vd): \"6 0\" was read as 60"), Show(Figure::Pic1),
                                Result("31.83364"), ShowOutput},
                               8},
                    DriverCase{"BeforeTheWarning",
                               Road("3,1", "2", "3", TwoLane),
                               {Note("Number of Lanes (n): \"3,1\" was read as 3"), Show(Figure::Pic1),
                                Message(LaneCountWarningText)},
                               8},
                    DriverCase{"BeforeAnOverflow",
                               Road("2", "1E39,5", "2", TwoLane),
                               {Note("Lane Width (w): \"1E39,5\" was read as 1E+39"), Message(OverflowText)},
                               std::nullopt}),
    CaseName);

// A note holds the box, the text as typed and the value read; "12,5" reads as 12 even though ","
// is the separator, while "12.5 ft" yields no note.
TEST(CalculateMaximumDeflection, NotesCarryTheBoxTheTextAndTheValueRead)
{
    const CalculationOutcome outcome = CalculateMaximumDeflection(Road("2", "12,5", "2", TwoLane), ",");
    EXPECT_EQ(outcome.findings.notes, (std::vector<ReadingNote>{{InputBox::LaneWidth, "12,5", 12.0}}));
    const CalculationOutcome clean = CalculateMaximumDeflection(Road("2", "12.5 ft", "2", TwoLane), ",");
    EXPECT_TRUE(clean.findings.notes.empty());
}

// The findings hold numbers; only the window script's texts take the
// separator, so the same findings read alike under either.
TEST(CalculateMaximumDeflection, FindingsHoldNumbersAndTheScriptWritesThem)
{
    // "12.5,3" reads as 12.5 with a note, and 90.5 mph lies past 80, so the findings hold one
    // reading note and one range note.
    const CalculationInputs inputs = Road("2", "12.5,3", "2", TwoLane, Pavement::Asphalt, "90.5");
    const CalculationFindings findings = FindMaximumDeflection(inputs);
    EXPECT_EQ(findings.notes, (std::vector<ReadingNote>{{InputBox::LaneWidth, "12.5,3", 12.5}}));
    EXPECT_EQ(findings.rangeNotes, (std::vector<RangeNote>{{RangeNote::Quantity::DesignSpeed, 90.5}}));
    ASSERT_TRUE(findings.shownDeflection());

    // The same findings written under each separator must match a full calculation under that
    // separator.
    for (const std::string separator : {".", ","}) {
        SCOPED_TRACE(separator);
        // Expected texts mark the decimal point with '#', replaced here by the separator under
        // test.
        const auto written = [&separator](std::string text) {
            std::replace(text.begin(), text.end(), '#', separator[0]);
            return text;
        };
        // Index 0 is the width note, 1 the speed range note, 3 the result; index 2, the figure
        // action, is not checked by text.
        const std::vector<CalculationAction> script = WindowScript(findings, separator);
        EXPECT_EQ(script, CalculateMaximumDeflection(inputs, separator).actions);
        EXPECT_EQ(script.at(0).text, written("Lane Width (w): \"12.5,3\" was read as 12#5"));
        EXPECT_EQ(script.at(1).text,
                  written("Design Speed (Vd): 90#5 mph lies beyond the tables' 30 to 80 mph; the deflection is "
                          "extrapolated."));
        EXPECT_EQ(script.at(3).text, ResultText(*findings.deflection, separator));
        // The result text must carry the separator, so ResultText cannot be writing a whole number
        // here.
        EXPECT_NE(script.at(3).text.find(separator), std::string::npos);
    }
}

// 3.4028235e38 is the largest finite single and still calculates, whereas 3.4028236e38 overflows
// in the Overflows suite; D = 0.5 * 0 + 8 = 8.
TEST(CalculateMaximumDeflection, LargestSinglesStillCalculate)
{
    const CalculationOutcome outcome =
        CalculateMaximumDeflection(Road("1", "0", "8", Multilane, Pavement::Asphalt, "3.4028235e38"), ".");
    EXPECT_TRUE(outcome.findings.deflectionShown());
    EXPECT_EQ(outcome.findings.totalOffset, 8.0f);
}

// Whether a deflection is shown (the command line's exit status 0) and which
// box the user is sent to, path by path.
struct PathCase
{
    const char* name;
    CalculationInputs inputs;
    bool shown;
    // nullopt where the stop is not tied to one box, as with a missing pavement or more than five
    // lanes.
    std::optional<InputBox> boxToCorrect;
};

// "total offset from the lanes" gives 32766.5 * 3e38, past the single range, and blames the width;
// "from the offset" gives 0.5 * 3e38 + 3e38 = 4.5e38 and blames the offset; an overflow inside the
// model names the design speed.
TEST(CalculateMaximumDeflection, OnlyAComputedResultIsShownAndAStopNamesTheBoxToCorrect)
{
    const PathCase cases[] = {
        {"computed", Road("2", "4", "2", TwoLane), true, std::nullopt},
        {"extrapolated", Road("2", "4", "2", TwoLane, Pavement::Asphalt, "90"), true, std::nullopt},
        {"not computed", Road("2", "4", "2", TwoLane, Pavement::None), false, std::nullopt},
        {"more than five lanes", Road("7", "1", "1.5", Multilane), false, std::nullopt},
        {"lane-count warning", Road("3", "2", "3", TwoLane), false, InputBox::LaneCount},
        {"lane count beyond 16 bits", Road("40000", "4", "2", TwoLane), false, InputBox::LaneCount},
        {"width", Road("2", "1E39", "2", TwoLane), false, InputBox::LaneWidth},
        {"offset", Road("2", "4", "-1E39", TwoLane), false, InputBox::BarrierOffset},
        {"speed", Road("2", "4", "2", TwoLane, Pavement::Asphalt, "1E39"), false, InputBox::DesignSpeed},
        {"total offset from the lanes", Road("32767", "3e38", "0", Multilane), false, InputBox::LaneWidth},
        {"total offset from the offset", Road("1", "3e38", "3e38", NoConfiguration), false, InputBox::BarrierOffset},
        {"inside the model", Road("2", "4", "1E30", TwoLane, Pavement::Asphalt, "1E30"), false, InputBox::DesignSpeed},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculationFindings findings = FindMaximumDeflection(c.inputs);
        // Both ways of asking whether a deflection is shown must agree with each other and with
        // the case.
        EXPECT_EQ(findings.deflectionShown(), c.shown);
        EXPECT_EQ(findings.shownDeflection().has_value(), c.shown);
        EXPECT_EQ(findings.boxToCorrect, c.boxToCorrect);
    }
}

}  // namespace
