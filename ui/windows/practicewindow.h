#pragma once

#include "exercises/session.h"
#include "printing/classset.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QWindow;
class TContentScroller;
class TMemoryWindow;
class TSetWindow;
class TWorkingWindow;

// The practice window: the ten exercises of a variant, kind and level, each
// checked as the learner answers it, with the solution where the mistake is
// looked for, or the number's codes. A window of its own, not modal; it
// opens on a random variant. It shows a practice session (the marks, the
// tally and the result are the session's) and sends it what the learner
// does; the session of each variant, kind and level is kept while the
// window is open.
class TPracticeWindow : public QWidget
{
    Q_OBJECT

public:
    TPracticeWindow();
    ~TPracticeWindow() override;

    // Shows the exercises of a variant (kept as it is when none is given),
    // kind and level.
    void Choose(std::optional<int> variant, radix::TExerciseKind kind, radix::TExerciseLevel level);
    // The parts of another window, in its own coordinates, that this window
    // and its solutions leave uncovered where the screen has no room beside
    // the whole window, the largest first: the converter's number box,
    // buttons and results, then its number box alone, which stays in view
    // where the screen has no room for the rest.
    void KeepClearOf(QWidget* window, const QList<QRect>& parts);
    // Moves the window where it covers none of the program's other windows
    // shown, where the screen has room for it; else beside the window given
    // to KeepClearOf, clear of its part kept, that window moving to make room
    // where the window system lets it.
    void PlaceClearOfOtherWindows();
    // Shows the window and brings it up.
    void Open();
    // Shows the tasks of the plan in the file, for every variant, in place of
    // the kind and level chosen; the error's text, shown too, where the file
    // is not read or holds no plan.
    QString OpenPlanFile(const QString& fileName);
    // Writes the record of the work shown into the file; the error's text,
    // empty where it was written.
    QString HandInTo(const QString& fileName, const QString& pupil, const QString& form) const;

    int Variant() const;
    int CurrentExercise() const; // from 0
    // "Вариант 17, из десятичной: верно с первой попытки 7 из 10; с решением 1".
    QString ResultText() const;
    // The working window of the solutions of the first kind, once one was made.
    TWorkingWindow* SolutionWorkingWindow() const { return WorkingWindow.get(); }
    // The memory window of the code exercises' solutions, once one was made.
    TMemoryWindow* SolutionMemoryWindow() const { return MemoryWindow.get(); }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void LoadVariant();
    void ShowSelectedExercise();
    void EnterTheAnswer();
    void CheckTheAnswer();
    void ShowSolution();
    void GoToNextExercise();
    void FocusAnswer();
    // The variant shown as a pupil's page: through the print dialog, or into a PDF file.
    void PrintVariant();
    void SaveVariantPdf();
    // "Контрольная": the class set window, made the first time.
    void OpenSetWindow();
    // "Открыть задание…": a plan file chosen; "Сдать работу…": the pupil
    // named and the record saved.
    void ChoosePlanFile();
    void HandIn();

private:
    using TChoice = std::tuple<int, radix::TExerciseKind, radix::TExerciseLevel>;

    void MakeChoosers();
    void MakeExerciseParts();
    void MakeSolutionBox();
    void MakeButtons();
    void LayOut();
    void Connect();
    void SizeTheList();
    // The levels of the kind in the level box, the level chosen kept where
    // the kind has it; the box can be changed where there are two.
    void OfferLevels(radix::TExerciseKind kind);

    QSize FirstSize() const;
    QSize OnScreen(QSize size);
    void ActivateLayouts() const;
    QSize LargestSize();
    QSize NeededSize(int width) const;
    void HoldSize();
    TContentScroller* Scroller = nullptr;
    QPointer<QWindow> FramedWindow; // watched for its frame
    QSize Largest;                  // what LargestSize found, once it was asked
    bool Measuring = false;         // while LargestSize goes through the exercises
    QSize Held;                     // the size the window keeps
    QString LongestSolution;        // of those the box shows, as LargestSize found
    void KeepToTheRoom();
    TChoice ShownChoice() const;
    printing::TClassSet ShownClassSet() const;
    void WriteExerciseTexts();
    QStringList ListLines() const;
    void ShowExercise(int index);
    void ShowItem(const radix::TItem& item);
    void ShowCodeExercise(const radix::TCodeExercise& exercise);
    void ShowVerdict(const QString& text);
    int LeastSolutionHeight() const;
    int SolutionBoxHeight(const QString& text) const;
    void SizeSolutionBox(const QString& text);
    QString BoxSolution(const radix::TItem& item) const;
    int VerdictHeight(const QString& text) const;
    void AnnounceVerdict(bool wrong);
    QString LongestVerdict(const radix::TItem& item) const;
    int VerdictRoom = 0; // the height of the lines kept for any verdict
    void MarkExercise(int index);
    void ShowTally();
    // The working window, made the first time it is asked for, its practice
    // button wired here and titled for the solution it shows.
    TWorkingWindow* MakeWorkingWindowOnce();
    // Places a solution's window the first time it opens: beside this
    // window, clear of the part showing the exercise, the answer and the
    // verdict, and clear of the window given to KeepClearOf.
    template <typename TSolutionWindow>
    void PlaceSolutionWindow(TSolutionWindow& window, QSize opening);
    bool PlaceSolutionWindowClear(QWidget* window, QSize opening, const QRect& keptHere);
    // Returns the row selected, if any.
    std::optional<radix::TWorkingRow> ShowWorkingOf(const radix::TExercise& exercise,
                                                    const radix::TItemRecord& record);
    // The memory window on the exercise's number in its width.
    void ShowCodesOf(const radix::TCodeExercise& exercise);

    // The session of the plan opened, a variant each, begun when first shown.
    radix::TPracticeSession* PlanSession(int variant);
    std::optional<radix::TPlan> OpenPlan;
    std::map<int, radix::TPracticeSession> PlanSessions;
    radix::TPracticeBook Book;                  // every session shown while the window is open
    radix::TPracticeSession* Session = nullptr; // the one shown
    std::size_t ItemCount() const { return Session ? Session->Count() : 0; }
    std::string DecimalSeparator;
    std::unique_ptr<TWorkingWindow> WorkingWindow; // made when first needed
    bool WorkingWindowPlaced = false;              // beside this window, when first opened
    std::unique_ptr<TMemoryWindow> MemoryWindow;   // made when first needed
    bool MemoryWindowPlaced = false;
    QPointer<QWidget> KeptWindow;
    QList<QRect> KeptParts; // of KeptWindow, in its coordinates

    QSpinBox* VariantBox;
    QComboBox* KindBox;
    QComboBox* LevelBox;
    QTreeWidget* ExerciseList;
    QLabel* NumberLabel;
    QLabel* ExerciseLabel;
    QFont ExerciseFont;   // the large font a conversion is shown in
    int ListTextRoom = 0; // the width of the longest line the list holds on one line
    QLabel* CutLabel;
    QLineEdit* AnswerBox;
    QLabel* VerdictLabel;
    QLabel* TallyLabel;
    QPlainTextEdit* SolutionBox;
    QPushButton* CheckButton;
    QPushButton* SolutionButton;
    QPushButton* NextButton;
    QPushButton* CloseButton;
    QPushButton* PrintButton;
    QPushButton* PdfButton;
    QPushButton* SetButton;
    std::unique_ptr<TSetWindow> SetWindow; // made when first opened
    QPushButton* OpenPlanButton;
    QPushButton* HandInButton;
};
