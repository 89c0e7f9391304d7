/*
 * Moves values between the text of the setting form's entry boxes and the anchor design record.
 * SettingBoxRule supplies a box's limits and number pattern, and boxValue finds the record member
 * behind it. LeaveSettingBox joins the two: it tests the text, stores an accepted number and
 * returns the text to show, or lets refused() bring back the stored one. SettingBoxText and
 * SettingBoxValue go the opposite way, from the record to a text or a number. Nothing is
 * remembered between calls; the record handed in carries all the state.
 */
#include "anchor/entry/anchorsetting.h"

#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/ancinputcheck.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <algorithm>
#include <utility>

namespace lumo::basAnchor {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// Spaces alone count as blank, so such a text takes the same path as an empty entry.
bool blankText(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The Single member a box edits (the drilling diameter is an Integer and the
// friction angle is kept as its tangent; both are handled apart). The
// rounding unit is the element of the record's standard; a standard outside
// 0 and 1 has none.
template <class Rec>
auto boxValue(SettingBox box, Rec& rec, int unit) -> decltype(&rec.sngIncLow)
{
    // Any unit other than 0 selects the SI element. Only the two ground stresses depend on it: the
    // design safety factor sits in element 0 and the horizontal force in element 1 whatever the
    // unit is.
    const std::size_t u = unit == 0 ? 0 : 1;
    switch (box) {
    case SettingBox::IncLow: return &rec.sngIncLow;
    case SettingBox::IncUpp: return &rec.sngIncUpp;
    case SettingBox::IncInt: return &rec.sngIncInt;
    case SettingBox::PSafetyFac: return &rec.sngPSafetyFac;
    case SettingBox::TanPhi: return &rec.sngAngFri;
    case SettingBox::ResFri: return &rec.usrCond[u].sngResFri;
    case SettingBox::StrsFri: return &rec.usrCond[u].sngStrsFri;
    case SettingBox::DSafetyFac: return &rec.usrCond[0].sngDSafetyFac;
    case SettingBox::RndUnit: return rec.bytAssType <= 1 ? &rec.usrCond[rec.bytAssType].sngRndUnit : nullptr;
    case SettingBox::HorForce: return &rec.usrHor[1].sngHori;
    case SettingBox::HorInterval: return &rec.sngHInterval;
    case SettingBox::Sakukou:
    case SettingBox::Phi:
        break;
    }
    return nullptr;
}

// Integer and decimal widths of the aligned text of a box.
std::pair<int, int> widths(SettingBox box)
{
    switch (box) {
    case SettingBox::Sakukou: return {3, 0};
    case SettingBox::IncLow:
    case SettingBox::IncUpp:
    case SettingBox::IncInt: return {2, 1};
    case SettingBox::PSafetyFac: return {1, 2};
    case SettingBox::TanPhi: return {1, 5};
    case SettingBox::Phi: return {1, 3};
    default: return {2, 2};
    }
}

// These three boxes use vb::UnsetSingle instead of 0 for "nothing entered" and keep the focus
// after a refusal.
bool isInclination(SettingBox box)
{
    return box == SettingBox::IncLow || box == SettingBox::IncUpp || box == SettingBox::IncInt;
}

// A number stored as the box shows it: formatted with the pattern and read
// back, so the record holds exactly the shown value.
float roundedBy(double x, const QString& pattern)
{
    return ValSng(vb::Format(x, pattern));
}

QString aligned(SettingBox box, double value, const QString& pattern)
{
    const auto [i, d] = widths(box);
    return FormatAlign(value, pattern, i, d);
}

QString tanText(float tanPhi)
{
    return tanPhi == 0.0f ? QString() : FormatAlign(tanPhi, QStringLiteral("0.00000"), 1, 5);
}

// The angle is derived from the stored tangent each time: 0.57735 gives 30.000. A tangent of 0
// means that no angle was entered and shows as blank.
QString phiText(float tanPhi)
{
    return tanPhi == 0.0f ? QString() : FormatAlign(AtnDeg(tanPhi), QStringLiteral("0.000"), 1, 3);
}

// A refused entry: every box shows its stored value again (blank for an unset
// inclination or an empty horizontal box), the inclinations keep the focus.
// The record keeps what it held; the horizontal boxes, which store as they
// are typed, are put back to the value before the edit by their form.
BoxLeave refused(SettingBox box, const typANCINF& rec, int unit, const QString& pattern)
{
    BoxLeave r;
    r.accepted = false;
    if (isInclination(box) || box == SettingBox::HorForce || box == SettingBox::HorInterval) {
        r.keepFocus = isInclination(box);
        r.text = SettingBoxText(box, rec, unit);
    } else if (box == SettingBox::Sakukou) {
        // From here on the text is not aligned, and a stored 0 appears as a digit text such as
        // 0.00, where SettingBoxText would give a blank.
        r.text = vb::Format(static_cast<int32_t>(rec.intHSakukou), pattern);
    } else if (box == SettingBox::Phi) {
        r.text = vb::Format(AtnDeg(rec.sngAngFri), pattern);
    } else if (const float* v = boxValue(box, rec, unit)) {
        r.text = vb::Format(*v, pattern);
    }
    return r;
}

} // namespace

BoxRule SettingBoxRule(SettingBox box, int unit)
{
    switch (box) {
    // The one box with showMessage off, so LeaveSettingBox hands 0 instead of 1 to CheckEntryText.
    case SettingBox::Sakukou: return {QStringLiteral("削孔径"), 1, 999, QStringLiteral("##0"), false};
    case SettingBox::IncLow: return {QStringLiteral("開始角度"), 0, 90, QStringLiteral("0.0")};
    case SettingBox::IncUpp: return {QStringLiteral("終了角度"), 0, 90, QStringLiteral("0.0")};
    case SettingBox::IncInt: return {QStringLiteral("アンカー傾角(ピッチ)"), 0.1f, 45, QStringLiteral("0.0")};
    case SettingBox::PSafetyFac: return {QStringLiteral("計画安全率"), 0.01f, 9.99f, QStringLiteral("0.00")};
    case SettingBox::TanPhi: return {QStringLiteral("tanφ"), 0.00001f, 9.99999f, QStringLiteral("0.00000")};
    // The limits fit those of tanφ: 84.289 degrees has a tangent of about 9.9993, still under
    // 9.99999, and 0.001 degrees gives 0.0000175, which is stored as 0.00002 and not as 0, the
    // value for no angle.
    case SettingBox::Phi: return {QStringLiteral("φ"), 0.001f, 84.289f, QStringLiteral("0.000")};
    case SettingBox::ResFri:
    case SettingBox::StrsFri: {
        const QString label = box == SettingBox::ResFri ? QStringLiteral("周面摩擦抵抗")
                                                        : QStringLiteral("許容摩擦応力度");
        if (unit == 0)
            return {label, 0.1f, 99.9f, QStringLiteral("0.0")};
        return {label, 0.01f, 9.99f, QStringLiteral("0.00")};
    }
    case SettingBox::DSafetyFac: return {QStringLiteral("設計安全率"), 1, 9.9f, QStringLiteral("0.0")};
    case SettingBox::RndUnit: return {QStringLiteral("丸め単位"), 0.1f, 5, QStringLiteral("0.0")};
    case SettingBox::HorForce: return {QStringLiteral("必要水平力"), 0.1f, 9999.9f, QStringLiteral("0.0")};
    case SettingBox::HorInterval: return {QStringLiteral("水平間隔"), 0.01f, 9.99f, QStringLiteral("0.00")};
    }
    return {};
}

BoxLeave LeaveSettingBox(SettingBox box, const QString& text, typANCINF& rec, int unit)
{
    const BoxRule rule = SettingBoxRule(box, unit);
    // When one of these boxes is emptied, ChangeHorizontalBox has already stored 0 on the text
    // change, so leaving it blank needs no test and no write.
    const bool horizontal = box == SettingBox::HorForce || box == SettingBox::HorInterval;
    if (horizontal && blankText(text))
        return {}; // an empty horizontal-force box is left alone

    QString message;
    if (CheckEntryText(rule.label, text, rule.min, rule.max, rule.showMessage ? 1 : 0, rule.pattern, message) != 0)
        return refused(box, rec, unit, rule.pattern);

    // The result starts as accepted with both texts empty, so the early return below clears the
    // box and, for a friction box, its partner too.
    BoxLeave r;
    // The inclinations need a marker of their own because 0 degrees is a valid entry for the first
    // and the last one; storing 0 would make a blank box look filled.
    if (blankText(text)) {
        // An empty entry stores "nothing": the unset marker for the
        // inclinations, 0 elsewhere (for phi: no friction angle at all).
        if (isInclination(box)) {
            *boxValue(box, rec, unit) = vb::UnsetSingle;
        } else if (box == SettingBox::Sakukou) {
            rec.intHSakukou = 0;
        } else if (box == SettingBox::Phi || box == SettingBox::TanPhi) {
            rec.sngAngFri = 0;
            r.partnerChanged = true;
        } else if (float* v = boxValue(box, rec, unit)) {
            *v = 0;
        }
        return r;
    }

    const double x = vb::CDblText(text);
    switch (box) {
    case SettingBox::Sakukou:
        rec.intHSakukou = ValInt(vb::Format(x, rule.pattern));
        r.text = aligned(box, x, rule.pattern);
        break;
    case SettingBox::Phi:
        r.text = aligned(box, x, rule.pattern);
        // Only the tangent is kept, to five decimals. That rounding shifts the angle by less than
        // 0.0003 degrees, so phiText later gives back the three decimals typed: 30 is stored as
        // 0.57735 and shown again as 30.000.
        rec.sngAngFri = roundedBy(TanDeg(x), QStringLiteral("0.00000"));
        r.partnerChanged = true;
        r.partnerText = tanText(rec.sngAngFri);
        break;
    case SettingBox::HorForce:
    case SettingBox::HorInterval: {
        // Stored unrounded as typed (the change of the text stored it
        // already); only the text is rewritten.
        float& v = *boxValue(box, rec, unit);
        v = static_cast<float>(x);
        r.text = vb::Format(v, rule.pattern);
        break;
    }
    default: {
        // Null happens here only for the rounding unit when bytAssType is above 1. The number
        // passed its test but has no element to go into, so it is refused, and refused() leaves
        // the text empty.
        float* v = boxValue(box, rec, unit);
        if (!v)
            return refused(box, rec, unit, rule.pattern);
        *v = roundedBy(x, rule.pattern);
        r.text = aligned(box, x, rule.pattern);
        if (box == SettingBox::TanPhi) {
            r.partnerChanged = true;
            // Derived from the rounded record value, not from x, so both friction boxes describe
            // the same stored tangent.
            r.partnerText = phiText(rec.sngAngFri);
        }
        break;
    }
    }
    return r;
}

bool ChangeHorizontalBox(SettingBox box, const QString& text, typANCINF& rec)
{
    // The unit argument has no effect on these two boxes. The guard below runs before any write,
    // so a call with another box changes nothing.
    float* v = boxValue(box, rec, 1);
    if (!v || (box != SettingBox::HorForce && box != SettingBox::HorInterval))
        return false;
    // No limits are applied while typing: on the way to 12.5 the record briefly holds 1 and 12.
    // The range is tested when LeaveSettingBox runs.
    if (vb::IsNumeric(text)) {
        *v = static_cast<float>(vb::CDblText(text));
        return false;
    }
    *v = 0;
    // Empty text returns false because there is nothing left to clear; a form that empties the box
    // on true therefore gets false for the change this causes.
    return !text.isEmpty();
}

QString SettingBoxText(SettingBox box, const typANCINF& rec, int unit)
{
    const BoxRule rule = SettingBoxRule(box, unit);
    switch (box) {
    case SettingBox::Sakukou:
        return rec.intHSakukou == 0 ? QString() : aligned(box, rec.intHSakukou, QStringLiteral("0"));
    case SettingBox::IncLow:
    case SettingBox::IncUpp:
    case SettingBox::IncInt: {
        const float v = *boxValue(box, rec, unit);
        // A stored 0 is a real angle and shows as 0.0; only the marker gives a blank.
        return v == vb::UnsetSingle ? QString() : aligned(box, v, rule.pattern);
    }
    case SettingBox::TanPhi: return tanText(rec.sngAngFri);
    case SettingBox::Phi: return phiText(rec.sngAngFri);
    case SettingBox::PSafetyFac:
        // Tested with > 0, so a negative factor is blank as well, while the other boxes blank only
        // an exact 0.
        return rec.sngPSafetyFac > 0 ? aligned(box, rec.sngPSafetyFac, rule.pattern) : QString();
    case SettingBox::HorForce:
    case SettingBox::HorInterval: {
        const float v = *boxValue(box, rec, unit);
        return v == 0.0f ? QString() : vb::Format(v, rule.pattern);
    }
    default: {
        const float* v = boxValue(box, rec, unit);
        return (!v || *v == 0.0f) ? QString() : aligned(box, *v, rule.pattern);
    }
    }
}

std::optional<double> SettingBoxValue(SettingBox box, const typANCINF& rec, int unit)
{
    double v = 0;
    switch (box) {
    case SettingBox::Sakukou: v = rec.intHSakukou; break;
    case SettingBox::TanPhi: v = rec.sngAngFri; break;
    // Not rounded, unlike the text of the box: a tangent of 0.57735 gives slightly less than 30.
    case SettingBox::Phi: v = rec.sngAngFri == 0.0f ? 0.0 : AtnDeg(rec.sngAngFri); break;
    case SettingBox::IncLow:
    case SettingBox::IncUpp:
    case SettingBox::IncInt: {
        const float f = *boxValue(box, rec, unit);
        if (f == vb::UnsetSingle)
            return std::nullopt;
        // Returned directly, because the zero test at the end would turn a valid inclination of 0
        // degrees into "no value".
        return f;
    }
    default: {
        const float* f = boxValue(box, rec, unit);
        if (!f)
            return std::nullopt;
        v = *f;
        break;
    }
    }
    if (v == 0)
        return std::nullopt;
    return v;
}

void ApplyAnchorageHeads(typANCINF& rec, int16_t teityakuMethod, int16_t liftoffHead, int16_t fixHead)
{
    // The count comes from the record and may lie outside the array: 40 is cut to 33 and a
    // negative count gives no pass. Entries beyond the count keep their indices.
    const int n = std::clamp<int>(rec.intTendonNum, 0, kTendonEntries);
    for (int i = 0; i < n; ++i) {
        typTENINF& t = rec.usrTENDON[at(i)];
        int16_t liftoff = 0;
        int16_t fixing = 0;
        if (t.TeityakuType == 1) {
            liftoff = 1;
            fixing = 1;
        } else if (t.TeityakuType == 3 || (t.TeityakuType == 2 && teityakuMethod != 0)) {
            liftoff = liftoffHead;
            fixing = fixHead;
        }
        // Both indices are overwritten for each listed tendon, so earlier choices and the unset -1
        // do not survive.
        t.LiftoffIndex = liftoff;
        t.FixingIndex = fixing;
    }
}

bool CheckBuildingGuideline(const typANCINF& rec)
{
    // CheckBuildingMethods alone decides. The message is a fixed list of methods and does not tell
    // which of them the record contains.
    if (CheckBuildingMethods(rec))
        return true;
    const QChar LF(10);
    const QString text = QStringLiteral("以下のアンカー工法は、建築基準に対応していないため、") + LF
                       + QStringLiteral("選択画面から削除してください。") + LF + LF + LF
                       + QStringLiteral("   ・QSA型永久アンカー") + LF
                       + QStringLiteral("   ・RSIグラウンドアンカー（RSI-F-U、RSI-KS）") + LF
                       + QStringLiteral("   ・SSL永久アンカー（CE型、M型、P型）") + LF
                       + QStringLiteral("   ・くさび型アンカー");
    msg::MsgBox(text, msg::vbInformation);
    return false;
}

} // namespace lumo::basAnchor
