#pragma once

#include <string>
#include <string_view>

// A text as a JSON string, quoted and escaped.
std::string JsonString(std::string_view text);
