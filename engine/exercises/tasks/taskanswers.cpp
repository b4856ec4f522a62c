/*
 * Checks a learner's typed answer against the exact answer stored in the task and reports the
 * first thing wrong with it. CheckTaskAnswer sends Endings tasks to the list comparison and the
 * rest to CompareAnswer, then marks a wrong arithmetic answer again by its lowest wrong column.
 * The list comparison splits both texts the same way, reads each of the learner's pieces as a
 * decimal number and compares them by position. Both routes return a TVerdict that also carries
 * the reading.
 */
#include "exercises/tasks/taskanswers.h"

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

// The learner's whole digits against the answer's, right-aligned, from the
// lowest column up; the answer is wrong.
void MarkLowestWrongColumn(TVerdict& verdict, const std::string& answer)
{
    const std::string& typed = verdict.Reading.WholeDigits;
    const std::size_t first = typed.find_first_not_of('0');
    // Leading zeros are dropped so that "0101" is measured as "101"; a text of zeros alone keeps
    // one.
    const std::string learner = first == std::string::npos ? "0" : typed.substr(first);
    const std::size_t common = std::min(learner.size(), answer.size());
    for (std::size_t column = 1; column <= common; ++column) {
        if (learner[learner.size() - column] != answer[answer.size() - column]) {
            verdict.Kind = TVerdictKind::WrongColumn;
            verdict.Digit = column;
            return;
        }
    }
    verdict.Kind = learner.size() < answer.size() ? TVerdictKind::MissingDigits
                                                  : TVerdictKind::ExtraDigits;
    verdict.Part = TNumberPart::Whole;
    // The first column that one of the two lacks: "101" against "1101" agrees in three columns, so
    // this is 4.
    verdict.Digit = common + 1;
}

} // namespace

TVerdict CompareListAnswer(std::string_view text, std::string_view answer)
{
    const std::vector<TPiece> expected = ListPieces(answer);
    const std::vector<TPiece> learner = ListPieces(text);
    TVerdict verdict;
    verdict.Base = 10;
    verdict.Reading = ReadAnswer(text, 10);
    if (learner.empty()) {
        TAnswerReading empty;
        // Blanks alone count as an empty answer, while "," or ";" alone is one without digits.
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
            // In "5, 2.5" the point is character 2 of its piece, and the 3 characters before the
            // piece make it 5 of the text.
            fault.Place = CharactersBefore(piece.Text, stray) + 1;
            fault.Character = "«" + std::string(1, piece.Text[stray]) + "»";
            return NotANumber(fault, before);
        }
        const std::size_t first = reading.WholeDigits.find_first_not_of('0');
        numbers.push_back(first == std::string::npos ? "0" : reading.WholeDigits.substr(first));
    }
    // Order counts: "6, 5" against "5, 6" is wrong at item 1. This runs once all the pieces have
    // been read, so an unreadable piece is reported before a wrong number.
    for (std::size_t i = 0; i < numbers.size() && i < expected.size(); ++i) {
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

TVerdict CheckTaskAnswer(std::string_view text, const TTask& task)
{
    if (task.Kind == TExerciseKind::Endings)
        return CompareListAnswer(text, task.Answer);
    TVerdict verdict = CompareAnswer(text, task.AnswerBase, task.Answer, task.CutDigits);
    // A wrong sign, a typed point or an unreadable text keeps the verdict of CompareAnswer, as
    // columns would not explain it.
    if (task.Kind == TExerciseKind::Arithmetic && verdict.Reading.IsNumber() &&
        !verdict.Reading.HasPoint && !verdict.IsRight() &&
        verdict.Kind != TVerdictKind::WrongSign)
        MarkLowestWrongColumn(verdict, task.Answer);
    return verdict;
}

} // namespace radix
