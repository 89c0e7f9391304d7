// Every write of the project file starts the main window's autosave minute
// count anew, also a write that fails; reading a file does not.

#include "main/project/projectfile.h"

#include "projectfixtures.h"

#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tervan {

using namespace prj;

namespace {

class AutosaveHost : public ProjectHost {
public:
    std::shared_ptr<kovo::CDataGenbaFrameList> GetGenbaFrameListClone() override
    {
        return std::make_shared<kovo::CDataGenbaFrameList>();
    }
    void SetUnit(int16_t) override {}
    void SetCondChoice(const qost::typCOND_CHOICE&) override {}
    void AddRecentFile(const QString&) override {}
    void ResetAutoSaveMinutes() override { ++resets; }

    int resets = 0;
};

} // namespace

TEST(ProjectAutosaveCount, EverySaveResetsItLoadsDoNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    prjtest::PinnedFacts pinned;
    msg::ScriptedResponder boxes;
    AutosaveHost host;
    ProjectHost* before = setProjectHost(&host);

    ProjectData p;
    prjtest::fillFullProject(p);
    const QString file = dir.filePath(QStringLiteral("a.qv13"));
    ASSERT_EQ(SaveAncFile(file, p), 0);
    EXPECT_EQ(host.resets, 1);

    // A save that fails (no path; a folder as the target) still resets it.
    EXPECT_EQ(SaveAncFile(QString(), p), 1);
    EXPECT_EQ(SaveAncFile(dir.path(), p), 1);
    EXPECT_EQ(host.resets, 3);

    ProjectData loaded;
    ASSERT_EQ(Load_AncFile(file, loaded), -1);
    EXPECT_EQ(host.resets, 3);
    setProjectHost(before);
}

} // namespace tervan
