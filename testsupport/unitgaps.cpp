#include "testsupport/unitgaps.h"

#include "testsupport/printedunits.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace testsupport {
namespace {

// The symbol without its primes: "Td'" → "Td".
QString unprimed(QString symbol)
{
    symbol.remove(u'\'').remove(QChar(0x2019)).remove(QChar(0x2032));
    return symbol;
}

// The kind of a symbol: its primes dropped, a stress by its letter.
QString kindOf(const QString& symbol)
{
    const QString s = unprimed(symbol);
    if (s.startsWith(u'σ') || s.startsWith(u'τ'))
        return s.left(1);
    return s;
}

// The ratios of the section design: bar ratio, its compression-bar twin,
// neutral-axis and lever-arm ratios, and m = k / 2p. Their letters name
// other quantities on other pages (the load p, a length m).
bool isRatioSymbol(const QString& symbol)
{
    static const QStringList ratios = {QStringLiteral("p"), QStringLiteral("k"), QStringLiteral("j"),
                                       QStringLiteral("m")};
    return ratios.contains(unprimed(symbol));
}

// A count: "本", "段", "箇所".
bool isCountUnit(const QString& unit)
{
    return unit == u"本" || unit == u"段" || unit == u"箇所";
}

const QString& numberPattern()
{
    static const QString p = QStringLiteral("[−\\-]?[0-9][0-9,]*(?:\\.[0-9]+)?");
    return p;
}

// A value that ends its statement inside a line of text: a number right
// after "＝" followed by a remark in brackets or by the next statement
// ("X ＝ 1.0　Y ＝ …"). A value at the end of a line is left aside: table
// rows and lists give their units in headings.
const QRegularExpression& finalValue()
{
    static const QRegularExpression re(QStringLiteral("[＝=][ 　]*(") + numberPattern() +
                                       QStringLiteral(")(?=[ 　]*(?:（|[　 ]+[^＝（(]{1,20}＝))"));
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

bool oneKind(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && units::kindOf(a) == units::kindOf(b);
}

// One unit at the end of a line serves every value of its kind before it
// that runs straight on to the next statement ("σsa ＝ 140.0　τsa ＝ 80.0
// N/mm²"). A value closed by a remark of its own ("Td' ＝ 128.3 （…）") is not
// one of a run.
bool sharesUnitAtEnd(const QString& line, int valueEnd, const QString& endUnit, const QString& unitOfKind)
{
    if (!oneKind(endUnit, unitOfKind))
        return false;
    for (int i = valueEnd; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u' ' || c == QChar(0x3000))
            continue;
        return c != QChar(0xFF08) && c != u'(';
    }
    return false;
}

// The unit after the run of statements that follows a value: "b ＝ 1000　d ＝
// 196 (mm)" gives b "mm". The run goes on over statements whose value is a
// plain number and stops at anything else (a remark, a formula, a text).
QString unitAfterRun(const QString& line, int valueEnd)
{
    static const QRegularExpression unitNext(QStringLiteral(
        "\\G[ 　]*(?:[(（][ 　]*([^()（）＝=]{1,12}?)[ 　]*[)）]|([^ 　＝=()（）0-9][^ 　＝=()（）]{0,9})(?![ 　]*[＝=]))"));
    // The next statement: its name in words, its symbol, "＝" and a number
    // ("　梁高　h ＝ 500").
    static const QRegularExpression statementNext(
        QStringLiteral("\\G[ 　]*(?:[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]+[ 　]*)?"
                       "[A-Za-zΔ\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'’_\\x{0370}-\\x{03FF}]*[ 　]*[＝=][ 　]*") +
        numberPattern());
    int pos = valueEnd;
    for (int guard = 0; guard < 20; ++guard) {
        const QRegularExpressionMatch u = unitNext.match(line, pos);
        if (u.hasMatch()) {
            const QString unit = units::canonical(u.captured(1).isEmpty() ? u.captured(2) : u.captured(1));
            if (!unit.isEmpty())
                return unit;
        }
        const QRegularExpressionMatch s = statementNext.match(line, pos);
        if (!s.hasMatch())
            return {};
        pos = int(s.capturedEnd());
    }
    return {};
}

// A unit in brackets that heads the line before its first statement
// ("縦梁（mm）　h ＝ 500　b ＝ 400").
QString unitHeadingLine(const QString& line)
{
    static const QRegularExpression head(QStringLiteral("^[^＝=0-9]*?[(（][ 　]*([^()（）]{1,12}?)[ 　]*[)）][^＝=0-9]*[＝=]"));
    const QRegularExpressionMatch m = head.match(line);
    return m.hasMatch() ? units::canonical(m.captured(1)) : QString();
}

// A unit a line just above on the same page gives the lines below it
// ("梁の断面定数　幅・高さの単位 (m)", "部材断面（単位：mm）": b and h of the
// next lines in m, in mm); a note right below gives the line above it
// ("（応力度の単位：(N/mm²)）").
QString unitDeclaredAbove(const QList<UnitLine>& lines, int i)
{
    static const QRegularExpression declares(
        QStringLiteral("単位[ 　]*(?:[(（]|[：:][ 　]*[(（]?)[ 　]*([^()（）：:]{1,12}?)[ 　]*[)）]+[ 　]*$"));
    for (int k : {i - 1, i - 2, i - 3, i + 1}) {
        if (k < 0 || k >= lines.size() || lines[k].output != lines[i].output || lines[k].page != lines[i].page)
            continue;
        const QRegularExpressionMatch m = declares.match(lines[k].text);
        if (m.hasMatch())
            return units::canonical(m.captured(1));
    }
    return {};
}

// Statements whose layout prints no unit after their values: the page's
// unit labels (the only unit texts that follow the unit system) are for
// other quantities, or the layout gives none. A value of one of these
// symbols on a line holding the text is not a finding.
struct UnitlessStatement {
    const char* name;
    const char* text;    // a part of the line that names the statement
    QStringList symbols; // the values it prints without a unit
};

const QList<UnitlessStatement>& unitlessStatements()
{
    static const QList<UnitlessStatement> list = {
        // The bending page of double bars and the shear page give the unit
        // of their stresses only; b, d and d' (cm on gravitational reports,
        // mm on SI ones) stand without one.
        {"bending stresses of double bars: section", "d' ＝", {"b", "d", "d'"}},
        {"shear and bond stresses: section", "Smax ×", {"b", "d"}},
        {"shear and bond stresses: bar perimeter", "(U × n", {"U"}},
        // The frame shape of the basic data: spans, span and arm lengths.
        {"basic data: frame shape", "スパン数", {"ℓ1", "ℓ2", "n"}},
        {"basic data: frame shape", "梁：", {"ℓ1", "ℓ2", "n"}},
        // The ground bearing check: the unit is printed with qa on the line
        // above; the verdict line repeats the two values.
        {"ground bearing: verdict", "qa ＝", {"q", "qa"}},
        // The elastic acting loads: the arms of the load sharing, in the
        // metres of 1／β printed just above; the page's unit label is that of
        // the loads.
        {"elastic acting loads: arms", "縦梁：a", {"a", "b"}},
        // The elastic moment page gives the unit of the moments only (its
        // shear page prints p with its unit).
        {"elastic beam moment: load", "特性値　β", {"p"}},
        // The shear-reinforcement page gives the units of forces and areas.
        {"shear reinforcement: required area", "asbar", {"σsa"}},
    };
    return list;
}

struct Use {
    int line = 0;
    QString symbol;
    QString unit;
    QString label;
};

// The symbol a value belongs to, read as the unit check reads it: the line
// again with a unit planted after the value.
QString symbolOfValue(const QString& line, int valueEnd, const QString& number)
{
    QString planted = line;
    planted.insert(valueEnd, QStringLiteral(" mm"));
    QString symbol;
    for (const units::UnitUse& u : units::unitsPrinted(planted))
        if (sameNumber(u.number, number) && !u.symbol.isEmpty())
            symbol = u.symbol;
    return symbol;
}

// The words that name a statement, right before its symbol ("集中荷重　p ＝
// 150": "集中荷重"); empty when the symbol stands alone.
QString labelOf(const QString& line, const QString& symbol, const QString& number)
{
    static const QString words = QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]+");
    const QRegularExpression re(QStringLiteral("(") + words + QStringLiteral(")?[ 　]*") +
                                QRegularExpression::escape(symbol) + QStringLiteral("[ 　]*[＝=][ 　]*") +
                                QRegularExpression::escape(number));
    const QRegularExpressionMatch m = re.match(line);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

QStringList statementsPrintedWithoutUnit()
{
    QStringList out;
    for (const UnitlessStatement& s : unitlessStatements())
        out << QString::fromUtf8(s.name);
    return out;
}

UnitGaps findUnitlessValues(const QList<UnitLine>& lines)
{
    // Every unit printed for a symbol, where.
    QList<QList<units::UnitUse>> printedOn;
    QHash<QString, QList<Use>> bySymbol; // exact symbol
    QHash<QString, QList<Use>> byKind;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i].text;
        printedOn << units::unitsPrinted(line);
        for (const units::UnitUse& u : printedOn.last())
            if (!u.symbol.isEmpty() && !u.unit.isEmpty()) {
                const Use use{i, u.symbol, u.unit, labelOf(line, u.symbol, u.number)};
                bySymbol[u.symbol] << use;
                byKind[kindOf(u.symbol)] << use;
            }
    }
    // The values a unit after their run or heading the line serves
    // ("梁幅　b ＝ 400　梁高　h ＝ 500 （mm）": b and h in mm too), where the
    // unit can be of them: of the kind of a unit printed right after a value
    // of the symbol, or of its kind, if there is one.
    const QHash<QString, QList<Use>> direct = bySymbol;
    const QHash<QString, QList<Use>> directKind = byKind;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i].text;
        auto add = [&](const QString& symbol, const QString& unit, const QString& number) {
            const QList<Use> known = direct.contains(symbol) ? direct.value(symbol) : directKind.value(kindOf(symbol));
            bool fits = known.isEmpty();
            for (const Use& u : known)
                fits = fits || oneKind(u.unit, unit);
            if (!fits)
                return;
            const Use use{i, symbol, unit, labelOf(line, symbol, number)};
            bySymbol[symbol] << use;
            byKind[kindOf(symbol)] << use;
        };
        const QString headUnit = unitHeadingLine(line);
        auto it = finalValue().globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString unit = headUnit.isEmpty() ? unitAfterRun(line, int(m.capturedEnd(1))) : headUnit;
            if (unit.isEmpty())
                continue;
            const QString symbol = symbolOfValue(line, int(m.capturedEnd(1)), m.captured(1));
            if (!symbol.isEmpty() && !isRatioSymbol(symbol))
                add(symbol, unit, m.captured(1));
        }
    }
    // The use nearest to line i: on its page, else in its output, else in
    // any (pageOnly: on its page or none).
    auto nearest = [&](const QList<Use>& uses, int i, bool pageOnly) -> const Use* {
        const Use* best = nullptr;
        int bestRank = std::numeric_limits<int>::max();
        for (const Use& u : uses) {
            const UnitLine& a = lines[i];
            const UnitLine& b = lines[u.line];
            const bool samePage = a.output == b.output && a.page == b.page;
            if (pageOnly && !samePage)
                continue;
            const int tier = samePage ? 0 : a.output == b.output ? 1 : 2;
            const int rank = tier * 1000000 + std::abs(u.line - i);
            if (rank < bestRank) {
                bestRank = rank;
                best = &u;
            }
        }
        return best;
    };

    UnitGaps out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i].text;
        const QList<units::UnitUse>& printed = printedOn[i];
        const QString endUnit = unitAtEnd(line, printed);
        const QString headUnit = unitHeadingLine(line);
        const QString declared = unitDeclaredAbove(lines, i);
        auto it = finalValue().globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString number = m.captured(1);
            bool hasUnit = false;
            for (const units::UnitUse& u : printed)
                hasUnit = hasUnit || sameNumber(u.number, number);
            if (hasUnit)
                continue;
            const QString symbol = symbolOfValue(line, int(m.capturedEnd(1)), number);
            if (symbol.isEmpty())
                continue;
            // The unit it should carry: its own symbol's nearest, else its
            // kind's. A ratio or a count only by its own page, and a ratio
            // only by a statement of its own name there (not "集中荷重　p").
            QList<Use> own = bySymbol.value(symbol);
            bool count = !own.isEmpty();
            for (const Use& u : own)
                count = count && isCountUnit(u.unit);
            const bool ratio = isRatioSymbol(symbol);
            const bool pageOnly = count || ratio;
            const QString label = labelOf(line, symbol, number);
            auto ofThisName = [&](QList<Use> uses) {
                if (ratio)
                    uses.erase(std::remove_if(uses.begin(), uses.end(), [&](const Use& u) { return u.label != label; }),
                               uses.end());
                return uses;
            };
            own = ofThisName(own);
            QList<Use> ofKind;
            const Use* ref = nearest(own, i, pageOnly);
            if (!ref && bySymbol.value(symbol).isEmpty()) {
                ofKind = ofThisName(byKind.value(kindOf(symbol)));
                ref = nearest(ofKind, i, pageOnly);
            }
            if (!ref)
                continue;
            if (sharesUnitAtEnd(line, int(m.capturedEnd(1)), endUnit, ref->unit) || oneKind(declared, ref->unit) ||
                oneKind(unitAfterRun(line, int(m.capturedEnd(1))), ref->unit) || oneKind(headUnit, ref->unit))
                continue;
            const QString finding =
                QStringLiteral("%1 ＝ %2 has no unit (%3: %4): %5").arg(symbol, number, ref->symbol, ref->unit, line);
            bool byLayout = false;
            for (const UnitlessStatement& s : unitlessStatements())
                if (!byLayout && s.symbols.contains(symbol) && line.contains(QString::fromUtf8(s.text))) {
                    out.layoutWithoutUnit << QStringLiteral("%1: the layout prints no unit here: %2 ＝ %3: %4")
                                                 .arg(QString::fromUtf8(s.name), symbol, number, line);
                    byLayout = true;
                }
            if (!byLayout)
                out.findings << finding;
        }
    }
    return out;
}

QStringList checkUnitlessValues(const QStringList& lines)
{
    QList<UnitLine> in;
    for (const QString& l : lines)
        in << UnitLine{l, 0, 0};
    return findUnitlessValues(in).findings;
}

} // namespace testsupport
