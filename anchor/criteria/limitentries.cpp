#include "anchor/criteria/limitentries.h"

#include "anchor/criteria/limitranges.h"
#include "anchor/entry/anchorhelpers.h"

namespace lumo::criteria {

namespace {

// A box of a limit dialog: its item name and range as the criteria file's
// entry declares them.
EntryRule ruleOf(const LimitEntry& entry)
{
    EntryRule r;
    r.label = QString::fromUtf8(entry.item);
    r.min = entry.minimum;
    r.max = entry.maximum;
    r.pattern = QStringLiteral("0.0");
    r.intWidth = 2;
    r.decWidth = 1;
    r.emptyWhenZero = false;
    return r;
}

} // namespace

EntryRule InclinationRule(bool upper)
{
    // Both rows of the dialog share the range of the slope anchor row.
    return ruleOf(limitEntry(upper ? Limit::SlopeInclinationUpp : Limit::SlopeInclinationLow));
}

EntryRule LengthRule(bool body, bool upper)
{
    const Limit low = body ? Limit::BodyLengthLow : Limit::FreeLengthLow;
    const Limit upp = body ? Limit::BodyLengthUpp : Limit::FreeLengthUpp;
    return ruleOf(limitEntry(upper ? upp : low));
}

QString InclinationText(float value)
{
    return value >= 0 ? basAnchor::FormatAlign(value, QStringLiteral("0.0"), 2, 1) : QString();
}

QString LengthText(float value)
{
    return value != 0 ? basAnchor::FormatAlign(value, QStringLiteral("0.0"), 2, 1) : QString();
}

QString LimitOrderMessage(const QString& subject, const QString& lowText, const QString& uppText)
{
    if (basAnchor::ValSng(uppText) < basAnchor::ValSng(lowText))
        return subject + QStringLiteral("の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
    return QString();
}

} // namespace lumo::criteria
