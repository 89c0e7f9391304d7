// The preview window over recorded report pages: fit zoom, paging, the zoom
// list, printing twice from one window, closing; every report kind lays out
// its pages. The pictures of the window and of each kind's first page are
// made by the screenshots target (tests/screenshots/preview_shots.cpp).

#include "main/tests/forms/preview_support.h"

#include "main/forms/frmsuuryoulist.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/drivers.h"
#include "ui/documentsfolder.h"
#include "ui/pageview.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QAbstractButton>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::preview;

namespace pvw {

QString pageLabel(const QWidget* w) { return testsupport::find<QLabel>(w, QStringLiteral("lblPage"))->text(); }
bool enabled(const QWidget* w, const char* name)
{
    return testsupport::find<QWidget>(w, QLatin1String(name))->isEnabled();
}

} // namespace pvw

using namespace pvw;

TEST(PreviewForm, FitZoomPagingZoomListAndPrintingTwice)
{
    ListData data(36);
    PreviewScope scope([&](::report::ReportEngine& c, int16_t) { return PrintKekkaList(c, previewContext(), data.in); });
    frmPreview w;
    w.setReport(0, KindKekkaList, 0, 0);
    w.resize(1200, 900);
    w.show();
    w.Form_Load();
    EXPECT_EQ(w.pageCount(), 3);
    EXPECT_EQ(pageLabel(&w), QStringLiteral("P.1/3"));
    EXPECT_FALSE(enabled(&w, "cmdPrev"));
    EXPECT_TRUE(enabled(&w, "cmdNext"));
    auto* view = testsupport::find<ui::PageView>(&w, QStringLiteral("JiveViewCtrl1"));
    // The whole landscape page: the smaller of the two fits, within 25..150.
    const int16_t fit = w.GetFitScale(2);
    EXPECT_EQ(fit, std::min(w.GetFitScale(0), w.GetFitScale(1)));
    EXPECT_GE(fit, 25);
    EXPECT_LE(fit, 150);
    EXPECT_EQ(view->zoom(), fit);

    testsupport::click(&w, QStringLiteral("cmdNext"));
    testsupport::click(&w, QStringLiteral("cmdNext"));
    EXPECT_EQ(pageLabel(&w), QStringLiteral("P.3/3"));
    EXPECT_FALSE(enabled(&w, "cmdNext"));
    EXPECT_TRUE(enabled(&w, "cmdPrev"));

    auto* scale = testsupport::find<QComboBox>(&w, QStringLiteral("cboScale"));
    ASSERT_EQ(scale->count(), 7);
    scale->setCurrentIndex(3);
    w.cboScale_Click();
    EXPECT_EQ(view->zoom(), 50);

    // The pages stay with the window: two prints, two copies.
    testsupport::click(&w, QStringLiteral("cmdPrint"));
    testsupport::click(&w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(scope.printed, (QList<int>{3, 3}));

    testsupport::click(&w, QStringLiteral("cmdClose"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.engine().pages().isEmpty());

    // A very small window fits at 25; a one-page report disables both buttons.
    ListData one(1);
    scope.layout = [&](::report::ReportEngine& c, int16_t) { return PrintKekkaList(c, previewContext(), one.in); };
    frmPreview small;
    small.setReport(0, KindKekkaList, 0, 0);
    small.resize(200, 150);
    small.show();
    small.Form_Load();
    EXPECT_EQ(small.GetFitScale(2), 25);
    EXPECT_EQ(pageLabel(&small), QStringLiteral("P.1/1"));
    EXPECT_FALSE(enabled(&small, "cmdPrev"));
    EXPECT_FALSE(enabled(&small, "cmdNext"));
}

// A report printed to a file is proposed under its kind, its project and the
// day, as its document is named, so prints of other reports do not replace
// it; a file that is there already is replaced only after the user agreed,
// asked once (by the print dialog, which stays open on No).
TEST(PreviewForm, PrintToFileProposesTheReportsNameAndAsksBeforeReplacing)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    msg::ScriptedResponder messages;
    ListData data(3);
    PreviewScope scope([&](::report::ReportEngine& c, int16_t) { return PrintKekkaList(c, previewContext(), data.in); });
    frmPreview::setPrintSink(nullptr); // the print dialog, as the program prints
    const ui::PrintProjectName before = ui::setPrintProjectName([] { return QStringLiteral("北斜面"); });
    frmPreview w;
    w.setReport(0, KindKekkaList, 0, 0);
    w.show();
    w.Form_Load();

    // Each showing of the print dialog: its proposed file is noted, then it
    // prints (accepts) or is cancelled, in this order. A question over the
    // dialog is noted and answered Yes or No, in the order of `answers`.
    // The dialog's print button is pressed through the event queue, so that
    // its question comes up while this driver still runs.
    QStringList proposed;
    QList<bool> accepts;
    QStringList questions;
    QList<bool> answers;
    bool pressing = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions << box->text();
            const bool yes = !answers.isEmpty() && answers.takeFirst();
            if (QAbstractButton* button = box->button(yes ? QMessageBox::Yes : QMessageBox::No))
                button->click();
            else
                box->reject();
            return;
        }
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog || !dialog->isVisible() || pressing)
            return;
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        proposed << (file ? file->text() : QString());
        const bool accept = !accepts.isEmpty() && accepts.takeFirst();
        pressing = true;
        QTimer::singleShot(0, dialog, [dialog, accept, &pressing] {
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QPushButton* print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
            if (accept && print)
                print->click(); // as the user prints: the dialog checks its file first
            else
                dialog->reject();
            pressing = false;
        });
    });
    driver.start(20);
    const QString expected = QDir(home.path()).filePath(
        QStringLiteral("Documents/自動設計結果一覧表_北斜面_%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    auto contents = [&expected] {
        QFile f(expected);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    accepts = {true};
    testsupport::click(&w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(proposed, QStringList{expected});
    EXPECT_TRUE(contents().startsWith("%PDF"));
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messages.messages().isEmpty());

    // Printed again: the same name; one question naming the file, and No to
    // it keeps the dialog open; cancelling it then leaves the file as it was.
    {
        QFile f(expected);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    proposed.clear();
    accepts = {true, false};
    answers = {false};
    testsupport::click(&w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(proposed, (QStringList{expected, expected}));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(expected) || questions[0].contains(QDir::toNativeSeparators(expected)))
        << questions[0].toStdString();
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(contents(), QByteArray("kept"));

    // Yes replaces it, again after one question only.
    questions.clear();
    accepts = {true};
    answers = {true};
    testsupport::click(&w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(contents().startsWith("%PDF"));

    driver.stop();
    ui::setPrintProjectName(before);
    qputenv("HOME", oldHome);
    if (!oldConfig.isNull())
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(PreviewForm, LayoutErrorIsShownAndTheWindowCloses)
{
    PreviewScope scope([](::report::ReportEngine& c, int16_t) {
        PrintContext ctx = previewContext();
        ctx.formFolder = QStringLiteral("/nonexistent/");
        return PrintSenteiJyouken(c, ctx, lumo::CDataCheck(), lumo::typANCINF());
    });
    msg::ScriptedResponder messages;
    frmPreview w;
    w.setReport(-1, KindSenteiJyouken, 0, 0);
    w.show();
    w.Form_Load();
    EXPECT_EQ(w.pageCount(), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("/nonexistent/選定条件.jfm")));
    EXPECT_FALSE(enabled(&w, "cmdPrint"));
    testsupport::click(&w, QStringLiteral("cmdClose"));
    EXPECT_FALSE(w.isVisible());
}

TEST(PreviewForm, NotShowFormPrintsWithoutAWindow)
{
    AllKinds all;
    PreviewScope scope([&](::report::ReportEngine& c, int16_t kind) { return all.layOut(c, kind); });
    frmPreview::NotShowForm(KindSuuryouIchiran, 0, 0);
    EXPECT_EQ(scope.printed, (QList<int>{1}));
}

// Each report kind lays out at least one page on the rig's data (the simple
// report only where the anchor report's layouts are given).
TEST(PreviewForm, EveryKindLaysOutItsFirstPage)
{
    AllKinds all;
    const bool withAnchorForms = !qEnvironmentVariable("TV_ANCHOR_FORMS").isEmpty();
    for (int16_t kind : {KindKaniHoukoku, KindSettiHanni, KindSenteiJyouken, KindZahyou, KindKekkaList,
                         KindSuuryouSheets, KindSuuryouIchiran}) {
        if (kind == KindKaniHoukoku && !withAnchorForms)
            continue;
        ::report::ReportEngine c;
        all.layOut(c, kind);
        EXPECT_FALSE(c.pages().isEmpty()) << kind;
    }
}

TEST(PreviewForm, TheProgramConnectsTheQuantityWindowAndTheLayouts)
{
    frmSuuryouList::setReportOutput(nullptr);
    const frmPreview::PreviewLayout before = frmPreview::setLayout({});
    app::InstallPreviewReports();
    paths::setProgramFolderForTests(testsupport::deliveredFolder());
    SuuryouReportOutput* out = frmSuuryouList::reportOutput();
    ASSERT_NE(out, nullptr);
    // The quantity list prints through the preview without showing it.
    quantity::resetSuuryouDocs();
    AllKinds all;
    quantity::suuryouDocs() = all.docs;
    QList<int> printed;
    const frmPreview::PrintSink sink =
        frmPreview::setPrintSink([&](const QList<::report::Page>& pages, QWidget*) { printed.append(int(pages.size())); });
    out->NotShowForm(KindSuuryouIchiran, 0, 0);
    EXPECT_EQ(printed, (QList<int>{1}));
    frmPreview::setPrintSink(sink);
    frmPreview::setLayout(before);
    frmSuuryouList::setReportOutput(nullptr);
    quantity::resetSuuryouDocs();
    paths::setProgramFolderForTests(QString());
}
