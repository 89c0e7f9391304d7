#pragma once
// The choices of the section-force and stress-check chapters of the frame
// reports: which layout or template a case uses, the order of the arms, the
// headings and the comparison marks. Both routes call the same functions; the
// route only says whether texts carry full-width or plain characters.

#include <QString>

#include <cstdint>

namespace kovo::PrnNori {

// Supports model, beam direction d (1, 2), span count n, shear position x:
// "N142_" + 1/2 (d 1) or 3/4 (d 2, x not 0 the second) + 1, 2, 3, 4 or 6.
QString sectionForceStem(int d, double n, double x);

// The two arms, the longer first (equal arms keep a first).
struct ArmOrder {
    double first = 0, second = 0;
    QString labelFirst, labelSecond; // "1ａ" / "1a" …
    QString aOrB;                    // "A" or "B"
};
ArmOrder armOrder(int d, double a, double b, bool fullWidth);

// The heading of the horizontal page when the horizontal beams alone carry
// the load, else empty; and its item mark.
QString horizontalHeading(bool horizontalOnly, int section, bool fullWidth);
QString horizontalItemMark(bool horizontalOnly);

// The elastic moment page: "NS142_1" (corrected, limited), "NS142_2"
// (corrected) or "NS142_3".
QString elasticMomentStem(int16_t mmaxHosei, int16_t mmaxHoseiLimit);
// Its heading: "１．４．３ 横" on paper, "1.4.3　横" in the document.
QString elasticMomentHeading(int section, int sub, int index, bool fullWidth);
// "NS143_1" without shear position, else "NS143_2".
QString elasticShearStem(double x);

// The direction text of the stress pages: "（縦梁）" / "(縦梁)", "（横梁）",
// empty for a section common to both directions.
QString directionText(int index, bool common, bool fullWidth);
// The stirrups of a chosen section: none, placed, or chosen but not held by
// the section (no leg placed).
enum class StirrupState { None, Placed, Unplaceable };

// The shear page "N15X_1" … "N15X_4" (stirrups placed: the bond stress at
// half; none: whole), "N15X_5" / "N15X_6" for stirrups the section cannot
// hold (whole), and the stirrup page "N15y_1" / "N15y_2", or "N15y_3" /
// "N15y_4" for stirrups the section cannot hold.
QString shearPageStem(int16_t typeSendanOuryoku, StirrupState stirrups);
QString stirrupPageStem(int16_t typeSendan, bool placeable = true);

// Stress against its allowable value: equality passes.
inline bool exceeds(double acting, double allowable)
{
    return acting > allowable;
}
inline QString stressMark(double acting, double allowable)
{
    return exceeds(acting, allowable) ? QStringLiteral("＞") : QStringLiteral("≦");
}
inline QString stressJudge(double acting, double allowable)
{
    return exceeds(acting, allowable) ? QStringLiteral("OUT") : QStringLiteral("OK");
}
// Provided area against the required one: equality passes.
inline QString areaMark(double provided, double required, bool fullWidth)
{
    if (provided >= required)
        return QStringLiteral("≧");
    return fullWidth ? QStringLiteral("＜") : QStringLiteral("<");
}
inline QString areaJudge(double provided, double required)
{
    return provided >= required ? QStringLiteral("OK") : QStringLiteral("OUT");
}

} // namespace kovo::PrnNori
