/*
 * Lets the project loader open windows without knowing them: one object implements both of the
 * loader's interfaces and forwards each call to a form or to the main window.
 */
#include "main/app/oldfilewindows.h"

#include "main/app/frmmainmenu.h"
#include "main/forms/dlgmsgboxver.h"
#include "main/forms/frmsiconv.h"
#include "main/project/oldfixups.h"
#include "main/project/siconvert.h"

#include <QApplication>

namespace tervan::app {

namespace {

class Windows : public prj::SIConversionUi, public prj::VersionNoticeUi {
public:
    QString ChooseCoefficient() override { return frmSIConv::ShowForm(QApplication::activeWindow()); }

    void ShowConvertedPr(float pr) override
    {
        // The main window is searched for at each call, so nothing happens when none exists yet.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<frmMainMenu*>(w))
                main->ShowConvertedPr(pr);
        }
    }

    void ShowVersionNotice(prj::VersionNotice notice) override
    {
        // Any other notice value opens no window.
        if (notice == prj::VersionNotice::Ver1301)
            DlgMsgBoxVer1301::ShowForm(QApplication::activeWindow());
        else if (notice == prj::VersionNotice::Ver13)
            DlgMsgBoxVer13::ShowForm(QApplication::activeWindow());
    }
};

} // namespace

void InstallOldFileWindows()
{
    // Static because the loader is given its address and uses it after this function has returned.
    static Windows windows;
    prj::setSIConversionUi(&windows);
    prj::setVersionNoticeUi(&windows);
}

} // namespace tervan::app
