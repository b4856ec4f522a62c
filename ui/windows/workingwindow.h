#pragma once

#include "windows/conversionrecord.h"
#include "working/working.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <utility>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TContentScroller;
class TReasonBox;
class TShortenedLabel;
class TStepsModel;
class TStepsView;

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

    // The window's usual client size; it opens taller where the tables need it.
    static constexpr QSize UsualSize{560, 600};

    // Where the window opens: beside window and never over kept, a part of
    // window in its own coordinates; window moves too where the window system
    // lets a program place its windows (see PlaceBeside in desktop/windowframe.h).
    void OpenBeside(QWidget* window, const QRect& kept);
    // The client size it opens at: its usual width, and the height that shows
    // every row of both tables, at least its usual height.
    QSize OpeningSize() const;

    // Shows the working of a conversion in one of its bases and brings the
    // window up; a window that was hidden opens at its opening size, as
    // large as the screen allows, beside the window given to OpenBeside.
    void Open(const TConversionRecord& conversion, int base);
    // Takes a new conversion, keeping the base shown when the new one has it.
    void Follow(const TConversionRecord& conversion);
    // Shows an exercise's solution, a working made for it, alone: no choice
    // of the base or of the number converted and no "Число в памяти…", as the
    // exercise is about the number as written; brings the window up as Open
    // does. Open shows a conversion with its choices again.
    void OpenSolution(radix::TWorking working);

    // Selects a row of a table (from 0, in the order the working does them),
    // scrolls to it and gives that table the focus; a row the table does not
    // have selects nothing.
    void SelectStep(radix::TStepKind table, int row);

    int ShownBase() const;
    // Whether the tables work on the typed number exactly rather than on the
    // stored double, as the choice "Переводится" says.
    bool ShowsTypedNumber() const;
    // The whole working in the base shown, as plain text: the stored
    // number's, or the typed number's exactly.
    QString WorkingText() const;

public slots:
    void CopyWorking();

signals:
    // The "Тренировка…" button was pressed: whoever opened the window shows
    // the practice window.
    void PracticeRequested();
    // The "Число в памяти…" button was pressed: whoever opened the window
    // shows the memory window on the same number.
    void MemoryRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void ShowSelectedBase();

private:
    void MakeLines();
    void MakeChoices();
    void MakeTables();
    void MakeButtons();
    void LayOut();
    void Connect();

    void SetConversion(const TConversionRecord& conversion, int base);
    void SetBases(const QList<int>& bases, int base);
    void ShowChoices(bool shown);
    void BringUp(bool opening);
    void FitAndPlace();
    void KeepContentWhole(QSize room);
    void RenewLayout();
    void GiveRoomToTheTables(bool divides, bool multiplies);
    void ReleaseWorkings();
    const radix::TWorking* WorkingFor(int base, radix::TConverted converted);
    void Show(const radix::TWorking& working);

    TConversionRecord Conversion;
    // The workings of the conversion, each made when it is first shown.
    std::map<std::pair<int, radix::TConverted>, std::unique_ptr<radix::TWorking>> Workings;
    const radix::TWorking* Shown = nullptr;
    QPointer<QWidget> Neighbour;
    QRect NeighbourKept;

    TContentScroller* Scroller;
    QVBoxLayout* Content;
    TShortenedLabel* NumberLabel;
    TShortenedLabel* StoredLabel;
    QLabel* SignLabel;
    TReasonBox* ReasonBox;
    QLabel* BaseLabel;
    QComboBox* BaseBox;
    QLabel* ConvertedLabel;
    QComboBox* ConvertedBox; // the stored number or the typed one exactly
    QGroupBox* DivisionsBox;
    TStepsView* DivisionsView;
    TStepsModel* DivisionsModel;
    TShortenedLabel* WholeDigitsLabel;
    QGroupBox* MultiplicationsBox;
    TStepsView* MultiplicationsView;
    TStepsModel* MultiplicationsModel;
    TShortenedLabel* FractionDigitsLabel;
    QLabel* FractionEndLabel;
    TShortenedLabel* ResultLabel;
    TShortenedLabel* CheckLabel;
    TShortenedLabel* ValueLabel;
    QPushButton* PracticeButton;
    QPushButton* MemoryButton;
    QPushButton* CopyButton;
    QPushButton* CloseButton;
    QAction* CopyAction;
};
