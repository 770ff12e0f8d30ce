#pragma once

#include "CalculationInputs.h"
#include "CalculationOutcome.h"

#include <QPageSize>

#include <optional>
#include <string>

// Writes to a PDF file the page that "Print" would print right after this
// calculation, in a freshly started program, without a dialog or a display.
// A QGuiApplication must exist. Gives the message, naming the file and the
// reason, when the file could not be written; the file is then as it was.
std::optional<std::string> WriteReportOfCalculation(const CalculationInputs& inputs,
                                                    const CalculationOutcome& outcome,
                                                    const std::string& projectNumber,
                                                    const std::string& pdfPath, QPageSize::PageSizeId paper,
                                                    bool landscape);
