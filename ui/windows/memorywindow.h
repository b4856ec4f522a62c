#pragma once

#include "memory/memorytext.h"
#include "windows/conversionrecord.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

// "Число в памяти": the last conversion's number as the computer keeps it, in
// the cell chosen: its integer codes one under the other, with the inverted
// bits and the carries of "+1", or its float or double layout with the kept
// and dropped bits; the bits as boxes coloured by field, and the steps. It
// does not block the converter and follows its conversions.
class TMemoryWindow : public QDialog
{
    Q_OBJECT

public:
    TMemoryWindow();

    static constexpr QSize UsualSize{640, 560};

    // Where the window opens: beside window and never over kept, as the
    // working window does (see PlaceBeside in desktop/windowframe.h).
    void OpenBeside(QWidget* window, const QRect& kept);
    // Shows the number of a conversion and brings the window up; a number
    // written whole opens in its smallest integer cell, any other in double,
    // until a cell is chosen, here or given.
    void Open(const TConversionRecord& conversion,
              std::optional<radix::TMemoryCell> cell = std::nullopt);
    // Takes a new conversion, keeping the cell chosen.
    void Follow(const TConversionRecord& conversion);
    // Shows the number in a cell, as the choice does.
    void ShowCell(int cellIndex);

    int ShownCell() const;
    // What "Копировать" puts on the clipboard: the text `radix --memory
    // --steps` prints for the number in the cell shown; empty for a number
    // the cell does not take.
    QString MemoryText() const;

public slots:
    void CopyText();

private:
    void SetConversion(const TConversionRecord& conversion);
    void Rebuild();
    void ClearCells();
    void ShowIntegerCodes(int width);
    void ShowFloatLayout(radix::TMemoryCell cell);
    void AddRow(const QString& caption, QWidget* content);

    TConversionRecord Conversion;
    bool CellChosen = false;
    QPointer<QWidget> Neighbour;
    QRect NeighbourKept;

    QLabel* NumberLabel;
    QComboBox* CellBox;
    QWidget* Cells;
    QVBoxLayout* CellsLayout;
    QLabel* ErrorLabel;
    QLabel* OtherCellLabel; // why the number is shown in another cell than the one chosen
    QPlainTextEdit* StepsView;
};
