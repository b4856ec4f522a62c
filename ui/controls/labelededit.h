#pragma once

#include <QLineEdit>

class QLabel;

// An edit box with an attached caption label: the label stands above the box,
// left edges aligned, 3 pixels between, sized to its text, and moves with it.
class TLabeledEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont)

public:
    explicit TLabeledEdit(QWidget* parent = nullptr);

    QString labelText() const;
    void setLabelText(const QString& text);
    QFont labelFont() const;
    void setLabelFont(const QFont& font);
    QLabel* EditLabel() const { return Label; }

    static constexpr int LabelSpacing = 3;

protected:
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceLabel();

    QLabel* Label;
};
