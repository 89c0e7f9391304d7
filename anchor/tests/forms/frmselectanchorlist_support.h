#pragma once
// One run of the method search form for the form's tests and its pictures.

#include "usrctrlancselect_support.h"

#include "anchor/catalog/idconvertor.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/frmselectanchorlist.h"
#include "testsupport/drivers.h"

#include <gtest/gtest.h>

#include <functional>

namespace lumo::test {

// One run of the search form: the caller's arguments, and steps worked on
// the open form; the form is cancelled afterwards if the steps left it open.
struct SearchRun {
    MethodDbFixture db;
    IdConvertor conv;
    CSelectAncList list;
    int16_t kind = 1;
    CDataCheck conditions;

    SearchRun()
    {
        LoadMethodNumberTable(conv);
        state().chosenTendons.clear();
    }

    int16_t run(const std::function<void(frmSelectAnchorList&)>& steps)
    {
        frmSelectAnchorList form;
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            steps(*static_cast<frmSelectAnchorList*>(dlg));
            if (dlg->isVisible())
                testsupport::click(dlg, QStringLiteral("CmdCancel"));
        });
        const int16_t result = form.ShowForm(db.cn, list, kind, conditions, conv);
        EXPECT_TRUE(answer.answered());
        return result;
    }
};

} // namespace lumo::test
