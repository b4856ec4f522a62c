#include "exact/expansion.h"

#include "exact/decimaltext.h"
#include "numbers/baseconversion.h"
#include "numbers/positional.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace radix {
namespace {

int Valuation(int value, int prime)
{
    int count = 0;
    for (; value % prime == 0; value /= prime)
        ++count;
    return count;
}

std::int64_t CeilingDivide(std::int64_t dividend, std::int64_t divisor)
{
    return (dividend + divisor - 1) / divisor;
}

// The exponent e of the multiplicative order 2^e of an odd base modulo 2^power
// (power >= 1). A base b = 1 (mod 4) with 2^s exactly dividing b - 1 has
// b^(2^j) - 1 divisible exactly by 2^(s + j); a base b = 3 (mod 4) first
// squares to 1 (mod 2^(1 + s)), where 2^s exactly divides b + 1.
std::int64_t OrderExponentModPowerOfTwo(int base, std::int64_t power)
{
    if (power == 1)
        return 0;
    if (base % 4 == 1)
        return std::max<std::int64_t>(0, power - Valuation(base - 1, 2));
    return std::max<std::int64_t>(1, power - Valuation(base + 1, 2));
}

// The multiplicative order of a base prime to 5 modulo 5^power (power >= 1):
// Small * 5^FivePower. With d the order modulo 5 and 5^t exactly dividing
// b^d - 1, the order modulo 5^power is d * 5^max(0, power - t) (lifting the
// exponent).
struct TOrderModFive
{
    int Small;
    std::int64_t FivePower;
};

TOrderModFive OrderModPowerOfFive(int base, std::int64_t power)
{
    int order = 1;
    int value = base; // base^order, below 16^4
    while (value % 5 != 1) {
        value *= base;
        ++order;
    }
    return {order, std::max<std::int64_t>(0, power - Valuation(value - 1, 5))};
}

struct TLengths
{
    std::int64_t Preperiod = 0;
    TNatural Period; // 0 when the expansion ends
};

// The preperiod and period of a reduced fraction over 2^twos * 5^fives in a
// base: the primes the base shares with the denominator set the preperiod,
// the others the period, the base's multiplicative order modulo them.
TLengths ExpansionLengths(std::int64_t twos, std::int64_t fives, int base)
{
    const int baseTwos = Valuation(base, 2);
    const int baseFives = Valuation(base, 5);
    TLengths lengths;
    if (baseTwos > 0)
        lengths.Preperiod = std::max(lengths.Preperiod, CeilingDivide(twos, baseTwos));
    if (baseFives > 0)
        lengths.Preperiod = std::max(lengths.Preperiod, CeilingDivide(fives, baseFives));
    const bool twosRepeat = baseTwos == 0 && twos > 0;
    const bool fivesRepeat = baseFives == 0 && fives > 0;
    if (!twosRepeat && !fivesRepeat)
        return lengths;
    // The order modulo 2^twos * 5^fives is the least common multiple of the
    // orders modulo each; the order modulo 5^fives has no factor 2 above 4.
    std::int64_t periodTwos = twosRepeat ? OrderExponentModPowerOfTwo(base, twos) : 0;
    std::int64_t periodFives = 0;
    if (fivesRepeat) {
        const TOrderModFive order = OrderModPowerOfFive(base, fives);
        periodTwos = std::max<std::int64_t>(periodTwos, Valuation(order.Small, 2));
        periodFives = order.FivePower;
    }
    lengths.Period = TNatural(1);
    lengths.Period.MultiplyByPower(5, periodFives);
    lengths.Period.ShiftLeft(static_cast<int>(periodTwos));
    return lengths;
}

// q, 2q, …, (base - 1)q: a row's digit is how many of them its product reaches.
std::vector<TNatural> MultiplesOf(const TNatural& denominator, int base)
{
    std::vector<TNatural> multiples{denominator};
    for (int k = 2; k < base; ++k) {
        multiples.push_back(multiples.back());
        multiples.back().Add(denominator);
    }
    return multiples;
}

// One step of the fraction loop, in place: fraction * base, then the digit
// (below base) split off by subtracting that many times q at once. The
// comparisons mostly end at the highest limb, so the step is one
// multiplication and one subtraction over the value.
int NextDigit(TNatural& fraction, const std::vector<TNatural>& multiples, int base)
{
    fraction.MultiplyAdd(static_cast<std::uint32_t>(base));
    int low = 0;
    int high = base - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (Compare(multiples[static_cast<std::size_t>(middle - 1)], fraction) <= 0)
            low = middle;
        else
            high = middle - 1;
    }
    if (low > 0)
        fraction.Subtract(multiples[static_cast<std::size_t>(low - 1)]);
    return low;
}

// The first `count` fraction digits of the number in a base, from its
// fraction as typed, in decimal limbs.
std::string FractionDigits(const TExactNumber& number, int base, std::int64_t count)
{
    return FractionDigitsInBase(number.FractionLimbs, base, static_cast<std::size_t>(count));
}

// The first `count` rows of the fraction loop, each a value over the denominator.
std::vector<TMultiplication> FractionRows(const TExactNumber& number, const TNatural& denominator,
                                          int base, std::size_t count)
{
    std::vector<TMultiplication> rows;
    rows.reserve(count);
    TNatural fraction = number.FractionNumerator;
    const std::vector<TNatural> multiples =
        count > 0 ? MultiplesOf(denominator, base) : std::vector<TNatural>{};
    while (rows.size() < count) {
        TNatural before = fraction;
        const int digit = NextDigit(fraction, multiples, base);
        TNatural product = before;
        product.MultiplyAdd(static_cast<std::uint32_t>(base));
        rows.push_back({std::move(before), std::move(product), digit, fraction});
    }
    return rows;
}

// Rows and digits of the fraction loop: the preperiod whole, then the period
// up to MaxListedPeriodDigits; rows up to MaxListedRows.
void RunFractionLoop(const TExactNumber& number, TExpansion& expansion, std::int64_t preperiod)
{
    std::int64_t periodDigits = 0;
    if (!expansion.Ends()) {
        // A length up to MaxListedPeriodDigits is its own remainder.
        periodDigits = Compare(expansion.PeriodLength, TNatural(MaxListedPeriodDigits)) > 0
                           ? static_cast<std::int64_t>(MaxListedPeriodDigits)
                           : static_cast<std::int64_t>(
                                 expansion.PeriodLength.Remainder(MaxListedPeriodDigits + 1));
    }
    std::string digits = FractionDigits(number, expansion.Base, preperiod + periodDigits);
    expansion.PeriodDigits = digits.substr(static_cast<std::size_t>(preperiod));
    digits.resize(static_cast<std::size_t>(preperiod));
    expansion.PreperiodDigits = std::move(digits);
    const auto rowsToRepeat = static_cast<std::size_t>(preperiod + periodDigits);
    expansion.Rows = FractionRows(number, expansion.Denominator, expansion.Base,
                                  std::min(rowsToRepeat, MaxListedRows));
    if (!expansion.Ends() && !expansion.PeriodCut() && rowsToRepeat <= MaxListedRows)
        expansion.RepeatedRow = static_cast<std::size_t>(preperiod);
}

// The magnitude of a double as a reduced fraction over a power of two.
TDecimalFraction StoredFraction(double stored)
{
    TDecimalFraction fraction;
    fraction.Negative = std::signbit(stored);
    int exponent = 0;
    const double significand = std::frexp(std::fabs(stored), &exponent);
    // 53 bits hold every double's significand, subnormal ones too.
    fraction.Numerator = TNatural(static_cast<std::uint64_t>(std::ldexp(significand, 53)));
    exponent -= 53;
    if (exponent >= 0)
        fraction.Numerator.ShiftLeft(exponent);
    else
        fraction.TwoPower = -exponent;
    ReduceFraction(fraction);
    return fraction;
}

} // namespace

std::string WholeDigitsOf(TNatural whole, int base)
{
    std::string digits;
    while (!whole.IsZero())
        digits.push_back(
            DigitSymbol(static_cast<int>(whole.Divide(static_cast<std::uint32_t>(base)))));
    std::reverse(digits.begin(), digits.end());
    return digits;
}

bool TExpansion::PeriodCut() const
{
    return Compare(PeriodLength, TNatural(PeriodDigits.size())) > 0;
}

bool TExpansion::RowsCut() const
{
    if (Ends())
        return PreperiodDigits.size() > Rows.size();
    return !RepeatedRow.has_value();
}

char TExpansion::FractionDigit(std::size_t position) const
{
    if (position < PreperiodDigits.size())
        return PreperiodDigits[position];
    if (Ends())
        return '0';
    const std::size_t offset = position - PreperiodDigits.size();
    if (!PeriodCut())
        return PeriodDigits[offset % PeriodDigits.size()];
    if (offset >= PeriodDigits.size())
        throw std::out_of_range("fraction digit past the period digits listed");
    return PeriodDigits[offset];
}

TExpansion ExpandExactly(const TExactNumber& number, int base)
{
    if (base < MinBase || base > MaxBase)
        throw std::out_of_range("base out of range");
    TExpansion expansion;
    expansion.Base = base;
    expansion.Negative = number.Value.Negative;
    expansion.WholeDigits = WholeDigitsOf(number.Whole, base);
    expansion.Denominator = number.Value.Denominator;
    const TLengths lengths = ExpansionLengths(number.Value.TwoPower, number.Value.FivePower, base);
    expansion.PeriodLength = lengths.Period;
    RunFractionLoop(number, expansion, lengths.Preperiod);
    return expansion;
}

std::string ExactResultText(const TExpansion& expansion)
{
    std::string text = expansion.Negative ? "-" : "";
    text += expansion.WholeDigits;
    text += '.';
    text += expansion.PreperiodDigits;
    if (expansion.Ends())
        return text;
    text += '(';
    text += expansion.PeriodDigits;
    if (!expansion.PeriodCut())
        return text + ')';
    return text + "…) — " + PeriodLengthText(expansion.PeriodLength);
}

std::string ResultInOurLines(std::string result)
{
    return result == "." ? "0" : result;
}

TStoredNearness StoredNearness(const TExactNumber& number)
{
    TStoredNearness nearness;
    nearness.Binary = ExpandExactly(number, 2);
    const TDecimalFraction& typed = number.Value;
    if (typed.FivePower == 0) {
        nearness.SignificantBits = typed.Numerator.BitLength() - typed.Numerator.TrailingZeroBits();
    }
    nearness.Difference = FractionDifference(StoredFraction(number.Stored), typed);
    if (nearness.Difference.IsZero()) {
        nearness.Storing = TStoring::Exactly;
        return nearness;
    }
    nearness.Sign = nearness.Difference.Negative ? -1 : 1;
    if (!nearness.Binary.Ends())
        nearness.Storing = TStoring::Periodic;
    else if (nearness.SignificantBits > 53)
        nearness.Storing = TStoring::TooManyBits;
    else
        nearness.Storing = TStoring::TooSmall;
    return nearness;
}

TResultAgreement CompareWithResult(const TExactNumber& number, const TExpansion& exact)
{
    TConversionState state;
    state.Number = number.Stored;
    state.WholePart = std::trunc(number.Stored);
    state.FractionPart = number.Stored - state.WholePart;
    ConvertToBase(state, exact.Base);
    TResultAgreement agreement;
    agreement.Result = ComposeResult(state);

    const bool resultNegative = !agreement.Result.empty() && agreement.Result.front() == '-';
    if (resultNegative != exact.Negative) {
        agreement.Place = TDifferencePlace::Sign;
        return agreement;
    }
    const std::size_t wholeCount = std::max(state.WholeDigits.size(), exact.WholeDigits.size());
    const std::string resultWhole =
        std::string(wholeCount - state.WholeDigits.size(), '0') + state.WholeDigits;
    const std::string exactWhole =
        std::string(wholeCount - exact.WholeDigits.size(), '0') + exact.WholeDigits;
    const auto mismatch = std::mismatch(resultWhole.begin(), resultWhole.end(), exactWhole.begin());
    if (mismatch.first != resultWhole.end()) {
        agreement.Place = TDifferencePlace::WholePart;
        agreement.DigitNumber = static_cast<std::size_t>(mismatch.first - resultWhole.begin()) + 1;
        return agreement;
    }
    for (std::size_t position = 0; position < static_cast<std::size_t>(MaxFractionDigits);
         ++position) {
        const char shown =
            position < state.FractionDigits.size() ? state.FractionDigits[position] : '0';
        if (shown != exact.FractionDigit(position)) {
            agreement.Place = TDifferencePlace::FractionPart;
            agreement.DigitNumber = position + 1;
            return agreement;
        }
    }
    return agreement;
}

} // namespace radix
