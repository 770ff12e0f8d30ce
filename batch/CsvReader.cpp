#include "batch/CsvReader.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr std::size_t ChunkSize = std::size_t{64} << 10;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// Follows the bytes read: a byte that ends an unquoted field, so that a scan
// need not watch the end.
constexpr char Sentinel = '\n';
constexpr std::size_t Tail = 1 + FieldEndFinder::Lookahead;

}  // namespace

CsvReader::CsvReader(std::istream& input)
    : text_(input)
{
    // Until the first record has shown its delimiter, each may end a field.
    fieldEnds_.find("\n\r\",;\t");
}

bool CsvReader::next(std::vector<std::string_view>& fields)
{
    while (!failed_) {
        switch (readRecord(fields)) {
        case Pass::Record:
            return true;
        case Pass::NeedMore:
            fieldsRead_ = fields.size();
            if (!fillBuffer())
                return false;
            break;
        case Pass::Blank:
            break;
        case Pass::End:
        case Pass::Failed:
            return false;
        }
    }
    return false;
}

// One attempt at the record that starts at start_. It commits its progress
// only when it gets through, so that after NeedMore it can start over.
CsvReader::Pass CsvReader::readRecord(std::vector<std::string_view>& fields)
{
    if (atStart_) {
        if (end_ - start_ < ByteOrderMark.size() && !inputEnded_)
            return Pass::NeedMore;
        byteOrderMark_ = std::string_view(buffer_.data() + start_, end_ - start_).starts_with(ByteOrderMark);
        if (byteOrderMark_)
            start_ += ByteOrderMark.size();
        atStart_ = false;
        separatorLineDue_ = true;
    }
    if (separatorLineDue_) {
        if (const Pass separator = readSeparatorLine(); separator != Pass::Record)
            return separator;
    }
    if (const Pass blank = skipBlankLine(); blank != Pass::Record)
        return blank;
    if (delimiter_ == 0 && text_.encoding() != TextEncoding::Utf8) {
        if (const Pass tab = preferTab(); tab != Pass::Record)
            return tab;
    }

    std::size_t pos = start_;
    std::size_t line = line_;
    fields.clear();
    poolUsed_ = 0;
    const char* bytes = buffer_.data();
    bool quoted = false;
    std::size_t textEnd = pos;
    // Whether the field before ended at a delimiter that the finder found.
    bool afterDelimiter = false;
    for (;;) {
        if (fields.size() == MaxFields)
            return fail(line, fields.size() + 1, "more than " + std::to_string(MaxFields) + " fields");
        if (bytes[pos] == '"') {
            quoted = true;
            if (const Pass field = readQuoted(fields, pos, line); field != Pass::Record)
                return field;
        } else {
            const std::size_t begin = pos;
            // The sentinel after the bytes read ends the search at the latest.
            pos = afterDelimiter ? fieldEnds_.following(bytes) : fieldEnds_.next(bytes, pos);
            if (pos - begin > MaxFieldLength)
                return failFieldTooLong(line, fields.size() + 1);
            // Most fields end at the delimiter, which is never the sentinel.
            if (bytes[pos] == delimiter_) {
                fields.emplace_back(bytes + begin, pos - begin);
                ++pos;
                afterDelimiter = true;
                continue;
            }
            if (pos == end_ && !inputEnded_)
                return Pass::NeedMore;
            if (bytes[pos] == '"')
                return fail(line, fields.size() + 1, "quote inside a field that does not start with a quote");
            fields.emplace_back(bytes + begin, pos - begin);
        }
        afterDelimiter = false;
        textEnd = pos;
        bool recordEnds = false;
        if (const Pass after = readAfterField(fields, pos, line, recordEnds); after != Pass::Record)
            return after;
        if (recordEnds)
            break;
    }
    recordBegin_ = start_;
    recordEnd_ = textEnd;
    recordQuoted_ = quoted;
    if (delimiter_ == 0)
        decideDelimiter(',');
    recordLine_ = line_;
    line_ = line;
    start_ = pos;
    return Pass::Record;
}

// Excel's first line "sep=;" names the delimiter; its line end is the file's.
CsvReader::Pass CsvReader::readSeparatorLine()
{
    constexpr std::string_view mark = "sep=";
    // The mark, the delimiter and a line end's first byte.
    if (end_ - start_ < mark.size() + 2 && !inputEnded_)
        return Pass::NeedMore;
    separatorLineDue_ = false;
    const std::string_view text(buffer_.data() + start_, end_ - start_);
    if (!text.starts_with(mark) || text.size() < mark.size() + 1)
        return Pass::Record;
    const char delimiter = text[mark.size()];
    if (delimiter != ',' && delimiter != ';' && delimiter != '\t')
        return Pass::Record;
    std::size_t pos = start_ + mark.size() + 1;
    if (pos < end_) {
        std::size_t length = 0;
        if (const Pass end = lineEndAt(pos, length); end != Pass::Record) {
            separatorLineDue_ = true;
            return end;
        }
        if (length == 0)
            return Pass::Record;
        pos += length;
        ++line_;
    }
    decideDelimiter(delimiter);
    separatorLine_ = true;
    start_ = pos;
    return Pass::Record;
}

CsvReader::Pass CsvReader::skipBlankLine()
{
    // Most lines start with data.
    if (start_ < end_ && buffer_[start_] != ' ' && buffer_[start_] != '\t' && buffer_[start_] != '\n' &&
        buffer_[start_] != '\r')
        return Pass::Record;
    std::size_t at = start_;
    while (at < end_ && (buffer_[at] == ' ' || buffer_[at] == '\t'))
        ++at;
    if (at == end_) {
        if (!inputEnded_)
            return Pass::NeedMore;
        const bool blanks = at != start_;
        start_ = end_;
        return blanks ? Pass::Blank : Pass::End;
    }
    std::size_t lineEnd = 0;
    if (const Pass end = lineEndAt(at, lineEnd); end != Pass::Record)
        return end;
    if (lineEnd == 0)
        return Pass::Record;
    start_ = at + lineEnd;
    ++line_;
    return Pass::Blank;
}

// Decides on a tab when the record at start_ holds one outside quotes.
CsvReader::Pass CsvReader::preferTab()
{
    bool quoted = false;
    for (std::size_t at = start_; at < end_; ++at) {
        const char c = buffer_[at];
        if (c == '"')
            quoted = !quoted;
        else if (c == '\t' && !quoted)
            decideDelimiter('\t');
        else if (c == '\n' && !quoted)
            return Pass::Record;
        if (delimiter_ != 0)
            return Pass::Record;
    }
    return inputEnded_ ? Pass::Record : Pass::NeedMore;
}

CsvReader::Pass CsvReader::readQuoted(std::vector<std::string_view>& fields, std::size_t& pos, std::size_t& line)
{
    const std::size_t openingLine = line;
    const std::size_t begin = pos + 1;
    const char* bytes = buffer_.data();
    std::string* unquoted = nullptr;  // only once a doubled quote is met
    for (std::size_t at = begin;;) {
        const void* found = std::memchr(bytes + at, '"', end_ - at);
        const std::size_t quote = found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes) : end_;
        if (quote - begin > MaxFieldLength)
            return failFieldTooLong(openingLine, fields.size() + 1);
        if (quote + 1 >= end_ && !inputEnded_)
            return Pass::NeedMore;
        if (quote == end_)
            return fail(openingLine, fields.size() + 1, "quoted field is not closed");
        line += static_cast<std::size_t>(std::count(bytes + at, bytes + quote, lineEnd_ == LineEnd::Cr ? '\r' : '\n'));
        const bool doubled = quote + 1 < end_ && bytes[quote + 1] == '"';
        if (doubled && unquoted == nullptr) {
            if (poolUsed_ == pool_.size())
                pool_.emplace_back();
            unquoted = &pool_[poolUsed_++];
            unquoted->clear();
        }
        if (unquoted != nullptr)
            unquoted->append(bytes + at, quote + (doubled ? 1 : 0) - at);
        if (doubled) {
            at = quote + 2;
            continue;
        }
        if (unquoted != nullptr)
            fields.emplace_back(*unquoted);
        else
            fields.emplace_back(bytes + begin, quote - begin);
        pos = quote + 1;
        return Pass::Record;
    }
}

CsvReader::Pass CsvReader::readAfterField(const std::vector<std::string_view>& fields, std::size_t& pos,
                                          std::size_t& line, bool& recordEnds)
{
    recordEnds = true;
    if (pos == end_)
        return inputEnded_ ? Pass::Record : Pass::NeedMore;
    const char c = buffer_[pos];
    if (c == '\n' || c == '\r') {
        std::size_t length = 0;
        if (const Pass end = lineEndAt(pos, length); end != Pass::Record)
            return end;
        if (length == 0) {
            return fail(line, fields.size(),
                        c == '\r' ? "carriage return not followed by a line feed"
                                  : "line feed in a file whose lines end in a carriage return alone");
        }
        pos += length;
        ++line;
        return Pass::Record;
    }
    if (delimiter_ != 0 ? c == delimiter_ : c == ',' || c == ';' || c == '\t') {
        decideDelimiter(c);
        ++pos;
        recordEnds = false;
        return Pass::Record;
    }
    // An unquoted field only ends at a byte handled above.
    return fail(line, fields.size(), "unexpected character after a closing quote");
}

bool CsvReader::fillBuffer()
{
    if (end_ - start_ >= MaxRecordLength) {
        fail(line_, fieldsRead_ + 1, "row longer than " + std::to_string(MaxRecordLength) + " bytes");
        return false;
    }
    fieldEnds_.forget();
    // Keep the record begun, at the front, and read after it.
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(start_),
              buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
    end_ -= start_;
    start_ = 0;
    // Grow only for a record that fills half of it: reads stay large. The
    // sentinel and the finder's lookahead follow the room for bytes read.
    const std::size_t room = buffer_.empty() ? 0 : buffer_.size() - Tail;
    if (room == 0 || end_ > room / 2)
        buffer_.resize(std::max(ChunkSize, room * 2) + Tail);
    const std::size_t wanted = buffer_.size() - Tail - end_;
    const std::size_t count = text_.read(buffer_.data() + end_, wanted);
    if (text_.bad()) {
        fail(line_, fieldsRead_ + 1, "cannot read the input");
        return false;
    }
    end_ += count;
    buffer_[end_] = Sentinel;
    // A short read means the end of the input.
    inputEnded_ = count < wanted;
    return true;
}

// The length of the line end at pos, and the first decides the file's: 0
// where there is none, or where it is not the file's kind.
CsvReader::Pass CsvReader::lineEndAt(std::size_t pos, std::size_t& length)
{
    length = 0;
    const char c = buffer_[pos];
    if (c == '\n') {
        if (lineEnd_ == LineEnd::Cr)
            return Pass::Record;
        length = 1;
        if (lineEnd_ == LineEnd::Unknown)
            lineEnd_ = LineEnd::Lf;
        return Pass::Record;
    }
    if (c != '\r')
        return Pass::Record;
    if (lineEnd_ == LineEnd::Cr) {
        length = 1;
        return Pass::Record;
    }
    if (pos + 1 == end_ && !inputEnded_)
        return Pass::NeedMore;
    if (pos + 1 < end_ && buffer_[pos + 1] == '\n') {
        length = 2;
        if (lineEnd_ == LineEnd::Unknown)
            lineEnd_ = LineEnd::Crlf;
    } else if (lineEnd_ == LineEnd::Unknown) {
        length = 1;
        lineEnd_ = LineEnd::Cr;
    }
    return Pass::Record;
}

void CsvReader::decideDelimiter(char delimiter)
{
    delimiter_ = delimiter;
    const char ends[] = {'\n', '\r', '"', delimiter};
    fieldEnds_.find(std::string_view(ends, sizeof ends));
}

CsvReader::Pass CsvReader::failFieldTooLong(std::size_t line, std::size_t field)
{
    return fail(line, field, "field longer than " + std::to_string(MaxFieldLength) + " bytes");
}

CsvReader::Pass CsvReader::fail(std::size_t line, std::size_t field, std::string message)
{
    failed_ = true;
    error_ = {line, field, std::move(message)};
    return Pass::Failed;
}
