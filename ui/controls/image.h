#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture control: shows its picture stretched to fill the control exactly,
// without keeping the aspect ratio and without smoothing. The picture file is
// decoded at full size the first time it is needed, so a window created hidden
// costs no decoding at start-up. Screen readers announce it as an image with
// its accessible name.
class TImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)

public:
    explicit TImage(QWidget* parent = nullptr);

    QString pictureFile() const { return PictureFile; }
    void setPictureFile(const QString& file);
    const QPixmap& Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString PictureFile;
    mutable QPixmap DecodedPicture;
};
