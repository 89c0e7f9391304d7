// The estimate driver holds its stage and row counts as Bytes: a negative
// count overflows as a count beyond 254 does, and the maintenance estimate
// holds only the anchor-stage count.

#include "cost_support.h"

#include "cost/engine/devocalc.h"
#include "cost/records/condchoice.h"

#include "common/vb/vberror.h"

namespace qost {

using namespace qost;

namespace {

class DriverCounts : public costtest::CostFixture {};

} // namespace

TEST_F(DriverCounts, NegativeCountsOverflow)
{
    struct Case {
        const char* what;
        uint8_t kind;    // 2 runs Keisan3
        int16_t anc;
        int16_t frame;
        bool overflow;
    };
    const Case cases[] = {
        {"anchor stages -1", 0, -1, 1, true},
        {"structure rows -2", 1, 1, -2, true},
        {"anchor stages 255", 0, 255, 1, true},
        {"maintenance, anchor stages -3", 2, -3, 0, true},
        {"maintenance, structure rows -1 not held", 2, 0, -1, false},
        {"zero counts", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        clsDevoCalc calc;
        typCOND_CHOICE choice;
        typCOND_COMM comm;
        comm.bytBroadKind = c.kind;
        comm.intStepNumAnc = c.anc;
        comm.intStepNumFrame = c.frame;
        AncRows anc(2);
        FrameRows frame(2);
        try {
            if (c.kind == 2)
                calc.Keisan3(choice, comm, anc, 0);
            else
                calc.Keisan(choice, comm, anc, frame, 0);
            EXPECT_FALSE(c.overflow) << c.what;
        } catch (const vb::VbError& e) {
            EXPECT_TRUE(c.overflow) << c.what;
            EXPECT_EQ(e.number(), int32_t(vb::ErrNo::Overflow)) << c.what;
        }
    }
}

} // namespace qost
