/*
 * Turns numbers into box text and back for the rate editors, with FormatAlign doing the rounding
 * and an empty box standing for the unset value. An OutputBox remembers its text when an edit
 * starts; endEdit reports whether it changed, and the validate signal runs check, which either
 * refuses the entry or writes it to the bound value. Loading goes through showValue and saving
 * through readValue, which repeats the range test without touching the box. An AlignBox has no
 * range and only realigns its text.
 */
#include "cost/forms/bugaentryboxes.h"

#include "cost/engine/basmath.h"
#include "cost/forms/ratebox.h"
#include "cost/rates/ratehelpers.h"
#include "cost/rates/ratelimits.h"
#include "cost/records/costmarkers.h"

#include "common/vb/vbnum.h"

#include <stdexcept>

namespace qost {

// Builds the format from the declared decimals: 3 gives "0.000", while 0 gives "0" without a
// point.
OutputFormat DeclaredOutput(const QString& editor, const QString& box)
{
    const rates::RateBoxLimit* d = rates::FindRateBox(editor, box);
    if (!d)
        throw std::out_of_range("no limits for " + editor.toStdString() + "." + box.toStdString());
    QString format = QStringLiteral("0");
    if (d->decimals > 0)
        format += QStringLiteral(".") + QString(d->decimals, QLatin1Char('0'));
    return {QString::fromUtf8(d->title), float(d->minimum), float(d->maximum), format, 1, int16_t(d->decimals)};
}

OutputBox::OutputBox(QWidget* parent, const QString& name, const OutputFormat& format)
    : ui::TextBox(parent), format_(format)
{
    setObjectName(name);
    setAlignment(Qt::AlignRight);
    // The signal asks whether to cancel leaving the box, the opposite of what check returns.
    connect(this, &ui::EntryBox::validate, this, [this](bool* cancel) { *cancel = !check(); });
}

void OutputBox::showValue(float value)
{
    const QString aligned = basF_BUGA::FormatAlign(value, format_.format, format_.intWidth, format_.decWidth);
    // beginEdit leaves a limit of five characters; it is lifted first so that a longer value is
    // not cut.
    setMaxLength(32767);
    setText(aligned.trimmed().isEmpty() ? QString() : basMath::SglToText(float(vb::Val(aligned))));
    editStart_ = text();
}

float OutputBox::readValue(float stored) const
{
    const QString t = text().trimmed();
    if (t.isEmpty())
        return kSglUnset;
    // A refused text yields the caller's stored value, so a save never picks up a number outside
    // the range.
    if (basF_BUGA::CheckInputRange(format_.itemName, t, format_.minimum, format_.maximum, 0, format_.format)
        != basF_BUGA::InputOk)
        return stored;
    return float(vb::Val(t));
}

void OutputBox::beginEdit()
{
    setMaxLength(5);
    basF_BUGA::SelectAllText(*this);
    editStart_ = text();
}

// Spaces at either end do not count as a change.
bool OutputBox::endEdit()
{
    return text().trimmed() != editStart_.trimmed();
}

bool OutputBox::check()
{
    // Stands in for the stored value while none is bound, so the check can still run and its
    // result is simply dropped.
    float dummy = kSglUnset;
    float& stored = value_ ? value_() : dummy;
    int16_t cancel = 0;
    basF_BUGA::CheckInputText(format_.itemName, *this, format_.minimum, format_.maximum, stored, format_.format,
                              format_.intWidth, format_.decWidth, cancel);
    if (cancel != 0)
        return false;
    // Read from the box again, since CheckInputText may have realigned the text; this keeps the
    // stored number equal to what is shown.
    stored = float(vb::Val(text()));
    editStart_ = text();
    return true;
}

AlignBox::AlignBox(QWidget* parent, const QString& name, const QString& format, int16_t intWidth, int16_t decWidth)
    : ui::TextBox(parent), format_(format), intWidth_(intWidth), decWidth_(decWidth)
{
    setObjectName(name);
    setAlignment(Qt::AlignRight);
    connect(this, &ui::EntryBox::lostFocus, this, [this] { setText(aligned()); });
}

QString AlignBox::aligned() const
{
    return basF_BUGA::FormatAlign(text(), format_, intWidth_, decWidth_);
}

void AlignBox::showValue(float value)
{
    setText(value == kSglUnset ? QString() : basF_BUGA::FormatAlign(value, format_, intWidth_, decWidth_));
}

void AlignBox::showNumber(float value)
{
    const QString t = basF_BUGA::FormatAlign(value, format_, intWidth_, decWidth_).trimmed();
    setText(value == kSglUnset || t.isEmpty() ? QString() : basMath::SglToText(float(vb::Val(t))));
}

float AlignBox::readValue() const
{
    // Aligns a copy of the text, so reading gives the rounded number even if the box has not been
    // left yet.
    const QString t = aligned().trimmed();
    return t.isEmpty() ? kSglUnset : float(vb::Val(t));
}

} // namespace qost
