// Asking again for bearing capacities stored with decimals: which files and
// records ask, what comes back into the record, and that without a dialog
// the values stay.

#include "main/project/bearinginput.h"
#include "main/project/fileversion.h"

#include <gtest/gtest.h>

namespace tervan {

using namespace prj;

namespace {

// Answers with the whole parts, as a user pressing OK at once does.
class WholeParts : public BearingInput {
public:
    WholeParts() { before_ = setBearingInput(this); }
    ~WholeParts() override { setBearingInput(before_); }
    void ReenterBearing(float& qa, float& grasp, int16_t typeHan) override
    {
        ++asked;
        seenKind = typeHan;
        qa = float(int(qa));
        grasp = float(int(grasp));
    }
    int asked = 0;
    int seenKind = -1;

private:
    BearingInput* before_ = nullptr;
};

} // namespace

TEST(BearingInput, OnlyOldFilesWithDecimalBearingAsk)
{
    struct Case {
        const char* version;
        float siji;
        int16_t typeHan;
        float grasp;
        bool asks;
    };
    const Case cases[] = {
        {"4.00", 150.5f, 0, 0.0f, true},
        {"4.00", 150.0f, 0, 0.0f, false},
        {"4.00", 150.0f, 0, 80.5f, false}, // the GRASP value counts for GRASP plates only
        {"4.00", 150.0f, 5, 80.5f, true},
        {"1.00", 150.5f, 3, 0.0f, true},
        {"B3.002", 150.5f, 3, 0.0f, true},
        {"4.00", -1e38f, 0, 0.0f, false}, // the unset marker has no decimals
        {"1.05", 150.5f, 0, 0.0f, false},
        {"5.00", 150.5f, 0, 0.0f, false},
        {"13.030", 150.5f, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        WholeParts dialog;
        ProjectData p;
        p.gHanInf.Siji = c.siji;
        p.gHanInf.Type_Han = c.typeHan;
        p.gHanInf.G_Jiban = c.grasp;
        ReenterFractionalBearing(p, headerOf(QLatin1String(c.version)));
        EXPECT_EQ(dialog.asked, c.asks ? 1 : 0) << c.version << " " << c.siji;
        if (c.asks) {
            EXPECT_EQ(dialog.seenKind, c.typeHan);
            EXPECT_EQ(p.gHanInf.Siji, float(int(c.siji)));
            EXPECT_EQ(p.gHanInf.G_Jiban, float(int(c.grasp)));
        } else {
            EXPECT_EQ(p.gHanInf.Siji, c.siji);
        }
    }
}

TEST(BearingInput, WithoutADialogTheValuesStay)
{
    BearingInput* before = setBearingInput(nullptr);
    ProjectData p;
    p.gHanInf.Siji = 150.5f;
    p.gHanInf.Type_Han = 5;
    p.gHanInf.G_Jiban = 80.25f;
    ReenterFractionalBearing(p, headerOf(QStringLiteral("4.00")));
    EXPECT_EQ(p.gHanInf.Siji, 150.5f);
    EXPECT_EQ(p.gHanInf.G_Jiban, 80.25f);
    setBearingInput(before);
}

} // namespace tervan
