// The number in memory through the reader: a number the reader refuses is
// refused with the reader's message, any other only beyond the format's
// range; a double layout holds the bits of the double the commands read; the
// codes of a whole number agree with one another; every text is written.

#include "exact/exactnumber.h"
#include "fuzz_invariants.h"
#include "memory/floatlayout.h"
#include "memory/integercodes.h"
#include "memory/memorytext.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckCodes(std::string_view text, std::string_view separator)
{
    radix::TWholeNumber number;
    try {
        number = radix::ReadWholeNumber(text, separator);
    } catch (const radix::TConversionError&) {
        return;
    }
    for (int width : radix::CellWidths) {
        const radix::TIntegerCodes codes = radix::IntegerCodes(number, width);
        const auto& twos = codes.Code(radix::TCode::Twos);
        const auto& direct = codes.Code(radix::TCode::Direct);
        if (direct)
            fuzzing::Require(twos.has_value(), "прямой код without дополнительный", text);
        if (!codes.Negative && direct)
            fuzzing::Require(*direct == *twos, "codes of a number from 0 differ", text);
        if (twos)
            fuzzing::Require(twos->size() == static_cast<std::size_t>(width), "code width", text);
        fuzzing::Require(!radix::IntegerCodesText(codes, text, true).empty(), "no codes text",
                         text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view separator = fuzzing::SeparatorFor(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string refusal;
    try {
        radix::ReadNumberText(text, separator);
    } catch (const radix::TConversionError& error) {
        refusal = error.Message();
    }
    CheckCodes(text, separator);
    for (radix::TFloatFormat format : {radix::TFloatFormat::Float, radix::TFloatFormat::Double}) {
        radix::TFloatLayout layout;
        try {
            layout = radix::ReadFloatLayout(text, separator, format);
        } catch (const radix::TConversionError& error) {
            // Only a number beyond the format's range is refused otherwise.
            if (error.Message() != refusal)
                fuzzing::Require(error.Message() ==
                                     radix::FloatRangeMessage(text, format, separator),
                                 "float layout refuses otherwise", text);
            continue;
        }
        fuzzing::Require(refusal.empty(), "layout of a refused number", text);
        const radix::TExactNumber number = radix::ReadExactNumber(text, separator);
        if (format == radix::TFloatFormat::Double && !number.Value.IsZero())
            fuzzing::Require(layout.Cell.Pattern == std::bit_cast<std::uint64_t>(number.Stored),
                             "double layout differs from the stored double", text);
        fuzzing::Require(!radix::FloatLayoutText(layout, text, separator, true).empty(),
                         "no layout text", text);
    }
    return 0;
}
