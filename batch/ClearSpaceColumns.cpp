#include "batch/ClearSpaceColumns.h"

#include "calculation/ResultText.h"

namespace
{

std::string Number(const LargestFit& fit)
{
    return fit.reach == LargestFit::Reach::None ? std::string() : SevenDigitText(fit.value, ".");
}

// A number alone cannot say "or more" or "extrapolated": the message does.
void Explain(std::string& note, const LargestFit& fit, std::string (*line)(const LargestFit&, std::string_view))
{
    if (fit.reach != LargestFit::Reach::ScanEnd && !fit.extrapolated)
        return;
    if (!note.empty())
        note += "; ";
    note += line(fit, ".");
}

}  // namespace

ClearSpaceColumns ColumnsOfClearSpace(const ClearSpaceFindings& findings)
{
    ClearSpaceColumns columns;
    columns.fits = findings.fits ? "yes" : "no";
    columns.spare = SevenDigitText(findings.margin, ".");
    columns.maxSpeed = Number(findings.speed);
    columns.maxOffset = Number(findings.offset);
    Explain(columns.note, findings.speed, LargestSpeedText);
    Explain(columns.note, findings.offset, LargestOffsetText);
    return columns;
}
