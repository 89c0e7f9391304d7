// The word output of the report dialog offscreen, on a real result: the
// document is written and the dialog closes; a cancel that reached the
// output leaves no document and the dialog open.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlglength.h"
#include "anchor/reportdoc/reportdoc.h"
#include "docout/output/documenthost.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"
#include "testsupport/drivers.h"
#include "../report_support.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

// Stands in for the desktop side of the Word output: documents go to a folder the test chooses,
// the date is fixed, and openDocument only counts the call and reports success, so no word
// processor is started.
class FolderHost : public scrivo::DocumentHost {
public:
    QString folder;
    int opened = 0;
    void showStartError(const QString&) override {}
    QString documentsFolder() override { return folder; }
    QDate today() override { return QDate(2024, 5, 6); }
    bool openDocument(const QString&) override
    {
        ++opened;
        return true;
    }
};

class ReportWordOutput : public ::testing::Test {
protected:
    ReportFixture f;
    QTemporaryDir dir;
    FolderHost host;
    scrivo::DocumentHost* previous = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(f.ok());
        // The report needs a real result. A count of zero stops the test here, because the later
        // checks would say nothing about the output.
        ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
        state().entry.intSelectType = 0;
        state().entry.intFreeLenInCount = f.anc.intGPlateNum;
        state().report.intOutMode = 0;
        state().DataPath = testsupport::deliveredFolder() + QStringLiteral("/AnchorData/");
        paths::setProgramFolderForTests(testsupport::deliveredFolder());
        host.folder = dir.path();
        // setDocumentHost hands back the host it replaces. TearDown must put that one back, since
        // host is a member and its address is invalid once the fixture is gone.
        previous = scrivo::setDocumentHost(&host);
        // The output object is shared state. Dropping it here keeps an error or a saved document
        // of an earlier test out of this one.
        basReportDoc::docState().objWordOut.reset();
    }
    void TearDown() override
    {
        basReportDoc::docState().objWordOut.reset();
        scrivo::setDocumentHost(previous);
        paths::setProgramFolderForTests(QString());
    }
    // Counts every regular file in the folder, so a value of 1 also proves that nothing else was
    // left beside the document.
    int files() const { return int(QDir(dir.path()).entryList(QDir::Files).size()); }
};

} // namespace

TEST_F(ReportWordOutput, BothPartsGiveOneDocumentAndTheDialogCloses)
{
    cdlgLength d(1);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("報告書出力 (Microsoft Word)"));
    EXPECT_EQ(testsupport::find<QPushButton>(&d, "OKButton")->text(), QStringLiteral("Word出力"));
    testsupport::click(&d, "CheckAncReport");
    testsupport::click(&d, "OKButton");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Fatal on purpose: the dump below reads the saved document through objWordOut, which makes
    // sense only if one was written.
    ASSERT_EQ(files(), 1);
    EXPECT_EQ(host.opened, 1);
    const QString dump = testsupport::dumpDocxFile(basReportDoc::docState().objWordOut->savedDocument());
    EXPECT_TRUE(dump.contains(QStringLiteral("テンドン選定書")));
    EXPECT_TRUE(dump.contains(QStringLiteral("アンカーの設計計算報告書")));
}

TEST_F(ReportWordOutput, ACancelLeavesNoDocumentAndTheDialogOpen)
{
    cdlgLength d(1);
    d.show();
    // The cancel of the wait window has reached the output.
    basReportDoc::WordOut().setWordOutErr(2);
    // The error value is set before this click, so OK has to honour a cancel that is already noted
    // and must not clear it when the output starts.
    testsupport::click(&d, "OKButton");
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(files(), 0);
    EXPECT_EQ(host.opened, 0);
}
