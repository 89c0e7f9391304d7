#pragma once
// Small helpers shared by the tests of the catalogue editors: one tendon row
// read back from the tendon database, and the registration dialog opened
// through the entry class.

#include "anchor/catalog/tendondb.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/forms/cdlgs1.h"
#include "testsupport/drivers.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumo::catalogtest {

// The stored row (code, method, standard, number) of the tendon database.
inline typTENDON readTendon(int16_t code, int16_t me, int16_t sta, int16_t num)
{
    typTENDON t;
    EXPECT_TRUE(basDB_TENDON::OpenTendonDB());
    EXPECT_EQ(basDB_TENDON::SelectTendon({code, me, sta, num}, {code, me, sta, num}, 0), 1);
    EXPECT_EQ(basDB_TENDON::ReadNextTendon(t), 0);
    basDB_TENDON::CloseTendonDB();
    return t;
}

// Opens the registration dialog of material index through the entry class
// and runs work on it while it is up (a dialog still open afterwards is
// cancelled); false when it never opened.
inline bool runRegistration(clsAnchor& anchor, int16_t index, const std::function<void(cdlgS1*)>& work)
{
    bool opened = false;
    testsupport::ModalAnswer answer([&](QWidget* w) {
        auto* dlg = qobject_cast<cdlgS1*>(w);
        ASSERT_NE(dlg, nullptr);
        opened = true;
        work(dlg);
        if (dlg->isVisible())
            dlg->reject();
    });
    anchor.mnuSKikaku(index);
    return opened;
}

} // namespace lumo::catalogtest
