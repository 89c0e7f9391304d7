// Every layout and template of the steel reports against the walks: cases
// that together place every page, on both routes and in both unit flags,
// through the chapter harness (every written name exists, every authored
// name is written, every layout fits its sheet, no mark is left in the
// document).

#include "report_support.h"
#include "steelreport_support.h"

#include "han_fixture.h"
#include "platform/paths/programfolder.h"
#include "reaction/report/steel/steelreport.h"
#include "testsupport/datatree.h"

#include <gtest/gtest.h>

namespace kovo::steelreporttest {

namespace {

// The list (report kind 2) through the steel driver.
void listWalk(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    mSubHanryoku::state().Report.ReportKind = 2;
    basPrnHara::PrintByPart(v, route, unit, s);
}

reporttest::ReportCase steelCase(const char* name, std::function<void(mSubHanryoku::ModuleState&)> change)
{
    return {QString::fromUtf8(name), [change](mSubHanryoku::ModuleState& s) {
                setSteelSample(s);
                change(s);
            }};
}

} // namespace

TEST(SteelReportHarness, EveryStemOnBothRoutes)
{
    hantest::ProgramFolder folder;
    // The document output reads its base document from the program folder.
    paths::setProgramFolderForTests(testsupport::deliveredFolder());
    reporttest::HarnessOptions o;
    o.sourceFolder = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/HanData/form");
    o.formFolder = folder.dataPath + QStringLiteral("form/");
    o.dataPath = folder.dataPath;
    o.walk = &basPrnHara::PrintByPart;

    const QList<reporttest::ReportCase> full = {
        // Three spans, corroded H section, angle brackets (lambda 14.4),
        // combined weld, plate method 0.
        steelCase("sample", [](mSubHanryoku::ModuleState&) {}),
        // Concentrated load, channel, plate brackets, shear-only weld,
        // uniform-load plate model with u' below G.
        steelCase("concentrated", [](mSubHanryoku::ModuleState& s) {
            s.HanInf.KH_Sayou = 1;
            s.HanInf.KH_Kouzai = 1;
            s.HanInf.BR_KouzaiType = 1;
            s.HanInf.BR_SyousaType = 1;
            s.HanInf.BR_typYousetsu = 0;
            s.HanInf.KD_CalcType = 1;
            s.HanInf.KD_uDash = 100;
        }),
        // One span without overhangs, H section without corrosion, short
        // term, diagonal 18 < lambda <= 92, concentrated-load plate model.
        steelCase("one span", [](mSubHanryoku::ModuleState& s) {
            s.HanInf.KH_ln = 1;
            s.HanInf.KH_ll = 0;
            s.HanInf.KH_lr = 0;
            s.HanInf.KH_Sabishiro = 0;
            s.HanInf.KH_Kyoyou = 1;
            s.Steel.Bracket.BRres_Lambda[0] = 50;
            s.Steel.Bracket.BRres_Lambda[1] = 50;
            s.HanInf.KD_CalcType = 2;
        }),
        // Equal overhangs, slender diagonals, no cantilever of the plate.
        steelCase("equal overhangs", [](mSubHanryoku::ModuleState& s) {
            s.HanInf.KH_ln = 1;
            s.HanInf.KH_ll = 1.5f;
            s.HanInf.KH_lr = 1.5f;
            s.HanInf.KH_Kyoyou = 1;
            s.Steel.Bracket.BRres_Lambda[0] = 100;
            s.Steel.Bracket.BRres_Lambda[1] = 100;
            s.Steel.Pedestal.KDres_X = 0;
        }),
        // Unequal overhangs over one span, short term, u' as wide as G.
        steelCase("unequal overhangs", [](mSubHanryoku::ModuleState& s) {
            s.HanInf.KH_ln = 1;
            s.HanInf.KH_Kyoyou = 1;
            s.HanInf.KD_CalcType = 1;
            s.HanInf.KD_uDash = s.HanInf.KD_G;
        }),
    };
    // The short-term lines of the diagonal are written only for short-term
    // allowable stresses.
    for (const char* stem : {"B163_1", "B163_2", "B163_3"}) {
        for (const char* name : {"Tanki", "Tanki_Sigma", "Tanki_sa", "Tanki_Equal", "Tankiσsa", "Tanki_Jijyou",
                                 "Tanki_Tani", "Tanki_TaniEnd"})
            o.unwritten << QString::fromUtf8(stem) + u':' + QString::fromUtf8(name);
    }
    QStringList findings = reporttest::checkReportCases(full, o);

    o.walk = &listWalk;
    // The rows of a list page below its last section stay empty.
    for (int i = 1; i <= basPrnHara::ListRowsPerPage; ++i) {
        for (const char* prefix : {"×1_", "×2_", "×3_", "H_", "B_", "t1_", "t2_", "d2_", "d1_", "n_", "m_", "σx_",
                                   "上部τx_", "σ_", "下部τx_", "τy_"})
            o.unwritten << QStringLiteral("OI_1:") + QString::fromUtf8(prefix) + QString::number(i);
    }
    const QList<reporttest::ReportCase> lists = {
        steelCase("list", [](mSubHanryoku::ModuleState& s) {
            s.Steel.KHResRows.clear();
            for (int i = 0; i < 45; ++i)
                s.Steel.KHResRows.push_back(listRow(float(100 + i)));
        }),
        steelCase("list entered", [](mSubHanryoku::ModuleState& s) {
            s.HanInf.KH_nmCalcType = 1;
            s.HanInf.KH_Sayou = 1;
            s.HanInf.KH_Kouzai = 1;
        }),
    };
    findings += reporttest::checkReportCases(lists, o);
    paths::setProgramFolderForTests(QString());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

} // namespace kovo::steelreporttest
