/*
 * Checks an anchor input record before calculation and tells the user what is wrong with it.
 * CheckAncRules runs the rules in a fixed order and stops at the first failure, passing back a
 * code and, for most failures, a message text. CheckAncData feeds it the unit system and the
 * inclination limits from the shared anchor state and turns the outcome into a message box.
 * CheckBuildingMethods is a separate yes/no test on the selected tendon methods and shows nothing
 * itself. The helpers in the unnamed namespace read the record without changing it.
 */
#include "anchor/entry/ancinputcheck.h"

#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/detailcomplete.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumo::basAnchor {

namespace {

const QChar CR(13);

// Element i of a unit-system pair or of the tendon entries; an index the
// record does not have raises the subscript error, as the original did.
template <class A> const auto& at(const A& array, int i)
{
    // The negative test has to come before the cast, since -1 converted to std::size_t would
    // become a huge index.
    if (i < 0 || i >= static_cast<int>(array.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return array[static_cast<std::size_t>(i)];
}

// The method codes count only for a tendon whose intCode is 1. With another intCode the result is
// false even if intMeCode is in the list, so callers that negate this test then apply their rule
// to that tendon.
bool isMethod(const typTENINF& t, std::initializer_list<int> codes)
{
    if (t.intCode != 1)
        return false;
    for (int c : codes)
        if (t.intMeCode == c)
            return true;
    return false;
}

// One range rule; true when it failed (message set).
bool outOfRange(const QString& label, float value, float min, float max, const char* pattern,
                QString& message)
{
    // CheckInputRange reports failure as a non-zero result and receives message to fill in, so
    // callers can chain this test with && and return straight away.
    return CheckInputRange(label, value, min, max, 0, QString::fromLatin1(pattern), message) != 0;
}

struct StressLimits {
    float min;
    float max;
    const char* pattern;
};

// Unit 0 gets the wider range with one decimal, and every other value gets the range ten times
// smaller with two decimals. A stress of 15.0 is therefore inside the limits for unit 0 but
// outside them for unit 1.
StressLimits stressLimits(int16_t unit)
{
    if (unit == 0)
        return {0.1f, 99.9f, "0.0"};
    return {0.01f, 9.99f, "0.00"};
}

// A value that is not a finite number (NaN or infinity) can only come from a
// damaged source; it is refused with the range message of its entry before any
// other rule, so it never reaches the calculation.
struct Entry {
    QString label;
    float value;
    float min;
    float max;
    // Held as a bare pointer, so it must point to text that outlives the entry; the string
    // literals used below do.
    const char* pattern;
};

// Gathers the entries with their labels and limits first, then reports the first non-finite one.
// Both unit systems and the fields of both design types are gathered, whatever the record has
// selected, so a NaN in a field the current design does not use still refuses the record.
bool nonFiniteFails(const typANCINF& a, QString& message)
{
    std::vector<Entry> entries;
    for (int e = 0; e < 2; ++e) {
        // The loop index doubles as the unit number: record 0 is paired with the limits of unit 0
        // and record 1 with those of unit 1.
        const StressLimits stress = stressLimits(static_cast<int16_t>(e));
        entries.push_back({QStringLiteral("必要抑止力"), a.sngGRest[static_cast<size_t>(e)], 0.0f, 9999.0f, "###0.0"});
        entries.push_back({QStringLiteral("必要水平力"), a.usrHor[static_cast<size_t>(e)].sngHori, 0.1f, 9999.9f,
                           e == 0 ? "0.00" : "0.0"});
        const typCOND& c = a.usrCond[static_cast<size_t>(e)];
        entries.push_back({QStringLiteral("周面摩擦抵抗"), c.sngResFri, stress.min, stress.max, stress.pattern});
        entries.push_back({QStringLiteral("許容摩擦応力度"), c.sngStrsFri, stress.min, stress.max, stress.pattern});
        entries.push_back({QStringLiteral("設計安全率"), c.sngDSafetyFac, 1.0f, 9.9f, "0.0"});
        entries.push_back({QStringLiteral("丸め単位"), c.sngRndUnit, 0.1f, 5.0f, "0.0"});
        // The count comes from the record and is not yet checked here, so it is clamped before it
        // is used as an index: -3 gives no entries, and a count above kTendonEntries stops at the
        // array size.
        const int tendons = std::clamp<int>(a.intTendonNum, 0, kTendonEntries);
        for (int i = 0; i < tendons; ++i)
            entries.push_back({QStringLiteral("許容付着応力度"), a.usrTENDON[static_cast<size_t>(i)].sngStrsAdh[static_cast<size_t>(e)],
                               stress.min, stress.max, stress.pattern});
    }
    entries.push_back({QStringLiteral("すべり面勾配"), a.sngGrade, -90.0f, 90.0f, "#0.00"});
    entries.push_back({QStringLiteral("水平間隔"), a.sngGHInterval, 0.01f, 9.99f, "0.00"});
    entries.push_back({QStringLiteral("アンカー傾角(開始角)"), a.sngGIncLow, 0.0f, 90.0f, "#0.0"});
    entries.push_back({QStringLiteral("アンカー傾角(終了角)"), a.sngGIncUpp, 0.0f, 90.0f, "#0.0"});
    entries.push_back({QStringLiteral("アンカー傾角(ピッチ)"), a.sngGIncInt, 0.0f, 45.0f, "#0.0"});
    entries.push_back({QStringLiteral("設計アンカー力"), a.sngFixTd, 0.1f, 9999.9f, "###0.0"});
    entries.push_back({QStringLiteral("設計アンカー力の制限"), a.sngTdLimit, 0.1f, 9999.9f, "###0.0"});
    entries.push_back({QStringLiteral("水平間隔"), a.sngHInterval, 0.01f, 9.99f, "0.00"});
    entries.push_back({QStringLiteral("計画安全率"), a.sngPSafetyFac, 0.01f, 9.99f, "0.00"});
    // The same field holds either the angle or its tangent, so bytAngType decides which label and
    // limits go into the message.
    if (a.bytAngType == 1)
        entries.push_back({QStringLiteral("φ"), a.sngAngFri, 0.0001f, 99.99999f, "0.00000"});
    else
        entries.push_back({QStringLiteral("tanφ"), a.sngAngFri, 0.00001f, 9.99999f, "0.00000"});
    // The order of the list decides which field is named when several are damaged, because the
    // loop ends at the first non-finite value.
    for (const Entry& e : entries) {
        if (!std::isfinite(e.value))
            return outOfRange(e.label, e.value, e.min, e.max, e.pattern, message);
    }
    return false;
}

// True when a detail value of the tendon entry is not a finite number.
bool detailNotFinite(const TypDetailItemInf& d)
{
    // The fields are listed by hand, so a float added to the detail record is covered only once it
    // is added here too.
    for (float v : {d.sngSigmaca, d.sngHakaiAnzenritu, d.sngMaxKajyuu, d.sngHeisokuAnzenritu, d.sngqu, d.sngPoason,
                    d.sngk0, d.sngFai, d.sngC, d.RSI_TauR, d.RSI_TauTa, d.KUSABI_k}) {
        if (!std::isfinite(v))
            return true;
    }
    return false;
}

// The landslide inclinations that are entered (not the unset marker) lie in
// the ranges of their entries, so the inclination list stays short.
bool landslideInclinationFails(const typANCINF& a, QString& message)
{
    // The marker test comes first in each condition, so an angle left blank is skipped instead of
    // being judged as a number.
    if (a.sngGIncLow != vb::UnsetSingle
        && outOfRange(QStringLiteral("アンカー傾角(開始角)"), a.sngGIncLow, 0.0f, 90.0f, "#0.0", message))
        return true;
    if (a.sngGIncUpp != vb::UnsetSingle
        && outOfRange(QStringLiteral("アンカー傾角(終了角)"), a.sngGIncUpp, 0.0f, 90.0f, "#0.0", message))
        return true;
    return a.sngGIncInt != vb::UnsetSingle
           && outOfRange(QStringLiteral("アンカー傾角(ピッチ)"), a.sngGIncInt, 0.0f, 45.0f, "#0.0", message);
}

QString inclinationLimitMessage(const QString& head, float lo, float hi)
{
    // Limits of 5 and 45 appear as 5.0° and 45.0° on the second line, followed by a blank line and
    // the hint on where to change them.
    return head + QStringLiteral(" ") + CR + QStringLiteral("入力範囲：  ")
         + vb::Format(lo, QStringLiteral("0.0")) + QStringLiteral("°～ ")
         + vb::Format(hi, QStringLiteral("0.0")) + QStringLiteral("° ") + CR + CR
         + QStringLiteral("※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
}

// Rules of the landslide design; true when one failed.
bool landslideFails(const typANCINF& a, QString& message)
{
    if (a.bytCalType != 0 && a.bytCalType != 1) {
        message = QStringLiteral("計算式の選択に誤りがあります。");
        return true;
    }
    // The planned safety factor is checked for calculation type 0 alone; with type 1 its range
    // does not matter.
    if (a.bytCalType == 0
        && outOfRange(QStringLiteral("計画安全率"), a.sngPSafetyFac, 0.01f, 9.99f, "0.00", message))
        return true;
    if (a.bytEffPul != 0 && a.bytEffPul != 1) {
        message = QStringLiteral("引き止め効果の選択に誤りがあります。");
        return true;
    }
    if (a.bytEffClamp != 0 && a.bytEffClamp != 1) {
        message = QStringLiteral("締め付け効果の選択に誤りがあります。");
        return true;
    }
    // The friction value is needed only when the clamping effect is switched on, so with
    // bytEffClamp 0 an out-of-range friction entry does not stop the user.
    if (a.bytEffClamp == 1) {
        if (a.bytAngType == 0
            && outOfRange(QStringLiteral("tanφ"), a.sngAngFri, 0.00001f, 9.99999f, "0.00000", message))
            return true;
        if (a.bytAngType == 1
            && outOfRange(QStringLiteral("φ"), a.sngAngFri, 0.0001f, 99.99999f, "0.00000", message))
            return true;
    }
    return landslideInclinationFails(a, message);
}

// Rules of the earth-retaining design; true when one failed.
bool earthRetainingFails(const typANCINF& a, int16_t unit, const typM0l& limits, QString& message)
{
    // The permitted inclinations come from the caller's limits, not from constants, which is why
    // their message quotes the current values.
    const float lo = limits.usrVal[1].sngLow;
    const float hi = limits.usrVal[1].sngUpp;
    // Missing angles are handled before the limit tests so that they get their own message and the
    // marker is not compared as an angle.
    if (a.sngIncLow == vb::UnsetSingle || a.sngIncUpp == vb::UnsetSingle) {
        message = QStringLiteral("アンカー傾角が入力されていません。");
        return true;
    }
    // Written as a negated "inside" test so that NaN fails as well, since every comparison with
    // NaN is false. Rewriting it as two "outside" tests would let NaN through.
    if (!(lo <= a.sngIncLow && a.sngIncLow <= hi)) {
        message = inclinationLimitMessage(QStringLiteral("アンカー傾角の開始角が制限範囲を超えています。"), lo, hi);
        return true;
    }
    if (!(lo <= a.sngIncUpp && a.sngIncUpp <= hi)) {
        message = inclinationLimitMessage(QStringLiteral("アンカー傾角の終了角が制限範囲を超えています。"), lo, hi);
        return true;
    }
    // Equal angles are allowed: 20 to 20 passes, while 30 to 20 is refused.
    if (a.sngIncLow > a.sngIncUpp) {
        message = QStringLiteral("傾角の指定に誤りがあります。") + CR
                + QStringLiteral("開始角度≦終了角度の値を指定してください。");
        return true;
    }
    if (a.sngIncInt == vb::UnsetSingle) {
        message = QStringLiteral("アンカー傾角(ピッチ)が入力されていません。");
        return true;
    }
    // The lower limit is 0.1 here, against 0.0 for the landslide pitch, so a pitch of zero is
    // outside the range.
    if (outOfRange(QStringLiteral("アンカー傾角(ピッチ)"), a.sngIncInt, 0.1f, 45.0f, "0.0", message))
        return true;
    if (outOfRange(QStringLiteral("必要水平力"), at(a.usrHor, unit).sngHori, 0.1f, 9999.9f,
                   unit == 0 ? "0.00" : "0.0", message))
        return true;
    // The spacing is required when bytHorUnit of the first record is 0; that record is consulted
    // whatever the unit system.
    if (a.usrHor[0].bytHorUnit == 0
        && outOfRange(QStringLiteral("水平間隔"), a.sngHInterval, 0.01f, 9.99f, "0.00", message))
        return true;
    // The drilling diameter is checked only when intHSakukouType is 1. The integer is converted to
    // float for the shared range test.
    if (a.intHSakukouType == 1
        && outOfRange(QStringLiteral("削孔径"), a.intHSakukou, 1.0f, 999.0f, "0", message))
        return true;
    return false;
}

} // namespace

// Returns 0 when all rules pass, 1 when a rule failed with a message, and 2 when the detail
// settings of a tendon are incomplete. For 2 no text is set here, so the caller must supply it.
// Unit and limits are parameters, so the rules depend on neither the shared state nor a message
// box.
int16_t CheckAncRules(const typANCINF& a, int16_t unit, const typM0l& limits, QString& message)
{
    message.clear();
    int16_t code = 1;

    if (nonFiniteFails(a, message))
        return code;
    if (a.bytExtType == 0) {
        if (landslideFails(a, message))
            return code;
    } else if (a.bytExtType == 1) {
        if (earthRetainingFails(a, unit, limits, message))
            return code;
    }

    // From here on the rules apply to both design types. An empty selection must be refused
    // explicitly, because the tendon loop below would simply run zero times and pass.
    if (a.intTendonNum < 1) {
        message = QStringLiteral("テンドン選択がされていません。") + CR
                + QStringLiteral("[アンカー設定]より、テンドンをひとつ以上選択してください。");
        return code;
    }
    const StressLimits stress = stressLimits(unit);
    for (int i = 0; i < a.intTendonNum; ++i) {
        const typTENINF& t = at(a.usrTENDON, i);
        // Methods 6, 9 and 19 are exempt from the bond stress range; all other tendons must have a
        // value within it for the selected unit system.
        if (!isMethod(t, {6, 9, 19})
            && outOfRange(QStringLiteral("許容付着応力度"), at(t.sngStrsAdh, unit), stress.min,
                          stress.max, stress.pattern, message))
            return code;
        // For these methods the detail settings must also be complete. Tendons are taken in order,
        // so a bond stress failure of tendon 0 is reported before incomplete details of tendon 1.
        if (isMethod(t, {7, 15, 16, 17, 20})
            && IsDetailComplete(1, t.intMeCode, at(a.usrTENDONDetail, i)) == 0)
            return 2;
        // A detail value that is not a number leaves the detail incomplete.
        if (detailNotFinite(at(a.usrTENDONDetail, i)))
            return 2;
    }

    // The assembly type decides which stress is required: type 0 needs the skin friction
    // resistance and a design safety factor, type 1 the allowable friction stress.
    if (a.bytAssType == 0) {
        if (a.bytTensType > 2) {
            message = QStringLiteral("許容引張力の選択に誤りがあります。") + CR
                    + QStringLiteral("仮設、永久(常時)、または永久(地震時)のいずれかを選択してください。");
            return code;
        }
        if (outOfRange(QStringLiteral("周面摩擦抵抗"), at(a.usrCond, unit).sngResFri, stress.min,
                       stress.max, stress.pattern, message))
            return code;
        // The safety factor is read from the first record for both unit systems, unlike the stress
        // above, which follows unit.
        if (outOfRange(QStringLiteral("設計安全率"), a.usrCond[0].sngDSafetyFac, 1.0f, 9.9f, "0.0", message))
            return code;
    } else if (a.bytAssType == 1) {
        if (outOfRange(QStringLiteral("許容摩擦応力度"), at(a.usrCond, unit).sngStrsFri, stress.min,
                       stress.max, stress.pattern, message))
            return code;
    }
    // The rounding unit is indexed by bytAssType, not by unit. A type beyond the array raises the
    // subscript error instead of returning a code.
    if (outOfRange(QStringLiteral("丸め単位"), at(a.usrCond, a.bytAssType).sngRndUnit, 0.1f, 5.0f, "0.0",
                   message))
        return code;
    return 0;
}

// Call this before calculating with the record: 0 means no message was shown, and any other result
// means the user has already been told.
int16_t CheckAncData(const typANCINF& rec)
{
    const AnchorState& s = state();
    QString message;
    const int16_t code = CheckAncRules(rec, s.pintUnit, s.criteria.pusrM0, message);
    const QString title = QStringLiteral("入力条件エラー");
    if (!message.isEmpty()) {
        msg::MsgBox(message, msg::vbExclamation, title);
        return code;
    }
    // Code 2 arrives without a text, so the general notice about the detail settings is built
    // here.
    if (code == 2) {
        msg::MsgBox(QStringLiteral("詳細設定内の入力条件が不十分です。") + CR
                        + QStringLiteral("再度条件を確認してください。"),
                    msg::vbExclamation, title);
        return 2;
    }
    return 0;
}

// Returns true when the methods are acceptable. Assembly types other than 1 pass at once; for type
// 1 a single tendon with one of the listed methods is enough to give false. An empty selection
// gives true, as that case is left to CheckAncRules.
bool CheckBuildingMethods(const typANCINF& rec)
{
    if (rec.bytAssType != 1)
        return true;
    for (int i = 0; i < rec.intTendonNum; ++i)
        if (isMethod(at(rec.usrTENDON, i), {7, 15, 16, 17, 19, 20}))
            return false;
    return true;
}

} // namespace lumo::basAnchor
