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

} // namespace

QStringList checkUnitlessValues(const QStringList& lines)
{
    // The unit each kind of quantity is printed with somewhere.
    QHash<QString, QString> unitOfKind;
    for (const QString& line : lines)
        for (const units::UnitUse& u : units::unitsPrinted(line))
            if (!u.symbol.isEmpty() && !u.unit.isEmpty() && !unitOfKind.contains(kindOf(u.symbol)))
                unitOfKind.insert(kindOf(u.symbol), u.symbol + QStringLiteral(": ") + u.unit);

    QStringList findings;
    for (const QString& line : lines) {
        const QList<units::UnitUse> printed = units::unitsPrinted(line);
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
            if (kind == unitOfKind.constEnd())
                continue;
            findings << QStringLiteral("%1 ＝ %2 has no unit (%3): %4").arg(symbol, number, kind.value(), line);
        }
    }
    return findings;
}

} // namespace testsupport
