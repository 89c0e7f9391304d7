// The single slip circle from the slip-surface tab, and the soil classes of
// the strata of a slope-stability file.

#include "main/forms/coordinate_input.h"
#include "main/forms/doshitu_set.h"
#include "main/forms/frmtanenko.h"
#include "main/forms/sectioninputtabs.h"
#include "main/section/tanenko.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace tervan;
using namespace tervan::section;

namespace {

// Opens the section window on the slip-surface tab over a zigzag ground line. Tests go through
// circle(), which plays the user in both dialogs, and then read the stored slip surface through
// lines().
struct SingleCircleWindow : ::testing::Test {
    prj::ProjectData p;
    std::array<int32_t, 11> colors = DoshituColorDefaults;
    msg::ScriptedResponder boxes;
    std::unique_ptr<coordinate_INPUT> w;
    // Answers the second dialog. It is a member because it is created inside the first dialog's
    // handler and still has to be there after that handler returns.
    std::unique_ptr<testsupport::ModalAnswer> list;
    bool listShown = false;

    void SetUp() override
    {
        w = std::make_unique<coordinate_INPUT>(p, colors, SectionWindowHost{});
        // A ground line in a zigzag: a circle below its middle crosses each
        // of its four pieces once.
        const typZAHYOU ground[] = {{0, 10}, {10, 0}, {20, 10}, {30, 0}, {40, 10}};
        p.Section.Lines.ZahyouCount[KindGround] = 5;
        for (int i = 0; i < 5; ++i)
            p.Section.Lines.Zahyou(i, KindGround) = ground[i];
        w->Open(false, false, false);
        w->inputTabs()->setCurrentTab(SectionInputTabs::TabSlip);
    }

    // Presses "単円弧の設定", types the circle and confirms; the arc list,
    // when it comes, is answered with row (0 = cancel).
    void circle(const QString& x, const QString& y, const QString& r, int row = 0)
    {
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            EXPECT_EQ(dlg->objectName(), QStringLiteral("frmTanenko"));
            testsupport::enter(dlg, "imNumber1_0", x);
            testsupport::enter(dlg, "imNumber1_1", y);
            testsupport::enter(dlg, "imNumber1_2", r);
            // The arc list opens while Command1 is being handled, so its answer must be waiting
            // before that click. With a circle that misses the ground the list never opens and
            // this handler stays unused.
            list = std::make_unique<testsupport::ModalAnswer>([this, row](QWidget* d) {
                EXPECT_EQ(d->objectName(), QStringLiteral("frmTanenkoList"));
                auto* grid = testsupport::find<ui::SheetView>(d, QStringLiteral("SprdSuberi"));
                // Four crossings pair up into two arcs, one per row; column 0 holds the row's
                // name.
                EXPECT_EQ(grid->sheet()->rowCount(), 2);
                EXPECT_EQ(grid->sheet()->text(0, 2), QStringLiteral("円弧2"));
                if (row == 0) {
                    testsupport::click(d, "CancelButton");
                    return;
                }
                grid->sheet()->setActiveCell(1, row);
                testsupport::click(d, "OKButton");
            });
            testsupport::click(dlg, "Command1");
        });
        ASSERT_TRUE(testsupport::click(w.get(), "CmdTanenko"));
        // Read before the reset, which drops the answer so that a handler left unused cannot catch
        // a dialog of a later call.
        listShown = list && list->answered();
        list.reset();
    }

    const SectionLines& lines() const { return p.Section.Lines; }
};

bool onCircle(const typZAHYOU& pt, double cx, double cy, double r)
{
    return std::abs(std::hypot(pt.X - cx, pt.Y - cy) - r) < 1e-3; // points kept to the millimetre
}

} // namespace

TEST_F(SingleCircleWindow, FourCrossingsLetTheUserChooseTheArc)
{
    // The peak (20, 10) is 15 from the centre and outside the circle; the valleys (10, 0) and (30,
    // 0) are about 11.18 away and just inside. Each piece is therefore cut once, near x = 9.76,
    // 15.64, 24.36 and 30.24. Row 2 is the arc from 24.36 to 30.24.
    circle("20", "-5", "11.5", 2);
    ASSERT_TRUE(listShown);
    // The surface is kept as three points on the circle, with the arc's ends at index 0 and 2.
    ASSERT_EQ(lines().ZahyouCount[KindSlip], 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(onCircle(lines().Zahyou(i, KindSlip), 20, -5, 11.5)) << i;
        EXPECT_EQ(lines().SuberimenKeijyou[size_t(i)], ShapeCircleE);
    }
    // The second arc runs over the last two pieces of the ground line.
    EXPECT_GT(lines().Zahyou(0, KindSlip).X, 20);
    EXPECT_GT(lines().Zahyou(2, KindSlip).X, 30);
    // The typed circle is kept as centre X, centre Y and radius, in the order of the dialog's
    // boxes.
    EXPECT_EQ(p.Section.TanenkoData, (TanenkoArray{20, -5, 11.5}));

    auto* grid = testsupport::find<ui::SheetView>(w.get(), QStringLiteral("vaSpread3_1"));
    EXPECT_EQ(grid->sheet()->text(3, 3), QStringLiteral("円E"));

    // Cancel in the list leaves no slip surface.
    circle("20", "-5", "11.5", 0);
    // The three points of the first call are gone as well: a cancelled choice does not bring the
    // earlier surface back.
    EXPECT_EQ(lines().ZahyouCount[KindSlip], 0);
}

TEST_F(SingleCircleWindow, ACircleThatMissesTheGroundSaysSoAndAnEmptyBoxSearchesNothing)
{
    // The lowest point of this circle is at y = 49, far above the highest ground at y = 10, so
    // there is no crossing.
    circle("20", "50", "1");
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("すべり面が決定しませんでした。")));
    EXPECT_TRUE(boxes.messages()[0].text.endsWith(QStringLiteral("[単円弧の設定]を見直して下さい。")));
    EXPECT_EQ(lines().ZahyouCount[KindSlip], 0);
    // The circle is stored even though it found no surface, which lets the dialog offer it again
    // for correction.
    EXPECT_EQ(p.Section.TanenkoData, (TanenkoArray{20, 50, 1}));

    // The dialog comes back with the last circle; an emptied box is unset.
    boxes.clear();
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(testsupport::find<QLineEdit>(dlg, QStringLiteral("imNumber1_1"))->text(), QStringLiteral("50.000"));
        testsupport::pressKey(dlg, "imNumber1_2", Qt::Key_Delete);
        testsupport::click(dlg, "Command1");
    });
    ASSERT_TRUE(testsupport::click(w.get(), "CmdTanenko"));
    // An empty radius is stored as the unset value and not as 0. With it no search takes place, so
    // the message about a missing surface does not appear either.
    EXPECT_EQ(p.Section.TanenkoData[2], vb::UnsetDouble);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// Only five strata are named, but the lines hold twenty soil classes. The two ways out of the
// dialog treat the other fifteen differently, which is what the loops over all twenty check.
TEST(SoilClassDialog, OkWritesEveryStratumAndCancelLeavesTheListedOnesUnset)
{
    SectionLines lines;
    lines.TisouDoshitu.fill(4);
    const QStringList names = {"盛土", "粘土", "砂", "礫", "岩"};
    testsupport::ModalAnswer ok([](QWidget* dlg) {
        auto* d = static_cast<Doshitu_Set*>(dlg);
        // The list starts at not set although the stratum holds class 4: the dialog does not show
        // the old classes.
        EXPECT_EQ(d->listOf(1)->currentText(), QStringLiteral("未設定"));
        EXPECT_EQ(d->listOf(1)->count(), 11);
        d->listOf(2)->setCurrentIndex(3); // 砂質土
        testsupport::click(dlg, "OKButton");
    });
    EXPECT_EQ(Doshitu_Set::ShowForm(names, lines), -1);
    // listOf counts strata from 1 and the array from 0, so the choice made for stratum 2 is found
    // at index 1. The rest becomes 0, including strata 6 to 20, which had no name.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(lines.TisouDoshitu[size_t(i)], i == 1 ? 3 : 0) << i;

    lines.TisouDoshitu.fill(4);
    testsupport::ModalAnswer cancel([](QWidget* dlg) { testsupport::click(dlg, "CancelButton"); });
    EXPECT_EQ(Doshitu_Set::ShowForm(names, lines), 0);
    // Cancel sets the five named strata to 0 and leaves the old class 4 in the others.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(lines.TisouDoshitu[size_t(i)], i < 5 ? 0 : 4) << i;
}
