// Pictures of the criteria dialogs as a person sees them, for the
// documentation: written only when TV_SCREENSHOT_DIR names a folder
// (docs/screenshots/ of the source tree).

#include "anchor/forms/cdlgm1.h"
#include "anchor/forms/cdlgs30.h"
#include "anchor/forms/cdlgs31.h"
#include "anchor/forms/cdlgs32.h"
#include "anchor/forms/cdlgs33.h"
#include "anchor/forms/cdlgs35.h"
#include "anchor/forms/frmsslsigmaca.h"
#include "criteriaforms_support.h"

#include <QApplication>
#include <QComboBox>

using namespace lumo;

namespace {

QString screenshotFolder()
{
    return qEnvironmentVariable("TV_SCREENSHOT_DIR");
}

// The picture is taken of the widget itself, so the dialog must still be alive here. A save into a
// folder that does not exist fails, because QPixmap does not create it.
void save(QWidget& w, const QString& name)
{
    w.show();
    // Handles the events queued by show(), so that pending layout and paint work is done before
    // the grab.
    QApplication::processEvents();
    const QString path = QDir(screenshotFolder()).filePath(name);
    EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
}

class CriteriaScreenshots : public criteriatest::CriteriaDialogs {};

} // namespace

TEST_F(CriteriaScreenshots, CriteriaDialogs)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    state().pintUnit = 1;
    {
        cdlgS30 dlg;
        save(dlg, QStringLiteral("cdlgS30.png"));
    }
    {
        cdlgS31 dlg;
        save(dlg, QStringLiteral("cdlgS31.png"));
    }
    {
        // Set before the dialog is constructed and put back to 0 afterwards, so that the later
        // dialogs do not see mode 1.
        state().pintCallMode = 1;
        cdlgS32 dlg;
        save(dlg, QStringLiteral("cdlgS32.png"));
        state().pintCallMode = 0;
    }
    {
        cdlgS33 dlg;
        save(dlg, QStringLiteral("cdlgS33.png"));
    }
    {
        cdlgS35 dlg;
        save(dlg, QStringLiteral("cdlgS35-jgs.png"));
        // Both pictures come from the same dialog, so the first one must be saved before the
        // selection moves to the second entry.
        dlg.findChild<QComboBox*>(QStringLiteral("cboAss"))->setCurrentIndex(1);
        save(dlg, QStringLiteral("cdlgS35-aij.png"));
    }
    {
        frmSSLSigmaca dlg;
        save(dlg, QStringLiteral("frmSSLSigmaca.png"));
    }
    {
        cdlgM1 m1;
        save(m1, QStringLiteral("cdlgM1.png"));
        cdlgM2 m2;
        save(m2, QStringLiteral("cdlgM2.png"));
        // One class gives two pictures: true is saved as cdlgM3, false as cdlgM4.
        cdlgM3 m3(nullptr, true);
        save(m3, QStringLiteral("cdlgM3.png"));
        cdlgM3 m4(nullptr, false);
        save(m4, QStringLiteral("cdlgM4.png"));
    }
}
