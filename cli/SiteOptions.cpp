/*
 * Declares the options that describe a site as the input window holds it, and reads them back. The
 * four texts go into CalculationInputs as typed. The configuration and pavement stay names until
 * SelectedInputs maps them, and the clear space stays text until SpaceBehind reads it.
 */
#include "cli/SiteOptions.h"

#include "calculation/BarrierTypeOption.h"
#include "calculation/ClearSpace.h"
#include "cli/Selections.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// One of names; an empty value, as "--config=" gives, selects none.
CLI::Validator NameOrEmpty(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "{" : ",") + name;
    list += "}";
    return CLI::Validator(
        [names, list](const std::string& value) {
            // An empty value passes, so "--config=" selects none; any other value must match a
            // name exactly, case included.
            if (value.empty() || std::find(names.begin(), names.end(), value) != names.end())
                return std::string();
            return value + " not in " + list + " nor empty";
        },
        list, "name or empty");
}

}  // namespace

CLI::Option* AddSiteOptions(CLI::App& command, SiteOptions& site, const std::string& spaceUse)
{
    CalculationInputs& inputs = site.inputs;
    // The texts are stored untouched; reading them, and any note about them, happens later.
    command.add_option("--lanes", inputs.laneCountText,
                       "Number of lanes, as typed. Each text is read as the window reads its box, with the "
                       "locale's decimal mark (12,5 is 12.5 where the locale writes a decimal comma); an empty text, "
                       "or one not read whole, earns a note on standard error");
    command.add_option("--width", inputs.laneWidthText, "Lane width (ft), as typed");
    command.add_option("--offset", inputs.barrierOffsetText, "Barrier offset (ft), as typed");
    command.add_option("--speed", inputs.designSpeedText, "Design speed (mph), as typed");
    command.add_option("--config", site.configuration, "Highway configuration (none if absent or empty)")
        ->check(NameOrEmpty(Names(ConfigurationNames)));
    command.add_option("--pavement", site.pavement, "Pavement type (none if absent or empty)")
        ->check(NameOrEmpty(Names(PavementNames)));
    // The flag selects the first barrier type option, named by its caption.
    command.add_flag("--barrier", inputs.barrierTypeSelected,
                     "Select the barrier type " + std::string(BarrierTypeOptions.front().caption));
    return command
        .add_option("--space-behind", site.spaceBehind, "Clear space behind the barrier (in), 0 or more: " + spaceUse)
        ->type_name("IN")
        ->transform(CLI::Validator(
            [](std::string& text) {
                const std::optional<double> space = ClearSpaceFromText(text);
                return space ? std::string() : "\"" + text + "\" is not a number of inches, 0 or more";
            },
            ""));
}

CalculationInputs SelectedInputs(const SiteOptions& site)
{
    // Copies the texts and barrier flag, then overwrites both selections; an absent or empty name
    // gives None.
    CalculationInputs inputs = site.inputs;
    inputs.configuration = Selected(ConfigurationNames, site.configuration);
    inputs.pavement = Selected(PavementNames, site.pavement);
    return inputs;
}

std::optional<double> SpaceBehind(const SiteOptions& site)
{
    // An absent option gives no space; a given one is read from the same text the parser's check
    // accepted.
    return site.spaceBehind ? ClearSpaceFromText(*site.spaceBehind) : std::nullopt;
}
