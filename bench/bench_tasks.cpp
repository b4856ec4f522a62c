// A variant of tasks generated and each answer checked, and the same with
// every solution written, for every task kind and level; the variant
// changes each iteration so the figure is an average over many.

#include "exercises/kindtable.h"
#include "exercises/worksheet.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// One benchmark case. The pairs are listed rather than computed from the argument, because only
// Sum and Compare are measured at both levels.
struct TKindLevel
{
    radix::TExerciseKind Kind;
    radix::TExerciseLevel Level;
};

// Every task kind at every level it has, from the kind table.
const std::vector<TKindLevel>& KindLevels()
{
    static const std::vector<TKindLevel> kindLevels = [] {
        std::vector<TKindLevel> all;
        for (const radix::TKindRow& row : radix::KindTable())
            if (row.Family == radix::TKindFamily::Task)
                for (radix::TExerciseLevel level : radix::KindLevels(row.Kind))
                    all.push_back({row.Kind, level});
        return all;
    }();
    return kindLevels;
}

const TKindLevel& KindLevelOf(const benchmark::State& bench)
{
    return KindLevels()[static_cast<std::size_t>(bench.range(0))];
}

std::string Label(const benchmark::State& bench)
{
    return radix::WorksheetHeading(1, KindLevelOf(bench).Kind, KindLevelOf(bench).Level);
}

void BM_TaskVariantGeneratedAndChecked(benchmark::State& bench)
{
    int variant = radix::MinVariant;
    for (auto _ : bench) {
        for (const radix::TTask& task :
             radix::VariantTasks(variant, KindLevelOf(bench).Kind, KindLevelOf(bench).Level))
            benchmark::DoNotOptimize(
                radix::VerdictText(radix::CheckTaskAnswer(radix::TaskKeyOf(task).Answer, task)));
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

BENCHMARK(BM_TaskVariantGeneratedAndChecked)
    ->DenseRange(0, static_cast<int>(KindLevels().size()) - 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaskVariantWithSolutions)
    ->DenseRange(0, static_cast<int>(KindLevels().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
