#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm2;
}

// The about window with two pictures. While it is open the converter window
// takes no input; closing it hides it, keeping its place for the next time.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize OuterSize{401, 518};
    static constexpr QPoint StoredPlace{420, 291};

    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Shows and activates the window without a nested event loop.
    void Open();

signals:
    void FormClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormClose();

    std::unique_ptr<Ui::TForm2> ui;
};
