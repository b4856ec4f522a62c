/*
 * Turns a class's work records into rows of text cells: a heading, one row per record, then two
 * summary rows. A first pass marks the records and finds the largest task count, which fixes the
 * table's width. A second pass fills the pupils' rows and gathers per-task tallies, from which the
 * summary rows are built last. With no records, the heading and summary rows still come out,
 * without task columns.
 */
#include "exercises/classmarks.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string_view>
#include <utility>

namespace radix {

namespace {

std::string OutOf(int part, int whole)
{
    return std::to_string(part) + " из " + std::to_string(whole);
}

// The wrong answer most pupils gave, the first of them where several did,
// with its count; empty where no one answered wrong.
std::string MostFrequent(const std::vector<std::vector<std::string>>& answersOfPupils)
{
    std::vector<std::pair<std::string, int>> counted; // in the order first given
    for (const std::vector<std::string>& answers : answersOfPupils)
        for (const std::string& answer : answers) {
            // Counts answers, not pupils: a text that stands twice in one pupil's list adds two.
            const auto found =
                std::ranges::find(counted, answer, &std::pair<std::string, int>::first);
            if (found == counted.end())
                counted.emplace_back(answer, 1);
            else
                ++found->second;
        }
    if (counted.empty())
        return {};
    // max_element keeps the first of equal maxima, so with the strict comparison "12", "15", "15",
    // "12" gives "12 (2)".
    const auto most = std::ranges::max_element(
        counted, [](const auto& a, const auto& b) { return a.second < b.second; });
    return most->first + " (" + std::to_string(most->second) + ")";
}

} // namespace

TTableRows ClassTable(const std::vector<TWorkRecord>& records)
{
    // Kept parallel to records: marks[r] belongs to records[r].
    std::vector<TRecordMarks> marks;
    std::size_t tasks = 0;
    for (const TWorkRecord& record : records) {
        marks.push_back(MarkRecord(record));
        tasks = std::max(tasks, marks.back().Tasks.size());
    }
    TTableRows rows;
    std::vector<std::string> heading = {"Ученик", "Класс", "Вариант"};
    for (std::size_t task = 0; task < tasks; ++task)
        heading.push_back(std::to_string(task + 1));
    heading.insert(heading.end(), {"Баллы", "Оценка"});
    rows.push_back(std::move(heading));

    std::vector<int> right(tasks, 0);
    std::vector<int> answered(tasks, 0); // the records that have the task
    std::vector<std::vector<std::vector<std::string>>> wrong(tasks);
    for (std::size_t r = 0; r < records.size(); ++r) {
        std::vector<std::string> row = {records[r].Pupil, records[r].Form,
                                        std::to_string(records[r].Variant)};
        for (std::size_t task = 0; task < tasks; ++task) {
            // A shorter record gets blank cells to keep the columns aligned, and stays out of
            // answered: if one of three records lacks the task, its total is out of 2.
            if (task >= marks[r].Tasks.size()) {
                row.emplace_back();
                continue;
            }
            const TTaskMark& mark = marks[r].Tasks[task];
            row.emplace_back(ResultSymbol(mark.Result));
            ++answered[task];
            // Any points above zero count as right, partial ones included.
            right[task] += mark.Points > 0 ? 1 : 0;
            wrong[task].push_back(mark.WrongAnswers);
        }
        row.push_back(OutOf(marks[r].Points, marks[r].MaxPoints));
        row.push_back(marks[r].Mark ? std::to_string(*marks[r].Mark) : std::string());
        rows.push_back(std::move(row));
    }

    std::vector<std::string> rights = {"Верно", "", ""};
    std::vector<std::string> wrongs = {"Частый неверный ответ", "", ""};
    for (std::size_t task = 0; task < tasks; ++task) {
        rights.push_back(OutOf(right[task], answered[task]));
        wrongs.push_back(MostFrequent(wrong[task]));
    }
    for (std::vector<std::string>* row : {&rights, &wrongs}) {
        // Blanks under the points and mark columns bring these rows to the heading's width, tasks
        // + 5.
        row->insert(row->end(), {"", ""});
        // The loop goes over pointers because the elements of an initializer list are const, and
        // strings held in it directly could not be moved out.
        rows.push_back(std::move(*row));
    }
    return rows;
}

} // namespace radix
