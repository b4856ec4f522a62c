#include "exercises/kinds/groups.h"

#include "exercises/exercisetexts.h"
#include "numbers/digits.h"
#include "numbers/readers.h"

#include <stdexcept>

namespace radix {
namespace {

// The numbers 0, 1 and either base are too plain to set.
bool IsTrivial(std::string_view number, int fromBase, int toBase)
{
    const TSmallFraction value = ReadDigitText(number, fromBase);
    if (value.Numerator != 0)
        return false;
    return value.Whole <= 1 || value.Whole == static_cast<std::uint64_t>(fromBase) ||
           value.Whole == static_cast<std::uint64_t>(toBase);
}

// A number for the groups: in base 2, 5 to 12 digits (whole) or up to six
// digits either side of the point; in base 8 or 16, two to four digits
// (whole) or up to two either side.
std::optional<TExercise> DrawGroups(TDraw& draw, TExerciseLevel level,
                                    conversions::TDirection direction)
{
    const auto [fromBase, toBase] = direction;
    std::string number;
    if (level == TExerciseLevel::Whole) {
        const int digits =
            fromBase == 2 ? draw.Between(5, 12) : draw.Between(2, fromBase == 8 ? 4 : 3);
        number = RandomDigits(draw, fromBase, digits, true, false);
    } else {
        const int wholeDigits = draw.Between(0, fromBase == 2 ? 6 : 2);
        const int fractionDigits = fromBase == 2 ? draw.Between(2, 6) : draw.Between(1, 2);
        number = wholeDigits == 0 ? "0" : RandomDigits(draw, fromBase, wholeDigits, true, false);
        number += '.';
        number += RandomDigits(draw, fromBase, fractionDigits, false, true);
    }
    if (IsTrivial(number, fromBase, toBase))
        return std::nullopt;
    return conversions::TryExercise(TExerciseKind::Groups, fromBase, toBase, number, 0);
}

// The groups of one side of the point, joined by blanks.
std::string GroupsLine(const TDigitGrouping& grouping, std::size_t from, std::size_t to,
                       bool digitsOnly)
{
    std::string line;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from)
            line += ' ';
        const TDigitGroup& group = grouping.Groups[i];
        line += digitsOnly ? std::string(group.Bits.size() - 1, ' ') + group.Digit : group.Bits;
    }
    return line;
}

std::string GroupingLine(const TDigitGrouping& grouping, std::string_view separator,
                         bool digitsOnly)
{
    std::string line = GroupsLine(grouping, 0, grouping.WholeGroups, digitsOnly);
    if (grouping.WholeGroups < grouping.Groups.size())
        line += std::string(SeparatorOrPoint(separator)) +
                GroupsLine(grouping, grouping.WholeGroups, grouping.Groups.size(), digitsOnly);
    return line;
}

std::vector<conversions::TDirection> Directions(TDraw& draw, TExerciseLevel /*level*/)
{
    std::vector<conversions::TDirection> directions = {{2, 8},  {2, 8}, {2, 8}, {2, 16}, {2, 16},
                                                       {2, 16}, {8, 2}, {8, 2}, {16, 2}, {16, 2}};
    draw.Shuffle(directions);
    return directions;
}

} // namespace

const conversions::TConversionDraw GroupsDraw = {Directions, DrawGroups};

TDigitGrouping GroupDigits(const TExercise& exercise)
{
    if (exercise.Kind != TExerciseKind::Groups)
        throw std::invalid_argument("exercise of another kind");
    const bool fromBinary = exercise.FromBase == 2;
    const std::string& binary = fromBinary ? exercise.Number : exercise.Answer;
    const int otherBase = fromBinary ? exercise.ToBase : exercise.FromBase;

    TDigitGrouping grouping;
    grouping.GroupSize = otherBase == 8 ? 3 : 4;
    const auto size = static_cast<std::size_t>(grouping.GroupSize);
    const std::size_t point = binary.find('.');
    std::string whole = binary.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : binary.substr(point + 1);
    whole.insert(0, (size - whole.size() % size) % size, '0');
    fraction.append((size - fraction.size() % size) % size, '0');

    const auto addGroups = [&](const std::string& bits) {
        for (std::size_t at = 0; at < bits.size(); at += size) {
            const std::string group = bits.substr(at, size);
            grouping.Groups.push_back({group, DigitSymbol(std::stoi(group, nullptr, 2))});
        }
    };
    addGroups(whole);
    grouping.WholeGroups = grouping.Groups.size();
    addGroups(fraction);
    return grouping;
}

std::string GroupingLines(const TExercise& exercise, std::string_view separator)
{
    const TDigitGrouping grouping = GroupDigits(exercise);
    const bool fromBinary = exercise.FromBase == 2;
    const int otherBase = fromBinary ? exercise.ToBase : exercise.FromBase;
    const std::string bitsLine = GroupingLine(grouping, separator, false) + SubscriptNumber(2);
    const std::string digitsLine =
        GroupingLine(grouping, separator, true) + SubscriptNumber(otherBase);
    return fromBinary ? bitsLine + "\n" + digitsLine + "\n" : digitsLine + "\n" + bitsLine + "\n";
}

} // namespace radix
