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
#include "anchor/tests/calc_support.h"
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
using lumo::bench::addTendon;
using lumo::bench::binDir;
using lumo::bench::Family;
using lumo::bench::kFamilies;
using lumo::bench::landslideDesign;
using lumo::bench::loadDelivered;
using lumo::calctest::setEveryMethodDetails;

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
    paths::setProgramFolderForTests(binDir());
    if (!loadDelivered(dir, true))
        return false;
    AnchorState& s = state();
    typANCINF a = landslideDesign(30, 30, 1, 100);
    for (const auto& t : family.tendons)
        setEveryMethodDetails(addTendon(a, t[0], t[1], t[2]));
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
