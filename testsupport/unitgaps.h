#pragma once
// A quantity printed without its unit: a statement "X ＝ value" whose value
// ends the statement with no unit after it, where the report prints the
// same kind of quantity with a unit elsewhere ("Td' ＝ 128.3 （アンカー１本
// あたり）" beside "Td ＝ 130.0 (kN/本)"; "τsa ＝ 80.0" beside "τca ＝ 0.45
// N/mm²"). Symbols are of one kind when they are one symbol but for a prime
// ("Td", "Td'"), or stresses of one letter (σ…, τ…). A value with no unit
// of a quantity the report never gives a unit (a ratio, a count) is none.

#include <QStringList>

namespace testsupport {

// The lines of one report (all its outputs read together); one finding per
// value printed without its unit: "Td' ＝ 128.3 has no unit (Td: kN/本): <line>".
QStringList checkUnitlessValues(const QStringList& lines);

} // namespace testsupport
