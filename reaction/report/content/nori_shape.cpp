// Shape-and-dimension and materials chapters of the frame reports.

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_fill.h"

namespace kovo::PrnNori {

namespace {

// The trailing blanks pad the figure on paper; the document pattern has none, as its number stands
// in running layout without padding.
const QString kSection = QStringLiteral("###0   ");
const QString kSectionDoc = QStringLiteral("###0");

// The gravitational and the SI pattern are the same because the section lengths are shown alike in
// both unit systems.
void sectionValue(ReportScript& s, const QString& field, double value)
{
    chapterNumber(s, field, value, kSection, kSection, kSectionDoc, DocMode::Exact);
}

} // namespace

// Fills one sheet with the frame's shape and section lengths. Three stored options decide which
// fields are written and which values feed them.
void PrintKeijouSunpou(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    const bool elastic = storedOption(v.intKouzou) != 0;
    const bool doubleBars = storedOption(v.intType_Haikin) != 0;
    const bool perDirection = storedOption(v.intType_Danmen) != 0;
    const QString len = QStringLiteral("0.00");
    s.place(shapeStem(v));
    chapterNumber(s, QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0"),
                  QStringLiteral("###0.0"), DocMode::All);
    s.text(QStringLiteral("枠1"), s.ReportStructName + QStringLiteral("の形状寸法"));
    // Only option 1 switches the correction on, while the options above count any non-zero value.
    // The corrected anchor force uses the same patterns as Td, so the two can be compared
    // directly.
    if (storedOption(v.intHosei) == 1) {
        s.value(QStringLiteral("ζ"), v.dblHosei_H, QStringLiteral("#0.0"), DocMode::All);
        s.value(QStringLiteral("φ"), v.dblHosei_V, QStringLiteral("#0.0"), DocMode::All);
        chapterNumber(s, QStringLiteral("Tddash"), v.dblHoseiAnchor, QStringLiteral("##0.00"),
                      QStringLiteral("###0.0"), QStringLiteral("###0.0"), DocMode::All);
    }
    if (!elastic) {
        const QString n = QStringLiteral("##0   ");
        chapterNumber(s, QStringLiteral("l1n"), v.dblL1n, n, n, QStringLiteral("##0"), DocMode::Exact);
        chapterNumber(s, QStringLiteral("l2n"), v.dblL2n, n, n, QStringLiteral("##0"), DocMode::Exact);
    }
    // Elastic frames keep their spans in other values but print them in the same two fields. The
    // net spans above are written for the other frames only.
    s.value(QStringLiteral("l1"), elastic ? v.dblWakuKeijou13 : v.dblL1, len);
    s.value(QStringLiteral("l2"), elastic ? v.dblWakuKeijou25 : v.dblL2, len);
    s.value(QStringLiteral("l1a"), v.dblL1a, len);
    s.value(QStringLiteral("l1b"), v.dblL1b, len);
    s.value(QStringLiteral("l2a"), v.dblL2a, len);
    s.value(QStringLiteral("l2b"), v.dblL2b, len);
    // Slots 1 and 2 hold the two directions, and the digit in the field name matches the slot:
    // dblDanmenB[2] goes to b2. Reading slot 0 here would print the common section instead.
    if (perDirection) {
        sectionValue(s, QStringLiteral("b1"), v.dblDanmenB[1]);
        sectionValue(s, QStringLiteral("h1"), v.dblDanmenH[1]);
        sectionValue(s, QStringLiteral("d1"), v.dblDanmenD[1]);
        sectionValue(s, QStringLiteral("b2"), v.dblDanmenB[2]);
        sectionValue(s, QStringLiteral("h2"), v.dblDanmenH[2]);
        sectionValue(s, QStringLiteral("d2"), v.dblDanmenD[2]);
        // The distance of the second bar layer has a meaning only with double reinforcement, so it
        // is left out otherwise.
        if (doubleBars) {
            sectionValue(s, QStringLiteral("d1dash"), v.dblDanmenDdash[1]);
            sectionValue(s, QStringLiteral("d2dash"), v.dblDanmenDdash[2]);
        }
    } else {
        // Slot 0 holds the designed direction (the horizontal beams when
        // only they carry the load).
        sectionValue(s, QStringLiteral("b"), v.dblDanmenB[0]);
        sectionValue(s, QStringLiteral("h"), v.dblDanmenH[0]);
        sectionValue(s, QStringLiteral("d"), v.dblDanmenD[0]);
        if (doubleBars)
            sectionValue(s, QStringLiteral("ddash"), v.dblDanmenDdash[0]);
    }
    s.unitLabel(QStringLiteral("（tf／本）"));
    if (route == Route::Paper)
        s.scriptL(QStringLiteral("エル"));
    s.endPage();
    s.newSheet();
}

// Lists the strength of the frame material and the allowable stresses on one sheet. On paper the
// titles are composed with the material name.
void PrintKyoyouOuryoku(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    s.place(QStringLiteral("N123"));
    const QString& name = v.strWakuzaiName;
    if (route == Route::Paper) {
        s.text(QStringLiteral("Titleσck"), name + QStringLiteral("の設計基準強度"));
        s.text(QStringLiteral("Titleσca"), name + QStringLiteral("の許容圧縮応力度"));
        s.text(QStringLiteral("Titleτca"), name + QStringLiteral("の許容せん断応力度"));
        s.text(QStringLiteral("Titleτoa"), QStringLiteral("鉄筋と") + name + QStringLiteral("の許容付着応力度"));
    }
    // "使用材料" names the material on both routes.
    s.text(QStringLiteral("Wakuzai"), name);
    // The paper patterns of this page all keep four characters after the units digit, filling up
    // with blanks where decimals are missing: "##0    " has four blanks, "#0.0  " a point, one
    // decimal and two blanks. A changed number of decimals needs a matching change of blanks, or
    // the column loses its alignment.
    chapterNumber(s, QStringLiteral("σck"), v.dblSigmack, QStringLiteral("##0    "), QStringLiteral("#0.0  "),
                  QStringLiteral("#0.0"), DocMode::Exact);
    chapterNumber(s, QStringLiteral("σca"), v.dblSigmaca, QStringLiteral("##0    "), QStringLiteral("#0.0  "),
                  QStringLiteral("#0.0"), DocMode::Exact);
    chapterNumber(s, QStringLiteral("τca"), v.dblTauca, QStringLiteral("#0.00 "), QStringLiteral("0.000"),
                  QStringLiteral("0.000"), DocMode::Exact);
    chapterNumber(s, QStringLiteral("τoa"), v.dblTauoa, QStringLiteral("#0.0  "), QStringLiteral("0.00 "),
                  QStringLiteral("0.00"), DocMode::Exact);
    chapterNumber(s, QStringLiteral("σsa"), v.dblSigmasa, QStringLiteral("###0    "), QStringLiteral("##0.0  "),
                  QStringLiteral("##0.0"), DocMode::Exact);
    // The stresses carry the unit of the report's unit system on both routes.
    s.unitLabel(QStringLiteral("（kgf／cm"), DocMode::All);
    s.endPage();
    s.newSheet();
}

} // namespace kovo::PrnNori
