/*
 * Builds one CSV record by joining the fields with commas, quoting a field only when it needs it.
 */
#include "CsvLine.h"

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.push_back(',');
        const std::string& field = fields[i];
        // Plain fields, including empty ones, go in unquoted; the field a"b becomes "a""b".
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            line += field;
            continue;
        }
        line.push_back('"');
        for (const char c : field) {
            if (c == '"')
                line.push_back('"');
            line.push_back(c);
        }
        line.push_back('"');
    }
    line.push_back('\n');
    return line;
}
