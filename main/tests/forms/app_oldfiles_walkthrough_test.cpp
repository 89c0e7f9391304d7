// Older project files as an engineer meets them: opened from the File menu,
// the notice of the old version, the gravity question and the coefficient
// dialog, the values converted to SI units, saved as a current file that
// reopens without notice.
//
// The sample files are written by this test; with TV_DEMO_DIR set they are
// written there (the copies kept in tests/data):
//   TV_DEMO_DIR=tests/data build/tests/main_tests --gtest_filter='OldFileWalkthrough.*'

#include "main/tests/appfixture.h"
#include "main/tests/oldprojectfile.h"

#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/oldfilewindows.h"
#include "main/project/oldfixups.h"
#include "main/project/siconvert.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTimer>

using namespace tervan;
using namespace tervan::app;

namespace {

// Answers every modal window that opens, by its object name, and records
// the names in order.
class ModalWindows {
public:
    explicit ModalWindows(std::map<QString, std::function<void(QWidget*)>> answers) : answers_(std::move(answers))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_)
                return;
            last_ = modal;
            shown << modal->objectName();
            auto it = answers_.find(modal->objectName());
            if (it != answers_.end())
                it->second(modal);
            else
                modal->close();
        });
        poll_.start(10);
    }
    QStringList shown;

private:
    QTimer poll_;
    QPointer<QWidget> last_;
    std::map<QString, std::function<void(QWidget*)>> answers_;
};

class OldFileWalkthrough : public apptest::AppFixture {
protected:
    void TearDown() override
    {
        prj::setSIConversionUi(nullptr);
        prj::setVersionNoticeUi(nullptr);
        AppFixture::TearDown();
    }

    static bool trigger(frmMainMenu& main, const char* name)
    {
        auto* a = main.findChild<QAction*>(QLatin1String(name));
        if (!a || !a->isEnabled())
            return false;
        a->trigger();
        return true;
    }

    msg::ScriptedResponder boxes;
    ScriptedFileDialogs dialogs;
};

} // namespace

TEST_F(OldFileWalkthrough, OpenConvertSaveAndReopen)
{
    // The samples: the oldest layouts, the 14-line sections in gravitational
    // units, the first of the 24-line ones, and the 13.00 versions.
    const QString demoDir = qEnvironmentVariable("TV_DEMO_DIR");
    const QString folder = demoDir.isEmpty() ? scratch.path() : demoDir;
    QDir().mkpath(folder);
    prj::ProjectData source;
    prjtest::fillFullProject(source);
    source.gHanInf.Siji = 30;
    const struct {
        const char* version;
        int16_t unit;
    } samples[] = {{"1.00", 1}, {"6.03", 1}, {"9.02", 0}, {"12.001", 1}, {"13.002", 1}};
    for (const auto& s : samples) {
        QFile f(folder + QStringLiteral("/old-%1%2.qv13").arg(QLatin1String(s.version), s.unit == 0 ? "-gravity" : ""));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tervan::testing::oldProjectFile(QLatin1String(s.version), source, s.unit));
    }

    frmMainMenu main;
    main.show();
    InstallOldFileWindows();

    // The gravitational 9.02 file: notice, question, coefficient "10".
    ModalWindows windows({{QStringLiteral("DlgMsgBoxVer13"), [](QWidget* d) { testsupport::click(d, "cmdOK"); }},
                          {QStringLiteral("frmSIConv"), [](QWidget* d) {
                               testsupport::find<QComboBox>(d, "cboCoef")->setCurrentIndex(5);
                               testsupport::click(d, "OKButton");
                           }}});
    boxes.queue(msg::vbYes);
    dialogs.queue(folder + QStringLiteral("/old-9.02-gravity.qv13"));
    ASSERT_TRUE(trigger(main, "mnuFileX_1"));
    EXPECT_EQ(windows.shown, (QStringList{"DlgMsgBoxVer13", "frmSIConv"}));
    ASSERT_FALSE(boxes.messages().isEmpty());
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("SI単位に変換しますか？")));
    prj::ProjectData& p = prj::project();
    EXPECT_EQ(p.gUnitSI, 1);
    EXPECT_EQ(p.gHanInf.Siji, 300.0f) << "30 × 10";
    EXPECT_TRUE(p.gDataModified) << "the converted project is to be saved";
    EXPECT_TRUE(appState().gHanryoku->SIunit());

    // Saved as a current file, it reopens without a notice or question.
    const QString saved = file(QStringLiteral("変換済み.qv13"));
    dialogs.queue(saved);
    ASSERT_TRUE(trigger(main, "mnuFileX_5"));
    windows.shown.clear();
    boxes.clear();
    dialogs.queue(saved);
    ASSERT_TRUE(trigger(main, "mnuFileX_1"));
    EXPECT_TRUE(windows.shown.isEmpty());
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_FALSE(prj::projectFileFlags().IsOldVersionFile);
    EXPECT_EQ(prj::project().gHanInf.Siji, 300.0f);

    // The other samples open with their notice.
    for (const char* name : {"old-1.00.qv13", "old-6.03.qv13", "old-12.001.qv13", "old-13.002.qv13"}) {
        SCOPED_TRACE(name);
        windows.shown.clear();
        dialogs.queue(folder + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(trigger(main, "mnuFileX_1"));
        EXPECT_EQ(appState().gProjectPath, folder + QLatin1Char('/') + QLatin1String(name));
        EXPECT_FALSE(windows.shown.isEmpty());
    }
}
