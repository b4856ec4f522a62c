#include "commandline/options.h"

#include <QCommandLineParser>
#include <algorithm>

namespace commandline {

QList<const QCommandLineOption*> WorksheetOptions(const TOptions& options)
{
    return {&options.Variant, &options.Variants, &options.Count, &options.Kind,
            &options.Fractions, &options.Answers, &options.Pdf, &options.Odt};
}

QList<const QCommandLineOption*> MemoryOptions(const TOptions& options)
{
    return {&options.Bits, &options.Float, &options.Double};
}

void SetUpParser(QCommandLineParser& parser, const TOptions& options)
{
    parser.setApplicationDescription(QStringLiteral(
        "Переводит десятичные числа в системы счисления с основаниями 2, 8 и 16 или в одну "
        "систему с основанием от 2 до 15.\nЧисло пишется с точкой или с десятичным разделителем "
        "региональных настроек, в результатах всегда точка.\nБез аргументов открывает окно "
        "программы.\n"
        "С --worksheet печатает вариант упражнений: одинаковый на любом компьютере для одного "
        "номера, вида и уровня, тот же, что в окне тренировки;\nс --pdf или --odt "
        "записывает его страницы для печати."));
    parser.addOptions({options.Help, options.Version, options.Base, options.Steps,
                       options.Worksheet, options.Variant, options.Variants, options.Count,
                       options.Kind, options.Fractions, options.Answers, options.Pdf, options.Odt,
                       options.Practice, options.Exact, options.Memory, options.Bits,
                       options.Float, options.Double});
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

namespace {

// An unknown option that begins like a number is most likely a negative number
// written without "--" before it.
bool LooksLikeNegativeNumber(const QStringList& unknownOptionNames)
{
    return std::ranges::any_of(unknownOptionNames, [](const QString& name) {
        return name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(',')) ||
               (!name.isEmpty() && name.front().isDigit());
    });
}

} // namespace

QString ParseErrorText(const QCommandLineParser& parser)
{
    QString text = parser.errorText();
    if (LooksLikeNegativeNumber(parser.unknownOptionNames()))
        text += QStringLiteral(" Отрицательное число пишется после «--»: radix -- -10.5");
    return text;
}

} // namespace commandline
