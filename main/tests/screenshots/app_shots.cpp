// Pictures of the main window and its small dialogs as a person sees them,
// written as PNG into the folder TV_SCREENSHOT_DIR names (the screenshots
// target of the build).

#include "main/tests/appfixture.h"

#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "main/forms/dlgversion.h"
#include "main/forms/frmh4.h"
#include "main/forms/frminputshiji.h"
#include "main/forms/frmset.h"
#include "main/forms/frmsort.h"
#include "main/forms/notedialogs.h"

#include "testsupport/drivers.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

using namespace tervan;

namespace {

class AppScreenshots : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
        if (folder.isEmpty())
            GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
        AppFixture::SetUp();
        app::InitResources();
        QDir().mkpath(folder);
    }

    void shoot(QWidget& w, const QString& name)
    {
        w.show();
        w.adjustSize();
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    QString folder;
};

} // namespace

TEST_F(AppScreenshots, MainWindowAndDialogs)
{
    app::frmMainMenu w;
    testsupport::type(&w, "imTxtGenba_0", QStringLiteral("北斜面地区"));
    testsupport::type(&w, "imTxtGenba_1", QStringLiteral("No.3 測線"));
    testsupport::type(&w, "imTxtGenba_2", QStringLiteral("地すべり対策工"));
    testsupport::type(&w, "imNumAnchor", "350.0");
    w.setCaption(QStringLiteral("TERVAN - [北斜面地区.qv13]"));
    shoot(w, QStringLiteral("frmMainMenu"));

    frmSet autosave;
    autosave.setValues(10, 1, 1);
    shoot(autosave, QStringLiteral("frmSet"));

    frmSort sort({0, 18, 5, 6}, {0, 0, 0, 1}, true, true);
    shoot(sort, QStringLiteral("frmSort"));

    frmH4 h4(1, 0);
    // The automatic design's virtual beam width (the reaction library has a
    // dialog of the same name, whose picture is frmH4.png).
    shoot(h4, QStringLiteral("frmH4_autocal"));

    DlgVersion version;
    shoot(version, QStringLiteral("DlgVersion"));

    frmInputShiji shiji(150.5f, 80.25f, 5);
    shoot(shiji, QStringLiteral("frmInputShiji"));

    DlgSounyuYotyou sounyu;
    shoot(sounyu, QStringLiteral("DlgSounyuYotyou"));
}
