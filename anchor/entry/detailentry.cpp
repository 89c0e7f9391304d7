#include "anchor/entry/detailentry.h"

#include "anchor/entry/anchorhelpers.h"

namespace lumo::basAnchor {

DetailEntryLeave LeaveDetailEntry(const DetailEntryRule& rule, const QString& text)
{
    DetailEntryLeave r;
    QString message;
    if (CheckEntryText(rule.label, text, rule.min, rule.max, rule.showMessage ? 1 : 0, rule.pattern, message) != 0) {
        r.accepted = false;
        return r;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return r;
    r.text = FormatAlign(ValSng(trimmed), rule.pattern, 0, 0);
    r.value = ValSng(r.text);
    return r;
}

QString DetailEntryText(float value, const QString& pattern)
{
    if (value == 0)
        return QString();
    return FormatAlign(value, pattern, 0, 0);
}

} // namespace lumo::basAnchor
