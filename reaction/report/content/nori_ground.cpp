// Elastic-foundation and ground-bearing chapters of the frame reports.

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_fill.h"

namespace kovo::PrnNori {

// Prints the two ground pages: the conditions of the beam on elastic foundation and, below, the
// ground bearing check. Each places its template first, fills the marks from values already held
// in v, then sets the unit labels and closes the sheet. Apart from unit scaling and the bearing
// verdict, nothing is calculated here. The driver calls this page first and sets the section
// number only after the bearing page, so neither of the two touches it.
void PrintHanryokuKeisuu(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    // The driver makes the same test; repeated here before place, it keeps any other caller from
    // starting a page for the frame on supports.
    if (storedOption(v.intKouzou) == 0)
        return;
    const bool paper = route == Route::Paper;
    const bool si = s.unitSystem() != 1;
    const int16_t buntan = storedOption(v.intBuntan);
    const int16_t typeHan = storedOption(v.intType_Han);
    s.place(elasticConditionsStem(v));
    s.text(QStringLiteral("枠1"), s.ReportStructName + QStringLiteral("の設計条件"));
    s.text(QStringLiteral("soeji"), buntan == 0 ? QString() : QString::number(buntan), DocMode::All);
    // Exact opposite of the driver's condition for the materials chapter: where that chapter is
    // printed this item is 4, otherwise it moves up to 3. Change both conditions together.
    const bool limitStates = context().WakuCalcType == 0 && typeHan <= 1;
    s.text(QStringLiteral("項"), digitsText(limitStates ? 3 : 4, paper));
    // The factor ×10⁴ follows the ground coefficient in SI only.
    s.text(QStringLiteral("フィールド"), si ? QStringLiteral("×10") : QString());
    s.text(QStringLiteral("乗"), si ? QStringLiteral("4") : QString());
    // The derivation of K from the ground (α, E0, Bv, Av) is printed only
    // where the loading area was given; a coefficient typed in has none.
    const bool derived = v.dblJ_Av > 0;
    if (derived)
        s.text(QStringLiteral("30"), si ? QStringLiteral("0.3") : QStringLiteral("30"), DocMode::All);
    s.value(QStringLiteral("K_1"), v.dblJiban, QStringLiteral("###0.0"));
    s.value(QStringLiteral("E"), v.dblHariDan, QStringLiteral("##0.0"), DocMode::All);
    s.text(QStringLiteral("Eべき乗"), si ? QStringLiteral("7") : QStringLiteral("5"), DocMode::All);
    if (derived) {
        s.value(QStringLiteral("アルファ"), v.dblJ_Alfa, QStringLiteral("#0"));
        chapterNumber(s, QStringLiteral("E0"), v.dblJ_Eo, QStringLiteral("#####0"), QStringLiteral("#######0"),
                      QStringLiteral("#######0"), DocMode::Exact);
    }
    // K_1 shows the plain coefficient beside the ×10⁴ mark, while K_2 and K_3 carry the factor in
    // the number: in SI, 5.0 gives "5.0" and "50000". An unset value is left unscaled so that it
    // can still be recognised as unset.
    const double k = si && !isUnsetValue(v.dblJiban) ? v.dblJiban * 10000 : v.dblJiban;
    const QString kFormat = si ? QStringLiteral("#######0") : QStringLiteral("###0.0");
    s.value(QStringLiteral("K_2"), k, kFormat);
    s.value(QStringLiteral("K_3"), k, kFormat);
    if (derived) {
        chapterNumber(s, QStringLiteral("Bv"), v.dblJ_BvB, QStringLiteral("##0.00"), QStringLiteral("0.0000"),
                      QStringLiteral("0.0000"), DocMode::All);
        // The loading area: one template serves both unit systems, so its
        // mark and every copy are filled in either.
        chapterNumber(s, QStringLiteral("Av"), v.dblJ_Av, QStringLiteral("#####0"), QStringLiteral("#0.0000"),
                      QStringLiteral("#0.0000"), DocMode::Both);
    }
    // Widths and heights in cm (gravitational) or m (SI).
    const double scale = si ? 1000 : 10;
    const QString lenFormat = si ? QStringLiteral("0.000") : QStringLiteral("##0.0");
    // Section sizes arrive in mm: 300 prints as 30.0 (cm) or 0.300 (m). An unset size writes
    // nothing.
    const auto length = [&](const QString& field, double mm) {
        if (!isUnsetValue(mm))
            s.value(field, mm / scale, lenFormat, DocMode::All);
    };
    const char* suffixes[] = {"", "1", "2"};
    // Index 0 is the section common to both directions and has no suffix; 1 and 2 are the beam
    // directions. All three sets are filled whichever direction is designed.
    for (size_t i = 0; i < 3; ++i) {
        const QString n = QLatin1String(suffixes[i]);
        length(QStringLiteral("b") + n, v.dblDanmenB[i]);
        length(QStringLiteral("h") + n, v.dblDanmenH[i]);
        s.value(QStringLiteral("I") + n, v.dblDanmenI[i], QStringLiteral("#0.00"), DocMode::All);
        // Only the exponent is chosen here; the inertia above is printed as stored, so it must
        // already be scaled to that power.
        s.text(QStringLiteral("I") + n + QStringLiteral("べき乗"), si ? QStringLiteral("-3") : QStringLiteral("5"),
               DocMode::All);
        // Stays per cm in gravitational units, hence four decimals; the force pages multiply it by
        // 100, so 0.0123 here reads 1.23 there.
        chapterNumber(s, QStringLiteral("β") + n, v.dblDanmenBeta[i], QStringLiteral("0.0000"),
                      QStringLiteral("##0.00"), QStringLiteral("##0.00"), DocMode::All);
    }
    s.unitLabel(QStringLiteral("（kgf／cm1"));
    s.unitLabel(QStringLiteral("cm／m"));
    s.endPage();
    s.newSheet();
}

void PrintJibanSiji(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    const QString len = QStringLiteral("0.00");
    const QString width = QStringLiteral("0.000");
    s.place(groundBearingStem(v));
    chapterNumber(s, QStringLiteral("qa"), v.dblSiji, QStringLiteral("##0.0 "), QStringLiteral("###0  "),
                  QStringLiteral("###0"), DocMode::All);
    s.value(QStringLiteral("l1"), bearingLength(v, 1), len, DocMode::All);
    s.value(QStringLiteral("l2"), bearingLength(v, 2), len, DocMode::All);
    const auto metres = [&](const QString& field, double mm) {
        if (!isUnsetValue(mm))
            s.value(field, mm / 1000, width, DocMode::All);
    };
    metres(QStringLiteral("b1"), v.dblDanmenB[1]);
    metres(QStringLiteral("b2"), v.dblDanmenB[2]);
    s.value(QStringLiteral("A"), v.dblSekimen, QStringLiteral("#0.00"), DocMode::All);
    metres(QStringLiteral("b"), v.dblDanmenB[0]);
    // The force follows the correction setting, as does the name written by writeTdName below, so
    // figure and label must keep using the same choice.
    chapterNumber(s, QStringLiteral("Td"), anchorForce(v), QStringLiteral("##0.00"), QStringLiteral("###0.0"),
                  QStringLiteral("###0.0"), DocMode::All);
    chapterNumber(s, QStringLiteral("q"), v.dblQ, QStringLiteral("##0.0"), QStringLiteral("###0"),
                  QStringLiteral("###0"), DocMode::All);
    // Equal values pass.
    const bool ok = v.dblQ <= v.dblSiji;
    // Mark and verdict share one test on the stored values, not the rounded ones printed above:
    // 100.3 against 100.0 is OUT, 100.0 against 100.0 is OK.
    s.text(QStringLiteral("比較1"), ok ? QStringLiteral("≦") : QStringLiteral("＞"));
    s.text(QStringLiteral("判定1"), ok ? QStringLiteral("OK") : QStringLiteral("OUT"));
    writeTdName(v, s);
    s.unitLabel(QStringLiteral("（tf／m"));
    if (s.paper())
        s.scriptL(QStringLiteral("エル"));
    s.endPage();
    s.newSheet();
}

} // namespace kovo::PrnNori
