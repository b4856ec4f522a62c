/*
 * Turns an exercise into the text a learner or teacher reads: question, answer, headings, tallies
 * and the worked solution. Digit texts keep "." while they are split and converted, and the
 * reader's separator goes in when a line is put together. ExerciseWorkingText picks the solution
 * by kind: a conversion from decimal goes through ExerciseWorking, the rest through SolutionText,
 * which writes a place-value sum or lines of digit groups and throws for tasks. SumOfPlaceValues
 * and GroupDigits first build plain data, and the line functions then format it. There is no
 * shared state, so the functions can be called in any order.
 */
#include "exercises/exercisetexts.h"

#include "numbers/digits.h"
#include "numbers/readers.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace radix {
namespace {

// numerator / denominator (below one) in decimal when it ends there, else as
// the reduced fraction "2/9".
std::string FractionText(std::uint64_t numerator, std::uint64_t denominator,
                         std::string_view separator)
{
    const TSmallFraction value{0, numerator, denominator};
    // The limit of 64 digits cuts nothing here: with at most 11 digits after the point the largest
    // denominator is 16^11 = 2^44, whose decimal expansion ends within 44 digits.
    if (ExpansionEnds(value, 10))
        return DigitTextWith(DigitText(ExpandInBase(value, 10, 64)), separator);
    // Reducing matters because place values arrive unreduced: the digit 6 at 9^-1 comes in as 6/9
    // and is shown as "2/3".
    const std::uint64_t common = std::gcd(numerator, denominator);
    return std::to_string(numerator / common) + "/" + std::to_string(denominator / common);
}

// The value of one digit at its place, as text. In base 16 the digit 10 at power 1 gives "160"; in
// base 8 the digit 3 at power -1 gives 3/8, shown as "0.375".
std::string TermValueText(const TPlaceValueTerm& term, int base, std::string_view separator)
{
    if (term.Digit == 0)
        return "0";
    const auto b = static_cast<std::uint64_t>(base);
    const auto digit = static_cast<std::uint64_t>(term.Digit);
    if (term.Power >= 0)
        return std::to_string(digit * SmallPower(b, term.Power));
    // SmallPower returns 1 for a negative exponent, so the power is negated and the result used as
    // the denominator. The digit is smaller than its base, which keeps the fraction below one as
    // FractionText needs.
    return FractionText(digit, SmallPower(b, -term.Power), separator);
}

std::string JoinedWithPlus(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " + ") + part;
    return text;
}

// Guards the builders below, which read the bases and digits in the way of one kind only and would
// give a plausible but wrong text for another.
void RequireKind(const TExercise& exercise, TExerciseKind kind)
{
    if (exercise.Kind != kind)
        throw std::invalid_argument("exercise of another kind");
}

// The groups of one side of the point, joined by blanks.
std::string GroupsLine(const TDigitGrouping& grouping, std::size_t from, std::size_t to,
                       bool digitsOnly)
{
    std::string line;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from)
            line += ' ';
        const TDigitGroup& group = grouping.Groups[i];
        // A digit is padded on the left to the width of its group, so it stands under the last
        // bit: "101" gives "  5". Bits must not be empty, or the size minus one would wrap around;
        // GroupDigits makes only full groups.
        line += digitsOnly ? std::string(group.Bits.size() - 1, ' ') + group.Digit : group.Bits;
    }
    return line;
}

// Called twice with the same grouping, for bits and for digits, it gives lines whose columns
// match: "0101 1010.1000" and "   5    A.   8". The separator appears only when there are groups
// after the point.
std::string GroupingLine(const TDigitGrouping& grouping, std::string_view separator,
                         bool digitsOnly)
{
    std::string line = GroupsLine(grouping, 0, grouping.WholeGroups, digitsOnly);
    if (grouping.WholeGroups < grouping.Groups.size())
        line += std::string(SeparatorOrPoint(separator)) +
                GroupsLine(grouping, grouping.WholeGroups, grouping.Groups.size(), digitsOnly);
    return line;
}

} // namespace

std::string DigitTextWith(std::string_view digitText, std::string_view separator)
{
    const std::size_t point = digitText.find('.');
    if (point == std::string_view::npos)
        return std::string(digitText);
    return std::string(digitText.substr(0, point)) + std::string(SeparatorOrPoint(separator)) +
           std::string(digitText.substr(point + 1));
}

std::string DigitsPhrase(int count)
{
    // The word follows the Russian genitive after "до": 1 and 21 take "знака", while 5, 11 and 111
    // take "знаков". The test on the last two digits is what keeps 11 out of the first form.
    const char* word = count % 10 == 1 && count % 100 != 11 ? "знака" : "знаков";
    return std::to_string(count) + " " + word;
}

// The note brings its own leading blank and is empty for an answer that ends, so callers can
// append it without a check.
std::string CutNote(const TExercise& exercise)
{
    if (!exercise.IsCut())
        return "";
    return " (до " + DigitsPhrase(exercise.CutDigits) + ")";
}

std::string ExerciseText(const TExercise& exercise, std::string_view separator)
{
    return DigitTextWith(exercise.Number, separator) + SubscriptNumber(exercise.FromBase) + " → ?" +
           SubscriptNumber(exercise.ToBase) + CutNote(exercise);
}

std::string AnswerText(const TExercise& exercise, std::string_view separator)
{
    return DigitTextWith(exercise.Number, separator) + SubscriptNumber(exercise.FromBase) + " → " +
           DigitTextWith(exercise.Answer, separator) + SubscriptNumber(exercise.ToBase) +
           CutNote(exercise);
}

// The switch has no default, so a compiler can warn when a new kind lacks a name. The empty text
// after it is reached only by a value outside the enumeration.
std::string KindName(TExerciseKind kind)
{
    switch (kind) {
    case TExerciseKind::FromDecimal:
        return "из десятичной";
    case TExerciseKind::ToDecimal:
        return "в десятичную";
    case TExerciseKind::Groups:
        return "между 2, 8 и 16";
    case TExerciseKind::Sum:
        return "сумма";
    case TExerciseKind::Compare:
        return "наибольшее";
    case TExerciseKind::Arithmetic:
        return "арифметика в столбик";
    case TExerciseKind::Between:
        return "числа между";
    case TExerciseKind::AnyBase:
        return "из любой в любую";
    case TExerciseKind::CountDigits:
        return "подсчёт цифр";
    case TExerciseKind::Endings:
        return "окончание записи";
    case TExerciseKind::UnknownDigit:
        return "неизвестная цифра";
    case TExerciseKind::Codes:
        return "в код";
    case TExerciseKind::FromCodes:
        return "из кода";
    }
    return "";
}

std::string LevelName(TExerciseLevel level)
{
    switch (level) {
    case TExerciseLevel::Whole:
        return "целые числа";
    case TExerciseLevel::Fraction:
        return "с дробной частью";
    case TExerciseLevel::Bits8:
        return "8 бит";
    case TExerciseLevel::Bits16:
        return "16 бит";
    }
    return "";
}

std::string VariantTitle(int variant)
{
    return "Вариант " + std::to_string(variant);
}

// The total is the last argument but is printed second: (7, 2, 10) reads "верно с первой попытки 7
// из 10; с решением 2".
std::string TallyText(int rightFirst, int withSolution, int exercises)
{
    return "верно с первой попытки " + std::to_string(rightFirst) + " из " +
           std::to_string(exercises) + "; с решением " + std::to_string(withSolution);
}

std::string ResultText(int variant, TExerciseKind kind, TExerciseLevel level,
                       const std::string& tally)
{
    // Whole numbers are taken as the usual case and not named here, unlike in WorksheetHeading,
    // which names every level.
    const std::string levelPart = level != TExerciseLevel::Whole ? ", " + LevelName(level) : "";
    return VariantTitle(variant) + ", " + KindName(kind) + levelPart + ": " + tally;
}

std::string WorksheetHeading(int variant, TExerciseKind kind, TExerciseLevel level)
{
    return VariantTitle(variant) + ": " + KindName(kind) + ", " + LevelName(level);
}

std::string ExerciseLine(int number, const TExercise& exercise, std::string_view separator,
                         bool withAnswer)
{
    return std::to_string(number) + ". " +
           (withAnswer ? AnswerText(exercise, separator) : ExerciseText(exercise, separator));
}

// Splits the number into digits with their powers, then gives each term its value and the sum its
// total. "1A.8" in base 16 has the digits 1, 10 and 8 at powers 1, 0 and -1, the values "16", "10"
// and "0.5", and the total "26.5".
TPlaceValueSum SumOfPlaceValues(const TExercise& exercise, std::string_view separator)
{
    RequireKind(exercise, TExerciseKind::ToDecimal);
    const std::string& number = exercise.Number;
    const std::size_t point = number.find('.');
    const std::string whole = number.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : number.substr(point + 1);

    TPlaceValueSum sum;
    // A whole part of zero before a fraction is left out, as a textbook does.
    if (whole != "0" || fraction.empty()) {
        // The power starts one too high because it is lowered before each use: three digits get 2,
        // 1, 0. The fraction below starts from 0 in the same way and gets -1, -2 and so on.
        auto power = static_cast<int>(whole.size());
        for (char symbol : whole)
            sum.Terms.push_back({DigitValue(symbol), --power, ""});
    }
    int power = 0;
    for (char symbol : fraction)
        sum.Terms.push_back({DigitValue(symbol), --power, ""});
    for (TPlaceValueTerm& term : sum.Terms)
        term.ValueText = TermValueText(term, exercise.FromBase, separator);

    // The total comes from the exact value of the whole number, not from adding the term texts,
    // some of which may be fractions such as "2/9".
    const TSmallFraction value = ReadDigitText(number, exercise.FromBase);
    if (ExpansionEnds(value, 10)) {
        sum.TotalText = DigitTextWith(DigitText(ExpandInBase(value, 10, 64)), separator);
    } else {
        const std::string rest = FractionText(value.Numerator, value.Denominator, separator);
        sum.TotalText = value.Whole == 0 ? rest : std::to_string(value.Whole) + " + " + rest;
    }
    return sum;
}

// Writes the solution as a chain of equalities: "101.1" in base 2 becomes powers of two, then 4 +
// 0 + 1 + 0.5, then 5.5. Digits above nine appear as decimal numbers, so A is written 10.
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
    if (values.size() > 1 && valuesText != sum.TotalText)
        line += " = " + valuesText;
    line += " = " + sum.TotalText;
    // The exact fraction stands before the cut decimal, and the ellipsis marks the latter as
    // unfinished: "0.2" in base 9 cut to three digits ends in "= 2/9 = 0.222…".
    if (exercise.IsCut())
        line += " = " + DigitTextWith(exercise.Answer, separator) + "…";
    return line;
}

// Works on the binary side of the exercise, whether that is the number set or the answer, so both
// directions give the same groups.
TDigitGrouping GroupDigits(const TExercise& exercise)
{
    RequireKind(exercise, TExerciseKind::Groups);
    const bool fromBinary = exercise.FromBase == 2;
    const std::string& binary = fromBinary ? exercise.Number : exercise.Answer;
    const int otherBase = fromBinary ? exercise.ToBase : exercise.FromBase;

    TDigitGrouping grouping;
    grouping.GroupSize = otherBase == 8 ? 3 : 4;
    const auto size = static_cast<std::size_t>(grouping.GroupSize);
    const std::size_t point = binary.find('.');
    std::string whole = binary.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : binary.substr(point + 1);
    // Zeros go to the left of the whole part and to the right of the fraction, where they do not
    // change the value: by threes "10110" becomes "010110", and a fraction "1" becomes "100", the
    // octal digit 4. The outer remainder adds nothing when the length already fits, and leaves an
    // empty fraction without groups.
    whole.insert(0, (size - whole.size() % size) % size, '0');
    fraction.append((size - fraction.size() % size) % size, '0');

    const auto addGroups = [&](const std::string& bits) {
        for (std::size_t at = 0; at < bits.size(); at += size) {
            const std::string group = bits.substr(at, size);
            grouping.Groups.push_back({group, DigitSymbol(std::stoi(group, nullptr, 2))});
        }
    };
    addGroups(whole);
    // Must be taken between the two calls, since both append to the same list and this count is
    // the only mark of where the point falls.
    grouping.WholeGroups = grouping.Groups.size();
    addGroups(fraction);
    return grouping;
}

std::string GroupingLines(const TExercise& exercise, std::string_view separator)
{
    const TDigitGrouping grouping = GroupDigits(exercise);
    const bool fromBinary = exercise.FromBase == 2;
    const int otherBase = fromBinary ? exercise.ToBase : exercise.FromBase;
    const std::string bitsLine = GroupingLine(grouping, separator, false) + SubscriptNumber(2);
    const std::string digitsLine =
        GroupingLine(grouping, separator, true) + SubscriptNumber(otherBase);
    // The number set comes first and the answer below it, so the order of the lines follows the
    // direction of the conversion.
    return fromBinary ? bitsLine + "\n" + digitsLine + "\n" : digitsLine + "\n" + bitsLine + "\n";
}

// Each text ends in a line break; GroupingLines already supplies its own, while the place-value
// line gets one here.
std::string SolutionText(const TExercise& exercise, std::string_view separator)
{
    switch (exercise.Kind) {
    case TExerciseKind::ToDecimal:
        return PlaceValueSumLine(exercise, separator) + "\n";
    case TExerciseKind::Groups:
        return GroupingLines(exercise, separator);
    case TExerciseKind::FromDecimal:
        break;
    default: // a task has its own solution
        throw std::invalid_argument("a task, not a conversion");
    }
    throw std::invalid_argument("a conversion from decimal has its working instead");
}

TWorking ExerciseWorking(const TExercise& exercise, std::string_view separator)
{
    RequireKind(exercise, TExerciseKind::FromDecimal);
    // The working stops at the same digit as the answer when that is cut; otherwise it would run
    // on past what the learner was asked for.
    const TFractionReach reach = exercise.IsCut() ? TFractionReach::CutAfter(exercise.CutDigits)
                                                  : TFractionReach::UpToTheRepeat();
    // The number is written with the same separator that is passed along for reading it, so the
    // two arguments must stay in step.
    TWorking working = WorkOut(DigitTextWith(exercise.Number, separator), separator,
                               exercise.ToBase, TConverted::TypedNumber, reach);
    working.WithReasons = false;
    return working;
}

std::string ExerciseWorkingText(const TExercise& exercise, std::string_view separator)
{
    if (exercise.Kind == TExerciseKind::FromDecimal)
        return WorkingText(ExerciseWorking(exercise, separator));
    return SolutionText(exercise, separator);
}

} // namespace radix
