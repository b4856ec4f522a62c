// Speed of the exact expansion, of the "Почему так" lines and of the exact
// working's text on the hardest typed numbers: twenty significant digits,
// exponents far out; and the growth of the first two with the length of a
// long fraction, up to the 32,767 characters the number box holds.

#include "exact/exactnumber.h"
#include "exact/expansion.h"
#include "exact/reasontext.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <benchmark/benchmark.h>
#include <cstdint>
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

// A number of `length` characters, "0.1234567890123…", as long as the
// number box holds at most.
std::string LongFraction(std::int64_t length)
{
    std::string text = "0.";
    while (static_cast<std::int64_t>(text.size()) < length)
        text.push_back(static_cast<char>('0' + (text.size() - 1) % 10));
    return text;
}

constexpr int LongBases[] = {2, 3, 16};

// The long number read exactly and expanded, as --exact prints it.
void BM_LongExactExpansion(benchmark::State& bench)
{
    const std::string number = LongFraction(bench.range(0));
    const int base = LongBases[bench.range(1)];
    for (auto _ : bench) {
        const radix::TExactNumber exact = radix::ReadExactNumber(number, ".");
        benchmark::DoNotOptimize(radix::ExactResultText(radix::ExpandExactly(exact, base)));
    }
    bench.SetComplexityN(bench.range(0));
    bench.SetLabel("base " + std::to_string(base));
}

// The long number's "Почему так" lines.
void BM_LongReasonText(benchmark::State& bench)
{
    const std::string number = LongFraction(bench.range(0));
    const int base = LongBases[bench.range(1)];
    for (auto _ : bench)
        benchmark::DoNotOptimize(radix::ReasonLines(radix::ExplainNumber(number, ".", base)));
    bench.SetComplexityN(bench.range(0));
    bench.SetLabel("base " + std::to_string(base));
}

// One base a family, so that Complexity() fits the growth with the length alone.
void LongLengthsInBase(benchmark::internal::Benchmark* family, int baseIndex)
{
    for (const std::int64_t length : {1000, 10000, 32767})
        family->Args({length, baseIndex});
    family->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LongExactExpansion)->Apply([](auto* family) { LongLengthsInBase(family, 0); });
BENCHMARK(BM_LongExactExpansion)->Apply([](auto* family) { LongLengthsInBase(family, 1); });
BENCHMARK(BM_LongExactExpansion)->Apply([](auto* family) { LongLengthsInBase(family, 2); });
BENCHMARK(BM_LongReasonText)->Apply([](auto* family) { LongLengthsInBase(family, 0); });
BENCHMARK(BM_LongReasonText)->Apply([](auto* family) { LongLengthsInBase(family, 1); });
BENCHMARK(BM_LongReasonText)->Apply([](auto* family) { LongLengthsInBase(family, 2); });

BENCHMARK(BM_ExactExpansion)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReasonText)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExactWorkingText)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
