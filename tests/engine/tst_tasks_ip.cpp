// The tasks on IP addresses and masks: fixed tasks of each form with their
// lines, answers and solutions, the data the kind refuses, the answer reader
// on right and wrong answers, and the variants as every machine draws them.

#include "exercises/kindtable.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace radix;

constexpr std::uint32_t Address(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    return a << 24 | b << 16 | c << 8 | d;
}

struct TFixedIpTask
{
    const char* Name;
    std::function<TIpTask()> Make;
    const char* Question;
    const char* Answer;
    const char* Solution;
};

// Test names and messages show the case's name.
void PrintTo(const TFixedIpTask& value, std::ostream* out)
{
    *out << value.Name;
}

const TFixedIpTask FixedTasks[] = {
    // 112 & 240 = 01110000 & 11110000 = 112; the last byte is cut to 0.
    {"network", [] { return NetworkTask(Address(224, 128, 112, 142), 20); },
     "По заданным IP-адресу узла и маске определите адрес сети. IP-адрес узла: 224.128.112.142 "
     "Маска: 255.255.240.0. В ответе укажите адрес сети в виде четырёх десятичных чисел, "
     "разделённых точками.",
     "224.128.112.0",
     "Адрес сети = IP-адрес узла ∧ маска, бит за битом:\n"
     "  11100000.10000000.01110000.10001110  224.128.112.142\n"
     "∧ 11111111.11111111.11110000.00000000  255.255.240.0\n"
     "= 11100000.10000000.01110000.00000000  224.128.112.0\n"
     "Ответ: 224.128.112.0\n"},
    // 143 & 254 = 10001111 & 11111110 = 142.
    {"networkInTheLastByte", [] { return NetworkTask(Address(10, 0, 7, 143), 31); },
     "По заданным IP-адресу узла и маске определите адрес сети. IP-адрес узла: 10.0.7.143 "
     "Маска: 255.255.255.254. В ответе укажите адрес сети в виде четырёх десятичных чисел, "
     "разделённых точками.",
     "10.0.7.142", nullptr},
    // 208 = 11010000, 192 = 11000000: the mask's third byte is 11?00000.
    {"leastMaskByte",
     [] { return MaskByteTask(Address(111, 81, 208, 27), Address(111, 81, 192, 0), 2, false); },
     "Для узла с IP-адресом 111.81.208.27 адрес сети равен 111.81.192.0. Чему равно наименьшее "
     "возможное значение третьего слева байта маски? Ответ запишите в виде десятичного числа.",
     "192",
     "Бит сети = бит узла ∧ бит маски. Узел, сеть и маска:\n"
     "  01101111.01010001.11010000.00011011  111.81.208.27\n"
     "  01101111.01010001.11000000.00000000  111.81.192.0\n"
     "  11111111.11111111.11?00000.00000000\n"
     "Где бит узла 1, бит маски равен биту сети; в маске\n"
     "сначала единицы, затем нули; ? — может быть 0 или 1.\n"
     "Наименьшее значение 3-го байта маски: 11000000₂ = 192\n"
     "Ответ: 192\n"},
    {"greatestMaskByte",
     [] { return MaskByteTask(Address(111, 81, 208, 27), Address(111, 81, 192, 0), 2, true); },
     "Для узла с IP-адресом 111.81.208.27 адрес сети равен 111.81.192.0. Чему равно наибольшее "
     "возможное значение третьего слева байта маски? Ответ запишите в виде десятичного числа.",
     "224", nullptr},
    // 84 = 01010100, 80 = 01010000: the fourth byte 1111?000, 240 or 248.
    {"greatestLastMaskByte",
     [] { return MaskByteTask(Address(117, 191, 37, 84), Address(117, 191, 37, 80), 3, true); },
     "Для узла с IP-адресом 117.191.37.84 адрес сети равен 117.191.37.80. Чему равно наибольшее "
     "возможное значение четвёртого слева байта маски? Ответ запишите в виде десятичного числа.",
     "248", nullptr},
    // The network's 7 = 00000111 ends its ones at the 16th bit, and the host's third byte
    // 00000001 is lost: masks of 16 to 23 ones, their third byte from 0 to 254.
    {"leastMaskByteZero",
     [] { return MaskByteTask(Address(56, 7, 1, 9), Address(56, 7, 0, 0), 2, false); },
     "Для узла с IP-адресом 56.7.1.9 адрес сети равен 56.7.0.0. Чему равно наименьшее возможное "
     "значение третьего слева байта маски? Ответ запишите в виде десятичного числа.",
     "0", nullptr},
    // 208 = 11010000 kept, 27 = 00011011 lost: masks of 20 to 27 ones, their third byte 240
    // to 255.
    {"leastMaskByteWithTheNextByteLost",
     [] { return MaskByteTask(Address(111, 81, 208, 27), Address(111, 81, 208, 0), 2, false); },
     "Для узла с IP-адресом 111.81.208.27 адрес сети равен 111.81.208.0. Чему равно наименьшее "
     "возможное значение третьего слева байта маски? Ответ запишите в виде десятичного числа.",
     "240", nullptr},
    // 8 ones in the fixed 28 bits: 8 + k not a multiple of 3 for k = 0, 2, 3.
    {"countOnes", [] { return CountAddressesTask(Address(192, 168, 32, 160), 28, true, 3, false); },
     "Сеть задана IP-адресом 192.168.32.160 и маской сети 255.255.255.240. Сколько в этой сети "
     "IP-адресов, для которых количество единиц в двоичной записи IP-адреса не кратно 3?",
     "11",
     "Маска 255.255.255.240: единиц 28, свободных битов 32 − 28 = 4\n"
     "Адрес сети, * — свободные биты:\n"
     "  11000000.10101000.00100000.1010****  192.168.32.160\n"
     "Единиц в общих битах: 8\n"
     "k — число единиц в свободных битах, от 0 до 4\n"
     "8 + k не кратно 3: k = 0, 2, 3\n"
     "Адресов: C₄⁰ + C₄² + C₄³ = 1 + 6 + 4 = 11\n"
     "C₄² — сколькими способами можно выбрать 2 бита из 4\n"
     "Ответ: 11\n"},
    // 24 fixed bits with 12 ones and 12 zeros; 12 + k even for k = 0, 2, 4, 6, 8: half of 256.
    {"countZerosEven",
     [] { return CountAddressesTask(Address(10, 255, 3, 0), 24, false, 2, true); },
     "Сеть задана IP-адресом 10.255.3.0 и маской сети 255.255.255.0. Сколько в этой сети "
     "IP-адресов, для которых количество нулей в двоичной записи IP-адреса кратно 2?",
     "128", nullptr},
    // 23 fixed ones: 23 + k a multiple of 7 only for k = 5 of the 9 free bits.
    {"countOnesOneK",
     [] { return CountAddressesTask(Address(255, 255, 254, 0), 23, true, 7, true); },
     "Сеть задана IP-адресом 255.255.254.0 и маской сети 255.255.254.0. Сколько в этой сети "
     "IP-адресов, для которых количество единиц в двоичной записи IP-адреса кратно 7?",
     "126",
     "Маска 255.255.254.0: единиц 23, свободных битов 32 − 23 = 9\n"
     "Адрес сети, * — свободные биты:\n"
     "  11111111.11111111.1111111*.********  255.255.254.0\n"
     "Единиц в общих битах: 23\n"
     "k — число единиц в свободных битах, от 0 до 9\n"
     "23 + k кратно 7: k = 5\n"
     "Адресов: C₉⁵ = 126\n"
     "C₉⁵ — сколькими способами можно выбрать 5 битов из 9\n"
     "Ответ: 126\n"},
};

class FixedIpTask : public testing::TestWithParam<TFixedIpTask>
{
};

// The question, the line with "?" and with the answer, the answer read back
// as right, and the solution.
TEST_P(FixedIpTask, questionAnswerAndSolution)
{
    const TTask task = GetParam().Make();
    const std::string question = GetParam().Question;
    EXPECT_EQ(ItemPageLine(1, TItem(task), ""), "1. " + question);
    EXPECT_EQ(TaskLine(1, task, "", false), "1. " + question + " Ответ: ?");
    EXPECT_EQ(TaskAnswerText(task, ","), GetParam().Answer);
    EXPECT_EQ(TaskText(task, ",", true), question + " Ответ: " + GetParam().Answer);
    EXPECT_TRUE(CheckTaskAnswer(GetParam().Answer, task).IsRight());
    const std::string solution = TaskSolutionText(task, ",");
    if (GetParam().Solution) {
        EXPECT_EQ(solution, GetParam().Solution);
    }
    EXPECT_TRUE(solution.ends_with("Ответ: " + std::string(GetParam().Answer) + "\n")) << solution;
}

INSTANTIATE_TEST_SUITE_P(Ip, FixedIpTask, testing::ValuesIn(FixedTasks),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(IpTasks, refuseDataWithoutOneAnswer)
{
    const std::vector<std::function<TIpTask()>> refused = {
        [] { return NetworkTask(Address(1, 2, 3, 4), 0); },
        [] { return NetworkTask(Address(1, 2, 3, 4), 32); },
        // 224 = 11100000 has a one where the host's 208 = 11010000 has none: no mask.
        [] { return MaskByteTask(Address(111, 81, 208, 27), Address(111, 81, 224, 0), 2, false); },
        [] { return MaskByteTask(Address(111, 81, 208, 27), Address(111, 81, 208, 27), 3, false); },
        [] { return MaskByteTask(Address(0, 81, 208, 27), 0, 0, false); },
        // Masks of 18 or 19 ones differ in the third byte only.
        [] { return MaskByteTask(Address(111, 81, 208, 27), Address(111, 81, 192, 0), 1, true); },
        [] { return MaskByteTask(Address(111, 81, 208, 27), Address(111, 81, 192, 0), 4, true); },
        // 160 = 10100000 has a one among the 6 free bits: not a network address.
        [] { return CountAddressesTask(Address(192, 168, 32, 160), 26, true, 3, false); },
        [] { return CountAddressesTask(Address(192, 168, 0, 0), 15, true, 3, false); },
        [] { return CountAddressesTask(Address(192, 168, 32, 160), 28, true, 1, true); },
        [] { return CountAddressesTask(Address(192, 168, 32, 160), 28, true, 10, true); },
        // 30 ones and 2 free bits: 30 + k is never a multiple of 9, so no address has it,
        // or every address has the other property.
        [] { return CountAddressesTask(Address(255, 255, 255, 252), 30, true, 9, true); },
        [] { return CountAddressesTask(Address(255, 255, 255, 252), 30, true, 9, false); },
    };
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_THROW(refused[i](), std::invalid_argument) << i;
}

struct TIpAnswerCase
{
    const char* Name;
    std::function<TIpTask()> Make;
    const char* Text;
    const char* Verdict;
};

// Test names and messages show the case's name.
void PrintTo(const TIpAnswerCase& value, std::ostream* out)
{
    *out << value.Name;
}

class IpAnswer : public testing::TestWithParam<TIpAnswerCase>
{
};

TEST_P(IpAnswer, saysWhereItFirstGoesWrong)
{
    EXPECT_EQ(VerdictText(CheckTaskAnswer(GetParam().Text, TTask(GetParam().Make()))),
              GetParam().Verdict);
}

const auto Network = [] { return NetworkTask(Address(224, 128, 112, 142), 20); };
const auto LeastByte = [] {
    return MaskByteTask(Address(111, 81, 208, 27), Address(111, 81, 192, 0), 2, false);
};
const auto Count = [] {
    return CountAddressesTask(Address(192, 168, 32, 160), 28, true, 3, false);
};

constexpr const char* NotAnAddress =
    "Неверно: не адрес — нужны четыре числа от 0 до 255, разделённые точками";

const TIpAnswerCase AnswerCases[] = {
    {"addressRight", Network, "224.128.112.0", "Верно"},
    {"addressWithBlanks", Network, " 224. 128 .112.0 ", "Верно"},
    {"addressLeadingZeros", Network, "224.128.112.000", "Верно"},
    // The host's last byte kept, as if the mask's 0 kept it.
    {"hostByteKept", Network, "224.128.112.142", "Неверно: 4-й байт"},
    // The mask's byte written for the conjunction.
    {"maskByteWritten", Network, "224.128.240.0", "Неверно: 3-й байт"},
    {"theMask", Network, "255.255.240.0", "Неверно: 1-й байт"},
    // 112 | 240, the disjunction.
    {"disjunction", Network, "224.128.240.142", "Неверно: 3-й байт"},
    {"threeBytes", Network, "224.128.112", NotAnAddress},
    {"fiveBytes", Network, "224.128.112.0.0", NotAnAddress},
    {"byteAbove255", Network, "224.128.112.256", NotAnAddress},
    {"fourDigits", Network, "224.128.0112.0", NotAnAddress},
    {"emptyByte", Network, "224..112.0", NotAnAddress},
    {"commas", Network, "224,128,112,0",
     "Неверно: не адрес — «,» на 4-м месте, а нужны четыре числа от 0 до 255, разделённые "
     "точками"},
    {"binary", Network, "11100000.10000000.01110000.00000000", NotAnAddress},
    {"addressEmpty", Network, "  ", "Неверно: ответ пустой"},
    {"leastRight", LeastByte, "192", "Верно"},
    // The greatest for the least.
    {"greatestForLeast", LeastByte, "224", "Неверно: 1-я цифра целой части"},
    // The byte in binary.
    {"byteInBinary", LeastByte, "11000000", "Неверно: 2-я цифра целой части"},
    {"countRight", Count, "11", "Верно"},
    // The network's address and the broadcast one left out.
    {"countWithoutTwo", Count, "9", "Неверно: 1-я цифра целой части"},
    // Every address of the network.
    {"countEvery", Count, "16", "Неверно: 2-я цифра целой части"},
};

INSTANTIATE_TEST_SUITE_P(Ip, IpAnswer, testing::ValuesIn(AnswerCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(IpTasks, askForAnAddressOrANumber)
{
    EXPECT_EQ(AskedAnswer(TItem(TTask(Network()))),
              "Введите ответ: адрес сети — четыре числа от 0 до 255 через точку.");
    EXPECT_EQ(AskedAnswer(TItem(TTask(Count()))),
              "Введите ответ: число в системе с основанием 10.");
}

// The first tasks of a few variants, as every machine draws them; a variant
// draws all three forms.
TEST(IpTasks, drawTheSameTasksEverywhere)
{
    const std::vector<TTask> first = VariantTasks(1, TExerciseKind::Ip, TExerciseLevel::Whole);
    EXPECT_EQ(TaskLine(1, first.front(), "", true),
              "1. Для узла с IP-адресом 22.189.193.214 адрес сети равен 22.189.193.208. Чему "
              "равно наибольшее возможное значение четвёртого слева байта маски? Ответ запишите "
              "в виде десятичного числа. Ответ: 248");
    EXPECT_EQ(TaskLine(2, first[1], "", true),
              "2. Сеть задана IP-адресом 130.77.26.248 и маской сети 255.255.255.248. Сколько в "
              "этой сети IP-адресов, для которых количество нулей в двоичной записи IP-адреса не "
              "кратно 5? Ответ: 7");
    for (int variant : {1, 2, 3}) {
        bool asked[4] = {};
        for (const TTask& task : VariantTasks(variant, TExerciseKind::Ip, TExerciseLevel::Whole))
            asked[static_cast<int>(std::get<TIpTask>(task).Question)] = true;
        EXPECT_TRUE(asked[0] && (asked[1] || asked[2]) && asked[3]) << variant;
    }
}

} // namespace
