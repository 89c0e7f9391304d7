/*
 * Builds the strings that the paper and the document tables share, so both outputs word titles and
 * numbers alike. The number functions test for the unset mark first, then for the range, and
 * format last. KindTitle does more than return text: it also writes the sub-title into the shared
 * state, so it has to run before a heading reads it.
 */
#include "cost/print/costprinttexts.h"

#include "cost/engine/basdorered.h"
#include "cost/engine/coststate.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace qost::printtexts {

const QString kTotalName = QStringLiteral("      合\u3000計");

QString KindTitle(int16_t devoKind)
{
    switch (devoKind) {
    case 1: case 2: case 5: case 6:
        return QStringLiteral("アンカー工 ");
    case 3:
        state().devoSubTitle = QStringLiteral("NMグラウンドアンカー");
        return QStringLiteral("アンカー工 ");
    case 4:
        state().devoSubTitle = QStringLiteral("アラミドFRPグラウンドアンカー");
        return QStringLiteral("アンカー工 ");
    case 28:
        state().devoSubTitle.clear();
        return QStringLiteral("維持管理工 ");
    default:
        state().devoSubTitle = basDorEred::GetFrameKindName(devoKind);
        return QStringLiteral("反力体工 ");
    }
}

QString StageSuffix(int16_t curDan, int16_t totalDan)
{
    return QStringLiteral("(%1段/%2段)").arg(curDan).arg(totalDan);
}

QString AtariText(const clsAmount& last, bool unitAsSquare)
{
    const QString unit = unitAsSquare && last.strTani == QStringLiteral("m^2") ? QStringLiteral("㎡") : last.strTani;
    // The bracket stays open here; the paper heading adds the ending, so 10 and "m" give
    // "(10m当り参考工費)".
    return QStringLiteral("(") + vb::CStr(last.sglSuryo) + unit;
}

QString Quantity(float value, const QString& outOfRange)
{
    // The unset mark has to be caught before the range test, which would treat it as an ordinary
    // number.
    if (value == kSglUnset)
        return QString();
    if (value < -999.999f || value > 9999.999f)
        return outOfRange;
    return vb::Format(value, QStringLiteral("###0.000"));
}

QString PaperQuantity(float value)
{
    const QString text = Quantity(value, QStringLiteral("####.###"));
    // Blank and placeholder texts go out unpadded; "12.500" gets two leading spaces to reach 8
    // characters.
    if (text.isEmpty() || text.startsWith(u'#'))
        return text;
    return text.rightJustified(8, u' ');
}

QString UnitPrice(int32_t value)
{
    if (value == kLngUnset)
        return QString();
    if (value < -999999 || value > 9999999)
        return QStringLiteral("#,###,###");
    return vb::Format(value, QStringLiteral("#,###,##0"));
}

QString Amount(int32_t value)
{
    if (value == kLngUnset)
        return QString();
    // Every amount prints in full: a total over all stages, or over the lines
    // of a table, passes 999,999,999 yen where its lines do not, and the
    // column holds the widest Long.
    return vb::Format(value, QStringLiteral("###,###,##0"));
}

QString DayText(float value, const QString& pattern, const QString& none)
{
    if (value == kSglUnset)
        return QString();
    // -1 is exact in a float, so a plain comparison finds it.
    if (value == -1.0f)
        return none;
    return vb::Format(value, pattern);
}

} // namespace qost::printtexts
