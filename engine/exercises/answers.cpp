/*
 * Reads what a learner typed, judges it against the right answer and words the outcome in Russian.
 * The text is split into characters with their places, and a reader for the kind of answer turns
 * them into digits or stops at the first fault. The comparing functions turn that reading into a
 * TVerdict, whose kind and position VerdictText later puts into words and WorkingRowOf traces back
 * to a row of the working. Nothing is shared between calls: the verdict carries all that the later
 * steps need, and the meaning of its Digit depends on its Kind.
 */
#include "exercises/answers.h"

#include "exercises/exercisetexts.h"
#include "memory/integercodes.h"
#include "numbers/characters.h"
#include "numbers/digits.h"
#include "numbers/readers.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace radix {
namespace {

// Space, tab, no-break space, thin space and narrow no-break space, the ones used to group digits.
// A line break is not among them, so the readers report it as a wrong character.
bool IsBlank(std::int32_t codePoint)
{
    return codePoint == ' ' || codePoint == '\t' || codePoint == 0x00A0 || codePoint == 0x2009 ||
           codePoint == 0x202F;
}

// A byte that could not be decoded has no character to quote, so its value is shown, as in "байт
// 0xFF". The cast to unsigned char keeps a negative char from being widened into a long run of F
// digits.
std::string ShownCharacter(std::string_view text, std::size_t at, const TCharacter& character)
{
    if (character.CodePoint >= 0)
        return QuotedCharacter(static_cast<char32_t>(character.CodePoint));
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(text[at]));
    return std::string("байт ") + code;
}

// Builds a new reading, so digits collected before the fault are dropped. The code point matters
// to IsAttempt, which tells a digit of another base from a stray sign by it; callers that leave it
// at -1 give nothing to tell apart.
TAnswerReading Fault(TAnswerFault fault, std::size_t place, std::string character,
                     std::int32_t codePoint = -1)
{
    TAnswerReading reading;
    reading.Fault = fault;
    reading.Place = place;
    reading.Character = std::move(character);
    reading.CodePoint = codePoint;
    return reading;
}

// The minus as a pupil types it: the hyphen, the minus sign or the en dash.
bool IsMinus(std::int32_t codePoint)
{
    return codePoint == '-' || codePoint == 0x2212 || codePoint == 0x2013;
}

// A character of the learner's text: its code point (-1 for a byte that is
// not UTF-8), its place counted in characters from 1, and how a message shows it.
struct TTypedCharacter
{
    std::int32_t CodePoint = 0;
    std::size_t Place = 0;
    std::string Shown;
    bool IsBlank() const { return radix::IsBlank(CodePoint); }
};

// Places count characters, not bytes, so that a message matches what the learner sees: in "1Ж2"
// the last digit is at place 3, though it is the fourth byte. The loop relies on NextCharacter
// giving a Length above zero, also for a byte that is not UTF-8.
std::vector<TTypedCharacter> TypedCharacters(std::string_view text)
{
    std::vector<TTypedCharacter> characters;
    for (std::size_t at = 0; at < text.size();) {
        const TCharacter character = NextCharacter(text, at);
        characters.push_back(
            {character.CodePoint, characters.size() + 1, ShownCharacter(text, at, character)});
        at += character.Length;
    }
    return characters;
}

// Marks the verdict at the first place where the learner's whole digits
// leave the answer's; false when they are right.
bool FindWrongWholeDigit(TVerdict& verdict, const std::string& learner, const std::string& expected)
{
    // Both numbers must come without leading zeros, or equal values would differ. A differing
    // digit counts before a differing length: "101" against "1101" is a wrong 2nd digit, while
    // "10" against "101" agrees as far as it goes and is missing digits from the 3rd.
    const std::size_t common = std::min(learner.size(), expected.size());
    std::size_t first = 0;
    while (first < common && learner[first] == expected[first])
        ++first;
    if (first == common && learner.size() == expected.size())
        return false;
    verdict.Part = TNumberPart::Whole;
    verdict.Digit = first + 1;
    if (first < common)
        verdict.Kind = TVerdictKind::WrongDigit;
    else if (learner.size() > expected.size())
        verdict.Kind = TVerdictKind::ExtraDigits;
    else
        verdict.Kind = TVerdictKind::MissingDigits;
    return true;
}

// Marks the verdict at the first fraction digit of the learner's that leaves
// the answer's, or where the learner's digits stop short of the value. Beyond
// the answer's digits a zero changes nothing and any other digit is extra;
// zeros alone past a cut leave the value of the cut answer.
void JudgeFraction(TVerdict& verdict, const std::string& learner, const std::string& expected,
                   int cutDigits)
{
    // Kind stays untouched when nothing is wrong, so the verdict has to come in as a right one. A
    // cutDigits of 0 means the expected fraction is complete.
    verdict.Part = TNumberPart::Fraction;
    const auto cut = static_cast<std::size_t>(cutDigits);
    // With a cut at 3, "10100" is judged as "101", while "10101" is judged in full. Without this,
    // zeros typed past the cut would be compared with the digits that really follow there and be
    // called wrong. A fraction shorter than the cut also passes the test, as the search then
    // starts past its end and finds nothing.
    const std::size_t judged =
        cutDigits > 0 && learner.find_first_not_of('0', cut) == std::string::npos
            ? std::min(learner.size(), cut)
            : learner.size();
    for (std::size_t i = 0; i < judged; ++i) {
        // Past the expected digits a zero is wanted: against "5", "50" is right and "51" has an
        // extra digit at place 2.
        const char wanted = i < expected.size() ? expected[i] : '0';
        if (learner[i] == wanted)
            continue;
        verdict.Kind = i < expected.size() ? TVerdictKind::WrongDigit : TVerdictKind::ExtraDigits;
        verdict.Digit = i + 1;
        return;
    }
    // Zeros at the end may be left out. For "10010" cut at 3 the digits asked are "100", so one
    // digit is enough.
    const std::size_t needed =
        WithoutTrailingZeros(cutDigits > 0 ? expected.substr(0, cut) : expected).size();
    if (learner.size() < needed) {
        verdict.Kind = TVerdictKind::MissingDigits;
        verdict.Digit = learner.size() + 1;
        return;
    }
    // The digits typed beyond the cut are right too, so the verdict stays right and just notes how
    // many would have done.
    if (cutDigits > 0 && WithoutTrailingZeros(learner).size() > cut)
        verdict.EnoughDigits = cutDigits;
}

std::string PartName(TNumberPart part, std::string_view separator)
{
    if (part == TNumberPart::Whole)
        return "целой части";
    return "после " + std::string(SeparatorName(separator));
}

// Russian needs another case here than in PartName: "цифра целой части" but "лишние цифры в целой
// части". The words for the fraction serve both.
std::string PartPlace(TNumberPart part, std::string_view separator)
{
    return part == TNumberPart::Whole ? "в целой части" : PartName(part, separator);
}

std::string PlaceText(std::size_t place)
{
    return "на " + std::to_string(place) + "-м месте";
}

std::string NotANumberText(const TAnswerReading& reading, int base)
{
    // Empty and NoDigits are reported with place 0 and no character, so their texts name neither.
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
    case TAnswerFault::NotARomanDigit:
        return "не римское число — " + reading.Character + " " + PlaceText(reading.Place);
    case TAnswerFault::CyrillicLetter:
        return reading.Character + " " + PlaceText(reading.Place) +
               " — русская буква, а римские цифры пишутся латинскими";
    case TAnswerFault::None:
        break;
    }
    return "не число";
}

// The learner's bits: 0 and 1, blanks left out wherever they are.
TAnswerReading ReadBits(std::string_view text)
{
    TAnswerReading reading;
    for (const TTypedCharacter& character : TypedCharacters(text)) {
        if (character.IsBlank())
            continue;
        if (character.CodePoint != '0' && character.CodePoint != '1')
            return Fault(TAnswerFault::NotADigit, character.Place, character.Shown,
                         character.CodePoint);
        // Leading zeros are kept, unlike in a number, because CompareBits also judges the length
        // of the code: "0010 1101" gives eight bits.
        reading.WholeDigits.push_back(static_cast<char>(character.CodePoint));
    }
    if (reading.WholeDigits.empty())
        return Fault(TAnswerFault::Empty, 0, "");
    return reading;
}

// The Russian letters that look like Roman digits, capital and small: Х, С, М.
bool IsRussianLookAlike(std::int32_t codePoint)
{
    return codePoint == 0x0425 || codePoint == 0x0445 || codePoint == 0x0421 ||
           codePoint == 0x0441 || codePoint == 0x041C || codePoint == 0x043C;
}

// The learner's Roman numeral: its symbols in capitals, blanks left out
// wherever they are.
TAnswerReading ReadRoman(std::string_view text)
{
    constexpr std::string_view RomanDigits = "IVXLCDM";
    TAnswerReading reading;
    for (const TTypedCharacter& character : TypedCharacters(text)) {
        if (character.IsBlank())
            continue;
        // Has to come before the test for Roman digits, which would refuse these letters too, but
        // with a message that does not explain why a letter that looks right is wrong.
        if (IsRussianLookAlike(character.CodePoint))
            return Fault(TAnswerFault::CyrillicLetter, character.Place, character.Shown);
        const std::int32_t code = character.CodePoint;
        const bool small = code >= 'a' && code <= 'z';
        // Only ASCII is narrowed to char. Otherwise U+0149, whose low byte is 0x49, could pass for
        // "I". The zero character marks everything else, an undecoded byte included.
        const char capital =
            code > 0 && code < 0x80 ? static_cast<char>(small ? code - 'a' + 'A' : code) : '\0';
        if (capital == '\0' || RomanDigits.find(capital) == std::string_view::npos)
            return Fault(TAnswerFault::NotARomanDigit, character.Place, character.Shown);
        reading.WholeDigits.push_back(capital);
    }
    if (reading.WholeDigits.empty())
        return Fault(TAnswerFault::Empty, 0, "");
    return reading;
}

// The learner's whole decimal number: a sign first, then digits, blanks
// before and after them and between the sign and the digits.
TAnswerReading ReadWholeNumber(std::string_view text)
{
    TAnswerReading reading;
    bool signed_ = false;
    bool started = false;
    // The first blank after the digits began, which ends them.
    std::optional<TTypedCharacter> blank;
    for (const TTypedCharacter& character : TypedCharacters(text)) {
        if (character.IsBlank()) {
            // A blank is not yet a fault, since it may just trail the number: "12 " is accepted.
            // When something follows it, as in "12 3", the fault is reported at the blank, place
            // 3.
            if (started && !blank)
                blank = character;
            continue;
        }
        // Tested before signs and digits, so that anything after a closed number is blamed on the
        // gap and not on the character behind it.
        if (blank)
            return Fault(TAnswerFault::NotADigit, blank->Place, blank->Shown, blank->CodePoint);
        if (IsMinus(character.CodePoint) || character.CodePoint == '+') {
            // One sign is taken, before the digits; "--5" and "5-" both fail. A plus passes this
            // way too and leaves the number positive.
            if (started || signed_)
                return Fault(TAnswerFault::MisplacedMinus, character.Place, character.Shown,
                             character.CodePoint);
            reading.Negative = character.CodePoint != '+';
            signed_ = true;
            continue;
        }
        if (character.CodePoint >= '0' && character.CodePoint <= '9')
            reading.WholeDigits.push_back(static_cast<char>(character.CodePoint));
        else
            return Fault(TAnswerFault::NotADigit, character.Place, character.Shown,
                         character.CodePoint);
        started = true;
    }
    // Blanks alone are an empty answer, while a lone sign is an answer without digits.
    if (!started && !signed_)
        return Fault(TAnswerFault::Empty, 0, "");
    if (reading.WholeDigits.empty())
        return Fault(TAnswerFault::NoDigits, 0, "");
    return reading;
}

TVerdict NotANumber(const TAnswerReading& reading, int base)
{
    TVerdict verdict;
    verdict.Kind = TVerdictKind::NotANumber;
    verdict.Reading = reading;
    verdict.Base = base;
    return verdict;
}

// The verdict on a reading before its symbols are judged: NotANumber where
// the text is none, else right so far.
TVerdict ReadingVerdict(const TAnswerReading& reading, int base)
{
    TVerdict verdict = NotANumber(reading, base);
    if (reading.IsNumber())
        verdict.Kind = TVerdictKind::Right;
    return verdict;
}

} // namespace

std::string WithoutLeadingZeros(std::string_view digits)
{
    // "007" gives "7". A run of zeros and an empty text both give "0", so the result has at least
    // one digit and a whole part left out compares as zero.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

std::string WithoutTrailingZeros(std::string_view digits)
{
    // Zeros alone give an empty text here, not "0", which lets callers test for a zero fraction
    // with empty().
    const std::size_t last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? "" : std::string(digits.substr(0, last + 1));
}

std::optional<std::string> PlainWholeNumber(const TAnswerReading& reading)
{
    // "12,0" passes as 12, while "12,5" and "-3" give nothing. The sign is tested apart from the
    // value, so "-0" gives nothing either.
    if (!reading.IsNumber() || reading.Negative ||
        !WithoutTrailingZeros(reading.FractionDigits).empty())
        return std::nullopt;
    return WithoutLeadingZeros(reading.WholeDigits);
}

// Blanks are dropped wherever they stand, so "1 000" reads as 1000, unlike in ReadWholeNumber,
// where a gap between digits is a fault. Reading stops at the first fault, and a sign is accepted
// just before any digit or point.
TAnswerReading ReadAnswer(std::string_view text, int base)
{
    TAnswerReading reading;
    bool anyCharacter = false;
    bool signed_ = false;
    for (const TTypedCharacter& character : TypedCharacters(text)) {
        if (character.IsBlank())
            continue;
        anyCharacter = true;
        const bool anyDigit = !reading.WholeDigits.empty() || !reading.FractionDigits.empty();
        if (IsMinus(character.CodePoint) || character.CodePoint == '+') {
            if (signed_ || anyDigit || reading.HasPoint)
                return Fault(TAnswerFault::MisplacedMinus, character.Place, character.Shown,
                             character.CodePoint);
            reading.Negative = character.CodePoint != '+';
            signed_ = true;
        } else if (character.CodePoint == '.' || character.CodePoint == ',') {
            if (reading.HasPoint)
                return Fault(TAnswerFault::SecondPoint, character.Place, character.Shown);
            // The separator as typed is kept so that VerdictText can name the one the learner
            // used.
            reading.HasPoint = true;
            reading.Separator = static_cast<char>(character.CodePoint);
        } else {
            // DigitValue takes a char, so a code point outside ASCII is refused before it could be
            // narrowed to some other character.
            const int value = character.CodePoint >= 0 && character.CodePoint < 0x80
                                  ? DigitValue(static_cast<char>(character.CodePoint))
                                  : -1;
            if (value < 0 || value >= base)
                return Fault(TAnswerFault::NotADigit, character.Place, character.Shown,
                             character.CodePoint);
            std::string& digits = reading.HasPoint ? reading.FractionDigits : reading.WholeDigits;
            // Stores the symbol of the value rather than the typed character, since the comparison
            // later goes symbol by symbol.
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
    // The checks run from coarse to fine and the first that fails decides: reading, sign, a whole
    // part left out, whole digits, then the fraction. The expected answer must use an ASCII "-"
    // and a "." whatever the learner types.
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
    const std::string expectedFraction =
        point == std::string_view::npos ? "" : std::string(answer.substr(point + 1));

    const TAnswerReading& reading = verdict.Reading;
    const std::string learnerWhole = WithoutLeadingZeros(reading.WholeDigits);
    // Zero has no sign to get wrong: "-0" is right for 0. For -5 a typed "0" is then reported as a
    // wrong digit, which helps more than a missing minus.
    const bool learnerZero =
        learnerWhole == "0" && WithoutTrailingZeros(reading.FractionDigits).empty();
    if (reading.Negative != answerNegative && !learnerZero) {
        verdict.Kind = TVerdictKind::WrongSign;
        return verdict;
    }
    // ",26" for 17.26: no whole part at all, which the first division gives.
    if (reading.WholeDigits.empty() && expectedWhole != "0") {
        // Without this branch the missing whole part would be compared as "0" with "17" and be
        // called a wrong first digit. VerdictText has words of its own for it.
        verdict.Kind = TVerdictKind::MissingDigits;
        verdict.Part = TNumberPart::Whole;
        verdict.Digit = 1;
        return verdict;
    }
    if (FindWrongWholeDigit(verdict, learnerWhole, expectedWhole))
        return verdict;
    JudgeFraction(verdict, reading.FractionDigits, expectedFraction, cutDigits);
    return verdict;
}

bool IsAttempt(const TVerdict& verdict)
{
    // Tells whether the text is a real try at an answer. In base 2 a "7" makes the text no number
    // but still counts, while "?", a gap or an empty text does not. A CodePoint of -1 falls
    // outside every range here.
    if (verdict.Kind != TVerdictKind::NotANumber)
        return true;
    // A digit of another base is a number in some reading, and a mistake.
    const std::int32_t c = verdict.Reading.CodePoint;
    const bool alphanumeric =
        (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return verdict.Reading.Fault == TAnswerFault::NotADigit && alphanumeric;
}

// Splits a base written after the number, as in "101₂", "101(2)" or "101_2", from the number
// itself. When no valid base is found the text comes back untouched, trailing blanks included,
// with base 0.
TWrittenBase SplitWrittenBase(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(" \t");
    if (end == std::string_view::npos)
        return {text, 0};
    std::string_view rest = text.substr(0, end + 1);
    // The base's decimal digits, read from the end, and what stands before them.
    const auto baseOf = [](std::string_view digits) {
        int base = 0;
        for (char digit : digits) {
            if (digit < '0' || digit > '9')
                return 0;
            base = base * 10 + (digit - '0');
        }
        // 0 stands for "no base": for no digits, for more than two, and for a value outside 2 to
        // MaxDigitBase. A leading zero is taken, so "02" is 2.
        return digits.empty() || digits.size() > 2 || base < 2 || base > MaxDigitBase ? 0 : base;
    };
    // "₁₀": subscript digits, three bytes each in UTF-8 (E2 82 80..89).
    std::string subscript;
    while (rest.size() >= 3 && rest.substr(rest.size() - 3, 2) == "\xE2\x82" &&
           static_cast<unsigned char>(rest.back()) >= 0x80 &&
           static_cast<unsigned char>(rest.back()) <= 0x89) {
        // Digits are met from the last to the first, so each goes in front: "₁₀" gives "0", then
        // "10". Both operands of the subtraction are plain char, so it yields 0 to 9 whether char
        // is signed or not.
        subscript.insert(subscript.begin(), static_cast<char>('0' + (rest.back() - '\x80')));
        rest.remove_suffix(3);
    }
    // A subscript settles the matter: with no number before it or with an impossible base, the
    // other two forms are not tried.
    if (!subscript.empty())
        return rest.empty() || baseOf(subscript) == 0 ? TWrittenBase{text, 0}
                                                      : TWrittenBase{rest, baseOf(subscript)};
    // "(14)" or "_14".
    std::size_t digits = rest.size();
    // Steps back over the decimal digits at the end and stops at the first of them: in "101_2"
    // digits becomes 4, and the underscore is at 3.
    while (digits > 0 && rest[digits - 1] >= '0' && rest[digits - 1] <= '9')
        --digits;
    const bool parenthesised = rest.ends_with(')') && rest.find('(') != std::string_view::npos;
    if (parenthesised) {
        const std::size_t open = rest.rfind('(');
        // The length leaves out both parentheses: "101(2)" has 6 characters with the opening one
        // at 3, so 6 - 3 - 2 = 1 digit remains. It can't wrap below zero, as a ")" is known to
        // stand after the "(".
        const int base = baseOf(rest.substr(open + 1, rest.size() - open - 2));
        return open == 0 || base == 0 ? TWrittenBase{text, 0}
                                      : TWrittenBase{rest.substr(0, open), base};
    }
    // Needs at least one character before the underscore and one digit after it, so "_14" is left
    // as it is.
    if (digits > 1 && digits < rest.size() && rest[digits - 1] == '_') {
        const int base = baseOf(rest.substr(digits));
        return base == 0 ? TWrittenBase{text, 0} : TWrittenBase{rest.substr(0, digits - 1), base};
    }
    return {text, 0};
}

TVerdict CheckAnswer(std::string_view text, const TExercise& exercise)
{
    if (!exercise.IsCut())
        return CompareAnswer(text, exercise.ToBase, exercise.Answer, 0);
    // Digits past the cut are judged too: the answer as far as the learner went.
    const TAnswerReading reading = ReadAnswer(text, exercise.ToBase);
    // For a faulty text the reading has no digits, so this is 0, and CompareAnswer reads the text
    // again and reports the fault.
    const auto typed = static_cast<int>(reading.FractionDigits.size());
    // Expands to as many digits as were typed, or to the cut if that is more. For 0.1 in base 2
    // cut at 5, a learner who types eight digits is judged against 00011001, and "00011111" is
    // wrong at the 6th digit.
    const TBaseDigits digits = ExpandInBase(ReadDigitText(exercise.Number, exercise.FromBase),
                                            exercise.ToBase, std::max(exercise.CutDigits, typed));
    return CompareAnswer(text, exercise.ToBase, DigitText(digits), exercise.CutDigits);
}

TVerdict CompareBits(std::string_view text, std::string_view bits)
{
    TVerdict verdict = ReadingVerdict(ReadBits(text), 2);
    if (!verdict.Reading.IsNumber())
        return verdict;
    verdict.CodeBits = bits.size();
    const std::string& learner = verdict.Reading.WholeDigits;
    // The length is judged before any bit: with a bit too many or too few, the positions no longer
    // line up, and naming one wrong bit would mislead.
    if (learner.size() != bits.size()) {
        verdict.Kind =
            learner.size() > bits.size() ? TVerdictKind::ExtraBits : TVerdictKind::MissingBits;
        return verdict;
    }
    // The lengths are equal here, so checking one iterator against its end is enough.
    const auto wrong = std::ranges::mismatch(learner, bits);
    if (wrong.in1 != learner.end()) {
        verdict.Kind = TVerdictKind::WrongBit;
        verdict.Digit = static_cast<std::size_t>(wrong.in1 - learner.begin()) + 1;
    }
    return verdict;
}

TVerdict CompareRoman(std::string_view text, std::string_view answer)
{
    TVerdict verdict = ReadingVerdict(ReadRoman(text), 10);
    if (!verdict.Reading.IsNumber())
        return verdict;
    const std::string& learner = verdict.Reading.WholeDigits;
    // Compares symbols, not values: "IIII" for "IV" is wrong at the 2nd symbol. Unlike with bits,
    // a differing symbol goes before the length, which counts when one numeral begins the other:
    // "XI" for "XIV" lacks symbols from the 3rd.
    const auto wrong = std::ranges::mismatch(learner, answer);
    if (wrong.in1 != learner.end() && wrong.in2 != answer.end()) {
        verdict.Kind = TVerdictKind::WrongSymbol;
        verdict.Digit = static_cast<std::size_t>(wrong.in1 - learner.begin()) + 1;
    } else if (learner.size() != answer.size()) {
        verdict.Kind = learner.size() > answer.size() ? TVerdictKind::ExtraSymbols
                                                      : TVerdictKind::MissingSymbols;
        verdict.Digit = std::min(learner.size(), answer.size()) + 1;
    }
    return verdict;
}

TVerdict CompareAddress(std::string_view text, std::string_view answer)
{
    TVerdict verdict;
    verdict.Base = 10;
    // Starts with one empty part, and each point opens the next. "1..2.3" thus has four parts with
    // an empty one among them, which isByte refuses.
    std::vector<std::string> bytes(1);
    bool typed = false;
    for (const TTypedCharacter& character : TypedCharacters(text)) {
        if (character.IsBlank())
            continue;
        typed = true;
        if (character.CodePoint == '.') {
            bytes.emplace_back();
        } else if (character.CodePoint >= '0' && character.CodePoint <= '9') {
            bytes.back().push_back(static_cast<char>(character.CodePoint));
        } else {
            // The character is kept in the reading so that VerdictText can name it. The other
            // NotAnAddress below leaves it empty and gets the general wording.
            verdict.Kind = TVerdictKind::NotAnAddress;
            verdict.Reading = Fault(TAnswerFault::NotADigit, character.Place, character.Shown);
            return verdict;
        }
    }
    if (!typed)
        return NotANumber(Fault(TAnswerFault::Empty, 0, ""), 10);
    // A byte is one to three digits of a value up to 255, leading zeros taken.
    const auto isByte = [](const std::string& digits) {
        // The order matters: std::stoi throws on an empty text and on a value too large for int,
        // so the length is tested first.
        return !digits.empty() && digits.size() <= 3 && std::stoi(digits) <= 255;
    };
    if (bytes.size() != 4 || !std::ranges::all_of(bytes, isByte)) {
        verdict.Kind = TVerdictKind::NotAnAddress;
        return verdict;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The last part has no point after it; find then gives npos and min turns that into the
        // end of the answer. The answer must have four parts, none of them empty.
        const std::size_t end = std::min(answer.find('.', start), answer.size());
        assert(end > start);
        // Compared as numbers, so "010" is right for 10.
        if (std::stoi(bytes[i]) != std::stoi(std::string(answer.substr(start, end - start)))) {
            verdict.Kind = TVerdictKind::WrongByte;
            verdict.Digit = i + 1;
            return verdict;
        }
        start = end + 1;
    }
    return verdict;
}

TVerdict CompareWholeNumber(std::string_view text, std::int64_t value)
{
    const TAnswerReading reading = ReadWholeNumber(text);
    if (!reading.IsNumber())
        return NotANumber(reading, 10);
    // Passes on the sign and digits alone, so CompareAnswer sees no plus or blanks. Values are
    // compared without leading zeros: "+07" is right for 7.
    return CompareAnswer((reading.Negative ? "-" : "") + reading.WholeDigits, 10,
                         std::to_string(value), 0);
}

TVerdict CompareOption(std::string_view text, int right, int options)
{
    // With nine options at most, a valid choice is a single digit, which the checks below rely on.
    assert(options >= 2 && options <= 9 && right >= 1 && right <= options);
    const TAnswerReading reading = ReadWholeNumber(text);
    if (!reading.IsNumber())
        return NotANumber(reading, 10);
    TVerdict verdict;
    verdict.Base = 10;
    verdict.Reading = reading;
    const std::string chosen = WithoutLeadingZeros(reading.WholeDigits);
    // WithoutLeadingZeros returns at least "0", so there is a first character to take. For "12"
    // this gives 1, which is why the length is tested as well; "03" is option 3.
    const int option = chosen.front() - '0';
    if (reading.Negative || chosen.size() > 1 || option < 1 || option > options) {
        // Digit carries the number of options here, not a position, for the message that names the
        // range.
        verdict.Kind = TVerdictKind::NoSuchOption;
        verdict.Digit = static_cast<std::size_t>(options);
    } else if (option != right) {
        verdict.Kind = TVerdictKind::WrongOption;
        verdict.Digit = static_cast<std::size_t>(option);
    }
    return verdict;
}

std::string VerdictText(const TVerdict& verdict, std::string_view separator)
{
    // The learner's own separator goes before the one passed in. The view points into the verdict,
    // which outlives its use here.
    const std::string_view named = verdict.Reading.Separator != 0
                                       ? std::string_view(&verdict.Reading.Separator, 1)
                                       : separator;
    const std::string wrong = "Неверно: ";
    switch (verdict.Kind) {
    case TVerdictKind::Right:
        if (verdict.EnoughDigits > 0)
            return "Верно; достаточно " + DigitsPhrase(verdict.EnoughDigits);
        return "Верно";
    case TVerdictKind::WrongDigit:
        return wrong + std::to_string(verdict.Digit) + "-я цифра " + PartName(verdict.Part, named);
    case TVerdictKind::ExtraDigits:
        return wrong + "лишние цифры " + PartPlace(verdict.Part, named);
    case TVerdictKind::MissingDigits:
        // Tells a whole part left out, as in ",26", from one with too few digits.
        if (verdict.Part == TNumberPart::Whole && verdict.Reading.WholeDigits.empty())
            return wrong + "нет целой части";
        return wrong + "не хватает цифр " + PartPlace(verdict.Part, named);
    case TVerdictKind::WrongSign:
        // The signs are known to differ, so a minus in the learner's answer is the extra one.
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
    case TVerdictKind::WrongBit:
        return wrong + std::to_string(verdict.Digit) + "-й бит слева";
    case TVerdictKind::ExtraBits:
        return wrong + "лишние биты, нужен код " + InBits(static_cast<int>(verdict.CodeBits));
    case TVerdictKind::MissingBits:
        return wrong + "не хватает битов, нужен код " + InBits(static_cast<int>(verdict.CodeBits));
    // Digit holds the base the answer was written in, and Base the one asked for.
    case TVerdictKind::WrongBase:
        return wrong + "ответ записан в системе с основанием " + std::to_string(verdict.Digit) +
               ", а нужен в системе с основанием " + std::to_string(verdict.Base);
    case TVerdictKind::WrongSymbol:
        return wrong + std::to_string(verdict.Digit) + "-й символ";
    case TVerdictKind::ExtraSymbols:
        return wrong + "лишние символы с " + std::to_string(verdict.Digit) + "-го";
    case TVerdictKind::MissingSymbols:
        // Digit is the first missing symbol, so the last one present is one less. An empty numeral
        // is refused on reading, so this is at least 1.
        return wrong + "не хватает символов после " + std::to_string(verdict.Digit - 1) + "-го";
    case TVerdictKind::WrongByte:
        return wrong + std::to_string(verdict.Digit) + "-й байт";
    case TVerdictKind::NotAnAddress: {
        const std::string needed = "нужны четыре числа от 0 до 255, разделённые точками";
        if (verdict.Reading.Character.empty())
            return wrong + "не адрес — " + needed;
        return wrong + "не адрес — " + verdict.Reading.Character + " " +
               PlaceText(verdict.Reading.Place) + ", а " + needed;
    }
    case TVerdictKind::WrongOption:
        return wrong + "вариант " + std::to_string(verdict.Digit) + " не подходит";
    case TVerdictKind::NoSuchOption:
        return wrong + "нужен номер ответа от 1 до " + std::to_string(verdict.Digit);
    }
    return wrong;
}

// A short name for the kind of mistake, without details; MistakeText words the same kinds with the
// column, digit, base or codes.
std::string MistakeName(TMistake mistake)
{
    switch (mistake) {
    case TMistake::ReversedRemainders:
        return "остатки в обратном порядке";
    case TMistake::ReversedProducts:
        return "цифры дробной части в обратном порядке";
    case TMistake::ForgottenCarry:
        return "забыт перенос";
    case TMistake::ForgottenBorrow:
        return "забыт заём";
    case TMistake::GroupsFromTheLeft:
        return "группы не с того края";
    case TMistake::DigitNotOfBase:
        return "цифра не из системы";
    case TMistake::WrongCode:
        return "не тот код";
    case TMistake::CodeMisread:
        return "код прочитан как другой";
    case TMistake::BetweenEnds:
        return "границы посчитаны не так";
    }
    return "";
}

namespace {

// "обратный" of "обратный код"; "число без знака" for the unsigned cell.
std::string CodeAdjective(TCode code)
{
    if (code == TCode::Unsigned)
        return "число без знака";
    // Takes the name up to its first space. A name of one word stays whole, as find then gives
    // npos.
    const std::string_view name = CodeName(code);
    return std::string(name.substr(0, name.find(' ')));
}

// Counting the whole numbers strictly between 3 and 7 gives 3: 4, 5 and 6. Taking 7 - 3 = 4 counts
// one end, 5 counts both, and 6 - 4 = 2 forgets the + 1.
std::string BetweenEndsText(int difference)
{
    if (difference == 1)
        return "на 1 больше: одна из границ посчитана, а неравенства строгие";
    if (difference == 2)
        return "на 2 больше: посчитаны обе границы, а неравенства строгие";
    // Every difference other than 1 and 2 ends here, so the caller must pass -1 for the text to be
    // true.
    return "на 1 меньше: от первого числа до последнего их последнее " + std::string("−") +
           " первое + 1";
}

} // namespace

std::string MistakeText(const TNamedMistake& mistake)
{
    const std::string column = std::to_string(mistake.Column);
    switch (mistake.Kind) {
    case TMistake::ReversedRemainders:
        return "цифры в обратном порядке: остатки читаются снизу вверх";
    case TMistake::ReversedProducts:
        return "цифры дробной части в обратном порядке: целые части произведений читаются "
               "сверху вниз";
    case TMistake::ForgottenCarry:
        return "забыт перенос в " + column + "-й разряд";
    case TMistake::ForgottenBorrow:
        return "забыт заём из " + column + "-го разряда";
    case TMistake::GroupsFromTheLeft:
        return "группы отделены не с того края: целую часть делят на группы справа налево, "
               "дробную — слева направо";
    case TMistake::DigitNotOfBase:
        // Base 2 lists its two digits; a larger base gives the range, "от 0 до 7" for base 8.
        return "цифра «" + std::string(1, mistake.Digit) + "» не из системы с основанием " +
               std::to_string(mistake.Base) +
               (mistake.Base == 2 ? std::string(": в ней только цифры 0 и 1")
                                  : ": в ней цифры от 0 до " + DigitSymbolText(mistake.Base - 1));
    case TMistake::WrongCode:
        return "записан " + CodeAdjective(mistake.Given) + " код, а нужен " +
               CodeAdjective(mistake.Asked);
    case TMistake::CodeMisread:
        if (mistake.Given == TCode::Unsigned)
            return "код прочитан как число без знака, а старший бит — знак";
        return "код прочитан как " + CodeAdjective(mistake.Given) + ", а он " +
               CodeAdjective(mistake.Asked);
    case TMistake::BetweenEnds:
        return BetweenEndsText(mistake.Difference);
    }
    return "";
}

std::optional<TWorkingRow> WorkingRowOf(const TVerdict& verdict, const TExercise& exercise)
{
    // Returns the kind of step and its row, counted from 0, that gives the digit in question.
    // Other verdicts have no row: an extra digit, for one, comes from no step of the working.
    if (exercise.Kind != TExerciseKind::FromDecimal ||
        (verdict.Kind != TVerdictKind::WrongDigit && verdict.Kind != TVerdictKind::MissingDigits))
        return std::nullopt;
    const std::size_t point = exercise.Answer.find('.');
    if (verdict.Part == TNumberPart::Fraction) {
        const std::size_t fractionDigits =
            point == std::string::npos ? 0 : exercise.Answer.size() - point - 1;
        // Guards the subtraction below, which would wrap for 0, and a digit past the end of the
        // answer. The first multiplication gives the first fraction digit, so digit 2 belongs to
        // row 1.
        if (verdict.Digit == 0 || verdict.Digit > fractionDigits)
            return std::nullopt;
        return TWorkingRow{TStepKind::Multiplication, verdict.Digit - 1};
    }
    // The first division gives the last whole digit; a whole part of zero takes none.
    const std::string whole = exercise.Answer.substr(0, point);
    const std::size_t wholeDigits = whole == "0" ? 0 : whole.size();
    if (verdict.Digit == 0 || verdict.Digit > wholeDigits)
        return std::nullopt;
    // Remainders come out last digit first, so rows run against the digits: in 10001 digit 5 is
    // row 0 and digit 1 is row 4.
    return TWorkingRow{TStepKind::Division, wholeDigits - verdict.Digit};
}

} // namespace radix
