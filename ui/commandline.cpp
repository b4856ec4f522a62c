#include "commandline.h"

#include "commands.h"
#include "conversion_error.h"
#include "identity.h"
#include "controls/messagetext.h"
#include "desktop/regionalsettings.h"
#include "readers.h"
#include "working.h"
#include "workingtext.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace {

enum TExitStatus
{
    ExitConverted = 0,
    ExitNumberFailed = 1,
    ExitUsageError = 2,
};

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
                                            "деления, умножения и проверку")};
};

void SetUpParser(QCommandLineParser& parser, const TOptions& options)
{
    parser.setApplicationDescription(QStringLiteral(
        "Переводит десятичные числа в системы счисления с основаниями 2, 8 и 16 или в одну "
        "систему с основанием от 2 до 15.\nЧисло пишется с точкой или с десятичным разделителем "
        "региональных настроек, в результатах всегда точка.\nБез аргументов открывает окно "
        "программы."));
    parser.addOptions({options.Help, options.Version, options.Base, options.Steps});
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
                          "переведено,\n2 — ошибка в параметрах.\n");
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

void PrintMessage(QTextStream& errors, const QString& message)
{
    errors << QStringLiteral("radix: ") << message << '\n';
    errors.flush();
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
               bool steps)
        : output_(output), errors_(errors), baseText_(std::move(baseText)), steps_(steps)
    {
    }

    void Convert(const QString& numberText)
    {
        decimalSeparator_ = SeparatorOf(numberText.toStdString());
        try {
            if (baseText_)
                ConvertCustom(numberText.toStdString());
            else
                ConvertStandard(numberText.toStdString());
        } catch (const radix::TConversionError& error) {
            Fail(WithFinalPoint(QString::fromStdString(error.Message())));
        } catch (const std::exception& error) {
            Fail(WithFinalPoint(QString::fromUtf8(error.what())));
        }
        output_.flush();
    }

    // Converts each line of input; the line break is no part of the number and
    // empty lines are skipped.
    void ConvertLines(QIODevice& input)
    {
        if (!input.isReadable()) {
            Fail(QStringLiteral("Не удалось прочитать стандартный ввод."));
            return;
        }
        for (QByteArray line = input.readLine(); !line.isEmpty(); line = input.readLine()) {
            if (line.endsWith('\n'))
                line.chop(1);
            if (line.endsWith('\r'))
                line.chop(1);
            if (!line.isEmpty())
                Convert(QString::fromUtf8(line));
        }
    }

    bool AnyFailed() const { return anyFailed_; }

private:
    void ConvertStandard(const std::string& numberText)
    {
        const auto results = radix::ConvertStandard(state_, numberText, decimalSeparator_);
        if (!results)
            return;
        StartResults();
        for (std::size_t i = 0; i < results->size(); ++i)
            PrintResultLine(numberText, radix::StandardBases[i], (*results)[i]);
    }

    void ConvertCustom(const std::string& numberText)
    {
        const radix::TCustomResult result =
            radix::ConvertCustom(state_, numberText, *baseText_, decimalSeparator_);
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
        if (printedResults_ && !steps_)
            output_ << '\n';
        printedResults_ = true;
    }

    // With the working, every result and its working stand apart by empty lines.
    void PrintResultLine(const std::string& numberText, int base, const std::string& result)
    {
        if (steps_ && printedSteps_)
            output_ << '\n';
        output_ << base << QStringLiteral(": ") << QString::fromStdString(result) << '\n';
        if (steps_) {
            const radix::TWorking working = radix::WorkOut(numberText, decimalSeparator_, base);
            output_ << '\n' << QString::fromStdString(radix::WorkingText(working));
            printedSteps_ = true;
        }
    }

    void Fail(const QString& message)
    {
        anyFailed_ = true;
        output_.flush(); // the results so far come before the message
        PrintMessage(errors_, message);
    }

    QTextStream& output_;
    QTextStream& errors_;
    const std::optional<std::string> baseText_;
    const bool steps_;
    // Scripts and manuals write numbers with the point, so a number is read
    // with the point where it has one and not the regional separator, else
    // with the regional separator; its working shows decimals with the same.
    std::string SeparatorOf(const std::string& numberText) const
    {
        const bool point = numberText.find('.') != std::string::npos;
        return point && numberText.find(regionalSeparator_) == std::string::npos
                   ? std::string(".")
                   : regionalSeparator_;
    }

    const std::string regionalSeparator_ = SystemDecimalSeparator();
    std::string decimalSeparator_ = regionalSeparator_;
    radix::TConversionState state_;
    bool printedResults_ = false;
    bool printedSteps_ = false;
    bool anyFailed_ = false;
};

int ConvertNumbers(const QStringList& numbers, const std::optional<QString>& baseText, bool steps,
                   QIODevice& input, QTextStream& output, QTextStream& errors)
{
    if (baseText && !radix::PassesBaseGate(baseText->toStdString()))
        return UsageError(errors,
                          QStringLiteral("Основание системы «%1» не принято: нужно число от 2 до "
                                         "15 без знака и пробелов впереди.")
                              .arg(*baseText));
    if (numbers.isEmpty())
        return UsageError(errors, QStringLiteral("Не задано число для перевода."));

    TConverter converter(output, errors,
                         baseText ? std::optional(baseText->toStdString()) : std::nullopt, steps);
    for (const QString& number : numbers) {
        if (number == QLatin1Char('-'))
            converter.ConvertLines(input);
        else
            converter.Convert(number);
    }
    output.flush();
    if (output.status() != QTextStream::Ok) {
        PrintMessage(errors, QStringLiteral("Не удалось вывести результаты."));
        return ExitNumberFailed;
    }
    return converter.AnyFailed() ? ExitNumberFailed : ExitConverted;
}

} // namespace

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
    if (parser.isSet(options.Help)) {
        output << HelpText(parser);
        output.flush();
        return ExitConverted;
    }
    if (parser.isSet(options.Version)) {
        output << QStringLiteral("radix ") << QLatin1String(RadixVersion) << QLatin1Char('\n');
        output.flush();
        return ExitConverted;
    }
    const std::optional<QString> baseText =
        parser.isSet(options.Base) ? std::optional(parser.value(options.Base)) : std::nullopt;
    return ConvertNumbers(parser.positionalArguments(), baseText, parser.isSet(options.Steps),
                          input, output, errors);
}

int RunCommandLine(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QFile input;
    input.open(stdin, QIODevice::ReadOnly); // checked where "-" reads it
    QTextStream output(stdout);
    QTextStream errors(stderr);
    output.setEncoding(QStringConverter::Utf8);
    errors.setEncoding(QStringConverter::Utf8);
    return RunCommandLine(QCoreApplication::arguments(), input, output, errors);
}
