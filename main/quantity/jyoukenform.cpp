/*
 * Translates the quantity conditions into the texts, positions and flags of their window and back
 * again. A static table, indexed by box, supplies format, range, caption and marker kind;
 * JyoukenBoxText reads it for display, whereas DataFromControls names the parser for each box
 * itself, so the two must agree on a field's type. ControlsFromData fills the window,
 * DataFromControls writes the entries into a set of conditions, and HandBack lets an edited copy
 * replace the caller's. Ranges are only handed out through JyoukenBoxFormat; the conversions do
 * not apply them.
 */
#include "main/quantity/jyoukenform.h"

#include "main/glue/condanc.h"
#include "main/quantity/checkcontrol.h"

#include "common/vb/vbnum.h"

namespace tervan::quantity {

namespace {

// Which not-entered value a box's field uses. It has to match the TextTo function that
// DataFromControls calls for the same box, or an emptied box would come back as a visible number.
enum class Marker { Single, Double, Integer };

struct BoxRow {
    JyoukenBoxDef def;
    Marker marker;
};

// Formats and ranges from the units: lengths in m keep three decimals (the
// tendon length takes its decimals from the allowance), millimetres and
// counts are whole numbers. The machine moves of the whole work are a Single
// the sheets share out per anchor and show with two decimals: the box keeps
// two.
const std::array<BoxRow, JyoukenBoxCount>& boxTable()
{
    // Rows stand in the order of JyoukenBox, because row() uses the enum value as the index. The
    // array size rejects a surplus row, but a swapped or forgotten one still compiles and gives a
    // box the wrong format and marker.
    static const std::array<BoxRow, JyoukenBoxCount> table{{
        {{"imNTd", QStringLiteral("0.0"), 0, 99999.9, QStringLiteral("設計荷重")}, Marker::Single},
        {{"imNYotyou", QStringLiteral("0.000"), 0, 99.999, QStringLiteral("緊張余長")}, Marker::Double},
        {{"imNLa", QStringLiteral("0.000"), 0, 999.999, QStringLiteral("アンカー体長")}, Marker::Double},
        {{"imNSakukoukei", QStringLiteral("0"), 0, 999, QStringLiteral("削孔径")}, Marker::Double},
        {{"imNPlateH", QStringLiteral("0"), 0, 9999, QStringLiteral("プレート辺長")}, Marker::Double},
        {{"imNPlateThick", QStringLiteral("0"), 0, 999, QStringLiteral("プレート厚さ")}, Marker::Double},
        {{"imNLoss", QStringLiteral("0.00"), 0, 99.99, QStringLiteral("ロス率")}, Marker::Single},
        {{"imNIsetu", QStringLiteral("0.00"), 0, 9999, QStringLiteral("ボーリングマシン移設")}, Marker::Single},
        {{"imNAshiba", QStringLiteral("0.0"), 0, 99999.9, QStringLiteral("足場工")}, Marker::Single},
        {{"imNExtenshion", QStringLiteral("0"), 0, 999, QStringLiteral("エキステンションキット")}, Marker::Integer},
        {{"imNHeisokutyou", QStringLiteral("0.000"), 0, 99.999, QStringLiteral("芯抜き閉塞長")}, Marker::Double},
        {{"imNKusabiKousokugu", QStringLiteral("0.000"), 0, 99.999, QStringLiteral("アンカー体拘束具長")}, Marker::Double},
    }};
    return table;
}

const BoxRow& row(JyoukenBox box)
{
    return boxTable()[size_t(box)];
}

} // namespace

const JyoukenBoxDef& JyoukenBoxFormat(JyoukenBox box)
{
    return row(box).def;
}

QString JyoukenBoxText(JyoukenBox box, double value)
{
    const BoxRow& r = row(box);
    switch (r.marker) {
    case Marker::Single:
        // A Single reaches this function widened to double. Narrowing it gives back the identical
        // Single, so the comparison with the Single marker can match exactly.
        return CheckControl::FormatUnlessUnset(float(value), vb::UnsetSingle, r.def.format);
    case Marker::Integer:
        // -32768 is exact as a double, so this comparison needs no narrowing first.
        if (value == vb::UnsetInteger)
            return QString();
        return CheckControl::FormatUnlessUnset(value, double(vb::UnsetInteger), r.def.format);
    case Marker::Double:
        break;
    }
    return CheckControl::FormatUnlessUnset(value, vb::UnsetDouble, r.def.format);
}

JyoukenControls ControlsFromData(const CDataSuuryouJyouken& q)
{
    JyoukenControls c;
    using B = JyoukenBox;
    c.box(B::Td) = JyoukenBoxText(B::Td, q.Td);
    c.box(B::Yotyou) = JyoukenBoxText(B::Yotyou, q.yotyou);
    c.box(B::La) = JyoukenBoxText(B::La, q.La);
    c.box(B::Sakukoukei) = JyoukenBoxText(B::Sakukoukei, q.Fai);
    c.box(B::PlateH) = JyoukenBoxText(B::PlateH, q.PlateHaba);
    c.box(B::PlateThick) = JyoukenBoxText(B::PlateThick, q.PlateAtusa);
    c.box(B::Loss) = JyoukenBoxText(B::Loss, q.LossRitu);
    c.box(B::Isetu) = JyoukenBoxText(B::Isetu, q.Isetu);
    c.box(B::Ashiba) = JyoukenBoxText(B::Ashiba, q.Ashiba);
    c.box(B::Extenshion) = JyoukenBoxText(B::Extenshion, q.SSLExtention);
    c.box(B::Heisokutyou) = JyoukenBoxText(B::Heisokutyou, q.SSLHeisoutyou);
    c.box(B::KusabiKousokugu) = JyoukenBoxText(B::KusabiKousokugu, q.KusabiKousokugutyou);
    c.sakukouType = q.Sakukoutype;
    c.kumitate = q.KumitateType;
    c.teityaku = q.TeityakuMethodType;
    c.hanryoku = q.HanryokuType;
    c.injectionPipe = q.RSITyuunyuuType;
    // Any nonzero kind selects option 1; DataFromControls reduces the index in the same way, so a
    // stored 2 comes back as 1.
    c.seee = q.SEEEKousoku == 0 ? 0 : 1;
    c.bousyoku = q.IsBousyoku;
    c.isetu = q.IsIsetu;
    c.ashiba = q.IsAshiba;
    return c;
}

void DataFromControls(CDataSuuryouJyouken& q, const JyoukenControls& c, bool isKTBFrame, int16_t curKouzai,
                      int16_t curKouhou, int16_t curKikaku)
{
    using B = JyoukenBox;
    using namespace CheckControl;
    // The TextTo functions turn an emptied box into its marker, while a typed "0" stays a real 0.
    q.Td = TextToSingle(c.box(B::Td));
    q.yotyou = TextToDouble(c.box(B::Yotyou));
    q.La = TextToDouble(c.box(B::La));
    q.Fai = TextToDouble(c.box(B::Sakukoukei));
    q.PlateHaba = TextToDouble(c.box(B::PlateH));
    q.PlateAtusa = TextToDouble(c.box(B::PlateThick));
    q.Sakukoutype = c.sakukouType;
    q.IsBousyoku = c.bousyoku;
    // The protection type has no control of its own. It follows from the three codes passed in,
    // which therefore have to be those of the current selection.
    q.BousyokuType = bas_Gaisan::GetBousyokuType(curKouzai, curKouhou, curKikaku);
    q.KumitateType = c.kumitate;
    q.TeityakuMethodType = c.teityaku;
    q.LossRitu = TextToSingle(c.box(B::Loss));
    q.Isetu = TextToSingle(c.box(B::Isetu));
    q.Ashiba = TextToSingle(c.box(B::Ashiba));
    q.IsIsetu = c.isetu;
    q.IsAshiba = c.ashiba;
    q.SEEEKousoku = c.seee == 0 ? 0 : 1;
    q.SSLExtention = TextToInteger(c.box(B::Extenshion));
    q.SSLHeisoutyou = TextToDouble(c.box(B::Heisokutyou));
    q.KusabiKousokugutyou = TextToDouble(c.box(B::KusabiKousokugu));
    // The reaction-structure kind counts only for the methods that ask for it.
    if (isKTBFrame)
        q.HanryokuType = c.hanryoku;
    q.RSITyuunyuuType = c.injectionPipe;
    // Sets the header type back to the input type; an accepted HandBack afterwards overwrites it
    // with the user's choice, so that call has to come last.
    q.IchiranHeaderType = q.InputType;
}

// The position in this list is what Sakukoutype stores (0 for 単管, 1 for 二重管). Reordering the texts
// would change the meaning of conditions already held; the same goes for the lists below.
const QStringList& SakukouTypeNames()
{
    static const QStringList n{QStringLiteral("単管"), QStringLiteral("二重管")};
    return n;
}

const QStringList& KumitateNames()
{
    static const QStringList n{QStringLiteral("現場組立加工"), QStringLiteral("工場組立加工")};
    return n;
}

const QStringList& TeityakuNames()
{
    static const QStringList n{QStringLiteral("標準タイプ"), QStringLiteral("荷重調整タイプ")};
    return n;
}

// Positions 0 and 1 are also tested by PlateEnabled, which switches the plate inputs off for them,
// so a new entry belongs at the end.
const QStringList& HanryokuTypeNames()
{
    static const QStringList n{QStringLiteral("PCフレーム"), QStringLiteral("スーパーメタルフレーム"),
                               QStringLiteral("その他の反力体")};
    return n;
}

const QStringList& InjectionPipeNames()
{
    static const QStringList n{QStringLiteral("Aタイプ（100cm)"), QStringLiteral("Bタイプ（50cm)")};
    return n;
}

// The two choices are written to the edited copy first, so that the single assignment carries them
// over with everything else. Without acceptance the edited copy stays unchanged too.
void HandBack(CDataSuuryouJyouken& caller, CDataSuuryouJyouken& edit, bool accepted, int16_t printSoukatuChoice,
              int16_t headerTypeChoice)
{
    if (!accepted)
        return;
    edit.PrintSoukatu = printSoukatuChoice != 0;
    edit.IchiranHeaderType = headerTypeChoice;
    caller = edit;
}

} // namespace tervan::quantity
