#pragma once
// A flat button: a caption on a plain field of its back colour, without a
// raised frame; under the mouse the field lightens and a thin frame shows,
// pressed it darkens.

#include <QPushButton>

#include <cstdint>

namespace ui {

class FlatButton : public QPushButton {
    Q_OBJECT
public:
    explicit FlatButton(QWidget* parent = nullptr);
    FlatButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // Colours as the forms give them (colors.h).
    uint32_t backColor() const { return back_; }
    void setBackColor(uint32_t color);
    uint32_t foreColor() const { return fore_; }
    void setForeColor(uint32_t color);
    // Text colour while pressed (unset: the text colour).
    uint32_t pressedForeColor() const { return pressedForeSet_ ? pressedFore_ : fore_; }
    void setPressedForeColor(uint32_t color);
    // A border of this width (pixels) in this colour around the field,
    // always shown; 0 shows a thin frame under the mouse only.
    int borderWidth() const { return borderWidth_; }
    uint32_t borderColor() const { return borderColor_; }
    void setBorder(int width, uint32_t color);
    bool isHovered() const { return hovered_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    uint32_t back_;
    uint32_t fore_;
    uint32_t pressedFore_ = 0;
    bool pressedForeSet_ = false;
    int borderWidth_ = 0;
    uint32_t borderColor_ = 0;
    bool hovered_ = false;
};

// The explanation button "解説" that every window shows beside an item that
// needs a note: blue text (dark blue while pressed) on a pale blue field in a
// dark blue border two pixels wide, in the small Gothic face, never taking
// the focus; one look in every window.
FlatButton* explanationButton(QWidget* parent, const QString& name = QString());
// Gives a flat button the explanation buttons' look.
void setExplanationLook(FlatButton& button);

} // namespace ui
