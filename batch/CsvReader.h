#pragma once

#include "batch/FieldEndFinder.h"
#include "batch/TextEncoding.h"
#include "batch/Utf8Input.h"

#include <cstddef>
#include <deque>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CsvSyntaxError
{
    std::size_t line;
    std::size_t field;  // 1-based position in its record
    std::string message;
};

// Reads RFC 4180 text from a stream one record at a time, as spreadsheets
// write it: UTF-8, or UTF-16 with a byte order mark ("Unicode text"), read as
// UTF-8 (see Utf8Input); a byte order mark at the start is skipped; line ends
// are CRLF or LF, or a lone CR throughout where the first line ends in one
// (as "CSV (Macintosh)" saves), the last line may lack one; blank lines
// (nothing but spaces or tabs) hold no record; the delimiter is that of a
// first line "sep=X" (as Excel writes it), else ',', ';' or a tab, whichever the
// first record uses first, but in UTF-16 a tab wherever the first record
// holds one, since "Unicode text" is tab-separated and leaves commas and
// semicolons in its texts unquoted. Outside quotes, a lone carriage return in
// a file of LF or CRLF line ends, or a line feed in one of CR line ends, is
// an error, since it is neither data nor a line end.
//
// Memory stays bounded whatever the input: the stream is read in chunks, and a
// field, a record and the number of fields in a record are capped.
//
// Written here rather than taken from a library because the batch needs what
// general CSV readers do not give together: a record without quotes handed
// back byte for byte (so the output repeats the input exactly), those caps,
// and the line and field of every error, for messages that point into the
// user's sheet.
class CsvReader
{
public:
    static constexpr std::size_t MaxFieldLength = std::size_t{1} << 20;
    static constexpr std::size_t MaxRecordLength = std::size_t{16} << 20;
    static constexpr std::size_t MaxFields = 16384;

    explicit CsvReader(std::istream& input);

    // Reads the next record into fields, which view storage of the reader and
    // stay valid until the next call. False at the end of the input, and on an
    // error, which error() then describes.
    bool next(std::vector<std::string_view>& fields);

    // The record last read as it stands in the input, without its line end,
    // when none of its fields is quoted: such fields hold no delimiter, quote
    // or line break, so written again with the same delimiter they read the
    // same, byte for byte. Nothing for a record with a quoted field.
    std::optional<std::string_view> unquotedRecord() const
    {
        if (recordQuoted_)
            return std::nullopt;
        return std::string_view(buffer_.data() + recordBegin_, recordEnd_ - recordBegin_);
    }

    // The 1-based line on which the record last read begins (a quoted field
    // may span lines, so records and lines differ).
    std::size_t recordLine() const { return recordLine_; }

    // The delimiter of the first record; ',' before it is read or when it has
    // one field only.
    char delimiter() const { return delimiter_ == 0 ? ',' : delimiter_; }

    // Whether the first line ends in CRLF; known once the first record is read.
    bool crlf() const { return lineEnd_ == LineEnd::Crlf; }

    // The encoding of the input, and whether it began with a byte order mark;
    // known once the first record is read.
    TextEncoding encoding() const { return text_.encoding(); }
    bool byteOrderMark() const { return byteOrderMark_; }

    // Whether the file began with Excel's line "sep=X" naming its delimiter,
    // which is then not a record.
    bool separatorLine() const { return separatorLine_; }

    const CsvSyntaxError* error() const { return failed_ ? &error_ : nullptr; }

private:
    enum class Pass
    {
        Record,    // a whole record read
        Blank,     // a blank line passed over
        End,       // no more input
        NeedMore,  // the buffer ended inside the record: read more and start it again
        Failed,
    };

    enum class LineEnd
    {
        Unknown,  // no line has ended yet
        Lf,       // LF or CRLF from the second line on
        Crlf,
        Cr,
    };

    Pass readRecord(std::vector<std::string_view>& fields);
    Pass readSeparatorLine();
    Pass skipBlankLine();
    Pass preferTab();
    Pass readQuoted(std::vector<std::string_view>& fields, std::size_t& pos, std::size_t& line);
    Pass readAfterField(const std::vector<std::string_view>& fields, std::size_t& pos, std::size_t& line,
                        bool& recordEnds);
    bool fillBuffer();
    void decideDelimiter(char delimiter);
    Pass lineEndAt(std::size_t pos, std::size_t& length);
    Pass failFieldTooLong(std::size_t line, std::size_t field);
    Pass fail(std::size_t line, std::size_t field, std::string message);

    Utf8Input text_;
    bool byteOrderMark_ = false;
    std::vector<char> buffer_;
    std::size_t start_ = 0;  // where the next record begins
    std::size_t end_ = 0;    // the end of the bytes read so far
    bool inputEnded_ = false;
    bool atStart_ = true;  // a byte order mark may still come
    bool separatorLineDue_ = false;
    bool separatorLine_ = false;
    std::size_t line_ = 1;
    std::size_t recordLine_ = 0;
    std::size_t recordBegin_ = 0;
    std::size_t recordEnd_ = 0;
    bool recordQuoted_ = false;
    LineEnd lineEnd_ = LineEnd::Unknown;
    char delimiter_ = 0;        // 0 until the first record shows it
    FieldEndFinder fieldEnds_;  // the bytes that end an unquoted field
    // Fields whose doubled quotes were undone; a deque, so that views into
    // them stay valid as more are added.
    std::deque<std::string> pool_;
    std::size_t poolUsed_ = 0;
    std::size_t fieldsRead_ = 0;  // of a record the buffer did not hold, for errors
    bool failed_ = false;
    CsvSyntaxError error_{};
};
