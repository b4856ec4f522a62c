/*
 * Turns a practice session into a text record, reads such a text back and marks it. SessionRecord
 * copies the session, and RecordText writes it line by line and closes with a SHA-256 sum.
 * ReadRecord checks signature, version and sum in that order before it parses the body, and gives
 * the first fault it meets. MarkRecord draws the tasks again from the variant and plan and checks
 * the answers anew, so the saved verdicts do not affect the marks. Throughout, the list at index i
 * of Tasks belongs to the task numbered i + 1 in the plan.
 */
#include "exercises/record.h"

#include "exercises/plaintext.h"
#include "exercises/sha256.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <utility>

namespace radix {

namespace {

// RecordText and ReadRecord share these texts and match them exactly, trailing blanks included, so
// changing one leaves earlier records unreadable.
constexpr std::string_view Signature = "radix-record ";
constexpr std::string_view ProgramKey = "Программа: ";
constexpr std::string_view PupilKey = "Ученик: ";
constexpr std::string_view FormKey = "Класс: ";
constexpr std::string_view VariantKey = "Вариант: ";
constexpr std::string_view PlanKey = "План: ";
constexpr std::string_view TaskKey = "Задание ";
constexpr std::string_view SumKey = "SHA-256: ";
constexpr std::string_view AnswerKey = "; ответ «";
constexpr std::string_view AnswerEnd = "»";
constexpr std::string_view SolutionWords = "решение показано";
// An event's Right flag is not written out; ReadEvent gets it back from this opening word of the
// verdict.
constexpr std::string_view RightWord = "Верно";

// A pupil's text on one line: a backslash and the control characters
// escaped, and where asked the semicolon that ends a field.
std::string Escaped(std::string_view text, bool semicolon = false)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // Plain char may be signed, and a byte of a Cyrillic letter would then be negative and
        // pass for a control character. As unsigned it is above 0x7F and is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            escaped += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F || (semicolon && c == ';')) {
            // A tab, 0x09, becomes \x09, and a semicolon, where asked, \x3B.
            escaped += "\\x";
            escaped += Digits[byte >> 4];
            escaped += Digits[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Undoes Escaped. A backslash followed by anything but a second one or x and two hex digits gives
// nothing, and the caller refuses the line.
std::optional<std::string> Unescaped(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            plain += '\\';
            ++i;
            continue;
        }
        unsigned value = 0;
        // The escape takes four characters, from i to i + 3, so a text cut short is refused before
        // its digits are read.
        if (i + 3 >= text.size() || text[i + 1] != 'x')
            return std::nullopt;
        const char* first = text.data() + i + 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // Comparing the end refuses "\x4G", where from_chars would stop happily after one digit.
        if (error != std::errc() || end != first + 2)
            return std::nullopt;
        plain += static_cast<char>(value);
        // Three here and one from the loop step over the whole escape.
        i += 3;
    }
    return plain;
}

// Unlike Split in the plan's code, a final line end adds no empty line after it, and an empty text
// has no lines. ReadRecord needs this, as its body ends in a line end and an empty last line would
// be refused as a task. The lines are views into the text.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

TRecordReading Refused(TRecordFault fault, std::string error)
{
    TRecordReading reading;
    reading.Fault = fault;
    reading.Error = std::move(error);
    return reading;
}

// Takes an index from 0 and shows it from 1, as an editor counts.
TRecordReading Damaged(std::size_t line, std::string_view why)
{
    return Refused(TRecordFault::Damaged, "запись повреждена: строка " + std::to_string(line + 1) +
                                              " — " + std::string(why));
}

// One event's line after "Задание N: ", or nothing.
std::optional<TRecordEvent> ReadEvent(std::string_view text)
{
    // The first "; " ends the time, because RecordText escapes semicolons inside that field.
    const std::size_t whenEnd = text.find("; ");
    if (whenEnd == std::string_view::npos)
        return std::nullopt;
    TRecordEvent event;
    const std::optional<std::string> when = Unescaped(text.substr(0, whenEnd));
    if (!when)
        return std::nullopt;
    event.When = *when;
    text.remove_prefix(whenEnd + 2);
    if (text == SolutionWords) {
        event.Solution = true;
        return event;
    }
    // The first key ends the verdict and the last "»" ends the answer, so an answer may itself
    // hold quotes or semicolons without being escaped.
    const std::size_t answerAt = text.find(AnswerKey);
    if (answerAt == std::string_view::npos || !text.ends_with(AnswerEnd))
        return std::nullopt;
    const std::optional<std::string> verdict = Unescaped(text.substr(0, answerAt));
    // The key ends in "«" and cannot overlap the closing "»", so the length does not drop below
    // zero; an empty answer gives 0.
    const std::string_view answerText = text.substr(
        answerAt + AnswerKey.size(), text.size() - answerAt - AnswerKey.size() - AnswerEnd.size());
    const std::optional<std::string> answer = Unescaped(answerText);
    if (!verdict || verdict->empty() || !answer)
        return std::nullopt;
    event.Verdict = *verdict;
    event.Right = verdict->starts_with(RightWord);
    event.Answer = *answer;
    return event;
}

} // namespace

TWorkRecord SessionRecord(const TPracticeSession& session, std::string_view program,
                          std::string_view pupil, std::string_view form)
{
    TWorkRecord record;
    record.Program = std::string(program);
    record.Pupil = std::string(pupil);
    record.Form = std::string(form);
    record.Variant = session.Variant();
    record.Plan = session.Plan();
    // The plan's text does not carry this flag and reading gives true, so it is set here to make a
    // fresh record agree with one read back.
    record.Plan.Scored = true;
    for (std::size_t i = 0; i < session.Count(); ++i) {
        // A task without events still gets its empty list; otherwise the indexes would no longer
        // match the task numbers.
        std::vector<TRecordEvent>& events = record.Tasks.emplace_back();
        for (const TItemEvent& done : session.Record(i).Events) {
            // An event without a verdict keeps Right false and the verdict text empty.
            TRecordEvent event{done.When, done.Solution, done.Answer, false, {}};
            if (done.Verdict) {
                event.Right = done.Verdict->IsRight();
                event.Verdict = VerdictText(*done.Verdict);
            }
            events.push_back(event);
        }
    }
    return record;
}

std::string RecordText(const TWorkRecord& record)
{
    std::string text = std::string(Signature) + std::to_string(RecordVersion) + "\n";
    text += std::string(ProgramKey) + Escaped(record.Program) + "\n";
    text += std::string(PupilKey) + Escaped(record.Pupil) + "\n";
    text += std::string(FormKey) + Escaped(record.Form) + "\n";
    text += std::string(VariantKey) + std::to_string(record.Variant) + "\n";
    // Kept in a variable because the views from Lines point into it during the loop.
    const std::string plan = PlanFileText(record.Plan);
    for (const std::string_view line : Lines(plan))
        text += std::string(PlanKey) + Escaped(line) + "\n";
    // A task without events leaves no line; ReadRecord restores its empty list from the plan's
    // task count.
    for (std::size_t task = 0; task < record.Tasks.size(); ++task) {
        const std::string head = std::string(TaskKey) + std::to_string(task + 1) + ": ";
        for (const TRecordEvent& event : record.Tasks[task]) {
            text += head + Escaped(event.When, true) + "; ";
            if (event.Solution)
                text += std::string(SolutionWords) + "\n";
            else
                text += Escaped(event.Verdict) + std::string(AnswerKey) + Escaped(event.Answer) +
                        std::string(AnswerEnd) + "\n";
        }
    }
    // The sum covers the text up to and including the line end before the sum's own line.
    return text + std::string(SumKey) + Sha256Hex(text) + "\n";
}

TRecordReading ReadRecord(std::string_view text)
{
    const std::string_view first = text.substr(0, text.find('\n'));
    if (!first.starts_with(Signature))
        return Refused(TRecordFault::Foreign, "это не запись работы radix");
    const std::optional<int> version = WholeNumber(Trimmed(first.substr(Signature.size())));
    // An unreadable version is an empty optional, which is unequal to the number, so it is refused
    // here as well.
    if (version != RecordVersion)
        return Refused(TRecordFault::Version,
                       "запись другой версии формата (" +
                           std::string(Trimmed(first.substr(Signature.size()))) +
                           "), а эта программа читает версию " + std::to_string(RecordVersion));
    // The sum is of every byte before its line.
    const std::size_t sumAt = text.rfind("\n" + std::string(SumKey));
    if (sumAt == std::string_view::npos)
        return Refused(TRecordFault::Checksum, "в записи нет контрольной суммы — файл "
                                               "повреждён или изменён");
    // The + 1 keeps the line end in the body, as RecordText had it when it took the sum.
    const std::string_view body = text.substr(0, sumAt + 1);
    std::string_view sum = text.substr(sumAt + 1 + SumKey.size());
    // One line end after the sum may be missing. In the body, even changed line ends make the sum
    // differ.
    if (sum.ends_with('\n'))
        sum.remove_suffix(1);
    if (sum != Sha256Hex(body))
        return Refused(TRecordFault::Checksum, "контрольная сумма не совпадает — файл повреждён "
                                               "или изменён после сдачи");

    const std::vector<std::string_view> lines = Lines(body);
    TRecordReading reading;
    TWorkRecord& record = reading.Record;
    // The pointers lead into reading.Record, so the loop fills the record in place, in the order
    // RecordText writes these lines.
    const std::pair<std::string_view, std::string*> fields[] = {
        {ProgramKey, &record.Program}, {PupilKey, &record.Pupil}, {FormKey, &record.Form}};
    std::size_t at = 1;
    for (const auto& [key, field] : fields) {
        if (at >= lines.size() || !lines[at].starts_with(key))
            return Damaged(at, "нет строки «" + std::string(Trimmed(key)) + "»");
        const std::optional<std::string> value = Unescaped(lines[at].substr(key.size()));
        if (!value)
            return Damaged(at, "неверная запись символа после «\\»");
        *field = *value;
        ++at;
    }
    const std::optional<int> variant = at < lines.size() && lines[at].starts_with(VariantKey)
                                           ? WholeNumber(lines[at].substr(VariantKey.size()))
                                           : std::nullopt;
    // PlanItems throws for a variant outside this range, so it is refused while it can still be
    // reported as a damaged line.
    if (!variant || *variant < MinVariant || *variant > MaxVariant)
        return Damaged(at, "нет номера варианта от " + std::to_string(MinVariant) + " до " +
                               std::to_string(MaxVariant));
    record.Variant = *variant;
    ++at;
    std::string planText;
    // Takes lines as long as they carry the plan's key. With none, the text stays empty and is
    // refused below as a plan without tasks.
    for (; at < lines.size() && lines[at].starts_with(PlanKey); ++at) {
        const std::optional<std::string> line = Unescaped(lines[at].substr(PlanKey.size()));
        if (!line)
            return Damaged(at, "неверная запись символа после «\\»");
        planText += *line + "\n";
    }
    // ReadPlanFile ends with PlanError, the same check PlanItems makes, so a record accepted here
    // does not make MarkRecord throw over its plan.
    const TPlanReading plan = ReadPlanFile(planText);
    if (!plan.Error.empty())
        return Damaged(at, "план не прочитан: " + plan.Error);
    record.Plan = plan.Plan;
    // Sized before the events are read: tasks without a line stay empty, and the size is the upper
    // limit for task numbers below.
    record.Tasks.resize(static_cast<std::size_t>(PlanTaskCount(record.Plan)));
    for (; at < lines.size(); ++at) {
        std::string_view line = lines[at];
        const std::size_t colon = line.find(": ");
        const std::optional<int> task =
            line.starts_with(TaskKey) && colon != std::string_view::npos
                ? WholeNumber(line.substr(TaskKey.size(), colon - TaskKey.size()))
                : std::nullopt;
        // cmp_greater compares the signed number with the unsigned size by value, without
        // converting the sign away.
        if (!task || *task < 1 || std::cmp_greater(*task, record.Tasks.size()))
            return Damaged(at, "нет задания с таким номером в плане");
        const std::optional<TRecordEvent> event = ReadEvent(line.substr(colon + 2));
        if (!event)
            return Damaged(at, "ответ не прочитан");
        // Events keep the file's order within their task, which MarkRecord needs to tell a first
        // attempt from a later one. Lines of different tasks may be mixed.
        record.Tasks[static_cast<std::size_t>(*task - 1)].push_back(*event);
    }
    return reading;
}

// Plan, program and answers are not compared, so two records of one pupil, form and variant count
// as the same work even when their events differ.
bool SameWork(const TWorkRecord& first, const TWorkRecord& second)
{
    return first.Variant == second.Variant && Trimmed(first.Pupil) == Trimmed(second.Pupil) &&
           Trimmed(first.Form) == Trimmed(second.Form);
}

std::string RecordFileName(const TWorkRecord& record)
{
    std::string name;
    // Blank parts are skipped together with their space, so a record without pupil and form starts
    // at "вариант".
    for (const std::string_view part :
         {std::string_view(record.Pupil), std::string_view(record.Form)})
        if (!Trimmed(part).empty())
            name += std::string(Trimmed(part)) + " ";
    name += "вариант " + std::to_string(record.Variant);
    for (char& c : name) {
        constexpr std::string_view Refused = "/\\:*?\"<>|";
        // Characters that Windows does not allow in file names, and control characters, become
        // "_": form "7/2" gives "7_2". Bytes of Cyrillic letters are outside both groups.
        if (static_cast<unsigned char>(c) < 0x20 || Refused.find(c) != std::string_view::npos)
            c = '_';
    }
    return name + std::string(RecordFileSuffix);
}

TRecordMarks MarkRecord(const TWorkRecord& record)
{
    // Throws if the plan or variant is not valid. The order of the tasks is the plan's, so
    // items[i] and Tasks[i] speak of the same task.
    const std::vector<TPlanItem> items = PlanItems(record.Variant, record.Plan);
    assert(items.size() == record.Tasks.size());
    TRecordMarks marks;
    for (std::size_t i = 0; i < items.size(); ++i) {
        TTaskMark& mark = marks.Tasks.emplace_back();
        mark.MaxPoints = record.Plan.Entries[items[i].Entry].Points;
        bool solutionSeen = false;
        int attempts = 0;
        std::optional<TTaskResult> right;
        for (const TRecordEvent& event : record.Tasks[i]) {
            if (event.Solution) {
                solutionSeen = true;
                continue;
            }
            const TVerdict verdict = CheckItem(event.Answer, items[i].Item);
            // What does not count as an attempt is passed over: it costs the pupil no first try
            // and is not listed as wrong.
            if (!IsAttempt(verdict))
                continue;
            ++attempts;
            if (verdict.IsRight()) {
                // A wrong answer and then a right one make attempts 2, so RightLater; a solution
                // shown before the right answer gives WithSolution, even on the first attempt.
                right = solutionSeen   ? TTaskResult::WithSolution
                        : attempts > 1 ? TTaskResult::RightLater
                                       : TTaskResult::RightFirst;
                // The first right answer settles the task, so a solution opened afterwards takes
                // no points away.
                break;
            }
            const std::string wrong(Trimmed(event.Answer));
            // Repeats are listed once, "12" and " 12 " being the same, though both count as
            // attempts. The list is kept even if a right answer follows.
            if (std::ranges::find(mark.WrongAnswers, wrong) == mark.WrongAnswers.end())
                mark.WrongAnswers.push_back(wrong);
        }
        // A task where the solution was opened but nothing was attempted counts as not answered.
        mark.Result = right ? *right : attempts > 0 ? TTaskResult::Wrong : TTaskResult::NotAnswered;
        const bool earns =
            mark.Result == TTaskResult::RightFirst || mark.Result == TTaskResult::RightLater;
        // A later right answer earns the same full points as a first one; one given after the
        // solution earns none.
        mark.Points = earns ? mark.MaxPoints : 0;
        marks.Points += mark.Points;
        marks.MaxPoints += mark.MaxPoints;
    }
    // Stays empty when the plan has no scale.
    marks.Mark = MarkFor(record.Plan, marks.Points);
    return marks;
}

// ResultLegend explains these same symbols in its own text, so a change here has to be made there
// too.
std::string_view ResultSymbol(TTaskResult result)
{
    switch (result) {
    case TTaskResult::RightFirst:
        return "✓";
    case TTaskResult::RightLater:
        return "✓*";
    case TTaskResult::WithSolution:
        return "р";
    case TTaskResult::Wrong:
        return "✗";
    case TTaskResult::NotAnswered:
        return "–";
    }
    return "";
}

std::string ResultLegend()
{
    return "✓ — верно с первой попытки, ✓* — верно не с первой, р — верно после решения "
           "(без баллов), ✗ — неверно, – — нет ответа";
}

} // namespace radix
