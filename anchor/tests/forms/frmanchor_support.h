#pragma once
// Shared by the tests that open the anchor setting form through DataSetting.

#include "anchor/entry/anchorstate.h"
#include "anchor/entry/ancinf.h"
#include "anchor/forms/anchorformshost.h"
#include "anchor/tests/anchordata_support.h"
#include "anchor/tests/calc_support.h"
#include "platform/msg/messagebox.h"

namespace lumo::test {

// A library over a copy of the delivered data, its forms installed, every
// message recorded.
struct FormFixture {
    AnchorDataTree tree;
    msg::ScriptedResponder boxes;

    FormFixture() { installAnchorForms(); }
    ~FormFixture()
    {
        uninstallAnchorForms();
        resetState();
    }
};

// Earth-retaining anchors at 20 and 30 degrees, 120 kN each, one tendon of
// the delivered catalogue: a record that passes the input check and
// calculates two rows.
inline typANCINF earthRetainingRecord()
{
    typANCINF in = calctest::landslideRecord();
    in.bytExtType = 1;
    in.usrHor[0] = {1, 3.0f};
    in.usrHor[1].sngHori = 120;
    in.sngIncLow = 20;
    in.sngIncUpp = 30;
    in.sngIncInt = 10;
    calctest::addTendon(in, 1, 5, 0, 10.0f, 1.0f);
    return in;
}

} // namespace lumo::test
