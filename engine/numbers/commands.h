#pragma once

#include "numbers/positional.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace radix {

// The highest base the custom command converts to.
inline constexpr int MaxCustomBase = 15;
inline constexpr std::array<int, 3> StandardBases = {2, 8, 16};

inline constexpr std::string_view BaseLimitMessage = "     степень  не  больше   16        ";
inline constexpr std::string_view BaseBelowTwoMessage = "основание системы не меньше 2";

// Reads the number text and sets Number, WholePart and FractionPart.
// Throws TConversionError when the text is not a number (state unchanged).
void LoadNumber(TConversionState& state, std::string_view numberText,
                std::string_view decimalSeparator);

// The results in base 2, 8 and 16, or nothing for an empty number text; when
// fractionCut is given, it tells for each base whether the fraction was cut
// after the tenth digit. Throws TConversionError from reading the number.
std::optional<std::array<std::string, 3>>
ConvertStandard(TConversionState& state, std::string_view numberText,
                std::string_view decimalSeparator, std::array<bool, 3>* fractionCut = nullptr);
// ConvertStandard into results, whose strings keep their storage from one
// number to the next; returns false, leaving them alone, for an empty number text.
bool ConvertStandardInto(TConversionState& state, std::string_view numberText,
                         std::string_view decimalSeparator, std::array<std::string, 3>& results,
                         std::array<bool, 3>* fractionCut = nullptr);

enum class TCustomOutcome
{
    NotRun,         // the base text or the number text ruled the command out
    Converted,      // Text is the result
    BaseAboveLimit, // Text is BaseLimitMessage
    BaseBelowTwo,   // Text is BaseBelowTwoMessage
};

struct TCustomResult
{
    TCustomOutcome Outcome = TCustomOutcome::NotRun;
    std::string Text;
    int Base = 0;             // the base read, once the command got that far
    bool FractionCut = false; // a converted fraction was cut after the tenth digit

    bool operator==(const TCustomResult&) const = default;
};

// Whether the base text lets the custom command run: it must sort after "0"
// byte by byte, so an empty text, "0" and a leading blank, sign, "$", "." or
// "," end the command without a word.
bool PassesBaseGate(std::string_view baseText);

// The number converted to the base the base text names. The number is read
// before the base, so a bad number is reported first. Throws TConversionError.
TCustomResult ConvertCustom(TConversionState& state, std::string_view numberText,
                            std::string_view baseText, std::string_view decimalSeparator);

} // namespace radix
