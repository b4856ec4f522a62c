// Every task of every variant of every task kind and level against exact
// arithmetic done here with GMP from the task's data alone: its answer, the
// bounds its kind keeps to, the answer reader on the answer itself, and its
// line and solution.

#include "exercises/kindtable.h"
#include "task_reference.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace radix;
// The bounds each kind keeps to.
void CheckBounds(const TTask& task)
{
    const auto numbersOf = [](const auto& kindTask) { return kindTask.Numbers; };
    if (std::holds_alternative<TSumTask>(task) || std::holds_alternative<TCompareTask>(task)) {
        const std::vector<TNumeral> numbers = std::holds_alternative<TSumTask>(task)
                                                  ? numbersOf(std::get<TSumTask>(task))
                                                  : numbersOf(std::get<TCompareTask>(task));
        EXPECT_GE(numbers.size(), std::holds_alternative<TSumTask>(task) ? 2u : 3u);
        EXPECT_LE(numbers.size(), 3u);
        for (const TNumeral& number : numbers)
            EXPECT_TRUE(number.Base == 2 || number.Base == 8 || number.Base == 16);
        if (const auto* sum = std::get_if<TSumTask>(&task)) {
            EXPECT_EQ(sum->Operations.size() + 1, numbers.size());
            // Only whole numbers are subtracted.
            if (sum->Level == TExerciseLevel::Fraction) {
                EXPECT_EQ(std::ranges::count(sum->Operations, TOperation::Subtract), 0);
            }
        }
    } else if (const auto* arithmetic = std::get_if<TArithmeticTask>(&task)) {
        EXPECT_TRUE(arithmetic->Base == 2 || arithmetic->Base == 8 || arithmetic->Base == 16);
    } else if (const auto* anyBase = std::get_if<TAnyBaseTask>(&task)) {
        EXPECT_NE(anyBase->Number.Base, 10);
        EXPECT_NE(anyBase->Base, 10);
        EXPECT_NE(anyBase->Base, anyBase->Number.Base);
        EXPECT_EQ(anyBase->Level == TExerciseLevel::Fraction,
                  anyBase->Number.Digits.find('.') != std::string::npos);
        EXPECT_TRUE(anyBase->CutDigits == 0 ||
                    (anyBase->CutDigits >= 3 && anyBase->CutDigits <= 5));
        EXPECT_LE(anyBase->Answer.size(), std::size_t{MaxExerciseDigits} + 1);
    } else if (const auto* count = std::get_if<TCountDigitsTask>(&task)) {
        EXPECT_LE(count->Terms.size(), 3u);
        for (const TPowerTerm& term : count->Terms)
            EXPECT_LE(term.Exponent, 3000);
        EXPECT_NE(count->Answer, "0");
        // Up to 36 a base with digit characters, past it a power of a smaller one.
        EXPECT_NE(count->Base, 10);
        if (count->Base > 36) {
            EXPECT_TRUE(std::ranges::any_of(std::vector<int>{2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 15},
                                            [&](int root) {
                                                long long power = root;
                                                while (power < count->Base)
                                                    power *= root;
                                                return power == count->Base;
                                            }))
                << count->Base;
        }
        if (count->Question == TCountQuestion::AboveNine) {
            EXPECT_GT(count->Base, 10);
        }
        if (count->Question != TCountQuestion::Digit) {
            EXPECT_EQ(count->Digit, 0);
        }
    } else if (const auto* endings = std::get_if<TEndingsTask>(&task)) {
        EXPECT_FALSE(endings->Answer.empty());
    } else if (const auto* roman = std::get_if<TRomanTask>(&task)) {
        const bool sum =
            roman->Form == TRomanForm::SumToRoman || roman->Form == TRomanForm::SumToDecimal;
        EXPECT_EQ(roman->Numbers.size(), sum ? 2u : 1u);
        // Every numeral shown is a standard record.
        if (roman->Form != TRomanForm::ToRoman) {
            for (const std::string& numeral : roman->Numbers)
                EXPECT_TRUE(reference::taskdetail::StandardRomanValue(numeral)) << numeral;
        }
        // A Roman answer is taken in small letters too; a decimal one in digits alone.
        if (roman->Form == TRomanForm::ToRoman || roman->Form == TRomanForm::SumToRoman) {
            std::string small = roman->Answer;
            std::ranges::transform(small, small.begin(), [](char c) { return c | 0x20; });
            EXPECT_TRUE(CheckTaskAnswer(small, task).IsRight()) << small;
        } else {
            const std::string asRoman =
                reference::taskdetail::GreedyRoman(std::stoi(roman->Answer));
            EXPECT_FALSE(CheckTaskAnswer(asRoman, task).IsRight()) << asRoman;
        }
    } else if (const auto* ip = std::get_if<TIpTask>(&task)) {
        if (ip->Question == TIpQuestion::CountAddresses) {
            // Some addresses of the network, not all.
            EXPECT_GE(ip->MaskLength, 22);
            EXPECT_LE(ip->MaskLength, 29);
            EXPECT_GT(mpz_class(ip->Answer), 0);
            EXPECT_LT(mpz_class(ip->Answer), gmptesting::Power(2, 32 - ip->MaskLength));
        } else if (ip->Question != TIpQuestion::Network) {
            // The other bound differs, so the bound asked tells the masks apart.
            TIpTask other = *ip;
            other.Question = ip->Question == TIpQuestion::LeastMaskByte
                                 ? TIpQuestion::GreatestMaskByte
                                 : TIpQuestion::LeastMaskByte;
            const auto otherBound = reference::TaskAnswer(TTask(other));
            ASSERT_TRUE(otherBound);
            EXPECT_NE(otherBound->Answer, ip->Answer);
            EXPECT_GE(ip->Byte, 1);
        } else {
            EXPECT_NE(ip->MaskLength % 8, 0);
        }
    } else if (const auto* choice = std::get_if<TChoiceTask>(&task)) {
        ASSERT_EQ(choice->Options.size(), 4u);
        EXPECT_NE(choice->Bounds[0].Base, choice->Bounds[1].Base);
        for (const TNumeral& option : choice->Options) {
            EXPECT_EQ(option.Base, choice->Options.front().Base);
            EXPECT_NE(option.Base, choice->Bounds[0].Base);
            EXPECT_NE(option.Base, choice->Bounds[1].Base);
            EXPECT_LE(option.Digits.size(), 8u);
        }
        // A bound itself is among the options.
        EXPECT_TRUE(std::ranges::any_of(choice->Options, [&](const TNumeral& option) {
            const mpz_class value(option.Digits, option.Base);
            return value == mpz_class(choice->Bounds[0].Digits, choice->Bounds[0].Base) ||
                   value == mpz_class(choice->Bounds[1].Digits, choice->Bounds[1].Base);
        }));
    } else if (const auto* order = std::get_if<TOrderTask>(&task)) {
        EXPECT_GE(order->Numbers.size(), 3u);
        EXPECT_LE(order->Numbers.size(), 4u);
        for (std::size_t i = 0; i < order->Numbers.size(); ++i) {
            const int base = order->Numbers[i].Base;
            EXPECT_TRUE(base == 2 || base == 8 || base == 10 || base == 16);
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(base, order->Numbers[j].Base);
        }
    } else if (const auto* unknown = std::get_if<TUnknownDigitTask>(&task)) {
        EXPECT_GE(unknown->Numbers.size(), 2u);
        EXPECT_LE(unknown->Numbers.size(), 3u);
        std::vector<int> bases;
        for (const TNumeral& numeral : unknown->Numbers) {
            EXPECT_GE(numeral.Base, 9);
            EXPECT_LE(numeral.Base, 36);
            EXPECT_NE(numeral.Base, 10);
            EXPECT_EQ(std::ranges::count(numeral.Digits, 'x'), 1);
            EXPECT_LE(std::ranges::count(numeral.Digits, 'y'), 1);
            EXPECT_NE(numeral.Digits.front(), 'x');
            EXPECT_NE(numeral.Digits.front(), 'y');
            if (std::ranges::find(bases, numeral.Base) == bases.end())
                bases.push_back(numeral.Base);
        }
        EXPECT_LE(bases.size(), 2u);
    } else if (const auto* algorithm = std::get_if<TAlgorithmTask>(&task)) {
        EXPECT_TRUE(
            algorithm->Rule.Base == 2 ||
            (algorithm->Rule.Base == 3 && algorithm->Rule.Family == TAlgorithmFamily::Thirds));
        EXPECT_GE(algorithm->Bound, 30u);
        EXPECT_LE(algorithm->Bound, 300u);
        // The answer is above the bound where it is R; N's R is above it.
        EXPECT_GT(reference::taskdetail::ReferenceResult(algorithm->Rule, algorithm->Number),
                  algorithm->Bound);
    }
}

// A task as a pupil reads it: a sentence beginning with a capital letter (or
// an expression beginning with a number), its line with the answer ending in
// "Ответ: X" where it asks a question, and its page's question without any
// "Ответ" of its own, for the page gives it one answer line.
void CheckWording(const TTask& task, const std::string& line)
{
    const std::string text = TaskText(task, "", false);
    const auto first = static_cast<unsigned char>(text.front());
    const bool smallLatin = first >= 'a' && first <= 'z';
    // Small Cyrillic letters: а..п (D0 B0..BF), р..я (D1 80..8F), ё (D1 91).
    const auto second = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
    const bool smallCyrillic =
        (first == 0xD0 && second >= 0xB0) || (first == 0xD1 && (second <= 0x8F || second == 0x91));
    ASSERT_FALSE(smallLatin || smallCyrillic) << line;
    // A cut answer says it is not rounded.
    if (line.find("(до ") != std::string::npos) {
        ASSERT_NE(line.find("без округления"), std::string::npos) << line;
    }
    // Every fraction of the solution in lowest terms, none over 1.
    static const std::regex fraction(R"((\d+)/(\d+))");
    const std::string solution = TaskSolutionText(task, ",");
    for (auto match = std::sregex_iterator(solution.begin(), solution.end(), fraction);
         match != std::sregex_iterator(); ++match) {
        const mpz_class numerator((*match)[1].str());
        const mpz_class denominator((*match)[2].str());
        ASSERT_EQ(gcd(numerator, denominator), 1) << match->str() << "\n" << solution;
        ASSERT_NE(denominator, 1) << match->str() << "\n" << solution;
    }
    const std::string page = ItemPageLine(1, TItem(task), "");
    ASSERT_EQ(page.find("Ответ:"), std::string::npos) << page;
    if (page != TaskLine(1, task, "", false)) {
        ASSERT_NE(line.find(" Ответ: " + TaskAnswerText(task, "")), std::string::npos) << line;
    }
}

struct TKindLevel
{
    std::string Name;
    TExerciseKind Kind;
    TExerciseLevel Level;
};

// Test names and messages show the case's name.
void PrintTo(const TKindLevel& value, std::ostream* out)
{
    *out << value.Name;
}

class EveryTaskVariant : public testing::TestWithParam<TKindLevel>
{
};

TEST_P(EveryTaskVariant, agreesWithGmp)
{
    for (int variant = MinVariant; variant <= MaxVariant; ++variant) {
        for (const TTask& task : VariantTasks(variant, GetParam().Kind, GetParam().Level)) {
            const std::string line = TaskLine(1, task, "", true);
            const std::optional<reference::TTaskAnswer> answer = reference::TaskAnswer(task);
            ASSERT_TRUE(answer) << variant << ": " << line;
            ASSERT_EQ(TaskKeyOf(task).Answer, answer->Answer) << variant << ": " << line;
            if (const auto* unknown = std::get_if<TUnknownDigitTask>(&task)) {
                ASSERT_EQ(unknown->Digit, answer->Digit) << line;
                ASSERT_EQ(unknown->SecondDigit, answer->SecondDigit) << line;
            }
            if (const auto* algorithm = std::get_if<TAlgorithmTask>(&task)) {
                ASSERT_EQ(algorithm->Number, answer->Number) << line;
            }
            CheckBounds(task);
            ASSERT_TRUE(CheckTaskAnswer(TaskKeyOf(task).Answer, task).IsRight()) << line;
            ASSERT_NE(line.find(TaskAnswerText(task, "")), std::string::npos) << line;
            ASSERT_NE(TaskSolutionText(task, ",").find(TaskAnswerText(task, ",")),
                      std::string::npos)
                << line;
            CheckWording(task, line);
        }
    }
}

// No unknown-digit task is set that every value of its unknowns, or none,
// answers: at least one makes the sum a multiple and at least one does not.
// The variants set every form: two bases, three operands, the greatest x,
// two unknowns, the letters of base 36.
TEST(EveryUnknownDigitVariant, hasValuesThatWorkAndValuesThatDoNot)
{
    int twoBases = 0, threeOperands = 0, greatest = 0, twoUnknowns = 0, base36 = 0;
    for (int variant = MinVariant; variant <= MaxVariant; ++variant) {
        for (const TTask& task :
             VariantTasks(variant, TExerciseKind::UnknownDigit, TExerciseLevel::Whole)) {
            const auto& unknown = std::get<TUnknownDigitTask>(task);
            const reference::taskdetail::TUnknownTrials trials =
                reference::taskdetail::UnknownTrials(unknown);
            ASSERT_FALSE(trials.Multiples.empty())
                << variant << ": " << TaskLine(1, task, "", true);
            ASSERT_LT(trials.Multiples.size(), static_cast<std::size_t>(trials.Tried))
                << variant << ": " << TaskLine(1, task, "", true);
            twoBases += std::ranges::any_of(unknown.Numbers, [&](const TNumeral& numeral) {
                return numeral.Base != unknown.Numbers[0].Base;
            });
            threeOperands += unknown.Numbers.size() == 3;
            greatest += unknown.Greatest;
            twoUnknowns += unknown.SecondDigit >= 0;
            base36 += std::ranges::any_of(unknown.Numbers, [](const TNumeral& numeral) {
                return numeral.Base == 36 && numeral.Digits.find('Z') != std::string::npos;
            });
        }
    }
    for (int seen : {twoBases, threeOperands, greatest, twoUnknowns, base36})
        EXPECT_GT(seen, 100);
}

// Every task kind at every level it has, from the kind table.
std::vector<TKindLevel> TaskKindLevels()
{
    std::vector<TKindLevel> cases;
    for (const TKindRow& row : KindTable()) {
        if (row.Family != TKindFamily::Task)
            continue;
        for (TExerciseLevel level : KindLevels(row.Kind)) {
            std::string name(row.Option);
            std::erase(name, '-');
            cases.push_back({name + (level == TExerciseLevel::Fraction ? "WithFractions" : ""),
                             row.Kind, level});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Tasks, EveryTaskVariant, testing::ValuesIn(TaskKindLevels()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
