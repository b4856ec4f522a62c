/*
 * Builds, checks, writes and reads the plan of a test, and draws the tasks that a variant of it
 * holds. ReadPlanFile cuts a text into lines, passes them to ReadMarkScale or ReadPlanEntries,
 * gathers what they return and runs PlanError over the finished plan. PlanItems runs the same
 * check before it draws, so the limits on counts and points hold by then. Errors travel as Russian
 * text, an empty string meaning success, and the functions share no changing state. The writers
 * leave out defaults that the readers put back, so the two sides have to change together.
 */
#include "exercises/plan.h"

#include "exercises/kindtable.h"
#include "exercises/plaintext.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <stdexcept>
#include <utility>

namespace radix {

namespace {

// The lowest mark is also what MarkFor gives when no step of the scale is reached.
constexpr int LowestMark = 2;
constexpr int HighestMark = 5;

// The level's name after the kind's, "fractions", "8", "16"; empty for whole
// numbers.
std::string_view LevelOption(TExerciseLevel level)
{
    // There is no default case, so a compiler can warn when a new level is left out; the return
    // below serves values outside the enumeration.
    switch (level) {
    case TExerciseLevel::Whole:
        return "";
    case TExerciseLevel::Fraction:
        return "fractions";
    case TExerciseLevel::Bits8:
        return "8";
    case TExerciseLevel::Bits16:
        return "16";
    }
    return "";
}

std::optional<TExerciseLevel> LevelOfOption(std::string_view text)
{
    // Searching through LevelOption keeps reading and writing on one set of names. An empty text
    // matches Whole, so "kind/" with nothing after the slash asks for whole numbers.
    for (TExerciseLevel level : {TExerciseLevel::Whole, TExerciseLevel::Fraction,
                                 TExerciseLevel::Bits8, TExerciseLevel::Bits16}) {
        if (text == LevelOption(level))
            return level;
    }
    if (text == "whole")
        return TExerciseLevel::Whole;
    return std::nullopt;
}

// The result has at least one part: an empty text gives one empty part, and "a,,b" gives three.
// The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        // Without a separator, at is npos and substr takes the whole rest.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

std::string Quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

// What is wrong with one entry, or empty.
std::string EntryError(const TPlanEntry& entry)
{
    // PlanError calls this before it adds anything up, so with 1..30 tasks of 1..10 points an
    // entry brings at most 300 points to the sums.
    if (!KindHasLevel(entry.Kind, entry.Level))
        return "у вида «" + std::string(KindRow(entry.Kind).Option) + "» нет уровня «" +
               std::string(LevelOption(entry.Level)) + "»";
    if (entry.Count < 1 || entry.Count > MaxPlanTasks)
        return "число заданий — от 1 до " + std::to_string(MaxPlanTasks);
    if (entry.Points < 1 || entry.Points > MaxTaskPoints)
        return "баллы за задание — от 1 до " + std::to_string(MaxTaskPoints);
    return {};
}

// One entry's text read, or the reason it is not taken.
std::pair<TPlanEntry, std::string> ReadEntry(std::string_view text)
{
    TPlanEntry entry;
    // "arithmetic:2:2" gives three fields and "arithmetic:2" two. An empty entry, as a stray comma
    // leaves, gives one field and is refused here.
    const std::vector<std::string_view> fields = Split(text, ':');
    if (fields.size() < 2 || fields.size() > 3)
        return {entry, "нужно вид[/уровень]:число[:баллы]"};
    const std::string_view kindText = Trimmed(fields[0]);
    const std::size_t slash = kindText.find('/');
    // With no slash the position is npos, and the whole field is taken as the kind.
    const TKindRow* row = KindRowOf(Trimmed(kindText.substr(0, slash)));
    if (!row)
        return {entry, "нет вида " + Quoted(Trimmed(kindText.substr(0, slash)))};
    entry.Kind = row->Kind;
    // The kind's first level stands in when none is written. PlanEntryText leaves out that same
    // level, so a written entry reads back equal.
    entry.Level = KindLevels(row->Kind).front();
    if (slash != std::string_view::npos) {
        const std::string_view levelText = Trimmed(kindText.substr(slash + 1));
        const std::optional<TExerciseLevel> level = LevelOfOption(levelText);
        // EntryError tests the level too, but here the message can quote what was typed: "whole"
        // would otherwise come out as an empty name.
        if (!level || !KindHasLevel(entry.Kind, *level))
            return {entry,
                    "у вида «" + std::string(row->Option) + "» нет уровня " + Quoted(levelText)};
        entry.Level = *level;
    }
    // Texts such as "2x" or a number too big for int fail here; "0" and "-1" are read and then
    // refused by the range check in EntryError.
    const std::optional<int> count = WholeNumber(Trimmed(fields[1]));
    if (!count)
        return {entry, "число заданий — целое число"};
    entry.Count = *count;
    // With two fields Points stays at its default of 1.
    if (fields.size() == 3) {
        const std::optional<int> points = WholeNumber(Trimmed(fields[2]));
        if (!points)
            return {entry, "баллы — целое число"};
        entry.Points = *points;
    }
    return {entry, EntryError(entry)};
}

// An empty scale passes. A points total of 0 means the total is not known yet and turns off the
// comparison with it; ReadMarkScale relies on this.
std::string ScaleError(const std::vector<TMarkStep>& scale, int points)
{
    for (std::size_t i = 0; i < scale.size(); ++i) {
        const TMarkStep& step = scale[i];
        const std::string named = "оценка «" + std::to_string(step.Mark) + "»";
        if (step.Mark < LowestMark || step.Mark > HighestMark)
            return "Шкала оценок «" + MarkScaleText(scale) + "» не принята: оценки — от " +
                   std::to_string(LowestMark) + " до " + std::to_string(HighestMark) + ".";
        if (step.Points < 0)
            return "Шкала оценок «" + MarkScaleText(scale) +
                   "» не принята: баллы не "
                   "бывают меньше нуля.";
        // Both numbers must fall strictly. In "5:12, 4:12" the second step could not be reached,
        // since MarkFor stops at the first one that fits.
        if (i > 0 && (step.Mark >= scale[i - 1].Mark || step.Points >= scale[i - 1].Points))
            return "Шкала оценок «" + MarkScaleText(scale) +
                   "» не принята: каждая следующая оценка ниже предыдущей и ставится за "
                   "меньшее число баллов.";
        // With 10 points in the plan, "5:12" is refused because nobody could earn that mark.
        if (points > 0 && step.Points > points)
            return "Шкала оценок «" + MarkScaleText(scale) + "» не принята: " + named + " " +
                   FromPointsWords(step.Points) + ", а в плане всего " + std::to_string(points) +
                   ".";
    }
    return {};
}

} // namespace

// The count is taken as given; a value out of range comes to light in PlanError, which PlanItems
// calls.
TPlan SingleKindPlan(TExerciseKind kind, TExerciseLevel level, int count)
{
    TPlan plan;
    plan.Entries = {{kind, level, count, 1}};
    plan.Scored = false;
    return plan;
}

bool IsSingleKind(const TPlan& plan)
{
    // Entries may differ in count and points. The test for emptiness comes first because all_of
    // holds for an empty list and front() needs an element.
    return !plan.Entries.empty() && std::ranges::all_of(plan.Entries, [&](const TPlanEntry& entry) {
        return entry.Kind == plan.Entries.front().Kind && entry.Level == plan.Entries.front().Level;
    });
}

int PlanTaskCount(const TPlan& plan)
{
    int count = 0;
    for (const TPlanEntry& entry : plan.Entries)
        count += entry.Count;
    return count;
}

int PlanPoints(const TPlan& plan)
{
    int points = 0;
    for (const TPlanEntry& entry : plan.Entries)
        points += entry.Count * entry.Points;
    return points;
}

std::optional<int> MarkFor(const TPlan& plan, int points)
{
    if (plan.Scale.empty())
        return std::nullopt;
    // The first step reached wins, which is right only because ScaleError makes the scale fall.
    // With "5:12, 4:9, 3:6", 10 points give 4 and 5 points give 2.
    for (const TMarkStep& step : plan.Scale) {
        if (points >= step.Points)
            return step.Mark;
    }
    return LowestMark;
}

std::vector<TPlanItem> PlanItems(int variant, const TPlan& plan)
{
    if (variant < MinVariant || variant > MaxVariant)
        throw std::out_of_range("variant out of range");
    // The check comes before any drawing, so the sums and the calls below work with counts that
    // are already within limits.
    if (!PlanError(plan).empty())
        throw std::invalid_argument("a plan with an error");
    // Each kind and level drawn once, as many as its entries take together:
    // its own variant's first ones, the usual ten at least.
    std::map<std::pair<TExerciseKind, TExerciseLevel>, int> wanted;
    // For from-decimal:2, arithmetic:2, from-decimal:3 this asks for 5 of the first kind and 2 of
    // the second, so that entries of one kind share a single draw.
    for (const TPlanEntry& entry : plan.Entries)
        wanted[{entry.Kind, entry.Level}] += entry.Count;
    std::map<std::pair<TExerciseKind, TExerciseLevel>, std::vector<TItem>> drawn;
    for (const auto& [key, count] : wanted)
        drawn[key] =
            VariantItems(variant, key.first, key.second, std::max(count, ExercisesPerVariant));
    // How many tasks of each kind and level are used so far; a key seen for the first time starts
    // at 0.
    std::map<std::pair<TExerciseKind, TExerciseLevel>, std::size_t> next;
    std::vector<TPlanItem> items;
    for (std::size_t e = 0; e < plan.Entries.size(); ++e) {
        const TPlanEntry& entry = plan.Entries[e];
        // A reference, so the count carries over to the next entry of the same kind and level.
        // Without that, the later entry would repeat the tasks of the earlier one.
        std::size_t& taken = next[{entry.Kind, entry.Level}];
        const std::vector<TItem>& own = drawn[{entry.Kind, entry.Level}];
        for (int i = 0; i < entry.Count; ++i) {
            assert(taken < own.size());
            // In the example above the third entry takes its kind's tasks at indexes 2 to 4, and
            // they get numbers 5 to 7 in the variant. The entry's index is kept so that MarkRecord
            // can look up its points.
            items.push_back({e, static_cast<int>(items.size()) + 1, own[taken++]});
        }
    }
    return items;
}

std::string PlanError(const TPlan& plan)
{
    if (plan.Entries.empty())
        return "В плане нет ни одного задания.";
    for (const TPlanEntry& entry : plan.Entries) {
        if (const std::string error = EntryError(entry); !error.empty())
            return "Пункт плана «" + PlanEntryText(entry) + "» не принят: " + error + ".";
    }
    // Entries that pass one by one can still be too many together: 20 and 15 make 35.
    if (PlanTaskCount(plan) > MaxPlanTasks)
        return "Заданий в плане " + std::to_string(PlanTaskCount(plan)) +
               ", а в варианте их может быть не больше " + std::to_string(MaxPlanTasks) + ".";
    // By now there is at least one task of at least one point, so the total is above 0 and the
    // scale is compared with it.
    return ScaleError(plan.Scale, PlanPoints(plan));
}

std::string PlanEntryText(const TPlanEntry& entry)
{
    std::string text(KindRow(entry.Kind).Option);
    // PlanError also calls this for refused entries, so a level the kind lacks is left out here;
    // the error text beside it speaks of the level.
    if (KindHasLevel(entry.Kind, entry.Level) && entry.Level != KindLevels(entry.Kind).front())
        text += "/" + std::string(LevelOption(entry.Level));
    text += ":" + std::to_string(entry.Count);
    if (entry.Points != 1)
        text += ":" + std::to_string(entry.Points);
    return text;
}

std::string PlanEntriesText(const std::vector<TPlanEntry>& entries)
{
    std::string text;
    for (const TPlanEntry& entry : entries)
        text += (text.empty() ? "" : ", ") + PlanEntryText(entry);
    return text;
}

std::string MarkScaleText(const std::vector<TMarkStep>& scale)
{
    std::string text;
    for (const TMarkStep& step : scale)
        text += (text.empty() ? "" : ", ") + std::to_string(step.Mark) + ":" +
                std::to_string(step.Points);
    return text;
}

// Reading stops at the first bad entry, and those before it stay in the result, so look at Error
// first. Limits on the whole plan are left to PlanError.
TPlanEntriesReading ReadPlanEntries(std::string_view text)
{
    TPlanEntriesReading reading;
    for (std::string_view part : Split(text, ',')) {
        part = Trimmed(part);
        auto [entry, error] = ReadEntry(part);
        if (!error.empty()) {
            reading.Error = "Пункт плана " + Quoted(part) + " не принят: " + error + ".";
            return reading;
        }
        reading.Entries.push_back(entry);
    }
    return reading;
}

TMarkScaleReading ReadMarkScale(std::string_view text)
{
    TMarkScaleReading reading;
    for (std::string_view part : Split(text, ',')) {
        const std::vector<std::string_view> fields = Split(part, ':');
        const std::optional<int> mark =
            fields.size() == 2 ? WholeNumber(Trimmed(fields[0])) : std::nullopt;
        // Points are read only once the mark is, so the one test below covers a wrong number of
        // fields, a bad mark and bad points.
        const std::optional<int> points = mark ? WholeNumber(Trimmed(fields[1])) : std::nullopt;
        if (!points) {
            reading.Error = "Шкала оценок: пункт " + Quoted(Trimmed(part)) +
                            " не принят, нужно оценка:баллы, как «5:12, 4:9, 3:6».";
            return reading;
        }
        reading.Scale.push_back({*mark, *points});
    }
    // The plan's total is unknown here, so 0 is passed and PlanError makes that comparison later.
    reading.Error = ScaleError(reading.Scale, 0);
    return reading;
}

namespace {

constexpr std::string_view TitleKey = "Заголовок:";
constexpr std::string_view ScaleKey = "Оценки:";

} // namespace

// Scored is not written, so a plan read back has it true whatever it was before.
std::string PlanFileText(const TPlan& plan)
{
    std::string text = "# План варианта radix: задание в строке, вид[/уровень]:число[:баллы]\n";
    if (!plan.Title.empty())
        text += std::string(TitleKey) + " " + plan.Title + "\n";
    if (!plan.Scale.empty())
        text += std::string(ScaleKey) + " " + MarkScaleText(plan.Scale) + "\n";
    for (const TPlanEntry& entry : plan.Entries)
        text += PlanEntryText(entry) + "\n";
    return text;
}

TPlanReading ReadPlanFile(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Some editors put this mark before UTF-8 text. Left in place, it would hide the "#" or the
    // key that the first line starts with.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    TPlanReading reading;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Blank and comment lines are counted too, so the number in an error agrees with what an
        // editor shows.
        ++number;
        const std::string where = "Строка " + std::to_string(number) + " плана: ";
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with(TitleKey)) {
            // A second title or scale line replaces the earlier one, while entry lines add up in
            // their order.
            reading.Plan.Title = std::string(Trimmed(line.substr(TitleKey.size())));
        } else if (line.starts_with(ScaleKey)) {
            TMarkScaleReading scale = ReadMarkScale(line.substr(ScaleKey.size()));
            if (!scale.Error.empty()) {
                reading.Error = where + scale.Error;
                return reading;
            }
            reading.Plan.Scale = std::move(scale.Scale);
        } else {
            TPlanEntriesReading entries = ReadPlanEntries(line);
            if (!entries.Error.empty()) {
                reading.Error = where + entries.Error;
                return reading;
            }
            reading.Plan.Entries.insert(reading.Plan.Entries.end(), entries.Entries.begin(),
                                        entries.Entries.end());
        }
    }
    // Checked last because the scale may stand above the entries, when the total is not known yet.
    reading.Error = PlanError(reading.Plan);
    return reading;
}

std::string PointsWords(int points)
{
    // Russian endings go by the last digit, except for 11 to 14: 21 takes "балл" and 22 "балла",
    // but 11 and 112 take "баллов".
    const int lastTwo = points % 100;
    const int last = points % 10;
    const char* word = "баллов";
    if (last == 1 && lastTwo != 11)
        word = "балл";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        word = "балла";
    return std::to_string(points) + " " + word;
}

std::string FromPointsWords(int points)
{
    // After "от" the singular form goes with 1, 21 and 101, but not with 11; other numbers, 2 to 4
    // among them, take "баллов".
    const bool one = points % 10 == 1 && points % 100 != 11;
    return "от " + std::to_string(points) + (one ? " балла" : " баллов");
}

std::string PointsText(int points)
{
    return "(" + PointsWords(points) + ")";
}

} // namespace radix
