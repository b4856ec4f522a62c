/*
 * Turns the program's arguments into one action and an exit status. Three questions answered from
 * the raw argc and argv tell whether a window should open instead; each parses the arguments
 * afresh on its own parser. Otherwise the overload over argc and argv makes the application and
 * the standard streams and passes them to the overload over streams. That one refuses wrong
 * arguments first, then tries the modes in a fixed order and falls back to converting plain
 * numbers. The refusals there repeat the conditions of the window questions, so the two sides must
 * change together.
 */
#include "commandline/commandline.h"

#include "commandline/markprinting.h"
#include "commandline/memoryprinting.h"
#include "commandline/numberprinting.h"
#include "commandline/options.h"
#include "commandline/reporting.h"
#include "commandline/worksheetprinting.h"
#include "identity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cassert>
#include <memory>
#include <optional>

using namespace commandline;

namespace {

// Prints the help or the version; output that cannot be written is a failure.
int PrintText(const QString& text, QTextStream& output, QTextStream& errors)
{
    // QTextStream buffers what it is given, so a failed write may show only at the flush; the
    // status is taken after it.
    output << text;
    return Flushed(output, errors) ? ExitConverted : ExitFailed;
}

} // namespace

namespace {

// Whether the parsed arguments are --practice with no more than the options
// that choose its exercises.
bool OnlyPracticeOptions(const QCommandLineParser& parser, const TOptions& options)
{
    // Positional arguments are tested apart from the mode's refusal text, which is empty when
    // nothing is refused.
    return parser.isSet(options.Practice) && parser.positionalArguments().isEmpty() &&
           ModeRefusalText(parser, options, TMode::Practice).isEmpty();
}

} // namespace

namespace {

// Whether the parsed arguments are --class-set alone.
bool OnlyClassSetOption(const QCommandLineParser& parser, const TOptions& options)
{
    return parser.isSet(options.ClassSet) && parser.positionalArguments().isEmpty() &&
           ModeRefusalText(parser, options, TMode::ClassSet).isEmpty();
}

QStringList Arguments(int argc, char* argv[])
{
    // Decoded by hand because QCoreApplication::arguments() needs an application object. The
    // program's name stays first, since the parser skips the first element.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

bool ClassSetWindowAsked(int argc, char* argv[])
{
    QCommandLineParser parser;
    const TOptions options;
    SetUpParser(parser, options);
    // Parsing comes first in the chain: the other two conditions read the parser's results.
    return parser.parse(Arguments(argc, argv)) && OnlyClassSetOption(parser, options) &&
           RepeatedOptionText(parser, options).isEmpty();
}

bool ClassResultsWindowAsked(int argc, char* argv[])
{
    QCommandLineParser parser;
    const TOptions options;
    SetUpParser(parser, options);
    // optionNames() lists an option once for each time it was given, so a size of 1 rules out both
    // other options and a second --mark.
    return parser.parse(Arguments(argc, argv)) && parser.isSet(options.Mark) &&
           parser.optionNames().size() == 1 && parser.positionalArguments().isEmpty();
}

std::optional<TExerciseChoice> PracticeWindowChoice(int argc, char* argv[])
{
    QCommandLineParser parser;
    const TOptions options;
    SetUpParser(parser, options);
    if (!parser.parse(Arguments(argc, argv)) || !OnlyPracticeOptions(parser, options) ||
        !RepeatedOptionText(parser, options).isEmpty())
        return std::nullopt;
    // A value that cannot be read gives no choice and no message here; RunCommandLine reads the
    // same options again and reports the error.
    const TExerciseChoiceReading reading = ReadExerciseChoice(parser, options);
    if (!reading.Error.isEmpty())
        return std::nullopt;
    return reading.Choice;
}

int ReportNoDisplay()
{
    QTextStream errors(stderr);
    errors.setEncoding(QStringConverter::Utf8);
    PrintMessage(errors, QStringLiteral("Не найден дисплей: окно программы открыть нельзя. "
                                        "Без окна работает командная строка: radix --help"));
    return ExitFailed;
}

int RunCommandLine(const QStringList& arguments, QIODevice& input, QTextStream& output,
                   QTextStream& errors)
{
    // Installing a translator needs the application object.
    assert(QCoreApplication::instance() != nullptr);
    // Installed before the parser is set up and lives until the return, when QTranslator's
    // destructor takes it out of the application.
    TParserTexts parserTexts;
    QCoreApplication::installTranslator(&parserTexts);
    QCommandLineParser parser;
    const TOptions options;
    SetUpParser(parser, options);

    // parse() rather than process(), which would print its own text and exit the program; here
    // each outcome comes back as a status.
    if (!parser.parse(arguments))
        return UsageError(errors, ParseErrorText(parser));
    if (const QString repeated = RepeatedOptionText(parser, options); !repeated.isEmpty())
        return UsageError(errors, repeated);
    // Alone it opens its window before the command line runs (ClassSetWindowAsked).
    if (parser.isSet(options.ClassSet))
        return UsageError(errors, ClassSetRefusalText());
    // With the options that choose its exercises it opens the window before
    // the command line runs (PracticeWindowChoice).
    if (parser.isSet(options.Practice)) {
        // An error in a value is reported in its own words; whatever else leads here gets the
        // general refusal, so --practice always ends as a usage error in this function.
        if (OnlyPracticeOptions(parser, options)) {
            const TExerciseChoiceReading reading = ReadExerciseChoice(parser, options);
            if (!reading.Error.isEmpty())
                return UsageError(errors, reading.Error);
        }
        return UsageError(errors, PracticeRefusalText());
    }
    // The order of these tests decides between modes given together: --help with --version prints
    // the help, and --help with --memory converts nothing.
    if (parser.isSet(options.Help))
        return PrintText(HelpText(parser), output, errors);
    if (parser.isSet(options.Version))
        return PrintText(QStringLiteral("radix ") + QLatin1String(RadixVersion) + QLatin1Char('\n'),
                         output, errors);
    if (parser.isSet(options.Worksheet))
        return RunWorksheet(parser, options, output, errors);
    if (parser.isSet(options.Memory))
        return RunMemory(parser, options, input, output, errors);
    if (parser.isSet(options.Mark))
        return RunMark(parser, options, output, errors);
    // Reached when no mode option above is set, so the arguments are taken as plain numbers.
    if (const QString refused = ModeRefusalText(parser, options, TMode::Numbers);
        !refused.isEmpty())
        return UsageError(errors, refused);
    // An absent --base and an empty one differ: "--base=" holds an empty text and is still read as
    // a base, while no --base gives the standard bases.
    const std::optional<QString> baseText =
        parser.isSet(options.Base) ? std::optional(parser.value(options.Base)) : std::nullopt;
    return ConvertNumbers(parser.positionalArguments(), baseText, parser.isSet(options.Steps),
                          parser.isSet(options.Exact), input, output, errors);
}

namespace {

// Qt Core alone, so that no platform plugin is loaded; for the pages Qt Gui
// on the offscreen platform, which needs no display.
std::unique_ptr<QCoreApplication> MadeApplication(int& argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt keeps the reference to argc for as long as the application lives, so argc must be the
    // caller's variable and not a copy local to this function.
    if (!WritesPages(arguments))
        return std::make_unique<QCoreApplication>(argc, argv);
    // Must be set before the constructor below, which picks the platform plugin by it; it replaces
    // a value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int ReportUnreachableDisplay(const QString& display)
{
    QTextStream errors(stderr);
    errors.setEncoding(QStringConverter::Utf8);
    PrintMessage(errors, QStringLiteral("Не удалось подключиться к дисплею %1: окно программы "
                                        "открыть нельзя. Без окна работает командная строка: "
                                        "radix --help")
                             .arg(display));
    return ExitFailed;
}

int RunCommandLine(int argc, char* argv[], const TClosedStandardStreams& closed)
{
    // Declared first, so that it is destroyed after the streams and devices below.
    const std::unique_ptr<QCoreApplication> application = MadeApplication(argc, argv);
    // A closed standard input stays unopened, and reading it fails where "-" reads it.
    TStandardInput input;
    if (!closed.Input)
        input.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    TRefusingOutput closedOutput; // outlives the stream that writes to it
    QTextStream output(stdout);
    if (closed.Output) {
        // The stream is moved from stdout to a device that fails on writing, so a closed output is
        // met as an ordinary write failure.
        closedOutput.open(QIODevice::WriteOnly);
        output.setDevice(&closedOutput);
    }
    QTextStream errors(stderr);
    // Set after the device is chosen, so the encoding holds for either one.
    output.setEncoding(QStringConverter::Utf8);
    errors.setEncoding(QStringConverter::Utf8);
    return RunCommandLine(QCoreApplication::arguments(), input, output, errors);
}
