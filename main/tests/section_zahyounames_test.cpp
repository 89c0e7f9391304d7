#include "main/section/zahyounames.h"

#include <gtest/gtest.h>

using namespace tervan::section;

TEST(ZahyouNames, ShapeAndSoilNamesWithTheirFallbacks)
{
    const std::pair<int16_t, const char*> shapes[] = {{0, "直線"}, {1, "円E"}, {2, "円A"}, {5, "円D"}, {6, ""}, {-1, ""}};
    for (auto [code, name] : shapes)
        EXPECT_EQ(GetKeijyouName(code), QString::fromUtf8(name)) << code;

    const std::pair<int16_t, const char*> soils[] = {{1, "削孔なし"}, {2, "粘性土"}, {7, "玉石"}, {10, "硬岩"},
                                                     {0, "未設定"},   {11, "未設定"}, {-32768, "未設定"}};
    for (auto [code, name] : soils)
        EXPECT_EQ(GetDoshituName(code), QString::fromUtf8(name)) << code;

    // Names back to codes: every named class round-trips; anything else is 0.
    for (int16_t code = 1; code <= 10; ++code)
        EXPECT_EQ(GetDoshituNo(GetDoshituName(code)), code);
    EXPECT_EQ(GetDoshituNo(QStringLiteral("未設定")), 0);
    EXPECT_EQ(GetDoshituNo(QStringLiteral("粘性土 ")), 0);
    EXPECT_EQ(GetDoshituNo(QString()), 0);
}
