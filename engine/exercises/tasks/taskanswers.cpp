#include "exercises/tasks/taskanswers.h"

#include "exercises/exercisetexts.h"

#include <algorithm>
#include <optional>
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
    // A view into the text given to ListPieces, so that text must outlive the piece.
    std::string_view Text;
    std::size_t At;
};

std::vector<TPiece> ListPieces(std::string_view text)
{
    std::vector<TPiece> pieces;
    std::size_t start = 0;
    // The loop runs one step past the last byte, so the end of the text closes the last piece as a
    // separator would.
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
    // Places count from 1 within the piece; 0 means there is none and must stay 0 instead of being
    // moved.
    reading.Place += reading.Place > 0 ? charactersBefore : 0;
    verdict.Reading = std::move(reading);
    return verdict;
}

// The whole numbers of a list as typed, their digits only; a verdict of
// NotANumber where one is not a number.
std::optional<TVerdict> ReadListNumbers(std::string_view text, std::vector<std::string>& numbers)
{
    const std::vector<TPiece> learner = ListPieces(text);
    if (learner.empty()) {
        TAnswerReading empty;
        empty.Fault = text.find_first_not_of(" \t") == std::string_view::npos
                          ? TAnswerFault::Empty
                          : TAnswerFault::NoDigits;
        return NotANumber(empty, 0);
    }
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
        numbers.push_back(reading.WholeDigits);
    }
    return std::nullopt;
}

// The learner's items against the answer's: the first wrong one, or too
// many or too few; in any order, the first that is not among the answer's
// items left.
TVerdict CompareItems(const std::vector<std::string>& learner,
                      const std::vector<std::string>& expected, TListOrder order)
{
    TVerdict verdict;
    verdict.Base = 10;
    if (order == TListOrder::Any) {
        std::vector<std::string> left = expected;
        for (std::size_t i = 0; i < learner.size(); ++i) {
            const auto found = std::ranges::find(left, learner[i]);
            if (found == left.end()) {
                verdict.Kind =
                    i < expected.size() ? TVerdictKind::WrongItem : TVerdictKind::ExtraItems;
                verdict.Digit = i + 1;
                return verdict;
            }
            left.erase(found);
        }
    }
    for (std::size_t i = 0; order == TListOrder::Given && i < learner.size() && i < expected.size();
         ++i) {
        if (learner[i] != expected[i]) {
            verdict.Kind = TVerdictKind::WrongItem;
            verdict.Digit = i + 1;
            return verdict;
        }
    }
    if (learner.size() != expected.size())
        verdict.Kind = learner.size() > expected.size() ? TVerdictKind::ExtraItems
                                                        : TVerdictKind::MissingItems;
    return verdict;
}

} // namespace

TVerdict CompareListAnswer(std::string_view text, std::string_view answer, TListOrder order)
{
    const std::vector<TPiece> expected = ListPieces(answer);
    std::vector<std::string> numbers;
    if (const std::optional<TVerdict> fault = ReadListNumbers(text, numbers))
        return *fault;
    for (std::string& number : numbers) {
        const std::size_t first = number.find_first_not_of('0');
        number = first == std::string::npos ? "0" : number.substr(first);
    }
    std::vector<std::string> answerNumbers;
    for (const TPiece& piece : expected)
        answerNumbers.emplace_back(piece.Text);
    TVerdict verdict = CompareItems(numbers, answerNumbers, order);
    verdict.Reading = ReadAnswer(text, 10);
    return verdict;
}

TVerdict CompareSequenceAnswer(std::string_view text, std::string_view answer)
{
    std::vector<std::string> numbers;
    if (const std::optional<TVerdict> fault = ReadListNumbers(text, numbers))
        return *fault;
    // Typed together, each digit is an item; parted, each number is one.
    if (numbers.size() == 1) {
        const std::string together = numbers.front();
        numbers.clear();
        for (char digit : together)
            numbers.emplace_back(1, digit);
    }
    std::vector<std::string> answerDigits;
    for (char digit : answer)
        answerDigits.emplace_back(1, digit);
    return CompareItems(numbers, answerDigits, TListOrder::Given);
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
