#include "working/workingtext.h"

#include <algorithm>
#include <utility>

namespace radix {
namespace {

constexpr std::size_t Columns = 4;

// The columns of a table, measured over its rows first and then written a
// line at a time: the values of a column line up at their decimal separator
// (a whole number ends where the separator would stand), two blanks apart.
class TTableLayout
{
public:
    TTableLayout(const std::array<std::string, Columns>& headings, std::string_view separator)
        : Headings(headings), Separator(separator)
    {
    }

    void Measure(const TStepTexts& row)
    {
        for (std::size_t c = 0; c < Columns; ++c) {
            const std::size_t whole = TextWidth(WholeOf(row[c]));
            WholeWidth[c] = std::max(WholeWidth[c], whole);
            RestWidth[c] = std::max(RestWidth[c], TextWidth(row[c]) - whole);
        }
    }

    std::string HeadingLine() const
    {
        std::string line;
        for (std::size_t c = 0; c < Columns; ++c) {
            line += Headings[c];
            line.append(ColumnWidth(c) - TextWidth(Headings[c]) + (c + 1 < Columns ? 2 : 0), ' ');
        }
        return Finished(std::move(line));
    }

    std::string RowLine(const TStepTexts& row) const
    {
        std::string line;
        for (std::size_t c = 0; c < Columns; ++c) {
            // The values as a block under the heading, at its right.
            const std::size_t block = WholeWidth[c] + RestWidth[c];
            const std::size_t whole = TextWidth(WholeOf(row[c]));
            const std::size_t rest = TextWidth(row[c]) - whole;
            line.append(ColumnWidth(c) - block + WholeWidth[c] - whole, ' ');
            line += row[c];
            line.append(RestWidth[c] - rest + (c + 1 < Columns ? 2 : 0), ' ');
        }
        return Finished(std::move(line));
    }

private:
    std::string_view WholeOf(const std::string& value) const
    {
        return std::string_view(value).substr(0, value.find(Separator));
    }

    std::size_t ColumnWidth(std::size_t c) const
    {
        return std::max(TextWidth(Headings[c]), WholeWidth[c] + RestWidth[c]);
    }

    static std::string Finished(std::string line)
    {
        line.erase(line.find_last_not_of(' ') + 1);
        line += '\n';
        return line;
    }

    const std::array<std::string, Columns>& Headings;
    const std::string_view Separator;
    std::array<std::size_t, Columns> WholeWidth{};
    std::array<std::size_t, Columns> RestWidth{};
};

// The rows' texts kept from measuring a table to writing it, up to this
// much text; the rows past it are written anew.
constexpr std::size_t KeptRowsText = std::size_t{4} << 20;

std::size_t TextSize(const TStepTexts& texts)
{
    std::size_t size = 0;
    for (const std::string& text : texts)
        size += text.size();
    return size;
}

// A table of the working's steps, each row written as the working writes it:
// measured over its rows, then written a row at a time, so that no more than
// the first rows' text up to KeptRowsText and one row's more is held. The
// typed number's multiplications have each row numbered from 1 before it, as
// the repeat names them, and the last row marked where it leaves a fraction
// already seen.
void WriteStepsTable(const TWorking& working, TStepKind kind, const TTextSink& write)
{
    const std::size_t rows = StepCount(working, kind);
    TTableLayout layout(StepHeadings(kind), working.DecimalSeparator);
    std::vector<TStepTexts> kept;
    std::size_t keptSize = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        TStepTexts texts = StepTexts(working, kind, row);
        layout.Measure(texts);
        keptSize += TextSize(texts);
        if (kept.size() == row && keptSize <= KeptRowsText)
            kept.push_back(std::move(texts));
    }

    const bool numbered =
        kind == TStepKind::Multiplication && working.Converted == TConverted::TypedNumber;
    const std::size_t width = std::to_string(rows).size();
    const auto numberOf = [&](std::size_t line) {
        const std::string number = line == 0 ? "" : std::to_string(line);
        return std::string(width - number.size(), ' ') + number + "  ";
    };
    // Each line as the layout writes it; in a numbered table after its number,
    // the last row with the repeat's mark.
    const auto writeLine = [&](std::size_t line, std::string text) {
        if (!numbered) {
            write(text);
            return;
        }
        text.pop_back(); // its "\n", to go after the mark
        if (line == rows && working.Repeat)
            text += "  ← " + working.Repeat->Seen;
        write(numberOf(line) + text + "\n");
    };
    writeLine(0, layout.HeadingLine());
    for (std::size_t row = 0; row < rows; ++row) {
        if (row < kept.size())
            writeLine(row + 1, layout.RowLine(kept[row]));
        else
            writeLine(row + 1, layout.RowLine(StepTexts(working, kind, row)));
    }
}

// A line and its end, or nothing for an empty line.
std::string LineIfAny(const std::string& line)
{
    return line.empty() ? "" : line + "\n";
}

void WriteWholePart(const TWorking& working, const TTextSink& write)
{
    const TWorkingLines& lines = working.Lines();
    if (!lines.DivisionsHeading.empty()) {
        write(lines.DivisionsHeading + "\n");
        WriteStepsTable(working, TStepKind::Division, write);
    }
    write(LineText(lines.WholeDigits) + "\n");
}

// A sink that gathers the pieces into one text.
TTextSink Into(std::string& text)
{
    return [&text](std::string_view piece) { text += piece; };
}

} // namespace

std::string TableText(const std::array<std::string, 4>& headings,
                      const std::vector<TStepTexts>& rows, std::string_view separator)
{
    TTableLayout layout(headings, separator);
    for (const auto& row : rows)
        layout.Measure(row);
    std::string text = layout.HeadingLine();
    for (const auto& row : rows)
        text += layout.RowLine(row);
    return text;
}

std::string WholePartText(const TWorking& working)
{
    std::string text;
    WriteWholePart(working, Into(text));
    return text;
}

std::string WorkingText(const TWorking& working)
{
    std::string text;
    WriteWorkingText(working, Into(text));
    return text;
}

void WriteWorkingText(const TWorking& working, const TTextSink& write)
{
    const TWorkingLines& lines = working.Lines();
    std::string text = lines.Heading + "\n" + LineText(lines.Number) + "\n";
    text += LineIfAny(LineText(lines.Stored)) + LineIfAny(lines.Sign);
    // Why the digits are what they are, before the tables.
    if (!lines.Reason.empty())
        text += "\n" + std::string(ReasonHeading) + "\n";
    for (const TLine& line : lines.Reason)
        text += LineText(line) + "\n";
    write(text + "\n");

    WriteWholePart(working, write);

    write("\n");
    if (!lines.MultiplicationsHeading.empty()) {
        write(lines.MultiplicationsHeading + "\n");
        WriteStepsTable(working, TStepKind::Multiplication, write);
        write(LineText(lines.FractionDigits) + "\n");
    }
    write(lines.FractionEnd + "\n\n" + LineText(lines.Result) + "\n" +
          LineIfAny(LineText(lines.Check)) + LineText(lines.Value) + "\n");
}

} // namespace radix
