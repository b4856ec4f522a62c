#include "commandline/worksheetprinting.h"

#include "commandline/options.h"
#include "commandline/reporting.h"
#include "core/messagetext.h"
#include "core/regionalsettings.h"
#include "exercises/codeexercises.h"
#include "exercises/exercises.h"
#include "exercises/exercisetexts.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <QCommandLineParser>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace commandline {

namespace {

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

std::optional<radix::TCodeExerciseKind> ReadCodeKind(const QString& text)
{
    if (text == QLatin1String("codes"))
        return radix::TCodeExerciseKind::Codes;
    if (text == QLatin1String("from-codes"))
        return radix::TCodeExerciseKind::FromCodes;
    return std::nullopt;
}

// The worksheet of the code exercises: a variant of a kind and width.
struct TCodeWorksheet
{
    int Variant = radix::MinVariant;
    radix::TCodeExerciseKind Kind = radix::TCodeExerciseKind::Codes;
    int Width = 8;
    bool Answers = false;
    bool Steps = false;
};

// Prints the heading and the exercises one at a time; with the working, each
// exercise and its working stand apart from the next by an empty line. The
// first write that fails ends it.
template <typename TExerciseType, typename TLine, typename TWorking>
int PrintExercises(const std::string& heading, const std::vector<TExerciseType>& exercises,
                   bool steps, TLine lineOf, TWorking workingOf, QTextStream& output,
                   QTextStream& errors)
{
    output << QString::fromStdString(heading) << '\n';
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        if (steps && i > 0)
            output << '\n';
        output << QString::fromStdString(lineOf(static_cast<int>(i + 1), exercises[i])) << '\n';
        if (steps)
            output << '\n' << workingOf(exercises[i]);
        if (!Flushed(output, errors))
            return ExitFailed;
    }
    return ExitConverted;
}

int PrintCodeWorksheet(const TCodeWorksheet& worksheet, QTextStream& output, QTextStream& errors)
{
    try {
        return PrintExercises(
            radix::CodeWorksheetHeading(worksheet.Variant, worksheet.Kind, worksheet.Width),
            radix::VariantCodeExercises(worksheet.Variant, worksheet.Kind, worksheet.Width),
            worksheet.Steps,
            [&](int number, const radix::TCodeExercise& exercise) {
                return radix::CodeExerciseLine(number, exercise, worksheet.Answers);
            },
            [](const radix::TCodeExercise& exercise) {
                return QString::fromStdString(radix::CodeSolutionText(exercise));
            },
            output, errors);
    } catch (...) {
        PrintMessage(errors, ExceptionMessageText(std::current_exception()));
        return ExitFailed;
    }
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

int PrintWorksheet(const TWorksheet& worksheet, QTextStream& output, QTextStream& errors)
{
    try {
        const std::string separator = SystemDecimalSeparator();
        return PrintExercises(
            radix::WorksheetHeading(worksheet.Variant, worksheet.Kind, worksheet.Level),
            radix::VariantExercises(worksheet.Variant, worksheet.Kind, worksheet.Level),
            worksheet.Steps,
            [&](int number, const radix::TExercise& exercise) {
                return radix::ExerciseLine(number, exercise, separator, worksheet.Answers);
            },
            [&](const radix::TExercise& exercise) { return ExerciseWorking(exercise, separator); },
            output, errors);
    } catch (...) {
        PrintMessage(errors, ExceptionMessageText(std::current_exception()));
        return ExitFailed;
    }
}

} // namespace

int RunWorksheet(const QCommandLineParser& parser, const TOptions& options, QTextStream& output,
                 QTextStream& errors)
{
    if (!parser.positionalArguments().isEmpty())
        return UsageError(errors, QStringLiteral("С --worksheet числа не задаются: «%1».")
                                      .arg(parser.positionalArguments().front()));
    for (const QCommandLineOption* numbersOnly : {&options.Base, &options.Exact, &options.Memory,
                                                  &options.Float, &options.Double}) {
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
    const QString kindText = parser.value(options.Kind);
    if (const auto codeKind = ReadCodeKind(kindText)) {
        if (parser.isSet(options.Fractions))
            return UsageError(errors, QStringLiteral("Параметр «--fractions» не действует вместе "
                                                     "с --kind %1.")
                                          .arg(kindText));
        TCodeWorksheet codeWorksheet;
        codeWorksheet.Variant = worksheet.Variant;
        codeWorksheet.Kind = *codeKind;
        if (parser.isSet(options.Bits)) {
            const QString width = parser.value(options.Bits);
            if (width != QLatin1String("8") && width != QLatin1String("16"))
                return UsageError(errors, QStringLiteral("Ячейка «%1» не принята: в упражнениях "
                                                         "на коды нужно 8 или 16 бит.")
                                              .arg(width));
            codeWorksheet.Width = width.toInt();
        }
        codeWorksheet.Answers = parser.isSet(options.Answers);
        codeWorksheet.Steps = parser.isSet(options.Steps);
        return PrintCodeWorksheet(codeWorksheet, output, errors);
    }
    if (parser.isSet(options.Bits))
        return UsageError(errors, QStringLiteral("Параметр «--bits» действует с --worksheet только "
                                                 "вместе с --kind codes или from-codes."));
    if (parser.isSet(options.Kind)) {
        const std::optional<radix::TExerciseKind> kind = ReadKind(kindText);
        if (!kind)
            return UsageError(errors, QStringLiteral("Вид упражнений «%1» не принят: нужно "
                                                     "from-decimal, to-decimal, groups, codes или "
                                                     "from-codes.")
                                          .arg(kindText));
        worksheet.Kind = *kind;
    }
    worksheet.Level = parser.isSet(options.Fractions) ? radix::TExerciseLevel::Fraction
                                                      : radix::TExerciseLevel::Whole;
    worksheet.Answers = parser.isSet(options.Answers);
    worksheet.Steps = parser.isSet(options.Steps);
    return PrintWorksheet(worksheet, output, errors);
}

} // namespace commandline
