#include "exact_reference.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace reference {
namespace {

// Unsigned big integer, little-endian 32-bit words.
class Natural
{
public:
    explicit Natural(std::uint64_t value = 0)
    {
        for (; value > 0; value >>= 32)
            words_.push_back(static_cast<std::uint32_t>(value));
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t& word : words_) {
            const std::uint64_t product = std::uint64_t{word} * factor + carry;
            word = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry > 0)
            words_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    void ShiftLeft(int bits)
    {
        for (; bits >= 32; bits -= 32)
            words_.insert(words_.begin(), 0u);
        if (bits > 0)
            MultiplyAdd(std::uint32_t{1} << bits, 0);
        Trim();
    }

    friend int Compare(const Natural& a, const Natural& b)
    {
        if (a.words_.size() != b.words_.size())
            return a.words_.size() < b.words_.size() ? -1 : 1;
        for (std::size_t i = a.words_.size(); i-- > 0;) {
            if (a.words_[i] != b.words_[i])
                return a.words_[i] < b.words_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    void Trim()
    {
        while (!words_.empty() && words_.back() == 0)
            words_.pop_back();
    }

    std::vector<std::uint32_t> words_;
};

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

} // namespace

std::string CheckConversion(double number, int base, std::string_view result)
{
    std::string_view rest = result;
    const bool minus = rest.starts_with('-');
    if (minus)
        rest.remove_prefix(1);
    if (minus != (number < 0))
        return "wrong sign";
    const auto point = rest.find('.');
    if (point == std::string_view::npos || rest.find('.', point + 1) != std::string_view::npos)
        return "not exactly one point";
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction = rest.substr(point + 1);
    if (whole.starts_with('0'))
        return "leading zero";
    if (fraction.size() > 10)
        return "more than ten fraction digits";

    // digits == whole and fraction digits read as one integer.
    Natural digits;
    for (char c : std::string(whole) + std::string(fraction)) {
        const int value = DigitValue(c);
        if (value >= base)
            return std::string("digit '") + c + "' not of the base";
        digits.MultiplyAdd(static_cast<std::uint32_t>(base), static_cast<std::uint32_t>(value));
    }

    // |number| == mantissa * 2^exponent
    int exponent = 0;
    const double significand = std::frexp(std::fabs(number), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(significand, 64));
    exponent -= 64;

    // Compare digits / base^n with mantissa * 2^exponent, both scaled to integers:
    // low == digits * 2^-exponent, high == (digits + 1) * 2^-exponent, exact == mantissa * base^n.
    Natural exact(mantissa);
    for (std::size_t i = 0; i < fraction.size(); ++i)
        exact.MultiplyAdd(static_cast<std::uint32_t>(base), 0);
    Natural low = digits;
    Natural high = digits;
    high.MultiplyAdd(1, 1);
    if (exponent >= 0) {
        exact.ShiftLeft(exponent);
    } else {
        low.ShiftLeft(-exponent);
        high.ShiftLeft(-exponent);
    }
    const int lowOrder = Compare(low, exact);
    if (lowOrder > 0 || Compare(exact, high) >= 0)
        return "digits are not the leading digits of the number";
    if (lowOrder == 0) {
        if (fraction.ends_with('0'))
            return "trailing zero after an exact end";
        return {};
    }
    if (fraction.size() < 10)
        return "fraction cut before the tenth digit";
    return {};
}

} // namespace reference
