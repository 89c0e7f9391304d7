// The reaction-structure information menu opens the library's table
// windows: each item with its table and mode, the product items with the
// structure kind of their product, and the steel items marking the project.

#include "main/tests/appfixture.h"

#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "reaction/entry/tablewindows.h"

#include <QAction>

using namespace tervan;
using namespace tervan::app;

namespace {

class ReactionTableItems : public apptest::AppFixture {
protected:
    // The base fixture is set up first, then the resources are initialised, before a test makes
    // its main window.
    void SetUp() override
    {
        AppFixture::SetUp();
        InitResources();
    }
};

// Records which table window the library was asked to open.
struct TableItemWindows final : kovo::TableWindows {
    // One line for each call: a short word for the table, then the arguments. A bool is written as
    // 1 or 0, so ShowNiji with kind 14 in edit mode gives "niji 14 1".
    QStringList calls;
    void ShowNiji(int16_t kind, bool edit, int16_t&) override { calls << QStringLiteral("niji %1 %2").arg(kind).arg(edit); }
    void ShowGrasp(bool edit) override { calls << QStringLiteral("grasp %1").arg(edit); }
    void ShowKozai(int16_t index) override { calls << QStringLiteral("kozai %1").arg(index); }
    int16_t ShowKyoyoKo(bool edit, float&, float&) override
    {
        calls << QStringLiteral("ko %1").arg(edit);
        // The 0 goes back with the reference arguments untouched, so no value is handed to the
        // caller as if a user had picked it.
        return 0;
    }
    int16_t ShowKyoyoJi(bool edit, double&) override
    {
        calls << QStringLiteral("ji %1").arg(edit);
        return 0;
    }
    void ShowKyoyoCon(bool edit, int16_t, const kovo::ConKyoyoReceiver&) override
    {
        // The receiver is not called, so the menu item gets no values back; only the mode is
        // recorded.
        calls << QStringLiteral("con %1").arg(edit);
    }
    int16_t ShowHakonuki(float&, bool isChange) override
    {
        calls << QStringLiteral("hakonuki %1").arg(isChange);
        return 0;
    }
};

} // namespace

TEST_F(ReactionTableItems, TableItemsOpenTheirTablesInEditMode)
{
    frmMainMenu w;
    // Shared with the library: the test keeps its own pointer so that it can read and clear the
    // calls while the library uses the same object.
    auto windows = std::make_shared<TableItemWindows>();
    // The windows set until now are kept, to be put back after the loop.
    const auto before = kovo::setTableWindows(windows);
    const struct {
        const char* item;
        const char* call;
        // The value gDataModified must have after the item is triggered. It is true for the items
        // that open ShowKozai and false for the others in the table.
        bool marks;
    } cases[] = {
        {"mnuSetTekkin_0", "kozai 0", true},   {"mnuHSetD1", "hakonuki 1", false},
        {"mnuHSetkyoyo_0", "con 1", false},    {"mnuHSetkyoyo2_1", "ko 1", false},
        {"mnuHSetkyoyo2_2", "ji 1", false},    {"mnuHSetHan_0", "niji 14 1", false},
        {"mnuHSetHan_1", "niji 19 1", false},  {"mnuHSetHan_5", "niji 6 1", false},
        {"mnuHSetHan_9", "niji 16 1", false},  {"mnuHSetHan_11", "niji 8 1", false},
        {"mnuHSetGrasp", "grasp 1", false},    {"mnuHSetKozai_1", "kozai 1", true},
        {"mnuHSetKozai_4", "kozai 4", true},
    };
    for (const auto& c : cases) {
        // Calls and flag are reset for each item; otherwise the flag set by mnuSetTekkin_0 would
        // still be true when mnuHSetD1 is checked.
        windows->calls.clear();
        prj::project().gDataModified = false;
        auto* item = w.findChild<QAction*>(QLatin1String(c.item));
        ASSERT_TRUE(item && item->isEnabled()) << c.item;
        item->trigger();
        // The whole list is compared, so an item that opens nothing, or opens a second table as
        // well, fails too.
        EXPECT_EQ(windows->calls, QStringList{QLatin1String(c.call)}) << c.item;
        EXPECT_EQ(prj::project().gDataModified, c.marks) << c.item;
    }
    kovo::setTableWindows(before);
}
