/*
 * Turns files of handed-in work into the cells of a class table and those cells into CSV.
 * Arguments are expanded to file names, and a file's record is kept only if it reads without error
 * and repeats no work taken earlier; a file that fails adds a sentence to LeftOut and the run goes
 * on. The records kept go to ClassTableRows, and its rows to ClassTableCsv, which puts them into
 * one UTF-8 text.
 */
#include "core/classrecords.h"

#include "exercises/classmarks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string_view>

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A CSV field, quoted where it must be.
QString CsvField(const QString& cell)
{
    if (!cell.contains(QLatin1Char(';')) && !cell.contains(QLatin1Char('"')) &&
        !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r')))
        return cell;
    QString quoted = cell;
    // Inner quotes are doubled before the outer pair goes on, or that pair would be doubled as
    // well: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QStringList RecordFilesOf(const QString& argument)
{
    const QFileInfo info(argument);
    // A path that does not exist is no folder either, so it comes back as it is and fails later on
    // opening, where the reason is reported.
    if (!info.isDir())
        return {argument};
    const QDir folder(argument);
    QStringList files;
    // Sorting by name fixes the order of reading, which decides which of two files with the same
    // work is kept: the earlier one.
    for (const QString& name :
         folder.entryList({QStringLiteral("*") + QLatin1String(radix::RecordFileSuffix.data(),
                                                               radix::RecordFileSuffix.size())},
                          QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

TClassRecords ReadClassRecords(const QStringList& arguments)
{
    TClassRecords read;
    const auto leaveOut = [&](const QString& file, const QString& why) {
        read.LeftOut << QStringLiteral("%1: %2 — работа не учтена.").arg(file, why);
    };
    for (const QString& argument : arguments) {
        const QStringList files = RecordFilesOf(argument);
        if (files.isEmpty())
            read.LeftOut << QStringLiteral("%1: в папке нет файлов *.radix.").arg(argument);
        for (const QString& file : files) {
            QFile device(file);
            if (!device.open(QIODevice::ReadOnly)) {
                leaveOut(file, QStringLiteral("файл не прочитан (%1)").arg(device.errorString()));
                continue;
            }
            const QByteArray bytes = device.readAll();
            const radix::TRecordReading reading =
                radix::ReadRecord(std::string_view(bytes.constData(), bytes.size()));
            if (!reading.Error.empty()) {
                leaveOut(file, Text(reading.Error));
                continue;
            }
            // The search runs over the records of all arguments so far, so a repeat is found
            // across folders too.
            const auto same = std::ranges::find_if(read.Records, [&](const radix::TWorkRecord& r) {
                return radix::SameWork(r, reading.Record);
            });
            if (same != read.Records.end()) {
                leaveOut(file,
                         QStringLiteral("та же работа (%1, вариант %2), что в %3")
                             .arg(Text(reading.Record.Pupil))
                             .arg(reading.Record.Variant)
                             .arg(read.Files[static_cast<qsizetype>(same - read.Records.begin())]));
                continue;
            }
            // Records and Files must grow together: the index of a record found above picks its
            // file name from Files.
            read.Records.push_back(reading.Record);
            read.Files << file;
        }
    }
    return read;
}

QList<QStringList> ClassTableRows(const std::vector<radix::TWorkRecord>& records)
{
    QList<QStringList> rows;
    for (const std::vector<std::string>& cells : radix::ClassTable(records)) {
        QStringList& row = rows.emplaceBack();
        for (const std::string& cell : cells)
            row << Text(cell);
    }
    return rows;
}

QByteArray ClassTableCsv(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& cell : row)
            fields << CsvField(cell);
        // The last row gets its line end too, so no rows give a text of the byte order mark alone.
        text += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString ClassTableSheetName()
{
    return QStringLiteral("Результаты");
}
