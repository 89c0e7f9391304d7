#pragma once
// The member choice of the GRASP calculation dialog: the items its lists
// offer (pressure-plate sides and thicknesses, the base-plate sides that leave
// room for the bars, the bar counts that fit), the plate size texts, the
// first-tensioning load Tt and the check before a calculation.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace kovo {

namespace inputview {

QStringList GraspRCSideItems();      // "1000" ... "3000" by 100
QStringList GraspRCThicknessItems(); // "300" ... "600"
QStringList GraspBPThicknessItems(); // "16", "19", "22"

// The base-plate sides (400 ... 800) whose overhang under the pressure-plate
// side leaves room for bars.
QStringList GraspBPSideItems(float rcSide);

// The bar counts n_min, n_min + 2 ... n_max for the pair; none when the
// overhang is 50 mm or less (the list then stays as it was).
std::optional<QStringList> GraspBarCountItems(float rcSide, float bpSide);

// "《 寸法 ： B × B × t  (mm) 》".
QString GraspSizeText(const QString& side, const QString& thickness);

// Tt = percent / 100 x force, half up at 1 decimal in SI units and 2 in
// gravitational units; none while the force or the percentage is 0 (Tt then
// keeps its last value).
std::optional<float> GraspTt(int16_t percent, float force, int16_t siUnit);

// The message of the first missing item before a calculation: the bar
// allowable stress of the library record, the base-plate side, the bar count.
// Empty when everything is there.
QString GraspInputFault(float sigmaSa, bool baseSideChosen, bool barCountChosen);

} // namespace inputview

} // namespace kovo
