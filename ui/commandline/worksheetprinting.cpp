#include "commandline/worksheetprinting.h"

#include "commandline/options.h"
#include "commandline/reporting.h"
#include "core/messagetext.h"
#include "core/regionalsettings.h"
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
    const TExerciseChoiceReading reading = ReadExerciseChoice(parser, options);
    if (!reading.Error.isEmpty())
        return UsageError(errors, reading.Error);
    TWorksheet worksheet;
    worksheet.Variant = reading.Choice.Variant.value_or(
        QRandomGenerator::global()->bounded(radix::MinVariant, radix::MaxVariant + 1));
    worksheet.Kind = reading.Choice.Kind;
    worksheet.Level = reading.Choice.Level;
    worksheet.Answers = parser.isSet(options.Answers);
    worksheet.Steps = parser.isSet(options.Steps);
    return PrintWorksheet(worksheet, output, errors);
}

} // namespace commandline
