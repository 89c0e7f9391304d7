#pragma once
// Labels shared by the quantity sheets: the design-load class, the
// drilling-length class and its text, and the names of the five soil classes.

#include <QString>

#include <cstdint>

namespace tervan::quantity {

// "設計荷重(" + class + ")": below 400 kN, 400 to below 1300, 1300 to below
// 2000, 2000 and above (each lower bound in its class, no tolerance).
QString GetTdClassText(float td);
// 1 up to 10 m, 2 above 10 up to 20 m, 3 above 20 m; lengths within 1E-6 of
// a bound belong to the lower class.
int16_t GetSakukouClass(double length);
// "削孔長(" + "10m以下" / "10m超過、20m以下" / "20m超過" + ")"; another class
// number gives "削孔長()".
QString GetSakukouClassText(int16_t cls);
// Soil class 0..4: "粘性土・砂質土", "レキ質土", "玉石混り土", "軟岩", "硬岩";
// any other index an empty text.
QString GetDoshituClassName(int16_t index);

// A 細別 text longer than this many CP932 bytes does not fit its column in
// the body size: the paper sheets print it smaller on two lines, and so do
// the workbooks.
inline constexpr int LongKikakuBytes = 62;
bool IsLongKikaku(const QString& kikaku);

} // namespace tervan::quantity
