#include "batch/FieldEndFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace
{

constexpr std::string_view Undecided = "\n\r\",;\t";
constexpr std::size_t Span = 34;  // more than two blocks of 16

// Span bytes of x with end at each of the positions given, and the readable
// bytes the finder may look at after them.
std::string Bytes(std::initializer_list<std::pair<std::size_t, char>> ends)
{
    std::string bytes(Span + FieldEndFinder::Lookahead + 1, 'x');
    for (const auto& [position, end] : ends)
        bytes[position] = end;
    bytes[Span] = '\n';  // as the reader's sentinel
    return bytes;
}

// Every byte to find, at every position of the first blocks, from every
// position before it.
TEST(FieldEndFinder, FindsEachEndAtEveryPosition)
{
    for (const char end : Undecided) {
        for (std::size_t at = 0; at < Span; ++at) {
            const std::string bytes = Bytes({{at, end}});
            for (std::size_t from = 0; from <= at; ++from) {
                FieldEndFinder finder;
                finder.find(Undecided);
                EXPECT_EQ(finder.next(bytes.data(), from), at)
                    << testing::PrintToString(std::string(1, end)) << " at " << at << " from " << from;
            }
        }
    }
}

// Consecutive searches share the blocks compared, as the fields of a record
// do; an end is found again when searched from itself, and the next after it.
TEST(FieldEndFinder, FindsConsecutiveEndsInAndAcrossBlocks)
{
    for (std::size_t first = 0; first < Span; ++first) {
        for (std::size_t second = first + 1; second < Span; ++second) {
            const std::string bytes = Bytes({{first, ','}, {second, '"'}});
            FieldEndFinder finder;
            finder.find(Undecided);
            EXPECT_EQ(finder.next(bytes.data(), 0), first);
            EXPECT_EQ(finder.next(bytes.data(), first), first);
            EXPECT_EQ(finder.next(bytes.data(), first + 1), second) << first << ", " << second;
            EXPECT_EQ(finder.next(bytes.data(), second + 1), Span);
            // Back before the block last compared.
            EXPECT_EQ(finder.next(bytes.data(), 0), first);
        }
    }
}

// Once the delimiter is known, the others are field text.
TEST(FieldEndFinder, FindsOnlyTheBytesItIsGiven)
{
    for (std::size_t at = 0; at + 1 < Span; ++at) {
        const std::string bytes = Bytes({{at, ','}, {at + 1, '\t'}});
        FieldEndFinder finder;
        finder.find("\n\r\";");
        EXPECT_EQ(finder.next(bytes.data(), 0), Span) << at;
        finder.find("\n\r\"\t");
        EXPECT_EQ(finder.next(bytes.data(), 0), at + 1) << at;
    }
}

// After the bytes change, a block compared before is not trusted.
TEST(FieldEndFinder, ComparesAgainAfterForgetting)
{
    for (std::size_t at = 0; at < Span; ++at) {
        std::string bytes = Bytes({});
        FieldEndFinder finder;
        finder.find(Undecided);
        EXPECT_EQ(finder.next(bytes.data(), 0), Span);
        bytes[at] = '\r';
        finder.forget();
        EXPECT_EQ(finder.next(bytes.data(), 0), at);
    }
}

}  // namespace
