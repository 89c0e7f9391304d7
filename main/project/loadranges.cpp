#include "main/project/loadranges.h"

#include "main/project/gridranges.h"

#include "main/anchorcalc/anchorcalcinput.h"
#include "main/autodesign/autocalfields.h"
#include "main/autodesign/autocalwork.h"
#include "main/quantity/jyoukenform.h"

#include "anchor/entry/anchorsetting.h"
#include "reaction/setting/settingboxes.h"
#include "cost/conditions/choicelimits.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

namespace tervan {

namespace prj {

namespace {

std::optional<ValueOutOfRange> outside(const QString& item, double value, double minimum, double maximum,
                                       const QString& format)
{
    return OutsideRange(item, value, minimum, maximum, format);
}

bool isUnset(double value)
{
    return value == double(vb::UnsetSingle) || value == vb::UnsetDouble || value == double(vb::UnsetInteger);
}

std::optional<ValueOutOfRange> requiredForce(const ProjectData& p, bool holdDecimals)
{
    // The SI entry is the one the window shows; a file in gravitational
    // units gets it from the conversion after it is read.
    if (p.gUnitSI != 1)
        return std::nullopt;
    const QString item = QStringLiteral("必要抑止力 Pr");
    const double pr = double(p.gAncInf.sngGRest[1]);
    if (auto out = outside(item, pr, RequiredForceMinimum, RequiredForceMaximum, RequiredForceFormat))
        return out;
    if (!holdDecimals)
        return std::nullopt;
    return OutsideDecimals(item, pr, RequiredForceMinimum, RequiredForceMaximum, RequiredForceFormat);
}

std::optional<double> boxValue(const quantity::CDataSuuryouJyouken& q, quantity::JyoukenBox box)
{
    using B = quantity::JyoukenBox;
    double v = 0;
    switch (box) {
    case B::Td: v = q.Td; break;
    case B::Yotyou: v = q.yotyou; break;
    case B::La: v = q.La; break;
    case B::Sakukoukei: v = q.Fai; break;
    case B::PlateH: v = q.PlateHaba; break;
    case B::PlateThick: v = q.PlateAtusa; break;
    case B::Loss: v = q.LossRitu; break;
    case B::Isetu: v = q.Isetu; break;
    case B::Ashiba: v = q.Ashiba; break;
    case B::Extenshion: v = q.SSLExtention; break;
    case B::Heisokutyou: v = q.SSLHeisoutyou; break;
    case B::KusabiKousokugu: v = q.KusabiKousokugutyou; break;
    }
    if (isUnset(v))
        return std::nullopt;
    return v;
}

std::optional<ValueOutOfRange> quantityBoxes(const ProjectData& p)
{
    for (int i = 0; i < quantity::JyoukenBoxCount; ++i) {
        const auto box = quantity::JyoukenBox(i);
        const quantity::JyoukenBoxDef& def = quantity::JyoukenBoxFormat(box);
        if (const std::optional<double> v = boxValue(p.gSuuryouJyouken, box))
            if (auto out = outside(QStringLiteral("数量計算の条件 ") + def.caption, *v, def.minimum, def.maximum,
                                   def.format))
                return out;
    }
    return std::nullopt;
}

std::optional<ValueOutOfRange> anchorCalcBoxes(const ProjectData& p)
{
    // None of these is kept per unit system, so a file in gravitational
    // units holds them as the window shows them.
    for (int i = 0; i < anchorcalc::AnchorCalcBoxCount; ++i) {
        const auto box = anchorcalc::AnchorCalcBox(i);
        const anchorcalc::AnchorCalcBoxValue v = anchorcalc::AnchorCalcBoxValueOf(box, p.gAncInf);
        if (!v.entered || isUnset(v.value))
            continue;
        const anchorcalc::AnchorCalcBoxDef& def = anchorcalc::AnchorCalcBoxFormat(box);
        if (auto out = outside(QStringLiteral("アンカー工計算 ") + def.caption, v.value, def.minimum, def.maximum,
                               def.format))
            return out;
    }
    return std::nullopt;
}

// The boxes of the anchor settings window over one anchor record. The
// window shows the inclinations, the drilling diameter and the horizontal
// force only for the earth-retaining record; the friction angle is held to
// its tanφ box (the φ box shows the same value). The ground stresses and the
// horizontal force are kept per unit system: the element of the file's
// system is the one its window showed, with that system's limits.
std::optional<ValueOutOfRange> anchorSettingBoxes(const lumo::typANCINF& rec, const QString& window,
                                                  bool earthRetaining, int16_t unitSI)
{
    using B = lumo::basAnchor::SettingBox;
    const int unit = unitSI == 1 ? 1 : 0;
    for (const B box : {B::IncLow, B::IncUpp, B::IncInt, B::Sakukou, B::PSafetyFac, B::TanPhi, B::ResFri,
                        B::StrsFri, B::DSafetyFac, B::RndUnit, B::HorForce, B::HorInterval}) {
        const bool retainingOnly = box == B::IncLow || box == B::IncUpp || box == B::IncInt || box == B::Sakukou
                                || box == B::HorForce || box == B::HorInterval;
        if (retainingOnly && !earthRetaining)
            continue;
        // The horizontal force of a file in gravitational units is its tf
        // element, which no box of today shows.
        if (box == B::HorForce && unit != 1)
            continue;
        const std::optional<double> v = lumo::basAnchor::SettingBoxValue(box, rec, unit);
        // An inclination of 0 is what files from before the earth-retaining
        // anchors leave in their record.
        if (!v || *v == 0 || isUnset(*v))
            continue;
        const lumo::basAnchor::BoxRule rule = lumo::basAnchor::SettingBoxRule(box, unit);
        if (auto out = outside(window + QLatin1Char(' ') + rule.label, *v, rule.min, rule.max, rule.pattern))
            return out;
    }
    return std::nullopt;
}

std::optional<ValueOutOfRange> anchorSettings(const ProjectData& p)
{
    if (auto out = anchorSettingBoxes(p.gAncInf, QStringLiteral("アンカー設定"), false, p.gUnitSI))
        return out;
    return anchorSettingBoxes(p.gDodomeAncInf, QStringLiteral("土留めアンカー工計算条件"), true, p.gUnitSI);
}

// The cost conditions, their calendar-day conversion and the maintenance
// settings, held to the limits their windows take from the cost library.
std::optional<ValueOutOfRange> costChoices(const ProjectData& p)
{
    for (const qost::choicelimits::ChoiceNumber& n : qost::choicelimits::EnteredNumbers(p.gCondChoice))
        if (auto out = outside(n.item, n.value, n.limit.minimum, n.limit.maximum, QLatin1String(n.limit.format)))
            return out;
    return std::nullopt;
}

// The number boxes of 反力体設定 that edit the reaction-structure record,
// against the table the dialog builds them from. The dialog's two forms give
// K and E the same range in either unit system; the bearing capacities have
// SI boxes only, so a file in gravitational units (tf/m²) is left to its
// conversion there.
std::optional<ValueOutOfRange> reactionSettingBoxes(const ProjectData& p)
{
    using kovo::setting::SettingBox;
    for (int i = 0; i < kovo::setting::SettingBoxCount; ++i) {
        const auto box = SettingBox(i);
        const kovo::setting::SettingBoxDef& def = kovo::setting::SettingBoxFormat(box);
        if (def.siOnly && p.gUnitSI != 1)
            continue;
        // Files of 1.00 to 6.03 hold percentages above today's 100 there.
        if (box == SettingBox::GraspTt)
            continue;
        const std::optional<double> v = kovo::setting::SettingBoxValue(box, p.gHanInf, p.gHan2Inf);
        if (!v)
            continue;
        if (auto out = outside(QStringLiteral("反力体設定 ") + QString::fromUtf8(def.caption), *v, def.minimum,
                               def.maximum, QLatin1String(def.format)))
            return out;
    }
    return std::nullopt;
}

// True when the field lies inside rec.
template <class Rec> bool within(const autodesign::FieldRef& f, const Rec& rec)
{
    const void* at = std::visit(
        [](const auto& m) -> const void* {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(m)>>)
                return m;
            else
                return nullptr;
        },
        f);
    const auto* first = reinterpret_cast<const char*>(&rec);
    const auto* field = static_cast<const char*>(at);
    return field && field >= first && field < first + sizeof(Rec);
}

std::optional<ValueOutOfRange> autoDesignBoxes(const ProjectData& p)
{
    // The form's working copies, as it fills them when it opens; the frame
    // list has no number box, so an empty one stands in for it.
    static const kovo::CDataGenbaFrameList noFrames;
    autodesign::AutoCalWork w = autodesign::loadWork(p.Auto, p.gAncInf, noFrames);
    for (const autodesign::BoxEntry& e : autodesign::autoCalBoxes()) {
        // Pr is the main window's value, checked there.
        if (!e.field || e.name == QLatin1String("imNPr"))
            continue;
        const autodesign::FieldRef f = e.field(w);
        // The records older files keep in another form (see loadranges.h).
        if (within(f, w.Noriwaku) || within(f, w.Renzoku))
            continue;
        const std::optional<double> v = autodesign::fieldValue(f);
        // 0 is what every box writes when it is emptied.
        if (!v || *v == 0 || isUnset(*v))
            continue;
        if (auto out = outside(QStringLiteral("配置条件 ") + e.caption, *v, e.minimum, e.maximum, e.format))
            return out;
    }
    return std::nullopt;
}

} // namespace

std::optional<ValueOutOfRange> OutsideRange(const QString& item, double value, double minimum, double maximum,
                                            const QString& format, bool keptAsSingle)
{
    const double slack = std::max(std::abs(minimum), std::abs(maximum)) * (keptAsSingle ? 1.2e-7 : 1e-12);
    if (value >= minimum - slack && value <= maximum + slack)
        return std::nullopt;
    // A Single of the file as a Single prints it (3E+38, not 3.00000000549776E+38).
    const bool single = std::abs(value) <= double(std::numeric_limits<float>::max()) && double(float(value)) == value;
    return ValueOutOfRange{item, single ? vb::CStr(float(value)) : vb::CStr(value), vb::Format(minimum, format),
                           vb::Format(maximum, format)};
}

std::optional<ValueOutOfRange> OutsideDecimals(const QString& item, double value, double minimum, double maximum,
                                               const QString& format)
{
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(format.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    const double shown = std::round(value * scale) / scale;
    // A Single holds 123.4 as 123.40000152: far below the next decimal.
    if (std::abs(value - shown) <= 1e-6 * std::max(1.0, std::abs(value)))
        return std::nullopt;
    const bool single = std::abs(value) <= double(std::numeric_limits<float>::max()) && double(float(value)) == value;
    return ValueOutOfRange{item, single ? vb::CStr(float(value)) : vb::CStr(value), vb::Format(minimum, format),
                           vb::Format(maximum, format),
                           decimals == 0 ? QStringLiteral("、整数")
                                         : QStringLiteral("、小数点以下 %1 桁まで").arg(decimals)};
}

std::optional<ValueOutOfRange> FindValueOutOfRange(const ProjectData& p, bool holdDecimals)
{
    if (auto out = requiredForce(p, holdDecimals))
        return out;
    if (auto out = anchorCalcBoxes(p))
        return out;
    if (auto out = anchorSettings(p))
        return out;
    if (auto out = costChoices(p))
        return out;
    if (auto out = reactionSettingBoxes(p))
        return out;
    if (auto out = autoDesignBoxes(p))
        return out;
    if (auto out = quantityBoxes(p))
        return out;
    return FindGridValueOutOfRange(p, holdDecimals);
}

QString ValueOutOfRangeText(const ValueOutOfRange& v)
{
    return QStringLiteral("データファイルの「%1」の値 %2 が、入力できる範囲（%3～%4%5）を外れているため、読み込めませんでした。")
        .arg(v.item, v.value, v.lowest, v.highest, v.decimals);
}

} // namespace prj

} // namespace tervan
