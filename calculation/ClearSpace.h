#pragma once

#include "calculation/CalculationFindings.h"
#include "model/PavementTable.h"

#include <optional>
#include <string>
#include <string_view>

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

// What the clear space behind the barrier (in) allows at a site where a
// deflection was computed: the verdict, and how far design speed and barrier
// offset could go.
struct ClearSpaceFindings
{
    double space = 0;   // in
    bool fits = false;  // deflection <= space
    double margin = 0;  // space - deflection: to spare, or short when negative
    LargestFit speed;   // whole mph from 1 to 100, at the site's total offset
    LargestFit offset;  // barrier offset L (ft) from 0 to 60 in steps of 0.1, at the site's design speed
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
// digits with at most one '.' ("12", "4.5", ".5"); nothing for any other text.
std::optional<double> ClearSpaceFromText(std::string_view text);

// The lines calc prints: "Fits: 4.109562 in to spare", "Largest design speed
// that fits: 42 mph", "Largest barrier offset that fits: 1.5 ft", each ending
// in a line feed; numbers with the given decimal separator.
std::string ClearSpaceText(const ClearSpaceFindings& findings, std::string_view decimalSeparator);

// The scans' lines without their line feed: "Largest design speed that fits:
// 42 mph", "Largest barrier offset that fits: 60 ft or more (extrapolated)".
std::string LargestSpeedText(const LargestFit& speed, std::string_view decimalSeparator);
std::string LargestOffsetText(const LargestFit& offset, std::string_view decimalSeparator);
