#pragma once

// Checks shared by the fuzz targets. A broken invariant aborts, which libFuzzer
// reports as a crash with the input that caused it.

#include "commands.h"
#include "conversion_error.h"
#include "exact_reference.h"
#include "readers.h"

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
