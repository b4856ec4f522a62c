/*
 * Builds, draws, prints, solves and checks tasks that turn a numeral of one base into another,
 * neither of them 10. Drawing passes through AnyBaseTask, which validates the data, expands the
 * value and stores the answer text with its cut. The solution goes through decimal: the place
 * values give the number, its whole part is divided by the new base, and a fraction is multiplied
 * by it as an exact fraction. The number of multiplication rows is read back from the stored
 * answer, so the working and the answer stop at the same digit.
 */
#include "exercises/kinds/anybase.h"

#include "exercises/exercisetexts.h"
#include "exercises/tasks/tasktexts.h"
#include "numbers/digits.h"
#include "numbers/readers.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <numeric>

namespace radix {
namespace {

// " (до 4 знаков, без округления)" for an answer cut after four digits; a
// pupil who rounds would change its last digit.
std::string TaskCutNote(const TAnyBaseTask& task)
{
    if (task.CutDigits == 0)
        return "";
    return " (до " + DigitsPhrase(task.CutDigits) + ", без округления)";
}

// "p/q" in lowest terms, a whole number without its denominator ("0", "3").
std::string FractionText(std::uint64_t numerator, std::uint64_t denominator)
{
    // A zero numerator gives a gcd equal to the denominator, so 0/5 prints as "0", and 10/5 prints
    // as "2". The denominator must not be 0.
    const std::uint64_t common = std::gcd(numerator, denominator);
    if (denominator / common == 1)
        return std::to_string(numerator / common);
    return std::to_string(numerator / common) + "/" + std::to_string(denominator / common);
}

// The multiplications of the fraction by the base, each on the exact
// fraction (never on a decimal that has been cut), as many as the answer
// has digits after the point.
std::string FractionMultiplications(const TAnyBaseTask& task, std::string_view separator)
{
    const TSmallFraction value = ReadDigitText(task.Number.Digits, task.Number.Base);
    const std::uint64_t common = std::gcd(value.Numerator, value.Denominator);
    const std::uint64_t denominator = value.Denominator / common;
    std::uint64_t numerator = value.Numerator / common;
    const std::size_t point = task.Answer.find('.');
    // The count comes from the answer and not from CutDigits, which is 0 for an expansion that
    // ends. The answer holds '.' whatever separator is shown.
    const std::size_t digits = point == std::string::npos ? 0 : task.Answer.size() - point - 1;
    const auto base = static_cast<std::uint64_t>(task.Base);
    std::vector<TStepTexts> rows;
    std::string fractionDigits;
    for (std::size_t i = 0; i < digits; ++i) {
        // The numerator stays below the denominator, so the quotient is one digit of the base and
        // the remainder is the next fraction. For 4/5 into base 7: 28/5 gives 5 and leaves 3/5,
        // 21/5 gives 4 and leaves 1/5, 7/5 gives 1, so the digits are 541.
        const std::uint64_t product = numerator * base;
        const int digit = static_cast<int>(product / denominator);
        rows.push_back({FractionText(numerator, denominator), FractionText(product, denominator),
                        DigitSymbolText(digit), FractionText(product % denominator, denominator)});
        fractionDigits += DigitSymbol(digit);
        numerator = product % denominator;
    }
    // The loop has overwritten numerator, so the starting fraction is reduced again from value.
    return "Дробная часть " + FractionText(value.Numerator / common, denominator) +
           " точно, без округления: умножаем на " + std::to_string(task.Base) + "\n" +
           TableText(StepHeadings(TStepKind::Multiplication), rows, separator) + "Цифры после " +
           std::string(SeparatorName(separator)) + ": " + fractionDigits + "\n";
}

} // namespace

TAnyBaseTask AnyBaseTask(const TNumeral& number, int toBase, int cutDigits)
{
    tasks::Require(number.Base != 10 && toBase != 10 && toBase >= 2 && toBase <= 16 &&
                       toBase != number.Base,
                   "two different bases, neither 10");
    tasks::RequireDecimalSolution(number);
    const TSmallFraction value = tasks::PlainValue(number);
    const bool ends = ExpansionEnds(value, toBase);
    // A cut is demanded exactly when the expansion does not end, so CutDigits == 0 can later stand
    // for an exact answer.
    tasks::Require(ends == (cutDigits == 0) && cutDigits >= 0 && cutDigits <= MaxExerciseDigits,
                   "a cut where the answer does not end, and only there");
    // An expansion that ends is given the full limit; if it needs more digits than that, Ends
    // comes back false and the next check rejects it.
    const TBaseDigits digits = ExpandInBase(value, toBase, ends ? MaxExerciseDigits : cutDigits);
    tasks::Require(digits.Ends == ends, "an answer of at most MaxExerciseDigits digits");
    TAnyBaseTask task;
    task.Answer = DigitText(digits);
    task.AnswerBase = toBase;
    if (!tasks::IsWholeNumeral(number)) {
        // The limit here covers the whole and fraction digits together; whole numbers skip this
        // check and keep the default level.
        tasks::Require(digits.Whole.size() + digits.Fraction.size() <= MaxExerciseDigits,
                       "an answer of at most MaxExerciseDigits digits");
        task.Level = TExerciseLevel::Fraction;
    }
    task.Number = number;
    task.Base = toBase;
    task.CutDigits = cutDigits;
    return task;
}

// A whole number, or one with one or two fraction digits whose answer, where
// it does not end, is cut after three to five digits.
TAnyBaseTask DrawAnyBaseTask(TDraw& draw, TExerciseLevel level)
{
    using TWord = std::uint64_t;
    const int from = tasks::DrawBaseNotTen(draw);
    int to = tasks::DrawBaseNotTen(draw);
    // Equal bases would be rejected by AnyBaseTask, so the target is drawn again until it differs.
    while (to == from)
        to = tasks::DrawBaseNotTen(draw);
    if (level == TExerciseLevel::Whole) {
        const std::uint64_t value = draw.Between(TWord{20}, TWord{500});
        return AnyBaseTask({tasks::WholeDigits(value, from), from}, to);
    }
    const std::uint64_t whole = draw.Chance(3, 10) ? 0 : draw.Between(TWord{2}, TWord{150});
    // The unit is the source base or its square, which gives one or two fraction digits. The
    // fraction starts at 1, so it is never zero. With base 5, unit 5, whole 11 and fraction 4, the
    // value is 59/5, or 21.4₅.
    const std::uint64_t unit = SmallPower(static_cast<std::uint64_t>(from), draw.Between(1, 2));
    const std::uint64_t fraction = draw.Between(TWord{1}, unit - 1);
    const TNumeral number = tasks::NumeralOf({whole * unit + fraction, unit}, from);
    const bool ends = ExpansionEnds(tasks::PlainValue(number), to);
    return AnyBaseTask(number, to, ends ? 0 : draw.Between(3, 5));
}

std::string TaskText(const TAnyBaseTask& task, std::string_view separator, bool withAnswer)
{
    return tasks::NumeralText(task.Number, separator) + " → " +
           tasks::Placeholder(task, separator, withAnswer) + SubscriptNumber(task.Base) +
           TaskCutNote(task);
}

std::string TaskSolutionText(const TAnyBaseTask& task, std::string_view separator)
{
    const tasks::TDecimalValue value = tasks::DecimalValueOf(task.Number, separator);
    const TSmallFraction exact = ReadDigitText(task.Number.Digits, task.Number.Base);
    // Only the whole part goes into the divisions, as decimal text; the fraction is worked
    // separately below from its exact value.
    TWorking whole = WorkOut(std::to_string(exact.Whole), separator, task.Base);
    whole.AsExercise = true;
    std::string text = value.Line + "\n" + WholePartText(whole);
    if (task.Level == TExerciseLevel::Fraction)
        text += FractionMultiplications(task, separator);
    return text + tasks::NumeralText(task.Number, separator) + " = " +
           TaskAnswerText(task, separator) + SubscriptNumber(task.Base) + TaskCutNote(task) + "\n";
}

bool SameTask(const TAnyBaseTask& a, const TAnyBaseTask& b)
{
    // The defaulted operator== would tell apart two tasks that differ only in their cut, so the
    // two fields are compared by hand.
    return a.Number == b.Number && a.Base == b.Base;
}

TVerdict CheckTaskAnswer(std::string_view text, const TAnyBaseTask& task)
{
    return CompareAnswer(text, task.AnswerBase, task.Answer, task.CutDigits);
}

} // namespace radix
