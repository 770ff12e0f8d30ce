/*
 * Turns clear space findings into a row's columns: fits as yes or no, the margin as spare, and the
 * largest speed and offset, each left empty where nothing fits. A note joins the speed
 * explanations and then the offset ones, separated by "; ".
 */
#include "batch/ClearSpaceColumns.h"

namespace
{

std::optional<double> Largest(const LargestFit& fit)
{
    // A scan that fits nowhere leaves its column empty rather than holding a value.
    if (fit.reach == LargestFit::Reach::None)
        return std::nullopt;
    return fit.value;
}

void Append(std::string& note, const std::string& part)
{
    // Empty parts are skipped, so no stray separator appears.
    if (part.empty())
        return;
    if (!note.empty())
        note += "; ";
    note += part;
}

// A number alone cannot say "or more" or "extrapolated", nor that more
// values fit past its run: the message does.
void Explain(std::string& note, const LargestFit& fit, std::string (*line)(const LargestFit&, std::string_view))
{
    if (fit.reach == LargestFit::Reach::ScanEnd || fit.extrapolated)
        Append(note, line(fit, "."));
}

}  // namespace

ClearSpaceColumns ColumnsOfClearSpace(const ClearSpaceFindings& findings)
{
    ClearSpaceColumns columns;
    columns.fits = findings.fits ? "yes" : "no";
    columns.spare = findings.margin;
    columns.maxSpeed = Largest(findings.speed);
    columns.maxOffset = Largest(findings.offset);
    Explain(columns.note, findings.speed, LargestSpeedText);
    Append(columns.note, SpeedRunsText(findings.speedRuns, "."));
    Explain(columns.note, findings.offset, LargestOffsetText);
    Append(columns.note, OffsetRunsText(findings.offsetRuns, "."));
    return columns;
}
