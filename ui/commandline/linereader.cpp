/*
 * Cuts a byte stream into lines through one fixed buffer. NextLine takes the unread bytes up to
 * the next LF, refills through FillBuffer when none are left, gathers each run with Append and
 * settles the line with Finish. A line that spans several chunks grows in the caller's TInputLine:
 * whole in Text at first, then as Head and Tail once it passes the limit. The end and error flags
 * are never cleared, so a finished reader stays finished.
 */
#include "commandline/linereader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace radix {

TLineReader::TLineReader(TReadChunk readChunk, std::size_t maxLineBytes, std::size_t keptEndBytes)
    : ReadChunk(std::move(readChunk)), MaxLineBytes(maxLineBytes), KeptEndBytes(keptEndBytes),
      Buffer(ChunkBytes)
{
}

bool TLineReader::NextLine(TInputLine& line)
{
    line.Text.clear();
    line.TooLong = false;
    line.Head.clear();
    line.Tail.clear();
    line.Length = 0;
    bool started = false;
    for (;;) {
        if (Start == End && !FillBuffer()) {
            // "a\nb" still yields "b" at the end of the stream, while "a\n" yields no empty line
            // after "a", because nothing was started.
            if (ReadFailed || !started)
                return false;
            Finish(line); // the last line, without a line end
            return true;
        }
        const char* const from = Buffer.data() + Start;
        const std::size_t available = End - Start;
        const auto* lineEnd = static_cast<const char*>(std::memchr(from, '\n', available));
        const std::size_t count = lineEnd ? static_cast<std::size_t>(lineEnd - from) : available;
        Append(line, from, count);
        started = true;
        Start += count;
        if (lineEnd) {
            ++Start;
            Finish(line);
            return true;
        }
    }
}

bool TLineReader::FillBuffer()
{
    if (Ended || ReadFailed)
        return false;
    const std::ptrdiff_t count = ReadChunk(Buffer.data(), Buffer.size());
    if (count < 0 || static_cast<std::size_t>(count) > Buffer.size()) {
        ReadFailed = true;
        return false;
    }
    if (count == 0) {
        Ended = true;
        return false;
    }
    Start = 0;
    End = static_cast<std::size_t>(count);
    return true;
}

void TLineReader::Append(TInputLine& line, const char* bytes, std::size_t count) const
{
    line.Length += count;
    // Text never holds more than MaxLineBytes + 1 bytes here, so the subtraction cannot wrap. With
    // a limit of 4, "abcd\r" fits whole and Finish strips it to 4 bytes; "abcde" also fits, and
    // Finish then declares it too long.
    if (!line.TooLong) {
        // One byte beyond the limit may still be the CR of a CR LF end.
        const std::size_t room = MaxLineBytes + 1 - line.Text.size();
        if (count <= room) {
            line.Text.append(bytes, count);
            return;
        }
        line.Text.append(bytes, room);
        MakeTooLong(line);
        bytes += room;
        count -= room;
    }
    if (line.Head.size() < KeptEndBytes)
        line.Head.append(bytes, std::min(count, KeptEndBytes - line.Head.size()));
    KeepTail(line.Tail, bytes, count);
}

// Keeps one byte more than the tail needs, for a CR that the line end may take.
void TLineReader::KeepTail(std::string& tail, const char* bytes, std::size_t count) const
{
    const std::size_t keep = KeptEndBytes + 1;
    if (count >= keep) {
        tail.assign(bytes + (count - keep), keep);
        return;
    }
    tail.append(bytes, count);
    // Trimming waits until the tail passes twice its size, so short runs don't shift the bytes
    // every time. With 3 bytes kept, keep is 4, and a tail reaching 9 is cut to 4.
    if (tail.size() > 2 * keep)
        tail.erase(0, tail.size() - keep);
}

void TLineReader::MakeTooLong(TInputLine& line) const
{
    line.TooLong = true;
    line.Head.assign(line.Text, 0, std::min(KeptEndBytes, line.Text.size()));
    const std::size_t tail = std::min(KeptEndBytes + 1, line.Text.size());
    line.Tail.assign(line.Text, line.Text.size() - tail, tail);
    std::string().swap(line.Text); // gives its memory back
}

void TLineReader::Finish(TInputLine& line) const
{
    std::string& last = line.TooLong ? line.Tail : line.Text;
    if (!last.empty() && last.back() == '\r') {
        last.pop_back();
        --line.Length;
    }
    if (!line.TooLong) {
        if (line.Text.size() <= MaxLineBytes)
            return;
        MakeTooLong(line);
    }
    // When the line is shorter than KeptEndBytes, Head may have taken the CR as well. With a limit
    // of 2 and 5 bytes kept, "abc\r" leaves Length 3, and Head is cut to "abc".
    if (line.Head.size() > line.Length)
        line.Head.resize(static_cast<std::size_t>(line.Length));
    if (line.Tail.size() > KeptEndBytes)
        line.Tail.erase(0, line.Tail.size() - KeptEndBytes);
}

} // namespace radix
