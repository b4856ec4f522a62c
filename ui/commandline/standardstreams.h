#pragma once

// The program's standard descriptors when one of them is closed at start, and
// standard input read as it comes. Qt Core only.

#include <QIODevice>

// Which of the standard input and output were closed when the program started.
struct TClosedStandardStreams
{
    bool Input = false;
    bool Output = false;
};

// Holds each closed standard descriptor on the null device, so that no
// descriptor opened later (Qt's own, a display connection's) takes its number
// and receives what is meant for it. Call it first, before anything opens a
// descriptor. Returns which of input and output were closed.
TClosedStandardStreams HoldClosedStandardStreams();

// Standard input, read as it comes: a read returns what a line or a pipe has
// given so far instead of waiting to fill the buffer. -1 on a read error, 0 at
// the end. Open it ReadOnly.
class TStandardInput : public QIODevice
{
public:
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;
};

// An output that takes nothing: every write fails. It stands for a standard
// output that was closed. Open it WriteOnly.
class TRefusingOutput : public QIODevice
{
public:
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;
};
