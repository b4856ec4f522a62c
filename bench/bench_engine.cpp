// Speed of the two conversion commands on typical and long inputs.

#include "commands.h"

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

} // namespace
