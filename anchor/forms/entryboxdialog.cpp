/*
 * Binds number boxes to float members and tests an entry when its box is left, when a key or paste
 * is refused, and again before OK or Cancel acts. These paths meet in leave, which writes the
 * member only for an accepted entry.
 */
#include "anchor/forms/entryboxdialog.h"

#include "anchor/forms/cellpicture.h"
#include "anchor/forms/criteriadialog.h"
#include "anchor/forms/entrykeys.h"
#include "ui/guard.h"
#include "ui/textbox.h"

#include <QPushButton>

namespace lumo {

EntryBoxDialog::EntryBoxDialog(QWidget* owner) : QDialog(owner)
{
    boxes_.reserve(4);
}

// The text is given separately; member is read and written only on leaving and must outlive the
// box.
ui::TextBox* EntryBoxDialog::addBox(const QString& name, const criteria::EntryRule& rule, float* member,
                                    const QString& text, int left, int top, QWidget* parent)
{
    auto* box = new ui::TextBox(parent ? parent : this);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setText(text);
    placeTwips(*box, left, top, 765, 285);
    boxes_.push_back({box, rule, member});
    // The handlers keep the index, not a pointer, because boxes_ may move its elements as it
    // grows.
    const size_t index = boxes_.size() - 1;
    connect(box, &QLineEdit::textEdited, this, [this, index] { boxes_[index].changed = true; });
    connect(box, &ui::EntryBox::validate, this,
            [this, index](bool* cancel) { ui::guard(this, [&] { *cancel = !leave(boxes_[index]); }); });
    // A key or paste the rule refuses is tested as leaving with its text.
    holdEntryKeys(*box, {rule.min, rule.max, rule.pattern}, [this, index](const QString& given) {
        ui::guard(this, [&] { leave(boxes_[index], given); });
    });
    return box;
}

bool EntryBoxDialog::leave(Box& b)
{
    return leave(b, b.box->text());
}

bool EntryBoxDialog::leave(Box& b, const QString& entered)
{
    const criteria::EntryLeave r = criteria::LeaveEntry(b.rule, entered, *b.member);
    // setText does not emit textEdited, so showing the resulting text does not mark the box as
    // changed.
    b.box->setText(r.text);
    // A refused box stays marked, so OK and Cancel test it again.
    b.changed = !r.accepted;
    if (!r.accepted) {
        b.box->setFocus();
        return false;
    }
    *b.member = r.value;
    return true;
}

bool EntryBoxDialog::leaveChangedBoxes()
{
    for (Box& b : boxes_)
        if (b.changed && !leave(b))
            return false;
    return true;
}

void EntryBoxDialog::addButtons(int left, int top, QWidget* parent)
{
    QWidget& on = parent ? *parent : *this;
    auto* ok = criteriaButton(on, QStringLiteral("OKButton"), QStringLiteral("OK"), left, top);
    auto* cancel = criteriaButton(on, QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), left + 1380, top);
    connect(ok, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            if (leaveChangedBoxes())
                onOK();
        });
    });
    // Cancel runs the same test, so a refused entry keeps the dialog open here as well.
    connect(cancel, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            if (leaveChangedBoxes())
                reject();
        });
    });
}

} // namespace lumo
