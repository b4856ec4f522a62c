#include "memory/memorytext.h"

#include "memory/integercodes.h"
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
    return numberText.find(SeparatorOrPoint(decimalSeparator)) == std::string_view::npos &&
           numberText.find_first_of("eE") == std::string_view::npos;
}

TMemoryCell DefaultCell(std::string_view numberText, std::string_view decimalSeparator)
{
    if (!WrittenAsWhole(numberText, decimalSeparator))
        return TMemoryCell::Double;
    return IntegerCell(SmallestCell(ReadWholeNumber(numberText, decimalSeparator)));
}

std::string MemoryText(std::string_view numberText, std::string_view decimalSeparator,
                       TMemoryCell cell, bool steps)
{
    if (const int width = IntegerWidth(cell)) {
        const TWholeNumber number = ReadWholeNumber(numberText, decimalSeparator);
        return IntegerCodesText(IntegerCodes(number, width), numberText, steps);
    }
    const TFloatLayout layout = ReadFloatLayout(numberText, decimalSeparator, FloatFormatOf(cell));
    return FloatLayoutText(layout, numberText, decimalSeparator, steps);
}

} // namespace radix
