// A plan's text as a teacher might hand it in, or any bytes: reading never
// throws; a plan read without an error passes PlanError, writes back to a
// text that reads as the same plan, and gives every variant its count of
// tasks, each of its entry's kind.

#include "exercises/plan.h"
#include "fuzz_invariants.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace radix;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TPlanReading reading = ReadPlanFile(text);
    // Entries alone, as --plan gives them, are read as well.
    const TPlanEntriesReading entries = ReadPlanEntries(text);
    using fuzzing::Require;
    if (entries.Error.empty())
        Require(!entries.Entries.empty(), "entries read from nothing", text);
    if (!reading.Error.empty())
        return 0;
    Require(PlanError(reading.Plan).empty(), "a plan read that PlanError refuses", text);
    const TPlanReading again = ReadPlanFile(PlanFileText(reading.Plan));
    Require(again.Error.empty() && again.Plan == reading.Plan, "a plan written back differs", text);
    const int variant = 1 + static_cast<int>(size % MaxVariant);
    const std::vector<TPlanItem> items = PlanItems(variant, reading.Plan);
    Require(static_cast<int>(items.size()) == PlanTaskCount(reading.Plan), "tasks miscounted",
            text);
    for (const TPlanItem& item : items)
        Require(ItemKind(item.Item) == reading.Plan.Entries[item.Entry].Kind,
                "a task of another kind", text);
    return 0;
}
