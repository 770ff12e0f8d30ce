#include "batch/FieldEndFinder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <string_view>

namespace
{

constexpr std::string_view Undecided = "\n\r\",;\t";
constexpr std::size_t Span = 2 * FieldEndFinder::BlockSize + 2;  // more than two blocks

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
// do: from a position, from an end itself (found again), or the end after the
// one found last.
TEST(FieldEndFinder, FindsConsecutiveEndsInAndAcrossBlocks)
{
    for (std::size_t first = 0; first < Span; ++first) {
        for (std::size_t second = first + 1; second < Span; ++second) {
            const std::string bytes = Bytes({{first, ','}, {second, '"'}});
            FieldEndFinder searched;
            searched.find(Undecided);
            EXPECT_EQ(searched.next(bytes.data(), 0), first);
            EXPECT_EQ(searched.next(bytes.data(), first), first);
            EXPECT_EQ(searched.next(bytes.data(), first + 1), second) << first << ", " << second;
            EXPECT_EQ(searched.next(bytes.data(), second + 1), Span);
            FieldEndFinder followed;
            followed.find(Undecided);
            EXPECT_EQ(followed.next(bytes.data(), 0), first);
            EXPECT_EQ(followed.following(bytes.data()), second) << first << ", " << second;
            EXPECT_EQ(followed.following(bytes.data()), Span);
        }
    }
}

// Ends one after another, through several blocks.
TEST(FieldEndFinder, FollowsEveryEndOfARun)
{
    std::string bytes = Bytes({});
    std::fill(bytes.begin(), bytes.begin() + Span, ';');
    FieldEndFinder finder;
    finder.find(Undecided);
    EXPECT_EQ(finder.next(bytes.data(), 0), 0u);
    for (std::size_t at = 1; at <= Span; ++at)
        EXPECT_EQ(finder.following(bytes.data()), at);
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
