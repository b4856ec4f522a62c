#include "commandline/worksheetprinting.h"

#include "commandline/options.h"
#include "commandline/reporting.h"
#include "commandline/taskprinting.h"
#include "core/messagetext.h"
#include "core/regionalsettings.h"
#include "exercises/exercises.h"
#include "exercises/exercisetexts.h"
#include "exercises/tasks/task.h"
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
    return ReadTaskKind(text);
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

} // namespace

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
                                                     "from-decimal, to-decimal, groups, sum, "
                                                     "compare, arithmetic, between, any-base, "
                                                     "count-digits, endings или unknown-digit.")
                                          .arg(parser.value(options.Kind)));
        worksheet.Kind = *kind;
    }
    worksheet.Level = parser.isSet(options.Fractions) ? radix::TExerciseLevel::Fraction
                                                      : radix::TExerciseLevel::Whole;
    worksheet.Answers = parser.isSet(options.Answers);
    worksheet.Steps = parser.isSet(options.Steps);
    if (radix::IsTaskKind(worksheet.Kind)) {
        if (worksheet.Level == radix::TExerciseLevel::Fraction &&
            !radix::TaskHasFractions(worksheet.Kind))
            return UsageError(errors, QStringLiteral("У вида упражнений «%1» нет уровня с "
                                                     "дробной частью.")
                                          .arg(parser.value(options.Kind)));
        return PrintTaskWorksheet(worksheet.Variant, worksheet.Kind, worksheet.Level,
                                  worksheet.Answers, worksheet.Steps, output, errors);
    }
    return PrintWorksheet(worksheet, output, errors);
}

} // namespace commandline
