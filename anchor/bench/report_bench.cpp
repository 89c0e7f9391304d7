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
#include "anchor/tests/calc_support.h"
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
using lumo::bench::addTendon;
using lumo::bench::Family;
using lumo::bench::kFamilies;
using lumo::bench::landslideDesign;
using lumo::bench::loadDelivered;
using lumo::calctest::setEveryMethodDetails;

namespace {

// The delivered data in dir, a landslide design of 50 inclinations and two
// tendons (100 results) calculated; false when anything is missing.
bool prepare(const QTemporaryDir& dir)
{
    reportbench::ensureGuiApp();
    if (!loadDelivered(dir, true))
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
    reportbench::ensureGuiApp();
    if (!loadDelivered(dir, true))
        return false;
    AnchorState& s = state();
    typANCINF a = landslideDesign(30, 30, 1, 41);
    for (const auto& t : family.tendons)
        setEveryMethodDetails(addTendon(a, t[0], t[1], t[2]));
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
