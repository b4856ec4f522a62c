#pragma once

#include "exercises/record.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The handed-in work of a class read from its files and laid out as the
// class table's cells, as the command line's --mark and the class results
// window take them: Qt Core only.

// The files an argument names: the file itself, or a folder's *.radix files
// by name.
QStringList RecordFilesOf(const QString& argument);

// The records of the files and folders named, each file once in the order
// given; a file that is no record, is damaged or edited, or holds the same
// work as one taken before is left out, and so is a folder without records.
struct TClassRecords
{
    std::vector<radix::TWorkRecord> Records;
    QStringList Files; // of the records, in their order
    // A sentence for each file or folder left out, naming it and why:
    // "8А/2.radix: контрольная сумма не совпадает — работа не учтена."
    QStringList LeftOut;
};
TClassRecords ReadClassRecords(const QStringList& arguments);

// The class table of the records (radix::ClassTable) as rows of cells, the
// one form every writer of it takes: text, CSV, a spreadsheet, a window.
QList<QStringList> ClassTableRows(const std::vector<radix::TWorkRecord>& records);

// The rows as CSV for a spreadsheet: UTF-8 with a byte order mark, fields
// apart by semicolons, quoted as RFC 4180 says where they hold a semicolon,
// a quote or a line end, lines ending in CR LF.
QByteArray ClassTableCsv(const QList<QStringList>& rows);

// The name of the class table's sheet in a spreadsheet.
QString ClassTableSheetName();
