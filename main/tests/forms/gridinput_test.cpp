// What the user pastes and types into the grids of the section window and
// of the slope-range dialog: every grid found in the windows' object tree
// takes a table of awkward inputs and keeps to its limits table, and the
// section data keeps only what the cells accepted.

#include "main/tests/forms/norimenselect_support.h"

#include "main/app/program.h"
#include "main/forms/sectioninputtabs.h"
#include "main/section/sectionedit.h"
#include "testsupport/gridinput.h"

#include <QClipboard>

using namespace tervan;
using namespace tervan::section;

namespace {

class GridInputSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::InitResources();
        data = std::make_unique<SectionData>();
        colors = DoshituColorDefaults;
        w = std::make_unique<SectionInputTabs>(*data, work, colors, hooks);
        w->resize(520, 640);
        w->show();
        QApplication::processEvents();
    }

    msg::ScriptedResponder responder;
    RecordingSectionHooks hooks;
    std::unique_ptr<SectionData> data;
    RangeEnds work;
    SectionInputTabs::Colors colors{};
    std::unique_ptr<SectionInputTabs> w;
};

using GridInputSlopeRanges = sectiontest::NorimenSelectFixture;

} // namespace

TEST_F(GridInputSection, EveryGridKeepsToItsLimitsTable)
{
    data->Lines.ZahyouCount[KindGround] = 2;
    data->Lines.Zahyou(0, KindGround) = {0, 10};
    data->Lines.Zahyou(1, KindGround) = {20, 5};
    w->ShowZahyouGrid();
    const testsupport::GridCheckResult r = testsupport::checkGridInput(w.get(), responder);
    EXPECT_GE(r.columnsChecked, 2) << r.report();
    EXPECT_TRUE(r.findings.isEmpty()) << r.report();
}

// The pastes that used to reach the ground line: garbage, values beyond the
// Double range, the unset marker and the no-point value.
TEST_F(GridInputSection, PastedGarbageNeverReachesTheGroundLine)
{
    w->setCurrentTab(SectionInputTabs::TabGround);
    w->ShowZahyouGrid();
    grid::SheetModel& sheet = *w->grid(0)->sheet();
    const char* const refused[] = {"abc\t1", "1e400\t5", "nan\t1", "inf\t2", "-1e308\t3", "99999999\t1",
                                   "1\tabc\n2\t1e400"};
    for (const char* text : refused) {
        responder.clear();
        sheet.setActiveCell(1, 1);
        QApplication::clipboard()->setText(QString::fromLatin1(text));
        testsupport::pressKey(w.get(), "vaSpread3_0", Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(data->Lines.ZahyouCount[KindGround], 0) << text;
        EXPECT_TRUE(sheet.text(1, 1).isEmpty()) << text;
        ASSERT_EQ(responder.messages().size(), 1) << text;
        EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("1行目「距離 X(m)」")) ||
                    responder.messages()[0].text.startsWith(QStringLiteral("1行目「標高 Y(m)」")) ||
                    responder.messages()[0].text.startsWith(QStringLiteral("2行目")))
            << responder.messages()[0].text.toStdString();
    }
    // Full-width digits as an input method gives them are numbers.
    responder.clear();
    sheet.setActiveCell(1, 1);
    QApplication::clipboard()->setText(QStringLiteral("１２０\t－５．５\n130\t-6"));
    testsupport::pressKey(w.get(), "vaSpread3_0", Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(responder.messages().isEmpty());
    ASSERT_EQ(data->Lines.ZahyouCount[KindGround], 2);
    EXPECT_EQ(data->Lines.Zahyou(0, KindGround), (typZAHYOU{120, -5.5}));
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("120.000"));
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("-5.500"));
}

TEST_F(GridInputSlopeRanges, APasteTheEndPointsRefuseChangesNothing)
{
    open();
    const SlopeRangesWork before = wk;
    auto* grid = testsupport::find<ui::SheetView>(dlg, QStringLiteral("vaSpread1"));
    const QString x = grid->sheet()->text(1, 1);
    for (const char* text : {"abc", "1e400", "nan", "10000"}) {
        responder.clear();
        grid->sheet()->setActiveCell(1, 1);
        QApplication::clipboard()->setText(QString::fromLatin1(text));
        testsupport::pressKey(dlg, QStringLiteral("vaSpread1"), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid->sheet()->text(1, 1), x) << text;
        EXPECT_TRUE(wk == before) << text;
        ASSERT_EQ(responder.messages().size(), 1) << text;
        EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("「X座標」の「上端点」に")))
            << text << ": " << responder.messages()[0].text.toStdString();
    }
    const testsupport::GridCheckResult r = testsupport::checkGridInput(dlg, responder);
    EXPECT_GE(r.columnsChecked, 1) << r.report();
    EXPECT_TRUE(r.findings.isEmpty()) << r.report();
}
