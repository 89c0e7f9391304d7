#include "anchor/entry/ancinputcheck.h"

#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/detailcomplete.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

namespace lumo::basAnchor {

namespace {

const QChar CR(13);

// Element i of a unit-system pair or of the tendon entries; an index the
// record does not have raises the subscript error, as the original did.
template <class A> const auto& at(const A& array, int i)
{
    if (i < 0 || i >= static_cast<int>(array.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return array[static_cast<std::size_t>(i)];
}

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
    return CheckInputRange(label, value, min, max, 0, QString::fromLatin1(pattern), message) != 0;
}

struct StressLimits {
    float min;
    float max;
    const char* pattern;
};

StressLimits stressLimits(int16_t unit)
{
    if (unit == 0)
        return {0.1f, 99.9f, "0.0"};
    return {0.01f, 9.99f, "0.00"};
}

QString inclinationLimitMessage(const QString& head, float lo, float hi)
{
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
    if (a.bytEffClamp == 1) {
        if (a.bytAngType == 0
            && outOfRange(QStringLiteral("tanφ"), a.sngAngFri, 0.00001f, 9.99999f, "0.00000", message))
            return true;
        if (a.bytAngType == 1
            && outOfRange(QStringLiteral("φ"), a.sngAngFri, 0.0001f, 99.99999f, "0.00000", message))
            return true;
    }
    return false;
}

// Rules of the earth-retaining design; true when one failed.
bool earthRetainingFails(const typANCINF& a, int16_t unit, const typM0l& limits, QString& message)
{
    const float lo = limits.usrVal[1].sngLow;
    const float hi = limits.usrVal[1].sngUpp;
    if (a.sngIncLow == vb::UnsetSingle || a.sngIncUpp == vb::UnsetSingle) {
        message = QStringLiteral("アンカー傾角が入力されていません。");
        return true;
    }
    if (a.sngIncLow < lo || a.sngIncLow > hi) {
        message = inclinationLimitMessage(QStringLiteral("アンカー傾角の開始角が制限範囲を超えています。"), lo, hi);
        return true;
    }
    if (a.sngIncUpp < lo || a.sngIncUpp > hi) {
        message = inclinationLimitMessage(QStringLiteral("アンカー傾角の終了角が制限範囲を超えています。"), lo, hi);
        return true;
    }
    if (a.sngIncLow > a.sngIncUpp) {
        message = QStringLiteral("傾角の指定に誤りがあります。") + CR
                + QStringLiteral("開始角度≦終了角度の値を指定してください。");
        return true;
    }
    if (a.sngIncInt == vb::UnsetSingle) {
        message = QStringLiteral("アンカー傾角(ピッチ)が入力されていません。");
        return true;
    }
    if (outOfRange(QStringLiteral("アンカー傾角(ピッチ)"), a.sngIncInt, 0.1f, 45.0f, "0.0", message))
        return true;
    if (outOfRange(QStringLiteral("必要水平力"), at(a.usrHor, unit).sngHori, 0.1f, 9999.9f,
                   unit == 0 ? "0.00" : "0.0", message))
        return true;
    if (a.usrHor[0].bytHorUnit == 0
        && outOfRange(QStringLiteral("水平間隔"), a.sngHInterval, 0.01f, 9.99f, "0.00", message))
        return true;
    if (a.intHSakukouType == 1
        && outOfRange(QStringLiteral("削孔径"), a.intHSakukou, 1.0f, 999.0f, "0", message))
        return true;
    return false;
}

} // namespace

int16_t CheckAncRules(const typANCINF& a, int16_t unit, const typM0l& limits, QString& message)
{
    message.clear();
    int16_t code = 1;

    if (a.bytExtType == 0) {
        if (landslideFails(a, message))
            return code;
    } else if (a.bytExtType == 1) {
        if (earthRetainingFails(a, unit, limits, message))
            return code;
    }

    if (a.intTendonNum < 1) {
        message = QStringLiteral("テンドン選択がされていません。") + CR
                + QStringLiteral("[アンカー設定]より、テンドンをひとつ以上選択してください。");
        return code;
    }
    const StressLimits stress = stressLimits(unit);
    for (int i = 0; i < a.intTendonNum; ++i) {
        const typTENINF& t = at(a.usrTENDON, i);
        if (!isMethod(t, {6, 9, 19})
            && outOfRange(QStringLiteral("許容付着応力度"), at(t.sngStrsAdh, unit), stress.min,
                          stress.max, stress.pattern, message))
            return code;
        if (isMethod(t, {7, 15, 16, 17, 20})
            && IsDetailComplete(1, t.intMeCode, at(a.usrTENDONDetail, i)) == 0)
            return 2;
    }

    if (a.bytAssType == 0) {
        if (a.bytTensType > 2) {
            message = QStringLiteral("許容引張力の選択に誤りがあります。") + CR
                    + QStringLiteral("仮設、永久(常時)、または永久(地震時)のいずれかを選択してください。");
            return code;
        }
        if (outOfRange(QStringLiteral("周面摩擦抵抗"), at(a.usrCond, unit).sngResFri, stress.min,
                       stress.max, stress.pattern, message))
            return code;
        if (outOfRange(QStringLiteral("設計安全率"), a.usrCond[0].sngDSafetyFac, 1.0f, 9.9f, "0.0", message))
            return code;
    } else if (a.bytAssType == 1) {
        if (outOfRange(QStringLiteral("許容摩擦応力度"), at(a.usrCond, unit).sngStrsFri, stress.min,
                       stress.max, stress.pattern, message))
            return code;
    }
    if (outOfRange(QStringLiteral("丸め単位"), at(a.usrCond, a.bytAssType).sngRndUnit, 0.1f, 5.0f, "0.0",
                   message))
        return code;
    return 0;
}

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
    if (code == 2) {
        msg::MsgBox(QStringLiteral("詳細設定内の入力条件が不十分です。") + CR
                        + QStringLiteral("再度条件を確認してください。"),
                    msg::vbExclamation, title);
        return 2;
    }
    return 0;
}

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
