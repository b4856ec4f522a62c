#pragma once

// An exact check of conversion results, independent of how the engine works:
// it reads a result text back as a rational number and compares it with the
// double by big integer cross-multiplication.

#include <string>
#include <string_view>

namespace reference {

// Empty when result is the conversion of number into base (2..16): "-" only
// for a number below zero, whole digits without leading zeros, ".", then the
// fraction digits, which are the exact expansion when it ends within ten
// digits and otherwise its first ten digits, cut. Else what is wrong.
std::string CheckConversion(double number, int base, std::string_view result);

} // namespace reference
