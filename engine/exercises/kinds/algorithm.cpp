/*
 * Builds, solves and explains tasks about an algorithm that turns N into R by adding digits to N's
 * record. A rule is checked by RequireRule when it is made and again when a task is built from it;
 * ResultOf then computes R and takes the rule as valid. The answer is found by trying N from 1
 * upward, with a stopping point that rests on R ≥ Base·N. The solution text computes the same
 * values again from the rule, the bound and the N kept in the task, so ResultOf and the wording in
 * WorkText have to change together.
 */
#include "exercises/kinds/algorithm.h"

#include "exercises/tasks/tasktexts.h"
#include "numbers/digits.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace radix {
namespace {

using TWord = std::uint64_t;
using tasks::Require;
using tasks::Times;

// Limits both the bound of a task and the N given to AlgorithmResult. For N up to this, R stays
// below 2^19 under every rule accepted, far from the end of the 64-bit word.
constexpr TWord MaxBound = 10000;

// The digits a record has in base, and base to that power.
int DigitCount(TWord value, int base)
{
    // Starts at 1, so 0 counts as one digit. For 18 in base 3 the value goes 18, 6, 2 and the
    // count is 3, as in 200₃.
    int count = 1;
    for (; value >= static_cast<TWord>(base); value /= static_cast<TWord>(base))
        ++count;
    return count;
}

TWord Power(int base, int exponent)
{
    // An exponent of 0 leaves 1. Overflow is not checked; the exponents used here are the lengths
    // of short records.
    TWord power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= static_cast<TWord>(base);
    return power;
}

TWord DigitSum(TWord value, int base)
{
    // For 7 in base 3, which is 21₃, this adds 1 and then 2 and gives 3.
    TWord sum = 0;
    for (; value > 0; value /= static_cast<TWord>(base))
        sum += value % static_cast<TWord>(base);
    return sum;
}

bool IsBinary(const std::string& digits)
{
    // True for an empty string too, so a caller that needs at least one digit must ask for it
    // separately.
    return std::ranges::all_of(digits, [](char c) { return c == '0' || c == '1'; });
}

// Digits added on the left: none, or one or two beginning with 1; on the
// right one or two.
bool IsLeft(const std::string& digits)
{
    // A 0 in front would vanish from the value of R, and the record shown would lack a digit the
    // rule says was added. Emptiness is tested before front(), which needs a character.
    return digits.size() <= 2 && IsBinary(digits) && (digits.empty() || digits.front() == '1');
}

bool IsRight(const std::string& digits)
{
    // At least one digit is required: it makes R at least 2·N, on which the end of the searches
    // depends.
    return !digits.empty() && digits.size() <= 2 && IsBinary(digits);
}

void RequireRule(const TAlgorithmRule& rule)
{
    // Only the fields that the family uses are checked; the rest may hold anything, as ResultOf
    // does not read them for that family.
    switch (rule.Family) {
    case TAlgorithmFamily::ParityDigits:
        Require(rule.Base == 2 && (rule.Times == 1 || rule.Times == 2),
                "the parity digit added once or twice to a binary record");
        return;
    case TAlgorithmFamily::EvenOdd:
        Require(rule.Base == 2 && IsLeft(rule.EvenLeft) && IsLeft(rule.OddLeft) &&
                    IsRight(rule.EvenRight) && IsRight(rule.OddRight),
                "binary digits on the left, none to two, and on the right, one or two");
        // A difference on either side is enough. With none, the parity of N would not matter.
        Require(rule.EvenLeft != rule.OddLeft || rule.EvenRight != rule.OddRight,
                "other digits for an even number than for an odd one");
        return;
    case TAlgorithmFamily::Thirds:
        Require(rule.Base == 2 || rule.Base == 3, "a binary or ternary record");
        Require(rule.LastDigits == 1 || rule.LastDigits == 2, "one or two last digits repeated");
        // Factor and DigitSum exclude each other: the digit sum goes with Factor 0, and a
        // remainder needs a factor of at least 2.
        Require(rule.DigitSum ? rule.Factor == 0 : rule.Factor >= 2 && rule.Factor <= 9,
                "the digit sum, or the remainder times 2 to 9");
        return;
    }
}

// The value of digits added on the right of value: value·2^k + digits.
TWord Appended(TWord value, const std::string& digits)
{
    // Each digit shifts the value one binary place. Adding "10" to 5 gives 11 and then 22, which
    // is 10110₂. An empty string leaves the value as it was.
    for (char digit : digits)
        value = value * 2 + static_cast<TWord>(digit - '0');
    return value;
}

// What a Thirds rule adds to the record of N not divisible by 3.
TWord ThirdsAddend(const TAlgorithmRule& rule, TWord number)
{
    // Never 0 for such an N: the remainder is 1 or 2, and a positive number has a positive digit
    // sum.
    return rule.DigitSum ? DigitSum(number, rule.Base)
                         : number % 3 * static_cast<TWord>(rule.Factor);
}

TWord ResultOf(const TAlgorithmRule& rule, TWord number)
{
    switch (rule.Family) {
    case TAlgorithmFamily::ParityDigits: {
        TWord result = number;
        // The parity is taken anew from the lengthened record. After the first step the count of
        // ones is even, so a second digit is 0: 25 = 11001₂ gives 110011₂ and then 1100110₂, that
        // is 102.
        for (int i = 0; i < rule.Times; ++i)
            result = result * 2 + static_cast<TWord>(std::popcount(result) % 2);
        return result;
    }
    case TAlgorithmFamily::EvenOdd: {
        const bool even = number % 2 == 0;
        const std::string& left = even ? rule.EvenLeft : rule.OddLeft;
        // The left digits above N's own: shifted by its length.
        const TWord withLeft = Appended(0, left) * Power(2, DigitCount(number, 2)) + number;
        // N = 12 = 1100₂ with "1" on the left and "10" on the right: 1·16 + 12 = 28, and then 114
        // = 1110010₂. An empty left side adds 0.
        return Appended(withLeft, even ? rule.EvenRight : rule.OddRight);
    }
    case TAlgorithmFamily::Thirds: {
        if (number % 3 == 0) {
            // The shift is by LastDigits places whatever the digits are, so repeated zeros count:
            // 9 = 100₃ with two digits gives 9·9 + 0 = 81 = 10000₃. The least multiple of 3 has
            // two digits in either base, so there are enough to repeat.
            const TWord last = Power(rule.Base, rule.LastDigits);
            return number * last + number % last;
        }
        const TWord addend = ThirdsAddend(rule, number);
        // N is shifted by the length of the addend's own record. For N = 7, base 3 and factor 5
        // the addend is 5 = 12₃, two digits, so R = 7·9 + 5 = 68 = 2112₃.
        return number * Power(rule.Base, DigitCount(addend, rule.Base)) + addend;
    }
    }
    return 0;
}

// A Number of 0 means nothing found yet, since the search starts from N = 1.
struct TFound
{
    TWord Number = 0;
    TWord Result = 0;
    TWord LastTried = 0; // the greatest N tried
};

// The least N whose R is above the bound; R > N, so it is at most the bound.
TFound LeastNumber(const TAlgorithmRule& rule, TWord bound)
{
    // Tried one by one because R need not grow with N: the even and odd cases, or the multiples of
    // 3 and the rest, may lengthen the record differently.
    for (TWord number = 1;; ++number) {
        const TWord result = ResultOf(rule, number);
        if (result > bound)
            return {number, result, number};
    }
}

// The least R above the bound and the least N that gives it: as R ≥ Base·N,
// no N above the best R found over Base can give a less one.
TFound LeastResult(const TAlgorithmRule& rule, TWord bound)
{
    TFound found{0, 0, 0};
    const auto base = static_cast<TWord>(rule.Base);
    // Until a first R is found its value is 0 and cannot serve as a limit, hence the first test.
    // Take Thirds in base 3, one last digit, factor 5, bound 30: N = 2 gives 64, N = 4 gives 41
    // and N = 12 gives 36; N = 13 ends the loop, as 39 > 36.
    for (TWord number = 1; found.Number == 0 || number * base <= found.Result; ++number) {
        const TWord result = ResultOf(rule, number);
        // The strict comparison with the best R keeps the earlier, lesser N when two give the same
        // R.
        if (result > bound && (found.Number == 0 || result < found.Result)) {
            found.Number = number;
            found.Result = result;
        }
        // Kept even when N did not improve the result, because the solution lists the whole range
        // searched.
        found.LastTried = number;
    }
    return found;
}

std::string Record(TWord value, int base)
{
    return tasks::WholeDigits(value, base) + SubscriptNumber(base);
}

std::string_view BaseAdjective(int base)
{
    // Any base but 2 is worded as ternary; RequireRule lets no other than 2 and 3 through.
    return base == 2 ? "двоичной" : "троичной";
}

// "справа 10", "слева 1, а справа 01".
std::string SidesText(const std::string& left, const std::string& right)
{
    return left.empty() ? "справа " + right : "слева " + left + ", а справа " + right;
}

// "К двоичной записи N дважды дописывается справа …": one sentence, as short
// as the rule allows, so that ten of them fit a page.
std::string RuleText(const TAlgorithmRule& rule)
{
    const std::string record = "К " + std::string(BaseAdjective(rule.Base)) + " записи N ";
    switch (rule.Family) {
    case TAlgorithmFamily::ParityDigits:
        return record + (rule.Times == 2 ? "дважды " : "") +
               "дописывается справа остаток от деления суммы её цифр на 2.";
    case TAlgorithmFamily::EvenOdd:
        return record + "дописывается: если N чётное, " + SidesText(rule.EvenLeft, rule.EvenRight) +
               "; если нечётное, " + SidesText(rule.OddLeft, rule.OddRight) + ".";
    case TAlgorithmFamily::Thirds: {
        // What is added is written in the record's base, as the page says.
        const std::string otherwise =
            rule.DigitSum
                ? "запись суммы её цифр"
                : "запись остатка от деления N на 3, умноженного на " + std::to_string(rule.Factor);
        return record + "справа дописываются: если N делится на 3, " +
               (rule.LastDigits == 1 ? "её последняя цифра" : "две последние цифры") +
               ", иначе — " + otherwise + ".";
    }
    }
    return record;
}

// What the rule does with N: "10111₂ → 101110₂ → 1011100₂",
// "чётное: 11000₂ → 1100010₂", "остаток 1, 1·5 = 5 = 12₃: 21₃ → 2112₃",
// "не делится на 3, сумма цифр 3 = 10₃: 21₃ → 2110₃".
std::string WorkText(const TAlgorithmRule& rule, TWord number)
{
    const TWord result = ResultOf(rule, number);
    const std::string record = Record(number, rule.Base) + " → ";
    switch (rule.Family) {
    case TAlgorithmFamily::ParityDigits: {
        std::string text = Record(number, 2);
        TWord step = number;
        for (int i = 0; i < rule.Times; ++i) {
            // The same step as in ResultOf, repeated here to show each record on the way; the two
            // must agree, or the chain would not end in the R printed after it.
            step = step * 2 + static_cast<TWord>(std::popcount(step) % 2);
            text += " → " + Record(step, 2);
        }
        return text;
    }
    case TAlgorithmFamily::EvenOdd:
        return std::string(number % 2 == 0 ? "чётное: " : "нечётное: ") + record +
               Record(result, 2);
    case TAlgorithmFamily::Thirds: {
        if (number % 3 == 0)
            return "делится на 3: " + record + Record(result, rule.Base);
        const TWord addend = ThirdsAddend(rule, number);
        // Ends with the addend in decimal, so that the " = " and its record below continue the
        // equation: "остаток 1, 1·5 = 5" and then " = 12₃".
        const std::string added =
            rule.DigitSum ? "не делится на 3, сумма цифр " + std::to_string(addend)
                          : "остаток " + std::to_string(number % 3) + ", " +
                                std::to_string(number % 3) + std::string(Times) +
                                std::to_string(rule.Factor) + " = " + std::to_string(addend);
        return added + " = " + Record(addend, rule.Base) + ": " + record +
               Record(result, rule.Base);
    }
    }
    return record;
}

// "N = 25, нечётное: 11001₂ → 1100101₂ = 101".
std::string TriedLine(const TAlgorithmRule& rule, TWord number)
{
    // The parity rule's work is its records alone; the others' begin with what N is.
    const bool recordsAlone = rule.Family == TAlgorithmFamily::ParityDigits;
    return "N = " + std::to_string(number) + (recordsAlone ? ": " : ", ") + WorkText(rule, number) +
           " = " + std::to_string(ResultOf(rule, number));
}

std::string LeastNumberSolution(const TAlgorithmTask& task)
{
    const std::string bound = std::to_string(task.Bound);
    std::string text = "R > N: перебираем N = 1, 2, 3, … до первого R > " + bound + "\n";
    // The first three and the last three tried; all of them where "…" would
    // stand for two or fewer.
    const TWord shown = 3;
    // Cuts from 9 lines up. With 9 the lines are 1, 2, 3, "…", 7, 8, 9 and three are left out;
    // with 8 only two would be, so all are printed.
    const bool cut = task.Number > 2 * shown + 2;
    for (TWord number = 1; number <= task.Number; ++number) {
        if (cut && number > shown && number + shown <= task.Number) {
            text += "…\n";
            // The loop's own increment follows the continue, so the next N printed is task.Number
            // - 2, the first of the last three.
            number = task.Number - shown;
            continue;
        }
        text += TriedLine(task.Rule, number) + (number == task.Number ? " > " + bound : "") + "\n";
    }
    return text + "Ответ: " + task.Answer + "\n";
}

std::string LeastResultSolution(const TAlgorithmTask& task, TWord lastTried)
{
    // The order of the fields matters: the defaulted comparison goes by Result first and by Number
    // among equal results.
    struct TTried
    {
        TWord Result;
        TWord Number;
        auto operator<=>(const TTried&) const = default;
    };
    std::vector<TTried> tried;
    for (TWord number = 1; number <= lastTried; ++number)
        tried.push_back({ResultOf(task.Rule, number), number});
    std::ranges::sort(tried);
    // The key's N is greater than any tried, so entries with R equal to the bound sort before it
    // and the iterator lands on the first R strictly above. Among equal R that is the least N, the
    // same one LeastResult keeps.
    const auto above = std::ranges::upper_bound(tried, TTried{task.Bound, lastTried + 1});
    // Up to two values not above the bound and up to three above it are shown; the minimums keep
    // both ends inside the vector when there are fewer.
    const auto first = above - std::min<std::ptrdiff_t>(2, above - tried.begin());
    const auto last = above + std::min<std::ptrdiff_t>(3, tried.end() - above);
    const std::string bound = std::to_string(task.Bound);
    std::string text = "R ≥ " + std::to_string(task.Rule.Base) + std::string(Times) +
                       "N: перебираем N от 1 до " + std::to_string(lastTried) +
                       "; значения R около " + bound + " по возрастанию:\n";
    for (auto at = first; at != last; ++at)
        text += TriedLine(task.Rule, at->Number) +
                (at == above ? " — наименьшее R > " + bound : "") + "\n";
    return text + "Ответ: " + task.Answer + "\n";
}

TAlgorithmRule DrawRule(TDraw& draw)
{
    // The draws come from one stream, so adding, removing or reordering any of them changes the
    // tasks drawn after it.
    switch (draw.Between(0, 2)) {
    case 0:
        return ParityDigitsRule(draw.Chance(3, 4) ? 2 : 1);
    case 1: {
        // Every entry begins with 1, as IsLeft demands; no left digits at all is the empty string
        // in the lambda below. The index ranges in the lambdas must follow the lengths of these
        // two tables.
        static const char* const Lefts[] = {"1", "10", "11"};
        static const char* const Rights[] = {"0", "1", "00", "01", "10", "11"};
        const auto left = [&] { return draw.Chance(1, 3) ? Lefts[draw.Between(0, 2)] : ""; };
        const auto right = [&] { return Rights[draw.Between(0, 5)]; };
        // Drawn into named values because C++ does not fix the order in which arguments are
        // evaluated: drawing inside the call could give other rules under another compiler.
        const std::string evenLeft = left();
        const std::string evenRight = right();
        const std::string oddLeft = left();
        const std::string oddRight = right();
        return EvenOddRule(evenLeft, evenRight, oddLeft, oddRight);
    }
    default: {
        const int base = draw.Chance(2, 3) ? 3 : 2;
        const int lastDigits = draw.Chance(3, 4) ? 2 : 1;
        return ThirdsRule(base, lastDigits, draw.Chance(1, 4) ? 0 : draw.Between(2, 9));
    }
    }
}

} // namespace

TAlgorithmRule ParityDigitsRule(int times)
{
    TAlgorithmRule rule;
    rule.Family = TAlgorithmFamily::ParityDigits;
    // Base keeps its default of 2, the one value RequireRule takes for this family.
    rule.Times = times;
    RequireRule(rule);
    return rule;
}

TAlgorithmRule EvenOddRule(const std::string& evenLeft, const std::string& evenRight,
                           const std::string& oddLeft, const std::string& oddRight)
{
    TAlgorithmRule rule;
    rule.Family = TAlgorithmFamily::EvenOdd;
    rule.EvenLeft = evenLeft;
    rule.EvenRight = evenRight;
    rule.OddLeft = oddLeft;
    rule.OddRight = oddRight;
    RequireRule(rule);
    return rule;
}

TAlgorithmRule ThirdsRule(int base, int lastDigits, int factor)
{
    TAlgorithmRule rule;
    rule.Family = TAlgorithmFamily::Thirds;
    rule.Base = base;
    rule.LastDigits = lastDigits;
    rule.Factor = factor;
    // Derived from the factor, so the two cannot contradict each other in a rule made here. A
    // factor of 1, a negative one or one above 9 is refused by the check below.
    rule.DigitSum = factor == 0;
    RequireRule(rule);
    return rule;
}

std::uint64_t AlgorithmResult(const TAlgorithmRule& rule, std::uint64_t number)
{
    // The fields of a rule are open to change, so it is checked here again and not only where it
    // was made.
    RequireRule(rule);
    Require(number >= 1 && number <= MaxBound, "a number N from 1 to 10000");
    return ResultOf(rule, number);
}

TAlgorithmTask AlgorithmTask(const TAlgorithmRule& rule, TAlgorithmQuestion question,
                             std::uint64_t bound)
{
    RequireRule(rule);
    Require(bound >= 1 && bound <= MaxBound, "a bound from 1 to 10000");
    const TFound found = question == TAlgorithmQuestion::LeastNumber ? LeastNumber(rule, bound)
                                                                     : LeastResult(rule, bound);
    TAlgorithmTask task;
    // The question decides which half of the pair is the answer. The N is stored below in both
    // cases, since the solution to LeastNumber lists up to it.
    task.Answer =
        std::to_string(question == TAlgorithmQuestion::LeastNumber ? found.Number : found.Result);
    task.Rule = rule;
    task.Question = question;
    task.Bound = bound;
    task.Number = found.Number;
    return task;
}

TAlgorithmTask DrawAlgorithmTask(TDraw& draw, TExerciseLevel /*level*/)
{
    const TAlgorithmRule rule = DrawRule(draw);
    const TAlgorithmQuestion question =
        draw.Chance(1, 2) ? TAlgorithmQuestion::LeastResult : TAlgorithmQuestion::LeastNumber;
    // The rule and the question are drawn in statements of their own before the bound, which fixes
    // the order of the draws. The range 30 to 300 lies well within what AlgorithmTask accepts.
    return AlgorithmTask(rule, question, draw.Between(TWord{30}, TWord{300}));
}

std::string TaskQuestion(const TAlgorithmTask& task, std::string_view /*separator*/)
{
    const std::string bound = std::to_string(task.Bound);
    const std::string question =
        task.Question == TAlgorithmQuestion::LeastResult
            ? "Укажите минимальное R, которое превышает " + bound +
                  " и может быть результатом алгоритма."
            : "Укажите минимальное N, после обработки которого получается R, большее " + bound +
                  ".";
    return RuleText(task.Rule) + " " + question;
}

// The page's instruction says once what the line says of each task.
std::string TaskText(const TAlgorithmTask& task, std::string_view separator, bool withAnswer)
{
    // The question is reused whole, so the page and the line cannot differ in wording; Placeholder
    // supplies "?" or the answer.
    return TaskQuestion(task, separator) + " Основание системы счисления указывать не нужно." +
           " Ответ: " + tasks::Placeholder(task, separator, withAnswer);
}

std::string TaskSolutionText(const TAlgorithmTask& task, std::string_view /*separator*/)
{
    if (task.Question == TAlgorithmQuestion::LeastNumber)
        return LeastNumberSolution(task);
    // The task does not store how far the search went, so the search is run again for its last N.
    // With LeastNumber the answer itself is the last N tried.
    return LeastResultSolution(task, LeastResult(task.Rule, task.Bound).LastTried);
}

} // namespace radix
