#pragma once

// SHA-256 (FIPS 180-4) of a text, for the checksum that a record of a
// pupil's work ends with. The engine takes no libraries, so it has its own.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace radix {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
// The digest in lower-case hexadecimal, 64 characters, as sha256sum prints it.
std::string Sha256Hex(std::string_view bytes);

} // namespace radix
