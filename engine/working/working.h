#pragma once

// The working behind a result, as a learner writes it down: the divisions of
// the whole part, the multiplications of the fraction, the result and what
// it is, with every value exact. One working for either number: the stored
// double, as the results show it, or the typed number exactly. Its lines, its
// tables' rows and, for the stored number, "Почему так" are made when they are
// first asked for, so that a caller that needs only the digits pays for no
// text. Its text is in workingtext.h.

#include "exact/exactvalue.h"
#include "exact/reasontext.h"
#include "numbers/bignum.h"
#include "numbers/positional.h"
#include "working/line.h"
#include "working/stepkind.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// What the working converts.
enum class TConverted
{
    StoredNumber, // the double the number is stored as, as the results show it
    TypedNumber,  // the number exactly as it was typed
};

// How far the multiplications of the fraction go: cut after a number of
// digits (the converter's ten, an exercise's "до N знаков"), or, for the
// typed number, until the fraction ends or comes back.
struct TFractionReach
{
    int Digits = MaxFractionDigits; // 0: up to the repeat

    static constexpr TFractionReach CutAfter(int digits) { return {digits}; } // digits above 0
    static constexpr TFractionReach UpToTheRepeat() { return {0}; }
    bool IsUpToTheRepeat() const { return Digits == 0; }
};

// The lines of a working, as its window shows them and its text writes them.
struct TWorkingLines
{
    std::string Heading; // "Ход перевода в систему с основанием 2"
    TLine Number;        // "Число: 0.1", with "= 1/10" for the typed number
    TLine Stored;        // "хранится как …"; empty for the typed number
    std::string Sign;    // for a number below zero, else empty
    // The "Почему так" lines, each run of digits a number; none where the
    // working does not tell them (an exercise's solution).
    std::vector<TLine> Reason;
    std::string DivisionsHeading; // "Целая часть 10: делим на 2, …"; empty without divisions
    TLine WholeDigits;
    std::string MultiplicationsHeading; // empty without multiplications
    TLine FractionDigits;               // empty without multiplications
    std::string FractionEnd;            // how the multiplications end
    TLine Result;
    TLine Check; // the digits read back, "Проверка: …"; empty for the typed number
    TLine Value; // what the result is against the number converted
};

// Where the multiplications come back: the last row leaves the fraction of
// Row (from 0) again.
struct TRepeatMark
{
    std::size_t Row = 0;
    std::string Seen; // "уже было в строке 1", rows counted from 1
    std::string Text; // "1/10 уже было в строке 1: дальше цифры повторяются"
};

// How a number converts to one base.
struct TWorking
{
    std::string NumberText;       // as typed
    std::string DecimalSeparator; // the one it was typed with, for every decimal value shown
    int Base = 2;
    TConverted Converted = TConverted::StoredNumber;
    TFractionReach Reach;
    // The "Почему так" lines, which speak of the stored double; an exercise's
    // solution, about the typed number alone, goes without them.
    bool WithReasons = true;
    // An exercise's solution writes its answer as the exercise writes numbers
    // ("Ответ: 0,44₈": the number's separator, "0" before it, the base as a
    // subscript), not in the results' notation.
    bool AsExercise = false;
    bool Negative = false; // worked on the magnitude; the sign goes back on the result
    // The divisions and multiplications. The multiplications' values are
    // numerators over 2^Steps.FractionScale for the stored number, over
    // Denominator for the typed one.
    TDigitSteps Steps;
    TNatural Denominator{1};
    std::optional<TRepeatMark> Repeat; // where the rows reach the repeat
    std::string WholeDigits;
    std::string FractionDigits;
    std::string Result; // as the results show it

    // The stored number's alone: its value, the value of the digits shown and
    // how far that lies below the stored magnitude.
    std::string StoredText; // the stored double in exact decimal with ".", sign included
    TExactValue StoredMagnitude;
    bool StoredExactly = false; // the typed value is the stored one
    TExactValue CheckValue;
    TExactValue Shortfall;

    // The typed number exactly, how it is stored and its expansion in the
    // base: made with the typed number's working, on first use with the
    // stored number's.
    const TExplanation& Explanation() const;
    const TExpansion& Exact() const { return Explanation().Exact; }
    // The lines, made on first use.
    const TWorkingLines& Lines() const;

    // What is made on first use and kept; a working does not change once made.
    struct TMadeOnUse
    {
        std::optional<TExplanation> Explanation;
        std::optional<TWorkingLines> Lines;
        // The typed number's fractions of the multiplications in decimal, the
        // digits after the separator: each row's fraction, then the last
        // row's fraction left; the first written from its value, each next
        // from the one before.
        std::vector<std::string> FractionPlaces;
    };
    mutable TMadeOnUse Made;
};

// The working for a number text, read as the converter reads it (an empty
// separator stands for "."), in a base from 2 to 16. The stored number goes
// to at most MaxFractionDigits digits, the typed one to at most
// MaxListedRows. The converter's working is the default; --steps --exact's
// is (TypedNumber, UpToTheRepeat()); an exercise cut "до N знаков" gives its
// answer's digits with (TypedNumber, CutAfter(N)). Throws TConversionError as
// LoadNumber does, std::out_of_range for another base.
TWorking WorkOut(std::string_view numberText, std::string_view decimalSeparator, int base,
                 TConverted converted = TConverted::StoredNumber, TFractionReach reach = {});

// The headings of a table: dividend, quotient, remainder, digit; fraction,
// product, digit, fraction left.
const std::array<std::string, 4>& StepHeadings(TStepKind kind);

std::size_t StepCount(const TWorking& working, TStepKind kind);

// One row of a table as text, written when asked for: the decimal values
// with the number's separator, the typed number's fractions and products as
// finite decimals, "0.3", "1.2" ("0" for none). Throws std::out_of_range past the rows.
using TStepTexts = std::array<std::string, 4>;
TStepTexts StepTexts(const TWorking& working, TStepKind kind, std::size_t row);

// The digits shown as a sum of place values, digit times base to the power
// of its position, the digit written in decimal: "1·2³ + 0·2² + 1·2¹ + 0·2⁰ +
// 1·2⁻¹", "15·16¹ + 15·16⁰"; "0" for none.
std::string PlaceValuesText(const TWorking& working);

} // namespace radix
