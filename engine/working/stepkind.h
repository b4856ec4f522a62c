#pragma once

namespace radix {

// The two tables of a working.
enum class TStepKind
{
    Division,       // of the whole part
    Multiplication, // of the fraction
};

} // namespace radix
