#include "anchor/catalog/catalogranges.h"

#include "common/vb/vbformat.h"

#include <cmath>

namespace lumo::catalog {

const std::vector<NumberField>& numberFields()
{
    // A load is a whole number of at most six digits in kgf; the same load
    // in N takes one digit more. A cell left empty stores 0 ("not given").
    static const std::vector<NumberField> fields{
        {NumberColumn::Perimeter, "TENDON", "TD_SYUTYOU", "見かけの周長", 1, 999.99, "0.00", true},
        {NumberColumn::TensileLoad, "TENDON", "TD_TENLD", "引張荷重 Tus (kgf)", 1, 999999, "0", true},
        {NumberColumn::TensileLoadSI, "TENDON", "TD_TENLDSI", "引張荷重 Tus (N)", 1, 9999999, "0", true},
        {NumberColumn::YieldLoad, "TENDON", "TD_SURLD", "降伏荷重 Tys (kgf)", 1, 999999, "0", true},
        {NumberColumn::YieldLoadSI, "TENDON", "TD_SURLDSI", "降伏荷重 Tys (N)", 1, 9999999, "0", true},
        {NumberColumn::DrillDiameter, "TENDON", "TD_SAKU", "削孔径", 1, 999, "0", true},
        {NumberColumn::ExtraLength, "TENDON", "TD_REMAIN", "余長", 0, 9999, "0", false},
        {NumberColumn::PlateSide, "TENDON", "TD_PLTLEG", "支圧板の辺長 u", 1, 999, "0", true},
        {NumberColumn::PlateThickness, "TENDON", "TD_PLTTHK", "支圧板の板厚 t", 1, 999, "0", true},
        // The hole and the head diameters have no range of their own in the
        // catalogue: 0 to 99999.99 with two decimals is what the grid takes.
        {NumberColumn::PlateHole, "TENDON", "TD_PLTH", "支圧板の孔径 C", 0, 99999.99, "0.00", false},
        {NumberColumn::NutDiameter, "TENDON", "TD_NUT", "頭部・ナット径 D2", 0, 99999.99, "0.00", false},
        {NumberColumn::BodyCount, "TENDON", "TD_N", "耐荷体数", 1, 99, "0", true},
        // The lengths of the two anchor-body sets. The delivered bearing
        // rings reach 200 mm, so c takes three digits like a.
        {NumberColumn::SleeveLength, "TENDON", "TD_MAN", "マンション長 a", 0, 999, "0", false},
        {NumberColumn::FixingLength, "TENDON", "TD_FIX", "定着体長 b", 0, 9999, "0", false},
        {NumberColumn::RingLength, "TENDON", "TD_RNG", "支圧リング部長 c", 0, 999, "0", false},
        {NumberColumn::BearingArea, "TENDON", "TD_SSL_F", "支圧面積 (cm2)", 0.01, 9999.99, "0.00", true},
        // Typed as a whole number of mm from 1 to 9999, kept in m.
        {NumberColumn::BearingBody, "TENDON", "TD_SSL_Shiatutai", "支圧体長 (m)", 0.001, 9.999, "0.000", true},
        // The first four rows take whole mm up to 9999, the others one
        // decimal up to 999.9: the column holds either.
        {NumberColumn::TipLength, "TENDON", "TD_Kusabi_SentanLen", "先端固定長", 0, 9999, "0.0", false},
        // The strand loads of each standard take the range of the strand
        // boxes; an emptied box stores 0.
        {NumberColumn::StrandTensileLoad, "TMST", "MT_TENLD", "引張荷重 Tus (kgf)", 1, 999999, "0", true},
        {NumberColumn::StrandTensileLoadSI, "TMST", "MT_TENLD", "引張荷重 Tus (N)", 1, 9999999, "0", true, "SI"},
        {NumberColumn::StrandYieldLoad, "TMST", "MT_SURLD", "降伏荷重 Tys (kgf)", 1, 999999, "0", true},
        {NumberColumn::StrandYieldLoadSI, "TMST", "MT_SURLD", "降伏荷重 Tys (N)", 1, 9999999, "0", true, "SI"},
        // A standard's plate and nut are one of the ten names of its
        // product's name row.
        {NumberColumn::PlateNumber, "TMST", "MT_PLATENO", "プレート名称番号", 0, 9, "0", false},
        {NumberColumn::NutNumber, "TMST", "MT_NUTNO", "ナット名称番号", 0, 9, "0", false},
    };
    return fields;
}

const NumberField& numberField(NumberColumn column)
{
    for (const NumberField& f : numberFields())
        if (f.column == column)
            return f;
    return numberFields().front();
}

NumberColumn tensileLoadColumn(int unit)
{
    return unit == 1 ? NumberColumn::TensileLoadSI : NumberColumn::TensileLoad;
}

NumberColumn yieldLoadColumn(int unit)
{
    return unit == 1 ? NumberColumn::YieldLoadSI : NumberColumn::YieldLoad;
}

NumberColumn strandTensileLoadColumn(int unit)
{
    return unit == 1 ? NumberColumn::StrandTensileLoadSI : NumberColumn::StrandTensileLoad;
}

int decimalsOf(const NumberField& field)
{
    const QString pattern = QString::fromUtf8(field.pattern);
    const qsizetype dot = pattern.indexOf(u'.');
    return dot < 0 ? 0 : int(pattern.size() - dot - 1);
}

double keptValue(const NumberField& field, double value)
{
    // A decimal column is stored as a single, which holds 999.99 as
    // 999.9900512...: the value counts as the number the cell showed.
    const double scale = std::pow(10.0, decimalsOf(field));
    return std::round(value * scale) / scale;
}

bool withinRange(const NumberField& field, double value)
{
    const double kept = keptValue(field, value);
    if (field.blankIsZero && kept == 0)
        return true;
    return kept >= field.minimum && kept <= field.maximum;
}

QString rangeText(const NumberField& field)
{
    const QString pattern = QString::fromUtf8(field.pattern);
    return vb::Format(field.minimum, pattern) + QStringLiteral(" ～ ") + vb::Format(field.maximum, pattern)
           + (field.blankIsZero ? QStringLiteral("（空欄は 0）") : QString());
}

} // namespace lumo::catalog
