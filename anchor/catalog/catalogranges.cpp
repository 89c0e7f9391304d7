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
        // A product uses one to seven standards; a tendon the user
        // registers starts from an emptied row and keeps 0. The material
        // row counts its products and the user group the tendons created so
        // far, which only the 16-bit column bounds; the display number
        // runs from 1 to that count (0 where none is given), which is a
        // limit across rows: each row is held to the column's width.
        {NumberColumn::StandardCount, "TMST", "MT_STANUM", "規格数", 0, 7, "0", false, "", "MT_MECODE <> 0"},
        {NumberColumn::ProductCount, "TMST", "MT_STANUM", "鋼材数", 0, 32767, "0", false, "", "MT_MECODE = 0"},
        {NumberColumn::DisplayNumber, "TMST", "MT_MEDISPNO", "表示順", 0, 32767, "0", false},
        // The anchorage device of a standard selects the head kind of the
        // cost conditions (0 wedge, 1 nut, 2 wedge or wedge nut by the
        // anchoring type, 3 wedge nut); -1 is a standard without one.
        {NumberColumn::AnchorageDevice, "TMST", "MT_TEITYAKUGU", "定着具種別", -1, 3, "0", false},
        // 0 follows the assembly chosen for the work, 1 on site only, 2 in
        // the factory only.
        {NumberColumn::Assembly, "TMST", "MT_KAKOUKOU", "組立加工方式", 0, 2, "0", false},
        // The tendon diameter and the SSL fitting and body diameters are
        // carried, not entered: like the hole and head diameters they take
        // 0 to 99999.99 with two decimals.
        {NumberColumn::TendonDiameter, "TENDON", "TD_DIAMETER", "テンドン径", 0, 99999.99, "0.00", false},
        {NumberColumn::FittingDiameter, "TENDON", "TD_SSL_D2", "固定金具径 D2", 0, 99999.99, "0.00", false},
        {NumberColumn::BodyDiameter, "TENDON", "TD_SSL_D3", "耐荷体径 D3", 0, 99999.99, "0.00", false},
        // Lengths in whole mm that no sheet enters: the 16-bit column's
        // width, from 0.
        {NumberColumn::FixedBondLength, "TENDON", "TD_SSL_LSA", "テンドン付着長 lsa", 0, 32767, "0", false},
        {NumberColumn::SslLengthL1, "TENDON", "TD_SSL_L1", "L1", 0, 32767, "0", false},
        {NumberColumn::OpcBodyLengthMid, "TENDON", "TD_OPCL", "耐荷体長 (N値35～50)", 0, 32767, "0", false},
        {NumberColumn::OpcBodyLengthHigh, "TENDON", "TD_OPCS", "耐荷体長 (N値50以上)", 0, 32767, "0", false},
        // The SSL-CE and QSA sheet: bond lengths in whole mm; the sheath
        // diameter in whole mm from 1 for SSL-CE and in tenths from 0.1 for
        // QSA, an emptied cell storing 0. The other methods carry it like
        // the other diameters.
        {NumberColumn::FittingBondLength, "TENDON", "TD_SSL_L2", "固定金具付着長 L2", 0, 9999, "0", false},
        {NumberColumn::BodyBondLength, "TENDON", "TD_SSL_L3", "耐荷体付着長", 0, 9999, "0", false},
        {NumberColumn::SheathDiameterCE, "TENDON", "TD_SSL_ds", "シース直径 ds", 1, 999, "0", true, "",
         "TD_CODE = 1 AND TD_MECODE = 7"},
        {NumberColumn::SheathDiameterQSA, "TENDON", "TD_SSL_ds", "シース直径 ds", 0.1, 99.9, "0.0", true, "",
         "TD_CODE = 1 AND TD_MECODE = 20"},
        {NumberColumn::SheathDiameter, "TENDON", "TD_SSL_ds", "シース直径 ds", 0, 99999.99, "0.00", false, "",
         "NOT (TD_CODE = 1 AND TD_MECODE IN (7, 20))"},
        // The injection pipe sheet: one decimal.
        {NumberColumn::PipeInnerDiameter, "TENDON", "TD_RSI_dt", "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ内径 dt", 0, 999.9, "0.0", false},
        {NumberColumn::PipeSleeveLength, "TENDON", "TD_RSI_Mansyon", "ﾏﾝｼｮﾝ長", 0, 9999.9, "0.0", false},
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

NumberColumn sheathDiameterColumn(int16_t code, int16_t meCode)
{
    if (code == 1 && meCode == 7)
        return NumberColumn::SheathDiameterCE;
    if (code == 1 && meCode == 20)
        return NumberColumn::SheathDiameterQSA;
    return NumberColumn::SheathDiameter;
}

NumberColumn standardCountColumn(int16_t meCode)
{
    return meCode == 0 ? NumberColumn::ProductCount : NumberColumn::StandardCount;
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

const std::vector<ChoiceField>& choiceFields()
{
    static const std::vector<ChoiceField> fields{
        // The drilling type of a standard: which of the five drilling
        // diameters of its tendons is used.
        {ChoiceColumn::DrillingType, "TMST", "MT_SAKUF", "削孔種別", "0/1/2/3/4"},
        // "1": the standards of the method follow one another in the walk
        // for a larger tendon.
        {ChoiceColumn::StandardsJoined, "TMST", "MT_INTFLG", "規格連続フラグ", "0/1"},
    };
    return fields;
}

const ChoiceField& choiceField(ChoiceColumn column)
{
    for (const ChoiceField& f : choiceFields())
        if (f.column == column)
            return f;
    return choiceFields().front();
}

QStringList choicesOf(const ChoiceField& field)
{
    return QString::fromUtf8(field.choices).split(QLatin1Char('/'));
}

int choiceIndex(const ChoiceField& field, const QString& text)
{
    QString kept = text;
    while (kept.endsWith(QLatin1Char(' ')))
        kept.chop(1);
    return int(choicesOf(field).indexOf(kept));
}

QString choiceText(const ChoiceField& field)
{
    QStringList quoted;
    for (const QString& c : choicesOf(field))
        quoted << QStringLiteral("\"") + c + QStringLiteral("\"");
    return quoted.join(QStringLiteral("、")) + QStringLiteral(" のいずれか");
}

} // namespace lumo::catalog
