// The maintenance settings through the grid check with its confirm: after the
// hostile inputs a value within the limits goes into every cell open in the
// state, OK is pressed, and the record the dialog hands back must hold each
// value as its cell showed it (a whole percent, the counts, the length).

#include "cost/forms/dlgijikanri.h"
#include "cost/records/condchoice.h"
#include "cost/tests/forms/maintenancestored.h"

#include "platform/msg/messagebox.h"
#include "testsupport/gridinput.h"

#include <gtest/gtest.h>

#include <optional>

using namespace qost;

TEST(GridConfirm, MaintenanceSettingsStoreWhatTheirCellsShowed)
{
    testsupport::setGridConfirm(QStringLiteral("DlgIjikanri"), {QStringLiteral("OKButton"), qosttest::maintenanceStored});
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
