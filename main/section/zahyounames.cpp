/*
 * Turns shape and soil class codes into their Japanese names, and soil names back into codes, by
 * position in two fixed tables.
 */
#include "main/section/zahyounames.h"

#include "main/section/sectiondata.h"

#include <array>

namespace tervan {

namespace section {

namespace {

constexpr std::array<const char*, 6> ShapeNames = {"直線", "円E", "円A", "円B", "円C", "円D"};
// Ties the table to the shape codes: six names need a highest code of 5.
static_assert(ShapeNames.size() == ShapeCodeUpper + 1, "one name per shape code");

// Codes 1..10 at index code - 1.
constexpr std::array<const char*, 10> SoilNames = {"削孔なし", "粘性土", "砂質土", "崩積土", "礫質土",
                                                   "砂礫",     "玉石",   "軟岩",   "中硬岩", "硬岩"};

} // namespace

QString GetKeijyouName(int16_t code)
{
    if (code < 0 || code >= int16_t(ShapeNames.size()))
        return QString();
    return QString::fromUtf8(ShapeNames[std::size_t(code)]);
}

QString GetDoshituName(int16_t code)
{
    // The upper bound is inclusive because the codes start at 1: code 10 reads index 9.
    if (code < 1 || code > int16_t(SoilNames.size()))
        return QStringLiteral("未設定");
    return QString::fromUtf8(SoilNames[std::size_t(code - 1)]);
}

int16_t GetDoshituNo(const QString& name)
{
    // Only an exact match counts; a name with a blank added gives 0.
    for (std::size_t i = 0; i < SoilNames.size(); ++i)
        if (name == QString::fromUtf8(SoilNames[i]))
            return int16_t(i + 1);
    return 0;
}

} // namespace section

} // namespace tervan
