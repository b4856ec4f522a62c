#pragma once

// LibreOffice run headless to convert the files the program writes, as a
// teacher's office suite reads them, and the members of their packages.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace libreoffice {

inline QString Soffice()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// The file converted by LibreOffice into format, in a folder of the
// folder, with a profile of its own so that runs side by side do not share
// one; empty when it failed.
inline QString Converted(const QTemporaryDir& folder, const QString& file, const QString& format,
                         const QString& extension)
{
    const QString out = folder.filePath(QStringLiteral("converted"));
    QProcess process;
    process.start(Soffice(),
                  {QStringLiteral("-env:UserInstallation=") +
                       QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                   QStringLiteral("--outdir"), out, file});
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    const QString converted =
        QDir(out).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + extension);
    return QFile::exists(converted) ? converted : QString();
}

// A member of an OpenDocument package as unzip gives it; empty when there is none.
inline QByteArray Member(const QString& package, const QString& name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), package, name});
    unzip.waitForFinished(60000);
    return unzip.readAllStandardOutput();
}

} // namespace libreoffice

// LibreOffice is needed where RADIX_REQUIRE_LIBREOFFICE is set (the full
// run); elsewhere a machine without it skips the conversions.
#define REQUIRE_LIBREOFFICE()                                                                      \
    do {                                                                                           \
        if (libreoffice::Soffice().isEmpty()) {                                                    \
            if (qEnvironmentVariableIsSet("RADIX_REQUIRE_LIBREOFFICE"))                            \
                QFAIL("soffice is not installed, and RADIX_REQUIRE_LIBREOFFICE is set");           \
            QSKIP("soffice is not installed");                                                     \
        }                                                                                          \
    } while (false)
