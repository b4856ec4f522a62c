#pragma once

// The small readers of the texts a person may edit, a plan's and a record's:
// a field without its blanks, and a whole number written alone.

#include <charconv>
#include <optional>
#include <string_view>

namespace radix {

// The text without blanks (space, tab, line ends) at either end.
inline std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The whole decimal number the text is, nothing before or after it.
inline std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace radix
