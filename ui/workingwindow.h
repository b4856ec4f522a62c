#pragma once

#include "conversionrecord.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <map>
#include <memory>
#include <string>

namespace radix {
struct TWorking;
}

class QComboBox;
class QGroupBox;
class QLabel;
class QTableView;
class QVBoxLayout;
class TShortenedLabel;
class TStepsModel;

// The working window: how the last conversion's digits come about, one base
// at a time. It does not block the converter and follows its conversions. A
// dialog, so screen readers announce it as one, with its title; Esc closes it.
class TWorkingWindow : public QDialog
{
    Q_OBJECT

public:
    // A window of its own, not kept above the converter, so either can be in front.
    TWorkingWindow();
    ~TWorkingWindow() override;

    // Fits the window to the screen and moves it next to another one, where
    // the screen has room for it.
    void PlaceBeside(const QWidget* window);

    // Shows the working of a conversion in one of its bases and brings the window up.
    void Open(const TConversionRecord& conversion, int base);
    // Takes a new conversion, keeping the base shown when the new one has it.
    void Follow(const TConversionRecord& conversion);

    // The tables of the working: the divisions of the whole part and the
    // multiplications of the fraction.
    enum class TStepTable
    {
        Divisions,
        Multiplications,
    };
    // Selects a row of a table (from 0, in the order the working does them),
    // scrolls to it and gives that table the focus; a row the table does not
    // have selects nothing.
    void SelectStep(TStepTable table, int row);

    int ShownBase() const;
    // The whole working in the base shown, as plain text.
    QString WorkingText() const;

public slots:
    void CopyWorking();

signals:
    // The "Тренировка…" button was pressed: whoever opened the window shows
    // the practice window.
    void PracticeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void ShowSelectedBase();

private:
    void SetConversion(const TConversionRecord& conversion, int base);
    const radix::TWorking* WorkingFor(int base);

    TConversionRecord Conversion;
    std::map<int, std::unique_ptr<radix::TWorking>> Workings; // made when a base is first shown
    const radix::TWorking* Shown = nullptr;

    QVBoxLayout* Content;
    TShortenedLabel* NumberLabel;
    TShortenedLabel* StoredLabel;
    QLabel* SignLabel;
    QComboBox* BaseBox;
    QGroupBox* DivisionsBox;
    QTableView* DivisionsView;
    TStepsModel* DivisionsModel;
    TShortenedLabel* WholeDigitsLabel;
    QGroupBox* MultiplicationsBox;
    QTableView* MultiplicationsView;
    TStepsModel* MultiplicationsModel;
    QLabel* FractionEndLabel;
    TShortenedLabel* ResultLabel;
    TShortenedLabel* CheckLabel;
    TShortenedLabel* ShortfallLabel;
};
