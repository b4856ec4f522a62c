/*
 * Draws exercises that convert a number into decimal and writes their solution as a sum of place
 * values. Directions and DrawExercise are handed out together as ToDecimalDraw: one picks the
 * source bases, the other makes an exercise for one of them. For the solution, SumOfPlaceValues
 * turns an exercise into terms and an exact total, and PlaceValueSumLine sets these out in one
 * line. Values that do not end in decimal are kept as reduced fractions, so the steps before a cut
 * answer stay exact.
 */
#include "exercises/kinds/todecimal.h"

#include "exercises/exercisetexts.h"
#include "numbers/digits.h"

#include <numeric>
#include <stdexcept>

namespace radix {
namespace {

using conversions::TRange;

std::optional<TExercise> DrawToDecimalWhole(TDraw& draw, int base)
{
    const std::optional<std::uint64_t> value = conversions::DrawWholeValue(draw, base);
    if (!value)
        return std::nullopt;
    // The last argument is the count of places to cut after; 0 means no cut, which suits a whole
    // number.
    return conversions::TryExercise(TExerciseKind::ToDecimal, base, 10,
                                    conversions::WholeDigitsOf(*value, base), 0);
}

// Digits after the point of a number to convert into decimal.
TRange FractionDigitRange(int base)
{
    switch (base) {
    case 2:
        return {2, 5};
    case 4:
    case 5:
    case 8:
        return {1, 3};
    default:
        return {1, 2};
    }
}

// Smaller bases get more digits, as each digit carries less: 5 binary digits reach 31, 3 digits of
// base 4 reach 63, and 2 digits of base 16 reach 255.
int MaxWholeDigitsWithFraction(int base)
{
    if (base == 2)
        return 5;
    return base <= 4 ? 3 : 2;
}

// A number with a fraction in base; one that does not end in decimal is cut
// after three to six digits.
std::optional<TExercise> DrawToDecimalFraction(TDraw& draw, int base)
{
    const int wholeDigits = draw.Between(0, MaxWholeDigitsWithFraction(base));
    const std::string whole =
        wholeDigits == 0 ? "0" : RandomDigits(draw, base, wholeDigits, true, false);
    const TRange fractionRange = FractionDigitRange(base);
    const int fractionDigits = draw.Between(fractionRange.Low, fractionRange.High);
    const std::string number = whole + "." + RandomDigits(draw, base, fractionDigits, false, true);
    // Tested for the number and not for its base, since one base gives both kinds: in base 6, 0.3
    // is 1/2 and ends in decimal, while 0.2 is 1/3 and does not.
    const bool ends = ExpansionEnds(ReadDigitText(number, base), 10);
    return conversions::TryExercise(TExerciseKind::ToDecimal, base, 10, number,
                                    ends ? 0 : draw.Between(3, 6));
}

// numerator / denominator (below one) in decimal when it ends there, else as
// the reduced fraction "2/9".
std::string FractionText(std::uint64_t numerator, std::uint64_t denominator,
                         std::string_view separator)
{
    const TSmallFraction value{0, numerator, denominator};
    if (ExpansionEnds(value, 10))
        return DigitTextWith(DigitText(ExpandInBase(value, 10, 64)), separator);
    // Reduces by the greatest common divisor: digit 6 in the first place after the point of base 9
    // is 6/9, written "2/3".
    const std::uint64_t common = std::gcd(numerator, denominator);
    return std::to_string(numerator / common) + "/" + std::to_string(denominator / common);
}

std::string TermValueText(const TPlaceValueTerm& term, int base, std::string_view separator)
{
    if (term.Digit == 0)
        return "0";
    const auto b = static_cast<std::uint64_t>(base);
    const auto digit = static_cast<std::uint64_t>(term.Digit);
    if (term.Power >= 0)
        return std::to_string(digit * SmallPower(b, term.Power));
    // The power is negative here, so its opposite gives the denominator: digit 1 of base 2 at
    // power −2 is 1/4, or "0,25" with a comma as the separator.
    return FractionText(digit, SmallPower(b, -term.Power), separator);
}

std::string JoinedWithPlus(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " + ") + part;
    return text;
}

std::vector<conversions::TDirection> Directions(TDraw& draw, TExerciseLevel level)
{
    // 2, 4, 5, 8 and 16 have no prime factors but 2 and 5, so their fractions end in decimal; the
    // bases in the second list for fractions have another prime factor, so theirs may not. 10 is
    // in neither list, as it is the target.
    const std::vector<int> bases =
        level == TExerciseLevel::Fraction
            ? conversions::DrawBases(draw, {2, 4, 5, 8, 16}, {3, 6, 7, 9, 11, 12, 13, 14, 15})
            : conversions::DrawBases(draw, {2, 8, 16}, {3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15});
    std::vector<conversions::TDirection> directions;
    for (int base : bases)
        directions.push_back({base, 10});
    return directions;
}

std::optional<TExercise> DrawExercise(TDraw& draw, TExerciseLevel level,
                                      conversions::TDirection direction)
{
    return level == TExerciseLevel::Whole ? DrawToDecimalWhole(draw, direction.first)
                                          : DrawToDecimalFraction(draw, direction.first);
}

} // namespace

// The extern declaration in the header gives this constant external linkage; a const object at
// namespace scope would otherwise be local to its own source.
const conversions::TConversionDraw ToDecimalDraw = {Directions, DrawExercise};

TPlaceValueSum SumOfPlaceValues(const TExercise& exercise, std::string_view separator)
{
    if (exercise.Kind != TExerciseKind::ToDecimal)
        throw std::invalid_argument("exercise of another kind");
    const std::string& number = exercise.Number;
    const std::size_t point = number.find('.');
    // Without a point, find returns npos and substr(0, npos) takes the whole text.
    const std::string whole = number.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : number.substr(point + 1);

    TPlaceValueSum sum;
    // A whole part of zero before a fraction is left out, as a textbook does.
    if (whole != "0" || fraction.empty()) {
        // Lowered before each use, so the digits of "101" get the powers 2, 1 and 0. The loop over
        // the fraction starts from 0 in the same way and gives −1, −2 and on.
        auto power = static_cast<int>(whole.size());
        for (char symbol : whole)
            sum.Terms.push_back({DigitValue(symbol), --power, ""});
    }
    int power = 0;
    for (char symbol : fraction)
        sum.Terms.push_back({DigitValue(symbol), --power, ""});
    for (TPlaceValueTerm& term : sum.Terms)
        term.ValueText = TermValueText(term, exercise.FromBase, separator);

    const TSmallFraction value = ReadDigitText(number, exercise.FromBase);
    // The total is worked out from the number itself, not by adding the term texts, some of which
    // may be fractions. For 5.7 in base 9 it is "5 + 7/9"; with a whole part of zero the fraction
    // stands alone.
    if (ExpansionEnds(value, 10)) {
        sum.TotalText = DigitTextWith(DigitText(ExpandInBase(value, 10, 64)), separator);
    } else {
        const std::string rest = FractionText(value.Numerator, value.Denominator, separator);
        sum.TotalText = value.Whole == 0 ? rest : std::to_string(value.Whole) + " + " + rest;
    }
    return sum;
}

std::string PlaceValueSumLine(const TExercise& exercise, std::string_view separator)
{
    const TPlaceValueSum sum = SumOfPlaceValues(exercise, separator);
    std::vector<std::string> terms;
    std::vector<std::string> values;
    for (const TPlaceValueTerm& term : sum.Terms) {
        terms.push_back(std::to_string(term.Digit) + "·" + std::to_string(exercise.FromBase) +
                        SuperscriptNumber(term.Power));
        values.push_back(term.ValueText);
    }
    std::string line = DigitTextWith(exercise.Number, separator) +
                       SubscriptNumber(exercise.FromBase) + " = " + JoinedWithPlus(terms);
    // Each step once: one term is its own value, and terms whose sum has
    // no shorter form ("3 + 3/7") are their sum.
    const std::string valuesText = JoinedWithPlus(values);
    // For 3.3 in base 7 the values read "3 + 3/7", the same as the total, so they are written
    // once; for 101.1 in base 2 they read "4 + 0 + 1 + 0,5" and come before the total 5,5.
    if (values.size() > 1 && valuesText != sum.TotalText)
        line += " = " + valuesText;
    line += " = " + sum.TotalText;
    // The exact total stays in the line and the cut answer follows it: "… = 3 + 3/7 = 3,428…" for
    // a cut after three digits.
    if (exercise.IsCut())
        line += " = " + DigitTextWith(exercise.Answer, separator) + "…";
    return line;
}

} // namespace radix
