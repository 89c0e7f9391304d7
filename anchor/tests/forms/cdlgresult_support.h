/*
 * Prepares the shared anchor state for a test of the result form and gives it ways to look at the
 * form. SetUp reads the criteria, fills the record and registers the counting accessor; the static
 * helpers then find the grid and buttons of an open dialog by name. State and result window
 * outlive a test, so TearDown clears both.
 */
#pragma once
// The result form's fixture: the delivered criteria, a landslide record with
// three inclinations and two tendons, and a main-program accessor that counts
// what the form clears. Used by the form's tests and its pictures.

#include "anchor/calc/calcstate.h"
#include "anchor/calc/detailrules.h"
#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/entry/datakeeper.h"
#include "anchor/entry/entrystate.h"
#include "anchor/entry/resultwindow.h"
#include "anchor/forms/cdlgoppcal.h"
#include "anchor/forms/cdlgresult.h"
#include "anchor/forms/cdlgsort.h"
#include "anchor/result/handover.h"
#include "anchor/result/resultchoice.h"
#include "anchor/tests/anchordata_support.h"
#include "anchor/tests/calc_support.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace lumo::test {

// Counts the clear calls and clears nothing, so a test can tell whether and how often the form
// asked for each.
class CountingAccessorCdlgresult : public MainDataAccessor {
public:
    int sakkou = 0;
    int freeLength = 0;
    void ClearSakkouTyo() override { ++sakkou; }
    void ClearFreeLength() override { ++freeLength; }
};

class ResultFormFixture : public ::testing::Test {
protected:
    test::AnchorDataTree tree;
    msg::ScriptedResponder responder;
    // Shared with the data keeper; the fixture holds on to it to read the counts.
    std::shared_ptr<CountingAccessorCdlgresult> accessor = std::make_shared<CountingAccessorCdlgresult>();

    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        ASSERT_TRUE(basAncIni::ReadAllAncIni());
        state().pintUnit = 1;
        // Three inclinations, two tendons: a permanent SFL anchor and the
        // temporary anchor's 15.2 standard.
        typANCINF& a = state().entry.pusrAnc;
        // Replaces the whole record, so it must come before the single fields set below.
        a = calctest::landslideRecord();
        a.sngGRest = {15.3f, 150.0f};
        a.usrCond[1].sngResFri = 0.3f;
        // From 20 to 30 in steps of 5 gives the three inclinations 20, 25 and 30.
        a.sngGIncLow = 20;
        a.sngGIncUpp = 30;
        a.sngGIncInt = 5;
        calctest::addTendon(a, 1, 5, 0, 10.0f, 1.0f);
        calctest::addTendon(a, 1, 1, 1, 10.0f, 1.0f);
        DataKeeperForAncDll().setMainDataAccessor(accessor);
    }
    void TearDown() override
    {
        setResultWindow(nullptr);
        resetState();
    }

    static const grid::SheetModel& sheet(const cdlgResult& dlg)
    {
        return *testsupport::find<ui::SheetView>(&dlg, QStringLiteral("sprRes"))->sheet();
    }
    static bool enabled(const QWidget& dlg, const char* name)
    {
        return testsupport::find<QPushButton>(&dlg, QString::fromLatin1(name))->isEnabled();
    }
    static bool mark(const QWidget& dlg, int row)
    {
        return testsupport::clickCell(&dlg, QStringLiteral("sprRes"), ResultTable::ColMark, row);
    }
};

} // namespace lumo::test
