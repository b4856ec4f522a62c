#include "commandline/markprinting.h"

#include "commandline/options.h"
#include "commandline/reporting.h"
#include "core/messagetext.h"
#include "exercises/classmarks.h"
#include "printing/wholefile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

namespace commandline {

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The files an argument names: the file itself, or a folder's *.radix files
// by name.
QStringList FilesOf(const QString& argument)
{
    const QFileInfo info(argument);
    if (!info.isDir())
        return {argument};
    const QDir folder(argument);
    QStringList files;
    for (const QString& name :
         folder.entryList({QStringLiteral("*") + QLatin1String(radix::RecordFileSuffix.data(),
                                                               radix::RecordFileSuffix.size())},
                          QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

// A CSV field, quoted where it must be.
QString CsvField(const QString& cell)
{
    if (!cell.contains(QLatin1Char(';')) && !cell.contains(QLatin1Char('"')) &&
        !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r')))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

struct TReadRecords
{
    std::vector<radix::TWorkRecord> Records;
    bool LeftOut = false;
};

// The records of the files, each one not taken reported by name and left out.
TReadRecords ReadRecords(const QStringList& arguments, QTextStream& errors)
{
    TReadRecords read;
    QStringList names; // of the records taken, in their order
    const auto leaveOut = [&](const QString& file, const QString& why) {
        PrintMessage(errors, QStringLiteral("%1: %2 — работа не учтена.").arg(file, why));
        read.LeftOut = true;
    };
    for (const QString& argument : arguments) {
        const QStringList files = FilesOf(argument);
        if (files.isEmpty()) {
            PrintMessage(errors, QStringLiteral("%1: в папке нет файлов *.radix.").arg(argument));
            read.LeftOut = true;
        }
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
            const auto same = std::ranges::find_if(read.Records, [&](const radix::TWorkRecord& r) {
                return radix::SameWork(r, reading.Record);
            });
            if (same != read.Records.end()) {
                leaveOut(file,
                         QStringLiteral("та же работа (%1, вариант %2), что в %3")
                             .arg(Text(reading.Record.Pupil))
                             .arg(reading.Record.Variant)
                             .arg(names[static_cast<qsizetype>(same - read.Records.begin())]));
                continue;
            }
            read.Records.push_back(reading.Record);
            names << file;
        }
    }
    return read;
}

} // namespace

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

QString ClassTableText(const QList<QStringList>& rows)
{
    QList<qsizetype> widths;
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths << 0;
            widths[i] = std::max(widths[i], row[i].size());
        }
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += (i > 0 ? QStringLiteral("  ") : QString()) + row[i].leftJustified(widths[i]);
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    return text + QLatin1Char('\n') + Text(radix::ResultLegend()) + QLatin1Char('\n');
}

QByteArray ClassTableCsv(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& cell : row)
            fields << CsvField(cell);
        text += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

int RunMark(const QCommandLineParser& parser, const TOptions& options, QTextStream& output,
            QTextStream& errors)
{
    if (const QString refused = ModeRefusalText(parser, options, TMode::Mark); !refused.isEmpty())
        return UsageError(errors, refused);
    if (parser.positionalArguments().isEmpty())
        return UsageError(errors, QStringLiteral("Параметру «--mark» нужны файлы сданных работ "
                                                 "(*.radix) или папка с ними."));
    const TReadRecords read = ReadRecords(parser.positionalArguments(), errors);
    const QList<QStringList> rows = ClassTableRows(read.Records);
    int status = read.LeftOut ? ExitFailed : ExitConverted;
    const QString csvFile = parser.isSet(options.Csv) ? parser.value(options.Csv) : QString();
    if (csvFile == QLatin1String("-")) {
        // The bytes as they are, on the stream's device, with nothing else written to it.
        output.flush();
        QIODevice* device = output.device();
        auto* file = qobject_cast<QFileDevice*>(device);
        if (!device || device->write(ClassTableCsv(rows)) < 0 || (file && !file->flush())) {
            PrintMessage(errors, QStringLiteral("Не удалось вывести таблицу CSV."));
            return ExitFailed;
        }
        return status;
    }
    if (!csvFile.isEmpty()) {
        const QString error = printing::WriteWholeFile(csvFile, ClassTableCsv(rows));
        if (!error.isEmpty()) {
            PrintMessage(errors, FileNotWrittenText(csvFile, error));
            status = ExitFailed;
        }
    }
    output << ClassTableText(rows);
    return Flushed(output, errors) ? status : ExitFailed;
}

} // namespace commandline
