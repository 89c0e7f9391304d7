// The basic-data page of the slope-frame report (F100_1): design anchor
// force, frame geometry, beam sections and, for the beam on elastic
// foundation, the subgrade coefficient and the beam's modulus.

#include "reaction/report/content/nori.h"

namespace kovo::PrnNori {

// Chooses the template stem and its block height from three stored options. The options count from
// 1, so the code subtracts 1 before testing them. Pass a null height when only the stem is wanted.
// Example: intKouzou 1, intType_Haikin 2 and intType_Danmen 1 give F100_1T_4 with height 7650.
QString SyogenStem(const ReportValues& v, int32_t* height)
{
    const bool elastic = v.intKouzou - 1 != 0;
    const bool dbl = v.intType_Haikin - 1 != 0;
    const bool perDirection = v.intType_Danmen - 1 != 0;
    struct Case {
        const char* stem;
        int32_t height;
    };
    Case c;
    // The elastic templates differ only by single or double bars; perDirection plays no part in
    // this branch.
    if (elastic)
        c = dbl ? Case{"F100_1S_2", 6350} : Case{"F100_1S_1", 5750};
    else if (!dbl)
        c = perDirection ? Case{"F100_1T_1", 8250} : Case{"F100_1T_2", 7000};
    else
        c = perDirection ? Case{"F100_1T_3", 9550} : Case{"F100_1T_4", 7650};
    if (height)
        *height = c.height;
    return QString::fromLatin1(c.stem);
}

// Places the chosen template at top, fills its fields by name and returns the position just below
// the block, so another block can be stacked there. Example: top 1000 with the elastic single-bar
// form (5750) returns 6750.
int32_t PrintSyogen(const ReportValues& v, Route route, int16_t, ReportScript& s, int32_t top)
{
    using ReportFmt::number;
    using ReportFmt::number1;
    int32_t height = 0;
    s.place(SyogenStem(v, &height), {}, true, top);
    const bool elastic = v.intKouzou - 1 != 0;
    const bool dbl = v.intType_Haikin - 1 != 0;
    const bool gravitational = s.unitSystem() == 1;
    const QString n = QStringLiteral("##0     "), len = QStringLiteral("0.00  "), mm = QStringLiteral("###0");

    number(s, QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.00  "), QStringLiteral("###0.0   "),
           QStringLiteral("###0.0"));
    s.unitLabel(QStringLiteral("（tf／本）"));
    // Both structures fill l1 and l2, but from different members: the frame from dblL1 and dblL2
    // along with its span counts and end lengths, the elastic beam from dblWakuKeijou13 and
    // dblWakuKeijou25.
    if (!elastic) {
        number1(s, QStringLiteral("l1n"), v.dblL1n, n, QStringLiteral("##0"));
        number1(s, QStringLiteral("上"), v.dblL1a, len, QStringLiteral("0.00"));
        number1(s, QStringLiteral("下"), v.dblL1b, len, QStringLiteral("0.00"));
        number1(s, QStringLiteral("l2n"), v.dblL2n, n, QStringLiteral("##0"));
        number1(s, QStringLiteral("左"), v.dblL2a, len, QStringLiteral("0.00"));
        number1(s, QStringLiteral("右"), v.dblL2b, len, QStringLiteral("0.00"));
        number1(s, QStringLiteral("l1"), v.dblL1, len, QStringLiteral("0.00"));
        number1(s, QStringLiteral("l2"), v.dblL2, len, QStringLiteral("0.00"));
    } else {
        number1(s, QStringLiteral("l1"), v.dblWakuKeijou13, len, QStringLiteral("0.00"));
        number1(s, QStringLiteral("l2"), v.dblWakuKeijou25, len, QStringLiteral("0.00"));
    }
    // Stored value 2 prints two sections, from slots 1 and 2; stored value 1 prints one, from slot
    // 0. The dash fields are written only for double bars.
    if (v.intType_Danmen - 1 == 1) {
        s.value(QStringLiteral("h1"), v.dblDanmenH[1], mm);
        s.value(QStringLiteral("b1"), v.dblDanmenB[1], mm);
        s.value(QStringLiteral("d1"), v.dblDanmenD[1], mm);
        if (dbl)
            s.value(QStringLiteral("d1dash"), v.dblDanmenDdash[1], mm);
        s.value(QStringLiteral("h2"), v.dblDanmenH[2], mm);
        s.value(QStringLiteral("b2"), v.dblDanmenB[2], mm);
        s.value(QStringLiteral("d2"), v.dblDanmenD[2], mm);
        if (dbl)
            s.value(QStringLiteral("d2dash"), v.dblDanmenDdash[2], mm);
    } else if (v.intType_Danmen - 1 == 0) {
        // Slot 0 holds the designed direction's section.
        s.value(QStringLiteral("h"), v.dblDanmenH[0], mm);
        s.value(QStringLiteral("b"), v.dblDanmenB[0], mm);
        s.value(QStringLiteral("d"), v.dblDanmenD[0], mm);
        if (dbl)
            s.value(QStringLiteral("ddash"), v.dblDanmenDdash[0], mm);
    }
    // K and E are passed on without scaling here, so they must already be the factors before the
    // printed power of ten. In SI, an E of 2.5 reads as 2.5 ×10⁷ kN/m²; in gravitational units the
    // exponent is 5 and K has no power at all.
    if (elastic) {
        s.value(QStringLiteral("K"), v.dblJiban, QStringLiteral("###0.0"));
        s.text(QStringLiteral("フィールド"), gravitational ? QString() : QStringLiteral("×10"));
        s.text(QStringLiteral("乗"), gravitational ? QString() : QStringLiteral("4"));
        s.value(QStringLiteral("E"), v.dblHariDan, QStringLiteral("#0.0"));
        s.text(QStringLiteral("Eべき乗"), gravitational ? QStringLiteral("5") : QStringLiteral("7"));
        // Only the units of the project's unit system.
        s.text(QStringLiteral("K単位"), gravitational ? QStringLiteral("（kgf/cm³）") : QStringLiteral("（kN/m³）"));
        s.text(QStringLiteral("E単位"), gravitational ? QStringLiteral("（kgf/cm²）") : QStringLiteral("（kN/m²）"));
    }
    // Only the paper route closes the page here; on another route it is still open when the
    // function returns.
    if (route == Route::Paper) {
        s.scriptL(QStringLiteral("エル"));
        s.endPage(true);
    }
    return top + height;
}

} // namespace kovo::PrnNori
