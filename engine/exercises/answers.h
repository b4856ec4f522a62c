#pragma once

// The learner's answer to an exercise: read, compared with the exact answer,
// and the verdict said where the first wrong digit is.

#include "exercises/exercises.h"
#include "memory/integercodes.h"
#include "working/stepkind.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace radix {

// Why a text is not a number in the base.
enum class TAnswerFault
{
    None,
    Empty,          // nothing but blanks
    NotADigit,      // a character that is no digit of the base
    SecondPoint,    // a second point or comma
    MisplacedMinus, // a minus after the start
    NoDigits,       // a point or minus without any digit
    // A Roman numeral's (CompareRoman):
    NotARomanDigit, // a character that is none of I, V, X, L, C, D, M
    CyrillicLetter, // a Russian letter that looks like one of them: Х, С, М
};

// The learner's text as read: digits 0-9 and A-F in either case, "." or ","
// as the point, a sign only first (a minus as "-", "−" or "–", or a plus);
// blanks (space, tab, no-break spaces) are left out wherever they are.
struct TAnswerReading
{
    TAnswerFault Fault = TAnswerFault::None;
    // For NotADigit, SecondPoint and MisplacedMinus: the place of the
    // character, counted in characters of the text from 1, and the character
    // as a message shows it: "«x»", "символ U+0007" for a control or
    // formatting character, "байт 0xFF" for a byte that is not UTF-8.
    std::size_t Place = 0;
    std::string Character;
    std::int32_t CodePoint = -1; // of that character; -1 for a byte that is not UTF-8
    bool Negative = false;
    bool HasPoint = false;
    char Separator = 0;      // the point as typed, '.' or ','; 0 for none
    std::string WholeDigits; // as typed, in upper case
    std::string FractionDigits;

    bool IsNumber() const { return Fault == TAnswerFault::None; }
};

TAnswerReading ReadAnswer(std::string_view text, int base);

// Digits as an answer's value reads them: the whole part without its leading
// zeros ("0" for none), the fraction without its trailing zeros.
std::string WithoutLeadingZeros(std::string_view digits);
std::string WithoutTrailingZeros(std::string_view digits);
// The whole digits of a reading that is a whole number from 0 up (no minus,
// only zeros after any point), without leading zeros; else nothing.
std::optional<std::string> PlainWholeNumber(const TAnswerReading& reading);

enum class TVerdictKind
{
    Right,
    WrongDigit,    // Part and Digit say which
    ExtraDigits,   // more digits in Part than the answer has
    MissingDigits, // fewer digits in Part than the answer has
    WrongSign,     // a minus on an answer that has none, or none on one that has
    NotANumber,    // Reading says why
    // An answer that is a list of whole numbers (exercises/tasks/taskanswers.h):
    WrongItem,    // Digit says which number of the list, from 1
    ExtraItems,   // more numbers than the answer has
    MissingItems, // fewer numbers than the answer has
    // An answer worked in columns, from the lowest digit up:
    WrongColumn, // Digit says which column, counted from the right from 1
    // An answer that is the bits of a code, as many as the cell has:
    WrongBit,    // Digit says which bit, counted from the left from 1
    ExtraBits,   // more bits than the cell has (CodeBits)
    MissingBits, // fewer bits than the cell has (CodeBits)
    // An answer written with its base, another base than the answer's: Digit
    // says the base written, Base the one asked for.
    WrongBase,
    // An answer in Roman numerals, its symbols counted from the left from 1:
    WrongSymbol,    // Digit says which symbol
    ExtraSymbols,   // all the answer's symbols, and more after them
    MissingSymbols, // the answer's first symbols, and not all of them
    // An answer that is an IP address, four bytes parted by points:
    WrongByte,    // Digit says which byte, counted from the left from 1
    NotAnAddress, // not four numbers 0..255; Reading names a stray character, if any
    // An answer that is the number of one of a task's options:
    WrongOption,  // Digit says which option was chosen
    NoSuchOption, // a number that names no option; Digit says how many there are
};

enum class TNumberPart
{
    Whole,
    Fraction,
};

struct TVerdict
{
    TVerdictKind Kind = TVerdictKind::Right;
    TNumberPart Part = TNumberPart::Whole;
    // The place in Part, from 1, of the first wrong digit (WrongDigit), the
    // first missing one (MissingDigits) or the first extra one (ExtraDigits);
    // the whole part is counted from its first digit that is not a leading zero.
    std::size_t Digit = 0;
    TAnswerReading Reading;
    int Base = 2; // the base the answer is read in
    // For a right answer with more digits after the point than the cut asks
    // for (all of them right): that cut; else 0.
    int EnoughDigits = 0;
    // For an answer that is a code: the bits of the code.
    std::size_t CodeBits = 0;

    bool IsRight() const { return Kind == TVerdictKind::Right; }
};

// Compares a learner's text with an answer (a digit text as TExercise holds
// it, "-" first for a negative one) in base. An answer equal to it in value is
// right: leading zeros of the whole part, a missing "0" before the point and
// trailing zeros after it change nothing. A whole part left out before the
// point of an answer that has one is missing. An answer cut after cutDigits
// (> 0) digits needs those digits but their trailing zeros; where answer
// carries more digits than the cut, the learner's digits past the cut are
// judged against them, and right ones make the verdict right with
// EnoughDigits set.
TVerdict CompareAnswer(std::string_view text, int base, std::string_view answer, int cutDigits);

// Whether the verdict is on an answer that counts as an attempt: not on a
// text that is no number in any reading (empty, no digit, a second point, a
// minus inside, a character that is no digit of any base), which gets the
// hint and keeps the item's mark.
bool IsAttempt(const TVerdict& verdict);

// An answer written with its base after it, as a pupil writes one on paper:
// "93₁₀", "627(14)", "627_14". The number's text and the base; the text as it
// is and no base where it has none.
struct TWrittenBase
{
    std::string_view Number;
    int Base = 0; // 0 for none written
};
TWrittenBase SplitWrittenBase(std::string_view text);
// The text judged by check where it names no base or the answer's, else
// WrongBase; an answerBase of 0 (a list, a code's bits) takes no base.
template <typename TCheck>
TVerdict CheckWithWrittenBase(std::string_view text, int answerBase, TCheck check)
{
    const TWrittenBase written = answerBase == 0 ? TWrittenBase{text, 0} : SplitWrittenBase(text);
    if (written.Base == 0 || written.Base == answerBase)
        return check(written.Base == 0 ? text : written.Number);
    TVerdict verdict;
    verdict.Kind = TVerdictKind::WrongBase;
    verdict.Digit = static_cast<std::size_t>(written.Base);
    verdict.Base = answerBase;
    return verdict;
}

// The learner's text against the exercise's answer; the digits of a cut
// answer as far as the learner wrote them.
TVerdict CheckAnswer(std::string_view text, const TExercise& exercise);

// A learner's code against its bits (0 and 1): blanks (as ReadAnswer's) are
// left out wherever they are, and any other character makes it NotANumber in
// base 2. A code of another length gets ExtraBits or MissingBits, one of the
// same length WrongBit at its first wrong bit from the left.
TVerdict CompareBits(std::string_view text, std::string_view bits);

// A learner's Roman numeral against answer, its standard record (IV, not
// IIII): the Latin capitals I, V, X, L, C, D, M, or their small letters;
// blanks (as ReadAnswer's) are left out wherever they are. Any other
// character makes it NotANumber at that character's place in the text, a
// Russian look-alike (Х, С, М) with its own fault, so the learner learns
// that the letter is not Latin. A numeral of other symbols gets WrongSymbol at its
// first wrong one, counted among the symbols; one that stops early or runs
// on MissingSymbols or ExtraSymbols.
TVerdict CompareRoman(std::string_view text, std::string_view answer);

// A learner's choice of one of `options` numbered options (2..9) against the
// right one: a whole decimal number as CompareWholeNumber reads it. Text that
// is no number gets NotANumber; a number that names no option, NoSuchOption;
// another option, WrongOption.
TVerdict CompareOption(std::string_view text, int right, int options);

// A learner's whole decimal number against value: a sign first ("-", "−",
// "–" or "+"), then digits, blanks around them and after the sign; anything else (a point, a blank
// between the digits) makes it NotANumber, the place of that character counted in the text. Judged
// as CompareAnswer judges a whole number.
TVerdict CompareWholeNumber(std::string_view text, std::int64_t value);

// A learner's IP address against answer ("224.128.112.0"): four decimal
// numbers 0..255 parted by points, blanks (as ReadAnswer's) left out wherever
// they are. A blank text is NotANumber (Empty); a character that is neither a
// digit nor a point, or anything but four such numbers, NotAnAddress; an
// address of other bytes WrongByte at its first wrong byte from the left.
TVerdict CompareAddress(std::string_view text, std::string_view answer);

// The verdict in Russian: "Верно", "Верно; достаточно 6 знаков", or "Неверно: "
// and what is wrong ("3-я цифра после точки", "2-я цифра целой части",
// "лишние цифры после запятой", "не хватает цифр в целой части", "нет целой
// части", "не число в системе с основанием 2 — «2» на 3-м месте", "3-й бит
// слева", "не хватает битов, нужен код в 8 битах", "3-й символ", "2-й байт", "вариант 2 не
// подходит", "нужен номер ответа от 1 до 4", "«Х» на 1-м месте — русская буква, а римские цифры
// пишутся латинскими"). The fraction is named after the point the learner typed, else after
// separator, the one the exercise is written with (empty for ".").
std::string VerdictText(const TVerdict& verdict, std::string_view separator = {});

// A wrong answer that a usual slip of the method gives, named so that the
// learner sees what went wrong, not only where.
enum class TMistake
{
    ReversedRemainders, // a conversion from decimal: the remainders read top to bottom
    ReversedProducts,   // its fraction: the products' whole parts read bottom to top
    ForgottenCarry,     // a column addition or product: one carry left out
    ForgottenBorrow,    // a column subtraction: one column lent from and not lowered
    GroupsFromTheLeft,  // base 2 into 8 or 16: the groups counted from the wrong end
    DigitNotOfBase,     // a digit the answer's base has not
    WrongCode,          // a number written in another integer code than the one asked for
    CodeMisread,        // a code read as another code, or as a number without a sign
    BetweenEnds,        // a count between two bounds with an end counted or one missed
};

// The mistake and where it is.
struct TNamedMistake
{
    TMistake Kind = TMistake::ReversedRemainders;
    // ForgottenCarry: the column the carry goes into; ForgottenBorrow: the
    // column lent from; both counted from the right from 1.
    std::size_t Column = 0;
    // DigitNotOfBase: the digit as typed and the base.
    char Digit = 0;
    int Base = 0;
    // WrongCode and CodeMisread: the code the learner wrote or read (Unsigned
    // for a code read as a number without a sign) and the one asked for.
    TCode Given = TCode::Direct;
    TCode Asked = TCode::Direct;
    // BetweenEnds: the learner's count less the right one.
    int Difference = 0;

    bool operator==(const TNamedMistake&) const = default;
};

// What the mistake is called where answers are tallied: "остатки в обратном
// порядке", "забыт перенос".
std::string MistakeName(TMistake mistake);
// The mistake in Russian, as the verdict adds it: "цифры в обратном порядке:
// остатки читаются снизу вверх", "забыт перенос в 3-й разряд", "цифра «8» не
// из системы с основанием 8".
std::string MistakeText(const TNamedMistake& mistake);

// The row of the working (the divisions of the whole part, the
// multiplications of the fraction) that gives the first wrong or missing
// digit of a verdict on a FromDecimal exercise; nothing for other verdicts
// and kinds, and for a whole part of zero, which takes no division.
struct TWorkingRow
{
    TStepKind Table = TStepKind::Division;
    std::size_t Row = 0; // from 0, in the order the working does them
};
std::optional<TWorkingRow> WorkingRowOf(const TVerdict& verdict, const TExercise& exercise);

} // namespace radix
