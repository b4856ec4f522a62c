#include "commandline/numberprinting.h"

#include "commandline/numberrun.h"
#include "commandline/reporting.h"
#include "exact/exactnumber.h"
#include "exact/expansion.h"
#include "numbers/commands.h"
#include "numbers/readers.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <QIODevice>
#include <QTextStream>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace commandline {

namespace {

// Converts number texts one after another on one conversion state, through the
// same engine calls as the converter window, and prints what the window shows.
class TConverter : public TNumberRun
{
public:
    TConverter(QTextStream& output, QTextStream& errors, std::optional<std::string> baseText,
               bool steps, bool exact)
        : TNumberRun(output, errors), BaseText(std::move(baseText)), Steps(steps), Exact(exact)
    {
    }

private:
    void Print(const std::string& number) override
    {
        if (BaseText)
            ConvertCustom(number);
        else
            ConvertStandard(number);
    }

    void ConvertStandard(const std::string& numberText)
    {
        if (!radix::ConvertStandardInto(State, numberText, DecimalSeparator, StandardResults))
            return;
        StartResults();
        for (std::size_t i = 0; i < StandardResults.size(); ++i)
            PrintResultLine(numberText, radix::StandardBases[i], StandardResults[i]);
    }

    void ConvertCustom(const std::string& numberText)
    {
        // Where the converter's base box does nothing, the command line says
        // what reading the text says: no integer (thrown), or "0" below two.
        if (!radix::PassesBaseGate(*BaseText)) {
            radix::ReadBaseText(*BaseText);
            Fail(QString::fromStdString(std::string(radix::BaseBelowTwoMessage)));
            return;
        }
        const radix::TCustomResult result =
            radix::ConvertCustom(State, numberText, *BaseText, DecimalSeparator);
        switch (result.Outcome) {
        case radix::TCustomOutcome::NotRun:
            break;
        case radix::TCustomOutcome::Converted:
            StartResults();
            PrintResultLine(numberText, result.Base, result.Text);
            break;
        case radix::TCustomOutcome::BaseAboveLimit:
        case radix::TCustomOutcome::BaseBelowTwo:
            // The window shows these texts as they are, without a final point.
            Fail(QString::fromStdString(result.Text));
            break;
        }
    }

    // The results of each number after the first stand after an empty line.
    void StartResults()
    {
        if (PrintedResults && !Steps)
            Output << '\n';
        PrintedResults = true;
    }

    // With the working, every result and its working stand apart by empty lines.
    void PrintResultLine(const std::string& numberText, int base, const std::string& result)
    {
        if (Steps && PrintedSteps)
            Output << '\n';
        if (Exact) {
            PrintExactResultLine(numberText, base);
            return;
        }
        PrintResult(base, result);
        if (Steps) {
            PrintWorking(radix::WorkOut(numberText, DecimalSeparator, base));
        }
    }

    // The typed number converted exactly, in the results' format with the
    // period in parentheses, once the converter took the number and the base.
    void PrintExactResultLine(const std::string& numberText, int base)
    {
        if (!Steps) {
            const radix::TExactNumber number = radix::ReadExactNumber(numberText, DecimalSeparator);
            PrintResult(base, radix::ResultInOurLines(
                                  radix::ExactResultText(radix::ExpandExactly(number, base))));
            return;
        }
        const radix::TWorking working =
            radix::WorkOut(numberText, DecimalSeparator, base, radix::TConverted::TypedNumber,
                           radix::TFractionReach::UpToTheRepeat());
        PrintResult(base, radix::ResultInOurLines(working.Result));
        PrintWorking(working);
    }

    // The working after an empty line, written as it is made, so that a long
    // one is never held whole.
    void PrintWorking(const radix::TWorking& working)
    {
        working.Lines(); // whatever fails, fails before the first line of it
        Output << '\n';
        radix::WriteWorkingText(working, [this](std::string_view piece) {
            Output << QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()));
        });
        PrintedSteps = true;
    }

    // "2: 1010.1" and the line's end, the result in UTF-8. The line is made in
    // a buffer of bytes that keeps its storage from one number to the next;
    // a line of ASCII, as every stored double's result is, goes to the stream
    // as Latin-1, which needs no decoding.
    void PrintResult(int base, std::string_view result)
    {
        std::array<char, 16> baseDigits;
        char* const baseEnd =
            std::to_chars(baseDigits.data(), baseDigits.data() + baseDigits.size(), base).ptr;
        ResultLine.assign(baseDigits.data(), baseEnd);
        ResultLine += ": ";
        ResultLine += result;
        ResultLine += '\n';
        if (IsAscii(ResultLine))
            Output << QLatin1StringView(ResultLine.data(),
                                        static_cast<qsizetype>(ResultLine.size()));
        else
            Output << QString::fromStdString(ResultLine);
    }

    const std::optional<std::string> BaseText;
    const bool Steps;
    const bool Exact; // the typed number converted exactly, not the stored double
    radix::TConversionState State;
    std::array<std::string, 3> StandardResults;
    std::string ResultLine;
    bool PrintedResults = false;
    bool PrintedSteps = false;
};

} // namespace

int ConvertNumbers(const QStringList& numbers, const std::optional<QString>& baseText, bool steps,
                   bool exact, QIODevice& input, QTextStream& output, QTextStream& errors)
{
    if (numbers.isEmpty())
        return UsageError(errors, QStringLiteral("Не задано число для перевода."));

    TConverter converter(output, errors,
                         baseText ? std::optional(baseText->toStdString()) : std::nullopt, steps,
                         exact);
    return RunNumbers(numbers, input, converter);
}

} // namespace commandline
