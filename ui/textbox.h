#pragma once
// The text entry of the forms: a line edit with the validate and lost-focus
// events, the Up/Down focus moves, and an optional maximum length counted in
// CP932 bytes (a full-width character takes two), as the files that keep the
// texts count them. Typing that would pass the maximum is refused, and so,
// when the box is given a field name, are characters that CP932 lacks.

#include "ui/entrybox.h"

namespace ui {

class TextBox : public EntryBox {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // 0: no maximum.
    int maxBytes() const { return maxBytes_; }
    void setMaxBytes(int bytes);

    // When a field name is given, characters that the CP932 files cannot
    // hold are taken out again as they are typed or pasted, and a message
    // names the field and the characters; a text past the maximum is refused
    // with a message naming the field and its width (empty: no check and no
    // message).
    const QString& codePageField() const { return codePageField_; }
    void setCodePageField(const QString& field) { codePageField_ = field; }

protected:
    void beginEdit() override;
    bool endEdit() override;

private:
    void refuseUnencodable();

    int maxBytes_ = 0;
    QString codePageField_;
    QString lastFitting_;
    bool overflowed_ = false; // the last change passed the maximum and was put back
    bool reverting_ = false;
    QString editStart_;
};

} // namespace ui
