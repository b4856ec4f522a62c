/*
 * Builds the school tasks on number bases and computes their answers, then draws sets of them for
 * numbered variants. Public builders such as SumTask take ready data, check them with Require and
 * work out the answer in exact integers or digit by digit. VariantTasks seeds one TDraw from the
 * variant, kind and level, and DrawTask sends it to a drawing function, which picks numbers and
 * passes them to the matching builder. Data that a builder refuses raise std::invalid_argument,
 * and VariantTasks then draws again from the same stream. The order and ranges of the draws and
 * the conditions in Require therefore all decide which tasks a variant holds.
 */
#include "exercises/tasks/task.h"

#include "exercises/draw.h"
#include "numbers/digits.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <stdexcept>
#include <string_view>

namespace radix {
namespace {

using TWord = std::uint64_t;

// A symbol's index is its value. The lowercase x is absent on purpose: it marks the unknown digit
// of a numeral and must not read as a digit.
constexpr std::string_view TaskDigits = "0123456789ABCDEFGHIJ";

// The exception type matters: VariantTasks catches std::invalid_argument and draws again, so a
// failed condition means "refused" while drawing and an error for a direct caller.
void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::invalid_argument(what);
}

bool IsBinaryOctalOrHex(int base)
{
    return base == 2 || base == 8 || base == 16;
}

bool IsWholeNumeral(const TNumeral& numeral)
{
    return numeral.Digits.find('.') == std::string::npos;
}

// The numeral's value; its digits in their plain form (no leading zero, no
// trailing zero after the point), as a task shows them.
TSmallFraction PlainValue(const TNumeral& numeral)
{
    const TSmallFraction value = ReadDigitText(numeral.Digits, numeral.Base);
    // Writing the value back must give the same text. "012" reads as 12 in its base, comes back as
    // "12" and is refused; so is a fraction with more digits than the expansion is allowed.
    Require(DigitText(ExpandInBase(value, numeral.Base, MaxExerciseDigits)) == numeral.Digits,
            "number not in its plain form");
    return value;
}

// A number whose solution writes it in decimal: in a base other than 10,
// its decimal value of at most MaxExerciseDigits digits.
void RequireDecimalSolution(const TNumeral& numeral)
{
    // The exercise is built only for the checks made on the way, which throw; the result is
    // dropped.
    DecimalExercise(numeral);
}

// Whole + Numerator / Denominator over one denominator, a power of two here.
struct TFraction
{
    std::uint64_t Numerator = 0;
    std::uint64_t Denominator = 1;
};

// 45 and 1/2 become 45·2 + 1 = 91 over 2.
TFraction AsFraction(const TSmallFraction& value)
{
    return {value.Whole * value.Denominator + value.Numerator, value.Denominator};
}

// Among powers of two the common denominator is simply the larger one: 3/2 + 5/8 = 12/8 + 5/8 =
// 17/8. The sum is not reduced.
TFraction Added(TFraction a, TFraction b)
{
    const std::uint64_t common = std::lcm(a.Denominator, b.Denominator);
    return {a.Numerator * (common / a.Denominator) + b.Numerator * (common / b.Denominator),
            common};
}

// Cross-multiplied, so the comparison is exact without floating point as long as both products fit
// in 64 bits. It is strict, as max_element requires of its ordering.
bool Below(TFraction a, TFraction b)
{
    return a.Numerator * b.Denominator < b.Numerator * a.Denominator;
}

// A fraction with a denominator that is a power of two, in decimal digits.
std::string DecimalText(TFraction value)
{
    const TSmallFraction split{value.Numerator / value.Denominator,
                               value.Numerator % value.Denominator, value.Denominator};
    // A denominator of 2ⁿ ends after at most n decimal digits, and a 64-bit one has n of 63 at the
    // most, so 64 digits do not cut the value.
    return DigitText(ExpandInBase(split, 10, 64));
}

std::string WholeDigits(std::uint64_t value, int base)
{
    return DigitText(ExpandInBase(TSmallFraction{value, 0, 1}, base, 0));
}

// The terms of a sum or the numbers of a comparison: two or three, in
// different bases among 2, 8 and 16, all whole or all with a fraction.
TExerciseLevel LevelOfNumerals(const std::vector<TNumeral>& numbers)
{
    Require(numbers.size() == 2 || numbers.size() == 3, "two or three numbers");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Require(IsBinaryOctalOrHex(numbers[i].Base), "bases 2, 8 and 16");
        PlainValue(numbers[i]);
        RequireDecimalSolution(numbers[i]);
        // Comparing with the earlier numbers alone covers each pair once.
        for (std::size_t j = 0; j < i; ++j)
            Require(numbers[i].Base != numbers[j].Base, "each number in a base of its own");
    }
    // The first number sets the level and the others have to agree with it, so a mixed list is
    // refused instead of being given a level.
    const bool whole = IsWholeNumeral(numbers.front());
    Require(std::ranges::all_of(numbers, [whole](const TNumeral& n) { return IsWholeNumeral(n) == whole; }),
            "all whole or all with a fraction");
    return whole ? TExerciseLevel::Whole : TExerciseLevel::Fraction;
}

TTask TaskOf(TExerciseKind kind, std::string answer, int answerBase)
{
    TTask task;
    task.Kind = kind;
    task.Answer = std::move(answer);
    task.AnswerBase = answerBase;
    return task;
}

// The quotient of the sum at the least x that makes it divisible, and that x.
struct TDivisibleAt
{
    int Digit = -1;
    std::uint64_t Quotient = 0;
};

// Tries x from 0 upwards, the same x in both numbers. For 1x and 2x in base 11 with divisor 5 the
// sum is 33 + 2x: 33 fails at x = 0, 35 fits at x = 1, so the result is digit 1 and quotient 7.
// When no x fits, Digit stays -1.
TDivisibleAt FirstDivisible(const TNumeral& first, const TNumeral& second, std::uint64_t divisor)
{
    for (int x = 0; x < first.Base; ++x) {
        const std::uint64_t sum = NumeralValue(first, x) + NumeralValue(second, x);
        if (sum % divisor == 0)
            return {x, sum / divisor};
    }
    return {};
}

// The bases in which the number's record ends in the ending, in increasing order.
std::vector<std::uint64_t> EndingBases(std::uint64_t number, const std::string& ending)
{
    // A digit has to be below its base, so the search starts one above the largest digit of the
    // ending, and at 2 when the ending is just "0".
    const int highest = *std::ranges::max_element(ending) - '0';
    std::vector<std::uint64_t> bases;
    // Above the number itself the record is a single digit. Without this bound, 5 with the ending
    // "5" would fit endlessly many bases; with it the result is empty, and EndingsTask refuses
    // that.
    for (std::uint64_t base = std::max(2, highest + 1); base <= number; ++base) {
        std::uint64_t rest = number;
        bool ends = true;
        // Digits are split off from the low end and matched with the ending read backwards. For 31
        // and "11" the bases 2, 3, 5 and 30 pass: 11111, 1011, 111 and 11.
        for (auto digit = ending.rbegin(); digit != ending.rend() && ends; ++digit) {
            ends = rest % base == static_cast<std::uint64_t>(*digit - '0');
            rest /= base;
        }
        // The record has as many digits as the ending at least.
        const bool longEnough =
            ending.size() == 1 || number / base >= static_cast<std::uint64_t>(ending.front() - '0');
        if (ends && longEnough)
            bases.push_back(base);
    }
    return bases;
}

// Digits of base, lowest first, each below the base after it: the sums
// carried on.
void Carry(std::vector<int>& digits, int base)
{
    int carry = 0;
    // Runs on past the last digit while a carry is left, so the number may grow: {3} in base 2
    // becomes {1, 1}.
    for (std::size_t i = 0; i < digits.size() || carry > 0; ++i) {
        if (i == digits.size())
            digits.push_back(0);
        digits[i] += carry;
        carry = digits[i] / base;
        digits[i] %= base;
    }
    // Above compares lengths first, so high zeros have to go; a zero value becomes an empty
    // vector.
    while (!digits.empty() && digits.back() == 0)
        digits.pop_back();
}

// a > b for digits without high zeros, lowest first.
bool Above(const std::vector<int>& a, const std::vector<int>& b)
{
    // Without high zeros the number with more digits is the greater one.
    if (a.size() != b.size())
        return a.size() > b.size();
    // The arguments are swapped to turn "less than" into "greater than", and the reverse iterators
    // compare from the highest digit. Equal numbers give false, so a difference of zero counts as
    // not positive.
    return std::lexicographical_compare(b.rbegin(), b.rend(), a.rbegin(), a.rend());
}

// ---- Drawing --------------------------------------------------------------

// The stream of each kind, so that a variant stays what it is whatever other
// kinds are added; none meets a conversion's stream.
std::uint32_t KindStream(TExerciseKind kind)
{
    // These numbers go into the seed in VariantTasks: keep them as they are and give a new kind an
    // unused one, or existing variants change.
    switch (kind) {
    case TExerciseKind::Sum:
        return 1;
    case TExerciseKind::Compare:
        return 2;
    case TExerciseKind::Arithmetic:
        return 3;
    case TExerciseKind::Between:
        return 4;
    case TExerciseKind::AnyBase:
        return 5;
    case TExerciseKind::CountDigits:
        return 6;
    case TExerciseKind::Endings:
        return 7;
    case TExerciseKind::UnknownDigit:
        return 8;
    default:
        break;
    }
    throw std::invalid_argument("not a task");
}

// The bases 2, 8 and 16 in a drawn order, the first `count` of them.
std::vector<int> DrawBinaryOctalHex(TDraw& draw, std::size_t count)
{
    // Shuffling before cutting keeps the bases distinct, as sums and comparisons require. The
    // count may be at most 3, since a larger one would pad the list with zeros.
    std::vector<int> bases{2, 8, 16};
    draw.Shuffle(bases);
    bases.resize(count);
    return bases;
}

// The value has to end within MaxExerciseDigits in the base, or the text stands for a cut value.
// Sixteenths do so in all three bases: 5/16 is 0.0101 in base 2, 0.24 in base 8 and 0.5 in base
// 16.
TNumeral NumeralOf(TFraction value, int base)
{
    const TSmallFraction split{value.Numerator / value.Denominator,
                               value.Numerator % value.Denominator, value.Denominator};
    return {DigitText(ExpandInBase(split, base, MaxExerciseDigits)), base};
}

// A value for a number of a sum in base: whole, or in sixteenths with a fraction.
TFraction DrawSumValue(TDraw& draw, int base, TExerciseLevel level)
{
    // The part below 16 is at least 1, so the number keeps a fraction and the terms of one sum do
    // not mix levels.
    if (level == TExerciseLevel::Fraction)
        return {draw.Between(TWord{1}, TWord{63}) * 16 + draw.Between(TWord{1}, TWord{15}), 16};
    // The ranges set the length of the record: 6 to 9 digits in base 2, 3 or 4 in base 8, 2 or 3
    // in base 16.
    switch (base) {
    case 2:
        return {draw.Between(TWord{32}, TWord{511}), 1};
    case 8:
        return {draw.Between(TWord{64}, TWord{4095}), 1};
    default:
        return {draw.Between(TWord{16}, TWord{4095}), 1};
    }
}

TTask DrawSum(TDraw& draw, TExerciseLevel level)
{
    std::vector<TNumeral> terms;
    for (int base : DrawBinaryOctalHex(draw, draw.Chance(2, 3) ? 3 : 2))
        terms.push_back(NumeralOf(DrawSumValue(draw, base, level), base));
    return SumTask(terms);
}

// Three numbers close together, so that the comparison takes their values.
TTask DrawCompare(TDraw& draw, TExerciseLevel level)
{
    // At least 24, so that taking 8 away below leaves 16 or more and the unsigned value cannot
    // wrap.
    const std::uint64_t centre = draw.Between(TWord{24}, TWord{200});
    const std::uint64_t unit = level == TExerciseLevel::Fraction ? 16 : 1;
    std::vector<std::uint64_t> values;
    while (values.size() < 3) {
        // Within 8 either side of the centre, counted in units. With centre 100, offset 16 and
        // unit 16, adding 5 gives 108·16 + 5 = 1733, that is 108 and 5/16.
        std::uint64_t value = (centre - 8 + draw.Between(TWord{0}, TWord{16})) * unit;
        if (unit > 1)
            value += draw.Between(TWord{1}, TWord{15});
        // CompareTask refuses equal values, so a repeat is drawn again here. At least 17 values
        // are possible, enough for three different ones.
        if (std::ranges::find(values, value) == values.end())
            values.push_back(value);
    }
    std::vector<TNumeral> numbers;
    const std::vector<int> bases = DrawBinaryOctalHex(draw, 3);
    for (std::size_t i = 0; i < bases.size(); ++i)
        numbers.push_back(NumeralOf({values[i], unit}, bases[i]));
    return CompareTask(numbers);
}

// Both ends of each range are included.
struct TOperandRanges
{
    std::uint64_t FirstLow, FirstHigh, SecondLow, SecondHigh;
};

// The second factor is kept short so that a product stays workable by hand: in base 2 the largest
// is 63·15 = 945, ten digits.
TOperandRanges OperandRanges(TOperation operation, int base)
{
    if (operation == TOperation::Multiply) {
        if (base == 2)
            return {8, 63, 3, 15};
        return base == 8 ? TOperandRanges{64, 511, 2, 63} : TOperandRanges{16, 4095, 2, 255};
    }
    if (base == 2)
        return {8, 255, 4, 255};
    return base == 8 ? TOperandRanges{64, 4095, 8, 4095} : TOperandRanges{256, 65535, 16, 4095};
}

TTask DrawArithmetic(TDraw& draw)
{
    const int base = DrawBinaryOctalHex(draw, 1).front();
    // Relies on the three operations having the values 0 to 2; renumbering them would change the
    // tasks of existing variants.
    const auto operation = static_cast<TOperation>(draw.Between(0, 2));
    const TOperandRanges ranges = OperandRanges(operation, base);
    std::uint64_t first = draw.Between(ranges.FirstLow, ranges.FirstHigh);
    std::uint64_t second = draw.Between(ranges.SecondLow, ranges.SecondHigh);
    // The ranges overlap, so the second number can be the larger, which ArithmeticTask refuses for
    // a difference.
    if (operation == TOperation::Subtract && first < second)
        std::swap(first, second);
    return ArithmeticTask({WholeDigits(first, base), base}, operation,
                          {WholeDigits(second, base), base});
}

TTask DrawBetween(TDraw& draw)
{
    const std::uint64_t lower = draw.Between(TWord{20}, TWord{300});
    // A gap of 3 to 40 leaves 2 to 39 whole numbers strictly between the bounds.
    const std::uint64_t upper = lower + draw.Between(TWord{3}, TWord{40});
    const std::vector<int> bases = DrawBinaryOctalHex(draw, 2);
    return BetweenTask({WholeDigits(lower, bases[0]), bases[0]},
                       {WholeDigits(upper, bases[1]), bases[1]});
}

int DrawBaseNotTen(TDraw& draw)
{
    // Fourteen values for fourteen bases: 2 to 9 stand as they are, and 10 to 15 move up to 11 to
    // 16, so 10 is left out without drawing again.
    const int base = draw.Between(2, 15);
    return base >= 10 ? base + 1 : base;
}

// A whole number, or one with one or two fraction digits whose answer, where
// it does not end, is cut after three to five digits.
TTask DrawAnyBase(TDraw& draw, TExerciseLevel level)
{
    const int from = DrawBaseNotTen(draw);
    int to = DrawBaseNotTen(draw);
    while (to == from)
        to = DrawBaseNotTen(draw);
    if (level == TExerciseLevel::Whole) {
        const std::uint64_t value = draw.Between(TWord{20}, TWord{500});
        return AnyBaseTask({WholeDigits(value, from), from}, to);
    }
    const std::uint64_t whole = draw.Chance(3, 10) ? 0 : draw.Between(TWord{2}, TWord{150});
    // The base or its square, so the fraction has one or two digits in the source base. The
    // numerator below starts at 1, which keeps the fraction from being zero.
    const std::uint64_t unit = SmallPower(static_cast<std::uint64_t>(from), draw.Between(1, 2));
    const std::uint64_t fraction = draw.Between(TWord{1}, unit - 1);
    const TNumeral number = NumeralOf({whole * unit + fraction, unit}, from);
    // AnyBaseTask demands a cut exactly when the answer does not end, so this has to be known
    // before the number of digits is drawn.
    const bool ends = ExpansionEnds(PlainValue(number), to);
    return AnyBaseTask(number, to, ends ? 0 : draw.Between(3, 5));
}

// A power of the record's base, r^k, up to 125 (k up to 3), with its exponent
// drawn so that r's exponent k·e falls from low to high (1 <= low <= high).
TPowerTerm DrawPower(TDraw& draw, int recordBase, int low, int high)
{
    // Counts the usable powers: three for base 5 (5, 25, 125), two for base 6 (216 is too large),
    // one from base 12 on.
    int powers = 1;
    for (int b = recordBase * recordBase; powers < 3 && b <= 125; b *= recordBase)
        ++powers;
    int k = draw.Between(1, powers);
    // Lowers k until some multiple of it lies from low to high. For 4 to 5, k = 3 has none (2 >
    // 1), while k = 2 gives the exponent 2. It stops at k = 1 at the latest, since low <= high.
    while ((low + k - 1) / k > high / k)
        --k;
    TPowerTerm term;
    term.Base = static_cast<int>(SmallPower(static_cast<std::uint64_t>(recordBase), k));
    term.Exponent = draw.Between((low + k - 1) / k, high / k);
    // A coefficient below the record's base is a single digit, so the term's highest digit stays
    // at place k·e, which the spacing of terms in DrawCountDigits depends on.
    term.Coefficient = k == 1 ? static_cast<std::uint32_t>(draw.Between(1, recordBase - 1)) : 1;
    return term;
}

// Two or three terms, each below the one before by at least one power of the
// record's base, so that the value stays positive whatever the signs after
// the first.
TTask DrawCountDigits(TDraw& draw)
{
    const int recordBase = DrawBaseNotTen(draw);
    std::vector<TPowerTerm> terms{DrawPower(draw, recordBase, 20, 3000)};
    const int termCount = draw.Chance(1, 2) ? 3 : 2;
    while (static_cast<int>(terms.size()) < termCount) {
        // The place of the previous term's lowest possible digit; the next term has to stay below
        // it.
        const int above = RecordPlaces(terms.back(), recordBase);
        const bool last = static_cast<int>(terms.size()) + 1 == termCount;
        TPowerTerm term;
        if (above < (last ? 2 : 3))
            throw std::invalid_argument("no room for another term");
        if (last && draw.Chance(1, 2)) {
            // A plain number below r², under a term of r's exponent 2 or more.
            term.Coefficient = static_cast<std::uint32_t>(draw.Between(1, 2 * recordBase - 1));
            // With exponent 0 the power is 1 and the coefficient is the whole term. The base has
            // no effect on the value but still has to pass the range check in CountDigitsTask.
            term.Exponent = 0;
            term.Base = recordBase;
        } else {
            // The upper bound keeps the term a place below the previous one. A middle term keeps
            // at least 2 places, so that a plain number up to 2r - 1, which is below r², still
            // fits under it.
            term = DrawPower(draw, recordBase, last ? 1 : 2, above - 1);
        }
        term.Negative = draw.Chance(1, 2);
        terms.push_back(term);
    }
    // The digit at a drawn place of the record, so that mostly one of its
    // long runs is counted.
    const std::string record = ExpressionRecord(terms, recordBase);
    // Picking a place instead of a digit favours frequent digits and guarantees a count of at
    // least 1. In base 2 the ones are counted without a draw.
    const int digit =
        recordBase == 2 ? 1
                        : DigitValue(record[draw.Between(TWord{0}, TWord{record.size() - 1})]);
    return CountDigitsTask(terms, recordBase, digit);
}

TTask DrawEndings(TDraw& draw)
{
    const std::uint64_t number = draw.Between(TWord{30}, TWord{400});
    std::string ending;
    if (draw.Chance(2, 3))
        ending.push_back(static_cast<char>('0' + draw.Between(1, 9)));
    ending.push_back(static_cast<char>('0' + draw.Between(0, 9)));
    TTask task = EndingsTask(number, ending);
    // Six commas mean seven bases, so at most six are listed. The exception makes VariantTasks
    // draw a new number and ending.
    if (std::ranges::count(task.Answer, ',') >= 6)
        throw std::invalid_argument("more bases than a task lists");
    return task;
}

// A numeral of the base with `digits` digits, one of them x (never the first).
TNumeral DrawUnknownNumeral(TDraw& draw, int base, int digits)
{
    TNumeral numeral{"", base};
    // Starts at 1 to keep x off the first place, which UnknownDigitTask refuses; the numeral
    // therefore needs two digits or more.
    const int unknown = draw.Between(1, digits - 1);
    for (int i = 0; i < digits; ++i)
        numeral.Digits.push_back(i == unknown ? 'x' : TaskDigitSymbol(draw.Between(i == 0 ? 1 : 0, base - 1)));
    return numeral;
}

TTask DrawUnknownDigit(TDraw& draw)
{
    const int base = draw.Between(11, 19);
    const TNumeral first = DrawUnknownNumeral(draw, base, draw.Between(3, 5));
    const TNumeral second = DrawUnknownNumeral(draw, base, draw.Between(3, 5));
    // Often no x makes the sum divisible; UnknownDigitTask then throws and the whole task is drawn
    // anew.
    const auto divisor = static_cast<std::uint64_t>(draw.Between(3, 2 * base));
    return UnknownDigitTask(first, second, divisor);
}

// A task, or an exception for data that have no answer worth setting.
TTask DrawTask(TDraw& draw, TExerciseKind kind, TExerciseLevel level)
{
    // A new kind needs a case here as well as in IsTaskKind and KindStream. If only this one were
    // left out, the exception below would be caught in VariantTasks and its loop would not end.
    switch (kind) {
    case TExerciseKind::Sum:
        return DrawSum(draw, level);
    case TExerciseKind::Compare:
        return DrawCompare(draw, level);
    case TExerciseKind::Arithmetic:
        return DrawArithmetic(draw);
    case TExerciseKind::Between:
        return DrawBetween(draw);
    case TExerciseKind::AnyBase:
        return DrawAnyBase(draw, level);
    case TExerciseKind::CountDigits:
        return DrawCountDigits(draw);
    case TExerciseKind::Endings:
        return DrawEndings(draw);
    case TExerciseKind::UnknownDigit:
        return DrawUnknownDigit(draw);
    default:
        break;
    }
    throw std::invalid_argument("not a task");
}

} // namespace

bool IsTaskKind(TExerciseKind kind)
{
    switch (kind) {
    case TExerciseKind::Sum:
    case TExerciseKind::Compare:
    case TExerciseKind::Arithmetic:
    case TExerciseKind::Between:
    case TExerciseKind::AnyBase:
    case TExerciseKind::CountDigits:
    case TExerciseKind::Endings:
    case TExerciseKind::UnknownDigit:
        return true;
    default:
        return false;
    }
}

bool TaskHasFractions(TExerciseKind kind)
{
    return kind == TExerciseKind::Sum || kind == TExerciseKind::Compare ||
           kind == TExerciseKind::AnyBase;
}

TExercise DecimalExercise(const TNumeral& numeral)
{
    // A cut of 0 stands for an answer that ends. Numbers in bases 2, 8 and 16 end in decimal,
    // while 0.1 in base 3 is 0.333… and is cut.
    const TSmallFraction value = ReadDigitText(numeral.Digits, numeral.Base);
    return MakeExercise(TExerciseKind::ToDecimal, numeral.Base, 10, numeral.Digits,
                        ExpansionEnds(value, 10) ? 0 : DecimalCutDigits);
}

char TaskDigitSymbol(int value)
{
    if (value < 0 || value >= static_cast<int>(TaskDigits.size()))
        throw std::out_of_range("digit out of range");
    return TaskDigits[static_cast<std::size_t>(value)];
}

int TaskDigitValue(char symbol)
{
    const std::size_t at = TaskDigits.find(symbol);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::uint64_t NumeralValue(const TNumeral& numeral, int x)
{
    // Twelve digits in base 19 stay below 19¹², about 2.2·10¹⁵, so the value fits in 64 bits.
    Require(numeral.Base >= 2 && numeral.Base <= 19 && !numeral.Digits.empty() &&
                numeral.Digits.size() <= 12,
            "not a whole numeral");
    std::uint64_t value = 0;
    for (char symbol : numeral.Digits) {
        // A point is no digit and gives -1, so the check below refuses fractions too. The same
        // check refuses an x that is not below the base.
        const int digit = symbol == 'x' ? x : TaskDigitValue(symbol);
        Require(digit >= 0 && digit < numeral.Base, "not a digit of the base");
        value = value * static_cast<std::uint64_t>(numeral.Base) + static_cast<std::uint64_t>(digit);
    }
    return value;
}

// Finds k with Base = r^k and returns k·e: 4¹⁰ in base 2 has k = 2, so its coefficient moves up 20
// places. With exponent 0 the term is a plain number and its base is not looked at.
int RecordPlaces(const TPowerTerm& term, int recordBase)
{
    if (term.Exponent == 0)
        return 0;
    int k = 1;
    for (std::uint64_t power = static_cast<std::uint64_t>(recordBase);
         power != static_cast<std::uint64_t>(term.Base); ++k) {
        power *= static_cast<std::uint64_t>(recordBase);
        // Ends the search once the power has passed the term's base, which would otherwise not be
        // met: for 6 in base 2 the powers go 2, 4, 8 and 8 is refused.
        Require(power <= static_cast<std::uint64_t>(term.Base), "a power of the record's base");
    }
    return k * term.Exponent;
}

std::string ExpressionRecord(const std::vector<TPowerTerm>& terms, int base)
{
    assert(base >= 2 && base <= 16);
    // Each term c·(r^k)^e is c's digits moved up k·e places, so the sum and
    // the difference are worked digit by digit in base r, lowest first.
    std::vector<int> positive;
    // Terms to be subtracted are added up on their own, so that one subtraction at the end is
    // enough and no digit goes negative before it.
    std::vector<int> negative;
    for (const TPowerTerm& term : terms) {
        const int places = RecordPlaces(term, base);
        std::vector<int>& digits = term.Negative ? negative : positive;
        std::uint64_t coefficient = term.Coefficient;
        // A coefficient of several digits spreads upwards from its place: 3·4 in base 2 puts ones
        // at places 2 and 3, giving 1100. Digits may exceed the base until Carry runs.
        for (auto place = static_cast<std::size_t>(places); coefficient > 0; ++place) {
            if (digits.size() <= place)
                digits.resize(place + 1, 0);
            digits[place] += static_cast<int>(coefficient % static_cast<std::uint64_t>(base));
            coefficient /= static_cast<std::uint64_t>(base);
        }
    }
    Carry(positive, base);
    Carry(negative, base);
    // Strictly greater, so the subtraction ends without a borrow left over and the stripping of
    // zeros below stops at a nonzero digit.
    Require(Above(positive, negative), "an expression that is not positive");
    int borrow = 0;
    for (std::size_t i = 0; i < positive.size(); ++i) {
        // 2⁵ - 2² shows the borrow: places 2, 3 and 4 each fall to -1 and become 1, place 5 gives
        // up its 1, and 11100 remains after the high zero is dropped.
        int digit = positive[i] - borrow - (i < negative.size() ? negative[i] : 0);
        borrow = digit < 0 ? 1 : 0;
        positive[i] = digit + borrow * base;
    }
    while (positive.back() == 0)
        positive.pop_back();
    std::string record;
    for (auto digit = positive.rbegin(); digit != positive.rend(); ++digit)
        record.push_back(DigitSymbol(*digit));
    return record;
}

TTask SumTask(const std::vector<TNumeral>& terms)
{
    const TExerciseLevel level = LevelOfNumerals(terms);
    // Starts as 0/1. For 101.1 in base 2 and 0.4 in base 16 it goes to 11/2 and then 23/4, and the
    // answer is "5.75".
    TFraction sum;
    for (const TNumeral& term : terms)
        sum = Added(sum, AsFraction(PlainValue(term)));
    TTask task = TaskOf(TExerciseKind::Sum, DecimalText(sum), 10);
    task.Level = level;
    task.Numbers = terms;
    return task;
}

TTask CompareTask(const std::vector<TNumeral>& numbers)
{
    const TExerciseLevel level = LevelOfNumerals(numbers);
    // LevelOfNumerals also lets two numbers through, which is enough for a sum but not here.
    Require(numbers.size() == 3, "three numbers");
    std::vector<TFraction> values;
    for (const TNumeral& number : numbers)
        values.push_back(AsFraction(PlainValue(number)));
    // With each pair different there is a single greatest number, and so a single answer.
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            Require(Below(values[i], values[j]) || Below(values[j], values[i]),
                    "numbers of different values");
    const TFraction greatest = *std::ranges::max_element(values, Below);
    TTask task = TaskOf(TExerciseKind::Compare, DecimalText(greatest), 10);
    task.Level = level;
    task.Numbers = numbers;
    return task;
}

TTask ArithmeticTask(const TNumeral& first, TOperation operation, const TNumeral& second)
{
    Require(IsBinaryOctalOrHex(first.Base) && first.Base == second.Base,
            "both in base 2, 8 or 16");
    Require(IsWholeNumeral(first) && IsWholeNumeral(second), "whole numbers");
    const std::uint64_t a = PlainValue(first).Whole;
    const std::uint64_t b = PlainValue(second).Whole;
    // Checked before the subtraction because the unsigned result would wrap. Equal numbers are
    // allowed and give "0".
    Require(operation != TOperation::Subtract || a >= b, "a difference below zero");
    const std::uint64_t result = operation == TOperation::Add        ? a + b
                                 : operation == TOperation::Subtract ? a - b
                                                                     : a * b;
    TTask task = TaskOf(TExerciseKind::Arithmetic, WholeDigits(result, first.Base), first.Base);
    task.Numbers = {first, second};
    task.Operation = operation;
    task.Base = first.Base;
    return task;
}

TTask BetweenTask(const TNumeral& lower, const TNumeral& upper)
{
    Require(IsWholeNumeral(lower) && IsWholeNumeral(upper), "whole numbers");
    RequireDecimalSolution(lower);
    RequireDecimalSolution(upper);
    const std::uint64_t low = PlainValue(lower).Whole;
    const std::uint64_t high = PlainValue(upper).Whole;
    Require(low < high, "the lower bound first");
    // Both bounds are left out: between 20 and 23 lie 21 and 22, 23 - 20 - 1 = 2. As low < high,
    // the count does not wrap, and neighbours give 0.
    TTask task = TaskOf(TExerciseKind::Between, std::to_string(high - low - 1), 10);
    task.Numbers = {lower, upper};
    return task;
}

TTask AnyBaseTask(const TNumeral& number, int toBase, int cutDigits)
{
    Require(number.Base != 10 && toBase != 10 && toBase >= 2 && toBase <= 16 &&
                toBase != number.Base,
            "two different bases, neither 10");
    RequireDecimalSolution(number);
    const TSmallFraction value = PlainValue(number);
    const bool ends = ExpansionEnds(value, toBase);
    // Zero and "ends" have to go together: 0.1 in base 3 is 0.2 in base 6 and takes 0, but it does
    // not end in base 2 and needs a cut there.
    Require(ends == (cutDigits == 0) && cutDigits >= 0 && cutDigits <= MaxExerciseDigits,
            "a cut where the answer does not end, and only there");
    const TBaseDigits digits = ExpandInBase(value, toBase, ends ? MaxExerciseDigits : cutDigits);
    // Fails for an answer that does end, but only after more than MaxExerciseDigits digits.
    Require(digits.Ends == ends, "an answer of at most MaxExerciseDigits digits");
    TTask task = TaskOf(TExerciseKind::AnyBase, DigitText(digits), toBase);
    if (!IsWholeNumeral(number)) {
        Require(digits.Whole.size() + digits.Fraction.size() <= MaxExerciseDigits,
                "an answer of at most MaxExerciseDigits digits");
        task.Level = TExerciseLevel::Fraction;
    }
    task.Numbers = {number};
    task.Base = toBase;
    task.CutDigits = cutDigits;
    return task;
}

TTask CountDigitsTask(const std::vector<TPowerTerm>& terms, int recordBase, int digit)
{
    Require(recordBase >= 2 && recordBase <= 16 && digit >= 0 && digit < recordBase,
            "a digit of a base from 2 to 16");
    // The later terms may be negative; whether the whole expression is positive is left to
    // ExpressionRecord.
    Require(!terms.empty() && terms.size() <= 3 && !terms.front().Negative, "one to three terms");
    for (const TPowerTerm& term : terms)
        Require(term.Coefficient > 0 && term.Exponent >= 0 && term.Exponent <= 3000 &&
                    term.Base >= 2 && term.Base <= 1000,
                "a power with an exponent up to 3000");
    // Each a power of the record's base, r^k: ExpressionRecord refuses others.
    const std::string record = ExpressionRecord(terms, recordBase);
    const auto count = std::ranges::count(record, DigitSymbol(digit));
    TTask task = TaskOf(TExerciseKind::CountDigits, std::to_string(count), 10);
    task.Terms = terms;
    task.Base = recordBase;
    task.Digit = digit;
    return task;
}

TTask EndingsTask(std::uint64_t number, const std::string& ending)
{
    // EndingBases tries the bases one by one up to the number, so this limit also bounds the work.
    Require(number >= 2 && number <= 100000, "a number from 2 to 100000");
    Require((ending.size() == 1 || ending.size() == 2) &&
                std::ranges::all_of(ending, [](char c) { return c >= '0' && c <= '9'; }) &&
                (ending.size() == 1 || ending.front() != '0'),
            "one or two decimal digits, the first not zero");
    const std::vector<std::uint64_t> bases = EndingBases(number, ending);
    Require(!bases.empty(), "a number whose record ends so in some base");
    std::string answer;
    // The bases come in increasing order, so the text is too: "2, 3, 5, 30" for 31 and "11".
    // DrawEndings counts the commas, so the separator has to keep exactly one.
    for (std::uint64_t base : bases)
        answer += (answer.empty() ? "" : ", ") + std::to_string(base);
    TTask task = TaskOf(TExerciseKind::Endings, answer, 10);
    task.Number = number;
    task.Ending = ending;
    return task;
}

TTask UnknownDigitTask(const TNumeral& first, const TNumeral& second, std::uint64_t divisor)
{
    Require(first.Base == second.Base && first.Base >= 11 && first.Base <= 19,
            "both in one base from 11 to 19");
    for (const TNumeral& numeral : {first, second}) {
        Require(std::ranges::count(numeral.Digits, 'x') == 1 && numeral.Digits.size() >= 2,
                "one x in each number");
        Require(numeral.Digits.front() != '0' && numeral.Digits.front() != 'x',
                "a number that begins with a digit other than zero");
        // Called for its checks on length and digits; the value is not used.
        NumeralValue(numeral);
    }
    Require(divisor >= 2 && divisor <= 1000, "a divisor from 2 to 1000");
    const TDivisibleAt at = FirstDivisible(first, second, divisor);
    Require(at.Digit >= 0, "an x that makes the sum divisible");
    // The answer is the quotient, not x. The x found goes into Digit and the divisor into Number.
    TTask task = TaskOf(TExerciseKind::UnknownDigit, std::to_string(at.Quotient), 10);
    task.Numbers = {first, second};
    task.Base = first.Base;
    task.Number = divisor;
    task.Digit = at.Digit;
    return task;
}

std::vector<TTask> VariantTasks(int variant, TExerciseKind kind, TExerciseLevel level, int count)
{
    if (variant < MinVariant || variant > MaxVariant)
        throw std::out_of_range("variant out of range");
    Require(IsTaskKind(kind), "not a task");
    Require(level == TExerciseLevel::Whole || TaskHasFractions(kind), "a level the kind lacks");
    Require(count > 0, "no tasks");
    // One stream per variant, kind and level, none a conversion's.
    const std::uint32_t seed = 100000u * KindStream(kind) + static_cast<std::uint32_t>(variant) * 2u +
                               static_cast<std::uint32_t>(level);
    TDraw draw(seed);
    std::vector<TTask> tasks;
    while (static_cast<int>(tasks.size()) < count) {
        // Drawn again when the data have no answer worth setting, or the
        // task is already set.
        TTask task;
        // Only refusals are caught; other exceptions leave the function. The stream is not reset,
        // so the next attempt goes on from where the refused one stopped.
        try {
            task = DrawTask(draw, kind, level);
        } catch (const std::invalid_argument&) {
            continue;
        }
        // Tasks within a variant are all different, so the count must not exceed the number of
        // different tasks the kind and level can yield, or the loop does not end.
        if (std::ranges::find(tasks, task) == tasks.end())
            tasks.push_back(std::move(task));
    }
    return tasks;
}

} // namespace radix
