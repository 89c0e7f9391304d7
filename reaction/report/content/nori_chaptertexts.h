#pragma once
// The choices of the opening chapters of the frame reports (design policy,
// check items, shape, elastic conditions, ground bearing, acting loads):
// which layout or template a case uses and which sentences it prints. Both
// routes call the same functions; the route only says whether digits inside
// the sentences are full-width (paper) or plain (document).

#include "reaction/report/reportvalues.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kovo::PrnNori {

// The stored option of a report value that keeps it + 1.
inline int16_t storedOption(int16_t plusOne)
{
    return int16_t(plusOne - 1);
}

// n in decimal digits, widened to full-width ("４") when fullWidth.
QString digitsText(int n, bool fullWidth);
// s with its full-width digits made plain ("１本" → "1本").
QString plainDigits(const QString& s);

// The design-policy page: layout / template, where the check items follow,
// the script l, the four lines "荷重負担1" … "荷重負担4".
struct PolicyPage {
    QString stem;
    int32_t checkItemsTop = 0;
    bool scriptL = false;
    std::array<QString, 4> lines;
};
PolicyPage policyPage(const ReportValues& v, bool fullWidthDigits);

// The check-items page: "N113Seinou" (no fields) for a slope frame verified
// by limit states, else "N113" with the three sentences and the punching
// line (flat block and continuous slab only).
struct CheckItemsPage {
    QString stem;
    bool limitStates = false;
    QString text1, text2, text3, oshinuki;
};
CheckItemsPage checkItemsPage(int16_t typeHan, int16_t wakuCalcType, bool paper);

// Shape and dimensions: "N121_1" … "NS121e_4".
QString shapeStem(const ReportValues& v);
// Elastic design conditions: "NS124_2" (loading area given) or "NS124_4".
QString elasticConditionsStem(const ReportValues& v);
// Ground bearing: "N131_3" (one section) or "N131_4".
QString groundBearingStem(const ReportValues& v);
// Acting loads with the anchor points as supports: "N141_111" … "N141_327";
// an option outside its range gives a name no layout has.
QString actingLoadsStem(const ReportValues& v);
// Acting loads of the beam on elastic foundation: "NS141_2" … "NS141_4".
QString elasticLoadsStem(const ReportValues& v);

// The beam length the ground-bearing page prints for direction d (1, 2):
// supports model l(d), or a(d) + b(d) when l(d) is 0; elastic model l′(d).
double bearingLength(const ReportValues& v, int d);
// An arm of the elastic acting loads, capped at 1/β.
double cappedArm(double arm, double invBeta);

} // namespace kovo::PrnNori
