#include "messages.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>

QString ApplicationTitle()
{
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

QString ApplicationTitleFor(const QString& programFile)
{
    const QString name = QFileInfo(programFile).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

namespace {

// A message box whose Ctrl+C copies the whole text, also when it shows it shortened.
class TMessageBox : public QMessageBox
{
public:
    TMessageBox(Icon icon, const QString& text, const QString& title)
        : QMessageBox(icon, title.isEmpty() ? ApplicationTitle() : title,
                      DisplayedMessageText(text), Ok),
          WholeText(text)
    {
        setTextFormat(Qt::PlainText);
        setEscapeButton(Ok);
        setDefaultButton(Ok);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            const QString rule = QStringLiteral("---------------------------\n");
            QGuiApplication::clipboard()->setText(rule + windowTitle() + QLatin1Char('\n') + rule +
                                                  WholeText + QLatin1Char('\n') + rule +
                                                  button(Ok)->text() + QLatin1Char('\n') + rule);
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QString WholeText;
};

void ShowMessageBox(QMessageBox::Icon icon, const QString& text, const QString& title = {})
{
    // No parent: the box is application modal and centred on the screen.
    TMessageBox box(icon, text, title);
    box.exec();
}

} // namespace

QString DisplayedMessageText(const QString& text)
{
    const QString shown = ShortenedMessageText(text);
    // Long runs without a blank get break opportunities, so the box wraps them
    // within half the screen's width.
    constexpr qsizetype MaxUnbrokenRun = 32;
    QString wrapped;
    wrapped.reserve(shown.size() + shown.size() / MaxUnbrokenRun);
    qsizetype run = 0;
    for (QChar c : shown) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > MaxUnbrokenRun && !c.isLowSurrogate()) {
            wrapped += QChar(0x200B); // zero width space
            run = 1;
        }
        wrapped += VisibleCharacter(c);
    }
    return wrapped;
}

void ShowPlainMessage(const QString& text, const QString& title)
{
    ShowMessageBox(QMessageBox::NoIcon, text, title);
}

void ShowError(const QString& message)
{
    ShowMessageBox(QMessageBox::Critical, message);
}
