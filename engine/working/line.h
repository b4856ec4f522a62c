#pragma once

// A line of the working in pieces that tell a window where it may break or
// shorten it, and the line as plain text.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// A piece of a line. A window without room for a whole line breaks it only
// between pieces; it may shorten a number in its middle and leave out whole
// terms of a sum, never a part of one. Words stay whole.
enum class TPieceKind
{
    Word,
    Number,
    Term,
};
struct TLinePiece
{
    std::string Text;
    TPieceKind Kind = TPieceKind::Word;

    bool operator==(const TLinePiece&) const = default;
};
using TLine = std::vector<TLinePiece>;

// The words of a sentence, each a piece of its own, split at every blank.
TLine Words(std::string_view sentence);

// The words of a sentence, each a piece: a value (a word with a digit,
// ASCII, superscript or subscript, and no Cyrillic letter) a number, the
// rest words.
TLine ValueWords(std::string_view sentence);

// The pieces joined by one blank each.
std::string LineText(const TLine& line);

// Appends more pieces to a line.
void Append(TLine& line, const TLine& more);

// The characters (code points) of UTF-8 text.
std::size_t TextWidth(std::string_view text);

// The text with each line longer than width characters broken at its blanks
// onto lines of at most width, each line it goes on with indented four blanks
// more than the line itself; a sign standing alone between two terms ("+",
// "=", ":") begins the next line rather than ending one. A word longer than width
// stays whole on a line of its own. Lines keep their ends.
std::string WrappedText(std::string_view text, std::size_t width);

} // namespace radix
