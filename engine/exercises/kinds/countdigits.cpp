#include "exercises/kinds/countdigits.h"

#include "exercises/tasks/tasktexts.h"
#include "numbers/digits.h"

#include <algorithm>
#include <cassert>

namespace radix {
namespace {

using TWord = std::uint64_t;

using tasks::Joined;
using tasks::Minus;
using tasks::Times;

// Digits of base, lowest first, each below the base after it: the sums
// carried on.
void Carry(std::vector<int>& digits, int base)
{
    int carry = 0;
    for (std::size_t i = 0; i < digits.size() || carry > 0; ++i) {
        if (i == digits.size())
            digits.push_back(0);
        digits[i] += carry;
        carry = digits[i] / base;
        digits[i] %= base;
    }
    while (!digits.empty() && digits.back() == 0)
        digits.pop_back();
}

// a > b for digits without high zeros, lowest first.
bool Above(const std::vector<int>& a, const std::vector<int>& b)
{
    if (a.size() != b.size())
        return a.size() > b.size();
    return std::lexicographical_compare(b.rbegin(), b.rend(), a.rbegin(), a.rend());
}

// A power of the record's base, r^k, up to 125 (k up to 3), with its exponent
// drawn so that r's exponent k·e falls from low to high (1 <= low <= high).
TPowerTerm DrawPower(TDraw& draw, int recordBase, int low, int high)
{
    int powers = 1;
    for (int b = recordBase * recordBase; powers < 3 && b <= 125; b *= recordBase)
        ++powers;
    int k = draw.Between(1, powers);
    while ((low + k - 1) / k > high / k)
        --k;
    TPowerTerm term;
    term.Base = static_cast<int>(SmallPower(static_cast<std::uint64_t>(recordBase), k));
    term.Exponent = draw.Between((low + k - 1) / k, high / k);
    term.Coefficient = k == 1 ? static_cast<std::uint32_t>(draw.Between(1, recordBase - 1)) : 1;
    return term;
}

// Two or three terms, each below the one before by at least one power of the
// record's base, so that the value stays positive whatever the signs after
// the first.
// "4²⁰¹⁴", "6·7⁸⁰", "8".
std::string PowerText(std::uint64_t coefficient, int base, int exponent)
{
    if (exponent == 0)
        return std::to_string(coefficient);
    const std::string power = std::to_string(base) + SuperscriptNumber(exponent);
    return coefficient == 1 ? power : std::to_string(coefficient) + std::string(Times) + power;
}

std::string SignedTerms(const std::vector<std::string>& terms, const std::vector<TPowerTerm>& signs)
{
    std::string text;
    for (std::size_t i = 0; i < terms.size(); ++i) {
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
        texts.push_back(PowerText(term.Coefficient, base, RecordPlaces(term, base)));
    }
    return SignedTerms(texts, terms);
}

// "цифра", "цифры", "цифр" as Russian counts them.
std::string DigitsWord(std::size_t count)
{
    if (count % 10 == 1 && count % 100 != 11)
        return "цифра";
    if (count % 10 >= 2 && count % 10 <= 4 && (count % 100 < 12 || count % 100 > 14))
        return "цифры";
    return "цифр";
}

std::string CountDigitsQuestion(const TCountDigitsTask& task)
{
    const std::string expression = ExpressionText(task.Terms);
    if (task.Base == 2 && task.Digit == 1)
        return "Сколько единиц в двоичной записи числа " + expression + "?";
    return "Сколько цифр " + DigitSymbolText(task.Digit) + " в записи числа " + expression +
           " в системе счисления с основанием " + std::to_string(task.Base) + "?";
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
        if (runs.empty() || runs.back().Digit != digit)
            runs.push_back({digit, 0});
        ++runs.back().Length;
    }
    return runs;
}

std::string CountDigitsSolution(const TCountDigitsTask& task)
{
    constexpr std::size_t LongRun = 4;
    std::string text;
    const bool otherBases = std::ranges::any_of(
        task.Terms, [&](const TPowerTerm& term) { return term.Exponent > 0 && term.Base != task.Base; });
    if (otherBases)
        text += ExpressionText(task.Terms) + " = " + ExpressionInBase(task.Terms, task.Base) + "\n";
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
        if (run.Digit == DigitSymbol(task.Digit))
            counted.push_back(std::to_string(run.Length));
    }
    text += "запись в системе с основанием " + std::to_string(task.Base) + ": " + Joined(shown, " ") +
            SubscriptNumber(task.Base) + "\n";
    if (!lengths.empty())
        text += "где " + Joined(lengths, ", ") + "\n";
    const std::string what =
        task.Base == 2 && task.Digit == 1 ? "единиц" : "цифр " + DigitSymbolText(task.Digit);
    text += what + ": " + (counted.empty() ? "0" : Joined(counted, " + "));
    if (counted.size() > 1)
        text += " = " + task.Answer;
    return text + "\n";
}

} // namespace

int RecordPlaces(const TPowerTerm& term, int recordBase)
{
    if (term.Exponent == 0)
        return 0;
    int k = 1;
    for (std::uint64_t power = static_cast<std::uint64_t>(recordBase);
         power != static_cast<std::uint64_t>(term.Base); ++k) {
        power *= static_cast<std::uint64_t>(recordBase);
        tasks::Require(power <= static_cast<std::uint64_t>(term.Base), "a power of the record's base");
    }
    return k * term.Exponent;
}

std::string ExpressionRecord(const std::vector<TPowerTerm>& terms, int base)
{
    assert(base >= 2 && base <= 16);
    // Each term c·(r^k)^e is c's digits moved up k·e places, so the sum and
    // the difference are worked digit by digit in base r, lowest first.
    std::vector<int> positive;
    std::vector<int> negative;
    for (const TPowerTerm& term : terms) {
        const int places = RecordPlaces(term, base);
        std::vector<int>& digits = term.Negative ? negative : positive;
        std::uint64_t coefficient = term.Coefficient;
        for (auto place = static_cast<std::size_t>(places); coefficient > 0; ++place) {
            if (digits.size() <= place)
                digits.resize(place + 1, 0);
            digits[place] += static_cast<int>(coefficient % static_cast<std::uint64_t>(base));
            coefficient /= static_cast<std::uint64_t>(base);
        }
    }
    Carry(positive, base);
    Carry(negative, base);
    tasks::Require(Above(positive, negative), "an expression that is not positive");
    int borrow = 0;
    for (std::size_t i = 0; i < positive.size(); ++i) {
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

TCountDigitsTask CountDigitsTask(const std::vector<TPowerTerm>& terms, int recordBase, int digit)
{
    tasks::Require(recordBase >= 2 && recordBase <= 16 && digit >= 0 && digit < recordBase,
            "a digit of a base from 2 to 16");
    tasks::Require(!terms.empty() && terms.size() <= 3 && !terms.front().Negative, "one to three terms");
    for (const TPowerTerm& term : terms)
        tasks::Require(term.Coefficient > 0 && term.Exponent >= 0 && term.Exponent <= 3000 &&
                    term.Base >= 2 && term.Base <= 1000,
                "a power with an exponent up to 3000");
    // Each a power of the record's base, r^k: ExpressionRecord refuses others.
    const std::string record = ExpressionRecord(terms, recordBase);
    const auto count = std::ranges::count(record, DigitSymbol(digit));
    TCountDigitsTask task;
    task.Answer = std::to_string(count);
    task.Terms = terms;
    task.Base = recordBase;
    task.Digit = digit;
    return task;
}

TCountDigitsTask DrawCountDigitsTask(TDraw& draw, TExerciseLevel /*level*/)
{
    const int recordBase = tasks::DrawBaseNotTen(draw);
    std::vector<TPowerTerm> terms{DrawPower(draw, recordBase, 20, 3000)};
    const int termCount = draw.Chance(1, 2) ? 3 : 2;
    while (static_cast<int>(terms.size()) < termCount) {
        const int above = RecordPlaces(terms.back(), recordBase);
        const bool last = static_cast<int>(terms.size()) + 1 == termCount;
        TPowerTerm term;
        if (above < (last ? 2 : 3))
            throw std::invalid_argument("no room for another term");
        if (last && draw.Chance(1, 2)) {
            // A plain number below r², under a term of r's exponent 2 or more.
            term.Coefficient = static_cast<std::uint32_t>(draw.Between(1, 2 * recordBase - 1));
            term.Exponent = 0;
            term.Base = recordBase;
        } else {
            term = DrawPower(draw, recordBase, last ? 1 : 2, above - 1);
        }
        term.Negative = draw.Chance(1, 2);
        terms.push_back(term);
    }
    // The digit at a drawn place of the record, so that mostly one of its
    // long runs is counted.
    const std::string record = ExpressionRecord(terms, recordBase);
    const int digit =
        recordBase == 2 ? 1
                        : DigitValue(record[draw.Between(TWord{0}, TWord{record.size() - 1})]);
    return CountDigitsTask(terms, recordBase, digit);
}

std::string TaskQuestion(const TCountDigitsTask& task, std::string_view /*separator*/)
{
    return CountDigitsQuestion(task);
}

std::string TaskText(const TCountDigitsTask& task, std::string_view separator, bool withAnswer)
{
    return CountDigitsQuestion(task) + " Ответ: " + tasks::Placeholder(task, separator, withAnswer);
}

std::string TaskSolutionText(const TCountDigitsTask& task, std::string_view /*separator*/)
{
    return CountDigitsSolution(task);
}

} // namespace radix
