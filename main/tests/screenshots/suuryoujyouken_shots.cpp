// With TV_SCREENSHOT_DIR set, the quantity conditions window (three anchor
// types, the reaction-structure kind frame of its method), the merge
// confirmation and the soil-class dialog are written there.

#include "main/forms/dlgsuuryoudoshitsu.h"
#include "main/forms/dlgsuuryoutougou.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/project/projectdata.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/drivers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

using namespace tervan;

namespace {

// Returns false when the folder variable is empty and when the picture can't be saved, so the
// callers' EXPECT_TRUE also catches a failed write.
bool qtyShot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return false;
    QDir().mkpath(folder);
    // Handles the pending show, layout and paint events first, so that the grab takes the window
    // in its settled state.
    QApplication::processEvents();
    return w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

quantity::CDataSuuryouJyouken qtyShotConditions()
{
    quantity::CDataSuuryouJyouken q;
    q.KouzaiIndex = 1;
    q.KouhouIndex = 6;
    q.KikakuIndex = 1;
    q.YobinaIndex = 3;
    q.HanryokuType = 2;
    q.Td = 412.5f;
    q.yotyou = 1.25;
    q.La = 4.5;
    q.Fai = 135;
    q.PlateHaba = 250;
    q.PlateAtusa = 28;
    q.Sakukoutype = 1;
    q.KumitateType = 1;
    q.TeityakuMethodType = 0;
    q.Isetu = 6;
    q.Ashiba = 320;
    const double lengths[3][3] = {{3.5, 4.0, 4.5}, {4.0, 4.5, 5.5}, {3.0, 5.5, 6.0}};
    // Type i gets 6 + 2i anchors (6, 8, 10). Its drilling list has five slots, of which the third
    // and fifth stay unset. The name carries the total length: for i = 0, 0.5 + 1.25 + 3.5 + 4.0 +
    // 4.5 gives "13.75m タイプ". The 0.5 and 1.25 repeat HanPlateAtusa and yotyou, so they have to
    // change together.
    for (int i = 0; i < 3; ++i) {
        auto t = q.AnctyouList->AddNew();
        t->AncHonsuu = int16_t(6 + 2 * i);
        t->HanPlateAtusa = 0.5;
        t->setSakukouList({lengths[i][0], lengths[i][1], vb::UnsetDouble, lengths[i][2], vb::UnsetDouble});
        t->AncName = QStringLiteral("%1m タイプ").arg(0.5 + 1.25 + lengths[i][0] + lengths[i][1] + lengths[i][2], 0, 'f', 2);
    }
    // The list counts from 1, so item 3 is the last of the types added above.
    q.AnctyouList->item(3)->Bikou = QStringLiteral("上段");
    return q;
}

} // namespace

TEST(SuuryouScreenshots, ConditionsMergeAndSoilClasses)
{
    // Skips before the data tree is copied, so a run without the variable does no file work.
    if (qEnvironmentVariable("TV_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    testsupport::DataTree tree;
    ASSERT_TRUE(tree.copyDelivered(QStringLiteral("AnchorData/Default"), QStringLiteral("AnchorData/AncDB01")));
    paths::setProgramFolderForTests(tree.root().chopped(1));
    msg::ScriptedResponder boxes;
    {
        frmSuuryouJyouken w(qtyShotConditions());
        w.show();
        // isVisible is true only once the window itself is shown, so this check has to follow
        // show().
        EXPECT_TRUE(testsupport::find<QWidget>(&w, "FrameKTB")->isVisible());
        EXPECT_TRUE(qtyShot(&w, QStringLiteral("frmSuuryouJyouken")));
    }
    {
        quantity::CDataAncTyouList selected;
        const auto row = [&](const char* name, int16_t count, double t, double a, double b, double d) {
            auto item = selected.AddNew();
            item->AncName = QString::fromUtf8(name);
            item->AncHonsuu = count;
            item->HanPlateAtusa = t;
            item->setSakukouList({a, b, vb::UnsetDouble, d, vb::UnsetDouble});
        };
        // Both rows add up to 10.0 m: 0.4 + 3.3 + 3.3 + 3.0 and 0.3 + 3.2 + 3.2 + 3.3. The merged
        // row below keeps that sum with 0.3 + 3.3 + 3.2 + 3.2, and its count 3 is 1 + 2.
        row("10.0m A", 1, 0.4, 3.3, 3.3, 3.0);
        row("10.0m B", 2, 0.3, 3.2, 3.2, 3.3);
        quantity::CDataAncTyouList merged;
        auto m = merged.AddNew();
        m->AncName = QStringLiteral("10.0m A");
        m->AncHonsuu = 3;
        m->HanPlateAtusa = 0.3;
        m->setSakukouList({3.3, 3.2, vb::UnsetDouble, 3.2, vb::UnsetDouble});
        DlgSuuryouTougou dlg(10.0, QStringLiteral("11.25"), selected, merged);
        dlg.show();
        EXPECT_TRUE(qtyShot(&dlg, QStringLiteral("DlgSuuryouTougou")));
    }
    {
        // Four rows for three anchors: the rows are filled from index 1, and row 0 keeps its
        // initial values.
        qost::AncRows rows(4);
        const float lengths[3][4] = {{3.2f, 2.5f, 0, 4.0f}, {2.8f, 3.1f, 1.5f, 4.0f}, {1.5f, 0, 2.0f, 6.5f}};
        const int codes[4] = {2, 5, 7, 8};
        for (int i = 1; i <= 3; ++i) {
            for (int k = 0; k < 4; ++k)
                rows[size_t(i)].usrDigL.sglLength[size_t(codes[k])] = lengths[i - 1][k];
        }
        DlgSuuryouDoshitsu::SoilClassTable table{};
        prj::SetDefaultQtySoilClasses(table);
        DlgSuuryouDoshitsu dlg(rows, 3, table);
        dlg.show();
        EXPECT_TRUE(qtyShot(&dlg, QStringLiteral("DlgSuuryouDoshitsu")));
    }
    // Replaces the path into this test's own tree, which would otherwise stay set for tests run
    // later in the process.
    paths::setProgramFolderForTests(QString());
}
