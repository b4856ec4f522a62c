/*
 * Reads the handed-in records named by the arguments, builds one set of table rows from them and
 * gives those rows to each output: CSV, spreadsheet or text. Usage errors return before any record
 * is read. After that a failure is reported and remembered in the status while the rest of the
 * work goes on, so one bad record or file does not cost the other tables.
 */
#include "commandline/markprinting.h"

#include "commandline/options.h"
#include "commandline/outputfiles.h"
#include "commandline/reporting.h"
#include "core/classrecords.h"
#include "core/messagetext.h"
#include "exercises/classmarks.h"
#include "printing/opendocument.h"

#include <QCommandLineParser>
#include <QIODevice>
#include <QTextStream>
#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

namespace commandline {

QString ClassTableText(const QList<QStringList>& rows)
{
    // Rows may differ in length; the list grows to the longest. Rows "ab", "5" and "abcde", "12"
    // give widths 5 and 2, and the first prints as "ab", five spaces, "5".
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
        // Drops the padding of the last cell, and also the separators before empty cells at the
        // end of a row.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    return text + QLatin1Char('\n') + QString::fromStdString(radix::ResultLegend()) +
           QLatin1Char('\n');
}

int RunMark(const QCommandLineParser& parser, const TOptions& options, QTextStream& output,
            QTextStream& errors)
{
    if (const QString refused = ModeRefusalText(parser, options, TMode::Mark); !refused.isEmpty())
        return UsageError(errors, refused);
    if (parser.positionalArguments().isEmpty())
        return UsageError(errors, QStringLiteral("Параметру «--mark» с --csv или --ods нужны "
                                                 "файлы сданных работ (*.radix) или папка с "
                                                 "ними; без них и без других параметров он "
                                                 "открывает окно «Результаты класса»."));
    const auto fileOf = [&](const QCommandLineOption& option) {
        return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
    };
    const std::optional<QString> csvFile = fileOf(options.Csv);
    const std::optional<QString> odsFile = fileOf(options.Ods);
    // Checked before anything is written, since the second table would otherwise replace the
    // first.
    if (csvFile && odsFile && SameFile(*csvFile, *odsFile))
        return UsageError(errors, QStringLiteral("Параметры «--csv» и «--ods» называют один файл "
                                                 "«%1»: для таблиц двух форматов нужны два.")
                                      .arg(*odsFile));

    const TClassRecords read = ReadClassRecords(parser.positionalArguments());
    for (const QString& leftOut : read.LeftOut)
        PrintMessage(errors, leftOut);
    // A record left out does not stop the run: the table is made from the others, but the status
    // is already 1.
    int status = read.LeftOut.isEmpty() ? ExitConverted : ExitFailed;
    const QList<QStringList> rows = ClassTableRows(read.Records);
    const auto write = [&](const std::optional<QString>& fileName,
                           const std::function<QByteArray()>& bytes) {
        if (!fileName)
            return;
        try {
            // The bytes are made in full before the file is written, so an exception while making
            // them leaves the file untouched. The status only ever changes to failed here, so a
            // later success cannot hide an earlier failure.
            const QByteArray written = bytes();
            if (!WriteOutputFile(
                    *fileName, [&](QIODevice& device) { device.write(written); }, output, errors))
                status = ExitFailed;
        } catch (...) {
            PrintMessage(errors, ExceptionMessageText(std::current_exception()));
            status = ExitFailed;
        }
    };
    write(csvFile, [&] { return ClassTableCsv(rows); });
    write(odsFile, [&] { return printing::SpreadsheetOds(ClassTableSheetName(), rows); });
    // A table written on standard output takes the text's place.
    if ((csvFile && IsStandardOutput(*csvFile)) || (odsFile && IsStandardOutput(*odsFile)))
        return status;
    // Printed also when the tables went to named files, and a failed flush turns even a good
    // status into 1.
    output << ClassTableText(rows);
    return Flushed(output, errors) ? status : ExitFailed;
}

} // namespace commandline
