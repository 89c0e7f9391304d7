// What the user pastes and types into the grids of the anchor setting form:
// every grid in its object tree takes a table of awkward inputs and keeps to
// its limits table, and the bond stress τb of the tendon list keeps only
// what its cell accepted.

#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/ancinf.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/forms/frmanchor.h"
#include "anchor/tests/forms/frmanchor_support.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "testsupport/gridinput.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"

#include <QApplication>
#include <QClipboard>
#include <QTabBar>

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// Opens the anchor setting form on the default record with two tendons in
// its list, runs the script on it and cancels.
void withTendonList(const std::function<void(frmAnchor&, msg::ScriptedResponder&)>& script)
{
    test::FormFixture f;
    ASSERT_TRUE(f.tree.ok());
    // SI units, as every new project has them (the bond stress in N/mm²,
    // two decimals), which the grid's limits table is written for.
    state().pintUnit = 1;
    testsupport::ModalAnswer answer([&](QWidget* dialog) {
        if (auto* form = qobject_cast<frmAnchor*>(dialog)) {
            auto* bar = testsupport::find<ui::Tabs>(form, QStringLiteral("SSTabAnchor"))->findChild<QTabBar*>();
            bar->setCurrentIndex(2);
            testsupport::click(form, QStringLiteral("OptSelectAncType(1)"));
            CSelectAncList& list = form->methodList();
            for (int i = 1; i <= list.Count(); ++i) {
                const auto& pcs = list.item(i)->PCTypeList();
                for (int j = 1; j <= pcs->Count(); ++j)
                    pcs->item(j)->IsCheck = (list.item(i)->AncNo == 2 && pcs->item(j)->PCName == QStringLiteral("SC型"))
                                            || (list.item(i)->AncNo == 1 && pcs->item(j)->PCName == QStringLiteral("EHD"));
            }
            form->ApplyMethodSelection(list);
            script(*form, f.boxes);
        }
        if (dialog->isVisible())
            dialog->close();
    });
    clsAnchor anc;
    int16_t numType = 1;
    int16_t selType = 0;
    CDataCheck conditions;
    typ_Anc quantity;
    bool ok = false;
    anc.DataSetting(DefaultAncInf(), numType, selType, conditions, quantity, 0, 0, 0, ok);
    EXPECT_TRUE(answer.answered());
}

} // namespace

TEST(GridInput, EveryGridOfTheAnchorSettingFormKeepsToItsLimitsTable)
{
    withTendonList([&](frmAnchor& form, msg::ScriptedResponder& boxes) {
        ASSERT_EQ(form.tendonSheet().rowCount(), 2);
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&form, boxes);
        EXPECT_GE(r.columnsChecked, 1) << r.report();
        EXPECT_TRUE(r.findings.isEmpty()) << r.report();
    });
}

// A pasted bond stress goes through the cell's own check as a typed one
// does: no run-time error, no negative or unreadable τb in the record.
TEST(GridInput, ThePastedBondStressIsCheckedAsATypedOne)
{
    withTendonList([&](frmAnchor& form, msg::ScriptedResponder& boxes) {
        grid::SheetModel& sheet = form.tendonSheet();
        ASSERT_EQ(sheet.cell(3, 1).type, grid::CellType::Number);
        const int unit = state().pintUnit;
        const float before = state().entry.pusrAnc.usrTENDON[0].sngStrsAdh[size_t(unit)];
        for (const char* text : {"abc", "-5", "1e400", "1e39", "nan", "0", "99999999"}) {
            boxes.clear();
            sheet.setActiveCell(3, 1);
            QApplication::clipboard()->setText(QString::fromLatin1(text));
            testsupport::pressKey(&form, QStringLiteral("sprTen2"), Qt::Key_V, Qt::ControlModifier);
            EXPECT_FLOAT_EQ(state().entry.pusrAnc.usrTENDON[0].sngStrsAdh[size_t(unit)], before) << text;
            ASSERT_EQ(boxes.messages().size(), 1) << text;
            // The cell named by its column and its tendon's row.
            EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("「ﾃﾝﾄﾞﾝとｸﾞﾗｳﾄの許容付着応力度τb(N/mm2)」")))
                << boxes.messages()[0].text.toStdString();
            EXPECT_FALSE(boxes.messages()[0].text.contains(QStringLiteral("実行時エラー")));
        }
        // A value the cell takes reaches the record, pasted or typed alike.
        boxes.clear();
        QApplication::clipboard()->setText(QStringLiteral("１．２"));
        testsupport::pressKey(&form, QStringLiteral("sprTen2"), Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(boxes.messages().isEmpty());
        EXPECT_FLOAT_EQ(state().entry.pusrAnc.usrTENDON[0].sngStrsAdh[size_t(unit)], 1.2f);
    });
}
