#include "Unit1.h"
#include "Unit2.h"
#include "platform/windowmetrics.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QIcon icon;
    for (const char* size : {"48", "128", "256"})
        icon.addFile(QStringLiteral(":/icons/radix-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(RADIX_APP_ID));
    SubstituteClassicFonts();

    // The window created first is the main window; the about window waits hidden.
    TForm1 Form1;
    TForm2 Form2;
    Form1.SetAboutWindow(&Form2);
    Form1.show();
    return application.exec();
}
