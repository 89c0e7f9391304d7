/*
 * Fills a view of boxes, labels and a picture number from the plate fields of one reaction record.
 * RefreshAncPlate runs CalcAncPlate first, which works on the record itself, and AncPlateViewOf
 * then picks one of four fillers by PPlate 0 to 3. Each filler starts from an empty view and uses
 * box names of its own method, so whatever it does not name stays out of the maps and keeps its
 * display. Only PlateSigmasaTexts reads the shared module state; the rest depends on the record
 * alone.
 */
#include "reaction/inputview/ancplateview.h"

#include "reaction/frame/localchecks.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace kovo {

namespace inputview {

namespace {

// The prime depends on Hosei alone, and the divisor is appended as it stands: Hosei 1 with " / 2"
// ends in "Td' / 2", Hosei 0 in "Td / 2". The divisor must be plain Latin-1 because it goes
// through QLatin1String.
QString tdText(const typHanInf& r, const char* divisor)
{
    return QStringLiteral("Px ＝ Py ＝ ") + (r.Hosei != 0 ? QStringLiteral("Td'") : QStringLiteral("Td"))
           + QLatin1String(divisor);
}

// Writes value into the box when the condition holds; otherwise the box keeps
// what it showed.
void writeWhen(AncPlateView& v, const QString& box, double value, bool condition)
{
    // A missing key and a key holding nullopt differ: the first keeps the old display, the second
    // empties the box. Storing nullopt here would wipe boxes that must stay.
    if (condition)
        v.boxes[box] = value;
}

// The callers pass a strict "greater than", so a value exactly at its limit comes out as OK.
LabelShow verdict(bool out)
{
    return out ? LabelShow{QStringLiteral("OUT"), VerdictRed, {}} : LabelShow{QStringLiteral("OK"), VerdictBlue, {}};
}

// An emptied verdict keeps its colour.
LabelShow emptied() { return LabelShow{QString(), std::nullopt, {}}; }

void japanAnchorAssociation(const typHanInf& r, AncPlateView& v)
{
    v.picture = r.Hosei != 0 ? 2 : 1;
    writeWhen(v, QStringLiteral("imnAPHaba_0"), r.Shiatsu[2], r.Shiatsu[2] != 0);
    writeWhen(v, QStringLiteral("imnAPHako_0"), r.Shiatsu[3], r.Shiatsu[3] != 0);
    writeWhen(v, QStringLiteral("imnAPPx_0"), r.P_p, r.P_p != 0);
    writeWhen(v, QStringLiteral("imnAPM_0"), r.P_M, r.P_M != 0);
    writeWhen(v, QStringLiteral("imnAPHAtsusa_0"), r.P_td, r.P_td != 0);
    writeWhen(v, QStringLiteral("imnPAtsusa_0"), r.PAtsusa, r.PAtsusa != 0);
    v.labels[QStringLiteral("LblTdShiki_0")] = {tdText(r, " / 2"), {}, {}};
}

void seee(const typHanInf& r, AncPlateView& v)
{
    v.picture = r.Hosei != 0 ? 4 : 3;
    writeWhen(v, QStringLiteral("imnAPHaba_1"), r.Shiatsu[2], r.Shiatsu[2] != 0);
    writeWhen(v, QStringLiteral("imnAPHako_1"), r.Shiatsu[3], r.Shiatsu[3] != 0);
    writeWhen(v, QStringLiteral("imnAPNut_1"), r.PNut, r.PNut != 0);
    writeWhen(v, QStringLiteral("imnAPAna_1"), r.PAna, r.PAna != 0);
    writeWhen(v, QStringLiteral("imnAPPx_1"), r.P_p, r.P_p != 0);
    v.labels[QStringLiteral("LblAPM1")] = {vb::CStr(r.P_M), {}, {}};

    // No bending (D1 <= D2) or no plate beside the hole (u <= c): the
    // thickness cannot be given, and the note says which.
    const double uc = double(r.Shiatsu[2]) - r.PAna;
    // uc is u minus the hole. With u = 200 and a hole of 80 it is 120, so only P_M <= 0 can lead
    // here and the D1－D2 note is shown; with u = 80 it is 0 and the note says 計算不可. When both
    // conditions hold, the uc note wins.
    if (r.P_M <= 0 || uc <= 0) {
        v.labels[QStringLiteral("LblAPHAtsusa1")] = {QStringLiteral("****"), {}, {}};
        const QString note = uc > 0 ? QStringLiteral("(D1－D2) ≦ 0 より、曲げモーメントは発生しない。")
                                    : QStringLiteral("計算不可");
        v.labels[QStringLiteral("LbltdashComment")] = {note, {}, true};
    } else {
        v.labels[QStringLiteral("LblAPHAtsusa1")] = {vb::CStr(r.P_td), {}, {}};
        // The note is emptied and hidden explicitly, because a label left out of the view would go
        // on showing the note of an earlier result.
        v.labels[QStringLiteral("LbltdashComment")] = {QString(), {}, false};
    }
    writeWhen(v, QStringLiteral("imnPAtsusa_1"), r.PAtsusa, r.PAtsusa != 0);
    v.labels[QStringLiteral("LblTdShiki_1")] = {tdText(r, " / 4"), {}, {}};
}

void ktb(const typHanInf& r, AncPlateView& v)
{
    // The KTB check runs on Td even with a corrected force: its picture
    // shows the load Td/4 it computes with, never Td'/4.
    v.picture = 5;
    writeWhen(v, QStringLiteral("imnAPHaba_2"), r.Shiatsu[2], r.Shiatsu[2] != 0);
    writeWhen(v, QStringLiteral("imnAPAna_2"), r.PAna, r.PAna > 0);
    writeWhen(v, QStringLiteral("imnAPHako_2"), r.Shiatsu[3], r.Shiatsu[3] > 0);
    writeWhen(v, QStringLiteral("imnAPNut_2"), r.PNut, r.PNut > 0);
    writeWhen(v, QStringLiteral("imnAPAtsusa_2"), r.PAtsusa, r.PAtsusa != 0);
    // Unlike the boxes filled through writeWhen, the two stress boxes are always named here, so a
    // result of 0 or less clears the old number instead of leaving it beside new inputs.
    v.boxes[QStringLiteral("imnAPSs_2")] = r.PKTB_Tau > 0 ? std::optional<double>(r.PKTB_Tau) : std::nullopt;
    v.boxes[QStringLiteral("imnAPSs_3")] = r.PKTB_Sigma > 0 ? std::optional<double>(r.PKTB_Sigma) : std::nullopt;
    writeWhen(v, QStringLiteral("imnAPSsa_2"), r.P_Tsa, r.P_Tsa > 0);
    writeWhen(v, QStringLiteral("imnAPSsa_3"), r.P_Ssa, r.P_Ssa > 0);

    const QString shear = QStringLiteral("lblAPok_2");
    // Both the stress and its allowable must be non-zero. Without that test a stress of 0 that
    // stands for no result would be judged OK, and an allowable of 0 would turn any positive
    // stress into OUT.
    v.labels[shear] = (r.PKTB_Tau != 0 && r.P_Tsa != 0) ? verdict(r.PKTB_Tau > r.P_Tsa) : emptied();

    const QString bending = QStringLiteral("lblAPok_3");
    const QString note = QStringLiteral("LblComment");
    // Shiatsu[3] is D1 and PNut is D2. A D1 of 135 over a D2 of 120 bends the plate and is judged;
    // 120 over 120 takes the other branch. The note text is the same in both, only its visibility
    // changes.
    if (r.Shiatsu[3] > r.PNut) {
        v.labels[note] = {QStringLiteral("※ D1≦D2より、曲げ応力度は発生しない。"), {}, false};
        v.labels[bending] = (r.PKTB_Sigma != 0 && r.P_Ssa != 0) ? verdict(r.PKTB_Sigma > r.P_Ssa) : emptied();
    } else {
        // The head is as wide as the box-out: the plate does not bend.
        v.labels[bending] = {QStringLiteral(" －"), Black, {}};
        // This has to come after the general stress lines above, since it overrides a PKTB_Sigma
        // that they may already have put in the box.
        v.boxes[QStringLiteral("imnAPSs_3")] = std::nullopt;
        v.labels[note] = {QStringLiteral("※ D1≦D2より、曲げ応力度は発生しない。"), {}, true};
    }
}

void ssl(const typHanInf& r, AncPlateView& v)
{
    v.picture = 0;
    writeWhen(v, QStringLiteral("imnAPSayou"), r.PSayou, r.PSayou >= 1);
    writeWhen(v, QStringLiteral("imnAPHakonuki"), r.Shiatsu[3], r.Shiatsu[3] > 0);
    // A width of 0 is written here, while the other three methods keep the old display for 0; only
    // a negative width is skipped.
    writeWhen(v, QStringLiteral("imnAPHaba_3"), r.Shiatsu[2], r.Shiatsu[2] >= 0);
    writeWhen(v, QStringLiteral("imnAPSSLAPAna"), r.PAncplateAna, r.PAncplateAna >= 1);
    writeWhen(v, QStringLiteral("imnAPAtsusa_3"), r.PAtsusa, r.PAtsusa > 0);
    // The f suffix matters for a value held in single precision: 0.01f lies slightly below the
    // double 0.01, so a stored 0.01 would fail a comparison with the double.
    writeWhen(v, QStringLiteral("imnAPPoason"), r.PPoason, r.PPoason >= 0.01f);

    const QString zero = QStringLiteral("0");
    v.labels[QStringLiteral("LblAtusa")] = {r.p_Needh > 0 ? vb::CStr(r.p_Needh) : QString(), {}, {}};
    v.labels[QStringLiteral("LblMr")] = {vb::Format(r.P_MaxMr, zero), {}, {}};
    v.labels[QStringLiteral("LblMt")] = {vb::Format(r.P_MaxMt, zero), {}, {}};
    v.labels[QStringLiteral("LblMr_r")] = {vb::Format(r.P_MaxMrR, zero), {}, {}};
    v.labels[QStringLiteral("LblMt_r")] = {vb::Format(r.P_MaxMtR, zero), {}, {}};
    // Only P_MaxMr and P_MaxMt compete for the largest moment; the two values ending in R are
    // shown but take no part.
    const float larger = r.P_MaxMr > r.P_MaxMt ? r.P_MaxMr : r.P_MaxMt;
    v.labels[QStringLiteral("LblMMax")] = {vb::Format(larger, zero), {}, {}};

    const QString judge = QStringLiteral("LblSSLHantei");
    // p_Needh is compared with the chosen thickness: 20 needed against 22 gives OK, 25 gives OUT.
    // A p_Needh of 0 or less also leaves LblAtusa blank, so the two labels agree that there is no
    // result.
    if (r.p_Needh > 0)
        v.labels[judge] = verdict(r.p_Needh > r.PAtsusa);
    else
        v.labels[judge] = {QStringLiteral("計算不能"), VerdictRed, {}};
}

} // namespace

AncPlateView AncPlateViewOf(const typHanInf& rec)
{
    AncPlateView v;
    v.method = rec.PPlate;
    switch (rec.PPlate) {
    case 0: japanAnchorAssociation(rec, v); break;
    case 1: seee(rec, v); break;
    case 2: ktb(rec, v); break;
    case 3: ssl(rec, v); break;
    // An unknown PPlate replaces the method already copied above with -1 and returns empty maps,
    // so no box or label is touched.
    default: v.method = -1; break;
    }
    return v;
}

AncPlateView RefreshAncPlate(typHanInf& rec)
{
    mSubHanryoku::CalcAncPlate(rec);
    return AncPlateViewOf(rec);
}

std::pair<QString, QString> PlateSigmasaTexts()
{
    // The row is read at the moment of the call, so the steel table in the module state must be
    // filled beforehand.
    const auto& row = mSubHanryoku::state().Kikaku.KozaiSS400Table[1];
    const QString f = QStringLiteral("0.0");
    return {vb::Format(row.SIChouki, f), vb::Format(row.SITanki, f)};
}

} // namespace inputview

} // namespace kovo
