#include "batch/OutputSpool.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

// What was written comes back whole and in order, whether it stayed in memory
// or went on to the temporary file.
TEST(OutputSpool, GivesBackWhatItHeld)
{
    for (const std::size_t size : {std::size_t{0}, std::size_t{10}, OutputSpool::MemoryLimit - 1,
                                   OutputSpool::MemoryLimit, 5 * OutputSpool::MemoryLimit + 17}) {
        std::string text;
        for (std::size_t i = 0; text.size() < size; ++i)
            text += "row " + std::to_string(i) + (i % 3 == 0 ? std::string(1000, 'x') : std::string()) + '\n';
        text.resize(size);

        OutputSpool spool;
        std::ostream held(&spool);
        // Large and small writes mixed, as a CSV writer and a stray put give them.
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t count = std::min<std::size_t>(at % 2 == 0 ? 70000 : 1, text.size() - at);
            if (count == 1)
                held.put(text[at]);
            else
                held.write(text.data() + at, static_cast<std::streamsize>(count));
            at += count;
        }
        ASSERT_TRUE(held) << size;
        std::ostringstream copy;
        EXPECT_TRUE(spool.copyTo(copy)) << size;
        EXPECT_EQ(copy.str(), text) << size;
    }
}

TEST(OutputSpool, SaysWhenTheOutputFails)
{
    OutputSpool spool;
    std::ostream held(&spool);
    held << "text";
    std::ostringstream copy;
    copy.setstate(std::ios::badbit);
    EXPECT_FALSE(spool.copyTo(copy));
}

}  // namespace
