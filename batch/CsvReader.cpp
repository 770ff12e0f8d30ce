#include "CsvReader.h"

bool CsvReader::next(std::vector<std::string>& fields)
{
    if (failed_ || pos_ == text_.size())
        return false;
    recordLine_ = line_;
    std::size_t count = 0;
    for (;;) {
        if (count == fields.size())
            fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        if (text_[pos_] == '"') {
            if (!readQuoted(field))
                return false;
        } else {
            readUnquoted(field);
        }
        if (pos_ == text_.size())
            break;
        const char c = text_[pos_];
        if (c == ',') {
            ++pos_;
            if (pos_ == text_.size()) {
                // A final empty field with no line end after it.
                if (count == fields.size())
                    fields.emplace_back();
                fields[count++].clear();
                break;
            }
            continue;
        }
        if (c == '"')
            return fail("quote inside a field that does not start with a quote");
        if (!readLineEnd())
            return false;
        break;
    }
    fields.resize(count);
    return true;
}

void CsvReader::readUnquoted(std::string& field)
{
    const std::size_t start = pos_;
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == ',' || c == '\n' || c == '\r' || c == '"')
            break;
        ++pos_;
    }
    field.assign(text_.substr(start, pos_ - start));
}

bool CsvReader::readQuoted(std::string& field)
{
    const std::size_t openingLine = line_;
    ++pos_;
    for (;;) {
        const std::size_t quote = text_.find('"', pos_);
        if (quote == std::string_view::npos) {
            line_ = openingLine;
            return fail("quoted field is not closed");
        }
        const std::string_view part = text_.substr(pos_, quote - pos_);
        for (const char c : part)
            line_ += c == '\n';
        field.append(part);
        pos_ = quote + 1;
        if (pos_ == text_.size() || text_[pos_] != '"')
            break;
        // A doubled quote stands for one.
        field.push_back('"');
        ++pos_;
    }
    if (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ',' && c != '\n' && c != '\r')
            return fail("unexpected character after a closing quote");
    }
    return true;
}

bool CsvReader::readLineEnd()
{
    if (text_[pos_] == '\r') {
        ++pos_;
        if (pos_ == text_.size() || text_[pos_] != '\n')
            return fail("carriage return not followed by a line feed");
    }
    ++pos_;
    ++line_;
    return true;
}

bool CsvReader::fail(std::string message)
{
    failed_ = true;
    error_ = {line_, std::move(message)};
    return false;
}
