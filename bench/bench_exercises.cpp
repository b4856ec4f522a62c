// A variant of exercises generated and each answer checked, and a whole
// worksheet written, for every kind and level; the variant changes each
// iteration so the figure is an average over many.

#include "exercises/answers.h"
#include "exercises/exercises.h"
#include "exercises/exercisetexts.h"
#include "exercises/kinds/fromdecimal.h"
#include "exercises/kinds/groups.h"
#include "exercises/kinds/todecimal.h"
#include "exercises/kindtable.h"
#include "exercises/worksheet.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Times two jobs, checking a variant's own answers and building a worksheet with answers, over six
// pairings of kind and level. One benchmark argument carries the pairing: its half picks the kind
// from this array and its parity the level, so argument 3 means ToDecimal with Fraction. Both
// loops and the label decode it through the same two helpers.
constexpr radix::TExerciseKind Kinds[] = {radix::TExerciseKind::FromDecimal,
                                          radix::TExerciseKind::ToDecimal,
                                          radix::TExerciseKind::Groups};

radix::TExerciseKind KindOf(const benchmark::State& bench)
{
    return Kinds[bench.range(0) / 2];
}

radix::TExerciseLevel LevelOf(const benchmark::State& bench)
{
    return bench.range(0) % 2 == 0 ? radix::TExerciseLevel::Whole : radix::TExerciseLevel::Fraction;
}

std::string Label(const benchmark::State& bench)
{
    return radix::KindName(KindOf(bench)) + ", " + radix::LevelName(LevelOf(bench));
}

void BM_VariantGeneratedAndChecked(benchmark::State& bench)
{
    int variant = radix::MinVariant;
    for (auto _ : bench) {
        for (const radix::TExercise& exercise :
             radix::VariantExercises(variant, KindOf(bench), LevelOf(bench)))
            benchmark::DoNotOptimize(
                radix::VerdictText(radix::CheckAnswer(exercise.Answer, exercise)));
        // Steps to the next variant and wraps to 1 after MaxVariant, since MaxVariant % MaxVariant
        // + 1 is 1.
        variant = variant % radix::MaxVariant + 1;
    }
    bench.SetLabel(Label(bench));
}

void BM_WorksheetWithAnswers(benchmark::State& bench)
{
    int variant = radix::MinVariant;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(
            radix::WorksheetText(variant, KindOf(bench), LevelOf(bench), ",", true));
        variant = variant % radix::MaxVariant + 1;
    }
    bench.SetLabel(Label(bench));
}

// The bound 5 is twice the three kinds less one; a larger argument would index past the end of
// Kinds, so a new kind raises it by two.
BENCHMARK(BM_VariantGeneratedAndChecked)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorksheetWithAnswers)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

} // namespace
