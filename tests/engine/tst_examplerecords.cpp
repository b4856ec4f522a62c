// The records of the docs' examples are those the engine makes today: a
// change of the record's format, its verdicts or its sum that would leave the
// examples behind fails here, and write_example_records makes them again.

#include "example_records.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace {

const std::filesystem::path Folder = std::filesystem::path(RADIX_SOURCE_DIR) / "docs" / "examples";

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The program named in a record: its "Программа: " line.
std::string ProgramOf(const std::string& text)
{
    const std::string label = "\nПрограмма: ";
    const std::size_t start = text.find(label);
    if (start == std::string::npos)
        return {};
    const std::size_t from = start + label.size();
    return text.substr(from, text.find('\n', from) - from);
}

TEST(ExampleRecords, AreWhatTheEngineWrites)
{
    const std::vector<examplerecords::TExampleRecord> made = examplerecords::ExampleRecords("x");
    ASSERT_EQ(made.size(), 3u);
    // The program's version is the one that wrote them; all else is remade.
    const std::string program = ProgramOf(FileText(Folder / made.front().FileName));
    ASSERT_TRUE(program.starts_with("radix ")) << program;
    std::set<std::string> names;
    for (const examplerecords::TExampleRecord& example : examplerecords::ExampleRecords(program)) {
        SCOPED_TRACE(example.FileName);
        EXPECT_EQ(FileText(Folder / example.FileName), example.Text)
            << "write_example_records " << Folder << " \"" << program << "\" makes it again";
        const radix::TRecordReading reading = radix::ReadRecord(example.Text);
        EXPECT_EQ(reading.Error, "");
        names.insert(example.FileName);
    }
    // No record besides them, which radix --mark docs/examples/ would count.
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(Folder)) {
        if (entry.path().extension() == radix::RecordFileSuffix) {
            EXPECT_TRUE(names.contains(entry.path().filename().string())) << entry.path();
        }
    }
}

// The marks the examples show, worked out from what each pupil did: every
// task right first; a retry, a solution before the right answer; wrong
// answers and a task not answered.
TEST(ExampleRecords, MarkAsThePupilsWorked)
{
    using radix::TTaskResult;
    const std::vector<examplerecords::TExampleRecord> made =
        examplerecords::ExampleRecords("radix");
    const std::vector<TTaskResult> expected[] = {
        {TTaskResult::RightFirst, TTaskResult::RightFirst, TTaskResult::RightFirst,
         TTaskResult::RightFirst},
        {TTaskResult::RightLater, TTaskResult::RightFirst, TTaskResult::WithSolution,
         TTaskResult::RightFirst},
        {TTaskResult::Wrong, TTaskResult::RightFirst, TTaskResult::Wrong, TTaskResult::NotAnswered},
    };
    const int points[] = {5, 4, 1};
    const int marks[] = {5, 4, 2};
    for (std::size_t r = 0; r < made.size(); ++r) {
        const radix::TRecordReading reading = radix::ReadRecord(made[r].Text);
        ASSERT_EQ(reading.Error, "");
        const radix::TRecordMarks marked = radix::MarkRecord(reading.Record);
        std::vector<TTaskResult> results;
        for (const radix::TTaskMark& task : marked.Tasks)
            results.push_back(task.Result);
        EXPECT_EQ(results, expected[r]) << made[r].FileName;
        EXPECT_EQ(marked.Points, points[r]) << made[r].FileName;
        EXPECT_EQ(marked.MaxPoints, 5);
        EXPECT_EQ(marked.Mark, marks[r]) << made[r].FileName;
    }
}

} // namespace
