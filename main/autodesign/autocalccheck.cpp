/*
 * Decides whether a run of the automatic design may start, and stores the entries of its window in
 * the project. CheckConditions takes the checks one after another: each returns nothing to let the
 * next one run, or a CheckFailure with the message, icon, title and, where known, the tab and
 * field at fault. The first failure ends the chain, so one message is shown per attempt. Checks
 * mostly read the working values in AutoCalWork and turn to AutoCalControls for ticks, list
 * choices and raw text. WriteBack is a separate step that does no checking: it fills local copies
 * of the project's records and replaces the originals at the end.
 */
#include "main/autodesign/autocalccheck.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "cost/conditions/joukenrules.h"
#include "cost/engine/devocalc.h"
#include "cost/entry/filelists.h"
#include "platform/msg/messagebox.h"

#include <utility>

namespace tervan::autodesign {

namespace {

const QString ErrorTitle = QStringLiteral("入力条件エラー");

// The tab of -1 and the empty field name mean that the failure points at no particular control;
// boxOutMissing is the variant that does.
CheckFailure refuse(const QString& text)
{
    return {text, msg::vbInformation, ErrorTitle, -1, {}};
}

// The control name is built from the index, so index 2 gives "imNumD1_2". Tab and index have to
// belong to the same structure kind.
CheckFailure boxOutMissing(int tab, int index)
{
    return {QStringLiteral("アンカー箱抜径が入力されていません。"), msg::vbInformation, ErrorTitle, tab,
            QStringLiteral("imNumD1_%1").arg(index)};
}

// Shows the limits with one decimal, so 5 appears as "5.0", and names the menu where they can be
// changed. The caller passes the same limits it tested against.
CheckFailure inclinationOutside(const QString& sentence, float low, float high)
{
    const QString cr = QStringLiteral("\r");
    const QString text = sentence + cr + QStringLiteral("入力範囲：  ") + vb::Format(low, QStringLiteral("0.0")) +
                         QStringLiteral("°～ ") + vb::Format(high, QStringLiteral("0.0")) + QStringLiteral("° ") +
                         cr + cr +
                         QStringLiteral("※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
    return {text, msg::vbExclamation, ErrorTitle, -1, {}};
}

// Both limits count as inside: with 0.1 and 2.0, a value of exactly 2.0 is accepted.
bool outside(double x, double low, double high) { return x < low || x > high; }

// The length of a block side in use: the fixed value or the multiple.
double lengthInUse(int16_t type, double fix, double ratio) { return type == 0 ? fix : ratio; }

// Serves both block kinds, whose records share these field names. Only the value selected by the
// type is looked at: with type 0, a fixed length of 1.5 passes even if the multiple is 0.
template <class Block> std::optional<CheckFailure> checkBlockLengths(const Block& b)
{
    if (lengthInUse(b.intTateType, b.dblTateFix, b.dblTateRatio) == 0)
        return refuse(QStringLiteral("反力体形状　縦方向の値が間違っています。"));
    if (lengthInUse(b.intYokoType, b.dblYokoFix, b.dblYokoRatio) == 0)
        return refuse(QStringLiteral("反力体形状　横方向の値が間違っています。"));
    return std::nullopt;
}

// Missing values are reported before reversed ranges, and reversed ranges before inclination
// limits, so the later comparisons work on entries that are present.
std::optional<CheckFailure> checkRanges(const AutoCalWork& w, const CheckInput& in)
{
    // A count equal to MaxPatterns is still accepted.
    if (in.patternCount > MaxPatterns) {
        // The limit, not the count; the box takes the program's own title.
        return CheckFailure{QStringLiteral("パターン数が") + QString::number(MaxPatterns) +
                                QStringLiteral("件を超えてしまいました。もう少し範囲を限定してください。"),
                            msg::vbInformation, QString(), -1, {}};
    }
    if (w.Pr == 0)
        return refuse(QStringLiteral("必要抑止力が未入力です。 "));
    // Slots 0, 1 and 2 hold the start, the end and the pitch. Zero stands for "not entered" in the
    // spacing and the stage count, but 0° is a possible inclination, so that one is compared with
    // the unset marker instead.
    for (size_t i = 0; i < 3; ++i) {
        if (w.Suihei[i] == 0)
            return refuse(QStringLiteral("水平間隔が入力されていません。"));
        if (w.Dansu[i] == 0)
            return refuse(QStringLiteral("施工段数が入力されていません。"));
        if (w.Keikaku[i] == vb::UnsetDouble)
            return refuse(QStringLiteral("アンカー傾角が入力されていません。"));
    }
    // A pitch of 0 steps through no angle: the run would price no pattern
    // and show a list of zeros.
    if (w.Keikaku[2] <= 0)
        return refuse(QStringLiteral("アンカー傾角のピッチは0より大きい値を入力してください。"));
    // Equal ends pass here and in the two tests below, which restricts the run to a single value
    // of that quantity.
    if (w.Suihei[0] > w.Suihei[1])
        return refuse(QStringLiteral("水平間隔の設定範囲が逆になってます。 "));
    if (w.Dansu[0] > w.Dansu[1])
        return refuse(QStringLiteral("施工段数の設定範囲が逆になってます。 "));
    if (w.Keikaku[0] > w.Keikaku[1])
        return refuse(QStringLiteral("アンカー傾角の設定範囲が逆になってます。 "));
    // Narrowed to float before the comparison so that an entry equal to a single-precision limit
    // counts as inside: 0.1 as a double is smaller than 0.1 as a float and would otherwise fall
    // below it.
    const float from = static_cast<float>(w.Keikaku[0]);
    if (from < in.inclinationLow || from > in.inclinationHigh)
        return inclinationOutside(QStringLiteral("アンカー傾角の開始角が制限範囲を超えています。 "), in.inclinationLow,
                                  in.inclinationHigh);
    // The start is already known to be inside and not above the end, so here it is the upper limit
    // that can still be exceeded.
    const float to = static_cast<float>(w.Keikaku[1]);
    if (to < in.inclinationLow || to > in.inclinationHigh)
        return inclinationOutside(QStringLiteral("アンカー傾角の終了角が制限範囲を超えています。 "), in.inclinationLow,
                                  in.inclinationHigh);
    return std::nullopt;
}

std::optional<CheckFailure> checkPlacement(const AutoCalWork& w, const CheckInput& in)
{
    // The slope is required only for type 0, but a value that is present has to lie within ±90°
    // under the other types too.
    if (w.ThetaType == 0 && w.Theta == vb::UnsetDouble)
        return refuse(QStringLiteral("すべり面勾配が入力されていません。"));
    if (w.Theta != vb::UnsetDouble && outside(w.Theta, -90, 90))
        return refuse(QStringLiteral("すべり面勾配が範囲を超えています。"));
    // Type 0 takes the spacing as a factor, any other type as a fixed length; the value not in use
    // is left unchecked.
    if (w.TateType == 0) {
        if (outside(w.TateRatio, 0.1, 2.0))
            return refuse(QStringLiteral("縦間隔の係数が間違っています。 "));
    } else if (outside(w.TateFix, 0.5, 9.99)) {
        return refuse(QStringLiteral("縦間隔固定長が間違っています。 "));
    }
    // A zero diameter, like a zero force limit below, is refused only while the option that uses
    // it is switched on.
    if (w.SakukouType == 1 && w.Sakukou == 0)
        return refuse(QStringLiteral("削孔径が入力されていません。"));
    if (w.IsTdLimit && w.TdLimit == 0)
        return refuse(QStringLiteral("設計アンカー力の制限値が入力されていません。"));
    // This range and the next are tested whatever rounding or margin type is chosen, so the
    // free-entry values must be valid even when a preset is selected. A margin of 0 is allowed.
    if (outside(w.JiyuMarume, 0.1, 9.9))
        return refuse(QStringLiteral("自由長の丸め　任意の値が範囲外です。 "));
    if (outside(w.Yotyou, 0, 9.9))
        return refuse(QStringLiteral("定着地盤挿入余裕長　任意の値が範囲外です。 "));
    // Name and unit price matter only when protection work is chosen, and the daily output only
    // when construction days are calculated as well. The price may be 1 to 9999, both included.
    const typNORIMEN_HOGO& h = w.NorimenHogo;
    if (h.intHogo == 1) {
        if (h.strHogoName.isEmpty())
            return refuse(QStringLiteral("のり面保護工の名称が入力されていません。"));
        if (h.intHogoTanka < 1 || h.intHogoTanka > 9999)
            return refuse(QStringLiteral("のり面保護工の単価が入力されていません。"));
        if (in.isDayConstruct && h.sngHogoDay == vb::UnsetSingle)
            return refuse(QStringLiteral("のり面保護工の施工量が入力されていません。"));
    }
    return std::nullopt;
}

// Kinds 1 to 5 are the ones with an entry in the frame list, which is looked up by the kind number
// itself.
bool isFrameKind(int16_t k) { return k >= 1 && k <= 5; }

std::optional<CheckFailure> checkSections(const AutoCalWork& w, const AutoCalControls& c, const CheckInput& in)
{
    const int16_t k = in.hanType;
    if (isFrameKind(k)) {
        // Has to come before the frame list is read, so that the rows it stores are the ones
        // checked. The callback is optional.
        if (in.storeSectionRows)
            in.storeSectionRows();
        const std::shared_ptr<kovo::CDataGenbaFrame> frame = w.FrameList->item(k);
        if (!frame->CheckItemData(w.HaitiLenType))
            return refuse(QStringLiteral("反力体断面の入力が間違っています。確認してください。 "));
        const std::shared_ptr<kovo::CDataDanmenList>& list = frame->DanmenList;
        // The list counts from 1 and the search stops at the first selected section. An empty list
        // leaves the flag false and is refused like one without a selection.
        bool anySelected = false;
        for (int16_t i = 1; i <= list->Count() && !anySelected; ++i)
            anySelected = list->item(i)->IsSelect;
        if (!anySelected)
            return refuse(QStringLiteral("反力体断面が選択されていません。確認してください。 "));
    } else if (k != 6 && w.Niji.intHaitiType == 1 && c.minSizeTicked && c.minSizeText.isEmpty()) {
        return refuse(QStringLiteral("反力体形状の最小寸法がが入力されていません。"));
    }
    return std::nullopt;
}

std::optional<CheckFailure> checkSizes(const AutoCalWork& w, const AutoCalControls& c, int16_t k)
{
    // Shape values are tested before the box-out diameter, so a wrong shape is reported first.
    // Kinds not listed have no sizes to check here.
    switch (k) {
    case 1:
    case 2:
        // The spacing of the small beams is needed only when they are used, and their size only
        // when their section type is 1 as well.
        if (w.Noriwaku.intKobari == 1) {
            if (w.Noriwaku.dblKobariKankaku == 0)
                return refuse(QStringLiteral("小梁工の梁間隔の値が間違っています。"));
            if (w.Noriwaku.intKobariDanmen == 1 && w.Noriwaku.dblKobariSize == 0)
                return refuse(QStringLiteral("小梁工の梁幅＝梁高の値が間違っています。"));
        }
        if (w.Noriwaku.sngAncNukikei == 0)
            return boxOutMissing(TabFrames, 0);
        break;
    case 3:
        if (w.Heiban.intHaitiType == 0) {
            if (auto f = checkBlockLengths(w.Heiban))
                return f;
        } else if (w.Heiban.intHaitiType == 1) {
            // Only the proportional spacing is refused at zero, and by the
            // text the box shows; a fixed clear spacing of 0 is allowed.
            const QString zero = QStringLiteral("0.00");
            if (w.Heiban.intTateAkiType != 0 && c.heiTateAkiRatioText == zero)
                return refuse(QStringLiteral("反力体形状　縦方向の値が間違っています。"));
            if (w.Heiban.intYokoAkiType != 0 && c.heiYokoAkiRatioText == zero)
                return refuse(QStringLiteral("反力体形状　横方向の値が間違っています。"));
        }
        if (w.Heiban.sngAncNukikei == 0)
            return boxOutMissing(TabHeiban, 1);
        break;
    case 4:
        if (w.Jyuji.intHaitiType == 0) {
            if (auto f = checkBlockLengths(w.Jyuji))
                return f;
        } else if (w.Jyuji.intHaitiType == 2 && w.Jyuji.dblHariNaga == 0) {
            return refuse(QStringLiteral("反力体形状　梁長固定の値が間違っています。"));
        }
        if (w.Jyuji.sngAncNukikei == 0)
            return boxOutMissing(TabJyuji, 2);
        break;
    case 5:
        if (w.Renzoku.sngAncNukikei == 0)
            return boxOutMissing(TabRenzoku, 3);
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The kinds and methods that size the structure by the ground bearing.
bool sizedByBearing(const AutoCalWork& w, int16_t k)
{
    // The blocks mark this method with 2, the remaining kinds at the end with 1. Kinds 3 and 4
    // must be handled before the frame test, which would otherwise answer false for them; it is
    // left to rule out 1, 2 and 5.
    if (k == 3)
        return w.Heiban.intHaitiType == 2;
    if (k == 4)
        return w.Jyuji.intHaitiType == 2;
    if (isFrameKind(k))
        return false;
    return w.Niji.intHaitiType == 1;
}

std::optional<CheckFailure> checkOthers(const AutoCalWork& w, const AutoCalControls& c, const CheckInput& in)
{
    // A bearing capacity of 0 blocks the run only if the structure's size is derived from it and
    // isSiji is set.
    if (sizedByBearing(w, in.hanType) && in.siji == 0 && in.isSiji)
        return refuse(QStringLiteral("地盤許容支持力が未入力のため、計算を開始することはできません。"));
    if (c.autoImageTicked && c.imageFile.isEmpty())
        return refuse(QStringLiteral("アンカー配置画像の保存先フォルダが指定されていません。"));
    // A kind that is switched on holds its own index as its flag, hence the comparison with 2. The
    // list index -1 means nothing is chosen.
    if (w.AncKindFlag[2] == 2 && c.sslSoilIndex == -1)
        return refuse(QStringLiteral("SSL-P型永久アンカーの拘束部土質[その他タブ]が入力されていません。"));
    if (w.IsRSI == 1) {
        if (c.rsiTypeIndex == -1)
            return refuse(QStringLiteral("RSIグラウンドアンカーの注入孔タイプを選択してください。"));
        // Val reads the leading number and yields 0 for text without one, so letters are refused
        // just like an empty box.
        if (c.rsiRepeatText.isEmpty() || vb::Val(c.rsiRepeatText) == 0)
            return refuse(QStringLiteral("RSIグラウンドアンカーの注入回数を入力してください。"));
    }
    if (c.toritukekakuTicked && c.toritukekakuText.isEmpty())
        return refuse(QStringLiteral("反力体とのアンカー取付角が入力されていません。"));
    return std::nullopt;
}

} // namespace

// Work and controls are dereferenced at once and must not be null. The order matters beyond the
// messages: the section check may call storeSectionRows, which therefore happens only after ranges
// and placement have passed.
std::optional<CheckFailure> CheckConditions(const CheckInput& in)
{
    const AutoCalWork& w = *in.work;
    const AutoCalControls& c = *in.controls;
    if (auto f = checkRanges(w, in))
        return f;
    if (auto f = checkPlacement(w, in))
        return f;
    if (auto f = checkSections(w, c, in))
        return f;
    if (auto f = checkSizes(w, c, in.hanType))
        return f;
    if (auto f = checkOthers(w, c, in))
        return f;
    return CheckCostFiles(in.choice);
}

// Without a choice record there is nothing to test and the check passes. A refusal text from the
// cost side is shown unchanged.
std::optional<CheckFailure> CheckCostFiles(const qost::typCOND_CHOICE* choice)
{
    if (!choice)
        return std::nullopt;
    // Every pattern is priced with these two files: one their editors refuse
    // would leave every amount, day count and total of the run empty.
    const QString refusal = qost::basF_PBFILE2::CostFilesRefusal(choice->strFileNameT, choice->strFileNameB);
    if (refusal.isEmpty())
        return std::nullopt;
    return CheckFailure{refusal, msg::vbExclamation, QString(), -1, {}};
}

// Not part of the CheckConditions chain, so a caller that needs it has to call it separately. It
// passes at once when maintenance is not included.
std::optional<CheckFailure> CheckMaintenanceSettings(const qost::typCOND_CHOICE& choice)
{
    if (!choice.IsIjikanri)
        return std::nullopt;
    const QString missing = qost::jouken::CheckMaintenance(choice);
    if (missing.isEmpty())
        return std::nullopt;
    // The cost settings are reached through the section window's "工事費".
    return refuse(missing + QStringLiteral("\r[維持管理コストの設定]で確認してください。"));
}

// Text that is not a number becomes the unset marker, which the anchor layout treats as having no
// limit to compare with.
double toritukekakuValue(const QString& text)
{
    return vb::IsNumeric(text) ? vb::CDblText(text) : vb::UnsetDouble;
}

// All target pointers must be valid. Fields not assigned here keep the project's present values,
// because the work is done on copies of those records.
void WriteBack(const AutoCalWork& w, const AutoCalControls& c, const WriteBackTargets& t)
{
    // New copies first: nothing of the project changes until all are made.
    AutoCalcConditions a = *t.conditions;
    a.AutoNoriwaku = w.Noriwaku;
    a.AutoHeiban = w.Heiban;
    a.AutoJyuji = w.Jyuji;
    a.AutoRenzoku = w.Renzoku;
    a.AutoNiji = w.Niji;
    a.AutoNorimenHogo = w.NorimenHogo;
    kovo::CDataGenbaFrameList frames;
    frames.Copy(*w.FrameList);
    a.AutoSuihei = w.Suihei;
    a.AutoDansu = w.Dansu;
    a.AutoKeikaku = w.Keikaku;
    a.AutoTateRatio = w.TateRatio;
    a.AutoTateFix = w.TateFix;
    a.AutoTateType = w.TateType;
    a.AutoThetaType = w.ThetaType;
    a.AutoTheta = w.Theta;
    a.AutoSakukouType = w.SakukouType;
    a.AutoSakukou = w.Sakukou;
    a.AutoHaitiLenType = w.HaitiLenType;
    a.AutoYotyouType = w.YotyouType;
    a.AutoJiyuMarumeType = w.JiyuMarumeType;
    // Types 0 and 1 are presets of 0.5 and 1.0, and type 2 takes the entered value. With any other
    // type the margin already in the project stays.
    if (a.AutoYotyouType == 0)
        a.AutoYotyou = 0.5;
    else if (a.AutoYotyouType == 1)
        a.AutoYotyou = 1.0;
    else if (a.AutoYotyouType == 2)
        a.AutoYotyou = w.Yotyou;
    a.AutoJiyuMarume = w.JiyuMarume;
    a.AutoSaveImage = c.autoImageTicked;
    a.AutoImageFile = c.imageFile;
    a.AutoShiatuONOFF = c.shiatuTicked;

    kovo::typHanInf han = *t.hanInf;
    // The same tick goes into both records, so the conditions and the structure data agree.
    han.bolShiatuCalcONOFF = c.shiatuTicked;

    lumo::typANCINF anc = *t.ancInf;
    lumo::typANCINF backup = *t.ancInfBackup;
    anc.intASakukouType = a.AutoSakukouType;
    anc.intASakukou = a.AutoSakukou;
    // The force limit and the required force go into the backup too, so it agrees with the live
    // record on them. The drilling settings above go into the live record only.
    anc.IsTdLimit = backup.IsTdLimit = w.IsTdLimit;
    anc.sngTdLimit = backup.sngTdLimit = w.TdLimit;
    anc.sngGRest[1] = backup.sngGRest[1] = w.Pr;
    // The tendons go back to those chosen when the section window opened.
    anc.usrTENDON = backup.usrTENDON;
    // Clears any fixed design force in the live record; the backup keeps its own.
    anc.IsFixTd = false;
    anc.sngFixTd = 0;

    a.AutoYotyouDir = w.YotyouDir;
    if (w.AncKindFlag[1] == 1)
        a.AutoAncTaiGeo[1] = 8;
    if (w.AncKindFlag[2] == 2) {
        // Translates the list position into the stored soil code: position 0 gives 2, 1 gives 3
        // and 2 gives 8. The bounds test keeps -1 from indexing the table, and the old code then
        // remains.
        static constexpr int16_t SoilCodes[] = {2, 3, 8};
        if (c.sslSoilIndex >= 0 && c.sslSoilIndex <= 2)
            a.AutoAncTaiGeo[2] = SoilCodes[c.sslSoilIndex];
    }
    if (w.AncKindFlag[3] == 3)
        a.AutoAncTaiGeo[3] = 2;
    if (w.IsRSI == 1) {
        a.AutoRSIInjectionType = int16_t(c.rsiTypeIndex);
        a.AutoRSIRepeatPourNum = vb::CInt(vb::Val(c.rsiRepeatText));
    }
    // The angle is stored even when the limit is off; the layout looks at this flag before it uses
    // the value.
    a.AutoToritukeLimit = c.toritukekakuTicked;
    a.AutoToritukekaku = toritukekakuValue(c.toritukekakuText);

    // Everything is ready: swap it in.
    *t.conditions = std::move(a);
    *t.hanInf = std::move(han);
    *t.ancInf = std::move(anc);
    *t.ancInfBackup = std::move(backup);
    // After the swap the local list holds the former frames, which are released when the function
    // returns.
    std::swap(*t.frameList, frames);
    // Must follow the replacement above, since it reads the new values back from the project's
    // conditions. Nothing is passed on when RSI is off.
    if (w.IsRSI == 1) {
        qost::DataKeeperForDevoDll keeper;
        keeper.setRSIInjectionType(t.conditions->AutoRSIInjectionType);
        keeper.setRSIRepeatPourNum(t.conditions->AutoRSIRepeatPourNum);
    }
}

} // namespace tervan::autodesign
