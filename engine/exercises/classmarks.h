#pragma once

// The marks of a class: the records of its pupils' work marked afresh, laid
// out as one table of cells for the teacher, whatever writes it (text, CSV,
// a spreadsheet).

#include "exercises/record.h"

#include <string>
#include <vector>

namespace radix {

using TTableRows = std::vector<std::vector<std::string>>;

// The table of the records: a heading row ("Ученик", "Класс", "Вариант",
// the tasks' numbers, "Баллы", "Оценка"), a row a record (its task marks'
// ResultSymbol, "7 из 10", the mark or an empty cell without a scale), then
// a row of each task's right answers ("Верно", "2 из 3") and one of its most
// frequent wrong answer, counted once a pupil, with how many gave it
// ("Частый неверный ответ", "101 (2)"). Records of plans with more tasks
// make more columns; a shorter one's cells past its tasks are empty.
TTableRows ClassTable(const std::vector<TWorkRecord>& records);

} // namespace radix
