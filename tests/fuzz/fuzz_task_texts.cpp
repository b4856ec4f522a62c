// The expression tasks (a sum or difference of numbers in several bases, arithmetic in
// columns, a record of powers) made from any data: each is refused with
// std::invalid_argument or made with the answer GMP works out; its line and
// solution are written and hold the answer; and the answer reader on any
// text never throws and calls right only the answer's own digits.

#include "exercises/kindtable.h"
#include "fuzz_invariants.h"
#include "task_reference.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The bytes of the input, taken one at a time; zeros once they run out.
class TBytes
{
public:
    TBytes(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}

    unsigned Next() { return At < Size ? Data[At++] : 0u; }
    std::string_view Rest() const
    {
        return {reinterpret_cast<const char*>(Data + At), Size - std::min(At, Size)};
    }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t At = 0;
};

constexpr int BinaryOctalHex[] = {2, 8, 16};

// Up to six digits of any value 0..15 and perhaps a point: often not a
// plain number of the base, which the task must refuse.
radix::TNumeral DrawNumeral(TBytes& bytes, int base)
{
    radix::TNumeral numeral{"", base};
    const unsigned length = 1 + bytes.Next() % 6;
    const unsigned point = bytes.Next() % 8;
    for (unsigned i = 0; i < length; ++i) {
        if (i == point && i > 0)
            numeral.Digits += '.';
        numeral.Digits += "0123456789ABCDEF"[bytes.Next() % 16];
    }
    return numeral;
}

std::optional<radix::TTask> MakeTask(TBytes& bytes)
{
    switch (bytes.Next() % 3) {
    case 0: {
        // A record base up to 16 or up to 1000, and any question of it.
        const unsigned ask = bytes.Next();
        const unsigned wide = (ask & 1) != 0 ? (bytes.Next() << 8 | bytes.Next()) % 999 : 0;
        const int base = 2 + static_cast<int>((ask & 1) != 0 ? wide : bytes.Next() % 15);
        const auto question = static_cast<radix::TCountQuestion>((ask >> 1) % 4);
        const int digit = question == radix::TCountQuestion::Digit
                              ? static_cast<int>(bytes.Next() % static_cast<unsigned>(base + 1))
                              : 0;
        std::vector<radix::TPowerTerm> terms(1 + bytes.Next() % 3);
        for (radix::TPowerTerm& term : terms) {
            const unsigned shape = bytes.Next();
            term.Negative = (shape & 1) != 0;
            const unsigned k = (shape >> 1) % 4;
            term.Coefficient = 1 + bytes.Next();
            term.Exponent =
                k == 0 ? 0 : static_cast<int>((bytes.Next() << 8 | bytes.Next()) % 3100);
            term.Base = 1;
            for (unsigned i = 0; i < std::max(k, 1u); ++i)
                term.Base *= base;
        }
        return radix::CountDigitsTask(terms, base, question, digit);
    }
    case 1: {
        std::vector<radix::TNumeral> terms(2 + bytes.Next() % 2);
        for (radix::TNumeral& term : terms)
            term = DrawNumeral(bytes, BinaryOctalHex[bytes.Next() % 3]);
        // +, − or ·, which a sum must refuse.
        std::vector<radix::TOperation> operations(terms.size() - 1);
        for (radix::TOperation& operation : operations)
            operation = static_cast<radix::TOperation>(bytes.Next() % 3);
        return radix::SumTask(terms, operations);
    }
    default: {
        const int base = BinaryOctalHex[bytes.Next() % 3];
        const auto operation = static_cast<radix::TOperation>(bytes.Next() % 3);
        const radix::TNumeral first = DrawNumeral(bytes, base);
        const radix::TNumeral second = DrawNumeral(bytes, base);
        return radix::ArithmeticTask(first, operation, second);
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TBytes bytes(data, size);
    std::optional<radix::TTask> task;
    try {
        task = MakeTask(bytes);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const std::optional<reference::TTaskAnswer> answer = reference::TaskAnswer(*task);
    const radix::TTaskKey& key = radix::TaskKeyOf(*task);
    fuzzing::Require(answer.has_value(), "a task without an answer made", key.Answer);
    fuzzing::Require(answer->Answer == key.Answer, "answer differs from GMP's", key.Answer);
    const std::string line = radix::TaskLine(1, *task, ",", true);
    fuzzing::Require(line.find(radix::TaskAnswerText(*task, ",")) != std::string::npos,
                     "line without the answer", line);
    fuzzing::Require(radix::TaskSolutionText(*task, ",").find(radix::TaskAnswerText(*task, ",")) !=
                         std::string::npos,
                     "solution without the answer", line);
    fuzzing::Require(radix::CheckTaskAnswer(key.Answer, *task).IsRight(),
                     "the answer itself not right", key.Answer);

    const std::string_view text = bytes.Rest();
    const radix::TVerdict verdict = radix::CheckTaskAnswer(text, *task);
    const std::string said = radix::VerdictText(verdict);
    fuzzing::Require(said.starts_with(verdict.IsRight() ? "Верно" : "Неверно: "), "verdict opening",
                     said);
    if (verdict.IsRight()) {
        // Right: the digits read are the answer's, give or take zeros that change nothing.
        const radix::TAnswerReading& reading = verdict.Reading;
        const std::string typed = reading.WholeDigits + "." + reading.FractionDigits;
        const std::optional<mpq_class> value = reference::DigitsOf(typed, key.AnswerBase);
        fuzzing::Require(value && *value == reference::DigitsOf(key.Answer, key.AnswerBase),
                         "right with other digits", text);
    }
    return 0;
}
