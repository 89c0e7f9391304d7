#pragma once
// The fixture of the structure estimator's tests: the delivered default cost
// files in the cost data folder, the default choices with 1.5 calendar days a
// working day, and a reaction-structure estimate.

#include "cost_support.h"

#include "cost/records/condchoice.h"

namespace qost::costtest {

class DevoFrameFixture : public CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(QStringLiteral("Bugakari.b130"));
        copyDefault(QStringLiteral("Tanka.t131"));
        FillDefaultCondChoice(choice, false);
        choice.ExchangeRateType = 1;
        choice.ExchangeRate = 1.5f;
        comm.bytBroadKind = 1;
        comm.bytUnit = 0;
    }

    typCOND_CHOICE choice;
    typCOND_COMM comm;
};

// A frame of a slope grid of product type `type`: three spans of 2.0 m both
// ways, ends of 0.5 m, members width x height, no small beams, one anchor.
inline typCOND_FRAME devoFrameGrid(int16_t type, int16_t stdd1, float width, float height)
{
    typCOND_FRAME f;
    f.intNo = type;
    f.intStdd1 = stdd1;
    f.usrMainSize.intSpanNum = 3;
    f.usrMainSize.sglSpanL1 = 2.0f;
    f.usrMainSize.sglSpanL2 = 2.0f;
    f.usrMainSize.sglTopHari1 = 0.5f;
    f.usrMainSize.sglBtmHari1 = 0.5f;
    f.usrMainSize.sglWidth = width;
    f.usrMainSize.sglHeight = height;
    f.usrComm.bytIsWork = 1;
    f.usrComm.sglAncNum = 1.0f;
    return f;
}

// A cross block of four arms of 0.75 m, 0.5 m wide and 0.4 m high.
inline typCOND_FRAME devoFrameCrossBlock(float anchors)
{
    typCOND_FRAME f;
    f.intNo = 3;
    f.intStdd1 = 1;
    f.usrMainSize.sglTopHari1 = f.usrMainSize.sglTopHari2 = 0.75f;
    f.usrMainSize.sglBtmHari1 = f.usrMainSize.sglBtmHari2 = 0.75f;
    f.usrMainSize.sglWidth = 0.5f;
    f.usrMainSize.sglHeight = 0.4f;
    f.usrMainSize.sglVert = 1.5f;
    f.usrMainSize.sglHorz = 1.5f;
    f.usrComm.bytIsWork = 1;
    f.usrComm.sglAncNum = anchors;
    return f;
}

} // namespace qost::costtest
