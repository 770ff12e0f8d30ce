#include "batch/RowBlock.h"

#include "batch/ShortCopy.h"

#include <algorithm>

RowBlock::Row& RowBlock::add(const CsvReader& reader, const std::vector<std::string_view>& fields, bool padded)
{
    if (count_ == rows_.size())
        rows_.emplace_back();
    Stored& stored = rows_[count_++];
    stored.firstSpan = spans_.size();
    const auto keep = [this](std::string_view text) {
        // Grown rarely: the block's storage is reused.
        if (text_.size() - textUsed_ < text.size())
            text_.resize(std::max(2 * text_.size(), textUsed_ + text.size()));
        spans_.emplace_back(textUsed_, text.size());
        textUsed_ =
            static_cast<std::size_t>(ShortCopy(text.data(), text.size(), text_.data() + textUsed_) - text_.data());
    };
    // A record without quotes is kept as it stands; one with quotes field by
    // field, to be quoted again as needed.
    auto record = reader.unquotedRecord();
    // A padded record without quotes is kept up to its last field, which is
    // a view into it.
    if (record && padded && !fields.empty())
        record =
            record->substr(0, static_cast<std::size_t>(fields.back().data() + fields.back().size() - record->data()));
    stored.asWritten = record.has_value();
    if (record) {
        keep(*record);
    } else {
        for (const std::string_view field : fields)
            keep(field);
    }
    stored.spanCount = spans_.size() - stored.firstSpan;
    return stored.row;
}

void RowBlock::writeFields(std::size_t row, CsvWriter& writer) const
{
    const Stored& stored = rows_[row];
    for (std::size_t s = stored.firstSpan; s < stored.firstSpan + stored.spanCount; ++s) {
        const std::string_view text(text_.data() + spans_[s].first, spans_[s].second);
        if (stored.asWritten)
            writer.fields(text);
        else
            writer.field(text);
    }
}

void RowBlock::clear()
{
    count_ = 0;
    textUsed_ = 0;
    spans_.clear();
}
