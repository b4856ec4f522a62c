#pragma once

#include "printing/classset.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class TClassResultsWindow;
class QIODevice;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

// "Контрольная": a class set made to a plan, as the command line's
// --worksheet --plan makes it. The plan is a list of kinds, each at a level
// with its count of tasks and the points of each; a title, a marking scale
// and the variants go with it. A preview shows the first variant's pupil page
// and key as they follow each change; the set is saved as PDF or
// OpenDocument, printed, and its plan saved and opened as a plan file. What
// the set cannot be made of is said in the window, and the buttons that
// would make it wait until it is mended.
class TSetWindow : public QWidget
{
    Q_OBJECT

public:
    TSetWindow();
    ~TSetWindow() override;

    // Shows the window and brings it up; placed clear of the program's other
    // windows the first time.
    void Open();
    // Shows a plan in the list and the boxes, as opening its file does.
    void ShowPlan(const radix::TPlan& plan);
    // The plan as the list and the boxes give it, its scale none where the
    // scale's text is not taken.
    radix::TPlan ChosenPlan() const;
    // The class set the window makes; nothing where something is not taken
    // (ProblemText says what).
    std::optional<printing::TClassSet> ChosenSet() const;
    // What is not taken, as the window says it; empty when nothing.
    QString ProblemText() const;

private slots:
    void AddEntry();
    void RemoveEntry();
    void MoveEntryUp();
    void MoveEntryDown();
    void ShowSelectedEntry();
    void ChangeSelectedEntry();
    void FollowEdit();
    void UpdatePreview();
    void PaintPreview(QPrinter* printer);
    void SavePdf();
    void SaveOdt();
    void PrintSet();
    void SavePlan();
    void OpenPlan();
    void OpenResults();

private:
    void MakeControls();
    void MakeButtons();
    void LayOut();
    void Connect();
    void SizeThePlanList();
    int SelectedEntry() const; // -1 for none
    void ShowEntries(int selected);
    void MoveEntry(int by);
    // The levels of the kind in the level box; it can be changed where there are two.
    void OfferLevels(radix::TExerciseKind kind);
    // Says what is not taken, enables the buttons that can be used and
    // makes the preview again once the changes stop.
    void FollowChange();
    // The scale's text read, or its error.
    radix::TMarkScaleReading ChosenScale() const;
    // The plan's own error, the scale's included; empty when it is fine.
    QString PlanProblem() const;
    // Asks for a file to write and writes it whole; the error of one not written is shown.
    void SaveFile(const QString& title, const QString& name, const QString& filter,
                  const std::function<void(QIODevice&)>& write);

    radix::TPlan Plan; // its entries; the title and scale are the boxes'
    std::string DecimalSeparator;
    QString FileError; // of the last plan file not opened, until the next change
    bool Placed = false;

    QComboBox* KindBox;
    QPushButton* AddButton;
    QTableWidget* PlanList;
    QPushButton* RemoveButton;
    QPushButton* UpButton;
    QPushButton* DownButton;
    QComboBox* LevelBox;
    QSpinBox* CountBox;
    QSpinBox* PointsBox;
    QLineEdit* TitleBox;
    QLineEdit* ScaleBox;
    QLabel* TotalLabel;
    QLineEdit* VariantsBox;
    QCheckBox* AnswersBox;
    QCheckBox* StepsBox;
    QLabel* ProblemLabel;
    QLabel* PreviewLabel;
    std::unique_ptr<QPrinter> PreviewPrinter;
    QPrintPreviewWidget* Preview;
    QTimer* PreviewTimer;
    QPushButton* OpenPlanButton;
    QPushButton* SavePlanButton;
    QPushButton* PdfButton;
    QPushButton* OdtButton;
    QPushButton* PrintButton;
    QPushButton* ResultsButton;
    QPushButton* CloseButton;
    std::unique_ptr<TClassResultsWindow> ResultsWindow; // made when first opened
};
