/*
 * Checks the numbers a project holds for its grids and boxes against the limits of the cell each
 * belongs to. buildFields makes one StoredGridField per column or box, with its caption, limits,
 * number format and a callback that reads a project and hands the given values to a visitor.
 * firstOutside runs these callbacks in list order, and the visitor returns false at the first
 * value outside, which ends the walk. The fields hold no project data, so the list is built once
 * and serves any project; missing objects and empty cells are passed over, not reported.
 */
#include "main/project/gridranges.h"

#include "main/project/loadranges.h"
#include "main/quantity/anctypegrid.h"
#include "main/section/sectiondrawing.h"
#include "main/section/tanenko.h"

#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/tendonlist.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/datauragome.h"
#include "reaction/section/sectiontypes.h"
#include "reaction/setting/settingsheets.h"
#include "reaction/setting/storedlimits.h"

#include "common/vb/vbnum.h"

#include <memory>

namespace tervan {

namespace prj {

namespace {

using Visit = std::function<bool(int row, double value)>;

bool isUnset(double value)
{
    // Values arrive here widened to double, so the Single and Integer markers are widened too;
    // widening is exact, which is why plain equality is enough. A marker let through would be
    // checked as if it were an entered number.
    return value == vb::UnsetDouble || value == double(vb::UnsetSingle) || value == double(vb::UnsetInteger);
}

// --- the anchor types of the quantity conditions (SprdAnchorInf)

// A column of the anchor-type grid, its limits from the grid's column table.
StoredGridField anchorTypeField(int column, double (*valueOf)(const quantity::CDataAncTyouItem&))
{
    // Caption, limits and decimals come from the grid's own column definition, so a change there
    // reaches this check without an edit here. With one decimal the format becomes "0.0", with
    // none "0".
    const quantity::AncTypeColumnDef& def = quantity::AncTypeColumn(column);
    QString caption = def.header;
    caption.remove(QLatin1Char('\n'));
    // The grid shows a count without decimals and a length with one.
    const QString format = def.decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(def.decimals, u'0');
    StoredGridField f{QStringLiteral("数量計算の条件 アンカータイプ ") + caption, QStringLiteral("%1 行目"), def.minimum,
                      def.maximum, format, {}};
    // Makes firstOutside test the decimals as well as the range, unless its caller switched that
    // off.
    f.heldToDecimals = true;
    f.cells = [valueOf](const ProjectData& p, const Visit& visit) {
        if (!p.gSuuryouJyouken.AnctyouList)
            return;
        const quantity::CDataAncTyouList& list = *p.gSuuryouJyouken.AnctyouList;
        // item() counts from 1, and the same number is shown as the row in the message.
        for (int16_t row = 1; row <= list.count(); ++row) {
            const double v = valueOf(*list.item(row));
            // An unset cell is skipped and the walk goes on; only a visitor that returns false
            // ends it.
            if (!isUnset(v) && !visit(row, v))
                return;
        }
    };
    return f;
}

// The characters of a text column, held to what its cell keeps.
StoredGridField anchorTypeText(int column, int maxLength, const QString& (*textOf)(const quantity::CDataAncTyouItem&))
{
    QString caption = quantity::AncTypeColumn(column).header;
    caption.remove(QLatin1Char('\n'));
    // The checked value is the length of the text, not a number in it. An empty text counts 0 and
    // passes, since the lower limit is 0.
    StoredGridField f{QStringLiteral("数量計算の条件 アンカータイプ ") + caption + QStringLiteral("の文字数"),
                      QStringLiteral("%1 行目"), 0, double(maxLength), QStringLiteral("0"), {}};
    f.cells = [textOf](const ProjectData& p, const Visit& visit) {
        if (!p.gSuuryouJyouken.AnctyouList)
            return;
        const quantity::CDataAncTyouList& list = *p.gSuuryouJyouken.AnctyouList;
        // size() counts UTF-16 units, so a character outside the basic plane counts as two.
        for (int16_t row = 1; row <= list.count(); ++row)
            if (!visit(row, double(textOf(*list.item(row)).size())))
                return;
    };
    return f;
}

// anchorTypeField takes a plain function pointer, which cannot carry a class number, so the class
// is a template argument: soilLength<3> reads SakukouList()[2].
template <int SoilClass> double soilLength(const quantity::CDataAncTyouItem& t)
{
    return t.SakukouList()[SoilClass - 1];
}

// --- the points of the section lines (the coordinate grids)

QString lineName(int kind)
{
    static const QString circled = QStringLiteral("①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳");
    if (kind == section::KindGround)
        return QStringLiteral("地表線");
    if (kind == section::KindSlip)
        return QStringLiteral("すべり面");
    if (kind == section::KindAnchorage)
        return QStringLiteral("定着地盤");
    // There are 20 circled digits, so kind may be at most KindFirstStratum + 19; the first stratum
    // gets ①.
    return QStringLiteral("地層線") + circled.at(kind - section::KindFirstStratum);
}

// One coordinate (X or Y) of the points of one line kind. A line whose first
// point lies at the no-point value or beyond is empty; points past the
// line's count are not used.
StoredGridField sectionPointField(int kind, bool y)
{
    StoredGridField f{QStringLiteral("断面の座標 ") + lineName(kind)
                          + (y ? QStringLiteral(" 標高 Y") : QStringLiteral(" 距離 X")),
                      QStringLiteral("%1 点目"), -section::CoordinateLimit, section::CoordinateLimit,
                      QStringLiteral("0.000"), {}};
    f.cells = [kind, y](const ProjectData& p, const Visit& visit) {
        const section::SectionLines& lines = p.Section.Lines;
        // The stored count is cut to PointCount so that a damaged or oversized count cannot lead
        // the loop past the points of the line. The count itself is judged by pointCountField.
        const int count = std::min<int>(lines.ZahyouCount[size_t(kind)], section::PointCount);
        if (count < 1)
            return;
        // Read only after the count test, and one coordinate at the no-point value is enough to
        // make the line empty. Without this test the marker itself would be checked as a
        // coordinate.
        const section::typZAHYOU& first = lines.Zahyou(0, kind);
        if (first.X >= section::NoPointValue || first.Y >= section::NoPointValue)
            return;
        for (int i = 0; i < count; ++i) {
            const section::typZAHYOU& pt = lines.Zahyou(i, kind);
            if (!visit(i + 1, y ? pt.Y : pt.X))
                return;
        }
    };
    return f;
}

// True when the line of kind is marked empty by its first point.
bool markedEmpty(const section::SectionLines& lines, int kind)
{
    const section::typZAHYOU& first = lines.Zahyou(0, kind);
    return first.X >= section::NoPointValue || first.Y >= section::NoPointValue;
}

// The point count of one line: 0 to one point per row of its grid.
StoredGridField pointCountField(int kind)
{
    StoredGridField f{QStringLiteral("断面の座標 ") + lineName(kind) + QStringLiteral(" 点数"), QString(),
                      double(section::PointCountLowest), double(section::PointCount), QStringLiteral("0"), {}};
    f.cells = [kind](const ProjectData& p, const Visit& visit) {
        // The count goes in as stored, not cut to PointCount as in the point fields, because an
        // excessive count is what this field has to find. Row 0 is never shown, since the field
        // has no row text.
        visit(0, double(p.Section.Lines.ZahyouCount[size_t(kind)]));
    };
    return f;
}

// The segment shapes of the points of the slip surface or the anchorage
// ground, as the shape dialog offers them.
StoredGridField shapeCodeField(int kind)
{
    StoredGridField f{QStringLiteral("断面の座標 ") + lineName(kind) + QStringLiteral(" 形状"), QStringLiteral("%1 点目"),
                      0, double(section::ShapeCodeUpper), QStringLiteral("0"), {}};
    f.cells = [kind](const ProjectData& p, const Visit& visit) {
        const section::SectionLines& lines = p.Section.Lines;
        // Any kind other than the slip surface reads the anchorage codes, so this field makes
        // sense for these two kinds only.
        const auto& codes = kind == section::KindSlip ? lines.SuberimenKeijyou : lines.TeityakuKeijyou;
        const int count = std::min<int>(lines.ZahyouCount[size_t(kind)], section::PointCount);
        // Codes of an empty line are left unchecked, by the same rule as its coordinates.
        if (count < 1 || markedEmpty(lines, kind))
            return;
        for (int i = 0; i < count; ++i)
            if (!visit(i + 1, double(codes[size_t(i)])))
                return;
    };
    return f;
}

// The soil class of each stratum, as the strata grid's list offers them
// (0 未設定).
StoredGridField strataSoilField()
{
    StoredGridField f{QStringLiteral("断面の地層 地質"), QStringLiteral("%1 層目"), 0, double(section::SoilCodeUpper),
                      QStringLiteral("0"), {}};
    f.cells = [](const ProjectData& p, const Visit& visit) {
        // Goes over all strata places whether or not a stratum is drawn there; an unused one with
        // code 0 lies on the lower limit and passes.
        for (int i = 0; i < section::StrataSoilUpper; ++i)
            if (!visit(i + 1, double(p.Section.Lines.TisouDoshitu[size_t(i)])))
                return;
    };
    return f;
}

// One value of the display settings, to what 表示範囲の設定 takes.
StoredGridField drawRangeField(const section::DrawRangeItem& item)
{
    StoredGridField f{QStringLiteral("表示範囲の設定 ") + QString::fromUtf8(item.caption), QString(), item.minimum,
                      item.maximum, QLatin1String(item.format), {}};
    // The callback keeps a reference to item, not a copy, so item has to live as long as the field
    // list, which lasts until the program ends. A temporary must not be passed here.
    f.cells = [&item](const ProjectData& p, const Visit& visit) { visit(0, item.valueOf(p.Section.DrawRange)); };
    return f;
}

// --- the slope ranges (配置のり面指定), ranges 1..10 as the window counts them

using RangeValue = double (*)(const section::SlopeRanges& r, int n);

// zeroIsEmpty says how the box stores "nothing entered": with true a 0 is skipped, with false a 0
// is checked against the lower limit like any other number. The unset markers are skipped either
// way.
StoredGridField slopeRangeField(const QString& caption, const section::SlopeRanges::BoxLimit& limit,
                                RangeValue valueOf, bool zeroIsEmpty)
{
    StoredGridField f{QStringLiteral("配置のり面指定 ") + caption, QStringLiteral("範囲%1"), limit.minimum, limit.maximum,
                      QLatin1String(limit.format), {}};
    f.cells = [valueOf, zeroIsEmpty](const ProjectData& p, const Visit& visit) {
        const section::SlopeRanges& r = p.Section.Ranges;
        for (int n = 0; n < section::SlopeRanges::UsedRanges; ++n) {
            const double v = valueOf(r, n);
            // An empty range is passed over with continue, because a later range can be filled
            // while an earlier one is not.
            if (isUnset(v) || (zeroIsEmpty && v == 0))
                continue;
            if (!visit(n + 1, v))
                return;
        }
    };
    return f;
}

// --- the boxes of the single slip circle (単円弧の設定), unset when empty

StoredGridField tanenkoField(int i)
{
    // The same index picks the box definition and the stored value, so both arrays must keep the
    // same order.
    const section::TanenkoBoxDef& def = section::TanenkoBoxes[i];
    StoredGridField f{QStringLiteral("単円弧の設定 ") + QString::fromUtf8(def.caption), QString(), def.minimum,
                      def.maximum, QLatin1String(def.format), {}};
    f.cells = [i](const ProjectData& p, const Visit& visit) {
        const double v = p.Section.TanenkoData[size_t(i)];
        if (!isUnset(v))
            visit(0, v);
    };
    return f;
}

// --- the bond stresses of the tendon list of an anchor settings window, in
// the unit system the file is kept in, to that system's limits

StoredGridField bondStressField(const QString& window, lumo::typANCINF ProjectData::*record, int unit)
{
    // The limits, the unit text and the number pattern all depend on the unit, so each unit system
    // needs a field of its own.
    const lumo::basAnchor::StressUnitSpec units = lumo::basAnchor::StressUnitFor(unit);
    // One decimal more than the cells show, so that the upper limit shows as
    // the cell takes it (9.999, not 10.00).
    StoredGridField f{window + QStringLiteral(" テンドン一覧 τb(") + units.unitText + QLatin1Char(')'),
                      QStringLiteral("%1 行目"), units.lowest, units.highest, units.pattern + QLatin1Char('#'), {}};
    // A decimal limit such as 9.999 has a slightly different value as Single than as Double, so a
    // value entered exactly at the limit could fail a plain comparison. firstOutside passes this
    // flag on to OutsideRange.
    f.keptAsSingle = true;
    f.cells = [record, unit](const ProjectData& p, const Visit& visit) {
        // Both units have a field for each window, but only the one that matches the project
        // visits values; the other ends here. A gUnitSI other than 1 counts as unit 0.
        if ((p.gUnitSI == 1) != (unit == 1))
            return;
        const lumo::typANCINF& rec = p.*record;
        // A stored count below 0 or above the array's size is brought into range before it is used
        // as the loop's end.
        const int n = std::clamp<int>(rec.intTendonNum, 0, lumo::kTendonEntries);
        for (int i = 0; i < n; ++i) {
            const lumo::typTENINF& t = rec.usrTENDON[size_t(i)];
            const double v = t.sngStrsAdh[size_t(unit)];
            // 0 shows as an empty cell: no bond stress given.
            if (lumo::basAnchor::TendonNeedsNoBondStress(t.intCode, t.intMeCode) || v == 0 || isUnset(v))
                continue;
            if (!visit(i + 1, v))
                return;
        }
    };
    return f;
}

// --- the section objects of the reaction structure, each value to the
// declaration its box or cell is built from. A 0 stands for "not given"
// there (the boxes and cells store the unset marker for it).

bool notGiven(double v)
{
    // Wider than isUnset: 0 and the Long marker count as empty too, so a 0 in the reaction data is
    // never reported as below its minimum.
    return v == 0 || isUnset(v) || v == double(kovo::section::UnsetLong);
}

StoredGridField reactionField(const QString& window, const kovo::limits::NumberLimit& l,
                              std::function<std::optional<double>(const ProjectData&)> valueOf)
{
    StoredGridField f{window + QLatin1Char(' ') + QString::fromUtf8(l.caption), QString(), l.minimum, l.maximum,
                      QLatin1String(l.format), {}};
    f.keptAsSingle = true;
    // valueOf is moved into the callback and belongs to it, so the field needs nothing from the
    // caller once it is built.
    f.cells = [valueOf = std::move(valueOf)](const ProjectData& p, const Visit& visit) {
        // No value means that the object holding it is missing, which is treated like an empty
        // box: nothing is visited.
        const std::optional<double> v = valueOf(p);
        if (v && !notGiven(*v))
            visit(0, *v);
    };
    return f;
}

// Combines two member pointers into one reader: the first finds the object in the project, the
// second the number in the object. The field's type is left open, so whole numbers and Singles go
// through the same code and come out as double.
template <class T> std::function<std::optional<double>(const ProjectData&)> member(std::shared_ptr<T> ProjectData::*object,
                                                                                 auto T::*field)
{
    return [object, field](const ProjectData& p) -> std::optional<double> {
        const std::shared_ptr<T>& o = p.*object;
        // The project may lack the object; this has to be tested before the field is read through
        // the pointer.
        if (!o)
            return std::nullopt;
        return double((*o).*field);
    };
}

// One list of the back-fill price sheet, per class 1 to 5.
template <class List>
StoredGridField uragomeListField(const kovo::limits::NumberLimit& l, std::shared_ptr<List> kovo::CDataUragome::*list)
{
    StoredGridField f{QStringLiteral("反力体設定 裏込めの設定 ") + QString::fromUtf8(l.caption),
                      QStringLiteral("%1 番目"), l.minimum, l.maximum, QLatin1String(l.format), {}};
    f.keptAsSingle = true;
    f.cells = [list](const ProjectData& p, const Visit& visit) {
        // The sheet object and the list inside it can each be missing, and the order of the two
        // tests matters, since the second reads through the first.
        if (!p.gUragome || !((*p.gUragome).*list))
            return;
        const List& values = *((*p.gUragome).*list);
        // Entries past the sheet's classes are kept, never shown nor used.
        const size_t shown = std::min(values.size(), size_t(kovo::limits::PriceSheetClasses));
        for (size_t i = 0; i < shown; ++i) {
            const double v = double(values[i]);
            // An entry not given is skipped without ending the walk, and the index keeps counting:
            // with entries 0 and 25 the 25 is visited as number 2.
            if (!notGiven(v) && !visit(int(i) + 1, v))
                return;
        }
    };
    return f;
}

// The cells of the safety-factor sheet that show factors of one kind, named
// with the sheet row (1 to 4 the ultimate state, 5 the serviceability state).
StoredGridField safetyFactorField(kovo::setting::FactorRef::Kind kind, const QString& name)
{
    const kovo::limits::NumberLimit& l = kovo::limits::SafetyFactor;
    StoredGridField f{QStringLiteral("反力体設定 ") + QString::fromUtf8(l.caption) + QLatin1Char(' ') + name,
                      QStringLiteral("%1 行目"), l.minimum, l.maximum, QLatin1String(l.format), {}};
    f.keptAsSingle = true;
    f.cells = [kind](const ProjectData& p, const Visit& visit) {
        if (!p.gSeinouKeisuu || !p.gSeinouKeisuu->GammaKeisuu)
            return;
        // FactorCells() lists the cells of all kinds, so each field goes through the whole list
        // and keeps its own kind. The second part of the cell position is the sheet row the
        // message names.
        for (const auto& [cell, ref] : kovo::setting::FactorCells()) {
            if (ref.kind != kind)
                continue;
            const double v = kovo::setting::ReadFactor(*p.gSeinouKeisuu->GammaKeisuu, ref);
            if (!notGiven(v) && !visit(cell.second, v))
                return;
        }
    };
    return f;
}

// The order of the entries decides which value is reported when several are outside, because
// firstOutside stops at the first. Callbacks and captions are fixed here, before any project is
// known.
std::vector<StoredGridField> buildFields()
{
    using quantity::AncCol::Count;
    using quantity::AncCol::Soil1;
    using quantity::AncCol::Thickness;
    using section::SlopeRanges;
    std::vector<StoredGridField> fields;
    fields.push_back(anchorTypeField(Count, [](const quantity::CDataAncTyouItem& t) { return double(t.AncHonsuu); }));
    fields.push_back(anchorTypeField(Thickness, [](const quantity::CDataAncTyouItem& t) { return t.HanPlateAtusa; }));
    // The five soil columns follow one another in the grid from Soil1 on, so column Soil1 + n goes
    // with soilLength<n + 1>. Both numbers have to change together.
    fields.push_back(anchorTypeField(Soil1, &soilLength<1>));
    fields.push_back(anchorTypeField(Soil1 + 1, &soilLength<2>));
    fields.push_back(anchorTypeField(Soil1 + 2, &soilLength<3>));
    fields.push_back(anchorTypeField(Soil1 + 3, &soilLength<4>));
    fields.push_back(anchorTypeField(Soil1 + 4, &soilLength<5>));

    for (int kind = 0; kind <= section::KindLastStratum; ++kind) {
        // The count comes before the points of its line, so an excessive count is reported itself
        // before any coordinate of that line.
        fields.push_back(pointCountField(kind));
        fields.push_back(sectionPointField(kind, false));
        fields.push_back(sectionPointField(kind, true));
    }
    fields.push_back(shapeCodeField(section::KindSlip));
    fields.push_back(shapeCodeField(section::KindAnchorage));
    fields.push_back(strataSoilField());
    // Bound by reference on purpose: drawRangeField keeps a reference to the item, and a copy in
    // the loop variable would be gone after each pass.
    for (const section::DrawRangeItem& item : section::DrawRangeItems())
        fields.push_back(drawRangeField(item));

    // The most anchors: empty is "no limit" (its own marker), never 0.
    fields.push_back(slopeRangeField(QStringLiteral("アンカー配置制限 最大"), SlopeRanges::MaxAncBox,
                                     [](const SlopeRanges& r, int n) { return double(r.NoriMaxAnc[size_t(n)]); },
                                     false));
    fields.push_back(slopeRangeField(QStringLiteral("上端点から除外"), SlopeRanges::ExcludedLengthBox,
                                     [](const SlopeRanges& r, int n) { return r.NoriJyogaiLen(0, n); }, true));
    fields.push_back(slopeRangeField(QStringLiteral("下端点から除外"), SlopeRanges::ExcludedLengthBox,
                                     [](const SlopeRanges& r, int n) { return r.NoriJyogaiLen(1, n); }, true));
    // The start values of the four methods; an emptied box writes 0.
    fields.push_back(slopeRangeField(QStringLiteral("上端側から割付（m）"), SlopeRanges::PitchMetresBox,
                                     [](const SlopeRanges& r, int n) { return r.NoriPich(n, 1); }, true));
    // The argument order differs between the two accessors: NoriPich takes the range first and the
    // method second, while NoriJyogaiLen above takes the end first and the range second.
    fields.push_back(slopeRangeField(QStringLiteral("下端側から割付（m）"), SlopeRanges::PitchMetresBox,
                                     [](const SlopeRanges& r, int n) { return r.NoriPich(n, 2); }, true));
    fields.push_back(slopeRangeField(QStringLiteral("上端側から割付（倍）"), SlopeRanges::PitchMultipleBox,
                                     [](const SlopeRanges& r, int n) { return r.NoriPich(n, 3); }, true));
    fields.push_back(slopeRangeField(QStringLiteral("下端側から割付（倍）"), SlopeRanges::PitchMultipleBox,
                                     [](const SlopeRanges& r, int n) { return r.NoriPich(n, 4); }, true));

    // The return type has to be spelled out: without it the lambda would return a QString by value
    // and would not convert to the function pointer anchorTypeText expects.
    fields.push_back(anchorTypeText(quantity::AncCol::Name, quantity::AncNameMaxLength,
                                    [](const quantity::CDataAncTyouItem& t) -> const QString& { return t.AncName; }));
    fields.push_back(anchorTypeText(quantity::AncCol::Remark, quantity::AncRemarkMaxLength,
                                    [](const quantity::CDataAncTyouItem& t) -> const QString& { return t.Bikou; }));

    for (int i = 0; i < 3; ++i)
        fields.push_back(tanenkoField(i));

    // Both unit systems are entered because the list is built only once and serves projects of
    // either; the callback picks the matching one at each check.
    for (int unit : {1, 0}) {
        fields.push_back(bondStressField(QStringLiteral("アンカー設定"), &ProjectData::gAncInf, unit));
        fields.push_back(bondStressField(QStringLiteral("土留めアンカー工計算条件"), &ProjectData::gDodomeAncInf, unit));
    }

    namespace L = kovo::limits;
    using kovo::CDataDanmenCommon;
    using kovo::CDataSeinouKeisuu;
    using kovo::CDataStirrupRange;
    using kovo::CDataTekkinRange;
    using kovo::CDataUragome;
    const QString calc = QStringLiteral("反力体計算");
    fields.push_back(reactionField(calc, L::MinKaburi, member(&ProjectData::gDanmenCommon, &CDataDanmenCommon::MinKaburi)));
    fields.push_back(reactionField(calc, L::SuiheiAki, member(&ProjectData::gDanmenCommon, &CDataDanmenCommon::SuiheiAki)));
    fields.push_back(reactionField(calc, L::MaxNum, member(&ProjectData::gTekkinRange, &CDataTekkinRange::MaxNum)));
    fields.push_back(reactionField(calc, L::StirrupNum, member(&ProjectData::gStirrupRange, &CDataStirrupRange::num)));
    fields.push_back(reactionField(calc, L::StirrupMinLen, member(&ProjectData::gStirrupRange, &CDataStirrupRange::MinLen)));
    fields.push_back(reactionField(calc, L::StirrupMaxLen, member(&ProjectData::gStirrupRange, &CDataStirrupRange::MaxLen)));
    fields.push_back(
        reactionField(calc, L::StirrupMarume, member(&ProjectData::gDanmenCommon, &CDataDanmenCommon::StirrupMarume)));

    const QString setting = QStringLiteral("反力体設定");
    // Pairs each limit with the member it applies to. The compiler cannot notice a limit paired
    // with the wrong member, as all pairs have the same type.
    const std::pair<const L::NumberLimit*, float CDataSeinouKeisuu::*> seinou[] = {
        {&L::Fck, &CDataSeinouKeisuu::fck},   {&L::Ec, &CDataSeinouKeisuu::Ec},   {&L::Fyk, &CDataSeinouKeisuu::fyk},
        {&L::Es, &CDataSeinouKeisuu::Es},     {&L::Fwyk, &CDataSeinouKeisuu::fwyk}, {&L::K1, &CDataSeinouKeisuu::k1},
        {&L::K2, &CDataSeinouKeisuu::k2},     {&L::Ecsd, &CDataSeinouKeisuu::Ecsd}, {&L::K4, &CDataSeinouKeisuu::k4},
        {&L::Sigmaa, &CDataSeinouKeisuu::Sigmaa}};
    for (const auto& [limit, field] : seinou)
        fields.push_back(reactionField(setting, *limit, member(&ProjectData::gSeinouKeisuu, field)));
    using Kind = kovo::setting::FactorRef::Kind;
    // One field per kind of factor, so that a message can name the factor as well as the sheet
    // row.
    for (const auto& [kind, name] : {std::pair{Kind::C, QStringLiteral("γc")}, std::pair{Kind::S, QStringLiteral("γs")},
                                     std::pair{Kind::b, QStringLiteral("γb")}, std::pair{Kind::a, QStringLiteral("γa")},
                                     std::pair{Kind::f, QStringLiteral("γf")}, std::pair{Kind::i, QStringLiteral("γi")}})
        fields.push_back(safetyFactorField(kind, name));

    const QString uragome = QStringLiteral("反力体設定 裏込めの設定");
    fields.push_back(reactionField(uragome, L::Ritu, member(&ProjectData::gUragome, &CDataUragome::Ritu)));
    fields.push_back(reactionField(uragome, L::MortarH, member(&ProjectData::gUragome, &CDataUragome::MortarH)));
    fields.push_back(reactionField(uragome, L::SetMortarH, member(&ProjectData::gUragome, &CDataUragome::SetMortarH)));
    // The three price-sheet lists are checked one after the other, so a bad size in class 5 is
    // reported before a bad price in class 1.
    fields.push_back(uragomeListField(L::SetSize, &CDataUragome::SetSizeList));
    fields.push_back(uragomeListField(L::SetPrice, &CDataUragome::SetPriceList));
    fields.push_back(uragomeListField(L::SetDay, &CDataUragome::SetDayList));
    return fields;
}

} // namespace

const std::vector<StoredGridField>& StoredGridFields()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<StoredGridField> fields = buildFields();
    return fields;
}

namespace {

std::optional<ValueOutOfRange> firstOutside(const ProjectData& p, const QString& itemPrefix, bool holdDecimals = true)
{
    for (const StoredGridField& f : StoredGridFields()) {
        // Compares the start of the caption; an empty prefix fits every field and so checks the
        // whole project.
        if (!f.item.startsWith(itemPrefix))
            continue;
        std::optional<ValueOutOfRange> out;
        f.cells(p, [&](int row, double value) {
            // The row is added only where the field has a row text: "範囲%1" with row 3 ends the
            // item in "（範囲3）".
            const QString item = f.rowText.isEmpty()
                                     ? f.item
                                     : f.item + QStringLiteral("（") + f.rowText.arg(row) + QStringLiteral("）");
            // The range is tested first, and the decimals only when it holds, so a value that
            // fails both is reported for its range.
            out = OutsideRange(item, value, f.minimum, f.maximum, f.format, f.keptAsSingle);
            if (!out && f.heldToDecimals && holdDecimals)
                out = OutsideDecimals(item, value, f.minimum, f.maximum, f.format);
            // False stops the field's walk, which keeps out at the first hit; a further visit
            // would overwrite it.
            return !out;
        });
        if (out)
            return out;
    }
    return std::nullopt;
}

} // namespace

// With holdDecimals false the limits still apply, but a value with more decimals than its cell
// shows is let through.
std::optional<ValueOutOfRange> FindGridValueOutOfRange(const ProjectData& p, bool holdDecimals)
{
    return firstOutside(p, QString(), holdDecimals);
}

std::optional<ValueOutOfRange> FindAnchorTypeValueOutOfRange(const quantity::CDataSuuryouJyouken& q)
{
    // The anchor-type fields read the conditions of a project; only those are filled.
    auto p = std::make_unique<ProjectData>();
    p->gSuuryouJyouken = q;
    // The prefix must match the start of the captions made in anchorTypeField and anchorTypeText,
    // up to the blank at the end. If they differ, no field is selected and the check finds
    // nothing. It also keeps out the other fields, whose values in this project were never filled.
    return firstOutside(*p, QStringLiteral("数量計算の条件 アンカータイプ "));
}

} // namespace prj

} // namespace tervan
