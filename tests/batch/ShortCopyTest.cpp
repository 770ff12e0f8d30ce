#include "batch/ShortCopy.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Every length up to past the inline sizes, each to the byte and no further:
// the pieces of fixed size overlap inside the text, never outside it.
TEST(ShortCopy, CopiesEveryLengthExactly)
{
    std::string from;
    for (int i = 0; i < 100; ++i)
        from += static_cast<char>('!' + i % 90);
    for (std::size_t count = 0; count <= 90; ++count) {
        std::string out(100, '.');
        char* end = ShortCopy(from.data(), count, out.data() + 3);
        EXPECT_EQ(end, out.data() + 3 + count);
        EXPECT_EQ(out, std::string(3, '.') + from.substr(0, count) + std::string(97 - count, '.')) << count;
    }
}

}  // namespace
