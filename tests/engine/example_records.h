#pragma once

// The records of the docs' examples (docs/examples/*.radix): three pupils of
// one class handing in a short test, made by the engine as the practice
// window makes them, so that radix --mark docs/examples/ marks a real class.
// tst_examplerecords compares the files with them; write_example_records
// writes them again after a change of the format.

#include "exercises/plan.h"
#include "exercises/record.h"
#include "exercises/session.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace examplerecords {

struct TExampleRecord
{
    std::string FileName; // as the practice window proposes it
    std::string Text;
};

// What a pupil does with a task.
enum class TStep
{
    Right,
    Wrong, // the right answer's digits the other way round: the remainders read downwards
    Solution,
};

inline radix::TPlan ExamplePlan()
{
    radix::TPlan plan;
    plan.Title = "Самостоятельная работа";
    plan.Entries = {{radix::TExerciseKind::FromDecimal, radix::TExerciseLevel::Whole, 2, 1},
                    {radix::TExerciseKind::ToDecimal, radix::TExerciseLevel::Whole, 1, 1},
                    {radix::TExerciseKind::Sum, radix::TExerciseLevel::Whole, 1, 2}};
    plan.Scale = {{5, 5}, {4, 4}, {3, 3}};
    plan.Scored = true;
    return plan;
}

inline std::string WrongAnswer(const std::string& right)
{
    std::string wrong(right.rbegin(), right.rend());
    return wrong == right ? right + "0" : wrong;
}

// The record of a pupil of the plan who did the steps on each task in turn,
// a minute apart.
inline radix::TWorkRecord Worked(std::string_view program, std::string_view pupil, int variant,
                                 const std::vector<std::vector<TStep>>& tasks,
                                 const radix::TPlan& plan = ExamplePlan())
{
    radix::TPracticeSession session(variant, plan);
    int minute = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const std::string right = radix::ItemAnswerText(session.Items()[i], "");
        for (const TStep step : tasks[i]) {
            const std::string when = "2025-03-14T10:" + std::string(minute < 10 ? "0" : "") +
                                     std::to_string(minute) + ":00+03:00";
            ++minute;
            if (step == TStep::Solution)
                session.ShowSolution(i, when);
            else
                session.Check(i, step == TStep::Right ? right : WrongAnswer(right), when);
        }
    }
    return radix::SessionRecord(session, program, pupil, "8А");
}

// The class's records, by the program named.
inline std::vector<TExampleRecord> ExampleRecords(std::string_view program)
{
    using enum TStep;
    const radix::TWorkRecord records[] = {
        Worked(program, "Иванов Пётр", 3, {{Right}, {Right}, {Right}, {Right}}),
        Worked(program, "Петрова Анна", 4, {{Wrong, Right}, {Right}, {Solution, Right}, {Right}}),
        Worked(program, "Сидоров Илья", 5, {{Wrong}, {Right}, {Wrong}, {}}),
    };
    std::vector<TExampleRecord> examples;
    for (const radix::TWorkRecord& record : records)
        examples.push_back({radix::RecordFileName(record), radix::RecordText(record)});
    return examples;
}

} // namespace examplerecords
