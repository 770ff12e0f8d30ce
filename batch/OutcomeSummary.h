#pragma once

#include "calculation/CalculationOutcome.h"

#include <optional>
#include <string>
#include <vector>

// What the output window would show once every action of an outcome has been
// carried out in a freshly loaded window, and the messages told on the way
// (not the notes, which are told apart).
struct OutcomeSummary
{
    std::string resultText;        // empty when never set
    std::optional<Figure> figure;  // the one visible figure, if any
    std::vector<std::string> messages;
};

OutcomeSummary SummarizeOutcome(const CalculationOutcome& outcome);
