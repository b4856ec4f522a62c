// Speed of the two conversion commands on typical and long inputs, and of the
// working behind a result on the extreme doubles.

#include "numbers/commands.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <benchmark/benchmark.h>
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

BENCHMARK(BM_ConvertStandard)->DenseRange(0, 4);
BENCHMARK(BM_ConvertCustom)->DenseRange(0, 4);

// The largest double in base 2 (1024 divisions) and the smallest in base 3
// (exact values of about 750 digits).
struct WorkingCase
{
    const char* Number;
    int Base;
};
constexpr WorkingCase WorkingCases[] = {{"1.7976931348623157e308", 2},
                                        {"4.9406564584124654e-324", 3}};

void BM_WorkOut(benchmark::State& bench)
{
    const WorkingCase& c = WorkingCases[bench.range(0)];
    for (auto _ : bench)
        benchmark::DoNotOptimize(radix::WorkOut(c.Number, ".", c.Base));
    bench.SetLabel(std::string(c.Number) + " in base " + std::to_string(c.Base));
}

// The working with every value written out, as it is copied.
void BM_WorkingText(benchmark::State& bench)
{
    const WorkingCase& c = WorkingCases[bench.range(0)];
    for (auto _ : bench)
        benchmark::DoNotOptimize(radix::WorkingText(radix::WorkOut(c.Number, ".", c.Base)));
    bench.SetLabel(std::string(c.Number) + " in base " + std::to_string(c.Base));
}

BENCHMARK(BM_WorkOut)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkingText)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
