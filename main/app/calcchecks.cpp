/*
 * Decides whether a calculation may start, along two separate paths. The cost path first asks
 * about missing cost files and then looks for missing cost values; each step shows its own message
 * box and tells the caller whether to go on or to open the cost settings. The reaction-structure
 * path picks its checks by structure type and returns the number of the first missing input, which
 * is turned into a message in a separate call. Both paths stop at the first gap, so the order of
 * the tests decides what the user is told.
 */
#include "main/app/calcchecks.h"

#include "main/app/appstate.h"
#include "cost/records/costmarkers.h"
#include "platform/msg/messagebox.h"
#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"

#include <algorithm>

namespace tervan::app {

namespace {

// Compares exactly with the marker for "not entered", so a zero counts as a value here, unlike in
// the allowable-stress checks below, which demand more than zero.
bool unset(double v)
{
    return v == vb::UnsetDouble;
}

bool unset(float v)
{
    return v == vb::UnsetSingle;
}

} // namespace

// The folder name is appended without a separator, so the path from GetMainEXEPath() is expected
// to end in one.
QString CostFileQuestion(const QString& kind, const QString& fileName)
{
    return kind + QStringLiteral("ファイルが見つからないか、H25年度版対応でないため\r概算工事費の結果は出ません。\r\r\n")
        + GetMainEXEPath() + QStringLiteral("DorEred/") + fileName + QStringLiteral("\r\r設定しなおしますか？");
}

CalcCheck sharedCalcChecks(int index, const prj::ProjectData& p, const AppState& app)
{
    // Ends here on Yes, so the user does not get a second box about missing values on the way to
    // the settings.
    if (CostFilesCheck(p.gCondChoice, app) == CalcCheck::OpenCostSettings)
        return CalcCheck::OpenCostSettings;
    // Index 3 passes false and skips the relocation and scaffolding values, but its maintenance
    // values are still checked.
    return CostValuesCheck(p.gCondChoice, p.gAncInf, index == 0 || index == 2);
}

CalcCheck CostFilesCheck(const qost::typCOND_CHOICE& c, const AppState& app)
{
    // Without the cost files the estimate is left out unless the user goes
    // back to the cost settings.
    if (!app.gFrmSet)
        return CalcCheck::Continue;
    // The choice is handed over before the two queries below, which take no file names themselves.
    app.gFrmSet->SetCondChoice(c);
    QString question;
    // At most one question is asked: when the first list is missing, the second is not queried.
    if (app.gFrmSet->MTFileListExist() == 0)
        question = CostFileQuestion(QStringLiteral("単価"), c.strFileNameT);
    else if (app.gFrmSet->BugaFileListExist() == 0)
        question = CostFileQuestion(QStringLiteral("歩掛"), c.strFileNameB);
    if (!question.isEmpty()
        && msg::MsgBox(question, msg::vbYesNo | msg::vbInformation, QLatin1String(ProgramTitle)) == msg::vbYes)
        return CalcCheck::OpenCostSettings;
    return CalcCheck::Continue;
}

QString MissingMaintenanceValue(const qost::typCOND_CHOICE& c, const lumo::typANCINF& anchors)
{
    // A count of executions is missing as -1 or as the -32768 that the
    // maintenance settings keep for a cell left empty.
    if (c.LiftoffCount == -1 || c.LiftoffCount == qost::kCountUnset)
        return QStringLiteral("（リフトオフ試験工の実施回数）");
    if (c.FixCount == -1 || c.FixCount == qost::kCountUnset)
        return QStringLiteral("（再緊張定着工の実施回数）");
    // Keeps the loop inside the array whatever the stored count says: a count of -1 gives no pass,
    // one above the array size stops at its end.
    const int n = std::clamp<int>(anchors.intTendonNum, 0, static_cast<int>(anchors.usrTENDON.size()));
    for (int i = 0; i < n; ++i) {
        // An index of -1 marks a missing head. If both are -1, only the lift-off is named, and the
        // other shows up at the next check.
        const auto& t = anchors.usrTENDON[static_cast<std::size_t>(i)];
        // The heads are the columns "リフトオフ" and "再緊張" of the cost
        // settings' anchor list, in the row of the tendon's method and standard.
        const QString work = t.LiftoffIndex == -1 ? QStringLiteral("リフトオフ")
                             : t.FixingIndex == -1 ? QStringLiteral("再緊張")
                                                   : QString();
        if (!work.isEmpty())
            return QStringLiteral("（%1 %2 の%3）").arg(t.strAncName.trimmed(), t.strStaName.trimmed(), work);
    }
    return QString();
}

// Collects one message at most. Relocation and scaffolding are looked at only when the maintenance
// part found nothing, and each group only when its own switch is on.
CalcCheck CostValuesCheck(const qost::typCOND_CHOICE& c, const lumo::typANCINF& anchors, bool relocation)
{
    QString missing;
    if (c.IsIjikanri) {
        const QString value = MissingMaintenanceValue(c, anchors);
        if (!value.isEmpty())
            missing = QStringLiteral("維持管理工の積算に関する値が未入力です。\r") + value;
    }
    if (missing.isEmpty() && relocation) {
        if (c.IsIsetu && unset(c.IsetuEntyou))
            missing = QStringLiteral("移設工の施工延長が未入力です。");
        else if (c.IsAshiba && unset(c.AshibaHaba))
            missing = QStringLiteral("足場工の足場の幅が未入力です。");
        else if (c.IsAshiba && unset(c.AshibaHikou))
            missing = QStringLiteral("足場工のアンカーとの比高が未入力です。");
    }
    if (!missing.isEmpty()) {
        msg::MsgBox(missing + QStringLiteral("\r設定しなおしてください。"), msg::vbOKOnly | msg::vbInformation,
                    QLatin1String(ProgramTitle));
        return CalcCheck::OpenCostSettings;
    }
    return CalcCheck::Continue;
}

// Returns the slot number plus 2 as the code, so slot 1 gives 3 and slot 6 gives 8. Slot 4 (code
// 6) is tested between 3 and 5 to keep the codes in rising order, and only for types 2 and 4.
// Writing !(x > 0) also rejects a NaN.
int16_t CheckHanAllowable(const kovo::typHanInf& han)
{
    for (int k : {1, 2, 3}) {
        if (!(han.Kyoyou[k] > 0))
            return static_cast<int16_t>(k + 2);
    }
    if ((han.Type_Han == 2 || han.Type_Han == 4) && !(han.Kyoyou[4] > 0))
        return 6;
    for (int k : {5, 6}) {
        if (!(han.Kyoyou[k] > 0))
            return static_cast<int16_t>(k + 2);
    }
    return 0;
}

// A null pointer at either level counts as missing safety factors. They are tested first, so code
// 21 comes before codes 10 to 20.
int16_t CheckSeinouKeisuu(const kovo::CDataSeinouKeisuu* s)
{
    if (!s || !s->GammaKeisuu)
        return 21;
    const kovo::CDataGammaKeisuu& g = *s->GammaKeisuu;
    const float factors[] = {g.GammaC(1), g.GammaC(2), g.GammaS(1), g.Gammab(1), g.Gammab(2), g.Gammab(3),
                             g.Gammab(4), g.Gammab(5), g.Gammaa(1), g.Gammaa(2), g.Gammaf(1), g.Gammaf(2),
                             g.Gammai(1), g.Gammai(2)};
    for (float f : factors)
        if (unset(f))
            return 21;
    // The array order is the order of reporting: with both Ec and Es missing, the answer is 11,
    // not 13.
    const std::pair<float, int16_t> values[] = {{s->fck, 10}, {s->Ec, 11},  {s->fyk, 12}, {s->Es, 13},
                                                {s->fwyk, 14}, {s->k1, 15}, {s->k2, 16},  {s->Ecsd, 17}};
    for (const auto& [v, code] : values)
        if (unset(v))
            return code;
    if (s->TypeWa == vb::UnsetInteger)
        return 18;
    // The coefficient k4 is required for type 3 alone; with another type it may stay unset.
    if (s->TypeWa == 3 && unset(s->k4))
        return 19;
    if (unset(s->Sigmaa))
        return 20;
    return 0;
}

// The bearing value comes first for every type, if switched on. Types 0 to 4 then need two more
// values when Kouzou is 1, before one of the two value sets is checked. A type outside 0 to 5
// passes with 0 after the bearing test.
int16_t CheckHanInput(const prj::ProjectData& p)
{
    const kovo::typHanInf& h = p.gHanInf;
    if (h.IsSiji && !(h.Siji > 0))
        return 2;
    if (h.Type_Han >= 0 && h.Type_Han <= 4) {
        if (h.Kouzou == 1) {
            if (!(h.Jiban > 0))
                return 22;
            if (!(h.HariDan > 0))
                return 23;
        }
        // Only types 0 and 1 with WakuCalcType 0 use the coefficient set (codes 10 to 21); the
        // others use the allowable stresses (codes 3 to 8). The pointer may be null, which the
        // callee reports as 21.
        if ((h.Type_Han == 0 || h.Type_Han == 1) && h.WakuCalcType == 0)
            return CheckSeinouKeisuu(p.gSeinouKeisuu.get());
        return CheckHanAllowable(h);
    }
    if (h.Type_Han == 5)
        return h.G_Jiban > 0 ? CheckHanAllowable(h) : int16_t(9);
    return 0;
}

// The numbers must match those returned by the checks above; a new code needs a case here, or its
// error gives an empty text.
QString hanInputErrorText(int16_t code, const QString& name)
{
    QString subject;
    switch (code) {
    case 2: subject = QStringLiteral("地盤の許容支持力"); break;
    case 3: subject = QStringLiteral("設計基準強度"); break;
    case 4: subject = QStringLiteral("許容圧縮応力度"); break;
    case 5: subject = QStringLiteral("許容せん断応力度"); break;
    case 6: subject = QStringLiteral("許容押抜きせん断応力度"); break;
    case 7: subject = QStringLiteral("許容付着応力度"); break;
    case 8: subject = QStringLiteral("許容引張応力度"); break;
    case 9: subject = QStringLiteral("地盤の限界支持力"); break;
    case 10: subject = name + QStringLiteral("の設計基準強度（圧縮強度の特性値）"); break;
    case 11: subject = name + QStringLiteral("のヤング係数"); break;
    case 12: subject = QStringLiteral("主鉄筋の引張降伏強度の特性値"); break;
    case 13: subject = QStringLiteral("主鉄筋のヤング係数"); break;
    case 14: subject = QStringLiteral("スターラップの引張降伏強度の特性値"); break;
    case 15: subject = QStringLiteral("鋼材の表面形状がひび割れに及ぼす影響を表す係数"); break;
    case 16: subject = name + QStringLiteral("の品質がひび割れ幅に及ぼす影響を表す係数"); break;
    case 17: subject = name + QStringLiteral("の収縮等によるひび割れ幅の増加を考慮するための数値"); break;
    case 18: subject = QStringLiteral("許容ひび割れ幅の係数タイプ"); break;
    case 19: subject = QStringLiteral("許容ひび割れ幅の係数値"); break;
    case 20: subject = QStringLiteral("せん断補強筋の応力度の制限値"); break;
    case 21: subject = QStringLiteral("安全係数"); break;
    case 22: subject = QStringLiteral("地盤反力係数"); break;
    case 23: subject = QStringLiteral("梁の弾力係数"); break;
    default: return {};
    }
    // Code 23's second line has no comma after the button name.
    const QString lead = code == 23 ? QStringLiteral("[反力体設定]より") : QStringLiteral("[反力体設定]より、");
    // The subject appears twice, once as what is missing and once as what to enter, so each case
    // holds only the bare noun phrase.
    return subject + QStringLiteral("が入力されていません。\r") + lead + subject + QStringLiteral("の入力を行って下さい。");
}

// Code 0 has no text, so a passed check can be handed in without a box appearing.
void ShowHanInputError(int16_t code, const QString& name)
{
    const QString text = hanInputErrorText(code, name);
    if (!text.isEmpty())
        msg::MsgBox(text, msg::vbOKOnly | msg::vbExclamation, QStringLiteral("入力条件エラー"));
}

} // namespace tervan::app
