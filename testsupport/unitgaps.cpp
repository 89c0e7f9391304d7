#include "testsupport/unitgaps.h"

#include "testsupport/printedunits.h"

#include <QHash>
#include <QRegularExpression>

namespace testsupport {
namespace {

// The kind of a symbol: its primes dropped, a stress by its letter.
QString kindOf(QString symbol)
{
    symbol.remove(u'\'').remove(QChar(0x2019)).remove(QChar(0x2032));
    if (symbol.startsWith(u'σ') || symbol.startsWith(u'τ'))
        return symbol.left(1);
    return symbol;
}

// A value that ends its statement inside a line of text: a number right
// after "＝" followed by a remark in brackets or by the next statement
// ("X ＝ 1.0　Y ＝ …"). A value at the end of a line is left aside: table
// rows and lists give their units in headings.
const QRegularExpression& finalValue()
{
    static const QRegularExpression re(QStringLiteral(
        "[＝=][ 　]*([−\\-]?[0-9][0-9,]*(?:\\.[0-9]+)?)(?=[ 　]*(?:（|[　 ]+[^＝（(]{1,20}＝))"));
    return re;
}

bool sameNumber(const QString& a, const QString& b)
{
    return units::numberKey(a) == units::numberKey(b);
}

// The unit the last value of a line is printed with, when the line ends on
// a value and its unit ("Tdx ＝ 120.0　Tdy ＝ 50.0 kN": kN); a remark
// without numbers may follow it. Empty when the line's last value has none.
QString unitAtEnd(const QString& line, const QList<units::UnitUse>& printed)
{
    if (printed.isEmpty())
        return {};
    static const QRegularExpression number(QStringLiteral("[0-9][0-9,]*(?:\\.[0-9]+)?"));
    QString last;
    auto it = number.globalMatch(line);
    while (it.hasNext())
        last = it.next().captured(0);
    return sameNumber(last, printed.last().number) ? printed.last().unit : QString();
}

// One unit at the end of a line serves every value of its kind before it
// that runs straight on to the next statement ("σsa ＝ 140.0　τsa ＝ 80.0
// N/mm²"). A value closed by a remark of its own ("Td' ＝ 128.3 （…）") is not
// one of a run.
bool sharesUnitAtEnd(const QString& line, int valueEnd, const QString& endUnit, const QString& unitOfKind)
{
    if (endUnit.isEmpty() || units::kindOf(endUnit) != units::kindOf(unitOfKind))
        return false;
    for (int i = valueEnd; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u' ' || c == QChar(0x3000))
            continue;
        return c != QChar(0xFF08) && c != u'(';
    }
    return false;
}

} // namespace

QStringList checkUnitlessValues(const QStringList& lines)
{
    // The unit each kind of quantity is printed with somewhere, and the
    // symbol it was printed for.
    struct Seen {
        QString symbol;
        QString unit;
    };
    QHash<QString, Seen> unitOfKind;
    for (const QString& line : lines)
        for (const units::UnitUse& u : units::unitsPrinted(line))
            if (!u.symbol.isEmpty() && !u.unit.isEmpty() && !unitOfKind.contains(kindOf(u.symbol)))
                unitOfKind.insert(kindOf(u.symbol), {u.symbol, u.unit});

    QStringList findings;
    for (const QString& line : lines) {
        const QList<units::UnitUse> printed = units::unitsPrinted(line);
        const QString endUnit = unitAtEnd(line, printed);
        auto it = finalValue().globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString number = m.captured(1);
            bool hasUnit = false;
            for (const units::UnitUse& u : printed)
                hasUnit = hasUnit || sameNumber(u.number, number);
            if (hasUnit)
                continue;
            // The symbol the value belongs to, read as the unit check reads
            // it: the line again with a unit planted after the value.
            QString planted = line;
            planted.insert(m.capturedEnd(1), QStringLiteral(" mm"));
            QString symbol;
            for (const units::UnitUse& u : units::unitsPrinted(planted))
                if (sameNumber(u.number, number) && !u.symbol.isEmpty())
                    symbol = u.symbol;
            if (symbol.isEmpty())
                continue;
            const auto kind = unitOfKind.constFind(kindOf(symbol));
            if (kind == unitOfKind.constEnd() || sharesUnitAtEnd(line, m.capturedEnd(1), endUnit, kind->unit))
                continue;
            findings << QStringLiteral("%1 ＝ %2 has no unit (%3: %4): %5")
                            .arg(symbol, number, kind->symbol, kind->unit, line);
        }
    }
    return findings;
}

} // namespace testsupport
