/*
 * Holds the rules by which the calculation dialogs differ and the values they derive from a
 * record. TraitsOf is the table of differences; FrameLength and SetShiatsuHaba consult it, while
 * the other functions look only at the record. UpdateFrameLength, SetShiatsuHaba, MirrorDirection1
 * and ApplySekkeiAnchor write into the record, so they must run again after their inputs change.
 * The remaining functions return texts, verdicts or numbers and leave the record alone.
 */
#include "reaction/inputview/calcview.h"

#include "reaction/frame/hanryokunumeric.h"

#include "common/numeric/commonevent.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace kovo {

namespace inputview {

const CalcTraits& TraitsOf(CalcDialog dialog)
{
    // These initialisers are positional and follow the field order of CalcTraits, so a field added
    // or moved there must be matched in all four rows. Being static, the rows can be returned by
    // reference.
    static const CalcTraits frame{CalcDialog::Frame, QStringLiteral("のり枠の形状"), true, true, false, false, true, 1};
    static const CalcTraits flat{CalcDialog::FlatBlock, QStringLiteral("板の形状"), false, false, true, true, false, 0};
    static const CalcTraits cross{CalcDialog::CrossBlock, QStringLiteral("板の形状"), false, false, false, false, false, 0};
    static const CalcTraits slab{CalcDialog::Slab, QStringLiteral("板の形状"), true, true, true, true, false, 0};
    switch (dialog) {
    case CalcDialog::FlatBlock:
        return flat;
    case CalcDialog::CrossBlock:
        return cross;
    case CalcDialog::Slab:
        return slab;
    case CalcDialog::Frame:
        break;
    }
    return frame;
}

// With ln = 3, l = 2, la = lb = 0.5, the frame dialog under Kouzou 0 gives 3 × 2 + 1 = 7; the flat
// block gives 1 for the same input.
float FrameLength(CalcDialog dialog, int16_t kouzou, float ln, float l, float la, float lb)
{
    if (TraitsOf(dialog).spanRowsByModel && kouzou == 0)
        return ln * l + la + lb;
    return la + lb;
}

void UpdateFrameLength(typHanInf& rec, CalcDialog dialog, int dir)
{
    auto& w = rec.WakuKeijou;
    w(dir, 5) = FrameLength(dialog, rec.Kouzou, w(dir, 1), w(dir, 2), w(dir, 3), w(dir, 4));
}

JibanLine JibanshijiOf(const typHanInf& rec)
{
    JibanLine line;
    if (!rec.IsSiji) {
        line.text = QStringLiteral("※ 地盤の許容支持力の検討をしない");
        return line;
    }
    const QString qa = vb::CStr(rec.Siji);
    // A continuous slab over anchors as supports has no loaded area before
    // its span counts and lengths are entered: no pressure and no verdict.
    bool spansMissing = false;
    if (rec.Type_Han == 4 && rec.Kouzou == 0) {
        // One missing entry in either direction is enough. Written as "not greater than 0", the
        // test also counts a NaN as missing.
        for (int d = 1; d <= 2; ++d)
            spansMissing = spansMissing || !(rec.WakuKeijou(d, 1) > 0) || !(rec.WakuKeijou(d, 2) > 0);
    }
    // A q equal to qa counts as OK: with qa = 100, q = 100 prints ≦ and OK, q = 120 prints ＞ and
    // OUT. Without a usable q the verdict stays empty.
    if (rec.q > 0 && !spansMissing) {
        // The sign follows the numbers, as the report prints it: "≦" above
        // an OK, "＞" above an OUT.
        const bool over = rec.q > rec.Siji;
        line.text = QStringLiteral("地盤支持力 q = ") + vb::CStr(rec.q) + QStringLiteral("(kN/m2) ") +
                    (over ? QStringLiteral("＞") : QStringLiteral("≦")) + QStringLiteral(" qa = ") + qa +
                    QStringLiteral("(kN/m2)→");
        line.verdict = over ? LabelShow{QStringLiteral("OUT"), VerdictRed, {}}
                            : LabelShow{QStringLiteral("OK"), VerdictBlue, {}};
    } else {
        line.text = QStringLiteral("地盤支持力 q =  **** (kN/m2) ≦ qa = ") + qa + QStringLiteral("(kN/m2)→");
    }
    return line;
}

int HiddenSectionColumn(const typHanInf& rec)
{
    if (rec.Type_Danmen != 0)
        return 0;
    return rec.Buntan == 2 && rec.Kouzou == 0 ? 1 : 2;
}

void SetShiatsuHaba(CalcDialog dialog, typHanInf& rec)
{
    // The Type_Danmen, Buntan and Kouzou tests match the case in which HiddenSectionColumn hides
    // column 1, so the width comes from the column the user can see. Change both together.
    const bool fromDir2 = !TraitsOf(dialog).oneSection && rec.Type_Danmen == 0 && rec.Buntan == 2 && rec.Kouzou == 0;
    rec.Shiatsu[4] = rec.DanmenKeijou(fromDir2 ? 2 : 1, 1);
    rec.Shiatsu[5] = rec.DanmenKeijou(2, 1);
}

// All six rows of direction 2 are overwritten, so this must run after the last edit of direction 1
// or the two directions drift apart.
void MirrorDirection1(typHanInf& rec)
{
    for (int i = 1; i <= 6; ++i)
        rec.DanmenKeijou(2, i) = rec.DanmenKeijou(1, i);
}

LabelShow PunchingVerdict(const typHanInf& rec)
{
    if (rec.O_Tp == 0 || rec.Kyoyou[4] == 0)
        return {};
    // The comparison goes through CompareByOperator rather than a plain <=, so rounding noise at
    // the limit does not turn an OK into OUT.
    if (CommonEvent::CompareByOperator(rec.O_Tp, QStringLiteral("<="), rec.Kyoyou[4]))
        return {QStringLiteral("OK"), VerdictBlue, {}};
    return {QStringLiteral("OUT"), VerdictRed, {}};
}

QString ApplySekkeiAnchor(typHanInf& rec, std::optional<double> value)
{
    if (!value) {
        rec.SekkeiAnchor = 0;
        rec.HoseiAnchor = 0;
        return {};
    }
    rec.SekkeiAnchor = float(*value);
    // SekkeiAnchor must be stored first because the correction starts from it. Only Hosei 1
    // corrects the force, while the label below appears for any non-zero Hosei.
    rec.HoseiAnchor =
        rec.Hosei == 1 ? mSubHanryoku::CalcHoseiAnchor(rec.SekkeiAnchor, rec.Hosei_H, rec.Hosei_V) : rec.SekkeiAnchor;
    return rec.Hosei != 0 ? vb::Format(rec.HoseiAnchor, QStringLiteral("0.0")) : QString();
}

} // namespace inputview

} // namespace kovo
