/*
 * Pulls the source in CorridorProgressStep-sized chunks and reports the total read before adding
 * each chunk after the first; finish reports the final total.
 */
#include "corridor/ProgressInput.h"

ProgressInput::ProgressInput(std::streambuf& source, const CorridorProgressCallback& progress)
    : source_(source)
    , progress_(progress)
{
}

void ProgressInput::finish()
{
    if (progress_)
        progress_({CorridorProgress::Stage::Computing, read_, 0});
}

ProgressInput::int_type ProgressInput::underflow()
{
    // A failed read is the end here; the caller's stream tells it apart.
    const std::streamsize count = source_.sgetn(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
    if (count <= 0)
        return traits_type::eof();
    // The report comes before the count is added, so it happens at 65536, 131072, … bytes.
    if (read_ > 0 && progress_)
        progress_({CorridorProgress::Stage::Computing, read_, 0});
    read_ += static_cast<std::size_t>(count);
    setg(chunk_.data(), chunk_.data(), chunk_.data() + count);
    return traits_type::to_int_type(chunk_[0]);
}
