// Pictures of the SSL and QSA anchor rate editor as a person sees it:
// written as PNG into the folder TV_SCREENSHOT_DIR names (the screenshots
// target of the build).

#include "cost/tests/forms/bugaeditors_support.h"

#include "cost/forms/frmbugaa5.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

namespace qost {

using namespace bugaeditors;

namespace {
class SslFormScreenshots : public EditorFixture {};
} // namespace

TEST_F(SslFormScreenshots, DiggingAndEnlargingPages)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    frmBugaA5 form;
    form.loadForm(kRateFile);
    form.show();
    for (int tab : {0, 4}) {
        form.selectTab(tab);
        QApplication::processEvents();
        const QString path = QDir(folder).filePath(tab == 0 ? QStringLiteral("frmBugaA5.png")
                                                            : QStringLiteral("frmBugaA5_enlarge.png"));
        EXPECT_TRUE(form.grab().save(path)) << path.toStdString();
    }
}

} // namespace qost
