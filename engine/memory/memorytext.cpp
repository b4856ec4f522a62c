/*
 * Decides which memory cell a number is shown in and produces the text for that cell. ShownCell
 * first rejects text that is no number, then keeps the asked cell or falls back to double for a
 * fraction in an integer cell. MemoryText follows that decision and hands the number to the
 * integer codes or to the floating-point layout. An IntegerWidth of 0 is what marks a
 * floating-point cell throughout.
 */
#include "memory/memorytext.h"

#include "memory/integercodes.h"
#include "numbers/conversion_error.h"
#include "numbers/readers.h"

#include <cassert>

namespace radix {

TMemoryCell IntegerCell(int width)
{
    switch (width) {
    case 8:
        return TMemoryCell::Bits8;
    case 16:
        return TMemoryCell::Bits16;
    case 32:
        return TMemoryCell::Bits32;
    default:
        assert(width == 64);
        return TMemoryCell::Bits64;
    }
}

int IntegerWidth(TMemoryCell cell)
{
    switch (cell) {
    case TMemoryCell::Bits8:
        return 8;
    case TMemoryCell::Bits16:
        return 16;
    case TMemoryCell::Bits32:
        return 32;
    case TMemoryCell::Bits64:
        return 64;
    case TMemoryCell::Float:
    case TMemoryCell::Double:
        break;
    }
    return 0;
}

TFloatFormat FloatFormatOf(TMemoryCell cell)
{
    assert(IntegerWidth(cell) == 0);
    return cell == TMemoryCell::Float ? TFloatFormat::Float : TFloatFormat::Double;
}

std::string CellName(TMemoryCell cell)
{
    switch (cell) {
    case TMemoryCell::Bits8:
        return "8 бит";
    case TMemoryCell::Bits16:
        return "16 бит";
    case TMemoryCell::Bits32:
        return "32 бита";
    case TMemoryCell::Bits64:
        return "64 бита";
    case TMemoryCell::Float:
    case TMemoryCell::Double:
        break;
    }
    return std::string(FloatTraits(FloatFormatOf(cell)).Name);
}

bool WrittenAsWhole(std::string_view numberText, std::string_view decimalSeparator)
{
    // This looks at the spelling, not the value: "1e3" is not written whole, although
    // ReadWholeNumber accepts it.
    return numberText.find(SeparatorOrPoint(decimalSeparator)) == std::string_view::npos &&
           numberText.find_first_of("eE") == std::string_view::npos;
}

TMemoryCell DefaultCell(std::string_view numberText, std::string_view decimalSeparator)
{
    if (!WrittenAsWhole(numberText, decimalSeparator))
        return TMemoryCell::Double;
    // SmallestCell answers 64 even when no дополнительный код holds the number, so very large
    // whole numbers still get Bits64 rather than double.
    return IntegerCell(SmallestCell(ReadWholeNumber(numberText, decimalSeparator)));
}

TMemoryCell ShownCell(std::string_view numberText, std::string_view decimalSeparator,
                      TMemoryCell asked)
{
    // Text that is no number is refused whatever the cell.
    ParseNumberText(numberText, decimalSeparator);
    if (IntegerWidth(asked) == 0)
        return asked;
    // The value read is discarded; only whether reading succeeds matters. The text has already
    // parsed as a number above, so a failure here means a fraction, as in "1.5". Without that
    // earlier parse, text that is no number would also end up as double.
    try {
        ReadWholeNumber(numberText, decimalSeparator);
        return asked;
    } catch (const TConversionError&) {
        return TMemoryCell::Double;
    }
}

std::string OtherCellText(std::string_view numberText, std::string_view decimalSeparator,
                          TMemoryCell asked)
{
    const TMemoryCell shown = ShownCell(numberText, decimalSeparator, asked);
    if (shown == asked)
        return {};
    return NotWholeMessage(numberText) + ", а в ячейке «" + CellName(asked) +
           "» хранятся только целые; показано, как его хранит " + CellName(shown) + ".";
}

std::string MemoryText(std::string_view numberText, std::string_view decimalSeparator,
                       TMemoryCell asked, bool steps)
{
    const TMemoryCell cell = ShownCell(numberText, decimalSeparator, asked);
    // The recursion goes one level deep: a replaced cell is always double, which ShownCell returns
    // unchanged.
    if (cell != asked)
        return OtherCellText(numberText, decimalSeparator, asked) + "\n" +
               MemoryText(numberText, decimalSeparator, cell, steps);
    // ShownCell has already read the text as whole for an integer cell, so the second read
    // succeeds. Width 0 falls through to the layout, which meets the assertion in FloatFormatOf.
    if (const int width = IntegerWidth(cell)) {
        const TWholeNumber number = ReadWholeNumber(numberText, decimalSeparator);
        return IntegerCodesText(IntegerCodes(number, width), numberText, steps);
    }
    const TFloatLayout layout = ReadFloatLayout(numberText, decimalSeparator, FloatFormatOf(cell));
    return FloatLayoutText(layout, numberText, decimalSeparator, steps);
}

} // namespace radix
