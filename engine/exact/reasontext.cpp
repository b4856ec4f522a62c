/*
 * Puts into Russian sentences why a converted number comes out as it does. ExplainNumber collects
 * the facts in a fixed order, since each later comparison takes what an earlier step produced. The
 * three line builders then read the finished TExplanation without changing it, and ReasonLines and
 * ReasonText put their sentences together. SchoolFormText writes an expansion with its long parts
 * cut, and ShortenedPartsText gives the lengths of those same parts, so both have to cut at the
 * same limit.
 */
#include "exact/reasontext.h"

#include "exact/decimaltext.h"
#include "numbers/digits.h"
#include "numbers/positional.h"
#include "numbers/readers.h"

#include <stdexcept>

namespace radix {
namespace {

// The limit counts bytes, so the text must hold one byte per character before the cut. 60 digits
// stay whole, 61 become the first 60 and "…". ResultReason passes a whole result, whose sign and
// point count towards the limit too.
std::string Shortened(std::string_view digits)
{
    if (digits.size() <= MaxListedPeriodDigits)
        return std::string(digits);
    return std::string(digits.substr(0, MaxListedPeriodDigits)) + "…";
}

// "с первой", "со второй", …, "с 11-й": from which digit.
std::string FromDigitNumber(std::size_t number)
{
    return (number == 2 ? "со " : "с ") + DigitOrdinal(number);
}

std::string KindOf(const TExpansion& expansion)
{
    // The period has to be tested first: 1/3 in base 10 has no preperiod digits either, yet it is
    // no whole number.
    if (!expansion.Ends())
        return "бесконечная периодическая дробь";
    return expansion.PreperiodDigits.empty() ? "целое число" : "конечная дробь";
}

// "она" for a fraction, "оно" for a whole number, in the case asked.
struct TPronoun
{
    const char* Subject;
    const char* Locative;
};

TPronoun PronounOf(const TExpansion& expansion)
{
    // Must pick out whole numbers by the same test as KindOf, because the pronoun agrees in gender
    // with the noun chosen there.
    if (expansion.Ends() && expansion.PreperiodDigits.empty())
        return {"оно", "нём"};
    return {"она", "ней"};
}

// " (период из 5·10¹⁵ цифр)" when a part is shortened.
std::string LengthsNote(const TExpansion& expansion)
{
    const std::string lengths = ShortenedPartsText(expansion);
    return lengths.empty() ? "" : " (" + lengths + ")";
}

// "0,3 = 3/10", "10³⁰⁰", "−21".
std::string NumberAndFraction(const TExplanation& explanation)
{
    const TDecimalFraction& value = explanation.Number.Value;
    std::string text = DecimalValueText(value, explanation.Separator);
    if (value.TwoPower > 0 || value.FivePower > 0)
        text += " = " + CompactFractionText(value);
    return text;
}

std::string StoringReason(const TExplanation& explanation)
{
    const TStoredNearness& nearness = explanation.Nearness;
    const TExpansion& binary = nearness.Binary;
    const TPronoun pronoun = PronounOf(binary);
    const std::string number = NumberAndFraction(explanation);
    const std::string binaryText =
        KindOf(binary) + " " + SchoolFormText(binary, explanation.Separator) + LengthsNote(binary);
    if (nearness.Storing == TStoring::Exactly) {
        const std::string stored = number + " хранится точно: в двоичной системе это " + binaryText;
        // Fewer significant bits than whole digits means a whole number ending in zeros: 8 is
        // 1000₂, four digits with one significant bit. With a fraction the count would run past
        // the whole digits, so the neuter "нём" fits here. Zero has 0 of both and takes the
        // sentence below.
        if (nearness.SignificantBits < static_cast<std::int64_t>(binary.WholeDigits.size())) {
            return stored + ", значащих двоичных знаков в нём " +
                   std::to_string(nearness.SignificantBits) +
                   " (дальше нули), они помещаются в 53.";
        }
        return stored + ", " + pronoun.Subject + " помещается в 53 двоичных знака.";
    }
    std::string why;
    switch (nearness.Storing) {
    case TStoring::Periodic:
        why = std::string("в 53 двоичных знака ") + pronoun.Subject + " не помещается";
        break;
    case TStoring::TooManyBits:
        why = std::string("значащих двоичных знаков в ") + pronoun.Locative + " " +
              std::to_string(nearness.SignificantBits) + ", а в хранимом числе их 53";
        break;
    // TooSmall lands here, as Exactly has already returned. The lowest binary digit a double can
    // hold is worth 2⁻¹⁰⁷⁴.
    default:
        why = std::string(pronoun.Subject) +
              " слишком мала — у хранимого числа нет двоичных знаков дальше 1074-го после " +
              std::string(SeparatorName(explanation.Separator));
        break;
    }
    // Reached for inexact storing alone, so Sign is expected to be -1 or 1; a 0 would read as
    // "больше". For 0,1 the stored double is slightly larger.
    return number + ". В двоичной системе это " + binaryText + ": " + why +
           ", поэтому хранится ближайшее число, оно " + (nearness.Sign < 0 ? "меньше" : "больше") +
           " на ≈ " + ApproximateMagnitudeText(nearness.Difference, explanation.Separator) + ".";
}

std::string ExpansionReason(const TExplanation& explanation)
{
    const TExpansion& exact = explanation.Exact;
    return "Точно в системе с основанием " + std::to_string(exact.Base) + ": " +
           SchoolFormText(exact, explanation.Separator) + LengthsNote(exact) + ".";
}

std::string ResultReason(const TExplanation& explanation)
{
    const TResultAgreement& agreement = explanation.Agreement;
    const std::string result = "Результат " + Shortened(ResultInOurLines(agreement.Result));
    // Place is not consulted here: the converter works from the stored double, which in this case
    // is the typed number itself.
    if (explanation.Nearness.Storing == TStoring::Exactly)
        return result + " совпадает с точной записью во всех показанных цифрах.";
    const std::string stored = result + " переводит хранимое число";
    // An inexact double may still agree in every digit shown. In base 10, 0,1 is stored slightly
    // above its value and its ten cut digits match, while 0,3 is stored slightly below, is cut to
    // 2999999999 and differs from the first digit.
    switch (agreement.Place) {
    case TDifferencePlace::None:
        return stored + ", но во всех показанных цифрах совпадает с точной записью.";
    case TDifferencePlace::Sign:
        return stored + ", а это 0, поэтому у него нет знака «минус».";
    case TDifferencePlace::WholePart:
        return stored + ", поэтому отличается уже в целой части, " +
               FromDigitNumber(agreement.DigitNumber) + " цифры.";
    case TDifferencePlace::FractionPart:
        break;
    }
    // The results are written with a point whatever the separator typed.
    return stored + ", поэтому отличается " + FromDigitNumber(agreement.DigitNumber) +
           " цифры после " + std::string(SeparatorName(".")) + ".";
}

} // namespace

TExplanation ExplainNumber(std::string_view numberText, std::string_view decimalSeparator, int base)
{
    // Checked before the text is read, so a wrong base throws std::out_of_range even when the text
    // is no number.
    if (base < MinBase || base > MaxBase)
        throw std::out_of_range("base out of range");
    TExplanation explanation;
    explanation.Separator = SeparatorOrPoint(decimalSeparator);
    explanation.Number = ReadExactNumber(numberText, decimalSeparator);
    explanation.Nearness = StoredNearness(explanation.Number);
    // Nearness already holds the base 2 expansion, so it is reused, and Nearness has to be filled
    // before this line.
    explanation.Exact =
        base == 2 ? explanation.Nearness.Binary : ExpandExactly(explanation.Number, base);
    explanation.Agreement = CompareWithResult(explanation.Number, explanation.Exact);
    return explanation;
}

std::vector<std::string> ReasonLines(const TExplanation& explanation)
{
    return {StoringReason(explanation), ExpansionReason(explanation), ResultReason(explanation)};
}

std::string ReasonText(const TExplanation& explanation)
{
    std::string text = std::string(ReasonHeading) + "\n";
    for (const std::string& line : ReasonLines(explanation))
        text += line + "\n";
    return text;
}

std::string SchoolFormText(const TExpansion& expansion, std::string_view decimalSeparator)
{
    std::string text = expansion.Negative ? std::string(MinusSign) : "";
    text += expansion.WholeDigits.empty() ? "0" : Shortened(expansion.WholeDigits);
    // A period without a preperiod needs the separator as well, as in "0,(3)"; a whole number gets
    // none.
    if (!expansion.PreperiodDigits.empty() || !expansion.Ends()) {
        text += SeparatorOrPoint(decimalSeparator);
        text += Shortened(expansion.PreperiodDigits);
    }
    // PeriodDigits comes already limited, so its own length can't show that digits are left out;
    // PeriodCut tells that.
    if (!expansion.Ends())
        text += "(" + expansion.PeriodDigits + (expansion.PeriodCut() ? "…)" : ")");
    if (expansion.Base != 10)
        text += SubscriptNumber(expansion.Base);
    return text;
}

std::string ShortenedPartsText(const TExpansion& expansion)
{
    std::vector<std::string> parts;
    if (expansion.WholeDigits.size() > MaxListedPeriodDigits)
        parts.push_back("целая часть из " + DigitCountText(TNatural(expansion.WholeDigits.size())));
    // For an expansion that ends, the preperiod digits are the whole fraction, hence the other
    // name.
    if (expansion.PreperiodDigits.size() > MaxListedPeriodDigits)
        parts.push_back((expansion.Ends() ? "дробная часть из " : "предпериод из ") +
                        DigitCountText(expansion.PreperiodLength()));
    if (expansion.PeriodCut())
        parts.push_back(PeriodLengthText(expansion.PeriodLength));
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

} // namespace radix
