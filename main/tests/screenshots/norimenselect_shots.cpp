// The slope-range dialog with a range picked and its options set, as a person
// sees it: written as PNG into the folder TV_SCREENSHOT_DIR names (the
// screenshots target of the build).

#include "main/tests/forms/norimenselect_support.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

using namespace tervan;
using namespace testsupport;

namespace {
class NorimenSelectScreenshots : public sectiontest::NorimenSelectFixture {};
} // namespace

TEST_F(NorimenSelectScreenshots, ARangeWithPicksAndOptions)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    QDir().mkpath(folder);
    stored.NoriMemo[0] = QStringLiteral("北側小段まで");
    open();
    pick(0, 10);
    pick(8.8, 3.4);
    ASSERT_TRUE(click(dlg, "OptNoriType_1"));
    ASSERT_TRUE(click(dlg, "Check2"));
    ASSERT_TRUE(type(dlg, "imNumber1_0", "1.5"));
    ASSERT_TRUE(type(dlg, "imNMaxAnc", "12"));
    dlg->adjustSize();
    QApplication::processEvents();
    EXPECT_TRUE(dlg->grab().save(folder + QStringLiteral("/Norimen_Select.png")));
}
