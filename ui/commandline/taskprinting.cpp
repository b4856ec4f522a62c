/*
 * Turns a task name from the command line into an exercise kind, and prints one variant's tasks as
 * text. The tasks are all made before the first word goes out, then written and flushed one by
 * one, so a broken output stops the run early. Exceptions raised on the way end as a message and a
 * failed status.
 */
#include "commandline/taskprinting.h"

#include "commandline/reporting.h"
#include "core/messagetext.h"
#include "core/regionalsettings.h"
#include "exercises/tasks/tasktexts.h"

#include <QString>
#include <QTextStream>
#include <exception>
#include <string>
#include <vector>

namespace commandline {

namespace {

struct TTaskKindName
{
    const char* Name;
    radix::TExerciseKind Kind;
};

constexpr TTaskKindName TaskKindNames[] = {
    {"sum", radix::TExerciseKind::Sum},
    {"compare", radix::TExerciseKind::Compare},
    {"arithmetic", radix::TExerciseKind::Arithmetic},
    {"between", radix::TExerciseKind::Between},
    {"any-base", radix::TExerciseKind::AnyBase},
    {"count-digits", radix::TExerciseKind::CountDigits},
    {"endings", radix::TExerciseKind::Endings},
    {"unknown-digit", radix::TExerciseKind::UnknownDigit},
};

} // namespace

std::optional<radix::TExerciseKind> ReadTaskKind(const QString& text)
{
    // The match is exact and minds the case: "sum" is found, "Sum" is not.
    for (const TTaskKindName& kind : TaskKindNames)
        if (text == QLatin1String(kind.Name))
            return kind.Kind;
    return std::nullopt;
}

int PrintTaskWorksheet(int variant, radix::TExerciseKind kind, radix::TExerciseLevel level,
                       bool answers, bool steps, QTextStream& output, QTextStream& errors)
{
    try {
        const std::string separator = SystemDecimalSeparator();
        const std::vector<radix::TTask> tasks = radix::VariantTasks(variant, kind, level);
        output << QString::fromStdString(radix::TaskWorksheetHeading(variant, kind, level))
               << '\n';
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            if (steps && i > 0)
                output << '\n';
            output << QString::fromStdString(
                          radix::TaskLine(static_cast<int>(i + 1), tasks[i], separator, answers))
                   << '\n';
            if (steps)
                output << '\n'
                       << QString::fromStdString(radix::TaskSolutionText(tasks[i], separator));
            // The heading leaves with the first task's flush. Flushed has already told the user of
            // a failure, so only the status is passed on here.
            if (!Flushed(output, errors))
                return ExitFailed;
        }
    } catch (...) {
        // What was flushed before the exception stays printed, so a failed run may leave part of a
        // worksheet.
        PrintMessage(errors, ExceptionMessageText(std::current_exception()));
        return ExitFailed;
    }
    return ExitConverted;
}

} // namespace commandline
