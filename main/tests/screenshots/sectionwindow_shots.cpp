// The section window with a small section, its strata recognised and the
// result side of a run, as a person sees it: written as PNG into the folder
// TV_SCREENSHOT_DIR names (the screenshots target of the build).

#include "main/tests/forms/sectionwindow_support.h"

#include <QPixmap>

using namespace tervan;
using namespace tervan::section;

namespace {
class SectionWindowScreenshots : public sectiontest::SectionWindowFixture {};
} // namespace

TEST_F(SectionWindowScreenshots, InputStrataAndResultSides)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    // The zoom pictures of the delivered program folder.
    paths::setProgramFolderForTests(qEnvironmentVariable("TV_BIN_DIR"));
    w = std::make_unique<coordinate_INPUT>(p, colors, SectionWindowHost{});
    strata();
    setLine(KindSlip, {{10, 30}, {50, 14}, {90, 7}});
    p.Section.Lines.SuberimenKeijyou[0] = 1;
    setLine(KindAnchorage, {{20, 22}, {95, 2}});
    p.Section.Ranges.NoriIdx(0, 0) = 2;
    p.Section.Ranges.NoriIdx(1, 0) = 3;
    w->Open(false, false, false);
    w->resize(1180, 760);
    ASSERT_TRUE(w->grab().save(folder + QStringLiteral("/coordinate_INPUT.png")));
    w->inputTabs()->setCurrentTab(SectionInputTabs::TabSoil);
    ASSERT_TRUE(testsupport::click(w.get(), "VmFBTisouNinshiki"));
    ASSERT_TRUE(w->grab().save(folder + QStringLiteral("/coordinate_INPUT_strata.png")));
    p.Auto.AutoSuihei = {1.5, 3.0, 0.5};
    p.Auto.AutoDansu = {2, 6, 1};
    p.Auto.AutoKeikaku = {10, 30, 5};
    p.Auto.AutoTateType = 1;
    p.Auto.AutoTateFix = 2.5;
    w->ShowAutoRanges();
    results({row(2.0f, 4, 25, "SEEE-F", 0), row(2.5f, 5, 30, "SEEE-F", 3)});
    w->Command20_Click(0);
    w->ShowInputSide(false);
    ASSERT_TRUE(w->grab().save(folder + QStringLiteral("/coordinate_INPUT_result.png")));
    paths::setProgramFolderForTests(QString());
}
