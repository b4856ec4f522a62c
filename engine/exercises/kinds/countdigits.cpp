#include "exercises/kinds/countdigits.h"

#include "exercises/tasks/tasktexts.h"
#include "numbers/digits.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <optional>
#include <span>

namespace radix {
namespace {

using TWord = std::uint64_t;

using tasks::Joined;
using tasks::Minus;
using tasks::Times;

constexpr int MaxExponent = 3000;
constexpr int MaxTermBase = 1000000;

// The record bases past 36 a task is set in: powers of a smaller base, so
// that the expression can be written in that base's powers too.
constexpr int BigBases[] = {49,  64,  81,  100, 121, 125, 128, 144, 169,
                            196, 216, 225, 243, 256, 343, 512, 625, 729};

// The least g whose power the base is: 7 for 49, 2 for 64, 12 for 12.
int RootOf(int base)
{
    for (int g = 2; g < base; ++g) {
        long long power = g;
        while (power < base)
            power *= g;
        if (power == base)
            return g;
    }
    return base;
}

// b for base = root^b.
int RootPowers(int base, int root)
{
    int b = 0;
    for (long long power = 1; power < base; power *= root)
        ++b;
    return b;
}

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

// The record of the terms' value, lowest digit first; none where the value
// is not above zero.
std::optional<std::vector<int>> LowFirstRecord(std::span<const TPowerTerm> terms, int base)
{
    // Each term is its record's Value moved up its places, so the sum and the
    // difference are worked digit by digit in base r, lowest first.
    std::vector<int> positive;
    std::vector<int> negative;
    for (const TPowerTerm& term : terms) {
        const TTermRecord record = TermRecord(term, base);
        std::vector<int>& digits = term.Negative ? negative : positive;
        std::uint64_t value = record.Value;
        for (auto place = static_cast<std::size_t>(record.Places); value > 0; ++place) {
            if (digits.size() <= place)
                digits.resize(place + 1, 0);
            digits[place] += static_cast<int>(value % static_cast<std::uint64_t>(base));
            value /= static_cast<std::uint64_t>(base);
        }
    }
    Carry(positive, base);
    Carry(negative, base);
    if (!Above(positive, negative))
        return std::nullopt;
    int borrow = 0;
    for (std::size_t i = 0; i < positive.size(); ++i) {
        const int digit = positive[i] - borrow - (i < negative.size() ? negative[i] : 0);
        borrow = digit < 0 ? 1 : 0;
        positive[i] = digit + borrow * base;
    }
    while (positive.back() == 0)
        positive.pop_back();
    return positive;
}

// A power of the record's base r, r^k up to 125 (k up to 3), or now and then
// a power g^a of the root of r = g^b below it (a < b), with its exponent
// drawn so that the places it moves its digit up fall from low to high
// (1 <= low <= high). The first term's coefficient is at times r itself:
// 7·49¹⁰⁰ in base 7.
TPowerTerm DrawPower(TDraw& draw, int recordBase, int low, int high, bool first)
{
    const int root = RootOf(recordBase);
    const int rootPowers = RootPowers(recordBase, root);
    TPowerTerm term;
    if (rootPowers > 1 && draw.Chance(1, 3)) {
        const int a = draw.Between(1, rootPowers - 1);
        const int lowest = (low * rootPowers + a - 1) / a;
        const int highest = std::min(MaxExponent, ((high + 1) * rootPowers - 1) / a);
        tasks::Require(lowest <= highest, "no room for the power");
        term.Base = static_cast<int>(SmallPower(static_cast<std::uint64_t>(root), a));
        term.Exponent = draw.Between(lowest, highest);
        return term;
    }
    int powers = 1;
    for (int b = recordBase * recordBase; powers < 3 && b <= 125; b *= recordBase)
        ++powers;
    int k = draw.Between(1, powers);
    while ((low + k - 1) / k > high / k)
        --k;
    term.Base = static_cast<int>(SmallPower(static_cast<std::uint64_t>(recordBase), k));
    term.Exponent = draw.Between((low + k - 1) / k, high / k);
    if (k == 1)
        term.Coefficient = static_cast<std::uint32_t>(draw.Between(1, recordBase - 1));
    else if (first && draw.Chance(1, 3))
        term.Coefficient = static_cast<std::uint32_t>(recordBase);
    return term;
}

int DrawRecordBase(TDraw& draw)
{
    const int group = draw.Between(0, 3);
    if (group < 2)
        return tasks::DrawBaseNotTen(draw);
    if (group == 2)
        return draw.Between(17, MaxDigitBase);
    return BigBases[draw.Between(0, static_cast<int>(std::size(BigBases)) - 1)];
}

// "4²⁰¹⁴", "6·7⁸⁰", "8".
std::string PowerText(std::uint64_t coefficient, int base, int exponent)
{
    if (exponent == 0)
        return std::to_string(coefficient);
    const std::string power = std::to_string(base) + SuperscriptNumber(exponent);
    return coefficient == 1 ? power : std::to_string(coefficient) + std::string(Times) + power;
}

std::string TermText(const TPowerTerm& term)
{
    return PowerText(term.Coefficient, term.Base, term.Exponent);
}

// The term as a power of the record's base: 4²⁰¹⁴ as 2⁴⁰²⁸, 2⁴⁰²⁹ as 2·16¹⁰⁰⁷.
std::string TermInBase(const TPowerTerm& term, int base)
{
    const TTermRecord record = TermRecord(term, base);
    return PowerText(record.Value, base, record.Places);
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

// The first `count` terms.
std::string ExpressionText(const std::vector<TPowerTerm>& terms, std::size_t count)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i)
        texts.push_back(TermText(terms[i]));
    return SignedTerms(texts, terms);
}

std::string ExpressionInBase(const std::vector<TPowerTerm>& terms, int base)
{
    std::vector<std::string> texts;
    for (const TPowerTerm& term : terms)
        texts.push_back(TermInBase(term, base));
    return SignedTerms(texts, terms);
}

// "цифра", "цифры", "цифр" as Russian counts them.
std::string CountWord(std::size_t count, const char* one, const char* few, const char* many)
{
    if (count % 10 == 1 && count % 100 != 11)
        return one;
    if (count % 10 >= 2 && count % 10 <= 4 && (count % 100 < 12 || count % 100 > 14))
        return few;
    return many;
}

std::string CountOf(std::size_t count, const char* one, const char* few, const char* many)
{
    return std::to_string(count) + " " + CountWord(count, one, few, many);
}

// A digit of the record: its character up to base 36, past it its value in
// square brackets, "[48]".
std::string DigitText(int value, int base)
{
    return base <= MaxDigitBase ? DigitSymbolText(value) : "[" + std::to_string(value) + "]";
}

// The digit asked about as the question names it: "цифр 6", "цифр с
// числовым значением 48".
std::string DigitName(const TCountDigitsTask& task)
{
    if (task.Base > MaxDigitBase)
        return "цифр с числовым значением " + std::to_string(task.Digit);
    return "цифр " + DigitSymbolText(task.Digit);
}

bool CountsOnes(const TCountDigitsTask& task)
{
    return task.Question == TCountQuestion::Digit && task.Base == 2 && task.Digit == 1;
}

std::string AskedText(const TCountDigitsTask& task)
{
    switch (task.Question) {
    case TCountQuestion::Digit:
        return "Сколько " + (CountsOnes(task) ? std::string("единиц") : DigitName(task)) +
               " содержится в этой записи?";
    case TCountQuestion::Zeros:
        return "Сколько значащих нулей содержится в этой записи?";
    case TCountQuestion::AboveNine:
        return "Сколько цифр с числовым значением, превышающим 9, содержится в этой записи?";
    case TCountQuestion::DigitSum:
        return "Найдите сумму цифр этой записи.";
    }
    return {};
}

std::string CountDigitsQuestion(const TCountDigitsTask& task)
{
    return "Значение арифметического выражения " + ExpressionText(task.Terms, task.Terms.size()) +
           " записали в системе счисления с основанием " + std::to_string(task.Base) + ". " +
           AskedText(task);
}

// The record in runs of one digit: a run of LongRun digits or more as "0…0",
// its length said after.
constexpr std::size_t LongRun = 4;

struct TRun
{
    int Digit;
    std::size_t Length;
};

std::vector<TRun> RunsOf(const std::vector<int>& record)
{
    std::vector<TRun> runs;
    for (int digit : record) {
        if (runs.empty() || runs.back().Digit != digit)
            runs.push_back({digit, 0});
        ++runs.back().Length;
    }
    return runs;
}

// "1 0…0 1…1 000", the runs apart where one is long; "30" where none is.
std::string RunsText(std::span<const TRun> runs, int base)
{
    const bool anyLong =
        std::ranges::any_of(runs, [](const TRun& run) { return run.Length >= LongRun; });
    std::vector<std::string> shown;
    for (const TRun& run : runs) {
        const std::string digit = DigitText(run.Digit, base);
        std::string text;
        if (run.Length < LongRun) {
            for (std::size_t i = 0; i < run.Length; ++i)
                text += digit;
        } else {
            text = digit + "…" + digit;
        }
        shown.push_back(text);
    }
    return Joined(shown, anyLong ? " " : "");
}

std::string RecordText(const std::vector<int>& record, int base)
{
    return RunsText(RunsOf(record), base) + SubscriptNumber(base);
}

std::vector<int> MostFirst(std::vector<int> lowFirst)
{
    std::ranges::reverse(lowFirst);
    return lowFirst;
}

// "7·49¹⁰⁰ = 7·7²⁰⁰ = 1 0…0₇ (1 и 201 нуль)", "21 = 30₇".
std::string TermLine(const TPowerTerm& term, int base)
{
    TPowerTerm value = term;
    value.Negative = false;
    std::string text = TermText(term);
    const std::string inBase = TermInBase(term, base);
    if (inBase != text)
        text += " = " + inBase;
    const std::vector<TRun> runs = RunsOf(ExpressionRecord({value}, base));
    text += " = " + RunsText(runs, base) + SubscriptNumber(base);
    if (runs.size() > 1 && runs.back().Digit == 0 && runs.back().Length >= LongRun)
        text += " (" + RunsText(std::span(runs).first(runs.size() - 1), base) + " и " +
                CountOf(runs.back().Length, "нуль", "нуля", "нулей") + ")";
    return text + "\n";
}

// Each sum or difference of the first terms as its record, left to right,
// with the zeros a borrow turns into the highest digit; none where one of
// them is not above zero.
std::optional<std::string> StepLines(const std::vector<TPowerTerm>& terms, int base)
{
    std::string text;
    std::optional<std::vector<int>> before = LowFirstRecord(std::span(terms).first(1), base);
    for (std::size_t i = 1; i < terms.size(); ++i) {
        const std::optional<std::vector<int>> after =
            LowFirstRecord(std::span(terms).first(i + 1), base);
        if (!after)
            return std::nullopt;
        text += ExpressionText(terms, i + 1) + " = " + RecordText(MostFirst(*after), base);
        std::size_t turned = 0;
        for (std::size_t place = 0; place < std::min(before->size(), after->size()); ++place)
            turned += (*before)[place] == 0 && (*after)[place] == base - 1 ? 1 : 0;
        if (terms[i].Negative && turned > 0)
            text += ": заём из старшего разряда, " + CountOf(turned, "нуль", "нуля", "нулей") +
                    (turned % 10 == 1 && turned % 100 != 11 ? " стал цифрой " : " стали цифрами ") +
                    DigitText(base - 1, base);
        text += "\n";
        before = after;
    }
    return text;
}

// Whether the question counts or sums a digit of the value.
bool Counted(const TCountDigitsTask& task, int digit)
{
    switch (task.Question) {
    case TCountQuestion::Digit:
        return digit == task.Digit;
    case TCountQuestion::Zeros:
        return digit == 0;
    case TCountQuestion::AboveNine:
        return digit > 9;
    case TCountQuestion::DigitSum:
        return digit > 0;
    }
    return false;
}

std::string CountedWhat(const TCountDigitsTask& task)
{
    switch (task.Question) {
    case TCountQuestion::Digit:
        return CountsOnes(task) ? "единиц" : DigitName(task);
    case TCountQuestion::Zeros:
        return "значащих нулей";
    case TCountQuestion::AboveNine:
        return "цифр с числовым значением больше 9";
    case TCountQuestion::DigitSum:
        return "сумма цифр";
    }
    return {};
}

std::string CountDigitsSolution(const TCountDigitsTask& task)
{
    const int base = task.Base;
    std::string text;
    const bool otherBases = std::ranges::any_of(task.Terms, [&](const TPowerTerm& term) {
        return term.Exponent > 0 && TermInBase(term, base) != TermText(term);
    });
    if (otherBases && task.Terms.size() > 1)
        text += ExpressionText(task.Terms, task.Terms.size()) + " = " +
                ExpressionInBase(task.Terms, base) + "\n";
    for (const TPowerTerm& term : task.Terms)
        if (term.Exponent > 0 || term.Coefficient >= static_cast<std::uint32_t>(base))
            text += TermLine(term, base);
    const std::vector<int> record = ExpressionRecord(task.Terms, base);
    const std::optional<std::string> steps =
        task.Terms.size() > 1 ? StepLines(task.Terms, base) : std::nullopt;
    if (steps)
        text += *steps;
    else
        text += "запись в системе с основанием " + std::to_string(base) + ": " +
                RecordText(record, base) + "\n";
    std::vector<std::string> lengths;
    std::vector<std::string> counted;
    for (const TRun& run : RunsOf(record)) {
        const std::string digit = DigitText(run.Digit, base);
        if (run.Length >= LongRun)
            lengths.push_back(digit + "…" + digit + " — " +
                              CountOf(run.Length, "цифра", "цифры", "цифр"));
        if (!Counted(task, run.Digit))
            continue;
        if (task.Question != TCountQuestion::DigitSum)
            counted.push_back(std::to_string(run.Length));
        else if (run.Length == 1)
            counted.push_back(std::to_string(run.Digit));
        else
            counted.push_back(std::to_string(run.Digit) + std::string(Times) +
                              std::to_string(run.Length));
    }
    if (!lengths.empty())
        text += "где " + Joined(lengths, ", ") + "\n";
    const std::string sum = counted.empty() ? "0" : Joined(counted, " + ");
    text += CountedWhat(task) + ": " + sum;
    if (sum != task.Answer)
        text += " = " + task.Answer;
    return text + "\n";
}

} // namespace

TTermRecord TermRecord(const TPowerTerm& term, int recordBase)
{
    if (term.Exponent == 0)
        return {term.Coefficient, 0};
    const int root = RootOf(recordBase);
    const int rootPowers = RootPowers(recordBase, root);
    int powers = 0;
    int rest = term.Base;
    for (; rest % root == 0; rest /= root)
        ++powers;
    tasks::Require(rest == 1, "a power of the record base's root");
    const long long places = static_cast<long long>(powers) * term.Exponent;
    TTermRecord record;
    record.Places = static_cast<int>(places / rootPowers);
    record.Value = term.Coefficient * SmallPower(static_cast<std::uint64_t>(root),
                                                 static_cast<int>(places % rootPowers));
    return record;
}

std::vector<int> ExpressionRecord(const std::vector<TPowerTerm>& terms, int base)
{
    assert(base >= 2 && base <= MaxRecordBase);
    const std::optional<std::vector<int>> record = LowFirstRecord(terms, base);
    tasks::Require(record.has_value(), "an expression that is not positive");
    return MostFirst(*record);
}

TCountDigitsTask CountDigitsTask(const std::vector<TPowerTerm>& terms, int recordBase, int digit)
{
    return CountDigitsTask(terms, recordBase, TCountQuestion::Digit, digit);
}

TCountDigitsTask CountDigitsTask(const std::vector<TPowerTerm>& terms, int recordBase,
                                 TCountQuestion question, int digit)
{
    tasks::Require(recordBase >= 2 && recordBase <= MaxRecordBase, "a record base from 2 to 1000");
    switch (question) {
    case TCountQuestion::Digit:
        tasks::Require(digit >= 0 && digit < recordBase, "a digit of the record's base");
        break;
    case TCountQuestion::AboveNine:
        tasks::Require(recordBase > 10 && digit == 0, "digits above 9 in a base above 10");
        break;
    case TCountQuestion::Zeros:
    case TCountQuestion::DigitSum:
        tasks::Require(digit == 0, "no digit for the question");
        break;
    }
    tasks::Require(!terms.empty() && terms.size() <= 3 && !terms.front().Negative,
                   "one to three terms");
    for (const TPowerTerm& term : terms)
        tasks::Require(term.Coefficient > 0 && term.Exponent >= 0 && term.Exponent <= MaxExponent &&
                           term.Base >= 2 && term.Base <= MaxTermBase,
                       "a power with an exponent up to 3000");
    // Each a power of the record base's root: ExpressionRecord refuses others.
    const std::vector<int> record = ExpressionRecord(terms, recordBase);
    TCountDigitsTask task;
    task.Terms = terms;
    task.Base = recordBase;
    task.Question = question;
    task.Digit = digit;
    long long answer = 0;
    for (int value : record)
        if (Counted(task, value))
            answer += question == TCountQuestion::DigitSum ? value : 1;
    task.Answer = std::to_string(answer);
    return task;
}

TCountDigitsTask DrawCountDigitsTask(TDraw& draw, TExerciseLevel /*level*/)
{
    const int recordBase = DrawRecordBase(draw);
    std::vector<TPowerTerm> terms{DrawPower(draw, recordBase, 20, MaxExponent, true)};
    const int termCount = draw.Chance(1, 2) ? 3 : 2;
    while (static_cast<int>(terms.size()) < termCount) {
        // Each term below the one before by at least one place of the
        // record, so that the value stays positive whatever the signs after
        // the first.
        const int above = TermRecord(terms.back(), recordBase).Places;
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
            term = DrawPower(draw, recordBase, last ? 1 : 2, above - 1, false);
        }
        term.Negative = draw.Chance(1, 2);
        terms.push_back(term);
    }
    const int pick = draw.Between(0, 5);
    TCountQuestion question = pick < 3                       ? TCountQuestion::Digit
                              : pick == 3                    ? TCountQuestion::Zeros
                              : pick == 4 && recordBase > 10 ? TCountQuestion::AboveNine
                                                             : TCountQuestion::DigitSum;
    // In base 2 the sum of the digits is the count of ones.
    if (recordBase == 2 && question == TCountQuestion::DigitSum)
        question = TCountQuestion::Digit;
    int digit = 0;
    if (question == TCountQuestion::Digit) {
        // The digit at a drawn place of the record, so that mostly one of its
        // long runs is counted.
        const std::vector<int> record = ExpressionRecord(terms, recordBase);
        digit = recordBase == 2 ? 1 : record[draw.Between(TWord{0}, TWord{record.size() - 1})];
    }
    TCountDigitsTask task = CountDigitsTask(terms, recordBase, question, digit);
    tasks::Require(task.Answer != "0", "a record without what is asked");
    return task;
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
