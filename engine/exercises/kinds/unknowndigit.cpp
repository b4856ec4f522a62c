/*
 * Makes exercises in which a digit x, and sometimes a second digit y, is hidden in the operands of
 * a sum that must be a multiple of a divisor. The sum is reduced to a constant plus a multiple of
 * x and of y, and the digits are found by trying the values the bases allow. UnknownDigitTask
 * checks the operands, runs this search and stores the digits and the quotient. The solution text
 * repeats the steps of the search from the stored task, so a change to the order or choice in one
 * must be made in the other.
 */
#include "exercises/kinds/unknowndigit.h"

#include "exercises/tasks/tasktexts.h"
#include "numbers/digits.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <utility>

namespace radix {
namespace {

using tasks::Joined;
using tasks::Times;

// The longest operand: three of base 36 stay far below 2^64.
constexpr std::size_t MaxOperandDigits = 8;

// The small letters x and y are reserved for the unknowns. In bases above 33 a digit X exists as
// well, which is why RequireOperand refuses any other small letter and leaves digits to capitals.
bool IsUnknown(char symbol)
{
    return symbol == 'x' || symbol == 'y';
}

bool HasUnknown(const TNumeral& numeral, char unknown)
{
    return numeral.Digits.find(unknown) != std::string::npos;
}

// A sum as Constant + XFactor·x + YFactor·y.
struct TLinearSum
{
    // The part of the sum made by the known digits; the two factors add up the place weights where
    // x and y stand.
    std::uint64_t Constant = 0;
    std::uint64_t XFactor = 0;
    std::uint64_t YFactor = 0;

    // The callers pass y = -1 when there is no second unknown, and the max turns that into 0.
    // There is no such guard for x, which must not be negative, or the cast would wrap.
    std::uint64_t At(int x, int y) const
    {
        return Constant + XFactor * static_cast<std::uint64_t>(x) +
               YFactor * static_cast<std::uint64_t>(std::max(y, 0));
    }
    TLinearSum& operator+=(const TLinearSum& other)
    {
        Constant += other.Constant;
        XFactor += other.XFactor;
        YFactor += other.YFactor;
        return *this;
    }
};

// Adds each digit's place weight to the part it belongs to. For 97x4 in base 15 the constant is
// 9·3375 + 7·225 + 4 = 31954 and the factor of x is 15. An x that occurs twice adds both weights:
// 1xx in base 11 is 121 + 12x.
TLinearSum LinearValue(const TNumeral& numeral)
{
    TLinearSum sum;
    auto power = static_cast<int>(numeral.Digits.size());
    for (char symbol : numeral.Digits) {
        // The power is lowered before use, so the last digit gets power 0 and weight 1.
        const std::uint64_t place = SmallPower(static_cast<std::uint64_t>(numeral.Base), --power);
        if (symbol == 'x')
            sum.XFactor += place;
        else if (symbol == 'y')
            sum.YFactor += place;
        else
            sum.Constant += static_cast<std::uint64_t>(DigitValue(symbol)) * place;
    }
    return sum;
}

TLinearSum LinearSum(const std::vector<TNumeral>& numbers)
{
    TLinearSum sum;
    for (const TNumeral& numeral : numbers)
        sum += LinearValue(numeral);
    return sum;
}

// "31954 + 15x + y".
std::string LinearText(const TLinearSum& sum)
{
    std::string text = std::to_string(sum.Constant);
    // A letter with factor 0 does not occur and is left out, and a factor of 1 is not written,
    // hence "+ y" and not "+ 1y".
    for (const auto& [factor, letter] : {std::pair{sum.XFactor, "x"}, std::pair{sum.YFactor, "y"}})
        if (factor != 0)
            text += " + " + (factor == 1 ? "" : std::to_string(factor)) + letter;
    return text;
}

// Throws through tasks::Require unless the operand meets what the search relies on: known digits
// within the base, a length that keeps the sum within 64 bits, and an x to look for.
void RequireOperand(const TNumeral& numeral)
{
    tasks::Require(numeral.Base >= 2 && numeral.Base <= MaxDigitBase && numeral.Base != 10,
                   "an operand of a base from 2 to 36 other than 10");
    tasks::Require(numeral.Digits.size() >= 2 && numeral.Digits.size() <= MaxOperandDigits,
                   "an operand of 2 to 8 digits");
    // An unknown in the first place could turn out to be 0 and leave the operand with a leading
    // zero.
    tasks::Require(!IsUnknown(numeral.Digits.front()) && numeral.Digits.front() != '0',
                   "an operand that begins with a digit other than zero");
    tasks::Require(HasUnknown(numeral, 'x'), "an x in every operand");
    for (char symbol : numeral.Digits)
        tasks::Require(IsUnknown(symbol) ||
                           (std::islower(static_cast<unsigned char>(symbol)) == 0 &&
                            IsDigitOf(symbol, numeral.Base)),
                       "a digit of the operand's base");
}

// The digits found and the sum at them.
struct TFound
{
    // -1 marks a digit that was not found or is not in the task; 0 cannot, as it is a valid digit.
    int X = -1;
    int Y = -1;
    std::uint64_t Sum = 0;
};

// Tries each x below bound and takes the first or the last that works. With 31954 + 15x and
// divisor 14, the constant leaves 6 and 15x leaves the same as x, so in 0..14 only x = 8 fits:
// 32074 = 14·2291.
TFound FindX(const TLinearSum& sum, int bound, std::uint64_t divisor, bool greatest)
{
    std::vector<int> working;
    for (int x = 0; x < bound; ++x)
        if (sum.At(x, -1) % divisor == 0)
            working.push_back(x);
    tasks::Require(!working.empty(), "an x that makes the sum a multiple");
    // If each x worked, the divisibility would tell nothing about the digit, so such a task is
    // refused.
    tasks::Require(static_cast<int>(working.size()) < bound, "an x that does not");
    const int x = greatest ? working.back() : working.front();
    return {x, -1, sum.At(x, -1)};
}

// For x, the least (or the greatest) y that makes the sum a multiple; Y is -1 where none does.
TFound BestYFor(const TLinearSum& sum, int x, int bound, std::uint64_t divisor, bool greatest)
{
    // Where y occurs, the sum grows with y, so the first hit from the chosen end also gives the
    // least or the greatest multiple for this x.
    for (int i = 0; i < bound; ++i) {
        const int y = greatest ? bound - 1 - i : i;
        if (sum.At(x, y) % divisor == 0)
            return {x, y, sum.At(x, y)};
    }
    return {x, -1, 0};
}

TFound FindXY(const TLinearSum& sum, int xBound, int yBound, std::uint64_t divisor, bool greatest)
{
    // All pairs are counted first: at least one must work, which also ensures that candidates is
    // not empty when its best element is dereferenced below, and at least one must fail.
    int working = 0;
    for (int x = 0; x < xBound; ++x)
        for (int y = 0; y < yBound; ++y)
            working += sum.At(x, y) % divisor == 0 ? 1 : 0;
    tasks::Require(working > 0, "a pair that makes the sum a multiple");
    tasks::Require(working < xBound * yBound, "a pair that does not");
    // One candidate for each x is enough, since another y for the same x would give a sum further
    // from the one asked for.
    std::vector<TFound> candidates;
    for (int x = 0; x < xBound; ++x)
        if (const TFound found = BestYFor(sum, x, yBound, divisor, greatest); found.Y >= 0)
            candidates.push_back(found);
    const auto bySum = [](const TFound& a, const TFound& b) { return a.Sum < b.Sum; };
    const TFound best = greatest ? *std::ranges::max_element(candidates, bySum)
                                 : *std::ranges::min_element(candidates, bySum);
    // Two different x may reach the same best sum with different y. The question asks for one
    // pair, so such a tie is refused.
    tasks::Require(std::ranges::count_if(
                       candidates, [&](const TFound& found) { return found.Sum == best.Sum; }) == 1,
                   "one pair that gives the sum asked for");
    return best;
}

bool HasSecondUnknown(const TUnknownDigitTask& task)
{
    return std::ranges::any_of(task.Numbers,
                               [](const TNumeral& numeral) { return HasUnknown(numeral, 'y'); });
}

// The bases of the numbers (of those that hold the unknown), without
// repeats, in the order the expression writes them.
std::vector<int> BasesOf(const std::vector<TNumeral>& numbers, char unknown = 0)
{
    std::vector<int> bases;
    for (const TNumeral& numeral : numbers)
        if ((unknown == 0 || HasUnknown(numeral, unknown)) &&
            std::ranges::find(bases, numeral.Base) == bases.end())
            bases.push_back(numeral.Base);
    return bases;
}

// "основанием 15", "основаниями 15 и 17", "основаниями 11, 15 и 17".
std::string BasesWords(const std::vector<int>& bases)
{
    std::vector<std::string> texts;
    for (int base : bases)
        texts.push_back(std::to_string(base));
    if (texts.size() == 1)
        return "основанием " + texts.front();
    // The last base is taken off the list because it is joined with "и" and not a comma. The list
    // must not be empty.
    const std::string last = texts.back();
    texts.pop_back();
    return "основаниями " + Joined(texts, ", ") + " и " + last;
}

std::string ExpressionText(const TUnknownDigitTask& task, std::string_view separator)
{
    return Joined(tasks::NumeralTexts(task.Numbers, separator), " + ");
}

// "97x4₁₅ = 9·15³ + 7·15² + x·15¹ + 4·15⁰ = 31954 + 15x".
std::string OperandLine(const TNumeral& numeral)
{
    std::vector<std::string> terms;
    auto power = static_cast<int>(numeral.Digits.size());
    // Known digits are written by their decimal value, so an A becomes 10, while an unknown stays
    // a letter. Zero digits keep their term.
    for (char symbol : numeral.Digits)
        terms.push_back(
            (IsUnknown(symbol) ? std::string(1, symbol) : std::to_string(DigitValue(symbol))) +
            std::string(Times) + std::to_string(numeral.Base) + SuperscriptNumber(--power));
    return tasks::NumeralText(numeral, "") + " = " + Joined(terms, " + ") + " = " +
           LinearText(LinearValue(numeral)) + "\n";
}

// "x — цифра системы с основанием 15: 0 ≤ x ≤ 14".
std::string BoundLine(const TUnknownDigitTask& task, char unknown)
{
    // Taken for this unknown alone: if y stands in fewer operands than x, its list of bases and
    // its upper bound may differ from those of x.
    const std::vector<int> bases = BasesOf(task.Numbers, unknown);
    return std::string(1, unknown) + " — цифра " + (bases.size() == 1 ? "системы" : "систем") +
           " с " + BasesWords(bases) + ": 0 ≤ " + unknown + " ≤ " +
           std::to_string(UnknownDigitBound(task.Numbers, unknown) - 1) + "\n";
}

// "43400 = 14·3100", or "42200 = 14·3014 + 4".
std::string DivisionText(std::uint64_t sum, std::uint64_t divisor)
{
    std::string text = std::to_string(sum) + " = " + std::to_string(divisor) + std::string(Times) +
                       std::to_string(sum / divisor);
    // The remainder is written only when there is one, so a line without it shows a multiple.
    if (sum % divisor != 0)
        text += " + " + std::to_string(sum % divisor);
    return text;
}

// The x tried from the least (or the greatest) to the one found.
std::string TriedX(const TUnknownDigitTask& task, const TLinearSum& sum)
{
    // Walks in the direction of FindX and stops at the digit it chose, so the lines before the
    // last one all show a remainder.
    const int bound = UnknownDigitBound(task.Numbers, 'x');
    std::string text;
    for (int i = 0; i < bound; ++i) {
        const int x = task.Greatest ? bound - 1 - i : i;
        text +=
            "x = " + std::to_string(x) + ": " + DivisionText(sum.At(x, -1), task.Divisor) + "\n";
        if (x == task.Digit)
            break;
    }
    return text + (task.Greatest ? "наибольшее" : "наименьшее") +
           " x = " + std::to_string(task.Digit) + "\n";
}

// For each x the least (or the greatest) y that makes the sum a multiple, and the pair found.
std::string TriedPairs(const TUnknownDigitTask& task, const TLinearSum& sum)
{
    // Unlike TriedX, this goes through all x: a later x may pair with a y that gives a better sum,
    // so the choice can be made only after the last line.
    const int xBound = UnknownDigitBound(task.Numbers, 'x');
    const int yBound = UnknownDigitBound(task.Numbers, 'y');
    const std::string divisor = std::to_string(task.Divisor);
    const std::string most = task.Greatest ? "наибольшее" : "наименьшее";
    std::string text =
        "для каждого x — " + most + " y, при котором сумма кратна " + divisor + ":\n";
    for (int i = 0; i < xBound; ++i) {
        const int x = task.Greatest ? xBound - 1 - i : i;
        // Folds the chosen x into the constant and sets its factor to 0, so that LinearText writes
        // a sum in y alone.
        const TLinearSum atX{sum.At(x, -1), 0, sum.YFactor};
        // The same call that FindXY makes, so the y shown for each x is the one the search
        // compared.
        const TFound found = BestYFor(sum, x, yBound, task.Divisor, task.Greatest);
        text += "x = " + std::to_string(x) + ": " + LinearText(atX) +
                (found.Y < 0 ? " не кратно " + divisor + " ни при каком y"
                             : ", y = " + std::to_string(found.Y) + ": " +
                                   DivisionText(found.Sum, task.Divisor)) +
                "\n";
    }
    return text + (task.Greatest ? "наибольшая" : "наименьшая") +
           " из этих сумм — при x = " + std::to_string(task.Digit) +
           ", y = " + std::to_string(task.SecondDigit) + "\n";
}

} // namespace

// The count of values the unknown may take, which is the least base it occurs in: in bases 15 and
// 17 it must be a digit of both, so the bound is 15 and the digit runs from 0 to 14. The unknown
// must occur in some operand, as the least of an empty list is undefined.
int UnknownDigitBound(const std::vector<TNumeral>& numbers, char unknown)
{
    const std::vector<int> bases = BasesOf(numbers, unknown);
    assert(!bases.empty());
    return std::ranges::min(bases);
}

TUnknownDigitTask UnknownDigitTask(const std::vector<TNumeral>& numbers, std::uint64_t divisor,
                                   bool greatest)
{
    tasks::Require(numbers.size() == 2 || numbers.size() == 3, "two or three operands");
    // Comes before the sum is formed, as LinearValue does not check digits, bases or lengths
    // itself.
    for (const TNumeral& numeral : numbers)
        RequireOperand(numeral);
    // The lower limit also rules out 0, by which the search would divide.
    tasks::Require(divisor >= 2 && divisor <= 1000, "a divisor from 2 to 1000");
    TUnknownDigitTask task;
    task.Numbers = numbers;
    task.Divisor = divisor;
    task.Greatest = greatest;
    const TLinearSum sum = LinearSum(numbers);
    // HasSecondUnknown reads task.Numbers, so these must be set by now. The bound of y is asked
    // for only when y occurs, since UnknownDigitBound needs an operand that holds it.
    const TFound found = HasSecondUnknown(task)
                             ? FindXY(sum, UnknownDigitBound(numbers, 'x'),
                                      UnknownDigitBound(numbers, 'y'), divisor, greatest)
                             : FindX(sum, UnknownDigitBound(numbers, 'x'), divisor, greatest);
    task.Digit = found.X;
    task.SecondDigit = found.Y;
    // The search returns a sum that is a multiple of the divisor, so this division leaves no
    // remainder.
    task.Answer = std::to_string(found.Sum / divisor);
    return task;
}

namespace {

// A base from 9 to high other than 10.
int DrawOperandBase(TDraw& draw, int high)
{
    // Drawn from a range one shorter, then shifted past 10: 9 stays 9, 10 becomes 11, and high - 1
    // becomes high. No second draw is needed to avoid 10.
    const int base = draw.Between(9, high - 1);
    return base >= 10 ? base + 1 : base;
}

// An operand of the base with `digits` digits, x (and y) in places other than the first.
TNumeral DrawOperand(TDraw& draw, int base, int digits, bool withY)
{
    // The places after the first are shuffled and the first two taken, so y cannot overwrite x.
    // This needs at least two digits, or three with y.
    std::vector<int> places;
    for (int i = 1; i < digits; ++i)
        places.push_back(i);
    draw.Shuffle(places);
    TNumeral numeral{RandomDigits(draw, base, digits, true, false), base};
    numeral.Digits[static_cast<std::size_t>(places[0])] = 'x';
    if (withY)
        numeral.Digits[static_cast<std::size_t>(places[1])] = 'y';
    return numeral;
}

} // namespace

TUnknownDigitTask DrawUnknownDigitTask(TDraw& draw, TExerciseLevel /*level*/)
{
    const bool twoUnknowns = draw.Chance(1, 5);
    // Two unknowns come with two operands; three operands appear only with x alone and are given
    // fewer digits below.
    const int operands = !twoUnknowns && draw.Chance(1, 3) ? 3 : 2;
    // With two unknowns the search covers pairs and the solution has a line for each x, so a top
    // base of 17 limits these to 289 pairs and 17 lines.
    const int highBase = twoUnknowns ? 17 : MaxDigitBase;
    std::vector<int> bases = {DrawOperandBase(draw, highBase)};
    if (draw.Chance(1, 2))
        bases.push_back(DrawOperandBase(draw, highBase));
    std::vector<TNumeral> numbers;
    for (int i = 0; i < operands; ++i) {
        // The first operands take the drawn bases in turn, so each drawn base is used; an operand
        // beyond them repeats one of these bases.
        const int base = i < static_cast<int>(bases.size())
                             ? bases[static_cast<std::size_t>(i)]
                             : bases[static_cast<std::size_t>(
                                   draw.Between(0, static_cast<int>(bases.size()) - 1))];
        const int digits = operands == 3 ? draw.Between(3, 4) : draw.Between(4, 5);
        // The first operand gets y whenever there are two unknowns, so the task is sure to contain
        // it; each later one gets it three times in four.
        numbers.push_back(
            DrawOperand(draw, base, digits, twoUnknowns && (i == 0 || draw.Chance(3, 4))));
    }
    const bool greatest = draw.Chance(1, 3);
    const int divisorBase = numbers[static_cast<std::size_t>(draw.Between(0, operands - 1))].Base;
    // A divisor one less than a base makes each power of that base leave the remainder 1, so in an
    // operand of that base a digit counts the same in any place: 225 and 15 both leave 1 when
    // divided by 14. The ranges give divisors from 3 to 99, within the limits of UnknownDigitTask.
    const auto divisor =
        static_cast<std::uint64_t>(draw.Chance(1, 2) ? divisorBase - 1
                                   : twoUnknowns     ? draw.Between(11, 99)
                                                     : draw.Between(3, 2 * divisorBase));
    // The draw does not look for a solution itself; UnknownDigitTask refuses numbers for which no
    // digit works, all digits work or two pairs tie.
    return UnknownDigitTask(numbers, divisor, greatest);
}

std::string TaskQuestion(const TUnknownDigitTask& task, std::string_view separator)
{
    // The count of different bases, not of operands, decides between the singular and plural
    // wording: two operands in base 15 are still in one system.
    const std::vector<int> bases = BasesOf(task.Numbers);
    const std::string divisor = std::to_string(task.Divisor);
    std::string text = "Операнды арифметического выражения записаны в " +
                       std::string(bases.size() == 1 ? "системе" : "системах") + " счисления с " +
                       BasesWords(bases) + ": " + ExpressionText(task, separator) + ". ";
    if (HasSecondUnknown(task)) {
        text += "В записи чисел переменными x и y обозначены допустимые в " +
                std::string(bases.size() == 1 ? "данной системе" : "данных системах") +
                " счисления неизвестные цифры. Определите значения x и y, при которых значение "
                "данного арифметического выражения будет " +
                (task.Greatest ? "наибольшим" : "наименьшим") + " и кратно " + divisor +
                ". Для найденных значений x и y";
    } else {
        text += "В записи чисел переменной x обозначена неизвестная цифра из алфавита " +
                (bases.size() == 1 ? std::to_string(bases.front()) + "-ричной"
                                   : std::string("соответствующей")) +
                " системы счисления. Определите " + (task.Greatest ? "наибольшее" : "наименьшее") +
                " значение x, при котором значение данного арифметического выражения кратно " +
                divisor + ". Для найденного значения x";
    }
    return text + " вычислите частное от деления значения арифметического выражения на " + divisor +
           " и укажите его в ответе в десятичной системе счисления. Основание системы счисления "
           "указывать не нужно.";
}

std::string TaskText(const TUnknownDigitTask& task, std::string_view separator, bool withAnswer)
{
    return TaskQuestion(task, separator) +
           " Ответ: " + tasks::Placeholder(task, separator, withAnswer);
}

std::string TaskSolutionText(const TUnknownDigitTask& task, std::string_view separator)
{
    std::string text;
    for (const TNumeral& numeral : task.Numbers)
        text += OperandLine(numeral);
    const bool pair = HasSecondUnknown(task);
    // The ranges of the digits come before the trials, as they tell where the lists of tried
    // values begin and end.
    text += BoundLine(task, 'x');
    if (pair)
        text += BoundLine(task, 'y');
    const TLinearSum sum = LinearSum(task.Numbers);
    text += ExpressionText(task, separator) + " = " + LinearText(sum) + "\n";
    text += pair ? TriedPairs(task, sum) : TriedX(task, sum);
    // SecondDigit is -1 in a task without y, which At takes as 0, so one call serves both kinds of
    // task.
    const std::uint64_t value = sum.At(task.Digit, task.SecondDigit);
    return text + "частное: " + std::to_string(value) + " : " + std::to_string(task.Divisor) +
           " = " + task.Answer + "\nОтвет: " + task.Answer + "\n";
}

} // namespace radix
