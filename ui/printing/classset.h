#pragma once

// A class set: the variants a class is given and what their pages show.

#include "exercises/plan.h"

#include <string>
#include <vector>

namespace printing {

// The variants and what their pages show.
struct TClassSet
{
    std::vector<int> Variants;
    // The kinds, their tasks and points; one kind's ten tasks by default.
    radix::TPlan Plan =
        radix::SingleKindPlan(radix::TExerciseKind::FromDecimal, radix::TExerciseLevel::Whole);
    bool Answers = false;  // the key after the pupils' pages
    bool Steps = false;    // the key with the solutions, with or without Answers
    std::string Separator; // the decimal separator of fractions; empty for "."
    // Printed on both sides of the paper: each variant, the key and each
    // variant's solutions begin on an odd page, an empty page after an odd
    // number of them.
    bool Duplex = false;
};

} // namespace printing
