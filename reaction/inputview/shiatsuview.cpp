/*
 * Turns the bearing fields of a record into display texts. ShiatsuLayoutOf covers the inputs and
 * captions, ShiatsuViewOf the results; RefreshShiatsu runs CalcShiatsu on the record before
 * reading the results from it.
 */
#include "reaction/inputview/shiatsuview.h"

#include "reaction/frame/framehelpers.h"
#include "reaction/frame/localchecks.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace kovo {

namespace inputview {

namespace {

// A stress of 0 stands for no result and shows as blank, not as "0.00".
QString stress(float value)
{
    return value == 0 ? QString() : vb::Format(value, QStringLiteral("0.00"));
}

} // namespace

ShiatsuLayout ShiatsuLayoutOf(const typHanInf& r)
{
    ShiatsuLayout l;
    l.areaFrame = r.Type_Danmen == 0 ? 0 : 1;
    // Leaving u or d1 unset for 0 means there is nothing to write into that box.
    if (r.Shiatsu[2] != 0)
        l.u = r.Shiatsu[2];
    if (r.Shiatsu[3] != 0)
        l.d1 = r.Shiatsu[3];
    l.sigmaCk = vb::Format(r.Shiatsu[1], QStringLiteral("0.0"));
    const QString name = mSubHanryoku::GetWakuzaiName(r.Type_Han, r.FukitukeZai);
    l.areaCaption = name + QStringLiteral("面の全面積の計算方法");
    l.sigmaCkCaption = name + QStringLiteral("の設計基準強度");
    l.noteVisible = r.WakuCalcType == 0;
    return l;
}

ShiatsuView ShiatsuViewOf(const typHanInf& r)
{
    ShiatsuView v;
    v.aa = r.S_AA == 0 ? QString() : vb::CStr(r.S_AA);
    v.sigmaba1 = stress(r.S_Sba1);
    v.sigmaba2 = stress(r.S_Sba2);
    v.sigmab = stress(r.S_Sb);
    v.sigmaba = stress(r.S_Sba);
    // Either value at 0 gives no verdict; otherwise a stress equal to its allowable is still OK.
    if (r.S_Sb == 0 || r.S_Sba == 0)
        v.verdict = {QString(), std::nullopt, {}};
    else if (r.S_Sb <= r.S_Sba)
        v.verdict = {QStringLiteral("OK"), VerdictBlue, {}};
    else
        v.verdict = {QStringLiteral("OUT"), VerdictRed, {}};
    return v;
}

ShiatsuView RefreshShiatsu(typHanInf& rec)
{
    mSubHanryoku::CalcShiatsu(rec);
    return ShiatsuViewOf(rec);
}

} // namespace inputview

} // namespace kovo
