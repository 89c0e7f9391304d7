// The preview window over recorded report pages: fit zoom, paging, the zoom
// list, printing twice from one window, closing; and each report kind's
// first page as PDF and the window as a picture when asked for:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_REPORT_DIR=docs/reports TV_BIN_DIR=build/bin TV_SOURCE_DIR=. \
//   TV_ANCHOR_FORMS=<folder of the anchor report's layouts> build/tests/main_tests --gtest_filter='PreviewForm.*'

#include "main/app/previewreports.h"
#include "main/forms/frmpreview.h"
#include "main/forms/frmsuuryoulist.h"
#include "main/report/preview.h"
#include "main/report/printstate.h"
#include "main/report/zahyouprint.h"

#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/ancinf.h"
#include "anchor/result/typkekka.h"
#include "cost/engine/suuryou.h"
#include "main/quantity/suuryoudocs.h"
#include "main/section/sectiondata.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "platform/reportrender/pdfoutput.h"
#include "testsupport/datatree.h"
#include "testsupport/drivers.h"
#include "ui/pageview.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::preview;

namespace pvw {

PrintContext previewContext()
{
    PrintContext ctx;
    ctx.formFolder = testsupport::deliveredFolder() + QStringLiteral("/ZudoviRude/");
    ctx.anchorForms = qEnvironmentVariable("TV_ANCHOR_FORMS") + QLatin1Char('/');
    return ctx;
}

// A result list of n rows.
struct ListData {
    lumo::typANCINF anc;
    autodesign::KekkaPrintTable cells;
    KekkaListInput in;

    explicit ListData(int n)
    {
        anc.strDistName = QStringLiteral("○○地区");
        anc.strLineName = QStringLiteral("No.12 測線");
        cells.columns = 31;
        cells.rows = n;
        cells.texts.assign(size_t(32) * size_t(n + 1), QString());
        const auto set = [&](int col, int row, const QString& t) {
            cells.texts[size_t(col) * size_t(n + 1) + size_t(row)] = t;
        };
        for (int i = 0; i < n; ++i) {
            set(2, i, QString::number(3 + i % 5));
            set(3, i, QStringLiteral("2.50"));
            set(4, i, QStringLiteral("30.0"));
            set(5, i, QStringLiteral("350.00"));
            set(7, i, QStringLiteral("SEEE F70TA"));
            set(10, i, QStringLiteral("4.5"));
            set(11, i, QStringLiteral("38.2"));
            set(12, i, QStringLiteral("13.5"));
            set(13, i, QStringLiteral("51.7"));
            set(14, i, QStringLiteral("51.7"));
            set(15, i, QStringLiteral("1,034,000"));
            set(16, i, QStringLiteral("24.5"));
            set(17, i, QStringLiteral("612,500"));
            set(18, i, QString::number(1646500 + i * 1000));
            set(20, i, QStringLiteral("3.00"));
            set(21, i, QStringLiteral("2.50"));
            set(22, i, QStringLiteral("300"));
            set(23, i, QStringLiteral("300"));
        }
        in.cells = &cells;
        in.kekkaCount = n;
        in.typeHan = 0;
        in.hanType = 1;
        in.anc = &anc;
        in.hanName = QStringLiteral("現場打ちのり枠");
    }
};

// Every report kind on made-up data, for the pictures and PDFs.
struct AllKinds {
    ListData list{36};
    autodesign::SettiSheetData settiData;
    quantity::SuuryouDocs docs;
    lumo::CDataCheck check;
    section::SectionLines lines;
    lumo::TypKekka row;
    KaniInput kani;

    AllKinds()
    {
        settiData.title = QStringLiteral("(現場打ちのり枠)");
        settiData.pattern = {QStringLiteral("2.50"), QStringLiteral("2.50"), QStringLiteral("350.0"), QStringLiteral("30.0")};
        for (int n = 1; n <= 3; ++n)
            for (int c = 0; c <= 17; ++c)
                settiData.rows[size_t(n)][size_t(c + 1)] = QString::number(n * 10 + c);
        settiData.totals = {QStringLiteral("3,102,000"), QStringLiteral("1,837,500"), QStringLiteral("120,000"),
                            QStringLiteral("5,059,500")};
        docs.SuuryouSoukatu = std::make_shared<qost::clsSuuryouCollect>();
        docs.SuuryouSoukatu->Title = QStringLiteral("アンカー工 総括表");
        docs.SuuryouSoukatu->IsPrintOut = true;
        docs.SuuryouSyuukei = std::make_shared<qost::clsSuuryouCollect>();
        docs.SuuryouTendonTyouList = std::make_shared<qost::clsSuuryouList>();
        auto type = docs.SuuryouTendonTyouList->AddNew();
        type->Anctyou = QStringLiteral("L=15.0m");
        type->AncNum = QStringLiteral("12本");
        for (const char* item : {"削孔", "アンカー材料", "グラウト注入", "頭部処理"}) {
            for (auto* t : {docs.SuuryouSoukatu.get(), docs.SuuryouSyuukei.get(), type.get()}) {
                auto i = t->AddNew();
                i->Koumoku = QString::fromUtf8(item);
                i->Kikaku = QStringLiteral("φ135mm");
                i->Tani = QStringLiteral("m");
                i->SuryouString = QStringLiteral("180.0");
                i->Bikou = QStringLiteral("ロス率 K=2.2");
            }
        }
        check.setKataType({true, false, false, true});
        lines.ZahyouCount[0] = 8;
        for (int i = 0; i < 8; ++i)
            lines.Zahyou(i, 0) = {i * 5.0, 20.0 - i * 2.5};
        lines.ZahyouCount[1] = 4;
        lines.TisouDoshitu[0] = 2;
        row.Dansuu = 5;
        row.Kankaku = 2.5f;
        row.Kettei_La = 4.5f;
        kani.r = &row;
        kani.anc = &list.anc;
        kani.stageCount = 5;
        for (int i = 0; i < 5; ++i) {
            kani.freeLength.push_back(7.5 + i);
            kani.anchorLength.push_back(12.0 + i);
            kani.gradient.push_back(25.0);
        }
        kani.anchorageText = QStringLiteral("4.5");
        kani.anchorage = 4.5;
        kani.averageGradient = QStringLiteral("25.00");
        kani.averageMethod = QStringLiteral("単純平均");
        kani.picture = QImage(600, 400, QImage::Format_RGB32);
        kani.picture.fill(Qt::white);
        QPainter p(&kani.picture);
        p.drawLine(0, 300, 600, 100);
    }

    int16_t layOut(::report::ReportEngine& c, int16_t kind)
    {
        const PrintContext ctx = previewContext();
        switch (kind) {
        case KindKaniHoukoku: return PrintKaniHoukoku(c, ctx, kani);
        case KindSettiHanni: return PrintSettiHanni(c, ctx, 1, settiData, true);
        case KindSenteiJyouken: return PrintSenteiJyouken(c, ctx, check, list.anc);
        case KindZahyou: return PrintZahyou(c, ctx, lines);
        case KindKekkaList: return PrintKekkaList(c, ctx, list.in);
        case KindSuuryouSheets: return PrintSuuryouSheets(c, ctx, docs);
        default: return PrintSuuryouIchiran(c, ctx, docs, 0);
        }
    }
};

// Installs a layout and a print sink for one test.
struct PreviewScope {
    std::function<int16_t(::report::ReportEngine&, int16_t)> layout;
    QList<int> printed; // pages of each print
    frmPreview::PreviewLayout oldLayout;
    frmPreview::PrintSink oldSink;

    explicit PreviewScope(std::function<int16_t(::report::ReportEngine&, int16_t)> l) : layout(std::move(l))
    {
        oldLayout = frmPreview::setLayout(
            [this](::report::ReportEngine& c, int16_t kind, int16_t, int16_t, int16_t) { return layout(c, kind); });
        oldSink = frmPreview::setPrintSink(
            [this](const QList<::report::Page>& pages, QWidget*) { printed.append(int(pages.size())); });
    }
    ~PreviewScope()
    {
        frmPreview::setLayout(oldLayout);
        frmPreview::setPrintSink(oldSink);
    }
};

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

TEST(PreviewForm, PicturesOfTheWindowAndFirstPagesOfEachKind)
{
    const QString shots = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    const QString pdfs = qEnvironmentVariable("TV_REPORT_DIR");
    if (shots.isEmpty() && pdfs.isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR / TV_REPORT_DIR not set";
    AllKinds all;
    const bool withAnchorForms = !qEnvironmentVariable("TV_ANCHOR_FORMS").isEmpty();
    const struct {
        int16_t kind;
        const char* name;
    } kinds[] = {{KindKaniHoukoku, "simple-report"}, {KindSettiHanni, "range-sheet"},
                 {KindSenteiJyouken, "selection-conditions"}, {KindZahyou, "coordinate-tables"},
                 {KindKekkaList, "result-list"}, {KindSuuryouSheets, "quantity-sheets"},
                 {KindSuuryouIchiran, "quantity-list"}};
    for (const auto& k : kinds) {
        if (k.kind == KindKaniHoukoku && !withAnchorForms)
            continue;
        ::report::ReportEngine c;
        all.layOut(c, k.kind);
        ASSERT_FALSE(c.pages().isEmpty()) << k.name;
        if (!pdfs.isEmpty()) {
            QDir().mkpath(pdfs);
            EXPECT_TRUE(reportrender::writePdf({c.pages().first()}, pdfs + QStringLiteral("/%1.pdf").arg(QLatin1String(k.name))));
        }
    }
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    PreviewScope scope([&](::report::ReportEngine& c, int16_t kind) { return all.layOut(c, kind); });
    for (const auto& k : kinds) {
        if ((k.kind != KindKekkaList && k.kind != KindKaniHoukoku) || (k.kind == KindKaniHoukoku && !withAnchorForms))
            continue;
        frmPreview w;
        w.setReport(k.kind == KindKekkaList ? 0 : -1, k.kind, 0, 0);
        w.resize(1100, 800);
        w.show();
        w.Form_Load();
        EXPECT_TRUE(w.grab().save(shots + QStringLiteral("/frmPreview-%1.png").arg(QLatin1String(k.name))));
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
