#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace radix {

// One line of a stream, without its end (LF or CR LF).
struct TInputLine
{
    std::string Text;         // the whole line; empty when it is too long
    bool TooLong = false;     // longer than the reader holds whole
    std::string Head;         // of a too long line: its first bytes
    std::string Tail;         // of a too long line: its last bytes
    std::uint64_t Length = 0; // the line's length in bytes
};

// Reads a byte stream line by line in chunks, with memory bounded whatever the
// lengths of its lines: a line up to maxLineBytes is given whole, of a longer
// one only its first and last keptEndBytes are kept. Only "\n" ends a line;
// every other byte, NUL included, belongs to it.
class TLineReader
{
public:
    // Reads up to size bytes into buffer and returns how many it read: 0 at the
    // end of the stream; a negative count (or one above size) is a read error.
    using TReadChunk = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;

    static constexpr std::size_t ChunkBytes = 64 * 1024;

    TLineReader(TReadChunk readChunk, std::size_t maxLineBytes, std::size_t keptEndBytes);

    // Puts the next line into line and returns true; returns false at the end of
    // the stream and after a read error (a line the error cut short is dropped).
    bool NextLine(TInputLine& line);

    // Whether reading stopped on a read error rather than at the end.
    bool Failed() const { return ReadFailed; }

private:
    bool FillBuffer();
    void Append(TInputLine& line, const char* bytes, std::size_t count) const;
    void KeepTail(std::string& tail, const char* bytes, std::size_t count) const;
    void Finish(TInputLine& line) const;
    void MakeTooLong(TInputLine& line) const;

    TReadChunk ReadChunk;
    const std::size_t MaxLineBytes;
    const std::size_t KeptEndBytes;
    std::vector<char> Buffer;
    std::size_t Start = 0; // the unread bytes of Buffer are [Start, End)
    std::size_t End = 0;
    bool Ended = false;
    bool ReadFailed = false;
};

} // namespace radix
