#pragma once

#include <stdexcept>
#include <string>

namespace radix {

// An input or arithmetic failure of a conversion command. The message carries
// no final point; the window's error display adds it. Message() holds it
// whole, also when the quoted text holds a NUL character, where what() ends.
class TConversionError : public std::runtime_error
{
public:
    explicit TConversionError(std::string message)
        : std::runtime_error(message), MessageText(std::move(message))
    {
    }

    const std::string& Message() const noexcept { return MessageText; }

private:
    std::string MessageText;
};

} // namespace radix
