#include "calculation/ClearSpace.h"

#include "calculation/NumberText.h"
#include "calculation/ResultText.h"
#include "calculation/TotalOffset.h"
#include "model/MaxDeflection.h"

#include <optional>

namespace
{

bool Fits(std::optional<float> deflection, double space)
{
    return deflection && static_cast<double>(*deflection) <= space;
}

bool BeyondGrid(float totalOffset, float designSpeed)
{
    return totalOffset < MinGridOffset || totalOffset > MaxGridOffset || designSpeed < MinGridSpeed ||
           designSpeed > MaxGridSpeed;
}

// The offset L of step k: the single nearest k / 10 ft, as the Calculate
// action reads the text of k / 10 (the double nearest, rounded to single:
// no tenth lies close enough to a halfway point between singles to round twice).
float OffsetOfStep(int k)
{
    return static_cast<float>(k / 10.0);
}

LargestFit SpeedScan(float totalOffset, const PavementTable& table, double space)
{
    int fitting = 0;
    while (fitting < MaxSpeedScanned && Fits(MaxDeflection(totalOffset, static_cast<float>(fitting + 1), table), space))
        ++fitting;
    if (fitting == 0)
        return {};
    const auto speed = static_cast<float>(fitting);
    return {fitting == MaxSpeedScanned ? LargestFit::Reach::ScanEnd : LargestFit::Reach::Value,
            static_cast<double>(speed), BeyondGrid(totalOffset, speed)};
}

LargestFit OffsetScan(const SiteNumbers& site, const PavementTable& table, double space)
{
    const auto fitsAt = [&](int k) {
        const std::optional<float> d = TotalOffset(site.laneCount, site.laneWidth, OffsetOfStep(k));
        return d && Fits(MaxDeflection(*d, site.designSpeed, table), space);
    };
    int fitting = -1;
    while (fitting < MaxOffsetTenthsScanned && fitsAt(fitting + 1))
        ++fitting;
    if (fitting < 0)
        return {};
    const float offset = OffsetOfStep(fitting);
    const std::optional<float> d = TotalOffset(site.laneCount, site.laneWidth, offset);
    return {fitting == MaxOffsetTenthsScanned ? LargestFit::Reach::ScanEnd : LargestFit::Reach::Value, fitting / 10.0,
            BeyondGrid(*d, site.designSpeed)};
}

// "42 mph", "1.5 ft", "none", "100 mph or more", with " (extrapolated)" where due.
std::string FitText(const LargestFit& fit, std::string_view unit, std::string_view decimalSeparator)
{
    if (fit.reach == LargestFit::Reach::None)
        return "none";
    std::string text = SevenDigitText(fit.value, decimalSeparator);
    text += ' ';
    text += unit;
    if (fit.reach == LargestFit::Reach::ScanEnd)
        text += " or more";
    if (fit.extrapolated)
        text += " (extrapolated)";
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
    findings.speed = SpeedScan(totalOffset, table, space);
    findings.offset = OffsetScan(site, table, space);
    return findings;
}

std::optional<double> ClearSpaceFromText(std::string_view text)
{
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point)
            point = true;
        else if (c >= '0' && c <= '9')
            digit = true;
        else
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    return NumberText::ReadDecimal(text);
}

std::string ClearSpaceText(const ClearSpaceFindings& findings, std::string_view decimalSeparator)
{
    std::string text = findings.fits
                           ? "Fits: " + SevenDigitText(findings.margin, decimalSeparator) + " in to spare\n"
                           : "Does not fit: " + SevenDigitText(-findings.margin, decimalSeparator) + " in short\n";
    text += LargestSpeedText(findings.speed, decimalSeparator) + '\n';
    text += LargestOffsetText(findings.offset, decimalSeparator) + '\n';
    return text;
}

std::string LargestSpeedText(const LargestFit& speed, std::string_view decimalSeparator)
{
    return "Largest design speed that fits: " + FitText(speed, "mph", decimalSeparator);
}

std::string LargestOffsetText(const LargestFit& offset, std::string_view decimalSeparator)
{
    return "Largest barrier offset that fits: " + FitText(offset, "ft", decimalSeparator);
}
