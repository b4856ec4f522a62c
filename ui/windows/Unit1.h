#pragma once

#include "numbers/commands.h"
#include "windows/conversionrecord.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class TForm2;
class TMemoryWindow;
class TPracticeWindow;
class TSetWindow;
class TWorkingWindow;

namespace Ui {
class TForm1;
}

// The converter window: a number, the standard and custom modes, the two
// convert buttons, the clear button and the menu with the about window.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr QSize OuterSize{403, 520};
    // What screen readers call the two "перевести" buttons.
    static inline const QString StandardConvertName =
        QStringLiteral("перевести в стандартные системы");
    static inline const QString CustomConvertName =
        QStringLiteral("перевести в пользовательскую систему");

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The about window that the menu item opens; this window becomes its parent and owns it.
    void SetAboutWindow(TForm2* aboutWindow);

private slots:
    void CheckBox1Click();
    void CheckBox2Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void N1Click();
    void ShowResultMenu(const QPoint& position);
    void ShowNumberMenu(const QPoint& position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A result label, the caption screen readers hear with it, and the base it
    // shows: a standard base, or CustomBase for the custom result.
    struct TResultPlace
    {
        QLabel* Label;
        QString Caption;
        int Base;
    };
    static constexpr int CustomBase = 0;

    void FormCreate();
    void ApplyModeRules();
    void ClearResults();
    void ShowResult(const TResultPlace& place, const QString& result, bool fractionCut);
    const TResultPlace* PlaceOf(const QLabel* label) const;
    TConversionRecord RecordConversion(QList<int> bases) const;
    void FollowConversion(const TConversionRecord& conversion);
    void OpenWorking(const TConversionRecord& conversion, int base);
    // The number box, both convert buttons and the results, in this window's
    // coordinates: what the working window never covers.
    QRect InputsAndResults() const;
    void OpenPractice();
    void OpenSetWindow();
    void OpenMemory(const TConversionRecord& conversion);
    // The conversion behind a result label and the base it shows, if any.
    std::optional<std::pair<TConversionRecord, int>> ResultSource(const QLabel* label) const;

    std::unique_ptr<Ui::TForm1> ui;
    std::array<TResultPlace, 4> ResultPlaces; // base 2, 8, 16, then the custom base
    radix::TConversionState ConversionState;
    std::string DecimalSeparator = ".";
    TForm2* AboutWindow = nullptr;
    std::unique_ptr<TWorkingWindow> WorkingWindow;   // made when first opened
    std::unique_ptr<TPracticeWindow> PracticeWindow; // made when first opened
    std::unique_ptr<TMemoryWindow> MemoryWindow;     // made when first opened
    std::unique_ptr<TSetWindow> SetWindow;           // made when first opened
    std::optional<TConversionRecord> StandardConversion;
    std::optional<TConversionRecord> CustomConversion;
    const TConversionRecord* LastConversion = nullptr; // one of the two above
};
