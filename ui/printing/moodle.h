#pragma once

// The class set as a Moodle question bank (Moodle XML, imported through
// Вопросы → Импорт): a category a variant, so that a quiz's random question
// draws from one variant, and each task a short-answer question with its
// points, its solution as the general feedback and every spelling of its
// answer that Radix's own reader takes as right, written out, since Moodle
// compares a short answer as text.

#include "exercises/item.h"
#include "printing/classset.h"

#include <QIODevice>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace printing {

// A number's answer (a digit text of base, "-" first for a negative one, as
// TExercise and TTaskKey hold it): with one or two leading zeros, a fraction
// with one or two trailing zeros (a cut answer without the trailing zeros it
// has instead, since digits past the cut are read as the next digits), the
// point as "." or ",", a negative one with "-", "−" or "–", and, withBase,
// the base written after it ("101₂", "101(2)", "101_2"). The answer itself,
// in its plain form, first.
std::vector<std::string> NumberSpellings(std::string_view answer, int base, bool cut,
                                         bool withBase);
// A code's bits: in groups of four apart by blanks and together, each also
// with "₂" after it; grouped first.
std::vector<std::string> CodeSpellings(std::string_view bits);
// A list of whole numbers ("5, 71, 355"): the numbers in its order apart by
// ", ", ",", "; ", ";" or a blank; as written first.
std::vector<std::string> ListSpellings(std::string_view answer);
// One-digit places in order ("3421"): typed together, or apart as a list's
// numbers are; together first.
std::vector<std::string> SequenceSpellings(std::string_view places);

// Every spelling of the item's answer the question takes, the answer as the
// key writes it (ItemAnswerText with separator) first.
std::vector<std::string> AcceptedAnswers(const radix::TItem& item, std::string_view separator);

// The category a variant's questions go into:
// "$course$/Radix/Контрольная работа № 2/Вариант 7", the title's "/" doubled
// as Moodle reads a "/" that is no step of the path; a set without a title is
// named after its kind, or the worksheet's subject for a plan.
QString MoodleCategory(const TClassSet& set, int variant);

// Writes the class set's question bank into the device. Throws as
// radix::PlanItems does.
void WriteClassSetMoodle(const TClassSet& set, QIODevice& device);

} // namespace printing
