#pragma once

// The learner's answer to a task, read and compared with the exact answer:
// a number in the answer's base, as the conversions' answers are read, or a
// list of whole numbers, or of one-digit places, whose first wrong one the
// verdict names.

#include "exercises/answers.h"
#include "exercises/tasks/task.h"

#include <string>
#include <string_view>

namespace radix {

// Whether a list's numbers must come in the answer's order, or may come in
// any (a set of bases).
enum class TListOrder
{
    Given,
    Any,
};

// The numbers of a list are parted by commas, semicolons or blanks; empty
// places between two separators are left out. A list that differs from the
// answer's gets WrongItem at its first wrong number (in any order: its first
// number that is not among the answer's, or is there once less), or
// ExtraItems or MissingItems; a number of it that is not one gets NotANumber,
// its place counted in the whole text.
TVerdict CompareListAnswer(std::string_view text, std::string_view answer,
                           TListOrder order = TListOrder::Given);

// A sequence of one-digit numbers, such as the places of numbers put in
// order: typed together ("312"), each digit is an item; parted as a list's
// numbers are ("3, 1, 2"), each number is one. Judged as CompareListAnswer
// judges a list.
TVerdict CompareSequenceAnswer(std::string_view text, std::string_view answer);

// The learner's text against a task's answer, a number in its base read as
// a conversion's answer is; the kinds whose answers are read otherwise have
// their own CheckTaskAnswer in their rooms.
TVerdict CheckTaskAnswer(std::string_view text, const TTaskKey& task);

// The base a task's answer may be written with ("1039₁₀"); the kinds whose
// answers take none (a list) say 0 in their rooms.
inline int WrittenAnswerBase(const TTaskKey& task)
{
    return task.AnswerBase;
}

// What the answer box is to hold, said when it is checked empty: a number
// in the answer's base; the kinds whose answers are read otherwise say it in
// their rooms.
std::string AskedTaskAnswer(const TTaskKey& task);

} // namespace radix
