// Speed of the exact expansion, of the "Почему так" lines and of the exact
// working's text on the hardest typed numbers: twenty significant digits,
// exponents far out.

#include "exact/exactnumber.h"
#include "exact/expansion.h"
#include "exact/reasontext.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

const char* const Numbers[] = {"1.2345678901234567891e-300", "9.8765432109876543219e300",
                               "-9.8765432109876543219e-320"};
constexpr int Bases[] = {2, 3, 7, 10, 16};

std::string Label(const benchmark::State& bench)
{
    return std::string(Numbers[bench.range(0)]) + " in base " +
           std::to_string(Bases[bench.range(1)]);
}

// The number read exactly and expanded, with its rows and lengths.
void BM_ExactExpansion(benchmark::State& bench)
{
    const char* const number = Numbers[bench.range(0)];
    const int base = Bases[bench.range(1)];
    for (auto _ : bench) {
        const radix::TExactNumber exact = radix::ReadExactNumber(number, ".");
        benchmark::DoNotOptimize(radix::ExactResultText(radix::ExpandExactly(exact, base)));
    }
    bench.SetLabel(Label(bench));
}

// Everything the three lines need, and the lines.
void BM_ReasonText(benchmark::State& bench)
{
    const char* const number = Numbers[bench.range(0)];
    const int base = Bases[bench.range(1)];
    for (auto _ : bench)
        benchmark::DoNotOptimize(radix::ReasonLines(radix::ExplainNumber(number, ".", base)));
    bench.SetLabel(Label(bench));
}

// The typed number's whole exact working as text, as --steps --exact prints it.
void BM_ExactWorkingText(benchmark::State& bench)
{
    const char* const number = Numbers[bench.range(0)];
    const int base = Bases[bench.range(1)];
    for (auto _ : bench)
        benchmark::DoNotOptimize(
            radix::WorkingText(radix::WorkOut(number, ".", base, radix::TConverted::TypedNumber,
                                              radix::TFractionReach::UpToTheRepeat())));
    bench.SetLabel(Label(bench));
}

BENCHMARK(BM_ExactExpansion)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReasonText)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExactWorkingText)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
