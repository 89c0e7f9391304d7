/*
 * Keeps a number entry and the last text that passed as a pair. Leaving the box, a refused key or
 * paste, and commit all run through test, which either takes the rewritten text or puts the old
 * one back.
 */
#include "anchor/forms/detailentrybox.h"

#include "anchor/entry/anchorhelpers.h"
#include "anchor/forms/entrykeys.h"
#include "ui/guard.h"

namespace lumo {

DetailEntryBox::DetailEntryBox(const basAnchor::DetailEntryRule& rule, QWidget* parent)
    : ui::TextBox(parent), rule_(rule)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &ui::EntryBox::validate, this, [this](bool* cancel) {
        ui::guard(this, [this, cancel] { *cancel = !test(text()); });
    });
    // A key or paste the rule refuses is tested as leaving with its text.
    holdEntryKeys(*this, {rule_.min, rule_.max, rule_.pattern},
                  [this](const QString& given) { ui::guard(this, [this, &given] { test(given); }); });
}

void DetailEntryBox::showValue(float value, bool zeroShown)
{
    showText(value == 0 && zeroShown ? basAnchor::FormatAlign(value, rule_.pattern, 0, 0)
                                     : basAnchor::DetailEntryText(value, rule_.pattern));
}

// Stores the text as tested too, so commit will not test what the program itself has shown.
void DetailEntryBox::showText(const QString& text)
{
    setText(text);
    tested_ = text;
}

std::optional<float> DetailEntryBox::number() const
{
    if (isBlank())
        return std::nullopt;
    return basAnchor::ValSng(text());
}

bool DetailEntryBox::commit()
{
    // After a refusal the old text is back and equals tested_, so a further commit returns true
    // with the old value.
    if (text() == tested_)
        return true;
    return test(text());
}

bool DetailEntryBox::test(const QString& entered)
{
    const basAnchor::DetailEntryLeave r = basAnchor::LeaveDetailEntry(rule_, entered);
    if (r.accepted) {
        showText(r.text);
    } else {
        // The text last tested comes back: the value the box held before.
        showText(tested_);
        setFocus(Qt::OtherFocusReason);
    }
    // Runs after the box is updated, so a handler calling number() reads the resulting value, on
    // refusal as well.
    if (onLeft_)
        onLeft_(r);
    return r.accepted;
}

} // namespace lumo
