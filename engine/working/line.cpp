#include "working/line.h"

#include <algorithm>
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

// Whether a word is a sign between two terms, which begins the line it is
// broken onto.
bool IsSign(std::string_view word)
{
    for (std::string_view sign : {"+", "−", "-", "=", "<", ">", "·", ":", "→", "≈"})
        if (word == sign)
            return true;
    return false;
}

// The units a long line breaks between: its words, each sign with the word after it.
std::vector<std::string> BreakUnits(std::string_view words)
{
    std::vector<std::string> units;
    bool afterSign = false;
    for (const TLinePiece& word : Words(words)) {
        if (afterSign)
            units.back() += " " + word.Text;
        else
            units.push_back(word.Text);
        afterSign = IsSign(word.Text);
    }
    return units;
}

// One line, without its end, broken as WrappedText says.
std::string WrappedLine(std::string_view line, std::size_t width)
{
    if (TextWidth(line) <= width)
        return std::string(line);
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    const std::string goOn = std::string(line.substr(0, indent)) + "    ";
    std::string text;
    std::string current(line.substr(0, indent));
    bool empty = true; // the current line has no word yet
    for (const std::string& unit : BreakUnits(line.substr(indent))) {
        if (!empty && TextWidth(current) + 1 + TextWidth(unit) > width) {
            text += current + "\n";
            current = goOn;
            empty = true;
        }
        if (empty && unit.empty())
            continue; // a run of blanks at a break is the break
        current += (empty ? "" : " ") + unit;
        empty = false;
    }
    return text + current;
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

std::size_t TextWidth(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string WrappedText(std::string_view text, std::size_t width)
{
    std::string wrapped;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        wrapped += WrappedLine(text.substr(0, end), width);
        if (end == std::string_view::npos)
            break;
        wrapped += '\n';
        text.remove_prefix(end + 1);
    }
    return wrapped;
}

} // namespace radix
