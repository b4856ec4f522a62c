// The floating-point layouts of random doubles and floats, and of random
// decimal texts, against the machine's own bits (std::bit_cast of what
// std::from_chars reads, which rounds correctly) and their exact values and
// neighbours against GMP.

#include "exact_reference.h"
#include "gmp_testing.h"
#include "memory/floatlayout.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using namespace radix;

mpq_class Gmp(const TDecimalFraction& value)
{
    mpq_class q(gmptesting::Gmp(value.Numerator), gmptesting::Gmp(value.Denominator));
    q.canonicalize();
    return value.Negative ? mpq_class(-q) : q;
}

// The line of the text that starts with the label, without the label.
std::string LineAfter(const std::string& text, const std::string& label)
{
    const auto start = text.find("\n" + label);
    if (start == std::string::npos)
        return {};
    const auto from = start + 1 + label.size();
    return text.substr(from, text.find('\n', from) - from);
}

std::string WithoutBlanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

std::string PatternBits(std::uint64_t pattern, int from, int count)
{
    std::string bits;
    for (int b = from + count - 1; b >= from; --b)
        bits += ((pattern >> b) & 1U) ? '1' : '0';
    return bits;
}

// Checks the layout of a text against the machine's value of it.
template <typename TValue> void CheckLayout(const std::string& text, TFloatFormat format)
{
    // strtof and strtod round correctly, to zero below the smallest subnormal too.
    TValue machine{};
    if constexpr (sizeof(TValue) == 4)
        machine = std::strtof(text.c_str(), nullptr);
    else
        machine = std::strtod(text.c_str(), nullptr);
    using TBits = std::conditional_t<sizeof(TValue) == 4, std::uint32_t, std::uint64_t>;
    const auto bits = static_cast<std::uint64_t>(std::bit_cast<TBits>(machine));
    const TFloatTraits& traits = FloatTraits(format);

    const TFloatLayout layout = ReadFloatLayout(text, ".", format);
    // The machine's bits, a typed −0 and a number that rounds to zero with
    // their sign bit.
    const std::uint64_t expected = bits;
    const mpq_class typed = gmptesting::DecimalTextValue(text);
    ASSERT_EQ(layout.Cell.Pattern, expected) << text;

    const std::string shown = FloatLayoutText(layout, text, ".", false);
    EXPECT_EQ(LineAfter(shown, "знак: "), PatternBits(expected, traits.Width - 1, 1)) << text;
    EXPECT_EQ(
        WithoutBlanks(
            LineAfter(shown, "порядок: ").substr(0, LineAfter(shown, "порядок: ").find(" ("))),
        PatternBits(expected, traits.FractionBits, traits.ExponentBits))
        << text;
    EXPECT_EQ(WithoutBlanks(LineAfter(shown, "мантисса: ")),
              PatternBits(expected, 0, traits.FractionBits))
        << text;
    const double widened = static_cast<double>(machine);
    EXPECT_EQ(reference::CheckStoredValue(widened, LineAfter(shown, "хранится: ")), "") << text;

    // The exact values against GMP: the stored value, its neighbours (the
    // machine's next values) and the difference from the typed number.
    const mpq_class stored(widened);
    EXPECT_EQ(Gmp(CellValue(layout.Cell)), stored) << text;
    const TValue infinity = std::numeric_limits<TValue>::infinity();
    const TValue below = std::nextafter(machine, -infinity);
    const TValue above = std::nextafter(machine, infinity);
    const auto belowCell = CellBelow(layout.Cell);
    const auto aboveCell = CellAbove(layout.Cell);
    ASSERT_EQ(belowCell.has_value(), std::isfinite(below)) << text;
    ASSERT_EQ(aboveCell.has_value(), std::isfinite(above)) << text;
    if (belowCell) {
        EXPECT_EQ(Gmp(CellValue(*belowCell)), mpq_class(static_cast<double>(below))) << text;
    }
    if (aboveCell) {
        EXPECT_EQ(Gmp(CellValue(*aboveCell)), mpq_class(static_cast<double>(above))) << text;
    }
    EXPECT_EQ(Gmp(FractionDifference(CellValue(layout.Cell), layout.Typed)), stored - typed)
        << text;
    // The rounding said: cutting keeps the magnitude at or below the typed one.
    const mpq_class cut = Gmp(CellValue(layout.CutCell));
    EXPECT_LE(abs(cut), abs(typed)) << text;
    EXPECT_EQ(layout.Rounding == TRounding::Exact, stored == typed) << text;
}

template <typename TValue> std::string ShortestText(TValue value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

TEST(MemoryAgainstGmp, randomDoublesAndFloats)
{
    std::mt19937_64 random(1969);
    for (int i = 0; i < 3000; ++i) {
        double d = std::bit_cast<double>(random());
        if (!std::isfinite(d))
            continue;
        SCOPED_TRACE(i);
        CheckLayout<double>(ShortestText(d), TFloatFormat::Double);
        float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(f))
            CheckLayout<float>(ShortestText(f), TFloatFormat::Float);
    }
}

// Decimal texts with many digits round between the values: to float straight
// from the exact value, which going through double would sometimes miss.
TEST(MemoryAgainstGmp, randomLongDecimalTexts)
{
    std::mt19937_64 random(4242);
    for (int i = 0; i < 2000; ++i) {
        std::string digits;
        const int count = 1 + static_cast<int>(random() % 40);
        for (int k = 0; k < count; ++k)
            digits += static_cast<char>('0' + random() % 10);
        const int floatExponent = static_cast<int>(random() % 80) - 50;
        const std::string floatText =
            digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(floatExponent);
        CheckLayout<float>(floatText, TFloatFormat::Float);
        const int doubleExponent = static_cast<int>(random() % 640) - 330;
        const std::string doubleText = (random() % 2 ? "-" : "") + digits.substr(0, 1) + "." +
                                       digits.substr(1) + "e" + std::to_string(doubleExponent);
        if (std::abs(std::strtod(doubleText.c_str(), nullptr)) <= 1.7976931348623157e308)
            CheckLayout<double>(doubleText, TFloatFormat::Double);
    }
}

// Halfway cases of float built exactly: m + 1/2 of the last bit, and the
// least step beside it, each rounded as the machine rounds.
TEST(MemoryAgainstGmp, floatHalfwayCases)
{
    std::mt19937 random(7);
    for (int i = 0; i < 500; ++i) {
        const std::uint32_t significand = (1U << 23) | (random() & 0x7FFFFFU);
        const int exponent = static_cast<int>(random() % 60) - 30;
        for (int side : {-1, 0, 1}) {
            // (2m + 1) * 2^(e-1), written exactly in decimal by GMP, nudged by 10^-60.
            mpq_class value(mpz_class(2 * static_cast<unsigned long>(significand) + 1));
            if (exponent >= 1)
                value *= mpq_class(gmptesting::Power(2, static_cast<unsigned long>(exponent - 1)));
            else
                value /= mpq_class(gmptesting::Power(2, static_cast<unsigned long>(1 - exponent)));
            value += mpq_class(side, gmptesting::Power(10, 60));
            // value * 10^100 is whole: write it with a point 100 places in.
            mpz_class scaled = value.get_num() * gmptesting::Power(10, 100) / value.get_den();
            std::string text = scaled.get_str();
            text.insert(0, 101 - std::min<std::size_t>(text.size(), 101), '0');
            text.insert(text.size() - 100, ".");
            CheckLayout<float>(text, TFloatFormat::Float);
        }
    }
}

} // namespace
