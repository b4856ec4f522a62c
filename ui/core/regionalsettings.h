#pragma once

#include <string>

// The decimal separator of the user's regional settings as UTF-8 text: its
// first and only character, or "." when the setting is not a single character.
std::string SystemDecimalSeparator();
