#pragma once

// Checks shared by the fuzz targets. A broken invariant aborts, which libFuzzer
// reports as a crash with the input that caused it.

#include "exact/decimaltext.h"
#include "exact_reference.h"
#include "numbers/commands.h"
#include "numbers/conversion_error.h"
#include "numbers/readers.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzing {

[[noreturn]] inline void Fail(const char* what, std::string_view detail)
{
    std::fprintf(stderr, "invariant broken: %s: %.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void Require(bool condition, const char* what, std::string_view detail = {})
{
    if (!condition)
        Fail(what, detail);
}

// The result is number converted into base, as the exact reference checks it:
// sign, digits of the base, one point, no leading zero, at most ten fraction
// digits, and those digits the number's own, cut.
inline void CheckDigits(double number, int base, std::string_view result)
{
    const std::string wrong = reference::CheckConversion(number, base, result);
    Require(wrong.empty(), wrong.c_str(), result);
}

// The working of number text in base: its result is the command's, its
// stored value, check value and shortfall are exact, and their approximations
// true.
inline void CheckWorking(std::string_view number, std::string_view separator, int base,
                         std::string_view result)
{
    const radix::TWorking working = radix::WorkOut(number, separator, base);
    Require(working.Result == result, "working and result disagree", working.Result);
    const double value = radix::ReadNumberText(number, separator);
    for (const std::string& wrong :
         {reference::CheckStoredValue(value, working.StoredText),
          reference::CheckDigitsValue(result, base, radix::ExactText(working.CheckValue)),
          reference::CheckShortfall(value, result, base, radix::ExactText(working.Shortfall))})
        Require(wrong.empty(), wrong.c_str(), number);
    // Each approximation shown lies just below its exact value, written with the separator.
    for (const radix::TExactValue* exact :
         {&working.StoredMagnitude, &working.CheckValue, &working.Shortfall}) {
        const std::string approximation = radix::ApproximationText(*exact, separator);
        if (approximation.empty())
            continue;
        const std::string wrong =
            reference::CheckApproximation(radix::ExactText(*exact), separator, approximation);
        Require(wrong.empty(), wrong.c_str(), number);
    }
    Require(!radix::WorkingText(working).empty(), "working without text", number);
}

// Picks the decimal separator from the first byte, so the fuzzer explores all three.
inline std::string_view SeparatorFor(unsigned char selector)
{
    switch (selector % 3) {
    case 0:
        return ".";
    case 1:
        return ",";
    default:
        return "\u066B"; // Arabic decimal separator, two bytes in UTF-8
    }
}

} // namespace fuzzing
