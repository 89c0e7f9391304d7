#include "anchor/criteria/limitentries.h"

#include "anchor/entry/anchorhelpers.h"

namespace lumo::criteria {

namespace {

EntryRule limitRule(const QString& label, float min, float max)
{
    EntryRule r;
    r.label = label;
    r.min = min;
    r.max = max;
    r.pattern = QStringLiteral("0.0");
    r.intWidth = 2;
    r.decWidth = 1;
    r.emptyWhenZero = false;
    return r;
}

} // namespace

EntryRule InclinationRule(bool upper)
{
    return limitRule(upper ? QStringLiteral("アンカー傾角の制限(上限値)") : QStringLiteral("アンカー傾角の制限(下限値)"),
                     0.0f, 90.0f);
}

EntryRule LengthRule(const QString& title, bool upper)
{
    return limitRule(title + (upper ? QStringLiteral("(上限値)") : QStringLiteral("(下限値)")), 0.1f, 99.9f);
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
