#pragma once

#include "calculation/CalculationInputs.h"

#include <optional>
#include <string>

namespace CLI
{
class App;
class Option;
}  // namespace CLI

// A site as the input window holds it, for calc and chart.
struct SiteOptions
{
    CalculationInputs inputs;
    std::string configuration;
    std::string pavement;
    std::optional<std::string> spaceBehind;  // in, as typed; checked by the parser
};

// The texts and selections of the input window, and the clear space behind
// the barrier, used as spaceUse says; gives the clear space's option.
CLI::Option* AddSiteOptions(CLI::App& command, SiteOptions& site, const std::string& spaceUse);

// The inputs with the selections named on the command line.
CalculationInputs SelectedInputs(const SiteOptions& site);

// The clear space behind the barrier (in), where one was given.
std::optional<double> SpaceBehind(const SiteOptions& site);
