#pragma once

#include "calculation/CalculationFindings.h"
#include "report/ReportContent.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// What a report is made of: the inputs as they stand (the texts exactly as
// typed), the result text and figure shown, and the notes of the
// calculation that gave that result.
struct ReportSource
{
    QString projectNumber;
    std::array<QString, InputBoxCount> texts;  // in the order of InputBox
    Configuration configuration = Configuration::None;
    Pavement pavement = Pavement::None;
    bool barrierTypeSelected = false;
    QString resultText;
    std::optional<Figure> shownFigure;
    std::vector<ReadingNote> notes;
    std::vector<RangeNote> rangeNotes;
};

// The one page the report prints of it, for the window's Print and the
// command line alike. A note is printed while its box still holds the text it
// was about.
ReportContent BuildReportContent(const ReportSource& source);

// The source of a calculation's report in a freshly started program: its
// inputs, and what it found as the output window shows it.
ReportSource ReportSourceOf(const CalculationInputs& inputs, const CalculationFindings& findings,
                            const QString& projectNumber);
