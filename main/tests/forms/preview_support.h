/*
 * Builds fixed sample inputs and feeds them to the report printing functions, either straight into
 * an engine or through the preview window. AllKinds holds the inputs and picks the printing
 * function by kind, while ListData supplies the list rows and is also usable alone with a chosen
 * row count. PreviewScope routes the window's layout calls to a test's callable and records page
 * counts in place of printing. The inputs point into their own structs, and the installed
 * callbacks point at the scope, so these objects have to stay where they were built while in use.
 */
#pragma once
// The preview window's rig: every report kind laid out on made-up data and a
// scope that installs the layout and a print sink. Used by the window's tests
// and its pictures.

#include "main/app/previewreports.h"
#include "main/forms/frmpreview.h"
#include "main/report/preview.h"
#include "main/report/printstate.h"
#include "main/report/zahyouprint.h"

#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/ancinf.h"
#include "anchor/result/typkekka.h"
#include "cost/engine/suuryou.h"
#include "main/quantity/suuryoudocs.h"
#include "main/section/sectiondata.h"
#include "testsupport/datatree.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

namespace pvw {

using namespace tervan;
using namespace tervan::preview;

inline PrintContext previewContext()
{
    PrintContext ctx;
    ctx.formFolder = testsupport::deliveredFolder() + QStringLiteral("/ZudoviRude/");
    // With the variable unset this is just "/", so callers check the variable before they lay out
    // the simple report.
    ctx.anchorForms = qEnvironmentVariable("TV_ANCHOR_FORMS") + QLatin1Char('/');
    return ctx;
}

// A result list of n rows.
struct ListData {
    lumo::typANCINF anc;
    autodesign::KekkaPrintTable cells;
    // Points at cells and anc of this same object; a copied ListData would still read the
    // original's data.
    KekkaListInput in;

    explicit ListData(int n)
    {
        anc.strDistName = QStringLiteral("○○地区");
        anc.strLineName = QStringLiteral("No.12 測線");
        cells.columns = 31;
        cells.rows = n;
        // Stored column by column with a stride of n + 1, columns 0 to 31. For n = 3, column 2 of
        // row 1 is at 2 * 4 + 1 = 9. The extra last row stays empty.
        cells.texts.assign(size_t(32) * size_t(n + 1), QString());
        const auto set = [&](int col, int row, const QString& t) {
            cells.texts[size_t(col) * size_t(n + 1) + size_t(row)] = t;
        };
        // Columns not set here stay empty strings. Column 18 starts at 1646500, the sum of columns
        // 15 and 17, and grows by 1000 a row so that rows can be told apart.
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
    // 36 rows run to three pages, which the paging test relies on.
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
        // Row and column 0 are not filled. Each value shows its origin: n = 2, c = 5 puts "25"
        // into rows[2][6].
        for (int n = 1; n <= 3; ++n)
            for (int c = 0; c <= 17; ++c)
                settiData.rows[size_t(n)][size_t(c + 1)] = QString::number(n * 10 + c);
        // The first three add up to the fourth. The first two are three times the list's columns
        // 15 and 17, matching the three rows above.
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
            // The same four items go into all three collections. The raw pointers are only
            // borrowed; docs and type keep ownership.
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
        // Runs from (0, 20) down to (35, 2.5). The count has to match the points written.
        for (int i = 0; i < 8; ++i)
            lines.Zahyou(i, 0) = {i * 5.0, 20.0 - i * 2.5};
        lines.ZahyouCount[1] = 4;
        lines.TisouDoshitu[0] = 2;
        row.Dansuu = 5;
        row.Kankaku = 2.5f;
        row.Kettei_La = 4.5f;
        kani.r = &row;
        kani.anc = &list.anc;
        // Has to agree with row.Dansuu and with the length of the three lists filled below. Each
        // anchorLength exceeds its freeLength by 4.5, the anchorage given further down.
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
        // A new QImage has undefined pixels, so it is filled before the line is drawn.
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
        // Takes KindSuuryouIchiran and also any kind without a case, so a new kind needs its own
        // case or it silently lays out this list.
        default: return PrintSuuryouIchiran(c, ctx, docs, 0);
        }
    }
};

// Installs a layout and a print sink for one test.
struct PreviewScope {
    // Looked up at each layout call, so a test may assign another callable while the scope is
    // alive.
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
    // Puts back what was installed before, so nested scopes have to end in reverse order.
    ~PreviewScope()
    {
        frmPreview::setLayout(oldLayout);
        frmPreview::setPrintSink(oldSink);
    }
};

} // namespace pvw
