#include "batch/FieldEndFinder.h"

#include <limits>

void FieldEndFinder::find(std::string_view ends)
{
#if defined(__SSE2__)
    // Fewer bytes fill the rest of the comparisons with repeats of the first.
    for (std::size_t i = 0; i < MaxBytes; ++i)
        ends_[i] = _mm_set1_epi8(ends[i < ends.size() ? i : 0]);
#else
    isEnd_.fill(false);
    for (const char c : ends)
        isEnd_[static_cast<unsigned char>(c)] = true;
#endif
    forget();
}

void FieldEndFinder::forget()
{
#if defined(__SSE2__)
    // A block no position reaches: every offset from it is BlockSize or more.
    blockStart_ = std::numeric_limits<std::size_t>::max() - (BlockSize - 1);
    blockEnds_ = 0;
#endif
}
