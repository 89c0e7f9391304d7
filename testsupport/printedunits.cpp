#include "testsupport/printedunits.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace testsupport::units {
namespace {

// Full-width letters and digits as ASCII, one middle dot, one space.
QString plain(const QString& in)
{
    QString s;
    s.reserve(in.size());
    for (const QChar c : in) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E && u != 0xFF5B && u != 0xFF5D)
            s += QChar(char16_t(u - 0xFEE0));
        else if (u == 0x3000)
            s += u' ';
        else if (u == 0x00B7 || u == 0xFF65 || u == 0x22C5 || u == 0x2219)
            s += QChar(0x30FB);
        else if (u == 0x2032 || u == 0x2019)
            s += u'\'';
        else
            s += c;
    }
    return s;
}

// The factors a unit is made of, longest spelling first.
const QString& atomPattern()
{
    static const QString p = QStringLiteral("(?:kgf|kN|MN|GN|mm|cm|km|kPa|MPa|GPa|Pa|kg|tf|N|m|t|本|段|箇所)");
    return p;
}

const QString& unitPattern()
{
    // (On paper a raised exponent may stand apart: "N /mm 2", "m ³".)
    static const QString e = QStringLiteral("(?:\\^?[23²³](?![0-9.])|\\s[²³]|\\s[23](?![0-9.,]))?");
    static const QString p = atomPattern() + e + QStringLiteral("(?:\\s*[/・*]\\s*") + atomPattern() + e + QStringLiteral(")*");
    return p;
}

const QString& symbolPattern()
{
    static const QString p = QStringLiteral("[A-Za-z\\x{0370}-\\x{03BF}\\x{03C1}-\\x{03FF}\\x{2113}][A-Za-z0-9'_]*");
    return p;
}

struct Factor {
    QString atom;
    int exponent = 1;
};

QList<Factor> factorsOf(const QString& canonicalUnit)
{
    static const QRegularExpression atom(QStringLiteral("(/)?(") + atomPattern() + QStringLiteral(")([²³])?"));
    QList<Factor> out;
    bool below = false;
    QRegularExpressionMatchIterator it = atom.globalMatch(canonicalUnit);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty())
            below = true;
        int e = m.captured(3) == u"²" ? 2 : m.captured(3) == u"³" ? 3 : 1;
        out << Factor{m.captured(2), below ? -e : e};
    }
    return out;
}

} // namespace

QString numberKey(const QString& digits)
{
    QString d = plain(digits).trimmed();
    d.remove(u',');
    bool ok = false;
    const double v = d.toDouble(&ok);
    return ok ? QString::number(v, 'g', 12) : d;
}

QString canonical(const QString& unit)
{
    QString s = plain(unit).trimmed();
    if (s.startsWith(u'(') && s.endsWith(u')'))
        s = s.mid(1, s.size() - 2).trimmed();
    static const QRegularExpression whole(QStringLiteral("^") + unitPattern() + QStringLiteral("$"));
    if (!whole.match(s).hasMatch())
        return {};
    s.remove(u' ');
    s.replace(u'*', QChar(0x30FB));
    // An exponent printed on the line ("m3", "mm^2") is a raised one.
    static const QRegularExpression exponent(QStringLiteral("(") + atomPattern() + QStringLiteral(")\\^?([23])(?![0-9])"));
    s.replace(QRegularExpression(QStringLiteral("\\s+(?=[²³])")), QString());
    QString out;
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = exponent.globalMatch(s);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += s.mid(from, m.capturedStart() - from) + m.captured(1) + (m.captured(2) == u"2" ? u'²' : u'³');
        from = m.capturedEnd();
    }
    out += s.mid(from);
    return out;
}

std::optional<Scale> scaleOf(const QString& unit)
{
    const QString c = canonical(unit);
    if (c.isEmpty())
        return std::nullopt;
    int power = 0;
    int n = 0;
    int m = 0;
    int g = 0;
    for (const Factor& f : factorsOf(c)) {
        QString a = f.atom;
        int prefix = 0;
        if (a == u"mm" || a == u"cm" || a == u"km") {
            prefix = a[0] == u'm' ? -3 : a[0] == u'c' ? -2 : 3;
            a = QStringLiteral("m");
        } else if (a.size() >= 2 && (a.endsWith(QLatin1String("N")) || a.endsWith(QLatin1String("Pa")) || a == u"kg")) {
            prefix = a[0] == u'k' ? 3 : a[0] == u'M' ? 6 : 9;
            a = a.mid(1);
        }
        if (a == u"N") {
            n += f.exponent;
        } else if (a == u"m") {
            m += f.exponent;
        } else if (a == u"Pa") {
            n += f.exponent;
            m -= 2 * f.exponent;
        } else if (a == u"g") {
            g += f.exponent;
        } else {
            return std::nullopt; // tf, kgf, t, 本: no power of ten of N and m
        }
        power += prefix * f.exponent;
    }
    return Scale{QStringLiteral("N%1 m%2 g%3").arg(n).arg(m).arg(g), power};
}

QString kindOf(const QString& unit)
{
    QString c = canonical(unit);
    // "kN/本", "tf/本": per anchor, the force of one anchor.
    c.remove(QRegularExpression(QStringLiteral("/(本|段|箇所)")));
    // A gravitational unit is of the kind of its SI one.
    c.replace(QRegularExpression(QStringLiteral("(kgf|tf)")), QStringLiteral("N"));
    c.replace(QRegularExpression(QStringLiteral("^t(?=$|[/・])")), QStringLiteral("N"));
    const std::optional<Scale> sc = scaleOf(c);
    return sc ? sc->kind : c;
}

std::optional<double> siFactor(const QString& unit)
{
    QString c = canonical(unit);
    if (c.isEmpty())
        return std::nullopt;
    c.remove(QRegularExpression(QStringLiteral("/(本|段|箇所)")));
    // Gravitational units: a kilogram-force is 9.80665 N.
    double g = 1;
    for (const Factor& f : factorsOf(c)) {
        if (f.atom == u"kgf")
            g *= std::pow(9.80665, f.exponent);
        else if (f.atom == u"tf" || f.atom == u"t")
            g *= std::pow(9806.65, f.exponent);
    }
    c.replace(QRegularExpression(QStringLiteral("(kgf|tf)")), QStringLiteral("N"));
    c.replace(QRegularExpression(QStringLiteral("^t(?=$|[/・])")), QStringLiteral("N"));
    const std::optional<Scale> s = scaleOf(c);
    if (!s)
        return std::nullopt;
    return g * std::pow(10.0, s->power);
}

namespace {
// The unit of the last printed digit: "1.54" → 0.01, "1535" → 1.
double lastDigit(const QString& digits)
{
    const qsizetype dot = digits.indexOf(u'.');
    return dot < 0 ? 1.0 : std::pow(10.0, -double(digits.size() - dot - 1));
}
} // namespace

QList<UnitUse> unitsPrinted(const QString& printed)
{
    const QString line = plain(printed);
    // A number, its unit (in parentheses or not), and what follows: not an
    // operand of the formula going on ("2.0 m × 3").
    static const QRegularExpression valueWithUnit(
        QStringLiteral("(?<![A-Za-z0-9.^])(-?[0-9][0-9,]*(?:\\.[0-9]+)?)\\s*(?:\\(\\s*(") + unitPattern() +
        QStringLiteral(")\\s*\\)|(") + unitPattern() +
        // (A bare "unit" before "＝" is the next symbol: "u ＝ 200　t ＝ 32".)
        QStringLiteral(")(?!\\s*[=＝]))(?![A-Za-z0-9'])(?!\\s*[×*/／+\\-−^])"));
    static const QRegularExpression chainStart(QStringLiteral("(?:^|(?<=[\\s、。，,:：|｜()（）]))(") + symbolPattern() +
                                               QStringLiteral(")\\s*[=＝]"));
    static const QRegularExpression legend(QStringLiteral("^\\s*(") + symbolPattern() + QStringLiteral(")\\s*[：:]"));
    static const QRegularExpression breaks(QStringLiteral("[≦≧<>≤≥＜＞、。]|OK|NG|OUT|[\\x{3040}-\\x{30FA}\\x{4E00}-\\x{9FFF}]"));
    QList<UnitUse> out;
    QRegularExpressionMatchIterator it = valueWithUnit.globalMatch(line);
    qsizetype previousEnd = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        UnitUse use;
        use.number = m.captured(1);
        use.number.remove(u',');
        use.unit = canonical(m.captured(2).isEmpty() ? m.captured(3) : m.captured(2));
        if (use.unit.isEmpty())
            continue;
        // The statement the number ends: from the last break before it
        // (a comparison, a text, an earlier value with its unit).
        const QString before = line.left(m.capturedStart());
        qsizetype from = previousEnd;
        QRegularExpressionMatchIterator b = breaks.globalMatch(before);
        while (b.hasNext()) {
            const QRegularExpressionMatch k = b.next();
            from = std::max(from, k.capturedEnd());
        }
        const QString statement = before.mid(from);
        previousEnd = m.capturedEnd();
        // The number is the value of the statement: "＝" right before it.
        static const QRegularExpression operatorEnd(QStringLiteral("[×*/／+＋\\-−－・^]\\s*$"));
        auto openingSymbol = [&](const QString& text) {
            // The last "X ＝" that opens a statement (not "× ℓ ＝").
            const QString padded = QLatin1Char(' ') + text;
            QString symbol;
            QRegularExpressionMatchIterator s = chainStart.globalMatch(padded);
            // A unit right after an operand of a formula is that number's
            // unit, not a symbol opening a statement ("－ 3.0 m ＝ 2 × …":
            // metres; but "u ＝ 200　t ＝ 32" opens t).
            static const QRegularExpression numberEnd(QStringLiteral("[×*/／+＋\\-−－・]\\s*[0-9][0-9.,]*\\s*$"));
            while (s.hasNext()) {
                const QRegularExpressionMatch k = s.next();
                const QString head = padded.left(k.capturedStart(1));
                if (operatorEnd.match(head).hasMatch())
                    continue;
                if (numberEnd.match(head).hasMatch() && !canonical(k.captured(1)).isEmpty())
                    continue;
                symbol = k.captured(1);
            }
            return symbol;
        };
        static const QRegularExpression afterRemark(QStringLiteral("^\\s*\\)\\s*[=＝]\\s*$"));
        if (afterRemark.match(statement).hasMatch()) {
            // "A ＝ (L1 ＋ L2 － b) × b（b ＝ 0.400 m）＝ 1.12 m²": the value of
            // the statement the remark in parentheses interrupts.
            const qsizetype close = before.lastIndexOf(u')');
            int depth = 0;
            qsizetype open = close;
            for (; open >= 0; --open) {
                depth += before[open] == u')' ? 1 : before[open] == u'(' ? -1 : 0;
                if (depth == 0)
                    break;
            }
            if (open > 0) {
                const QString head = before.left(open);
                qsizetype start = 0;
                QRegularExpressionMatchIterator b2 = breaks.globalMatch(head);
                while (b2.hasNext())
                    start = std::max(start, b2.next().capturedEnd());
                use.symbol = openingSymbol(head.mid(start));
            }
        } else if (QRegularExpression(QStringLiteral("[=＝]\\s*$")).match(statement).hasMatch()) {
            use.symbol = openingSymbol(statement);
            // "6485 (mm) ＝ 6.49 (m)": the same value in another unit.
            if (use.symbol.isEmpty() && !out.isEmpty() && QRegularExpression(QStringLiteral("^\\s*[=＝]\\s*$")).match(statement).hasMatch())
                use.symbol = out.back().symbol;
        } else if (from == 0 && statement.trimmed().isEmpty()) {
            // "L2：標準の長さ 3000 (mm)": a legend's value.
            const QRegularExpressionMatch l = legend.match(line);
            if (l.hasMatch() && !line.mid(l.capturedEnd()).contains(u'=') && !line.mid(l.capturedEnd()).contains(QChar(0xFF1D)))
                use.symbol = l.captured(1);
        } else {
            const QRegularExpressionMatch l = legend.match(line);
            if (l.hasMatch() && m.capturedEnd() >= line.trimmed().size() - 1 && !line.contains(u'=') &&
                !line.contains(QChar(0xFF1D)))
                use.symbol = l.captured(1);
        }
        out << use;
    }
    return out;
}

QList<int> conversionsOnLine(const QString& printed, const QStringList& alsoUnits)
{
    const QString line = plain(printed) + QLatin1Char(' ') + alsoUnits.join(QLatin1Char(' '));
    static const QRegularExpression anyUnit(QStringLiteral("(?<![A-Za-z])(") + unitPattern() +
                                            QStringLiteral(")(?![A-Za-z])"));
    // Per base unit (N, m, g), the powers of ten its factors stand at on
    // the line: "kN" and "N" give N at 3 and 0, "kN・m" and "N・mm" give N at
    // 3 and 0 and m at 0 and −3.
    QHash<QString, QList<int>> at;
    QRegularExpressionMatchIterator it = anyUnit.globalMatch(line);
    while (it.hasNext()) {
        const QString c = canonical(it.next().captured(1));
        for (const Factor& f : factorsOf(c)) {
            const std::optional<Scale> one = scaleOf(f.atom);
            if (!one)
                continue;
            // (A length of mm² is in mm: the factor's prefix, and its power.)
            const QString base = one->kind;
            for (int power : {one->power, one->power * f.exponent})
                if (!at[base].contains(power))
                    at[base] << power;
        }
    }
    // A conversion changes one or more of them: the sums of their steps.
    QList<int> out = {0};
    for (auto b = at.cbegin(); b != at.cend(); ++b) {
        QList<int> steps;
        for (int x : *b)
            for (int y : *b)
                if (!steps.contains(x - y))
                    steps << x - y;
        QList<int> next;
        for (int o : out)
            for (int d : steps)
                if (!next.contains(o + d) && std::abs(o + d) <= 12)
                    next << o + d;
        out = next;
    }
    out.removeAll(0);
    return out;
}

void ReportBook::readLine(int output, const QString& where, const QString& line, int page)
{
    QHash<QString, QStringList> onLine;
    QHash<QString, QStringList> numbersOnLine;
    for (const UnitUse& u : unitsPrinted(line)) {
        if (u.symbol.isEmpty())
            continue;
        if (!onLine[u.symbol].contains(u.unit)) {
            onLine[u.symbol] << u.unit;
            numbersOnLine[u.symbol] << u.number;
        }
        unitOfValue_.insert(u.symbol + u'\t' + numberKey(u.number), u.unit);
        rowPages_[u.symbol + u'\t' + numberKey(u.number)].insert({output, page});
    }
    // A row of a table that names one symbol and prints its values in
    // columns ("材料係数　γc（コンクリート） ｜ 1.30 ｜ 1.00"): each is a value
    // of the symbol.
    const QString p = plain(line);
    static const QRegularExpression row(QStringLiteral("^[^=＝0-9A-Za-z]*?(") + symbolPattern() +
                                        QStringLiteral(")[^=＝0-9A-Za-z]*((?:[\\s|｜]+-?[0-9]+(?:\\.[0-9]+)?)+)\\s*$"));
    const QRegularExpressionMatch r = row.match(p);
    if (r.hasMatch())
        for (const QString& n : r.captured(2).split(QRegularExpression(QStringLiteral("[\\s|｜]+")), Qt::SkipEmptyParts)) {
            rowValues_[r.captured(1)].insert(numberKey(n));
            rowPages_[r.captured(1) + u'\t' + numberKey(n)].insert({output, page});
        }
    for (auto it = onLine.cbegin(); it != onLine.cend(); ++it) {
        const bool conversion = it->size() > 1;
        if (!uses_.contains(it.key()))
            order_ << it.key();
        for (int k = 0; k < it->size(); ++k)
            uses_[it.key()] << Use{it->at(k), numbersOnLine[it.key()].at(k), output, where, line.simplified(), conversion};
    }
}

void ReportBook::settledValue(int output, const QString& where, const QString& line, const QString& symbol,
                              const QString& number, const QString& unit)
{
    const QString c = canonical(unit);
    if (c.isEmpty())
        return;
    if (!uses_.contains(symbol))
        order_ << symbol;
    uses_[symbol] << Use{c, number, output, where, line.simplified(), false};
    unitOfValue_.insert(symbol + u'\t' + numberKey(number), c);
}

void ReportBook::workedOut(const QString& symbol, const QString& number)
{
    if (!symbol.isEmpty())
        workedSymbols_.insert(symbol);
    if (!number.isEmpty())
        workedNumbers_.insert(numberKey(number));
}

void ReportBook::printedValue(const QString& symbol, double value)
{
    valuesOf_[symbol].insert(QString::number(value, 'g', 12));
}

QList<QPair<int, QString>> ReportBook::unitFindings() const
{
    QList<QPair<int, QString>> out;
    for (const QString& symbol : order_) {
        const QList<Use>& uses = uses_[symbol];
        // Units a line converts between stand together.
        QStringList converted;
        for (const Use& u : uses)
            if (u.conversion && !converted.contains(u.unit))
                converted << u.unit;
        // Units of one kind (m and mm, kN and tf) may print one quantity in
        // two scales; then some value in the one converts to a value in the
        // other ("1535 (mm)", "1.54 (m)"), else they are two quantities or
        // a value labelled with the wrong unit ("0.50 kgf/cm²", "0.50 N/mm²").
        auto converts = [&](const QString& a, const QString& b) {
            const std::optional<double> fa = siFactor(a);
            const std::optional<double> fb = siFactor(b);
            if (!fa || !fb)
                return true; // nothing to tell them by
            for (const Use& x : uses) {
                if (x.unit != a)
                    continue;
                for (const Use& y : uses) {
                    if (y.unit != b)
                        continue;
                    const double va = x.number.toDouble() * *fa;
                    const double vb = y.number.toDouble() * *fb;
                    const double slack = std::max(lastDigit(x.number) * *fa, lastDigit(y.number) * *fb);
                    if (std::abs(va - vb) <= slack + 1e-9 * std::abs(va))
                        return true;
                }
            }
            return false;
        };
        const Use& first = uses.front();
        for (const Use& u : uses) {
            if (u.unit == first.unit || (converted.contains(u.unit) && converted.contains(first.unit)))
                continue;
            const bool oneKind = kindOf(u.unit) == kindOf(first.unit);
            if (oneKind && converts(first.unit, u.unit))
                continue;
            const QString there = (first.where.isEmpty() ? QString() : QStringLiteral("at ") + first.where + u' ') +
                                  QStringLiteral("(\"%1\")").arg(first.line);
            const QString what = oneKind ? QStringLiteral("%1 is printed as %2 %3 here and as %4 %5 %6, which do not convert")
                                               .arg(symbol, u.number, u.unit, first.number, first.unit, there)
                                         : QStringLiteral("%1 is printed in %2 here and in %3 %4").arg(symbol, u.unit, first.unit, there);
            const QString f = (u.where.isEmpty() ? QString() : u.where + QStringLiteral(": ")) +
                              QStringLiteral("\"%1\": %2").arg(u.line, what);
            // Every such line, so that none hides behind another.
            if (!out.contains(qMakePair(u.output, f)))
                out << qMakePair(u.output, f);
        }
    }
    return out;
}

QString ReportBook::unitOfValue(const QString& symbol, double value) const
{
    return unitOfValue_.value(symbol + u'\t' + QString::number(value, 'g', 12));
}

std::optional<Scale> ReportBook::scaleOfSymbol(const QString& symbol, double value) const
{
    // The unit printed with this very value, else the symbol's one unit.
    const auto v = unitOfValue_.constFind(symbol + u'\t' + QString::number(value, 'g', 12));
    if (v != unitOfValue_.cend())
        return scaleOf(*v);
    const auto it = uses_.constFind(symbol);
    if (it == uses_.cend())
        return std::nullopt;
    const QString unit = it->front().unit;
    for (const Use& u : *it)
        if (u.unit != unit)
            return std::nullopt;
    return scaleOf(unit);
}

std::optional<double> ReportBook::siFactorOfSymbol(const QString& symbol, double value) const
{
    const auto v = unitOfValue_.constFind(symbol + u'\t' + QString::number(value, 'g', 12));
    if (v != unitOfValue_.cend())
        return siFactor(*v);
    const auto it = uses_.constFind(symbol);
    if (it == uses_.cend())
        return std::nullopt;
    const QString unit = it->front().unit;
    for (const Use& u : *it)
        if (u.unit != unit)
            return std::nullopt;
    return siFactor(unit);
}

bool ReportBook::rounded(const QString& number) const
{
    if (workedNumbers_.contains(numberKey(number)) || (number.contains(u'.') && roundedDigits(number)))
        return true;
    bool ok = false;
    const double v = QString(number).remove(u',').toDouble(&ok);
    return ok && roundedValue(v);
}

void ReportBook::finish()
{
    for (const QString& s : std::as_const(workedSymbols_)) {
        const auto it = valuesOf_.constFind(s);
        if (it != valuesOf_.cend())
            workedNumbers_.unite(*it);
    }
}

bool ReportBook::roundedValue(double value) const
{
    return workedNumbers_.contains(QString::number(value, 'g', 12));
}

bool ReportBook::inRow(const QString& symbol, const QString& number) const
{
    const auto it = rowValues_.constFind(symbol);
    return (it != rowValues_.cend() && it->contains(numberKey(number))) ||
           unitOfValue_.contains(symbol + u'\t' + numberKey(number));
}

bool ReportBook::inRowOnPage(const QString& symbol, const QString& number, int output, int page) const
{
    return rowPages_.value(symbol + u'\t' + numberKey(number)).contains({output, page});
}

bool roundedDigits(const QString& digits)
{
    // Figures between the first and the last that is not zero.
    QString d = plain(digits);
    d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    while (d.startsWith(u'0'))
        d.remove(0, 1);
    while (d.endsWith(u'0'))
        d.chop(1);
    return d.size() >= 3;
}

} // namespace testsupport::units
