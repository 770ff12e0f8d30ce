#pragma once

#include <string>
#include <string_view>

// An option the page's address selects by its parameter (config, pavement or
// barrier), read as batch files read the same column, in JSON: {"value": the
// option's number, 0 for none, "message": null}, or for a value that spells no
// option {"value": 0, "message": a text naming the parameter and the value}.
// A blank value selects none, as an absent parameter does.
std::string AddressSelectionJson(std::string_view parameter, std::string_view value);
