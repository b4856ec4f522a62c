// Time from Enter to the result or the message box for an edit box filled to
// its 32,767-character maximum. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_paste

#include "controls/labelededit.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class bench_Paste : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enterToOutcome_data();
    void enterToOutcome();
};

void bench_Paste::enterToOutcome_data()
{
    QTest::addColumn<bool>("intoBase");
    QTest::addColumn<QString>("text");
    const int length = 32767;
    QTest::newRow("number: fraction digits")
        << false << QStringLiteral("0.") + QString(length - 2, QLatin1Char('1'));
    QTest::newRow("number: digits (error box)") << false << QString(length, QLatin1Char('9'));
    QTest::newRow("number: letters (error box)") << false << QString(length, QLatin1Char('a'));
    QTest::newRow("number: blanks (error box)") << false << QString(length, QLatin1Char(' '));
    QTest::newRow("base: digits (error box)") << true << QString(length, QLatin1Char('7'));
}

void bench_Paste::enterToOutcome()
{
    QFETCH(bool, intoBase);
    QFETCH(QString, text);
    TForm1 form;
    form.show();
    auto* number = form.findChild<TLabeledEdit*>(QStringLiteral("LabeledEdit1"));
    auto* base = form.findChild<TLabeledEdit*>(QStringLiteral("LabeledEdit2"));
    form.findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->setChecked(intoBase);
    form.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(!intoBase);
    number->setText(intoBase ? QStringLiteral("10.5") : text);
    if (intoBase)
        base->setText(text);
    TLabeledEdit* target = intoBase ? base : number;

    QBENCHMARK
    {
        // A box that comes up is closed as soon as it is shown.
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(QMessageBox::Ok);
        });
        QTest::keyClick(target, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(bench_Paste)
#include "bench_paste.moc"
