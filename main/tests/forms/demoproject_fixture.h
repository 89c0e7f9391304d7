#pragma once
// The demo project (tests/data/section-demo.qv13) copied into the test's
// program folder, opened from the File menu with the section window of
// "自動計算", and the design ranges a user sets for it in the conditions
// form. Used by the tests that run the automatic design on the demo.

#include "main/tests/appfixture.h"

#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/forms/coordinate_input.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QAction>
#include <QFile>

namespace tervan::apptest {

class DemoProjectFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        const QString source = qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral("."))
                               + QStringLiteral("/tests/data/section-demo.qv13");
        demo = file(QStringLiteral("section-demo.qv13"));
        ASSERT_TRUE(QFile::copy(source, demo)) << source.toStdString();
    }

    // Opens the demo from the File menu and the section window from
    // "自動計算"; nullptr when either does not open.
    coordinate_INPUT* openSection(app::frmMainMenu& main)
    {
        main.show();
        dialogs.queue(demo);
        auto* open = main.findChild<QAction*>(QStringLiteral("mnuFileX_1"));
        if (!open)
            return nullptr;
        open->trigger();
        if (!testsupport::click(&main, "cmdAnchor_0"))
            return nullptr;
        return main.sectionWindow();
    }

    // What the conditions form writes for the demo runs: the ranges and the
    // required force.
    static void setDemoConditions(prj::ProjectData& p)
    {
        p.Auto.AutoSuihei = {2.0, 3.0, 0.5};
        p.Auto.AutoDansu = {3, 5, 1};
        p.Auto.AutoKeikaku = {30, 30, 5};
        p.gAncInf.sngGRest = {30.0f, 300.0f};
    }

    QString demo;
    msg::ScriptedResponder boxes;
    app::ScriptedFileDialogs dialogs;
};

} // namespace tervan::apptest
