#pragma once

#include <QPushButton>

// A push button with an 18 x 18 glyph of its kind: an OK button is a default
// button (Enter) with a green check mark, a Cancel button is a cancel button
// (Esc) with a red cross. Disabled, it shows an embossed grey outline of the
// glyph. It always looks disabled when its own enabled flag is off, also
// inside a TGroupBox that keeps its enabled look.
class TBitBtn : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)

public:
    enum class Kind
    {
        Custom,
        OK,
        Cancel,
    };
    Q_ENUM(Kind)

    explicit TBitBtn(QWidget* parent = nullptr);

    Kind kind() const { return ButtonKind; }
    void setKind(Kind kind);
    bool IsDefaultKind() const { return ButtonKind == Kind::OK; }
    bool IsCancelKind() const { return ButtonKind == Kind::Cancel; }

    static constexpr int GlyphSize = 18;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UseStandardDisabledLook();

    Kind ButtonKind = Kind::Custom;
};

// Shows the default-button frame on the focused button, or, while no button has
// the focus, on every OK button of the window.
void UpdateDefaultFrames(QWidget* window, const TBitBtn* focused);
