#pragma once

// The command line's options, its help and its parse errors, in Russian.

#include "core/variantnumbers.h"
#include "exercises/exercises.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringView>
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

// What --help says of --kind: every kind of the kind table with what it
// asks, and which have a level with fractions.
QString KindHelpText();
// What --help says of --practice, with the options that go with it.
QString PracticeHelpText();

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
                                            "решение после каждого упражнения, с --pdf и "
                                            "--odt — в ответах; с --memory — шаги, как "
                                            "получены биты")};
    // The worksheet of exercises and its options.
    QCommandLineOption Worksheet{QStringLiteral("worksheet"),
                                 QStringLiteral("вместо перевода чисел напечатать вариант "
                                                "упражнений для класса")};
    QCommandLineOption Variant{QStringLiteral("variant"),
                               QStringLiteral("номер варианта от 1 до 9999; без него вариант "
                                              "случайный, его номер в первой строке"),
                               QStringLiteral("номер")};
    QCommandLineOption Variants{QStringLiteral("variants"),
                                QStringLiteral("несколько вариантов подряд, на страницах — по "
                                               "варианту на странице: промежуток или список "
                                               "номеров, «1-30», «3,7,12»"),
                                QStringLiteral("номера")};
    QCommandLineOption Count{QStringLiteral("count"),
                             QStringLiteral("упражнений в варианте, от 5 до 30; без него 10, "
                                            "первые десять те же при любом числе"),
                             QStringLiteral("число")};
    QCommandLineOption Kind{QStringLiteral("kind"), KindHelpText(), QStringLiteral("вид")};
    QCommandLineOption Fractions{QStringLiteral("fractions"),
                                 QStringLiteral("числа с дробной частью вместо целых")};
    // A variant of several kinds, as a test is set.
    QCommandLineOption Plan{QStringLiteral("plan"),
                            QStringLiteral("вариант из заданий разных видов по порядку, через "
                                           "запятую: вид[/уровень]:число[:баллы], уровень "
                                           "fractions, 8 или 16, баллы за задание 1 без "
                                           "них, всего не больше 30 заданий: "
                                           "«from-decimal:2, from-decimal/fractions:1, "
                                           "arithmetic:2:2, codes/16:1:2»; задания вида те же, "
                                           "что в его варианте с тем же номером"),
                            QStringLiteral("план")};
    QCommandLineOption PlanFile{QStringLiteral("plan-file"),
                                QStringLiteral("план из текстового файла UTF-8: строка "
                                               "«Заголовок: …», строка «Оценки: …» и по "
                                               "заданию вида вид[/уровень]:число[:баллы] в "
                                               "строке; строки с # — примечания"),
                                QStringLiteral("файл")};
    QCommandLineOption Title{QStringLiteral("title"),
                             QStringLiteral("заголовок страниц вместо «Системы счисления», "
                                            "как «Контрольная работа № 2»"),
                             QStringLiteral("заголовок")};
    QCommandLineOption Marks{QStringLiteral("marks"),
                             QStringLiteral("с планом: шкала оценок, оценка:баллы от высшей, "
                                            "«5:12, 4:9, 3:6»; меньше баллов — оценка 2"),
                             QStringLiteral("шкала")};
    QCommandLineOption Answers{QStringLiteral("answers"),
                               QStringLiteral("вместо «?» напечатать ответ каждого упражнения; "
                                              "с --pdf — таблицу ответов после страниц "
                                              "учеников: варианты по строкам, задания по "
                                              "столбцам, с баллами; с --odt — ответы вариант "
                                              "за вариантом")};
    QCommandLineOption Pdf{QStringLiteral("pdf"),
                           QStringLiteral("записать варианты в файл PDF, страницы A4: на каждой "
                                          "заголовок, строка для фамилии, задание и упражнения, "
                                          "у каждого место для решения и строка ответа; "
                                          "вариант длиннее страницы продолжается на "
                                          "следующих, «лист 2 из 3»; дисплей не нужен; «-» — "
                                          "стандартный вывод, в устройство или FIFO "
                                          "записывает, не заменяя его"),
                           QStringLiteral("файл")};
    QCommandLineOption Duplex{QStringLiteral("duplex"),
                              QStringLiteral("с --pdf: для печати с двух сторон листа — каждый "
                                             "вариант, ответы и решения каждого варианта "
                                             "начинаются с нечётной страницы, после нечётного "
                                             "числа страниц — пустая")};
    QCommandLineOption Odt{QStringLiteral("odt"),
                           QStringLiteral("записать те же страницы в документ OpenDocument "
                                          "(.odt) для текстового редактора; «-» — "
                                          "стандартный вывод"),
                           QStringLiteral("файл")};
    QCommandLineOption Moodle{QStringLiteral("moodle"),
                              QStringLiteral("записать варианты в файл Moodle XML для банка "
                                             "вопросов: по категории на вариант, задание — "
                                             "вопрос с коротким ответом, его баллами, решением "
                                             "в общем отзыве и всеми записями верного ответа, "
                                             "которые принимает программа; «-» — стандартный "
                                             "вывод"),
                              QStringLiteral("файл")};
    QCommandLineOption Practice{QStringLiteral("practice"), PracticeHelpText()};
    QCommandLineOption ClassSet{QStringLiteral("class-set"),
                                QStringLiteral("открыть окно «Контрольная»: план из заданий "
                                               "разных видов, заголовок, шкала оценок и "
                                               "варианты, просмотр страниц, PDF, ODT и печать; "
                                               "с ним других параметров не пишется")};
    QCommandLineOption Exact{QStringLiteral("exact"),
                             QStringLiteral("переводить введённое число точно, а не хранимое: "
                                            "повторяющиеся цифры (период) в скобках, как в "
                                            ".0(0011); период длиннее 60 цифр — его первые 60 "
                                            "цифр, «…)» и в той же строке длина периода; "
                                            "с --steps — ход точного перевода")};
    // The number in the computer's memory and its cell.
    QCommandLineOption Memory{QStringLiteral("memory"),
                              QStringLiteral("показать число в памяти компьютера: целое — "
                                             "прямой, обратный и дополнительный код и ячейку "
                                             "без знака в наименьшей из 8, 16, 32 и 64 битов, "
                                             "где помещается дополнительный код; с дробью или "
                                             "порядком — знак, порядок и мантиссу double")};
    QCommandLineOption Bits{QStringLiteral("bits"),
                            QStringLiteral("с --memory: ячейка в 8, 16, 32 или 64 бита для целого "
                                           "числа; с --worksheet и --practice и кодами: 8 (так "
                                           "без параметра) или 16 бит"),
                            QStringLiteral("биты")};
    QCommandLineOption Float{QStringLiteral("float"),
                             QStringLiteral("с --memory: число в формате float (32 бита)")};
    QCommandLineOption Double{QStringLiteral("double"),
                              QStringLiteral("с --memory: число в формате double (64 бита)")};
    // The class's handed-in work marked.
    QCommandLineOption Mark{QStringLiteral("mark"),
                            QStringLiteral("вместо перевода чисел проверить сданные работы: "
                                           "аргументы — файлы *.radix из окна тренировки или "
                                           "папки с ними; каждый ответ проверяется заново, "
                                           "напечатать таблицу класса: по ученику в строке, "
                                           "отметка каждого задания, баллы и оценка, под ней — "
                                           "сколько решили каждое задание и частый неверный "
                                           "ответ; повреждённый, изменённый, чужой файл или "
                                           "повтор той же работы назван в сообщении и не "
                                           "учтён, код возврата тогда 1; без файлов — "
                                           "открыть окно «Результаты класса»")};
    QCommandLineOption Csv{QStringLiteral("csv"),
                           QStringLiteral("с --mark: записать ту же таблицу в файл CSV для "
                                          "электронной таблицы: UTF-8, поля через точку с "
                                          "запятой; «-» — стандартный вывод вместо таблицы "
                                          "текстом"),
                           QStringLiteral("файл")};
    QCommandLineOption Ods{QStringLiteral("ods"),
                           QStringLiteral("с --mark: записать ту же таблицу в файл OpenDocument "
                                          "(.ods) для электронной таблицы, варианты и оценки — "
                                          "числами; «-» — стандартный вывод вместо таблицы "
                                          "текстом"),
                           QStringLiteral("файл")};
};

// What the command line does: convert numbers, print a worksheet, open the
// practice window, show a number in memory or open the class set window.
enum class TMode
{
    Numbers,
    Worksheet,
    Practice,
    Memory,
    ClassSet,
    Mark,
};

// The options that a mode takes, in the order of the help. --practice takes
// those that choose its exercises, which the worksheet takes too.
QList<const QCommandLineOption*> ModeOptions(const TOptions& options, TMode mode);
// The usage error of the first option given that the mode does not take,
// in the mode's words; empty when it takes every option given.
QString ModeRefusalText(const QCommandLineParser& parser, const TOptions& options, TMode mode);

// The usage error of --practice given with anything but the options that
// choose its exercises.
QString PracticeRefusalText();

// The usage error of --class-set given with anything else.
QString ClassSetRefusalText();

// The cells of --memory: --bits, --float and --double.
QList<const QCommandLineOption*> CellOptions(const TOptions& options);

// The kind a --kind name of TExerciseKind stands for ("to-decimal", "sum").
std::optional<radix::TExerciseKind> ReadKind(const QString& text);

// The usage error of a variant number not taken.
QString VariantNotTakenText(const QString& variant);

// The exercises that --variant, --kind and --fractions or --bits choose; the
// level checked against the kind, the same rule for the worksheet and the
// practice window.
struct TExerciseChoice
{
    std::optional<int> Variant; // none: a random one
    radix::TExerciseKind Kind = radix::TExerciseKind::FromDecimal;
    radix::TExerciseLevel Level = radix::TExerciseLevel::Whole;
    std::optional<QString> PlanFile; // --plan-file: the tasks of a plan instead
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
