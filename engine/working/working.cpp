#include "working/working.h"

#include "exact/decimaltext.h"
#include "numbers/commands.h"
#include "numbers/digits.h"
#include "numbers/readers.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

namespace radix {
namespace {

// The value of digits in a base, read as one integer.
TNatural DigitsValue(std::string_view digits, int base)
{
    TNatural value;
    for (char symbol : digits)
        value.MultiplyAdd(static_cast<std::uint32_t>(base),
                          static_cast<std::uint32_t>(DigitValue(symbol)));
    return value;
}

// The divisions of a whole number by the base until the quotient is 0.
std::vector<TDivision> WholeDivisions(TNatural whole, int base)
{
    std::vector<TDivision> divisions;
    while (!whole.IsZero()) {
        TNatural dividend = whole;
        const auto remainder = static_cast<int>(whole.Divide(static_cast<std::uint32_t>(base)));
        divisions.push_back({std::move(dividend), whole, remainder});
    }
    return divisions;
}

// Keeps the first digits of the multiplications; what goes on past them is cut.
void CutFraction(TWorking& working, std::size_t digits)
{
    auto& rows = working.Steps.Multiplications;
    if (rows.size() <= digits)
        return;
    rows.resize(digits);
    working.FractionDigits.resize(digits);
    working.Steps.FractionCut = true;
}

// The stored double, its digits as the converter finds them, their value
// read back and how far it lies below the stored magnitude.
void WorkOutStored(TWorking& working, std::string_view numberText,
                   std::string_view decimalSeparator, std::size_t digits)
{
    assert(digits <= static_cast<std::size_t>(MaxFractionDigits));
    const int base = working.Base;
    TConversionState state;
    LoadNumber(state, numberText, decimalSeparator);
    working.Negative = state.Number < 0;
    ConvertToBase(state, base, &working.Steps);
    working.WholeDigits = state.WholeDigits;
    working.FractionDigits = state.FractionDigits;
    CutFraction(working, digits);
    state.FractionDigits = working.FractionDigits;
    working.Result = ComposeResult(state);
    working.Denominator = TNatural(1);
    working.Denominator.ShiftLeft(working.Steps.FractionScale);

    const TDyadic fraction = FractionMagnitude(state.FractionPart);
    TExactValue stored;
    stored.Whole = WholeMagnitude(state.WholePart);
    stored.Numerator = fraction.Numerator;
    stored.TwoPower = fraction.Scale;
    working.StoredMagnitude = stored;
    const std::string magnitude = ExactText(stored);
    working.StoredText = (working.Negative ? "-" : "") + magnitude;
    working.StoredExactly = magnitude == TypedMagnitudeText(numberText, decimalSeparator);

    // The check reads the digits back in the base, apart from the loops.
    const auto fractionDigits = static_cast<int>(working.FractionDigits.size());
    working.CheckValue.Whole = DigitsValue(working.WholeDigits, base);
    working.CheckValue.Numerator = DigitsValue(working.FractionDigits, base);
    working.CheckValue.Base = base;
    working.CheckValue.BasePower = fractionDigits;

    // stored fraction - shown fraction == (F * base^k - D * 2^s) / (2^s * base^k)
    TNatural difference = fraction.Numerator;
    for (int i = 0; i < fractionDigits; ++i)
        difference.MultiplyAdd(static_cast<std::uint32_t>(base));
    TNatural shown = working.CheckValue.Numerator;
    shown.ShiftLeft(fraction.Scale);
    if (shown > difference)
        throw std::logic_error("fraction digits above the stored fraction");
    difference.Subtract(shown);
    working.Shortfall.Numerator = std::move(difference);
    working.Shortfall.TwoPower = fraction.Scale;
    working.Shortfall.Base = base;
    working.Shortfall.BasePower = fractionDigits;
}

// The typed number's divisions and its exact fraction loop, up to the repeat
// or cut after a number of digits.
void WorkOutTyped(TWorking& working, TFractionReach reach)
{
    const TExplanation& explanation = working.Explanation();
    const TExpansion& exact = explanation.Exact;
    working.Negative = explanation.Number.Value.Negative;
    working.Steps.Divisions = WholeDivisions(explanation.Number.Whole, working.Base);
    working.Steps.Multiplications = exact.Rows;
    working.Denominator = exact.Denominator;
    working.WholeDigits = exact.WholeDigits;
    working.FractionDigits =
        (exact.PreperiodDigits + exact.PeriodDigits).substr(0, exact.Rows.size());
    if (reach.IsUpToTheRepeat()) {
        working.Steps.FractionCut = exact.RowsCut();
        working.Result = ExactResultText(exact);
        return;
    }
    const auto digits = static_cast<std::size_t>(reach.Digits);
    assert(digits <= MaxListedRows);
    // Past the repeat the rows of the period come again.
    auto& rows = working.Steps.Multiplications;
    if (exact.RepeatedRow) {
        const std::size_t first = *exact.RepeatedRow;
        const std::size_t period = exact.Rows.size() - first;
        while (rows.size() < digits)
            rows.push_back(exact.Rows[first + (rows.size() - first) % period]);
    }
    working.FractionDigits.clear();
    for (const TMultiplication& row : rows)
        working.FractionDigits += DigitSymbol(row.Digit);
    CutFraction(working, digits);
    // The fraction goes on past the digits unless it ends within them.
    working.Steps.FractionCut = !(exact.Ends() && exact.PreperiodDigits.size() <= digits);
    working.Result =
        (working.Negative ? "-" : "") + working.WholeDigits + "." + working.FractionDigits;
}

// The places after the separator of the typed number's fraction in plain
// decimal, as a notebook writes it, read off the digits as typed: the value
// is 0.digits·10^point, so the fraction's places are the digits after the
// first `point` of them, or after -point zeros; trailing zeros dropped, none
// for a whole number.
std::string TypedFractionPlacesAsTyped(const TWorking& working)
{
    const auto [digits, point] =
        SignificandOf(ParseNumberText(working.NumberText, working.DecimalSeparator));
    std::string places =
        point >= 0 ? digits.substr(std::min(static_cast<std::size_t>(point), digits.size()))
                   : std::string(static_cast<std::size_t>(-point), '0') + digits;
    places.erase(places.find_last_not_of('0') + 1);
    return places;
}

// Multiplies the fraction 0.places by base, as a notebook does it in decimal:
// the places become those of the product's fraction, trailing zeros
// dropped, and the product's whole part is returned.
int MultiplyPlaces(std::string& places, int base)
{
    int carry = 0;
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        const int value = (*place - '0') * base + carry;
        *place = static_cast<char>('0' + value % 10);
        carry = value / 10;
    }
    places.erase(places.find_last_not_of('0') + 1);
    return carry;
}

// The places of the typed number's fraction before row `at` of the
// multiplications, or after the last for `at` their count. Each row's
// fraction is the one the row before left: the first is the typed
// number's own, the others follow it by one multiplication of decimal digits
// each, with no conversion of a long value to decimal.
const std::string& TypedFractionPlaces(const TWorking& working, std::size_t at)
{
    [[maybe_unused]] const auto& rows = working.Steps.Multiplications;
    assert(at <= rows.size() && !rows.empty());
    auto& known = working.Made.FractionPlaces;
    if (known.empty())
        known.push_back(TypedFractionPlacesAsTyped(working));
    while (known.size() <= at) {
        std::string next = known.back();
        [[maybe_unused]] const int digit = MultiplyPlaces(next, working.Base);
        assert(digit == rows[known.size() - 1].Digit);
        known.push_back(std::move(next));
    }
    return known[at];
}

// A whole number and places after the separator ("0,3", "1,2", "0").
std::string WithPlaces(const TWorking& working, int whole, const std::string& places)
{
    std::string text = std::to_string(whole);
    if (places.empty())
        return text;
    return text + working.DecimalSeparator + places;
}

// The value of the fraction loop before row `at` (after the last for `at`
// their count) as the tables write it.
std::string FractionText(const TWorking& working, std::size_t at)
{
    const auto& rows = working.Steps.Multiplications;
    assert(at <= rows.size() && !rows.empty());
    if (working.Converted == TConverted::StoredNumber)
        return FractionValueText(at < rows.size() ? rows[at].Fraction : rows.back().Left,
                                 working.Steps.FractionScale, working.DecimalSeparator);
    return WithPlaces(working, 0, TypedFractionPlaces(working, at));
}

// The product of a row of the fraction loop, its digit and the fraction it leaves.
std::string ProductText(const TWorking& working, std::size_t row)
{
    const TMultiplication& step = working.Steps.Multiplications.at(row);
    if (working.Converted == TConverted::StoredNumber)
        return FractionValueText(step.Product, working.Steps.FractionScale,
                                 working.DecimalSeparator);
    return WithPlaces(working, step.Digit, TypedFractionPlaces(working, row + 1));
}

// An exact value and its approximation, with a minus for a stored value below
// zero (which always ends in decimal):
// "10 + 29524/59049" is the numbers 10 and 29524/59049 with the word "+"
// between them; "≈ 4,940656458·10⁻³²⁴" and "= 2⁻¹⁰⁷⁴" each stay whole.
TLine ValuePieces(const TExactValue& value, std::string_view separator, bool negative = false)
{
    const std::string sign = negative ? "-" : "";
    const std::string exact = ExactText(value, separator);
    TLine line;
    if (const auto plus = exact.find(" + "); plus != std::string::npos)
        line = {{exact.substr(0, plus), TPieceKind::Number},
                {"+"},
                {exact.substr(plus + 3), TPieceKind::Number}};
    else
        line = {{sign + exact, TPieceKind::Number}};
    const std::string approximation = ApproximationText(value, separator);
    if (approximation.empty())
        return line;
    constexpr std::string_view About = "≈ ";
    constexpr std::string_view Power = " = ";
    const auto power = approximation.find(Power);
    line.push_back(
        {std::string(About) + sign + approximation.substr(About.size(), power - About.size())});
    if (power != std::string::npos)
        line.push_back({"= " + sign + approximation.substr(power + Power.size())});
    return line;
}

bool Typed(const TWorking& working)
{
    return working.Converted == TConverted::TypedNumber;
}

TLine NumberLine(const TWorking& working)
{
    TLine line = {{"Число:"}, {working.NumberText, TPieceKind::Number}};
    if (!Typed(working))
        return line;
    const TDecimalFraction& value = working.Explanation().Number.Value;
    if (value.TwoPower > 0 || value.FivePower > 0) {
        line.push_back({"="});
        line.push_back({CompactFractionText(value), TPieceKind::Number});
    }
    return line;
}

TLine StoredLine(const TWorking& working)
{
    if (Typed(working))
        return {};
    if (working.StoredExactly)
        return {{"хранится точно"}};
    TLine line = {{"хранится как"}};
    Append(line, ValuePieces(working.StoredMagnitude, working.DecimalSeparator, working.Negative));
    return line;
}

std::string SignLine(const TWorking& working)
{
    return working.Negative ? "Число отрицательное: переводится его модуль, а знак минус "
                              "ставится перед результатом."
                            : "";
}

std::vector<TLine> ReasonLinesInPieces(const TExplanation& explanation)
{
    std::vector<TLine> lines;
    for (const std::string& line : ReasonLines(explanation))
        lines.push_back(ValueWords(line));
    return lines;
}

std::string DivisionsHeading(const TWorking& working)
{
    const auto& divisions = working.Steps.Divisions;
    if (divisions.empty())
        return {};
    return "Целая часть " + divisions.front().Dividend.DecimalText() + ": делим на " +
           std::to_string(working.Base) + ", пока частное не станет 0";
}

TLine WholeDigitsLine(const TWorking& working)
{
    if (working.Steps.Divisions.empty())
        return Words(working.AsExercise
                         ? std::string("Целая часть равна 0: целая часть ответа 0.")
                         : "Целая часть равна 0: цифр до " +
                               std::string(SeparatorName(working.DecimalSeparator)) + " нет.");
    TLine line = Words("Цифры — остатки снизу вверх:");
    line.push_back({working.WholeDigits, TPieceKind::Number});
    return line;
}

std::string MultiplicationsHeading(const TWorking& working)
{
    const auto& multiplications = working.Steps.Multiplications;
    if (multiplications.empty())
        return {};
    return "Дробная часть " + FractionText(working, 0) + ": умножаем на " +
           std::to_string(working.Base) + ", целая часть произведения — очередная цифра";
}

TLine FractionDigitsLine(const TWorking& working)
{
    if (working.Steps.Multiplications.empty())
        return {};
    TLine line = Words("Цифры — целые части произведений, сверху вниз:");
    line.push_back({working.FractionDigits, TPieceKind::Number});
    return line;
}

std::optional<TRepeatMark> RepeatMark(const TWorking& working, TFractionReach reach)
{
    if (!Typed(working) || !reach.IsUpToTheRepeat() || !working.Exact().RepeatedRow)
        return std::nullopt;
    TRepeatMark mark;
    mark.Row = *working.Exact().RepeatedRow;
    mark.Seen = "уже было в строке " + std::to_string(mark.Row + 1);
    mark.Text = FractionText(working, working.Steps.Multiplications.size()) + " " + mark.Seen +
                ": дальше цифры повторяются";
    return mark;
}

// "Период — цифры строк 2–5: 0011.", "Период — цифра строки 1: 1.": where
// the period's digits stand.
std::string PeriodRowsText(const TExpansion& expansion)
{
    const std::size_t first = *expansion.RepeatedRow + 1;
    const std::size_t last = expansion.Rows.size();
    if (first == last)
        return "Период — цифра строки " + std::to_string(last) + ": " + expansion.PeriodDigits +
               ".";
    return "Период — цифры строк " + std::to_string(first) + "–" + std::to_string(last) + ": " +
           expansion.PeriodDigits + ".";
}

// The typed number's rows stop at MaxListedRows before the fraction ends or
// comes back: how it goes on.
std::string ListedRowsEndText(const TExpansion& exact)
{
    const std::string shown = "Показаны первые " + std::to_string(exact.Rows.size()) +
                              " умножений; дальше они идут так же";
    if (exact.Ends())
        return shown + ", пока дробная часть не станет равна нулю (дробная часть из " +
               DigitCountText(exact.PreperiodLength()) + ").";
    const std::string preperiod =
        exact.PreperiodLength().IsZero()
            ? ""
            : "предпериод из " + DigitCountText(exact.PreperiodLength()) + ", ";
    return shown + ": " + preperiod + PeriodLengthText(exact.PeriodLength) +
           ", цифры периода повторяются без конца.";
}

std::string FractionEndLine(const TWorking& working, TFractionReach reach)
{
    if (working.Steps.Multiplications.empty())
        return "Дробной части нет.";
    if (working.Repeat)
        return working.Repeat->Text + ". " + PeriodRowsText(working.Exact());
    if (!working.Steps.FractionCut)
        return "Дробная часть стала равна нулю, перевод закончен.";
    if (reach.IsUpToTheRepeat())
        return ListedRowsEndText(working.Exact());
    return "После " + DigitOrdinal(static_cast<std::size_t>(reach.Digits)) +
           " цифры перевод остановлен: остальные цифры отброшены, без округления.";
}

// "Результат: 1010.1 (основание 2)"; a period cut after its first digits is
// followed by its length, written short where it is a long power:
// ".(…) (основание 2) — период из ≈3,9·10²⁰⁹ цифр".
// "Ответ: 0,44₈": the answer of an exercise as the exercise writes numbers.
TLine AnswerLine(const TWorking& working)
{
    std::string digits = working.Result;
    if (!digits.empty() && digits.back() == '.')
        digits.pop_back();
    if (!digits.empty() && digits.front() == '.')
        digits.insert(0, "0");
    const std::size_t point = digits.find('.');
    if (point != std::string::npos)
        digits.replace(point, 1, SeparatorOrPoint(working.DecimalSeparator));
    return {{"Ответ:"}, {digits + SubscriptNumber(working.Base), TPieceKind::Number}};
}

TLine ResultLine(const TWorking& working)
{
    if (working.AsExercise)
        return AnswerLine(working);
    const std::string& result = working.Result;
    const auto length = result.find(" — "); // only after a period cut
    TLine line = {{"Результат:"},
                  {ResultInOurLines(result.substr(0, length)), TPieceKind::Number},
                  {"(основание " + std::to_string(working.Base) + ")"}};
    if (length != std::string::npos)
        Append(line, ValueWords("— " + PeriodLengthText(working.Exact().PeriodLength)));
    return line;
}

TLine CheckLine(const TWorking& working)
{
    if (Typed(working))
        return {};
    TLine line = {{"Проверка:"}};
    for (const TLinePiece& piece : Words(PlaceValuesText(working)))
        line.push_back({piece.Text, piece.Text == "+" ? TPieceKind::Word : TPieceKind::Term});
    line.push_back({"="});
    Append(line, ValuePieces(working.CheckValue, working.DecimalSeparator));
    return line;
}

// What the result is against the number converted: that number, or less
// than it by what was cut. A number below zero is worked on its magnitude.
TLine ValueLine(const TWorking& working, TFractionReach reach)
{
    const bool typed = Typed(working);
    const std::string number = typed ? "введённое число" : "хранимое число";
    const std::string magnitude = !working.Negative ? number
                                  : typed           ? "модуль введённого числа"
                                                    : "модуль хранимого числа";
    // The typed number's period in parentheses is the number exactly.
    if (!working.Steps.FractionCut || (typed && reach.IsUpToTheRepeat())) {
        TLine line = Words("Это в точности " + (typed ? number : magnitude));
        if (typed)
            line.push_back(
                {CompactFractionText(working.Explanation().Number.Value), TPieceKind::Number});
        line.back().Text += ".";
        return line;
    }
    TLine line = Words("Это меньше, чем " + magnitude + ", на");
    if (typed)
        line.push_back(
            {FractionText(working, working.Steps.Multiplications.size()) + "·" +
                 std::to_string(working.Base) +
                 SuperscriptNumber(-static_cast<long long>(working.FractionDigits.size())),
             TPieceKind::Number});
    else
        Append(line, ValuePieces(working.Shortfall, working.DecimalSeparator));
    line.back().Text += ".";
    return line;
}

TWorkingLines LinesOf(const TWorking& working, TFractionReach reach)
{
    TWorkingLines lines;
    lines.Heading = "Ход перевода в систему с основанием " + std::to_string(working.Base) +
                    (Typed(working) ? ": введённое число точно" : "");
    lines.Number = NumberLine(working);
    lines.Stored = StoredLine(working);
    lines.Sign = SignLine(working);
    if (working.WithReasons)
        lines.Reason = ReasonLinesInPieces(working.Explanation());
    lines.DivisionsHeading = DivisionsHeading(working);
    lines.WholeDigits = WholeDigitsLine(working);
    lines.MultiplicationsHeading = MultiplicationsHeading(working);
    lines.FractionDigits = FractionDigitsLine(working);
    lines.FractionEnd = FractionEndLine(working, reach);
    lines.Result = ResultLine(working);
    lines.Check = CheckLine(working);
    lines.Value = ValueLine(working, reach);
    return lines;
}

} // namespace

TWorking WorkOut(std::string_view numberText, std::string_view decimalSeparator, int base,
                 TConverted converted, TFractionReach reach)
{
    assert(reach.Digits >= 0);
    assert(converted == TConverted::TypedNumber || !reach.IsUpToTheRepeat());
    TWorking working;
    working.NumberText = numberText;
    working.DecimalSeparator = SeparatorOrPoint(decimalSeparator);
    working.Base = base;
    working.Converted = converted;
    working.Reach = reach;
    if (converted == TConverted::StoredNumber) {
        WorkOutStored(working, numberText, decimalSeparator,
                      static_cast<std::size_t>(reach.Digits));
    } else {
        working.Made.Explanation = ExplainNumber(numberText, decimalSeparator, base);
        WorkOutTyped(working, reach);
    }
    working.Repeat = RepeatMark(working, reach);
    return working;
}

const TExplanation& TWorking::Explanation() const
{
    if (!Made.Explanation)
        Made.Explanation = ExplainNumber(NumberText, DecimalSeparator, Base);
    return *Made.Explanation;
}

const TWorkingLines& TWorking::Lines() const
{
    if (!Made.Lines)
        Made.Lines = LinesOf(*this, Reach);
    return *Made.Lines;
}

const std::array<std::string, 4>& StepHeadings(TStepKind kind)
{
    static const std::array<std::string, 4> divisions = {"Делимое", "Частное", "Остаток", "Цифра"};
    static const std::array<std::string, 4> multiplications = {"Дробь", "Произведение", "Цифра",
                                                               "Остаётся"};
    return kind == TStepKind::Division ? divisions : multiplications;
}

std::size_t StepCount(const TWorking& working, TStepKind kind)
{
    return kind == TStepKind::Division ? working.Steps.Divisions.size()
                                       : working.Steps.Multiplications.size();
}

TStepTexts StepTexts(const TWorking& working, TStepKind kind, std::size_t row)
{
    if (kind == TStepKind::Division) {
        const TDivision& step = working.Steps.Divisions.at(row);
        return {step.Dividend.DecimalText(), step.Quotient.DecimalText(),
                std::to_string(step.Remainder), DigitSymbolText(step.Remainder)};
    }
    const TMultiplication& step = working.Steps.Multiplications.at(row);
    return {FractionText(working, row), ProductText(working, row), DigitSymbolText(step.Digit),
            FractionText(working, row + 1)};
}

std::string PlaceValuesText(const TWorking& working)
{
    const std::string base = std::to_string(working.Base);
    const std::string digits = working.WholeDigits + working.FractionDigits;
    if (digits.empty())
        return "0";
    auto position = static_cast<int>(working.WholeDigits.size());
    std::string text;
    for (char digit : digits) {
        if (!text.empty())
            text += " + ";
        text += std::to_string(DigitValue(digit)) + "·" + base + SuperscriptNumber(--position);
    }
    return text;
}

} // namespace radix
