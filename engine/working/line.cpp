#include "working/line.h"

#include <utility>

namespace radix {
namespace {

// Whether a word of a line is a value: it has a digit (ASCII, superscript or
// subscript) and no Cyrillic letter.
bool IsValueWord(std::string_view word)
{
    bool digit = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        if (byte == 0xD0 || byte == 0xD1) // the lead bytes of U+0400 to U+047F
            return false;
        if (byte >= '0' && byte <= '9')
            digit = true;
        // U+2070 to U+2089: the superscript and subscript digits.
        if (byte == 0xE2 && i + 1 < word.size() &&
            (static_cast<unsigned char>(word[i + 1]) == 0x81 ||
             static_cast<unsigned char>(word[i + 1]) == 0x82))
            digit = true;
    }
    return digit;
}

} // namespace

TLine Words(std::string_view sentence)
{
    TLine line;
    while (!sentence.empty()) {
        const auto blank = sentence.find(' ');
        line.push_back({std::string(sentence.substr(0, blank))});
        sentence.remove_prefix(blank == std::string_view::npos ? sentence.size() : blank + 1);
    }
    return line;
}

TLine ValueWords(std::string_view sentence)
{
    TLine line;
    for (TLinePiece& word : Words(sentence)) {
        if (word.Text.empty())
            continue;
        if (IsValueWord(word.Text))
            word.Kind = TPieceKind::Number;
        line.push_back(std::move(word));
    }
    return line;
}

std::string LineText(const TLine& line)
{
    std::string text;
    for (const TLinePiece& piece : line) {
        if (!text.empty())
            text += ' ';
        text += piece.Text;
    }
    return text;
}

void Append(TLine& line, const TLine& more)
{
    line.insert(line.end(), more.begin(), more.end());
}

} // namespace radix
