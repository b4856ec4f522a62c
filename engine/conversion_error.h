#pragma once

#include <stdexcept>
#include <string>

namespace radix {

// An input or arithmetic failure of a conversion command. The message carries
// no final point; the window's error display adds it.
class TConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace radix
