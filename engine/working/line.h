#pragma once

// A line of the working in pieces that tell a window where it may break or
// shorten it, and the line as plain text.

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

} // namespace radix
