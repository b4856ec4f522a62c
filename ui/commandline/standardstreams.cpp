#include "commandline/standardstreams.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Whether the descriptor was closed; a closed one is opened on the null device.
// open() takes the lowest free number, so, going up from 0, each closed one
// gets its own number back.
bool HoldIfClosed([[maybe_unused]] int descriptor)
{
#ifdef Q_OS_WIN
    return false;
#else
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int held = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (held != -1 && held != descriptor) {
        dup2(held, descriptor);
        close(held);
    }
    return true;
#endif
}

} // namespace

TClosedStandardStreams HoldClosedStandardStreams()
{
    TClosedStandardStreams closed;
    closed.Input = HoldIfClosed(0);
    closed.Output = HoldIfClosed(1);
    HoldIfClosed(2); // held too; messages to it are lost, with nothing to tell
    return closed;
}

qint64 TStandardInput::readData(char* data, qint64 maxSize)
{
    const auto size = static_cast<unsigned int>(std::min<qint64>(maxSize, INT_MAX));
#ifdef Q_OS_WIN
    const qint64 count = ::_read(0, data, size);
#else
    qint64 count = 0;
    do {
        count = ::read(STDIN_FILENO, data, size);
    } while (count == -1 && errno == EINTR);
#endif
    return count < 0 ? -1 : count;
}

qint64 TStandardInput::writeData(const char* /*data*/, qint64 /*maxSize*/)
{
    return -1;
}

qint64 TRefusingOutput::readData(char* /*data*/, qint64 /*maxSize*/)
{
    return -1;
}

qint64 TRefusingOutput::writeData(const char* /*data*/, qint64 /*maxSize*/)
{
    return -1;
}
