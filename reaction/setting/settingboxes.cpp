/*
 * Keeps the format and range of each number box in one constant table and reads the record field
 * that belongs to a box. Both functions are driven by the SettingBox value, and the second turns
 * the "not entered" values into an empty optional.
 */
#include "reaction/setting/settingboxes.h"

#include "common/vb/vbnum.h"

#include <array>

namespace kovo::setting {

const SettingBoxDef& SettingBoxFormat(SettingBox box)
{
    // The rows stand in the order of the SettingBox enumerators, because the enumerator's number
    // is the index; a new box needs its row at the same place and a new SettingBoxCount.
    static constexpr std::array<SettingBoxDef, SettingBoxCount> table = {{
        {"imnK", "地盤反力係数　K", "###0.0", 0.1, 9999.9, false},
        {"imnE", "梁の弾性係数　E", "#0.0", 0.1, 99.9, false},
        {"imnMmax", "曲げモーメントの照査位置 指定　ｘ", "###0", 0, 9999, false},
        {"imnSmax", "せん断力の照査位置 指定　ｘ", "###0", 0, 9999, false},
        {"imnHosei_0", "設計アンカー力の補正 横断方向　ζ", "#0.0", 0, 45, false},
        {"imnHosei_1", "設計アンカー力の補正 水平方向　ψ", "#0.0", 0, 45, false},
        {"imnSiji", "地盤の許容支持力 qa", "####0", 0, 99999, true},
        {"imNGraspc", "芯かぶり(c)", "##0", 0, 200, false},
        {"txtG1_5", "１次緊張定着荷重 Tt", "##0", 1, 100, false},
        {"imnG1_8", "地盤の限界支持力", "###0", 0, 9999, true},
    }};
    return table[std::size_t(box)];
}

std::optional<double> SettingBoxValue(SettingBox box, const typHanInf& han, const typHan2Inf& han2)
{
    // The field is widened to double so that a single comparison below serves the fields and the
    // unset markers alike.
    double v = 0;
    switch (box) {
    case SettingBox::K: v = han.Jiban; break;
    case SettingBox::E: v = han.HariDan; break;
    case SettingBox::Mmax: v = han.MmaxSyousa; break;
    case SettingBox::Smax: v = han.SmaxSyousa; break;
    case SettingBox::HoseiH: v = han.Hosei_H; break;
    case SettingBox::HoseiV: v = han.Hosei_V; break;
    case SettingBox::Siji: v = han.Siji; break;
    case SettingBox::GraspC: v = han2.Grasp_c; break;
    case SettingBox::GraspTt: v = han.G_TL_X; break;
    case SettingBox::GJiban: v = han.G_Jiban; break;
    }
    // A cleared record holds 0 in E too, which its box never writes.
    if (v == 0 || v == double(vb::UnsetSingle) || v == vb::UnsetDouble || v == double(vb::UnsetInteger))
        return std::nullopt;
    return v;
}

} // namespace kovo::setting
