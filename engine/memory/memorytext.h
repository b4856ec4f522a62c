#pragma once

// A number in the cell asked for, as one text: the command line prints it
// and the memory window copies it.

#include "memory/floatlayout.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace radix {

enum class TMemoryCell
{
    Bits8,
    Bits16,
    Bits32,
    Bits64,
    Float,
    Double,
};
inline constexpr std::array<TMemoryCell, 6> AllMemoryCells = {
    TMemoryCell::Bits8,  TMemoryCell::Bits16, TMemoryCell::Bits32,
    TMemoryCell::Bits64, TMemoryCell::Float,  TMemoryCell::Double};

// The integer cell of a width of CellWidths.
TMemoryCell IntegerCell(int width);
// The width of an integer cell, 0 for float and double.
int IntegerWidth(TMemoryCell cell);
// The format of float and double.
TFloatFormat FloatFormatOf(TMemoryCell cell);
// "8 бит", "16 бит", "32 бита", "64 бита", "float", "double": the cell's name in a choice.
std::string CellName(TMemoryCell cell);

// Whether the text is written as a whole number: no separator, no exponent.
bool WrittenAsWhole(std::string_view numberText, std::string_view decimalSeparator);

// The cell a number goes to when none is asked for: a number written whole
// the smallest integer cell whose дополнительный код holds it, any other double.
// Throws TConversionError when the text is not a number.
TMemoryCell DefaultCell(std::string_view numberText, std::string_view decimalSeparator);

// The cell the number is shown in when the cell asked for is: that cell, or
// double for a number with a fraction in an integer cell, which holds whole
// numbers only. Throws TConversionError for text that is not a number.
TMemoryCell ShownCell(std::string_view numberText, std::string_view decimalSeparator,
                      TMemoryCell asked);
// Why the number is not shown in the cell asked for: "«1e-5» — не целое
// число, а в ячейке «8 бит» хранятся только целые; показано, как его хранит
// double."; empty where it is shown there.
std::string OtherCellText(std::string_view numberText, std::string_view decimalSeparator,
                          TMemoryCell asked);

// The number in the cell (ShownCell, with OtherCellText on a line of its
// own first where that is not the one asked for): its integer codes or its
// floating-point layout, with the steps where asked. Throws
// TConversionError for text that is not a number, or one beyond the range
// of float or double.
std::string MemoryText(std::string_view numberText, std::string_view decimalSeparator,
                       TMemoryCell cell, bool steps);

} // namespace radix
