// The check of values printed without their unit, over lines with the fault
// planted and the same lines mended, lines that share one unit, and the
// misreadings it must not make (a symbol taken for a unit, one letter for
// two quantities, a unit that serves a run of values).
#include "testsupport/unitgaps.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

TEST(UnitGapsCheck, FindsAValueWhoseKindIsPrintedWithAUnitElsewhere)
{
    struct Case {
        const char* line;
        bool finding;
    } const cases[] = {
        // the reduced force with no unit, Td has kN/本 on another line
        {"アンカー力　Td' ＝ 128.3 （アンカー１本あたり）", true},
        {"アンカー力　Td' ＝ 128.3 kN（アンカー１本あたり）", false},
        // an allowable stress with no unit beside a stress with one
        {"許容せん断応力度　τsa ＝ 80.0 （短期）", true},
        {"許容せん断応力度　τsa ＝ 80.0 N/mm²　許容曲げ応力度　σsa ＝ 140.0 N/mm²", false},
        // one unit at the end of the line for the values of its kind before it
        {"許容せん断応力度　τsa ＝ 80.0　許容曲げ応力度　σsa ＝ 140.0 N/mm²", false},
        {"Td ＝ 130.0　Tdx ＝ Td・cosα ＝ 120.0　Tdy ＝ 50.0 kN", false},
        // ... but not for a value of another kind, nor for one closed by a
        // remark of its own
        {"τsa ＝ 80.0　Td ＝ 130.0 kN", true},
        {"Td' ＝ 128.3 （アンカー１本あたり）　Tdx ＝ 120.0 kN", true},
        // a quantity the report never gives a unit, and an operand
        {"鉄筋比　p ＝ As ／ (b × d) ＝ 0.0042", false},
        {"Mmax ＝ Td × 2 ／ 4 ＝ 12.50 kN・m", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QStringList report = {QStringLiteral("設計アンカー力　Td ＝ 130.0 (kN/本)"),
                                    QStringLiteral("τca ＝ 0.45 N/mm²"), QString::fromUtf8(c.line)};
        const QStringList findings = checkUnitlessValues(report);
        EXPECT_EQ(findings.size(), c.finding ? 1 : 0) << findings.join(u'\n').toStdString();
    }
}

// Lines on pages: { page, text }.
QList<UnitLine> onPages(std::initializer_list<std::pair<int, const char*>> rows)
{
    QList<UnitLine> out;
    for (const auto& [page, text] : rows)
        out << UnitLine{QString::fromUtf8(text), 0, page};
    return out;
}

TEST(UnitGapsCheck, ReadsUnitsAsTheReportMeansThem)
{
    struct Case {
        const char* what;
        QList<UnitLine> lines;
        QStringList findings; // the start of each finding
    } const cases[] = {
        // "m" is the symbol of the next statement, not j's unit
        {"symbol", onPages({{1, "j ＝0.871　m ＝23.83　Mmax＝13.24"}, {1, "j ＝ 0.871 　τc ＝ 0.518 ≦ τca ＝ 0.600 (N/mm²)"}}),
         {}},
        // one bracketed unit after a run serves the run; with none, both stay
        {"run", onPages({{1, "梁幅　b ＝ 400 (mm)"}, {1, "b ＝ 1000 　d ＝ 196 (mm) 　As ＝ 1588.8 (mm²)"}}), {}},
        {"run broken", onPages({{1, "梁幅　b ＝ 400 (mm)　有効高　d ＝ 350 (mm)"}, {1, "b ＝ 1000 　d ＝ 196 （板）"}}),
         {"b ＝ 1000 has no unit (b: mm)", "d ＝ 196 has no unit (d: mm)"}},
        // ... but not a unit of another kind
        {"run of another kind", onPages({{1, "梁幅　b ＝ 0.400 m"}, {1, "縦梁　b ＝ 0.400 h ＝ 0.500 I ＝ 4.17 (m⁴)"}}),
         {"b ＝ 0.400 has no unit (b: m)"}},
        // a unit heading the line, or declared by the line above
        {"heading", onPages({{1, "梁幅　b ＝ 400 (mm)"}, {1, "縦梁（mm）　h ＝ 500　b ＝ 400　d ＝ 420"}}), {}},
        {"declared above", onPages({{1, "梁幅　b ＝ 0.400 m"}, {2, "梁の断面定数　幅・高さの単位 (m)"},
                                    {2, "縦梁　b ＝ 0.400 h ＝ 0.500 I ＝ 4.17 ×10^-3 (m⁴)　β ＝ 0.40"}}),
         {}},
        // a note right below the line gives its unit
        {"note below", onPages({{1, "τca ＝ 0.45 N/mm²"}, {2, "τp ＝ 0.229 ≦ τpa ＝ 0.900 　… OK"},
                                {2, "（応力度の単位：(N/mm²)）"}}),
         {}},
        {"no note", onPages({{1, "τca ＝ 0.45 N/mm²"}, {2, "τp ＝ 0.229 ≦ τpa ＝ 0.900 　… OK"}, {3, "（応力度の単位：(N/mm²)）"}}),
         {"τp ＝ 0.229 has no unit (τca: N/mm²)"}},
        // the ratio p beside the load p: on another page, and on the same
        // page under another name; the load itself without its unit stays
        {"ratio", onPages({{1, "荷重　p ＝ 150.0 (kN)"}, {2, "p ＝ 0.0036 　k ＝ 0.250"},
                           {1, "p ＝ 0.0042 　p' ＝ 0.0042 　k ＝ 0.250"}}),
         {}},
        {"load", onPages({{1, "荷重　p ＝ 150.0 (kN)"}, {1, "荷重　p ＝ 150.0 　β ＝ 0.40"}}),
         {"p ＝ 150.0 has no unit (p: kN)"}},
        // a count of spans beside a count of bars on another page
        {"count", onPages({{1, "引張鉄筋　n ＝ 6 本"}, {2, "スパン数　n ＝ 2 　支間　L ＝ 2.50 m"}}), {}},
        // d is judged by its own unit, the nearest, not by d'
        {"nearest own", onPages({{1, "有効高　d ＝ 42.0 (cm)"}, {3, "d ＝ 42.0 (cm)"}, {2, "d' ＝ 80 (mm)"},
                                 {2, "d ＝ 420 　Vd ＝ 55.26"}}),
         {"d ＝ 420 has no unit (d: cm)"}},
        // the fault the check was made for, with the misreadings mended
        {"reduced force", onPages({{1, "設計アンカー力　Td ＝ 130.0 (kN/本)"}, {2, "Td' ＝ 128.3 （アンカー１本あたり）"}}),
         {"Td' ＝ 128.3 has no unit (Td: kN/本)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList found = findUnitlessValues(c.lines).findings;
        ASSERT_EQ(found.size(), c.findings.size()) << found.join(u'\n').toStdString();
        for (int i = 0; i < found.size(); ++i)
            EXPECT_TRUE(found[i].startsWith(c.findings[i])) << found[i].toStdString();
    }
}

// A statement whose layout prints no unit is handed back apart, by name and
// with the reason; a value of another symbol on the same line still counts.
TEST(UnitGapsCheck, NamesTheStatementsTheLayoutPrintsWithoutUnit)
{
    const UnitGaps g = findUnitlessValues(onPages({{1, "梁幅　b ＝ 400 　有効高　d ＝ 420 　d' ＝ 80 （mm）"},
                                                   {1, "σsa ＝ 180.0 (N/mm²)"},
                                                   {2, "b ＝ 400 　d ＝ 420 　d' ＝ 80 σsa ＝ 180.0 Mmax ＝ 100.43"}}));
    ASSERT_EQ(g.findings.size(), 1) << g.findings.join(u'\n').toStdString();
    EXPECT_TRUE(g.findings[0].startsWith(QStringLiteral("σsa ＝ 180.0 has no unit"))) << g.findings[0].toStdString();
    ASSERT_EQ(g.layoutWithoutUnit.size(), 3) << g.layoutWithoutUnit.join(u'\n').toStdString();
    for (const QString& s : g.layoutWithoutUnit)
        EXPECT_TRUE(s.startsWith(QStringLiteral("bending stresses of double bars: section: the layout prints no unit here: ")))
            << s.toStdString();
    EXPECT_TRUE(statementsPrintedWithoutUnit().contains(QStringLiteral("bending stresses of double bars: section")));
}

} // namespace
} // namespace testsupport
