#pragma once
// The main program started without windows on a temporary program folder:
// the delivered data tree copied, the library objects created, the user data
// prepared, the catalogue and a new project loaded, the recent-file list in a
// file of the test's own, the project file's machine facts pinned.

#include "main/tests/projectfixtures.h"

#include "main/app/appstate.h"
#include "main/app/filecommands.h"
#include "main/app/firstrun.h"
#include "main/app/recentfiles.h"
#include "main/app/startup.h"
#include "cost/forms/costformshost.h"
#include "docout/forms/errmsgform.h"
#include "docout/output/documenthost.h"
#include "ui/documentsfolder.h"
#include "main/project/projectfile.h"
#include "platform/paths/programfolder.h"
#include "reaction/record/haninfdefaults.h"
#include "testsupport/datatree.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tervan::apptest {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        // The report layouts and templates (form/) are the delivered ones,
        // read only; the rest is the test's own copy.
        for (const char* folder : {"AnchorData", "HanData", "DorEred"})
            ASSERT_TRUE(tree.copyDeliveredSharing(QLatin1String(folder), {QStringLiteral("form")}));
        paths::setProgramFolderForTests(F());
        app::setRecentStoreFileForTests(scratch.filePath(QStringLiteral("recent.ini")));
        app::recentMenu() = app::RecentMenu();
        app::resetAppState();
        prj::project() = prj::ProjectData();
        prj::projectFileFlags() = prj::ProjectFileFlags();
        // A program started by an earlier test leaves the cost windows
        // installed; every test begins with their headless defaults.
        qost::uninstallCostForms();
        // Nor does a document written by a test open on the desktop.
        scrivo::uninstallDocumentForms();
        scrivo::setDocumentProjectName({});
        ui::setPrintProjectName({});
        app::CreateLibraries();
        app::InstallProjectHost();
        ASSERT_TRUE(app::PrepareUserData(F(), app::appState().gFrmOut.get()));
        ASSERT_TRUE(app::LoadCatalogueAndDefaults());
        app::appState().gHanryoku->setHanData(prj::project().gHanInf);
    }

    void TearDown() override
    {
        prj::setProjectHost(nullptr);
        paths::setProgramFolderForTests(QString());
        app::setRecentStoreFileForTests(QString());
        app::recentMenu() = app::RecentMenu();
    }

    // The program folder without its trailing "/".
    QString F() const { return tree.root().chopped(1); }
    QString file(const QString& name) const { return scratch.filePath(name); }

    testsupport::DataTree tree;
    QTemporaryDir scratch;
    prjtest::PinnedFacts facts;
};

// Settings with which "自動計算" asks for nothing more: complete cost
// choices, a precast reaction structure with its bearing capacity, and one
// tendon with its bond and friction values.
inline void completeAutoDesignSettings(prj::ProjectData& p)
{
    p.gCondChoice.IsIjikanri = false;
    p.gCondChoice.IsIsetu = false;
    p.gCondChoice.IsAshiba = false;
    p.gHanInf.Type_Han = 7;
    p.gHanInf.Han_Title = kovo::hanrec::HanKindNames().at(7); // as the settings dialog names the kind
    p.gHanInf.Siji = 200;
    p.gAncInf.intTendonNum = 1;
    p.gAncInf.usrTENDON[0].intCode = 1;
    p.gAncInf.usrTENDON[0].intMeCode = 8;
    p.gAncInf.usrTENDON[0].sngStrsAdh = {8.0f, 0.8f};
    p.gAncInf.usrCond[0].sngResFri = 2.0f;
    p.gAncInf.usrCond[1].sngResFri = 0.2f;
    p.gAncInf.usrCond[0].sngDSafetyFac = 2.5f;
}

} // namespace tervan::apptest
