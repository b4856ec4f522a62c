#pragma once

// IP addresses and network masks, as the exam asks of them: the network
// address of a host and a mask, the least or greatest possible byte of a
// mask from a host and its network, and how many addresses of a network have
// a property of their binary record. A mask is 32 bits, ones first, then
// zeros; a network address is the host's address and the mask bit by bit.

#include "exercises/answers.h"
#include "exercises/tasks/task.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace radix {

enum class TIpQuestion
{
    Network,          // the network address of a host and a mask
    LeastMaskByte,    // the least possible value of a byte of the mask
    GreatestMaskByte, // the greatest possible one
    CountAddresses,   // the addresses of a network whose record has a property
};

struct TIpTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Ip;
    TIpQuestion Question = TIpQuestion::Network;
    // The host's address (Network, the mask bytes) or the network's (CountAddresses).
    std::uint32_t Address = 0;
    int MaskLength = 0;        // the mask's ones (Network, CountAddresses)
    std::uint32_t Network = 0; // the network address given (the mask bytes)
    int Byte = 0;              // the mask's byte asked, from 0 on the left
    // CountAddresses: the addresses whose count of ones (or of zeros) is
    // divisible by Divisor, or is not.
    bool CountOnes = true;
    int Divisor = 3;
    bool Divisible = false;

    bool operator==(const TIpTask&) const = default;
};

// "224.128.112.0"; and the mask of so many ones, 0..32.
std::string AddressText(std::uint32_t address);
std::uint32_t MaskOf(int ones);

// The answer is the network address, "224.128.112.0". The mask has 1..31 ones.
TIpTask NetworkTask(std::uint32_t host, int maskLength);
// The answer is the byte (0..3) of the least or greatest mask that gives the
// network of the host. Refused where no mask does, where the network is the
// host or 0.0.0.0 (a mask of 32 or no ones would do), and where every such
// mask has the same byte.
TIpTask MaskByteTask(std::uint32_t host, std::uint32_t network, int byte, bool greatest);
// The answer is how many addresses of the network (its host bits zero, the
// mask 16..31 ones) have a count of ones (or zeros) divisible by divisor
// (2..9), or not; refused where none or all of them have.
TIpTask CountAddressesTask(std::uint32_t network, int maskLength, bool countOnes, int divisor,
                           bool divisible);
// One of the three forms.
TIpTask DrawIpTask(TDraw& draw, TExerciseLevel level);

// The question, as a page sets it above its answer line.
std::string TaskQuestion(const TIpTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer.
std::string TaskText(const TIpTask& task, std::string_view separator, bool withAnswer);
// The answer as it is written, its points kept whatever the separator.
std::string TaskAnswerText(const TIpTask& task, std::string_view separator);
// The addresses and masks bit by bit under each other: the conjunction, the
// mask bits forced, or the fixed bits and the count over the free ones.
std::string TaskSolutionText(const TIpTask& task, std::string_view separator);
// A network address (CompareAddress); else a decimal number.
TVerdict CheckTaskAnswer(std::string_view text, const TIpTask& task);
std::string AskedTaskAnswer(const TIpTask& task);

} // namespace radix
