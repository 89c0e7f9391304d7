// The automatic design on the demo project refuses a reaction-structure
// input that its sizing needs, naming it: at "自動計算" before the section
// window opens, at the start of a run (the earlier results stay), and at a
// pattern's "反力体報告書出力" (no result window opens).

#include "demoproject_fixture.h"

#include "main/app/autodesignsession.h"
#include "main/app/frmmainmenu.h"
#include "main/autodesign/patternpricing.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmhanrept.h"
#include "platform/msg/messagebox.h"
#include "reaction/entry/clshanryoku.h"
#include "reaction/forms/kovoformshost.h"
#include "testsupport/drivers.h"

#include "common/vb/vbnum.h"

#include <QAction>

#include <functional>

using namespace tervan;
using namespace tervan::app;

namespace {

const QString NoShape = QStringLiteral("の形状が選択されていません。\r反力体設定の[反力体の選択]より選択して下さい。");

class AutoDesignRequiredInputs : public apptest::DemoProjectFixture {
protected:
    void SetUp() override
    {
        DemoProjectFixture::SetUp();
        kovo::installLibraryForms();
    }
    void TearDown() override
    {
        kovo::uninstallLibraryForms();
        DemoProjectFixture::TearDown();
    }
    // Opens the demo project without going on to the section window.
    void openDemo(frmMainMenu& main)
    {
        main.show();
        dialogs.queue(demo);
        main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
    }
};

QString lastText(const msg::ScriptedResponder& r)
{
    return r.messages().isEmpty() ? QString() : r.messages().last().text;
}

} // namespace

// "自動計算" of the main window: the demo's PUC plate without its shape or
// without the allowable bearing it is checked against is refused before the
// section window opens; a bearing of 0 that is not checked is accepted.
TEST_F(AutoDesignRequiredInputs, AutoDesignButtonRefusesAMissingReactionInput)
{
    struct Case {
        const char* what;
        std::function<void(kovo::typHanInf&)> change;
        bool refused;
        QString text; // the message, or its ending
    };
    const QString bearing = QStringLiteral("地盤の許容支持力が入力されていません。\r[反力体設定]より、地盤の許容支持力の入力を行って下さい。");
    const Case cases[] = {
        {"shape unset", [](kovo::typHanInf& h) { h.Type_PUC[0] = vb::UnsetInteger; }, true, NoShape},
        {"shape outside the list", [](kovo::typHanInf& h) { h.Type_PUC[0] = 3; }, true, NoShape},
        {"bearing 0", [](kovo::typHanInf& h) { h.IsSiji = true; h.Siji = 0; }, true, bearing},
        {"bearing unset", [](kovo::typHanInf& h) { h.IsSiji = true; h.Siji = vb::UnsetSingle; }, true, bearing},
        {"bearing 0 not checked", [](kovo::typHanInf& h) { h.IsSiji = false; h.Siji = 0; }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmMainMenu main;
        openDemo(main);
        prj::ProjectData& p = prj::project();
        ASSERT_EQ(p.gHanInf.Type_Han, 7); // the demo's PUC plate
        c.change(p.gHanInf);
        const kovo::typHanInf before = p.gHanInf;
        boxes.clear();
        ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
        if (c.refused) {
            EXPECT_EQ(main.sectionWindow(), nullptr);
            ASSERT_EQ(boxes.messages().size(), 1);
            EXPECT_TRUE(lastText(boxes).endsWith(c.text)) << lastText(boxes).toStdString();
            EXPECT_EQ(boxes.messages().last().title, QStringLiteral("入力条件エラー"));
            EXPECT_EQ(p.gHanInf.Siji, before.Siji);
            EXPECT_EQ(p.gHanInf.Type_PUC[0], before.Type_PUC[0]);
        } else {
            EXPECT_NE(main.sectionWindow(), nullptr);
            EXPECT_TRUE(boxes.messages().isEmpty()) << lastText(boxes).toStdString();
            if (main.sectionWindow())
                main.sectionWindow()->close();
        }
    }
}

// After a run, the PUC plate's shape goes missing: the pattern's report is
// refused naming it and opens no result window, and a new run is refused
// before it clears the results of the first.
TEST_F(AutoDesignRequiredInputs, PatternWithAMissingInputIsRefusedNamingIt)
{
    frmMainMenu main;
    coordinate_INPUT* w = openSection(main);
    ASSERT_NE(w, nullptr);
    prj::ProjectData& p = prj::project();
    setDemoConditions(p);
    AutoDesignSession session(p, appState(), *w);
    session.engine().ExecAutoCalc();
    autodesign::PriceResultRows();
    ASSERT_TRUE(boxes.messages().isEmpty()) << lastText(boxes).toStdString();
    int k = 4;
    ASSERT_EQ(p.AutoResults.AutoKekka[size_t(k)].ErrNo, 0);
    p.AutoResults.SkipDorEred = 1;
    w->Index_Set(k);

    p.gHanInf.Type_PUC[0] = vb::UnsetInteger;
    HanReptData data;
    autodesign::HanryokuAuto& han = session.hanryoku();
    data.settiHanni = &han.SettiHanni();
    data.ancJoyList = &han.AncJoyList();
    data.kekkaIndex = session.engine().KekkaIndex;
    HanReptHost host;
    host.hanryoku = appState().gHanryoku.get();
    host.pagino = &appState().gPagino;
    host.reportRange = [](kovo::typHanInf& hanInf, const QString& bar, kovo::DataContener& c,
                          pagino::PaginoData* drawing) {
        appState().gHanryoku->ExecCalcFromAuto(hanInf, bar, c, drawing);
    };
    QString resultWindow;
    {
        testsupport::ModalAnswer range([&](QWidget* dlg) {
            ASSERT_TRUE(qobject_cast<frmHanRept*>(dlg));
            testsupport::ModalAnswer result([&](QWidget* res) {
                resultWindow = res->objectName();
                static_cast<QDialog*>(res)->reject();
            });
            testsupport::click(dlg, "CmdHanReportOut");
            static_cast<QDialog*>(dlg)->reject();
        });
        ShowHanRept(&main, p, k, data, host);
        EXPECT_TRUE(range.answered());
    }
    EXPECT_EQ(resultWindow, QString());
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(lastText(boxes).endsWith(NoShape)) << lastText(boxes).toStdString();
    EXPECT_EQ(boxes.messages().last().title, QStringLiteral("入力条件エラー"));

    // A new run: refused with the same message, the first run's rows kept.
    const size_t rows = p.AutoResults.AutoKekka.size();
    const float force = p.AutoResults.AutoKekka[size_t(k)].AncRyoku;
    boxes.clear();
    session.engine().ExecAutoCalc();
    EXPECT_EQ(p.AutoResults.CalcStopFlag, -1);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(lastText(boxes).endsWith(NoShape));
    ASSERT_EQ(p.AutoResults.AutoKekka.size(), rows);
    EXPECT_EQ(p.AutoResults.AutoKekka[size_t(k)].AncRyoku, force);
    EXPECT_EQ(p.AutoResults.AutoKekka[size_t(k)].ErrNo, 0);
}
