#pragma once

// The record of a pupil's work handed in: who, which variant of which plan,
// and for each task every answer as typed, when, its verdict and whether the
// solution was shown. A record is one UTF-8 text a person reads, ending in
// the SHA-256 of everything above it, so that a damaged file or one edited
// by hand is found out; an open program cannot stop a forger who computes
// the sum again. The teacher's side marks a record afresh from its answers
// and never takes the verdicts it stores.

#include "exercises/plan.h"
#include "exercises/session.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// The format's version, the number on a record's first line.
inline constexpr int RecordVersion = 1;
// The name a record's file ends in.
inline constexpr std::string_view RecordFileSuffix = ".radix";

// An answer checked, or the solution shown.
struct TRecordEvent
{
    std::string When; // ISO 8601, as the caller gave it
    bool Solution = false;
    std::string Answer;  // as typed
    bool Right = false;  // as the pupil's program judged it
    std::string Verdict; // VerdictText of that judgement

    bool operator==(const TRecordEvent&) const = default;
};

struct TWorkRecord
{
    std::string Program; // "radix 1.4.0"
    std::string Pupil;   // "Иванов Пётр"
    std::string Form;    // the class, "8А"
    int Variant = MinVariant;
    TPlan Plan; // always scored
    // A list of events for each task of the variant, in their order.
    std::vector<std::vector<TRecordEvent>> Tasks;

    bool operator==(const TWorkRecord&) const = default;
};

// The record of a session; program is the name and version of the program
// that ran it.
TWorkRecord SessionRecord(const TPracticeSession& session, std::string_view program,
                          std::string_view pupil, std::string_view form);

// The record's file: "radix-record 1", "Программа: …", "Ученик: …",
// "Класс: …", "Вариант: 17", the plan file's lines after "План: ", a line
// an event ("Задание 3: 2025-03-14T10:05:00+03:00; Неверно: 2-я цифра целой
// части; ответ «101»", "Задание 3: …; решение показано") and last
// "SHA-256: " with the sum of all the lines before it. The answer comes last
// on its line, so whatever it holds ends with the line; a backslash and a
// control character in a pupil's text are written "\\" and "\xHH".
std::string RecordText(const TWorkRecord& record);

// Why a text was not taken as a record.
enum class TRecordFault
{
    None,
    Foreign,  // no record of this program at all
    Version,  // a record of another version of the format
    Checksum, // its sum does not match: damaged or edited
    Damaged,  // its sum matches, but a line cannot be read
};

struct TRecordReading
{
    TWorkRecord Record;
    TRecordFault Fault = TRecordFault::None;
    std::string Error; // in Russian; empty when the record was read
};
TRecordReading ReadRecord(std::string_view text);

// Whether two records are the same pupil's work on the same variant: the
// names and classes alike but for blanks at their ends.
bool SameWork(const TWorkRecord& first, const TWorkRecord& second);

// "Иванов Пётр 8А вариант 17.radix": the characters that a file name cannot
// hold on some system written as "_".
std::string RecordFileName(const TWorkRecord& record);

// How a task went, as the teacher's side judges its answers afresh.
enum class TTaskResult
{
    RightFirst,   // the first answer right, no solution before it
    RightLater,   // right after wrong answers, no solution before it
    WithSolution, // right only after the solution was shown
    Wrong,        // answered, never right
    NotAnswered,  // no answer checked
};

struct TTaskMark
{
    TTaskResult Result = TTaskResult::NotAnswered;
    // The task's points where it was right without its solution: a right
    // answer read off the solution earns none.
    int Points = 0;
    int MaxPoints = 1;
    // The wrong answers, each once, blanks at their ends left out, in the
    // order given.
    std::vector<std::string> WrongAnswers;
};

struct TRecordMarks
{
    std::vector<TTaskMark> Tasks;
    int Points = 0;
    int MaxPoints = 0;
    std::optional<int> Mark; // by the plan's scale, none without one
};

// Every answer of the record checked again (CheckItem on the items of
// PlanItems of its variant and plan); answers that are no attempt count for
// nothing, as in the practice window.
TRecordMarks MarkRecord(const TWorkRecord& record);

// "✓", "✓*", "р", "✗", "–".
std::string_view ResultSymbol(TTaskResult result);
// "✓ — верно с первой попытки, ✓* — верно не с первой, …".
std::string ResultLegend();

} // namespace radix
