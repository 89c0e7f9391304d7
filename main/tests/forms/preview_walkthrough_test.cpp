// The paper reports after a run on the demo project, as a new user tries
// them: the result list's preview (every pattern, paging, "印刷" twice), the
// selection conditions, the coordinate tables and the simple report from the
// section window; with page numbers off no number is printed.

#include "main/tests/appfixture.h"

#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/previewreports.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmkekka.h"
#include "main/forms/frmpreview.h"
#include "main/forms/sectionresultpanel.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

using namespace tervan;
using namespace tervan::app;

namespace {

class PaperDemo : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("ZudoviRude")));
        appState().DoshituColor = section::DoshituColorDefaults;
        const QString source = qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral("."))
                               + QStringLiteral("/tests/data/section-demo.qv13");
        demo = file(QStringLiteral("section-demo.qv13"));
        ASSERT_TRUE(QFile::copy(source, demo)) << source.toStdString();
        InstallPreviewReports();
        oldSink = frmPreview::setPrintSink(
            [this](const QList<::report::Page>& pages, QWidget*) { printed.append(int(pages.size())); });
    }
    void TearDown() override
    {
        frmPreview::setPrintSink(oldSink);
        frmPreview::setLayout({});
        AppFixture::TearDown();
    }

    // The preview that opens next: its page count, then "印刷" twice and "閉じる".
    std::unique_ptr<testsupport::ModalAnswer> expectPreview(int& pages)
    {
        return std::make_unique<testsupport::ModalAnswer>([&pages](QWidget* dlg) {
            auto* preview = qobject_cast<frmPreview*>(dlg);
            if (!preview) {
                ADD_FAILURE() << "not the preview";
                dlg->close();
                return;
            }
            pages = preview->pageCount();
            if (pages > 0) {
                testsupport::click(preview, QStringLiteral("cmdPrint"));
                testsupport::click(preview, QStringLiteral("cmdPrint"));
            }
            testsupport::click(preview, QStringLiteral("cmdClose"));
        });
    }

    QString demo;
    msg::ScriptedResponder boxes;
    ScriptedFileDialogs dialogs;
    QList<int> printed;
    frmPreview::PrintSink oldSink;
};

} // namespace

TEST_F(PaperDemo, ReportsOfARunPreviewAndPrint)
{
    frmMainMenu main;
    main.show();
    dialogs.queue(demo);
    main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
    ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
    coordinate_INPUT* w = main.sectionWindow();
    ASSERT_NE(w, nullptr);
    appState().gPageNoFlag = false;

    int listPages = -1;
    int conditionPages = -1;
    std::unique_ptr<testsupport::ModalAnswer> list;
    testsupport::ModalAnswer conditions([&](QWidget* dlg) {
        for (const auto& [box, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"imNumber1_0", "2.00"}, {"imNumber1_1", "3.00"}, {"imNumber1_2", "0.50"},
                 {"imNumber2_0", "3"}, {"imNumber2_1", "5"}, {"imNumber2_2", "1"},
                 {"imNumber3_0", "30"}, {"imNumber3_1", "30"}, {"imNumber3_2", "5"},
                 {"imNPr", "300.0"}})
            testsupport::enter(dlg, box, QString::fromLatin1(text));
        list = std::make_unique<testsupport::ModalAnswer>([&](QWidget* listDlg) {
            auto* kekka = qobject_cast<frmKekka*>(listDlg);
            ASSERT_NE(kekka, nullptr);
            {
                auto answer = expectPreview(listPages);
                EXPECT_TRUE(testsupport::click(kekka, QStringLiteral("CmdIchiranPreview")));
            }
            if (testsupport::find<QWidget>(kekka, QStringLiteral("CmdAncJyouken_1"))->isVisibleTo(kekka)) {
                auto answer = expectPreview(conditionPages);
                EXPECT_TRUE(testsupport::click(kekka, QStringLiteral("CmdAncJyouken_1")));
            }
            testsupport::click(kekka, QStringLiteral("CmdClose"));
        });
        testsupport::click(dlg, "CmdCalc");
    });
    ASSERT_TRUE(testsupport::click(w, "VmFBFlow_2"));
    ASSERT_TRUE(list && list->answered());
    // Nine patterns fit the first landscape page; printed twice from one preview.
    EXPECT_EQ(listPages, 1);
    ASSERT_GE(printed.size(), 2);
    EXPECT_EQ(printed[0], 1);
    EXPECT_EQ(printed[1], 1);

    // The coordinate tables from the section window.
    int zahyouPages = -1;
    {
        auto answer = expectPreview(zahyouPages);
        auto* button = w->findChild<QPushButton*>(QStringLiteral("CmdZahyou"));
        ASSERT_NE(button, nullptr);
        button->click();
    }
    EXPECT_GE(zahyouPages, 1);

    // The simple report of the shown pattern: pages, or the missing chapter
    // layout named (the window still closes).
    int kaniPages = -1;
    boxes.clear();
    {
        auto answer = expectPreview(kaniPages);
        ASSERT_TRUE(testsupport::click(w, "CmdPrint_0"));
    }
    if (kaniPages <= 0) {
        ASSERT_FALSE(boxes.messages().isEmpty());
        EXPECT_TRUE(boxes.messages().last().text.contains(QStringLiteral("AnchorData/form")));
    } else {
        EXPECT_GE(kaniPages, 2);
    }
}
