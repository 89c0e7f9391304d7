// The two explanation windows of the result list as a person sees them.

#include "main/app/program.h"
#include "main/forms/frmkekkaout.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace tervan;

TEST(KekkaOutWindows, Screenshots)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    // An unset folder fails this test instead of skipping it.
    ASSERT_FALSE(folder.isEmpty()) << "TV_SCREENSHOT_DIR not set";
    app::InitResources();
    QDir().mkpath(folder);
    frmKekkaOUT one;
    frmKekkaOUT2 two;
    // Each picture is named after the object name of its window, so the two names must be set and
    // differ, or the second picture would replace the first.
    for (QDialog* w : {static_cast<QDialog*>(&one), static_cast<QDialog*>(&two)}) {
        w->show();
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + w->objectName() + QStringLiteral(".png")));
    }
}
