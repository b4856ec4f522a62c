#include "exercises/tasks/taskanswers.h"

#include "exercises/exercisetexts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace radix {
namespace {

bool IsListSeparator(char c)
{
    return c == ',' || c == ';' || c == ' ' || c == '\t';
}

// The pieces between separators, each with the place of its first byte.
struct TPiece
{
    std::string_view Text;
    std::size_t At;
};

std::vector<TPiece> ListPieces(std::string_view text)
{
    std::vector<TPiece> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !IsListSeparator(text[at]))
            continue;
        if (at > start)
            pieces.push_back({text.substr(start, at - start), start});
        start = at + 1;
    }
    return pieces;
}

// Characters of UTF-8 text before a byte: the bytes that begin one.
std::size_t CharactersBefore(std::string_view text, std::size_t at)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < at; ++i)
        count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return count;
}

TVerdict NotANumber(TAnswerReading reading, std::size_t charactersBefore)
{
    TVerdict verdict;
    verdict.Kind = TVerdictKind::NotANumber;
    verdict.Base = 10;
    reading.Place += reading.Place > 0 ? charactersBefore : 0;
    verdict.Reading = std::move(reading);
    return verdict;
}

} // namespace

TVerdict CompareListAnswer(std::string_view text, std::string_view answer, TListOrder order)
{
    const std::vector<TPiece> expected = ListPieces(answer);
    const std::vector<TPiece> learner = ListPieces(text);
    TVerdict verdict;
    verdict.Base = 10;
    verdict.Reading = ReadAnswer(text, 10);
    if (learner.empty()) {
        TAnswerReading empty;
        empty.Fault = text.find_first_not_of(" \t") == std::string_view::npos
                          ? TAnswerFault::Empty
                          : TAnswerFault::NoDigits;
        return NotANumber(empty, 0);
    }
    std::vector<std::string> numbers;
    for (const TPiece& piece : learner) {
        TAnswerReading reading = ReadAnswer(piece.Text, 10);
        const std::size_t before = CharactersBefore(text, piece.At);
        if (!reading.IsNumber())
            return NotANumber(reading, before);
        // A list holds whole numbers: a point or a minus is no part of one.
        const std::size_t stray = piece.Text.find_first_of(".-");
        if (stray != std::string_view::npos) {
            TAnswerReading fault;
            fault.Fault = TAnswerFault::NotADigit;
            fault.Place = CharactersBefore(piece.Text, stray) + 1;
            fault.Character = "«" + std::string(1, piece.Text[stray]) + "»";
            return NotANumber(fault, before);
        }
        const std::size_t first = reading.WholeDigits.find_first_not_of('0');
        numbers.push_back(first == std::string::npos ? "0" : reading.WholeDigits.substr(first));
    }
    if (order == TListOrder::Any) {
        // Each number of the learner's found among those left of the answer's.
        std::vector<std::string_view> left;
        for (const TPiece& piece : expected)
            left.push_back(piece.Text);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const auto found = std::ranges::find(left, numbers[i]);
            if (found == left.end()) {
                verdict.Kind = i < expected.size() ? TVerdictKind::WrongItem
                                                   : TVerdictKind::ExtraItems;
                verdict.Digit = i + 1;
                return verdict;
            }
            left.erase(found);
        }
    }
    for (std::size_t i = 0; order == TListOrder::Given && i < numbers.size() && i < expected.size();
         ++i) {
        if (numbers[i] != expected[i].Text) {
            verdict.Kind = TVerdictKind::WrongItem;
            verdict.Digit = i + 1;
            return verdict;
        }
    }
    if (numbers.size() != expected.size())
        verdict.Kind = numbers.size() > expected.size() ? TVerdictKind::ExtraItems
                                                         : TVerdictKind::MissingItems;
    return verdict;
}

TVerdict CheckTaskAnswer(std::string_view text, const TTaskKey& task)
{
    return CompareAnswer(text, task.AnswerBase, task.Answer, 0);
}

std::string AskedTaskAnswer(const TTaskKey& task)
{
    return AskedNumber(task.AnswerBase);
}

} // namespace radix
