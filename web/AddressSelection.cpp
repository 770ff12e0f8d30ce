/*
 * Turns one address parameter into selection JSON. Config and pavement are matched against their
 * spellings, and any other parameter is read as the barrier. For the barrier, a blank value
 * selects none, and a true or false spelling gives 1 or 0. An unmatched value gives 0 with a
 * message quoting it.
 */
#include "web/AddressSelection.h"

#include "batch/SelectionSpellings.h"
#include "calculation/EscapedText.h"
#include "web/JsonText.h"

namespace
{

std::string SelectionJson(int value, std::string_view message)
{
    // An empty message is written as JSON null, for example {"value":2,"message":null} for a
    // match.
    return "{\"value\":" + std::to_string(value) + ",\"message\":" + (message.empty() ? "null" : JsonString(message)) +
           '}';
}

std::string Unknown(std::string_view parameter, std::string_view value, const std::string& expected)
{
    // Control characters in the value are escaped, so the quoted value stays printable inside the
    // message.
    return SelectionJson(0, "The address's " + std::string(parameter) + " \"" + EscapeControlCharacters(value) +
                                "\" is unknown (expected " + expected + "), so it selects none.");
}

}  // namespace

std::string AddressSelectionJson(std::string_view parameter, std::string_view value)
{
    if (parameter == "config") {
        const Configuration* configuration = OptionSpelled(value, ConfigurationNames, ConfigurationCaptions);
        return configuration ? SelectionJson(static_cast<int>(*configuration), {})
                             : Unknown(parameter, value, ExpectedConfigurationSpellings());
    }
    if (parameter == "pavement") {
        const Pavement* pavement = OptionSpelled(value, PavementNames);
        return pavement ? SelectionJson(static_cast<int>(*pavement), {})
                        : Unknown(parameter, value, ExpectedPavementSpellings());
    }
    // The blank check comes after config and pavement, so only the barrier parameter reaches it.
    if (WithoutSurroundingBlanks(value).empty())
        return SelectionJson(0, {});
    const bool* barrier = ValueSpelled(value, BarrierSpellings, SpreadsheetBooleans);
    return barrier ? SelectionJson(*barrier ? 1 : 0, {}) : Unknown(parameter, value, ExpectedBarrierSpellings());
}
