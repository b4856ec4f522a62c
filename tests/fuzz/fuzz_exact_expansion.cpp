// The typed number read exactly: it is refused exactly when the commands
// refuse it, with their message; its expansion keeps to the listing limits;
// and a number stored exactly whose expansion ends within the ten digits shown
// agrees with the converter's result in every digit.

#include "exact/expansion.h"
#include "exact/reasontext.h"
#include "fuzz_invariants.h"

#include <cstdint>
#include <cstring>

namespace {

// The converter shows every digit of an exact expansion with at most ten fraction digits.
bool ShownWhole(const radix::TExpansion& expansion)
{
    return expansion.Ends() && expansion.PreperiodDigits.size() <= radix::MaxFractionDigits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view separator = fuzzing::SeparatorFor(data[0]);
    const int base = radix::MinBase + data[1] % (radix::MaxBase - radix::MinBase + 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    std::string refusal;
    double stored = 0.0;
    try {
        stored = radix::ReadNumberText(text, separator);
    } catch (const radix::TConversionError& error) {
        refusal = error.Message();
    }
    radix::TExplanation explanation;
    try {
        explanation = radix::ExplainNumber(text, separator, base);
        fuzzing::Require(refusal.empty(), "exact reading takes a refused number", text);
    } catch (const radix::TConversionError& error) {
        fuzzing::Require(error.Message() == refusal, "exact reading refuses otherwise", text);
        return 0;
    }
    const radix::TExactNumber& number = explanation.Number;
    fuzzing::Require(std::memcmp(&number.Stored, &stored, sizeof stored) == 0,
                     "stored double differs from the commands'", text);

    const radix::TExpansion& expansion = explanation.Exact;
    fuzzing::Require(expansion.Rows.size() <= radix::MaxListedRows, "too many rows", text);
    fuzzing::Require(expansion.PeriodDigits.size() <= radix::MaxListedPeriodDigits,
                     "too many period digits", text);
    fuzzing::Require(!radix::ExactResultText(expansion).empty(), "no exact result", text);

    const radix::TStoredNearness& nearness = explanation.Nearness;
    const radix::TResultAgreement& agreement = explanation.Agreement;
    if (nearness.Storing == radix::TStoring::Exactly && ShownWhole(expansion))
        fuzzing::Require(!agreement.Differs(), "exactly stored number differs from its result",
                         text);
    if (nearness.Storing != radix::TStoring::Exactly)
        fuzzing::Require(nearness.Sign != 0, "inexact number stored with no difference", text);

    for (const std::string& line : radix::ReasonLines(explanation))
        fuzzing::Require(!line.empty(), "empty reason line", text);
    return 0;
}
