/*
 * Paints a picture stretched over the whole control, loading it from its file when first needed.
 */
#include "image.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPictureFile(const QString& file)
{
    pictureFile_ = file;
    // An empty pixmap makes picture() load the new file at its next call.
    picture_ = QPixmap();
    update();
}

const QPixmap& TImage::picture() const
{
    if (picture_.isNull() && !pictureFile_.isEmpty())
        picture_.load(pictureFile_);
    return picture_;
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), picture());
}
