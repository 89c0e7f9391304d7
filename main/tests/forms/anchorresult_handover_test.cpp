// アンカー工計算's result form handing its result to the reaction-structure
// calculation when the reaction structure lacks an input the calculation
// needs: the refusal comes while the result form is open, and the result
// ticked and the free length typed there are still shown.

#include "main/tests/appfixture.h"
#include "main/tests/forms/whenmodal.h"

#include "anchor/entry/resultwindow.h"
#include "anchor/forms/anchorformshost.h"
#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/gaisanhost.h"
#include "main/app/program.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <memory>

using namespace tervan;
using namespace tervan::app;

namespace {

class AnchorResultHandover : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("ZudoviRude")));
        source = qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral(".")) +
                 QStringLiteral("/tests/data/section-demo.qv13");
        demo = file(QStringLiteral("section-demo.qv13"));
        InitResources();
        InstallGaisanHost();
    }

    QString source;
    QString demo;
    msg::ScriptedResponder boxes;
    ScriptedFileDialogs dialogs;
};

} // namespace

// The demo project with 反力体設定's bearing capacity chosen but left empty:
// アンカー工計算 with a, m, α and θ typed → 計算, the first result ticked and Lf 8 typed, then
// 反力体計算へ. The missing bearing capacity is named at once, no hand-over
// dialog opens, and the result form stays with its tick and Lf 8.
TEST_F(AnchorResultHandover, AMissingBearingCapacityIsRefusedBeforeTheResultFormCloses)
{
    frmMainMenu main;
    main.show();
    QFile::remove(demo);
    ASSERT_TRUE(QFile::copy(source, demo)) << source.toStdString();
    dialogs.queue(demo);
    main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
    prj::project().gHanInf.IsSiji = true;
    prj::project().gHanInf.Siji = 0;
    ASSERT_TRUE(testsupport::enter(&main, "imNumAnchor", "300.0"));
    boxes.clear();
    lumo::installLibraryForms();
    const std::shared_ptr<void> uninstall(nullptr, [](void*) {
        lumo::setResultWindow(nullptr);
        lumo::uninstallAnchorForms();
    });

    struct Seen {
        bool formOpen = false;
        QString tick;
        QString freeLength;
        QStringList messages;
    } after;
    bool handoverShown = false;
    int resultsShown = 0;
    QPointer<QWidget> results;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == results || w->objectName() != QLatin1String("cdlgResult") || !w->isVisible())
            return;
        results = w;
        ++resultsShown;
        testsupport::clickCell(w, QStringLiteral("sprRes"), 1, 1);
        testsupport::typeCell(w, QStringLiteral("sprRes"), 9, 1, QStringLiteral("8"));
        testsupport::click(w, "cmdCal");
        QApplication::processEvents();
        after.formOpen = w->isVisible();
        const grid::SheetModel& s = *testsupport::find<ui::SheetView>(w, QStringLiteral("sprRes"))->sheet();
        after.tick = s.text(1, 1);
        after.freeLength = s.text(9, 1);
        for (const auto& m : boxes.messages())
            after.messages << m.text;
        if (w->isVisible())
            testsupport::click(w, "cmdEnd");
    });
    poll.start();
    apptest::WhenModal handover("cdlgOppCal", [&handoverShown](QWidget* d) {
        handoverShown = true;
        testsupport::click(d, "OKButton"); // 代入
    });
    apptest::WhenModal calc("frmAnchorCalc", [](QWidget* d) {
        for (const auto& [box, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"imNSuiheiKankaku", "2.50"}, {"imNDan", "5"}, {"imNAncKeikaku_0", "20.0"},
                 {"imNAncKeikaku_1", "40.0"}, {"imNAncKeikaku_2", "5.0"}, {"imNKoubai", "25.00"}})
            testsupport::enter(d, QLatin1String(box), QLatin1String(text));
        testsupport::click(d, "cmdButton_2");
        testsupport::click(d, "cmdButton_0");
    });
    ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_2"));
    ASSERT_TRUE(calc.done());
    for (const auto& m : boxes.messages())
        SCOPED_TRACE(m.text.toStdString());
    ASSERT_EQ(resultsShown, 1) << (boxes.messages().isEmpty() ? std::string() : boxes.messages()[0].text.toStdString());
    EXPECT_FALSE(handoverShown);
    EXPECT_TRUE(after.formOpen);
    EXPECT_EQ(after.tick, QStringLiteral("1"));
    EXPECT_EQ(after.freeLength, QStringLiteral("8.00"));
    EXPECT_EQ(after.messages,
              QStringList{QStringLiteral("地盤の許容支持力が入力されていません。\r[反力体設定]より、地盤の許容支持力の入力を行って下さい。")});
}
