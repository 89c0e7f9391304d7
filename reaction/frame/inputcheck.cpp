#include "reaction/frame/inputcheck.h"

#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/sectiontypes.h"
#include "reaction/section/tekkintable.h"
#include "reaction/setting/kindoverview.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <QString>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>

namespace kovo {

namespace mSubHanryoku {

namespace {

const QString Title = QStringLiteral("入力条件エラー");

bool report(const QString& text)
{
    msg::MsgBox(text, msg::vbOKOnly | msg::vbExclamation, Title);
    return true;
}

// An input that was never entered holds 0, or the unset marker when it comes
// from a table or a window that empties its box to the marker.
bool empty(float v)
{
    return v == 0 || v == vb::UnsetSingle;
}

bool empty(int16_t v)
{
    return v == 0 || v == vb::UnsetInteger;
}

const QString GroundCoefficientMissing =
    QStringLiteral("地盤反力係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。");

// Steps 5 and 6: the section of one direction.
bool sectionMissing(const typHanInf& r, int d)
{
    if (empty(r.DanmenKeijou(d, 2)))
        return report(QStringLiteral("梁高を入力してください"));
    if (empty(r.DanmenKeijou(d, 1)))
        return report(QStringLiteral("梁幅を入力してください"));
    if (empty(r.DanmenKeijou(d, 3)))
        return report(QStringLiteral("有効高を入力してください"));
    if (r.Type_Han != 2 && r.Type_Han != 4) {
        if (r.Type_CalcHaitiLen == 0 && empty(r.HaitiLenKeijyou(d, 1)))
            return report(QStringLiteral("鉄筋の配置長を入力してください"));
        if (r.Type_CalcHaitiLen != 0 && empty(r.HaitiLenKeijyou(d, 2)))
            return report(QStringLiteral("芯かぶりを入力してください"));
    }
    if (r.Type_Haikin == 1 && empty(r.DanmenKeijou(d, 4)))
        return report(QStringLiteral("圧縮鉄筋かぶりを入力してください"));
    if (r.Kouzou == 1) {
        if (empty(r.Jiban))
            return report(GroundCoefficientMissing);
        if (empty(r.HariDan)) {
            // The direction-2 text has always lacked its final "。".
            return report(d == 1 ? QStringLiteral("梁の弾性係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。")
                                 : QStringLiteral("梁の弾性係数が入力されていません\r反力体設定の[作用荷重]より入力して下さい。"));
        }
    }
    return false;
}

// The first allowable stress still missing; empty when none is.
QString missingAllowable(const typHanInf& r)
{
    if (empty(r.Kyoyou[1]))
        return QStringLiteral("許容応力度σckを入力してください");
    if (empty(r.Kyoyou[2]))
        return QStringLiteral("許容応力度σcaを入力してください");
    if (empty(r.Kyoyou[3]))
        return QStringLiteral("許容応力度τcaを入力してください");
    if (empty(r.Kyoyou[5]))
        return QStringLiteral("許容応力度τoaを入力してください");
    if (empty(r.Kyoyou[6]))
        return QStringLiteral("許容応力度σsaを入力してください");
    return {};
}

bool allowableMissing(const typHanInf& r)
{
    const QString missing = missingAllowable(r);
    return !missing.isEmpty() && report(missing);
}

const QString plateWidth = QStringLiteral("プレート幅を入力してください");
const QString boxOut = QStringLiteral("アンカー箱抜径を入力してください");

bool plateMissing(const typHanInf& r)
{
    const QString thickness = QStringLiteral("プレート厚さを入力してください");
    const QString nut = QStringLiteral("ナット(アンカーヘッド)の径を入力してください");
    switch (r.PPlate) {
    case 0:
        if (empty(r.Shiatsu[2])) return report(plateWidth);
        if (empty(r.Shiatsu[3])) return report(boxOut);
        if (empty(r.PAtsusa)) return report(thickness);
        return false;
    case 1:
        if (empty(r.Shiatsu[2])) return report(plateWidth);
        if (empty(r.Shiatsu[3])) return report(boxOut);
        if (empty(r.PNut)) return report(nut);
        if (empty(r.PAna)) return report(QStringLiteral("孔径を入力してください"));
        if (empty(r.PAtsusa)) return report(thickness);
        if (float(r.Shiatsu[2] - r.PAna) <= 0)
            return report(QStringLiteral("(u－c)・σsa ＞ 0 となるように入力してください。"));
        return false;
    case 2:
        if (empty(r.Shiatsu[3])) return report(QStringLiteral("アンカー箱径を入力してください"));
        if (empty(r.PHaba)) return report(QStringLiteral("プレートの幅を入力してください"));
        if (empty(r.PAna)) return report(QStringLiteral("プレートの孔径を入力してください"));
        if (empty(r.PNut)) return report(nut);
        if (empty(r.PAtsusa)) return report(QStringLiteral("プレートの厚さを入力してください"));
        return false;
    case 3:
        if (empty(r.Shiatsu[3])) return report(QStringLiteral("反力体の抜穴径を入力してください"));
        if (empty(r.PSayou)) return report(QStringLiteral("分布荷重の作用範囲を入力してください"));
        if (empty(r.PAncplateAna)) return report(QStringLiteral("アンカープレートの抜き穴径を入力してください"));
        if (empty(r.PPoason)) return report(QStringLiteral("アンカープレートのポアソン比を入力してください"));
        if (empty(r.PAtsusa)) return report(thickness);
        return false;
    default:
        return false;
    }
}

// A value that is not a finite number (NaN or infinity) can only come from a
// damaged source. The first such member of the record, by its Japanese name
// where the dialogs give it one.
struct NonFiniteFinder {
    const char* found = nullptr;

    template <class T> void operator()(const char* name, const T& member)
    {
        if (found)
            return;
        if constexpr (requires { member.items; }) {
            for (const auto& e : member.items)
                check(name, e);
        } else {
            check(name, member);
        }
    }
    template <class T> void check(const char* name, const T& v)
    {
        if constexpr (std::is_floating_point_v<T>) {
            if (!found && !std::isfinite(v))
                found = name;
        } else if constexpr (std::is_same_v<T, QVariant>) {
            if (!found && (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                && !std::isfinite(v.toDouble()))
                found = name;
        }
    }
};

QString nonFiniteMessage(const typHanInf& r)
{
    NonFiniteFinder finder;
    members(vbio::RecordTag<typHanInf>{}, r, finder);
    if (!finder.found)
        return {};
    static const std::map<QString, QString> labels = {
        {QStringLiteral("SekkeiAnchor"), QStringLiteral("設計アンカー力")},
        {QStringLiteral("HoseiAnchor"), QStringLiteral("補正アンカー力")},
        {QStringLiteral("Hosei_H"), QStringLiteral("補正角")},
        {QStringLiteral("Hosei_V"), QStringLiteral("補正角")},
        {QStringLiteral("Kyoyou"), QStringLiteral("許容応力度")},
        {QStringLiteral("WakuKeijou"), QStringLiteral("枠形状")},
        {QStringLiteral("DanmenKeijou"), QStringLiteral("断面形状")},
        {QStringLiteral("HaitiLenKeijyou"), QStringLiteral("鉄筋の配置長")},
        {QStringLiteral("Jiban"), QStringLiteral("地盤反力係数")},
        {QStringLiteral("HariDan"), QStringLiteral("梁の弾性係数")},
        {QStringLiteral("Siji"), QStringLiteral("地盤の許容支持力")},
        {QStringLiteral("Shiatsu"), QStringLiteral("支圧応力度の検討条件")},
        {QStringLiteral("PAtsusa"), QStringLiteral("プレート厚さ")},
        {QStringLiteral("G_TL_X"), QStringLiteral("1次緊張定着荷重の設計アンカー力に対する割合")},
        {QStringLiteral("G_Jiban"), QStringLiteral("地盤の限界支持力")},
        {QStringLiteral("G_Ouryokudo"), QStringLiteral("鋼材の許容応力度")},
    };
    const auto it = labels.find(QString::fromLatin1(finder.found));
    const QString what = it != labels.end() ? it->second : QStringLiteral("反力体の入力条件");
    return what + QStringLiteral("に数値として扱えない値が入っています。\r入力し直してください。");
}

// The number of sub-types of a product kind (6-20) as its settings list
// offers them; 0 for a kind without sub-types.
int productSubTypeCount(int16_t kind)
{
    switch (kind) {
    case 6: case 7: case 16: return 3;
    case 12: case 13: return 4;
    case 8: case 11: case 14: case 15: case 17: case 18: case 19: return 2;
    default: return 0;
    }
}

// A product whose sub-type is none of its list (an old file can hold one)
// has no rows to choose from: its result table would come out empty.
QString missingProductItem(const typHanInf& r)
{
    const int count = productSubTypeCount(r.Type_Han);
    const int16_t sub = setting::OverviewSubType(r, r.Type_Han);
    if (count == 0 || (sub >= 0 && sub < count))
        return {};
    const QString name = r.Han_Title.trimmed().isEmpty() ? QStringLiteral("反力体") : r.Han_Title.trimmed();
    return name + QStringLiteral("の形状が選択されていません。\r反力体設定の[反力体の選択]より選択して下さい。");
}

const QString DesignForceMissing = QStringLiteral("設計アンカー力を入力してください");
const QString BeamModulusMissing =
    QStringLiteral("梁の弾性係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。");
const QString BearingMissing = QStringLiteral("地盤の許容支持力を入力してください");

// The GRASP plate's ground and steel values.
QString missingGraspGround(const typHanInf& r)
{
    if (empty(r.G_Jiban))
        return QStringLiteral("地盤の限界支持力を入力して下さい");
    if (empty(r.G_Ouryokudo[1]))
        return QStringLiteral("鋼材の許容応力度σsa1を入力して下さい");
    if (empty(r.G_Ouryokudo[2]))
        return QStringLiteral("鋼材の許容応力度τsa1を入力して下さい");
    return {};
}

QString mm(float v)
{
    return QString::number(double(v), 'g', 6);
}

// A placement length typed directly must leave the minimum cover on both
// sides of the beam, and room for the stirrups where the design may place
// them (the arrangement check asks for the cover and the stirrup's diameter
// on each side): wider, the design would still lay its bars across the
// whole length (22 bars a side in a 300 mm beam given 900 mm) and say
// nothing, or find every stirrup at the limit impossible to place. Kinds 2
// and 4 (blocks) do not use the length.
bool placementTooWide(const typHanInf& r, const CDataDanmenCommon& common, const CDataStirrupRange& stirrup, int d)
{
    if (r.Type_Han == 2 || r.Type_Han == 4 || r.Type_CalcHaitiLen != 0)
        return false;
    const float b = r.DanmenKeijou(d, 1);
    const float length = r.HaitiLenKeijyou(d, 1);
    const float cover = common.MinKaburi;
    float phiw = 0;
    if (stirrup.IsSelect && stirrup.IndexTekkin >= 1 && stirrup.IndexTekkin <= 12)
        phiw = static_cast<float>(section::CurrentTekkinTable().row(stirrup.IndexTekkin).Diameter);
    const float limit = static_cast<float>(b - 2 * (cover + phiw));
    if (length <= limit)
        return false;
    const QString where = r.Type_Danmen == 0 ? QStringLiteral("縦・横梁") : d == 1 ? QStringLiteral("1：縦梁")
                                                                                 : QStringLiteral("2：横梁");
    const QString room = phiw > 0 ? QStringLiteral("最小かぶり %1 mm とスターラップ径 %2 mm の和の 2 倍")
                                        .arg(mm(cover), mm(phiw))
                                  : QStringLiteral("最小かぶり %1 mm の 2 倍").arg(mm(cover));
    return report(QStringLiteral("「鉄筋の配置長」（%1）の %2 mm は梁幅に収まりません。\r"
                                 "梁幅 b %3 mm から%4を引いた %5 mm 以下で入力してください。")
                      .arg(where, mm(length), mm(b), room, mm(std::max(limit, 0.0f))));
}

// The first GRASP or product input still missing; empty when none is. A
// product is judged against Td: without it every standard would pass.
QString missingNijiItem(const typHanInf& r)
{
    if (empty(r.SekkeiAnchor))
        return DesignForceMissing;
    if (r.Type_Han >= 6)
        return missingProductItem(r);
    if (const QString allowable = missingAllowable(r); !allowable.isEmpty())
        return allowable;
    if (empty(r.G_TL_X))
        return QStringLiteral("1次緊張定着荷重の設計アンカー力に対する割合を入力して下さい");
    return missingGraspGround(r);
}

// The first input of the reaction-structure settings that the automatic
// sizing of the record's kind needs and that is still missing; empty when
// none is. The design force is not asked for: each pattern brings its own.
// What the sizing reads decides what is asked for: the allowable stresses
// only where the frames are designed by allowable stresses (a limit-state
// frame takes its factors from the settings' other page), the allowable
// bearing only where the bearing is checked, the GRASP percentage never (0
// there means the full corrected force).
QString missingAutoItem(const typHanInf& r)
{
    const int16_t kind = r.Type_Han;
    if (kind >= 0 && kind <= 4) {
        if (r.Kouzou == 1 && empty(r.Jiban))
            return GroundCoefficientMissing;
        if (r.Kouzou == 1 && empty(r.HariDan))
            return BeamModulusMissing;
        if (kind >= 2 || r.WakuCalcType != 0)
            return missingAllowable(r);
        return {};
    }
    if (kind >= 5 && kind <= 20 && r.IsSiji && empty(r.Siji))
        return BearingMissing;
    if (kind == 5) {
        if (const QString allowable = missingAllowable(r); !allowable.isEmpty())
            return allowable;
        return missingGraspGround(r);
    }
    if (kind >= 6 && kind <= 20)
        return missingProductItem(r);
    return {};
}

} // namespace

bool CheckHanInput(const typHanInf& r, const CDataDanmenCommon* common, const CDataTekkinRange* tekkin,
                   const CDataStirrupRange* stirrup)
{
    const QString notFinite = nonFiniteMessage(r);
    if (!notFinite.isEmpty())
        return report(notFinite);
    if (empty(r.SekkeiAnchor))
        return report(DesignForceMissing);
    if (empty(r.WakuKeijou(1, 5)) || empty(r.WakuKeijou(2, 5)))
        return report(QStringLiteral("枠形状を入力してください"));
    const QString spanMissing = QStringLiteral("スパン長を入力してください");
    // The continuous slab over anchors as supports is laid out by its spans
    // in both directions: without a span count or span length its bays, the
    // loaded area and the moments have nothing to stand on.
    if (r.Type_Han == 4 && r.Kouzou == 0) {
        for (int d = 1; d <= 2; ++d) {
            if (!(r.WakuKeijou(d, 1) > 0))
                return report(QStringLiteral("スパン数を入力してください"));
            if (!(r.WakuKeijou(d, 2) > 0))
                return report(spanMissing);
        }
    }
    if (r.Kouzou == 0 && r.Type_Han != 2 && r.Type_Han != 3 && !empty(r.WakuKeijou(1, 1)) && empty(r.WakuKeijou(1, 2)))
        return report(spanMissing);
    if (!empty(r.WakuKeijou(2, 1)) && empty(r.WakuKeijou(2, 2)))
        return report(spanMissing);
    if ((r.Type_Danmen != 0 || r.Buntan != 2) && sectionMissing(r, 1))
        return true;
    if ((r.Type_Danmen != 0 || r.Buntan == 2) && sectionMissing(r, 2))
        return true;
    if (r.WakuCalcType != 0 && allowableMissing(r))
        return true;
    if (r.Type_Han <= 4) {
        if (!common || !tekkin || !stirrup)
            section::raiseMissingObject();
        if (!tekkin->CheckItemData())
            return report(QStringLiteral("主鉄筋の検討条件を入力してください。"));
        if (tekkin->IndexMin > tekkin->IndexMax)
            return report(QStringLiteral("主鉄筋の範囲が逆転しています。"));
        if (common->MinKaburi == vb::UnsetSingle)
            return report(QStringLiteral("最小かぶりを入力してください。"));
        if (common->SuiheiAki == vb::UnsetSingle)
            return report(QStringLiteral("最小水平あきを入力してください。"));
        if (!stirrup->CheckItemData())
            return report(QStringLiteral("スターラップ条件を入力してください。"));
        if (stirrup->IsSelect && common->StirrupMarume == vb::UnsetSingle)
            return report(QStringLiteral("スターラップ条件を入力してください。"));
        if ((r.Type_Danmen != 0 || r.Buntan != 2) && placementTooWide(r, *common, *stirrup, 1))
            return true;
        if ((r.Type_Danmen != 0 || r.Buntan == 2) && placementTooWide(r, *common, *stirrup, 2))
            return true;
    }
    if (r.PIsCalc && plateMissing(r))
        return true;
    // The bearing stress under the plate is checked and printed unless the
    // SSL plate is checked instead; without u or D1 it would come out as
    // Aa = 0 and sigma-b 0.00, so it is asked for as the plate check asks.
    if (!(r.PIsCalc && r.PPlate == 3)) {
        if (empty(r.Shiatsu[2]))
            return report(plateWidth);
        if (empty(r.Shiatsu[3]))
            return report(boxOut);
        // Outside these the plate has no effective area (Aa) and the bearing
        // check would show nothing; the sizes are said here instead.
        if (r.Shiatsu[2] < 100)
            return report(QStringLiteral("プレート幅は100mm以上を入力してください"));
        if (r.Shiatsu[3] >= r.Shiatsu[2])
            return report(QStringLiteral("アンカー箱抜径はプレート幅より小さい値を入力してください"));
    }
    return false;
}

bool CheckNijiInput(const typHanInf& r, uint8_t showMessage)
{
    QString missing = nonFiniteMessage(r);
    if (missing.isEmpty())
        missing = missingNijiItem(r);
    if (missing.isEmpty())
        return false;
    if (showMessage == 1)
        report(missing);
    return true;
}

bool CheckAutoInput(const typHanInf& r, uint8_t showMessage)
{
    QString missing = nonFiniteMessage(r);
    if (missing.isEmpty())
        missing = missingAutoItem(r);
    if (missing.isEmpty())
        return false;
    if (showMessage == 1)
        report(missing);
    return true;
}

bool CheckSizedPatternInput(const typHanInf& r)
{
    if (nonFiniteMessage(r).isEmpty() && empty(r.SekkeiAnchor))
        return report(DesignForceMissing);
    return CheckAutoInput(r, 1);
}

bool IsAutoInputMissing(const typHanInf& r)
{
    return empty(r.SekkeiAnchor) || CheckAutoInput(r, 0);
}

bool IsHanInputMissing(const typHanInf& r)
{
    return !nonFiniteMessage(r).isEmpty() || empty(r.SekkeiAnchor) || empty(r.Kyoyou[1]) || empty(r.Kyoyou[2])
           || empty(r.Kyoyou[3]) || empty(r.Kyoyou[5]) || empty(r.Kyoyou[6]);
}

} // namespace mSubHanryoku

} // namespace kovo
