#pragma once

// The working as plain Russian UTF-8 text, ready to paste: the one layout
// that the command line prints and the working window copies.

#include "working/working.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// A table in columns two blanks apart, the headings above, each line ending
// in "\n": the values of a column line up at their decimal separator (a whole
// number ends where the separator would stand), every value whole.
std::string TableText(const std::array<std::string, 4>& headings,
                      const std::vector<TStepTexts>& rows, std::string_view separator);

// Takes the pieces of a text one after another, each whole lines.
using TTextSink = std::function<void(std::string_view)>;

// The divisions of the whole part under their heading and the digits they
// give, each line ending in "\n".
std::string WholePartText(const TWorking& working);

// The whole working: its lines, "Почему так" (where it has its lines) before
// the tables, the tables in columns under their headings, every value whole.
// The typed number's multiplications are numbered from 1, the last row marked
// where it leaves a fraction already seen ("← уже было в строке 1").
std::string WorkingText(const TWorking& working);

// The same text written to a sink as it is made, a table a row at a time, so
// that no more than a row of a table's text is held at once. The working's
// lines are all made before the first piece is written.
void WriteWorkingText(const TWorking& working, const TTextSink& write);

} // namespace radix
