#include "ui/textbox.h"

#include "common/text/basunicode.h"
#include "common/text/cp932check.h"
#include "platform/msg/messagebox.h"

#include <utility>

namespace ui {

TextBox::TextBox(QWidget* parent) : EntryBox(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (maxBytes_ > 0 && basUnicode::AnsiLenB(text) > maxBytes_) {
            // Told late of a text the edit handler has already put back.
            if (this->text() != text)
                return;
            const int cursor = std::max(0, int(cursorPosition()) - int(text.size() - lastFitting_.size()));
            overflowed_ = true;
            reverting_ = true;
            setText(lastFitting_);
            reverting_ = false;
            setCursorPosition(std::min(cursor, int(lastFitting_.size())));
            return;
        }
        if (!reverting_)
            overflowed_ = false;
        lastFitting_ = text;
    });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        const bool overflowed = std::exchange(overflowed_, false);
        if (codePageField_.isEmpty())
            return;
        // A paste or key that would pass the maximum is refused whole; the
        // user is told the field's width rather than left wondering why a
        // long paste did not arrive. (The text may already be put back when
        // this is told of the edit.)
        if (overflowed || (maxBytes_ > 0 && basUnicode::AnsiLenB(text) > maxBytes_)) {
            if (this->text() != lastFitting_)
                setText(lastFitting_);
            msg::MsgBox(cp932::tooLongMessage(codePageField_, maxBytes_), msg::vbOKOnly | msg::vbExclamation);
            return;
        }
        refuseUnencodable();
    });
}

// The typed text keeps every other character where it was; the cursor stays
// after the character it followed.
void TextBox::refuseUnencodable()
{
    const QString bad = cp932::unencodable(text());
    if (bad.isEmpty())
        return;
    QString kept = text();
    int cursor = int(cursorPosition());
    for (qsizetype i = 0; i < bad.size();) {
        const qsizetype n = bad.at(i).isHighSurrogate() && i + 1 < bad.size() ? 2 : 1;
        const QString c = bad.mid(i, n);
        i += n;
        for (qsizetype at = kept.indexOf(c); at >= 0; at = kept.indexOf(c)) {
            if (at < cursor)
                cursor -= int(n);
            kept.remove(at, n);
        }
    }
    setText(kept);
    setCursorPosition(std::max(0, cursor));
    msg::MsgBox(cp932::unencodableMessage(codePageField_, bad), msg::vbOKOnly | msg::vbExclamation);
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
