// The record of a pupil's work: its SHA-256 against known digests and
// sha256sum, the file written and read back, every edit and foreign file
// found out, and the marks worked out afresh from the answers, whose right
// ones GMP gives, whatever verdicts the record claims.

#include "exercises/classmarks.h"
#include "exercises/record.h"
#include "exercises/sha256.h"
#include "task_reference.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace radix;

struct TDigestCase
{
    // Also the name of the test, made by the lambda at the table's end, so it must be unique and
    // made of letters and digits.
    std::string Name;
    std::string Bytes;
    std::string Digest;
};

// Printing the name alone keeps the million bytes of the longest case out of the test's output.
void PrintTo(const TDigestCase& value, std::ostream* out)
{
    *out << value.Name;
}

class Sha256Digest : public testing::TestWithParam<TDigestCase>
{
};

// The digests of FIPS 180-4's examples and of NIST's test vectors.
TEST_P(Sha256Digest, isTheKnownOne)
{
    EXPECT_EQ(Sha256Hex(GetParam().Bytes), GetParam().Digest);
}

// The empty text is hashed as padding alone. The 56 bytes of "twoBlocks" would fit in a block of
// 64, but the padding needs a byte for its mark and 8 for the length, so a second block follows.
// The million bytes run the loop over many blocks.
INSTANTIATE_TEST_SUITE_P(
    Known, Sha256Digest,
    testing::Values(
        TDigestCase{"empty", "",
                    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        TDigestCase{"abc", "abc",
                    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        TDigestCase{"twoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                    "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        TDigestCase{"fourBlocks",
                    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklm"
                    "nopqklmnopqrlmnopqrsmnopqrstnopqrstu",
                    "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        TDigestCase{"millionA", std::string(1'000'000, 'a'),
                    "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    [](const auto& info) { return info.param.Name; });

// Every length up to three blocks, each byte value among them, against the
// system's sha256sum: the padding's every case, one block or two.
TEST(Sha256, agreesWithSha256sum)
{
    // The process number in the name keeps test runs that go on at the same time from writing over
    // one another's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("radix-sha-" + std::to_string(::getpid()));
    // A nonzero status means that the tool is not there or does not run. The check comes before a
    // file is written, so a skipped test leaves nothing behind.
    if (std::system("sha256sum --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no sha256sum";
    // Lengths 55 and 56 are the turn of the padding: 55 + 1 + 8 fills a block exactly and 56 needs
    // another. The same turn comes back 64 bytes later, at 119 and 120, and again at 183 and 184.
    for (std::size_t length = 0; length <= 200; ++length) {
        std::string bytes;
        // The length shifts the whole pattern, so a text is not merely the shorter one with a byte
        // added. Since 37 is odd, the values do not repeat within 256 bytes.
        for (std::size_t i = 0; i < length; ++i)
            bytes += static_cast<char>((i * 37 + length * 11) % 256);
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before sha256sum opens it. Each round replaces what the last one wrote.
        std::ofstream(file, std::ios::binary) << bytes;
        const std::string command = "sha256sum " + file.string();
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        // Room for 64 hex digits and a closing zero, which the initialiser puts there. sha256sum
        // prints the digest first and the file name after it, so reading 64 characters takes just
        // the digest.
        char digest[65] = {};
        ASSERT_EQ(std::fread(digest, 1, 64, pipe), 64u);
        ::pclose(pipe);
        EXPECT_EQ(Sha256Hex(bytes), std::string(digest)) << length;
    }
    std::filesystem::remove(file);
}

// A test of three task kinds whose answers GMP works out.
TPlan TestPlan()
{
    TPlan plan;
    plan.Title = "Контрольная работа № 2";
    // Two tasks of 1 point, two of 2 and one of 3 make 5 tasks and 9 points. The tests below
    // repeat these numbers, the worth of each task and the steps of the scale as literals, so a
    // change here has to be followed there.
    plan.Entries = {{TExerciseKind::Sum, TExerciseLevel::Whole, 2, 1},
                    {TExerciseKind::Arithmetic, TExerciseLevel::Whole, 2, 2},
                    {TExerciseKind::Between, TExerciseLevel::Whole, 1, 3}};
    plan.Scale = {{5, 8}, {4, 6}, {3, 4}};
    return plan;
}

// The right answer, as GMP gives it, and a wrong one: its last digit another.
std::string RightAnswer(const TItem& item)
{
    // The item must hold a TTask, as std::get throws for another alternative. A kind added to
    // TestPlan therefore has to be one that keeps its tasks as TTask.
    const std::optional<reference::TTaskAnswer> answer =
        reference::TaskAnswer(std::get<TTask>(item));
    EXPECT_TRUE(answer);
    // The check above reports a missing reference answer but goes on, so an empty text is returned
    // instead of reading an empty optional.
    return answer ? answer->Answer : std::string();
}

std::string WrongAnswer(const TItem& item)
{
    std::string answer = RightAnswer(item);
    // The new digit differs from the old one and exists in every base: "101" becomes "100" and
    // "110" becomes "111". The result is still a well-formed number, so it is judged wrong and not
    // unreadable. The right answer must not be empty, as its last character is taken.
    answer.back() = answer.back() == '0' ? '1' : '0';
    return answer;
}

// What a pupil does on a task.
enum class TStep
{
    Right,
    Wrong,
    Solution,
    Blank, // no attempt
};

struct TMarkCase
{
    std::string Name;
    std::vector<TStep> Steps;
    // Expected for every task of the plan, since the same steps are done on each.
    TTaskResult Result;
    // True when a task brings its full points. Otherwise it brings none, as no case here expects a
    // part of them.
    bool Earns = false;
};

void PrintTo(const TMarkCase& value, std::ostream* out)
{
    *out << value.Name;
}

std::string When(int minute)
{
    // The minute is padded to two digits: 5 gives 10:05 and 12 gives 10:12. It has to stay below
    // 60 to be a time.
    return "2025-03-14T10:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) +
           ":00+03:00";
}

// The session of the variant with the steps done on every task.
TPracticeSession WorkedSession(int variant, const std::vector<TStep>& steps)
{
    TPracticeSession session(variant, TestPlan());
    // The counter runs on across the tasks, so events have rising times through the whole session.
    // Five tasks of three steps reach minute 14.
    int minute = 0;
    for (std::size_t i = 0; i < session.Count(); ++i)
        for (TStep step : steps) {
            const TItem& item = session.Items()[i];
            switch (step) {
            case TStep::Right:
                session.Check(i, RightAnswer(item), When(minute++));
                break;
            case TStep::Wrong:
                session.Check(i, WrongAnswer(item), When(minute++));
                break;
            case TStep::Solution:
                session.ShowSolution(i, When(minute++));
                break;
            case TStep::Blank:
                // Spaces alone stand for an answer left empty. The session gets the call, but it
                // must not count as an attempt.
                session.Check(i, "   ", When(minute++));
                break;
            }
        }
    return session;
}

class RecordMarks : public testing::TestWithParam<TMarkCase>
{
};

// Over many variants: the marks the file read back gets from its answers.
TEST_P(RecordMarks, comeFromTheAnswersAlone)
{
    const TMarkCase& test = GetParam();
    for (int variant = 1; variant <= 60; ++variant) {
        const TPracticeSession session = WorkedSession(variant, test.Steps);
        const TWorkRecord record = SessionRecord(session, "radix 9.9", "Иванов Пётр", "8А");
        // The record goes through its text and back, so the marks can rest on nothing that the
        // file does not hold.
        const TRecordReading reading = ReadRecord(RecordText(record));
        ASSERT_EQ(reading.Error, "");
        const TRecordMarks marks = MarkRecord(reading.Record);
        ASSERT_EQ(marks.Tasks.size(), 5u);
        int points = 0;
        for (std::size_t i = 0; i < marks.Tasks.size(); ++i) {
            const TTaskMark& mark = marks.Tasks[i];
            // The worth by place as TestPlan lays it out: places 0 and 1 are Sum, 2 and 3
            // Arithmetic, 4 Between.
            const int worth = i < 2 ? 1 : i < 4 ? 2 : 3;
            EXPECT_EQ(mark.Result, test.Result) << variant << ", " << i + 1;
            EXPECT_EQ(mark.MaxPoints, worth);
            EXPECT_EQ(mark.Points, test.Earns ? worth : 0);
            // A wrong answer is listed when it was given before the right one. Looking at the
            // front step is enough for these cases, as the one with a wrong step after a right one
            // starts with the right one.
            const bool wrongGiven = std::ranges::count(test.Steps, TStep::Wrong) > 0 &&
                                    test.Steps.front() != TStep::Right;
            // The same wrong answer given twice, as in "retried", is listed once.
            EXPECT_EQ(mark.WrongAnswers, wrongGiven ? std::vector{WrongAnswer(session.Items()[i])}
                                                    : std::vector<std::string>{});
            points += mark.Points;
        }
        EXPECT_EQ(marks.Points, points);
        EXPECT_EQ(marks.MaxPoints, 9);
        // The thresholds 8, 6 and 4 of TestPlan again. As the tasks of a case fare alike, the
        // points are 9 or 0 here and the mark 5 or 2.
        EXPECT_EQ(marks.Mark, points >= 8 ? 5 : points >= 6 ? 4 : points >= 4 ? 3 : 2);
    }
}

// The first right answer settles a task: a wrong one or a solution shown after it changes nothing.
// A solution shown before it takes the points away, whether or not a wrong answer came first. A
// blank is no attempt, so a right answer after it still counts as the first. A solution with no
// answer leaves the task unanswered and not wrong.
INSTANTIATE_TEST_SUITE_P(
    Steps, RecordMarks,
    testing::Values(
        TMarkCase{"rightAtOnce", {TStep::Right}, TTaskResult::RightFirst, true},
        TMarkCase{"rightAfterABlank", {TStep::Blank, TStep::Right}, TTaskResult::RightFirst, true},
        TMarkCase{"rightThenWrong", {TStep::Right, TStep::Wrong}, TTaskResult::RightFirst, true},
        TMarkCase{
            "retried", {TStep::Wrong, TStep::Wrong, TStep::Right}, TTaskResult::RightLater, true},
        TMarkCase{"afterTheSolution",
                  {TStep::Wrong, TStep::Solution, TStep::Right},
                  TTaskResult::WithSolution,
                  false},
        TMarkCase{
            "solutionFirst", {TStep::Solution, TStep::Right}, TTaskResult::WithSolution, false},
        TMarkCase{
            "solutionAfterRight", {TStep::Right, TStep::Solution}, TTaskResult::RightFirst, true},
        TMarkCase{"wrongOnly", {TStep::Wrong}, TTaskResult::Wrong, false},
        TMarkCase{"blankOnly", {TStep::Blank}, TTaskResult::NotAnswered, false},
        TMarkCase{"solutionOnly", {TStep::Solution}, TTaskResult::NotAnswered, false},
        TMarkCase{"nothing", {}, TTaskResult::NotAnswered, false}),
    [](const auto& info) { return info.param.Name; });

// A record whose pupil's texts hold what the format escapes.
TWorkRecord OddRecord()
{
    TPracticeSession session(17, TestPlan());
    // The answer contains a backslash and the very signs that close one answer and open the next,
    // so without escaping the line would split in the wrong place.
    session.Check(0, "1\\2»; ответ «3", "2025-03-14T10:00:00+03:00");
    // A raw line break would start a new line of the file in the middle of an event.
    session.Check(0, "4\n5\t6", "2025-03-14T10:01:00+03:00");
    session.ShowSolution(0, "2025-03-14T10:02:00+03:00");
    session.ShowSolution(0, "2025-03-14T10:03:00+03:00"); // a second showing is not kept
    // The stray semicolon in the time is the sign that parts the fields of an event, so the time
    // needs escaping as well as the answer.
    session.Check(2, RightAnswer(session.Items()[2]), "2025-03-14T10:04:00;+03:00");
    // The name carries a backslash, a line break and quotes, and the class ends in the DEL control
    // character.
    return SessionRecord(session, "radix 1.0", "Ёлкина\\Анна\n«Ася»", "8 «А»; 2\x7f");
}

struct TRoundCase
{
    std::string Name;
    TWorkRecord Record;
};

void PrintTo(const TRoundCase& value, std::ostream* out)
{
    *out << value.Name;
}

class RecordFile : public testing::TestWithParam<TRoundCase>
{
};

TEST_P(RecordFile, readsBackAsWritten)
{
    const std::string text = RecordText(GetParam().Record);
    const TRecordReading reading = ReadRecord(text);
    EXPECT_EQ(reading.Fault, TRecordFault::None);
    EXPECT_EQ(reading.Error, "");
    // The whole record is compared, times and verdicts included, and not just what the marks need.
    EXPECT_EQ(reading.Record, GetParam().Record);
    // One line a field and an event, the sum last.
    EXPECT_TRUE(text.starts_with("radix-record 1\n")) << text;
    // The label with its line break is 10 characters long, so the 64 hex digits start right after
    // it. The sum covers the text up to the label, including the line break before it, which the +
    // 1 keeps in.
    EXPECT_EQ(text.substr(text.rfind("\nSHA-256: ") + 10, 64),
              Sha256Hex(text.substr(0, text.rfind("\nSHA-256: ") + 1)));
}

// "untouched" has no events and an empty name and class, so lines without a value must read back
// too. "oneKind" comes from a session of 12 tasks of one kind, made without a plan written by
// hand.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordFile,
    testing::Values(
        TRoundCase{"worked",
                   SessionRecord(WorkedSession(5, {TStep::Wrong, TStep::Solution, TStep::Right}),
                                 "radix 2.1", "Иванов Пётр", "8А")},
        TRoundCase{"untouched",
                   SessionRecord(TPracticeSession(9999, TestPlan()), "radix 2.1", "", "")},
        TRoundCase{"oddTexts", OddRecord()},
        TRoundCase{"oneKind", SessionRecord(TPracticeSession(3, TExerciseKind::Codes,
                                                             TExerciseLevel::Bits16, 12),
                                            "radix 2.1", "Петров", "9Б")}),
    [](const auto& info) { return info.param.Name; });

TEST(RecordFile, saysWhatAPersonReads)
{
    TPracticeSession session(17, TestPlan());
    // Place 2 is the third task, and the record counts from 1, so it is called «Задание 3» below.
    const std::string wrong = WrongAnswer(session.Items()[2]);
    session.Check(2, wrong, "2025-03-14T10:05:00+03:00");
    session.ShowSolution(2, "2025-03-14T10:06:00+03:00");
    const std::string text = RecordText(SessionRecord(session, "radix 1.2.3", "Иванов Пётр", "8А"));
    // The pieces run over line ends, so they also fix the order of the lines and that nothing
    // stands between them. The plan is kept inside the record, each of its lines behind the same
    // label. The last piece runs into the sum, so the two events must be the last lines before it.
    for (const std::string& line :
         {std::string("radix-record 1\nПрограмма: radix 1.2.3\nУченик: Иванов Пётр\nКласс: "
                      "8А\nВариант: 17\nПлан: # "),
          std::string("\nПлан: Заголовок: Контрольная работа № 2\nПлан: Оценки: 5:8, 4:6, "
                      "3:4\nПлан: sum:2\nПлан: arithmetic:2:2\nПлан: between:1:3\n"),
          "\nЗадание 3: 2025-03-14T10:05:00+03:00; " +
              VerdictText(CheckItem(wrong, session.Items()[2])) + "; ответ «" + wrong + "»\n",
          std::string("\nЗадание 3: 2025-03-14T10:06:00+03:00; решение показано\nSHA-256: ")})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    EXPECT_TRUE(text.ends_with("\n"));
    EXPECT_EQ(RecordFileName(SessionRecord(session, "", "Иванов Пётр", "8А")),
              "Иванов Пётр 8А вариант 17.radix");
    // Signs that cannot stand in a file name become underscores, spaces at the ends go, and an
    // empty class leaves no double space behind.
    EXPECT_EQ(RecordFileName(SessionRecord(session, "", " a/b:c ", "")), "a_b_c вариант 17.radix");
}

struct TEditCase
{
    std::string Name;
    std::string From; // the first place in the text where it is edited
    std::string To;
    TRecordFault Fault;
    // A stale sum is reported before the content is looked at, so an edit that should reach the
    // checks of the content needs its sum made anew.
    bool Resummed = false; // the sum computed again after the edit
};

void PrintTo(const TEditCase& value, std::ostream* out)
{
    *out << value.Name;
}

class EditedRecord : public testing::TestWithParam<TEditCase>
{
};

// The text with the edit made, and its sum made again where asked.
std::string Edited(const std::string& text, const TEditCase& edit)
{
    std::string edited = text;
    const std::size_t at = edited.find(edit.From);
    EXPECT_NE(at, std::string::npos) << edit.From;
    // The place was not found and is already reported. The text goes back unchanged, as replacing
    // at npos would throw.
    if (at == std::string::npos)
        return edited;
    edited.replace(at, edit.From.size(), edit.To);
    if (edit.Resummed) {
        // The last label is the real one, since the sum closes the file. It is taken over
        // everything before the label, the same span that RecordText uses.
        const std::size_t sum = edited.rfind("SHA-256: ");
        edited = edited.substr(0, sum) + "SHA-256: " + Sha256Hex(edited.substr(0, sum)) + "\n";
    }
    return edited;
}

TEST_P(EditedRecord, isFoundOut)
{
    TPracticeSession session(17, TestPlan());
    // A fixed answer gives the edits a known text to look for. It is wrong for this task, which
    // the "verdict" case needs in order to find «Неверно».
    session.Check(0, "101", "2025-03-14T10:05:00+03:00");
    session.Check(1, RightAnswer(session.Items()[1]), "2025-03-14T10:06:00+03:00");
    const std::string text = RecordText(SessionRecord(session, "radix 1.0", "Иванов", "8А"));
    const TRecordReading reading = ReadRecord(Edited(text, GetParam()));
    EXPECT_EQ(reading.Fault, GetParam().Fault) << reading.Error;
    EXPECT_NE(reading.Error, "");
}

// The first line is judged before the sum: a changed version or a foreign heading gets its own
// fault although the sum no longer fits. "lineEnds" changes just the first line break and is still
// a checksum fault, so the heading is recognised with the CR behind it. A damaged label of the sum
// counts as a bad sum. The cases with the last value true have a fitting sum, and the content is
// found bad: task 6 of 5, variant 0, an unknown escape, 99 tasks in an entry.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditedRecord,
    testing::Values(
        TEditCase{"answerByte", "«101»", "«100»", TRecordFault::Checksum},
        TEditCase{"verdict", "; Неверно", "; Верно", TRecordFault::Checksum},
        TEditCase{"checksumByte", "SHA-256: ", "SHA-256: 0", TRecordFault::Checksum},
        TEditCase{"name", "Иванов", "Иванова", TRecordFault::Checksum},
        TEditCase{"variant", "Вариант: 17", "Вариант: 18", TRecordFault::Checksum},
        TEditCase{"lineEnds", "\n", "\r\n", TRecordFault::Checksum},
        TEditCase{"sumCut", "\nSHA-256: ", "\nSHA256: ", TRecordFault::Checksum},
        TEditCase{"taskOutOfPlan", "Задание 1:", "Задание 6:", TRecordFault::Damaged, true},
        TEditCase{"variantOutOfRange", "Вариант: 17", "Вариант: 0", TRecordFault::Damaged, true},
        TEditCase{"badEscape", "«101»", "«1\\q»", TRecordFault::Damaged, true},
        TEditCase{"planRefused", "sum:2", "sum:99", TRecordFault::Damaged, true},
        TEditCase{"noAnswerQuote", "; ответ «101»", "; 101", TRecordFault::Damaged, true},
        TEditCase{"newerVersion", "radix-record 1", "radix-record 2", TRecordFault::Version},
        TEditCase{"noVersion", "radix-record 1", "radix-record x", TRecordFault::Version},
        TEditCase{"foreign", "radix-record 1", "# План варианта", TRecordFault::Foreign}),
    [](const auto& info) { return info.param.Name; });

TEST(ForeignFile, isNoRecord)
{
    // The empty file, plain text, a plan file that the program itself writes, and a byte order
    // mark with the beginning of the right word. None has the record's first line, so they are
    // foreign and not damaged.
    for (const std::string& text : {std::string(), std::string("Hello\n"), PlanFileText(TestPlan()),
                                    std::string("\xEF\xBB\xBFradix")})
        EXPECT_EQ(ReadRecord(text).Fault, TRecordFault::Foreign) << text;
}

// A record whose verdicts a forger made "Верно", its sum made again: the
// marks still come from the answers.
TEST(ForgedVerdict, isMarkedByTheAnswer)
{
    for (int variant = 1; variant <= 30; ++variant) {
        TPracticeSession session(variant, TestPlan());
        for (std::size_t i = 0; i < session.Count(); ++i)
            session.Check(i, WrongAnswer(session.Items()[i]), When(static_cast<int>(i)));
        TWorkRecord record = SessionRecord(session, "radix 1.0", "Иванов", "8А");
        for (std::vector<TRecordEvent>& events : record.Tasks)
            for (TRecordEvent& event : events) {
                // The answer has to be recorded as wrong to begin with, or turning the flag would
                // forge nothing.
                ASSERT_FALSE(event.Right);
                event.Right = true;
                event.Verdict = "Верно";
            }
        // RecordText works the sum out from the changed record, so the reader sees a file in order
        // and finds no fault.
        const TRecordReading reading = ReadRecord(RecordText(record));
        ASSERT_EQ(reading.Error, "");
        // The forged verdict is still there after the reading. It is therefore MarkRecord that
        // passes over it and checks the answers again.
        ASSERT_TRUE(reading.Record.Tasks[0][0].Right);
        const TRecordMarks marks = MarkRecord(reading.Record);
        for (const TTaskMark& mark : marks.Tasks)
            EXPECT_EQ(mark.Result, TTaskResult::Wrong);
        EXPECT_EQ(marks.Points, 0);
        // No points is below the last step of the scale, 3 from 4, so the mark is 2.
        EXPECT_EQ(marks.Mark, 2);
    }
}

// Three pupils' work in one table: their rows, each task's right answers and
// the wrong answer most gave.
TEST(ClassTable, rowsAPupilAndCountsEachTask)
{
    // The same variant for the three pupils, so a column of the table stands for one and the same
    // task.
    const int variant = 17;
    const TPracticeSession right = WorkedSession(variant, {TStep::Right});
    const TPracticeSession wrong = WorkedSession(variant, {TStep::Wrong});
    const TPracticeSession retried = WorkedSession(variant, {TStep::Wrong, TStep::Right});
    const std::vector<TWorkRecord> records = {SessionRecord(right, "", "Иванов", "8А"),
                                              SessionRecord(wrong, "", "Петров", "8А"),
                                              SessionRecord(retried, "", "Сидоров", "8Б")};
    const TTableRows rows = ClassTable(records);
    // A heading, three pupils, the row of right answers and the row of common wrong ones.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Ученик", "Класс", "Вариант", "1", "2", "3", "4",
                                                 "5", "Баллы", "Оценка"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Иванов", "8А", "17", "✓", "✓", "✓", "✓", "✓",
                                                 "9 из 9", "5"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Петров", "8А", "17", "✗", "✗", "✗", "✗", "✗",
                                                 "0 из 9", "2"}));
    // The star marks an answer that was right after a wrong one. It costs nothing: the points are
    // the full 9.
    EXPECT_EQ(rows[3], (std::vector<std::string>{"Сидоров", "8Б", "17", "✓*", "✓*", "✓*", "✓*",
                                                 "✓*", "9 из 9", "5"}));
    // The retried answers count as right, which makes 2 of 3 for each task.
    EXPECT_EQ(rows[4], (std::vector<std::string>{"Верно", "", "", "2 из 3", "2 из 3", "2 из 3",
                                                 "2 из 3", "2 из 3", "", ""}));
    // The tasks start at column 3, after name, class and variant. The second and third pupil gave
    // the same wrong answer, hence the 2 in brackets; the third is counted although a right one
    // followed.
    for (std::size_t task = 0; task < 5; ++task)
        EXPECT_EQ(rows[5][3 + task], WrongAnswer(right.Items()[task]) + " (2)");
    // The two records differ in their answers and in spaces round the name and are still the same
    // work, as pupil, class and variant agree. Another name in the same class and variant is
    // another work.
    EXPECT_TRUE(SameWork(records[0], SessionRecord(wrong, "", " Иванов ", "8А")));
    EXPECT_FALSE(SameWork(records[0], records[1]));
}

} // namespace
