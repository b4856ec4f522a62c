#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QPainter;

// The bits of a cell drawn as boxes, one a bit, coloured by field, the bit
// numbers above and each field's name under its first bit. Lines of whole
// groups of eight bits wrap where the control is narrow.
class TBitCells : public QWidget
{
    Q_OBJECT

public:
    enum class TKind
    {
        Sign,
        Exponent,
        Mantissa,
        Value,   // the bits of a whole number
        Dropped, // bits after the last one kept
        Carry,   // the carries of an addition: a blank for none
    };
    struct TField
    {
        TKind Kind = TKind::Value;
        QString Name;
        QString Bits; // '0' and '1', the highest first; ' ' for an empty box
    };

    explicit TBitCells(QWidget* parent = nullptr);

    // The fields from the highest bit; numbered, the boxes have their bit
    // numbers above them, the highest being the count of bits less one.
    void SetFields(const QList<TField>& fields, bool numbered);
    const QList<TField>& Fields() const { return Shown; }

    // The box colour of a field's kind under the control's palette: light
    // boxes under dark text, dark boxes under light text.
    QColor FillOf(TKind kind) const;
    QColor TextColour() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int BitCount() const;
    int BoxWidth() const;
    int LineHeight() const;
    int BitsPerLine(int width) const;
    QFont NumberFont() const;
    void PaintName(QPainter& painter, int fieldNumber, int firstBit, int perLine, int top) const;

    QList<TField> Shown;
    bool Numbered = false;
};
