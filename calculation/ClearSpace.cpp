#include "calculation/ClearSpace.h"

#include "calculation/NumberText.h"
#include "calculation/ResultText.h"
#include "calculation/SevenDigits.h"
#include "calculation/TotalOffset.h"
#include "model/MaxDeflection.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{

bool Fits(std::optional<float> deflection, double space)
{
    return deflection && static_cast<double>(*deflection) <= space;
}

bool BeyondGrid(float totalOffset, float designSpeed)
{
    return OffsetBeyondGrid(totalOffset) || SpeedBeyondGrid(designSpeed);
}

// The offset L of step k: the single nearest k / 10 ft, as the Calculate
// action reads the text of k / 10 (the double nearest, rounded to single:
// no tenth lies close enough to a halfway point between singles to round twice).
float OffsetOfStep(int k)
{
    return static_cast<float>(k / 10.0);
}

// One step of a scan: whether the deflection there fits, and whether the
// step lies beyond the tables.
struct ScanStep
{
    bool fits = false;
    bool beyond = false;
};

// A scan's largest value from its start and every run that fits; step i of
// the scan is the value (first + i) / scale.
struct ScanSummary
{
    LargestFit largest;
    std::vector<FitRun> runs;
};

ScanSummary Summarise(const std::vector<ScanStep>& steps, int first, double scale)
{
    const auto value = [&](std::size_t i) { return (first + static_cast<double>(i)) / scale; };
    ScanSummary summary;
    for (std::size_t i = 0; i < steps.size();) {
        if (!steps[i].fits) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool beyond = false;
        for (; end < steps.size() && steps[end].fits; ++end)
            beyond = beyond || steps[end].beyond;
        const std::size_t last = end - 1;
        const bool reachesScanEnd = end == steps.size();
        summary.runs.push_back({value(i), value(last), reachesScanEnd, beyond});
        if (i == 0)
            summary.largest = {reachesScanEnd ? LargestFit::Reach::ScanEnd : LargestFit::Reach::Value, value(last),
                               steps[last].beyond};
        i = end;
    }
    return summary;
}

ScanSummary SpeedScan(float totalOffset, const PavementTable& table, double space)
{
    std::vector<ScanStep> steps;
    for (int v = 1; v <= MaxSpeedScanned; ++v) {
        const auto speed = static_cast<float>(v);
        steps.push_back({Fits(MaxDeflection(totalOffset, speed, table), space), BeyondGrid(totalOffset, speed)});
    }
    return Summarise(steps, 1, 1);
}

ScanSummary OffsetScan(const SiteNumbers& site, const PavementTable& table, double space)
{
    std::vector<ScanStep> steps;
    for (int k = 0; k <= MaxOffsetTenthsScanned; ++k) {
        const std::optional<float> d = TotalOffset(site.laneCount, site.laneWidth, OffsetOfStep(k));
        if (!d) {
            steps.push_back({false, true});
            continue;
        }
        steps.push_back({Fits(MaxDeflection(*d, site.designSpeed, table), space), BeyondGrid(*d, site.designSpeed)});
    }
    return Summarise(steps, 0, 10);
}

// "31 to 33 mph", "3 ft", "100 mph or more", with " (extrapolated)" where due.
std::string RunText(const FitRun& run, std::string_view unit, std::string_view decimalSeparator)
{
    std::string text = SevenDigitText(run.from, decimalSeparator);
    if (run.to != run.from)
        text += " to " + SevenDigitText(run.to, decimalSeparator);
    text += ' ';
    text += unit;
    if (run.reachesScanEnd)
        text += " or more";
    if (run.extrapolated)
        text += " (extrapolated)";
    return text;
}

// "42 mph", "1.5 ft", "none", "100 mph or more", with " (extrapolated)" where due.
std::string FitText(const LargestFit& fit, std::string_view unit, std::string_view decimalSeparator)
{
    if (fit.reach == LargestFit::Reach::None)
        return "none";
    return RunText({fit.value, fit.value, fit.reach == LargestFit::Reach::ScanEnd, fit.extrapolated}, unit,
                   decimalSeparator);
}

std::string RunsText(std::string_view label, const std::vector<FitRun>& runs, double scanStart, std::string_view unit,
                     std::string_view decimalSeparator)
{
    if (runs.empty() || (runs.size() == 1 && runs.front().from == scanStart))
        return {};
    std::string text(label);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0)
            text += "; ";
        text += RunText(runs[i], unit, decimalSeparator);
    }
    return text;
}

// A plain decimal of seven significant digits, without trailing zeros: the
// digits, with the point where the power of ten of the first puts it.
std::string PlainDecimal(const SevenDigits& seven, std::string_view decimalSeparator)
{
    std::string digits = std::to_string(seven.digits);
    digits.erase(digits.find_last_not_of('0') + 1);
    const auto count = static_cast<int>(digits.size());
    const int point = seven.exponent + 1;  // digits before the point
    std::string text = seven.negative ? "-" : "";
    if (point <= 0) {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-point), '0');
        text += digits;
    } else if (point >= count) {
        text += digits;
        text.append(static_cast<std::size_t>(point - count), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(point));
        text += decimalSeparator;
        text += digits.substr(static_cast<std::size_t>(point));
    }
    return text;
}

}  // namespace

ClearSpaceFindings FindClearSpace(const SiteNumbers& site, float totalOffset, float deflection,
                                  const PavementTable& table, double space)
{
    ClearSpaceFindings findings;
    findings.space = space;
    findings.fits = static_cast<double>(deflection) <= space;
    findings.margin = space - static_cast<double>(deflection);
    ScanSummary speed = SpeedScan(totalOffset, table, space);
    findings.speed = speed.largest;
    findings.speedRuns = std::move(speed.runs);
    ScanSummary offset = OffsetScan(site, table, space);
    findings.offset = offset.largest;
    findings.offsetRuns = std::move(offset.runs);
    return findings;
}

std::optional<double> ClearSpaceFromText(std::string_view text)
{
    bool digit = false;
    std::size_t mark = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '.' || c == ',') && mark == std::string_view::npos)
            mark = i;
        else if (c >= '0' && c <= '9')
            digit = true;
        else
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    if (mark == std::string_view::npos || text[mark] == '.')
        return NumberText::ReadDecimal(text);
    std::string withPoint(text);
    withPoint[mark] = '.';
    return NumberText::ReadDecimal(withPoint);
}

std::string ClearSpaceRefusal(std::string_view text)
{
    return "Clear space behind the barrier (in): \"" + std::string(text) +
           "\" is not a number of inches, 0 or more. Nothing was printed.";
}

std::string ClearSpaceText(const ClearSpaceFindings& findings, std::string_view decimalSeparator)
{
    std::string text = findings.fits
                           ? "Fits: " + MarginText(findings.margin, decimalSeparator) + " in to spare\n"
                           : "Does not fit: " + MarginText(-findings.margin, decimalSeparator) + " in short\n";
    const auto line = [&text](const std::string& content) {
        if (!content.empty())
            text += content + '\n';
    };
    line(LargestSpeedText(findings.speed, decimalSeparator));
    line(SpeedRunsText(findings.speedRuns, decimalSeparator));
    line(LargestOffsetText(findings.offset, decimalSeparator));
    line(OffsetRunsText(findings.offsetRuns, decimalSeparator));
    return text;
}

std::string MarginText(double margin, std::string_view decimalSeparator)
{
    // The result text is plain where its seven digits round to 1E-04 up to
    // below 1E+07: above 9.9999995E-05 (the nearest double lies below that
    // bound, which rounds up) and below 9999999.5 (which rounds up to even).
    // Zero, infinities and NaN it writes as they are.
    const double magnitude = std::fabs(margin);
    if (!std::isfinite(margin) || margin == 0 || (magnitude > 9.9999995e-05 && magnitude < 9999999.5))
        return SevenDigitText(margin, decimalSeparator);
    return PlainDecimal(SevenDigitsOf(margin), decimalSeparator);
}

std::string LargestSpeedText(const LargestFit& speed, std::string_view decimalSeparator)
{
    return "Largest design speed that fits: " + FitText(speed, "mph", decimalSeparator);
}

std::string LargestOffsetText(const LargestFit& offset, std::string_view decimalSeparator)
{
    return "Largest barrier offset that fits: " + FitText(offset, "ft", decimalSeparator);
}

std::string SpeedRunsText(const std::vector<FitRun>& runs, std::string_view decimalSeparator)
{
    return RunsText("Design speeds that fit: ", runs, 1, "mph", decimalSeparator);
}

std::string OffsetRunsText(const std::vector<FitRun>& runs, std::string_view decimalSeparator)
{
    return RunsText("Barrier offsets that fit: ", runs, 0, "ft", decimalSeparator);
}
