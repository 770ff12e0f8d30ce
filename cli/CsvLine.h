#pragma once

#include <string>
#include <vector>

// One CSV record ending in a line feed; a field holding a comma, a quote or a
// line break is quoted, its quotes doubled (RFC 4180).
std::string CsvLine(const std::vector<std::string>& fields);
