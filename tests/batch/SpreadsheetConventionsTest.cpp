#include "tests/batch/BatchWritten.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

// Where no speed or offset fits, the columns say so.
TEST(SpreadsheetConventions, NoneFitsIsSaid)
{
    const BatchWritten batched = WriteBatch("site,lanes,width,offset,speed,config,pavement,barrier,space_behind\n"
                                            "A,2,12,2,60,2-lane-2-way,asphalt,yes,1\n");
    EXPECT_NE(batched.output.find(",no,"), std::string::npos) << batched.output;
    EXPECT_TRUE(batched.output.ends_with(",none,none\n")) << batched.output;
}

// Rows padded with empty fields, as sheets pad ragged rows: read as absent,
// written back after the row's outcome.
TEST(SpreadsheetConventions, PaddedRowsAreRead)
{
    const BatchWritten batched = WriteBatch("site;lanes;width;offset;speed;config;pavement;barrier\r\n"
                                            "A;2;12;2;60;2-lane-2-way;asphalt;WAHR;;;\r\n");
    EXPECT_TRUE(batched.output.ends_with("A;2;12;2;60;2-lane-2-way;asphalt;WAHR;20;35,89044;Pic1;;;;\r\n"))
        << batched.output;
}

// Excel's first line "sep=;" names the delimiter and is kept, so that Excel
// opens the output alike; here from a file Excel writes: Windows-1252,
// without a byte order mark, CRLF, rows padded to the longest.
TEST(SpreadsheetConventions, SeparatorLineKept)
{
    const BatchWritten batched = WriteBatch("sep=;\r\n"
                                            "Site;Lanes;Width;Offset;Speed;Config;Pavement;Barrier;Notes\r\n"
                                            "Stra\xDF"
                                            "e 1;2;12,5;2;60;2 Lane 2 Way;Asphalt;WAHR;caf\xE9\r\n"
                                            "B;2;12;2;60;2 Lane 2 Way;Asphalt;WAHR;;;\r\n");
    EXPECT_EQ(batched.dialect.delimiter, ';');
    EXPECT_EQ(batched.output, "sep=;\r\n"
                              "Site;Lanes;Width;Offset;Speed;Config;Pavement;Barrier;Notes;total_offset;deflection;"
                              "figure;message\r\n"
                              "Stra\xDF"
                              "e 1;2;12,5;2;60;2 Lane 2 Way;Asphalt;WAHR;caf\xE9;20,75;36,10625;Pic1;\r\n"
                              "B;2;12;2;60;2 Lane 2 Way;Asphalt;WAHR;;20;35,89044;Pic1;;;\r\n");
}

// A line that only begins like one is the header.
TEST(SpreadsheetConventions, SeparatorLineOnlyWhole)
{
    const BatchWritten batched = WriteBatch("sep=,site,lanes,width,offset,speed,config,pavement,barrier\n"
                                            "x,A,2,12,2,60,2-lane-2-way,asphalt,yes\n");
    EXPECT_TRUE(batched.output.starts_with("sep=,site,")) << batched.output;
}

// The window's captions name the columns too, in any case.
TEST(SpreadsheetConventions, CaptionsAsColumnNames)
{
    const BatchWritten batched =
        WriteBatch("Site,NUMBER OF LANES (N),Lane Width (w),Barrier Offset (L),design speed (vd),Typical Highway "
                   "Configurations,Type of Pavement,Type of PCB,Project No:\n"
                   "A,2,12,2,60,2 Lane 2 Way,Asphalt,yes,P-17\n");
    EXPECT_TRUE(batched.output.ends_with(",P-17,20,35.89044,Pic1,\n")) << batched.output;
}

}  // namespace
