#pragma once

// The decimal separator of the user's regional settings: its first and only
// character, or "." when the setting is not a single character.
char32_t SystemDecimalSeparator();
