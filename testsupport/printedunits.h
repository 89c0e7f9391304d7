#pragma once
// The units and the rounding of the values a report prints, read from its
// printed lines for the formula check (testsupport/printedformulas.h):
//
// - Each value printed with its unit ("Td ＝ 300.0 （kN）", "ℓ ＝ 2.50 m")
//   gives its symbol that unit. A symbol printed with two different units
//   in one report (all its outputs read together) is a finding; two
//   spellings of one unit ("kN/m3", "kN/m³") are one unit here. Units of
//   one kind ("1535 (mm)", "1.54 (m)"; "2.00 kgf/cm²", "0.196 N/mm²") are
//   one quantity in two scales where a value in the one converts to a value
//   in the other, and a finding where none does. A line that prints one
//   value in two units of one kind ("6485 (mm) ＝ 6.49 (m)") converts it,
//   and both units stand for that symbol.
// - A power of ten between a formula's symbols and its result is only the
//   conversion of the units printed: the symbols' units into the unit of the
//   result (kN → N: 10³; kN・m → N・mm: 10⁶), or two units of one kind the
//   line itself prints.
// - A value the report worked out (the result of a formula, or any value of
//   a symbol it works out) was printed rounded and carries half a unit of
//   its last digit, and so does a decimal of three figures or more (a value
//   converted between unit systems or taken from the program's tables is
//   held to more digits than it is printed with); every other number (a
//   constant of a formula, an input printed as entered: "1.5", "0.30") is
//   exact as printed.

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace testsupport::units {

// One spelling of a printed unit: ASCII letters, "²" and "³" raised,
// "・" between factors ("kN/m3" → "kN/m³", "ｋＮ･ｍ" → "kN・m"). Empty when
// the text is no unit.
QString canonical(const QString& unit);

// A unit as a power of ten of its kind: "kN/m²" is kind "N m-2" at 10³,
// "N/mm²" is "N m-2" at 10⁶. Only units made of N, m, g, Pa and their
// prefixes have one (not tf, kgf, 本).
struct Scale {
    QString kind;
    int power = 0;
};
std::optional<Scale> scaleOf(const QString& unit);
// The kind of a unit whatever its scale or system: "kN/m" and "tf/m" are one
// kind; "kN/本" (per anchor) is a force.
QString kindOf(const QString& unit);
// What one of the unit is in N and m: "kgf/cm²" 0.0980665 (N/mm²: 10⁶ Pa
// per 1), "kN" 1000; none when it is no product of them.
std::optional<double> siFactor(const QString& unit);

// A number printed with a unit after it, and the symbol whose statement it
// ends ("Td ＝ 300.0 （kN）": Td, "300.0", "kN"; empty symbol when the
// number belongs to no "X ＝").
struct UnitUse {
    QString symbol;
    QString number; // digits as printed, thousands separators dropped
    QString unit;   // canonical
};
QList<UnitUse> unitsPrinted(const QString& line);

// The powers of ten that convert between the units the line prints (and
// the units given beside it: the units a symbol's value was printed in):
// per base unit (N, m), the steps between its prefixes, summed ("(kN)" and
// "(N)": ±3; "kN・m" and "N・mm": ±3, ±6).
QList<int> conversionsOnLine(const QString& line, const QStringList& alsoUnits = {});

// What all the outputs of one report print: each symbol's units, and the
// values the report worked out.
class ReportBook {
public:
    // Reads one printed line of an output (with its place, for the
    // findings, and its page).
    void readLine(int output, const QString& where, const QString& line, int page = 0);
    // A value a sentence settles for a symbol ("… 1.500 (m)とする。"), in its
    // unit.
    void settledValue(int output, const QString& where, const QString& line, const QString& symbol,
                      const QString& number, const QString& unit);
    // A formula's result, as printed ("67.35"), of the symbol it defines
    // (empty when none).
    void workedOut(const QString& symbol, const QString& number);
    // A value printed for a symbol anywhere.
    void printedValue(const QString& symbol, double value);
    // After the last line: every value of a symbol the report works out
    // counts as worked out.
    void finish();

    // A symbol printed with two different units in one report: each line
    // that prints it in a unit other than its first, with both places, and
    // the output it was found in.
    QList<QPair<int, QString>> unitFindings() const;
    // The unit the report prints the symbol's value in: the one printed with
    // that value, else the symbol's only unit; none when neither.
    std::optional<Scale> scaleOfSymbol(const QString& symbol, double value) const;
    // The same unit as what one of it is in N and m (see siFactor): tf and
    // kgf too.
    std::optional<double> siFactorOfSymbol(const QString& symbol, double value) const;
    // The unit printed with that value of the symbol (empty when none).
    QString unitOfValue(const QString& symbol, double value) const;
    // A number printed for the symbol where the formula check reads no
    // statement: in a table row that names the symbol, or with its unit
    // after a remark ("A ＝ …（b ＝ 0.400 m）＝ 1.12 m²").
    bool inRow(const QString& symbol, const QString& number) const;
    // The same, printed on that page of that output.
    bool inRowOnPage(const QString& symbol, const QString& number, int output, int page) const;
    // A number printed rounded: a result the report worked out, or a value
    // of a symbol it works out.
    bool rounded(const QString& number) const;
    bool roundedValue(double value) const;

private:
    struct Use {
        QString unit;
        QString number;
        int output = 0;
        QString where;
        QString line;
        bool conversion = false; // the line prints the symbol in two units
    };
    QHash<QString, QList<Use>> uses_;
    QStringList order_;
    QSet<QString> workedNumbers_;
    QSet<QString> workedSymbols_;
    QHash<QString, QSet<QString>> valuesOf_; // every value printed for a symbol
    QHash<QString, QString> unitOfValue_;     // "symbol\tvalue" → unit
    QHash<QString, QSet<QString>> rowValues_;
    QHash<QString, QSet<QPair<int, int>>> rowPages_; // "symbol\tvalue" → (output, page)
};

// A number printed to three figures or more ("8.16", "102.63", not
// "1.50"): the program may hold it to more (a unit converted, a value of its
// tables), so it was printed rounded.
bool roundedDigits(const QString& digits);

// Digits as a key: "1,234.50" → "1234.50".
QString numberKey(const QString& digits);

} // namespace testsupport::units
