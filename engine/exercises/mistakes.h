#pragma once

// The usual wrong answers recognised: a learner's answer that is wrong the
// way a known slip of the method makes it wrong is named, so that the
// verdict says what went wrong as well as where. The kinds' own slips are
// recognised in their rooms (exercises/kinds/), a digit the base has not for
// every item.

#include "exercises/answers.h"
#include "exercises/item.h"

#include <optional>
#include <string>
#include <string_view>

namespace radix {

// The mistake the learner's answer to the item shows, or nothing where the
// answer is right, no number, or wrong in no way recognised.
std::optional<TNamedMistake> NamedMistake(const TItem& item, std::string_view answer);

// The verdict's text (VerdictText), and where a mistake is named, its text
// after it as a sentence of its own: "Неверно: 1-я цифра целой части.
// Цифры в обратном порядке: остатки читаются снизу вверх."
std::string VerdictText(const TVerdict& verdict, const std::optional<TNamedMistake>& mistake,
                        std::string_view separator = {});

} // namespace radix
