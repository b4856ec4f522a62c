#include "commandline.h"

#include "commands.h"
#include "controls/messagetext.h"
#include "desktop/regionalsettings.h"
#include "exactnumber.h"
#include "exactworking.h"
#include "exercises.h"
#include "exercisetexts.h"
#include "expansion.h"
#include "identity.h"
#include "linereader.h"
#include "standardstreams.h"
#include "working.h"
#include "workingtext.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum TExitStatus
{
    ExitConverted = 0,
    ExitFailed = 1, // a number refused, or standard input or output failed
    ExitUsageError = 2,
};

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

QString WriteFailedText()
{
    return QStringLiteral("Не удалось вывести результаты.");
}

QString TooLongLineText(const QString& line)
{
    return QStringLiteral("Строка длиннее %1 символов не переводится: «").arg(MaxNumberCharacters) +
           line + QStringLiteral("».");
}

// Qt's own texts of the parser (the usage line, the headings, the parse errors)
// in Russian, like the rest of the help.
class TParserTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        struct TText
        {
            const char* Source;
            const char16_t* Russian;
        };
        static constexpr TText Texts[] = {
            {"Usage: %1", u"Использование: %1"},
            {"[options]", u"[ПАРАМЕТРЫ]"},
            {"Options:", u"Параметры:"},
            {"Arguments:", u"Аргументы:"},
            {"Unknown option '%1'.", u"Неизвестный параметр «%1»."},
            {"Unknown options: %1.", u"Неизвестные параметры: %1."},
            {"Missing value after '%1'.", u"Нет значения после «%1»."},
            {"Unexpected value after '%1'.", u"Лишнее значение после «%1»."},
        };
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        for (const TText& text : Texts)
            if (qstrcmp(sourceText, text.Source) == 0)
                return QString::fromUtf16(text.Russian);
        return {};
    }
};

struct TOptions
{
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("показать эту справку")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("показать версию программы")};
    QCommandLineOption Base{{QStringLiteral("b"), QStringLiteral("base")},
                            QStringLiteral("одно основание системы вместо 2, 8 и 16: от 2 до 15, "
                                           "десятичное или шестнадцатеричное после x или 0x "
                                           "(x5, 0x0F)"),
                            QStringLiteral("основание")};
    QCommandLineOption Steps{{QStringLiteral("s"), QStringLiteral("steps")},
                             QStringLiteral("после каждого результата показать ход перевода: "
                                            "деления, умножения и проверку; с --worksheet — "
                                            "решение после каждого упражнения")};
    // The worksheet of exercises and its options.
    QCommandLineOption Worksheet{QStringLiteral("worksheet"),
                                 QStringLiteral("вместо перевода чисел напечатать вариант из "
                                                "десяти упражнений для класса")};
    QCommandLineOption Variant{QStringLiteral("variant"),
                               QStringLiteral("номер варианта от 1 до 9999; без него вариант "
                                              "случайный, его номер в первой строке"),
                               QStringLiteral("номер")};
    QCommandLineOption Kind{QStringLiteral("kind"),
                            QStringLiteral("вид упражнений: from-decimal — из десятичной (так "
                                           "без параметра), to-decimal — в десятичную, groups — "
                                           "между 2, 8 и 16"),
                            QStringLiteral("вид")};
    QCommandLineOption Fractions{QStringLiteral("fractions"),
                                 QStringLiteral("числа с дробной частью вместо целых")};
    QCommandLineOption Answers{QStringLiteral("answers"),
                               QStringLiteral("вместо «?» напечатать ответ каждого упражнения")};
    QCommandLineOption Practice{QStringLiteral("practice"),
                                QStringLiteral("открыть окно тренировки; пишется один, без "
                                               "других аргументов")};
    QCommandLineOption Exact{QStringLiteral("exact"),
                             QStringLiteral("переводить введённое число точно, а не хранимое: "
                                            "повторяющиеся цифры (период) в скобках, как в "
                                            ".0(0011); период длиннее 60 цифр — его первые 60 "
                                            "цифр, «…)» и в той же строке длина периода; "
                                            "с --steps — ход точного перевода")};
};

// The options that only the worksheet takes.
QList<const QCommandLineOption*> WorksheetOptions(const TOptions& options)
{
    return {&options.Variant, &options.Kind, &options.Fractions, &options.Answers};
}

void SetUpParser(QCommandLineParser& parser, const TOptions& options)
{
    parser.setApplicationDescription(QStringLiteral(
        "Переводит десятичные числа в системы счисления с основаниями 2, 8 и 16 или в одну "
        "систему с основанием от 2 до 15.\nЧисло пишется с точкой или с десятичным разделителем "
        "региональных настроек, в результатах всегда точка.\nБез аргументов открывает окно "
        "программы.\n"
        "С --worksheet печатает вариант упражнений: одинаковый на любом компьютере для одного "
        "номера, вида и уровня, тот же, что в окне тренировки."));
    parser.addOptions({options.Help, options.Version, options.Base, options.Steps,
                       options.Worksheet, options.Variant, options.Kind, options.Fractions,
                       options.Answers, options.Practice, options.Exact});
    parser.addPositionalArgument(QStringLiteral("ЧИСЛО"),
                                 QStringLiteral("десятичное число; «-» читает числа со "
                                                "стандартного ввода, по одному в строке; "
                                                "отрицательное число пишется после «--»"),
                                 QStringLiteral("ЧИСЛО..."));
}

QString HelpText(const QCommandLineParser& parser)
{
    return parser.helpText() +
           QStringLiteral("\nКод возврата: 0 — все числа переведены, 1 — какое-то число не "
                          "переведено\nили не удалось прочитать ввод или вывести результаты, "
                          "2 — ошибка в параметрах.\n");
}

// An unknown option that begins like a number is most likely a negative number
// written without "--" before it.
bool LooksLikeNegativeNumber(const QStringList& unknownOptionNames)
{
    return std::ranges::any_of(unknownOptionNames, [](const QString& name) {
        return name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(',')) ||
               (!name.isEmpty() && name.front().isDigit());
    });
}

QString ParseErrorText(const QCommandLineParser& parser)
{
    QString text = parser.errorText();
    if (LooksLikeNegativeNumber(parser.unknownOptionNames()))
        text += QStringLiteral(" Отрицательное число пишется после «--»: radix -- -10.5");
    return text;
}

// The message as a terminal shows it: shortened as in a message box, and its
// control characters as visible symbols, so no text of the user's reaches the
// terminal as a code that moves, colours or retitles it.
QString TerminalText(const QString& message)
{
    QString shown = ShortenedMessageText(message);
    for (QChar& c : shown)
        c = VisibleCharacter(c);
    return shown;
}

void PrintMessage(QTextStream& errors, const QString& message) noexcept
{
    try {
        errors << QStringLiteral("radix: ") << TerminalText(message) << '\n';
        errors.flush();
    } catch (...) {
        // No memory left to build the message: a fixed text needs none.
        try {
            errors << QStringLiteral("radix: std::bad_alloc.\n");
            errors.flush();
        } catch (...) {
        }
    }
}

// Writes out what the output holds; a write that fails is reported once, here.
bool Flushed(QTextStream& output, QTextStream& errors)
{
    output.flush();
    if (output.status() == QTextStream::Ok)
        return true;
    PrintMessage(errors, WriteFailedText());
    return false;
}

int UsageError(QTextStream& errors, const QString& message)
{
    PrintMessage(errors, message);
    errors << QStringLiteral("Справка: radix --help\n");
    errors.flush();
    return ExitUsageError;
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

int ConvertNumbers(const QStringList& numbers, const std::optional<QString>& baseText, bool steps,
                   bool exact, QIODevice& input, QTextStream& output, QTextStream& errors)
{
    if (baseText && !radix::PassesBaseGate(baseText->toStdString()))
        return UsageError(errors,
                          QStringLiteral("Основание системы «%1» не принято: нужно число от 2 до "
                                         "15 без знака и пробелов впереди.")
                              .arg(*baseText));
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

// Prints the help or the version; output that cannot be written is a failure.
int PrintText(const QString& text, QTextStream& output, QTextStream& errors)
{
    output << text;
    return Flushed(output, errors) ? ExitConverted : ExitFailed;
}

// What the worksheet prints: a variant of a kind and level, with or without
// the answers and the working.
struct TWorksheet
{
    int Variant = radix::MinVariant;
    radix::TExerciseKind Kind = radix::TExerciseKind::FromDecimal;
    radix::TExerciseLevel Level = radix::TExerciseLevel::Whole;
    bool Answers = false;
    bool Steps = false;
};

// A variant number: decimal digits only, from MinVariant to MaxVariant.
std::optional<int> ReadVariant(const QString& text)
{
    if (text.isEmpty() ||
        !std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool read = false;
    const int variant = text.toInt(&read);
    if (!read || variant < radix::MinVariant || variant > radix::MaxVariant)
        return std::nullopt;
    return variant;
}

std::optional<radix::TExerciseKind> ReadKind(const QString& text)
{
    if (text == QLatin1String("from-decimal"))
        return radix::TExerciseKind::FromDecimal;
    if (text == QLatin1String("to-decimal"))
        return radix::TExerciseKind::ToDecimal;
    if (text == QLatin1String("groups"))
        return radix::TExerciseKind::Groups;
    return std::nullopt;
}

// The working of an exercise: a conversion from decimal has the converter's
// working of the number as the worksheet writes it, the other kinds their
// solution.
QString ExerciseWorking(const radix::TExercise& exercise, std::string_view separator)
{
    if (exercise.Kind == radix::TExerciseKind::FromDecimal)
        return QString::fromStdString(radix::WorkingText(radix::WorkOut(
            radix::DigitTextWith(exercise.Number, separator), separator, exercise.ToBase)));
    return QString::fromStdString(radix::SolutionText(exercise, separator));
}

// Prints the heading and the exercises one at a time; with the working, each
// exercise and its working stand apart from the next by an empty line. The
// first write that fails ends it.
int PrintWorksheet(const TWorksheet& worksheet, QTextStream& output, QTextStream& errors)
{
    try {
        const std::string separator = SystemDecimalSeparator();
        const std::vector<radix::TExercise> exercises =
            radix::VariantExercises(worksheet.Variant, worksheet.Kind, worksheet.Level);
        output << QString::fromStdString(
                      radix::WorksheetHeading(worksheet.Variant, worksheet.Kind, worksheet.Level))
               << '\n';
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            if (worksheet.Steps && i > 0)
                output << '\n';
            output << QString::fromStdString(radix::ExerciseLine(
                          static_cast<int>(i + 1), exercises[i], separator, worksheet.Answers))
                   << '\n';
            if (worksheet.Steps)
                output << '\n' << ExerciseWorking(exercises[i], separator);
            if (!Flushed(output, errors))
                return ExitFailed;
        }
    } catch (...) {
        PrintMessage(errors, ExceptionMessageText(std::current_exception()));
        return ExitFailed;
    }
    return ExitConverted;
}

// Reads the worksheet's options and prints it; a wrong value, a number, a
// base or --exact beside it are usage errors.
int RunWorksheet(const QCommandLineParser& parser, const TOptions& options, QTextStream& output,
                 QTextStream& errors)
{
    if (!parser.positionalArguments().isEmpty())
        return UsageError(errors, QStringLiteral("С --worksheet числа не задаются: «%1».")
                                      .arg(parser.positionalArguments().front()));
    for (const QCommandLineOption* numbersOnly : {&options.Base, &options.Exact}) {
        if (parser.isSet(*numbersOnly))
            return UsageError(errors, QStringLiteral("Параметр «--%1» не действует вместе с "
                                                     "--worksheet.")
                                          .arg(numbersOnly->names().last()));
    }
    TWorksheet worksheet;
    if (parser.isSet(options.Variant)) {
        const std::optional<int> variant = ReadVariant(parser.value(options.Variant));
        if (!variant)
            return UsageError(errors, QStringLiteral("Номер варианта «%1» не принят: нужно целое "
                                                     "число от %2 до %3.")
                                          .arg(parser.value(options.Variant))
                                          .arg(radix::MinVariant)
                                          .arg(radix::MaxVariant));
        worksheet.Variant = *variant;
    } else {
        worksheet.Variant =
            QRandomGenerator::global()->bounded(radix::MinVariant, radix::MaxVariant + 1);
    }
    if (parser.isSet(options.Kind)) {
        const std::optional<radix::TExerciseKind> kind = ReadKind(parser.value(options.Kind));
        if (!kind)
            return UsageError(errors, QStringLiteral("Вид упражнений «%1» не принят: нужно "
                                                     "from-decimal, to-decimal или groups.")
                                          .arg(parser.value(options.Kind)));
        worksheet.Kind = *kind;
    }
    worksheet.Level = parser.isSet(options.Fractions) ? radix::TExerciseLevel::Fraction
                                                      : radix::TExerciseLevel::Whole;
    worksheet.Answers = parser.isSet(options.Answers);
    worksheet.Steps = parser.isSet(options.Steps);
    return PrintWorksheet(worksheet, output, errors);
}

} // namespace

bool OpensPracticeWindow(int argc, char* argv[])
{
    return argc == 2 && std::string_view(argv[1]) == "--practice";
}

int RunCommandLine(const QStringList& arguments, QIODevice& input, QTextStream& output,
                   QTextStream& errors)
{
    TParserTexts parserTexts;
    QCoreApplication::installTranslator(&parserTexts);
    QCommandLineParser parser;
    const TOptions options;
    SetUpParser(parser, options);

    if (!parser.parse(arguments))
        return UsageError(errors, ParseErrorText(parser));
    // Alone it opens the window before the command line runs (OpensPracticeWindow).
    if (parser.isSet(options.Practice))
        return UsageError(errors, QStringLiteral("Параметр «--practice» открывает окно тренировки "
                                                 "и пишется один, без других аргументов."));
    if (parser.isSet(options.Help))
        return PrintText(HelpText(parser), output, errors);
    if (parser.isSet(options.Version))
        return PrintText(QStringLiteral("radix ") + QLatin1String(RadixVersion) + QLatin1Char('\n'),
                         output, errors);
    if (parser.isSet(options.Worksheet))
        return RunWorksheet(parser, options, output, errors);
    for (const QCommandLineOption* option : WorksheetOptions(options)) {
        if (parser.isSet(*option))
            return UsageError(errors, QStringLiteral("Параметр «--%1» действует только вместе с "
                                                     "--worksheet.")
                                          .arg(option->names().front()));
    }
    const std::optional<QString> baseText =
        parser.isSet(options.Base) ? std::optional(parser.value(options.Base)) : std::nullopt;
    return ConvertNumbers(parser.positionalArguments(), baseText, parser.isSet(options.Steps),
                          parser.isSet(options.Exact), input, output, errors);
}

int RunCommandLine(int argc, char* argv[], const TClosedStandardStreams& closed)
{
    QCoreApplication application(argc, argv);
    // A closed standard input stays unopened, and reading it fails where "-" reads it.
    TStandardInput input;
    if (!closed.Input)
        input.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    TRefusingOutput closedOutput; // outlives the stream that writes to it
    QTextStream output(stdout);
    if (closed.Output) {
        closedOutput.open(QIODevice::WriteOnly);
        output.setDevice(&closedOutput);
    }
    QTextStream errors(stderr);
    output.setEncoding(QStringConverter::Utf8);
    errors.setEncoding(QStringConverter::Utf8);
    return RunCommandLine(QCoreApplication::arguments(), input, output, errors);
}
