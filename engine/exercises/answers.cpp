#include "exercises/answers.h"

#include "numbers/digits.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace radix {
namespace {

// One character of UTF-8 text: its code point, or -1 for a byte that begins
// no well-formed sequence (that byte alone is taken then).
struct TCharacter
{
    std::int32_t CodePoint;
    std::size_t Length;
};

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

TCharacter NextCharacter(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    std::int32_t codePoint = 0;
    // The second byte's range rules out overlong forms, surrogates and values
    // above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {-1, 1};
    }
    if (text.size() - at < length)
        return {-1, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte) || (i == 1 && (byte < low || byte > high)))
            return {-1, 1};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {codePoint, length};
}

bool IsBlank(std::int32_t codePoint)
{
    return codePoint == ' ' || codePoint == '\t' || codePoint == 0x00A0 || codePoint == 0x2009 ||
           codePoint == 0x202F;
}

// Control characters, and the formatting ones that would change how the
// message around them looks (soft hyphen, zero widths, direction marks).
bool IsShownByCode(std::int32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) || codePoint == 0x00AD ||
           (codePoint >= 0x200B && codePoint <= 0x200F) ||
           (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2060 && codePoint <= 0x206F) || codePoint == 0xFEFF;
}

std::string ShownCharacter(std::string_view text, std::size_t at, const TCharacter& character)
{
    char code[16];
    if (character.CodePoint < 0) {
        std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(text[at]));
        return std::string("байт ") + code;
    }
    if (IsShownByCode(character.CodePoint)) {
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character.CodePoint));
        return std::string("символ ") + code;
    }
    return "«" + std::string(text.substr(at, character.Length)) + "»";
}

TAnswerReading Fault(TAnswerFault fault, std::size_t place, std::string character)
{
    TAnswerReading reading;
    reading.Fault = fault;
    reading.Place = place;
    reading.Character = std::move(character);
    return reading;
}

std::string WithoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

std::string WithoutTrailingZeros(std::string_view digits)
{
    const std::size_t last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? "" : std::string(digits.substr(0, last + 1));
}

// Marks the verdict at the first place where the learner's digits of a part
// leave the answer's; false when the part is right.
bool FindWrongDigit(TVerdict& verdict, const std::string& learner, const std::string& expected,
                    TNumberPart part)
{
    const std::size_t common = std::min(learner.size(), expected.size());
    std::size_t first = 0;
    while (first < common && learner[first] == expected[first])
        ++first;
    if (first == common && learner.size() == expected.size())
        return false;
    verdict.Part = part;
    verdict.Digit = first + 1;
    if (first < common)
        verdict.Kind = TVerdictKind::WrongDigit;
    else if (learner.size() > expected.size())
        verdict.Kind = TVerdictKind::ExtraDigits;
    else
        verdict.Kind = TVerdictKind::MissingDigits;
    return true;
}

std::string PartName(TNumberPart part)
{
    return part == TNumberPart::Whole ? "целой части" : "после точки";
}

std::string PlaceText(std::size_t place)
{
    return "на " + std::to_string(place) + "-м месте";
}

std::string NotANumberText(const TAnswerReading& reading, int base)
{
    switch (reading.Fault) {
    case TAnswerFault::Empty:
        return "ответ пустой";
    case TAnswerFault::NotADigit:
        return "не число в системе с основанием " + std::to_string(base) + " — " +
               reading.Character + " " + PlaceText(reading.Place);
    case TAnswerFault::SecondPoint:
        return "не число — второй разделитель " + reading.Character + " " +
               PlaceText(reading.Place);
    case TAnswerFault::MisplacedMinus:
        return "не число — минус " + PlaceText(reading.Place) + ", а не в начале";
    case TAnswerFault::NoDigits:
        return "не число — в ответе нет ни одной цифры";
    case TAnswerFault::None:
        break;
    }
    return "не число";
}

} // namespace

TAnswerReading ReadAnswer(std::string_view text, int base)
{
    TAnswerReading reading;
    bool anyCharacter = false;
    std::size_t place = 0;
    for (std::size_t at = 0; at < text.size();) {
        const TCharacter character = NextCharacter(text, at);
        ++place;
        const std::size_t here = at;
        at += character.Length;
        if (IsBlank(character.CodePoint))
            continue;
        anyCharacter = true;
        const bool anyDigit = !reading.WholeDigits.empty() || !reading.FractionDigits.empty();
        if (character.CodePoint == '-') {
            if (reading.Negative || anyDigit || reading.HasPoint)
                return Fault(TAnswerFault::MisplacedMinus, place, "«-»");
            reading.Negative = true;
        } else if (character.CodePoint == '.' || character.CodePoint == ',') {
            if (reading.HasPoint)
                return Fault(TAnswerFault::SecondPoint, place,
                             ShownCharacter(text, here, character));
            reading.HasPoint = true;
        } else {
            const int value = character.CodePoint < 0x80
                                  ? DigitValue(static_cast<char>(character.CodePoint))
                                  : -1;
            if (value < 0 || value >= base)
                return Fault(TAnswerFault::NotADigit, place, ShownCharacter(text, here, character));
            std::string& digits = reading.HasPoint ? reading.FractionDigits : reading.WholeDigits;
            digits.push_back(DigitSymbol(value));
        }
    }
    if (!anyCharacter)
        return Fault(TAnswerFault::Empty, 0, "");
    if (reading.WholeDigits.empty() && reading.FractionDigits.empty())
        return Fault(TAnswerFault::NoDigits, 0, "");
    return reading;
}

TVerdict CompareAnswer(std::string_view text, int base, std::string_view answer, int cutDigits)
{
    TVerdict verdict;
    verdict.Base = base;
    verdict.Reading = ReadAnswer(text, base);
    if (!verdict.Reading.IsNumber()) {
        verdict.Kind = TVerdictKind::NotANumber;
        return verdict;
    }
    const bool answerNegative = answer.starts_with('-');
    if (answerNegative)
        answer.remove_prefix(1);
    const std::size_t point = answer.find('.');
    const std::string expectedWhole = WithoutLeadingZeros(answer.substr(0, point));
    std::string expectedFraction =
        point == std::string_view::npos ? "" : std::string(answer.substr(point + 1));

    const TAnswerReading& reading = verdict.Reading;
    const std::string learnerWhole = WithoutLeadingZeros(reading.WholeDigits);
    std::string learnerFraction = reading.FractionDigits;
    // Zeros after the last digit of an answer that ends change nothing; an
    // answer cut after n digits has n digits.
    if (cutDigits == 0) {
        expectedFraction = WithoutTrailingZeros(expectedFraction);
        if (learnerFraction.size() > expectedFraction.size() &&
            learnerFraction.find_first_not_of('0', expectedFraction.size()) == std::string::npos)
            learnerFraction.resize(expectedFraction.size());
    }
    const bool learnerZero = learnerWhole == "0" && WithoutTrailingZeros(learnerFraction).empty();
    if (reading.Negative != answerNegative && !learnerZero) {
        verdict.Kind = TVerdictKind::WrongSign;
        return verdict;
    }
    if (FindWrongDigit(verdict, learnerWhole, expectedWhole, TNumberPart::Whole))
        return verdict;
    FindWrongDigit(verdict, learnerFraction, expectedFraction, TNumberPart::Fraction);
    return verdict;
}

TVerdict CheckAnswer(std::string_view text, const TExercise& exercise)
{
    return CompareAnswer(text, exercise.ToBase, exercise.Answer, exercise.CutDigits);
}

std::string VerdictText(const TVerdict& verdict)
{
    const std::string wrong = "Неверно: ";
    switch (verdict.Kind) {
    case TVerdictKind::Right:
        return "Верно";
    case TVerdictKind::WrongDigit:
        return wrong + std::to_string(verdict.Digit) + "-я цифра " + PartName(verdict.Part);
    case TVerdictKind::ExtraDigits:
        return wrong + "лишние цифры " +
               (verdict.Part == TNumberPart::Whole ? "в целой части" : "после точки");
    case TVerdictKind::MissingDigits:
        return wrong + "не хватает цифр " +
               (verdict.Part == TNumberPart::Whole ? "в целой части" : "после точки");
    case TVerdictKind::WrongSign:
        return wrong + (verdict.Reading.Negative ? "лишний минус" : "не хватает минуса");
    case TVerdictKind::NotANumber:
        return wrong + NotANumberText(verdict.Reading, verdict.Base);
    case TVerdictKind::WrongItem:
        return wrong + std::to_string(verdict.Digit) + "-е число списка";
    case TVerdictKind::ExtraItems:
        return wrong + "лишние числа в списке";
    case TVerdictKind::MissingItems:
        return wrong + "не хватает чисел в списке";
    case TVerdictKind::WrongColumn:
        return wrong + "цифра в " + std::to_string(verdict.Digit) + "-м столбце справа";
    }
    return wrong;
}

std::optional<TWorkingRow> WorkingRowOf(const TVerdict& verdict, const TExercise& exercise)
{
    if (exercise.Kind != TExerciseKind::FromDecimal ||
        (verdict.Kind != TVerdictKind::WrongDigit && verdict.Kind != TVerdictKind::MissingDigits))
        return std::nullopt;
    const std::size_t point = exercise.Answer.find('.');
    if (verdict.Part == TNumberPart::Fraction) {
        const std::size_t fractionDigits =
            point == std::string::npos ? 0 : exercise.Answer.size() - point - 1;
        if (verdict.Digit == 0 || verdict.Digit > fractionDigits)
            return std::nullopt;
        return TWorkingRow{TStepKind::Multiplication, verdict.Digit - 1};
    }
    // The first division gives the last whole digit; a whole part of zero takes none.
    const std::string whole = exercise.Answer.substr(0, point);
    const std::size_t wholeDigits = whole == "0" ? 0 : whole.size();
    if (verdict.Digit == 0 || verdict.Digit > wholeDigits)
        return std::nullopt;
    return TWorkingRow{TStepKind::Division, wholeDigits - verdict.Digit};
}

} // namespace radix
