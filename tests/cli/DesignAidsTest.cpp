/*
 * Runs calc as a user would and checks the lines that --space-behind adds: whether the site fits,
 * how much space is spared or missing, and the largest design speed and barrier offset that still
 * fit, with any runs that fit again beyond them. StepsReadBack then runs calc --explain for one
 * site per rule and reads each "label = value" step back as a double. Each value must have the
 * same bits as the model's TraceMaxDeflection gives for that table, offset and speed. Each run
 * happens in a scratch folder under the locale given.
 */
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/DeflectionTrace.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// calc with the clear space and the steps, run as a user runs it.
class DesignAids : public testing::Test
{
protected:
    // The locale is passed as an environment entry: LC_ALL=C by default, de_DE.UTF-8 where a test
    // checks decimal commas.
    ProgramRun calc(const std::vector<std::string>& args, const std::string& locale = "LC_ALL=C") const
    {
        std::vector<std::string> calcArgs = {"calc"};
        calcArgs.insert(calcArgs.end(), args.begin(), args.end());
        return RunProgram(dir_, PCB_CLI, calcArgs, {}, {locale});
    }

private:
    ScratchFolder scratch_{"pcb-design-aids-test"};
    // Declared after scratch_, so it is initialised from the folder that already exists.
    const fs::path dir_ = scratch_.path();
};

// Every site here is multilane-divided with a barrier; only the numbers and the pavement vary.
std::vector<std::string> Site(const std::string& lanes, const std::string& width, const std::string& offset,
                              const std::string& speed, const std::string& pavement)
{
    return {"--lanes", lanes,      "--width",           width,        "--offset", offset,     "--speed",
            speed,     "--config", "multilane-divided", "--pavement", pavement,   "--barrier"};
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST_F(DesignAids, ClearSpaceLinesFollowTheResult)
{
    // D = 20 ft, 60 mph, asphalt: 35.89044 in; 73 mph gives 39.94107, 74 mph
    // 40.34783; D = 36.7 ft (L = 18.7 ft) gives 39.98717, 36.8 ft 40.012.
    const auto site = Site("2", "12", "2", "60", "asphalt");
    // 40 in of space minus 35.89044 in leaves 4.109562 in. 73 mph fits and 74 does not. With two
    // 12 ft lanes the offset limit is 36.7 − 1.5 × 12 = 18.7 ft. The German locale writes all of
    // these with commas.
    const ProgramRun fits = calc(With(site, {"--space-behind", "40"}), "LC_ALL=de_DE.UTF-8");
    EXPECT_EQ(fits.status, 0);
    EXPECT_EQ(fits.out.substr(fits.out.find("Maximum")),
              "Maximum deflection: 35,89044 in\nFits: 4,109562 in to spare\n"
              "Largest design speed that fits: 73 mph\nLargest barrier offset that fits: 18,7 ft\n");

    // A decimal comma reads as the batch reads it, whatever the locale.
    const ProgramRun comma = calc(With(site, {"--space-behind", "40,5"}));
    EXPECT_EQ(comma.status, 0);
    EXPECT_NE(comma.out.find("\nFits: 4.609562 in to spare\n"), std::string::npos) << comma.out;

    // 35.89044 − 32.68 leaves about 3.2104 in, which calc prints as 3.210438.
    const ProgramRun shortOf = calc(With(site, {"--space-behind", "32.68"}));
    EXPECT_EQ(shortOf.status, 0);
    EXPECT_NE(shortOf.out.find("\nDoes not fit: 3.210438 in short\n"), std::string::npos) << shortOf.out;

    // With no clear space nothing fits, and both limits say none.
    const ProgramRun nothing = calc(With(site, {"--space-behind=0"}));
    EXPECT_EQ(nothing.status, 0);
    EXPECT_NE(nothing.out.find("Largest design speed that fits: none\nLargest barrier offset that fits: none\n"),
              std::string::npos)
        << nothing.out;
}

// Where values above the largest fit again, a line lists every run: the
// deflection jumps at 30 mph and where the total offset crosses 8 ft.
TEST_F(DesignAids, RunsPastTheLargestAreListed)
{
    // A 4-lane-undivided site at 40 mph against 30 in: the largest fit is 28 mph, extrapolated
    // below 30 mph, yet 31 to 33 mph fit again.
    const ProgramRun speeds = calc({"--lanes", "4", "--width", "12", "--offset", "2", "--speed", "40", "--config",
                                    "4-lane-undivided", "--pavement", "asphalt", "--barrier", "--space-behind", "30"});
    EXPECT_EQ(speeds.status, 0);
    EXPECT_NE(speeds.out.find("\nLargest design speed that fits: 28 mph (extrapolated)\n"
                              "Design speeds that fit: 1 to 28 mph (extrapolated); 31 to 33 mph\n"
                              "Largest barrier offset that fits: "),
              std::string::npos)
        << speeds.out;

    // One 10 ft lane with 3 ft of offset on concrete at 50 mph and 20 in of space: offsets up to
    // 2.4 ft fit, and 3 ft fits again.
    const ProgramRun offsets = calc(With(Site("1", "10", "3", "50", "concrete"), {"--space-behind", "20"}));
    EXPECT_EQ(offsets.status, 0);
    EXPECT_NE(offsets.out.find("\nLargest barrier offset that fits: 2.4 ft (extrapolated)\n"
                               "Barrier offsets that fit: 0 to 2.4 ft (extrapolated); 3 ft\n"),
              std::string::npos)
        << offsets.out;
    // Speeds have no second run here, so the test expects no list of them.
    EXPECT_EQ(offsets.out.find("Design speeds that fit"), std::string::npos) << offsets.out;
}

TEST_F(DesignAids, NothingFollowsWhereNoDeflectionIsShown)
{
    // With no --pavement, calc exits 1 and writes nothing to standard output, so neither the steps
    // nor the clear space lines appear.
    const ProgramRun run = calc({"--lanes", "2", "--width", "12", "--offset", "2", "--speed", "60", "--barrier",
                                 "--space-behind", "40", "--explain"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
}

TEST_F(DesignAids, RefusesWhatIsNotAClearSpace)
{
    const auto site = Site("2", "12", "2", "60", "asphalt");
    // Empty, negative, non-numeric, two commas, a unit and a lone point: each must be a usage
    // error that names the option, with nothing written to standard output.
    for (const std::vector<std::string>& option : std::vector<std::vector<std::string>>{{"--space-behind="},
                                                                                        {"--space-behind=-3"},
                                                                                        {"--space-behind", "abc"},
                                                                                        {"--space-behind", "1,5,0"},
                                                                                        {"--space-behind", "4 in"},
                                                                                        {"--space-behind", "."}}) {
        const ProgramRun run = calc(With(site, option));
        EXPECT_EQ(run.status, 2) << option[0];
        EXPECT_EQ(run.out, "") << option[0];
        EXPECT_NE(run.err.find("--space-behind"), std::string::npos) << run.err;
    }
    // --explain and --actions given together are refused the same way.
    const ProgramRun both = calc(With(site, {"--explain", "--actions"}));
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.out, "");
}

// One site per rule, and the rule line calc writes for it.
struct RuleSite
{
    // The options that follow calc --explain.
    std::vector<std::string> args;
    // The table the model is called with; it must match the pavement named in args.
    const PavementTable* table;
    // D and Vd as floats, the values the model receives.
    float totalOffset;
    float speed;
    // The rule line calc must print for this site.
    std::string ruleLine;

    // Lets googletest show a case by its rule line.
    friend std::ostream& operator<<(std::ostream& out, const RuleSite& site) { return out << site.ruleLine; }
};

// The value of each line "label = value unit", read back exactly.
std::map<std::string, double> StepValues(const std::string& out)
{
    std::map<std::string, double> values;
    // Parsing starts at the steps heading, so the result lines above it are not read.
    std::istringstream lines(out.substr(out.find("Calculation steps:\n")));
    for (std::string line; std::getline(lines, line);) {
        // The last " = " splits the label from the value, so a label may itself hold " = ", as the
        // "p_0 = " labels do.
        const std::size_t at = line.rfind(" = ");
        if (at == std::string::npos)
            continue;
        // The value runs up to the next space, before its unit; with no space it runs to the end
        // of the line.
        const std::string text = line.substr(at + 3, line.find(' ', at + 3) - at - 3);
        double value = 0;
        // from_chars ignores the locale and takes only '.' as the decimal point. A value written
        // with a comma is therefore not read, and its expect fails.
        const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
        if (read.ptr != text.data() + text.size())
            continue;  // a label such as "D_4 = 32 ft" in a rule's words
        // A repeated label keeps its last value.
        values[line.substr(0, at)] = value;
    }
    return values;
}

std::uint64_t Bits(double value)
{
    // Comparing bit patterns makes equality exact: there is no tolerance, and 0.0 and -0.0 differ.
    return std::bit_cast<std::uint64_t>(value);
}

class StepsReadBack : public testing::TestWithParam<RuleSite>
{
protected:
    ScratchFolder scratch_{"pcb-steps-test"};
    const fs::path dir_ = scratch_.path();
};

TEST_P(StepsReadBack, EveryValueIsTheModelsOwn)
{
    const RuleSite& site = GetParam();
    std::vector<std::string> args = {"calc", "--explain"};
    args.insert(args.end(), site.args.begin(), site.args.end());
    // German locale, so the steps must still be readable by from_chars under a locale that uses
    // decimal commas.
    const ProgramRun run = RunProgram(dir_, PCB_CLI, args, {}, {"LC_ALL=de_DE.UTF-8"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n" + site.ruleLine + "\n"), std::string::npos) << run.out;
    std::map<std::string, double> v = StepValues(run.out);
    // The model traced with the same float D, speed and table that calc used.
    const DeflectionTrace t = TraceMaxDeflection(site.totalOffset, site.speed, *site.table);
    // Each matched label is erased, so no value answers two expectations. ASSERT_NE inside the
    // lambda returns only from the lambda.
    const auto expect = [&v, &run](const std::string& label, double value) {
        const auto found = v.find(label);
        ASSERT_NE(found, v.end()) << label << "\n" << run.out;
        EXPECT_EQ(Bits(found->second), Bits(value)) << label;
        v.erase(found);
    };
    const auto expectStarting = [&v, &expect](const std::string& start, double value) {
        // lower_bound finds the smallest remaining label with this prefix. Because matched labels
        // are erased, repeated "O[" or "T[" calls take the labels in sorted order, and that order
        // must match j.
        const auto found = v.lower_bound(start);
        ASSERT_TRUE(found != v.end() && found->first.starts_with(start)) << start;
        expect(found->first, value);
    };

    expect("D rounded to single precision", site.totalOffset);
    expectStarting("Design Speed (Vd): ", site.speed);
    expect("Result rounded to single precision", *t.result);
    expectStarting("Result before rounding", *t.unrounded);
    const std::string i = std::to_string(t.offsetIndex);
    switch (t.rule) {
    case DeflectionRule::SpeedCurve: {
        // Six coefficients, the four powers V^5 to V^2 and five terms are read back. c0 has no
        // term, and "V" appears only in the c1 term's label.
        const char* c[] = {"c5", "c4", "c3", "c2", "c1", "c0"};
        const char* power[] = {"V^5", "V^4", "V^3", "V^2", "V"};
        for (int k = 0; k < 6; ++k)
            expect(c[k], t.coefficients[k]);
        for (int k = 0; k < 4; ++k)
            expect(power[k], t.powers[k]);
        for (int k = 0; k < 5; ++k)
            expect(std::string(c[k]) + " × " + power[k], t.terms[k]);
        break;
    }
    case DeflectionRule::LineAbove80:
    case DeflectionRule::LineBelow30: {
        // Above 80 mph the line starts at column 5 of row i and steps by H. Below 30 mph it starts
        // at column 0 and steps by L, and the speed difference is taken the other way round.
        const bool above = t.rule == DeflectionRule::LineAbove80;
        expect(above ? "T[" + i + "][5]" : "T[" + i + "][0]", t.lineStart);
        expectStarting(above ? "H[" + i + "]" : "L[" + i + "]", t.lineStep);
        expect(above ? "Vd − 80" : "30 − Vd", t.speedDifference);
        expectStarting("((", t.change);
        break;
    }
    default:
        for (std::size_t j = 0; j < 6; ++j) {
            const std::string p = "p_" + std::to_string(j);
            // Where the table rounds p_0 and p_1, the steps hold both the value before rounding
            // and the rounded one.
            if (t.profileRounded && j < 2) {
                expectStarting(p + " = ", t.profileBeforeRounding[j]);
                expect(p + " rounded to single precision", t.profile[j]);
            } else {
                expectStarting(p + " = ", t.profile[j]);
            }
            expectStarting("O[", t.offsetSteps[j]);
            expectStarting("T[", t.gridRow[j]);
        }
        // At a grid speed the steps hold no s lines, so none is expected.
        if (t.reading != ProfileReading::AtGridSpeed) {
            expectStarting("s = ", t.speedDifference);
            // No rounded s is expected when the table rounds its profile and Vd is under 40 mph,
            // as for the 74.7 ft site at 35 mph.
            if (!(t.profileRounded && t.designSpeed < 40))
                expect("s rounded to single precision", t.speedDifferenceAsUsed);
            expectStarting("((p_", t.change);
        }
        break;
    }
}

// The model's two tables, by address, so each case names the one its pavement selects.
const PavementTable* const A = &AsphaltTable;
// In the cases below, D = (n − 0.5) × 12 + L. Three lanes with a 2 ft offset give 2.5 × 12 + 2 =
// 32. One lane with 0.3 ft gives 6 + 0.3 = 6.3. Five lanes with 20.7 ft give 54 + 20.7 = 74.7.
const PavementTable* const C = &ConcreteTable;

// D = (n - 0.5) w + L with w = 12.
INSTANTIATE_TEST_SUITE_P(
    Rules, StepsReadBack,
    testing::Values(
        RuleSite{
            Site("3", "12", "2", "60", "concrete"), C, 32, 60,
            "Rule: the speed curve of grid offset D_4 = 32 ft, as 30 <= Vd <= 80 mph: y(V) = c5 × V^5 + c4 × V^4 + "
            "c3 × V^3 + c2 × V^2 + c1 × V + c0 at V = Vd"},
        RuleSite{Site("1", "12", "2", "85.3", "asphalt"), A, 8, 85.3f,
                 "Rule: the line above 80 mph on grid offset D_0 = 8 ft, from the grid value at 80 mph"},
        RuleSite{Site("2", "12", "2", "25", "concrete"), C, 20, 25,
                 "Rule: the line below 30 mph on grid offset D_2 = 20 ft, from the grid value at 30 mph"},
        RuleSite{Site("1", "12", "0.3", "20", "asphalt"), A, 6.3f, 20,
                 "Rule: the lower band, D < 8 ft: the 8 to 14 ft steps carried below 8 ft"},
        RuleSite{Site("2", "12", "30", "35.5", "asphalt"), A, 48, 35.5f,
                 "Rule: band 6, between D_6 = 44 ft and D_7 = 50 ft"},
        RuleSite{Site("2", "12", "3.1", "50", "concrete"), C, 21.1f, 50,
                 "Rule: band 2, between D_2 = 20 ft and D_3 = 26 ft"},
        RuleSite{Site("5", "12", "20.7", "35", "asphalt"), A, 74.7f, 35,
                 "Rule: the upper band, D > 62 ft: the 56 to 62 ft steps carried beyond 62 ft; this table rounds p_0 "
                 "and p_1 to single precision"},
        RuleSite{Site("5", "12", "20", "65.5", "asphalt"), A, 74, 65.5f,
                 "Rule: the upper band, D > 62 ft: the 56 to 62 ft steps carried beyond 62 ft; this table rounds p_0 "
                 "and p_1 to single precision"},
        RuleSite{Site("5", "12", "20", "90", "concrete"), C, 74, 90,
                 "Rule: the upper band, D > 62 ft: the 56 to 62 ft steps carried beyond 62 ft"}));

}  // namespace
