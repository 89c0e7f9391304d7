// Pictures of the section input and its dialogs as a person sees them,
// written as PNG into the folder TV_SCREENSHOT_DIR names (the screenshots
// target of the build).

#include "main/forms/dlgxml.h"
#include "main/forms/doshitu_set.h"
#include "main/forms/enko_type.h"
#include "main/forms/frmtanenko.h"
#include "main/forms/landform_m.h"
#include "main/forms/sectioninputtabs.h"

#include "main/app/program.h"
#include "common/vb/vbnum.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

using namespace tervan;
using namespace tervan::section;

namespace {

// The widget is not adjusted to its contents here, so a size set by the caller, such as the 420 by
// 560 of the input tabs, is kept in the picture.
void shoot(QWidget& w, const QString& folder, const QString& name)
{
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

TEST(SectionScreenshots, InputTabsAndDialogs)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    app::InitResources();
    QDir().mkpath(folder);

    // The section data is used by the tabs and again by the soil dialog near the end, so it has to
    // live through the whole test.
    auto data = std::make_unique<SectionData>();
    const typZAHYOU slip[] = {{12, 30}, {30, 21.5}, {48, 12}, {60, 8.25}};
    for (int i = 0; i < 4; ++i)
        data->Lines.Zahyou(i, KindSlip) = slip[i];
    // The count is stored apart from the points and has to match the four written above, or the
    // line would be read as shorter or longer than it is.
    data->Lines.ZahyouCount[KindSlip] = 4;
    data->Lines.SuberimenKeijyou = {0, 1, 1, 0};
    data->Lines.TisouDoshitu[0] = 2;
    data->Lines.TisouDoshitu[1] = 8;
    // These three and the data are handed to the tabs and declared ahead of them, so they are
    // destroyed only after the tabs.
    RangeEnds work;
    SectionInputTabs::Colors colors = DoshituColorDefaults;
    RecordingSectionHooks hooks;
    SectionInputTabs tabs(*data, work, colors, hooks);
    tabs.resize(420, 560);
    tabs.setCurrentTab(SectionInputTabs::TabSlip);
    shoot(tabs, folder, QStringLiteral("SectionInputTabs"));
    // The same widget is pictured twice; only the current tab changes between the two files.
    tabs.setCurrentTab(SectionInputTabs::TabSoil);
    shoot(tabs, folder, QStringLiteral("SectionInputTabs_soil"));

    landform_M range(typDRAWRANGE{});
    shoot(range, folder, QStringLiteral("landform_M"));
    Enko_type arcs(1);
    shoot(arcs, folder, QStringLiteral("Enko_type"));
    // The third value is passed as unset, so the picture shows the dialog with two numbers given
    // and one missing.
    frmTanenko circle(20, -5, vb::UnsetDouble);
    shoot(circle, folder, QStringLiteral("frmTanenko"));
    frmTanenkoList list({5, 10, 25, 30}, {2, 0, 4, 0});
    shoot(list, folder, QStringLiteral("frmTanenkoList"));
    Doshitu_Set soils({QStringLiteral("盛土"), QStringLiteral("粘性土層"), QStringLiteral("風化岩")}, data->Lines);
    shoot(soils, folder, QStringLiteral("Doshitu_Set"));
    DlgXML exchange;
    shoot(exchange, folder, QStringLiteral("DlgXML"));
}
