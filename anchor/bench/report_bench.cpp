// The anchor report on real results of the delivered catalogue: the result
// list of 100 rows and the calculation report as far as its chapters exist
// (method pages and the first calculation page), each as the count run plus
// the print run to PDF, and one preview page turn of the report.

#include "reportbench.h"

#include "anchor/calc/resultsession.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/report/calcreport.h"
#include "anchor/report/reportframe.h"
#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace lumo;

namespace {

QString binDir()
{
    const QString env = qEnvironmentVariable("TV_BIN_DIR");
    if (!env.isEmpty())
        return env;
    const auto exe = std::filesystem::canonical("/proc/self/exe");
    return QString::fromStdString((exe.parent_path().parent_path() / "bin").string());
}

bool copyFolder(const QString& src, const QString& dst)
{
    QDir().mkpath(dst);
    for (const QFileInfo& f : QDir(src).entryInfoList(QDir::Files)) {
        const QString target = dst + QLatin1Char('/') + f.fileName();
        if (!QFile::copy(f.absoluteFilePath(), target))
            return false;
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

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

// The delivered data in dir, a landslide design of 50 inclinations and two
// tendons (100 results) calculated; false when anything is missing.
bool prepare(const QTemporaryDir& dir)
{
    reportbench::ensureGuiApp();
    const QString data = dir.path() + QStringLiteral("/AnchorData/");
    const QString delivered = binDir() + QStringLiteral("/AnchorData");
    if (!copyFolder(delivered, data) || !copyFolder(delivered + QStringLiteral("/Default"), data + "AncDB01") ||
        !copyFolder(delivered + QStringLiteral("/form"), data + "form"))
        return false;
    resetState();
    AnchorState& s = state();
    s.MainEXEPath = dir.path() + QLatin1Char('/');
    s.DataPath = data;
    s.DatabaseFolder = QStringLiteral("AncDB01/");
    s.pintUnit = 1;
    if (!clsAnchor().DataInit_LoadAnchorMDB())
        return false;
    typANCINF a = DefaultAncInf();
    a.sngGRest = {15.3f, 150.0f};
    a.sngGrade = 20;
    a.sngGHInterval = 2.5f;
    a.intGPlateNum = 2;
    a.sngGIncLow = 10;
    a.sngGIncUpp = 59;
    a.sngGIncInt = 1;
    a.bytCalType = 1;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    a.sngAngFri = 0.5f;
    a.usrCond[1].sngResFri = 0.3f;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.usrCond[0].sngRndUnit = 0.5f;
    a.bytTensType = 1;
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
