/*
 * Exercises keeping calculated free lengths across a recalculation, and the values that separate
 * keeper objects share. calculate() replaces the result records, a keeper saves or restores their
 * free lengths by position, and freeLengths() reads the outcome back. The last test also closes
 * the result form and counts the calls that reach the registered accessor.
 */
#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/datakeeper.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

void calculate(std::initializer_list<float> freeLengths)
{
    // Starts from empty results, so that positions in the new list match record positions from 0.
    state().calc = {};
    for (float f : freeLengths) {
        typCALINF r;
        r.sngFreeLen = f;
        basCal::AddCalRecord(r);
    }
}

std::vector<float> freeLengths()
{
    std::vector<float> out;
    // The result count bounds the loop rather than the size of usrCalInf.
    for (int i = 0; i < state().calc.intResultCount; ++i)
        out.push_back(state().calc.usrCalInf[static_cast<std::size_t>(i)].sngFreeLen);
    return out;
}

struct CountingAccessor : MainDataAccessor {
    int sakkou = 0;
    int free = 0;
    void ClearSakkouTyo() override { ++sakkou; }
    void ClearFreeLength() override
    {
        ++free;
        DataKeeperForAncDll().ClearFreeLength(); // as the main program's accessor does
    }
};

// Clears the shared state on both ends of a test, so nothing leaks onward even if the test returns
// early.
struct Reset {
    Reset() { resetState(); }
    ~Reset() { resetState(); }
};

} // namespace

TEST(DataKeeper, RestoreWithoutAKeptListChangesNothing)
{
    Reset reset;
    calculate({0, 0});
    DataKeeperForAncDll keeper;
    keeper.RestoreFreeLength();
    EXPECT_EQ(freeLengths(), (std::vector<float>{0, 0}));
    keeper.ClearFreeLength();
    keeper.RestoreFreeLength();
    EXPECT_EQ(freeLengths(), (std::vector<float>{0, 0}));
}

TEST(DataKeeper, KeptFreeLengthsComeBackByPositionAcrossInstances)
{
    Reset reset;
    calculate({12.5f, 0.0f, 8.0f});
    // The temporary keeper is gone after this statement, so the kept list has to outlive the
    // object that saved it.
    DataKeeperForAncDll().KeepFreeLength();
    calculate({0, 0, 0}); // a recalculation with unchanged inputs
    DataKeeperForAncDll().RestoreFreeLength();
    EXPECT_EQ(freeLengths(), (std::vector<float>{12.5f, 0.0f, 8.0f}));

    // A shorter list restores the positions it has.
    calculate({12.5f});
    DataKeeperForAncDll().KeepFreeLength();
    // One value is kept but two records exist: position 0 goes from 0 to 12.5, while position 1
    // has no kept value and stays 3.
    calculate({0, 3});
    DataKeeperForAncDll().RestoreFreeLength();
    EXPECT_EQ(freeLengths(), (std::vector<float>{12.5f, 3.0f}));
}

TEST(DataKeeper, ValuesAreSharedAndTheAccessorIsCalledOnceOnClose)
{
    Reset reset;
    DataKeeperForAncDll a;
    DataKeeperForAncDll b;
    a.setOwnerWindowHandle(0x1234);
    EXPECT_EQ(b.OwnerWindowHandle(), 0x1234);
    EXPECT_FALSE(b.HasChangedAnchorSelection());
    a.SetChangedAnchorSelection(true);
    EXPECT_TRUE(b.HasChangedAnchorSelection());

    auto accessor = std::make_shared<CountingAccessor>();
    a.setMainDataAccessor(accessor);
    EXPECT_EQ(b.getMainDataAccessor(), accessor);

    basKeeper::OnResultFormClosed(0); // the cost button: nothing is called
    EXPECT_EQ(accessor->sakkou, 0);
    // A length of 5 is kept before the close, so the restore at the end would turn 0 into 5 if the
    // list had survived.
    calculate({5.0f});
    b.KeepFreeLength();
    basKeeper::OnResultFormClosed(2);
    EXPECT_EQ(accessor->sakkou, 1);
    EXPECT_EQ(accessor->free, 1);
    EXPECT_EQ(b.getMainDataAccessor(), nullptr);
    basKeeper::OnResultFormClosed(2); // forgotten: a second close calls nothing
    EXPECT_EQ(accessor->sakkou, 1);

    // The accessor's ClearFreeLength emptied the kept list.
    calculate({0});
    a.RestoreFreeLength();
    EXPECT_EQ(freeLengths(), (std::vector<float>{0}));
}
