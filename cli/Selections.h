#pragma once

#include "batch/SelectionNames.h"
#include "model/PavementTable.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of a selection's options, as the option parser checks them.
template <typename Value, std::size_t Count>
std::vector<std::string> Names(const std::array<std::pair<std::string_view, Value>, Count>& names)
{
    std::vector<std::string> list;
    for (const auto& entry : names)
        list.emplace_back(entry.first);
    return list;
}

// The option parser has already refused unknown names.
template <typename Value, std::size_t Count>
Value Selected(const std::array<std::pair<std::string_view, Value>, Count>& names, const std::string& name)
{
    return SelectionNamed(names, name).value_or(Value::None);
}

// The table of the pavement named.
const PavementTable& TableOf(const std::string& pavement);
