#pragma once

#include <string>
#include <string_view>

// A text as a JSON string, quoted and escaped.
std::string JsonString(std::string_view text);

// The same appended to json, without a text of its own: the outcome is built
// on every calculation.
void AppendJsonString(std::string& json, std::string_view text);
