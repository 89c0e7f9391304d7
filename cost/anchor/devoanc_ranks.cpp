/*
 * Turns the load from GetTd() and drilling or tendon lengths into small rank numbers, and turns
 * ranks back into Japanese labels. Rank 0 stands for no usable value; the tests are written as !(x
 * > 0) so that NaN lands there together with zero and negatives. Whether a value exactly on a
 * limit belongs to the lower or the upper rank differs from one ranking to the next.
 */
#include "cost/anchor/devoanc.h"

namespace qost {

uint8_t clsDevoAnc::GetTdRank() const
{
    const uint8_t si = base_.SI();
    if (si > 1)
        return 0;
    const float td = GetTd();
    // The limits are in tf and grow tenfold for kN: with SI 1, a load of 450 is past 400 but below
    // 1300 and gets rank 2.
    const float f = si == 0 ? 1.0f : 10.0f;
    if (!(td > 0.0f))
        return 0;
    if (td < 40.0f * f)
        return 1;
    if (td < 130.0f * f)
        return 2;
    if (td < 200.0f * f)
        return 3;
    return 4;
}

uint8_t clsDevoAnc::GetTdRankKumitate() const
{
    if (base_.SI() > 1)
        return 0;
    const uint8_t rank = GetTdRank();
    // Ranks 1 to 4 become 6 to 9, and GetTdRankName() gives both sets the same load texts.
    return ReadAssembleType() != 0 ? static_cast<uint8_t>(rank + 5) : rank;
}

uint8_t clsDevoAnc::GetTdRank250() const
{
    const float td = GetTd();
    int f = 1;
    // Stopping after six tens keeps 250 * f at 250,000,000 or less, which still fits an int.
    for (int i = 0; i < base_.SI() && i < 6; ++i)
        f *= 10;
    if (!(td > 0.0f))
        return 0;
    if (td <= static_cast<float>(40 * f))
        return 1;
    if (td <= static_cast<float>(70 * f))
        return 2;
    if (td <= static_cast<float>(150 * f))
        return 3;
    if (td <= static_cast<float>(250 * f))
        return 4;
    return 5;
}

QString clsDevoAnc::GetTdRankName(uint8_t rank) const
{
    const bool si = base_.SI() != 0;
    switch (rank) {
    case 0: return QString();
    case 1:
    case 6: return si ? QStringLiteral("400kN未満") : QStringLiteral("40tf未満");
    case 2:
    case 7: return si ? QStringLiteral("1300kN未満") : QStringLiteral("130tf未満");
    case 3:
    case 8: return si ? QStringLiteral("2000kN未満") : QStringLiteral("200tf未満");
    default: return si ? QStringLiteral("2000kN以上") : QStringLiteral("200tf以上");
    }
}

uint8_t clsDevoAnc::GetSakukouRank(float length)
{
    if (!(length > 0.0f))
        return 0;
    if (length <= 10.0f)
        return 1;
    if (length <= 20.0f)
        return 2;
    return 3;
}

QString clsDevoAnc::GetSakukouRankName(uint8_t rank)
{
    switch (rank) {
    case 1: return QStringLiteral("削孔長≦10m");
    case 2: return QStringLiteral("10m＜削孔長≦20m");
    case 3: return QStringLiteral("20m＜削孔長");
    default: return QString();
    }
}

uint8_t clsDevoAnc::GetSakukouRank40(float length)
{
    if (!(length > 0.0f))
        return 0;
    if (length <= 20.0f)
        return 1;
    if (length <= 30.0f)
        return 2;
    if (length <= 40.0f)
        return 3;
    return 4;
}

uint8_t clsDevoAnc::GetTendonRank30(float length)
{
    if (!(length > 0.0f))
        return 0;
    // Exactly 30 m already counts as rank 2 here, while GetSakukouRank40() keeps its limits in the
    // lower rank.
    return length < 30.0f ? 1 : 2;
}

} // namespace qost
