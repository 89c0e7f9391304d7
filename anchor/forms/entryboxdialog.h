#pragma once
// What the limit dialogs and the tensile-force dialog share: entry boxes
// bound to members of the dialog's working copy, each checked when it is
// left (a refused entry gets the last accepted value back and keeps the
// focus; a key or paste the box's rule refuses is tested the same way at
// once), and the leaving step that OK and Cancel run first for a box whose
// text was changed.

#include "anchor/criteria/criteriaentry.h"

#include <QDialog>

#include <vector>

namespace ui {
class TextBox;
}

namespace lumo {

class EntryBoxDialog : public QDialog {
    Q_OBJECT
public:
    explicit EntryBoxDialog(QWidget* owner = nullptr);

protected:
    // A box at its place in twips, showing text, bound to member.
    ui::TextBox* addBox(const QString& name, const criteria::EntryRule& rule, float* member, const QString& text,
                        int left, int top, QWidget* parent = nullptr);
    // Runs the leaving step of every box changed since it was last left;
    // false when one refused its entry.
    bool leaveChangedBoxes();
    // The OK and Cancel buttons (on parent, or on the dialog); onOK runs
    // after the leaving step passed.
    void addButtons(int left, int top, QWidget* parent = nullptr);
    virtual void onOK() = 0;

private:
    struct Box {
        ui::TextBox* box;
        criteria::EntryRule rule;
        float* member;
        bool changed = false;
    };
    bool leave(Box& b);
    bool leave(Box& b, const QString& entered);

    std::vector<Box> boxes_;
};

} // namespace lumo
