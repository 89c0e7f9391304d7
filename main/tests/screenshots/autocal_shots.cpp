// The tabs of the layout conditions form as a person sees them: written as
// PNG into the folder TV_SCREENSHOT_DIR names (the screenshots target of the
// build).

#include "main/tests/forms/autocal_support.h"

#include "main/app/program.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

using namespace tervan;
using namespace tervan::autocaltest;

TEST(AutoCalScreenshots, PlacementFramesProductsAndOthers)
{
    // The folder is looked up first, so that a run without it is skipped before resources are
    // loaded or a form is built.
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    app::InitResources();
    QDir().mkpath(folder);
    // The tab is chosen before the form is shown, and the pending events are handled before the
    // grab so that the picture has the finished layout. The number in each file name is written
    // out by hand and does not come from tab.
    const auto shoot = [&](Auto_Cal& f, int tab, const QString& name) {
        f.tabs()->setCurrentIndex(tab);
        f.show();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    };
    AutoCalRig frames(0);
    frames.p->gAncInf.intTendonNum = 2;
    frames.p->gAncInf.usrTENDON[0].intMeCode = 17;
    frames.p->gAncInf.usrTENDON[1].intMeCode = 16;
    auto f = frames.open();
    shoot(*f, autodesign::TabPlacement, QStringLiteral("Auto_Cal_0"));
    shoot(*f, autodesign::TabFrames, QStringLiteral("Auto_Cal_2"));
    shoot(*f, autodesign::TabOthers, QStringLiteral("Auto_Cal_8"));
    // The products tab gets a rig of its own, built with 6 instead of 0, and its values are set
    // before open() is called.
    AutoCalRig products(6);
    products.p->gHanInf.Type_PC[0] = 1;
    products.p->gHanInf.IsSiji = true;
    products.p->gHanInf.Siji = 300;
    auto g = products.open();
    shoot(*g, autodesign::TabProducts, QStringLiteral("Auto_Cal_6"));
}
