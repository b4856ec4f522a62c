// A variant of tasks generated and each answer checked, and the same with
// every solution written, for every task kind and level; the variant
// changes each iteration so the figure is an average over many.

#include "exercises/exercisetexts.h"
#include "exercises/tasks/taskanswers.h"
#include "exercises/tasks/tasktexts.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// One benchmark case. The pairs are listed rather than computed from the argument, because only
// Sum and Compare are measured at both levels.
struct TKindLevel
{
    radix::TExerciseKind Kind;
    radix::TExerciseLevel Level;
};

// The benchmark argument is an index into this table, so reordering the rows changes which case a
// given argument runs.
constexpr TKindLevel KindLevels[] = {
    {radix::TExerciseKind::Sum, radix::TExerciseLevel::Whole},
    {radix::TExerciseKind::Sum, radix::TExerciseLevel::Fraction},
    {radix::TExerciseKind::Compare, radix::TExerciseLevel::Whole},
    {radix::TExerciseKind::Compare, radix::TExerciseLevel::Fraction},
    {radix::TExerciseKind::Arithmetic, radix::TExerciseLevel::Whole},
    {radix::TExerciseKind::Between, radix::TExerciseLevel::Whole},
    {radix::TExerciseKind::AnyBase, radix::TExerciseLevel::Whole},
    {radix::TExerciseKind::CountDigits, radix::TExerciseLevel::Whole},
    {radix::TExerciseKind::Endings, radix::TExerciseLevel::Whole},
    {radix::TExerciseKind::UnknownDigit, radix::TExerciseLevel::Whole},
};

// The argument must be below the table's size, which the registrations ensure; the reference stays
// valid because the table is static.
const TKindLevel& KindLevelOf(const benchmark::State& bench)
{
    return KindLevels[bench.range(0)];
}

// The heading is made for variant 1 whichever variants were timed, since one label has to stand
// for the whole run.
std::string Label(const benchmark::State& bench)
{
    return radix::TaskWorksheetHeading(1, KindLevelOf(bench).Kind, KindLevelOf(bench).Level);
}

// Each task's own Answer is fed back to the checker, so no solution text is written within this
// time.
void BM_TaskVariantGeneratedAndChecked(benchmark::State& bench)
{
    int variant = radix::MinVariant;
    for (auto _ : bench) {
        for (const radix::TTask& task :
             radix::VariantTasks(variant, KindLevelOf(bench).Kind, KindLevelOf(bench).Level))
            benchmark::DoNotOptimize(
                radix::VerdictText(radix::CheckTaskAnswer(task.Answer, task)));
        // After MaxVariant the remainder is 0 and the count restarts at 1.
        variant = variant % radix::MaxVariant + 1;
    }
    bench.SetLabel(Label(bench));
}

// Unlike the benchmark above it checks no answers: the time goes to generating the tasks and
// writing two texts for each.
void BM_TaskVariantWithSolutions(benchmark::State& bench)
{
    int variant = radix::MinVariant;
    for (auto _ : bench) {
        for (const radix::TTask& task :
             radix::VariantTasks(variant, KindLevelOf(bench).Kind, KindLevelOf(bench).Level)) {
            // Every task is numbered 1, as the lines are measured and not assembled into a sheet.
            benchmark::DoNotOptimize(radix::TaskLine(1, task, ",", true));
            benchmark::DoNotOptimize(radix::TaskSolutionText(task, ","));
        }
        variant = variant % radix::MaxVariant + 1;
    }
    bench.SetLabel(Label(bench));
}

// The last index comes from the table, so a new row is measured without a change here.
BENCHMARK(BM_TaskVariantGeneratedAndChecked)
    ->DenseRange(0, std::size(KindLevels) - 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaskVariantWithSolutions)
    ->DenseRange(0, std::size(KindLevels) - 1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
