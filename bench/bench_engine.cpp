// Speed of the two conversion commands on typical and long inputs, and of the
// working behind a result on the extreme doubles and on a full number box.

#include "numbers/bignum.h"
#include "numbers/commands.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <string>

namespace {

const char* const Inputs[] = {"10.5", "3.14159", "2147483647", "0.1",
                              "1234567890.123456789012345678901234567890"};

void BM_ConvertStandard(benchmark::State& bench)
{
    const std::string text = Inputs[bench.range(0)];
    radix::TConversionState state;
    for (auto _ : bench)
        benchmark::DoNotOptimize(radix::ConvertStandard(state, text, "."));
    bench.SetLabel(text);
}

void BM_ConvertCustom(benchmark::State& bench)
{
    const std::string text = Inputs[bench.range(0)];
    radix::TConversionState state;
    for (auto _ : bench)
        benchmark::DoNotOptimize(radix::ConvertCustom(state, text, "7", "."));
    bench.SetLabel(text);
}

// The standard command as the command line runs it, into strings that keep
// their storage from one number to the next.
void BM_ConvertStandardInto(benchmark::State& bench)
{
    const std::string text = Inputs[bench.range(0)];
    radix::TConversionState state;
    std::array<std::string, 3> results;
    for (auto _ : bench)
        benchmark::DoNotOptimize(radix::ConvertStandardInto(state, text, ".", results));
    bench.SetLabel(text);
}

// A random natural number of `limbs` 32-bit limbs, the highest one nonzero.
radix::TNatural RandomNatural(std::int64_t limbs, std::uint32_t seed)
{
    std::mt19937 random(seed);
    radix::TNatural value(random() | 1u);
    for (std::int64_t i = 1; i < limbs; ++i) {
        value.ShiftLeft(32);
        value.Add(radix::TNatural(random()));
    }
    return value;
}

// The product of two natural numbers of the same length in limbs: limb by
// limb, Karatsuba's or the transform's as the length chooses.
void BM_NaturalProduct(benchmark::State& bench)
{
    const radix::TNatural a = RandomNatural(bench.range(0), 1);
    const radix::TNatural b = RandomNatural(bench.range(0), 2);
    for (auto _ : bench) {
        radix::TNatural product = a;
        product.Multiply(b);
        benchmark::DoNotOptimize(product);
    }
}

BENCHMARK(BM_NaturalProduct)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_ConvertStandard)->DenseRange(0, 4);
BENCHMARK(BM_ConvertCustom)->DenseRange(0, 4);
BENCHMARK(BM_ConvertStandardInto)->DenseRange(0, 4);

// The digits alone of a number already read, in base 2, 10 and 16: the fast
// path in machine words against the plain loops over big integers.
template <bool (*Convert)(radix::TConversionState&, int)>
void ConvertDigits(benchmark::State& bench)
{
    radix::TConversionState state;
    radix::LoadNumber(state, Inputs[bench.range(0)], ".");
    const auto base = static_cast<int>(bench.range(1));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(Convert(state, base));
        benchmark::DoNotOptimize(state.FractionDigits.data());
    }
    bench.SetLabel(std::string(Inputs[bench.range(0)]) + " in base " + std::to_string(base));
}

bool FastPath(radix::TConversionState& state, int base)
{
    return radix::ConvertToBase(state, base);
}

void BM_ConvertToBase(benchmark::State& bench)
{
    ConvertDigits<FastPath>(bench);
}

void BM_ConvertToBaseByLoops(benchmark::State& bench)
{
    ConvertDigits<radix::ConvertToBaseByLoops>(bench);
}

BENCHMARK(BM_ConvertToBase)->ArgsProduct({{0, 1, 2, 3}, {2, 10, 16}});
BENCHMARK(BM_ConvertToBaseByLoops)->ArgsProduct({{0, 1, 2, 3}, {2, 10, 16}});

// The largest double in base 2 (1024 divisions) and the smallest in base 3
// (exact values of about 750 digits).
struct TWorkingCase
{
    const char* Number;
    int Base;
};
constexpr TWorkingCase WorkingCases[] = {{"1.7976931348623157e308", 2},
                                         {"4.9406564584124654e-324", 3}};

void BM_WorkOut(benchmark::State& bench)
{
    const TWorkingCase& c = WorkingCases[bench.range(0)];
    for (auto _ : bench)
        benchmark::DoNotOptimize(radix::WorkOut(c.Number, ".", c.Base));
    bench.SetLabel(std::string(c.Number) + " in base " + std::to_string(c.Base));
}

// The working with every value written out, as it is copied.
void BM_WorkingText(benchmark::State& bench)
{
    const TWorkingCase& c = WorkingCases[bench.range(0)];
    for (auto _ : bench)
        benchmark::DoNotOptimize(radix::WorkingText(radix::WorkOut(c.Number, ".", c.Base)));
    bench.SetLabel(std::string(c.Number) + " in base " + std::to_string(c.Base));
}

// What the working window asks of the working on a paste that fills the
// number box, "0.1234567890123…" of 32,767 characters: the working, its lines
// and the rows of a screen, of the stored number (0) or the typed one (1);
// the window's own part is what bench_working takes beyond this.
void BM_WorkingShown(benchmark::State& bench)
{
    std::string number = "0.";
    while (number.size() < 32767)
        number += "1234567890"[(number.size() - 2) % 10];
    const bool typed = bench.range(0) == 1;
    const int base = static_cast<int>(bench.range(1));
    for (auto _ : bench) {
        const radix::TWorking working =
            typed ? radix::WorkOut(number, ".", base, radix::TConverted::TypedNumber,
                                   radix::TFractionReach::UpToTheRepeat())
                  : radix::WorkOut(number, ".", base);
        benchmark::DoNotOptimize(working.Lines());
        const std::size_t rows = radix::StepCount(working, radix::TStepKind::Multiplication);
        for (std::size_t row = 0; row < rows && row < 10; ++row)
            benchmark::DoNotOptimize(
                radix::StepTexts(working, radix::TStepKind::Multiplication, row));
    }
    bench.SetLabel(std::string(typed ? "typed" : "stored") + " in base " + std::to_string(base));
}

BENCHMARK(BM_WorkOut)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkingText)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkingShown)->ArgsProduct({{0, 1}, {2, 3}})->Unit(benchmark::kMillisecond);

} // namespace
