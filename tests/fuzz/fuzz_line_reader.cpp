// The line reader of standard input: whatever the bytes (long lines, CR, NUL
// and other control bytes), fed in pieces of any size and with a read error at
// any place, it gives the lines a plain split of the whole text gives, holds a
// line whole only up to its limit, and keeps of a longer one its two ends.
//
// Input: four bytes of settings (line limit, kept end, piece sizes, read
// error), then the stream.

#include "commandline/linereader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void Require(bool condition, const char* what)
{
    if (!condition)
        Fail(what);
}

// The lines of text, split at each LF, one CR before it taken off; the last
// piece counts only when it is not empty, or, when lastNeedsEnd, not at all.
std::vector<std::string_view> SplitLines(std::string_view text, bool lastNeedsEnd)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos && lastNeedsEnd)
            break;
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// Pieces of the stream in sizes from a small generator, up to what is asked.
class TPieces
{
public:
    TPieces(std::string_view stream, std::uint8_t seed, int failAfter)
        : stream_(stream), state_(seed | 1u), failAfter_(failAfter)
    {
    }

    std::ptrdiff_t Read(char* buffer, std::size_t size)
    {
        if (failAfter_ >= 0 && pieces_ == failAfter_) {
            refused_ = true;
            return -1;
        }
        ++pieces_;
        state_ = state_ * 1103515245u + 12345u;
        const std::size_t want = 1 + (state_ >> 16) % 97;
        const std::size_t count = std::min({want, size, stream_.size() - given_});
        stream_.copy(buffer, count, given_);
        given_ += count;
        return static_cast<std::ptrdiff_t>(count);
    }

    // The bytes given before a read error, or the whole stream.
    std::string_view Given() const { return stream_.substr(0, given_); }
    bool Refused() const { return refused_; }

private:
    std::string_view stream_;
    std::uint32_t state_;
    const int failAfter_;
    int pieces_ = 0;
    std::size_t given_ = 0;
    bool refused_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const std::size_t maxLine = data[0];
    const std::size_t kept = data[1] % 64;
    const std::uint8_t seed = data[2];
    const int failAfter = (data[3] & 0x80) != 0 ? data[3] & 0x7F : -1;
    const std::string_view stream(reinterpret_cast<const char*>(data + 4), size - 4);

    TPieces pieces(stream, seed, failAfter);
    radix::TLineReader reader(
        [&pieces](char* buffer, std::size_t count) { return pieces.Read(buffer, count); }, maxLine,
        kept);
    std::vector<radix::TInputLine> lines;
    radix::TInputLine line;
    while (reader.NextLine(line)) {
        // The memory a line holds stays within the limits, whatever came before.
        Require(line.Text.size() <= maxLine, "line held beyond its limit");
        Require(line.Text.capacity() <= 2 * (maxLine + 1) + 64,
                "line buffer grew beyond its limit");
        Require(line.Head.size() <= kept && line.Tail.size() <= kept, "ends longer than kept");
        Require(line.Tail.capacity() <= 8 * (kept + 1) + 64, "tail buffer grew beyond its limit");
        lines.push_back(line);
    }
    Require(!reader.NextLine(line), "a line after the end");

    Require(reader.Failed() == pieces.Refused(), "read error not reported");
    const std::vector<std::string_view> expected = SplitLines(pieces.Given(), pieces.Refused());
    Require(lines.size() == expected.size(), "number of lines");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const radix::TInputLine& got = lines[i];
        const std::string_view want = expected[i];
        Require(got.Length == want.size(), "line length");
        Require(got.TooLong == (want.size() > maxLine), "too long or not");
        if (!got.TooLong) {
            Require(got.Text == want && got.Head.empty() && got.Tail.empty(), "whole line");
            continue;
        }
        const std::size_t end = std::min(kept, want.size());
        Require(got.Text.empty(), "too long line held");
        Require(got.Head == want.substr(0, end), "head of a too long line");
        Require(got.Tail == want.substr(want.size() - end), "tail of a too long line");
    }
    return 0;
}
