// The reaction-structure reports as an engineer reaches them through the
// result windows, with the library's own report back-end: the list and the
// report of a calculated slope frame, each previewed, printed and written as
// a document with no mark left.

#include "report_windows_support.h"

#include "../nori_fullreport_fixture.h"

#include "reaction/forms/frmres1.h"
#include "reaction/forms/kovoformshost.h"

#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"

#include <QDir>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kovo {
namespace {

using windowtrial::OutputScope;
using windowtrial::Outputs;

class WindowTrial : public ::testing::Test {
protected:
    void SetUp() override
    {
        delivered_ = QDir(testsupport::deliveredFolder()).absolutePath();
        paths::setProgramFolderForTests(delivered_);
        installLibraryForms();
    }
    void TearDown() override
    {
        uninstallLibraryForms();
        paths::setProgramFolderForTests(QString());
        mSubHanryoku::resetState();
    }
    QString dataPath() const { return delivered_ + QStringLiteral("/HanData/"); }

    QString delivered_;
    msg::ScriptedResponder messages_;
};

std::string trialMessages(const msg::ScriptedResponder& r)
{
    QStringList out;
    for (const msg::Message& m : r.messages())
        out << m.displayText();
    return out.join(QLatin1Char('\n')).toStdString();
}

bool trialEnabled(const QWidget* root, const QString& name)
{
    auto* w = testsupport::find<QWidget>(root, name);
    return w && w->isEnabled();
}

TEST_F(WindowTrial, SlopeFrameListAndReportFromTheResultWindow)
{
    ASSERT_TRUE(fullreport::loadCalculatedFrame(1));
    mSubHanryoku::state().DataPath = dataPath();
    OutputScope outputs;
    frmRes1 w(1);
    w.show();
    ASSERT_TRUE(trialEnabled(&w, QStringLiteral("cmdRES1_16_1")));

    const Outputs list = outputs.press(&w, QStringLiteral("cmdRES1_16"));
    EXPECT_TRUE(list.previewSeen);
    EXPECT_TRUE(list.previewPage.startsWith(QStringLiteral("P.1/"))) << list.previewPage.toStdString();
    EXPECT_GT(list.printedPages, 0);
    EXPECT_EQ(list.firstForm, QStringLiteral("Title.jfm"));
    EXPECT_EQ(list.firstTitle, QStringLiteral("のり枠工の設計計算一覧表"));
    EXPECT_EQ(list.documents.size(), 1);
    EXPECT_TRUE(list.marks.isEmpty()) << list.marks.join(QLatin1Char(' ')).toStdString();

    // The report waits for a tick per direction.
    auto* tabs = testsupport::find<QTabBar>(&w, QStringLiteral("tabRES1_9"));
    ASSERT_TRUE(tabs);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        const int g = w.session().shownGrid();
        const int overall = mSubHanryoku::state().HanInf.Type_Haikin ? result::DoubleOverallCol
                                                                      : result::SingleOverallCol;
        int row = 0;
        for (int k = 1; k <= w.session().grid(g).rowCount() && row == 0; ++k) {
            const QString judge = w.session().grid(g).text(overall, k);
            if (!judge.isEmpty() && judge != QStringLiteral("0"))
                row = k;
        }
        ASSERT_GT(row, 0) << "no passing candidate on tab " << tab;
        ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdRes1_%1").arg(g), 1, row));
    }
    ASSERT_TRUE(trialEnabled(&w, QStringLiteral("cmdRES1_17_1")));
    const Outputs report = outputs.press(&w, QStringLiteral("cmdRES1_17"));
    EXPECT_TRUE(report.previewSeen);
    EXPECT_TRUE(report.previewPage.startsWith(QStringLiteral("P.1/"))) << report.previewPage.toStdString();
    EXPECT_GT(report.printedPages, 1);
    EXPECT_EQ(report.firstForm, QStringLiteral("Title.jfm"));
    EXPECT_EQ(report.firstTitle, QStringLiteral("のり枠工の設計計算報告書"));
    EXPECT_EQ(report.documents.size(), 1);
    EXPECT_TRUE(report.marks.isEmpty()) << report.marks.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(messages_.messages().isEmpty()) << trialMessages(messages_);
}

} // namespace
} // namespace kovo
