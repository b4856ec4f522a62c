// The exact expansions, their lengths and the stored double's nearness checked
// against GMP: the reference reads the typed value as a rational of its own,
// runs the fraction loop with GMP integers, finds periods by the remainders
// coming back, and long periods as multiplicative orders from Carmichael's
// function and modular powers.

#include "exact/exactnumber.h"
#include "exact/expansion.h"
#include "exact/reasontext.h"
#include "gmp_testing.h"
#include "numbers/baseconversion.h"
#include "numbers/limbs.h"

#include <algorithm>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace radix;
using gmptesting::DecimalTextValue;
using gmptesting::Power;
using gmptesting::UpperDigits;

// --- The reference ----------------------------------------------------------

unsigned long RemovePrime(mpz_class& value, unsigned long prime)
{
    unsigned long count = 0;
    while (value != 0 && mpz_divisible_ui_p(value.get_mpz_t(), prime)) {
        value /= prime;
        ++count;
    }
    return count;
}

// Carmichael's function of 2^twos * 5^fives.
mpz_class Carmichael(unsigned long twos, unsigned long fives)
{
    mpz_class ofTwos = twos <= 1 ? 1 : (twos == 2 ? 2 : Power(2, twos - 2));
    mpz_class ofFives = fives == 0 ? mpz_class(1) : mpz_class(4 * Power(5, fives - 1));
    mpz_class result;
    mpz_lcm(result.get_mpz_t(), ofTwos.get_mpz_t(), ofFives.get_mpz_t());
    return result;
}

// The multiplicative order of base modulo a modulus 2^twos * 5^fives prime to
// it: it divides Carmichael's function, whose primes are 2 and 5 alone.
mpz_class MultiplicativeOrder(int base, unsigned long twos, unsigned long fives)
{
    const mpz_class modulus = Power(2, twos) * Power(5, fives);
    mpz_class order = Carmichael(twos, fives);
    const mpz_class b(base);
    for (unsigned long prime : {2ul, 5ul}) {
        while (mpz_divisible_ui_p(order.get_mpz_t(), prime)) {
            const mpz_class candidate = order / prime;
            mpz_class power;
            mpz_powm(power.get_mpz_t(), b.get_mpz_t(), candidate.get_mpz_t(), modulus.get_mpz_t());
            if (power != 1)
                break;
            order = candidate;
        }
    }
    return order;
}

struct TReferenceRow
{
    mpz_class Fraction, Product, Left;
    int Digit;
};

struct TReferenceExpansion
{
    bool Negative = false;
    std::string Whole, Preperiod, Period; // Period: its first 60 digits at most
    mpz_class PreperiodLength, PeriodLength;
    std::vector<TReferenceRow> Rows; // the first 60
};

char Symbol(int digit)
{
    return "0123456789ABCDEF"[digit];
}

// Lengths from the denominator's primes: the preperiod is the least n with
// the base's shared part of q dividing base^n, the period an order.
TReferenceExpansion ReferenceOf(const mpq_class& value, int base)
{
    TReferenceExpansion reference;
    reference.Negative = value < 0;
    const mpq_class magnitude = abs(value);
    const mpz_class q = magnitude.get_den();
    const mpz_class whole = magnitude.get_num() / q;
    if (whole != 0)
        reference.Whole = UpperDigits(whole, base);
    mpz_class rest = q;
    const unsigned long twos = RemovePrime(rest, 2);
    const unsigned long fives = RemovePrime(rest, 5);
    EXPECT_EQ(rest, 1) << "a decimal's denominator has no other primes";
    const bool sharesTwo = base % 2 == 0;
    const bool sharesFive = base % 5 == 0;
    const mpz_class shared = Power(2, sharesTwo ? twos : 0) * Power(5, sharesFive ? fives : 0);
    unsigned long preperiod = 0;
    while (!mpz_divisible_p(Power(base, preperiod).get_mpz_t(), shared.get_mpz_t()))
        ++preperiod;
    reference.PreperiodLength = preperiod;
    const unsigned long periodTwos = sharesTwo ? 0 : twos;
    const unsigned long periodFives = sharesFive ? 0 : fives;
    reference.PeriodLength = periodTwos == 0 && periodFives == 0
                                 ? mpz_class(0)
                                 : MultiplicativeOrder(base, periodTwos, periodFives);

    const unsigned long periodListed =
        reference.PeriodLength > 60 ? 60ul : reference.PeriodLength.get_ui();
    mpz_class fraction = magnitude.get_num() - whole * q;
    for (unsigned long step = 0; step < preperiod + periodListed; ++step) {
        const mpz_class product = fraction * base;
        const int digit = static_cast<int>(mpz_class(product / q).get_si());
        const mpz_class left = product - digit * q;
        (step < preperiod ? reference.Preperiod : reference.Period).push_back(Symbol(digit));
        if (reference.Rows.size() < 60)
            reference.Rows.push_back({fraction, product, left, digit});
        fraction = left;
    }
    return reference;
}

// The preperiod and period found by running the loop until a remainder comes
// back, for small denominators.
std::pair<long, long> SimulatedLengths(const mpq_class& value, int base)
{
    const mpq_class magnitude = abs(value);
    const mpz_class q = magnitude.get_den();
    mpz_class remainder = magnitude.get_num() % q;
    std::vector<long> seenAt(q.get_ui(), -1);
    for (long step = 0;; ++step) {
        if (remainder == 0)
            return {step, 0};
        long& seen = seenAt[remainder.get_ui()];
        if (seen >= 0)
            return {seen, step - seen};
        seen = step;
        remainder = remainder * base % q;
    }
}

// A count as the results write it: in full up to 15 digits; longer, its
// leading digits times a power of ten, all of them up to three, else two
// and "≈" ("5·10¹⁵", "≈3,9·10²⁰⁹"), the exponent read by GMP from the
// digits' length.
std::string ReferenceCountText(const mpz_class& count)
{
    const std::string digits = count.get_str();
    if (digits.size() <= 15) {
        const unsigned long lastTwo = mpz_class(count % 100).get_ui();
        return digits + (lastTwo % 10 == 1 && lastTwo != 11 ? " цифры" : " цифр");
    }
    const std::size_t significant = digits.find_last_not_of('0') + 1;
    const std::size_t shown = significant <= 3 ? significant : 2;
    std::string leading = digits.substr(0, 1);
    if (shown > 1)
        leading += "," + digits.substr(1, shown - 1);
    static const char* const Superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string exponent;
    for (char digit : std::to_string(digits.size() - 1))
        exponent += Superscripts[digit - '0'];
    return (significant <= 3 ? "" : "≈") + leading + "·10" + exponent + " цифр";
}

std::string ReferenceResultText(const TReferenceExpansion& reference)
{
    std::string text =
        (reference.Negative ? "-" : "") + reference.Whole + "." + reference.Preperiod;
    if (reference.PeriodLength == 0)
        return text;
    if (reference.PeriodLength <= 60)
        return text + "(" + reference.Period + ")";
    return text + "(" + reference.Period + "…) — период из " +
           ReferenceCountText(reference.PeriodLength);
}

void ExpectSameExpansion(const TExpansion& expansion, const TReferenceExpansion& reference)
{
    EXPECT_EQ(expansion.Negative, reference.Negative);
    EXPECT_EQ(expansion.WholeDigits, reference.Whole);
    EXPECT_EQ(expansion.PreperiodDigits, reference.Preperiod);
    EXPECT_EQ(expansion.PeriodDigits, reference.Period);
    EXPECT_EQ(expansion.PreperiodLength().DecimalText(), reference.PreperiodLength.get_str());
    EXPECT_EQ(expansion.PeriodLength.DecimalText(), reference.PeriodLength.get_str());
    EXPECT_EQ(ExactResultText(expansion), ReferenceResultText(reference));
    ASSERT_EQ(expansion.Rows.size(), reference.Rows.size());
    for (std::size_t i = 0; i < expansion.Rows.size(); ++i) {
        const TMultiplication& row = expansion.Rows[i];
        const TReferenceRow& theirs = reference.Rows[i];
        EXPECT_EQ(row.Fraction.DecimalText(), theirs.Fraction.get_str()) << "row " << i;
        EXPECT_EQ(row.Product.DecimalText(), theirs.Product.get_str()) << "row " << i;
        EXPECT_EQ(row.Digit, theirs.Digit) << "row " << i;
        EXPECT_EQ(row.Left.DecimalText(), theirs.Left.get_str()) << "row " << i;
    }
    // The loop comes back to the first period row within the rows listed
    // exactly when preperiod and period fit them.
    const mpz_class toRepeat = reference.PreperiodLength + reference.PeriodLength;
    if (reference.PeriodLength != 0 && toRepeat <= 60) {
        ASSERT_TRUE(expansion.RepeatedRow.has_value());
        EXPECT_EQ(*expansion.RepeatedRow, reference.PreperiodLength.get_ui());
        EXPECT_EQ(reference.Rows.back().Left, reference.Rows[*expansion.RepeatedRow].Fraction);
    } else {
        EXPECT_FALSE(expansion.RepeatedRow.has_value());
    }
}

std::string RandomDigits(std::mt19937& random, int count)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits.push_back(static_cast<char>('0' + digit(random)));
    return digits;
}

// A short decimal: at most five places after the point once the exponent is
// applied, so every period can be found by running the loop.
std::string RandomShortDecimal(std::mt19937& random)
{
    std::uniform_int_distribution<int> upTo4(0, 4);
    std::uniform_int_distribution<int> coin(0, 1);
    std::string text = coin(random) ? "-" : "";
    const int wholeCount = upTo4(random);
    const int fractionCount = upTo4(random);
    text += RandomDigits(random, wholeCount);
    if (fractionCount > 0 || wholeCount == 0)
        text += "." + RandomDigits(random, std::max(fractionCount, 1));
    const int places = std::max(fractionCount, wholeCount == 0 ? 1 : 0);
    if (coin(random)) {
        std::uniform_int_distribution<int> exponent(-(5 - places), 3);
        text += "e" + std::to_string(exponent(random));
    }
    return text;
}

// The hardest typed numbers: twenty significant digits, exponents far out.
std::string RandomLongDecimal(std::mt19937& random)
{
    std::uniform_int_distribution<int> exponent(-320, 300);
    std::uniform_int_distribution<int> first(1, 9);
    std::string text = std::string(1, static_cast<char>('0' + first(random))) + "." +
                       RandomDigits(random, 19) + "e" + std::to_string(exponent(random));
    return text;
}

// --- Tests ------------------------------------------------------------------

class ShortDecimals : public ::testing::TestWithParam<int>
{
};

TEST_P(ShortDecimals, ExpandAsTheReferenceRunsThem)
{
    const int base = GetParam();
    std::mt19937 random(20240616u + static_cast<unsigned>(base));
    for (int i = 0; i < 300; ++i) {
        const std::string text = RandomShortDecimal(random);
        SCOPED_TRACE(text);
        const mpq_class value = DecimalTextValue(text);
        const TExactNumber number = ReadExactNumber(text, ".");
        ASSERT_EQ(FractionText(number.Value), value.get_str());
        const TExpansion expansion = ExpandExactly(number, base);
        const TReferenceExpansion reference = ReferenceOf(value, base);
        ExpectSameExpansion(expansion, reference);
        const auto [preperiod, period] = SimulatedLengths(value, base);
        EXPECT_EQ(expansion.PreperiodLength().DecimalText(), std::to_string(preperiod));
        EXPECT_EQ(expansion.PeriodLength.DecimalText(), std::to_string(period));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBase, ShortDecimals, ::testing::Range(2, 17));

class LongDecimals : public ::testing::TestWithParam<int>
{
};

TEST_P(LongDecimals, HaveTheReferencesLengthsAndFirstDigits)
{
    const int base = GetParam();
    std::mt19937 random(6161u + static_cast<unsigned>(base));
    for (int i = 0; i < 20; ++i) {
        const std::string text = RandomLongDecimal(random);
        SCOPED_TRACE(text);
        const mpq_class value = DecimalTextValue(text);
        const TExactNumber number = ReadExactNumber(text, ".");
        ASSERT_EQ(FractionText(number.Value), value.get_str());
        ExpectSameExpansion(ExpandExactly(number, base), ReferenceOf(value, base));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBase, LongDecimals, ::testing::Range(2, 17));

// Typed numbers of thousands of digits: the whole preperiod and the first
// period digits come from the fraction in decimal limbs, many digits a pass,
// the rows from the loop over the denominator; both against GMP's loop.
class LongTypedNumbers : public ::testing::TestWithParam<int>
{
};

TEST_P(LongTypedNumbers, ExpandAsTheReferenceRunsThem)
{
    const int base = GetParam();
    std::mt19937 random(4242u + static_cast<unsigned>(base));
    const std::vector<std::string> texts = {
        "0." + RandomDigits(random, 2000),
        "-7" + RandomDigits(random, 299) + "." + RandomDigits(random, 1200) + "5",
        "0." + std::string(320, '0') + RandomDigits(random, 900) + "1",
        RandomDigits(random, 40) + "." + RandomDigits(random, 1500) + "e-300",
        "0." + std::string(1999, '9'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const mpq_class value = DecimalTextValue(text);
        const TExactNumber number = ReadExactNumber(text, ".");
        ASSERT_EQ(FractionText(number.Value), value.get_str());
        ExpectSameExpansion(ExpandExactly(number, base), ReferenceOf(value, base));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBase, LongTypedNumbers, ::testing::Range(2, 17));

// The first digits of long decimal fractions in every base: pass by pass up
// to the longest pass loop and from one product with a power of the base
// past it, against GMP's floor(fraction * base^count). The fractions are
// random, all nines (every product carries through every limb) and a single
// last digit (the digits' value is far below the power).
class FractionDigitsInEveryBase : public ::testing::TestWithParam<int>
{
};

TEST_P(FractionDigitsInEveryBase, AreTheWholePartOfTheFractionTimesAPower)
{
    const int base = GetParam();
    std::mt19937 random(5150u + static_cast<unsigned>(base));
    const std::size_t passes =
        32 * static_cast<std::size_t>(
                 LargestPowerUpTo(static_cast<std::uint32_t>(base), DecimalLimbBase).second);
    const std::vector<std::string> fractions = {RandomDigits(random, 9 * 3000),
                                                std::string(9 * 1100, '9'),
                                                std::string(9 * 400 - 1, '0') + "7"};
    for (const std::string& digits : fractions) {
        const mpz_class numerator(digits, 10);
        const mpz_class denominator = Power(10, digits.size());
        for (const std::size_t count :
             {std::size_t{1}, passes, passes + 1, std::size_t{5000}, std::size_t{40000}}) {
            SCOPED_TRACE(digits.substr(0, 12) + "… to " + std::to_string(count) + " digits");
            const mpz_class scaled =
                numerator * Power(static_cast<unsigned long>(base), count) / denominator;
            std::string expected = UpperDigits(scaled, base);
            expected.insert(0, count - (scaled == 0 ? 0 : expected.size()), '0');
            expected.resize(count);
            EXPECT_EQ(FractionDigitsInBase(DecimalLimbsOfDigits(digits), base, count), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBase, FractionDigitsInEveryBase, ::testing::Range(2, 17));

struct TLongPeriodCase
{
    const char* Number;
    int Base;
};

void PrintTo(const TLongPeriodCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

class LongPeriod : public ::testing::TestWithParam<TLongPeriodCase>
{
};

TEST_P(LongPeriod, IsTheBasesMultiplicativeOrder)
{
    const TLongPeriodCase& c = GetParam();
    const mpq_class value = DecimalTextValue(c.Number);
    ExpectSameExpansion(ExpandExactly(ReadExactNumber(c.Number, "."), c.Base),
                        ReferenceOf(value, c.Base));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LongPeriod,
    ::testing::Values(
        TLongPeriodCase{"1e-17", 3}, TLongPeriodCase{"1e-17", 7}, TLongPeriodCase{"1e-17", 9},
        TLongPeriodCase{"1e-17", 13}, TLongPeriodCase{"1e-300", 3}, TLongPeriodCase{"1e-300", 7},
        TLongPeriodCase{"1e-300", 11}, TLongPeriodCase{"1e-300", 2}, TLongPeriodCase{"1e-300", 15},
        TLongPeriodCase{"2.5e-324", 3}, TLongPeriodCase{"4.9406564584124654e-324", 12},
        TLongPeriodCase{"1.2345678901234567891e-300", 16},
        TLongPeriodCase{"9.8765432109876543219e300", 7}, TLongPeriodCase{"1e-4999", 3}));

TEST(LongPeriod, OfOneEMinusSeventeenInBaseThreeIsFiveTimesTenToTheFifteenth)
{
    const TExpansion expansion = ExpandExactly(ReadExactNumber("1e-17", "."), 3);
    EXPECT_EQ(expansion.PeriodLength.DecimalText(), MultiplicativeOrder(3, 17, 17).get_str());
    EXPECT_EQ(expansion.PeriodLength.DecimalText(), mpz_class(5 * Power(10, 15)).get_str());
}

// --- The stored double --------------------------------------------------------

struct TReferenceNearness
{
    mpq_class Difference;
    TStoring Storing;
};

TReferenceNearness ReferenceNearness(const mpq_class& typed, double stored)
{
    const mpq_class difference = mpq_class(stored) - typed; // exact: GMP reads a double exactly
    mpz_class denominator = typed.get_den();
    const unsigned long twos = RemovePrime(denominator, 2);
    const bool periodic = denominator != 1; // a factor 5 left
    // The significant bits: a whole number's trailing zeros do not count.
    mpz_class numerator = abs(typed.get_num());
    if (twos == 0)
        RemovePrime(numerator, 2);
    const std::size_t bits = numerator == 0 ? 0 : mpz_sizeinbase(numerator.get_mpz_t(), 2);
    TStoring storing = TStoring::Exactly;
    if (difference != 0)
        storing = periodic ? TStoring::Periodic
                           : (bits > 53 ? TStoring::TooManyBits : TStoring::TooSmall);
    return {difference, storing};
}

void ExpectNearness(const std::string& text)
{
    SCOPED_TRACE(text);
    const TExactNumber number = ReadExactNumber(text, ".");
    const TReferenceNearness reference = ReferenceNearness(DecimalTextValue(text), number.Stored);
    const TStoredNearness nearness = StoredNearness(number);
    EXPECT_EQ(FractionText(nearness.Difference), reference.Difference.get_str());
    EXPECT_EQ(nearness.Sign, sgn(reference.Difference));
    EXPECT_EQ(nearness.Storing, reference.Storing);
}

TEST(StoredNearness, IsTheExactDifferenceOfRandomDecimals)
{
    std::mt19937 random(1075u);
    for (int i = 0; i < 500; ++i) {
        ExpectNearness(RandomShortDecimal(random));
        ExpectNearness(RandomLongDecimal(random));
    }
}

// 2^-1075 * odd, written out exactly in decimal: it ends in base 2, but its
// last binary digit is below the smallest double's.
std::string BelowSmallestDouble(unsigned long odd, unsigned long power)
{
    const mpz_class digits = odd * Power(5, power); // odd / 2^power == odd * 5^power / 10^power
    std::string text = digits.get_str();
    text.insert(0, power + 1 - std::min<std::size_t>(text.size(), power + 1), '0');
    text.insert(text.size() - power, ".");
    return text;
}

TEST(StoredNearness, OfABinaryFractionBelowTheSmallestDoubleIsTooSmall)
{
    for (const auto& [odd, power] : {std::pair{1ul, 1075ul}, std::pair{3ul, 1075ul},
                                     std::pair{1ul, 1076ul}, std::pair{1099511627777ul, 1100ul}}) {
        const std::string text = BelowSmallestDouble(odd, power);
        ExpectNearness(text);
        EXPECT_EQ(StoredNearness(ReadExactNumber(text, ".")).Storing, TStoring::TooSmall);
        EXPECT_NE(ReasonLines(ExplainNumber(text, ".", 10))[0].find("слишком мала"),
                  std::string::npos);
    }
}

TEST(StoredNearness, OfLongBinaryIntegersIsTooManyBits)
{
    for (const char* text : {"9007199254740993", "18014398509481985", "12345678901234567891",
                             "1e300", "1.7976931348623158e308"}) {
        ExpectNearness(text);
        EXPECT_EQ(StoredNearness(ReadExactNumber(text, ".")).Storing, TStoring::TooManyBits);
    }
}

// --- The big-integer steps the exact expansion adds ---------------------------

TNatural NaturalOf(const mpz_class& value)
{
    TNatural natural;
    for (char digit : value.get_str())
        natural.MultiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
    return natural;
}

// The same from the hexadecimal digits, four at a time, for long values.
TNatural NaturalOfHex(const mpz_class& value)
{
    const std::string hex = value.get_str(16);
    TNatural natural;
    std::size_t at = hex.size() % 4 == 0 ? 4 : hex.size() % 4;
    for (std::size_t from = 0; from < hex.size(); from = at, at += 4)
        natural.MultiplyAdd(
            1u << (4 * (at - from)),
            static_cast<std::uint32_t>(std::stoul(hex.substr(from, at - from), nullptr, 16)));
    return natural;
}

// Long values in decimal: random ones of every length around the halves the
// conversion splits at (powers of two of limbs), the powers of 2^32
// themselves and their neighbours, and runs of nines and of zeros that carry
// through every decimal limb.
TEST(BigIntegerSteps, LongValuesInDecimalAreGmps)
{
    gmp_randclass random(gmp_randinit_default);
    random.seed(2027u);
    std::vector<mpz_class> values;
    for (unsigned long limbs : {31ul, 32ul, 33ul, 63ul, 64ul, 65ul, 127ul, 129ul, 255ul, 257ul,
                                511ul, 513ul, 1024ul, 1025ul, 3401ul}) {
        values.push_back(random.get_z_bits(32 * limbs));
        values.push_back(random.get_z_bits(32 * limbs - 5));
        values.push_back(Power(2, 32 * limbs));
        values.push_back(Power(2, 32 * limbs) - 1);
        values.push_back(Power(2, 32 * limbs) + 1);
    }
    for (unsigned long digits : {9ul, 18ul, 288ul, 2000ul, 9000ul, 32767ul}) {
        values.push_back(Power(10, digits) - 1);
        values.push_back(Power(10, digits));
        values.push_back(Power(10, digits) * 7 + 1);
    }
    for (const mpz_class& value : values) {
        SCOPED_TRACE(mpz_sizeinbase(value.get_mpz_t(), 2));
        const TNatural natural = NaturalOfHex(value);
        ASSERT_EQ(natural.DecimalText(), value.get_str());
        const std::vector<std::uint32_t> limbs = natural.DecimalLimbs();
        ASSERT_FALSE(!limbs.empty() && limbs.back() == 0) << "a high zero limb";
        mpz_class fromLimbs = 0;
        for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
            ASSERT_LT(*limb, 1000000000u);
            fromLimbs = fromLimbs * 1000000000u + *limb;
        }
        EXPECT_EQ(fromLimbs, value);
        EXPECT_EQ(TNatural::FromDecimalDigits("000" + value.get_str()).DecimalText(),
                  value.get_str());
    }
}

// Products of factors of equal length around the lengths where the transform
// takes over from Karatsuba's halves and where its size doubles: random
// factors and the largest of their length, whose columns' sums are highest.
TEST(BigIntegerSteps, ProductsAroundTheTransformsLengthsAreGmps)
{
    gmp_randclass random(gmp_randinit_default);
    random.seed(2029u);
    for (unsigned long limbs : {127ul, 128ul, 129ul, 192ul, 256ul, 257ul, 512ul, 513ul}) {
        SCOPED_TRACE(limbs);
        const mpz_class largest = Power(2, 32 * limbs) - 1;
        for (const auto& [a, b] : {std::pair{mpz_class(random.get_z_bits(32 * limbs)),
                                             mpz_class(random.get_z_bits(32 * limbs))},
                                   std::pair{largest, mpz_class(largest - 1)}}) {
            TNatural product = NaturalOfHex(a);
            product.Multiply(NaturalOfHex(b));
            EXPECT_EQ(product.DecimalText(), mpz_class(a * b).get_str());
        }
    }
}

// Long products and powers, made by halves and by squaring, against GMP's.
TEST(BigIntegerSteps, LongProductsAndPowersAreGmps)
{
    gmp_randclass random(gmp_randinit_default);
    random.seed(2028u);
    for (unsigned long bits : {100ul, 1300ul, 1400ul, 5000ul, 40000ul, 110000ul}) {
        const mpz_class a = random.get_z_bits(bits);
        const mpz_class b = random.get_z_bits(bits / 3 + 64 * (bits % 7));
        SCOPED_TRACE(bits);
        TNatural product = NaturalOfHex(a);
        product.Multiply(NaturalOfHex(b));
        EXPECT_EQ(product.DecimalText(), mpz_class(a * b).get_str());
        TNatural square = NaturalOfHex(a);
        square.Multiply(square);
        EXPECT_EQ(square.DecimalText(), mpz_class(a * a).get_str());
        const mpz_class nines = Power(2, bits) - 1;
        TNatural allOnes = NaturalOfHex(nines);
        allOnes.Multiply(allOnes);
        EXPECT_EQ(allOnes.DecimalText(), mpz_class(nines * nines).get_str());
    }
    for (const auto& [factor, exponent] :
         {std::pair{5u, 32766ul}, std::pair{3u, 5000ul}, std::pair{10u, 9001ul},
          std::pair{7u, 1345ul}, std::pair{2u, 40000ul}, std::pair{15u, 999ul}}) {
        SCOPED_TRACE(std::to_string(factor) + "^" + std::to_string(exponent));
        TNatural power(12345);
        power.MultiplyByPower(factor, static_cast<std::int64_t>(exponent));
        EXPECT_EQ(power.DecimalText(), mpz_class(12345 * Power(factor, exponent)).get_str());
    }
}

TEST(BigIntegerSteps, AgreeWithGmpOnRandomValues)
{
    gmp_randclass random(gmp_randinit_default);
    random.seed(2024u);
    std::mt19937 small(99u);
    std::uniform_int_distribution<int> bits(0, 700);
    std::uniform_int_distribution<int> exponent(0, 60);
    for (int i = 0; i < 300; ++i) {
        // Values with runs of low zero bits and factors of 5 now and then.
        mpz_class value = random.get_z_bits(bits(small)) << exponent(small);
        if (i % 3 == 0)
            value *= Power(5, static_cast<unsigned long>(exponent(small)));
        SCOPED_TRACE(value.get_str());
        const int shift = exponent(small) * 7;
        const unsigned long power = static_cast<unsigned long>(exponent(small));

        EXPECT_EQ(NaturalOf(value).TrailingZeroBits(),
                  value == 0 ? 0 : static_cast<int>(mpz_scan1(value.get_mpz_t(), 0)));
        TNatural shifted = NaturalOf(value);
        shifted.ShiftRight(shift);
        EXPECT_EQ(shifted.DecimalText(), mpz_class(value >> shift).get_str());
        TNatural multiplied = NaturalOf(value);
        multiplied.MultiplyByPower(7, static_cast<std::int64_t>(power));
        EXPECT_EQ(multiplied.DecimalText(), mpz_class(value * Power(7, power)).get_str());
        TNatural divided = NaturalOf(value);
        divided.DivideByPower(5, static_cast<std::int64_t>(power));
        EXPECT_EQ(divided.DecimalText(), mpz_class(value / Power(5, power)).get_str());

        mpz_class theirs = value;
        const unsigned long fives = RemovePrime(theirs, 5);
        TNatural ours = NaturalOf(value);
        const std::int64_t limit = i % 2 == 0 ? 1000 : 3;
        const std::int64_t removed = ours.RemoveFactor(5, limit);
        EXPECT_EQ(removed, std::min<std::int64_t>(static_cast<std::int64_t>(fives), limit));
        EXPECT_EQ(ours.DecimalText(),
                  mpz_class(value / Power(5, static_cast<unsigned long>(removed))).get_str());
    }
}

} // namespace
