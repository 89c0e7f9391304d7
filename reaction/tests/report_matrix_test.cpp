// Every printed formula of the reaction-structure reports follows from the
// numbers printed beside it, and every page is laid out cleanly, in every
// branch of the calculation that changes what a report prints: the slope
// frame of 1, 2, 3 and 4 spans with and without overhangs under each source
// of the moment and shear formulas, on supports and on elastic foundation,
// in SI and gravitational units, with mean or maximum shear and both rules
// of the concrete's shear, with the anchor force reduced for its angles; the
// blocks and the slab under every rule of the acting load; the box-out
// below and above the nut; the limit-state frame; the GRASP plate and the
// products with and without the corrected force; the steel waler, brackets
// and pedestal. Each branch is calculated as an engineer calculates it, and
// its full and list reports are printed through both back-ends (the paper
// engine's recorded pages and the .docx read back); the checks need no list
// of formulas (testsupport/printedformulas.h, testsupport/pagelayout.h).

#include "block_fullreport_fixture.h"
#include "grasp_example.h"
#include "report_limitstate_frame.h"
#include "report_support.h"
#include "steelreport_support.h"

#include "reaction/frame/hanryokunumeric.h"
#include "reaction/inputview/graspview.h"
#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"
#include "reaction/result/graspresultview.h"
#include "reaction/result/nijigrids.h"
#include "reaction/result/nijiselection.h"
#include "reaction/state/modulestate.h"
#include "reaction/steel/bracketcheck.h"
#include "reaction/steel/pedestalcheck.h"
#include "reaction/steel/walercheck.h"
#include "reaction/tables/baskikaku.h"

#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "testsupport/datatree.h"
#include "testsupport/reportmatrix.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

// The slope frame of the fixture (SI) as a continuous beam on supports.
typHanInf matrixFrameRecord(int16_t si, int spans, float overhang)
{
    typHanInf r = fullreport::elasticFrame(si);
    // On supports the beams carry more moment than on the ground: half the
    // anchor force keeps a passing section.
    r.Kouzou = 0;
    r.SekkeiAnchor = r.HoseiAnchor = si ? 150.0f : 150.0f / 9.80665f;
    for (int d = 1; d <= 2; ++d) {
        r.WakuKeijou(d, 1) = float(spans);
        r.WakuKeijou(d, 3) = r.WakuKeijou(d, 4) = overhang;
    }
    return r;
}

// Calculates a slope frame (or block) through the fixture that ticks the
// first passing candidate of each direction.
bool matrixCalculate(BlockKind base, const MatrixAdjust& adjust)
{
    return fullreport::loadCalculatedBlock(base, nullptr, adjust);
}

bool matrixFrame(int16_t si, const MatrixAdjust& adjust)
{
    return matrixCalculate(BlockKind::FlatBlock, [si, adjust](typHanInf& r) {
        r = fullreport::elasticFrame(si);
        if (adjust)
            adjust(r);
    });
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

bool matrixWaler(const QString& delivered)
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
    steel::SetWalerAllowables();
    if (steel::RunWalerCheck(false) < 1)
        return false;
    st.Steel.KHResSel = st.Steel.KHResRows.front();
    st.HaraReportMode = 1;
    st.HaraReportPart = 0;
    return true;
}

bool matrixBrackets()
{
    auto& st = mSubHanryoku::state();
    typHanInf& r = st.HanInf;
    steelreporttest::setAngleBrackets(r);
    steel::PublishBracketInputs(r);
    struct Section {
        double A = 0, B = 0, t = 0, As = 0, weight = 0, ix = 0, iy = 0;
    };
    std::optional<Section> first;
    const steel::BracketResults& br = st.Steel.Bracket;
    steel::FillAngleRows(0, false, [&](int, int) {
        if (!first)
            first = Section{br.BRres_L1[0], br.BRres_L2[0], br.BRres_L3[0], br.BRres_As[0],
                            br.BRres_UnitWeight[0], br.BRres_ix[0], br.BRres_iy[0]};
    });
    if (!first)
        return false;
    for (int k = 0; k <= 1; ++k)
        steel::CalcBracket(k, first->A, first->B, first->t, first->As, first->weight, first->ix, first->iy);
    steel::RunWeldCheck();
    return steel::AngleSectionPasses();
}

bool matrixPedestal()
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
    if (!steel::CalcDaiza(r))
        return false;
    const steel::PedestalResults& kd = st.Steel.Pedestal;
    r.KD_h1 = std::ceil(kd.KDres_h1Req / 10) * 10;
    r.KD_h2 = std::ceil(kd.KDres_h2Req / 10) * 10;
    r.KD_h3 = std::ceil(kd.KDres_h3Req / 10) * 10;
    steel::CalcPlate(r);
    r.KD_t2 = std::ceil(std::max(kd.KDres_t2S, kd.KDres_t2M) / 5) * 5;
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

bool matrixProduct(const QString& delivered, bool corrected)
{
    mSubHanryoku::resetState();
    auto& st = mSubHanryoku::state();
    st.SIunit = 1;
    if (!basKikaku::LoadAllTables(st.Kikaku, delivered + QStringLiteral("/HanData")).isEmpty())
        return false;
    typHanInf& r = st.HanInf;
    r.Type_Han = 6;
    r.Han_Title = hanrec::HanKindNames().value(6);
    r.SekkeiAnchor = r.HoseiAnchor = 300;
    if (corrected)
        matrixReduced(r);
    r.IsSiji = true;
    r.Siji = 300;
    result::NijiSession session;
    session.Open(r, st.Kikaku, QStringLiteral("PC-C185-450"));
    if (!session.selected())
        return false;
    const int col = session.selectedColumn();
    const int row = session.selectedRow();
    result::SelectNijiValues(r, st.Kikaku, col, row, true, st.SelectNijiValues);
    const result::NijiRow t = result::NijiTableRow(r.Type_Han, st.Kikaku, result::NijiSelectedTableRow(r, col, row));
    r.q = result::NijiGroundPressure(r, t.A, st.SIunit);
    return true;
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
                                        r = matrixFrameRecord(1, spans, 0.5f);
                                        r.Type_Mmax = r.Type_Smax = source;
                                    });
                                }};
    for (int spans : {1, 2, 3})
        out << MatrixBranch{QStringLiteral("%1 spans without overhangs").arg(spans),
                            [spans] { return matrixFrame(1, [&](typHanInf& r) { r = matrixFrameRecord(1, spans, 0); }); }};
    out << MatrixBranch{QStringLiteral("elastic foundation"), [] { return matrixFrame(1, {}); }};
    out << MatrixBranch{QStringLiteral("elastic foundation, gravitational units"), [] { return matrixFrame(0, {}); }};
    out << MatrixBranch{QStringLiteral("2 spans, gravitational units"),
                        [] { return matrixFrame(0, [](typHanInf& r) { r = matrixFrameRecord(0, 2, 0.5f); }); }};
    for (int16_t mean = 0; mean <= 1; ++mean)
        for (int16_t sc = 0; sc <= 1; ++sc)
            out << MatrixBranch{QStringLiteral("%1 shear, Sc rule %2").arg(mean ? "maximum" : "mean").arg(sc),
                                [mean, sc] {
                                    return matrixFrame(1, [&](typHanInf& r) {
                                        r = matrixFrameRecord(1, 2, 0.5f);
                                        r.Type_SendanOuryoku = mean;
                                        r.Type_Sendan = sc;
                                    });
                                }};
    out << MatrixBranch{QStringLiteral("anchor force reduced"), [] {
                            return matrixFrame(1, [](typHanInf& r) {
                                r = matrixFrameRecord(1, 2, 0.5f);
                                matrixReduced(r);
                            });
                        }};
    out << MatrixBranch{QStringLiteral("anchor force reduced, elastic foundation"),
                        [] { return matrixFrame(1, [](typHanInf& r) { matrixReduced(r); }); }};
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
    // The plate of the second method: the box-out below and above the nut.
    for (float hole : {40.0f, 80.0f})
        out << MatrixBranch{QStringLiteral("flat block, plate with box-out %1 mm under a 60 mm nut").arg(hole), [hole] {
                                return matrixCalculate(BlockKind::FlatBlock, [hole](typHanInf& r) {
                                    r.PPlate = 1;
                                    r.PNut = 60;
                                    r.PAna = hole;
                                });
                            }};
    return out;
}

QList<MatrixBranch> matrixLimitStateBranches(const QString& data)
{
    return {MatrixBranch{QStringLiteral("limit states with stirrups"),
                         [data] { return limitstatetest::calculatedLimitStateFrame(data, true); }},
            MatrixBranch{QStringLiteral("limit states without stirrups"),
                         [data] { return limitstatetest::calculatedLimitStateFrame(data, false); }}};
}

QList<MatrixBranch> matrixPlateBranches(const QString& delivered)
{
    return {MatrixBranch{QStringLiteral("GRASP plate"), [] { return matrixGrasp(false); }, false},
            MatrixBranch{QStringLiteral("GRASP plate, corrected force"), [] { return matrixGrasp(true); }, false},
            MatrixBranch{QStringLiteral("product"), [delivered] { return matrixProduct(delivered, false); }, false},
            MatrixBranch{QStringLiteral("product, corrected force"), [delivered] { return matrixProduct(delivered, true); },
                         false}};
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
    return out;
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
    void run(const QList<MatrixBranch>& branches, MatrixCheck check)
    {
        testsupport::ReportMatrix matrix(check == MatrixCheck::Formulas ? testsupport::MatrixCheck::Formulas
                                                                        : testsupport::MatrixCheck::Layout,
                                         {data() + QStringLiteral("form/")});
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
                matrix.addDocx(report, bytes);
            }
            matrix.endBranch();
        }
        matrix.finish();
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
TEST_F(PrintedFormulas, SteelWalerBracketsPedestal) { run(matrixSteelBranches(delivered_), MatrixCheck::Formulas); }

TEST_F(PageLayout, SlopeFrame) { run(matrixFrameBranches(), MatrixCheck::Layout); }
TEST_F(PageLayout, BlocksAndSlab) { run(matrixBlockBranches(), MatrixCheck::Layout); }
TEST_F(PageLayout, LimitStateFrame) { run(matrixLimitStateBranches(data()), MatrixCheck::Layout); }
TEST_F(PageLayout, GraspAndProducts) { run(matrixPlateBranches(delivered_), MatrixCheck::Layout); }
TEST_F(PageLayout, SteelWalerBracketsPedestal) { run(matrixSteelBranches(delivered_), MatrixCheck::Layout); }

} // namespace
} // namespace kovo
