#pragma once

// The characters of text the user typed: UTF-8 read one character at a time,
// and how a message shows each one, so that no character of the user's hides,
// reorders or breaks the text around it. The one filter of the program's
// messages: the answer checker's verdicts, the windows' message boxes and the
// command line's messages all show characters this way.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace radix {

// One character of UTF-8 text: its code point, or -1 for a byte that begins
// no well-formed sequence (that byte alone is taken then).
struct TCharacter
{
    std::int32_t CodePoint;
    std::size_t Length; // in bytes
};

// The character that begins at a byte of the text; at < text.size().
TCharacter NextCharacter(std::string_view text, std::size_t at);

// A character as a message shows it: control characters as the visible
// symbols of the Control Pictures block (U+2400 to U+2421); C1 controls and the
// characters that would reorder the text, break its line or stand invisible
// in it (direction marks and isolates, line and paragraph separators, soft
// hyphen, zero widths, word joiners, the byte order mark) as U+FFFD; every
// other character as it is.
char32_t VisibleCodePoint(char32_t codePoint);

// Whether a character is a combining mark, which stands on the character
// before it (the blocks of combining diacritical marks).
bool IsCombiningMark(char32_t codePoint);

// A character alone as a message quotes it, in UTF-8: its visible form in
// "«»", a combining mark on a dotted circle (U+25CC) so that it sits on no
// quotation mark: "«x»", "«␇»", "«◌́»".
std::string QuotedCharacter(char32_t codePoint);

// A code point as UTF-8; codePoint is a Unicode scalar value.
std::string Utf8Of(char32_t codePoint);

} // namespace radix
