#pragma once

// The command line's options, its help and its parse errors, in Russian.

#include "exercises/exercises.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QTranslator>
#include <optional>

class QCommandLineParser;

namespace commandline {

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
                                           "(x5, 0x0F); на другое основание — сообщение, как "
                                           "в окне программы, и код возврата 1"),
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
                                QStringLiteral("открыть окно тренировки; с ним пишутся только "
                                               "--variant, --kind и --fractions, которые "
                                               "выбирают вариант")};
    QCommandLineOption Exact{QStringLiteral("exact"),
                             QStringLiteral("переводить введённое число точно, а не хранимое: "
                                            "повторяющиеся цифры (период) в скобках, как в "
                                            ".0(0011); период длиннее 60 цифр — его первые 60 "
                                            "цифр, «…)» и в той же строке длина периода; "
                                            "с --steps — ход точного перевода")};
};

// The options that only the worksheet takes.
QList<const QCommandLineOption*> WorksheetOptions(const TOptions& options);
// Those of them that choose the exercises, which the practice window takes too.
QList<const QCommandLineOption*> ExerciseOptions(const TOptions& options);

// The exercises that --variant, --kind and --fractions choose.
struct TExerciseChoice
{
    std::optional<int> Variant; // none: a random one
    radix::TExerciseKind Kind = radix::TExerciseKind::FromDecimal;
    radix::TExerciseLevel Level = radix::TExerciseLevel::Whole;
};
// The choice the parsed options make, or the usage error's text of a value
// that is none (Error not empty then).
struct TExerciseChoiceReading
{
    TExerciseChoice Choice;
    QString Error;
};
TExerciseChoiceReading ReadExerciseChoice(const QCommandLineParser& parser,
                                          const TOptions& options);

// The text of the usage error of an option given more than once; empty when
// every option is given once at most.
QString RepeatedOptionText(const QCommandLineParser& parser, const TOptions& options);

void SetUpParser(QCommandLineParser& parser, const TOptions& options);

// The parser's help, with "radix" as the program's name, and what the exit
// statuses mean.
QString HelpText(const QCommandLineParser& parser);

// The parser's error, with a hint where a negative number was written
// without "--" before it.
QString ParseErrorText(const QCommandLineParser& parser);

} // namespace commandline
