#include "reaction/steel/walerinput.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace kovo {

namespace steel {

namespace {

constexpr float kUnset = vb::UnsetSingle;

// A length, count or distance whose box does not take 0 (span count, span
// length, d3, n, m): 0 can only be a value never entered.
bool emptyOrZero(float v)
{
    return v == kUnset || v == 0;
}

} // namespace

QString WalerInputError(const typHanInf& rec)
{
    const bool uniform = rec.KH_Sayou == 0;
    if (rec.KH_Td == 0 || rec.KH_Td == kUnset)
        return QStringLiteral("設計アンカー力が入力されていません。");
    if (rec.KH_Kouzai == 0 && rec.KH_Sabishiro == kUnset)
        return QStringLiteral("腐食しろが入力されていません。");
    if (uniform && rec.KH_ln < 1) // the unset marker is negative
        return QStringLiteral("スパン数は1以上を入力してください");
    if (emptyOrZero(rec.KH_l))
        return QStringLiteral("スパン長を入力してください");
    if (!uniform) {
        if (rec.KH_ll == kUnset)
            return QStringLiteral("左間隔長が入力されていません。");
        // The load point lies between the two supports: beyond the span the
        // waler would be a cantilever, which the two-support formulas do not
        // describe.
        if (rec.KH_ll > rec.KH_l)
            return QStringLiteral("左間隔長はスパン長以下の値を入力してください");
    } else {
        if (rec.KH_ll == kUnset)
            return QStringLiteral("左張出し長が入力されていません。");
        if (rec.KH_lr == kUnset)
            return QStringLiteral("右張出し長が入力されていません。");
        if (rec.KH_LB == kUnset)
            return QStringLiteral("ブラケット間隔が入力されていません。");
    }
    if (rec.KH_alfa == kUnset)
        return QStringLiteral("アンカー傾角が入力されていません。");
    if (rec.KH_alfa < rec.AlfaLimit1 || rec.KH_alfa > rec.AlfaLimit2)
        return QStringLiteral("アンカー傾角が制限範囲を超えています。 \r入力範囲：  ")
               + vb::Format(rec.AlfaLimit1, QStringLiteral("0.0")) + QStringLiteral("°～ ")
               + vb::Format(rec.AlfaLimit2, QStringLiteral("0.0"))
               + QStringLiteral("° \r\r※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
    if (rec.KH_nmCalcType != 0 && (emptyOrZero(rec.KH_n) || emptyOrZero(rec.KH_m)))
        return QStringLiteral("作用点の偏心距離が入力されていません。");
    if (rec.KH_nmCalcType == 0 && emptyOrZero(rec.KH_d3))
        return QStringLiteral("d3が入力されていません。");
    return QString();
}

QString SingleMemberWarning()
{
    return QStringLiteral("この設定データは腹起こし材本数が1本で指定されていますが、\r"
                          "現バージョンでは2本1組のみ対応になっておりますので、\r"
                          "腹起こし材本数指定を2本に変更して計算を続行します。");
}

void SetLoadCaseValues(const typHanInf& rec, typHan2Inf& rec2)
{
    if (rec.KH_Sayou == 0)
        return;
    if (rec.KH_l == kUnset || rec.KH_ll == kUnset)
        rec2.KH_S_lr = kUnset;
    else
        rec2.KH_S_lr = std::max(0.0f, rec.KH_l - rec.KH_ll);
    rec2.KH_S_LB = rec.KH_l;
}

} // namespace steel

} // namespace kovo
