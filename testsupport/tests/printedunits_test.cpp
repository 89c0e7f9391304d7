// Units, powers of ten and rounding as the formula check reads them: each
// fault below is one a report can print, with the sound lines beside it.

#include "testsupport/printedformulas.h"
#include "testsupport/printedunits.h"

#include "testsupport/qstringprint.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

QString joinedFindings(const QList<FormulaCheck>& checks)
{
    QStringList all;
    for (const FormulaCheck& c : checks)
        all << c.findings;
    return all.join(u'\n');
}

TEST(PrintedUnits, ReadsOneUnitWhateverItsSpelling)
{
    const struct {
        const char* printed;
        const char* unit;
        const char* kind;
        int power;
    } cases[] = {
        {"kN/m3", "kN/m³", "N1 m-3 g0", 3},
        {"（ｋＮ／ｍ³）", "kN/m³", "N1 m-3 g0", 3},
        {"N/mm2", "N/mm²", "N1 m-2 g0", 6},
        {"kN･m", "kN・m", "N1 m1 g0", 3},
        {"N・mm", "N・mm", "N1 m1 g0", -3},
        {"mm^2", "mm²", "N0 m2 g0", -6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(units::canonical(QString::fromUtf8(c.printed)), QString::fromUtf8(c.unit)) << c.printed;
        const std::optional<units::Scale> s = units::scaleOf(QString::fromUtf8(c.printed));
        ASSERT_TRUE(s) << c.printed;
        EXPECT_EQ(s->kind, QString::fromUtf8(c.kind)) << c.printed;
        EXPECT_EQ(s->power, c.power) << c.printed;
    }
    // Not powers of ten of N and m: no scale; not a unit: no spelling.
    EXPECT_FALSE(units::scaleOf(QStringLiteral("tf/本")));
    EXPECT_TRUE(units::canonical(QStringLiteral("本数")).isEmpty());
}

// One symbol, one unit across the outputs of a report; two spellings of one
// unit and a line that converts a value are no second unit.
TEST(PrintedUnits, FindsASymbolPrintedInTwoUnits)
{
    const QList<PrintedLine> paper = {
        {QStringLiteral("page 1"), QStringLiteral("Td ＝ 300.0 （kN）　γ ＝ 18.0 (kN/m3)")},
        {QStringLiteral("page 2"), QStringLiteral("ℓa ＝ 6485 (mm) ＝ 6.49 (m)")},
        {QStringLiteral("page 3"), QStringLiteral("ℓa ＝ 6.49 m ≧ 3.00 m")},
    };
    const QList<PrintedLine> docx = {
        {QStringLiteral("docx paragraph 4"), QStringLiteral("γ ＝ 18.0 （kN/m³）")},
        {QStringLiteral("docx paragraph 9"), QStringLiteral("Td ＝ 300.0 （kN/m）")},
        {QStringLiteral("docx paragraph 12"), QStringLiteral("τ ＝ 2.00 (kgf/cm²)　τ ＝ 0.196 (N/mm²)")},
        {QStringLiteral("docx paragraph 13"), QStringLiteral("L2 ＝ 1535 (mm)")},
        {QStringLiteral("docx paragraph 14"), QStringLiteral("L2 ＝ 1.54 (m)")},
        {QStringLiteral("docx paragraph 15"), QStringLiteral("τta ＝ 0.50 (N/mm²)")},
        {QStringLiteral("docx paragraph 16"), QStringLiteral("τta ＝ 0.50 kgf/cm 2")},
    };
    const QList<FormulaCheck> both = checkReportOutputs({paper, docx});
    ASSERT_EQ(both.size(), 2);
    EXPECT_TRUE(both[0].findings.isEmpty()) << both[0].findings.join(u'\n').toStdString();
    ASSERT_EQ(both[1].findings.size(), 2) << joinedFindings(both).toStdString();
    EXPECT_TRUE(both[1].findings[0].startsWith(QStringLiteral("docx paragraph 9: "))) << both[1].findings[0].toStdString();
    EXPECT_TRUE(both[1].findings[0].contains(QStringLiteral("Td is printed in kN/m here and in kN")))
        << both[1].findings[0].toStdString();
    // One kind, but 0.50 kgf/cm² is no 0.50 N/mm².
    EXPECT_TRUE(both[1].findings[1].startsWith(QStringLiteral("docx paragraph 16: "))) << both[1].findings[1].toStdString();
    EXPECT_TRUE(both[1].findings[1].contains(QStringLiteral("which do not convert"))) << both[1].findings[1].toStdString();
}

// A unit after an operand ("－ 3.0 m") is no symbol m, so a symbol m of
// another unit elsewhere is no second unit; a symbol m printed in two units
// still is.
TEST(PrintedUnits, ReadsAUnitAfterAnOperandAsNoSymbol)
{
    const QStringList report = {
        QStringLiteral("施工段数 m ＝ 2 段"),
        QStringLiteral("Td ＝ 12.19 (tf)　U ＝ 3.99 (cm)　τb ＝ 10.0 (kgf/cm²)"),
        QStringLiteral("ℓsa ＝ 2・Td ／（U・τb）－ 3.0 m ＝ 2 × 12.19 × 10³ ／（ 3.99×10.0 ） - 300 ＝ 312 (cm) = 3.12 (m)"),
    };
    const QStringList sound = checkPrintedLines(report);
    EXPECT_TRUE(sound.isEmpty()) << sound.join(u'\n').toStdString();
    const QStringList twice = checkPrintedLines(QStringList(report) << QStringLiteral("m ＝ 3 (本)"));
    ASSERT_EQ(twice.size(), 1) << twice.join(u'\n').toStdString();
    EXPECT_TRUE(twice[0].contains(QStringLiteral("m is printed in 本 here and in 段"))) << twice[0].toStdString();
}

// A power of ten stands only for the conversion of the printed units.
TEST(PrintedUnits, TakesAPowerOfTenOnlyForTheUnitsItConverts)
{
    const QStringList context = {
        QStringLiteral("Td ＝ 300.0 （kN）"),
        QStringLiteral("w ＝ 102.63 （kN/m）　ℓ ＝ 2.50 （m）"),
        QStringLiteral("M ＝ 48.97 （kN・m）　Z ＝ 1408000 （mm³）"),
    };
    const struct {
        const char* what;
        QString line;
        bool fault;
    } cases[] = {
        {"a force in kN printed as a line load a thousand times over", QStringLiteral("w2 ＝ Td／2 ＝ 150000 (kN/m)"), true},
        {"a force a thousand times over in its own unit", QStringLiteral("P ＝ w × ℓ ＝ 256575 (kN)"), true},
        {"kN into N", QStringLiteral("Px ＝ Td／2 ＝ 150000 (N)"), false},
        {"kN・m over mm³ into N/mm²", QStringLiteral("σ ＝ M／Z ＝ 34.78 （N/mm²）"), false},
        {"two units of one kind on the line", QStringLiteral("Q ＝ w × ℓ ＝ 256575 (N)　（256.6 kN）"), false},
    };
    for (const auto& c : cases) {
        const QStringList found = checkPrintedLines(QStringList(context) << c.line);
        EXPECT_EQ(!found.isEmpty(), c.fault) << c.what << "\n" << found.join(u'\n').toStdString();
    }
}

// Each operand carries the rounding the report gives it: an input printed as
// entered is exact, a worked-out value half a unit of its last digit.
TEST(PrintedUnits, CarriesTheRoundingOfWorkedOutValuesOnly)
{
    const struct {
        const char* what;
        QStringList lines;
        bool fault;
    } cases[] = {
        {"inputs whose product is 2.145", {QStringLiteral("k ＝ 1.5 × 1.3 × 1.1 ＝ 2.21")}, true},
        {"the same product rounded", {QStringLiteral("k ＝ 1.5 × 1.3 × 1.1 ＝ 2.15")}, false},
        {"a worked-out value put in as rounded",
         {QStringLiteral("α ＝ 2 ／ 3 ＝ 0.67"), QStringLiteral("β ＝ 3 × α ＝ 3 × 0.67 ＝ 2.00")}, false},
        {"a worked-out symbol in a formula",
         {QStringLiteral("α ＝ 2 ／ 3 ＝ 0.67"), QStringLiteral("β ＝ 3 × α ＝ 2.00")}, false},
        {"an input symbol in a formula", {QStringLiteral("α ＝ 0.67"), QStringLiteral("β ＝ 3 × α ＝ 2.03")}, true},
        // The same rule where a formula elides a term and where a sentence
        // compares a name with an expression of names.
        {"an elided formula of inputs printed below what they give", {QStringLiteral("k ＝ (1.5 × 1.3 × 1.1 ＋ …) ＝ 2.00")}, true},
        {"an elided formula of inputs printed above them", {QStringLiteral("k ＝ (1.5 × 1.3 × 1.1 ＋ …) ＝ 2.50")}, false},
        {"an input over twice another input",
         {QStringLiteral("lr ＝ 81 mm　bes ＝ 40 mm"), QStringLiteral("lr ≦ 2・bes より ℓ ＝ 81 mm")}, true},
        {"a worked-out value at twice another rounded",
         {QStringLiteral("bes ＝ 2 × 20.3 ＝ 40.6 mm"), QStringLiteral("lr ＝ 81 mm"), QStringLiteral("lr ≦ 2・bes より ℓ ＝ 81 mm")},
         false},
    };
    for (const auto& c : cases) {
        const QStringList found = checkPrintedLines(c.lines);
        EXPECT_EQ(!found.isEmpty(), c.fault) << c.what << "\n" << found.join(u'\n').toStdString();
    }
}

// A number put in for a symbol is one of the values the report prints for
// it, however far before, in another section or in the other output.
TEST(PrintedUnits, HoldsASubstitutionToTheSymbolsValueAnywhere)
{
    QList<PrintedLine> paper = {{QStringLiteral("page 1"), QStringLiteral("Td ＝ 300.0 （kN）")},
                                {QStringLiteral("page 1"), QStringLiteral("(2) 腹起しの設計")}};
    for (int i = 0; i < 70; ++i)
        paper << PrintedLine{QStringLiteral("page 2"), QStringLiteral("（余白）")};
    paper << PrintedLine{QStringLiteral("page 3"), QStringLiteral("Px ＝ Td ／ 2 ＝ 310.0 ／ 2 ＝ 155.0 （kN）")};
    const QList<FormulaCheck> far = checkReportOutputs({paper});
    ASSERT_EQ(far[0].findings.size(), 1) << joinedFindings(far).toStdString();
    EXPECT_TRUE(far[0].findings[0].contains(QStringLiteral("Td is printed as 300 but put in as 310.0")))
        << far[0].findings[0].toStdString();

    // Printed right, with its value only in the other output.
    const QList<PrintedLine> docx = {{QStringLiteral("docx paragraph 3"), QStringLiteral("T2 ＝ 285.3 （kN）")}};
    const QList<PrintedLine> right = {{QStringLiteral("page 3"), QStringLiteral("Py ＝ T2 ／ 2 ＝ 285.3 ／ 2 ＝ 142.65 （kN）")}};
    const QList<FormulaCheck> both = checkReportOutputs({right, docx});
    EXPECT_TRUE(joinedFindings(both).isEmpty()) << joinedFindings(both).toStdString();
}

// Lines the reports print right, each once misread: an exponent drawn apart
// on paper, a force per anchor, a value after a remark in parentheses, a
// length settled by rounding up, a table row of a factor's values, a
// gravitational value converted from the SI one the program holds.
TEST(PrintedUnits, PassesWhatTheReportsPrintRight)
{
    const QStringList lines = {
        QStringLiteral("テンドンの許容付着応力度 τb ＝ 1.00 N /mm 2"),
        QStringLiteral("（4） テンドンの許容付着応力度 τb ＝ 1.00 (N/mm²)"),
        QStringLiteral("Td ＝ (95.6×2.50) ／ (2) ＝ 119.5 (kN/本)"),
        QStringLiteral("Td ：設計アンカー力 119.5 (kN)"),
        QStringLiteral("支圧板の幅 u ＝ 200 mm"),
        QStringLiteral("Td ＝ 300.0 kN σsa ＝ 140.0 N/mm ² u ＝ 200 t ＝ 32 c ＝ 0"),
        QStringLiteral("Ac ＝ b × b ＝ 400 × 400 ＝ 160000 (mm ²)"),
        QStringLiteral("接地面積 A ＝ (L1 ＋ L2 － b) × b（b ＝ 0.400 m）＝ 1.12 m²"),
        QStringLiteral("A ＝ 1.12 (m²)"),
        QStringLiteral("(2) 地盤の支持力"),
        QStringLiteral("接地圧 q ＝ Td ／ A ＝ 300.0 ／ 1.12 ＝ 268"),
        QStringLiteral("アンカー体長(La)は La = 5.29 (m) となるが、0.5 (m) 単位で切り上げ 5.5 (m) とする。"),
        QStringLiteral("(3) アンカー長"),
        QStringLiteral("L = La + Lf = 5.5 + 4.50 = 10.00 (m)"),
        QStringLiteral("LA ＝ LM1 ＋ hr ＝ 0.600 ＋ 1.0 ＝ 1.600 (m)"),
        QStringLiteral("LM1：支圧体長 0.600 (m)"),
        QStringLiteral("0.5 m 単位で切り上げ 2.0 m とする。"),
        QStringLiteral("L2 = LA + Lf = 2.0 + 4.50 = 6.50 (m)"),
        QStringLiteral("材料係数　γc（コンクリート） ｜ 1.30 ｜ 1.00"),
        QStringLiteral("コンクリートの材料係数 γc ＝ 1.30"),
        QStringLiteral("f'cd ＝ f'ck ／ γc ＝ 18 ／ 1.00 ＝ 18.00 N/mm²"),
        QStringLiteral("仮想梁幅　b ＝ 5.700 m"),
        QStringLiteral("しかしながら、仮想梁幅は形状寸法に制限を受けるため 1.500 (m)とする。"),
        QStringLiteral("断面　b ＝ 1500 mm　h ＝ 400 mm"),
        QStringLiteral("T ＝ 8.16 (tf)"),
        QStringLiteral("Px ＝T／ 2 ＝8.16× 10^3／ 2 ＝4079(kgf)"),
    };
    const QStringList found = checkPrintedLines(lines);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();

    // The table row names the factor's values, no others.
    const QStringList wrong = checkPrintedLines(QStringList(lines.mid(18, 2))
                                                << QStringLiteral("f'cd ＝ f'ck ／ γc ＝ 18 ／ 1.50 ＝ 12.00 N/mm²"));
    EXPECT_EQ(wrong.size(), 1) << wrong.join(u'\n').toStdString();
}

} // namespace
} // namespace testsupport
