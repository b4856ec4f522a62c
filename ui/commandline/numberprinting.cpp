#include "commandline/numberprinting.h"

#include "commandline/linereader.h"
#include "commandline/reporting.h"
#include "core/messagetext.h"
#include "core/regionalsettings.h"
#include "exact/exactnumber.h"
#include "exact/expansion.h"
#include "numbers/commands.h"
#include "numbers/readers.h"
#include "working/exactworking.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <QIODevice>
#include <QTextStream>
#include <exception>
#include <string>

namespace commandline {

namespace {

// The most characters the window's number box holds (a line edit's maximum
// length). A line of standard input longer than that is refused without being
// held whole, so memory stays bounded whatever the stream.
constexpr qsizetype MaxNumberCharacters = 32767;
// Each UTF-16 unit the box counts takes at most three bytes of UTF-8: a line of
// more bytes is too long before it is decoded.
constexpr std::size_t MaxLineBytes = 3 * MaxNumberCharacters;
// What is kept of each end of a longer line: the characters a message quotes
// (half of MaxShownCharacters each), at up to four bytes a character.
constexpr std::size_t QuotedEndBytes = 4 * (MaxShownCharacters / 2);

QString ReadFailedText()
{
    return QStringLiteral("Не удалось прочитать стандартный ввод.");
}

QString TooLongLineText(const QString& line)
{
    return QStringLiteral("Строка длиннее %1 символов не переводится: «").arg(MaxNumberCharacters) +
           line + QStringLiteral("».");
}

// Converts number texts one after another on one conversion state, through the
// same engine calls as the converter window, and prints what the window shows.
class TConverter
{
public:
    TConverter(QTextStream& output, QTextStream& errors, std::optional<std::string> baseText,
               bool steps, bool exact)
        : Output(output), Errors(errors), BaseText(std::move(baseText)), Steps(steps), Exact(exact)
    {
    }

    void Convert(const QString& numberText)
    {
        // The converter does nothing on an empty box; here it is a number that
        // cannot be read.
        if (numberText.isEmpty()) {
            Fail(QStringLiteral("Пустая строка — не число."));
            return;
        }
        const std::string number = numberText.toStdString();
        DecimalSeparator = SeparatorOf(number);
        try {
            if (BaseText)
                ConvertCustom(number);
            else
                ConvertStandard(number);
        } catch (...) {
            Fail(ExceptionMessageText(std::current_exception()));
        }
        FlushOutput();
    }

    // Converts each line of input; the line break is no part of the number and
    // empty lines are skipped. Reading stops when the output fails.
    void ConvertLines(QIODevice& input)
    {
        if (!input.isReadable()) {
            Fail(ReadFailedText());
            return;
        }
        radix::TLineReader reader(
            [&input](char* buffer, std::size_t size) {
                return static_cast<std::ptrdiff_t>(input.read(buffer, static_cast<qint64>(size)));
            },
            MaxLineBytes, QuotedEndBytes);
        radix::TInputLine line;
        while (!WriteFailed && reader.NextLine(line)) {
            if (line.TooLong)
                Fail(TooLongLineText(QString::fromStdString(line.Head) + QChar(0x2026) +
                                     QString::fromStdString(line.Tail)));
            else if (!line.Text.empty())
                ConvertLine(QString::fromStdString(line.Text));
        }
        if (reader.Failed())
            Fail(ReadFailedText());
    }

    // Flushes the results; the first write that fails is reported once and
    // ends the conversions.
    void FlushOutput()
    {
        if (WriteFailed || Flushed(Output, Errors))
            return;
        WriteFailed = true;
        SomethingFailed = true;
    }

    bool OutputFailed() const { return WriteFailed; }
    bool AnyFailed() const { return SomethingFailed; }

private:
    void ConvertLine(const QString& text)
    {
        if (text.size() > MaxNumberCharacters)
            Fail(TooLongLineText(text));
        else
            Convert(text);
    }

    void ConvertStandard(const std::string& numberText)
    {
        const auto results = radix::ConvertStandard(State, numberText, DecimalSeparator);
        if (!results)
            return;
        StartResults();
        for (std::size_t i = 0; i < results->size(); ++i)
            PrintResultLine(numberText, radix::StandardBases[i], (*results)[i]);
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
        Output << base << QStringLiteral(": ") << QString::fromStdString(result) << '\n';
        if (Steps) {
            const radix::TWorking working = radix::WorkOut(numberText, DecimalSeparator, base);
            Output << '\n' << QString::fromStdString(radix::WorkingText(working));
            PrintedSteps = true;
        }
    }

    // The typed number converted exactly, in the results' format with the
    // period in parentheses, once the converter took the number and the base.
    void PrintExactResultLine(const std::string& numberText, int base)
    {
        if (!Steps) {
            const radix::TExactNumber number = radix::ReadExactNumber(numberText, DecimalSeparator);
            Output << base << QStringLiteral(": ")
                   << QString::fromStdString(
                          radix::ExactResultText(radix::ExpandExactly(number, base)))
                   << '\n';
            return;
        }
        const radix::TExactWorking working =
            radix::WorkOutExactly(numberText, DecimalSeparator, base);
        Output << base << QStringLiteral(": ")
               << QString::fromStdString(radix::ExactResultText(working.Exact())) << "\n\n"
               << QString::fromStdString(radix::ExactWorkingText(working));
        PrintedSteps = true;
    }

    void Fail(const QString& message)
    {
        SomethingFailed = true;
        FlushOutput(); // the results so far come before the message
        PrintMessage(Errors, message);
    }

    QTextStream& Output;
    QTextStream& Errors;
    const std::optional<std::string> BaseText;
    const bool Steps;
    const bool Exact; // the typed number converted exactly, not the stored double
    // Scripts and manuals write numbers with the point, so a number is read
    // with the point where it has one and not the regional separator, else
    // with the regional separator; its working shows decimals with the same.
    std::string SeparatorOf(const std::string& numberText) const
    {
        const bool point = numberText.find('.') != std::string::npos;
        return point && numberText.find(RegionalSeparator) == std::string::npos ? std::string(".")
                                                                                : RegionalSeparator;
    }

    const std::string RegionalSeparator = SystemDecimalSeparator();
    std::string DecimalSeparator = RegionalSeparator;
    radix::TConversionState State;
    bool PrintedResults = false;
    bool PrintedSteps = false;
    bool SomethingFailed = false;
    bool WriteFailed = false;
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
    for (const QString& number : numbers) {
        if (converter.OutputFailed())
            break;
        if (number == QLatin1Char('-'))
            converter.ConvertLines(input);
        else
            converter.Convert(number);
    }
    converter.FlushOutput();
    return converter.AnyFailed() ? ExitFailed : ExitConverted;
}

} // namespace commandline
