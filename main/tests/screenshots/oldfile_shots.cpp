// Pictures of the windows of an older file: the coefficient dialog of
// 「SI単位変換」 and the two version notices.

#include "main/forms/dlgmsgboxver.h"
#include "main/forms/frmsiconv.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace tervan;

TEST(OldFileScreenshots, CoefficientDialogAndNotices)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty()) << "TV_SCREENSHOT_DIR not set";
    QDir().mkpath(folder);
    auto shoot = [&folder](QWidget& w, const QString& name) {
        w.show();
        w.adjustSize();
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    };
    frmSIConv si;
    shoot(si, QStringLiteral("frmSIConv"));
    DlgMsgBoxVer13 v13;
    shoot(v13, QStringLiteral("DlgMsgBoxVer13"));
    DlgMsgBoxVer1301 v1301;
    shoot(v1301, QStringLiteral("DlgMsgBoxVer1301"));
}
