#include "exercises/worksheet.h"

#include "exercises/exercisetexts.h"
#include "exercises/kindtable.h"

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

TWorksheetSheet WorksheetSheet(int variant, TExerciseKind kind, TExerciseLevel level, int count,
                               std::string_view separator, bool withAnswers, bool withSolutions)
{
    const std::vector<TItem> items = VariantItems(variant, kind, level, count);
    TWorksheetSheet sheet;
    sheet.Heading = WorksheetHeading(variant, kind, level);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        sheet.Lines.push_back(ItemLine(number, items[i], separator, withAnswers));
        sheet.PageLines.push_back(ItemPageLine(number, items[i], separator));
        if (withSolutions)
            sheet.Solutions.push_back(ItemSolution(items[i], separator));
    }
    return sheet;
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
