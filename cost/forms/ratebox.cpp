/*
 * Checks a typed rate against a range and moves it between the text box and the float that
 * bindRate supplies. Both the validate signal and commitIfChanged run check, which writes the
 * stored rate only after CheckInputText has accepted the text. editStart_ holds the text that
 * later text is compared with to detect a change.
 */
#include "cost/forms/ratebox.h"

#include "cost/engine/basmath.h"
#include "cost/rates/ratehelpers.h"
#include "cost/rates/ratelimits.h"
#include "cost/records/costmarkers.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include "ui/guard.h"

#include <QComboBox>

namespace qost {

namespace basF_BUGA {

void CheckInputText(const QString& itemName, QLineEdit& box, float minimum, float maximum, float stored,
                    const QString& format, int16_t intWidth, int16_t decWidth, int16_t& cancel)
{
    const int16_t r = CheckInputRange(itemName, box.text(), minimum, maximum, 1, format);
    if (r != InputOk) {
        // kSglUnset stands for no rate, so the box goes empty instead of showing that marker as a
        // number.
        box.setText(stored == kSglUnset ? QString() : vb::Format(stored, format));
        box.setFocus();
        cancel = -1;
        return;
    }
    // Must come before setText, which cuts to the maximum length: under the editing limit of 2,
    // the aligned " 7 " would lose its last character.
    box.setMaxLength(5);
    box.setText(FormatAlign(box.text(), format, intWidth, decWidth));
}

void SelectAllText(QLineEdit& box)
{
    box.setText(box.text().trimmed());
    box.setSelection(0, box.maxLength());
}

} // namespace basF_BUGA

RateBox::RateBox(QWidget* parent, const QString& name, QComboBox* base, const QString& fixedLabel)
    : ui::TextBox(parent), base_(base), fixedLabel_(fixedLabel), minimum_(rates::kMiscRateMinimum),
      maximum_(rates::kMiscRateMaximum)
{
    setObjectName(name);
    setAlignment(Qt::AlignRight);
    connect(this, &ui::EntryBox::validate, this,
            [this](bool* cancel) { ui::guard(this, [&] { *cancel = !check(); }); });
}

QString RateBox::itemLabel() const
{
    return base_ ? base_->currentText() : fixedLabel_;
}

void RateBox::showRate(float rate)
{
    // Through the "0" format and back, so a stored fraction shows rounded.
    const QString aligned = basF_BUGA::FormatAlign(rate, QStringLiteral("0"), 2, 0);
    // Lifts the short limit left by an earlier edit, which would otherwise cut the text set next.
    setMaxLength(32767);
    setText(basMath::SglToText(float(vb::Val(aligned))));
    editStart_ = text();
}

float RateBox::readRate(float stored) const
{
    const QString t = text().trimmed();
    // Tested before the range check, so an emptied box reads as undefined and not as the old rate.
    if (t.isEmpty())
        return kSglUnset;
    if (basF_BUGA::CheckInputRange(itemLabel(), t, float(minimum_), float(maximum_), 0,
                                         QStringLiteral("0")) != basF_BUGA::InputOk)
        return stored;
    return float(vb::Val(basF_BUGA::FormatAlign(t, QStringLiteral("0"), 2, 0)));
}

bool RateBox::commitIfChanged()
{
    if (!hasFocus() || text().trimmed() == editStart_)
        return true;
    if (!check())
        return false;
    // The accepted text is padded by now; keeping it trimmed makes the comparison above see no
    // change on the next call.
    editStart_ = text().trimmed();
    return true;
}

void RateBox::beginEdit()
{
    setMaxLength(editLength_);
    basF_BUGA::SelectAllText(*this);
    editStart_ = text();
}

bool RateBox::endEdit()
{
    return text().trimmed() != editStart_;
}

bool RateBox::check()
{
    float dummy = kSglUnset;
    // An unbound box works on a throwaway value: a refusal empties it, and an accepted number is
    // stored nowhere.
    float& rate = rate_ ? rate_() : dummy;
    int16_t cancel = 0;
    basF_BUGA::CheckInputText(itemLabel(), *this, float(minimum_), float(maximum_), rate, QStringLiteral("0"), 2, 0, cancel);
    if (cancel != 0)
        return false;
    rate = float(vb::Val(text()));
    return true;
}

} // namespace qost
