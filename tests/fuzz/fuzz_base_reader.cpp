// The base reader: every text reads to a 32-bit value or fails with the
// integer message quoting it, the same way every time.

#include "fuzz_invariants.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string outcome[2];
    for (std::string& result : outcome) {
        try {
            result = std::to_string(radix::ReadBaseText(text));
        } catch (const radix::TConversionError& error) {
            result = error.Message();
            fuzzing::Require(result == radix::InvalidIntegerMessage(text), "unexpected message",
                             result);
        }
    }
    fuzzing::Require(outcome[0] == outcome[1], "outcome differs between reads", text);
    // Only digits, or a hexadecimal prefix with hexadecimal digits, are a base.
    if (outcome[0] != radix::InvalidIntegerMessage(text)) {
        const bool hex = text.starts_with("x") || text.starts_with("X") || text.starts_with("0x") ||
                         text.starts_with("0X");
        const std::string_view allowed = hex ? "0123456789abcdefABCDEFxX" : "0123456789";
        fuzzing::Require(!text.empty() && text.find_first_not_of(allowed) == std::string_view::npos,
                         "base text with other characters", text);
    }
    return 0;
}
