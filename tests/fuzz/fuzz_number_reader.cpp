// The number reader: every text reads to a finite double or fails with one of
// the reader's two messages, and reads the same way every time.

#include "fuzz_invariants.h"

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = fuzzing::SeparatorFor(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string outcome[2];
    double value[2] = {0, 0};
    for (int round = 0; round < 2; ++round) {
        try {
            value[round] = radix::ReadNumberText(text, separator);
            fuzzing::Require(std::isfinite(value[round]), "non-finite value", text);
            outcome[round] = "value";
        } catch (const radix::TConversionError& error) {
            outcome[round] = error.Message();
            fuzzing::Require(outcome[round] == radix::InvalidNumberMessage(text) ||
                                 outcome[round] == radix::OverflowMessage,
                             "unexpected message", outcome[round]);
        }
    }
    fuzzing::Require(outcome[0] == outcome[1], "outcome differs between reads", text);
    fuzzing::Require(std::memcmp(&value[0], &value[1], sizeof(double)) == 0, "value differs", text);
    // A text with no digit and no separator is never a number.
    if (outcome[0] == "value") {
        const std::string sep(separator);
        const bool hasDigit = text.find_first_of("0123456789") != std::string_view::npos;
        fuzzing::Require(hasDigit || text.find(sep) != std::string_view::npos,
                         "number without digits", text);
    }
    return 0;
}
