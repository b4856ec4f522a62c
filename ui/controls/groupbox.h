#pragma once

#include <QGroupBox>

// A group box that, when disabled, passes no input to its controls and takes
// them out of tab navigation, yet is not drawn greyed: it and the controls that
// take its colours keep their enabled look. A control whose own enabled flag is
// off (a TBitBtn) still looks disabled. Its title stays readable on the window
// colour, whatever colour the style takes for titles, and a disabled title is
// etched in no shade darker than that colour.
class TGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void initStyleOption(QStyleOptionGroupBox* option) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void KeepEnabledLook();
};
