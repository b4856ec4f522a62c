// Baselines for start-up measurements: an empty Qt 6 window, and with
// BARE_WITH_LABEL one that shows a line of text, which pays for the font
// set-up that any window with text needs.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
#ifdef BARE_WITH_LABEL
    QLabel window(QStringLiteral("системы счисления"));
#else
    QWidget window;
#endif
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(403, 520);
    window.show();
    return application.exec();
}
