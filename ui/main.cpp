#include "commandline/commandline.h"
#include "desktop/display.h"
#include "desktop/translations.h"
#include "desktop/windowmetrics.h"
#include "identity.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/classresultswindow.h"
#include "windows/practicewindow.h"
#include "windows/setwindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    // First of all, before Qt or a display connection opens a descriptor that
    // could take the number of a closed standard one.
    const TClosedStandardStreams closedStreams = HoldClosedStandardStreams();
    // Any argument means the command line, which makes no window; but for
    // "--practice" with the options that choose its exercises, which opens
    // the practice window instead of the converter, "--class-set" alone,
    // which opens the class set window, and "--mark" alone, without files,
    // which opens the class results window.
    const std::optional<commandline::TExerciseChoice> practice = PracticeWindowChoice(argc, argv);
    const bool classSet = ClassSetWindowAsked(argc, argv);
    const bool classResults = ClassResultsWindowAsked(argc, argv);
    if (argc > 1 && !practice && !classSet && !classResults)
        return RunCommandLine(argc, argv, closedStreams);
    if (!DisplayNamed())
        return ReportNoDisplay();
    if (const std::optional<QString> display = UnreachableDisplay())
        return ReportUnreachableDisplay(*display);

    QApplication application(argc, argv);
    UseClassicLook();
    LoadQtTranslations();
    // The window icon; launchers take the larger sizes from the installed theme.
    QIcon icon;
    for (int size : {48, 128})
        icon.addFile(QStringLiteral(":/icons/radix-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(
        practice || classSet || classResults ? RadixPracticeAppId : RadixAppId));

    if (classSet) {
        TSetWindow setWindow;
        setWindow.Open();
        return application.exec();
    }

    if (classResults) {
        TClassResultsWindow resultsWindow;
        resultsWindow.Open();
        return application.exec();
    }

    if (practice) {
        TPracticeWindow practiceWindow;
        practiceWindow.Choose(practice->Variant, practice->Kind, practice->Level);
        if (practice->PlanFile)
            practiceWindow.OpenPlanFile(*practice->PlanFile);
        practiceWindow.PlaceClearOfOtherWindows();
        practiceWindow.show();
        return application.exec();
    }

    // The window created first is the main window; the about window waits
    // hidden, owned by it.
    TForm1 Form1;
    Form1.SetAboutWindow(new TForm2);
    Form1.show();
    return application.exec();
}
