#pragma once

#include "calculation/CalculationFindings.h"
#include "model/PavementTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The last value of a scan up from its start at which the deflection fits in
// the clear space behind the barrier, there and at every step below it.
struct LargestFit
{
    enum class Reach
    {
        None,     // the first step does not fit
        Value,    // value fits and the next step does not
        ScanEnd,  // every step fits: value is the scan's end, "or more"
    };

    Reach reach = Reach::None;
    double value = 0;           // mph or ft; set unless None
    bool extrapolated = false;  // the deflection at value lies beyond the tables

    friend bool operator==(const LargestFit&, const LargestFit&) = default;
};

// A run of scanned values that all fit, with none fitting just outside it:
// the deflection jumps where the tables' rules change (30 and 80 mph, a total
// offset of 8 and 62 ft, every grid offset), so more than one run can fit.
struct FitRun
{
    double from = 0;              // mph or ft
    double to = 0;                // equal to from for a run of one value
    bool reachesScanEnd = false;  // to is the scan's end: "or more"
    bool extrapolated = false;    // some value of the run lies beyond the tables

    friend bool operator==(const FitRun&, const FitRun&) = default;
};

// What the clear space behind the barrier (in) allows at a site where a
// deflection was computed: the verdict, and how far design speed and barrier
// offset could go.
struct ClearSpaceFindings
{
    double space = 0;                // in
    bool fits = false;               // deflection <= space
    double margin = 0;               // space - deflection: to spare, or short when negative
    LargestFit speed;                // whole mph from 1 to 100, at the site's total offset
    LargestFit offset;               // barrier offset L (ft) from 0 to 60 in steps of 0.1, at the site's design speed
    std::vector<FitRun> speedRuns;   // every run of the speed scan, in order
    std::vector<FitRun> offsetRuns;  // every run of the offset scan, in order
};

// The scans' ends.
inline constexpr int MaxSpeedScanned = 100;         // mph
inline constexpr int MaxOffsetTenthsScanned = 600;  // 60 ft

// The verdict and both scans for a site, every deflection from MaxDeflection
// as the Calculate action evaluates it: the speed scan at the site's total
// offset; the offset scan at its design speed, each offset L the single nearest
// k / 10 ft, turned into a total offset by the Calculate action's rule. A
// deflection that overflows does not fit.
ClearSpaceFindings FindClearSpace(const SiteNumbers& site, float totalOffset, float deflection,
                                  const PavementTable& table, double space);

// The clear space from its text: a decimal number of inches, 0 or more, as
// digits with at most one '.' or ',' as the decimal mark ("12", "4.5", ".5",
// "40,5"), whatever the locale, as a batch file's space_behind is read;
// nothing for any other text.
std::optional<double> ClearSpaceFromText(std::string_view text);

// Why Print refuses a clear space asked for on the design sheet whose text is
// not a number of inches: the message naming the text.
std::string ClearSpaceRefusal(std::string_view text);

// The lines calc prints: "Fits: 4.109562 in to spare", "Largest design speed
// that fits: 42 mph", "Largest barrier offset that fits: 1.5 ft", each scan's
// runs where its largest value does not tell them all, each ending in a line
// feed; numbers with the given decimal separator.
std::string ClearSpaceText(const ClearSpaceFindings& findings, std::string_view decimalSeparator);

// The margin, as the verdict's line and the batch's spare write it: seven
// significant digits, never in exponent form ("0.000001920166").
std::string MarginText(double margin, std::string_view decimalSeparator);

// The scans' lines without their line feed: "Largest design speed that fits:
// 42 mph", "Largest barrier offset that fits: 60 ft or more (extrapolated)".
std::string LargestSpeedText(const LargestFit& speed, std::string_view decimalSeparator);
std::string LargestOffsetText(const LargestFit& offset, std::string_view decimalSeparator);

// Every run of a scan where some value that fits lies beyond the largest's
// run (more than one run, or one that starts past the scan's start): "Design
// speeds that fit: 1 to 28 mph (extrapolated); 31 to 33 mph", "Barrier offsets
// that fit: 0 to 2.4 ft (extrapolated); 3 ft"; empty where the largest value
// tells it all. No line feed.
std::string SpeedRunsText(const std::vector<FitRun>& runs, std::string_view decimalSeparator);
std::string OffsetRunsText(const std::vector<FitRun>& runs, std::string_view decimalSeparator);
