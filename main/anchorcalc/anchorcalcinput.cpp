/*
 * Holds the rules for the input of one anchor-work calculation: how each dialog box is bounded and
 * formatted, when a value counts as entered, and which fault is reported first. Values travel from
 * the anchor record into a working copy and back again by plain field copies, with no checking on
 * the way. The check is separate and works on the copy: one function finds the first fault as
 * text, and a thin wrapper shows that text and turns it into a yes or no. Nothing here keeps state
 * between calls apart from the constant box table.
 */
#include "main/anchorcalc/anchorcalcinput.h"

#include "common/vb/vbformat.h"
#include "platform/msg/messagebox.h"

namespace tervan::anchorcalc {

namespace {

// Exact comparison works because the marker is assigned as it is, never computed.
bool unset(float v)
{
    return v == vb::UnsetSingle;
}

// Both limits are themselves allowed. Test for the unset marker first, so that an empty box gets
// its own message.
bool outside(float angle, const lumo::typM0ls& limits)
{
    return angle < limits.sngLow || angle > limits.sngUpp;
}

// The limit message of the start or end angle, with the limits as texts.
QString limitMessage(bool start, const QString& lower, const QString& upper)
{
    const QString first = start ? QStringLiteral("アンカー傾角の開始角が制限範囲を超えています。 ")
                                : QStringLiteral("アンカー傾角の終了角が制限範囲を超えています。 ");
    return first + QStringLiteral("\r入力範囲：  ") + lower + QStringLiteral("°～ ") + upper
           + QStringLiteral("° \r\r※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
}

QString limitMessage(bool start, const lumo::typM0ls& limits)
{
    return limitMessage(start, vb::Format(limits.sngLow, QStringLiteral("0.0")),
                        vb::Format(limits.sngUpp, QStringLiteral("0.0")));
}

} // namespace

// The enum value is the index into the table, so the rows must stay in the order of AnchorCalcBox:
// Stages is 2 and gets the third row, imNDan. A new box needs its enumerator, its row and a higher
// AnchorCalcBoxCount together.
const AnchorCalcBoxDef& AnchorCalcBoxFormat(AnchorCalcBox box)
{
    static const AnchorCalcBoxDef defs[AnchorCalcBoxCount] = {
        {"imNTd", QStringLiteral("設計アンカー力 Td"), 0.1, 9999.9, QStringLiteral("###0.0")},
        {"imNSuiheiKankaku", QStringLiteral("水平間隔 a"), 0.01, 9.99, QStringLiteral("0.00")},
        {"imNDan", QStringLiteral("施工段数 m"), 1, 99, QStringLiteral("#0")},
        {"imNAncKeikaku_0", QStringLiteral("アンカー傾角 α の開始角"), 0, 90, QStringLiteral("#0.0")},
        {"imNAncKeikaku_1", QStringLiteral("アンカー傾角 α の終了角"), 0, 90, QStringLiteral("#0.0")},
        {"imNAncKeikaku_2", QStringLiteral("アンカー傾角のピッチ"), 0, 45, QStringLiteral("#0.0")},
        {"imNKoubai", QStringLiteral("すべり面勾配 θ"), -90, 90, QStringLiteral("#0.00")},
        {"imNSakukou", QStringLiteral("削孔径"), 1, 999, QStringLiteral("##0")},
    };
    return defs[int(box)];
}

AnchorCalcBoxValue AnchorCalcBoxValueOf(AnchorCalcBox box, const lumo::typANCINF& anc)
{
    // Zero can mean "not entered" here because these boxes start above it (0.1, 0.01, 1 and 1).
    // For the angles 0 is a valid entry, hence the separate marker.
    const auto number = [](double v) { return AnchorCalcBoxValue{v, v != 0}; };
    const auto angle = [](float v) { return AnchorCalcBoxValue{double(v), !unset(v)}; };
    switch (box) {
    case AnchorCalcBox::Td: return number(anc.sngFixTd);
    case AnchorCalcBox::Spacing: return number(anc.sngGHInterval);
    case AnchorCalcBox::Stages: return number(anc.intGPlateNum);
    case AnchorCalcBox::IncStart: return angle(anc.sngGIncLow);
    case AnchorCalcBox::IncEnd: return angle(anc.sngGIncUpp);
    case AnchorCalcBox::IncPitch: return angle(anc.sngGIncInt);
    case AnchorCalcBox::Grade: return angle(anc.sngGrade);
    case AnchorCalcBox::Sakukou: return number(anc.intGSakukou);
    }
    return {};
}

AnchorCalcInput LoadAnchorCalcInput(const lumo::typANCINF& anc)
{
    AnchorCalcInput in;
    in.spacing = anc.sngGHInterval;
    in.stages = anc.intGPlateNum;
    in.incStart = anc.sngGIncLow;
    in.incEnd = anc.sngGIncUpp;
    in.incPitch = anc.sngGIncInt;
    in.grade = anc.sngGrade;
    in.sakukouType = anc.intGSakukouType;
    in.sakukou = anc.intGSakukou;
    in.td = anc.sngFixTd;
    return in;
}

// Markers of empty boxes are copied too, and Td is stored even when fixTd is false. A field added
// to the working copy must be added both here and in LoadAnchorCalcInput.
void StoreAnchorCalcInput(const AnchorCalcInput& in, bool fixTd, lumo::typANCINF& anc)
{
    anc.sngGHInterval = in.spacing;
    anc.intGPlateNum = in.stages;
    anc.sngGIncLow = in.incStart;
    anc.sngGIncUpp = in.incEnd;
    anc.sngGIncInt = in.incPitch;
    anc.sngGrade = in.grade;
    anc.intGSakukouType = in.sakukouType;
    anc.intGSakukou = in.sakukou;
    anc.sngFixTd = in.td;
    anc.IsFixTd = fixTd;
}

QString AnchorCalcInputError(const AnchorCalcInput& in, bool fixTd, const lumo::typM0ls& limits, float requiredForce,
                             bool forceShownAsZero)
{
    if (in.spacing == 0)
        return QStringLiteral("水平間隔が入力されていません。");
    if (in.stages == 0)
        return QStringLiteral("施工段数が入力されていません。");
    // With type 0 the fixed diameter is not tested, so it may stay 0.
    if (in.sakukouType == 1 && in.sakukou == 0)
        return QStringLiteral("削孔径が入力されていません。");
    if (unset(in.incStart))
        return QStringLiteral("アンカー傾角が入力されていません。");

    // A given design force calculates one inclination: only the start angle
    // and the force itself matter.
    if (fixTd) {
        if (outside(in.incStart, limits))
            return limitMessage(true, vb::CStr(limits.sngLow), vb::CStr(limits.sngUpp));
        if (in.td != 0)
            return {};
        return QStringLiteral("指定する設計アンカー力が入力されていません。");
    }

    if (unset(in.incEnd))
        return QStringLiteral("アンカー傾角が入力されていません。");
    if (unset(in.incPitch))
        return QStringLiteral("アンカー傾角のピッチが入力されていません。");
    // Equal angles pass: 30 to 30 is a range of one inclination, while 30 to 20 is refused here
    // before either limit is tested.
    if (in.incStart > in.incEnd)
        return QStringLiteral("アンカー傾角の設定範囲が逆になってます。 ");
    if (outside(in.incStart, limits))
        return limitMessage(true, limits);
    if (outside(in.incEnd, limits))
        return limitMessage(false, limits);
    if (unset(in.grade))
        return QStringLiteral("すべり面勾配が入力されていません。");
    // The box takes -90 to 90; only a stored value above 90 gets here.
    if (in.grade > 90)
        return QStringLiteral("すべり面勾配に範囲外の数値が入力されました。\r入力範囲：  0°≦ θ ≦ 90° ");
    // The flag only chooses the wording; a force of 0 or less is refused either way.
    if (requiredForce > 0)
        return {};
    if (forceShownAsZero)
        return QStringLiteral("必要抑止力 Pr に 0 は指定できません。0.1～9999.9 の値を入力してください。");
    return QStringLiteral("必要抑止力が入力されていません。");
}

bool CheckAnchorCalcInput(const AnchorCalcInput& in, bool fixTd, const lumo::typM0ls& limits, float requiredForce,
                          bool forceShownAsZero)
{
    const QString error = AnchorCalcInputError(in, fixTd, limits, requiredForce, forceShownAsZero);
    // Empty text is the only sign of success, so each refusal must return a message.
    if (error.isEmpty())
        return true;
    msg::MsgBox(error, msg::vbOKOnly | msg::vbExclamation, QStringLiteral("入力条件エラー"));
    return false;
}

} // namespace tervan::anchorcalc
