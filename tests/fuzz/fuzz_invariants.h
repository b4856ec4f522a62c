#pragma once

// Checks shared by the fuzz targets. A broken invariant aborts, which libFuzzer
// reports as a crash with the input that caused it.

#include "commands.h"
#include "conversion_error.h"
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

// A result holds an optional "-", digits valid for the base, one ".", and at
// most ten digits after it; the whole part has no leading zero.
inline void CheckResult(std::string_view result, int base)
{
    std::string_view rest = result;
    if (rest.starts_with('-'))
        rest.remove_prefix(1);
    const auto point = rest.find('.');
    Require(point != std::string_view::npos, "result without a point", result);
    Require(rest.find('.', point + 1) == std::string_view::npos, "result with two points", result);
    Require(rest.size() - point - 1 <= radix::MaxFractionDigits, "more than ten fraction digits",
            result);
    Require(!rest.starts_with('0'), "leading zero", result);
    Require(!(result.starts_with('-') && rest == "."), "negative zero shown with a sign", result);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i == point)
            continue;
        const char c = rest[i];
        const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
        Require(value < base, "digit not of the base", result);
    }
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
