// The installation-range window and the quantity hand-over after a real run
// on the demo section: a sound row is shown again, its ranges are listed from
// the engine's records, the ticked range goes into the reaction-structure
// record (the demo's anchors all fall into its upper range), and
// the row fills the quantity conditions with one anchor type per stage.

#include "demoproject_fixture.h"

#include "main/app/autodesignsession.h"
#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/autodesign/patternpricing.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmhanrept.h"
#include "main/quantity/suuryouhandover.h"
#include "common/vb/vbformat.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QAction>
#include <QApplication>
#include <QFile>

using namespace tervan;
using namespace tervan::app;

namespace {

class HanReptWalkthrough : public apptest::DemoProjectFixture {};

} // namespace

TEST_F(HanReptWalkthrough, SoundRowListsItsRangesAndHandsTheTickedRangeAndItsStagesOn)
{
    frmMainMenu main;
    coordinate_INPUT* w = openSection(main);
    ASSERT_NE(w, nullptr);

    prj::ProjectData& p = prj::project();
    setDemoConditions(p);
    AutoDesignSession session(p, appState(), *w);
    session.engine().ExecAutoCalc();
    autodesign::PriceResultRows();
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    boxes.clear();

    // Row 4 is sound; its redisplay leaves its ranges in the sizing step.
    int k = 4;
    ASSERT_EQ(p.AutoResults.AutoKekka[size_t(k)].ErrNo, 0);
    p.AutoResults.SkipDorEred = 1;
    w->Index_Set(k);
    autodesign::HanryokuAuto& han = session.hanryoku();
    const std::vector<int16_t> ranges = han.rangesInUse();
    ASSERT_GE(ranges.size(), 1u);

    HanReptData data;
    data.settiHanni = &han.SettiHanni();
    data.ancJoyList = &han.AncJoyList();
    data.kekkaIndex = session.engine().KekkaIndex;
    data.noriAngle = session.engine().Layout.NoriAngle;
    data.toritukeAngle = session.engine().Layout.ToritukeAngle;
    int kept = 0;
    HanReptHost host;
    host.keepHanInf = [&kept] { ++kept; };
    const int row = ranges.size() >= 2 ? 2 : 1;
    bool listed = false;
    {
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            auto* form = qobject_cast<frmHanRept*>(dlg);
            listed = form && form->sheet().text(2, int(ranges.size())) == QString::number(ranges.size())
                     && form->sheet().text(2, int(ranges.size()) + 1).isEmpty();
            if (row != 1)
                testsupport::clickCell(dlg, "sprdList", 1, row);
            testsupport::click(dlg, "Command4");
        });
        boxes.queue(msg::vbYes);
        ShowHanRept(&main, p, k, data, host);
    }
    EXPECT_TRUE(listed);
    EXPECT_EQ(kept, 1);
    const autodesign::typSettiHanni& chosen = han.SettiHanni()[size_t(row - 1)];
    EXPECT_EQ(p.gHanInf.WakuKeijou(1, 1), chosen.SpanCount);
    EXPECT_EQ(p.gHanInf.DanmenKeijou(1, 1), chosen.HanB);
    EXPECT_FLOAT_EQ(p.gHanInf.SekkeiAnchor, p.AutoResults.AutoKekka[size_t(k)].AncRyoku);
    ASSERT_EQ(boxes.messages().size(), 1u);

    // The same row to the quantity take-off, the project's soil table as it is.
    EXPECT_EQ(quantity::AncSuuryouList(p, k, {}), quantity::SuuryouHandoverOutcome::Filled);
    const int16_t stages = p.AutoResults.AutoKekka[size_t(k)].Dansuu;
    const auto& list = *p.gSuuryouJyouken.AnctyouList;
    ASSERT_EQ(list.count(), stages);
    for (int16_t t = 1; t <= stages; ++t) {
        const auto& item = *list.item(t);
        EXPECT_TRUE(item.AncName.endsWith(QStringLiteral("m タイプ"))) << item.AncName.toStdString();
        EXPECT_EQ(item.AncName, vb::Format(item.AnchorTyou(), QStringLiteral("0.0")) + QStringLiteral("m タイプ"));
    }
    EXPECT_EQ(boxes.messages().size(), 1u);
}
