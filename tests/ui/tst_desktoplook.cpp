// What the windows owe the desktop around them, as far as the offscreen
// platform can show it: readable texts under any colour scheme, glyphs and
// pictures at the device pixel ratio, Qt's own texts in the user's language,
// the about window's roles for screen readers, the program's own look, and
// windows placed where they can be reached. Frames, window managers and real
// themes are checked on real display servers in tests/desktop.

#include "controls/bitbtn.h"
#include "controls/glyphs.h"
#include "controls/image.h"
#include "controls/labelededit.h"
#include "desktop/contrast.h"
#include "desktop/translations.h"
#include "desktop/windowframe.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/practicewindow.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QTreeWidget>
#include <memory>

namespace {

const QColor SkyBlue(166, 202, 240);

// A colour scheme as a desktop's theme gives it.
QPalette Scheme(const QColor& window, const QColor& windowText, const QColor& base,
                const QColor& text, const QColor& button, const QColor& buttonText)
{
    QPalette palette(buttonText, button, button.lighter(), button.darker(), button.darker(150),
                     text, Qt::white, base, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, windowText.darker(130));
    palette.setColor(QPalette::Disabled, QPalette::Text, text.darker(130));
    return palette;
}

// The highest contrast against the background among the pixels of a region:
// the contrast of the text drawn there.
double TextContrast(const QImage& image, const QRect& region, const QColor& background)
{
    double best = 1.0;
    const QRect inside = region & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = std::max(best, ContrastRatio(image.pixelColor(x, y), background));
    return best;
}

} // namespace

class tst_DesktopLook : public QObject, private TWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void textsReadableUnderAnyScheme_data();
    void textsReadableUnderAnyScheme();
    void disabledTextsClearUnderAnyScheme_data();
    void disabledTextsClearUnderAnyScheme();
    void contrastRatio_data();
    void contrastRatio();
    void glyphsDrawnAtTheDevicePixelRatio_data();
    void glyphsDrawnAtTheDevicePixelRatio();
    void picturesPlainAtOneSmoothAbove_data();
    void picturesPlainAtOneSmoothAbove();
    void qtTextsInTheUsersLanguage();
    void aboutWindowForScreenReaders();
    void programAndTestsShareTheClassicLook();
    void reachableFrame_data();
    void reachableFrame();
    void practiceWindowReadableUnderAnyScheme_data();
    void practiceWindowReadableUnderAnyScheme();
    void practiceWindowFitsScaledScreens_data();
    void practiceWindowFitsScaledScreens();

private:
    void createWindows();

    QPalette systemPalette;
};

void tst_DesktopLook::initTestCase()
{
    UseClassicStyle();
    systemPalette = QApplication::palette();
}

void tst_DesktopLook::cleanup()
{
    CloseWindows();
    QApplication::setPalette(systemPalette);
}

// The windows as start-up makes them, the converter on the screen.
void tst_DesktopLook::createWindows()
{
    QVERIFY(OpenWindows());
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void tst_DesktopLook::textsReadableUnderAnyScheme_data()
{
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<bool>("keepsSystemText"); // readable already, so left alone
    // Breeze Dark: window text #eff0f1, view text #fcfcfc, both near-white.
    QTest::newRow("Breeze Dark") << Scheme(QColor(49, 54, 59), QColor(239, 240, 241),
                                           QColor(35, 38, 41), QColor(252, 252, 252),
                                           QColor(49, 54, 59), QColor(252, 252, 252))
                                 << false;
    QTest::newRow("dark grey") << Scheme(QColor(30, 30, 30), QColor(200, 200, 200),
                                         QColor(20, 20, 20), QColor(220, 220, 220),
                                         QColor(45, 45, 45), QColor(230, 230, 230))
                               << false;
    QTest::newRow("light, dark blue text")
        << Scheme(QColor(240, 240, 240), QColor(0, 0, 96), Qt::white, QColor(0, 0, 96),
                  QColor(225, 225, 225), QColor(0, 0, 96))
        << true;
}

void tst_DesktopLook::textsReadableUnderAnyScheme()
{
    QFETCH(QPalette, scheme);
    QFETCH(bool, keepsSystemText);
    QApplication::setPalette(scheme);
    createWindows();
    // Under the Russian locale the decimal separator is the comma.
    form->findChild<TLabeledEdit*>(QStringLiteral("LabeledEdit1"))->setText(QStringLiteral("10,5"));
    form->findChild<TBitBtn*>(QStringLiteral("BitBtn1"))->click();
    const QImage shown = form->grab().toImage();

    // Labels, results and check boxes, in enabled and disabled groups alike:
    // the start of each text, as drawn.
    int measured = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const bool label =
            qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->text().isEmpty();
        const bool checkBox = qobject_cast<QCheckBox*>(widget) != nullptr;
        if (!label && !checkBox)
            continue;
        const int skip = checkBox ? 18 : 0; // the check box's square
        const QRect text(widget->mapTo(form.get(), QPoint(skip, 0)),
                         QSize(std::min(40, widget->width() - skip), widget->height()));
        const double ratio = TextContrast(shown, text, SkyBlue);
        QVERIFY2(ratio >= ReadableContrast,
                 qPrintable(widget->objectName() + QStringLiteral(": %1").arg(ratio)));
        ++measured;
    }
    QCOMPARE(measured, 11); // Label9, Label1 to Label6, two attached labels, two boxes

    // Group box titles, which styles draw in another colour than labels.
    for (QGroupBox* box : form->findChildren<QGroupBox*>()) {
        const QRect title(box->mapTo(form.get(), QPoint(12, 1)),
                          QSize(40, box->fontMetrics().height() - 3));
        const double ratio = TextContrast(shown, title, SkyBlue);
        QVERIFY2(ratio >= ReadableContrast,
                 qPrintable(box->objectName() + QStringLiteral(": %1").arg(ratio)));
    }

    // The typed number on the sky-blue edit box.
    auto* number = form->findChild<TLabeledEdit*>(QStringLiteral("LabeledEdit1"));
    number->deselect();
    number->clearFocus(); // no text cursor over the digits
    const QImage edit = number->grab().toImage();
    QVERIFY(TextContrast(edit, QRect(4, 4, 14, number->height() - 8), SkyBlue) >= ReadableContrast);

    // A system colour that is readable stays; buttons follow the theme.
    const QColor labelText =
        form->findChild<QLabel*>(QStringLiteral("Label1"))->palette().color(QPalette::WindowText);
    QCOMPARE(labelText == scheme.color(QPalette::WindowText), keepsSystemText);
    if (!keepsSystemText)
        QCOMPARE(labelText, QColor(Qt::black));
    QCOMPARE(
        form->findChild<TBitBtn*>(QStringLiteral("BitBtn2"))->palette().color(QPalette::ButtonText),
        scheme.color(QPalette::ButtonText));
}

void tst_DesktopLook::disabledTextsClearUnderAnyScheme_data()
{
    textsReadableUnderAnyScheme_data();
}

// The custom group's texts while the standard mode is on: the classic style
// etches disabled text, laying a copy in the light shade under it, which must
// not be darker than the background it lies on.
void tst_DesktopLook::disabledTextsClearUnderAnyScheme()
{
    QFETCH(QPalette, scheme);
    QApplication::setPalette(scheme);
    createWindows();
    auto* box = form->findChild<QGroupBox*>(QStringLiteral("GroupBox3"));
    QLabel* base = form->findChild<TLabeledEdit*>(QStringLiteral("LabeledEdit2"))->EditLabel();
    QVERIFY(!box->isEnabled());
    QVERIFY(!base->isEnabled());

    // The colours the label paints with, as disabled.
    const QPalette& painted = base->palette();
    const QColor background = painted.color(QPalette::Disabled, QPalette::Window);
    const double ratio =
        ContrastRatio(painted.color(QPalette::Disabled, QPalette::WindowText), background);
    QVERIFY2(ratio >= ReadableContrast, qPrintable(QString::number(ratio)));

    // As drawn, against the same texts once the custom mode makes them
    // enabled: the etching may lighten pixels, never darken them.
    const QImage shown = form->grab().toImage();
    const QRect title(box->mapTo(form.get(), QPoint(0, 0)),
                      QSize(box->width(), box->fontMetrics().height()));
    const QRect label(base->mapTo(form.get(), QPoint(0, 0)), base->size());
    form->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->click();
    QVERIFY(base->isEnabled());
    const QImage enabled = form->grab().toImage();
    for (const QRect& text : {title, label}) {
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x) {
                const QColor disabledPixel = shown.pixelColor(x, y);
                const QColor enabledPixel = enabled.pixelColor(x, y);
                QVERIFY2(disabledPixel.lightnessF() >= enabledPixel.lightnessF() - 0.01,
                         qPrintable(QStringLiteral("(%1, %2): %3 where enabled %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(disabledPixel.name(), enabledPixel.name())));
            }
        // The text is there: the enabled one is readable on the background.
        QVERIFY(TextContrast(enabled, text, background) >= ReadableContrast);
    }
}

void tst_DesktopLook::contrastRatio_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same") << SkyBlue << SkyBlue << 1.0;
    QTest::newRow("Breeze text on sky blue") << QColor(239, 240, 241) << SkyBlue << 1.49;
    QTest::newRow("black on sky blue") << QColor(Qt::black) << SkyBlue << 12.33;
    QTest::newRow("navy on sky blue") << QColor(0, 0, 128) << SkyBlue << 9.40;
}

void tst_DesktopLook::contrastRatio()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(ContrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(ContrastRatio(first, second))));
    QCOMPARE(ContrastRatio(second, first), ContrastRatio(first, second));
}

void tst_DesktopLook::glyphsDrawnAtTheDevicePixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("mode");
    for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        const QByteArray name = QByteArray::number(ratio);
        QTest::newRow(name + " normal") << ratio << int(QIcon::Normal);
        QTest::newRow(name + " disabled") << ratio << int(QIcon::Disabled);
    }
}

void tst_DesktopLook::glyphsDrawnAtTheDevicePixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, mode);
    const QSize logical(TBitBtn::GlyphSize, TBitBtn::GlyphSize);
    for (const QIcon& glyph :
         {CheckMarkGlyph(TBitBtn::GlyphSize), CrossGlyph(TBitBtn::GlyphSize)}) {
        const QPixmap pixmap = glyph.pixmap(logical, ratio, QIcon::Mode(mode));
        // One pixmap pixel per device pixel, not a small picture scaled up.
        QCOMPARE(pixmap.size(), logical * ratio);
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(logical));
        // The stroke is drawn at that size: as thick in device pixels as scaled.
        const QImage image = pixmap.toImage();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128;
        const double share = double(opaque) / (image.width() * image.height());
        QVERIFY2(share > 0.08 && share < 0.4, qPrintable(QString::number(share)));
    }
}

void tst_DesktopLook::picturesPlainAtOneSmoothAbove_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("smooth");
    QTest::newRow("100 %") << 1.0 << false;
    QTest::newRow("150 %") << 1.5 << true;
    QTest::newRow("200 %") << 2.0 << true;
}

void tst_DesktopLook::picturesPlainAtOneSmoothAbove()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, smooth);
    createWindows();
    auto* image = about->findChild<TImage*>(QStringLiteral("Image2"));
    const QImage source = image->Picture().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> sourceColours;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            sourceColours.insert(source.pixel(x, y));

    QImage shown(image->size() * ratio, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    image->render(&shown);
    // Plain stretching shows only the picture's own colours; filtering blends them.
    int blended = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            blended += !sourceColours.contains(shown.pixel(x, y));
    QCOMPARE(blended > 0, smooth);
}

void tst_DesktopLook::qtTextsInTheUsersLanguage()
{
    QCOMPARE(QLocale().language(), QLocale::Russian); // run under ru_RU.UTF-8
    LoadQtTranslations();
    createWindows();
    auto* number = form->findChild<TLabeledEdit*>(QStringLiteral("LabeledEdit1"));
    number->setText(QStringLiteral("10.5"));
    const std::unique_ptr<QMenu> menu(number->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0); // without the shortcut
    QVERIFY2(texts.contains(QStringLiteral("&Копировать")), qPrintable(texts.join(u'|')));
    QVERIFY2(!texts.contains(QStringLiteral("&Copy")), qPrintable(texts.join(u'|')));
}

void tst_DesktopLook::aboutWindowForScreenReaders()
{
    createWindows();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(about);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("о Программе"));
    for (const char* name : {"Image1", "Image2"}) {
        QAccessibleInterface* picture =
            QAccessible::queryAccessibleInterface(about->findChild<TImage*>(QLatin1String(name)));
        QVERIFY(picture);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        const QString said = picture->text(QAccessible::Name);
        QVERIFY2(said.size() >= 5 && said.size() <= 40, qPrintable(said));
        QVERIFY2(std::any_of(said.begin(), said.end(),
                             [](QChar c) { return c.script() == QChar::Script_Cyrillic; }),
                 qPrintable(said));
    }
}

void tst_DesktopLook::programAndTestsShareTheClassicLook()
{
    // UseClassicStyle() of the tests is the program's own UseClassicLook().
    QCOMPARE(QApplication::style()->name(), QStringLiteral("windows"));
    QCOMPARE(QApplication::font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(QApplication::font().pixelSize(), 11);
    QCOMPARE(QApplication::font("QMenu").pixelSize(), 11);
}

void tst_DesktopLook::reachableFrame_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");
    const QSize converter(403, 520);
    const QSize about(401, 518);
    QTest::newRow("fits: stays") << QRect(QPoint(420, 291), about) << QRect(0, 0, 1280, 1024)
                                 << QPoint(420, 291);
    // 200 % on 2560 x 1600: 1280 x 800 logical pixels, so 9 pixels too low.
    QTest::newRow("past the bottom")
        << QRect(QPoint(420, 291), about) << QRect(0, 0, 1280, 800) << QPoint(420, 282);
    // 150 % on 1366 x 768: 911 x 512, lower than the window; centring put it at -4.
    QTest::newRow("taller than the area")
        << QRect(QPoint(254, -4), converter) << QRect(0, 0, 911, 512) << QPoint(254, 0);
    QTest::newRow("past the right edge and a top panel")
        << QRect(QPoint(700, 10), converter) << QRect(0, 32, 1024, 736) << QPoint(621, 32);
    QTest::newRow("past the left edge")
        << QRect(QPoint(-50, 100), converter) << QRect(0, 0, 1024, 768) << QPoint(0, 100);
    QTest::newRow("second screen")
        << QRect(QPoint(1500, 900), converter) << QRect(1280, 0, 1920, 1080) << QPoint(1500, 560);
    QTest::newRow("larger both ways")
        << QRect(QPoint(10, 10), converter) << QRect(100, 50, 300, 400) << QPoint(100, 50);
}

void tst_DesktopLook::reachableFrame()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    const QRect reachable = ReachableFrame(frame, area);
    QCOMPARE(reachable.topLeft(), place);
    QCOMPARE(reachable.size(), frame.size());
}

void tst_DesktopLook::practiceWindowReadableUnderAnyScheme_data()
{
    textsReadableUnderAnyScheme_data();
}

// The practice window keeps the scheme's own colours, so every text of it,
// the marks and the verdict included, stands out from its background.
void tst_DesktopLook::practiceWindowReadableUnderAnyScheme()
{
    QFETCH(QPalette, scheme);
    QApplication::setPalette(scheme);
    TPracticeWindow window;
    window.findChild<QSpinBox*>(QStringLiteral("VariantBox"))->setValue(17);
    auto* answer = window.findChild<QLineEdit*>(QStringLiteral("AnswerBox"));
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("ExerciseList"));
    // 1. 34961 → 8891₁₆ answered wrong, 2. 87 → 73₁₂ right; the fifth is current.
    for (const char* typed : {"8991", "73"}) {
        answer->setText(QString::fromLatin1(typed));
        window.findChild<QPushButton*>(QStringLiteral("CheckButton"))->click();
        window.findChild<QPushButton*>(QStringLiteral("NextButton"))->click();
    }
    list->setCurrentItem(list->topLevelItem(4));
    answer->setText(QStringLiteral("1"));
    window.findChild<QPushButton*>(QStringLiteral("CheckButton"))->click();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage();
    const QPalette& colours = window.palette();

    int measured = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QRect text(label->mapTo(&window, QPoint(0, 0)),
                         QSize(std::min(40, label->width()), label->height()));
        const double ratio = TextContrast(shown, text, colours.color(QPalette::Window));
        QVERIFY2(ratio >= ReadableContrast, qPrintable(label->objectName() + label->text() +
                                                       QStringLiteral(": %1").arg(ratio)));
        ++measured;
    }
    // Six captions, the exercise's number and text, the verdict and the tally.
    QCOMPARE(measured, 10);

    // The rows of the list, their marks and the typed answer, each on the
    // background drawn at its corner. (The current row takes the theme's
    // highlight, whose contrast is the theme's own.)
    const auto cell = [&](int row, int column) {
        const QRect rect = list->visualRect(list->model()->index(row, column));
        return QRect(list->viewport()->mapTo(&window, rect.topLeft()), rect.size());
    };
    const std::pair<const char*, QRect> places[] = {
        {"a row", cell(2, 0)},
        {"the wrong mark", cell(0, 1)},
        {"a right mark", cell(1, 1)},
        {"the answer",
         QRect(answer->mapTo(&window, QPoint(3, 4)), QSize(30, answer->height() - 8))}};
    for (const auto& [what, place] : places) {
        const QColor background = shown.pixelColor(place.topLeft());
        const double ratio = TextContrast(shown, place, background);
        QVERIFY2(ratio >= ReadableContrast, qPrintable(QStringLiteral("%1: %2 on %3")
                                                           .arg(QString::fromUtf8(what))
                                                           .arg(ratio)
                                                           .arg(background.name())));
    }
    // The marks are drawn, not only named.
    QVERIFY(TextContrast(shown, cell(0, 1), shown.pixelColor(cell(0, 1).topLeft())) >
            TextContrast(shown, cell(3, 1), shown.pixelColor(cell(3, 1).topLeft())));
}

// Scaled by 150 % or 200 %, the screen holds fewer logical pixels; the
// window's least size, with a frame, still fits, so nothing of it is cut off.
void tst_DesktopLook::practiceWindowFitsScaledScreens_data()
{
    QTest::addColumn<QSize>("screen"); // in logical pixels
    QTest::newRow("150 % on 1366 x 768") << QSize(911, 512);
    QTest::newRow("150 % on 1280 x 1024") << QSize(853, 682);
    QTest::newRow("200 % on 2560 x 1600") << QSize(1280, 800);
    QTest::newRow("100 % on 1024 x 768") << QSize(1024, 768);
}

void tst_DesktopLook::practiceWindowFitsScaledScreens()
{
    QFETCH(QSize, screen);
    const TPracticeWindow window;
    // A frame as a window manager draws one: borders and a caption bar.
    const QSize framed = window.minimumSizeHint() + QSize(12, 32);
    QVERIFY2(framed.width() <= screen.width() && framed.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(framed.width()).arg(framed.height())));
    // It opens no larger than it needs.
    QCOMPARE(window.size().height(), window.sizeHint().height());
    QVERIFY(window.size().width() <= window.sizeHint().width());
}

QTEST_MAIN(tst_DesktopLook)
#include "tst_desktoplook.moc"
