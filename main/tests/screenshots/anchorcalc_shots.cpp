// The dialog "アンカー工計算" as a person sees it: written as PNG into the
// folder TV_SCREENSHOT_DIR names (the screenshots target of the build).

#include "main/tests/appfixture.h"
#include "main/tests/forms/anchorcalc_support.h"

#include "main/app/program.h"
#include "main/forms/frmanchorcalc.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <memory>

using namespace tervan;

namespace {
class AnchorCalcScreenshots : public apptest::AppFixture {};
} // namespace

TEST_F(AnchorCalcScreenshots, TheDialogWithAFixedDrillingDiameter)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    app::InitResources();
    QDir().mkpath(folder);
    anchorcalctest::completeLayout(prj::project().gAncInf);
    prj::project().gAncInf.intGSakukouType = 1;
    prj::project().gAncInf.intGSakukou = 135;
    auto dlg = std::make_unique<frmAnchorCalc>(prj::project(), *app::appState().gAnchor, int16_t(8));
    dlg->show();
    dlg->adjustSize();
    QApplication::processEvents();
    EXPECT_TRUE(dlg->grab().save(folder + QStringLiteral("/frmAnchorCalc.png")));
}
