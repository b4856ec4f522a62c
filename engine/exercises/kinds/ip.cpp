/*
 * Sets, words, solves and checks exam tasks on IPv4 addresses and masks, each address held as one
 * 32-bit number whose leftmost byte is the highest. DrawIpTask picks one of three forms and hands
 * its numbers to NetworkTask, MaskByteTask or CountAddressesTask, which check them and store the
 * answer as text. The question and the solution are later worked out again from the stored fields,
 * so they rely on the limits those three functions enforce. The mask and counting helpers serve
 * both the answer and the solution, which keeps the two in agreement.
 */
#include "exercises/kinds/ip.h"

#include "exercises/tasks/taskanswers.h"
#include "exercises/tasks/tasktexts.h"
#include "numbers/digits.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <vector>

namespace radix {
namespace {

using TWord = std::uint32_t;

using tasks::Joined;

// Indexed by TIpTask::Byte, from 0 on the left, and in the genitive to fit the sentence in
// TaskQuestion.
constexpr const char* ByteOrdinals[] = {"первого", "второго", "третьего", "четвёртого"};

// Byte 0 is shifted down by 24 bits and byte 3 by none, so byte must be 0 to 3: a 4 would make the
// shift negative.
int ByteOf(TWord value, int byte)
{
    return static_cast<int>((value >> (24 - 8 * byte)) & 0xFFu);
}

// "11100000.10000000.01110000.10001110", the bits from `from` up to `to`
// (counted from the left from 0) written as `mark`.
std::string BitsText(TWord value, int from = 0, int to = 0, char mark = '?')
{
    // With the default from and to the marked range is empty and the plain bits come out. A full
    // line has 35 characters, so byte b starts at 9·b, which MaskByteSolution uses to cut one byte
    // out.
    std::string text;
    for (int bit = 0; bit < 32; ++bit) {
        if (bit > 0 && bit % 8 == 0)
            text += '.';
        text += bit >= from && bit < to ? mark : ((value >> (31 - bit)) & 1u) != 0 ? '1' : '0';
    }
    return text;
}

// The counts of ones of the masks that give the network of the host, in
// increasing order: they run from the network's last one to the host's next.
std::vector<int> MaskLengths(TWord host, TWord network)
{
    std::vector<int> lengths;
    for (int ones = 0; ones <= 32; ++ones)
        if ((host & MaskOf(ones)) == network)
            lengths.push_back(ones);
    return lengths;
}

std::uint64_t Choose(int n, int k)
{
    // After step i the result is the number of ways to choose i out of n − k + i, so each division
    // is exact as long as the product comes first. For 2 out of 5 it goes 1·4/1 = 4, then 4·5/2 =
    // 10. For k = 0 the loop is skipped and the result is 1.
    std::uint64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return result;
}

// "1 бит", "2 бита", "5 битов".
std::string BitsPhrase(int count)
{
    const int last = count % 10;
    // 11 to 14 take the plural whatever their last digit: 12 gives "битов", while 22 gives "бита".
    const bool teen = count % 100 >= 11 && count % 100 <= 14;
    const char* word = teen || last == 0 || last >= 5 ? "битов" : last == 1 ? "бит" : "бита";
    return std::to_string(count) + " " + word;
}

// The addresses of a counting task: the ones (or zeros) of the bits all of
// them share, and the counts k of ones (or zeros) among the free bits that
// give the property.
struct TAddressCount
{
    int Fixed = 0;
    std::vector<int> Counts;
    std::uint64_t Addresses = 0;
};

TAddressCount CountOf(const TIpTask& task)
{
    const int free = 32 - task.MaskLength;
    const int ones = std::popcount(task.Address);
    TAddressCount count;
    count.Fixed = task.CountOnes ? ones : task.MaskLength - ones;
    for (int k = 0; k <= free; ++k) {
        // Comparing with Divisible serves both forms of the question. A sum of 0 counts as
        // divisible.
        if (((count.Fixed + k) % task.Divisor == 0) == task.Divisible) {
            count.Counts.push_back(k);
            count.Addresses += Choose(free, k);
        }
    }
    return count;
}

std::string PropertyText(const TIpTask& task)
{
    // Shared by the question and the solution, so both name the property in the same words.
    return std::string(task.Divisible ? "" : "не ") + "кратно " + std::to_string(task.Divisor);
}

// A row of bits under the others: a sign column, the bits, and the address
// in decimal where there is one.
std::string BitsRow(std::string_view sign, const std::string& bits, const std::string& decimal = "")
{
    return std::string(sign) + " " + bits + (decimal.empty() ? "" : "  " + decimal) + "\n";
}

std::string NetworkSolution(const TIpTask& task)
{
    const TWord mask = MaskOf(task.MaskLength);
    const TWord network = task.Address & mask;
    return "Адрес сети = IP-адрес узла ∧ маска, бит за битом:\n" +
           BitsRow(" ", BitsText(task.Address), AddressText(task.Address)) +
           BitsRow("∧", BitsText(mask), AddressText(mask)) +
           BitsRow("=", BitsText(network), AddressText(network)) + "Ответ: " + task.Answer + "\n";
}

std::string MaskByteSolution(const TIpTask& task)
{
    // Never empty for a task from MaskByteTask, which front() and back() below depend on.
    const std::vector<int> lengths = MaskLengths(task.Address, task.Network);
    const bool greatest = task.Question == TIpQuestion::GreatestMaskByte;
    const TWord mask = MaskOf(greatest ? lengths.back() : lengths.front());
    const int value = ByteOf(mask, task.Byte);
    // Skips the eight bits and the point of each byte before the one asked.
    std::string bits = BitsText(mask).substr(static_cast<std::size_t>(9 * task.Byte), 8);
    return "Бит сети = бит узла ∧ бит маски. Узел, сеть и маска:\n" +
           BitsRow(" ", BitsText(task.Address), AddressText(task.Address)) +
           BitsRow(" ", BitsText(task.Network), AddressText(task.Network)) +
           BitsRow(" ", BitsText(MaskOf(lengths.front()), lengths.front(), lengths.back())) +
           "Где бит узла 1, бит маски равен биту сети; в маске\n"
           "сначала единицы, затем нули; ? — может быть 0 или 1.\n" +
           (greatest ? "Наибольшее" : "Наименьшее") + " значение " + std::to_string(task.Byte + 1) +
           "-го байта маски: " + bits + SubscriptNumber(2) + " = " + std::to_string(value) +
           "\nОтвет: " + task.Answer + "\n";
}

std::string CountSolution(const TIpTask& task)
{
    const int free = 32 - task.MaskLength;
    // Has at least one k, since CountAddressesTask requires a count above zero; choices[widest]
    // below needs it.
    const TAddressCount count = CountOf(task);
    const std::string digit = task.CountOnes ? "единиц" : "нулей";
    std::vector<std::string> ks;
    std::vector<std::string> choices;
    std::vector<std::string> values;
    for (int k : count.Counts) {
        ks.push_back(std::to_string(k));
        choices.push_back("C" + SubscriptNumber(free) + SuperscriptNumber(k));
        values.push_back(std::to_string(Choose(free, k)));
    }
    // The term the note explains: the most ways.
    std::size_t widest = 0;
    // The strict comparison keeps the smaller k where two have equally many ways.
    for (std::size_t i = 0; i < count.Counts.size(); ++i)
        if (Choose(free, count.Counts[i]) > Choose(free, count.Counts[widest]))
            widest = i;
    std::string sum = Joined(choices, " + ");
    // With a single k this step would only repeat the answer that follows the sum.
    if (values.size() > 1)
        sum += " = " + Joined(values, " + ");
    return "Маска " + AddressText(MaskOf(task.MaskLength)) + ": единиц " +
           std::to_string(task.MaskLength) + ", свободных битов 32 − " +
           std::to_string(task.MaskLength) + " = " + std::to_string(free) +
           "\nАдрес сети, * — свободные биты:\n" +
           BitsRow(" ", BitsText(task.Address, task.MaskLength, 32, '*'),
                   AddressText(task.Address)) +
           (task.CountOnes ? "Единиц" : "Нулей") +
           " в общих битах: " + std::to_string(count.Fixed) + "\nk — число " + digit +
           " в свободных битах, от 0 до " + std::to_string(free) + "\n" +
           std::to_string(count.Fixed) + " + k " + PropertyText(task) +
           ": k = " + Joined(ks, ", ") + "\nАдресов: " + sum + " = " + task.Answer + "\n" +
           choices[widest] + " — сколькими способами можно выбрать " +
           BitsPhrase(count.Counts[widest]) + " из " + std::to_string(free) +
           "\nОтвет: " + task.Answer + "\n";
}

int DrawPartialMaskLength(TDraw& draw)
{
    // Ones that end inside a byte, past the first one.
    return 8 * draw.Between(1, 3) + draw.Between(1, 7);
}

} // namespace

std::string AddressText(std::uint32_t address)
{
    std::vector<std::string> bytes;
    for (int byte = 0; byte < 4; ++byte)
        bytes.push_back(std::to_string(ByteOf(address, byte)));
    return Joined(bytes, ".");
}

std::uint32_t MaskOf(int ones)
{
    assert(ones >= 0 && ones <= 32);
    // No ones needs a case of its own, because shifting a 32-bit number by 32 is undefined. For 20
    // ones the shift is 12, which gives 255.255.240.0.
    return ones == 0 ? 0u : ~TWord{0} << (32 - ones);
}

TIpTask NetworkTask(std::uint32_t host, int maskLength)
{
    tasks::Require(maskLength >= 1 && maskLength <= 31, "a mask of 1 to 31 ones");
    TIpTask task;
    task.Question = TIpQuestion::Network;
    task.Address = host;
    task.MaskLength = maskLength;
    // The whole host stays in Address, since the question shows it; only the answer is masked.
    task.Answer = AddressText(host & MaskOf(maskLength));
    return task;
}

TIpTask MaskByteTask(std::uint32_t host, std::uint32_t network, int byte, bool greatest)
{
    tasks::Require(byte >= 0 && byte <= 3, "a byte from 0 to 3");
    tasks::Require(network != host && network != 0, "a network other than the host and 0.0.0.0");
    const std::vector<int> lengths = MaskLengths(host, network);
    // Must come before front() and back(), which are undefined on an empty list.
    tasks::Require(!lengths.empty(), "a network some mask gives");
    const int least = ByteOf(MaskOf(lengths.front()), byte);
    const int most = ByteOf(MaskOf(lengths.back()), byte);
    tasks::Require(least != most, "a byte the masks differ in");
    TIpTask task;
    task.Question = greatest ? TIpQuestion::GreatestMaskByte : TIpQuestion::LeastMaskByte;
    task.Address = host;
    task.Network = network;
    task.Byte = byte;
    task.Answer = std::to_string(greatest ? most : least);
    return task;
}

TIpTask CountAddressesTask(std::uint32_t network, int maskLength, bool countOnes, int divisor,
                           bool divisible)
{
    tasks::Require(maskLength >= 16 && maskLength <= 31, "a mask of 16 to 31 ones");
    // CountOf counts the ones of the whole address as fixed, so a one among the host bits would
    // spoil its result.
    tasks::Require((network & ~MaskOf(maskLength)) == 0, "a network address");
    tasks::Require(divisor >= 2 && divisor <= 9, "a divisor from 2 to 9");
    TIpTask task;
    task.Question = TIpQuestion::CountAddresses;
    task.Address = network;
    task.MaskLength = maskLength;
    task.CountOnes = countOnes;
    task.Divisor = divisor;
    task.Divisible = divisible;
    // CountOf reads the task's fields, so they are all set by now.
    const TAddressCount count = CountOf(task);
    // The upper bound is the number of all addresses in the network, 2 to the power of the free
    // bits.
    tasks::Require(count.Addresses > 0 && count.Addresses < std::uint64_t{1} << (32 - maskLength),
                   "some addresses of the network but not all");
    task.Answer = std::to_string(count.Addresses);
    return task;
}

TIpTask DrawIpTask(TDraw& draw, TExerciseLevel /*level*/)
{
    const int form = draw.Between(0, 2);
    TWord host = static_cast<TWord>(draw.Between(1, 223)) << 24 |
                 static_cast<TWord>(draw.Between(std::uint64_t{0}, std::uint64_t{0xFFFFFF}));
    if (form == 0)
        return NetworkTask(host, DrawPartialMaskLength(draw));
    if (form == 1) {
        // Zeros of the host just past the mask let it be longer.
        const int ones = DrawPartialMaskLength(draw);
        const int zeros = draw.Between(1, 3);
        // Clears the host's bits from ones up to ones + zeros: for 20 and 2, bits 20 and 21, so
        // that masks of 20, 21 and 22 ones give the same network. The sum can reach 34, hence the
        // cut to 32, the most MaskOf takes.
        host &= ~(MaskOf(std::min(32, ones + zeros)) & ~MaskOf(ones));
        const TWord network = host & MaskOf(ones);
        const std::vector<int> lengths = MaskLengths(host, network);
        // The exam asks of the bytes past the first.
        std::vector<int> bytes;
        // Comparing the shortest and the longest mask is enough, as the bytes of the others lie
        // between theirs.
        for (int byte = 1; byte < 4; ++byte)
            if (ByteOf(MaskOf(lengths.front()), byte) != ByteOf(MaskOf(lengths.back()), byte))
                bytes.push_back(byte);
        // Bit number ones is cleared, so masks of ones and ones + 1 both fit. That bit is at least
        // the ninth from 0, so a byte past the first differs.
        tasks::Require(!bytes.empty(), "a byte past the first that the masks differ in");
        const int byte =
            bytes[static_cast<std::size_t>(draw.Between(0, static_cast<int>(bytes.size()) - 1))];
        return MaskByteTask(host, network, byte, draw.Chance(1, 2));
    }
    // Leaves 3 to 10 free bits. The property may still hold for none of the addresses: 11 fixed
    // ones and 3 free bits give 11 to 14, with no multiple of 5, and CountAddressesTask refuses
    // that.
    const int ones = draw.Between(22, 29);
    const bool countOnes = draw.Chance(2, 3);
    const int divisor = draw.Between(2, 5);
    return CountAddressesTask(host & MaskOf(ones), ones, countOnes, divisor, draw.Chance(1, 2));
}

std::string TaskQuestion(const TIpTask& task, std::string_view /*separator*/)
{
    switch (task.Question) {
    case TIpQuestion::Network:
        return "По заданным IP-адресу узла и маске определите адрес сети. IP-адрес узла: " +
               AddressText(task.Address) + " Маска: " + AddressText(MaskOf(task.MaskLength)) +
               ". В ответе укажите адрес сети в виде четырёх десятичных чисел, разделённых "
               "точками.";
    case TIpQuestion::LeastMaskByte:
    case TIpQuestion::GreatestMaskByte:
        return "Для узла с IP-адресом " + AddressText(task.Address) + " адрес сети равен " +
               AddressText(task.Network) + ". Чему равно " +
               (task.Question == TIpQuestion::LeastMaskByte ? "наименьшее" : "наибольшее") +
               " возможное значение " + ByteOrdinals[task.Byte] +
               " слева байта маски? Ответ запишите в виде десятичного числа.";
    case TIpQuestion::CountAddresses:
        return "Сеть задана IP-адресом " + AddressText(task.Address) + " и маской сети " +
               AddressText(MaskOf(task.MaskLength)) +
               ". Сколько в этой сети IP-адресов, для которых количество " +
               (task.CountOnes ? "единиц" : "нулей") + " в двоичной записи IP-адреса " +
               PropertyText(task) + "?";
    }
    return "";
}

std::string TaskText(const TIpTask& task, std::string_view separator, bool withAnswer)
{
    return TaskQuestion(task, separator) +
           " Ответ: " + (withAnswer ? TaskAnswerText(task, separator) : "?");
}

std::string TaskAnswerText(const TIpTask& task, std::string_view /*separator*/)
{
    // The points of an address are no decimal separators, so the separator is left unused.
    return task.Answer;
}

std::string TaskSolutionText(const TIpTask& task, std::string_view /*separator*/)
{
    switch (task.Question) {
    case TIpQuestion::Network:
        return NetworkSolution(task);
    case TIpQuestion::LeastMaskByte:
    case TIpQuestion::GreatestMaskByte:
        return MaskByteSolution(task);
    case TIpQuestion::CountAddresses:
        return CountSolution(task);
    }
    return "";
}

TVerdict CheckTaskAnswer(std::string_view text, const TIpTask& task)
{
    // A network address is text with three points, not a number, so it has a comparison of its
    // own.
    if (task.Question == TIpQuestion::Network)
        return CompareAddress(text, task.Answer);
    // The cast picks the overload for the base type; without it the function would call itself
    // without end.
    return CheckTaskAnswer(text, static_cast<const TTaskKey&>(task));
}

std::string AskedTaskAnswer(const TIpTask& task)
{
    if (task.Question == TIpQuestion::Network)
        return "Введите ответ: адрес сети — четыре числа от 0 до 255 через точку.";
    // The cast leads to the base type's overload here too, as in CheckTaskAnswer.
    return AskedTaskAnswer(static_cast<const TTaskKey&>(task));
}

} // namespace radix
