#pragma once

#include "exercises/answers.h"
#include "exercises/exercises.h"
#include "exercises/tasks/task.h"
#include "printing/worksheetpages.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class TWorkingWindow;

// The practice window: the ten exercises of a variant, kind and level, each
// checked as the learner answers it, with the solution where the mistake is
// looked for. A window of its own, not modal; it opens on a random variant.
class TPracticeWindow : public QWidget
{
    Q_OBJECT

public:
    TPracticeWindow();
    ~TPracticeWindow() override;

    // Moves the window where it covers none of the program's other windows
    // shown, where the screen has room for it.
    void PlaceClearOfOtherWindows();
    // Shows the window and brings it up.
    void Open();

    int Variant() const;
    int CurrentExercise() const; // from 0
    // The working window of the solutions of the first kind, once one was made.
    TWorkingWindow* SolutionWorkingWindow() const { return WorkingWindow.get(); }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void LoadVariant();
    void ShowSelectedExercise();
    void CheckTheAnswer();
    void ShowSolution();
    void GoToNextExercise();
    void FocusAnswer();
    // The variant shown as a pupil's page: through the print dialog, or into a PDF file.
    void PrintVariant();
    void SaveVariantPdf();

private:
    // The learner's last answer to an exercise and its verdict.
    struct TAttempt
    {
        QString Answer;
        radix::TVerdict Verdict;
    };

    QSize FirstSize() const;
    printing::TClassSet ShownClassSet() const;
    void WriteExerciseTexts();
    void ShowExercise(int index);
    void MarkExercise(int index);
    void ShowTally();
    // The working window, made once with its practice button wired here.
    TWorkingWindow* MadeWorkingWindow();
    // Returns the row selected, if any.
    std::optional<radix::TWorkingRow> ShowWorkingOf(const radix::TExercise& exercise,
                                                    const std::optional<TAttempt>& attempt);

    // The exercises of a conversion kind, or the tasks of a task kind; the other empty.
    std::vector<radix::TExercise> Exercises;
    std::vector<radix::TTask> Tasks;
    std::size_t ItemCount() const { return Tasks.empty() ? Exercises.size() : Tasks.size(); }
    std::vector<std::optional<TAttempt>> Attempts; // one for each exercise, none before it is tried
    std::string DecimalSeparator;
    std::unique_ptr<TWorkingWindow> WorkingWindow; // made when first needed
    bool WorkingWindowPlaced = false;              // beside this window, when first opened

    QSpinBox* VariantBox;
    QComboBox* KindBox;
    QComboBox* LevelBox;
    QTreeWidget* ExerciseList;
    QLabel* NumberLabel;
    QLabel* ExerciseLabel;
    QFont ExerciseFont; // the large font a conversion is shown in
    QLabel* CutLabel;
    QLineEdit* AnswerBox;
    QLabel* VerdictLabel;
    QLabel* TallyLabel;
    QPlainTextEdit* SolutionBox;
};
