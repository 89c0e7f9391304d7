// The check of values printed without their unit, over lines with the fault
// planted and the same lines mended, and lines that share one unit.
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

} // namespace
} // namespace testsupport
