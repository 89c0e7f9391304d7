// The maintenance settings through the grid check with its confirm: after the
// hostile inputs a value within the limits goes into every cell open in the
// state, OK is pressed, and the record the dialog hands back must hold each
// value as its cell showed it (a whole percent, the counts, the length).

#include "cost/forms/dlgijikanri.h"
#include "cost/records/condchoice.h"

#include "platform/msg/messagebox.h"
#include "testsupport/gridinput.h"

#include <gtest/gtest.h>

#include <optional>

using namespace qost;

namespace {

// The record field behind each number cell of the settings grid: rows 2-5,
// the lift-off test in column 1 and re-tensioning in column 2 (施工延長 in
// column 1 only).
std::optional<double> maintenanceStored(QWidget* window, const QString& grid, int col, int row)
{
    const auto* dialog = qobject_cast<DlgIjikanri*>(window);
    if (!dialog || grid != QLatin1String("SprdIjikanri"))
        return std::nullopt;
    const typCOND_CHOICE& c = dialog->record();
    const bool lift = col == 1;
    switch (row) {
    case 2: return lift ? c.LiftoffRitu : c.FixRitu;
    case 3: return lift ? c.LiftoffHonsu : c.FixHonsu;
    case 4: return lift ? std::optional<double>(c.SekouEntyou) : std::nullopt;
    case 5: return lift ? c.LiftoffCount : c.FixCount;
    default: return std::nullopt;
    }
}

} // namespace

TEST(GridConfirm, MaintenanceSettingsStoreWhatTheirCellsShowed)
{
    testsupport::setGridConfirm(QStringLiteral("DlgIjikanri"), {QStringLiteral("OKButton"), maintenanceStored});
    // By count and by ratio in each work: each state opens other cells.
    for (const auto& [liftType, fixType] : {std::pair{1, 0}, std::pair{0, 1}}) {
        typCOND_CHOICE c;
        FillDefaultCondChoice(c, false);
        c.LiftoffCalcType = int16_t(liftType);
        c.FixCalcType = int16_t(fixType);
        DlgIjikanri dlg;
        dlg.setRecord(c);
        dlg.show();
        msg::ScriptedResponder boxes;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&dlg, boxes);
        EXPECT_TRUE(r.findings.isEmpty()) << r.report();
        EXPECT_EQ(r.columnsChecked, 5) << r.report();
        EXPECT_EQ(dlg.result(), -1) << r.report();
    }
    testsupport::setGridConfirm(QStringLiteral("DlgIjikanri"), {});
}
