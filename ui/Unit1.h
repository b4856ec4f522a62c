#pragma once

#include "commands.h"

#include <QMainWindow>
#include <memory>
#include <string>

class QLabel;
class TForm2;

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

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The about window that the menu item opens.
    void SetAboutWindow(TForm2* aboutWindow);

private slots:
    void CheckBox1Click();
    void CheckBox2Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void N1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void ApplyModeRules();
    void ClearResults();
    void ShowResult(QLabel* label, const QString& caption, const QString& result);

    std::unique_ptr<Ui::TForm1> ui;
    radix::TConversionState ConversionState;
    char32_t DecimalSeparator = U'.';
    TForm2* AboutWindow = nullptr;
};
