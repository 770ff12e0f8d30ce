/*
 * Scans the text in one pass. records reads records until the text ends; each record reads its
 * fields through readQuoted or readUnquoted and stops at a comma, a line end or the end of the
 * text. pos_ and line_ are shared by all methods. line_ advances on each line feed, including
 * those inside quotes, so each record keeps the line on which it began. The first failure stores
 * its line and message in error_ and stops the scan.
 */
#include "CsvReader.h"

namespace
{

class CsvScanner
{
public:
    explicit CsvScanner(std::string_view text) : text_(text) {}

    std::variant<std::vector<CsvRecord>, CsvSyntaxError> records()
    {
        std::vector<CsvRecord> result;
        // A final line end adds no empty record, and an empty text gives no records; a blank line
        // inside the text gives a record with one empty field.
        while (pos_ < text_.size()) {
            CsvRecord record{line_, {}};
            if (!readRecord(record.fields))
                return error_;
            result.push_back(std::move(record));
        }
        return result;
    }

private:
    // Reads fields up to and including the record's line end (or the end of text).
    bool readRecord(std::vector<std::string>& fields)
    {
        for (;;) {
            std::string field;
            if (!(peek() == '"' ? readQuoted(field) : readUnquoted(field)))
                return false;
            fields.push_back(std::move(field));
            if (pos_ == text_.size())
                return true;
            const char c = text_[pos_];
            if (c == ',') {
                ++pos_;
                continue;
            }
            if (c == '\n' || c == '\r')
                return readLineEnd();
            // Reached only after a quoted field, because an unquoted one stops at a comma or a
            // line end; "a"b fails here.
            return fail("unexpected character after a closing quote");
        }
    }

    bool readUnquoted(std::string& field)
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == ',' || c == '\n' || c == '\r')
                return true;
            if (c == '"')
                return fail("quote inside a field that does not start with a quote");
            field.push_back(c);
            ++pos_;
        }
        return true;
    }

    bool readQuoted(std::string& field)
    {
        // Saved so that an unclosed field is reported on the line where it opened, not at the end
        // of the text.
        const std::size_t openingLine = line_;
        ++pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                // A doubled quote stands for one: the second is skipped and the first is kept. A
                // single quote closes the field.
                if (peek() != '"')
                    return true;
                ++pos_;
            } else if (c == '\n') {
                ++line_;
            }
            field.push_back(c);
        }
        line_ = openingLine;
        return fail("quoted field is not closed");
    }

    bool readLineEnd()
    {
        // pos_ is on '\r' or '\n' here. CRLF consumes both characters, and a lone '\r' is an
        // error.
        if (text_[pos_] == '\r') {
            ++pos_;
            if (peek() != '\n')
                return fail("carriage return not followed by a line feed");
        }
        ++pos_;
        ++line_;
        return true;
    }

    // '\0' at the end never equals a quote, so callers need no separate end check.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    bool fail(std::string message)
    {
        error_ = {line_, std::move(message)};
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    CsvSyntaxError error_{};
};

}  // namespace

std::variant<std::vector<CsvRecord>, CsvSyntaxError> ReadCsv(std::string_view text)
{
    return CsvScanner(text).records();
}
