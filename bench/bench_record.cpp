// Marking a class: 30 records of a 10-task plan, each with a right, a wrong
// and a retried answer, read from their text and marked afresh into the
// class table, as radix --mark does.

#include "exercises/classmarks.h"
#include "exercises/record.h"

#include <benchmark/benchmark.h>

namespace {

using namespace radix;

std::vector<std::string> ClassRecords()
{
    TPlan plan;
    plan.Entries = {{TExerciseKind::FromDecimal, TExerciseLevel::Fraction, 3, 1},
                    {TExerciseKind::Codes, TExerciseLevel::Bits8, 2, 1},
                    {TExerciseKind::Sum, TExerciseLevel::Whole, 2, 2},
                    {TExerciseKind::Arithmetic, TExerciseLevel::Whole, 2, 2},
                    {TExerciseKind::Ip, TExerciseLevel::Whole, 1, 3}};
    plan.Scale = {{5, 13}, {4, 10}, {3, 7}};
    std::vector<std::string> texts;
    for (int pupil = 0; pupil < 30; ++pupil) {
        TPracticeSession session(100 + pupil, plan);
        for (std::size_t i = 0; i < session.Count(); ++i) {
            const std::string right = ItemAnswerText(session.Items()[i], "");
            if ((i + pupil) % 3 != 0)
                session.Check(i, right + "1", "2025-03-14T10:00:00+03:00");
            if ((i + pupil) % 3 != 1)
                session.Check(i, right, "2025-03-14T10:01:00+03:00");
        }
        texts.push_back(RecordText(
            SessionRecord(session, "radix 1.0", "Ученик " + std::to_string(pupil), "8А")));
    }
    return texts;
}

void BM_MarkThirtyRecords(benchmark::State& state)
{
    const std::vector<std::string> texts = ClassRecords();
    for (auto _ : state) {
        std::vector<TWorkRecord> records;
        for (const std::string& text : texts)
            records.push_back(ReadRecord(text).Record);
        benchmark::DoNotOptimize(ClassTable(records));
    }
}
BENCHMARK(BM_MarkThirtyRecords)->Unit(benchmark::kMillisecond);

} // namespace
