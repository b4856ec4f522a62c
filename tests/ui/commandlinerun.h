#pragma once

// The command line run in the test's own process, for the window tests that
// compare what a window shows or writes with what the command line prints.

#include "commandline/commandline.h"

#include <QBuffer>
#include <QString>
#include <QStringList>
#include <QTextStream>

struct TCommandLineRun
{
    int Status = 0;
    QString Output;
    QString Errors;
};

// Runs "radix" with the arguments, nothing on its input.
inline TCommandLineRun RunCommandLineInProcess(const QStringList& arguments)
{
    QBuffer input;
    TCommandLineRun run;
    QTextStream output(&run.Output);
    QTextStream errors(&run.Errors);
    run.Status =
        RunCommandLine(QStringList{QStringLiteral("radix")} + arguments, input, output, errors);
    output.flush();
    errors.flush();
    return run;
}

// The run's status and errors where it failed, as a comparison shows them.
inline QString FailureText(const TCommandLineRun& run)
{
    return QStringLiteral("status %1: %2").arg(run.Status).arg(run.Errors);
}
