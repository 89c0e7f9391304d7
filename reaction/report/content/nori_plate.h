#pragma once
// The pages of the anchor-plate chapter by plate type, which the block and
// slab reports place too.

#include "reaction/report/walk.h"

#include <QString>

#include <cstdint>

namespace kovo::PrnNori {

// The bearing-stress layout "N171_1" … "N171_4" by section layout and area
// variant (stored options).
QString bearingStem(int16_t typeDanmen, int16_t typeMenseki);
// The picture of the anchor-association (plate 0) or SEEE plate (1), primed
// when the anchor force is corrected.
QString standardPlatePicture(int16_t plate, bool primed);

// The anchor-association or SEEE plate on layout stem ("N191_1", "N191_2").
void PrintAncPlateKyoukaiSEEE(const ReportValues& v, Route route, int16_t unit, ReportScript& s, const QString& stem);
void PrintAncPlateKTB(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintAncPlateSSL(const ReportValues& v, Route route, int16_t unit, ReportScript& s);

} // namespace kovo::PrnNori
