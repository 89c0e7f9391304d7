#pragma once
// The names the section tables and the exchange files give the segment
// shapes of the slip surface and anchorage ground and the soil classes of
// the strata.

#include <QString>

#include <cstdint>

namespace tervan {

namespace section {

// "直線" for 0, "円E", "円A", "円B", "円C", "円D" for 1..5; any other code
// has no name (empty text).
QString GetKeijyouName(int16_t code);

// The soil class name of codes 1..10 ("削孔なし" .. "硬岩"); any other code
// is "未設定".
QString GetDoshituName(int16_t code);

// The code of a soil class name (1..10); 0 for any other text, "未設定"
// included.
int16_t GetDoshituNo(const QString& name);

} // namespace section

} // namespace tervan
