/*
 * Turns a finished task into Russian text: its question, with the answer or a "?" in its place,
 * its worksheet heading and its worked solution. TaskText and TaskSolutionText switch on the
 * task's kind and read the fields that kind uses, so a task must arrive with those filled in. The
 * steps of a solution are worked out again from the task's data, while the result shown is as a
 * rule the text stored in Answer. Numerals in other bases are explained through their decimal
 * expansions, and the column layouts work on digits held lowest first.
 */
#include "exercises/tasks/tasktexts.h"

#include "exercises/exercisetexts.h"
#include "numbers/digits.h"
#include "numbers/readers.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace radix {
namespace {

constexpr std::string_view Minus = "−";
constexpr std::string_view Times = "·";

std::string Joined(const std::vector<std::string>& parts, std::string_view between)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i > 0 ? std::string(between) : "") + parts[i];
    return text;
}

// Numbers with a fraction and a decimal comma are listed with "; ", so that
// the comma stays the number's.
std::string_view ListSeparator(const TTask& task, std::string_view separator)
{
    return task.Level == TExerciseLevel::Fraction && SeparatorOrPoint(separator) == "," ? "; "
                                                                                        : ", ";
}

std::string NumeralText(const TNumeral& numeral, std::string_view separator)
{
    // The separator replaces the point inside the digits, and the base always follows as a
    // subscript.
    return DigitTextWith(numeral.Digits, separator) + SubscriptNumber(numeral.Base);
}

std::vector<std::string> NumeralTexts(const std::vector<TNumeral>& numbers,
                                      std::string_view separator)
{
    std::vector<std::string> texts;
    for (const TNumeral& number : numbers)
        texts.push_back(NumeralText(number, separator));
    return texts;
}

std::string OperationSign(TOperation operation)
{
    switch (operation) {
    case TOperation::Add:
        return "+";
    case TOperation::Subtract:
        return std::string(Minus);
    case TOperation::Multiply:
        return std::string(Times);
    }
    return "";
}

// "4²⁰¹⁴", "6·7⁸⁰", "8".
std::string PowerText(std::uint64_t coefficient, int base, int exponent)
{
    // Exponent 0 marks a plain number, so the base is left out and the coefficient is written even
    // when it is 1.
    if (exponent == 0)
        return std::to_string(coefficient);
    const std::string power = std::to_string(base) + SuperscriptNumber(exponent);
    return coefficient == 1 ? power : std::to_string(coefficient) + std::string(Times) + power;
}

std::string SignedTerms(const std::vector<std::string>& terms, const std::vector<TPowerTerm>& signs)
{
    std::string text;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // The two lists run in parallel: the sign written before terms[i] comes from signs[i].
        if (i > 0)
            text += signs[i].Negative ? " " + std::string(Minus) + " " : " + ";
        text += terms[i];
    }
    return text;
}

std::string ExpressionText(const std::vector<TPowerTerm>& terms)
{
    std::vector<std::string> texts;
    for (const TPowerTerm& term : terms)
        texts.push_back(PowerText(term.Coefficient, term.Base, term.Exponent));
    return SignedTerms(texts, terms);
}

// The same terms as powers of the record's base: 4²⁰¹⁴ as 2⁴⁰²⁸.
std::string ExpressionInBase(const std::vector<TPowerTerm>& terms, int base)
{
    std::vector<std::string> texts;
    for (const TPowerTerm& term : terms) {
        // RecordPlaces gives the exponent in the record's base: 4 is 2², so 4²⁰¹⁴ has 2·2014 =
        // 4028 places. A plain number has 0 places and so stays plain; a power of an unrelated
        // base throws.
        texts.push_back(PowerText(term.Coefficient, base, RecordPlaces(term, base)));
    }
    return SignedTerms(texts, terms);
}

// "цифра", "цифры", "цифр" as Russian counts them.
std::string DigitsWord(std::size_t count)
{
    // The last digit decides, except in the teens: 1 and 21 take "цифра", 2 and 34 take "цифры",
    // but 11 to 14, and 111 to 114 likewise, take "цифр".
    if (count % 10 == 1 && count % 100 != 11)
        return "цифра";
    if (count % 10 >= 2 && count % 10 <= 4 && (count % 100 < 12 || count % 100 > 14))
        return "цифры";
    return "цифр";
}

std::string Placeholder(const TTask& task, std::string_view separator, bool withAnswer)
{
    return withAnswer ? TaskAnswerText(task, separator) : "?";
}

std::string CountDigitsQuestion(const TTask& task)
{
    const std::string expression = ExpressionText(task.Terms);
    // Ones in binary have a customary wording of their own; CountDigitsSolution makes the same
    // choice, and the two should change together.
    if (task.Base == 2 && task.Digit == 1)
        return "сколько единиц в двоичной записи числа " + expression + "?";
    return "сколько цифр " + DigitSymbolText(task.Digit) + " в записи числа " + expression +
           " в системе счисления с основанием " + std::to_string(task.Base) + "?";
}

// "10111101₂ = 1·2⁷ + … = 189", and the value alone.
struct TDecimalValue
{
    std::string Line;
    std::string Value;
};

TDecimalValue DecimalValueOf(const TNumeral& numeral, std::string_view separator)
{
    // The line and the value come from one exercise, so the number reused in later lines is the
    // one the expansion ends with. DecimalExercise throws for base 10.
    const TExercise exercise = DecimalExercise(numeral);
    return {PlaceValueSumLine(exercise, separator),
            SumOfPlaceValues(exercise, separator).TotalText};
}

std::vector<TDecimalValue> DecimalValuesOf(const std::vector<TNumeral>& numbers,
                                           std::string_view separator)
{
    std::vector<TDecimalValue> values;
    for (const TNumeral& number : numbers)
        values.push_back(DecimalValueOf(number, separator));
    return values;
}

std::string ExpansionLines(const std::vector<TDecimalValue>& values)
{
    std::string text;
    for (const TDecimalValue& value : values)
        text += value.Line + "\n";
    return text;
}

std::vector<std::string> ValueTexts(const std::vector<TDecimalValue>& values)
{
    std::vector<std::string> texts;
    for (const TDecimalValue& value : values)
        texts.push_back(value.Value);
    return texts;
}

std::string SumSolution(const TTask& task, std::string_view separator)
{
    const std::vector<TDecimalValue> values = DecimalValuesOf(task.Numbers, separator);
    // The expansions come first, one a line, then the sum of just their values.
    return ExpansionLines(values) + Joined(ValueTexts(values), " + ") + " = " +
           TaskAnswerText(task, separator) + "\n";
}

std::string CompareSolution(const TTask& task, std::string_view separator)
{
    const std::vector<TDecimalValue> values = DecimalValuesOf(task.Numbers, separator);
    return ExpansionLines(values) + "наибольшее из " +
           Joined(ValueTexts(values), ListSeparator(task, separator)) + " — " +
           TaskAnswerText(task, separator) + "\n";
}

std::string BetweenSolution(const TTask& task, std::string_view separator)
{
    const std::vector<TDecimalValue> values = DecimalValuesOf(task.Numbers, separator);
    // The bounds are whole numbers, and the lower must come first: the unsigned difference below
    // would wrap otherwise.
    const std::uint64_t low = NumeralValue(task.Numbers[0]);
    const std::uint64_t high = NumeralValue(task.Numbers[1]);
    std::string text = ExpansionLines(values) + values[0].Value + " < x < " + values[1].Value;
    // Both bounds are excluded, so equal or neighbouring ones, such as 5 < x < 6, leave nothing
    // between them.
    if (high - low < 2)
        return text + ": таких целых x нет, 0\n";
    // For 5 < x < 9 the ends are 6 and 8, and the count is 8 − 6 + 1 = 3.
    const std::string first = std::to_string(low + 1);
    const std::string last = std::to_string(high - 1);
    return text + ": x от " + first + " до " + last + ", всего " + last + " " +
           std::string(Minus) + " " + first + " + 1 = " + task.Answer + "\n";
}

// " (до 4 знаков)" for an answer cut after four digits, as a conversion's.
std::string TaskCutNote(const TTask& task)
{
    // CutNote takes an exercise, so one is made just to carry the number of cut digits; its other
    // fields keep their defaults.
    TExercise cut;
    cut.CutDigits = task.CutDigits;
    return CutNote(cut);
}

// "p/q" over the fraction's denominator, "0" for none, as the working writes
// the typed number's fractions.
std::string OverDenominator(std::uint64_t numerator, std::uint64_t denominator)
{
    return numerator == 0 ? "0" : std::to_string(numerator) + "/" + std::to_string(denominator);
}

// The multiplications of the fraction by the base, each on the exact
// fraction (never on a decimal that has been cut), as many as the answer
// has digits after the point.
std::string FractionMultiplications(const TTask& task, std::string_view separator)
{
    const TSmallFraction value = ReadDigitText(task.Numbers.front().Digits, task.Numbers.front().Base);
    // Reducing first keeps the numbers in the table small. A fraction of zero becomes 0 over 1,
    // which is written "0".
    const std::uint64_t common = std::gcd(value.Numerator, value.Denominator);
    const std::uint64_t denominator = value.Denominator / common;
    std::uint64_t numerator = value.Numerator / common;
    const std::size_t point = task.Answer.find('.');
    // The answer sets the number of rows, so a fraction that never ends still stops where the
    // answer was cut. An answer without a point gives no rows.
    const std::size_t digits = point == std::string::npos ? 0 : task.Answer.size() - point - 1;
    const auto base = static_cast<std::uint64_t>(task.Base);
    std::vector<TStepTexts> rows;
    std::string fractionDigits;
    for (std::size_t i = 0; i < digits; ++i) {
        const std::uint64_t product = numerator * base;
        // The numerator stays below the denominator, so the quotient is below the base and is
        // exactly one digit. For 0.1₃ into base 2, 1/3 gives 2/3 and digit 0, then 4/3 gives digit
        // 1 and leaves 1/3.
        const int digit = static_cast<int>(product / denominator);
        rows.push_back({OverDenominator(numerator, denominator),
                        OverDenominator(product, denominator), DigitSymbolText(digit),
                        OverDenominator(product % denominator, denominator)});
        fractionDigits += DigitSymbol(digit);
        // The remainder goes into the next row, which keeps the numerator below the denominator.
        numerator = product % denominator;
    }
    return "Дробная часть " + OverDenominator(value.Numerator / common, denominator) +
           " точно, без округления: умножаем на " + std::to_string(task.Base) + "\n" +
           TableText(StepHeadings(TStepKind::Multiplication), rows, separator) +
           "Цифры после точки: " + fractionDigits + "\n";
}

// Via decimal: the number's place values, the divisions of the whole part
// and, for a fraction, the multiplications of the fraction part.
std::string AnyBaseSolution(const TTask& task, std::string_view separator)
{
    const TDecimalValue value = DecimalValueOf(task.Numbers.front(), separator);
    // Read from the digits again, because the decimal text in value may be cut, while the steps
    // below need the exact whole part and fraction.
    const TSmallFraction exact =
        ReadDigitText(task.Numbers.front().Digits, task.Numbers.front().Base);
    std::string text = value.Line + "\n" +
                       WholePartText(WorkOut(std::to_string(exact.Whole), separator, task.Base));
    // The fraction's table follows the divisions, since the two parts are converted independently
    // and joined in the last line.
    if (task.Level == TExerciseLevel::Fraction)
        text += FractionMultiplications(task, separator);
    return text + NumeralText(task.Numbers.front(), separator) + " = " +
           TaskAnswerText(task, separator) + SubscriptNumber(task.Base) + TaskCutNote(task) + "\n";
}

// The record in runs of one digit: a run of more than three digits as
// "0…0", its length said after.
struct TRun
{
    char Digit;
    std::size_t Length;
};

std::vector<TRun> RunsOf(const std::string& record)
{
    std::vector<TRun> runs;
    for (char digit : record) {
        // A change of digit opens a run with length 0, and the increment below then counts this
        // digit too: "1110" gives a run of three ones and a run of one zero.
        if (runs.empty() || runs.back().Digit != digit)
            runs.push_back({digit, 0});
        ++runs.back().Length;
    }
    return runs;
}

std::string CountDigitsSolution(const TTask& task)
{
    // The shortest run that is abbreviated; runs of up to three digits are written out.
    constexpr std::size_t LongRun = 4;
    std::string text;
    // The line with the terms rewritten is shown when some power has a base other than the
    // record's; otherwise it would repeat the expression.
    const bool otherBases = std::ranges::any_of(
        task.Terms, [&](const TPowerTerm& term) { return term.Exponent > 0 && term.Base != task.Base; });
    if (otherBases)
        text += ExpressionText(task.Terms) + " = " + ExpressionInBase(task.Terms, task.Base) + "\n";
    // The full record is built, however long, and then shortened for display. For 4³ − 2 in binary
    // it is 111110, shown as "1…1 0" with a note that the first run has 5 digits.
    const std::string record = ExpressionRecord(task.Terms, task.Base);
    const std::vector<TRun> runs = RunsOf(record);
    std::vector<std::string> shown;
    std::vector<std::string> lengths;
    std::vector<std::string> counted;
    for (const TRun& run : runs) {
        const std::string digit(1, run.Digit);
        if (run.Length < LongRun) {
            shown.push_back(std::string(run.Length, run.Digit));
        } else {
            shown.push_back(digit + "…" + digit);
            lengths.push_back(digit + "…" + digit + " — " + std::to_string(run.Length) + " " +
                              DigitsWord(run.Length));
        }
        // Each run of the counted digit becomes one summand, whether or not it was abbreviated
        // above.
        if (run.Digit == DigitSymbol(task.Digit))
            counted.push_back(std::to_string(run.Length));
    }
    text += "запись в системе с основанием " + std::to_string(task.Base) + ": " + Joined(shown, " ") +
            SubscriptNumber(task.Base) + "\n";
    if (!lengths.empty())
        text += "где " + Joined(lengths, ", ") + "\n";
    const std::string what =
        task.Base == 2 && task.Digit == 1 ? "единиц" : "цифр " + DigitSymbolText(task.Digit);
    // A digit that does not occur gives 0. With a single run its length is already the result, so
    // the "=" part is added just for two or more.
    text += what + ": " + (counted.empty() ? "0" : Joined(counted, " + "));
    if (counted.size() > 1)
        text += " = " + task.Answer;
    return text + "\n";
}

std::string EndingsSolution(const TTask& task)
{
    const std::string number = std::to_string(task.Number);
    const int last = task.Ending.back() - '0';
    const int highest = *std::ranges::max_element(task.Ending) - '0';
    // A number ending in this digit in base b leaves it as the remainder of division by b, so b
    // must divide the rest. The subtraction is unsigned and relies on the number being no smaller
    // than its last digit.
    const std::uint64_t rest = task.Number - static_cast<std::uint64_t>(last);
    std::vector<std::string> divisors;
    std::vector<std::uint64_t> candidates;
    // A base must exceed every digit of the ending and be at least 2, and no divisor is larger
    // than the rest. For 23 ending in 2 the rest is 21 and the bases are 3, 7 and 21.
    for (std::uint64_t base = std::max(2, highest + 1); base <= rest; ++base)
        if (rest % base == 0) {
            candidates.push_back(base);
            divisors.push_back(std::to_string(base));
        }
    std::string text = number + " " + std::string(Minus) + " " + std::to_string(last) + " = " +
                       std::to_string(rest) + " делится на основание b, b > " +
                       std::to_string(std::max(highest, 1)) + ": b = " + Joined(divisors, ", ") +
                       "\n";
    // With one digit all the candidates fit. With two, each must also give the right digit before
    // the last.
    if (task.Ending.size() == 2) {
        const int before = task.Ending.front() - '0';
        for (std::uint64_t base : candidates) {
            const std::uint64_t quotient = rest / base;
            // Dividing once removes the last digit, so this remainder is the next one. For 23
            // ending in 12, base 3 gives 7 % 3 = 1 and fits, while base 7 gives 3 % 7 = 3 and does
            // not.
            const std::uint64_t digit = quotient % base;
            text += "b = " + std::to_string(base) + ": " + std::to_string(rest) + " : " +
                    std::to_string(base) + " = " + std::to_string(quotient) + ", " +
                    std::to_string(quotient) + " : " + std::to_string(base) + " = " +
                    std::to_string(quotient / base) + ", остаток " + std::to_string(digit) +
                    (digit == static_cast<std::uint64_t>(before)
                         ? " — подходит"
                         : ", а нужен " + std::to_string(before)) +
                    "\n";
        }
    }
    return text + "Ответ: " + task.Answer + "\n";
}

// "97x4₁₅ = 9·15³ + 7·15² + x·15¹ + 4·15⁰ = 31954 + 15x".
std::string UnknownNumeralLine(const TNumeral& numeral, std::uint64_t& xFactor)
{
    std::vector<std::string> terms;
    // Starts one above the highest exponent, because the loop lowers it before use; the last digit
    // gets exponent 0.
    auto power = static_cast<int>(numeral.Digits.size());
    for (char symbol : numeral.Digits) {
        --power;
        const std::string digit =
            symbol == 'x' ? "x" : std::to_string(TaskDigitValue(symbol));
        terms.push_back(digit + std::string(Times) + std::to_string(numeral.Base) +
                        SuperscriptNumber(power));
        // The weight of the unknown digit's place, handed back for the sum line. It is not touched
        // when the numeral has no 'x', so the caller sets it beforehand.
        if (symbol == 'x')
            xFactor = SmallPower(static_cast<std::uint64_t>(numeral.Base), power);
    }
    // NumeralValue reads 'x' as 0 here, which gives the constant part; a factor of 1 is left out,
    // as in "31954 + x".
    return numeral.Digits + SubscriptNumber(numeral.Base) + " = " + Joined(terms, " + ") + " = " +
           std::to_string(NumeralValue(numeral)) + " + " +
           (xFactor == 1 ? "" : std::to_string(xFactor)) + "x";
}

std::string UnknownDigitSolution(const TTask& task)
{
    std::uint64_t firstFactor = 0;
    std::uint64_t secondFactor = 0;
    std::string text = UnknownNumeralLine(task.Numbers[0], firstFactor) + "\n" +
                       UnknownNumeralLine(task.Numbers[1], secondFactor) + "\n";
    // The sum is linear in x: the constants add up, and so do the weights of the two unknown
    // places.
    const std::uint64_t constant = NumeralValue(task.Numbers[0]) + NumeralValue(task.Numbers[1]);
    text += "сумма: " + std::to_string(constant) + " + " +
            std::to_string(firstFactor + secondFactor) + "x\n";
    const std::string divisor = std::to_string(task.Number);
    // Digit is the least x that works, so the rows before the last show a remainder and the last
    // shows none; its quotient is the answer. A sum of 29 with divisor 7 is written "29 = 7·4 +
    // 1".
    for (int x = 0; x <= task.Digit; ++x) {
        const std::uint64_t sum = NumeralValue(task.Numbers[0], x) + NumeralValue(task.Numbers[1], x);
        text += "x = " + std::to_string(x) + ": " + std::to_string(sum) + " = " + divisor +
                std::string(Times) + std::to_string(sum / task.Number);
        if (sum % task.Number != 0)
            text += " + " + std::to_string(sum % task.Number);
        text += "\n";
    }
    return text + "наименьшее x = " + std::to_string(task.Digit) + ", частное " + task.Answer +
           "\n";
}

// ---- Columns --------------------------------------------------------------

std::vector<int> DigitsFromLowest(const std::string& digits)
{
    std::vector<int> values;
    // Index i then stands for the column of weight base to the power i, so numbers of different
    // lengths line up by index: "1A0" gives 0, 10, 1.
    for (auto symbol = digits.rbegin(); symbol != digits.rend(); ++symbol)
        values.push_back(DigitValue(*symbol));
    return values;
}

// The marks over the columns, the lowest column last: "1 1 " as a text of
// one character a column, width columns wide.
std::string MarkRow(const std::vector<std::string>& marks, std::size_t width)
{
    std::string row;
    // Runs from the highest column to the lowest, since marks are stored lowest first but written
    // left to right. A column without a mark still takes one blank, or the marks to its left would
    // shift.
    for (std::size_t column = width; column-- > 0;)
        row += column < marks.size() && !marks[column].empty() ? marks[column] : " ";
    return row;
}

std::string RightAligned(const std::string& text, std::size_t width)
{
    // The minimum keeps the unsigned subtraction from wrapping when the text is wider than the
    // column. Width is counted in bytes, so this suits digits but not signs such as "−", which
    // take several.
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

std::string WithoutTrailingBlanks(std::string line)
{
    // For a line of blanks alone the search gives npos, and npos + 1 is 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The carries of a column sum of rows (digits lowest first, each already
// moved to its columns), one mark a column: the digit carried, over the
// column it goes into.
std::vector<std::string> SumCarries(const std::vector<std::vector<int>>& rows, int base)
{
    std::size_t columns = 0;
    for (const std::vector<int>& row : rows)
        columns = std::max(columns, row.size());
    // One more column than the longest row, for a carry out of the highest digit.
    std::vector<std::string> marks(columns + 1);
    int carry = 0;
    for (std::size_t i = 0; i < columns; ++i) {
        int sum = carry;
        for (const std::vector<int>& row : rows)
            sum += i < row.size() ? row[i] : 0;
        // In binary 11 + 11, the lowest column makes 2 and carries 1 into the second, which makes
        // 3 and carries 1 into the third.
        carry = sum / base;
        if (carry > 0)
            marks[i + 1] = DigitSymbolText(carry);
    }
    return marks;
}

// The carries of a product by one digit, over the columns of the product.
std::vector<std::string> ProductCarries(const std::vector<int>& digits, int digit, int base)
{
    std::vector<std::string> marks(digits.size() + 1);
    int carry = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 57₈ times 6, 7·6 = 42 carries 5, then 5·6 + 5 = 35 carries 4. The last carry stands
        // over the product's new highest digit.
        carry = (digits[i] * digit + carry) / base;
        if (carry > 0)
            marks[i + 1] = DigitSymbolText(carry);
    }
    return marks;
}

// The borrows of a difference: "·" over each digit lent from.
std::vector<std::string> Borrows(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<std::string> marks(a.size() + 1);
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The column borrows when its digit, less the lower digit and what it has lent already,
        // falls below zero. In 1000₂ − 1₂ the borrow passes through the zeros, so columns 2, 3 and
        // 4 from the right are marked. The first number must be the larger one, or a borrow would
        // leave the top column.
        borrow = a[i] - (i < b.size() ? b[i] : 0) - borrow < 0 ? 1 : 0;
        if (borrow > 0)
            marks[i + 1] = "·";
    }
    return marks;
}

// Marks moved up `places` columns, as a partial product is.
std::vector<std::string> Shifted(std::vector<std::string> marks, std::size_t places)
{
    // Marks are stored lowest column first, so empty ones put in front move the rest to the left
    // on paper.
    marks.insert(marks.begin(), places, "");
    return marks;
}

std::string MarkLine(const std::vector<std::string>& marks, std::size_t width)
{
    // Without any marks the line is left out altogether, so no blank row appears above the
    // numbers.
    const std::string line = WithoutTrailingBlanks(MarkRow(marks, width));
    return line.empty() ? "" : line + "\n";
}

std::string Rule(std::size_t width)
{
    // The line character takes several bytes in UTF-8, so it is appended as a string and cannot be
    // a repeated char.
    std::string line;
    for (std::size_t i = 0; i < width; ++i)
        line += "─";
    return line + "\n";
}

// A partial product of the multiplication: the first number times one digit
// of the second, moved up to that digit's column, with its carries.
struct TPartialProduct
{
    std::string Digits; // a zero digit gives as many zeros as the first number has digits
    // The index of the second number's digit from the right, which is also how many columns the
    // product moves left.
    std::size_t Places = 0;
    std::vector<std::string> Carries;
};

std::vector<TPartialProduct> PartialProducts(const TTask& task)
{
    const std::vector<int> a = DigitsFromLowest(task.Numbers[0].Digits);
    const std::vector<int> b = DigitsFromLowest(task.Numbers[1].Digits);
    std::vector<TPartialProduct> partials;
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Each row is worked out as a small multiplication task of its own, in the same base, so
        // it follows the same exact arithmetic as the final answer.
        const TTask product = ArithmeticTask(task.Numbers[0], TOperation::Multiply,
                                             {DigitSymbolText(b[i]), task.Base});
        // The carries are moved by the same number of places as the product, so that they stay
        // over its digits.
        partials.push_back({b[i] == 0 ? std::string(a.size(), '0') : product.Answer, i,
                            Shifted(ProductCarries(a, b[i], task.Base), i)});
    }
    return partials;
}

// The carries of the addition of the partial products.
std::vector<std::string> PartialSumCarries(const std::vector<TPartialProduct>& partials, int base)
{
    std::vector<std::vector<int>> rows;
    for (const TPartialProduct& partial : partials) {
        rows.push_back(DigitsFromLowest(partial.Digits));
        // The zeros fill the columns to the right that the layout leaves blank, so the columns add
        // up correctly. For 11₂ · 11₂ the rows are 11 and 110, with carries into the third and
        // fourth columns.
        rows.back().insert(rows.back().begin(), partial.Places, 0);
    }
    return SumCarries(rows, base);
}

} // namespace

std::string ColumnText(const TTask& task)
{
    // The other kinds may not have the two operands that are indexed below.
    if (task.Kind != TExerciseKind::Arithmetic)
        throw std::invalid_argument("not an arithmetic task");
    const std::string& first = task.Numbers[0].Digits;
    const std::string& second = task.Numbers[1].Digits;
    const std::vector<int> a = DigitsFromLowest(first);
    const std::vector<int> b = DigitsFromLowest(second);
    const bool multiply = task.Operation == TOperation::Multiply;
    // With a one-digit multiplier the only partial product would be the answer itself, so the list
    // stays empty and the short layout is used.
    const std::vector<TPartialProduct> partials =
        multiply && b.size() > 1 ? PartialProducts(task) : std::vector<TPartialProduct>{};
    // The widest row sets the width for all. A moved partial product counts with its empty places,
    // though its digits alone may be shorter.
    std::size_t width = std::max({first.size(), second.size(), task.Answer.size()});
    for (const TPartialProduct& partial : partials)
        width = std::max(width, partial.Digits.size() + partial.Places);
    ++width; // the sign's column
    std::string text;
    // Carries of an addition and borrows of a subtraction stand above the first number, in the
    // columns they affect.
    if (task.Operation == TOperation::Add)
        text += MarkLine(SumCarries({a, b}, task.Base), width);
    else if (task.Operation == TOperation::Subtract)
        text += MarkLine(Borrows(a, b), width);
    text += RightAligned(first, width) + "\n";
    // The sign fills the extra column on the left, so the digits are aligned in one column less.
    // It is joined on outside RightAligned, which would count its bytes.
    text += OperationSign(task.Operation) + RightAligned(second, width - 1) + "\n";
    text += Rule(width);
    // A product's carries stand over the row they go into: each partial
    // product's over it, the addition's over the result.
    std::vector<std::string> resultCarries;
    // With several partial products these carries belong to their addition; with one digit they
    // belong to the multiplication.
    if (multiply)
        resultCarries = partials.empty() ? ProductCarries(a, b.front(), task.Base)
                                         : PartialSumCarries(partials, task.Base);
    if (!partials.empty()) {
        // A narrower width ends the row earlier, which leaves the blank places on the right and
        // sets the digits under their multiplier digit.
        for (const TPartialProduct& partial : partials)
            text += MarkLine(partial.Carries, width) +
                    RightAligned(partial.Digits, width - partial.Places) + "\n";
        text += Rule(width);
    }
    return text + MarkLine(resultCarries, width) + RightAligned(task.Answer, width) + "\n";
}

std::string TaskAnswerText(const TTask& task, std::string_view separator)
{
    return DigitTextWith(task.Answer, separator);
}

std::string TaskText(const TTask& task, std::string_view separator, bool withAnswer)
{
    // Worked out before the switch, so each kind places the same text; the answer's subscript is
    // written even after a "?", as it tells the learner which base to answer in.
    const std::string answer = Placeholder(task, separator, withAnswer);
    switch (task.Kind) {
    case TExerciseKind::Sum:
        return Joined(NumeralTexts(task.Numbers, separator), " + ") + " = " + answer +
               SubscriptNumber(10);
    case TExerciseKind::Compare:
        return "наибольшее из " +
               Joined(NumeralTexts(task.Numbers, separator), ListSeparator(task, separator)) + " = " +
               answer + SubscriptNumber(10);
    case TExerciseKind::Arithmetic:
        return NumeralText(task.Numbers[0], separator) + " " + OperationSign(task.Operation) + " " +
               NumeralText(task.Numbers[1], separator) + " = " + answer +
               SubscriptNumber(task.Base);
    case TExerciseKind::Between:
        return "сколько целых чисел x удовлетворяют условию " +
               NumeralText(task.Numbers[0], separator) + " < x < " +
               NumeralText(task.Numbers[1], separator) + "? Ответ: " + answer;
    case TExerciseKind::AnyBase:
        return NumeralText(task.Numbers[0], separator) + " → " + answer + SubscriptNumber(task.Base) +
               TaskCutNote(task);
    case TExerciseKind::CountDigits:
        return CountDigitsQuestion(task) + " Ответ: " + answer;
    case TExerciseKind::Endings:
        return "в каких системах счисления запись числа " + std::to_string(task.Number) +
               " оканчивается на " + task.Ending + "? Ответ: " + answer;
    case TExerciseKind::UnknownDigit:
        return "числа " + NumeralText(task.Numbers[0], separator) + " и " +
               NumeralText(task.Numbers[1], separator) +
               " записаны в системе счисления с основанием " + std::to_string(task.Base) +
               ", x — одна цифра. При каком наименьшем x их сумма делится на " +
               std::to_string(task.Number) + "? Ответ: частное " + answer + SubscriptNumber(10);
    // The enum also holds the conversions, which are not tasks; they leave the switch and throw.
    default:
        break;
    }
    throw std::invalid_argument("not a task");
}

std::string TaskLine(int number, const TTask& task, std::string_view separator, bool withAnswer)
{
    return std::to_string(number) + ". " + TaskText(task, separator, withAnswer);
}

std::string TaskWorksheetHeading(int variant, TExerciseKind kind, TExerciseLevel level)
{
    std::string heading = "Вариант " + std::to_string(variant) + ": " + KindName(kind);
    // The level is named just for kinds that have both levels; for the others it would tell
    // nothing apart.
    if (TaskHasFractions(kind))
        heading += ", " + LevelName(level);
    return heading;
}

std::string TaskSolutionText(const TTask& task, std::string_view separator)
{
    switch (task.Kind) {
    case TExerciseKind::Sum:
        return SumSolution(task, separator);
    case TExerciseKind::Compare:
        return CompareSolution(task, separator);
    case TExerciseKind::Arithmetic:
        // The column layout, carries included, serves as the whole solution and takes no
        // separator, as its numbers have no fraction.
        return ColumnText(task);
    case TExerciseKind::Between:
        return BetweenSolution(task, separator);
    case TExerciseKind::AnyBase:
        return AnyBaseSolution(task, separator);
    case TExerciseKind::CountDigits:
        return CountDigitsSolution(task);
    case TExerciseKind::Endings:
        return EndingsSolution(task);
    case TExerciseKind::UnknownDigit:
        return UnknownDigitSolution(task);
    default:
        break;
    }
    throw std::invalid_argument("not a task");
}

} // namespace radix
