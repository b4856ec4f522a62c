#pragma once

// The working behind a result, as a learner writes it down: the divisions of
// the whole part, the multiplications of the fraction and the check, with
// every value exact. Its text is in workingtext.h.

#include "numbers/bignum.h"
#include "exact/exactvalue.h"
#include "numbers/positional.h"

#include <string>
#include <string_view>

namespace radix {

// How a number converts to one base.
struct TWorking
{
    std::string NumberText;       // as typed
    std::string DecimalSeparator; // the one it was typed with, for every decimal value shown
    int Base = 2;
    bool Negative = false;  // worked on the magnitude; the sign goes back on the result
    std::string StoredText; // the stored double in exact decimal with ".", sign included
    TExactValue StoredMagnitude;
    bool StoredExactly = false; // the typed value is the stored one
    TDigitSteps Steps;
    std::string WholeDigits;
    std::string FractionDigits;
    std::string Result;     // as the converter shows it
    TExactValue CheckValue; // the exact value of the digits shown
    TExactValue Shortfall;  // how far CheckValue lies below the stored magnitude
};

// The working for a number text, read as the converter reads it, in a base
// from 2 to 16. Throws TConversionError as LoadNumber does.
TWorking WorkOut(std::string_view numberText, std::string_view decimalSeparator, int base);

} // namespace radix
