#include "CsvWriter.h"

namespace
{

bool NeedsQuotes(std::string_view text)
{
    for (const char c : text) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    return false;
}

}  // namespace

void CsvWriter::field(std::string_view text)
{
    if (recordStarted_)
        text_.push_back(',');
    recordStarted_ = true;
    if (!NeedsQuotes(text)) {
        text_.append(text);
        return;
    }
    text_.push_back('"');
    for (std::size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"')) {
        text_.append(text.substr(0, quote + 1)).push_back('"');
        text.remove_prefix(quote + 1);
    }
    text_.append(text).push_back('"');
}

void CsvWriter::endRecord()
{
    text_.push_back('\n');
    recordStarted_ = false;
}
