// From the cost settings to the printed 総括表, through the windows a person
// works: the conditions window chooses the assembly of the tendons, the
// drilling-length window passes the rows on, the summary window shows the
// estimate of a KTB anchor on the delivered cost files, and its preview
// shows the printed table. The labels of the chosen assembly and every
// amount, on screen and on paper, must be those of the cost lines the
// estimate left.

#include "../cost_support.h"

#include "cost/engine/coststate.h"
#include "cost/entry/clsfrmout.h"
#include "cost/entry/clsfrmset.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/frmpreview.h"
#include "cost/records/condchoice.h"

#include "common/vb/vbformat.h"
#include "platform/report/page.h"
#include "testsupport/drivers.h"
#include "ui/pageview.h"
#include "ui/sheetview.h"

#include <QLabel>

#include <memory>

namespace qost {

namespace {

class SummaryRoad : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(QStringLiteral("Bugakari.b130"));
        copyDefault(QStringLiteral("Tanka.t131"));
        ASSERT_TRUE(tree_.copyDelivered(QStringLiteral("DorEred/Form")));
        installCostForms();
    }
    void TearDown() override
    {
        uninstallCostForms();
        CostFixture::TearDown();
    }

    // One stage of ten KTB12.7-4 anchors, 6 m soil and 4 m soft rock drilled.
    static typCOND_ANC ktbRow()
    {
        typCOND_ANC a;
        a.intNo = 4;
        a.intStdd1 = 1;
        a.intStdd2 = 2;
        a.intStrandNum = 4;
        a.intDigFAI = 115;
        a.sglPlateThick = 0.019f;
        a.sglPlateL = 0.25f;
        a.sglRestL = 1.0f;
        a.sglFixL = 3.0f;
        a.sglFreeL = 8.0f;
        a.sglFrameThick = 0.5f;
        a.usrDigL.sglLength[3] = 6.0f;
        a.usrDigL.sglLength[8] = 4.0f;
        a.usrComm.bytIsWork = 1;
        a.usrComm.sglAncNum = 10.0f;
        a.usrComm.sglHorzSpace = 2.5f;
        a.usrComm.sglVertSpace = 2.5f;
        a.usrComm.sglTd = {11.9f, 116.7f};
        a.usrComm.intSekouDan = 1;
        a.intAncTaiGeo = 8;
        a.AshibaArea = 3.0;
        return a;
    }
};

// One row of the table: the work's name, its amount and its remark.
struct RoadRow {
    QString name;
    QString amount;
    QString remark;
    bool operator==(const RoadRow&) const = default;
};

std::ostream& operator<<(std::ostream& os, const RoadRow& r)
{
    return os << r.name.toStdString() << " | " << r.amount.toStdString() << " | " << r.remark.toStdString();
}

// What the summary window shows and what its preview prints.
struct RoadSeen {
    QString title;
    QString rateSource;
    std::vector<RoadRow> screen;
    QString paperTitle;
    QString paperSubTitle;
    std::vector<RoadRow> paper;
};

void readRoadSummary(QWidget* w, RoadSeen& seen)
{
    seen.title = testsupport::find<QLabel>(w, QStringLiteral("lbl"))->text();
    seen.rateSource = testsupport::find<QLabel>(w, QStringLiteral("lblBugaRef"))->text();
    const grid::SheetModel& s = *testsupport::find<ui::SheetView>(w, QStringLiteral("sprSou1"))->sheet();
    for (int r = 1; r <= s.rowCount(); ++r)
        seen.screen.push_back({s.text(2, r), s.text(7, r), s.text(11, r)});
}

void readRoadPreview(QWidget* w, RoadSeen& seen)
{
    auto* preview = qobject_cast<frmPreview*>(w);
    ASSERT_TRUE(preview);
    ui::PageView* view = preview->viewer();
    for (int p = 1; p <= view->pageCount(); ++p) {
        view->setCurrentPage(p);
        for (const ::report::PageBlock& b : view->page().blocks) {
            QMap<QString, QString> f;
            for (const ::report::BlockField& field : b.fields)
                if (field.filled)
                    f.insert(field.name, field.value);
            if (f.contains(QStringLiteral("TITLE"))) {
                seen.paperTitle = f.value(QStringLiteral("TITLE"));
                seen.paperSubTitle = f.value(QStringLiteral("SUBTITLE"));
            }
            if (f.contains(QStringLiteral("NAME_1")))
                seen.paper.push_back({f.value(QStringLiteral("NAME_1")), f.value(QStringLiteral("PRICE_1")).trimmed(),
                                      f.value(QStringLiteral("MEMO_1"))});
        }
    }
}

} // namespace

TEST_F(SummaryRoad, TheChosenAssemblyLabelsTheSummaryOnScreenAndOnPaper)
{
    struct Case {
        const char* option;
        uint8_t assembly;
        const char* rateSource;
    };
    const Case cases[] = {
        {"OptKumitate_1", 1, "歩掛:国土交通省積算基準 (工場組立加工品)"},
        {"OptKumitate_0", 0, "歩掛:国土交通省積算基準 (現場組立加工品)"},
    };
    std::vector<int32_t> totals;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // The cost settings, from the other assembly to the one chosen.
        typCOND_CHOICE start;
        FillDefaultCondChoice(start, false);
        start.strFileNameT = QStringLiteral("Tanka.t131");
        start.strFileNameB = QStringLiteral("Bugakari.b130");
        start.bytAssembleType = c.assembly == 1 ? 0 : 1;
        start.IsIsetu = false;
        start.IsAshiba = false;
        clsFrmSet settings;
        settings.SetCondChoice(start);
        settings.SetCondAnclist({typCOND_ANCLIST{}}, {typCOND_ANCLIST{}});
        testsupport::ModalAnswer choose([&](QWidget* form) {
            testsupport::click(form, QString::fromUtf8(c.option));
            testsupport::click(form, QStringLiteral("OKButton"));
            if (form->isVisible()) // refused: a failure, not a wait
                testsupport::click(form, QStringLiteral("CancelButton"));
        });
        ASSERT_EQ(settings.Jouken_Show(), 1);
        const typCOND_CHOICE choice = settings.GetCondChoice();
        ASSERT_EQ(choice.bytAssembleType, c.assembly);

        // What an earlier estimate left must not decide the labels.
        state().assemblyType = c.assembly == 1 ? 0 : 1;
        typCOND_COMM comm;
        comm.bytBroadKind = 0;
        comm.bytSI = 1;
        comm.intStepNumAnc = 1;
        comm.intStepNo = 1;
        AncRows anc(2);
        anc[1] = ktbRow();
        FrameRows frame(2);

        // The drilling lengths go on as the rows hold them; the summary opens
        // next, and its preview after it.
        RoadSeen seen;
        std::unique_ptr<testsupport::ModalAnswer> summary;
        std::unique_ptr<testsupport::ModalAnswer> preview;
        testsupport::ModalAnswer lengths([&](QWidget* digL) {
            summary = std::make_unique<testsupport::ModalAnswer>([&](QWidget* w) {
                readRoadSummary(w, seen);
                preview = std::make_unique<testsupport::ModalAnswer>([&](QWidget* p) {
                    readRoadPreview(p, seen);
                    p->close();
                });
                testsupport::click(w, QStringLiteral("Command11"));
                testsupport::click(w, QStringLiteral("Command3"));
            });
            testsupport::click(digL, QStringLiteral("cmdOK"));
            if (digL->isVisible())
                testsupport::click(digL, QStringLiteral("cmdCancel"));
        });
        clsFrmOut out;
        const typDEVO_RESULT result = out.Soukatsu_Show(choice, comm, anc, frame);
        ASSERT_TRUE(lengths.answered());
        ASSERT_TRUE(summary && summary->answered());
        ASSERT_TRUE(preview && preview->answered());
        EXPECT_EQ(result.bytDevoKind, 1);
        totals.push_back(result.lngSumAnc);

        // The cost lines the estimate left: the general lines of the stage.
        const AmountColPtr lines = out.objAmountCol();
        ASSERT_TRUE(lines);
        std::vector<RoadRow> expected;
        for (int16_t g = 1; g <= lines->GeneCount(1); ++g) {
            const AmountPtr line = lines->SearchItem(1, g, 0, 0);
            ASSERT_TRUE(line);
            expected.push_back({line->strName, vb::Format(line->lngKingaku, QStringLiteral("#,##0")), line->strBikou});
        }
        ASSERT_GE(expected.size(), 3u);
        EXPECT_EQ(expected.back().amount, vb::Format(result.lngSumAnc, QStringLiteral("#,##0")));

        EXPECT_EQ(seen.title, QStringLiteral("アンカー工"));
        EXPECT_EQ(seen.rateSource, QString::fromUtf8(c.rateSource));
        EXPECT_EQ(seen.screen, expected);
        EXPECT_EQ(seen.paperTitle, QStringLiteral("アンカー工  総括表"));
        EXPECT_EQ(seen.paperSubTitle, state().devoSubTitle);
        EXPECT_FALSE(seen.paperSubTitle.isEmpty());
        EXPECT_EQ(seen.paper, expected);
    }
    // The assembly is priced, not only named.
    EXPECT_NE(totals[0], totals[1]);
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

} // namespace qost
