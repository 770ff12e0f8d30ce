#pragma once

#include <string>
#include <string_view>

// A text as a JSON string, quoted and escaped.
std::string JsonString(std::string_view text);

// The same appended to json, without a text of its own: the outcome is built
// on every calculation.
void AppendJsonString(std::string& json, std::string_view text);

// A number in the shortest text that reads back to the same double.
void AppendJsonNumber(std::string& json, double value);

// Items as a JSON list appended to json, each by appendItem(json, item).
template <typename Items, typename AppendItem>
void AppendJsonList(std::string& json, const Items& items, AppendItem appendItem)
{
    json += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            json += ',';
        first = false;
        appendItem(json, item);
    }
    json += ']';
}
