// The plan of a mixed variant: its text read and written back, the errors
// that name the entry, the tasks that each kind takes from its own variant,
// the points and the marks.

#include "exercises/kindtable.h"
#include "exercises/plan.h"
#include "exercises/worksheet.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace radix;

// Every kind at every level, once each, with points 1..3 in turn.
TPlan EveryKindPlan()
{
    TPlan plan;
    plan.Title = "Контрольная работа № 2";
    // The counter grows after use, so points run 1, 2, 3, 1 and so on: 0 % 3 + 1 is 1 for the
    // first entry and 3 % 3 + 1 is 1 again for the fourth.
    int points = 0;
    for (const TKindRow& row : KindTable())
        for (TExerciseLevel level : KindLevels(row.Kind))
            plan.Entries.push_back({row.Kind, level, 1, points++ % 3 + 1});
    // The scale is worked out from the plan's own total, so it must come after the entries are in.
    // With 20 points in all it would be 5 from 18, 4 from 10 and 3 from 3. The steps fall strictly
    // while the total is at least 8, as 8 / 2 is still above 3.
    plan.Scale = {{5, PlanPoints(plan) - 2}, {4, PlanPoints(plan) / 2}, {3, 3}};
    return plan;
}

TEST(Plan, everyKindAndLevelFitsOneVariant)
{
    const TPlan plan = EveryKindPlan();
    // A kind or level added to the table lengthens this plan by a task, so the limit must leave
    // room for the whole table. The other tests that use this plan rely on it being accepted.
    EXPECT_LE(PlanTaskCount(plan), MaxPlanTasks);
    EXPECT_EQ(PlanError(plan), "");
}

struct TEntriesCase
{
    std::string Text;
    std::vector<TPlanEntry> Entries; // none: refused
    // A fragment that the error must contain. It is not looked at for a text that is accepted.
    std::string ErrorPart;
};

class PlanEntries : public testing::TestWithParam<TEntriesCase>
{
};

TEST_P(PlanEntries, readsOrNamesTheEntryRefused)
{
    const TEntriesCase& test = GetParam();
    const TPlanEntriesReading reading = ReadPlanEntries(test.Text);
    // An empty list of expected entries chooses the refusal branch, so a case cannot expect a text
    // to be accepted with no entries. Returning here also skips the round trip, which has no
    // meaning for a refused text.
    if (test.Entries.empty()) {
        // Just a part of the message is looked for, so the wording around it can change without
        // touching the cases.
        EXPECT_NE(reading.Error.find(test.ErrorPart), std::string::npos) << reading.Error;
        return;
    }
    EXPECT_EQ(reading.Error, "");
    EXPECT_EQ(reading.Entries, test.Entries);
    // Written back, it reads as the same entries.
    EXPECT_EQ(ReadPlanEntries(PlanEntriesText(reading.Entries)).Entries, test.Entries);
}

using enum TExerciseKind;
using L = TExerciseLevel;

// An entry reads as name, optional level after a slash, count, then optional points, 1 when left
// out: «codes/16:1:2» is one 16-bit task worth 2. A missing level gives Whole for sum but Bits8
// for codes. Spaces round the names, colons and commas are dropped. The refusals take both ends of
// a range, 0 and 31 tasks, 0 and 11 points. A trailing comma leaves an empty entry behind it,
// which the error quotes as «».
INSTANTIATE_TEST_SUITE_P(
    Texts, PlanEntries,
    testing::Values(
        TEntriesCase{"from-decimal:2, from-decimal/fractions:1, arithmetic:2:2, codes/16:1:2, "
                     "unknown-digit:1:3",
                     {{FromDecimal, L::Whole, 2, 1},
                      {FromDecimal, L::Fraction, 1, 1},
                      {Arithmetic, L::Whole, 2, 2},
                      {Codes, L::Bits16, 1, 2},
                      {UnknownDigit, L::Whole, 1, 3}},
                     ""},
        TEntriesCase{" sum : 3 ,codes:1", {{Sum, L::Whole, 3, 1}, {Codes, L::Bits8, 1, 1}}, ""},
        TEntriesCase{"codes/8:1, to-decimal/whole:2",
                     {{Codes, L::Bits8, 1, 1}, {ToDecimal, L::Whole, 2, 1}},
                     ""},
        TEntriesCase{"sum:2, nope:1", {}, "«nope:1»"}, TEntriesCase{"sum:0", {}, "«sum:0»"},
        TEntriesCase{"sum:31", {}, "от 1 до 30"}, TEntriesCase{"sum:2:0", {}, "баллы за задание"},
        TEntriesCase{"sum:2:11", {}, "баллы за задание"},
        TEntriesCase{"between/fractions:2", {}, "нет уровня «fractions»"},
        TEntriesCase{"codes/fractions:2", {}, "нет уровня"},
        TEntriesCase{"from-decimal/16:2", {}, "нет уровня «16»"}, TEntriesCase{"sum", {}, "«sum»"},
        TEntriesCase{"sum:2:1:1", {}, "«sum:2:1:1»"}, TEntriesCase{"sum:x", {}, "целое"},
        TEntriesCase{"sum:2,", {}, "«»"}, TEntriesCase{"", {}, "«»"}));

TEST(Plan, refusesTooManyTasksAndAScaleThatDoesNotFall)
{
    TPlan plan;
    // Both counts are within what a single entry may ask for, so it is their sum, 20 + 11 = 31,
    // that is refused, and the error has to state it.
    plan.Entries = {{Sum, L::Whole, 20, 1}, {Between, L::Whole, 11, 1}};
    EXPECT_NE(PlanError(plan).find("31"), std::string::npos);
    // Four tasks of 2 points make 8 in all. The top mark may ask for exactly that total, so a
    // scale starting at 8 is accepted, while the first one in the loop below asks for 9.
    plan.Entries = {{Sum, L::Whole, 4, 2}};
    plan.Scale = {{5, 8}, {4, 6}, {3, 3}};
    EXPECT_EQ(PlanError(plan), "");
    // The scales are refused for different reasons: more points than the plan has, a higher mark
    // after a lower one, two marks at the same 6 points, the mark 5 twice, a mark above 5, and a
    // last step of mark 1 from 0 points.
    for (const std::vector<TMarkStep>& scale :
         std::vector<std::vector<TMarkStep>>{{{5, 9}},
                                             {{4, 6}, {5, 3}},
                                             {{5, 6}, {4, 6}},
                                             {{5, 6}, {5, 3}},
                                             {{6, 6}},
                                             {{5, 6}, {1, 0}}}) {
        plan.Scale = scale;
        EXPECT_NE(PlanError(plan), "") << MarkScaleText(scale);
    }
    // The scale goes too, because the last one from the loop is refused by itself and would hide
    // whether the lack of entries is noticed.
    plan.Entries.clear();
    plan.Scale.clear();
    EXPECT_NE(PlanError(plan), "");
}

TEST(Plan, marksByTheScaleAndTwoBelowIt)
{
    TPlan plan;
    plan.Entries = {{Sum, L::Whole, 6, 2}};
    // Without a scale there is no mark at all, even for full points (6 tasks of 2 make 12), rather
    // than a lowest mark.
    EXPECT_EQ(MarkFor(plan, 12), std::nullopt);
    plan.Scale = ReadMarkScale("5:12, 4:9, 3:6").Scale;
    // The points lie on each threshold and one below it: 9 still earns a 4, while 8 drops to 3.
    // Under the last step, from 5 points down to 0, the mark is 2, which the scale itself does not
    // list.
    const std::map<int, int> marks = {{12, 5}, {11, 4}, {9, 4}, {8, 3}, {6, 3}, {5, 2}, {0, 2}};
    for (const auto& [points, mark] : marks)
        EXPECT_EQ(MarkFor(plan, points), mark) << points;
    EXPECT_EQ(ScoringText(plan), "Всего 12 баллов. Оценка «5» — от 12 баллов, «4» — от 9, «3» — "
                                 "от 6.");
    // A semicolon does not part the steps, and a mark without its points is no step. Both must
    // give an error instead of a shortened scale.
    EXPECT_NE(ReadMarkScale("5:12; 4:9").Error, "");
    EXPECT_NE(ReadMarkScale("5").Error, "");
}

TEST(Plan, pointsInWords)
{
    // The noun follows the last digit, 1 taking «балл» and 2 to 4 «балла», except that 11 to 14
    // take «баллов». The exception goes by the last two digits, so 111 is like 11, while 101 and
    // 21 are like 1.
    const std::vector<std::pair<int, std::string>> words = {
        {1, "1 балл"},     {2, "2 балла"},    {4, "4 балла"},    {5, "5 баллов"},
        {11, "11 баллов"}, {12, "12 баллов"}, {14, "14 баллов"}, {21, "21 балл"},
        {22, "22 балла"},  {25, "25 баллов"}, {101, "101 балл"}, {111, "111 баллов"}};
    for (const auto& [points, text] : words)
        EXPECT_EQ(PointsWords(points), text);
    EXPECT_EQ(PointsText(3), "(3 балла)");
    // After «от» the noun is in the genitive, so there are just two forms: «балла» for 1 and 21,
    // and «баллов» for the others, 3 and 11 among them. That is why 3 is «балла» in PointsText but
    // «баллов» here.
    EXPECT_EQ(FromPointsWords(1), "от 1 балла");
    EXPECT_EQ(FromPointsWords(21), "от 21 балла");
    EXPECT_EQ(FromPointsWords(11), "от 11 баллов");
    EXPECT_EQ(FromPointsWords(3), "от 3 баллов");
}

TEST(PlanFile, writtenAndReadBackIsTheSamePlan)
{
    const TPlan plan = EveryKindPlan();
    const TPlanReading reading = ReadPlanFile(PlanFileText(plan));
    EXPECT_EQ(reading.Error, "");
    // The whole plan is compared, so the title, the points and the scale must survive the text as
    // well as the entries.
    EXPECT_EQ(reading.Plan, plan);
}

TEST(PlanFile, readsWhatAPersonWritesAndNamesTheLineRefused)
{
    // The text has what an editor may leave behind: a UTF-8 byte order mark before the first
    // comment, CRLF line ends, a blank line and spare spaces round the title. None of it may reach
    // the values read.
    const TPlanReading reading = ReadPlanFile("\xEF\xBB\xBF# для 8 класса\r\n"
                                              "Заголовок:   Самостоятельная работа  \r\n"
                                              "\r\n"
                                              "from-decimal:2, sum:1:2\r\n"
                                              "Оценки: 5:4, 3:2\r\n");
    EXPECT_EQ(reading.Error, "");
    EXPECT_EQ(reading.Plan.Title, "Самостоятельная работа");
    EXPECT_EQ(reading.Plan.Entries,
              (std::vector<TPlanEntry>{{FromDecimal, L::Whole, 2, 1}, {Sum, L::Whole, 1, 2}}));
    // Two tasks of 1 point and one of 2 make 4, so the mark 5 from 4 points asks for the full
    // total and is just accepted.
    EXPECT_EQ(reading.Plan.Scale, (std::vector<TMarkStep>{{5, 4}, {3, 2}}));
    EXPECT_TRUE(reading.Plan.Scored);

    const TPlanReading bad = ReadPlanFile("Заголовок: x\nsum:2\nsum/16:1\n");
    EXPECT_EQ(bad.Error.rfind("Строка 3 плана: ", 0), 0u) << bad.Error;
    EXPECT_NE(ReadPlanFile("# nothing\n").Error, "");
    // Two tasks of 1 point cannot reach 9, so the file reader must refuse a scale that does not
    // fit its entries.
    EXPECT_NE(ReadPlanFile("sum:2\nОценки: 5:9\n").Error, "");
}

// A kind's tasks in a mixed variant are its own variant's first ones, in
// order, a second entry of the same kind and level going on after the
// first; numbers run 1..N across the variant.
TEST(PlanItems, eachKindTakesItsOwnVariantsTasks)
{
    TPlan plan = EveryKindPlan();
    // A second run of the first kind, after the others.
    plan.Entries.push_back({FromDecimal, L::Whole, 3, 1});
    // PlanItems throws for a plan that PlanError refuses, as the end of this test shows, so the
    // plan has to be good before the loop.
    ASSERT_EQ(PlanError(plan), "");
    for (int variant : {1, 17, 512, 9999}) {
        const std::vector<TPlanItem> items = PlanItems(variant, plan);
        ASSERT_EQ(static_cast<int>(items.size()), PlanTaskCount(plan));
        // How many tasks of a kind and level were met so far in this variant. A new key starts at
        // 0, so the first FromDecimal task is compared with place 0 and the three of the added
        // entry with places 1, 2 and 3.
        std::map<std::pair<TExerciseKind, TExerciseLevel>, std::size_t> taken;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const TPlanItem& item = items[i];
            EXPECT_EQ(item.Number, static_cast<int>(i) + 1);
            // Entry is an index into the plan's list, which leads from a task back to the kind and
            // level that asked for it.
            const TPlanEntry& entry = plan.Entries[item.Entry];
            EXPECT_EQ(ItemKind(item.Item), entry.Kind);
            const std::vector<TItem> own = VariantItems(variant, entry.Kind, entry.Level);
            const std::size_t place = taken[{entry.Kind, entry.Level}]++;
            // It has to stop the test here, since the next check indexes the kind's own variant
            // with this place.
            ASSERT_LT(place, own.size());
            // Both lines are written with the number 1, as the tasks carry different numbers in
            // the two variants and just their content has to agree.
            EXPECT_EQ(ItemLine(1, item.Item, ",", true), ItemLine(1, own[place], ",", true))
                << variant << " " << PlanEntryText(entry);
        }
    }
    // The plan is still a good one here, so the exception comes from the variant number. The entry
    // added next, a level that Between lacks, makes the plan itself the reason.
    EXPECT_THROW(PlanItems(0, plan), std::out_of_range);
    plan.Entries.push_back({Between, L::Fraction, 1, 1});
    EXPECT_THROW(PlanItems(1, plan), std::invalid_argument);
}

// More tasks of a kind than its usual ten are still its own variant's.
TEST(PlanItems, aLongRunIsTheLongerVariant)
{
    TPlan plan;
    // The two runs of Groups ask for 12 + 13 = 25 tasks with a Sum run between them, so the second
    // run has to go on at place 12 although other tasks came before it.
    plan.Entries = {{Groups, L::Whole, 12, 1}, {Sum, L::Whole, 2, 1}, {Groups, L::Whole, 13, 1}};
    const std::vector<TPlanItem> items = PlanItems(40, plan);
    const std::vector<TItem> own = VariantItems(40, Groups, L::Whole, 25);
    std::size_t place = 0;
    for (const TPlanItem& item : items) {
        if (ItemKind(item.Item) != Groups)
            continue;
        EXPECT_EQ(ItemLine(1, item.Item, ".", true), ItemLine(1, own[place++], ".", true));
    }
    // Without this the test would also pass if PlanItems gave fewer tasks of Groups, as the loop
    // compares just those it meets.
    EXPECT_EQ(place, own.size());
}

// A plan's sheet: a section a run of one kind and level, each with its
// instruction, and every task with its points.
TEST(PlanSheet, sectionsFollowTheRunsOfKinds)
{
    TPlan plan;
    // The first two entries share kind and level and differ in points, so they join in one section
    // of 3 tasks. The change of level starts a second section and Sum a third, which gives 3 + 1 +
    // 2 = 6 tasks.
    plan.Entries = {{FromDecimal, L::Whole, 2, 1},
                    {FromDecimal, L::Whole, 1, 2},
                    {FromDecimal, L::Fraction, 1, 1},
                    {Sum, L::Whole, 2, 3}};
    const TWorksheetSheet sheet = WorksheetSheet(5, plan, ",", true, true);
    EXPECT_EQ(sheet.Heading, "Вариант 5");
    EXPECT_EQ(sheet.Title, WorksheetSubject());
    ASSERT_EQ(sheet.Sections.size(), 3u);
    EXPECT_EQ(sheet.Sections[0].Count, 3u);
    // First is a place in the sheet's lists counted from 0: after the 3 tasks of the first section
    // the second starts at 3.
    EXPECT_EQ(sheet.Sections[1].First, 3u);
    EXPECT_EQ(sheet.Sections[1].Instruction, TaskInWords(FromDecimal, L::Fraction));
    EXPECT_EQ(sheet.Sections[2].Kind, Sum);
    // Points stay with the tasks and not with the sections: the third task is worth 2 though it
    // shares a section with two tasks worth 1.
    EXPECT_EQ(sheet.Points, (std::vector<int>{1, 1, 2, 1, 3, 3}));
    ASSERT_EQ(sheet.Lines.size(), 6u);
    EXPECT_EQ(sheet.Solutions.size(), 6u);
    // The printed numbers start from 1 and go on across the sections, so place 4 is task 5, the
    // first of the Sum run.
    EXPECT_EQ(sheet.Lines[4].rfind("5. ", 0), 0u);
    // The answers printed on the sheet must pass the same check as a pupil's, and stand at the
    // same places as the tasks.
    for (std::size_t i = 0; i < sheet.Items.size(); ++i)
        EXPECT_TRUE(CheckItem(sheet.Answers[i], sheet.Items[i]).IsRight()) << sheet.Lines[i];
    // One kind alone keeps its usual heading.
    EXPECT_EQ(WorksheetSheet(5, SingleKindPlan(Sum, L::Whole), ",", false, false).Heading,
              WorksheetHeading(5, Sum, L::Whole));
}

} // namespace
