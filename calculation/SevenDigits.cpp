#include "calculation/SevenDigits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace
{

// A nonnegative integer of any size, in 32-bit limbs, least significant
// first: a double times a power of ten is exact only at this width (up to
// about 1100 bits), and a margin may be any double.
class Natural
{
public:
    explicit Natural(std::uint64_t value)
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)}
    {
        trim();
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void multiplyByPowerOfTen(int power)
    {
        for (; power >= 9; power -= 9)
            multiply(1'000'000'000);
        for (; power > 0; --power)
            multiply(10);
    }

    void shiftLeft(int bits)
    {
        if (bits <= 0)
            return;
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
        const int rest = bits % 32;
        if (rest == 0)
            return;
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = limb << rest | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }

    friend int compare(const Natural& a, const Natural& b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // This minus other, which is not larger.
    void subtract(const Natural& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference =
                std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
            borrow = difference < 0 ? 1 : 0;
            if (difference < 0)
                difference += std::int64_t{1} << 32;
            limbs_[i] = static_cast<std::uint32_t>(difference);
        }
        trim();
    }

private:
    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

}  // namespace

// |value| = significand × 2^binary. With the power of ten of the first digit
// guessed from log10 (off by one at most near a power of ten), the digits are
// the quotient of significand × 2^binary × 10^(6 - exponent) as a fraction of
// two integers; the guess is mended until the quotient has seven digits.
SevenDigits SevenDigitsOf(double value)
{
    const double magnitude = std::fabs(value);
    int binary = 0;
    const double fraction = std::frexp(magnitude, &binary);
    binary -= 53;
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    for (;;) {
        const int scale = 6 - exponent;
        Natural numerator(significand);
        numerator.shiftLeft(binary);
        numerator.multiplyByPowerOfTen(scale);
        Natural denominator(1);
        denominator.shiftLeft(-binary);
        denominator.multiplyByPowerOfTen(-scale);
        Natural least = denominator;
        least.multiplyByPowerOfTen(6);
        if (compare(numerator, least) < 0) {
            --exponent;
            continue;
        }
        Natural most = denominator;
        most.multiplyByPowerOfTen(7);
        if (compare(numerator, most) >= 0) {
            ++exponent;
            continue;
        }
        // Below 10^7 < 2^24: one bit of the quotient at a time; what is left
        // of the numerator is the remainder.
        std::uint32_t digits = 0;
        for (int bit = 23; bit >= 0; --bit) {
            Natural part = denominator;
            part.shiftLeft(bit);
            if (compare(numerator, part) >= 0) {
                numerator.subtract(part);
                digits |= std::uint32_t{1} << bit;
            }
        }
        numerator.shiftLeft(1);
        const int half = compare(numerator, denominator);
        if (half > 0 || (half == 0 && digits % 2 == 1))
            ++digits;
        if (digits == 10'000'000)
            return {1'000'000, exponent + 1, value < 0};
        return {digits, exponent, value < 0};
    }
}
