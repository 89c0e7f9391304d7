// Pictures of the detail dialogs for the documentation: written only when
// TV_SCREENSHOT_DIR names a folder (docs/screenshots/ of the source tree).

#include "anchor/forms/dlgsetkusabi.h"
#include "anchor/forms/dlgsetsslpm.h"

#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace lumo;

namespace {

QString detailScreenshotFolder()
{
    return qEnvironmentVariable("TV_SCREENSHOT_DIR");
}

void saveDetailscreens(QDialog& dlg, const QString& name)
{
    dlg.show();
    const QString path = QDir(detailScreenshotFolder()).filePath(name + ".png");
    EXPECT_TRUE(dlg.grab().save(path)) << path.toStdString();
    dlg.hide();
}

} // namespace

TEST(DetailScreens, SslPMAndKusabi)
{
    if (detailScreenshotFolder().isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    SslPMValues v;
    v.testMade = 1;
    v.maxTestLoad = 350;
    v.qu = 5;
    v.poisson = 0.25f;
    v.phi = 30;
    v.c = 12;
    DlgSetSSLPM sslpm;
    sslpm.setValues(1, v);
    saveDetailscreens(sslpm, "DlgSetSSLPM");

    DlgSetKUSABI kusabi;
    kusabi.setValues(0, -1e38f, 0.5f, 1);
    saveDetailscreens(kusabi, "DlgSetKUSABI");
}
