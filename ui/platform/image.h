#pragma once

#include <QPixmap>
#include <QWidget>

// A picture control: shows its picture stretched to fill the control exactly,
// without keeping the aspect ratio and without smoothing.
class TImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)

public:
    explicit TImage(QWidget* parent = nullptr);

    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
