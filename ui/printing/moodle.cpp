/*
 * Turns a class set into Moodle XML and works out the texts that a short-answer question accepts.
 * WriteClassSetMoodle goes through the variants, writing a category and then that variant's
 * questions, so position in the file decides where a question lands. For a question's answers,
 * AcceptedAnswers picks a family of spellings by the item's type, through TaskAnswers for tasks,
 * and moves the key's own spelling to the front. The spelling builders work on plain UTF-8 strings
 * and drop repeats through Add; conversion to QString and escaping wait until the XML is written.
 */
#include "printing/moodle.h"

#include "exercises/kindtable.h"
#include "exercises/tasks/taskanswers.h"
#include "exercises/worksheet.h"
#include "memory/integercodes.h"
#include "numbers/digits.h"

#include <QXmlStreamWriter>
#include <algorithm>
#include <cassert>
#include <type_traits>

namespace printing {
namespace {

// The size is passed along because a string_view need not end in a zero byte.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The spellings without the repeats, in the order first given.
void Add(std::vector<std::string>& spellings, std::string spelling)
{
    // A linear search rather than a sorted set: the order is part of the result, since callers
    // rely on the first spelling staying first.
    if (std::ranges::find(spellings, spelling) == spellings.end())
        spellings.push_back(std::move(spelling));
}

// The separators of a list's numbers that the reader takes, as a pupil
// writes them.
constexpr std::string_view ListSeparators[] = {", ", ",", "; ", ";", " "};

// Writes the items once per separator, so 5 and 71 give "5, 71", "5,71", "5; 71", "5;71" and "5
// 71", in the order of ListSeparators. With a single item no separator is used, the five results
// are equal and Add keeps one.
std::vector<std::string> Joined(const std::vector<std::string>& items)
{
    std::vector<std::string> spellings;
    for (std::string_view separator : ListSeparators) {
        std::string spelling;
        for (const std::string& item : items)
            spelling += (spelling.empty() ? "" : std::string(separator)) + item;
        Add(spellings, spelling);
    }
    return spellings;
}

// The kind's answers of a task: the families of spellings, by the kind's reader.
template <typename TKindTask> std::vector<std::string> TaskAnswers(const TKindTask& task)
{
    // The chain has to be if constexpr: a branch not taken is discarded for that task type, so it
    // may name fields such as Form, Question or CutDigits that other types lack. A new kind
    // without a branch of its own falls to the last one and needs Answer, AnswerBase and a
    // WrittenAnswerBase overload.
    if constexpr (std::is_same_v<TKindTask, radix::TEndingsTask>) {
        return ListSpellings(task.Answer);
    } else if constexpr (std::is_same_v<TKindTask, radix::TOrderTask>) {
        return SequenceSpellings(task.Answer);
    } else if constexpr (std::is_same_v<TKindTask, radix::TChoiceTask>) {
        // One spelling is enough here, with no leading zeros, signs or bases to vary.
        return {task.Answer};
    } else if constexpr (std::is_same_v<TKindTask, radix::TRomanTask>) {
        if (task.Form == radix::TRomanForm::ToRoman || task.Form == radix::TRomanForm::SumToRoman)
            return {task.Answer}; // either case: the questions ignore it
        return NumberSpellings(task.Answer, task.AnswerBase, false, true);
    } else if constexpr (std::is_same_v<TKindTask, radix::TIpTask>) {
        // A Network answer is taken as text just as it stands; the other questions have a number
        // for an answer.
        if (task.Question == radix::TIpQuestion::Network)
            return {task.Answer};
        return NumberSpellings(task.Answer, task.AnswerBase, false, true);
    } else if constexpr (std::is_same_v<TKindTask, radix::TAnyBaseTask>) {
        // A positive CutDigits marks an answer broken off at that many digits, which changes the
        // trailing zeros that NumberSpellings may offer.
        return NumberSpellings(task.Answer, task.AnswerBase, task.CutDigits > 0, true);
    } else {
        // The base is offered as a suffix just for tasks where WrittenAnswerBase gives one; zero
        // means the answer goes without it.
        return NumberSpellings(task.Answer, task.AnswerBase, false,
                               radix::WrittenAnswerBase(task) != 0);
    }
}

// A short answer as Moodle reads it: "*" stands for any text unless escaped.
QString ShortAnswerText(const std::string& answer)
{
    QString text = Text(answer);
    // An answer "2*3" is written as "2\*3"; left bare, the star would accept "2", then anything,
    // then "3".
    text.replace(u'*', QStringLiteral("\\*"));
    return text;
}

// The name the set's categories are under: the title, or what the set is of.
std::string SetName(const radix::TPlan& plan)
{
    if (!plan.Title.empty())
        return plan.Title;
    // The order of the tests matters: Entries.front() speaks for the whole set just when the plan
    // is of a single kind, so mixed plans have to leave before it.
    if (!radix::IsSingleKind(plan))
        return radix::WorksheetSubject();
    const radix::TPlanEntry& entry = plan.Entries.front();
    std::string name = radix::KindName(entry.Kind);
    // The level is named just for a kind that has more than one, where it tells two sets of the
    // same kind apart.
    if (radix::KindLevels(entry.Kind).size() > 1)
        name += ", " + radix::LevelName(entry.Level);
    return name;
}

// <element format="…"><text>…</text></element>, the text in CDATA where it
// is HTML.
void WriteFormatted(QXmlStreamWriter& xml, const QString& element, const QString& format,
                    const QString& text)
{
    xml.writeStartElement(element);
    xml.writeAttribute(QStringLiteral("format"), format);
    // CDATA keeps the tags of the HTML as they are, where writeTextElement would escape them. The
    // callers HTML-escape the task texts beforehand, so a ">" in one arrives as "&gt;" and cannot
    // end the CDATA section.
    if (format == QLatin1String("html")) {
        xml.writeStartElement(QStringLiteral("text"));
        xml.writeCDATA(text);
        xml.writeEndElement();
    } else {
        xml.writeTextElement(QStringLiteral("text"), text);
    }
    xml.writeEndElement();
}

// Moodle reads a question of type "category" as a switch: the questions after it go into that
// category until the next such entry. It therefore has to be written before the questions of its
// variant.
void WriteCategory(QXmlStreamWriter& xml, const QString& category)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    xml.writeStartElement(QStringLiteral("category"));
    xml.writeTextElement(QStringLiteral("text"), category);
    xml.writeEndElement();
    xml.writeEndElement();
}

// One task as a short-answer question: its kind's instruction and the task
// above the answer box, its solution shown after it, every spelling of its
// answer right.
void WriteQuestion(QXmlStreamWriter& xml, const radix::TWorksheetSheet& sheet,
                   const radix::TSheetSection& section, std::size_t index, int variant,
                   std::string_view separator)
{
    // The index counts through the whole sheet, not through the section, and the same index picks
    // the item, its solution and its points. The section supplies just the kind and the
    // instruction.
    const radix::TItem& item = sheet.Items[index];
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("shortanswer"));
    xml.writeStartElement(QStringLiteral("name"));
    xml.writeTextElement(QStringLiteral("text"), QStringLiteral("Вариант %1, задание %2: %3")
                                                     .arg(variant)
                                                     .arg(index + 1)
                                                     .arg(Text(radix::KindName(section.Kind))));
    xml.writeEndElement();
    // Both texts go into one arg call, so a "%2" inside the instruction is left alone; with
    // chained calls it would be taken for the next place to fill.
    const QString question = QStringLiteral("<p>%1</p>\n<p>%2</p>")
                                 .arg(Text(section.Instruction).toHtmlEscaped(),
                                      Text(radix::ItemQuestion(item, separator)).toHtmlEscaped());
    WriteFormatted(xml, QStringLiteral("questiontext"), QStringLiteral("html"), question);
    // The pre element keeps the solution's line ends and runs of blanks, which HTML would
    // otherwise fold together and so spoil columns of digits.
    WriteFormatted(
        xml, QStringLiteral("generalfeedback"), QStringLiteral("html"),
        QStringLiteral("<pre>%1</pre>").arg(Text(sheet.Solutions[index]).toHtmlEscaped()));
    xml.writeTextElement(QStringLiteral("defaultgrade"), QString::number(sheet.Points[index]));
    // A third of the grade is taken off for a wrong try in the question behaviours that allow
    // several tries.
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    // Zero makes Moodle ignore case, so "ff" and "FF" need no separate entries among the answers.
    xml.writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
    // Each spelling is an answer of its own worth 100 percent, so whichever one the pupil types
    // earns the full grade.
    for (const std::string& answer : AcceptedAnswers(item, separator)) {
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"), QStringLiteral("100"));
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
        xml.writeTextElement(QStringLiteral("text"), ShortAnswerText(answer));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

// Builds the spellings as a product of four lists: bases, signs, whole parts and fractions, with
// the two point characters on top. Each list starts with the plain form, so the first result is
// the answer itself. "101" in base 2 with its base gives 4 × 1 × 3 × 1 = 12 spellings; "-1.1"
// gives 4 × 3 × 3 × 3 × 2 = 216.
std::vector<std::string> NumberSpellings(std::string_view answer, int base, bool cut, bool withBase)
{
    assert(!answer.empty() && base >= 2 && base <= radix::MaxDigitBase);
    const bool negative = answer.front() == '-';
    const std::string_view digits = negative ? answer.substr(1) : answer;
    // Without a point, find gives npos: substr(0, npos) then takes all the digits as the whole
    // part, and the fraction is left empty.
    const std::size_t point = digits.find('.');
    const std::string whole(digits.substr(0, point));
    const std::string fraction(point == std::string_view::npos ? "" : digits.substr(point + 1));

    // A cut answer's digits stop at the cut: its own trailing zeros may go,
    // no zero may come after it. An answer that ends may take zeros after it.
    std::vector<std::string> fractions = {fraction};
    // A cut "0.10" gives the fractions "10" and "1". A cut "0.00" goes down to "00", "0" and the
    // empty one, which is written without a point.
    if (cut) {
        std::string shorter = fraction;
        while (!shorter.empty() && shorter.back() == '0') {
            shorter.pop_back();
            fractions.push_back(shorter);
        }
    } else if (!fraction.empty()) {
        // "0.5" also gives "50" and "500". A whole number does not come here, so "5" is not
        // offered as "5.0".
        fractions.push_back(fraction + "0");
        fractions.push_back(fraction + "00");
    }
    // The typographic minus and the en dash stand beside the hyphen because word processors and
    // phone keyboards often put them in its place. A number that is not negative gets one empty
    // sign, which keeps the loops below running once.
    const std::vector<std::string> signs =
        negative ? std::vector<std::string>{"-", "\u2212", "\u2013"} : std::vector<std::string>{""};
    const std::vector<std::string> wholes = {whole, "0" + whole, "00" + whole};
    std::vector<std::string> bases = {""};
    if (withBase) {
        const std::string number = std::to_string(base);
        bases.push_back(radix::SubscriptNumber(base));
        bases.push_back("(" + number + ")");
        bases.push_back("_" + number);
    }
    std::vector<std::string> spellings;
    for (const std::string& written : bases)
        for (const std::string& sign : signs)
            for (const std::string& wholePart : wholes)
                for (const std::string& fractionPart : fractions)
                    for (char separator : {'.', ','}) {
                        // With no fraction there is no point to vary, so one spelling is added and
                        // the loop over "." and "," is left.
                        if (fractionPart.empty()) {
                            Add(spellings, sign + wholePart + written);
                            break;
                        }
                        Add(spellings, sign + wholePart + separator + fractionPart + written);
                    }
    return spellings;
}

// Goes through the two endings, none and a subscript 2, and adds the grouped form before the
// joined one. Bits that GroupedBits leaves unchanged give the same text twice, and Add keeps one.
std::vector<std::string> CodeSpellings(std::string_view bits)
{
    assert(!bits.empty());
    std::vector<std::string> spellings;
    for (const std::string& written : {std::string(), radix::SubscriptNumber(2)}) {
        Add(spellings, radix::GroupedBits(bits) + written);
        Add(spellings, std::string(bits) + written);
    }
    return spellings;
}

std::vector<std::string> ListSpellings(std::string_view answer)
{
    std::vector<std::string> items;
    // For "5, 71" the first find stops at 1 and gives "5"; start becomes 3, the next find fails,
    // min turns it into the size 5 and the item is "71"; start is then 7 and the loop ends.
    // Because of "<=", an empty answer gives one empty item rather than none.
    for (std::size_t start = 0; start <= answer.size();) {
        const std::size_t end = std::min(answer.find(", ", start), answer.size());
        items.emplace_back(answer.substr(start, end - start));
        start = end + 2;
    }
    return Joined(items);
}

// Splits the places into one-character items, so it holds just for places of a single ASCII digit.
// A sequence of one place joins to the same text it started as, and Add drops that repeat.
std::vector<std::string> SequenceSpellings(std::string_view places)
{
    std::vector<std::string> items;
    for (char place : places)
        items.emplace_back(1, place);
    std::vector<std::string> spellings = {std::string(places)};
    for (std::string& spelling : Joined(items))
        Add(spellings, std::move(spelling));
    return spellings;
}

// Finds out which of the three alternatives the item holds: an exercise, a code exercise or a
// task. The last branch uses std::get, which throws for any other alternative, so a new one needs
// a branch here.
std::vector<std::string> AcceptedAnswers(const radix::TItem& item, std::string_view separator)
{
    std::vector<std::string> spellings;
    if (const auto* exercise = std::get_if<radix::TExercise>(&item)) {
        spellings = NumberSpellings(exercise->Answer, exercise->ToBase, exercise->IsCut(), true);
    } else if (const auto* code = std::get_if<radix::TCodeExercise>(&item)) {
        // Exercises of the kind Codes are answered with bits, where leading zeros count; the
        // others are answered with the decimal value.
        spellings = code->Kind == radix::TExerciseKind::Codes
                        ? CodeSpellings(code->Bits)
                        : NumberSpellings(std::to_string(code->Value), 10, false, true);
    } else {
        spellings = std::visit([](const auto& task) { return TaskAnswers(task); },
                               std::get<radix::TTask>(item));
    }
    // The key's own spelling first: Moodle shows the first right answer as
    // the right one.
    const std::string key = radix::ItemAnswerText(item, separator);
    // The key may be written in a form that the spellings lack, and it is then put in front as one
    // more accepted answer. Otherwise rotate brings it forward and keeps the order of the rest:
    // with a, b, c and the key c the result is c, a, b.
    const auto found = std::ranges::find(spellings, key);
    if (found == spellings.end())
        spellings.insert(spellings.begin(), key);
    else
        std::rotate(spellings.begin(), found, found + 1);
    return spellings;
}

QString MoodleCategory(const TClassSet& set, int variant)
{
    // Moodle keeps a category's name as HTML text, and splits its path at a
    // single "/": a "/" of the name is doubled, one at its ends set off by a
    // blank, which the import trims.
    QString name = Text(SetName(set.Plan)).toHtmlEscaped();
    // Doubling comes before the blanks at the ends: a title "/A" becomes "//A" and then " //A".
    // Without that blank the doubled slash would run into the "/" that ends "Radix" in the path.
    name.replace(u'/', QStringLiteral("//"));
    if (name.startsWith(u'/'))
        name.prepend(u' ');
    if (name.endsWith(u'/'))
        name.append(u' ');
    return QStringLiteral("$course$/Radix/%1/Вариант %2").arg(name).arg(variant);
}

// Writes straight into the device as it goes, so an exception from a later variant leaves the
// earlier ones already written. The device has to be open for writing.
void WriteClassSetMoodle(const TClassSet& set, QIODevice& device)
{
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    for (int variant : set.Variants) {
        // A variant at a time: a set of thousands of variants takes the
        // memory of one.
        const radix::TWorksheetSheet sheet =
            radix::WorksheetSheet(variant, set.Plan, set.Separator, false, true);
        xml.writeComment(QStringLiteral(" Вариант %1 ").arg(variant));
        // The variant's number goes into the category and into each question's name, so questions
        // of different variants stay apart even after a teacher moves them.
        WriteCategory(xml, MoodleCategory(set, variant));
        for (const radix::TSheetSection& section : sheet.Sections)
            for (std::size_t i = section.First; i < section.First + section.Count; ++i)
                WriteQuestion(xml, sheet, section, i, variant, set.Separator);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}

} // namespace printing
