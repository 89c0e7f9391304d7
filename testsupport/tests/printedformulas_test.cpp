// The formula check reads lines as the reports print them: each fault below
// was printed by a report and must be found; the sound lines beside them
// (the same formulas printed right) must pass.

#include "testsupport/printedformulas.h"

#include "platform/report/page.h"
#include "testsupport/qstringprint.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

// One case of a table test: the context lines are read first, then the line under test. Findings
// are collected over both together, so a faulty context line would make a fault case pass for the
// wrong reason; keep the context itself printed right.
struct FormulaLines {
    // Used in the failure message alone, so several cases may share the same wording.
    const char* what;
    QStringList context; // printed before: the values of the symbols
    // Appended after the context, so it is the last line the check reads.
    QString line;
};

// Copies the context before appending, since the case is const and the streaming operator changes
// the list it is applied to. The order is kept: symbol values first, the tested line last.
QStringList findingsOf(const FormulaLines& c)
{
    return checkPrintedLines(QStringList(c.context) << c.line);
}

// Asks that something is found, not what is found. A new case therefore needs one fault and
// nothing else wrong, or it may pass through a different finding than the one its description
// names.
TEST(PrintedFormulasCheck, FindsTheFaultsAsPrinted)
{
    // With these values w × ℓ² is 641.44 and w × ℓ is 256.58. So 1／10 gives 64.14 where 51.32 is
    // printed, and 3／5 gives 153.95 where 102.63 is printed, which is 2／5 of the product.
    const QStringList span = {QStringLiteral("w ＝ 102.63 （kN/m）　ℓ ＝ 2.50 （m）")};
    // At the full 1.25 m the formulas give 26.92 × 1.5625 ／ 2 ＝ 21.03 and 26.92 × 1.25 ＝ 33.65.
    // The printed 11.84 and 25.25 both belong to a length of about 0.94 m, so the printed symbols
    // do not lead to the printed results.
    const QStringList block = {QStringLiteral("w ＝ 26.92 （kN/m）"), QStringLiteral("ℓ ＝ 1.25 （m）")};
    // With j the formula gives 120000 ／ (1000 × 0.875 × 300) ＝ 0.46. The printed 0.40 is what
    // comes out when j is left out of the divisor.
    const QStringList beam = {QStringLiteral("S ＝ 120.0 （kN）"), QStringLiteral("b ＝ 1000　d ＝ 300　j ＝ 0.875")};
    // The divisor is 2.50 ＋ 2.00 − 0.40 ＝ 4.10. Td' gives 285.3 ／ 4.10 ＝ 69.59, the printed value,
    // while the Td named in the formula gives 73.17; the two names must stay apart although they
    // differ by a prime alone.
    const QStringList crossing = {QStringLiteral("Td ＝ 300.0 （kN）　Td' ＝ 285.3 （kN）"),
                                  QStringLiteral("lh ＝ 2.50　lw ＝ 2.00　b ＝ 0.40 （m）")};
    // Some results here agree with one half of their line and not with the other. For σwpd,
    // −127.09 is what the numbers give without the 0.7; with it they give (40120 − 67445) × 250 ／
    // (253.4 × 436.5) ＝ −61.76. Both ways of printing it must be found: the 0.7 present with the
    // wrong result, and the 0.7 missing from the numbers while the result fits them.
    const FormulaLines cases[] = {
        {"numbers that give another value", {},
         QStringLiteral("Mmax ＝ 3／28 × w × ℓ² ＝ 3／28 × 102.63 × 2.5² ＝ 67.35 （kN・m）")},
        {"numbers that give another value", {}, QStringLiteral("Smax ＝ 17／28 × w × ℓ ＝ 17／28 × 102.63 × 2.5 ＝ 107.76 （kN）")},
        {"a formula the value was not calculated by", span, QStringLiteral("Mmax ＝ 1／10 × w × ℓ² ＝ 51.32 （kN・m）")},
        {"a term missing from the formula", span, QStringLiteral("Smax ＝ 3／5 × w × ℓ ＝ 102.63 （kN）")},
        {"a cantilever printed at its full length", block, QStringLiteral("Mmax ＝ w × ℓ² ／ 2 ＝ 11.84 （kN・m）")},
        {"a cantilever printed at its full length", block, QStringLiteral("Smax ＝ w × ℓ ＝ 25.25 （kN）")},
        {"the maximum shear formula under the mean shear", beam,
         QStringLiteral("τc ＝ S × 10³ ／ (b × j × d) ＝ 0.40 （N/mm²）")},
        {"a line load in the wrong unit", {QStringLiteral("Td ＝ 171.9 （kN）")},
         QStringLiteral("Px ＝ Td ／ (250 × 250) × 250 ＝ 171900 (N/mm)")},
        {"a failing thickness without its verdict", {}, QStringLiteral("t ＝ 28 (mm) ＜ t' ＝ 28.5 (mm)")},
        {"powers of ten dropped", {}, QStringLiteral("σ ＝ M／Z ＝ 48.97 ／ 1408 ＝ 34.78 （N/mm²）")},
        {"powers of ten dropped", {}, QStringLiteral("16.32／472000 ＋ 34.20／160000 ＝ 248.4")},
        {"a value from another formula", {},
         QStringLiteral("σwpd ＝ (Vd − 0.7 Vcd) × s／(Aw × z) ＝ (40120 − 0.7 × 96350) × 250／(253.4 × 436.5) ＝ −127.09")},
        {"numbers missing a constant of the formula", {},
         QStringLiteral("σwpd ＝ (Vd − 0.7 Vcd) × s／(Aw × z) ＝ (40120 − 96350) × 250／(253.4 × 436.5) ＝ −127.09")},
        {"a comparison that does not hold", {}, QStringLiteral("α ＝ 1.2 × 0.65 ＝ 0.78 ≦ 0.68 ∴α＝0.68")},
        {"a comparison that does not hold", {}, QStringLiteral("k1 ＝ 0.93 ≦ 0.85")},
        {"a substitution that lost its number", {}, QStringLiteral("wa ＝ 0.0050 × c ＝ × 60")},
        {"Td printed where Td' was used", crossing, QStringLiteral("w ＝ Td／(lh＋lw−b) ＝ 69.59 （kN/m）")},
        {"a length in two units", {},
         QStringLiteral("ℓa ＝ Td／(3・π・D・τa) − 2.0 m ＝ 397.3／(3×π×115×0.30) − 2000 ＝ 4109 mm")},
        {"a result printed as zero", {QStringLiteral("La ＝ 6.00 (m)　n ＝ 4 （段）")}, QStringLiteral("ℓab ＝ La ／ n ＝ 0.00 (m)")},
        {"an allowable check with the wrong verdict", {}, QStringLiteral("σs ＝ 182.3 ＞ σsa ＝ 160.0 （N/mm²）　OK")},
        {"a 3/28 formula with a 1/10 substitution", {},
         QStringLiteral("Mmax ＝ 3／28 × w × ℓ² ＝ 1／10 × 102.63 × 2.5² ＝ 64.14")},
        {"a unit factor that hides another divisor", {},
         QStringLiteral("Px ＝ Td ／ 2 ＝ 150.0 × 10^ 3 ／ 4 ＝ 37500 (N)")},
        {"a result on the line after its numbers, a force in kN against a length in mm",
         {QStringLiteral("ℓa ＝ 5・Td ／（3・π・D・τa）－ 2.0 m"), QStringLiteral("＝ 5 × 275.9 ／（ 3×π×115×0.15 ） - 2000")},
         QStringLiteral("- 2000 = 6485 (mm) = 6.49 (m)")},
        {"a result alone on the next line", {QStringLiteral("ℓa1 ＝ 1000 × 12.19 × 2.5 ／（π × 90 × 1.28 ）")},
         QStringLiteral("826 (mm) = 0.83 (m)")},
        {"a fraction printed over three lines", {QStringLiteral("9.75×2.50"), QStringLiteral("Td ＝ ＝ 12.29 (tf/本)")},
         QStringLiteral("2")},
        {"a fraction with its name over the bar", {QStringLiteral("Po ＝ 10.0"), QStringLiteral("＝ 9.67 (tf)")},
         QStringLiteral("1.20×cos(50.00)＋sin(50.00)×0.50000")},
        {"a comparison behind a leader", {}, QStringLiteral("q ＝ 1409 ≦ qa ＝ 1000 … OK")},
        {"a comparison behind a leader", {}, QStringLiteral("q ＝ 1409 ≦ qa ＝ 1000 ⋯ OK")},
        {"a formula divided by ten against its result", {QStringLiteral("w ＝ 102.63 （kN/m）　ℓ ＝ 2.50 （m）")},
         QStringLiteral("Mmax ＝ 3／28 × w × ℓ² ／ 10 ＝ 68.73 （kN・m）")},
        {"a power of ten on a line that prints no unit", {QStringLiteral("Td ＝ 285.3　As ＝ 12000")},
         QStringLiteral("τ ＝ Td ／ As ＝ 23.8")},
        {"a result a whole digit off", {}, QStringLiteral("A ＝ 250 × 250 ＝ 62501")},
        {"a holding check called NG", {}, QStringLiteral("Fs ＝ 1.50 ≧ Fsa ＝ 1.20 NG")},
        {"a holding check called NG", {}, QStringLiteral("Mud ＝ 64.31 ≧ Md ＝ 26.41 NG")},
        {"a number put in for a symbol that is not its value", {QStringLiteral("Td ＝ 285.3 (kN)")},
         QStringLiteral("σ ＝ Td × 10^3 ／ A ＝ 300.0 × 10^3 ／ 12000 ＝ 25.0 (N/mm²)")},
    };
    // The expectation does not stop the loop, so one run names each fault that slipped through.
    for (const FormulaLines& c : cases)
        EXPECT_FALSE(findingsOf(c).isEmpty()) << c.what << ": " << c.line.toStdString();
}

// Guards against false alarms: these lines go through as one report, so a line added here can
// change which values the neighbouring formulas see.
TEST(PrintedFormulasCheck, PassesFormulasPrintedRight)
{
    // Order matters in this list. Po, its result and its divisor stand on three lines, and so do
    // the numerator, result and divisor of T1: 9.75 × 2.50 ／ 2 ＝ 12.19. L2 and L3 are printed
    // after the sum that uses them, in mm against a result in m: 3000 ＋ 1100 ＝ 4100 mm ＝ 4.10 m.
    // Po also pins some tolerance, since 10.0 ／ 1.1544 is 8.663 and the printed 8.67 must pass.
    const QStringList lines = {
        QStringLiteral("２．設計条件"),
        QStringLiteral("w ＝ 102.63 （kN/m）　ℓ ＝ 2.50 （m）"),
        QStringLiteral("Mmax ＝ 3／28 × w × ℓ² ＝ 3／28 × 102.63 × 2.5² ＝ 68.73 （kN・m）"),
        QStringLiteral("Mmax ＝ 3／28 × w × ℓ² ＝ 68.73 （kN・m）"),
        QStringLiteral("b ＝ 300　d ＝ 250　d' ＝ 50 （mm）"),
        QStringLiteral("σs ＝ Mmax × 10^6 ／ (As × j × d) ＝ 68.73 × 10^6 ／ (2865 × 0.875 × 250) ＝ 109.7 ≦ σsa ＝ 160 OK"),
        QStringLiteral("τ ＝ √(σb² ＋ τs²) ＝ √(45.2² ＋ 30.1²) ＝ 54.3 （N/mm²）"),
        QStringLiteral("Tdx ＝ Td・cosα ＝ 300 × cos20° ＝ 281.9 （kN）"),
        QStringLiteral("T'd ＝ Td・cosζ・cosψ ＝ 300.0 × cos10° × cos5° ＝ 294.3 （kN）"),
        QStringLiteral("Aa ＝ u² − πD²／4 ＝ 250² − π × 115²／4 ＝ 52113 （mm²）"),
        QStringLiteral("A ＝ 1,234.5 × 2 ＝ 2,469.0"),
        QStringLiteral("t ＝ 30 (mm) ≧ t' ＝ 28.5 (mm)　OK"),
        QStringLiteral("σ ＝ 180.0 ＞ σa ＝ 160.0　NG"),
        QStringLiteral("Td ＝ 300.0 （kN）　Td' ＝ 285.3 （kN）"),
        QStringLiteral("lh ＝ 2.50　lw ＝ 2.00　b ＝ 0.40 （m）"),
        QStringLiteral("w ＝ Td'／(lh＋lw−b) ＝ 69.59 （kN/m）"),
        QStringLiteral("σc ＝ Mmax × 10^ 6 ／ (b d² × k/2 × (1 − k/3) ＋ …) ＝ 5.32"),
        QStringLiteral("(1) 鉄筋の引張応力度"),
        QStringLiteral("0.60・(Tus・N) = 0.60×37.400 = 22.440 (tf) ≧ 12.19 (tf/本)・・・OK"),
        QStringLiteral("hr ＝ 1.5 × tan² 40.00 ＝ 1.06"),
        QStringLiteral("ℓsa ＝ 3.12 m ≧ ℓa ＝ 0.54 m"),
        QStringLiteral("Px ＝ Td ／ 2 ＝ 300.0 × 10^ 3 ／ 2 ＝ 150000 (N)"),
        QStringLiteral("Px ＝Td'／ 2 ＝285.3× 10^3／ 2 ＝142650(N)"),
        QStringLiteral("w ＝ 1.1 × 1.00 × 0.90 × {4 × 74 ＋ 0.7 × (129 － 12.7)} ＝ 373.6"),
        QStringLiteral("σwpd ＝ (Vd − 0.7 Vcd) × s／(Aw × z) ＝ (40120 − 0.7 × 96350) × 250／(253.4 × 436.5) ＝ −61.76"),
        QStringLiteral("アンカー体長の長さ (L2+L3) = 4.10 (m)"),
        QStringLiteral("L2：標準の長さ 3000 (mm)"),
        QStringLiteral("L3：延長 1100 (mm)"),
        QStringLiteral("Po ＝ 10.0"),
        QStringLiteral("＝ 8.67 (tf)"),
        QStringLiteral("1.20×cos(50.00)＋sin(50.00)×0.50000"),
        QStringLiteral("9.75×2.50"),
        QStringLiteral("T1 ＝ ＝ 12.19 (tf/本)"),
        QStringLiteral("2"),
    };
    // One call for the whole list, so symbols meet several values: b is 300 in one place and 0.40
    // in another, and each formula has to be judged with the one that belongs to it.
    const QStringList found = checkPrintedLines(lines);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// A symbol printed only in the other output of the report (the paper
// names σck in a table, the document prints its value) still serves the
// formulas: a constant wrong on paper is found.
TEST(PrintedFormulasCheck, TakesSymbolValuesFromEveryOutput)
{
    // With σck ＝ 24 the formula gives 8.00, so the printed 9.00 is wrong, but this output alone
    // holds nothing that shows it.
    const QList<PrintedLine> paper = {{QStringLiteral("page 4"), QStringLiteral("σca ＝ σck ／ 3 ＝ 9.00 (N/mm²)")}};
    const QList<PrintedLine> docx = {{QStringLiteral("docx paragraph 2"), QStringLiteral("σck ＝ 24 (N/mm²)")}};
    // The results come back one per output, in the order the outputs are passed in.
    const QList<FormulaCheck> both = checkReportOutputs({paper, docx});
    // Fatal on purpose, because the next line indexes into the list.
    ASSERT_EQ(both.size(), 2);
    // The finding belongs to the output that prints the wrong line, not to the one that lends the
    // value.
    EXPECT_EQ(both[0].findings.size(), 1) << both[0].findings.join(u'\n').toStdString();
    // The counterpart: without the other output σck has no value, so the line must not be counted
    // as checked. This shows that the finding above really rests on the borrowed value.
    EXPECT_EQ(checkFormulaLines(paper).checked, 0);
}

// A formula of symbols with its result printed apart is held to it through
// the units printed: a power of ten fits only where the units of its
// symbols and of its result convert by exactly that power.
TEST(PrintedFormulasCheck, TakesAPowerOfTenOnlyFromTheUnitsPrinted)
{
    // The product is 684.40 × 0.375 ＝ 256.65, and N/cm³ times cm is already N/cm², so no power of
    // ten is left to explain a formula that prints a further × 10.
    const QStringList ground = {QStringLiteral("k ＝ 684.40 (N/cm³)　r ＝ 0.375 (cm)")};
    // The sound counterpart: 285.3 ／ 12000 ＝ 0.023775 kN/mm², which is 23.78 N/mm². The factor of
    // 1000 follows from kN against N, so it has to be accepted although the line does not print
    // it.
    const QStringList anchor = {QStringLiteral("Td ＝ 285.3 (kN)　As ＝ 12000 (mm²)"), QStringLiteral("τ ＝ Td ／ As")};
    // In each case a factor of ten would make the numbers fit, but the units do not give it. 28.50
    // ／ 2.00 is 14.25 tf/m, and a tf is about 9.81 kN, so 142.5 kN/m is not a conversion of it. In
    // the last case the printed × 10 leads to 237.75 N/mm², not 23.78.
    const FormulaLines faults[] = {
        {"a formula ten times its result, the units the same", ground,
         QStringLiteral("地盤反力（q ＝ k・r × 10） q ＝ 256.7 (N/cm²)")},
        {"a tension in tf taken ten times for kN", {QStringLiteral("Td ＝ 28.50 (tf)　ℓ ＝ 2.00 (m)"), QStringLiteral("w ＝ Td ／ ℓ")},
         QStringLiteral("w ＝ 142.5 (kN/m)")},
        {"a power of ten the units do not give", {QStringLiteral("Td ＝ 285.3 (kN)　As ＝ 12000 (mm²)"), QStringLiteral("τ ＝ Td ／ As × 10")},
         QStringLiteral("τ ＝ 23.78 (N/mm²)")},
    };
    for (const FormulaLines& c : faults)
        EXPECT_FALSE(findingsOf(c).isEmpty()) << c.what << ": " << c.line.toStdString();
    // Must come out empty, or the rule would also reject conversions that the printed units do
    // justify.
    EXPECT_EQ(checkPrintedLines(QStringList(anchor) << QStringLiteral("τ ＝ 23.78 (N/mm²)")), QStringList());
}

// Each line is judged with its own output's values, nearest first: a value
// printed on another page or in the other output serves only where the
// line's page prints none of the symbol, and such lines are counted.
TEST(PrintedFormulasCheck, JudgesEachLineWithTheValuesOfItsOwnPage)
{
    // Page 1 is sound by itself: 300.0 ／ 2.00 ＝ 150.0. Its Td differs from the 240.0 on page 2,
    // while b is printed here alone and has to serve page 2 as well.
    const PrintedLine first[] = {{QStringLiteral("page 1"), QStringLiteral("Td ＝ 300.0 (kN)　b ＝ 2.00 (m)")},
                                 {QStringLiteral("page 1"), QStringLiteral("w ＝ Td ／ b ＝ 150.0 (kN/m)")}};
    // One line placed on page 2; the rest of the report is the same for each case.
    struct Case {
        const char* what;
        QString line; // printed on page 2 above "Td ＝ 240.0 (kN)"
    };
    // With page 2's own Td the load is 240.0 ／ 2.00 ＝ 120.0, not 150.0, and 240.0 ≧ 280.0 fails
    // where page 1's 300.0 would hold. The second case has sound arithmetic, 300.0 ／ 2.00 ＝ 150.0,
    // so it can be found only by comparing the number put in with the page's own Td.
    const Case faults[] = {
        {"a result that fits the other page's value", QStringLiteral("w ＝ Td ／ b ＝ 150.0 (kN/m)")},
        {"a number put in that is the other page's value", QStringLiteral("w ＝ Td ／ b ＝ 300.0 ／ 2.00 ＝ 150.0 (kN/m)")},
        {"a comparison of the other page's value", QStringLiteral("Td ≧ 280.0 (kN) ・・・ OK")},
    };
    for (const Case& c : faults) {
        // Page 2 prints its Td below the tested line. A value further down on the same page must
        // therefore win over one already printed on an earlier page.
        const QList<PrintedLine> lines = {first[0], first[1], {QStringLiteral("page 2"), c.line},
                                          {QStringLiteral("page 2"), QStringLiteral("Td ＝ 240.0 (kN)")}};
        EXPECT_FALSE(checkFormulaLines(lines).findings.isEmpty()) << c.what << ": " << c.line.toStdString();
    }

    // Page 2 prints no Td of its own: page 1's serves, and the line is
    // counted as judged with a value from another page; a value only the
    // other output prints is counted apart.
    const QList<PrintedLine> paper = {first[0], first[1], {QStringLiteral("page 2"), QStringLiteral("w ＝ Td ／ b ＝ 150.0 (kN/m)")},
                                      {QStringLiteral("page 2"), QStringLiteral("σ ＝ Td ／ A ＝ 0.025 (kN/mm²)")}};
    // A is printed in this output and nowhere on the paper, so σ ＝ 300.0 ／ 12000 ＝ 0.025 needs Td
    // from page 1 and A from here.
    const QList<PrintedLine> docx = {{QStringLiteral("docx paragraph 1"), QStringLiteral("A ＝ 12000 (mm²)")}};
    const QList<FormulaCheck> both = checkReportOutputs({paper, docx});
    EXPECT_TRUE(both[0].findings.isEmpty()) << both[0].findings.join(u'\n').toStdString();
    // The three are the load on page 1, the load on page 2 and the stress on page 2. The line that
    // states Td and b prints values without a calculation and is not among them.
    EXPECT_EQ(both[0].checked, 3);
    // The load on page 1 finds its values on its own page and is not borrowed; the two lines of
    // page 2 are.
    EXPECT_EQ(both[0].borrowed, 2);
    EXPECT_EQ(both[0].borrowedReasons.value(QStringLiteral("a value printed on another page")), 1);
    // The stress line borrows from another page as well as from the other output, yet it is
    // counted once, under this reason. The reasons therefore add up to the number of borrowed
    // lines.
    EXPECT_EQ(both[0].borrowedReasons.value(QStringLiteral("a value printed only by another output")), 1);
}

// A value printed in two units with a blank before the first unit
// ("D1 ＝ 100 mm ＝ 10.0 (cm)") serves in both; a number that is neither is
// found, and the names m and t after a value start statements of their own.
TEST(PrintedFormulasCheck, ReadsAValuePrintedInTwoUnitsWithBlanks)
{
    // The number put in for D1 is its value in cm, 10.0 × 15296 ／ 4 ＝ 38240, although the line
    // before gives D1 in mm first. If just the first value were kept, the 10.0 would look like a
    // wrong substitution.
    const QString moment = QStringLiteral("M ＝ D1 × Px ／ 4 ＝ 10.0 × 15296 ／ 4 ＝ 38240 (kgf･cm)");
    // The flag says whether the two lines together must give a finding, so sound and faulty cases
    // share one loop.
    struct Case {
        const char* line;
        bool found;
    } const cases[] = {
        {"箱抜き径 D1 ＝ 100 mm ＝ 10.0 (cm)", false},
        {"箱抜き径 D1 ＝ 100 mm ＝ 10.0 cm", false},
        {"箱抜き径 D1 ＝ 100 mm ＝ 20.0 (cm)", true},
    };
    // The moment line stays the same throughout. In the third case 100 mm and 20.0 cm contradict
    // each other, and the moment still uses 10.0.
    for (const Case& c : cases) {
        const QList<PrintedLine> lines = {{QStringLiteral("page 1"), QString::fromUtf8(c.line)},
                                          {QStringLiteral("page 1"), moment}};
        // Comparing with the flag tests both directions: a missed fault and a false alarm fail
        // alike.
        EXPECT_EQ(!checkFormulaLines(lines).findings.isEmpty(), c.found) << c.line;
    }
    // After a number, "t" and "m" could be taken for units. Here t ＝ 25 has to be a statement of
    // its own for 100 ／ t ＝ 4.0 to work out, and m ＝ 23.83 likewise for m ／ 2 ＝ 11.92. Read as a
    // unit, that m would make 0.871 and 23.83 two values of j.
    const QStringList names = {QStringLiteral("u = 400 mm　t = 25 mm　σ = 100 ／ t = 4.0"),
                               QStringLiteral("j ＝ 0.871 m ＝ 23.83 Mmax ＝ 13.50　w ＝ m ／ 2 ＝ 11.92")};
    const QStringList found = checkPrintedLines(names);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// Every line that prints "=" or a comparison with numbers is checked, a
// definition, or counted unread with where it stands.
TEST(PrintedFormulasCheck, CountsWhatItReadAndWhatNot)
{
    // Nine lines chosen so that each way of counting occurs: two calculated or compared, four that
    // state something, one that cannot be read, and two that do not count, the formula without
    // numbers and the heading.
    const QList<PrintedLine> lines = {
        {QStringLiteral("page 1"), QStringLiteral("Td ＝ 285.3 (kN)　b ＝ 400 (mm)")},
        {QStringLiteral("page 1"), QStringLiteral("ℓa ＝ Td・Fs ／（π・D・τ）")},
        {QStringLiteral("page 1"), QStringLiteral("1.0 m ≦ lab ≦ 2.0 m")},
        {QStringLiteral("page 2"), QStringLiteral("w ＝ Td ／ b ＝ 285.3 ／ 400 ＝ 0.71")},
        {QStringLiteral("page 2"), QStringLiteral("σ ＝ 120.5 ≦ σa ＝ 160.0 OK")},
        {QStringLiteral("page 3"), QStringLiteral("アンカー体長の長さ (L2+L3) = 4.10 (m)")},
        {QStringLiteral("page 3"), QStringLiteral("２．設計条件")},
        // A sum printed as the remark of a row of quantities ("－": none)
        // states its value; the table check adds it up.
        {QStringLiteral("page 4"), QStringLiteral("削孔 二重管 , φ135 , 粘性土・砂質土 m 40.0 32.0 － 72.0 ΣL=236.0m")},
        {QStringLiteral("page 4"), QStringLiteral("削孔 二重管 , φ135 , 粘性土・砂質土 m － ΣL=21.0m")},
    };
    const FormulaCheck c = checkFormulaLines(lines);
    // The formula of symbols alone prints no number: no statement to count.
    EXPECT_EQ(c.checked, 2);
    // The line with Td and b, the range stated for lab, and the two rows that end in ΣL.
    EXPECT_EQ(c.definitions, 4);
    // The sum L2＋L3 has a result, but neither term has a value in these lines. Where both lengths
    // are printed, as in the test of sound lines above, the same line is worked out.
    EXPECT_EQ(c.unread, 1);
    // Stops here if the list is empty, since its first entry is read next.
    ASSERT_EQ(c.unreadLines.size(), 1);
    // An unread line carries its place in front, so that it can be looked up in the report.
    EXPECT_TRUE(c.unreadLines[0].startsWith(QStringLiteral("page 3: "))) << c.unreadLines[0].toStdString();
    EXPECT_TRUE(c.findings.isEmpty()) << c.findings.join(u'\n').toStdString();
}

// A formula of symbols printed with a value but no arithmetic of numbers
// is worked out with the symbols' values printed anywhere in the report:
// each fault below passed as a definition before.
TEST(PrintedFormulasCheck, WorksOutDefinitionsThatPrintAnOperator)
{
    // Used by the sound list below, not by the faults. It gives b ＝ 30, which later lines print
    // again as 1000, 0.400 and 0.40, so it also tests that a formula takes the value printed near
    // it.
    const QStringList plate = {QStringLiteral("ν ＝ 0.30　a ＝ 50　b ＝ 30　r ＝ 39　Ps ＝ 5.072")};
    // Many of these are small slips beside a sound value: 265.7 for 256.7, 385 for 358, 1.21 for
    // 1.12. The bar cases rest on the area of one D13 bar, 126.70 mm²: four give 5.068 cm² and six
    // give 760.2 mm². In the ℓa1 case 2.0 gives 661 correctly, but Fs is 2.5. The last case has no
    // wrong number: an operator that cannot be worked out must itself be reported.
    const FormulaLines faults[] = {
        {"a formula in parentheses before its value", {QStringLiteral("k ＝ 684.40 (N/cm³)　r ＝ 0.375 (cm)")},
         QStringLiteral("地盤反力（q ＝ k・r） q ＝ 265.7 (N/cm²)")},
        {"a formula with its value two lines on",
         {QStringLiteral("ℓd ＝ σsa × φ ／ (4 × τoa)"), QStringLiteral("φ ＝ 12.7 mm　σsa ＝ 180.0 　τoa ＝ 1.60 (N/mm ²)")},
         QStringLiteral("ℓd ＝ 385 mm")},
        {"a bar count that does not give the area", {}, QStringLiteral("引張鉄筋 D13 × 6 本 As ＝ 5.068 (cm ²) as ＝ 1.2670")},
        {"a bar count against the bar's own area", {}, QStringLiteral("引張鉄筋 D13 × 4 本 As ＝ 760.2 (mm ²)")},
        {"a bar area that is another bar's", {}, QStringLiteral("配置鉄筋 D10 as ＝ 126.70 × 2 本")},
        {"an elided formula over what its printed part allows", {QStringLiteral("Mmax ＝ 22.50　b ＝ 1000　d ＝ 250　k ＝ 0.32")},
         QStringLiteral("σc ＝ Mmax × 10^6 ／ (b d² × k/2 × (1 − k/3) ＋ …) ＝ 5.32")},
        {"a result after a remark", {QStringLiteral("L1 ＝ 1.60　L2 ＝ 1.60 (m)")},
         QStringLiteral("接地面積 A ＝ (L1 ＋ L2 － b) × b（b ＝ 0.400 m）＝ 1.21 m²")},
        {"a glued coefficient divides with its name", {QStringLiteral("K ＝ 30000　b ＝ 0.40　EI ＝ 91740")},
         QStringLiteral("特性値 β ＝ ( K × b ／ 4EI )^(1/4) ＝ 0.53")},
        {"a function of an angle in a table row", {}, QStringLiteral("すべり面の摩擦係数 tanφ ｜ 0.60000 (φ=26.565°)")},
        {"numbers on the next line that stand for other symbols",
         {QStringLiteral("Td ＝ 119.54　Fs ＝ 2.5　dA ＝ 90　τw ＝ 1.28"), QStringLiteral("ℓa1 ＝ 1000・Td・Fs ／（π・dA・τw）")},
         QStringLiteral("ℓa1 ＝ 1000 × 119.54 × 2.0 ／（π × 90 × 1.28 ） ＝ 661 (mm)")},
        {"an operator the check cannot work out", {}, QStringLiteral("かぶり c ＝ 74 mm と，鉄筋のあき a ＝ 116.3 mm × 1／2 との小さい方")},
    };
    for (const FormulaLines& c : faults)
        EXPECT_FALSE(findingsOf(c).isEmpty()) << c.what << ": " << c.line.toStdString();

    // Each formula is preceded or followed closely by its own values, so the order of the lines is
    // part of the test. Not each result is an exact rounding: 180.0 × 12.7 ／ 6.4 is 357.2 and 358
    // must pass, and the printed part of σc gives about 2.52 while 2.64 must pass. The bearing
    // area takes b from the remark between formula and result: (1.60 ＋ 1.60 − 0.400) × 0.400 ＝
    // 1.12.
    const QStringList sound = QStringList(plate) << QStringLiteral("k ＝ 684.40 (N/cm³)　r ＝ 0.375 (cm)")
                                                 << QStringLiteral("地盤反力（q ＝ k・r） q ＝ 256.7 (N/cm²)")
                                                 << QStringLiteral("ℓd ＝ σsa × φ ／ (4 × τoa)")
                                                 << QStringLiteral("φ ＝ 12.7 mm　σsa ＝ 180.0 　τoa ＝ 1.60 (N/mm ²)")
                                                 << QStringLiteral("ℓd ＝ 358 mm")
                                                 << QStringLiteral("引張鉄筋 D13 × 4 本 As ＝ 5.068 (cm ²) as ＝ 1.2670")
                                                 << QStringLiteral("配置鉄筋 D10 as ＝ 71.33 × 2 本")
                                                 << QStringLiteral("Mmax ＝ 22.50　b ＝ 1000　d ＝ 250　k ＝ 0.32")
                                                 << QStringLiteral("σc ＝ Mmax × 10^6 ／ (b d² × k/2 × (1 − k/3) ＋ …) ＝ 2.64")
                                                 << QStringLiteral("L1 ＝ 1.60　L2 ＝ 1.60 (m)")
                                                 << QStringLiteral("接地面積 A ＝ (L1 ＋ L2 － b) × b（b ＝ 0.400 m）＝ 1.12 m²")
                                                 << QStringLiteral("K ＝ 30000　b ＝ 0.40　EI ＝ 91740")
                                                 << QStringLiteral("特性値 β ＝ ( K × b ／ 4EI )^(1/4) ＝ 0.43")
                                                 << QStringLiteral("すべり面の摩擦係数 tanφ ｜ 0.50000 (φ=26.565°)")
                                                 << QStringLiteral("Td ＝ 119.54　Fs ＝ 2.5　dA ＝ 90　τw ＝ 1.28")
                                                 << QStringLiteral("ℓa1 ＝ 1000・Td・Fs ／（π・dA・τw）")
                                                 << QStringLiteral("ℓa1 ＝ 1000 × 119.54 × 2.5 ／（π × 90 × 1.28 ） ＝ 826 (mm)");
    EXPECT_EQ(checkPrintedLines(sound), QStringList());
    // The bar area in mm², in a report of its own (As in cm² and mm² in one
    // report would be a symbol in two units).
    EXPECT_EQ(checkPrintedLines({QStringLiteral("引張鉄筋 D13 × 6 本 As ＝ 760.2 (mm ²)")}), QStringList());
}

// Formulas laid out as the reports print them: each case's sound lines
// pass and the same lines with one number wrong fail (none of the faults was
// found before: each was a definition, or its formula was given a reason).
TEST(PrintedFormulasCheck, ReadsFormulasLaidOutOverLinesAndRemarks)
{
    // Unlike the cases above, each one holds two complete sets of lines, because the layout over
    // several lines is what is being tested.
    struct Case {
        const char* what;
        QStringList sound;
        QStringList fault;
    };
    // The formula runs over four lines, and the last one is still the divisor of the third term.
    // Each number repeats the value of the symbol before it and must not count as a further
    // factor. The terms are 418.1 − 368.6 ＋ 274.4 ＝ 323.9, hence the sound 324.
    const QStringList plate = {
        QStringLiteral("(Mr) ＝ −(3＋ ν 0.30 ) × Ps 5.072 × ( r 39 ² − a 50 ²)( r 39 ² − b 30 ²)／(16 × r 39 ²)"),
        QStringLiteral("　− (1＋ ν 0.30 ) × Ps 5.072 × b 30 ²／4 × ln( a 50 ／ r 39 )"),
        QStringLiteral("　− (1＋ ν 0.30 ) × Ps 5.072 × b 30 ² × ln( a 50 ／ b 30 ) × ( r 39 ² − a 50 ²)"),
        QStringLiteral("　　／｛4 × r 39 ² × (( a 50 ／ b 30 )² − 1)｝")};
    // A heading stands between the values and the formula, and a legend between the formula and
    // its numbers; neither may cut the connection. Sound is 12190 × 2.5 ／ (π × 9.0 × 2.0) ＝ 539
    // cm. The faulty lines calculate correctly, 12190 ／ (π × 9.0 × 1.0) ＝ 431, but leave out Fs,
    // so they are found only when held to the formula.
    const QStringList bond = {QStringLiteral("Td ＝ 12.19 (tf)　Fs ＝ 2.5"), QStringLiteral("１．４．２ アンカー体長"),
                              QStringLiteral("ℓa ＝ Td・Fs ／（π・D・τ）"),
                              QStringLiteral("D：削孔径（SI 単位は mm、重力単位は cm）　τ：地盤の摩擦抵抗")};
    // The values stand in a legend, each behind a description of its symbol. Worked out, 537.93 ／
    // (π × 1000 × 5.000 × 0.333 × tan²40°) is 0.146, and its root is 0.38. The angle has to be
    // taken in degrees and the square applied to the tangent, not to the angle.
    const QStringList closure = {
        QStringLiteral("hr ＝ √{ Fh・3・Td ／ (π・1000・qu・k0・tan²φ) }"), QStringLiteral("Td ：設計アンカー力 119.54 (kN)"),
        QStringLiteral("qu ：一軸圧縮強度 5.000 (MN/m²)"), QStringLiteral("Fh ：閉塞の安全率 1.5"),
        QStringLiteral("k0 ：側圧係数 0.333"), QStringLiteral("φ ：内部摩擦角 40.00 (°)")};
    // The formula gives 150.0 × 0.5 ／ 1.75 ＝ 42.9 kN/m once b is taken in metres. Under the later
    // heading w is a width in mm, another quantity, and must not be held to it; 0.303 kN/m under
    // the formula's own heading must be.
    const QStringList policy = {QStringLiteral("１．１　設計方針"), QStringLiteral("w ＝ Td × b ／ A"),
                                QStringLiteral("Td ＝ 150.0 (kN)　b ＝ 500 (mm)　A ＝ 1.75 (m²)")};
    // Several faults are consistent in themselves and wrong against another line. For ℓsa, 611 −
    // 200 does lead to the printed 412, but the formula subtracts 3.0 m, which is 300 cm. For qu,
    // τ ＝ 2.00 kgf/cm² is about 0.196 N/mm², so 10・τ is 2.0; the 20.0 comes from skipping the
    // conversion.
    const Case cases[] = {
        {"a formula going on over lines that open with a sign, each symbol with its value beside it",
         QStringList(plate) << QStringLiteral("(Mr)max ＝ 324 N･mm / mm"),
         QStringList(plate) << QStringLiteral("(Mr)max ＝ 342 N･mm / mm")},
        {"a formula and its numbers with the legend of its symbols between them",
         QStringList(bond) << QStringLiteral("＝ 12.19 × 10³ × 2.5 ／（ π×9.0×2.0 ）") << QStringLiteral("539 (cm) 　= 　5.39 (m)"),
         QStringList(bond) << QStringLiteral("＝ 12.19 × 10³ ／（ π×9.0×1.0 ）") << QStringLiteral("431 (cm) 　= 　4.31 (m)")},
        {"a length in metres put in in centimetres",
         {QStringLiteral("ℓsa ＝ 2・Td ／（U・τb）－ 3.0 m"), QStringLiteral("U：テンドンの周長　τb：許容付着応力度"),
          QStringLiteral("ℓsa ＝ 2 × 12.19 × 10³ ／（ 3.99×10.0 ）  - 300"), QStringLiteral("＝ 312 (cm) = 3.12 (m)")},
         {QStringLiteral("ℓsa ＝ 2・Td ／（U・τb）－ 3.0 m"), QStringLiteral("U：テンドンの周長　τb：許容付着応力度"),
          QStringLiteral("ℓsa ＝ 2 × 12.19 × 10³ ／（ 3.99×10.0 ）  - 200"), QStringLiteral("＝ 412 (cm) = 4.12 (m)")}},
        {"a function squared before its angle, the angle from a legend in degrees",
         QStringList(closure) << QStringLiteral("hr ＝ 0.38 (m)"), QStringList(closure) << QStringLiteral("hr ＝ 0.48 (m)")},
        {"a coefficient of a name in a sum",
         {QStringLiteral("ε'cu ＝ 0.0035 　β ＝ 0.52 ＋ 80 ε'cu ＝ 0.8")},
         {QStringLiteral("ε'cu ＝ 0.0035 　β ＝ 0.52 ＋ 80 ε'cu ＝ 1.0")}},
        {"the formula of a value in brackets after it",
         {QStringLiteral("qu ＝ 2.0 (N/mm²)"), QStringLiteral("地盤反力係数 k ＝ 684.40 [= 253.95・Ln(qu)+508.38] (N/cm³)")},
         {QStringLiteral("qu ＝ 2.0 (N/mm²)"), QStringLiteral("地盤反力係数 k ＝ 784.40 [= 253.95・Ln(qu)+508.38] (N/cm³)")}},
        {"a formula in a remark, its symbol in the unit the remark names",
         {QStringLiteral("地盤の周面摩擦抵抗 τ ＝ 2.00 (kgf/cm²)"), QStringLiteral("一軸圧縮強度（10・τ、τ は N/mm²） qu ＝ 2.0 (N/mm²)")},
         {QStringLiteral("地盤の周面摩擦抵抗 τ ＝ 2.00 (kgf/cm²)"), QStringLiteral("一軸圧縮強度（10・τ、τ は N/mm²） qu ＝ 20.0 (N/mm²)")}},
        {"a formula of the design policy, its name's values under another heading or its own",
         QStringList(policy) << QStringLiteral("１．６　ひび割れ幅") << QStringLiteral("w ＝ 0.303 (mm)"),
         QStringList(policy) << QStringLiteral("w ＝ 0.303 (kN/m)")},
    };
    // Both halves are needed: a layout that is not understood could let the sound lines pass
    // unjudged, and the faulty ones show that they are really read.
    for (const Case& c : cases) {
        EXPECT_EQ(checkPrintedLines(c.sound), QStringList()) << c.what;
        EXPECT_FALSE(checkPrintedLines(c.fault).isEmpty()) << c.what;
    }
}

// A comparison is judged with the values the report prints for its names,
// with or without a verdict, in a sentence too; what is not judged is
// counted by its reason. Each fault passed before as a rule.
TEST(PrintedFormulasCheck, JudgesEveryComparisonWithThePrintedValues)
{
    // The context is shared by both variants, so the compared line alone decides the outcome.
    struct Case {
        const char* what;
        QStringList before;
        QString sound;
        QString fault;
    };
    // With lr ＝ 60 and bes ＝ 40 the first reads 60 ＜ 80, which holds, against 60 ＜ 20. The λ of
    // 19.6 comes from the result of a calculation and lies within 18 to 92 but not under 18. The
    // last case prints its values on the line itself, where "ℓ min" has to be read as one name
    // despite the blank.
    const Case cases[] = {
        {"a name against an expression of names", {QStringLiteral("lr ＝ 60 mm　bes ＝ 40 mm")},
         QStringLiteral("lr ＜ 2・bes より ℓ ＝ 188 mm"), QStringLiteral("lr ＜ bes／2 より ℓ ＝ 188 mm")},
        {"a range a sentence concludes from", {QStringLiteral("細長比 λ ＝ ℓ ／ ix ＝ 19.6")},
         QStringLiteral("18 < λ ≦ 92 より σca ＝ 138.6"), QStringLiteral("λ ≦ 18 より σca ＝ σsa")},
        {"a minimum whose name is drawn apart from its script ℓ", {},
         QStringLiteral("ℓsa' ＝ 2.56 m ≧ ℓ min ＝ 1.30 m より、 ℓsa' の値"),
         QStringLiteral("ℓsa' ＝ 2.56 m ≧ ℓ min ＝ 3.30 m より、 ℓsa' の値")},
    };
    // The same context goes before both variants; it is copied each time so that the case stays
    // unchanged.
    for (const Case& c : cases) {
        EXPECT_EQ(checkPrintedLines(QStringList(c.before) << c.sound), QStringList()) << c.what;
        EXPECT_FALSE(checkPrintedLines(QStringList(c.before) << c.fault).isEmpty()) << c.what;
    }

    // Stated limits and the cases of a rule judge no printed value.
    const QList<PrintedLine> rules = {
        {QStringLiteral("page 1"), QStringLiteral("kc ＝ 5.129　ℓab ＝ La ／ n ＝ 5.5 m")},
        {QStringLiteral("page 1"), QStringLiteral("α ＝ 1.0（kc ≦ 1.0），0.9（kc ≦ 1.5），0.6（2.5 ＜ kc）")},
        {QStringLiteral("page 1"), QStringLiteral("耐荷体1個当りのアンカー体長の制限値は、1.0 m ≦ ℓab ≦ 2.0 m であり、")},
        {QStringLiteral("page 1"), QStringLiteral("制限値 ≦0.01372 ≦751.15")},
    };
    const FormulaCheck c = checkFormulaLines(rules);
    // The printed values would break several of these if they were judged: kc is 5.129 against kc
    // ≦ 1.0, and ℓab is 5.5 m against 2.0 m. They state a rule or a limit, so no finding may come
    // up.
    EXPECT_TRUE(c.findings.isEmpty()) << c.findings.join(u'\n').toStdString();
    // One for each condition behind a value of α.
    EXPECT_EQ(c.comparisonReasons.value(QStringLiteral("a case among the cases of a rule")), 3);
    // The range is one chain with two signs, and each sign counts as a comparison.
    EXPECT_EQ(c.comparisonReasons.value(QStringLiteral("a limit stated for a name")), 2);
    EXPECT_EQ(c.comparisonReasons.value(QStringLiteral("a limit printed after its label")), 2);
    // The sum of the three reasons above, 3 ＋ 2 ＋ 2, so no comparison is dropped without a reason.
    EXPECT_EQ(c.comparisonsNotJudged, 7);
}

// Statements that print their result beside arguments, names or a unit are
// worked out, not filed as definitions: each fault passed before.
TEST(PrintedFormulasCheck, WorksOutStatementsPrintedWithTheirResult)
{
    // The context goes before either variant; the sound one must also be shown to have been worked
    // out, not merely passed over.
    struct Case {
        const char* what;
        QStringList before;
        QString sound;
        QString fault;
    };
    // Gives the bore and the total length for the grout case. V is π × 0.135² ／ 4 × 6.0 × (1 ＋
    // 2.2) ＝ 0.27, so φ135 has to be taken as 0.135 m, and K is read from behind the result.
    const QString bores = QStringLiteral("削孔 二重管 , φ135 , 粘性土・砂質土 m 4.0 ΣL=6.0m");
    // In the min case a／2 is 58.15, smaller than 74, so c is 58 although c itself was printed as
    // 74 before. In the τR case the 2.40 printed with its rate is already the raised value: 1.20 ×
    // 2.00 ＝ 2.40. Multiplying it once more would give 2.88 and reject the sound line.
    const Case cases[] = {
        {"a max of names with their values printed before", {QStringLiteral("Sx1 ＝ 71.42 kN　Sx2 ＝ 60.44 kN")},
         QStringLiteral("Sxmax = max(Sx1, Sx2) = 71.42 kN"), QStringLiteral("Sxmax = max(Sx1, Sx2) = 60.44 kN")},
        {"a max of names stated with their values", {},
         QStringLiteral("ℓa ＝ max（ ℓa1 ＝ 0.83 ， ℓa2 ＝ 0.64 ）＝ 0.83  (m)"),
         QStringLiteral("ℓa ＝ max（ ℓa1 ＝ 0.83 ， ℓa2 ＝ 0.64 ）＝ 0.64  (m)")},
        {"a min of the name's own value and a fraction of another's",
         {QStringLiteral("かぶり c ＝ 74 mm と，鉄筋のあき a ＝ 116.3 mm の 1／2 との小さい方")},
         QStringLiteral("c ＝ min(c，a／2) ＝ 58 mm"), QStringLiteral("c ＝ min(c，a／2) ＝ 74 mm")},
        {"the rate and the raised value a formula uses",
         {QStringLiteral("地盤の極限周面摩擦抵抗 τ ＝ 2.40 kgf/cm 2 [増加率：1.2] を乗じた値")},
         QStringLiteral("τR ＝ 1.20 τ ＝ 2.40  (kgf/cm²) （割増し後） Fs ＝ 2.5 dA ＝ 9.0  (cm)"),
         QStringLiteral("τR ＝ 1.20 τ ＝ 2.00  (kgf/cm²) （割増し後） Fs ＝ 2.5 dA ＝ 9.0  (cm)")},
        {"a quantity sheet's formula with its unit and quantity after it", {bores},
         QStringLiteral("グラウト注入打設 V＝π×φ^2/4×ΣL×(1＋K) m3 0.27 ロス率    K=2.2"),
         QStringLiteral("グラウト注入打設 V＝π×φ^2/4×ΣL×(1＋K) m3 0.37 ロス率    K=2.2")},
    };
    for (const Case& c : cases) {
        QList<PrintedLine> lines;
        for (const QString& t : c.before)
            lines << PrintedLine{QString(), t};
        // The tested line comes last, after the values it depends on. The place is left empty
        // because no assertion here looks at it.
        lines << PrintedLine{QString(), c.sound};
        const FormulaCheck sound = checkFormulaLines(lines);
        EXPECT_TRUE(sound.findings.isEmpty()) << c.what << ": " << sound.findings.join(u'\n').toStdString();
        // An empty list of findings is not enough, because a line filed as a definition has none
        // either. This makes sure that something was really calculated or compared.
        EXPECT_GE(sound.checked, 1) << c.what;
        // A min or max whose arguments were not resolved would be excused under this reason; for
        // the sound lines the values are there to be used.
        EXPECT_FALSE(sound.operatorReasons.contains(QStringLiteral("an argument of min or max whose names have no value printed")))
            << c.what;
        EXPECT_FALSE(checkPrintedLines(QStringList(c.before) << c.fault).isEmpty()) << c.what;
    }
}

// A reason excuses a comparison only where it is true of the line: a value
// stated in a sentence, the condition of a check (against whether the next
// line makes it), a conclusion about what is chosen next and a cost row's
// class of the drilling length are judged with the values printed. Each fault
// passed before as "names with no value printed", "a limit stated for a
// name" or "a limit printed after its label".
TEST(PrintedFormulasCheck, JudgesComparisonsThatSentencesStateOrConclude)
{
    // Whole sets of lines again, since in several cases what follows the sentence decides whether
    // it is true.
    struct Case {
        const char* what;
        QStringList sound;
        QStringList fault;
    };
    // L2s gets its value from the sentence itself, without an equals sign. A required length of
    // −586 is within 3000 and holds; 3586 is not.
    const QString bond = QStringLiteral("この結果、標準固定金具付着長 L2sが 3000 (mm) であるから L2n ≦ L2sとなり、必要固定金具付着長 L2n を満たしている。");
    // The limit is 0.75 × 0.01829 ＝ 0.01372. A p of 0.01500 is below pb but above this limit, so
    // the factor decides the case.
    const QString rule = QStringLiteral("曲げ破壊に対する照査は、p ≦ 0.75 pb を満たすときに行う。");
    // The sentence announces a choice, so the length is judged by what is printed after it, not by
    // the 5.50 m before. Three bodies give 5.5 ／ 3 ＝ 1.83, which fits; two give 2.75, which does
    // not.
    const QString chosen = QStringLiteral("　したがって、lab ≦ 2.0 m となるように、KTB12.7-6を使用する。");
    // The drilled metres are spread over two rows and have to be added: 113.220 ＋ 66.600 ＝
    // 179.820. Divided by the quantity 13.320 of the assembly row this is 13.5 m, inside the class
    // from 10 to 20 m and outside the one up to 10 m.
    const QStringList drilling = {QStringLiteral("名称 規格 単位 数量 単価 金額 摘要"),
                                  QStringLiteral("削孔工(砂質土) φ135 m 113.220 8,393 950,256 ロータリーパーカッション式"),
                                  QStringLiteral("削孔工(軟岩) φ135 m 66.600 12,255 816,183 ロータリーパーカッション式")};
    // The condition is tested against what the report goes on to do. If p is within the limit the
    // check has to follow; if the report says that it is not made, p has to exceed the limit. In
    // the last case 1.50 m would satisfy the sentence, but without a value printed after it the
    // conclusion must still be found.
    const Case cases[] = {
        {"a value stated by \"X が v\"", {QStringLiteral("L2n ＝ -586 (mm)"), bond},
         {QStringLiteral("L2n ＝ 3586 (mm)"), bond}},
        {"the condition of a check the report makes",
         {QStringLiteral("p ＝ 0.00241　pb ＝ 0.01829"), rule, QStringLiteral("γi × Md ／ Mud ＝ 1.00 × 26.41 ／ 64.31 ＝ 0.42 ≦ 1.0")},
         {QStringLiteral("p ＝ 0.01500　pb ＝ 0.01829"), rule, QStringLiteral("γi × Md ／ Mud ＝ 1.00 × 26.41 ／ 64.31 ＝ 0.42 ≦ 1.0")}},
        {"the condition of a check the report does not make",
         {QStringLiteral("p ＝ 0.02027　pb ＝ 0.01829"), rule, QStringLiteral("最大鉄筋比を満たさないため、曲げ耐力の照査は行わない。 … OUT")},
         {QStringLiteral("p ＝ 0.00241　pb ＝ 0.01829"), rule, QStringLiteral("最大鉄筋比を満たさないため、曲げ耐力の照査は行わない。 … OUT")}},
        {"a conclusion about the tendon chosen next",
         {QStringLiteral("ℓab ＝ 5.50 m"), chosen, QStringLiteral("La ＝ 5.5 m、 n ＝ 3 個 ℓab ＝ La ／ n ＝ 1.83 m")},
         {QStringLiteral("ℓab ＝ 5.50 m"), chosen, QStringLiteral("La ＝ 5.5 m、 n ＝ 2 個 ℓab ＝ La ／ n ＝ 2.75 m")}},
        {"a cost row's class of the drilling length, against the metres drilled per anchor",
         QStringList(drilling) << QStringLiteral("アンカー加工・組立、挿入工 1300kN未満 本 13.320 15,326 204,144 10m＜削孔長≦20m"),
         QStringList(drilling) << QStringLiteral("アンカー加工・組立、挿入工 1300kN未満 本 13.320 15,326 204,144 削孔長≦10m")},
        {"a conclusion whose value is never printed", {QStringLiteral("ℓab ＝ 1.50 m"), chosen, QStringLiteral("ℓab ＝ 1.80 m")},
         {QStringLiteral("ℓab ＝ 1.50 m"), chosen}},
    };
    // The sound half shows that a sentence is not reported merely for containing a comparison, and
    // the faulty half that it is judged.
    for (const Case& c : cases) {
        EXPECT_EQ(checkPrintedLines(c.sound), QStringList()) << c.what;
        EXPECT_FALSE(checkPrintedLines(c.fault).isEmpty()) << c.what;
    }
}

// Definitions that keep an operator are counted with their reasons.
TEST(PrintedFormulasCheck, CountsDefinitionsThatKeepAnOperator)
{
    // These keep a sign of multiplication or division but state no result to calculate, except the
    // line for Td, whose only slash belongs to its unit.
    const QList<PrintedLine> lines = {
        {QStringLiteral("page 1"), QStringLiteral("腹起こし材 H - 300 × 300 × 10.0 × 15.0 W = 92.98 kg/m")},
        {QStringLiteral("page 1"), QStringLiteral("設計アンカー力 Td ＝ 300.0 (kN/本)")},
        {QStringLiteral("page 1"), QStringLiteral("寸法(縦×横×厚さ) = 1.85 × 1.85 × 0.18 m")},
        {QStringLiteral("page 1"), QStringLiteral("かぶり c ＝ 74 mm と，鉄筋のあき a ＝ 116.3 mm の 1／2 との小さい方")},
        {QStringLiteral("page 1"), QStringLiteral("溶接長 L' = 150 mm・2")},
    };
    const FormulaCheck c = checkFormulaLines(lines);
    EXPECT_EQ(c.definitions, 5);
    // One less than the definitions: the slash in (kN/本) is part of a unit and must not count as
    // an operator.
    EXPECT_EQ(c.definitionsWithOperator, 4);
    // This wording, "の 1／2", is a known reason. The same sentence with "× 1／2" is expected as a
    // finding in the test of definitions that print an operator.
    EXPECT_EQ(c.operatorReasons.value(QStringLiteral("a fraction of a value named in a sentence")), 1);
    EXPECT_EQ(c.operatorReasons.value(QStringLiteral("a length printed with its count")), 1);
    EXPECT_EQ(c.operatorReasons.value(QStringLiteral("a product or section name")), 1);
    EXPECT_EQ(c.operatorReasons.value(QStringLiteral("the dimensions of a label")), 1);
    // Being counted with a reason is not a fault; these lines must stay out of the findings.
    EXPECT_TRUE(c.findings.isEmpty()) << c.findings.join(u'\n').toStdString();
}

// A line of a page is its row of texts left to right, whichever order they
// were drawn in; the face MT Extra prints "l" as ℓ.
TEST(PrintedFormulasCheck, ReadsRowsOfPageItems)
{
    // Builds a text item with a fixed box of 800 by 500, so the position, the text and the face
    // are what distinguish the items.
    auto text = [](double left, double top, const QString& t, const QString& face = QStringLiteral("ＭＳ 明朝")) {
        report::PageItem it;
        it.kind = report::PageItem::Text;
        it.box = QRectF(left, top, 800, 500);
        it.text = t;
        it.style.face = face;
        return it;
    };
    report::Page page;
    // The end of the first row is added first, and its middle part lies 50 lower than the others.
    // Neither may break the row: the left edges 1000, 2000 and 3000 give the reading order. The
    // single "l" uses the face that the reading must turn into ℓ.
    page.items << text(3000, 1000, QStringLiteral("67.35")) << text(1000, 1000, QStringLiteral("Mmax ＝ 3／28 × 102.63 ×"))
               << text(2000, 1050, QStringLiteral("2.5² ＝")) << text(1000, 2000, QStringLiteral("l"), QStringLiteral("MT Extra"))
               << text(1900, 2000, QStringLiteral("＝ 2.50"));
    const QList<PrintedLine> lines = pageLines({page});
    // The small offset must not make a third line; fatal because both entries are read below.
    ASSERT_EQ(lines.size(), 2);
    // The parts are joined with one blank between them, whatever the gap on the page.
    EXPECT_EQ(lines[0].text, QStringLiteral("Mmax ＝ 3／28 × 102.63 × 2.5² ＝ 67.35"));
    EXPECT_EQ(lines[1].text, QStringLiteral("ℓ ＝ 2.50"));
    const QStringList found = checkPrintedFormulas({page});
    // One finding: the numbers of the first row give 68.73, not 67.35. The second row states a
    // length and adds none.
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found[0].startsWith(QStringLiteral("page 1: "))) << found[0].toStdString();
}

// A formula of symbols printed with no number on its line is worked out with
// the one value its section prints nearest it for each symbol and held to
// the value printed for its name after it (or for the name with a
// subscript); every such line is counted, judged or with its reason.
TEST(PrintedFormulasCheck, WorksOutFormulasPrintedWithoutNumbers)
{
    // Builds the same report with two values left open: the bond stress of the first beam and the
    // load of the second. Defaults that are right for both are 1.250 and 125.00, so each call can
    // plant one fault at a time.
    auto section = [](const QString& tauFirst, const QString& w2) {
        return QList<PrintedLine>{
            {QStringLiteral("page 3"), QStringLiteral("１．４．２　作用荷重")},
            {QStringLiteral("page 3"), QStringLiteral("アンカー力　Td ＝ 300.0 kN")},
            {QStringLiteral("page 3"), QStringLiteral("縦梁長　lh ＝ 1.20 m　横梁長　lw ＝ 1.20 m")},
            {QStringLiteral("page 3"), QStringLiteral("w ＝ Td ／ (lh ＋ lw)")},
            {QStringLiteral("page 3"), QStringLiteral("縦梁　w1 ＝ 125.00 　横梁　w2 ＝ %1 (kN/m)").arg(w2)},
            {QStringLiteral("page 3"), QStringLiteral("Σℓ ＝ スパン長の和 ＋ 張出し長の和")},
            {QStringLiteral("page 5"), QStringLiteral("(2)　せん断応力度および付着応力度の照査")},
            {QStringLiteral("page 5"), QStringLiteral("鉄筋とコンクリートの付着応力度（縦梁）")},
            {QStringLiteral("page 5"), QStringLiteral("τo ＝ Smax × 10³ ∕ (U × n × j × d)　U ＝ 40　n ＝ 4")},
            {QStringLiteral("page 5"), QStringLiteral("Smax ＝ 75.00　j ＝ 0.893　d ＝ 420")},
            {QStringLiteral("page 5"), QStringLiteral("τo ＝ %1 ≦ τoa ＝ 1.60 (N/mm ²) OK").arg(tauFirst)},
            {QStringLiteral("page 5"), QStringLiteral("鉄筋とコンクリートの付着応力度（横梁）")},
            {QStringLiteral("page 5"), QStringLiteral("τo ＝ Smax × 10³ ∕ (U × n × j × d)　U ＝ 40　n ＝ 4")},
            {QStringLiteral("page 5"), QStringLiteral("Smax ＝ 37.50　j ＝ 0.893　d ＝ 420")},
            {QStringLiteral("page 5"), QStringLiteral("τo ＝ 0.625 ≦ τoa ＝ 1.60 (N/mm ²) OK")},
            {QStringLiteral("page 6"), QStringLiteral("(3)　照査の方針")},
            {QStringLiteral("page 6"), QStringLiteral("Vcd ＝ βd × βp × fvcd × b × d ／ γb")},
        };
    };
    // Printed right: 300.0 ／ 2.40 ＝ 125.00; 75000 ／ (40 × 4 × 0.893 × 420) ＝
    // 1.250, and 0.625 with the other beam's 37.50.
    const FormulaCheck sound = checkFormulaLines(section(QStringLiteral("1.250"), QStringLiteral("125.00")));
    EXPECT_TRUE(sound.findings.isEmpty()) << sound.findings.join(u'\n').toStdString();
    // The formulas for w, Σℓ and Vcd. The two lines for τo do not count here, because they print U
    // ＝ 40 and n ＝ 4 beside the formula.
    EXPECT_EQ(sound.bareFormulas, 3);
    // Only w has both its operands and a value to be held to, printed as w1 and w2. The two lines
    // below give the reasons for the others, so the three add up.
    EXPECT_EQ(sound.bareJudged, 1);
    EXPECT_EQ(sound.bareReasons.value(QStringLiteral("a formula of quantities named in words")), 1);
    EXPECT_EQ(sound.bareReasons.value(QStringLiteral("a formula whose name has no value printed in the report")), 1);

    // The planted faults: the first beam's τo printed at half its operands'
    // value (it equals what the other beam's Smax gives), and the second
    // beam's load at half of Td ／ (lh ＋ lw).
    const FormulaCheck tau = checkFormulaLines(section(QStringLiteral("0.625"), QStringLiteral("125.00")));
    // Exactly one: the second beam prints the same 0.625, and with its own Smax of 37.50 that is
    // right.
    ASSERT_EQ(tau.findings.size(), 1) << tau.findings.join(u'\n').toStdString();
    EXPECT_TRUE(tau.findings[0].startsWith(QStringLiteral("page 5: "))) << tau.findings[0].toStdString();
    // The message has to name the operand it used. 75 shows that the first beam's Smax was taken,
    // not the 37.50 further down, with which 0.625 would have passed.
    EXPECT_TRUE(tau.findings[0].contains(QStringLiteral("Smax = 75"))) << tau.findings[0].toStdString();
    // w1 stays right, so the fault is found only if the formula is held to the second subscripted
    // name as well.
    const FormulaCheck w = checkFormulaLines(section(QStringLiteral("1.250"), QStringLiteral("62.50")));
    ASSERT_EQ(w.findings.size(), 1) << w.findings.join(u'\n').toStdString();
    EXPECT_TRUE(w.findings[0].contains(QStringLiteral("62.50"))) << w.findings[0].toStdString();
}

// A choice or a rounding stated in words is worked out from the values it
// names: each planted fault below passed as a definition or a sentence.
TEST(PrintedFormulasCheck, WorksOutChoicesAndRoundingsStatedInWords)
{
    // Supplies both candidates for the smaller value; the second is printed as the value of
    // 0.5σck, not under a name of its own.
    const QStringList bearing = {QStringLiteral("許容支圧応力度　σba ＝ 22.26 ＞ 0.5σck ＝ 12.00 (N/mm ²)")};
    // The same name stands under two headings with two values. The last heading says in words that
    // the larger is taken, so the line after it has to be 87.21 and not the nearer 60.10.
    const QStringList sections = {QStringLiteral("１．５．２ 縦梁の最大曲げモーメント"), QStringLiteral("Mmax ＝ 87.21 (kN･m)"),
                                  QStringLiteral("１．５．３ 横梁の最大曲げモーメント"), QStringLiteral("Mmax ＝ 60.10 (kN･m)"),
                                  QStringLiteral("１．５．４ 　設計断面力（縦梁・横梁の大きい方）")};
    // The first half of a sentence that goes on in the tested line: the value to be rounded stands
    // here, the unit of 0.5 m and the result there.
    const QString lengthFirst = QStringLiteral("アンカー体長（La）は La = 5.39 m となるが、");
    const struct {
        const char* what;
        QStringList context;
        QString sound;
        QString planted;
        // Part of the message expected for the planted fault. A calculated number appears without
        // trailing zeros, the printed one as it stands, as in "is 12, printed 22.26"; a change to
        // the wording or the number format has to be made here too.
        QString finding;
    } cases[] = {
        {"a value marked rounded up", {}, QStringLiteral("asbar ＝ 131.365 → 131.37 (mm ²)（切り上げ）"),
         QStringLiteral("asbar ＝ 131.365 → 131.36 (mm ²)（切り上げ）"), QStringLiteral("gives 131.37, printed 131.36")},
        {"a length rounded up to its unit in a sentence", {},
         QStringLiteral("アンカー体長（La）は La = 5.39 m となるが、0.5 m 単位で切り上げ 5.5 m とする。"),
         QStringLiteral("アンカー体長（La）は La = 5.39 m となるが、0.5 m 単位で切り上げ 5.0 m とする。"), QStringLiteral("gives 5.5, printed 5.0")},
        {"the sentence over two lines", {lengthFirst}, QStringLiteral("0.5 m 単位で切り上げ 5.5 m とする。"),
         QStringLiteral("0.5 m 単位で切り上げ 6.0 m とする。"), QStringLiteral("gives 5.5, printed 6.0")},
        {"the smaller of two values compared", bearing, QStringLiteral("∴ σba ＝ 12.00 (N/mm ²)（小さい方）"),
         QStringLiteral("∴ σba ＝ 22.26 (N/mm ²)（小さい方）"), QStringLiteral("the smaller of 22.26 and 12.00 is 12, printed 22.26")},
        {"the side checked is the longer", {}, QStringLiteral("張出し長　 ℓ1ｂ ＝ 0.60 m　 ℓ1ａ ＝ 0.40 m（長い方の B 側で照査）"),
         QStringLiteral("張出し長　 ℓ1ｂ ＝ 0.40 m　 ℓ1ａ ＝ 0.60 m（長い方の B 側で照査）"), QStringLiteral("the B side is 0.4 m")},
        {"the design force the larger of the two beams'", sections, QStringLiteral("Mmax ＝ 87.21 (kN･m)"),
         QStringLiteral("Mmax ＝ 60.10 (kN･m)"), QStringLiteral("Mmax is the larger of 87.21 and 60.1, printed 60.10")},
    };
    for (const auto& c : cases) {
        // Adds the name of the case to each failure below, so the assertions print just the
        // findings.
        SCOPED_TRACE(c.what);
        const QStringList sound = checkPrintedLines(QStringList(c.context) << c.sound);
        EXPECT_TRUE(sound.isEmpty()) << sound.join(u'\n').toStdString();
        const QStringList planted = checkPrintedLines(QStringList(c.context) << c.planted);
        // Exactly one finding, so the fault is not reported twice. As a fatal assertion it ends
        // the whole test, and the cases after a failing one do not run.
        ASSERT_EQ(planted.size(), 1) << planted.join(u'\n').toStdString();
        EXPECT_TRUE(planted[0].contains(c.finding)) << planted[0].toStdString();
        // Judged, so the line counts among those checked.
        const QStringList soundLines = QStringList(c.context) << c.sound;
        // The list of findings does not tell how many lines were judged, so the sound lines are
        // put through the counting form as well, with a place added.
        QList<PrintedLine> lines;
        for (const QString& t : soundLines)
            lines << PrintedLine{QStringLiteral("page 1"), t};
        // At least one, because the context may hold comparisons that are counted too.
        EXPECT_GE(checkFormulaLines(lines).checked, 1);
    }
}

} // namespace
} // namespace testsupport
