#include "BatchCsv.h"

#include <gtest/gtest.h>

namespace
{

const std::string Header = "site,lanes,width,offset,speed,config,pavement,barrier";
const std::string OutputHeader = Header + ",total_offset,deflection,figure,message\n";
const std::string LaneWarning =
    "Warning!: The number of lanes entered is not equal to the nb of lanes selected";
const std::string TooManyLanes =
    "The number of lanes for both divided and undivided roadways should be less than or equal to 5!";

struct GoodCase
{
    const char* name;
    std::string input;
    std::string output;
};

void PrintTo(const GoodCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchCsvComputes : public testing::TestWithParam<GoodCase>
{
};

TEST_P(BatchCsvComputes, EachRowOnItsOwn)
{
    const BatchCsvResult result = BatchCsv(GetParam().input);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << std::get<BatchCsvError>(result).message;
    EXPECT_EQ(std::get<std::string>(result), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BatchCsvComputes,
    testing::Values(
        GoodCase{"HeaderOnly", Header + "\n", OutputHeader},
        GoodCase{"HeaderWithoutLineEnd", Header, OutputHeader},
        GoodCase{"AsphaltAndConcreteWithCrlf",
                 Header + "\r\nA,2,12,2,60,2-lane-2-way,asphalt,yes\r\nB,3,12,2,60,multilane-divided,concrete,yes",
                 OutputHeader + "A,2,12,2,60,2-lane-2-way,asphalt,yes,20,35.89044,Pic1,\n"
                                "B,3,12,2,60,multilane-divided,concrete,yes,32,27.97996,M3,\n"},
        // Texts are read as the input window reads them, then echoed as given.
        GoodCase{"TextsAsTyped", Header + "\nC,2.5, 12 ft ,1e0,65,2-lane-2-way,concrete,yes\n",
                 OutputHeader + "C,2.5, 12 ft ,1e0,65,2-lane-2-way,concrete,yes,19,26.18417,Pic1,\n"},
        GoodCase{"QuotedFieldsRequoted",
                 Header + "\n\"North, \"\"km 4\"\"\",2,12,2,60,2-lane-2-way,asphalt,yes\n\"two\nlines\",,,,,,,no\n",
                 OutputHeader + "\"North, \"\"km 4\"\"\",2,12,2,60,2-lane-2-way,asphalt,yes,20,35.89044,Pic1,\n"
                                "\"two\nlines\",,,,,,,no,0,0,,\n"},
        // The batch goes on past a row whose outcome ends the program.
        GoodCase{"RowThatEndsTheProgram",
                 Header + "\nA,3,12,2,60,2-lane-2-way,asphalt,yes\nB,2,12,2,60,2-lane-2-way,asphalt,yes\n",
                 OutputHeader + "A,3,12,2,60,2-lane-2-way,asphalt,yes,32,,Pic1," + LaneWarning +
                     "\nB,2,12,2,60,2-lane-2-way,asphalt,yes,20,35.89044,Pic1,\n"},
        GoodCase{"OverflowBeforeTheTotalOffset", Header + "\nA,40000,12,2,60,multilane-divided,asphalt,yes\n",
                 OutputHeader + "A,40000,12,2,60,multilane-divided,asphalt,yes,,,,"
                                "Overflow: the numbers entered are too large to calculate with. The program will end.\n"},
        GoodCase{"TooManyLanesHidesTheFigure", Header + "\nA,7,12,2,60,multilane-divided,asphalt,yes\n",
                 OutputHeader + "A,7,12,2,60,multilane-divided,asphalt,yes,80,0,," + TooManyLanes + "\n"},
        GoodCase{"BarrierNotSelected", Header + "\nA,2,12,2,60,2-lane-2-way,asphalt,no\n",
                 OutputHeader + "A,2,12,2,60,2-lane-2-way,asphalt,no,20,0,Pic1,\n"}),
    [](const testing::TestParamInfo<GoodCase>& info) { return info.param.name; });

struct BadCase
{
    const char* name;
    std::string input;
    std::size_t line;
    std::string message;  // a part of it
};

void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchCsvRefuses : public testing::TestWithParam<BadCase>
{
};

TEST_P(BatchCsvRefuses, NamingTheLine)
{
    const BatchCsvResult result = BatchCsv(GetParam().input);
    ASSERT_TRUE(std::holds_alternative<BatchCsvError>(result));
    const BatchCsvError& error = std::get<BatchCsvError>(result);
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
}

const std::string Row = "A,2,12,2,60,2-lane-2-way,asphalt,yes\n";

INSTANTIATE_TEST_SUITE_P(
    Files, BatchCsvRefuses,
    testing::Values(BadCase{"Empty", "", 1, "header"},
                    BadCase{"ColumnsReordered", "site,width,lanes,offset,speed,config,pavement,barrier\n" + Row, 1, "header"},
                    BadCase{"ExtraColumn", Header + ",note\n" + Row, 1, "header"},
                    BadCase{"HeaderInCapitals", "SITE,lanes,width,offset,speed,config,pavement,barrier\n", 1, "header"},
                    BadCase{"TooFewFields", Header + "\n" + Row + "B,2,12,2,60,2-lane-2-way,asphalt\n", 3,
                            "expected 8 fields, found 7"},
                    BadCase{"TooManyFieldsAfterAQuotedLineBreak",
                            Header + "\n\"A\nB\",2,12,2,60,2-lane-2-way,asphalt,yes\nC,2,12,2,60,2-lane-2-way,asphalt,yes,x\n",
                            4, "found 9"},
                    BadCase{"BlankLine", Header + "\n" + Row + "\n" + Row, 3, "found 1"},
                    BadCase{"QuoteNotClosed", Header + "\n" + Row + "\"B,2,12\n", 3, "not closed"},
                    BadCase{"QuoteInsideField", Header + "\n" + Row + "B\"x\",2,12,2,60,,,no\n", 3, "quote"},
                    BadCase{"UnknownConfig", Header + "\n" + Row + "B,2,12,2,60,2-lanes,asphalt,yes\n", 3, "config \"2-lanes\""},
                    BadCase{"UnknownPavement", Header + "\nB,2,12,2,60,,gravel,yes\n", 2, "pavement \"gravel\""},
                    BadCase{"UnknownBarrier", Header + "\nB,2,12,2,60,,asphalt,Yes\n", 2, "barrier \"Yes\""},
                    BadCase{"EmptyBarrier", Header + "\nB,2,12,2,60,,asphalt,\n", 2, "barrier"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

}  // namespace
