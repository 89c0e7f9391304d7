#include "anchor/criteria/criteriaentry.h"

#include "anchor/entry/anchorhelpers.h"
#include "common/vb/vbformat.h"

namespace lumo::criteria {

namespace {

// Gravity: kgf/cm2 per N/mm2 is 100 / g.
constexpr double Gravity = 9.80665;

} // namespace

EntryLeave LeaveEntry(const EntryRule& rule, const QString& text, float lastValid)
{
    QString message;
    EntryLeave r;
    if (basAnchor::CheckEntryText(rule.label, text, rule.min, rule.max, 1, rule.pattern, message) != 0) {
        r.accepted = false;
        r.value = lastValid;
        r.text = vb::Format(lastValid, rule.pattern);
        return r;
    }
    r.value = vb::RoundByFormat(basAnchor::ValSng(text), rule.pattern);
    if (rule.emptyWhenZero)
        r.text = EntryText(rule, r.value);
    else
        r.text = text.trimmed().isEmpty() ? QString()
                                          : basAnchor::FormatAlign(r.value, rule.pattern, rule.intWidth, rule.decWidth);
    return r;
}

QString EntryText(const EntryRule& rule, float value)
{
    if (rule.emptyWhenZero && value == 0)
        return QString();
    return basAnchor::FormatAlign(value, rule.pattern, rule.intWidth, rule.decWidth);
}

EntryRule StressEntryRule(const QString& label, int unit, int intWidth)
{
    EntryRule r;
    r.label = label;
    r.intWidth = intWidth;
    r.decWidth = 2;
    if (unit == 0) {
        r.min = 0.1f;
        r.max = 99.9f;
        r.pattern = QStringLiteral("0.0");
    } else {
        r.min = 0.01f;
        r.max = 9.99f;
        r.pattern = QStringLiteral("0.00");
    }
    return r;
}

QString StressUnitLabel(int unit)
{
    return unit == 0 ? QStringLiteral("(kgf/cm2)") : QStringLiteral("(N/mm2)");
}

QString StressUnitPrint(int unit)
{
    return QStringLiteral("(%1)   ").arg(unit == 0 ? QStringLiteral("kgf/cm2") : QStringLiteral("N/mm2"));
}

float PickedStress(float siValue, int unit)
{
    if (unit == 0)
        return vb::RoundByFormat(float(double(siValue) * 100.0 / Gravity), QStringLiteral("0.0"));
    return vb::RoundByFormat(siValue, QStringLiteral("0.00"));
}

} // namespace lumo::criteria
