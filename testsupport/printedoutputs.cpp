#include "testsupport/printedoutputs.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace testsupport {
namespace {

// A name or heading as both outputs print it: letters and digits only
// (spaces, brackets, marks such as ※ and the powers of units drawn apart
// on paper differ between the two).
QString bare(const QString& s)
{
    QString out;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == 0x00B2 || u == 0x00B3 || u == 0x00B9 || (u >= 0x2070 && u <= 0x2079))
            continue;
        // The script ℓ of one output is the plain l of the other.
        if (u == 0x2113)
            out += u'l';
        else if (u >= 0xFF10 && u <= 0xFF19)
            out += QChar(char16_t(u - 0xFEE0));
        else if (c.isLetterOrNumber())
            out += c;
    }
    return out;
}

// Half a unit of the last printed digit.
double halfUnit(const CellNumber& n)
{
    return 0.5 * std::pow(10.0, -n.decimals);
}

bool sameNumber(const QString& a, const QString& b)
{
    const std::optional<CellNumber> x = readCellNumber(a);
    const std::optional<CellNumber> y = readCellNumber(b);
    if (!x || !y)
        return bare(a) == bare(b);
    return std::fabs(x->value - y->value) <= halfUnit(*x) + halfUnit(*y) + 1e-9;
}

// The same digits printed by two outputs of one report: one format per
// value, so the values they print are equal; only the way of writing them
// may differ (thousands separators, full-width digits, "△" for minus, and
// trailing zeros of the decimals: the coordinate tables print a value with
// all its digits on paper and with three decimals in the document). A
// value that lost a digit in one of them ("24.46" and "24.5") differs.
bool samePrinted(const QString& a, const QString& b)
{
    const std::optional<CellNumber> x = readCellNumber(a);
    const std::optional<CellNumber> y = readCellNumber(b);
    if (!x || !y)
        return bare(a) == bare(b);
    return std::fabs(x->value - y->value) <= 1e-9 * std::max(1.0, std::fabs(x->value));
}

QString shownName(const ComparedRow& r)
{
    return r.name.isEmpty() ? QStringLiteral("(no name)") : r.name;
}

// The numbers of one row the other does not print (as a number or in
// the name of its row, "300×300"), each once.
QStringList numbersNotIn(const ComparedRow& x, const ComparedRow& y)
{
    QList<bool> used(y.numbers.size(), false);
    QList<bool> found(x.numbers.size(), false);
    for (int i = 0; i < x.numbers.size(); ++i) {
        for (int k = 0; k < y.numbers.size() && !found[i]; ++k) {
            if (!used[k] && samePrinted(x.numbers[i], y.numbers[k]))
                found[i] = used[k] = true;
        }
    }
    QStringList out;
    for (int i = 0; i < x.numbers.size(); ++i)
        if (!found[i] && !y.name.contains(bare(x.numbers[i])))
            out << x.numbers[i];
    return out;
}

// Rows of two layouts of one table: most of their numbers are the same.
bool alike(const ComparedRow& x, const ComparedRow& y)
{
    const qsizetype fewer = std::min(x.numbers.size(), y.numbers.size());
    if (fewer < 2)
        return false;
    const qsizetype shared = x.numbers.size() - numbersNotIn(x, y).size();
    return shared >= 2 && 5 * shared >= 4 * std::max(x.numbers.size(), y.numbers.size());
}

// Pairs the rows of a and b in print order by same(): the longest common
// run. pairA[i]: the row of b paired with a[i], or -1.
template <typename Same>
void pairInOrder(const QList<ComparedRow>& a, const QList<ComparedRow>& b, QList<int>& pairA, QList<int>& pairB,
                 Same same)
{
    QList<int> ia;
    QList<int> ib;
    for (int i = 0; i < a.size(); ++i)
        if (pairA[i] < 0)
            ia << i;
    for (int j = 0; j < b.size(); ++j)
        if (pairB[j] < 0)
            ib << j;
    const int n = int(ia.size());
    const int m = int(ib.size());
    QList<QList<int>> lcs(n + 1, QList<int>(m + 1, 0));
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            lcs[i][j] = same(a[ia[i]], b[ib[j]]) ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    int i = 0;
    int j = 0;
    while (i < n && j < m) {
        if (same(a[ia[i]], b[ib[j]]) && lcs[i][j] == lcs[i + 1][j + 1] + 1) {
            pairA[ia[i]] = ib[j];
            pairB[ib[j]] = ia[i];
            ++i;
            ++j;
        } else if (lcs[i + 1][j] >= lcs[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
}

// The numbers a line prints, as a row of one part per number.
ComparedRow lineRow(const PrintedLine& line)
{
    // The index of a symbol ("ℓ1", "L2n", "σ1") is a part of its name.
    static const QRegularExpression numbers(
        QStringLiteral("(?<![A-Za-z\\x{0370}-\\x{03FF}\\x{2113}])[-\\x{25B3}]?\\d[\\d,]*(?:\\.\\d+)?"));
    QString text;
    for (const QChar c : line.text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            text += QChar(char16_t(u - 0xFEE0));
        else if (u == 0xFF0E)
            text += u'.';
        else if (u == 0xFF0C)
            text += u',';
        else
            text += c;
    }
    // A remark in brackets that states how the value was found ("k ＝
    // 684.40 [= 253.95・Ln(qu)+508.38] (N/cm³)") is no part of the line's
    // name or values: the other output prints the formula apart.
    static const QRegularExpression how(QStringLiteral("[\\[\\x{FF3B}]\\s*[=\\x{FF1D}][^\\]\\x{FF3D}]*[\\]\\x{FF3D}]"));
    text.remove(how);
    ComparedRow row;
    row.where = line.where;
    row.name = bare(text);
    for (QRegularExpressionMatchIterator it = numbers.globalMatch(text); it.hasNext();) {
        const QString n = it.next().captured(0);
        if (readCellNumber(n))
            row.numbers << n;
        else
            row.numbers << n.split(u',', Qt::SkipEmptyParts);
    }
    return row;
}

// The name of a line read as a row: its text but its numbers ("φ ＝ 12.7
// mm σsa ＝ 180.0" → "φmmσsa").
QString nameOf(const ComparedRow& line)
{
    // Each number after the one before it.
    QString name = line.name;
    qsizetype from = 0;
    for (const QString& n : line.numbers) {
        const qsizetype at = name.indexOf(bare(n), from);
        if (at >= 0) {
            name.remove(at, bare(n).size());
            from = at;
        }
    }
    return name;
}

// The letters two names of one value share, the digits left out (the
// numbers of the items, "1必要抑止力Prtfm", and the powers of units the two
// outputs print otherwise): the longest run both print, when it is at least
// half of the shorter name and two letters; else 0.
int namesShared(const QString& a, const QString& b)
{
    auto letters = [](const QString& s) {
        QString out;
        for (const QChar c : s)
            if (!c.isDigit())
                out += c;
        return out;
    };
    const QString x = letters(a);
    const QString y = letters(b);
    int longest = 0;
    QList<int> run(y.size() + 1, 0);
    for (int i = 0; i < x.size(); ++i) {
        for (int j = int(y.size()) - 1; j >= 0; --j) {
            run[j + 1] = x[i] == y[j] ? run[j] + 1 : 0;
            longest = std::max(longest, run[j + 1]);
        }
    }
    // A word of the name (three letters of kana or kanji running) is
    // shared too where the two print other words around it ("アンカー力
    // Td (アンカー１本あたり)" and "補正後のアンカー力 Td ＝ …").
    int word = 0;
    QList<int> words(y.size() + 1, 0);
    for (int i = 0; i < x.size(); ++i) {
        for (int j = int(y.size()) - 1; j >= 0; --j) {
            words[j + 1] = x[i] == y[j] && x[i].unicode() >= 0x3000 ? words[j] + 1 : 0;
            word = std::max(word, words[j + 1]);
        }
    }
    if (word >= 3)
        return longest;
    return longest >= 2 && 2 * longest >= std::min(x.size(), y.size()) ? longest : 0;
}

// The columns of two layouts of one table paired by their headings: the
// same heading (the n-th of a heading printed twice with the n-th), else
// the one heading that holds the other ("TdkN本" and "設計アンカー力TdkN本"),
// else the heading that shares the most letters with it, each way
// ("アンカー長m" and "アンカー長Lm"). column[c]: the number of y under the
// heading of x's number c, or -1.
bool sameThing(const QString& x, const QString& y);

QList<int> columnsByHeading(const QStringList& x, const QStringList& y)
{
    QList<int> column(x.size(), -1);
    QList<bool> used(y.size(), false);
    for (int c = 0; c < x.size(); ++c) {
        if (x[c].isEmpty())
            continue;
        const int nth = int(x.mid(0, c).count(x[c]));
        for (int k = 0, seen = 0; k < y.size(); ++k) {
            if (y[k] != x[c])
                continue;
            if (seen++ == nth) {
                column[c] = k;
                used[k] = true;
                break;
            }
        }
    }
    auto freeX = [&](int c) { return column[c] < 0 && !x[c].isEmpty() && x.count(x[c]) == 1; };
    auto freeY = [&](int k) { return !used[k] && !y[k].isEmpty() && y.count(y[k]) == 1; };
    for (int c = 0; c < x.size(); ++c) {
        if (!freeX(c))
            continue;
        int found = -1;
        int count = 0;
        for (int k = 0; k < y.size(); ++k)
            if (freeY(k) && sameThing(x[c], y[k])) {
                found = k;
                ++count;
            }
        if (count == 1) {
            column[c] = found;
            used[found] = true;
        }
    }
    // The best of each for the other.
    auto bestOf = [&](const QString& h, const QStringList& among, auto isFree) {
        int best = -1;
        int bestShared = 0;
        bool tie = false;
        for (int k = 0; k < among.size(); ++k) {
            if (!isFree(k))
                continue;
            const int shared = namesShared(h, among[k]);
            if (shared > bestShared) {
                best = k;
                bestShared = shared;
                tie = false;
            } else if (shared > 0 && shared == bestShared) {
                tie = true;
            }
        }
        return tie ? -1 : best;
    };
    for (int c = 0; c < x.size(); ++c) {
        if (!freeX(c))
            continue;
        const int k = bestOf(x[c], y, freeY);
        if (k >= 0 && bestOf(y[k], x, freeX) == c) {
            column[c] = k;
            used[k] = true;
        }
    }
    return column;
}

// A row with no name (its name printed where the table reader does not
// take it for the row's) of one value or two: paired with the row of the
// other output in the same place, the row after the one its previous row
// is paired with, in the same table and under the same headings.
void pairUnnamedInPlace(const QList<ComparedRow>& rows, QList<int>& pairs, const QList<ComparedRow>& other,
                        QList<int>& otherPairs)
{
    for (int i = 1; i < rows.size(); ++i) {
        if (pairs[i] != -1 || !rows[i].name.isEmpty() || rows[i - 1].table != rows[i].table || pairs[i - 1] < 0)
            continue;
        const int j = pairs[i - 1] + 1;
        if (j >= other.size() || otherPairs[j] != -1 || other[j].table != other[pairs[i - 1]].table ||
            other[j].headings != rows[i].headings || rows[i].headings.contains(QString()))
            continue;
        pairs[i] = j;
        otherPairs[j] = i;
    }
}

// A row not paired: missing from the other output when the rows of its
// table before and after it are paired with rows of one table there; else
// looked for among the other's lines.
void unpaired(const QList<ComparedRow>& rows, const QList<ComparedRow>& other, const QList<int>& pairs, int i,
              const QString& own, const QString& otherName, const QList<ComparedRow>& otherLines,
              OutputComparison& out)
{
    int before = -1;
    int after = -1;
    for (int k = i - 1; k >= 0 && rows[k].table == rows[i].table && before < 0; --k)
        if (pairs[k] >= 0)
            before = k;
    for (int k = i + 1; k < rows.size() && rows[k].table == rows[i].table && after < 0; ++k)
        if (pairs[k] >= 0)
            after = k;
    const ComparedRow& r = rows[i];
    if (before >= 0 && after >= 0 && other[pairs[before]].table == other[pairs[after]].table) {
        out.unmatched << QStringLiteral("%1 (%2): not printed by the %3").arg(r.where, shownName(r), otherName);
        out.findings << QStringLiteral("%1 (%2) %3: not printed by the %4 (after %5: %6)")
                            .arg(r.where, shownName(r), own, otherName, shownName(rows[before]), r.numbers.join(u' '));
        return;
    }
    // A row of numbers the other prints as a line of the same numbers and
    // of its name ("350×350×12.0×19.0　127　11.5 …"; of the lines that do,
    // the one whose name is nearest the row's); a row with no name of three
    // numbers or more as a run of a longer line (the operands of a formula
    // the paper reads as a table, "＝2.00×0.400＋2.50×0.400 ＝1.64"). A line
    // of the same numbers and another name states another value.
    int best = -1;
    int bestShared = 0;
    for (int l = 0; l < otherLines.size(); ++l) {
        const ComparedRow& line = otherLines[l];
        if (r.name.isEmpty() && r.numbers.size() < 3)
            break;
        const qsizetype last = line.numbers.size() - r.numbers.size();
        for (qsizetype at = 0; at <= last; ++at) {
            bool same = true;
            for (int k = 0; same && k < r.numbers.size(); ++k)
                same = samePrinted(r.numbers[k], line.numbers[at + k]);
            if (!same)
                continue;
            const int shared = r.name.isEmpty() ? 1 : namesShared(r.name, nameOf(line));
            if (shared > bestShared) {
                best = l;
                bestShared = shared;
            }
            break;
        }
        if (best >= 0 && r.name.isEmpty())
            break;
    }
    if (best >= 0) {
        ++out.rows;
        out.cells += int(r.numbers.size());
        return;
    }
    if (r.name.isEmpty()) {
        // A row of values under their headings the other prints as
        // labelled values ("アンカー水平間隔 (m) 2.50 設計アンカー力 (kN/本)
        // 400.0"): each number after its heading on one of its lines.
        QStringList other;
        int found = 0;
        for (int c = 0; c < r.numbers.size(); ++c) {
            const QString heading = bare(r.headings.value(c));
            if (heading.isEmpty())
                break;
            const QRegularExpression labelled(QRegularExpression::escape(heading) + QStringLiteral("(\\d+)"));
            QString printed;
            for (const ComparedRow& line : otherLines) {
                const QRegularExpressionMatch m = labelled.match(line.name);
                if (!m.hasMatch())
                    continue;
                printed = m.captured(1);
                if (printed == bare(r.numbers[c]))
                    break;
            }
            if (printed.isEmpty())
                break;
            ++found;
            if (printed != bare(r.numbers[c]))
                other << QStringLiteral("%1 %2 (the %3 %4)").arg(r.headings[c], r.numbers[c], otherName, printed);
        }
        if (found > 0 && found == r.numbers.size()) {
            ++out.rows;
            out.cells += found;
            if (!other.isEmpty())
                out.findings << QStringLiteral("%1 (no name) %2: the %3 prints the labelled values otherwise: %4")
                                    .arg(r.where, own, otherName, other.join(QStringLiteral(", ")));
            return;
        }
        out.unmatched << QStringLiteral("%1 (no name): a row with no name in a table the %2 prints otherwise").arg(r.where, otherName);
        return;
    }
    // A row the other prints over several lines (a name cell spanning them
    // is read as one row, its numbers column by column): consecutive lines
    // whose names, joined, are the row's name pair it, and between them
    // they print the row's numbers.
    for (int s = 0; s < otherLines.size(); ++s) {
        const QString first = nameOf(otherLines[s]);
        if (first.isEmpty() || first.size() >= r.name.size() || !r.name.startsWith(first))
            continue;
        QString joined;
        ComparedRow together;
        for (int e = s; e < otherLines.size() && r.name.startsWith(joined + nameOf(otherLines[e])); ++e) {
            joined += nameOf(otherLines[e]);
            together.numbers << otherLines[e].numbers;
            if (joined != r.name)
                continue;
            ++out.rows;
            out.cells += int(r.numbers.size());
            const QStringList onlyHere = numbersNotIn(r, together);
            const QStringList onlyThere = numbersNotIn(together, r);
            if (!onlyHere.isEmpty() || !onlyThere.isEmpty())
                out.findings << QStringLiteral("%1 (%2) %3: prints %4; the %5 prints it over its lines %6 to %7 as %8")
                                    .arg(r.where, r.name, own, r.numbers.join(u' '), otherName, otherLines[s].where,
                                         otherLines[e].where, together.numbers.join(u' '));
            return;
        }
    }
    QStringList named;
    for (const ComparedRow& line : otherLines) {
        if (!line.name.contains(r.name) && !nameOf(line).contains(r.name))
            continue;
        // The line prints the row's numbers: those not in its text.
        ComparedRow unnamed = line;
        unnamed.name.clear();
        if (numbersNotIn(r, unnamed).isEmpty()) {
            ++out.rows;
            out.cells += int(r.numbers.size());
            return;
        }
        // The same row printed as a line: as many numbers, most of them
        // the same (a row of one number: that one); or a line that prints
        // the row's name only between its numbers ("φ ＝12.7mm　σsa ＝180.0
        // τoa ＝1.60", a formula block the paper reads as a table) and more
        // numbers besides, half of the row's numbers at least. A line that
        // prints the names apart from the numbers (the names of a column
        // layout, then its values) is another layout.
        const qsizetype differ = numbersNotIn(r, unnamed).size();
        const bool asMany = line.numbers.size() == r.numbers.size() && (r.numbers.size() == 1 || 2 * differ < r.numbers.size());
        const bool within = line.numbers.size() > r.numbers.size() && 2 * differ <= r.numbers.size() &&
                            !line.name.contains(r.name) && nameOf(line).contains(r.name);
        // A row of three numbers or more the other prints on a line of its
        // name with more numbers besides ("30.0 12.19 2.7 -6 KTB12.7-6 3.60
        // …"): all of them but one, which it prints otherwise.
        const bool amongMore = line.numbers.size() > r.numbers.size() && r.numbers.size() >= 3 && differ == 1 &&
                               line.name.contains(r.name);
        if (asMany || within || amongMore)
            named << QStringLiteral("%1: %2").arg(line.where, line.numbers.join(u' '));
    }
    if (!named.isEmpty()) {
        ++out.rows;
        out.cells += int(r.numbers.size());
        out.findings << QStringLiteral("%1 (%2) %3: prints %4; the %5 prints the line with other numbers (%6)")
                            .arg(r.where, r.name, own, r.numbers.join(u' '), otherName, named.join(QStringLiteral("; ")));
        return;
    }
    // A line that prints the row's name with the row's numbers among it,
    // where it reads a digit of the name as a number of its own ("Mmax ＝ p
    // ／ (4β) ＝85.31"): the line but the row's numbers is the name.
    for (const ComparedRow& line : otherLines) {
        QString rest = line.name;
        qsizetype from = 0;
        bool all = true;
        for (const QString& n : r.numbers) {
            const qsizetype at = rest.indexOf(bare(n), from);
            all = all && at >= 0;
            if (!all)
                break;
            rest.remove(at, bare(n).size());
            from = at;
        }
        if (all && rest.contains(r.name)) {
            ++out.rows;
            out.cells += int(r.numbers.size());
            return;
        }
    }
    for (const ComparedRow& line : otherLines) {
        if (line.name.contains(r.name) || nameOf(line).contains(r.name)) {
            out.unmatched << QStringLiteral("%1 (%2): its name is printed by the %3 with other numbers, in another layout")
                                 .arg(r.where, r.name, otherName);
            return;
        }
    }
    out.unmatched << QStringLiteral("%1 (%2): its name is printed nowhere by the %3").arg(r.where, shownName(r), otherName);
}

// Two names of one thing as the two outputs print them: one holds the
// other ("梁高h" and "梁高hmm", the unit printed in the caption of one
// table and in the heading of the other).
bool sameThing(const QString& x, const QString& y)
{
    if (x.size() < 2 || y.size() < 2)
        return x == y && !x.isEmpty();
    return x.contains(y) || y.contains(x);
}

// The headings of a table under which its rows print one number each, in
// the order they first appear. Empty when a row prints two numbers under
// one heading or a number under none (it cannot be addressed by heading).
QStringList addressedHeadings(const QList<ComparedRow>& rows, const QList<int>& table)
{
    QStringList out;
    for (const int i : table) {
        const QStringList& h = rows[i].headings;
        for (const QString& heading : h) {
            if (heading.isEmpty() || h.count(heading) != 1)
                return {};
            if (!out.contains(heading))
                out << heading;
        }
    }
    return out;
}

// The heading of `headings` a name stands for, or -1 when none or several.
int headingNamed(const QString& name, const QStringList& headings)
{
    int found = -1;
    for (int k = 0; k < headings.size(); ++k) {
        if (!sameThing(name, headings[k]))
            continue;
        if (found >= 0)
            return -1;
        found = k;
    }
    return found;
}

// A table x that the other output prints transposed as y: every row of y
// is named after one column of x, and the columns of y are the rows of x
// (by their names where each names one, else in print order). Compares
// every cell the two share and marks the rows of both compared (-2). A
// column of x that y leaves out (a value the other prints in a table of
// its own, "梁長" beside the sections) is looked for in the other's rows of
// the same name. Returns false, comparing nothing, when y is not x
// transposed.
bool pairTransposed(const QList<ComparedRow>& xs, const QList<int>& x, const QString& xName, QList<int>& pairX,
                    const QList<ComparedRow>& ys, const QList<int>& y, const QString& yName, QList<int>& pairY,
                    OutputComparison& out)
{
    if (y.size() < 2)
        return false;
    const QStringList xHeadings = addressedHeadings(xs, x);
    const QStringList yHeadings = addressedHeadings(ys, y);
    if (xHeadings.isEmpty() || yHeadings.size() != x.size())
        return false;
    // The rows of y: a column of x each, no two the same.
    QList<int> columnOf;
    for (const int j : y) {
        const int k = headingNamed(ys[j].name, xHeadings);
        if (k < 0 || columnOf.contains(k))
            return false;
        columnOf << k;
    }
    // The rows of x: a column of y each, by name where every one names one.
    QList<int> rowOf;
    for (const int i : x) {
        const int k = headingNamed(xs[i].name, yHeadings);
        if (k < 0 || rowOf.contains(k)) {
            rowOf.clear();
            break;
        }
        rowOf << k;
    }
    if (rowOf.isEmpty())
        for (int k = 0; k < x.size(); ++k)
            rowOf << k;

    for (int r = 0; r < x.size(); ++r) {
        const ComparedRow& xr = xs[x[r]];
        const QString& yHeading = yHeadings[rowOf[r]];
        for (int c = 0; c < xHeadings.size(); ++c) {
            const qsizetype at = xr.headings.indexOf(xHeadings[c]);
            const QString xNumber = at >= 0 ? xr.numbers[at] : QString();
            const qsizetype j = columnOf.indexOf(c);
            if (j < 0) {
                // Not a row of y: the other's row of the same name and
                // this heading.
                if (xNumber.isEmpty())
                    continue;
                int other = -1;
                int found = 0;
                for (int o = 0; o < ys.size(); ++o)
                    if (!xr.name.isEmpty() && sameThing(xr.name, ys[o].name) && ys[o].headings.count(xHeadings[c]) == 1) {
                        other = o;
                        ++found;
                    }
                if (found != 1) {
                    out.unmatched << QStringLiteral("%1 (%2, %3): a column the %4 prints transposed leaves out, "
                                                    "in no row of its name there")
                                         .arg(xr.where, shownName(xr), xHeadings[c], yName);
                    continue;
                }
                ++out.cells;
                const ComparedRow& o = ys[other];
                const QString& yNumber = o.numbers[o.headings.indexOf(xHeadings[c])];
                if (!samePrinted(xNumber, yNumber))
                    out.findings << QStringLiteral("%1 (%2): %3: the %4 prints %5, the %6 %7 (%8)")
                                        .arg(xr.where, shownName(xr), xHeadings[c], xName, xNumber, yName, yNumber,
                                             o.where);
                // A row that prints only such columns is compared whole.
                bool whole = pairY[other] == -1;
                for (const QString& h : o.headings)
                    whole = whole && xHeadings.contains(h) && !columnOf.contains(int(xHeadings.indexOf(h)));
                if (whole) {
                    pairY[other] = -2;
                    ++out.rows;
                }
                continue;
            }
            const ComparedRow& yr = ys[y[j]];
            const qsizetype yat = yr.headings.indexOf(yHeading);
            const QString yNumber = yat >= 0 ? yr.numbers[yat] : QString();
            if (xNumber.isEmpty() && yNumber.isEmpty())
                continue;
            ++out.cells;
            if (xNumber.isEmpty() || yNumber.isEmpty() || !samePrinted(xNumber, yNumber))
                out.findings << QStringLiteral("%1 (%2): %3: the %4 prints %5, the %6 prints it transposed: %7 (%8): "
                                               "%9: %10")
                                    .arg(xr.where, shownName(xr), xHeadings[c], xName,
                                         xNumber.isEmpty() ? QStringLiteral("nothing") : xNumber, yName, yr.where,
                                         shownName(yr), yHeading, yNumber.isEmpty() ? QStringLiteral("nothing") : yNumber);
        }
    }
    for (const int i : x)
        pairX[i] = -2;
    for (const int j : y)
        pairY[j] = -2;
    out.rows += int(x.size() + y.size());
    return true;
}

// The rows not paired, by their tables.
QMap<int, QList<int>> unpairedTables(const QList<ComparedRow>& rows, const QList<int>& pairs)
{
    QMap<int, QList<int>> out;
    for (int i = 0; i < rows.size(); ++i)
        if (pairs[i] == -1)
            out[rows[i].table] << i;
    return out;
}

// Tables of one output the other prints transposed (members as rows on
// one, as columns on the other), either way round.
void pairTransposedTables(const QList<ComparedRow>& a, const QString& aName, QList<int>& pairA,
                          const QList<ComparedRow>& b, const QString& bName, QList<int>& pairB, OutputComparison& out)
{
    const QMap<int, QList<int>> tablesA = unpairedTables(a, pairA);
    const QMap<int, QList<int>> tablesB = unpairedTables(b, pairB);
    for (const QList<int>& x : tablesA) {
        for (const QList<int>& y : tablesB) {
            if (pairA[x.front()] != -1 || pairB[y.front()] != -1)
                continue;
            if (!pairTransposed(a, x, aName, pairA, b, y, bName, pairB, out))
                pairTransposed(b, y, bName, pairB, a, x, aName, pairA, out);
        }
    }
}

} // namespace

QList<ComparedRow> comparedRows(const QList<TableAsPrinted>& tables)
{
    // Spaces split the parts of a cell ("2.10 m", "1.50 2.00").
    static const QRegularExpression spaces(QStringLiteral("[\\s\\x{3000}]+"));
    // The power of a unit ("mm" "2") or the index of a symbol ("l" "2")
    // drawn apart from it on paper: a part of the name.
    static const QRegularExpression unit(QStringLiteral("(m|mm|cm|m/m)[)\\x{FF09}]?$"));
    static const QRegularExpression symbol(QStringLiteral("^[A-Za-z\\x{03B1}-\\x{03C9}][a-z]?$"));
    QList<ComparedRow> out;
    for (int t = 0; t < tables.size(); ++t) {
        const TableAsPrinted& table = tables[t];
        for (int r = 0; r < table.rows.size(); ++r) {
            ComparedRow row;
            row.table = t;
            row.where = table.rowWhere.value(r);
            QString previous;
            for (int c = 0; c < table.rows[r].size(); ++c) {
                const QStringList parts = table.rows[r][c].split(spaces, Qt::SkipEmptyParts);
                for (const QString& part : parts) {
                    const bool apart = part.size() == 1 && part[0].isDigit() &&
                                       (unit.match(previous).hasMatch() || symbol.match(previous).hasMatch());
                    if (readCellNumber(part) && !apart) {
                        row.headings << bare(table.headings.value(c));
                        row.numbers << part;
                    } else {
                        row.name += bare(part);
                    }
                    previous = part;
                }
            }
            if (!row.numbers.isEmpty())
                out << row;
        }
    }
    return out;
}

void compareSameReport(const QList<ComparedRow>& a, const QString& aName, const QList<ComparedRow>& b,
                       const QString& bName, OutputComparison& out, const QList<PrintedLine>& aLines,
                       const QList<PrintedLine>& bLines)
{
    QList<ComparedRow> linesA;
    QList<ComparedRow> linesB;
    for (const PrintedLine& l : aLines)
        linesA << lineRow(l);
    for (const PrintedLine& l : bLines)
        linesB << lineRow(l);
    QList<int> pairA(a.size(), -1);
    QList<int> pairB(b.size(), -1);
    // By name first, then the rows of tables laid out otherwise by their
    // numbers.
    pairInOrder(a, b, pairA, pairB, [](const ComparedRow& x, const ComparedRow& y) { return x.name == y.name; });
    QList<int> byName = pairA;
    pairInOrder(a, b, pairA, pairB, alike);
    pairUnnamedInPlace(a, pairA, b, pairB);
    pairUnnamedInPlace(b, pairB, a, pairA);
    for (int i = 0; i < a.size(); ++i) {
        if (pairA[i] < 0)
            continue;
        const ComparedRow& x = a[i];
        const ComparedRow& y = b[pairA[i]];
        ++out.rows;
        if (byName[i] >= 0 && x.numbers.size() == y.numbers.size()) {
            // One layout: cell by cell.
            for (int c = 0; c < x.numbers.size(); ++c) {
                ++out.cells;
                if (!samePrinted(x.numbers[c], y.numbers[c]))
                    out.findings << QStringLiteral("%1 (%2): %3: the %4 prints %5 (%6), the %7 %8")
                                        .arg(y.where, shownName(y), x.headings[c].isEmpty() ? y.headings[c] : x.headings[c],
                                             aName, x.numbers[c], x.where, bName, y.numbers[c]);
            }
            continue;
        }
        // Two layouts: the columns paired by their headings and compared
        // cell by cell; the numbers under headings the other does not
        // print (or under none) each printed by the other among its own.
        const QList<int> column = columnsByHeading(x.headings, y.headings);
        ComparedRow restX = x;
        ComparedRow restY = y;
        restX.numbers.clear();
        restY.numbers.clear();
        QList<bool> pairedY(y.numbers.size(), false);
        for (int c = 0; c < x.numbers.size(); ++c) {
            const int k = column[c];
            if (k < 0) {
                restX.numbers << x.numbers[c];
                continue;
            }
            pairedY[k] = true;
            ++out.cells;
            if (!samePrinted(x.numbers[c], y.numbers[k]))
                out.findings << QStringLiteral("%1 (%2): %3: the %4 prints %5 (%6), the %7 %8 under %9")
                                    .arg(y.where, shownName(y), x.headings[c], aName, x.numbers[c], x.where, bName,
                                         y.numbers[k], y.headings[k]);
        }
        for (int k = 0; k < y.numbers.size(); ++k)
            if (!pairedY[k])
                restY.numbers << y.numbers[k];
        out.cells += int(std::max(restX.numbers.size(), restY.numbers.size()));
        const QStringList onlyA = numbersNotIn(restX, restY);
        const QStringList onlyB = numbersNotIn(restY, restX);
        if (!onlyA.isEmpty() || !onlyB.isEmpty())
            out.findings << QStringLiteral("%1 (%2): the %3 prints %4 (%5), the %6 %7 (of %8 / %9)")
                                .arg(y.where, shownName(y), aName,
                                     onlyA.isEmpty() ? QStringLiteral("nothing else") : onlyA.join(u' '), x.where, bName,
                                     onlyB.isEmpty() ? QStringLiteral("nothing else") : onlyB.join(u' '),
                                     x.numbers.join(u' '), y.numbers.join(u' '));
    }
    pairTransposedTables(a, aName, pairA, b, bName, pairB, out);
    for (int i = 0; i < a.size(); ++i)
        if (pairA[i] == -1)
            unpaired(a, b, pairA, i, aName, bName, linesB, out);
    for (int j = 0; j < b.size(); ++j)
        if (pairB[j] == -1)
            unpaired(b, a, pairB, j, bName, aName, linesA, out);
}

void compareTwoReports(const QList<ComparedRow>& a, const QString& aName, const QList<ComparedRow>& b,
                       const QString& /*bName*/, OutputComparison& out)
{
    QHash<QString, int> countA;
    QHash<QString, int> countB;
    for (const ComparedRow& r : a)
        ++countA[r.name];
    for (const ComparedRow& r : b)
        ++countB[r.name];
    for (const ComparedRow& y : b) {
        if (y.name.isEmpty() || !countA.contains(y.name))
            continue;
        if (countA.value(y.name) != 1 || countB.value(y.name) != 1) {
            out.unmatched << QStringLiteral("%1 (%2): the name is printed more than once by one of them")
                                 .arg(y.where, y.name);
            continue;
        }
        const ComparedRow& x = *std::find_if(a.cbegin(), a.cend(), [&](const ComparedRow& r) { return r.name == y.name; });
        bool compared = false;
        for (int c = 0; c < y.headings.size(); ++c) {
            const QString& h = y.headings[c];
            if (h.isEmpty() || y.headings.count(h) != 1 || x.headings.count(h) != 1)
                continue;
            const QString& other = x.numbers[x.headings.indexOf(h)];
            compared = true;
            ++out.cells;
            if (!sameNumber(y.numbers[c], other))
                out.findings << QStringLiteral("%1 (%2): %3 %4, the %5 prints %6 (%7)")
                                    .arg(y.where, y.name, h, y.numbers[c], aName, other, x.where);
        }
        if (compared)
            ++out.rows;
        else
            out.unmatched << QStringLiteral("%1 (%2): no heading shared with the %3").arg(y.where, y.name, aName);
    }
}

namespace {

// A line as its numbers and its shape: the text without spaces, each
// number (or a dash printed for one) as "#".
struct LineShape {
    QString shape;
    QStringList numbers; // "-" for a dash
    QString where;
    QString text;
};

LineShape shapeOf(const PrintedLine& line)
{
    static const QRegularExpression token(
        QStringLiteral("(?<![\\w.])(?:[-\\x{25B3}]?\\d[\\d,]*(?:\\.\\d+)?|[-\\x{FF0D}\\x{2212}](?=\\s|$))"));
    QString text;
    for (const QChar c : line.text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            text += QChar(char16_t(u - 0xFEE0));
        else if (u == 0xFF0E)
            text += u'.';
        else if (u == 0xFF1D)
            text += u'=';
        else
            text += c;
    }
    LineShape s;
    s.where = line.where;
    s.text = line.text.simplified();
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        s.shape += text.mid(from, m.capturedStart() - from) + u'#';
        from = m.capturedEnd();
        const QString n = m.captured(0);
        s.numbers << (readCellNumber(n) ? n : QStringLiteral("-"));
    }
    s.shape += text.mid(from);
    QString shape;
    for (const QChar c : s.shape)
        if (!c.isSpace())
            shape += c;
    s.shape = shape;
    return s;
}

// A line that states values ("Td ＝ 300.0 kN/本"); the rows of tables are
// compared as rows.
bool statement(const LineShape& s)
{
    return !s.numbers.isEmpty() && s.shape.contains(u'=');
}

} // namespace

void compareReportLines(const QList<PrintedLine>& a, const QString& aName, const QList<PrintedLine>& b,
                        const QString& bName, OutputComparison& out)
{
    QHash<QString, QList<LineShape>> shapesA;
    QHash<QString, QList<LineShape>> shapesB;
    for (const PrintedLine& l : a) {
        const LineShape s = shapeOf(l);
        if (statement(s))
            shapesA[s.shape] << s;
    }
    for (const PrintedLine& l : b) {
        const LineShape s = shapeOf(l);
        if (statement(s))
            shapesB[s.shape] << s;
    }
    QStringList shapes = shapesB.keys();
    shapes.sort();
    for (const QString& shape : shapes) {
        const QList<LineShape>& lb = shapesB[shape];
        const QList<LineShape>& la = shapesA.value(shape);
        if (la.size() != 1 || lb.size() != 1)
            continue;
        const LineShape& x = la.front();
        const LineShape& y = lb.front();
        // A value one prints and the other leaves out: not compared.
        if (x.numbers.contains(QStringLiteral("-")) != y.numbers.contains(QStringLiteral("-")))
            continue;
        ++out.rows;
        for (int k = 0; k < x.numbers.size(); ++k) {
            if (x.numbers[k] == u"-" || y.numbers[k] == u"-")
                continue;
            ++out.cells;
            if (!sameNumber(x.numbers[k], y.numbers[k]))
                out.findings << QStringLiteral("%1: %2 prints %3, the %4 %5 (%6: %7)")
                                    .arg(y.where, bName, y.numbers[k], aName, x.numbers[k], x.where, x.text);
        }
    }
    // The lines that print a dash where the other report prints numbers.
    QHash<QString, int> dashless;
    auto numbered = [](const LineShape& s) { return !s.numbers.contains(QStringLiteral("-")); };
    for (auto it = shapesA.cbegin(); it != shapesA.cend(); ++it)
        if (numbered(it.value().front()))
            ++dashless[it.key()];
    for (auto it = shapesB.cbegin(); it != shapesB.cend(); ++it)
        for (const LineShape& s : it.value())
            if (!numbered(s) && dashless.contains(it.key()))
                out.unmatched << QStringLiteral("%1 (%2): prints - where the %3 prints a number").arg(s.where, s.text, aName);
}

namespace {

// A line as two prints of one report write it: the signs and the powers of
// ten each back-end spells its own way ("10 6" on paper, "10^6" in the
// .docx; "＜" and "<"; cells apart by "｜") written one way.
LineShape printedShape(const PrintedLine& line)
{
    QString text;
    for (const QChar c : line.text) {
        switch (c.unicode()) {
        case 0xFF5C: text += u' '; break; // ｜
        case 0xFF1C: text += u'<'; break; // ＜
        case 0xFF1E: text += u'>'; break; // ＞
        case 0xFF08: text += u'('; break; // （
        case 0xFF09: text += u')'; break; // ）
        case 0xFF0F: text += u'/'; break; // ／
        case u'^': text += u' '; break;
        case 0x00B3: text += QStringLiteral(" 3"); break; // ³ of a power of ten
        default: text += c;
        }
    }
    // A heading's enumeration ("１． ６ ．２", "■", "(3)") and the
    // designations of products in brackets ("[M-15型]", "[φ12.7]") are no
    // values: each output marks and words them its own way.
    static const QRegularExpression enumeration(QStringLiteral(
        "^\\s*(?:[(\\x{FF08}]\\s*[0-9\\x{FF10}-\\x{FF19}]+\\s*[)\\x{FF09}]|[0-9\\x{FF10}-\\x{FF19}]+(?:\\s*[.\\x{FF0E}]\\s*[0-9\\x{FF10}-\\x{FF19}]+)*\\s*[.\\x{FF0E}]?)(?=\\s*[^\\x{0000}-\\x{007F}\\x{FF10}-\\x{FF19}\\s=\\x{FF1D}])"));
    text.remove(enumeration);
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\]]*\\]"));
    text.replace(bracketed, QStringLiteral("[]"));
    // "１． ６ ．２" on paper, "1.6.2" in the .docx; "c - 0.05" and "c -0.05".
    static const QRegularExpression spacedDots(QStringLiteral("([0-9\\x{FF10}-\\x{FF19}])\\s*[.\\x{FF0E}]\\s*(?=[0-9\\x{FF10}-\\x{FF19}])"));
    text.replace(spacedDots, QStringLiteral("\\1."));
    static const QRegularExpression spacedMinus(QStringLiteral("-\\s+(?=[0-9])"));
    text.replace(spacedMinus, QStringLiteral("-"));
    LineShape s = shapeOf(PrintedLine{line.where, text, line.page});
    s.text = line.text.simplified();
    return s;
}

// A page's own heading and number ("アンカーの設計計算 － 8 －"): paper only.
bool pageFurniture(const QString& text)
{
    static const QRegularExpression pageNumber(QStringLiteral("[－\\-]\\s*[0-9０-９]+\\s*[－\\-]\\s*$"));
    return pageNumber.match(text).hasMatch();
}

} // namespace

void compareSameReportLines(const QList<PrintedLine>& aLines, const QString& aName, const QList<PrintedLine>& bLines,
                            const QString& bName, OutputComparison& out)
{
    QList<LineShape> a, b;
    for (const PrintedLine& l : aLines) {
        const LineShape s = printedShape(l);
        if (!s.numbers.isEmpty() && !pageFurniture(l.text))
            a << s;
    }
    for (const PrintedLine& l : bLines) {
        const LineShape s = printedShape(l);
        if (!s.numbers.isEmpty() && !pageFurniture(l.text))
            b << s;
    }
    // The lines of the same words in the same order in both (the longest
    // common run of their shapes), each pair compared number by number.
    const int n = int(a.size());
    const int m = int(b.size());
    QList<QList<int>> lcs(n + 1, QList<int>(m + 1, 0));
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            lcs[i][j] = a[i].shape == b[j].shape ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    auto compare = [&](const LineShape& x, const LineShape& y) {
        ++out.rows;
        for (int k = 0; k < std::min(x.numbers.size(), y.numbers.size()); ++k) {
            ++out.cells;
            if (!samePrinted(x.numbers[k], y.numbers[k])) {
                out.findings << QStringLiteral("%1 (%2): %3 prints %4, the %5 %6 (%7: %8)")
                                    .arg(y.where, y.text, bName, y.numbers[k], aName, x.numbers[k], x.where, x.text);
                break;
            }
        }
    };
    // The lines between two pairs: paired where they print the same numbers
    // (the same line spelled otherwise), else printed by one output only.
    // A line one output prints whole may be two or three in the other
    // (values of one line set apart), so the numbers of a run of lines are
    // matched too.
    auto gap = [&](int i0, int i1, int j0, int j1) {
        QList<bool> usedA(i1 - i0, false), usedB(j1 - j0, false);
        auto sameRun = [&](const QList<LineShape>& x, int at, int count, QList<bool>& used, int base,
                           const QStringList& numbers) {
            QStringList run;
            for (int k = at; k < at + count; ++k) {
                if (k - base >= used.size() || used[k - base])
                    return false;
                run << x[k].numbers;
            }
            if (run.size() != numbers.size())
                return false;
            for (int k = 0; k < run.size(); ++k)
                if (!samePrinted(run[k], numbers[k]))
                    return false;
            return true;
        };
        // A title's row on paper that also prints the page's number
        // ("アンカー工 (0段/2段)　1"): the same line with a number after it.
        for (int i = i0; i < i1; ++i)
            for (int j = j0; j < j1 && !usedA[i - i0]; ++j) {
                if (usedB[j - j0])
                    continue;
                const LineShape& x = a[i].numbers.size() > b[j].numbers.size() ? a[i] : b[j];
                const LineShape& y = a[i].numbers.size() > b[j].numbers.size() ? b[j] : a[i];
                if (!x.shape.endsWith(u'#') || x.shape.chopped(1) != y.shape || x.numbers.size() != y.numbers.size() + 1 ||
                    x.numbers.back().contains(u'.'))
                    continue;
                bool same = true;
                for (int k = 0; k < y.numbers.size() && same; ++k)
                    same = samePrinted(x.numbers[k], y.numbers[k]);
                if (!same)
                    continue;
                usedA[i - i0] = usedB[j - j0] = true;
                ++out.rows;
                out.cells += int(y.numbers.size());
            }
        for (int count = 1; count <= 3; ++count) {
            for (int i = i0; i < i1; ++i) {
                if (usedA[i - i0])
                    continue;
                for (int j = j0; j < j1 && !usedA[i - i0]; ++j) {
                    // One line of a against a run of b, and one of b against a run of a.
                    if (sameRun(b, j, count, usedB, j0, a[i].numbers)) {
                        usedA[i - i0] = true;
                        for (int k = j; k < j + count; ++k)
                            usedB[k - j0] = true;
                    } else if (count > 1 && !usedB[j - j0] && sameRun(a, i, count, usedA, i0, b[j].numbers)) {
                        usedB[j - j0] = true;
                        for (int k = i; k < i + count; ++k)
                            usedA[k - i0] = true;
                    } else {
                        continue;
                    }
                    ++out.rows;
                    out.cells += int(b[j].numbers.size());
                }
            }
        }
        // What is left on both sides printing the same numbers in another
        // arrangement (two columns of a list read across on paper and down in
        // the document) is not compared line by line.
        QStringList leftA, leftB;
        for (int i = i0; i < i1; ++i)
            if (!usedA[i - i0])
                for (const QString& x : a[i].numbers)
                    leftA << bare(x);
        for (int j = j0; j < j1; ++j)
            if (!usedB[j - j0])
                for (const QString& x : b[j].numbers)
                    leftB << bare(x);
        leftA.sort();
        leftB.sort();
        if (!leftA.isEmpty() && leftA == leftB) {
            for (int i = i0; i < i1; ++i)
                if (!usedA[i - i0])
                    out.unmatched << QStringLiteral("%1 (%2): the same numbers laid out otherwise").arg(a[i].where, a[i].text);
            return;
        }
        for (int i = i0; i < i1; ++i)
            if (!usedA[i - i0])
                out.findings << QStringLiteral("%1 (%2): a line the %3 prints and the %4 does not")
                                     .arg(a[i].where, a[i].text, aName, bName);
        for (int j = j0; j < j1; ++j)
            if (!usedB[j - j0])
                out.findings << QStringLiteral("%1 (%2): a line the %3 prints and the %4 does not")
                                     .arg(b[j].where, b[j].text, bName, aName);
    };
    int i = 0, j = 0, gi = 0, gj = 0;
    while (i < n && j < m) {
        if (a[i].shape == b[j].shape) {
            gap(gi, i, gj, j);
            compare(a[i], b[j]);
            gi = ++i;
            gj = ++j;
        } else if (lcs[i + 1][j] >= lcs[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    gap(gi, n, gj, m);
}

QList<QList<QPointF>> printedPoints(const QList<ComparedRow>& rows)
{
    // The points by number, a line to each table; a row that starts at
    // No.1 starts the next line (a table of the same heading at the top of
    // the next page is read as going on).
    QList<QMap<double, QPointF>> lines;
    int table = -1;
    for (const ComparedRow& r : rows) {
        bool first = true;
        for (int k = 0; k + 2 < r.numbers.size(); ++k) {
            if (r.headings[k] != u"No" || !r.headings[k + 1].startsWith(u'X') || !r.headings[k + 2].startsWith(u'Y'))
                continue;
            const std::optional<CellNumber> no = readCellNumber(r.numbers[k]);
            const std::optional<CellNumber> x = readCellNumber(r.numbers[k + 1]);
            const std::optional<CellNumber> y = readCellNumber(r.numbers[k + 2]);
            k += 2;
            if (!no || !x || !y)
                continue;
            if (first && (r.table != table || (no->value == 1 && !lines.back().isEmpty())))
                lines << QMap<double, QPointF>();
            table = r.table;
            first = false;
            lines.back().insert(no->value, QPointF(x->value, y->value));
        }
    }
    // A line split over two tables (a page break): the second goes on
    // from the number the first ends at.
    QList<QList<QPointF>> out;
    double last = 0;
    for (const QMap<double, QPointF>& points : lines) {
        if (!out.isEmpty() && points.firstKey() == last + 1 && points.firstKey() > 1)
            out.back() << points.values();
        else
            out << points.values();
        last = points.lastKey();
    }
    return out;
}

QStringList comparePoints(const QList<QList<QPointF>>& printed, const QList<QList<QPointF>>& entered, int* compared)
{
    auto same = [](const QPointF& a, const QPointF& b) {
        return std::fabs(a.x() - b.x()) <= 0.0005 + 1e-9 && std::fabs(a.y() - b.y()) <= 0.0005 + 1e-9;
    };
    auto shown = [](const QPointF& p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); };
    QStringList findings;
    QList<bool> used(printed.size(), false);
    int n = 0;
    for (int e = 0; e < entered.size(); ++e) {
        const QList<QPointF>& line = entered[e];
        if (line.isEmpty())
            continue;
        // The table of the same points, else the one of as many points
        // that shares the most of them.
        int best = -1;
        int bestShared = -1;
        for (int t = 0; t < printed.size(); ++t) {
            if (used[t] || printed[t].size() != line.size())
                continue;
            int shared = 0;
            for (int i = 0; i < line.size(); ++i)
                shared += same(line[i], printed[t][i]) ? 1 : 0;
            if (shared > bestShared) {
                best = t;
                bestShared = shared;
            }
        }
        if (best < 0 || bestShared == 0) {
            findings << QStringLiteral("entered line %1 of %2 points %3 … is printed in no table")
                            .arg(e + 1)
                            .arg(line.size())
                            .arg(shown(line.front()));
            continue;
        }
        used[best] = true;
        n += int(line.size());
        for (int i = 0; i < line.size(); ++i)
            if (!same(line[i], printed[best][i]))
                findings << QStringLiteral("entered line %1, point No.%2: entered %3, printed %4")
                                .arg(e + 1)
                                .arg(i + 1)
                                .arg(shown(line[i]), shown(printed[best][i]));
    }
    for (int t = 0; t < printed.size(); ++t)
        if (!used[t])
            findings << QStringLiteral("table %1 of points prints %2 points %3 … of no entered line")
                            .arg(t + 1)
                            .arg(printed[t].size())
                            .arg(shown(printed[t].front()));
    if (compared)
        *compared = n;
    return findings;
}

QStringList checkTendons(const QList<PrintedLine>& lines, const QList<QPair<QString, QString>>& entered,
                         const QMap<QString, QStringList>& catalogue, int* checked)
{
    static const QRegularExpression tendon(
        QStringLiteral("[\\x{30FB}\\x{FF65}]\\s*([^\\x{FF5C}|\\[\\x{FF3B}]+?)\\s*[\\[\\x{FF3B}]([^\\]\\x{FF3D}]+)[\\]\\x{FF3D}]"));
    QStringList findings;
    QList<QPair<QString, QString>> printed;
    for (const PrintedLine& l : lines) {
        for (QRegularExpressionMatchIterator it = tendon.globalMatch(l.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString method = m.captured(1).trimmed();
            const QString standard = m.captured(2).trimmed();
            printed.append({method, standard});
            if (!catalogue.contains(method))
                findings << QStringLiteral("%1: %2 [%3]: no method of the catalogue").arg(l.where, method, standard);
            else if (!catalogue.value(method).contains(standard))
                findings << QStringLiteral("%1: %2 [%3]: not a standard of the method (its standards: %4)")
                                .arg(l.where, method, standard, catalogue.value(method).join(QStringLiteral(", ")));
        }
    }
    // In columns the order of reading is not the order of the list: each
    // selected tendon printed once.
    QStringList missing;
    for (const auto& [method, standard] : entered)
        missing << QStringLiteral("%1 [%2]").arg(method, standard);
    QStringList extra;
    for (const auto& [method, standard] : printed)
        if (!missing.removeOne(QStringLiteral("%1 [%2]").arg(method, standard)))
            extra << QStringLiteral("%1 [%2]").arg(method, standard);
    if (!missing.isEmpty())
        findings << QStringLiteral("%1 of the %2 tendons selected not printed: %3")
                        .arg(missing.size())
                        .arg(entered.size())
                        .arg(missing.join(QStringLiteral(", ")));
    if (!extra.isEmpty())
        findings << QStringLiteral("prints tendons not selected: %1").arg(extra.join(QStringLiteral(", ")));
    if (checked)
        *checked = int(printed.size());
    return findings;
}

} // namespace testsupport
