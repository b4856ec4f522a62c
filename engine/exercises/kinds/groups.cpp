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

// How a side of the point is cut into groups.
enum class TGrouping
{
    Right,         // as it should be: from the point outwards
    WrongEndFill,  // from the far end, the group left over filled with zeros
    WrongEndShort, // the whole part from its first digit, the last group read as it stands
};

// The digits of base 2^size that the bits give, grouped as told; fraction
// says the bits are after the point, whose groups run from the left.
std::string GroupedDigits(std::string bits, std::size_t size, bool fraction, TGrouping grouping)
{
    const std::size_t fill = (size - bits.size() % size) % size;
    // Filled away from the point, or, from the wrong end, towards it.
    const bool fillLeft = fraction == (grouping != TGrouping::Right);
    std::string digits;
    if (grouping == TGrouping::WrongEndShort) {
        // Cut from the first digit on, the last group as short as it is.
        for (std::size_t at = 0; at < bits.size(); at += size)
            digits.push_back(DigitSymbol(std::stoi(bits.substr(at, size), nullptr, 2)));
        return digits;
    }
    bits.insert(fillLeft ? 0 : bits.size(), fill, '0');
    for (std::size_t at = 0; at < bits.size(); at += size)
        digits.push_back(DigitSymbol(std::stoi(bits.substr(at, size), nullptr, 2)));
    return digits;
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

std::optional<TNamedMistake> GroupsMistake(const TExercise& exercise, const TVerdict& verdict)
{
    const TAnswerReading& reading = verdict.Reading;
    if (exercise.Kind != TExerciseKind::Groups || exercise.FromBase != 2 || !reading.IsNumber() ||
        reading.Negative)
        return std::nullopt;
    const std::size_t size = exercise.ToBase == 8 ? 3 : 4;
    const std::size_t point = exercise.Number.find('.');
    const std::string whole = exercise.Number.substr(0, point);
    const std::string fraction =
        point == std::string::npos ? "" : exercise.Number.substr(point + 1);
    const std::string learnerWhole = WithoutLeadingZeros(reading.WholeDigits);
    const std::string learnerFraction = WithoutTrailingZeros(reading.FractionDigits);
    const std::string rightWhole =
        WithoutLeadingZeros(GroupedDigits(whole, size, false, TGrouping::Right));
    const std::string rightFraction =
        WithoutTrailingZeros(GroupedDigits(fraction, size, true, TGrouping::Right));
    for (TGrouping wholeGrouping :
         {TGrouping::Right, TGrouping::WrongEndFill, TGrouping::WrongEndShort}) {
        const std::string wrongWhole =
            WithoutLeadingZeros(GroupedDigits(whole, size, false, wholeGrouping));
        for (TGrouping fractionGrouping : {TGrouping::Right, TGrouping::WrongEndFill}) {
            const std::string wrongFraction =
                WithoutTrailingZeros(GroupedDigits(fraction, size, true, fractionGrouping));
            if ((wrongWhole != rightWhole || wrongFraction != rightFraction) &&
                learnerWhole == wrongWhole && learnerFraction == wrongFraction) {
                TNamedMistake mistake;
                mistake.Kind = TMistake::GroupsFromTheLeft;
                return mistake;
            }
        }
    }
    return std::nullopt;
}

} // namespace radix
