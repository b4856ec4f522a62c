#include "image.h"

#include "desktop/accessibility.h"

#include <QPaintEngine>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    SetAccessibleRole(this, QAccessible::Graphic);
}

void TImage::setPictureFile(const QString& file)
{
    PictureFile = file;
    DecodedPicture = QPixmap();
    update();
}

const QPixmap& TImage::Picture() const
{
    if (DecodedPicture.isNull() && !PictureFile.isEmpty())
        DecodedPicture.load(PictureFile);
    return DecodedPicture;
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Plain stretching at one device pixel per pixel; on a denser screen the
    // picture has more pixels to give than the control has at 100 %, so it is
    // filtered to look as fine as the screen allows.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          painter.paintEngine()->paintDevice()->devicePixelRatioF() > 1.0);
    painter.drawPixmap(rect(), Picture());
}
