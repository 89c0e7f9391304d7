// The anchor report on real results of the delivered catalogue: the result
// list of 100 rows, the calculation report of a KTB result, and the longest
// full report of each method family (method pages, every chapter and the
// free lengths of 41 stages), each as the count run plus the print run to
// PDF, and one preview page turn of the report.

#include "bench_support.h"

#include "reportbench.h"

#include "anchor/calc/resultsession.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/report/calcreport.h"
#include "anchor/report/lengthchoices.h"
#include "anchor/report/reportframe.h"
#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <vector>

using namespace lumo;
using lumo::bench::binDir;
using lumo::bench::copyFiles;
using lumo::bench::Family;
using lumo::bench::kFamilies;

namespace {

void addTendon(typANCINF& a, int16_t code, int16_t me, int16_t sta)
{
    typTENINF& t = a.usrTENDON[static_cast<size_t>(a.intTendonNum)];
    t.intCode = code;
    t.intMeCode = me;
    t.intStaNo = sta;
    t.sngStrsAdh = {10.0f, 1.0f};
    a.usrTENDONDetail[static_cast<size_t>(a.intTendonNum)] = emptyDetailItem();
    ++a.intTendonNum;
}

// The delivered data copied into dir and the catalogue loaded; false when
// anything is missing.
bool loadDelivered(const QTemporaryDir& dir)
{
    reportbench::ensureGuiApp();
    const QString data = dir.path() + QStringLiteral("/AnchorData/");
    const QString delivered = binDir() + QStringLiteral("/AnchorData");
    if (!copyFiles(delivered, data) || !copyFiles(delivered + QStringLiteral("/Default"), data + "AncDB01") ||
        !copyFiles(delivered + QStringLiteral("/form"), data + "form"))
        return false;
    resetState();
    AnchorState& s = state();
    s.MainEXEPath = dir.path() + QLatin1Char('/');
    s.DataPath = data;
    s.DatabaseFolder = QStringLiteral("AncDB01/");
    s.pintUnit = 1;
    return clsAnchor().DataInit_LoadAnchorMDB();
}

// A landslide design of inclinations low to high by 1 in SI units.
typANCINF landslideDesign(float low, float high)
{
    typANCINF a = DefaultAncInf();
    a.sngGRest = {15.3f, 150.0f};
    a.sngGrade = 20;
    a.sngGHInterval = 2.5f;
    a.intGPlateNum = 2;
    a.sngGIncLow = low;
    a.sngGIncUpp = high;
    a.sngGIncInt = 1;
    a.bytCalType = 1;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    a.sngAngFri = 0.5f;
    a.usrCond[1].sngResFri = 0.3f;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.usrCond[0].sngRndUnit = 0.5f;
    a.bytTensType = 1;
    return a;
}

// The delivered data in dir, a landslide design of 50 inclinations and two
// tendons (100 results) calculated; false when anything is missing.
bool prepare(const QTemporaryDir& dir)
{
    if (!loadDelivered(dir))
        return false;
    AnchorState& s = state();
    typANCINF a = landslideDesign(10, 59);
    addTendon(a, 1, 6, 0);  // KTB: method pages
    addTendon(a, 1, 10, 0); // EHD
    s.entry.pusrAnc = a;
    s.entry.PosCheckNo = 1;
    s.entry.PrintPageNo = true;
    ResultSession session;
    return session.subCalc(a) == 100;
}

void BM_ResultList100Rows(benchmark::State& st)
{
    msg::ScriptedResponder responder;
    QTemporaryDir dir;
    if (!prepare(dir)) {
        st.SkipWithError("the delivered anchor data could not be prepared");
        return;
    }
    report::ReportEngine e;
    int pages = 0;
    for (auto _ : st) {
        state().report.intOutMode = basReport::OutPrint;
        state().entry.intScale = 100;
        pages = reportbench::printRunToPdf(e, [&] { basReport::PrintResultList(e, 0); }, dir.filePath("list.pdf"));
    }
    st.counters["pages"] = pages;
}
BENCHMARK(BM_ResultList100Rows)->Unit(benchmark::kMillisecond);

void BM_CalcReportCountAndPrint(benchmark::State& st)
{
    msg::ScriptedResponder responder;
    QTemporaryDir dir;
    if (!prepare(dir)) {
        st.SkipWithError("the delivered anchor data could not be prepared");
        return;
    }
    report::ReportEngine e;
    state().entry.intOutTendonDoc = 1;
    state().entry.intOutCalcReport = 1;
    int pages = 0;
    for (auto _ : st) {
        state().report.intOutMode = basReport::OutPrint;
        state().report.intReportPages = basReport::CountPages(e, 1);
        state().entry.intScale = 100;
        int16_t page = 0;
        pages = reportbench::printRunToPdf(e, [&] { basReport::PrintCalcReport(e, page); }, dir.filePath("report.pdf"));
    }
    st.counters["pages"] = pages;
}
BENCHMARK(BM_CalcReportCountAndPrint)->Unit(benchmark::kMillisecond);

// The family's tendons calculated for one inclination with 41 stages whose
// free lengths are given in the report dialog; the result with the most
// report pages is chosen. False when nothing could be calculated.
bool prepareFamily(const QTemporaryDir& dir, const Family& family, report::ReportEngine& e)
{
    if (!loadDelivered(dir))
        return false;
    AnchorState& s = state();
    typANCINF a = landslideDesign(30, 30);
    a.intGPlateNum = 41;
    for (const auto& t : family.tendons) {
        addTendon(a, t[0], t[1], t[2]);
        TypDetailItemInf& d = a.usrTENDONDetail[static_cast<size_t>(a.intTendonNum - 1)];
        d.sngSigmaca = 20;
        d.RSI_TauR = 1.2f;
        d.RSI_TauTa = 0.5f;
        d.KUSABI_k_type = 0;
        d.sngqu = 5;
        d.sngPoason = 0.25f;
        d.sngk0 = 0.333f;
        d.sngFai = 40;
        d.sngC = 20;
        d.sngHakaiAnzenritu = 1.5f;
        d.sngHeisokuAnzenritu = 1.5f;
    }
    s.entry.pusrAnc = a;
    s.entry.PrintPageNo = true;
    ResultSession session;
    const int results = session.subCalc(a);
    if (results <= 0)
        return false;
    std::vector<float> freeLens;
    for (int i = 0; i < 41; ++i)
        freeLens.push_back(3.0f + 0.25f * static_cast<float>(i % 9));
    int16_t longest = 1, most = -1;
    for (int16_t row = 1; row <= results; ++row) {
        s.entry.PosCheckNo = row;
        const basReport::LengthDialogValues v = basReport::FillDialog();
        basReport::StoreChoices(1, 1, false, 0, true, freeLens, v.calcLa);
        s.report.intOutMode = basReport::OutPrint;
        const int16_t pages = basReport::CountPages(e, 1);
        if (pages > most) {
            most = pages;
            longest = row;
        }
    }
    s.entry.PosCheckNo = longest;
    const basReport::LengthDialogValues v = basReport::FillDialog();
    basReport::StoreChoices(1, 1, false, 0, true, freeLens, v.calcLa);
    return true;
}

void BM_FullReportOfFamily(benchmark::State& st)
{
    const Family& family = kFamilies[st.range(0)];
    st.SetLabel(family.name);
    msg::ScriptedResponder responder;
    QTemporaryDir dir;
    report::ReportEngine e;
    if (!prepareFamily(dir, family, e)) {
        st.SkipWithError("the delivered anchor data could not be prepared");
        return;
    }
    int pages = 0;
    for (auto _ : st) {
        state().report.intOutMode = basReport::OutPrint;
        state().report.intReportPages = basReport::CountPages(e, 1);
        state().entry.intScale = 100;
        int16_t page = 0;
        pages = reportbench::printRunToPdf(e, [&] { basReport::PrintCalcReport(e, page); }, dir.filePath("full.pdf"));
    }
    st.counters["pages"] = pages;
}
BENCHMARK(BM_FullReportOfFamily)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

void BM_ReportPreviewPageTurn(benchmark::State& st)
{
    msg::ScriptedResponder responder;
    QTemporaryDir dir;
    if (!prepare(dir)) {
        st.SkipWithError("the delivered anchor data could not be prepared");
        return;
    }
    report::ReportEngine e;
    state().entry.intOutTendonDoc = 1;
    state().entry.intOutCalcReport = 1;
    state().entry.intScale = 80;
    int16_t turn = 0;
    for (auto _ : st) {
        int16_t page = static_cast<int16_t>(1 + turn++ % 3);
        state().report.intOutMode = basReport::OutPreview;
        benchmark::DoNotOptimize(reportbench::previewTurn(e, [&] { basReport::PrintCalcReport(e, page); }, 80));
    }
}
BENCHMARK(BM_ReportPreviewPageTurn)->Unit(benchmark::kMillisecond);

} // namespace
