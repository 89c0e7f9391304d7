// The choices of the section-force and stress-check chapters (see the header).

#include "reaction/report/content/nori_checkchoices.h"

#include "reaction/report/content/nori_chaptertexts.h"

namespace kovo::PrnNori {

// The first digit combines direction and x: 1 or 2 for vertical, 3 or 4 for horizontal, the higher
// one when x is not zero. The second is n + 1 for exactly 0, 1, 2 or 3 and otherwise 6; 5 is not
// produced. So d = 2, n = 1, x = 0.5 gives "N142_42".
QString sectionForceStem(int d, double n, double x)
{
    const int first = (d == 2 ? 3 : 1) + (x != 0 ? 1 : 0);
    int second = 6;
    if (n == 0)
        second = 1;
    else if (n == 1)
        second = 2;
    else if (n == 2)
        second = 3;
    else if (n == 3)
        second = 4;
    return QStringLiteral("N142_%1%2").arg(first).arg(second);
}

ArmOrder armOrder(int d, double a, double b, bool fullWidth)
{
    const QString dir = QString::number(d);
    const QString la = dir + (fullWidth ? QStringLiteral("ａ") : QStringLiteral("a"));
    const QString lb = dir + (fullWidth ? QStringLiteral("ｂ") : QStringLiteral("b"));
    if (a >= b)
        return {a, b, la, lb, QStringLiteral("A")};
    return {b, a, lb, la, QStringLiteral("B")};
}

QString horizontalHeading(bool horizontalOnly, int section, bool fullWidth)
{
    if (!horizontalOnly)
        return {};
    if (fullWidth)
        return QStringLiteral("１．") + digitsText(section, true) + QStringLiteral("．２ 最大曲げモーメント・最大せん断力");
    return QStringLiteral("1.") + QString::number(section) + QStringLiteral(".2  最大曲げモーメント・最大せん断力");
}

QString horizontalItemMark(bool horizontalOnly)
{
    // When only the horizontal direction is reported its item comes first, hence (1); otherwise it
    // takes the second number.
    return horizontalOnly ? QStringLiteral("(1)") : QStringLiteral("(2)");
}

QString elasticMomentStem(int16_t mmaxHosei, int16_t mmaxHoseiLimit)
{
    // The limit flag counts only when the correction itself is on.
    if (mmaxHosei != 1)
        return QStringLiteral("NS142_3");
    return mmaxHoseiLimit == 1 ? QStringLiteral("NS142_1") : QStringLiteral("NS142_2");
}

QString elasticMomentHeading(int section, int sub, int index, bool fullWidth)
{
    // An index other than 1 or 2 leaves the direction empty, so the heading carries the number
    // alone.
    QString dir;
    if (index == 1)
        dir = QStringLiteral("縦");
    else if (index == 2)
        dir = QStringLiteral("横");
    if (fullWidth)
        return QStringLiteral("１．") + digitsText(section, true) + QStringLiteral("．") + digitsText(sub, true)
            + QStringLiteral(" ") + dir;
    return QStringLiteral("1.%1.%2　").arg(section).arg(sub) + dir;
}

QString elasticShearStem(double x)
{
    return x == 0 ? QStringLiteral("NS143_1") : QStringLiteral("NS143_2");
}

QString directionText(int index, bool common, bool fullWidth)
{
    if (common)
        return {};
    // Unlike elasticMomentHeading, every index other than 1 reads as horizontal here, so the
    // common case must be signalled by the flag and not by index 0.
    const QString dir = index == 1 ? QStringLiteral("縦") : QStringLiteral("横");
    if (fullWidth)
        return QStringLiteral("（") + dir + QStringLiteral("梁）");
    return QStringLiteral("(") + dir + QStringLiteral("梁)");
}

QString shearPageStem(int16_t typeSendanOuryoku, StirrupState stirrups)
{
    // Pages 1 and 2 belong to type 0, 3 and 4 to the other types, with the even number for
    // stirrups not placed; 5 and 6 are the unplaceable pair. Type 1 without placed stirrups gives
    // 1 + 2 + 1 = 4.
    const int mean = typeSendanOuryoku == 0 ? 0 : 1;
    if (stirrups == StirrupState::Unplaceable)
        return QStringLiteral("N15X_%1").arg(5 + mean);
    return QStringLiteral("N15X_%1").arg(1 + 2 * mean + (stirrups == StirrupState::Placed ? 0 : 1));
}

QString stirrupPageStem(int16_t typeSendan, bool placeable)
{
    if (!placeable)
        return typeSendan == 0 ? QStringLiteral("N15y_3") : QStringLiteral("N15y_4");
    return typeSendan == 0 ? QStringLiteral("N15y_1") : QStringLiteral("N15y_2");
}

} // namespace kovo::PrnNori
