/*
 * Checks the two factor grids and turns the first failure into a code and its message; the missing
 * tick is tested before the missing factors, so a wholly empty grid gives 2.
 */
#include "reaction/side/koalacheck.h"

#include "common/vb/vbformat.h"

namespace kovo::side {

int16_t CheckKoalaGrid(const KoalaGrid& grid)
{
    if (CheckedColumn(grid) == 0)
        return 2;
    // Unticked columns need a factor too.
    for (const auto& f : grid.factors)
        if (!f)
            return 1;
    return 0;
}

int16_t CheckKoalaInput(const KoalaGrid& unpan, const KoalaGrid& koubai)
{
    if (const int16_t r = CheckKoalaGrid(unpan))
        return r;
    // Shifts the slope grid's codes past the transport grid's: 1 becomes 3 and 2 becomes 4.
    if (const int16_t r = CheckKoalaGrid(koubai))
        return int16_t(r + 2);
    return 0;
}

QString KoalaMessage(int16_t code)
{
    // A missing tick and a missing factor each get the message that names it.
    switch (code) {
    case 1: return QStringLiteral("横持ち運搬距離の補正係数が入力されていません。");
    case 2: return QStringLiteral("横持ち運搬距離の補正係数のチェックがされていません。");
    case 3: return QStringLiteral("勾配による補正係数が入力されていません。");
    case 4: return QStringLiteral("勾配による補正係数のチェックがされていません。");
    default: return QString();
    }
}

int16_t CheckedColumn(const KoalaGrid& grid)
{
    for (int i = 0; i < 3; ++i)
        if (grid.ticked[size_t(i)])
            return int16_t(i + 1);
    return 0;
}

float KoalaFactor(double cellValue)
{
    // Rounds through the display text, so 1.26 is stored as 1.3.
    return vb::Format(float(cellValue), QStringLiteral("0.0")).toFloat();
}

} // namespace kovo::side
