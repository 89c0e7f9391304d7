// The headless rules behind the side dialogs: the ground reaction
// coefficient, the Koala factor check, the frame-type order, the factor
// sheet of the safety-factor sets and the entry members without windows.

#include "reaction/entry/clshanryoku.h"
#include "reaction/side/anzengrid.h"
#include "reaction/side/frametypes.h"
#include "reaction/side/groundcoef.h"
#include "reaction/side/koalacheck.h"

#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

namespace kovo {

namespace {

// Feeds the side dialogs' rules with typed values and compares numbers, codes and cell positions,
// with no window shown. A GroundCase row holds the stored values, the three boxes as typed (an
// empty box is nullopt) and the expected Bv, Kvo and K. The Koala, frame-type and delete-key tests
// are tables of the same sort. The factor-sheet test follows one set from record to sheet, back to
// a record and on to CDataGammaKeisuu.
struct GroundCase {
    const char* what;
    double Av, Eo, Alfa;
    std::optional<double> avBox, eoBox, alfaBox;
    double Bv, Kvo, K;
};

} // namespace

TEST(SideGroundCoef, RecalculateByTheBoxesWithTheStoredValues)
{
    // The figures fit Bv = sqrt(Av), Kvo = Alfa x Eo / 3000 and K = Kvo x (Bv / 0.3)^-0.75. For
    // the first row that is 28000 / 3000 = 9.33 and 9.33 x 0.405 = 3.78, given as 3.8. A zero or
    // empty Av box clears Bv and K but leaves Kvo, which does not depend on the width.
    const GroundCase cases[] = {
        {"published example", 1, 28000, 1, 1.0, 28000.0, 1.0, 1, 9.33, 3.8},
        {"Av 0 gives no width and no k", 0, 28000, 1, 0.0, 28000.0, 1.0, 0, 9.33, 0},
        {"empty Av box", 4, 28000, 1, std::nullopt, 28000.0, 1.0, 0, 9.33, 0},
        {"alpha 0", 1, 28000, 0, 1.0, 28000.0, 0.0, 1, 0, 0},
        {"E0 0", 1, 0, 1, 1.0, 0.0, 1.0, 1, 0, 0},
        // A negative Av typed is ignored: the box is not 0, the stored 4 counts.
        {"ignored entry keeps the stored Av", 4, 28000, 1, -1.0, 28000.0, 1.0, 2, 9.33, 2.2},
        {"square root to four decimals", 2, 14000, 2, 2.0, 14000.0, 2.0, 1.4142, 9.33, 2.9},
    };
    for (const GroundCase& c : cases) {
        side::GroundCoefValues v;
        v.Av = c.Av;
        v.Eo = c.Eo;
        v.Alfa = c.Alfa;
        v.K = 77; // never read
        // The boxes decide whether a result is possible, while the stored values go into the
        // formula. That is why an empty Av box gives 0 although 4 is stored.
        side::Recalculate(v, c.avBox, c.eoBox, c.alfaBox);
        EXPECT_NEAR(v.Bv, c.Bv, 1e-4) << c.what;
        EXPECT_NEAR(v.Kvo, c.Kvo, 1e-4) << c.what;
        EXPECT_NEAR(v.K, c.K, 1e-4) << c.what;
    }
    // The detour through float matters at the upper end: 9999.9 as a Single is about 9999.9004, a
    // little above the limit, and must still count as inside.
    for (auto [k, in] : {std::pair{0.1, true}, {9999.9, true}, {3.8, true}, {0.0, false}, {0.09, false}, {10000.0, false}})
        EXPECT_EQ(side::GroundCoefInRange(double(float(k))), in) << k;
    EXPECT_EQ(side::GroundCoefRangeMessage().split(QLatin1Char('\r')).size(), 4);
}

TEST(SideKoala, TransportGridFirstAndEachFaultItsOwnMessage)
{
    const side::KoalaGrid good{{true, false, false}, {1.0, 1.2, 1.4}};
    const side::KoalaGrid noTick{{false, false, false}, {1.0, 1.2, 1.4}};
    // An empty factor of an unticked column blocks too.
    const side::KoalaGrid emptyFactor{{true, false, false}, {1.0, std::nullopt, 1.4}};
    // Odd codes report an empty factor and even codes a missing tick, 1 and 2 for the transport
    // grid, 3 and 4 for the slope grid. In the last row both grids are at fault and the transport
    // grid's code 2 wins.
    struct Case {
        side::KoalaGrid unpan, koubai;
        int16_t code;
        const char* message;
    } cases[] = {
        {good, good, 0, ""},
        {emptyFactor, good, 1, "横持ち運搬距離の補正係数が入力されていません。"},
        {noTick, good, 2, "横持ち運搬距離の補正係数のチェックがされていません。"},
        {good, emptyFactor, 3, "勾配による補正係数が入力されていません。"},
        {good, noTick, 4, "勾配による補正係数のチェックがされていません。"},
        {noTick, emptyFactor, 2, "横持ち運搬距離の補正係数のチェックがされていません。"},
    };
    for (const Case& c : cases) {
        const int16_t code = side::CheckKoalaInput(c.unpan, c.koubai);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(side::KoalaMessage(code), QString::fromUtf8(c.message));
    }
    // Columns count from 1 and the first ticked one is taken, here 2 although 3 is ticked too.
    EXPECT_EQ(side::CheckedColumn(side::KoalaGrid{{false, true, true}, {}}), 2);
    // Factors are rounded to one decimal with halves going up: 1.25 becomes 1.3, not 1.2.
    EXPECT_FLOAT_EQ(side::KoalaFactor(1.25), 1.3f);
    EXPECT_FLOAT_EQ(side::KoalaFactor(1.04), 1.0f);
}

TEST(SideFrameTypes, ListIndexSwapsTheBlocksBothWays)
{
    // Only 2 and 3 change places, so the same function converts in both directions.
    const int16_t expected[5] = {0, 1, 3, 2, 4};
    for (int16_t v = 0; v < 5; ++v) {
        EXPECT_EQ(side::HanTypeToListIndex(v), expected[v]);
        EXPECT_EQ(side::HanTypeToListIndex(side::HanTypeToListIndex(v)), v);
    }
    EXPECT_EQ(side::FrameTypeListText(side::HanTypeToListIndex(2)), QStringLiteral("平板ブロック"));
    EXPECT_EQ(side::FrameTypeListText(side::HanTypeToListIndex(3)), QStringLiteral("十字ブロック"));
    // Bar indexes start at 1 with 0 for none; list positions start at 0 with -1 for none. An index
    // beyond the 10 bars also gives -1.
    EXPECT_EQ(side::BarIndexOfPosition(0), 1);
    EXPECT_EQ(side::BarIndexOfPosition(-1), 0);
    EXPECT_EQ(side::PositionOfBarIndex(0, 10), -1);
    EXPECT_EQ(side::PositionOfBarIndex(10, 10), 9);
    EXPECT_EQ(side::PositionOfBarIndex(11, 10), -1);
}

TEST(SideAnzenSheet, DeleteEmptiesTheFactorCellOfTheActiveCell)
{
    using Cell = std::optional<std::pair<int, int>>;
    // Some cells lead to the one that holds the factor: (1,3) to (1,1), (7,4) to (7,1) and (4,5)
    // to (3,5). Text cells such as (3,2) and cells outside the factors give nothing, so their text
    // cannot be deleted.
    struct Case {
        int col, row;
        Cell target;
    } cases[] = {
        {1, 3, std::pair{1, 1}}, {1, 5, std::pair{1, 5}}, {7, 4, std::pair{7, 1}}, {6, 5, std::pair{6, 5}},
        {3, 2, std::nullopt},    {3, 5, std::pair{3, 5}}, {4, 2, std::pair{4, 2}}, {4, 5, std::pair{3, 5}},
        {0, 1, std::nullopt},    {2, 6, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(side::AnzenDeleteCell(c.col, c.row), c.target) << c.col << "," << c.row;
}

TEST(SideAnzenSheet, SetsGoThroughTheSheetWithUnsetFactorsAsEmptyCells)
{
    section::typAnzenKeisuu set;
    set.GammaC = {1.3f, 1.0f};
    set.GammaS = {1.0f, 1.0f};
    set.Gammaa = {1.0f, 1.0f};
    set.Gammaf = {1.0f, vb::UnsetSingle};
    set.Gammai = {1.15f, 1.0f};
    set.Gammab = {1.1f, 1.3f, 1.1f, 1.3f, 1.0f};
    grid::SheetModel sheet;
    side::SetupAnzenSheet(sheet);
    side::ShowAnzenSet(sheet, set);
    EXPECT_EQ(sheet.text(3, 2), QStringLiteral("モルタルが負担するせん断耐力"));
    EXPECT_EQ(sheet.text(4, 4), QStringLiteral("1.3"));
    EXPECT_EQ(sheet.text(3, 5), QStringLiteral("1"));
    EXPECT_EQ(sheet.text(6, 5), QString());

    section::typAnzenKeisuu back;
    // The empty cell must come back as the unset value and not as 0, which would be a factor.
    side::TakeAnzenSet(sheet, back);
    EXPECT_EQ(back.Gammab, set.Gammab);
    EXPECT_EQ(back.Gammaf[1], vb::UnsetSingle);
    EXPECT_FLOAT_EQ(back.Gammai[0], 1.15f);

    CDataGammaKeisuu gamma;
    side::CopyAnzenSet(back, gamma);
    // CDataGammaKeisuu counts its factors from 1, the arrays of the set from 0.
    EXPECT_FLOAT_EQ(gamma.GammaC(1), 1.3f);
    EXPECT_FLOAT_EQ(gamma.Gammab(5), 1.0f);
    EXPECT_EQ(gamma.Gammaf(2), vb::UnsetSingle);
}

TEST(SideEntry, WithoutWindowsTheMembersAnswerAsCancelled)
{
    clsHanryoku han;
    EXPECT_FALSE(han.mnuHDanmenShow(0, true, false, true));
    // Nothing is returned to compare; the call only has to come back without a window.
    han.mnuSetAnzenKeisuu();
}

} // namespace kovo
