/*
 * Builds the text a refusal shows of the accepted spellings. Each spelling is followed by ", ", so
 * the closing phrase completes the list.
 */
#include "batch/SelectionSpellings.h"

namespace
{

template <typename Value, std::size_t Count>
std::string Spellings(const std::array<std::pair<std::string_view, Value>, Count>& spellings)
{
    std::string text;
    for (const auto& entry : spellings)
        text.append(entry.first).append(", ");
    return text;
}

}  // namespace

std::string ExpectedConfigurationSpellings()
{
    // The names come first, then the captions, and the phrase closes the list.
    return Spellings(ConfigurationNames) + Spellings(ConfigurationCaptions) + "in any case, or empty";
}

std::string ExpectedPavementSpellings()
{
    return Spellings(PavementNames) + "in any case, or empty";
}

std::string ExpectedBarrierSpellings()
{
    return Spellings(BarrierSpellings) + "or a spreadsheet's TRUE or FALSE in its language";
}
