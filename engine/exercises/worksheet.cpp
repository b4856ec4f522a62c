/*
 * Turns a variant number, a kind and a level into worksheet text, and supplies the fixed Russian
 * wording that a page prints around it. WorksheetSheet does the main work: it chooses one of three
 * exercise families by kind, generates the exercises and formats them, and WorksheetText joins its
 * result into one string. KindLevels sorts the kinds with the same predicates, so a new family has
 * to be taught to both. Nothing is kept between calls.
 */
#include "exercises/worksheet.h"

#include "exercises/codeexercises.h"
#include "exercises/exercisetexts.h"
#include "exercises/tasks/task.h"
#include "exercises/tasks/tasktexts.h"

namespace radix {

std::string WorksheetText(int variant, TExerciseKind kind, TExerciseLevel level,
                          std::string_view separator, bool withAnswers)
{
    const TWorksheetSheet sheet =
        WorksheetSheet(variant, kind, level, ExercisesPerVariant, separator, withAnswers, false);
    // Solutions were switched off in the call above, so the heading and the lines are the whole
    // content. An exception from the generators leaves the function before any text is built.
    std::string text = sheet.Heading + "\n";
    for (const std::string& line : sheet.Lines)
        text += line + "\n";
    return text;
}

// A kind is a code, a task or, failing both tests, a conversion; the last branch is the fallback
// and checks nothing itself. In each branch one loop numbers the lines from 1 and appends the
// solution of the same exercise, so with solutions on, Solutions[i] belongs to Lines[i], and with
// them off Solutions stays empty.
TWorksheetSheet WorksheetSheet(int variant, TExerciseKind kind, TExerciseLevel level, int count,
                               std::string_view separator, bool withAnswers, bool withSolutions)
{
    TWorksheetSheet sheet;
    if (IsCodeKind(kind)) {
        sheet.Heading = WorksheetHeading(variant, kind, level);
        const std::vector<TCodeExercise> exercises =
            VariantCodeExercises(variant, kind, level, count);
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            // The code family takes no separator for its lines or solutions, so that parameter has
            // no effect here.
            sheet.Lines.push_back(
                CodeExerciseLine(static_cast<int>(i + 1), exercises[i], withAnswers));
            if (withSolutions)
                sheet.Solutions.push_back(CodeSolutionText(exercises[i]));
        }
        return sheet;
    }
    if (IsTaskKind(kind)) {
        const std::vector<TTask> tasks = VariantTasks(variant, kind, level, count);
        sheet.Heading = TaskWorksheetHeading(variant, kind, level);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            sheet.Lines.push_back(
                TaskLine(static_cast<int>(i + 1), tasks[i], separator, withAnswers));
            if (withSolutions)
                sheet.Solutions.push_back(TaskSolutionText(tasks[i], separator));
        }
        return sheet;
    }
    const std::vector<TExercise> exercises = VariantExercises(variant, kind, level, count);
    sheet.Heading = WorksheetHeading(variant, kind, level);
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        sheet.Lines.push_back(
            ExerciseLine(static_cast<int>(i + 1), exercises[i], separator, withAnswers));
        if (withSolutions)
            sheet.Solutions.push_back(ExerciseWorkingText(exercises[i], separator));
    }
    return sheet;
}

std::vector<TExerciseLevel> KindLevels(TExerciseKind kind)
{
    if (IsCodeKind(kind))
        return {TExerciseLevel::Bits8, TExerciseLevel::Bits16};
    // Conversions fail the first half of this test and go on to the two levels below, together
    // with the tasks that have fractions.
    if (IsTaskKind(kind) && !TaskHasFractions(kind))
        return {TExerciseLevel::Whole};
    return {TExerciseLevel::Whole, TExerciseLevel::Fraction};
}

std::string WorksheetSubject()
{
    return "Системы счисления";
}

std::string PupilLine()
{
    return "Фамилия, имя ____________  Класс ______  Дата ______";
}

// The level changes the wording of FromDecimal and ToDecimal alone; the other kinds give the same
// sentence at every level.
std::string TaskInWords(TExerciseKind kind, TExerciseLevel level)
{
    const bool fractions = level == TExerciseLevel::Fraction;
    // The leading space matters: this is appended directly after the full stop of the main
    // sentence.
    const std::string cut = " Дробную часть переводите без округления до указанного числа знаков.";
    switch (kind) {
    case TExerciseKind::FromDecimal:
        return "Переведите числа из десятичной системы счисления в указанную." +
               (fractions ? cut : "");
    case TExerciseKind::ToDecimal:
        return "Переведите числа в десятичную систему счисления." + (fractions ? cut : "");
    case TExerciseKind::Groups:
        return "Переведите числа из двоичной системы счисления в восьмеричную или "
               "шестнадцатеричную и обратно по группам из трёх или четырёх двоичных цифр.";
    case TExerciseKind::Sum:
        return "Вычислите сумму чисел, записанных в разных системах счисления. Ответ запишите "
               "в десятичной системе.";
    case TExerciseKind::Compare:
        return "Найдите наибольшее из чисел, записанных в разных системах счисления. Ответ "
               "запишите в десятичной системе.";
    case TExerciseKind::Arithmetic:
        return "Выполните действие в столбик в указанной системе счисления. Ответ запишите в "
               "той же системе.";
    case TExerciseKind::Between:
        return "Найдите, сколько целых чисел лежит между числами, записанными в разных "
               "системах счисления.";
    case TExerciseKind::AnyBase:
        return "Переведите числа из одной системы счисления в другую.";
    case TExerciseKind::CountDigits:
        return "Найдите, сколько указанных цифр в записи значения выражения в указанной "
               "системе счисления.";
    case TExerciseKind::Endings:
        return "Найдите все основания систем счисления, в которых запись числа оканчивается "
               "на указанные цифры. Основания запишите в порядке возрастания через запятую.";
    case TExerciseKind::UnknownDigit:
        return "Найдите неизвестную цифру x и запишите ответ на вопрос задачи в десятичной "
               "системе.";
    case TExerciseKind::Codes:
        return "Запишите целые числа в указанном коде в ячейке указанной разрядности.";
    case TExerciseKind::FromCodes:
        return "Найдите целые числа по их кодам в ячейке указанной разрядности. Ответ запишите "
               "в десятичной системе.";
    }
    // Reached only by a value that no case names. The switch has no default, which lets a compiler
    // warn when a new enumerator has no wording.
    return "";
}

std::string AnswerRule()
{
    return "Ответ: ________";
}

std::string KeyTitle()
{
    return "Ответы";
}

} // namespace radix
