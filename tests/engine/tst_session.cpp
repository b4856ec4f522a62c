// The kind table and the practice session, without a window: every row's
// items, the refusals of a variant, and a learner's answers and solutions
// turned into marks, the tally and the result read to the teacher.

#include "exercises/kindtable.h"
#include "exercises/session.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace radix;

// Every row at every level: its items are of its kind, none twice, each
// right when answered with its own key, and its --kind name finds it again.
TEST(KindTable, everyRowDrawsItsOwnKind)
{
    // Option names are gathered over the whole table, stream numbers per family. insert gives
    // false in its second field for a repeat, so rows of different families may share a stream but
    // two rows of one family may not.
    std::set<std::string_view> options;
    std::map<TKindFamily, std::set<std::uint32_t>> streams;
    for (const TKindRow& row : KindTable()) {
        EXPECT_TRUE(options.insert(row.Option).second) << row.Option;
        EXPECT_TRUE(streams[row.Family].insert(row.Stream).second) << row.Option;
        // Addresses are compared, not contents: both lookups have to return the very row of the
        // table, so a copy with equal fields would fail here.
        EXPECT_EQ(KindRowOf(row.Option), &row);
        EXPECT_EQ(&KindRow(row.Kind), &row);
        EXPECT_FALSE(row.Name.empty());
        EXPECT_FALSE(row.InWords.empty());
        for (TExerciseLevel level : KindLevels(row.Kind)) {
            const std::vector<TItem> items = VariantItems(17, row.Kind, level, 12);
            ASSERT_EQ(items.size(), 12u) << row.Option;
            for (std::size_t i = 0; i < items.size(); ++i) {
                EXPECT_EQ(ItemKind(items[i]), row.Kind) << row.Option;
                // A round trip: the text written as the key, with a comma for the separator, goes
                // back through the answer reader and has to be judged right.
                EXPECT_TRUE(CheckItem(ItemAnswerText(items[i], ","), items[i]).IsRight())
                    << ItemLine(1, items[i], ",", true);
                // Each item is held against the ones before it, so a pair is compared once: 12
                // items make 66 comparisons.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_NE(items[i], items[j]) << ItemLine(1, items[i], "", false);
            }
        }
    }
    // A name that no row has gives a null pointer, so a caller has to test the result before using
    // it.
    EXPECT_EQ(KindRowOf("from-decimals"), nullptr);
}

// The booleans are compared for equality, so a level that KindHasLevel grants against the row's
// Levels fails just as one that it withholds.
TEST(KindTable, levelsFollowTheRow)
{
    for (const TKindRow& row : KindTable()) {
        const bool fractions = row.Levels == TKindLevels::WholeAndFraction;
        EXPECT_EQ(KindHasLevel(row.Kind, TExerciseLevel::Fraction), fractions) << row.Option;
        EXPECT_EQ(KindHasLevel(row.Kind, TExerciseLevel::Bits16), row.Levels == TKindLevels::Cells)
            << row.Option;
        // The instruction adds its note at the level with fractions only.
        if (fractions) {
            // The two texts are joined with nothing between them, so a blank or a stop has to be
            // part of FractionNote itself.
            EXPECT_EQ(TaskInWords(row.Kind, TExerciseLevel::Fraction),
                      std::string(row.InWords) + std::string(row.FractionNote));
        }
        // At the kind's first level the instruction is InWords alone. front() needs KindLevels to
        // be non-empty for each row.
        EXPECT_EQ(TaskInWords(row.Kind, KindLevels(row.Kind).front()), row.InWords);
    }
}

TEST(KindTable, variantsOutsideTheirRangesAreRefused)
{
    // Variants 0 and 10000 and the counts 4 and 31 lie outside their ranges and raise
    // out_of_range. Callers can tell this from a level the kind lacks, which raises
    // invalid_argument.
    EXPECT_THROW(VariantItems(0, TExerciseKind::Sum, TExerciseLevel::Whole), std::out_of_range);
    EXPECT_THROW(VariantItems(10000, TExerciseKind::Codes, TExerciseLevel::Bits8),
                 std::out_of_range);
    EXPECT_THROW(VariantItems(1, TExerciseKind::Endings, TExerciseLevel::Whole, 4),
                 std::out_of_range);
    EXPECT_THROW(VariantItems(1, TExerciseKind::Groups, TExerciseLevel::Whole, 31),
                 std::out_of_range);
    // The variant number is in range in these three calls; it is the pair of kind and level that
    // is refused.
    EXPECT_THROW(VariantItems(1, TExerciseKind::Sum, TExerciseLevel::Bits8), std::invalid_argument);
    EXPECT_THROW(VariantItems(1, TExerciseKind::Codes, TExerciseLevel::Fraction),
                 std::invalid_argument);
    EXPECT_THROW(VariantItems(1, TExerciseKind::Endings, TExerciseLevel::Fraction),
                 std::invalid_argument);
}

// What the learner does with the first item of a session.
enum class TAction
{
    Right,    // types the key
    Wrong,    // types the key with a digit too many
    Empty,    // checks an empty box
    Solution, // shows the solution
};

struct TSessionCase
{
    const char* Name;
    // Applied in order to item 0. An empty list leaves the session as it was made.
    std::vector<TAction> Actions;
    TOutcome Outcome;
    // Kept apart from Outcome: a solution opened after a right answer sets this to true while
    // Outcome stays RightFirst.
    bool SolutionShown;
    const char* Tally;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the type. Without it a failing case would be shown as raw bytes.
void PrintTo(const TSessionCase& value, std::ostream* out)
{
    *out << value.Name;
}

class PracticeSession : public testing::TestWithParam<TSessionCase>
{
};

TEST_P(PracticeSession, marksTheFirstTry)
{
    // No count is given, so the session takes its default of ten items, on which the "из 10" of
    // the expected tallies rests.
    TPracticeSession session(17, TExerciseKind::FromDecimal, TExerciseLevel::Whole);
    const std::string key = ItemAnswerText(session.Items()[0], ",");
    // Stays empty until a real attempt is made. Blank checks and solutions leave it alone, just as
    // the record's Answer has to stay unchanged by them.
    std::string lastAnswer;
    for (TAction action : GetParam().Actions) {
        switch (action) {
        case TAction::Right:
            EXPECT_TRUE(session.Check(0, key).IsRight());
            lastAnswer = key;
            break;
        case TAction::Wrong:
            // 1 is a digit in every base, so the longer text is still a number: a wrong attempt
            // that counts, not an unreadable one.
            EXPECT_FALSE(session.Check(0, key + "1").IsRight());
            lastAnswer = key + "1";
            break;
        case TAction::Empty:
            EXPECT_FALSE(IsAttempt(session.Check(0, "  ")));
            break;
        case TAction::Solution:
            session.ShowSolution(0);
            break;
        }
    }
    const TItemRecord& record = session.Record(0);
    EXPECT_EQ(record.Outcome, GetParam().Outcome);
    EXPECT_EQ(record.SolutionShown, GetParam().SolutionShown);
    EXPECT_EQ(record.Answer, lastAnswer);
    // The verdict is present exactly when a real attempt was made; showing the solution does not
    // fill it.
    EXPECT_EQ(record.Verdict.has_value(), !lastAnswer.empty());
    EXPECT_EQ(session.TallyText(), GetParam().Tally);
    // The whole level is not named in the result, while the 16-bit level is, as
    // countsEveryItemAndNamesTheLevel shows.
    EXPECT_EQ(session.ResultText(), "Вариант 17, из десятичной: " + session.TallyText());
    // The other items are untouched.
    EXPECT_EQ(session.Record(1).Outcome, TOutcome::NotTried);
}

using enum TAction;
// The first real attempt or shown solution fixes Outcome, and later actions leave it. The tally's
// second number leaves out items right at the first try: Right then Solution gives 1 and 0, Wrong
// then Solution gives 0 and 1.
const TSessionCase SessionCases[] = {
    {"notTried", {}, TOutcome::NotTried, false, "верно с первой попытки 0 из 10; с решением 0"},
    {"rightAtOnce",
     {Right},
     TOutcome::RightFirst,
     false,
     "верно с первой попытки 1 из 10; с решением 0"},
    {"wrongThenRight",
     {Wrong, Right},
     TOutcome::WrongFirst,
     false,
     "верно с первой попытки 0 из 10; с решением 0"},
    {"rightThenWrong",
     {Right, Wrong},
     TOutcome::RightFirst,
     false,
     "верно с первой попытки 1 из 10; с решением 0"},
    {"emptyIsNoAttempt",
     {Empty, Right},
     TOutcome::RightFirst,
     false,
     "верно с первой попытки 1 из 10; с решением 0"},
    {"onlyEmpty",
     {Empty, Empty},
     TOutcome::NotTried,
     false,
     "верно с первой попытки 0 из 10; с решением 0"},
    {"solutionFirst",
     {Solution, Right},
     TOutcome::SolutionFirst,
     true,
     "верно с первой попытки 0 из 10; с решением 1"},
    {"solutionAfterRight",
     {Right, Solution},
     TOutcome::RightFirst,
     true,
     "верно с первой попытки 1 из 10; с решением 0"},
    {"solutionAfterWrong",
     {Wrong, Solution, Right},
     TOutcome::WrongFirst,
     true,
     "верно с первой попытки 0 из 10; с решением 1"},
};

// The lambda makes the case's Name part of the test name, so names have to be unique and hold
// letters and digits, with no blanks.
INSTANTIATE_TEST_SUITE_P(Session, PracticeSession, testing::ValuesIn(SessionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PracticeSession, countsEveryItemAndNamesTheLevel)
{
    TPracticeSession session(3, TExerciseKind::Codes, TExerciseLevel::Bits16, 12);
    ASSERT_EQ(session.Count(), 12u);
    // Steps over the even places 0, 2, 4, 6, 8 and 10, which gives the six right answers. The odd
    // places stay free for the solution and the miss below.
    for (std::size_t i = 0; i < session.Count(); i += 2)
        session.Check(i, ItemAnswerText(session.Items()[i], ""));
    session.ShowSolution(1);
    // An attempt that may add to neither count: the first stays 6, and the second stays 1 from
    // item 1.
    session.Check(3, "0");
    EXPECT_EQ(session.RightFirstCount(), 6);
    EXPECT_EQ(session.WithSolutionCount(), 1);
    EXPECT_EQ(session.ResultText(),
              "Вариант 3, в код, 16 бит: верно с первой попытки 6 из 12; с решением 1");
}

// The book keeps each choice's session with its marks, apart from the others'.
TEST(PracticeBook, keepsEachChoicesMarks)
{
    TPracticeBook book;
    // The reference is held while the book opens two more sessions, so adding a session may not
    // move the ones already there.
    TPracticeSession& first = book.Session(17, TExerciseKind::Sum, TExerciseLevel::Whole);
    first.Check(0, ItemAnswerText(first.Items()[0], ""));
    // The level is part of what tells sessions apart, and so is the variant number in the check
    // after it: neither may show the mark just made.
    TPracticeSession& other = book.Session(17, TExerciseKind::Sum, TExerciseLevel::Fraction);
    EXPECT_EQ(other.RightFirstCount(), 0);
    EXPECT_EQ(book.Session(18, TExerciseKind::Sum, TExerciseLevel::Whole).RightFirstCount(), 0);
    TPracticeSession& again = book.Session(17, TExerciseKind::Sum, TExerciseLevel::Whole);
    // The same address proves that the session was found again and not made anew with equal
    // contents.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.RightFirstCount(), 1);
    // The book passes on the refusal of a level the kind does not have.
    EXPECT_THROW(book.Session(17, TExerciseKind::Sum, TExerciseLevel::Bits8),
                 std::invalid_argument);
}

} // namespace

namespace {

using namespace radix;

// An answer a pupil spells, against the key of one item.
struct TSpellingCase
{
    const char* Name;
    TItem Item;
    const char* Answer;
    bool Right;
    // A right answer is also an attempt, so the cases use three of the four pairs: right, a miss
    // that counts, and no attempt.
    bool Attempt;
};

void PrintTo(const TSpellingCase& value, std::ostream* out)
{
    *out << value.Name;
}

class AnswerSpelling : public testing::TestWithParam<TSpellingCase>
{
};

// Every correct spelling of a right answer is right; a text that is no
// number in any reading is no attempt and leaves the tally as it was.
TEST_P(AnswerSpelling, isJudgedAsAPupilMeansIt)
{
    const TSpellingCase& c = GetParam();
    const TVerdict verdict = CheckItem(c.Answer, c.Item);
    EXPECT_EQ(verdict.IsRight(), c.Right) << VerdictText(verdict);
    EXPECT_EQ(IsAttempt(verdict), c.Attempt) << VerdictText(verdict);
    // A text that is no attempt gets a hint in place of a verdict. The hint may not be empty, nor
    // hold the word "Неверно" with which a miss is announced.
    if (!c.Attempt) {
        EXPECT_FALSE(RetryText(verdict, c.Item, ",").empty());
        EXPECT_EQ(RetryText(verdict, c.Item, ",").find("Неверно"), std::string::npos);
    }
}

// These items have to stand above SpellingCases: objects of one source file are initialized in the
// order of their definitions, and the table copies them.
const TItem FromCodes = MakeCodeExercise(TExerciseKind::FromCodes, TCode::Twos, 8, 127);
// In eight bits −106 is 256 − 106 = 150, written 1001 0110.
const TItem Negative = MakeCodeExercise(TExerciseKind::FromCodes, TCode::Twos, 8, -106);
const TItem Minus50 = MakeCodeExercise(TExerciseKind::FromCodes, TCode::Direct, 8, -50);
const TItem ToDecimal = MakeExercise(TExerciseKind::ToDecimal, 8, 10, "135");    // 93
const TItem FromDecimal = MakeExercise(TExerciseKind::FromDecimal, 10, 8, "67"); // 103₈
const TItem Base14 = MakeExercise(TExerciseKind::FromDecimal, 10, 14, "1219");   // 631₁₄
const TItem Code = MakeCodeExercise(TExerciseKind::Codes, TCode::Twos, 8, -5);   // 1111 1011

// "109" against 103₈ counts as a miss although 9 is no octal digit, because it still reads as a
// number. "9?3" has no such reading and leaves the mark alone.
const TSpellingCase SpellingCases[] = {
    {"plusSign", FromCodes, "+127", true, true},
    {"blankAfterTheMinus", Negative, "- 106", true, true},
    {"enDash", Minus50, "–50", true, true},
    {"minusSign", Minus50, "−50", true, true},
    {"decimalWithItsBase", ToDecimal, "93₁₀", true, true},
    {"octalWithItsBase", FromDecimal, "103₈", true, true},
    {"baseInParentheses", Base14, "631(14)", true, true},
    {"baseAfterAnUnderscore", Base14, "631_14", true, true},
    {"bitsWithTheirBase", Code, "1111 1011₂", true, true},
    {"blanksAroundTheBase", Base14, " 631(14) ", true, true},
    // The right digits in another base are a miss that counts.
    {"anotherBase", ToDecimal, "93₈", false, true},
    {"anotherBaseInParentheses", Base14, "631(16)", false, true},
    {"wrongDigits", ToDecimal, "94", false, true},
    {"aDigitOfAnotherBase", FromDecimal, "109", false, true},
    // No number in any reading: the hint, and the item keeps its mark.
    {"empty", ToDecimal, "   ", false, false},
    {"punctuation", ToDecimal, "9?3", false, false},
    {"twoPoints", ToDecimal, "9.3.1", false, false},
    {"minusInside", ToDecimal, "9-3", false, false},
    {"onlyASign", FromCodes, "+", false, false},
    {"aBaseAlone", ToDecimal, "₁₀", false, false},
};

INSTANTIATE_TEST_SUITE_P(Answers, AnswerSpelling, testing::ValuesIn(SpellingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The tally counts the real attempts alone.
TEST(PracticeSession, countsOnlyRealAttempts)
{
    TPracticeSession session(5, TExerciseKind::ToDecimal, TExerciseLevel::Whole);
    const std::string key = ItemAnswerText(session.Items()[0], "");
    // Four unreadable texts go to the same item in turn. If one of them counted, the right answer
    // below could no longer be RightFirst.
    for (const char* unreadable : {"", "?", "1..2", "--"})
        EXPECT_FALSE(IsAttempt(session.Check(0, unreadable))) << unreadable;
    EXPECT_EQ(session.Record(0).Outcome, TOutcome::NotTried);
    EXPECT_TRUE(session.Check(0, key + "₁₀").IsRight());
    EXPECT_EQ(session.Record(0).Outcome, TOutcome::RightFirst);
    EXPECT_EQ(session.RightFirstCount(), 1);
}

} // namespace
