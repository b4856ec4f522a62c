#pragma once

#include "exercises/record.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Результаты класса": the work a class handed in, opened as files or as a
// folder of them, marked afresh as --mark marks it: the class table, a
// pupil a row with each task's mark, the points and the mark, and under them
// each task's right answers and its most frequent wrong one; the files left
// out listed with their reasons. The table is saved as ODS or CSV, printed or
// saved as PDF.
class TClassResultsWindow : public QWidget
{
    Q_OBJECT

public:
    TClassResultsWindow();

    // Shows the window and brings it up; placed clear of the program's other
    // windows the first time.
    void Open();
    // The records of the files and folders (their *.radix files) in the
    // table, in place of those shown before.
    void OpenRecords(const QStringList& filesAndFolders);
    // The table's rows as ClassTableRows gives them, the heading first.
    const QList<QStringList>& Rows() const { return TableRows; }
    // What the window says of the files left out, a line each; empty for none.
    QString LeftOutText() const;
    // The table written into the file whole; the error's text, empty when
    // it was written.
    QString WriteOds(const QString& fileName) const;
    QString WriteCsv(const QString& fileName) const;
    QString WritePdf(const QString& fileName) const;

private slots:
    void ChooseFiles();
    void ChooseFolder();
    void SaveOds();
    void SaveCsv();
    void SavePdf();
    void PrintResults();

private:
    void MakeControls();
    void LayOut();
    void ShowTable();
    // Asks for a file to write and writes it; the error of one not written is shown.
    void Save(const QString& title, const QString& name, const QString& filter,
              QString (TClassResultsWindow::*write)(const QString&) const);

    std::vector<radix::TWorkRecord> Records;
    QList<QStringList> TableRows;
    QStringList LeftOut;
    bool Placed = false;

    QPushButton* FilesButton;
    QPushButton* FolderButton;
    QLabel* CountLabel;
    QTableWidget* ResultsTable;
    QLabel* LegendLabel;
    QPlainTextEdit* LeftOutBox;
    QPushButton* OdsButton;
    QPushButton* CsvButton;
    QPushButton* PdfButton;
    QPushButton* PrintButton;
    QPushButton* CloseButton;
};
