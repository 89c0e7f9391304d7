#include "main/project/gridranges.h"

#include "main/project/loadranges.h"
#include "main/quantity/anctypegrid.h"
#include "main/section/sectiondrawing.h"

#include "common/vb/vbnum.h"

namespace tervan {

namespace prj {

namespace {

using Visit = std::function<bool(int row, double value)>;

bool isUnset(double value)
{
    return value == vb::UnsetDouble || value == double(vb::UnsetSingle) || value == double(vb::UnsetInteger);
}

// --- the anchor types of the quantity conditions (SprdAnchorInf)

// A column of the anchor-type grid, its limits from the grid's column table.
StoredGridField anchorTypeField(int column, double (*valueOf)(const quantity::CDataAncTyouItem&))
{
    const quantity::AncTypeColumnDef& def = quantity::AncTypeColumn(column);
    QString caption = def.header;
    caption.remove(QLatin1Char('\n'));
    // The grid shows a count without decimals and a length with one.
    const QString format = def.decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(def.decimals, u'0');
    StoredGridField f{QStringLiteral("数量計算の条件 アンカータイプ ") + caption, QStringLiteral("%1 行目"), def.minimum,
                      def.maximum, format, {}};
    f.cells = [valueOf](const ProjectData& p, const Visit& visit) {
        if (!p.gSuuryouJyouken.AnctyouList)
            return;
        const quantity::CDataAncTyouList& list = *p.gSuuryouJyouken.AnctyouList;
        for (int16_t row = 1; row <= list.count(); ++row) {
            const double v = valueOf(*list.item(row));
            if (!isUnset(v) && !visit(row, v))
                return;
        }
    };
    return f;
}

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
        const int count = std::min<int>(lines.ZahyouCount[size_t(kind)], section::PointCount);
        if (count < 1)
            return;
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

// --- the slope ranges (配置のり面指定), ranges 1..10 as the window counts them

using RangeValue = double (*)(const section::SlopeRanges& r, int n);

StoredGridField slopeRangeField(const QString& caption, const section::SlopeRanges::BoxLimit& limit,
                                RangeValue valueOf, bool zeroIsEmpty)
{
    StoredGridField f{QStringLiteral("配置のり面指定 ") + caption, QStringLiteral("範囲%1"), limit.minimum, limit.maximum,
                      QLatin1String(limit.format), {}};
    f.cells = [valueOf, zeroIsEmpty](const ProjectData& p, const Visit& visit) {
        const section::SlopeRanges& r = p.Section.Ranges;
        for (int n = 0; n < section::SlopeRanges::UsedRanges; ++n) {
            const double v = valueOf(r, n);
            if (isUnset(v) || (zeroIsEmpty && v == 0))
                continue;
            if (!visit(n + 1, v))
                return;
        }
    };
    return f;
}

std::vector<StoredGridField> buildFields()
{
    using quantity::AncCol::Count;
    using quantity::AncCol::Soil1;
    using quantity::AncCol::Thickness;
    using section::SlopeRanges;
    std::vector<StoredGridField> fields;
    fields.push_back(anchorTypeField(Count, [](const quantity::CDataAncTyouItem& t) { return double(t.AncHonsuu); }));
    fields.push_back(anchorTypeField(Thickness, [](const quantity::CDataAncTyouItem& t) { return t.HanPlateAtusa; }));
    fields.push_back(anchorTypeField(Soil1, &soilLength<1>));
    fields.push_back(anchorTypeField(Soil1 + 1, &soilLength<2>));
    fields.push_back(anchorTypeField(Soil1 + 2, &soilLength<3>));
    fields.push_back(anchorTypeField(Soil1 + 3, &soilLength<4>));
    fields.push_back(anchorTypeField(Soil1 + 4, &soilLength<5>));

    for (int kind = 0; kind <= section::KindLastStratum; ++kind) {
        fields.push_back(sectionPointField(kind, false));
        fields.push_back(sectionPointField(kind, true));
    }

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
    fields.push_back(slopeRangeField(QStringLiteral("下端側から割付（m）"), SlopeRanges::PitchMetresBox,
                                     [](const SlopeRanges& r, int n) { return r.NoriPich(n, 2); }, true));
    fields.push_back(slopeRangeField(QStringLiteral("上端側から割付（倍）"), SlopeRanges::PitchMultipleBox,
                                     [](const SlopeRanges& r, int n) { return r.NoriPich(n, 3); }, true));
    fields.push_back(slopeRangeField(QStringLiteral("下端側から割付（倍）"), SlopeRanges::PitchMultipleBox,
                                     [](const SlopeRanges& r, int n) { return r.NoriPich(n, 4); }, true));
    return fields;
}

} // namespace

const std::vector<StoredGridField>& StoredGridFields()
{
    static const std::vector<StoredGridField> fields = buildFields();
    return fields;
}

std::optional<ValueOutOfRange> FindGridValueOutOfRange(const ProjectData& p)
{
    for (const StoredGridField& f : StoredGridFields()) {
        std::optional<ValueOutOfRange> out;
        f.cells(p, [&](int row, double value) {
            out = OutsideRange(f.item + QStringLiteral("（") + f.rowText.arg(row) + QStringLiteral("）"), value, f.minimum,
                               f.maximum, f.format, false);
            return !out;
        });
        if (out)
            return out;
    }
    return std::nullopt;
}

} // namespace prj

} // namespace tervan
