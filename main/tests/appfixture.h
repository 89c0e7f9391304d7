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
#include "main/project/projectfile.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tervan::apptest {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        for (const char* folder : {"AnchorData", "HanData", "DorEred"})
            ASSERT_TRUE(tree.copyDelivered(QLatin1String(folder)));
        paths::setProgramFolderForTests(F());
        app::setRecentStoreFileForTests(scratch.filePath(QStringLiteral("recent.ini")));
        app::recentMenu() = app::RecentMenu();
        app::resetAppState();
        prj::project() = prj::ProjectData();
        prj::projectFileFlags() = prj::ProjectFileFlags();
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

} // namespace tervan::apptest
