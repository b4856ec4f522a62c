/*
 * Builds a variant's worksheet, as data and as plain text. The plan overload of WorksheetSheet
 * does the work; the single-kind overload checks its arguments, makes a one-entry plan and hands
 * it on, and WorksheetText joins that sheet's heading and lines. One index names the same task in
 * Lines, PageLines, Answers, Points and Items, and a section marks its run in them by a first
 * index and a count.
 */
#include "exercises/worksheet.h"

#include "exercises/exercisetexts.h"
#include "exercises/kindtable.h"

#include <stdexcept>

namespace radix {

std::string WorksheetHeading(int variant, TExerciseKind kind, TExerciseLevel level)
{
    std::string heading = VariantTitle(variant) + ": " + KindName(kind);
    if (KindLevels(kind).size() > 1)
        heading += ", " + LevelName(level);
    return heading;
}

std::string WorksheetText(int variant, TExerciseKind kind, TExerciseLevel level,
                          std::string_view separator, bool withAnswers)
{
    const TWorksheetSheet sheet =
        WorksheetSheet(variant, kind, level, ExercisesPerVariant, separator, withAnswers, false);
    std::string text = sheet.Heading + "\n";
    for (const std::string& line : sheet.Lines)
        text += line + "\n";
    return text;
}

TWorksheetSheet WorksheetSheet(int variant, const TPlan& plan, std::string_view separator,
                               bool withAnswers, bool withSolutions)
{
    const std::vector<TPlanItem> items = PlanItems(variant, plan);
    TWorksheetSheet sheet;
    sheet.Title = plan.Title.empty() ? WorksheetSubject() : plan.Title;
    sheet.Heading = IsSingleKind(plan) ? WorksheetHeading(variant, plan.Entries.front().Kind,
                                                          plan.Entries.front().Level)
                                       : VariantTitle(variant);
    sheet.Scored = plan.Scored;
    for (const TPlanItem& planItem : items) {
        // Neighbouring entries of the same kind and level share one section even if their points
        // differ; Points keeps those per task.
        const TPlanEntry& entry = plan.Entries[planItem.Entry];
        // A kind's instruction once before its run of tasks.
        if (sheet.Sections.empty() || sheet.Sections.back().Kind != entry.Kind ||
            sheet.Sections.back().Level != entry.Level)
            sheet.Sections.push_back({entry.Kind, entry.Level, TaskInWords(entry.Kind, entry.Level),
                                      sheet.Lines.size(), 0});
        // A new section takes First from Lines.size(), so it must be opened before this task's
        // line is added. Three tasks of one kind, then two of another, give First 0, Count 3 and
        // First 3, Count 2.
        ++sheet.Sections.back().Count;
        const TItem& item = planItem.Item;
        sheet.Lines.push_back(ItemLine(planItem.Number, item, separator, withAnswers));
        sheet.PageLines.push_back(ItemPageLine(planItem.Number, item, separator));
        sheet.Answers.push_back(ItemAnswerText(item, separator));
        sheet.Points.push_back(entry.Points);
        sheet.Items.push_back(item);
        if (withSolutions)
            sheet.Solutions.push_back(ItemSolution(item, separator));
    }
    return sheet;
}

TWorksheetSheet WorksheetSheet(int variant, TExerciseKind kind, TExerciseLevel level, int count,
                               std::string_view separator, bool withAnswers, bool withSolutions)
{
    // Both ends of the range are allowed. The checks stand before the plan is made, so a bad call
    // throws before PlanItems runs.
    if (count < MinExercisesPerVariant || count > MaxExercisesPerVariant)
        throw std::out_of_range("count of exercises out of range");
    if (!KindHasLevel(kind, level))
        throw std::invalid_argument("a level the kind lacks");
    return WorksheetSheet(variant, SingleKindPlan(kind, level, count), separator, withAnswers,
                          withSolutions);
}

std::string ScoringText(const TPlan& plan)
{
    if (!plan.Scored)
        return {};
    std::string text = "Всего " + PointsWords(PlanPoints(plan)) + ".";
    // The first step spells out the words for mark and points, the later ones give just the
    // numbers. The total has its own full stop, so the closing one is added only after a scale.
    for (std::size_t i = 0; i < plan.Scale.size(); ++i) {
        const TMarkStep& step = plan.Scale[i];
        text += (i == 0 ? " Оценка «" : ", «") + std::to_string(step.Mark) + "» — " +
                (i == 0 ? FromPointsWords(step.Points) : "от " + std::to_string(step.Points));
    }
    if (!plan.Scale.empty())
        text += ".";
    return text;
}

std::string WorksheetSubject()
{
    return "Системы счисления";
}

std::string PupilLine()
{
    return "Фамилия, имя ____________  Класс ______  Дата ______";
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
