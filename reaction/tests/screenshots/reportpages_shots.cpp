// Pages of the slope-frame reports of calculated frames, drawn as PNG into
// docs/reports/reaction/ of the source tree (the screenshots target of the
// build): the full allowable-stress report of a frame on elastic foundation
// on paper and as document, in SI and gravitational units, and the list
// report of a limit-state frame. Paper pages are drawn from the PDF by
// pdftoppm at 60 dpi; documents are turned into PDF by LibreOffice first.

#include "nori_fullreport_fixture.h"
#include "report_limitstate_frame.h"
#include "report_nori_support.h"
#include "report_support.h"

#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"

#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "platform/reportrender/pdfoutput.h"
#include "testsupport/datatree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kovo {
namespace {

QString picturesFolder(const char* sub)
{
    const QString source = qEnvironmentVariable("TV_SOURCE_DIR");
    if (source.isEmpty())
        return {};
    const QString folder = source + QStringLiteral("/docs/reports/reaction/") + QLatin1String(sub);
    QDir().mkpath(folder);
    return folder;
}

// Removes the pictures of an earlier run, so that a report that became
// shorter leaves no page behind.
void removePictures(const QString& folder, const QString& name)
{
    QDir dir(folder);
    for (const QString& f : dir.entryList({name + QStringLiteral("-*.png")}, QDir::Files))
        dir.remove(f);
}

// pdf's pages as <folder>/<name>-<page>.png.
bool drawPdf(const QString& pdf, const QString& folder, const QString& name)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return false;
    removePictures(folder, name);
    return QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                                        folder + QLatin1Char('/') + name}) == 0;
}

// A .docx's pages as <folder>/<name>-<page>.png, through LibreOffice's PDF;
// false without LibreOffice.
bool drawDocument(const QString& docx, const QString& folder, const QString& name)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        return false;
    QTemporaryDir work;
    const QString copy = work.filePath(name + QStringLiteral(".docx"));
    if (!QFile::copy(docx, copy))
        return false;
    QProcess p;
    p.start(office, {QStringLiteral("-env:UserInstallation=file://") + work.filePath(QStringLiteral("profile")),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                     QStringLiteral("--outdir"), work.path(), copy});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return false;
    return drawPdf(work.filePath(name + QStringLiteral(".pdf")), folder, name);
}

class ReportPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        delivered_ = QDir(testsupport::deliveredFolder()).absolutePath();
        paths::setProgramFolderForTests(delivered_);
        host_.folder = out_.path();
        previous_ = scrivo::setDocumentHost(&host_);
    }
    void TearDown() override
    {
        scrivo::setDocumentHost(previous_);
        paths::setProgramFolderForTests(QString());
        mSubHanryoku::resetState();
    }
    QString delivered_;
    QTemporaryDir out_;
    reporttest::RecordingDocumentHost host_;
    scrivo::DocumentHost* previous_ = nullptr;
};

TEST_F(ReportPages, SlopeFrameAllowableStressFullReport)
{
    const QString folder = picturesFolder("slope-frame-allowable");
    ASSERT_FALSE(folder.isEmpty()) << "TV_SOURCE_DIR not set";
    for (int16_t si : {1, 0}) {
        const QString units = si ? QStringLiteral("si") : QStringLiteral("grav");
        ASSERT_TRUE(fullreport::loadCalculatedFrame(si));
        auto& st = mSubHanryoku::state();
        st.DataPath = delivered_ + QStringLiteral("/HanData/");
        PrnRtn::PrepareOutput(1);
        ReportValues v;
        SetPrintValues(st, v);
        const int16_t unit = int16_t(si + 1);
        {
            ReportScript s(Route::Paper, unit);
            PrnNori::PrintNoriReport(v, Route::Paper, unit, s);
            report::ReportEngine engine;
            engine.OutDevice(report::DeviceWindow);
            PrnRtn::Replay(s, engine);
            const QString pdf = out_.filePath(QStringLiteral("full.pdf"));
            ASSERT_TRUE(reportrender::writePdf(engine.pages(), pdf));
            EXPECT_TRUE(drawPdf(pdf, folder, QStringLiteral("paper_") + units));
        }
        ReportScript s(Route::Document, unit);
        PrnNori::PrintNoriReport(v, Route::Document, unit, s);
        scrivo::WordPrintOut out;
        out.setDocumentName(QStringLiteral("full_") + units);
        out.WordStart();
        out.setFormPath(st.DataPath + QStringLiteral("form/"));
        PrnRtnDoc::Replay(s, out);
        out.WordEnd();
        ASSERT_FALSE(out.savedDocument().isEmpty());
        if (!drawDocument(out.savedDocument(), folder, QStringLiteral("docx_") + units))
            std::printf("LibreOffice did not draw the document pages (docx_%s)\n", qPrintable(units));
    }
}

TEST_F(ReportPages, SlopeFrameLimitStateList)
{
    const QString folder = picturesFolder("slope-frame-list");
    ASSERT_FALSE(folder.isEmpty()) << "TV_SOURCE_DIR not set";
    ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(delivered_ + QStringLiteral("/HanData/"), true));
    // The candidates of the bars D13-D25, each checked by the section design,
    // so that every row of the list shows its own check.
    auto& st = mSubHanryoku::state();
    st.CurTekkinRange->IndexMax = 6;
    st.ResSeinou = std::make_shared<CResSeinou>();
    section::SectionEnv env = section::StateSectionEnv();
    basCalc::DesignDanmen(env);
    const auto& list = st.ResSeinou->ResSeinouList;
    ASSERT_TRUE(list && list->Count() > 1);
    st.ReportSeinouList = list;
    st.ReportSeinouItem = std::make_shared<CResSeinouItem>();
    st.ReportSeinouItem->Copy(*list->item(1));
    report::ReportEngine engine;
    engine.OutDevice(report::DeviceWindow);
    PrnRtn::MakeReport(engine, 2);
    const QString pdf = out_.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(reportrender::writePdf(engine.pages(), pdf));
    EXPECT_TRUE(drawPdf(pdf, folder, QStringLiteral("limit-state_si")));
    PrnRtnDoc::output().setDocumentName(QStringLiteral("limit-state_si"));
    PrnRtnDoc::WordOut(2);
    const QString saved = PrnRtnDoc::output().savedDocument();
    ASSERT_FALSE(saved.isEmpty());
    if (!drawDocument(saved, folder, QStringLiteral("limit-state_si_docx")))
        std::printf("LibreOffice did not draw the document pages (limit-state_si_docx)\n");
}

} // namespace
} // namespace kovo
