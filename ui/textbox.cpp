#include "ui/textbox.h"

#include "common/text/basunicode.h"

namespace ui {

TextBox::TextBox(QWidget* parent) : EntryBox(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (maxBytes_ > 0 && basUnicode::AnsiLenB(text) > maxBytes_) {
            const int cursor = std::max(0, int(cursorPosition()) - int(text.size() - lastFitting_.size()));
            setText(lastFitting_);
            setCursorPosition(std::min(cursor, int(lastFitting_.size())));
            return;
        }
        lastFitting_ = text;
    });
}

void TextBox::setMaxBytes(int bytes)
{
    maxBytes_ = std::max(bytes, 0);
    if (maxBytes_ > 0 && basUnicode::AnsiLenB(text()) > maxBytes_) {
        lastFitting_ = basUnicode::AnsiLeftB(text(), maxBytes_);
        setText(lastFitting_);
    }
}

void TextBox::beginEdit()
{
    editStart_ = text();
}

bool TextBox::endEdit()
{
    return text() != editStart_;
}

} // namespace ui
