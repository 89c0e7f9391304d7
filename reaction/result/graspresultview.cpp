/*
 * Turns a plate selection and its calculation result into what the GRASP window shows, what the
 * report reads and what the cost library takes. The plate names double as the test whether a
 * selection is complete, so an empty name stops the calculation. The grids need SetupGraspGrids
 * first, because ShowResGrasp writes only text and text colour into columns and rows that must
 * already exist. The report path overwrites fields of the shared module record, so a
 * GraspReportScope has to be alive before WriteGraspReportValues runs and until the output is
 * finished.
 */
#include "reaction/result/graspresultview.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/grasp/calcgrasp.h"
#include "reaction/result/nijigrids.h"
#include "reaction/section/tekkintable.h"
#include "reaction/state/modulestate.h"

namespace kovo::result {

using grid::SheetModel;

namespace {

constexpr int Heading = SheetModel::HeadingRow;

// Builds a grid of one heading row and two value rows, with the same columns as the headings list.
// With rowTitles the row titles go into column 0; without them that column is hidden, so value
// columns count from 1 in both cases.
void setupGrid(SheetModel& s, const QStringList& headings, bool rowTitles)
{
    s.setColumnCount(int(headings.size()));
    s.setRowCount(2);
    s.setHeadingRowCount(1);
    s.clearBlock({1, 1, int(headings.size()), 2});
    for (int c = 1; c <= headings.size(); ++c) {
        s.setText(c, Heading, headings[c - 1]);
        s.setColumnWidth(c, rowTitles ? 5.87 : 8.5);
        s.setBackColor(c, 2, GraspAllowBack);
    }
    s.setLocked(SheetModel::All, SheetModel::All, true);
    s.setAlignment(SheetModel::All, SheetModel::All, Qt::AlignRight | Qt::AlignVCenter);
    if (rowTitles) {
        s.setText(0, 1, QStringLiteral("計算値"));
        s.setText(0, 2, QStringLiteral("許容値"));
        s.setColumnWidth(0, 6.62);
    } else {
        s.setColumnHidden(0, true);
    }
}

// Writes to row 1 only, the computed values. The allowable values in row 2 are set without a
// colour, so judgement colours stay off them.
void value(SheetModel& s, int col, QString text, uint32_t color)
{
    s.setText(col, 1, text);
    s.setForeColor(col, 1, color);
}

uint32_t flagColor(bool failed)
{
    return failed ? NijiRed : NijiBlue;
}

} // namespace

QString GraspRCName(const typGraspSelection& sel)
{
    // Zero stands for "not chosen". One missing number is enough to give an empty name, which
    // CalcGraspSelection takes as an incomplete selection.
    if (sel.RCSide == 0 || sel.RCThickness == 0)
        return {};
    return mSubHanryoku::MakeRCPlateName(vb::CStr(sel.RCSide), vb::CStr(sel.RCThickness));
}

QString GraspBPName(const typGraspSelection& sel)
{
    if (sel.BPSide == 0 || sel.BPThickness == 0)
        return {};
    return mSubHanryoku::MakeBasePlateName(vb::CStr(sel.BPSide), vb::CStr(sel.BPThickness));
}

bool CalcGraspSelection(const typGraspSelection& sel)
{
    if (GraspRCName(sel).isEmpty() || GraspBPName(sel).isEmpty())
        return false;
    basCalcGRASP::CalcGrasp(sel.RCSide, sel.RCThickness, sel.BPSide, sel.BPThickness, sel.BedSide, sel.BarCount);
    return true;
}

void SetupGraspGrids(GraspGrids& g)
{
    // The order of these headings fixes the column numbers 1 to 6 that ShowResGrasp writes to;
    // change both together.
    setupGrid(g.Ouryoku, {QStringLiteral("σs"), QStringLiteral("σc"), QStringLiteral("τc"), QStringLiteral("τo"),
                          QStringLiteral("σs1"), QStringLiteral("τs1")},
              true);
    const QStringList forces = {QStringLiteral("Mmax\n(kN・m)"), QStringLiteral("Smax\n(kN)")};
    setupGrid(g.RC, QStringList{QStringLiteral("q\n(kN/m2)")} + forces, false);
    setupGrid(g.Shiatu, QStringList{QStringLiteral("qt\n(kN/m2)")} + forces, false);
    for (SheetModel* s : {&g.RC, &g.Shiatu}) {
        s->setRowHeight(Heading, 24);
        // Moments and shears have no allowable value.
        for (int c = 2; c <= 3; ++c) {
            // ShowResGrasp leaves row 2 of these two columns alone, so the dash set here stays
            // through each later display.
            s->setBackColor(c, 2, GraspNoValueBack);
            s->setText(c, 2, QStringLiteral("-"));
            s->setAlignment(c, 2, Qt::AlignCenter);
        }
    }
}

void ShowResGrasp(GraspGrids& g, const typGraspResult& r, const GraspFlags& ng, const typHanInf& rec, bool si)
{
    SheetModel& o = g.Ouryoku;
    // The flags follow the calculation, not the columns: ng[0] and ng[5] belong to the pressures q
    // and qt in the other two grids, so this grid goes from ng[4] in column 4 to ng[6] in column
    // 5.
    value(o, 1, vb::Format(r.RC_SigmaS, QStringLiteral("0.0")), flagColor(ng[1]));
    // σc with the decimals of the report: 1.15 is not shown as 1.2.
    value(o, 2, vb::Format(r.RC_SigmaC, si ? QStringLiteral("0.00") : QStringLiteral("0.0")), flagColor(ng[2]));
    value(o, 3, vb::Format(r.RC_Tau, QStringLiteral("0.000")), flagColor(ng[3]));
    value(o, 4, vb::Format(r.RC_TauO, QStringLiteral("0.000")), flagColor(ng[4]));
    value(o, 5, vb::Format(r.BP_Sigma, QStringLiteral("0.0")), flagColor(ng[6]));
    value(o, 6, vb::Format(r.BP_Tau, QStringLiteral("0.00")), flagColor(ng[7]));
    // The allowable values do not lie in column order in the record: columns 1 to 4 read Kyoyou 6,
    // 2, 3 and 5, and the steel plate's two come from G_Ouryokudo.
    o.setText(1, 2, vb::Format(rec.Kyoyou[6], QStringLiteral("####0")));
    o.setText(2, 2, vb::Format(rec.Kyoyou[2], QStringLiteral("####0.0")));
    o.setText(3, 2, vb::Format(rec.Kyoyou[3], QStringLiteral("####0.000")));
    o.setText(4, 2, vb::Format(rec.Kyoyou[5], QStringLiteral("####0.00")));
    o.setText(5, 2, vb::Format(rec.G_Ouryokudo[1], QStringLiteral("####0.0")));
    o.setText(6, 2, vb::Format(rec.G_Ouryokudo[2], QStringLiteral("####0.0")));

    value(g.RC, 1, vb::CStr(r.RC_q), flagColor(ng[0]));
    value(g.RC, 2, vb::Format(r.RC_M, QStringLiteral("0.00")), NijiBlack);
    value(g.RC, 3, vb::Format(r.RC_S, QStringLiteral("0.00")), NijiBlack);
    g.RC.setText(1, 2, vb::Format(rec.Siji, QStringLiteral("####0")));

    value(g.Shiatu, 1, vb::CStr(r.BP_q), flagColor(ng[5]));
    value(g.Shiatu, 2, vb::Format(r.BP_M, QStringLiteral("0.00")), NijiBlack);
    value(g.Shiatu, 3, vb::Format(r.BP_S, QStringLiteral("0.00")), NijiBlack);
    g.Shiatu.setText(1, 2, vb::Format(rec.G_Jiban, QStringLiteral("####0")));
}

bool GraspTdCorrected(const typHanInf& rec) { return rec.Hosei == 1; }

QString GraspTtSentence(const typHanInf& rec)
{
    // Tt is a share of Td', the force the plate carries: with a correction
    // the sentence names Td', as the report does.
    const QString force = GraspTdCorrected(rec) ? QStringLiteral("設計アンカー力 Td' の ") : QStringLiteral("設計アンカー力の ");
    return force + vb::CStr(int32_t(rec.G_TL_X)) +
           QStringLiteral(" ％ より、一次緊張定着荷重 Tt は、 ") + vb::Format(rec.G_TL, QStringLiteral("0.0")) +
           QStringLiteral(" (kN/本) となる。");
}

// Fills the first section record from st.GraspResult and the selection, then writes the plate's
// dimensions and forces into st.HanInf. The second part changes the record the rest of the module
// works with, which is why callers hold a GraspReportScope around it.
void WriteGraspReportValues(mSubHanryoku::ModuleState& st, bool sheetFlag)
{
    const typGraspResult& g = st.GraspResult;
    const typGraspSelection& sel = st.Kikaku.GraspSelection;
    const section::TekkinRow& bar = st.Kikaku.KoIkeiTable.row(3);
    const bool si = st.SIunit == 1;
    typDanmenKekka& k = st.DanmenKekka[0];

    // Start from an empty record: a frame report's chosen bars, stirrups and
    // list rows would otherwise reach the GRASP report (its additional-bar
    // fields read the stirrup name).
    k = typDanmenKekka{};
    st.GraspSenteishoFlag = sheetFlag;
    k.TekkinName = bar.Name;
    k.Text1 = sel.RCName;
    k.Text2 = sel.RCName;
    k.Text3 = sel.BPName;
    k.Text4 = sel.BedName;
    k.TekkinNum = g.RC_BarCnt;
    k.TekkinAs = g.RC_As;
    // With SI the table's area is multiplied by 100 and the perimeter by 10, so an area of 1.267
    // goes out as 126.7; otherwise the table's figures pass unchanged. The required area from the
    // calculation goes to As1[1] further down.
    k.TekkinAsReq = float(bar.Area * (si ? 100 : 1));
    k.TekkinAsReqDash = k.TekkinAsReq;
    k.ValueU = float(bar.Perimeter * (si ? 10 : 1));
    k.Sigmas = g.RC_SigmaS;
    k.Sigmac = g.RC_SigmaC;
    k.Tauc = g.RC_Tau;
    k.Tauo = g.RC_TauO;
    k.P = g.RC_p;
    k.K = g.RC_k;
    k.J = g.RC_j;
    k.M = g.RC_kp; // k / 2p = sigma s / sigma c
    // Slots 0 and 3 are not written and keep what the fresh record above holds.
    k.GraReal[1] = g.BP_q;
    k.GraReal[2] = st.HanInf.G_Jiban;
    k.GraReal[4] = g.BP_M;
    k.GraReal[5] = g.BP_S;
    k.GraReal[6] = g.BP_Sigma;
    k.GraReal[7] = g.BP_Tau;
    k.GraReal[8] = g.RC_Arm;
    k.GraReal[9] = g.BP_B;
    // Arm plus hole radius: 0.2 and 0.05 give 0.25. Slots 12 and 14 carry the two parts
    // separately.
    k.GraReal[10] = double(g.BP_Arm) + double(g.Hole_R);
    k.GraReal[11] = g.BP_t;
    k.GraReal[12] = g.Hole_R;
    k.GraReal[13] = g.Hole_D;
    k.GraReal[14] = g.BP_Arm;
    k.GraReal[15] = g.RC_B;
    k.GraReal[16] = g.BP_A;
    k.GraReal[17] = g.BP_w;
    st.SelectNijiValues.dblSecArea = g.RC_A;

    typHanInf& r = st.HanInf;
    r.WakuKeijou(1, 5) = g.RC_B;
    // The plate is centred on the anchor, so each side takes half its width: 1.2 gives 0.6 and
    // 0.6.
    r.WakuKeijou(1, 3) = g.RC_B / 2;
    r.WakuKeijou(1, 4) = g.RC_B / 2;
    // DanmenKeijou is held in mm, so 1.2 m is stored as 1200.
    r.DanmenKeijou(1, 1) = g.RC_B * 1000;
    r.DanmenKeijou(1, 2) = g.RC_h * 1000;
    r.DanmenKeijou(1, 3) = g.RC_d * 1000;
    r.q = g.RC_q;
    r.w[0] = g.RC_w;
    r.Mmax[0] = g.RC_M;
    r.Smax[0] = g.RC_S;
    r.As1[1] = g.RC_AsReq;
}

// The copy is taken here, so the scope must be created before the report values are written. It
// holds st by reference, and st must outlive it.
GraspReportScope::GraspReportScope(mSubHanryoku::ModuleState& st) : st_(st), kept_(st.HanInf) {}

GraspReportScope::~GraspReportScope()
{
    // Puts back the module record only. The section record, the selected area and the sheet flag
    // keep the report's values.
    st_.HanInf = kept_;
}

void FillGraspGaisanCond(const typGraspSelection& sel, const typHanInf& rec, int16_t unitFlag, typGaisanCond& c)
{
    c.bytSI = uint8_t(unitFlag);
    c.intNo = 12;
    // The record's type index counts from 0, the cost row's from 1.
    c.intStdd1 = int16_t(rec.G_Type_Saku + 1);
    c.intStdd2 = 0;
    c.sglColNum = 1.0f;
    c.sglAncNum = 1.0f;
    c.sglTd = rec.HoseiAnchor;
    c.intSpanNum = 0;
    c.sglSpanL1 = c.sglSpanL2 = 0;
    c.sglTopHari1 = c.sglTopHari2 = 0;
    c.sglBtmHari1 = c.sglBtmHari2 = 0;
    c.sglWidth = 0;
    // The float divisor keeps the fraction: a thickness of 300 mm becomes 0.3 m.
    c.sglHeight = sel.RCThickness / 1000.0f;
    c.sglVert = sel.RCSide / 1000.0f;
    c.sglHorz = sel.BPSide / 1000.0f;
    c.sglBP_t = sel.BPThickness / 1000.0f;
    c.intGRASPTekkin = sel.BarCount;
}

} // namespace kovo::result
