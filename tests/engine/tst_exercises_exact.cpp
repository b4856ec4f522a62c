// Every exercise of every variant, kind and level against exact arithmetic
// done here with GMP: the number and its answer, the cut, the checker on the
// answer itself, and the solution's terms and groups.

#include "exact_reference.h"
#include "exercises/answers.h"
#include "exercises/exercises.h"
#include "exercises/exercisetexts.h"
#include "exercises/kinds/fromdecimal.h"
#include "exercises/kinds/groups.h"
#include "exercises/kinds/todecimal.h"
#include "exercises/kindtable.h"
#include "gmp_testing.h"
#include "numbers/positional.h"
#include "task_reference.h"

#include <algorithm>
#include <cctype>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace {

using namespace radix;
using gmptesting::Power;
using gmptesting::UpperDigits;

// A text of digits with at most one point, read by the reference; an empty
// part reads as zero. Throws std::bad_optional_access when it is not digits of
// the base.
mpq_class ValueOf(const std::string& text, int base)
{
    return reference::DigitsOf(text, base).value();
}

using reference::CutDigitsText;
using reference::Ends;
using reference::ReferenceAnswer;

std::size_t DigitCount(const std::string& text)
{
    return text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), '.'));
}

bool KindUses(TExerciseKind kind, int fromBase, int toBase)
{
    const std::set<std::pair<int, int>> groups = {{2, 8}, {2, 16}, {8, 2}, {16, 2}};
    const auto usual = [](int base) { return base >= 2 && base <= 16 && base != 10; };
    switch (kind) {
    case TExerciseKind::FromDecimal:
        return fromBase == 10 && usual(toBase);
    case TExerciseKind::ToDecimal:
        return usual(fromBase) && toBase == 10;
    case TExerciseKind::Groups:
        return groups.count({fromBase, toBase}) == 1;
    default: // the tasks have no conversion
        break;
    }
    return false;
}

// A term or total of the decimal expansion: "32", "0,25", "2/9", "5 + 7/9";
// none when it is no such text.
std::optional<mpq_class> ExpansionValue(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return reference::ReadExact(text);
}

void CheckExpansion(const TExercise& exercise, const mpq_class& value)
{
    const TPlaceValueSum expansion = SumOfPlaceValues(exercise, ",");
    std::string digits;
    mpq_class sum = 0;
    for (const TPlaceValueTerm& term : expansion.Terms) {
        digits += DigitSymbol(term.Digit);
        mpq_class expected = term.Digit;
        if (term.Power >= 0)
            expected *= Power(exercise.FromBase, static_cast<unsigned long>(term.Power));
        else
            expected /= Power(exercise.FromBase, static_cast<unsigned long>(-term.Power));
        EXPECT_EQ(ExpansionValue(term.ValueText), expected) << term.ValueText;
        sum += expected;
    }
    std::string numberDigits = exercise.Number;
    std::erase(numberDigits, '.');
    if (numberDigits.size() > 1 && exercise.Number.starts_with("0."))
        numberDigits.erase(0, 1); // the terms leave out a whole part of zero
    EXPECT_EQ(digits, numberDigits);
    EXPECT_EQ(sum, value);
    EXPECT_EQ(ExpansionValue(expansion.TotalText), value) << expansion.TotalText;
}

void CheckGroups(const TExercise& exercise)
{
    const TDigitGrouping grouping = GroupDigits(exercise);
    const bool fromBinary = exercise.FromBase == 2;
    const int otherBase = fromBinary ? exercise.ToBase : exercise.FromBase;
    ASSERT_EQ(grouping.GroupSize, otherBase == 8 ? 3 : 4);
    std::string bits;
    std::string digits;
    for (std::size_t i = 0; i < grouping.Groups.size(); ++i) {
        if (i == grouping.WholeGroups) {
            bits += '.';
            digits += '.';
        }
        const TDigitGroup& group = grouping.Groups[i];
        ASSERT_EQ(group.Bits.size(), static_cast<std::size_t>(grouping.GroupSize));
        EXPECT_EQ(mpz_class(group.Bits, 2), mpz_class(std::string(1, group.Digit), otherBase));
        bits += group.Bits;
        digits += group.Digit;
    }
    const std::string& binary = fromBinary ? exercise.Number : exercise.Answer;
    const std::string& other = fromBinary ? exercise.Answer : exercise.Number;
    EXPECT_EQ(ValueOf(bits, 2), ValueOf(binary, 2));
    EXPECT_EQ(ValueOf(digits, otherBase), ValueOf(other, otherBase));
    // No more groups than the binary digits fill, each side of the point.
    const std::size_t point = std::min(binary.find('.'), binary.size());
    const std::size_t fractionBits = binary.size() - std::min(point + 1, binary.size());
    const auto size = static_cast<std::size_t>(grouping.GroupSize);
    EXPECT_EQ(grouping.WholeGroups, (point + size - 1) / size);
    EXPECT_EQ(grouping.Groups.size() - grouping.WholeGroups, (fractionBits + size - 1) / size);
}

// The checker takes the answer in its plain, comma and lower-case forms, and
// finds a last digit that is one off.
void CheckTheChecker(const TExercise& exercise)
{
    std::string comma = exercise.Answer;
    std::replace(comma.begin(), comma.end(), '.', ',');
    std::string lower = exercise.Answer;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& text : {exercise.Answer, comma, lower})
        EXPECT_TRUE(CheckAnswer(text, exercise).IsRight()) << text;

    // Equal in value to the answer: trailing zeros after it, and for a cut
    // answer none of its own, are right too.
    const bool hasPoint = exercise.Answer.find('.') != std::string::npos;
    const std::string padded = exercise.Answer + (hasPoint ? "00" : ".00");
    EXPECT_TRUE(CheckAnswer(padded, exercise).IsRight()) << padded;
    if (hasPoint) {
        std::string unpadded = exercise.Answer;
        while (unpadded.back() == '0')
            unpadded.pop_back();
        EXPECT_TRUE(CheckAnswer(unpadded, exercise).IsRight()) << unpadded;
    }
    if (exercise.IsCut()) {
        // Three more digits than asked for, as exact arithmetic gives them.
        const std::string longer =
            CutDigitsText(ValueOf(exercise.Number, exercise.FromBase), exercise.ToBase,
                          static_cast<std::size_t>(exercise.CutDigits) + 3);
        const TVerdict more = CheckAnswer(longer, exercise);
        EXPECT_TRUE(more.IsRight()) << longer;
        const bool moreDigits = longer.find_last_not_of('0') > exercise.Answer.size() - 1;
        EXPECT_EQ(more.EnoughDigits, moreDigits ? exercise.CutDigits : 0) << longer;
    }
    // No whole part before the comma of an answer that has one.
    const std::size_t commaAt = comma.find(',');
    if (commaAt != std::string::npos && !exercise.Answer.starts_with("0.")) {
        const TVerdict verdict = CheckAnswer(comma.substr(commaAt), exercise);
        EXPECT_EQ(VerdictText(verdict), "Неверно: нет целой части") << comma;
    }

    // The last digit one up (within the base) is a wrong digit there.
    std::string wrong = exercise.Answer;
    const std::size_t point = exercise.Answer.find('.');
    const int raised = (DigitValue(wrong.back()) + 1) % exercise.ToBase;
    wrong.back() = DigitSymbol(raised);
    const TVerdict verdict = CheckAnswer(wrong, exercise);
    EXPECT_EQ(verdict.Kind, TVerdictKind::WrongDigit) << wrong;
    EXPECT_EQ(verdict.Part,
              point == std::string::npos ? TNumberPart::Whole : TNumberPart::Fraction);
    EXPECT_EQ(verdict.Digit, point == std::string::npos ? exercise.Answer.size()
                                                        : exercise.Answer.size() - point - 1);
    // Named after the point typed.
    if (point != std::string::npos) {
        std::replace(wrong.begin(), wrong.end(), '.', ',');
        EXPECT_TRUE(VerdictText(CheckAnswer(wrong, exercise)).ends_with("-я цифра после запятой"))
            << wrong;
    }
}

// Each step of a decimal expansion once: no two neighbours alike around " = ".
void CheckEachStepOnce(const TExercise& exercise)
{
    const std::string line = PlaceValueSumLine(exercise, ",");
    std::string previous;
    for (std::size_t from = 0;;) {
        const std::size_t to = line.find(" = ", from);
        const std::string step = line.substr(from, to == std::string::npos ? to : to - from);
        EXPECT_NE(step, previous) << line;
        previous = step;
        if (to == std::string::npos)
            break;
        from = to + 3;
    }
}

void CheckExercise(const TExercise& exercise, TExerciseKind kind, TExerciseLevel level)
{
    ASSERT_EQ(exercise.Kind, kind);
    ASSERT_EQ(exercise.Level, level);
    ASSERT_TRUE(KindUses(kind, exercise.FromBase, exercise.ToBase));
    EXPECT_EQ(exercise.Number.find('.') != std::string::npos, level == TExerciseLevel::Fraction);

    const mpq_class value = ValueOf(exercise.Number, exercise.FromBase);
    // The number in its plain form: the digits of its own value.
    EXPECT_EQ(ReferenceAnswer(value, exercise.FromBase, 0), exercise.Number);
    // Neither 0, 1 nor a base other than ten (10 itself is a number like others).
    for (int trivial : {0, 1, exercise.FromBase, exercise.ToBase}) {
        if (trivial != 10 || kind == TExerciseKind::Groups) {
            EXPECT_NE(value, trivial);
        }
    }

    EXPECT_EQ(exercise.Answer, ReferenceAnswer(value, exercise.ToBase, exercise.CutDigits));
    // Nothing trivial to find: some digit of the answer is not zero.
    EXPECT_NE(exercise.Answer.find_first_not_of("0."), std::string::npos) << exercise.Answer;
    EXPECT_EQ(Ends(value, exercise.ToBase), !exercise.IsCut());
    EXPECT_GE(exercise.CutDigits, 0);
    EXPECT_LE(DigitCount(exercise.Answer), static_cast<std::size_t>(MaxExerciseDigits));
    EXPECT_LE(DigitCount(exercise.Number), static_cast<std::size_t>(MaxExerciseDigits));

    CheckTheChecker(exercise);
    if (kind == TExerciseKind::ToDecimal) {
        CheckExpansion(exercise, value);
        CheckEachStepOnce(exercise);
    }
    if (kind == TExerciseKind::Groups)
        CheckGroups(exercise);
}

// Ten different exercises, in different bases (directions for the groups).
void CheckVariety(const std::vector<TExercise>& exercises, TExerciseKind kind)
{
    std::set<std::tuple<int, int, std::string>> tasks;
    std::set<int> bases;
    std::set<std::pair<int, int>> directions;
    for (const TExercise& exercise : exercises) {
        tasks.insert({exercise.FromBase, exercise.ToBase, exercise.Number});
        bases.insert(kind == TExerciseKind::FromDecimal ? exercise.ToBase : exercise.FromBase);
        directions.insert({exercise.FromBase, exercise.ToBase});
    }
    EXPECT_EQ(tasks.size(), static_cast<std::size_t>(ExercisesPerVariant));
    if (kind == TExerciseKind::Groups)
        EXPECT_EQ(directions.size(), 4u);
    else
        EXPECT_EQ(bases.size(), static_cast<std::size_t>(ExercisesPerVariant));
}

class EveryVariant : public ::testing::TestWithParam<std::tuple<TExerciseKind, TExerciseLevel>>
{
};

TEST_P(EveryVariant, HasExactAnswers)
{
    const auto [kind, level] = GetParam();
    int cut = 0;
    for (int variant = MinVariant; variant <= MaxVariant; ++variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        const std::vector<TExercise> exercises = VariantExercises(variant, kind, level);
        ASSERT_EQ(exercises.size(), static_cast<std::size_t>(ExercisesPerVariant));
        for (const TExercise& exercise : exercises) {
            SCOPED_TRACE(exercise.Number + " from " + std::to_string(exercise.FromBase) + " to " +
                         std::to_string(exercise.ToBase));
            CheckExercise(exercise, kind, level);
            cut += exercise.IsCut() ? 1 : 0;
            if (HasFailure())
                return;
        }
        CheckVariety(exercises, kind);
        if (HasFailure())
            return;
    }
    // Whole numbers and the groups always end; the fractions from and into
    // decimal set both kinds of exercise.
    const bool mixed = level == TExerciseLevel::Fraction && kind != TExerciseKind::Groups;
    const int all = (MaxVariant - MinVariant + 1) * ExercisesPerVariant;
    if (mixed) {
        EXPECT_GT(cut, all / 5);
        EXPECT_LT(cut, all * 4 / 5);
    } else {
        EXPECT_EQ(cut, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndLevels, EveryVariant,
    ::testing::Combine(::testing::Values(TExerciseKind::FromDecimal, TExerciseKind::ToDecimal,
                                         TExerciseKind::Groups),
                       ::testing::Values(TExerciseLevel::Whole, TExerciseLevel::Fraction)));

} // namespace
