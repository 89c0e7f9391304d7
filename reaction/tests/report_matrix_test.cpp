// Every printed formula of the reaction-structure reports follows from the
// numbers printed beside it, and every page is laid out cleanly, in every
// branch of the calculation that changes what a report prints: the slope
// frame of 0 to 4 spans with and without overhangs under each source of the
// moment and shear formulas, on supports under every load share, load width
// and rule of the acting load, and on elastic foundation with its load
// shares, loading area and moment reduction; single and double bars, one
// section or one per direction; in SI and gravitational units, with mean or
// maximum shear, both rules of the concrete's shear and stirrups the beam
// cannot hold, with the anchor force reduced for its angles; the blocks and
// the slab under every rule of the acting load, load share, effective width
// and position of the checks; the bearing check and the plates of each
// method, the KTB box-out below and above the nut; the limit-state frame,
// also over-reinforced and of sprayed mortar; the GRASP plate and the
// products of every kind with delivered standards; the steel waler under a
// distributed or a concentrated load, its brackets of angles or plates and
// the pedestal with each method of its bearing plate. Each branch is
// calculated as an engineer calculates it, and its full and list reports
// are printed through both back-ends (the paper engine's recorded pages and
// the .docx read back); the checks need no list of formulas
// (testsupport/printedformulas.h, testsupport/pagelayout.h).

#include "block_fullreport_fixture.h"
#include "grasp_example.h"
#include "report_limitstate_frame.h"
#include "report_support.h"
#include "steelreport_support.h"

#include "reaction/frame/hanryokunumeric.h"
#include "reaction/inputview/calcview.h"
#include "reaction/inputview/graspview.h"
#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"
#include "reaction/result/graspresultview.h"
#include "reaction/result/nijigrids.h"
#include "reaction/result/nijiselection.h"
#include "reaction/side/groundcoef.h"
#include "reaction/state/modulestate.h"
#include "reaction/steel/bracketcheck.h"
#include "reaction/steel/bracketinputs.h"
#include "reaction/steel/pedestalcheck.h"
#include "reaction/steel/walercheck.h"
#include "reaction/steel/walerinput.h"
#include "reaction/tables/baskikaku.h"

#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "testsupport/datatree.h"
#include "testsupport/pageblanks.h"
#include "testsupport/pagefill.h"
#include "testsupport/printedformulas.h"
#include "testsupport/reportmatrix.h"
#include "testsupport/unitgaps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

namespace kovo {
namespace {

using fullreport::BlockKind;

// One branch: its name and the calculation that puts it into the library
// state (false when it found no design to report).
struct MatrixBranch {
    QString name;
    std::function<bool()> calculate;
    bool listReport = true; // the list report (kind 2) too
};

// A record change on top of a calculated structure.
using MatrixAdjust = std::function<void(typHanInf&)>;

// The slope frame of the fixture (SI) as a continuous beam on supports,
// with or without overhangs. Each overhang has its own length (upper and
// lower of the vertical beam, left and right of the horizontal beam), so a
// report that prints one where another belongs shows a wrong number.
typHanInf matrixFrameRecord(int16_t si, int spans, bool overhangs)
{
    typHanInf r = fullreport::elasticFrame(si);
    // On supports the beams carry more moment than on the ground: half the
    // anchor force keeps a passing section.
    r.Kouzou = 0;
    r.SekkeiAnchor = r.HoseiAnchor = si ? 150.0f : 150.0f / 9.80665f;
    constexpr float arms[2][2] = {{0.4f, 0.6f}, {0.45f, 0.55f}};
    for (int d = 1; d <= 2; ++d) {
        r.WakuKeijou(d, 1) = float(spans);
        r.WakuKeijou(d, 3) = overhangs ? arms[d - 1][0] : 0.0f;
        r.WakuKeijou(d, 4) = overhangs ? arms[d - 1][1] : 0.0f;
    }
    return r;
}

// The sprayed frame of spray material index material (0 mortar, 1
// concrete), designed by allowable stresses: 3 vertical spans of 2.0 m and 2
// horizontal spans of 2.5 m with the fixture's four overhangs, and a section
// of its own in each direction, on supports or on elastic foundation.
typHanInf matrixSprayedFrameRecord(int16_t material, int16_t kouzou)
{
    typHanInf r = matrixFrameRecord(1, 2, true);
    r.Kouzou = kouzou;
    r.Type_Han = 1;
    r.Han_Title = hanrec::HanKindNames().value(1);
    r.FukitukeZaiIndex = material;
    r.FukitukeZai.clear();
    hanrec::NameFukitukeZai(r);
    r.WakuKeijou(1, 1) = 3;
    r.WakuKeijou(2, 1) = 2;
    r.WakuKeijou(1, 2) = 2.0f;
    r.WakuKeijou(2, 2) = 2.5f;
    r.Type_Danmen = 1;
    r.DanmenKeijou(2, 1) = 450;
    r.DanmenKeijou(2, 2) = 550;
    r.DanmenKeijou(2, 3) = 470;
    r.DanmenKeijou(2, 4) = 90;
    r.HaitiLenKeijyou(2, 1) = 350;
    return r;
}

// The calculation dialog of the record's structure.
inputview::CalcDialog matrixDialogOf(const typHanInf& r)
{
    switch (r.Type_Han) {
    case 2: return inputview::CalcDialog::FlatBlock;
    case 3: return inputview::CalcDialog::CrossBlock;
    case 4: return inputview::CalcDialog::Slab;
    default: return inputview::CalcDialog::Frame;
    }
}

// Calculates a slope frame (or block) through the fixture that ticks the
// first passing candidate of each direction. As in the calculation dialog,
// the bearing check takes the widths of its concrete face from the beams.
bool matrixCalculate(BlockKind base, const MatrixAdjust& adjust, result::Res1Session* keep = nullptr)
{
    result::Res1Session own(1);
    result::Res1Session& session = keep ? *keep : own;
    if (!fullreport::loadCalculatedBlock(base, &session, [&adjust](typHanInf& r) {
            if (adjust)
                adjust(r);
            inputview::SetShiatsuHaba(matrixDialogOf(r), r);
        }))
        return false;
    // The list report lists every tested candidate, as the result window's
    // list button copies them before it prints.
    session.CopyListRows();
    return true;
}

// The slope frame of the fixture in unit system si (1 SI, 0 gravitational):
// the library's unit flag follows the record.
bool matrixFrame(int16_t si, const MatrixAdjust& adjust)
{
    return matrixCalculate(BlockKind::FlatBlock, [si, adjust](typHanInf& r) {
        mSubHanryoku::state().SIunit = si;
        r = fullreport::elasticFrame(si);
        if (adjust)
            adjust(r);
    });
}

// A block or slab entered in gravitational units: the fixture's forces in
// tf and its materials as the gravitational frame has them.
void matrixGravitational(typHanInf& r)
{
    constexpr float g = 9.80665f;
    const typHanInf grav = fullreport::elasticFrame(0);
    mSubHanryoku::state().SIunit = 0;
    r.SekkeiAnchor /= g;
    r.HoseiAnchor /= g;
    r.Siji /= g;
    for (int i = 1; i <= 6; ++i)
        r.Kyoyou[i] = grav.Kyoyou[i];
    r.Shiatsu[1] = grav.Shiatsu[1];
    r.J_Eo = grav.J_Eo;
    r.Jiban = grav.Jiban;
    r.HariDan = grav.HariDan;
}

// The subgrade reaction the ground dialog derives from a loading area Av
// (m²) under the fixture's ground (α, E0), as it hands them to the record.
void matrixGroundFromLoadingArea(typHanInf& r, double av)
{
    side::GroundCoefValues g;
    g.Av = av;
    g.Eo = r.J_Eo;
    g.Alfa = r.J_Alfa;
    side::Recalculate(g, g.Av, g.Eo, g.Alfa);
    r.J_Av = float(g.Av);
    r.J_Bv = float(g.Bv);
    r.J_Eo = float(g.Eo);
    r.J_Alfa = float(g.Alfa);
    r.J_Kvo = float(g.Kvo);
    r.Jiban = float(g.K);
}

// Bars and sections: single or double bars, one common section or a
// section per beam direction.
struct MatrixBars {
    int16_t haikin = 1;
    int16_t danmen = 1;
};
constexpr MatrixBars singlePerDirection{0, 1}, singleCommon{0, 0}, doublePerDirection{1, 1}, doubleCommon{1, 0};

QString matrixBarsName(MatrixBars b)
{
    return QStringLiteral("%1 bars, %2").arg(b.haikin ? "double" : "single", b.danmen ? "a section per direction" : "one section");
}

void matrixSetBars(typHanInf& r, MatrixBars b)
{
    r.Type_Haikin = b.haikin;
    r.Type_Danmen = b.danmen;
}

// The slope frame on supports (2 spans) whose D13 stirrups the 400 mm beam
// cannot hold beside its bars (40 mm cover each side of the 300 mm the bars
// take): in the direction that needs stirrups every candidate fails with
// them not placed, and the engineer ticks its first candidate all the same
// (the first candidate of the other direction).
bool matrixFrameUnplaceableStirrups(int16_t typeSendan, int16_t sendanOuryoku = 0)
{
    result::Res1Session session(1);
    matrixCalculate(BlockKind::FlatBlock, [typeSendan, sendanOuryoku](typHanInf& r) {
        r = matrixFrameRecord(1, 2, true);
        r.Type_Sendan = typeSendan;
        r.Type_SendanOuryoku = sendanOuryoku;
        mSubHanryoku::state().CurStirrupRange->IndexTekkin = 2;
    }, &session);
    auto& st = mSubHanryoku::state();
    const int tabs = session.tabsShown() ? 2 : 1;
    bool unplaced = false;
    for (int16_t tab = 1; tab <= tabs; ++tab) {
        session.SelectTab(tab);
        const int g = session.shownGrid();
        const int16_t dir = int16_t(g % 2);
        const int overall = st.HanInf.Type_Haikin ? result::DoubleOverallCol : result::SingleOverallCol;
        int row = 0, passing = 0;
        for (int j = 1; j <= std::min(session.grid(g).rowCount(), 12) && row == 0; ++j) {
            if (session.grid(g).isRowHidden(j))
                continue;
            const section::typTekkinKouho& k = st.SectionDesign.TekkinKouho.at(dir, int16_t(j));
            if (k.StirrupIndex != 0 && k.nw == 0)
                row = j;
            const QString judge = session.grid(g).text(overall, j);
            if (passing == 0 && !judge.isEmpty() && judge != QStringLiteral("0"))
                passing = j;
        }
        unplaced = unplaced || row != 0;
        if (row == 0)
            row = passing;
        if (row == 0)
            return false;
        session.SelectCandidateRow(g, 1, row, 1);
    }
    session.CopyListRows();
    st.SelectTekkinText.clear();
    st.Report.ReportKind = 1;
    return unplaced && session.outputEnabled();
}

// The anchor at 10° and 5° to the normal of the structure: Td′ < Td.
void matrixReduced(typHanInf& r)
{
    r.Hosei = 1;
    r.Hosei_H = 10;
    r.Hosei_V = 5;
    r.HoseiAnchor = mSubHanryoku::CalcHoseiAnchor(r.SekkeiAnchor, r.Hosei_H, r.Hosei_V);
}

// ---- the steel, GRASP and product structures -------------------------------------

// The steel waler of 3 spans under a distributed load, H sections, as the
// calculation dialog takes it (adjust changes its conditions), with the
// first section of the result list ticked.
bool matrixWaler(const QString& delivered, const MatrixAdjust& adjust = {})
{
    mSubHanryoku::resetState();
    auto& st = mSubHanryoku::state();
    st.SIunit = 1;
    if (!basKikaku::LoadAllTables(st.Kikaku, delivered + QStringLiteral("/HanData")).isEmpty())
        return false;
    typHanInf& r = st.HanInf;
    r.KH_Td = 300;
    r.KH_alfa = 20;
    r.KH_Sayou = 0;
    r.KH_ln = 3;
    r.KH_l = 2.5f;
    r.KH_ll = 1.0f;
    r.KH_lr = 0.5f;
    r.KH_LB = 2.0f;
    r.KH_nmCalcType = 0;
    r.KH_d3 = 150;
    r.KH_Kouzai = 0;
    r.KH_KouzaiType = 0;
    r.KH_Kyoyou = 0;
    r.KH_Sabishiro = 0;
    // The limits of the anchor angle the main window hands over.
    r.AlfaLimit1 = 0;
    r.AlfaLimit2 = 45;
    if (adjust)
        adjust(r);
    // Under a concentrated load the dialog derives the right spacing and the
    // span from the left spacing.
    steel::SetLoadCaseValues(r, st.Han2Inf);
    if (!steel::WalerInputError(r).isEmpty())
        return false;
    steel::SetWalerAllowables();
    if (steel::RunWalerCheck(false) < 1)
        return false;
    st.Steel.KHResSel = st.Steel.KHResRows.front();
    st.HaraReportMode = 1;
    st.HaraReportPart = 0;
    return true;
}

// The waler under a concentrated load: the anchor 1.0 m from the left
// support of a 2.5 m span.
void matrixConcentrated(typHanInf& r)
{
    r.KH_Sayou = 1;
    r.KH_l = 2.5f;
    r.KH_ll = 1.0f;
    r.KH_YoyuuNaga = 0.5f; // the spare length of the waler each side, for the brackets
}

// Which of the passing angle sections the engineer ticks.
enum class MatrixAngle { First, Last };

// The brackets under the ticked waler section: angle brackets (the first or
// the last passing section of the equal-leg table) unless adjust makes them
// plates. False when the bracket window would refuse the inputs or nothing
// passes.
bool matrixBrackets(const MatrixAdjust& adjust = {}, MatrixAngle angle = MatrixAngle::First)
{
    auto& st = mSubHanryoku::state();
    typHanInf& r = st.HanInf;
    steelreporttest::setAngleBrackets(r);
    // The chord 40 mm longer than the lever arm H + w, the vertical member
    // as long as the gap between the waler members allows.
    const steel::typKHRes& waler = st.Steel.KHResSel;
    for (int k = 1; k <= 2; ++k) {
        r.BR_AB[k] = std::ceil((waler.KHres_H + r.BR_W[k] + 40) / 10) * 10;
        r.BR_BC[k] = std::floor((steel::WalerCentreSpacing(r) - waler.KHres_B) / 10) * 10;
    }
    r.BR_InputYousetsu = std::min(r.BR_InputYousetsu, r.BR_BC[2]);
    if (adjust)
        adjust(r);
    if (steel::CheckInputFilled(r, r.BR_IsSameBC) != 0 || steel::CheckGeometry(r) != 0)
        return false;
    steel::PublishBracketInputs(r);
    if (r.BR_KouzaiType != 0) {
        steel::CalcPlateBrackets();
        return steel::PlateBendingPasses(0) && steel::PlateShearPasses(0) && steel::PlateBendingPasses(1) &&
               steel::PlateShearPasses(1) && steel::WeldPasses();
    }
    struct Section {
        double A = 0, B = 0, t = 0, As = 0, weight = 0, ix = 0, iy = 0;
    };
    std::optional<Section> chosen;
    const steel::BracketResults& br = st.Steel.Bracket;
    steel::FillAngleRows(0, false, [&](int, int) {
        if (!chosen || angle == MatrixAngle::Last)
            chosen = Section{br.BRres_L1[0], br.BRres_L2[0], br.BRres_L3[0], br.BRres_As[0],
                             br.BRres_UnitWeight[0], br.BRres_ix[0], br.BRres_iy[0]};
    });
    if (!chosen)
        return false;
    for (int k = 0; k <= 1; ++k)
        steel::CalcBracket(k, chosen->A, chosen->B, chosen->t, chosen->As, chosen->weight, chosen->ix, chosen->iy);
    steel::RunWeldCheck();
    return steel::AngleSectionPasses();
}

// Plate brackets 25 mm thick on a 12 mm pile wall, welded with an 8 mm leg.
void matrixPlateBrackets(typHanInf& r)
{
    r.BR_KouzaiType = 1;
    r.BR_KuiAtu = 12;
    r.BR_Kyokutyou = 8;
    for (int k = 1; k <= 2; ++k)
        r.BR_PLt[k] = 25;
}

// The pedestal between the brackets and its bearing plate (adjust sets the
// plate method and its inputs), the heights and the plate thickness rounded
// up from what the window shows as required.
bool matrixPedestal(const MatrixAdjust& adjust = {})
{
    auto& st = mSubHanryoku::state();
    typHanInf& r = st.HanInf;
    const float span = st.Steel.KHResSel.KHres_n + st.Steel.KHResSel.KHres_m;
    r.KD_t1 = 12;
    r.KD_a = 150;
    r.KD_b = span - r.KD_a;
    r.KD_Dr = 60;
    r.KD_G = 120;
    r.KD_D = 45;
    r.KD_u = 200;
    r.KD_t2 = 25;
    r.KD_uDash = 150;
    r.KD_CalcType = 0;
    if (adjust)
        adjust(r);
    if (!steel::CalcDaiza(r))
        return false;
    const steel::PedestalResults& kd = st.Steel.Pedestal;
    r.KD_h1 = std::ceil(kd.KDres_h1Req / 10) * 10;
    r.KD_h2 = std::ceil(kd.KDres_h2Req / 10) * 10;
    r.KD_h3 = std::ceil(kd.KDres_h3Req / 10) * 10;
    steel::CalcPlate(r);
    if (r.KD_CalcType == 0)
        r.KD_t2 = std::ceil(std::max(kd.KDres_t2S, kd.KDres_t2M) / 5) * 5;
    else
        r.KD_t2 = std::ceil(kd.KDres_t2Req / 5) * 5;
    steel::CalcPlate(r);
    QString unmet;
    return steel::CheckInputData(r) == 0 && steel::CheckJouken(r, unmet);
}

std::optional<result::GraspReportScope>& matrixGraspScope()
{
    static std::optional<result::GraspReportScope> scope;
    return scope;
}

bool matrixGrasp(bool corrected)
{
    mSubHanryoku::resetState();
    auto& st = mSubHanryoku::state();
    st.SIunit = 1;
    grasptest::setGraspExample(st, true);
    typHanInf& r = st.HanInf;
    r.Type_Han = 5;
    r.Han_Title = hanrec::HanKindNames().value(5);
    r.SekkeiAnchor = r.HoseiAnchor = 300;
    if (corrected)
        matrixReduced(r);
    // Tt is the share of the force the plate carries, as the calculation
    // dialog sets it when it opens on this record.
    r.G_TL = inputview::GraspTt(r.G_TL_X, r.HoseiAnchor, st.SIunit).value_or(r.G_TL);
    r.IsSiji = true;
    r.G_Type_Saku = 1;
    typGraspSelection& sel = st.Kikaku.GraspSelection;
    sel.RCName = result::GraspRCName(sel);
    sel.BPName = result::GraspBPName(sel);
    if (!result::CalcGraspSelection(sel))
        return false;
    matrixGraspScope().emplace(st);
    result::WriteGraspReportValues(st, true);
    return true;
}

// The state with the delivered product tables and a product of kind typeHan
// under 300 kN on ground of 300 kN/m²; null when the tables do not load.
typHanInf* matrixProductRecord(const QString& delivered, int16_t typeHan)
{
    mSubHanryoku::resetState();
    auto& st = mSubHanryoku::state();
    st.SIunit = 1;
    if (!basKikaku::LoadAllTables(st.Kikaku, delivered + QStringLiteral("/HanData")).isEmpty())
        return nullptr;
    typHanInf& r = st.HanInf;
    r.Type_Han = typeHan;
    r.Han_Title = hanrec::HanKindNames().value(typeHan);
    r.SekkeiAnchor = r.HoseiAnchor = 300;
    r.IsSiji = true;
    r.Siji = 300;
    return &r;
}

// Takes the values of the standard ticked in the session, as the selection
// window's OK does; false when nothing is ticked.
bool matrixTakeProduct(typHanInf& r, const result::NijiSession& session)
{
    if (!session.selected())
        return false;
    auto& st = mSubHanryoku::state();
    const int col = session.selectedColumn();
    const int row = session.selectedRow();
    result::SelectNijiValues(r, st.Kikaku, col, row, true, st.SelectNijiValues);
    const result::NijiRow t = result::NijiTableRow(r.Type_Han, st.Kikaku, result::NijiSelectedTableRow(r, col, row));
    r.q = result::NijiGroundPressure(r, t.A, st.SIunit);
    return true;
}

bool matrixProduct(const QString& delivered, bool corrected)
{
    typHanInf* r = matrixProductRecord(delivered, 6);
    if (!r)
        return false;
    if (corrected)
        matrixReduced(*r);
    result::NijiSession session;
    session.Open(*r, mSubHanryoku::state().Kikaku, QStringLiteral("PC-C185-450"));
    return matrixTakeProduct(*r, session);
}

// A secondary product of kind typeHan (its first sub-type) under 300 kN: the
// engineer ticks the first standard the selection grid shows in blue (its
// Ta holds the force and its area the ground pressure).
bool matrixProductOfKind(const QString& delivered, int16_t typeHan)
{
    typHanInf* r = matrixProductRecord(delivered, typeHan);
    if (!r)
        return false;
    result::NijiSession session;
    session.Open(*r, mSubHanryoku::state().Kikaku, QString());
    const grid::SheetModel& sheet = session.sheet();
    const bool matrix = result::IsNijiMatrix(typeHan);
    const auto blue = [&](int col, int row) { return sheet.cell(col, row).foreColor == result::NijiBlue; };
    for (int row = 1; row <= sheet.rowCount() && !session.selected(); ++row)
        for (int col = 1; col <= sheet.columnCount() && !session.selected(); ++col) {
            if (sheet.cell(col, row).type != grid::CellType::Check)
                continue;
            if (matrix ? blue(col + 1, row) : blue(3, row) && blue(4, row))
                session.Tick(col, row, 1);
        }
    return matrixTakeProduct(*r, session);
}

// ---- the branches -------------------------------------------------------------------

QList<MatrixBranch> matrixFrameBranches()
{
    QList<MatrixBranch> out;
    // The span count and the source of the formulas, on supports with overhangs.
    for (int spans = 1; spans <= 4; ++spans)
        for (int16_t source = 0; source <= 2; ++source)
            out << MatrixBranch{QStringLiteral("%1 spans, formulas %2").arg(spans).arg(source), [spans, source] {
                                    return matrixFrame(1, [&](typHanInf& r) {
                                        r = matrixFrameRecord(1, spans, true);
                                        r.Type_Mmax = r.Type_Smax = source;
                                    });
                                }};
    for (int spans : {1, 2, 3})
        out << MatrixBranch{QStringLiteral("%1 spans without overhangs").arg(spans),
                            [spans] { return matrixFrame(1, [&](typHanInf& r) { r = matrixFrameRecord(1, spans, false); }); }};
    out << MatrixBranch{QStringLiteral("elastic foundation"), [] { return matrixFrame(1, {}); }};
    out << MatrixBranch{QStringLiteral("elastic foundation, gravitational units"), [] { return matrixFrame(0, {}); }};
    out << MatrixBranch{QStringLiteral("2 spans, gravitational units"),
                        [] { return matrixFrame(0, [](typHanInf& r) { r = matrixFrameRecord(0, 2, true); }); }};
    // The sprayed frame by allowable stresses: mortar on supports, concrete
    // on elastic foundation.
    out << MatrixBranch{QStringLiteral("sprayed mortar frame on supports"), [] {
                            return matrixFrame(1, [](typHanInf& r) { r = matrixSprayedFrameRecord(0, 0); });
                        }};
    out << MatrixBranch{QStringLiteral("sprayed concrete frame on elastic foundation"), [] {
                            return matrixFrame(1, [](typHanInf& r) { r = matrixSprayedFrameRecord(1, 1); });
                        }};
    for (int16_t mean = 0; mean <= 1; ++mean)
        for (int16_t sc = 0; sc <= 1; ++sc)
            out << MatrixBranch{QStringLiteral("%1 shear, Sc rule %2").arg(mean ? "maximum" : "mean").arg(sc),
                                [mean, sc] {
                                    return matrixFrame(1, [&](typHanInf& r) {
                                        r = matrixFrameRecord(1, 2, true);
                                        r.Type_SendanOuryoku = mean;
                                        r.Type_Sendan = sc;
                                    });
                                }};
    for (int16_t sc = 0; sc <= 1; ++sc)
        out << MatrixBranch{QStringLiteral("2 spans, Sc rule %1, stirrups the beam cannot hold").arg(sc),
                            [sc] { return matrixFrameUnplaceableStirrups(sc); }};
    out << MatrixBranch{QStringLiteral("2 spans, maximum shear, stirrups the beam cannot hold"),
                        [] { return matrixFrameUnplaceableStirrups(0, 1); }};
    out << MatrixBranch{QStringLiteral("anchor force reduced"), [] {
                            return matrixFrame(1, [](typHanInf& r) {
                                r = matrixFrameRecord(1, 2, true);
                                matrixReduced(r);
                            });
                        }};
    out << MatrixBranch{QStringLiteral("anchor force reduced, elastic foundation"),
                        [] { return matrixFrame(1, [](typHanInf& r) { matrixReduced(r); }); }};

    // On supports, every rule of the acting load: the load share (both
    // directions, the vertical or the horizontal beams), the load widths
    // across and along, and the rule of the acting load. Each rule carries
    // one more span count (the shear checked at b/2 from the support or at
    // the support), and one more choice of bars and sections.
    const struct {
        int16_t buntan, lh, lw, w;
        int spans;
        bool shearAtHalfWidth;
        MatrixBars bars;
        bool reduced;
        int16_t si;
    } supports[] = {
        {0, 0, 0, 0, 0, false, singlePerDirection, false, 1},
        {0, 0, 0, 2, 0, true, doubleCommon, false, 1},
        {0, 0, 1, 0, 1, true, singlePerDirection, true, 1},
        {0, 0, 1, 1, 2, true, singleCommon, true, 1},
        {0, 0, 1, 2, 3, true, doubleCommon, true, 1},
        {0, 0, 1, 3, 4, true, doublePerDirection, false, 1},
        {0, 1, 0, 0, 2, false, singleCommon, false, 1},
        {0, 1, 0, 1, 3, false, doublePerDirection, true, 0},
        {0, 1, 0, 2, 2, false, doublePerDirection, false, 1},
        {0, 1, 0, 3, 2, false, doubleCommon, false, 0},
        {0, 1, 1, 0, 1, false, doublePerDirection, false, 1},
        {0, 1, 1, 1, 2, false, singlePerDirection, false, 0},
        {0, 1, 1, 2, 4, false, doublePerDirection, false, 1},
        {0, 1, 1, 3, 2, false, doublePerDirection, false, 1},
        // One beam direction carries the load: the window sets load rule 2.
        {1, 0, 0, 2, 2, false, doublePerDirection, false, 1},
        {1, 1, 0, 2, 3, true, singlePerDirection, false, 1},
        {2, 0, 0, 2, 2, false, doublePerDirection, true, 1},
        {2, 0, 1, 2, 1, true, doubleCommon, false, 0},
    };
    for (const auto& c : supports)
        out << MatrixBranch{QStringLiteral("supports, load share %1, widths %2/%3, load rule %4, %5 spans%6, %7%8%9")
                                .arg(c.buntan)
                                .arg(c.lh)
                                .arg(c.lw)
                                .arg(c.w)
                                .arg(c.spans)
                                .arg(c.shearAtHalfWidth ? ", shear at b/2" : "")
                                .arg(matrixBarsName(c.bars))
                                .arg(c.reduced ? ", anchor force reduced" : "")
                                .arg(c.si ? "" : ", gravitational units"),
                            [c] {
                                return matrixFrame(c.si, [&](typHanInf& r) {
                                    r = matrixFrameRecord(c.si, c.spans, true);
                                    r.Buntan = c.buntan;
                                    r.Type_lh = c.lh;
                                    r.Type_lw = c.lw;
                                    r.Type_w = c.w;
                                    r.Type_SmaxSyousa = c.shearAtHalfWidth ? 1 : 0;
                                    r.SmaxSyousa = 0;
                                    matrixSetBars(r, c.bars);
                                    if (c.reduced)
                                        matrixReduced(r);
                                });
                            }};

    // On elastic foundation: bars and sections, the loading area given, the
    // load shares, the moment reduced at the plate (with and without its
    // limit), the shear at b/2 from the load, and the bearing check under a
    // plate of the standard method over either loaded area.
    const struct {
        const char* name;
        MatrixBars bars;
        bool reduced;
        int16_t si;
        MatrixAdjust options;
    } elastic[] = {
        // The vertical beams alone carry the whole force: a lighter anchor.
        {"subgrade reaction from a loading area, the vertical beams carry 150 kN, standard plate",
         singlePerDirection, false, 1,
         [](typHanInf& r) {
             matrixGroundFromLoadingArea(r, 0.3);
             r.KajuuBuntan = 1;
             r.Buntan = 1;
             r.Type_w = 2;
             r.SekkeiAnchor = r.HoseiAnchor = 150;
             r.PPlate = 0;
         }},
        {"load share 2, moment reduced at the plate within its limit", singleCommon, false, 0,
         [](typHanInf& r) {
             r.KajuuBuntan = 2;
             r.MmaxHosei = 1;
             r.MmaxHoseiLimit = 1;
         }},
        {"moment reduced at the plate, shear at b/2", doubleCommon, false, 1,
         [](typHanInf& r) {
             r.MmaxHosei = 1;
             r.MmaxHoseiLimit = 0;
             r.Type_SmaxSyousa = 1;
         }},
        {"standard plate, bearing over the other area", singlePerDirection, true, 1,
         [](typHanInf& r) {
             r.PPlate = 0;
             r.Type_Menseki = 1;
         }},
        {"", singleCommon, true, 0, {}},
        {"", doubleCommon, true, 1, {}},
    };
    for (const auto& c : elastic) {
        QString name = QStringLiteral("elastic foundation, ") + matrixBarsName(c.bars);
        if (*c.name)
            name += QStringLiteral(", ") + QString::fromUtf8(c.name);
        if (c.reduced)
            name += QStringLiteral(", anchor force reduced");
        if (!c.si)
            name += QStringLiteral(", gravitational units");
        out << MatrixBranch{name, [c] {
                                return matrixFrame(c.si, [&](typHanInf& r) {
                                    matrixSetBars(r, c.bars);
                                    if (c.options)
                                        c.options(r);
                                    if (c.reduced)
                                        matrixReduced(r);
                                });
                            }};
    }
    return out;
}

QList<MatrixBranch> matrixBlockBranches()
{
    QList<MatrixBranch> out;
    const struct {
        BlockKind kind;
        const char* name;
    } kinds[] = {{BlockKind::FlatBlock, "flat block"},
                 {BlockKind::FlatBlockElastic, "flat block on elastic foundation"},
                 {BlockKind::CrossBlock, "cross block"},
                 {BlockKind::Slab, "slab"}};
    for (const auto& k : kinds) {
        const BlockKind kind = k.kind;
        out << MatrixBranch{QString::fromUtf8(k.name), [kind] { return matrixCalculate(kind, {}); }};
        out << MatrixBranch{QString::fromUtf8(k.name) + QStringLiteral(", anchor force reduced"),
                            [kind] { return matrixCalculate(kind, matrixReduced); }};
    }
    // Every rule of the acting load; the crossing counted once and the
    // whole force on each beam load the beams more, so a lighter anchor
    // keeps a section that passes.
    for (int16_t rule = 0; rule <= 3; ++rule)
        out << MatrixBranch{QStringLiteral("flat block, load rule %1").arg(rule), [rule] {
                                return matrixCalculate(BlockKind::FlatBlock, [rule](typHanInf& r) {
                                    r.Type_w = rule;
                                    if (rule == 1)
                                        r.SekkeiAnchor = r.HoseiAnchor = 200;
                                    if (rule == 2) // each beam carries the whole force
                                        r.SekkeiAnchor = r.HoseiAnchor = 150;
                                });
                            }};
    out << MatrixBranch{QStringLiteral("flat block, crossing rule, anchor force reduced"), [] {
                            return matrixCalculate(BlockKind::FlatBlock, [](typHanInf& r) {
                                r.Type_w = 1;
                                r.SekkeiAnchor = r.HoseiAnchor = 200;
                                matrixReduced(r);
                            });
                        }};
    // The KTB plate: the box-out D1 not wider and wider than the 60 mm nut
    // (the plate is checked for bending only in the second case).
    for (float boxOut : {40.0f, 80.0f})
        out << MatrixBranch{QStringLiteral("flat block, KTB plate with box-out %1 mm under a 60 mm nut").arg(boxOut),
                            [boxOut] {
                                return matrixCalculate(BlockKind::FlatBlock, [boxOut](typHanInf& r) {
                                    r.PPlate = 2;
                                    r.PNut = 60;
                                    r.Shiatsu[3] = boxOut;
                                });
                            }};

    // The flat block under each load share and position of the moment and
    // shear checks (at the face of the plate or at x = b/2 from it), each
    // with one more rule of the effective width, choice of bars, loaded area
    // or plate. One beam direction carrying the load sets load rule 2, as the
    // window does; that beam, and the narrower effective widths, take a
    // lighter anchor (kN; 0 the fixture's 300 kN).
    const struct {
        int16_t buntan;
        bool momentAtX, shearAtX;
        int16_t harihaba;
        float anchor;
        const char* more;
        MatrixAdjust options;
    } flat[] = {
        {0, true, false, 0, 200, "double bars", [](typHanInf& r) { r.Type_Haikin = 1; }},
        {0, false, true, 2, 0, "double bars, anchor force reduced",
         [](typHanInf& r) {
             r.Type_Haikin = 1;
             matrixReduced(r);
         }},
        {0, true, true, 3, 0, "bearing over the other area", [](typHanInf& r) { r.Type_Menseki = 1; }},
        {1, false, false, 4, 100, "SEEE plate",
         [](typHanInf& r) {
             r.PPlate = 1;
             r.PNut = 60;
             r.PAna = 40;
         }},
        {2, false, false, 5, 80, "gravitational units", matrixGravitational},
        {2, false, true, 6, 80, "", {}},
        {2, true, false, 7, 150, "", {}},
        {2, true, true, 1, 0, "anchor force reduced", matrixReduced},
    };
    for (const auto& c : flat) {
        QString name = QStringLiteral("flat block, load share %1%2%3, effective width rule %4")
                           .arg(c.buntan)
                           .arg(c.momentAtX ? ", moment at x" : "")
                           .arg(c.shearAtX ? ", shear at x" : "")
                           .arg(c.harihaba);
        if (c.anchor > 0)
            name += QStringLiteral(", %1 kN").arg(c.anchor);
        if (*c.more)
            name += QStringLiteral(", ") + QString::fromUtf8(c.more);
        out << MatrixBranch{name, [c] {
                                return matrixCalculate(BlockKind::FlatBlock, [&](typHanInf& r) {
                                    r.Buntan = c.buntan;
                                    if (c.buntan != 0)
                                        r.Type_w = 2;
                                    r.Type_MmaxSyousa = c.momentAtX ? 1 : 0;
                                    r.Type_SmaxSyousa = c.shearAtX ? 1 : 0;
                                    r.MmaxSyousa = r.SmaxSyousa = 0;
                                    r.Type_Harihaba = c.harihaba;
                                    if (c.anchor > 0)
                                        r.SekkeiAnchor = r.HoseiAnchor = c.anchor;
                                    if (c.options)
                                        c.options(r);
                                });
                            }};
    }

    // Effective width rule 8, the larger of the two block or slab lengths:
    // the width dialog offers rules 0 to 7 only, but a project saved with
    // rule 8 keeps it through the dialog and is calculated and reported by
    // it. The block takes its whole length; the slab's width is limited by
    // its spans.
    out << MatrixBranch{QStringLiteral("flat block, effective width rule 8 of a saved project"), [] {
                            return matrixCalculate(BlockKind::FlatBlock, [](typHanInf& r) { r.Type_Harihaba = 8; });
                        }};
    out << MatrixBranch{QStringLiteral("slab, effective width rule 8 of a saved project, limited by the spans"), [] {
                            return matrixCalculate(BlockKind::Slab, [](typHanInf& r) { r.Type_Harihaba = 8; });
                        }};

    // The cross block with each choice of bars and sections, with and
    // without the anchor force reduced; once with a bearing plate narrower
    // than 100 mm, which leaves the bearing stress unchecked.
    for (MatrixBars bars : {singlePerDirection, doublePerDirection, doubleCommon})
        for (bool reduced : {false, true})
            out << MatrixBranch{QStringLiteral("cross block, %1%2").arg(matrixBarsName(bars), reduced ? ", anchor force reduced" : ""),
                                [bars, reduced] {
                                    return matrixCalculate(BlockKind::CrossBlock, [&](typHanInf& r) {
                                        matrixSetBars(r, bars);
                                        if (reduced)
                                            matrixReduced(r);
                                    });
                                }};
    out << MatrixBranch{QStringLiteral("cross block, bearing plate of 90 mm"), [] {
                            return matrixCalculate(BlockKind::CrossBlock, [](typHanInf& r) { r.Shiatsu[2] = 90; });
                        }};

    // The slab: double bars under the load rules that count the anchor once,
    // and on elastic foundation with single and double bars.
    out << MatrixBranch{QStringLiteral("slab, double bars, load rule 1, 200 kN"), [] {
                            return matrixCalculate(BlockKind::Slab, [](typHanInf& r) {
                                r.Type_Haikin = 1;
                                r.Type_w = 1;
                                r.SekkeiAnchor = r.HoseiAnchor = 200;
                            });
                        }};
    out << MatrixBranch{QStringLiteral("slab, double bars, load rule 0, anchor force reduced, gravitational units"), [] {
                            return matrixCalculate(BlockKind::Slab, [](typHanInf& r) {
                                r.Type_Haikin = 1;
                                r.Type_w = 0;
                                matrixReduced(r);
                                matrixGravitational(r);
                            });
                        }};
    for (int16_t haikin : {0, 1})
        out << MatrixBranch{QStringLiteral("slab on elastic foundation, %1 bars").arg(haikin ? "double" : "single"), [haikin] {
                                return matrixCalculate(BlockKind::Slab, [haikin](typHanInf& r) {
                                    r.Kouzou = 1;
                                    r.Type_Haikin = haikin;
                                });
                            }};
    return out;
}

QList<MatrixBranch> matrixLimitStateBranches(const QString& data)
{
    return {MatrixBranch{QStringLiteral("limit states with stirrups"),
                         [data] { return limitstatetest::calculatedLimitStateFrame(data, true); }},
            MatrixBranch{QStringLiteral("limit states without stirrups"),
                         [data] { return limitstatetest::calculatedLimitStateFrame(data, false); }},
            // A shallow 400 mm beam with D25 bars under a heavy anchor: the
            // reported candidate is over-reinforced (p > 0.75 pb) and its web
            // crushes (Vyd > Vwcd) with D13 stirrups down to 50 mm apart.
            MatrixBranch{QStringLiteral("limit states, over-reinforced shallow beam, web crushing"),
                         [data] {
                             return limitstatetest::calculatedLimitStateFrame(
                                 data, true, [](typHanInf& r, CDataSeinouKeisuu&) {
                                     auto& st = mSubHanryoku::state();
                                     st.CurTekkinRange->IndexMin = st.CurTekkinRange->IndexMax = 6;
                                     st.CurStirrupRange->IndexTekkin = 2;
                                     st.CurStirrupRange->MinLen = 50;
                                     r.SekkeiAnchor = r.HoseiAnchor = 600;
                                     for (int d = 1; d <= 2; ++d) {
                                         r.DanmenKeijou(d, 1) = 400;
                                         r.DanmenKeijou(d, 2) = 330;
                                         r.DanmenKeijou(d, 3) = 250;
                                         r.HaitiLenKeijyou(d, 1) = 300;
                                     }
                                     inputview::SetShiatsuHaba(inputview::CalcDialog::Frame, r);
                                 });
                         }},
            MatrixBranch{QStringLiteral("limit states, sprayed mortar frame without stirrups"), [data] {
                             return limitstatetest::calculatedLimitStateFrame(data, false, [](typHanInf& r, CDataSeinouKeisuu&) {
                                 r.Type_Han = 1;
                                 r.Han_Title = hanrec::HanKindNames().value(1);
                                 r.FukitukeZaiIndex = 0;
                                 r.FukitukeZai.clear();
                                 hanrec::NameFukitukeZai(r);
                             });
                         }}};
}

QList<MatrixBranch> matrixPlateBranches(const QString& delivered)
{
    return {MatrixBranch{QStringLiteral("GRASP plate"), [] { return matrixGrasp(false); }, false},
            MatrixBranch{QStringLiteral("GRASP plate, corrected force"), [] { return matrixGrasp(true); }, false},
            MatrixBranch{QStringLiteral("product"), [delivered] { return matrixProduct(delivered, false); }, false},
            MatrixBranch{QStringLiteral("product, corrected force"), [delivered] { return matrixProduct(delivered, true); },
                         false}};
}

// Every kind of secondary product with delivered standards but the PC
// frame of matrixPlateBranches. The close beam (9), the KKE plate (10) and
// the ductile frame (13) have no standards to tick, so no report of theirs
// is ever printed.
QList<MatrixBranch> matrixProductBranches(const QString& delivered)
{
    QList<MatrixBranch> out;
    for (int16_t kind : {7, 8, 11, 12, 14, 15, 16, 17, 18, 19, 20})
        out << MatrixBranch{QStringLiteral("product kind %1").arg(kind),
                            [delivered, kind] { return matrixProductOfKind(delivered, kind); }, false};
    return out;
}

QList<MatrixBranch> matrixSteelBranches(const QString& delivered)
{
    QList<MatrixBranch> out;
    out << MatrixBranch{QStringLiteral("steel waler"), [delivered] { return matrixWaler(delivered); }, false};
    for (int16_t part : {1, 2, 4})
        out << MatrixBranch{QStringLiteral("steel report part %1").arg(part), [delivered, part] {
                                if (!matrixWaler(delivered) || !matrixBrackets() || !matrixPedestal())
                                    return false;
                                mSubHanryoku::state().HaraReportPart = part;
                                return true;
                            },
                            false};

    // One span of the distributed-load waler: without overhangs, with equal
    // and unequal ones; the corrosion allowance of H sections, channels; the
    // list report.
    out << MatrixBranch{QStringLiteral("steel waler, one span without overhangs, 1 mm corrosion allowance"), [delivered] {
                            return matrixWaler(delivered, [](typHanInf& r) {
                                r.KH_ln = 1;
                                r.KH_ll = r.KH_lr = 0;
                                r.KH_Sabishiro = 1;
                            });
                        }};
    // n and m entered: the list prints the section forces of the full
    // report (computed, each section has its own and the list prints "-").
    out << MatrixBranch{QStringLiteral("steel waler, n and m entered, list"), [delivered] {
                            return matrixWaler(delivered, [](typHanInf& r) {
                                r.KH_nmCalcType = 1;
                                r.KH_n = 171;
                                r.KH_m = 279;
                            });
                        }};
    // Channels carry the weak-axis moment of the lower member only under a
    // flatter, lighter anchor with brackets closer together.
    out << MatrixBranch{QStringLiteral("steel waler of channels, one span with equal overhangs, 150 kN at 10°"), [delivered] {
                            return matrixWaler(delivered, [](typHanInf& r) {
                                r.KH_Td = 150;
                                r.KH_alfa = 10;
                                r.KH_LB = 1.0f;
                                r.KH_ln = 1;
                                r.KH_ll = r.KH_lr = 0.5f;
                                r.KH_Kouzai = 1;
                            });
                        }};
    // Channels under a steep anchor with a narrow gap: the load point lies
    // outside the pair (n < 0), the lower member's share and forces are
    // negative and its design forces are their magnitudes.
    out << MatrixBranch{QStringLiteral("steel waler of channels, load point outside the pair (n < 0)"), [delivered] {
                            if (!matrixWaler(delivered, [](typHanInf& r) {
                                    r.KH_Td = 100;
                                    r.KH_alfa = 30;
                                    r.KH_d3 = 75;
                                    r.KH_LB = 0.3f;
                                    r.KH_Kouzai = 1;
                                }))
                                return false;
                            return mSubHanryoku::state().Steel.KHResSel.KHres_n < 0;
                        }};
    out << MatrixBranch{QStringLiteral("steel waler of channels, concentrated load outside the pair (n < 0)"), [delivered] {
                            if (!matrixWaler(delivered, [](typHanInf& r) {
                                    matrixConcentrated(r);
                                    r.KH_Td = 20; // channels are weak about their minor axis
                                    r.KH_alfa = 30;
                                    r.KH_d3 = 75;
                                    r.KH_Kouzai = 1;
                                }))
                                return false;
                            return mSubHanryoku::state().Steel.KHResSel.KHres_n < 0;
                        }};
    // With the brackets: plates, the weld checked for shear only.
    out << MatrixBranch{QStringLiteral("steel report part 1, one span with unequal overhangs, 150 kN, plate brackets, weld for shear"),
                        [delivered] {
                            if (!matrixWaler(delivered, [](typHanInf& r) {
                                    r.KH_Td = 150;
                                    r.KH_ln = 1;
                                    r.KH_ll = 1.0f;
                                    r.KH_lr = 0.5f;
                                }))
                                return false;
                            if (!matrixBrackets([](typHanInf& r) {
                                    matrixPlateBrackets(r);
                                    r.BR_SyousaType = 1;
                                }))
                                return false;
                            mSubHanryoku::state().HaraReportPart = 1;
                            return true;
                        },
                        false};
    // The concentrated load: the waler with its list and the brackets.
    out << MatrixBranch{QStringLiteral("steel report part 1, concentrated load"), [delivered] {
                            if (!matrixWaler(delivered, matrixConcentrated) || !matrixBrackets())
                                return false;
                            mSubHanryoku::state().HaraReportPart = 1;
                            return true;
                        }};
    // The diagonal of the angle brackets short and stocky (the last passing
    // section) or long and slender (a light anchor), with the bearing plate
    // of the pedestal by each method: no cantilever beside the nut, the
    // uniform load over an upper plate wider and narrower than the gap, the
    // concentrated load.
    const struct {
        const char* name;
        int16_t part;
        MatrixAdjust waler, brackets;
        MatrixAngle angle;
        MatrixAdjust pedestal;
    } pedestal[] = {
        {"stocky diagonals, pedestal gap no wider than the nut", 3, {},
         [](typHanInf& r) {
             for (int k = 1; k <= 2; ++k)
                 r.BR_AB[k] = mSubHanryoku::state().Steel.KHResSel.KHres_H + r.BR_W[k];
         },
         MatrixAngle::Last,
         [](typHanInf& r) { r.KD_G = 60; }},
        {"slender diagonals, pedestal plate under a uniform load wider than the gap", 3,
         [](typHanInf& r) { r.KH_Td = 100; },
         [](typHanInf& r) {
             for (int k = 1; k <= 2; ++k)
                 r.BR_AB[k] = 1200;
         },
         MatrixAngle::First,
         [](typHanInf& r) {
             r.KD_CalcType = 1;
             r.KD_uDash = 150;
         }},
        {"pedestal plate under a uniform load narrower than the gap", 4, {}, {}, MatrixAngle::First,
         [](typHanInf& r) {
             r.KD_CalcType = 1;
             r.KD_uDash = 100;
         }},
        {"pedestal plate under a concentrated load", 4, {}, {}, MatrixAngle::First,
         [](typHanInf& r) { r.KD_CalcType = 2; }},
    };
    for (const auto& c : pedestal)
        out << MatrixBranch{QStringLiteral("steel report part %1, %2").arg(c.part).arg(QString::fromUtf8(c.name)),
                            [delivered, c] {
                                if (!matrixWaler(delivered, c.waler) || !matrixBrackets(c.brackets, c.angle) ||
                                    !matrixPedestal(c.pedestal))
                                    return false;
                                mSubHanryoku::state().HaraReportPart = c.part;
                                return true;
                            },
                            false};
    return out;
}

// ---- fixed places -------------------------------------------------------------------

// The layouts the reports set at a fixed place on the sheet of the layout
// they continue, with the positions given: the white above them is how the
// report pages them. A blank above one of them standing elsewhere is still
// a finding.
const testsupport::PageBlankOptions& pageBlankOptions()
{
    static const testsupport::PageBlankOptions options = [] {
        const QString shearOfSpan = QStringLiteral("a waler member's shear stands at its span case's place on the sheet of its moment");
        const QString checkItems = QStringLiteral("the check items stand at the design policy's place for them");
        testsupport::PageBlankOptions o;
        o.fixedPlaces = {
            // steel waler: the upper member, then the lower member
            {QStringLiteral("OS1323"), QStringLiteral("OS131_1"), {16700}, shearOfSpan},
            {QStringLiteral("O1323_1"), QStringLiteral("O131_1"), {19500}, shearOfSpan},
            {QStringLiteral("O1323_2"), QStringLiteral("O131_3"), {18000}, shearOfSpan},
            {QStringLiteral("O1323_3"), QStringLiteral("O131_4"), {19700}, shearOfSpan},
            {QStringLiteral("O1323_4"), QStringLiteral("O131_5"), {19500}, shearOfSpan},
            {QStringLiteral("OS13313"), QStringLiteral("OS1331"), {12600}, shearOfSpan},
            {QStringLiteral("O13313_1"), QStringLiteral("O1331_1"), {16000}, shearOfSpan},
            {QStringLiteral("O13313_2"), QStringLiteral("O1331_2"), {13000}, shearOfSpan},
            {QStringLiteral("O13313_3"), QStringLiteral("O1331_3"), {15800}, shearOfSpan},
            {QStringLiteral("O13313_4"), QStringLiteral("O1331_4"), {15800}, shearOfSpan},
            // the check items below the design policy of each structure
            {QStringLiteral("N113"), QStringLiteral("H111"), {11500}, checkItems},
            {QStringLiteral("N113"), QStringLiteral("R111_1"), {19000}, checkItems},
            {QStringLiteral("N113"), QStringLiteral("R111_0"), {13000, 12000}, checkItems},
            {QStringLiteral("N113"), QStringLiteral("NS111_0"), {12000}, checkItems},
            {QStringLiteral("N113"), QStringLiteral("N111_0"), {12500, 12000}, checkItems},
            {QStringLiteral("N113"), QStringLiteral("N111_1"), {17500}, checkItems},
            // the shear and bond page below the bending stresses
            {QStringLiteral("N15X_[1-6]"), QStringLiteral("N153_1"), {16500},
             QStringLiteral("the shear and bond page stands at its place below the double bars' bending stresses")},
            {QStringLiteral("N15X_[1-6]"), QStringLiteral("N152_3"), {8500},
             QStringLiteral("the shear and bond page stands at its place below the single bars' bending stresses")},
            // limit states: the bending judgement below the bending capacity
            {QStringLiteral("N15S05_OK|N15S05_OUT"), QStringLiteral("N15S05"), {25300},
             QStringLiteral("the bending judgement stands at its place below the bending capacity")},
            // the ground bearing below the product's calculation
            {QStringLiteral("NijiJiban"), QStringLiteral("Niji"), {18000},
             QStringLiteral("the ground bearing stands at its place below the product's calculation")},
            {QStringLiteral("NijiJiban"), QStringLiteral("Niji'"), {23000},
             QStringLiteral("the ground bearing stands at its place below the product's calculation")},
        };
        return o;
    }();
    return options;
}

// ---- the run ------------------------------------------------------------------------

enum class MatrixCheck { Formulas, Layout };

class ReportMatrix : public ::testing::Test {
protected:
    void SetUp() override
    {
        delivered_ = QDir(testsupport::deliveredFolder()).absolutePath();
        paths::setProgramFolderForTests(delivered_);
        host_.folder = tmp_.path();
        previous_ = scrivo::setDocumentHost(&host_);
    }
    void TearDown() override
    {
        matrixGraspScope().reset();
        scrivo::setDocumentHost(previous_);
        paths::setProgramFolderForTests(QString());
        mSubHanryoku::resetState();
    }

    QString data() const { return delivered_ + QStringLiteral("/HanData/"); }

    // The findings of one check over every branch: the paper pages of the
    // full (and list) report and the saved documents.
    // failingLeftOut: the list shows no failing section (the steel result
    // grid without its OUT sections), so no stress it prints is over its
    // allowable value.
    void run(const QList<MatrixBranch>& branches, MatrixCheck check, const QString& listWhy = QString(),
             bool failingLeftOut = false)
    {
        testsupport::ReportMatrix matrix(check == MatrixCheck::Formulas ? testsupport::MatrixCheck::Formulas
                                                                        : testsupport::MatrixCheck::Layout,
                                         {data() + QStringLiteral("form/")});
        if (!listWhy.isEmpty())
            matrix.declareNoArithmetic(QStringLiteral("list report"), listWhy);
        if (failingLeftOut)
            matrix.declareFailingLeftOut(QStringLiteral("list report"));
        QMap<QString, int> fixedPlaces; // blanks above a layout at a fixed place, by reason
        QMap<QString, int> unitlessByLayout;
        for (const MatrixBranch& b : branches) {
            matrixGraspScope().reset();
            matrix.beginBranch(b.name);
            if (!b.calculate()) {
                matrix.addFinding(QStringLiteral("no design to report"));
                matrix.endBranch();
                continue;
            }
            mSubHanryoku::state().DataPath = data();
            QList<int16_t> kinds{1};
            if (b.listReport)
                kinds << 2;
            for (int16_t kind : kinds) {
                const QString report = kind == 1 ? QStringLiteral("full report") : QStringLiteral("list report");
                report::ReportEngine engine;
                engine.OutDevice(report::DeviceWindow);
                PrnRtn::MakeReport(engine, kind);
                matrix.addPages(report, engine.pages());
                // A page left nearly empty while the next section fitted on it,
                // measured by the layouts' boxes and by what was printed.
                if (check == MatrixCheck::Layout) {
                    for (const QString& f : testsupport::checkPageFill(engine.pages()))
                        matrix.addFinding(report + QStringLiteral(" paper: ") + f);
                    QList<testsupport::PlacedBlank> placed;
                    for (const QString& f : testsupport::checkPageBlanks(engine.pages(), pageBlankOptions(), &placed))
                        matrix.addFinding(report + QStringLiteral(" paper: ") + f);
                    for (const testsupport::PlacedBlank& p : placed)
                        ++fixedPlaces[p.reason];
                }
                PrnRtnDoc::output().setDocumentName(QStringLiteral("matrix"));
                PrnRtnDoc::WordOut(kind);
                const QString saved = PrnRtnDoc::output().savedDocument();
                QFile file(saved);
                std::optional<QByteArray> bytes;
                if (!saved.isEmpty() && file.open(QIODevice::ReadOnly)) {
                    bytes = file.readAll();
                    file.close();
                    QFile::remove(saved);
                }
                // A value printed without the unit its kind has elsewhere in the
                // report, paper and document read together.
                if (check == MatrixCheck::Layout) {
                    QList<testsupport::UnitLine> texts;
                    for (const testsupport::PrintedLine& l : testsupport::pageLines(engine.pages()))
                        texts << testsupport::UnitLine{l.text, 0, l.page};
                    if (bytes)
                        for (const testsupport::PrintedLine& l : testsupport::docxLines(*bytes))
                            texts << testsupport::UnitLine{l.text, 1, l.page};
                    const testsupport::UnitGaps gaps = testsupport::findUnitlessValues(texts);
                    for (const QString& f : gaps.findings)
                        matrix.addFinding(report + QStringLiteral(": ") + f);
                    // Values the layout prints without a unit, counted by
                    // statement and printed with the reason below.
                    for (const QString& s : gaps.layoutWithoutUnit)
                        ++unitlessByLayout[s.left(s.indexOf(QStringLiteral(": the layout prints no unit here")))];
                }
                matrix.addDocx(report, bytes);
            }
            matrix.endBranch();
        }
        matrix.finish();
        if (check == MatrixCheck::Layout) {
            // The blanks left where the reports set a layout at a fixed place.
            int total = 0;
            QStringList reasons;
            for (auto r = fixedPlaces.cbegin(); r != fixedPlaces.cend(); ++r) {
                total += r.value();
                reasons << QStringLiteral("%1 %2").arg(r.key()).arg(r.value());
            }
            std::printf("page blanks above layouts at fixed places: %d%s\n", total,
                        reasons.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + reasons.join(QStringLiteral("; ")) + u')'));
            std::fflush(stdout);
        }
        for (auto it = unitlessByLayout.cbegin(); it != unitlessByLayout.cend(); ++it)
            std::cout << "unit-less values " << it.key().toStdString() << ": " << it.value()
                      << " (the layout prints no unit here)" << std::endl;
        // Every row the paper and the document print is paired with its own and
        // compared.
        for (const QString& line : matrix.countLines())
            if (line.startsWith(QStringLiteral("outputs ")) && line.contains(QStringLiteral(" paper / docx:")))
                EXPECT_TRUE(line.contains(QStringLiteral(", unmatched 0"))) << line.toStdString();
    }

    QString delivered_;
    QTemporaryDir tmp_;
    reporttest::RecordingDocumentHost host_;
    scrivo::DocumentHost* previous_ = nullptr;
};

class PrintedFormulas : public ReportMatrix {};
class PageLayout : public ReportMatrix {};

TEST_F(PrintedFormulas, SlopeFrame) { run(matrixFrameBranches(), MatrixCheck::Formulas); }
TEST_F(PrintedFormulas, BlocksAndSlab) { run(matrixBlockBranches(), MatrixCheck::Formulas); }
TEST_F(PrintedFormulas, LimitStateFrame) { run(matrixLimitStateBranches(data()), MatrixCheck::Formulas); }
TEST_F(PrintedFormulas, GraspAndProducts) { run(matrixPlateBranches(delivered_), MatrixCheck::Formulas); }
TEST_F(PrintedFormulas, SteelWalerBracketsPedestal)
{
    run(matrixSteelBranches(delivered_), MatrixCheck::Formulas, QString(), true);
}
TEST_F(PrintedFormulas, ProductsOfEveryKind) { run(matrixProductBranches(delivered_), MatrixCheck::Formulas); }

TEST_F(PageLayout, SlopeFrame) { run(matrixFrameBranches(), MatrixCheck::Layout); }
TEST_F(PageLayout, BlocksAndSlab) { run(matrixBlockBranches(), MatrixCheck::Layout); }
TEST_F(PageLayout, LimitStateFrame) { run(matrixLimitStateBranches(data()), MatrixCheck::Layout); }
TEST_F(PageLayout, GraspAndProducts) { run(matrixPlateBranches(delivered_), MatrixCheck::Layout); }
TEST_F(PageLayout, SteelWalerBracketsPedestal) { run(matrixSteelBranches(delivered_), MatrixCheck::Layout); }
TEST_F(PageLayout, ProductsOfEveryKind) { run(matrixProductBranches(delivered_), MatrixCheck::Layout); }

} // namespace
} // namespace kovo

