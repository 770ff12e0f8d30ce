/*
 * Checks the option tables against the window layouts. Each input frame must list the options of
 * its table in the table's order; each figure a configuration shows must have a box in the output
 * layout; and no name or caption may, without regard to case, belong to two options of one table.
 * Captions and FrameCaptions turn a table and a frame into comparable caption lists, and Spellings
 * pairs each spelling with its option's value.
 */
#include "batch/Spelling.h"
#include "calculation/BarrierTypeOption.h"
#include "calculation/ConfigurationOption.h"
#include "calculation/PavementOption.h"
#include "layout/InputWindowLayout.h"
#include "layout/OutputWindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// Captions in the table's own order, which the frame's order is compared against.
template <typename Row, std::size_t Count>
std::vector<std::string_view> Captions(const std::array<Row, Count>& rows)
{
    std::vector<std::string_view> captions;
    for (const Row& row : rows)
        captions.push_back(row.caption);
    return captions;
}

// The captions of a frame's options in the layout's order, by which the
// windows number the options as the enums do.
std::vector<std::string_view> FrameCaptions(std::string_view frame)
{
    std::vector<std::string_view> captions;
    // Only option controls whose container is the frame, in the order the layout lists them.
    for (const ControlLayout& row : InputWindowLayout) {
        if (row.kind == ControlKind::Option && row.container == frame)
            captions.push_back(row.caption);
    }
    return captions;
}

// True when some figure box in the output layout has the name FigureName gives for the figure.
bool HasFigureBox(Figure figure)
{
    return std::any_of(OutputWindowLayout.begin(), OutputWindowLayout.end(), [figure](const ControlLayout& row) {
        return row.kind == ControlKind::FigureBox && row.name == FigureName(figure);
    });
}

// A spelling of each option, for the check that no two options share one.
struct Spelled
{
    std::string_view spelling;
    int option;
};

template <typename Row, std::size_t Count>
std::vector<Spelled> Spellings(const std::array<Row, Count>& rows)
{
    std::vector<Spelled> spellings;
    for (const Row& row : rows) {
        // Each row gives two spellings, its name and its caption, both under its value cast to
        // int, so any table's enum fits one struct.
        spellings.push_back({row.name, static_cast<int>(row.value)});
        spellings.push_back({row.caption, static_cast<int>(row.value)});
    }
    return spellings;
}

}  // namespace

TEST(OptionTables, EachFrameOffersItsTableInTheEnumsOrder)
{
    const struct
    {
        std::string_view frame;
        std::vector<std::string_view> captions;
    } cases[] = {
        {"Frame1", Captions(ConfigurationOptions)},
        {"Frame2", Captions(PavementOptions)},
        {"Frame3", Captions(BarrierTypeOptions)},
    };
    for (const auto& [frame, captions] : cases) {
        SCOPED_TRACE(std::string(frame));
        EXPECT_EQ(FrameCaptions(frame), captions);
    }
}

TEST(OptionTables, EveryFigureAConfigurationShowsHasItsBox)
{
    for (const ConfigurationOption& option : ConfigurationOptions) {
        SCOPED_TRACE(std::string(option.name));
        // A configuration with a figure needs that figure's box; one without needs a box for every
        // figure in DividedFigures.
        if (option.figure) {
            EXPECT_TRUE(HasFigureBox(*option.figure));
            continue;
        }
        for (const Figure figure : DividedFigures)
            EXPECT_TRUE(HasFigureBox(figure)) << FigureName(figure);
    }
}

// Batch files and the address accept names and captions in any case: one
// spelling must never select two options.
TEST(OptionTables, NoSpellingSelectsTwoOptions)
{
    // Only configurations and pavements are checked, each table against itself. A name equal to
    // its own option's caption passes, since pairs of one option are skipped; each pair is met
    // twice, once each way.
    for (const std::vector<Spelled>& spellings : {Spellings(ConfigurationOptions), Spellings(PavementOptions)}) {
        for (const Spelled& a : spellings) {
            for (const Spelled& b : spellings) {
                if (a.option != b.option) {
                    EXPECT_FALSE(EqualIgnoringCase(a.spelling, b.spelling)) << a.spelling << " and " << b.spelling;
                }
            }
        }
    }
}
