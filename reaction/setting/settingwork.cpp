/*
 * Runs the settings dialog on a working copy of the module state. BeginSetting makes the copy,
 * PressButton checks it and marks it as accepted, and EndSetting writes it back only with that
 * mark, so a cancelled dialog leaves the records and section objects as they were. The requests to
 * go on to the calculation or the automatic design are the exception: PressButton sets them in the
 * module state directly.
 */
#include "reaction/setting/settingwork.h"

#include "common/vb/vbnum.h"
#include "reaction/frame/groundload.h"
#include "reaction/state/modulestate.h"

#include <memory>

namespace kovo::setting {

using mSubHanryoku::state;

SettingWork BeginSetting()
{
    auto& st = state();
    SettingWork w;
    w.OkFlag = 0;
    w.Han = st.HanInf;
    w.Han2 = st.Han2Inf;
    // The section objects may not exist yet; the working copy then keeps its default values.
    if (st.CurSeinouKeisuu)
        w.Seinou.Copy(*st.CurSeinouKeisuu);
    if (st.CurUragome)
        w.Uragome.Copy(*st.CurUragome);
    w.LastKindOfGroup = NewLastKinds();
    // The group memory starts from a kind within 0-20, while the kind in the copied record itself
    // is left as it is.
    RememberKindOfGroup(w.LastKindOfGroup, OpeningKind(st.HanInf.Type_Han));
    return w;
}

void EndSetting(const SettingWork& work)
{
    // Only PressButton sets -1, after the checks have passed; any other value discards the work.
    if (work.OkFlag != -1)
        return;
    auto& st = state();
    st.HanInf = work.Han;
    st.Han2Inf = work.Han2;
    // An object is created only when there is none. Otherwise the values are copied into the
    // existing one, so other holders of the pointer see the new settings.
    if (!st.CurSeinouKeisuu)
        st.CurSeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
    st.CurSeinouKeisuu->Copy(work.Seinou);
    if (!st.CurUragome)
        st.CurUragome = std::make_shared<CDataUragome>();
    st.CurUragome->Copy(work.Uragome);
}

namespace {

std::optional<Refusal> CheckUragome(const SettingWork& w)
{
    const CDataUragome& u = w.Uragome;
    // With back-fill switched off, its sheet may stay incomplete without blocking the dialog.
    if (!u.IsUragome)
        return std::nullopt;
    // TankaType 0 takes registered prices, which the chosen product must have; type 1 takes the
    // prices of the sheet, so the sizes and mortar thickness are checked for it instead.
    if (u.TankaType == 0 && !IsUragomeTankaProduct(w.Han))
        return Refusal{QStringLiteral("「単価登録を使用する」を選択した場合、現在の反力体では計上できません。\n"
                                      "「単価を指定する」を選択してください。"),
                       true};
    if (u.TankaType == 1) {
        if (!CheckUragomeSizeOrder(u))
            return Refusal{QStringLiteral("裏込め工の単価設定の受圧板寸法が間違っています。\n\n"
                                          "※左側から順に数値を入力してください。空白はOKです。")};
        if (u.SetMortarH == vb::UnsetInteger)
            return Refusal{QStringLiteral("概算工事費設定のモルタルの平均厚さが未入力です。")};
    }
    if (u.TankaType == 0 && u.RegMortarHIndex == -1)
        return Refusal{QStringLiteral("概算工事費設定のモルタルの平均厚さが未選択です。")};
    if (u.Ritu == vb::UnsetInteger)
        return Refusal{QStringLiteral("概算工事費設定の裏込め工の施工率が未入力です。")};
    if (u.IsAddPlate && u.MortarHType == 1 && u.MortarH == vb::UnsetInteger)
        return Refusal{QStringLiteral("自動計算時の反力体厚さに含める裏込め厚さが未入力です。")};
    return std::nullopt;
}

} // namespace

std::optional<Refusal> CheckConfirmation(const SettingWork& w)
{
    // The first refusal found is the one reported, so the order of the checks decides which
    // message comes up. For Siji and G_Jiban 0 stands for "not entered", whereas Grasp_c has an
    // unset marker.
    if (w.Han.IsSiji && w.Han.Siji == 0)
        return Refusal{QStringLiteral("地盤の許容支持力が未入力です。")};
    if (auto r = CheckUragome(w))
        return r;
    if (w.Han.Type_Han == 5) {
        if (w.Han2.Grasp_c == vb::UnsetDouble)
            return Refusal{QStringLiteral("GRASP詳細設定の芯かぶりが未入力です。")};
        if (w.Han.G_Jiban == 0)
            return Refusal{QStringLiteral("GRASP詳細設定の地盤の限界支持力が未入力です。")};
    }
    return std::nullopt;
}

void ApplyShiatsuRule(typHanInf& han, const CDataSeinouKeisuu& seinou)
{
    if (han.Type_Han < 0 || han.Type_Han > 4)
        return;
    // Kinds 0 and 1 with calculation type 0 take fck; kind 2, or kind 0 with another type, takes
    // Kyoyou[1].
    const bool limitState = (han.Type_Han == 0 || han.Type_Han == 1) && han.WakuCalcType == 0;
    han.Shiatsu[1] = limitState ? seinou.fck : han.Kyoyou[1];
}

std::optional<Refusal> PressButton(SettingWork& w, SettingButton button)
{
    // Stands ahead of the Cancel test and the checks, so it runs for every button while the model
    // is 1.
    if (w.Han.Kouzou == 1)
        mSubHanryoku::CalcBeta(w.Han);
    if (button == SettingButton::Cancel)
        return std::nullopt;
    if (auto r = CheckConfirmation(w))
        return r;
    // Set only once the checks have passed: a refusal returns earlier and leaves the flag as it
    // was, so the dialog can stay open for corrections.
    w.OkFlag = -1;
    ApplyShiatsuRule(w.Han, w.Seinou);
    auto& st = state();
    if (button == SettingButton::ToCalc)
        st.GoToCalc = true;
    if (button == SettingButton::ToAuto)
        st.GoToAuto = true;
    return std::nullopt;
}

} // namespace kovo::setting
