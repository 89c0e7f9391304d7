// The anchor calculation report as a document on real results of the
// delivered catalogue: the longest full report of each method family (method
// page, every chapter of its type, the free lengths of 100 stages), from
// WordCalcReport to the saved .docx; the document is not opened.

#include "bench_support.h"

#include "reportbench.h"

#include "anchor/calc/resultsession.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/report/lengthchoices.h"
#include "anchor/reportdoc/reportdoc.h"
#include "docout/output/documenthost.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"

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

// Saves into a folder of the benchmark and opens nothing.
class SavingHost : public scrivo::HeadlessDocumentHost {
public:
    QString folder;
    QString documentsFolder() override { return folder; }
    bool openDocument(const QString&) override { return true; }
};

// The delivered data in dir, the family's tendons calculated for one
// inclination with 100 stages whose free lengths are given in the report
// dialog, both report boxes ticked; the first result is reported.
bool prepareFamily(const QTemporaryDir& dir, const Family& family)
{
    reportbench::ensureGuiApp();
    const QString data = dir.path() + QStringLiteral("/AnchorData/");
    const QString delivered = binDir() + QStringLiteral("/AnchorData");
    if (!copyFiles(delivered, data) || !copyFiles(delivered + QStringLiteral("/Default"), data + "AncDB01") ||
        !copyFiles(delivered + QStringLiteral("/form"), data + "form"))
        return false;
    paths::setProgramFolderForTests(binDir());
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
    a.intGPlateNum = 100;
    a.sngGIncLow = 30;
    a.sngGIncUpp = 30;
    a.sngGIncInt = 1;
    a.bytCalType = 1;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    a.sngAngFri = 0.5f;
    a.usrCond[1].sngResFri = 0.3f;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.usrCond[0].sngRndUnit = 0.5f;
    a.bytTensType = 1;
    for (const auto& t : family.tendons) {
        typTENINF& ten = a.usrTENDON[static_cast<size_t>(a.intTendonNum)];
        ten.intCode = t[0];
        ten.intMeCode = t[1];
        ten.intStaNo = t[2];
        ten.sngStrsAdh = {10.0f, 1.0f};
        TypDetailItemInf& d = a.usrTENDONDetail[static_cast<size_t>(a.intTendonNum)];
        d = emptyDetailItem();
        d.sngSigmaca = 20;
        d.RSI_TauR = 1.2f;
        d.RSI_TauTa = 0.5f;
        d.sngqu = 5;
        d.sngPoason = 0.25f;
        d.sngk0 = 0.333f;
        d.sngFai = 40;
        d.sngC = 20;
        d.sngHakaiAnzenritu = 1.5f;
        d.sngHeisokuAnzenritu = 1.5f;
        ++a.intTendonNum;
    }
    s.entry.pusrAnc = a;
    s.entry.PrintPageNo = true;
    ResultSession session;
    if (session.subCalc(a) <= 0)
        return false;
    std::vector<float> freeLens;
    for (int i = 0; i < 100; ++i)
        freeLens.push_back(3.0f + 0.25f * static_cast<float>(i % 9));
    s.entry.PosCheckNo = 1;
    const basReport::LengthDialogValues v = basReport::FillDialog();
    basReport::StoreChoices(1, 1, false, 0, true, freeLens, v.calcLa);
    return true;
}

void BM_DocumentReportOfFamily(benchmark::State& st)
{
    const Family& family = kFamilies[st.range(0)];
    st.SetLabel(family.name);
    msg::ScriptedResponder responder;
    QTemporaryDir dir;
    SavingHost host;
    host.folder = dir.filePath(QStringLiteral("docs"));
    scrivo::DocumentHost* previous = scrivo::setDocumentHost(&host);
    if (!prepareFamily(dir, family)) {
        scrivo::setDocumentHost(previous);
        st.SkipWithError("the delivered anchor data could not be prepared");
        return;
    }
    qint64 bytes = 0;
    for (auto _ : st) {
        if (basReportDoc::WordCalcReport() != 0) {
            st.SkipWithError("the report was cancelled");
            break;
        }
        const QString saved = basReportDoc::WordOut().savedDocument();
        bytes = QFileInfo(saved).size();
        if (!qEnvironmentVariableIsEmpty("TV_KEEP_DOCX"))
            QFile::copy(saved, qEnvironmentVariable("TV_KEEP_DOCX") + QLatin1Char('/') + QLatin1String(family.name) + QStringLiteral(".docx"));
        QFile::remove(saved);
    }
    st.counters["docx_bytes"] = double(bytes);
    basReportDoc::docState().objWordOut.reset();
    scrivo::setDocumentHost(previous);
}
BENCHMARK(BM_DocumentReportOfFamily)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

} // namespace
