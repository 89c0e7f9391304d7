// The reports' preview window and the installed back-ends as the result
// windows use them: the sample report previews on two pages, prints, goes
// through the print route without a window, reports a missing layout with
// the "環境エラー" box, and a document cancelled in the wait window opens
// nothing. With TV_SCREENSHOT_DIR set the preview is written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/reaction_tests --gtest_filter='ReportPreview*'

#include "../report_support.h"

#include "reaction/entry/reportbackend.h"
#include "reaction/forms/frmpreview.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/forms/resultoutput.h"
#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"
#include "reaction/report/previewzoom.h"

#include "common/vb/vberror.h"
#include "docout/output/wordprintout.h"
#include "platform/report/reportengine.h"
#include "testsupport/drivers.h"
#include "ui/pageview.h"
#include "ui/waitwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace kovo;

namespace {

class ReportPreview : public reporttest::ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        installLibraryForms();
        previousSink_ = frmPreview::setPrintSink([this](const QList<::report::Page>& pages, QWidget*) {
            printed_ << int(pages.size());
            if (failPrint_)
                throw vb::VbError(482, QStringLiteral("プリンタを開けません。"));
            return true;
        });
    }
    void TearDown() override
    {
        frmPreview::setPrintSink(previousSink_);
        ReportTest::TearDown();
    }

    QList<int> printed_;
    bool failPrint_ = false;
    frmPreview::PrintSink previousSink_;
};

QString previewLabel(QWidget* w)
{
    return testsupport::find<QLabel>(w, QStringLiteral("lblPage"))->text();
}

bool previewEnabled(QWidget* w, const char* name)
{
    return testsupport::find<QPushButton>(w, QString::fromLatin1(name))->isEnabled();
}

void previewScreenshot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

TEST_F(ReportPreview, PreviewPagesPrintsAndKeepsItsZoom)
{
    QWidget owner;
    bool seen = false;
    testsupport::ModalAnswer answer([&](QWidget* d) {
        seen = d->objectName() == QStringLiteral("frmPreview");
        d->resize(1000, 800);
        QApplication::processEvents();
        EXPECT_EQ(previewLabel(d), QStringLiteral("P.1/2"));
        EXPECT_FALSE(previewEnabled(d, "cmdPrev"));
        EXPECT_TRUE(previewEnabled(d, "cmdNext"));
        EXPECT_EQ(testsupport::find<QComboBox>(d, QStringLiteral("cboScale"))->currentIndex(), 6);
        previewScreenshot(d, QStringLiteral("reaction_frmPreview"));
        testsupport::click(d, QStringLiteral("cmdNext"));
        EXPECT_EQ(previewLabel(d), QStringLiteral("P.2/2"));
        EXPECT_FALSE(previewEnabled(d, "cmdNext"));
        EXPECT_TRUE(previewEnabled(d, "cmdPrev"));
        auto* view = testsupport::find<ui::PageView>(d, QStringLiteral("JiveViewCtrl1"));
        const int zoom = view->zoom();
        testsupport::click(d, QStringLiteral("cmdPrint"));
        EXPECT_EQ(view->zoom(), zoom);
        testsupport::click(d, QStringLiteral("cmdClose"));
    });
    reportBackend()->PrintOut(&owner, 1, 1);
    EXPECT_TRUE(seen);
    EXPECT_EQ(printed_, QList<int>{2});
    EXPECT_TRUE(messages_->messages().isEmpty());
}

TEST_F(ReportPreview, FittedZoomFollowsTheWindow)
{
    // The window of 7000 twips on A4: a viewer of 6300 twips, zoom 53.
    EXPECT_EQ(preview::viewerWidth(7000), 6300);
    struct Case {
        int mode;
        double w, h;
        int zoom;
    } const cases[] = {
        {0, 6300, 9000, 53},  {1, 6300, 8419, 50},   {2, 6300, 8419, 50},  {2, 60000, 90000, 150},
        {2, 100, 100, 25},    {0, 11906 * 1.005, 0, 100}, // 100.5 rounds to even
    };
    for (const Case& c : cases)
        EXPECT_EQ(preview::fittedZoom(c.mode, c.w, c.h, 11906, 16838, 77), c.zoom) << c.mode << " " << c.w;
    // No sheet in the report: the zoom stays.
    EXPECT_EQ(preview::fittedZoom(2, 6300, 9000, 0, 0, 77), 77);
    // A window smaller than the margins: the viewer has no size.
    EXPECT_EQ(preview::viewerWidth(500), 0);
    EXPECT_EQ(preview::viewerHeight(1000), 0);

    // An empty report opens, keeps its zoom and survives a tiny window.
    frmPreview empty({}, 0, 0);
    auto* view = testsupport::find<ui::PageView>(&empty, QStringLiteral("JiveViewCtrl1"));
    empty.show();
    const int zoom = view->zoom();
    empty.resize(20, 20);
    QApplication::processEvents();
    EXPECT_EQ(view->zoom(), zoom);
    EXPECT_EQ(view->width(), 0);
    EXPECT_EQ(previewLabel(&empty), QStringLiteral("P.1/0"));
}

TEST_F(ReportPreview, PrintRouteOpensNoWindowAndFailuresAreShown)
{
    QWidget owner;
    reportBackend()->PrintOut(&owner, 0, 1);
    reportBackend()->PrintOut(&owner, 2, 1); // even: the print route too
    EXPECT_EQ(printed_, (QList<int>{2, 2}));
    EXPECT_TRUE(messages_->messages().isEmpty());

    failPrint_ = true;
    reportBackend()->PrintOut(&owner, 0, 1);
    ASSERT_EQ(messages_->messages().size(), 1);
    EXPECT_EQ(messages_->messages()[0].title, QStringLiteral("環境エラー"));
    EXPECT_TRUE(messages_->messages()[0].text.contains(QStringLiteral("(482)プリンタを開けません。")));
}

TEST_F(ReportPreview, MissingLayoutIsNamedAndNothingOpens)
{
    QFile::remove(formPath() + QStringLiteral("RptTest2.jfm"));
    QWidget owner;
    reportBackend()->PrintOut(&owner, 1, 1);
    ASSERT_EQ(messages_->messages().size(), 1);
    const auto& m = messages_->messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("環境エラー"));
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("印刷する環境が整っていないため、処理を続行できません。\r"
                                                 "再度環境を確認してください。")));
    EXPECT_TRUE(m.text.contains(QStringLiteral("(53)"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("RptTest2.jfm"))) << m.text.toStdString();
    EXPECT_TRUE(printed_.isEmpty());
}

TEST_F(ReportPreview, DocumentCancelledInTheWaitWindowOpensNothing)
{
    QWidget form;
    form.show();
    bool busySeen = false;
    ResultOutput output(&form, [&busySeen](bool busy) { busySeen = busySeen || busy; });
    int yields = 0;
    PrnRtnDoc::output().setYieldHook([&yields] {
        QApplication::processEvents();
        if (++yields != 2)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* wait = qobject_cast<ui::WaitWindow*>(w); wait && wait->isVisible())
                wait->cancel();
    });
    output.run(2, 1, {});
    PrnRtnDoc::output().setYieldHook([] { QApplication::processEvents(); });
    EXPECT_TRUE(busySeen);
    EXPECT_TRUE(host_.opened.isEmpty());
    EXPECT_TRUE(messages_->messages().isEmpty());
    // The result window cleared the cancel after bringing itself forward.
    EXPECT_FALSE(mSubHanryoku::state().Report.WordCancelled);
    EXPECT_EQ(PrnRtnDoc::output().WordOutErr(), 0);

    // The next document goes through and is opened.
    output.run(2, 1, {});
    EXPECT_EQ(host_.opened.size(), 1);
}
