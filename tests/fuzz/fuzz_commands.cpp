// Both commands over a number text and a base text: results are the exact
// digits of the number (checked by the exact reference), failures are the
// system's messages, runs repeat exactly, and the custom command agrees with
// the standard one in bases 2 and 8, and with the working behind its result.

#include "fuzz_invariants.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

struct TOutcome
{
    std::optional<std::array<std::string, 3>> Standard;
    radix::TCustomResult Custom;
    std::string StandardError;
    std::string CustomError;

    bool operator==(const TOutcome&) const = default;
};

TOutcome Run(std::string_view number, std::string_view base, std::string_view separator)
{
    TOutcome outcome;
    radix::TConversionState state;
    try {
        outcome.Standard = radix::ConvertStandard(state, number, separator);
    } catch (const radix::TConversionError& error) {
        outcome.StandardError = error.Message();
    }
    try {
        outcome.Custom = radix::ConvertCustom(state, number, base, separator);
    } catch (const radix::TConversionError& error) {
        outcome.CustomError = error.Message();
    }
    return outcome;
}

bool NumberMessage(const std::string& message, std::string_view number)
{
    return message == radix::InvalidNumberMessage(number) || message == radix::OverflowMessage;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = fuzzing::SeparatorFor(data[0]);
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    // The number text, a newline, the base text.
    const auto split = input.find('\n');
    const std::string_view number = input.substr(0, split);
    const std::string_view base = split == std::string_view::npos ? "" : input.substr(split + 1);

    const TOutcome first = Run(number, base, separator);
    const TOutcome second = Run(number, base, separator);

    if (first.Standard) {
        const double value = radix::ReadNumberText(number, separator);
        for (std::size_t i = 0; i < radix::StandardBases.size(); ++i)
            fuzzing::CheckDigits(value, radix::StandardBases[i], (*first.Standard)[i]);
    }
    fuzzing::Require(first.StandardError.empty() || NumberMessage(first.StandardError, number),
                     "standard command message", first.StandardError);
    fuzzing::Require(first.Standard.has_value() == !number.empty() || !first.StandardError.empty(),
                     "standard command ran on an empty text", number);

    switch (first.Custom.Outcome) {
    case radix::TCustomOutcome::Converted: {
        const int value = radix::ReadBaseText(base);
        fuzzing::CheckDigits(radix::ReadNumberText(number, separator), value, first.Custom.Text);
        fuzzing::CheckWorking(number, separator, value, first.Custom.Text);
        if (value == 2 || value == 8)
            fuzzing::Require(first.Standard &&
                                 first.Custom.Text == (*first.Standard)[value == 2 ? 0 : 1],
                             "custom and standard disagree", first.Custom.Text);
        break;
    }
    case radix::TCustomOutcome::BaseAboveLimit:
        fuzzing::Require(first.Custom.Text == radix::BaseLimitMessage, "limit message",
                         first.Custom.Text);
        break;
    case radix::TCustomOutcome::BaseBelowTwo:
        fuzzing::Require(first.Custom.Text == radix::BaseBelowTwoMessage, "below-two message",
                         first.Custom.Text);
        break;
    case radix::TCustomOutcome::NotRun:
        // Nothing ran, or the command failed part way.
        fuzzing::Require(!first.CustomError.empty() || !radix::PassesBaseGate(base) ||
                             number.empty(),
                         "gate passed but nothing ran", base);
        break;
    }
    fuzzing::Require(first.CustomError.empty() || NumberMessage(first.CustomError, number) ||
                         first.CustomError == radix::InvalidIntegerMessage(base),
                     "custom command message", first.CustomError);
    // The number is read first: a bad number is reported by both commands alike.
    if (!first.StandardError.empty() && radix::PassesBaseGate(base))
        fuzzing::Require(first.CustomError == first.StandardError, "number error not first",
                         first.CustomError);

    fuzzing::Require(first == second, "runs differ", input);
    return 0;
}
