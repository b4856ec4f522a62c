#include "working/workingtext.h"

#include <algorithm>

namespace radix {
namespace {

// The rows of a table, each written as the working writes it.
std::vector<TStepTexts> StepRows(const TWorking& working, TStepKind kind)
{
    std::vector<TStepTexts> rows;
    rows.reserve(StepCount(working, kind));
    for (std::size_t row = 0; row < StepCount(working, kind); ++row)
        rows.push_back(StepTexts(working, kind, row));
    return rows;
}

// The typed number's multiplications with each row numbered from 1 before
// it, as the repeat names them, and the last row marked where it leaves a
// fraction already seen.
std::string NumberedTableText(const std::string& table, std::size_t rows,
                              const std::optional<TRepeatMark>& repeat)
{
    const std::size_t width = std::to_string(rows).size();
    std::string text;
    std::size_t lineStart = 0;
    for (std::size_t line = 0; lineStart < table.size(); ++line) {
        const std::size_t lineEnd = table.find('\n', lineStart);
        std::string number = line == 0 ? "" : std::to_string(line);
        text += std::string(width - number.size(), ' ') + number + "  ";
        text += table.substr(lineStart, lineEnd - lineStart);
        if (line == rows && repeat)
            text += "  ← " + repeat->Seen;
        text += '\n';
        lineStart = lineEnd + 1;
    }
    return text;
}

std::string MultiplicationsText(const TWorking& working)
{
    const std::vector<TStepTexts> rows = StepRows(working, TStepKind::Multiplication);
    const std::string table =
        TableText(StepHeadings(TStepKind::Multiplication), rows, working.DecimalSeparator);
    if (working.Converted == TConverted::StoredNumber)
        return table;
    return NumberedTableText(table, rows.size(), working.Repeat);
}

// A line and its end, or nothing for an empty line.
std::string LineIfAny(const std::string& line)
{
    return line.empty() ? "" : line + "\n";
}

} // namespace

std::string TableText(const std::array<std::string, 4>& headings,
                      const std::vector<TStepTexts>& rows, std::string_view separator)
{
    constexpr std::size_t Columns = 4;
    const auto wholeOf = [&](const std::string& value) {
        return std::string_view(value).substr(0, value.find(separator));
    };
    std::array<std::size_t, Columns> wholeWidth{}, restWidth{}, width{};
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < Columns; ++c) {
            const std::size_t whole = TextWidth(wholeOf(row[c]));
            wholeWidth[c] = std::max(wholeWidth[c], whole);
            restWidth[c] = std::max(restWidth[c], TextWidth(row[c]) - whole);
        }
    }
    for (std::size_t c = 0; c < Columns; ++c)
        width[c] = std::max(TextWidth(headings[c]), wholeWidth[c] + restWidth[c]);

    const auto finish = [](std::string& line) {
        line.erase(line.find_last_not_of(' ') + 1);
        line += '\n';
    };
    std::string text;
    std::string line;
    for (std::size_t c = 0; c < Columns; ++c) {
        line += headings[c];
        line.append(width[c] - TextWidth(headings[c]) + (c + 1 < Columns ? 2 : 0), ' ');
    }
    finish(line);
    text += line;
    for (const auto& row : rows) {
        line.clear();
        for (std::size_t c = 0; c < Columns; ++c) {
            // The values as a block under the heading, at its right.
            const std::size_t block = wholeWidth[c] + restWidth[c];
            const std::size_t whole = TextWidth(wholeOf(row[c]));
            const std::size_t rest = TextWidth(row[c]) - whole;
            line.append(width[c] - block + wholeWidth[c] - whole, ' ');
            line += row[c];
            line.append(restWidth[c] - rest + (c + 1 < Columns ? 2 : 0), ' ');
        }
        finish(line);
        text += line;
    }
    return text;
}

std::string WholePartText(const TWorking& working)
{
    const TWorkingLines& lines = working.Lines;
    std::string text;
    if (!lines.DivisionsHeading.empty()) {
        text += lines.DivisionsHeading + "\n";
        text += TableText(StepHeadings(TStepKind::Division), StepRows(working, TStepKind::Division),
                          working.DecimalSeparator);
    }
    return text + LineText(lines.WholeDigits) + "\n";
}

std::string WorkingText(const TWorking& working)
{
    const TWorkingLines& lines = working.Lines;
    std::string text = lines.Heading + "\n" + LineText(lines.Number) + "\n";
    text += LineIfAny(LineText(lines.Stored)) + LineIfAny(lines.Sign);
    // Why the digits are what they are, before the tables.
    if (!lines.Reason.empty())
        text += "\n" + std::string(ReasonHeading) + "\n";
    for (const TLine& line : lines.Reason)
        text += LineText(line) + "\n";

    text += "\n" + WholePartText(working);

    text += "\n";
    if (!lines.MultiplicationsHeading.empty()) {
        text += lines.MultiplicationsHeading + "\n" + MultiplicationsText(working);
        text += LineText(lines.FractionDigits) + "\n";
    }
    text += lines.FractionEnd + "\n\n";
    text += LineText(lines.Result) + "\n" + LineIfAny(LineText(lines.Check)) +
            LineText(lines.Value) + "\n";
    return text;
}

} // namespace radix
