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
    bool isHovered() const { return hovered_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    uint32_t back_;
    uint32_t fore_;
    bool hovered_ = false;
};

} // namespace ui
