#pragma once
// The text entry of the forms: a line edit with the validate and lost-focus
// events, the Up/Down focus moves, and an optional maximum length counted in
// CP932 bytes (a full-width character takes two), as the files that keep the
// texts count them. Typing that would pass the maximum is refused.

#include "ui/entrybox.h"

namespace ui {

class TextBox : public EntryBox {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // 0: no maximum.
    int maxBytes() const { return maxBytes_; }
    void setMaxBytes(int bytes);

protected:
    void beginEdit() override;
    bool endEdit() override;

private:
    int maxBytes_ = 0;
    QString lastFitting_;
    QString editStart_;
};

} // namespace ui
