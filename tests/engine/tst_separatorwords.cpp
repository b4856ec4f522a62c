// Every text that names the decimal separator names the one the number is
// written with: "после запятой" where it is a comma, "после точки" where it
// is a point.

#include "exact/reasontext.h"
#include "exercises/answers.h"
#include "exercises/item.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace radix;

namespace {

struct TSeparatorCase
{
    std::string Separator;
    std::string Word;  // the separator after "до" and "после"
    std::string Other; // the other separator's word, never shown
};

class SeparatorWords : public testing::TestWithParam<TSeparatorCase>
{
protected:
    // The text holds the word after the preposition and never the other one.
    void ExpectNamed(const std::string& text, std::string_view preposition) const
    {
        const std::string named = std::string(preposition) + " " + GetParam().Word;
        EXPECT_NE(text.find(named), std::string::npos) << text;
        EXPECT_EQ(text.find(std::string(preposition) + " " + GetParam().Other), std::string::npos)
            << text;
    }
};

TEST_P(SeparatorWords, InTheWorkingOfANumberWithoutAWholePart)
{
    const std::string number = "0" + GetParam().Separator + "25";
    const TWorking working = WorkOut(number, GetParam().Separator, 2);
    ExpectNamed(LineText(working.Lines().WholeDigits), "до");
}

// 2^-1075 = 5^1075 · 10^-1075: a binary fraction whose one digit lies
// beyond the smallest double's, written exactly.
std::string HalfTheSmallestDouble()
{
    std::string digits = "1"; // lowest digit first
    for (int i = 0; i < 1075; ++i) {
        int carry = 0;
        for (char& digit : digits) {
            const int product = (digit - '0') * 5 + carry;
            digit = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        if (carry)
            digits += static_cast<char>('0' + carry);
    }
    return std::string(digits.rbegin(), digits.rend()) + "e-1075";
}

TEST_P(SeparatorWords, InTheReasonANumberBelowTheSmallestDoubleIsZero)
{
    const std::vector<std::string> lines =
        ReasonLines(ExplainNumber(HalfTheSmallestDouble(), GetParam().Separator, 2));
    ASSERT_FALSE(lines.empty());
    ExpectNamed(lines[0], "после");
}

TEST_P(SeparatorWords, InTheVerdictOnAFractionDigit)
{
    const TExercise exercise = MakeExercise(TExerciseKind::FromDecimal, 10, 2, "0.375");
    ExpectNamed(VerdictText(CheckAnswer("0" + GetParam().Separator + "010", exercise),
                            GetParam().Separator),
                "после");
}

TEST_P(SeparatorWords, InTheSolutionOfAConversionBetweenTwoBases)
{
    ExpectNamed(TaskSolutionText(AnyBaseTask({"21.4", 5}, 7, 3), GetParam().Separator), "после");
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, SeparatorWords,
                         testing::Values(TSeparatorCase{",", "запятой", "точки"},
                                         TSeparatorCase{".", "точки", "запятой"}),
                         [](const testing::TestParamInfo<TSeparatorCase>& info) {
                             return info.param.Separator == "," ? std::string("comma")
                                                                : std::string("point");
                         });

} // namespace
