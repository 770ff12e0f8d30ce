#include "batch/BatchNumberOutput.h"

#include "batch/BatchNumber.h"
#include "batch/CsvWriter.h"

#include <cstring>
#include <string>

BatchNumberOutput::BatchNumberOutput(std::streambuf& target, char delimiter, char point)
    : target_(target)
    , delimiter_(delimiter)
    , point_(point)
{
}

std::streamsize BatchNumberOutput::xsputn(const char* text, std::streamsize count)
{
    const auto size = static_cast<std::size_t>(count);
    std::size_t i = 0;
    while (i < size) {
        if (held_ > 0) {
            mark_[held_++] = text[i++];
            if (markComplete())
                writeMark();
            continue;
        }
        const void* mark = std::memchr(text + i, CsvWriter::NumberMark, size - i);
        const std::size_t end =
            mark != nullptr ? static_cast<std::size_t>(static_cast<const char*>(mark) - text) : size;
        put(text + i, end - i);
        i = end;
        if (mark != nullptr) {
            mark_[0] = CsvWriter::NumberMark;
            held_ = 1;
            ++i;
        }
    }
    return failed_ ? 0 : count;
}

BatchNumberOutput::int_type BatchNumberOutput::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

// A mark byte of the text is followed by 0; a number by its form and value.
bool BatchNumberOutput::markComplete() const
{
    return held_ >= 2 && held_ == (mark_[1] == '\0' ? 2 : mark_.size());
}

void BatchNumberOutput::writeMark()
{
    held_ = 0;
    if (mark_[1] == '\0') {
        put(mark_.data(), 1);
        return;
    }
    BatchNumber number;
    number.form = static_cast<BatchNumber::Form>(mark_[1]);
    std::memcpy(&number.value, mark_.data() + 2, sizeof number.value);
    std::string text = BatchNumberText(number, point_);
    if (point_ == delimiter_ && text.find(point_) != std::string::npos)
        text = '"' + text + '"';
    put(text.data(), text.size());
}

void BatchNumberOutput::put(const char* text, std::size_t count)
{
    const auto size = static_cast<std::streamsize>(count);
    if (count > 0 && target_.sputn(text, size) != size)
        failed_ = true;
}
