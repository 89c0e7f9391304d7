// The full limit-state report as an engineer gets it: the limit-state result
// window of a calculated frame, a candidate ticked, "報告書出力" preview: the
// check pages of the ticked candidate in the preview, printed from there.
// With TV_SCREENSHOT_DIR set the preview's check page is written there.

#include "../report_limitstate_frame.h"
#include "../report_support.h"

#include "reaction/forms/frmpreview.h"
#include "reaction/forms/frmresseinou.h"
#include "reaction/forms/kovoformshost.h"

#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/drivers.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kovo;

TEST(LimitStateWindowReport, PreviewOfTheTickedCandidateAndPrint)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(delivered + QStringLiteral("/HanData/"), true));
    installLibraryForms();
    msg::ScriptedResponder messages;
    QList<int> printed;
    const frmPreview::PrintSink previous =
        frmPreview::setPrintSink([&printed](const QList<::report::Page>& pages, QWidget*) {
            printed << int(pages.size());
            return true;
        });
    {
        frmResSeinou w(0);
        w.show();
        ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("SprdRes"), 1, 1));
        ASSERT_EQ(w.session().selected(), 1);
        bool seen = false;
        testsupport::ModalAnswer answer([&](QWidget* d) {
            seen = d->objectName() == QStringLiteral("frmPreview");
            d->resize(1000, 800);
            QApplication::processEvents();
            EXPECT_EQ(testsupport::find<QLabel>(d, QStringLiteral("lblPage"))->text(), QStringLiteral("P.1/14"));
            // The first check page (sheet 5: after the title sheet, its
            // second sheet, and the opening chapters and the section forces
            // on the sheets they continue).
            for (int i = 1; i < 5; ++i)
                testsupport::click(d, QStringLiteral("cmdNext"));
            EXPECT_EQ(testsupport::find<QLabel>(d, QStringLiteral("lblPage"))->text(), QStringLiteral("P.5/14"));
            const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
            if (!folder.isEmpty()) {
                QDir().mkpath(folder);
                EXPECT_TRUE(d->grab().save(folder + QStringLiteral("/reaction_frmPreview_limitstate.png")));
            }
            testsupport::click(d, QStringLiteral("cmdPrint"));
            testsupport::click(d, QStringLiteral("cmdClose"));
        });
        testsupport::click(&w, QStringLiteral("cmdReport_1"));
        EXPECT_TRUE(seen);
        ASSERT_TRUE(mSubHanryoku::state().ReportSeinouItem);
    }
    EXPECT_EQ(printed, QList<int>{14});
    EXPECT_TRUE(messages.messages().isEmpty());
    frmPreview::setPrintSink(previous);
    uninstallLibraryForms();
    paths::setProgramFolderForTests(QString());
    mSubHanryoku::resetState();
}
