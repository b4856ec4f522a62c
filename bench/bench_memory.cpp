// Speed of a number's layout in memory with its whole text, steps included:
// the integer codes of the 64-bit ends, and the float and double layouts of
// the hardest numbers (the smallest subnormal, the largest finite value, and
// twenty significant digits with exponents far out), each rounded once from
// the exact value.

#include "memory/memorytext.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

struct TCase
{
    const char* Number;
    radix::TMemoryCell Cell;
};

const TCase Cases[] = {
    {"-9223372036854775808", radix::TMemoryCell::Bits64},
    {"18446744073709551616", radix::TMemoryCell::Bits64},
    {"0.1", radix::TMemoryCell::Float},
    {"0.1", radix::TMemoryCell::Double},
    {"5e-324", radix::TMemoryCell::Double},
    {"1.7976931348623157e308", radix::TMemoryCell::Double},
    {"1.2345678901234567891e-300", radix::TMemoryCell::Double},
    {"9.8765432109876543219e300", radix::TMemoryCell::Double},
    {"1.4e-45", radix::TMemoryCell::Float},
};

void BM_MemoryText(benchmark::State& bench)
{
    const TCase& c = Cases[bench.range(0)];
    for (auto _ : bench)
        benchmark::DoNotOptimize(radix::MemoryText(c.Number, ".", c.Cell, true));
    bench.SetLabel(std::string(c.Number) + " in " + radix::CellName(c.Cell));
}

} // namespace

BENCHMARK(BM_MemoryText)->DenseRange(0, std::size(Cases) - 1)->Unit(benchmark::kMicrosecond);
