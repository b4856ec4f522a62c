#include "exercises/kinds/arithmetic.h"

#include "exercises/tasks/taskanswers.h"
#include "exercises/tasks/tasktexts.h"
#include "numbers/digits.h"

#include <algorithm>
#include <cassert>

namespace radix {
namespace {

using tasks::Minus;
using tasks::Times;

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

struct TOperandRanges
{
    std::uint64_t FirstLow, FirstHigh, SecondLow, SecondHigh;
};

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

std::vector<int> DigitsFromLowest(const std::string& digits)
{
    std::vector<int> values;
    for (auto symbol = digits.rbegin(); symbol != digits.rend(); ++symbol)
        values.push_back(DigitValue(*symbol));
    return values;
}

// The marks over the columns, the lowest column last: "1 1 " as a text of
// one character a column, width columns wide.
std::string MarkRow(const std::vector<std::string>& marks, std::size_t width)
{
    std::string row;
    for (std::size_t column = width; column-- > 0;)
        row += column < marks.size() && !marks[column].empty() ? marks[column] : " ";
    return row;
}

std::string RightAligned(const std::string& text, std::size_t width)
{
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

std::string WithoutTrailingBlanks(std::string line)
{
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// A carried digit as a small raised one ("¹", "ᴬ"), so that a row of
// carries never reads as a row of the column.
std::string CarryMark(int carry)
{
    static constexpr const char* Letters[] = {"ᴬ", "ᴮ", "ᶜ", "ᴰ", "ᴱ", "ᶠ"};
    assert(carry > 0 && carry < 16);
    return carry < 10 ? SuperscriptNumber(carry) : Letters[carry - 10];
}

// The carries of a column sum of rows (digits lowest first, each already
// moved to its columns): the digit carried into each column, 0 for none.
std::vector<int> SumCarryDigits(const std::vector<std::vector<int>>& rows, int base)
{
    std::size_t columns = 0;
    for (const std::vector<int>& row : rows)
        columns = std::max(columns, row.size());
    std::vector<int> carries(columns + 1, 0);
    int carry = 0;
    for (std::size_t i = 0; i < columns; ++i) {
        int sum = carry;
        for (const std::vector<int>& row : rows)
            sum += i < row.size() ? row[i] : 0;
        carry = sum / base;
        carries[i + 1] = carry;
    }
    return carries;
}

// The carries of a product by one digit, into the columns of the product.
std::vector<int> ProductCarryDigits(const std::vector<int>& digits, int digit, int base)
{
    std::vector<int> carries(digits.size() + 1, 0);
    int carry = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        carry = (digits[i] * digit + carry) / base;
        carries[i + 1] = carry;
    }
    return carries;
}

// The borrows of a difference: 1 for each column lent from.
std::vector<int> BorrowDigits(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<int> borrows(a.size() + 1, 0);
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        borrow = a[i] - (i < b.size() ? b[i] : 0) - borrow < 0 ? 1 : 0;
        borrows[i + 1] = borrow;
    }
    return borrows;
}

// The marks over the columns: the digit carried, over the column it goes into.
std::vector<std::string> CarryMarks(const std::vector<int>& carries)
{
    std::vector<std::string> marks(carries.size());
    for (std::size_t i = 0; i < carries.size(); ++i)
        if (carries[i] > 0)
            marks[i] = CarryMark(carries[i]);
    return marks;
}

std::vector<std::string> SumCarries(const std::vector<std::vector<int>>& rows, int base)
{
    return CarryMarks(SumCarryDigits(rows, base));
}

std::vector<std::string> ProductCarries(const std::vector<int>& digits, int digit, int base)
{
    return CarryMarks(ProductCarryDigits(digits, digit, base));
}

// "·" over each digit lent from.
std::vector<std::string> Borrows(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<std::string> marks;
    for (int borrow : BorrowDigits(a, b))
        marks.push_back(borrow > 0 ? "·" : "");
    return marks;
}

// Marks moved up `places` columns, as a partial product is.
std::vector<std::string> Shifted(std::vector<std::string> marks, std::size_t places)
{
    marks.insert(marks.begin(), places, "");
    return marks;
}

std::string MarkLine(const std::vector<std::string>& marks, std::size_t width)
{
    const std::string line = WithoutTrailingBlanks(MarkRow(marks, width));
    return line.empty() ? "" : line + "\n";
}

std::string Rule(std::size_t width)
{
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
    std::size_t Places = 0;
    std::vector<std::string> Carries;
};

std::vector<TPartialProduct> PartialProducts(const TArithmeticTask& task)
{
    const std::vector<int> a = DigitsFromLowest(task.Numbers[0].Digits);
    const std::vector<int> b = DigitsFromLowest(task.Numbers[1].Digits);
    std::vector<TPartialProduct> partials;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const TArithmeticTask product = ArithmeticTask(task.Numbers[0], TOperation::Multiply,
                                                       {DigitSymbolText(b[i]), task.Base});
        partials.push_back({b[i] == 0 ? std::string(a.size(), '0') : product.Answer, i,
                            Shifted(ProductCarries(a, b[i], task.Base), i)});
    }
    return partials;
}

// A partial product's digits, lowest first, moved up to its columns.
std::vector<int> ShiftedDigits(const TPartialProduct& partial)
{
    std::vector<int> digits = DigitsFromLowest(partial.Digits);
    digits.insert(digits.begin(), partial.Places, 0);
    return digits;
}

// The sum of two rows of digits, lowest first, without high zeros.
std::vector<int> RowSum(const std::vector<int>& a, const std::vector<int>& b, int base)
{
    std::vector<int> sum(std::max(a.size(), b.size()) + 1, 0);
    int carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const int column = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        sum[i] = column % base;
        carry = column / base;
    }
    while (sum.size() > 1 && sum.back() == 0)
        sum.pop_back();
    return sum;
}

std::string RowText(const std::vector<int>& digits)
{
    std::string text;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        text.push_back(DigitSymbol(*digit));
    return text;
}

// A carry of the column work (a borrow in a difference): the column it goes
// into (the column lent from), from 0 at the right, and the digit carried.
struct TColumnCarry
{
    std::size_t Column = 0;
    int Digit = 0;
};

// Every carry of the task's column, as ColumnText writes them: a product's of
// each partial product and of each addition of them.
std::vector<TColumnCarry> ColumnCarries(const TArithmeticTask& task)
{
    const std::vector<int> a = DigitsFromLowest(task.Numbers[0].Digits);
    const std::vector<int> b = DigitsFromLowest(task.Numbers[1].Digits);
    std::vector<TColumnCarry> carries;
    const auto take = [&carries](const std::vector<int>& digits, std::size_t places) {
        for (std::size_t i = 0; i < digits.size(); ++i)
            if (digits[i] > 0)
                carries.push_back({i + places, digits[i]});
    };
    switch (task.Operation) {
    case TOperation::Add:
        take(SumCarryDigits({a, b}, task.Base), 0);
        break;
    case TOperation::Subtract:
        take(BorrowDigits(a, b), 0);
        break;
    case TOperation::Multiply: {
        if (b.size() == 1) {
            take(ProductCarryDigits(a, b.front(), task.Base), 0);
            break;
        }
        const std::vector<TPartialProduct> partials = PartialProducts(task);
        std::vector<int> sum;
        for (std::size_t i = 0; i < partials.size(); ++i) {
            take(ProductCarryDigits(a, b[i], task.Base), i);
            const std::vector<int> row = ShiftedDigits(partials[i]);
            if (i > 0)
                take(SumCarryDigits({sum, row}, task.Base), 0);
            sum = i == 0 ? row : RowSum(sum, row, task.Base);
        }
        break;
    }
    }
    return carries;
}

// The learner's whole digits against the answer's, right-aligned, from the
// lowest column up; the answer is wrong.
void MarkLowestWrongColumn(TVerdict& verdict, const std::string& answer)
{
    const std::string& typed = verdict.Reading.WholeDigits;
    const std::size_t first = typed.find_first_not_of('0');
    const std::string learner = first == std::string::npos ? "0" : typed.substr(first);
    const std::size_t common = std::min(learner.size(), answer.size());
    for (std::size_t column = 1; column <= common; ++column) {
        if (learner[learner.size() - column] != answer[answer.size() - column]) {
            verdict.Kind = TVerdictKind::WrongColumn;
            verdict.Digit = column;
            return;
        }
    }
    verdict.Kind =
        learner.size() < answer.size() ? TVerdictKind::MissingDigits : TVerdictKind::ExtraDigits;
    verdict.Part = TNumberPart::Whole;
    verdict.Digit = common + 1;
}

} // namespace

TArithmeticTask ArithmeticTask(const TNumeral& first, TOperation operation, const TNumeral& second)
{
    tasks::Require(tasks::IsBinaryOctalOrHex(first.Base) && first.Base == second.Base,
                   "both in base 2, 8 or 16");
    tasks::Require(tasks::IsWholeNumeral(first) && tasks::IsWholeNumeral(second), "whole numbers");
    const std::uint64_t a = tasks::PlainValue(first).Whole;
    const std::uint64_t b = tasks::PlainValue(second).Whole;
    tasks::Require(operation != TOperation::Subtract || a >= b, "a difference below zero");
    const std::uint64_t result = operation == TOperation::Add        ? a + b
                                 : operation == TOperation::Subtract ? a - b
                                                                     : a * b;
    TArithmeticTask task;
    task.Answer = tasks::WholeDigits(result, first.Base);
    task.AnswerBase = first.Base;
    task.Numbers = {first, second};
    task.Operation = operation;
    task.Base = first.Base;
    return task;
}

TArithmeticTask DrawArithmeticTask(TDraw& draw, TExerciseLevel /*level*/)
{
    const int base = tasks::DrawBinaryOctalHex(draw, 1).front();
    const auto operation = static_cast<TOperation>(draw.Between(0, 2));
    const TOperandRanges ranges = OperandRanges(operation, base);
    std::uint64_t first = draw.Between(ranges.FirstLow, ranges.FirstHigh);
    std::uint64_t second = draw.Between(ranges.SecondLow, ranges.SecondHigh);
    if (operation == TOperation::Subtract && first < second)
        std::swap(first, second);
    return ArithmeticTask({tasks::WholeDigits(first, base), base}, operation,
                          {tasks::WholeDigits(second, base), base});
}

std::string TaskText(const TArithmeticTask& task, std::string_view separator, bool withAnswer)
{
    return tasks::NumeralText(task.Numbers[0], separator) + " " + OperationSign(task.Operation) +
           " " + tasks::NumeralText(task.Numbers[1], separator) + " = " +
           tasks::Placeholder(task, separator, withAnswer) + SubscriptNumber(task.Base);
}

std::string TaskSolutionText(const TArithmeticTask& task, std::string_view /*separator*/)
{
    return ColumnText(task);
}

std::string ColumnText(const TArithmeticTask& task)
{
    const std::string& first = task.Numbers[0].Digits;
    const std::string& second = task.Numbers[1].Digits;
    const std::vector<int> a = DigitsFromLowest(first);
    const std::vector<int> b = DigitsFromLowest(second);
    const bool multiply = task.Operation == TOperation::Multiply;
    const std::vector<TPartialProduct> partials =
        multiply && b.size() > 1 ? PartialProducts(task) : std::vector<TPartialProduct>{};
    std::size_t width = std::max({first.size(), second.size(), task.Answer.size()});
    for (const TPartialProduct& partial : partials)
        width = std::max(width, partial.Digits.size() + partial.Places);
    ++width; // the sign's column
    std::string text;
    if (task.Operation == TOperation::Add)
        text += MarkLine(SumCarries({a, b}, task.Base), width);
    else if (task.Operation == TOperation::Subtract)
        text += MarkLine(Borrows(a, b), width);
    text += RightAligned(first, width) + "\n";
    text += OperationSign(task.Operation) + RightAligned(second, width - 1) + "\n";
    text += Rule(width);
    // A product's carries stand over the row they go into: each partial
    // product's over it, an addition's over its sum. The partial products are
    // added two at a time, each sum a row of its own, so that every row is a
    // record of the base and every carry one of its digits.
    std::vector<std::string> resultCarries;
    if (multiply && partials.empty())
        resultCarries = ProductCarries(a, b.front(), task.Base);
    std::vector<int> sum;
    for (std::size_t i = 0; i < partials.size(); ++i) {
        const TPartialProduct& partial = partials[i];
        text += MarkLine(partial.Carries, width) +
                RightAligned(partial.Digits, width - partial.Places) + "\n";
        const std::vector<int> row = ShiftedDigits(partial);
        if (i == 0) {
            sum = row;
            continue;
        }
        text += Rule(width);
        const std::vector<std::string> carries = SumCarries({sum, row}, task.Base);
        sum = RowSum(sum, row, task.Base);
        if (i + 1 == partials.size())
            resultCarries = carries;
        else
            text += MarkLine(carries, width) + RightAligned(RowText(sum), width) + "\n";
    }
    return text + MarkLine(resultCarries, width) + RightAligned(task.Answer, width) + "\n";
}

TVerdict CheckTaskAnswer(std::string_view text, const TArithmeticTask& task)
{
    TVerdict verdict = CompareAnswer(text, task.AnswerBase, task.Answer, 0);
    if (verdict.Reading.IsNumber() && !verdict.Reading.HasPoint && !verdict.IsRight() &&
        verdict.Kind != TVerdictKind::WrongSign)
        MarkLowestWrongColumn(verdict, task.Answer);
    return verdict;
}

std::optional<TNamedMistake> TaskMistake(const TArithmeticTask& task, const TVerdict& verdict)
{
    const std::optional<std::string> learner = PlainWholeNumber(verdict.Reading);
    if (!learner)
        return std::nullopt;
    const std::uint64_t a = NumeralValue(task.Numbers[0]);
    const std::uint64_t b = NumeralValue(task.Numbers[1]);
    const bool subtract = task.Operation == TOperation::Subtract;
    const std::uint64_t answer = task.Operation == TOperation::Add ? a + b
                                 : subtract                        ? a - b
                                                                   : a * b;
    // A carry left out takes its digit times its column's place off the
    // result; a column lent from and not lowered leaves one place more.
    for (const TColumnCarry& carry : ColumnCarries(task)) {
        const std::uint64_t place =
            SmallPower(static_cast<std::uint64_t>(task.Base), static_cast<int>(carry.Column));
        const std::uint64_t wrong =
            subtract ? answer + place : answer - static_cast<std::uint64_t>(carry.Digit) * place;
        if (tasks::WholeDigits(wrong, task.Base) == *learner) {
            TNamedMistake mistake;
            mistake.Kind = subtract ? TMistake::ForgottenBorrow : TMistake::ForgottenCarry;
            mistake.Column = carry.Column + 1;
            return mistake;
        }
    }
    return std::nullopt;
}

} // namespace radix
