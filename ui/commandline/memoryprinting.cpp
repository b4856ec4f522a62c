/*
 * Settles which memory cell the numbers are shown in, then prints them one after another.
 * RunMemory checks the options and turns them into an optional cell; the printer it hands to
 * RunNumbers keeps that cell for the whole run, and where it is empty picks a default cell for
 * each number separately. All usage errors are found before the first number is printed.
 */
#include "commandline/memoryprinting.h"

#include "commandline/numberrun.h"
#include "commandline/options.h"
#include "commandline/reporting.h"
#include "memory/integercodes.h"
#include "memory/memorytext.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <algorithm>
#include <optional>

namespace commandline {

namespace {

// Prints each number in the cell asked for, or in its own cell; the numbers
// stand apart by an empty line.
class TMemoryPrinter : public TNumberRun
{
public:
    TMemoryPrinter(QTextStream& output, QTextStream& errors, std::optional<radix::TMemoryCell> cell,
                   bool steps)
        : TNumberRun(output, errors), Cell(cell), Steps(steps)
    {
    }

private:
    void Print(const std::string& numberText) override
    {
        const radix::TMemoryCell cell =
            Cell.value_or(radix::DefaultCell(numberText, DecimalSeparator));
        // Made whole before anything is written: if this throws, neither the text nor the empty
        // line appears and Printed stays as it was. With a first number that fails, the second
        // still prints without an empty line above it.
        const std::string text = radix::MemoryText(numberText, DecimalSeparator, cell, Steps);
        if (Printed)
            Output << '\n';
        Printed = true;
        Output << QString::fromStdString(text);
    }

    const std::optional<radix::TMemoryCell> Cell;
    const bool Steps;
    bool Printed = false;
};

std::optional<int> ReadWidth(const QString& text)
{
    // The text must match a width's decimal spelling exactly: "8" is taken, while "08", "+8" and "
    // 8" are not.
    for (int width : radix::CellWidths)
        if (text == QString::number(width))
            return width;
    return std::nullopt;
}

} // namespace

int RunMemory(const QCommandLineParser& parser, const TOptions& options, QIODevice& input,
              QTextStream& output, QTextStream& errors)
{
    if (const QString refused = ModeRefusalText(parser, options, TMode::Memory); !refused.isEmpty())
        return UsageError(errors, refused);
    const QList<const QCommandLineOption*> cellOptions = CellOptions(options);
    // Without this check the chain below would quietly take the first of two: --bits 8 with
    // --float would give the 8-bit cell.
    if (std::ranges::count_if(cellOptions, [&](const QCommandLineOption* option) {
            return parser.isSet(*option);
        }) > 1)
        return UsageError(errors, QStringLiteral("Задаётся одна ячейка: --bits, --float или "
                                                 "--double."));
    // Stays empty when no cell option is given, which leaves the choice to each number.
    std::optional<radix::TMemoryCell> cell;
    if (parser.isSet(options.Bits)) {
        const std::optional<int> width = ReadWidth(parser.value(options.Bits));
        if (!width)
            return UsageError(errors, QStringLiteral("Ячейка «%1» не принята: нужно 8, 16, 32 "
                                                     "или 64 бита.")
                                          .arg(parser.value(options.Bits)));
        cell = radix::IntegerCell(*width);
    } else if (parser.isSet(options.Float)) {
        cell = radix::TMemoryCell::Float;
    } else if (parser.isSet(options.Double)) {
        cell = radix::TMemoryCell::Double;
    }
    // Tested after the cell options, so a wrong width is reported even when the number is missing
    // too.
    if (parser.positionalArguments().isEmpty())
        return UsageError(errors, QStringLiteral("Не задано число."));
    TMemoryPrinter printer(output, errors, cell, parser.isSet(options.Steps));
    return RunNumbers(parser.positionalArguments(), input, printer);
}

} // namespace commandline
