#include "testsupport/printedtables.h"

#include "platform/docx/docxpackage.h"
#include "platform/report/page.h"
#include "testsupport/printedformulas.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace testsupport {
namespace {

// ---- printed numbers ------------------------------------------------------------

struct Number {
    double value = 0;
    int decimals = 0;
    double unit() const { return std::pow(10.0, -decimals); }
};

// Full-width digits, separators and signs as ASCII; the ends trimmed.
QString folded(const QString& in)
{
    QString out;
    out.reserve(in.size());
    for (const QChar c : in) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            out += QChar(char16_t(u - 0xFEE0));
        else if (u == 0xFF0C)
            out += u',';
        else if (u == 0xFF0E)
            out += u'.';
        else if (u == 0x2212 || u == 0xFF0D)
            out += u'-';
        else if (u == 0x3000 || u == u'\n' || u == u'\r' || u == u'\t')
            out += u' ';
        else
            out += c;
    }
    return out.trimmed();
}

// A cell that is one number: "5,048", "   9.990", "-12", "△1,200", "¥3,000".
std::optional<Number> number(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^([-+\\x{25B3}\\x{25B2}]?)\\s*[\\x{00A5}\\x{FFE5}\\\\]?\\s*(\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch m = re.match(folded(text));
    if (!m.hasMatch())
        return std::nullopt;
    QString digits = m.captured(2);
    digits.remove(u',');
    const QString fraction = m.captured(3);
    Number n;
    n.value = (fraction.isEmpty() ? digits : digits + u'.' + fraction).toDouble();
    n.decimals = int(fraction.size());
    if (!m.captured(1).isEmpty() && m.captured(1) != u"+")
        n.value = -n.value;
    return n;
}

// Nothing printed, or a dash for "none".
bool blank(const QString& text)
{
    static const QRegularExpression dashes(QStringLiteral("^[-\\x{2010}\\x{2015}\\x{2014}\\x{30FC}*\\x{FF0A}]*$"));
    QString t = folded(text);
    t.remove(u' ');
    return dashes.match(t).hasMatch();
}

// The product as the program forms it: its quantities are held in single
// precision (a printed 1234.567 is the nearest single-precision number) and
// the product is rounded to single precision before it is rounded to its
// unit. Large amounts may differ from the exact product by that.
double singleProduct(double a, double b)
{
    return double(float(double(float(a)) * double(float(b))));
}

QString formatted(double v, int decimals)
{
    QString s = QString::number(std::fabs(v), 'f', decimals);
    const qsizetype dot = s.indexOf(u'.');
    for (qsizetype i = (dot < 0 ? s.size() : dot) - 3; i > 0; i -= 3)
        s.insert(i, u',');
    return v < 0 ? u'-' + s : s;
}

QString shown(const Number& n)
{
    return formatted(n.value, n.decimals);
}

// ---- headings -----------------------------------------------------------------

// A heading without its spaces and line breaks.
QString bare(const QString& s)
{
    QString out;
    for (const QChar c : s)
        if (!c.isSpace())
            out += c;
    return out;
}

// The unit a heading names in its last parentheses ("金額(円)": "円").
QString unitTag(const QString& heading)
{
    static const QRegularExpression re(QStringLiteral("[(\\x{FF08}]([^()\\x{FF08}\\x{FF09}]*)[)\\x{FF09}][^()\\x{FF08}\\x{FF09}]*$"));
    const QRegularExpressionMatch m = re.match(bare(heading));
    return m.hasMatch() ? m.captured(1) : QString();
}

QString withoutTags(const QString& heading)
{
    static const QRegularExpression re(QStringLiteral("[(\\x{FF08}][^()\\x{FF08}\\x{FF09}]*[)\\x{FF09}]"));
    return bare(heading).remove(re);
}

enum class Rate { None, Price, DaysPerUnit };

bool isQuantity(const QString& h)
{
    const QString b = bare(h);
    return b.contains(QStringLiteral("数量")) || b.contains(QStringLiteral("本数"));
}

Rate rateOf(const QString& h)
{
    const QString b = bare(h);
    if (b.contains(QStringLiteral("単価")))
        return Rate::Price;
    if (b.contains(QStringLiteral("/単位")) || b.contains(QStringLiteral("／単位")))
        return Rate::DaysPerUnit;
    return Rate::None;
}

bool isDays(const QString& h)
{
    return bare(h).contains(QStringLiteral("施工日数"));
}

bool isUnitColumn(const QString& h)
{
    return bare(h) == QStringLiteral("単位");
}

// A column that holds the sum of other columns of its row: one of the
// texts over it is a total ("概算工費合計(千円)"; "合計 / 金額 / (千円)").
bool isTotalColumn(const QString& h)
{
    for (const QString& part : h.split(u' ', Qt::SkipEmptyParts)) {
        const QString b = withoutTags(part);
        if (b == QStringLiteral("合計") || b == QStringLiteral("総計") || b == QStringLiteral("計") ||
            b.endsWith(QStringLiteral("合計")) || b.endsWith(QStringLiteral("総計")))
            return true;
    }
    return false;
}

// The amount of a line; a total column is not one.
bool isAmount(const QString& h)
{
    return bare(h).contains(QStringLiteral("金額")) && !isTotalColumn(h);
}

// Columns whose values do not add up down the table: prices and rates,
// values per unit, angles, slopes, ratios, spacings, sizes, averages,
// numbers and texts.
bool adds(const QString& h)
{
    if (rateOf(h) != Rate::None || isUnitColumn(h))
        return false;
    const QString b = bare(h);
    static const QStringList never = {
        QStringLiteral("勾配"), QStringLiteral("角"), QStringLiteral("率"), QStringLiteral("径"),
        QStringLiteral("間隔"), QStringLiteral("平均"), QStringLiteral("°"), QStringLiteral("番号"),
        QStringLiteral("厚"), QStringLiteral("幅"), QStringLiteral("高"), QStringLiteral("寸法"),
        QStringLiteral("規格"), QStringLiteral("名称"), QStringLiteral("摘要"), QStringLiteral("備考"),
        QStringLiteral("当り"), QStringLiteral("当たり"),
    };
    for (const QString& w : never)
        if (b.contains(w))
            return false;
    return b != QStringLiteral("段") && !b.startsWith(QStringLiteral("No"));
}

// A column of a list that runs on over column pages: "No.14 23.5m 66本".
int runningNumber(const QString& h)
{
    static const QRegularExpression running(QStringLiteral("^No\\.?(\\d+)"));
    const QRegularExpressionMatch m = running.match(h.section(u' ', 0, 0, QString::SectionSkipEmpty));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool isRunningColumn(const QString& h)
{
    return runningNumber(h) > 0;
}

// Whole yen are exact: money has no smaller unit. Thousands of yen and
// every other whole number stand for a value rounded to their unit.
bool inYen(const QString& h)
{
    const QString b = bare(h);
    if (b.contains(u'千') || b.contains(u'万'))
        return false;
    return b.contains(u'円') || b.contains(QStringLiteral("金額")) || b.contains(QStringLiteral("単価")) ||
           b.contains(QStringLiteral("工費"));
}

double halfUnit(const Number& n, const QString& heading)
{
    return n.decimals == 0 && inYen(heading) ? 0.0 : 0.5 * n.unit();
}

// A heading that names two columns cannot be placed over one of them.
int rolesNamed(const QString& h)
{
    const QString b = bare(h);
    int n = 0;
    for (const char* w : {"数量", "単価", "金額", "施工日数", "本数"})
        n += b.contains(QString::fromUtf8(w)) ? 1 : 0;
    return n;
}

// Total rows by rank: a total closes the lines since the last total of its
// rank or above.
int totalRank(const QString& label)
{
    static const QRegularExpression brackets(QStringLiteral("[()\\x{FF08}\\x{FF09}\\[\\]\\x{3010}\\x{3011}]"));
    const QString b = bare(label).remove(brackets);
    if (b == QStringLiteral("小計"))
        return 1;
    if (b == QStringLiteral("計"))
        return 2;
    if (b == QStringLiteral("合計"))
        return 3;
    if (b == QStringLiteral("総計") || b == QStringLiteral("総合計"))
        return 4;
    return 0;
}

// The name of a table's limit row: the limits its lines are judged by.
bool isLimitName(const QString& label)
{
    return label.startsWith(QStringLiteral("制限値")) || label.startsWith(QStringLiteral("許容値"));
}

// ---- the table model --------------------------------------------------------------

struct Column {
    QString heading; // the texts over it, top to bottom
};

struct Row {
    QString where;
    QStringList cells; // by column; empty where nothing is printed
    QStringList stray; // numbers printed under no heading
};

struct Table {
    QString where;
    QString caption; // what is printed just above it (the work and its basis)
    QList<Column> columns;
    QList<Row> rows;
    QStringList unplaced; // headings that cannot be placed, with why
    bool joinedLater = false; // its columns are added up on a later column page
};

QString cellOf(const Row& r, int c)
{
    return c >= 0 && c < r.cells.size() ? r.cells[c] : QString();
}

// The column of the row's name: its first printed cell.
int labelColumn(const Row& r)
{
    for (int c = 0; c < r.cells.size(); ++c)
        if (!blank(r.cells[c]))
            return c;
    return -1;
}

QString labelOf(const Row& r)
{
    const int c = labelColumn(r);
    return c < 0 ? QString() : folded(r.cells[c]).simplified();
}

// A row that prints a number somewhere (two numbers in one cell count).
bool printsNumber(const Row& r)
{
    for (const QString& c : r.cells)
        for (const QString& part : folded(c).split(u' ', Qt::SkipEmptyParts))
            if (number(part))
                return true;
    return !r.stray.isEmpty();
}

// ---- the checks -------------------------------------------------------------------

class TableCheck {
public:
    TableCheck(QStringList& findings, TableCounts& counts, const TableCheckOptions& options)
        : findings_(findings), counts_(counts), stages_(std::max(options.rollUpStages, 1))
    {
    }

    void run(const Table& t)
    {
        t_ = &t;
        unread_.clear();
        checked_ = false;
        if (!t.unplaced.isEmpty()) {
            for (const Row& r : t.rows)
                if (printsNumber(r))
                    unreadLine(r, t.unplaced.join(QStringLiteral("; ")));
        } else {
            checkProducts();
            checkTotalRows();
            checkTotalColumns();
            checkRemarkSums();
            checkJudged();
            for (const Row& r : t.rows)
                if (checked_ && !r.stray.isEmpty())
                    unreadLine(r, QStringLiteral("\"%1\" is printed under no heading").arg(r.stray.join(u' ')));
        }
        if (checked_ || !unread_.isEmpty())
            ++counts_.tables;
    }

private:
    const QString& heading(int c) const { return t_->columns[c].heading; }
    int columns() const { return int(t_->columns.size()); }

    int find(const std::function<bool(const QString&)>& pred) const
    {
        for (int c = 0; c < columns(); ++c)
            if (pred(heading(c)))
                return c;
        return -1;
    }

    void finding(const Row& r, const QString& what)
    {
        const QString label = labelOf(r);
        const QString f = r.where + (label.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(label)) +
                          QStringLiteral(": ") + what;
        if (!findings_.contains(f))
            findings_ << f;
    }

    void unreadLine(const Row& r, const QString& why)
    {
        if (unread_.contains(r.where))
            return;
        unread_ << r.where;
        ++counts_.unread;
        const QString label = labelOf(r);
        counts_.unreadWhy << r.where + (label.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(label)) +
                                 QStringLiteral(": ") + why;
    }

    // The number in column c of r; nullopt (and the line unread) when the
    // cell prints something else; blank cells give nullopt quietly.
    std::optional<Number> value(const Row& r, int c)
    {
        const QString text = cellOf(r, c);
        if (const std::optional<Number> n = number(text))
            return n;
        if (!blank(text))
            unreadLine(r, QStringLiteral("%1 \"%2\" is not a number").arg(bare(heading(c)), folded(text)));
        return std::nullopt;
    }

    // ---- quantity × price = amount, and the per-unit values of a line

    void checkProducts()
    {
        const int amount = find(isAmount);
        for (int p = 0; p < columns(); ++p) {
            const Rate rate = rateOf(heading(p));
            if (rate == Rate::None)
                continue;
            // The quantity nearest to the left of the price.
            int q = -1;
            for (int c = 0; c < columns(); ++c)
                if (c != p && isQuantity(heading(c)) && (q < 0 || c < p))
                    q = c;
            const int result = rate == Rate::DaysPerUnit ? find(isDays) : amount;
            if (q < 0 || result < 0)
                continue;
            for (const Row& r : t_->rows) {
                if (totalRank(labelOf(r)) > 0)
                    continue;
                const bool any = !blank(cellOf(r, q)) || !blank(cellOf(r, p)) || !blank(cellOf(r, result));
                if (!any)
                    continue;
                const std::optional<Number> nq = value(r, q);
                const std::optional<Number> np = value(r, p);
                const std::optional<Number> nr = value(r, result);
                if (!nq || !np || !nr)
                    continue;
                // The quantity and the unit price as printed are what the
                // amount is priced from: only the amount's rounding is free,
                // once for every stage the line adds up.
                product(r, QStringLiteral("%1 × %2").arg(bare(heading(q)), bare(heading(p))), *nq, *np,
                        0.5 * nr->unit() * (stages_ - 1), bare(heading(result)), *nr);
            }
        }
        if (amount >= 0)
            checkPerUnitRemarks(amount);
    }

    void product(const Row& r, const QString& what, const Number& a, const Number& b, double carried,
                 const QString& resultName, const Number& result)
    {
        const double x = a.value * b.value;
        const double tolerance = carried + 0.5 * result.unit() + 1e-9;
        countRow(r);
        if (std::fabs(x - result.value) <= tolerance ||
            std::fabs(singleProduct(a.value, b.value) - result.value) <= tolerance)
            return;
        finding(r, QStringLiteral("%1 = %2 × %3 = %4, printed %5 %6")
                       .arg(what, shown(a), shown(b), formatted(x, std::max(a.decimals + b.decimals, result.decimals + 2)),
                            resultName, shown(result)));
    }

    void countRow(const Row& r)
    {
        checked_ = true;
        if (!rowsCounted_.contains(r.where)) {
            rowsCounted_ << r.where;
            ++counts_.rowsChecked;
        }
    }

    // "1本当り=13,794円" on a line: the line's amount over the count the
    // table is priced for, "(10本当り参考工費)". "平均単価(¥142,422)": the
    // line's amount over its quantity.
    void checkPerUnitRemarks(int amount)
    {
        static const QRegularExpression perUnit(
            QStringLiteral("^1\\s*([^\\s=\\x{FF1D}0-9]+?)\\s*当(?:た)?り\\s*[=\\x{FF1D}]\\s*[\\x{00A5}\\x{FFE5}\\\\]?\\s*([0-9,]+(?:\\.[0-9]+)?)\\s*円?$"));
        static const QRegularExpression average(
            QStringLiteral("平均単価\\s*[(\\x{FF08}]\\s*[\\x{00A5}\\x{FFE5}\\\\]?\\s*([0-9,]+(?:\\.[0-9]+)?)\\s*円?\\s*[)\\x{FF09}]"));
        static const QRegularExpression basis(
            QStringLiteral("[(\\x{FF08}]\\s*([0-9,]+(?:\\.[0-9]+)?)\\s*([^\\s0-9()\\x{FF08}\\x{FF09}]+?)\\s*当(?:た)?り"));
        const int quantity = find(isQuantity);
        for (const Row& r : t_->rows) {
            for (int c = 0; c < columns(); ++c) {
                if (c == amount)
                    continue;
                const QString text = folded(cellOf(r, c));
                const QRegularExpressionMatch pu = perUnit.match(text);
                const QRegularExpressionMatch av = average.match(text);
                if (!pu.hasMatch() && !av.hasMatch())
                    continue;
                const std::optional<Number> line = value(r, amount);
                if (!line)
                    continue;
                if (av.hasMatch()) {
                    const std::optional<Number> price = number(av.captured(1));
                    const std::optional<Number> q = quantity >= 0 ? value(r, quantity) : std::nullopt;
                    if (!price)
                        continue;
                    if (!q) {
                        unreadLine(r, QStringLiteral("\"%1\" with no quantity on its line").arg(text));
                        continue;
                    }
                    product(r, QStringLiteral("平均単価 × %1").arg(bare(heading(quantity))), *price, *q,
                            0.5 * price->unit() * std::fabs(q->value), bare(heading(amount)), *line);
                    continue;
                }
                const QString unit = sameUnit(pu.captured(1));
                const std::optional<Number> price = number(pu.captured(2));
                std::optional<Number> count;
                for (QRegularExpressionMatchIterator it = basis.globalMatch(folded(t_->caption)); it.hasNext();) {
                    const QRegularExpressionMatch m = it.next();
                    if (sameUnit(m.captured(2)) == unit)
                        count = number(m.captured(1));
                }
                if (!price)
                    continue;
                if (!count) {
                    unreadLine(r, QStringLiteral("\"%1\" with no count of %2 above the table").arg(text, unit));
                    continue;
                }
                product(r, QStringLiteral("1%1当り × %2%1").arg(unit).arg(shown(*count)), *price, *count,
                        0.5 * price->unit() * std::fabs(count->value), bare(heading(amount)), *line);
            }
        }
    }

    static QString sameUnit(QString u)
    {
        u = bare(u);
        if (u == QStringLiteral("m2") || u == QStringLiteral("m^2") || u == QStringLiteral("㎡"))
            return QStringLiteral("㎡");
        if (u == QStringLiteral("m3") || u == QStringLiteral("m^3") || u == QStringLiteral("㎥"))
            return QStringLiteral("㎥");
        return u;
    }

    // ---- total rows

    void checkTotalRows()
    {
        const QList<Row>& rows = t_->rows;
        const int unit = find(isUnitColumn);
        for (int i = 0; i < rows.size(); ++i) {
            const int rank = totalRank(labelOf(rows[i]));
            if (rank == 0)
                continue;
            // The lines this total closes: since the last total of its rank
            // or above; a total may also close only the lines since the last
            // total of any rank.
            int fromRank = 0, fromAny = 0;
            for (int j = i - 1; j >= 0; --j) {
                const int k = totalRank(labelOf(rows[j]));
                if (k > 0 && fromAny == 0)
                    fromAny = j + 1;
                if (k >= rank) {
                    fromRank = j + 1;
                    break;
                }
            }
            for (int c = 0; c < columns(); ++c) {
                if (c == labelColumn(rows[i]) || !adds(heading(c)) || isTotalColumn(heading(c)))
                    continue;
                const QString text = cellOf(rows[i], c);
                if (blank(text))
                    continue;
                if (isQuantity(heading(c)) && unit >= 0 && mixedUnits(fromRank, i, unit))
                    continue;
                totalOfRows(i, c, fromRank, fromAny);
            }
        }
    }

    bool mixedUnits(int from, int to, int unit) const
    {
        QString seen;
        for (int j = from; j < to; ++j) {
            const QString u = bare(cellOf(t_->rows[j], unit));
            if (u.isEmpty())
                continue;
            if (!seen.isEmpty() && u != seen)
                return true;
            seen = u;
        }
        return false;
    }

    struct Sum {
        double value = 0;
        double tolerance = 0;
        int terms = 0;
        int decimals = 0;
        bool unreadable = false;
    };

    // Adds the cell of column c; a value printed rounded adds its rounding.
    void addTo(Sum& s, const Row& r, int c) const
    {
        const QString text = cellOf(r, c);
        if (const std::optional<Number> n = number(text)) {
            s.value += n->value;
            s.tolerance += halfUnit(*n, heading(c));
            s.decimals = std::max(s.decimals, n->decimals);
            ++s.terms;
        } else if (!blank(text)) {
            s.unreadable = true;
        }
    }

    // Column c down the lines from .. to, totals left out.
    Sum sumDown(int from, int to, int c) const
    {
        Sum s;
        for (int j = from; j < to; ++j)
            if (totalRank(labelOf(t_->rows[j])) == 0)
                addTo(s, t_->rows[j], c);
        return s;
    }

    void totalOfRows(int i, int c, int fromRank, int fromAny)
    {
        const Row& r = t_->rows[i];
        const Sum a = sumDown(fromRank, i, c);
        const Sum b = sumDown(fromAny, i, c);
        // A column of texts (names, marks) has no total.
        if (a.terms == 0)
            return;
        const std::optional<Number> printed = value(r, c);
        if (!printed)
            return;
        if (a.unreadable) {
            unreadLine(r, QStringLiteral("a line above it prints %1 that is not a number").arg(bare(heading(c))));
            return;
        }
        checked_ = true;
        ++counts_.totalsChecked;
        const double own = halfUnit(*printed, heading(c));
        auto holds = [&](const Sum& s) {
            return s.terms > 0 && std::fabs(s.value - printed->value) <= s.tolerance + own + 1e-9;
        };
        if (holds(a) || holds(b))
            return;
        finding(r, QStringLiteral("%1 of %2 lines sums to %3, printed %4")
                       .arg(bare(heading(c)))
                       .arg(a.terms)
                       .arg(formatted(a.value, std::max(a.decimals, printed->decimals)), shown(*printed)));
    }

    // ---- total columns

    void checkTotalColumns()
    {
        for (int t = 0; t < columns(); ++t) {
            if (!isTotalColumn(heading(t)))
                continue;
            const QList<int> terms = termsOf(t);
            if (terms.isEmpty())
                continue;
            QStringList names;
            for (int c : terms)
                names << bare(heading(c));
            const bool elsewhere = totalsColumnsElsewhere(terms);
            for (const Row& r : t_->rows) {
                if (blank(cellOf(r, t)))
                    continue;
                if (elsewhere) {
                    unreadLine(r, QStringLiteral("%1 also totals columns printed on another page").arg(bare(heading(t))));
                    continue;
                }
                Sum s;
                for (int c : terms)
                    addTo(s, r, c);
                const std::optional<Number> printed = value(r, t);
                if (!printed || s.terms == 0)
                    continue;
                if (s.unreadable) {
                    unreadLine(r, QStringLiteral("a column %1 totals prints something that is not a number")
                                      .arg(bare(heading(t))));
                    continue;
                }
                checked_ = true;
                ++counts_.totalsChecked;
                const double tolerance = s.tolerance + halfUnit(*printed, heading(t)) + 1e-9;
                if (std::fabs(s.value - printed->value) <= tolerance)
                    continue;
                finding(r, QStringLiteral("%1 = %2 = %3, printed %4")
                               .arg(bare(heading(t)), names.join(QStringLiteral(" + ")),
                                    formatted(s.value, std::max(s.decimals, printed->decimals)), shown(*printed)));
            }
        }
    }

    // A list printed over several pages of columns totals, on its last
    // page, the columns of the pages before too: its columns run on from
    // "No.14" instead of "No.1".
    bool totalsColumnsElsewhere(const QList<int>& terms) const
    {
        static const QRegularExpression running(QStringLiteral("^No\\.?(\\d+)"));
        int first = 0;
        for (int c : terms) {
            const QRegularExpressionMatch m = running.match(heading(c).section(u' ', 0, 0, QString::SectionSkipEmpty));
            if (m.hasMatch() && (first == 0 || m.captured(1).toInt() < first))
                first = m.captured(1).toInt();
        }
        return first > 1;
    }

    // The columns a total column adds: those of its unit ("(円)"); without
    // a unit, the columns of numbers just left of it.
    QList<int> termsOf(int t) const
    {
        QList<int> out;
        const QString tag = unitTag(heading(t));
        if (!tag.isEmpty()) {
            for (int c = 0; c < t; ++c)
                if (unitTag(heading(c)) == tag && !isTotalColumn(heading(c)) && rateOf(heading(c)) == Rate::None)
                    out << c;
            return out;
        }
        for (int c = t - 1; c >= 0; --c) {
            bool numbers = false;
            for (const Row& r : t_->rows)
                numbers = numbers || number(cellOf(r, c)).has_value();
            // (A type of the list with nothing to take off prints only "－".)
            if (!numbers && !isRunningColumn(heading(c)))
                break;
            if (!isTotalColumn(heading(c)) && rateOf(heading(c)) == Rate::None)
                out.prepend(c);
        }
        return out;
    }

    // ---- sums printed as remarks

    // "ΣL=236.0m" on the first line of an item: the sum of the item's lines
    // in the total column (the list of anchor types) or in the quantity
    // column (a sheet). The item's lines are that line and the lines under
    // it that name no item of their own and have its unit.
    void checkRemarkSums()
    {
        static const QRegularExpression sum(
            QStringLiteral("^\\x{03A3}\\s*([A-Za-z][A-Za-z0-9']*)\\s*[=\\x{FF1D}]\\s*(-?[0-9,]+(?:\\.[0-9]+)?)\\s*\\S*$"));
        const QList<Row>& rows = t_->rows;
        int column = find(isTotalColumn);
        if (column < 0)
            column = find(isQuantity);
        const int unit = find(isUnitColumn);
        for (int i = 0; i < rows.size(); ++i) {
            for (int c = 0; c < columns(); ++c) {
                const QRegularExpressionMatch m = sum.match(folded(cellOf(rows[i], c)));
                if (!m.hasMatch())
                    continue;
                const std::optional<Number> printed = number(m.captured(2));
                if (!printed)
                    continue;
                if (column < 0) {
                    // The running columns of a list are added up on its last
                    // column page, which prints the same remark.
                    if (!t_->joinedLater)
                        unreadLine(rows[i], QStringLiteral("\"%1\" in a table with no total or quantity column")
                                                .arg(folded(cellOf(rows[i], c))));
                    continue;
                }
                Sum s;
                int j = i;
                do {
                    addTo(s, rows[j], column);
                    ++j;
                } while (j < rows.size() && blank(cellOf(rows[j], 0)) && totalRank(labelOf(rows[j])) == 0 &&
                         (unit < 0 || bare(cellOf(rows[j], unit)) == bare(cellOf(rows[i], unit))));
                if (s.unreadable) {
                    unreadLine(rows[i], QStringLiteral("a line of \"%1\" prints %2 that is not a number")
                                            .arg(folded(cellOf(rows[i], c)), bare(heading(column))));
                    continue;
                }
                checked_ = true;
                ++counts_.totalsChecked;
                const double tolerance = s.tolerance + 0.5 * printed->unit() + 1e-9;
                if (std::fabs(s.value - printed->value) <= tolerance)
                    continue;
                finding(rows[i], QStringLiteral("Σ%1 = %2 of %3 lines sums to %4, printed %5")
                                     .arg(m.captured(1), bare(heading(column)))
                                     .arg(j - i)
                                     .arg(formatted(s.value, std::max(s.decimals, printed->decimals)), shown(*printed)));
            }
        }
    }

    // ---- judged lines

    // A verdict printed in a verdict column: OK, or a failure (OUT, NG).
    static std::optional<bool> verdictOf(const QString& cell)
    {
        const QString b = bare(folded(cell));
        if (b == QStringLiteral("OK"))
            return true;
        if (b == QStringLiteral("OUT") || b == QStringLiteral("NG"))
            return false;
        return std::nullopt;
    }

    // A table whose lines are judged ("判定": OK or OUT). Each value under
    // a limit of the limit row ("制限値 ≦0.01372") must keep to it, and a
    // check ratio (a column headed 照査: the design value over its
    // capacity, γi·Md/Mud) must be at most 1.0, or the line may not say OK.
    void checkJudged()
    {
        const int verdict = find([](const QString& h) { return bare(h).contains(QStringLiteral("判定")); });
        if (verdict < 0)
            return;
        struct Limit {
            bool atMost = true;
            Number value;
        };
        QMap<int, Limit> limits;
        static const QRegularExpression bound(QStringLiteral("^(\\x{2266}|\\x{2264}|<=|<|\\x{2267}|\\x{2265}|>=|>)\\s*(\\S+)$"));
        for (const Row& r : t_->rows) {
            if (!isLimitName(labelOf(r)))
                continue;
            for (int c = 0; c < columns(); ++c) {
                const QRegularExpressionMatch m = bound.match(folded(cellOf(r, c)));
                if (!m.hasMatch())
                    continue;
                if (const std::optional<Number> n = number(m.captured(2))) {
                    const QString cmp = m.captured(1);
                    limits.insert(c, Limit{cmp != QString(QChar(0x2267)) && cmp != QString(QChar(0x2265)) &&
                                               !cmp.startsWith(u'>'),
                                           *n});
                }
            }
        }
        QList<int> judged, stresses;
        static const QRegularExpression stress(QStringLiteral("^([\\x{03C3}\\x{03C4}][a-z]*'?)(?:[(\\x{FF08}]|$)"));
        for (int c = 0; c < columns(); ++c) {
            if (c != verdict && (limits.contains(c) || bare(heading(c)).contains(QStringLiteral("照査"))))
                judged << c;
            else if (c != verdict && stress.match(bare(heading(c).section(u' ', 0, 0, QString::SectionSkipEmpty))).hasMatch())
                stresses << c;
        }
        if (judged.isEmpty() && stresses.isEmpty())
            return;
        for (const Row& r : t_->rows) {
            const QString label = labelOf(r);
            if (isLimitName(label) || totalRank(label) > 0)
                continue;
            const std::optional<bool> ok = verdictOf(cellOf(r, verdict));
            if (!ok)
                continue;
            JudgedRow jr;
            jr.where = r.where;
            QStringList key;
            for (int c = 0; c < columns(); ++c)
                if (c != verdict && !judged.contains(c) && !stresses.contains(c))
                    key << bare(folded(cellOf(r, c)));
            jr.key = key.join(u'|');
            jr.ok = *ok;
            for (int c : stresses)
                if (const std::optional<Number> v = number(cellOf(r, c))) {
                    jr.symbols << stress.match(bare(heading(c).section(u' ', 0, 0, QString::SectionSkipEmpty))).captured(1);
                    jr.symbolValues << shown(*v);
                }
            QStringList failed;
            for (int c : judged) {
                const std::optional<Number> v = number(cellOf(r, c));
                if (!v)
                    continue;
                jr.headings << bare(heading(c));
                jr.values << shown(*v);
                const Limit l = limits.value(c, Limit{true, Number{1.0, 1}});
                // Printed values are rounded: equal as printed holds.
                const bool holds = l.atMost ? v->value <= l.value.value + 1e-9 : v->value >= l.value.value - 1e-9;
                if (!holds)
                    failed << QStringLiteral("%1 %2 %3 %4")
                                  .arg(bare(heading(c)), shown(*v), l.atMost ? QStringLiteral("≦") : QStringLiteral("≧"),
                                       shown(l.value));
            }
            if (jr.values.isEmpty() && jr.symbols.isEmpty())
                continue;
            counts_.judgedRows << jr;
            checked_ = true;
            if (jr.values.isEmpty())
                continue;
            countRow(r);
            if (*ok && !failed.isEmpty())
                finding(r, QStringLiteral("%1 fails but the line says OK").arg(failed.join(QStringLiteral(", "))));
        }
    }

    QStringList& findings_;
    TableCounts& counts_;
    int stages_ = 1; // stages a line adds up
    const Table* t_ = nullptr;
    QStringList unread_;
    QStringList rowsCounted_;
    bool checked_ = false;
};

// The columns that name the rows of a list (its item, grade and
// unit), the same on every column page; not its running columns, totals or
// remarks (a page may print no remark).
bool namesRows(const QString& h)
{
    const QString b = bare(h);
    return !isRunningColumn(h) && !isTotalColumn(h) && !b.contains(QStringLiteral("摘要")) &&
           !b.contains(QStringLiteral("備考"));
}

QStringList fixedHeadings(const Table& t)
{
    QStringList out;
    for (const Column& c : t.columns)
        if (namesRows(c.heading))
            out << bare(c.heading);
    return out;
}

QString rowName(const Table& t, const Row& r)
{
    QStringList out;
    for (int c = 0; c < t.columns.size(); ++c)
        if (namesRows(t.columns[c].heading))
            out << bare(folded(cellOf(r, c)));
    return out.join(u'|');
}

// The last column page of a list (its total column) with the running
// columns of the column pages before it put in front of its own, each row
// joined to the row of the same name (the n-th of that name to the n-th).
// The earlier pages are marked as added up here. Nothing is joined when the
// running columns before do not run from No.1 without a gap or a row
// cannot be found.
void joinColumnPages(QList<Table>& tables)
{
    for (int t = 0; t < tables.size(); ++t) {
        Table& last = tables[t];
        int total = -1, firstRunning = -1, firstNumber = 0;
        for (int c = 0; c < last.columns.size(); ++c) {
            if (isTotalColumn(last.columns[c].heading) && total < 0)
                total = c;
            if (isRunningColumn(last.columns[c].heading) && firstRunning < 0) {
                firstRunning = c;
                firstNumber = runningNumber(last.columns[c].heading);
            }
        }
        if (total < 0 || firstNumber == 1 || !last.unplaced.isEmpty())
            continue;
        // The column pages before, nearest first, back to the one of No.1.
        QList<int> pages;
        int want = firstNumber == 0 ? -1 : firstNumber - 1; // the last number the page before must end in
        for (int p = t - 1; p >= 0; --p) {
            const Table& before = tables[p];
            if (fixedHeadings(before) != fixedHeadings(last) || !before.unplaced.isEmpty())
                break;
            QList<int> numbers;
            for (const Column& c : before.columns)
                if (isRunningColumn(c.heading))
                    numbers << runningNumber(c.heading);
            if (numbers.isEmpty() || (want > 0 && numbers.back() != want))
                break;
            bool consecutive = true;
            for (int k = 1; k < numbers.size(); ++k)
                consecutive = consecutive && numbers[k] == numbers[k - 1] + 1;
            if (!consecutive)
                break;
            pages.prepend(p);
            want = numbers.front() - 1;
            if (want == 0)
                break;
        }
        if (pages.isEmpty() || want != 0)
            continue;
        Table joined = last;
        const int at = firstRunning >= 0 ? firstRunning : total;
        QList<Column> columns;
        QList<QList<int>> from; // per joined page: its running columns
        for (int p : pages) {
            QList<int> cs;
            for (int c = 0; c < tables[p].columns.size(); ++c)
                if (isRunningColumn(tables[p].columns[c].heading)) {
                    cs << c;
                    columns << tables[p].columns[c];
                }
            from << cs;
        }
        joined.columns = last.columns.mid(0, at) + columns + last.columns.mid(at);
        bool found = true;
        QHash<QString, int> seen;
        for (int r = 0; r < last.rows.size() && found; ++r) {
            const QString name = rowName(last, last.rows[r]);
            const int nth = seen[name]++;
            QStringList cells;
            for (int k = 0; k < pages.size() && found; ++k) {
                const Table& before = tables[pages[k]];
                int match = -1, count = 0;
                for (int b = 0; b < before.rows.size(); ++b)
                    if (rowName(before, before.rows[b]) == name && count++ == nth) {
                        match = b;
                        break;
                    }
                found = match >= 0;
                for (int c : from[k])
                    cells << (found ? cellOf(before.rows[match], c) : QString());
            }
            Row& row = joined.rows[r];
            while (row.cells.size() < last.columns.size())
                row.cells << QString();
            row.cells = row.cells.mid(0, at) + cells + row.cells.mid(at);
        }
        if (!found)
            continue;
        for (int p : pages)
            tables[p].joinedLater = true;
        last = joined;
    }
}

QStringList checkTables(QList<Table> tables, TableCounts* counts, const TableCheckOptions& options)
{
    joinColumnPages(tables);
    QStringList findings;
    TableCounts own;
    TableCheck check(findings, counts ? *counts : own, options);
    for (const Table& t : tables)
        check.run(t);
    return findings;
}

bool sameHeadings(const Table& a, const Table& b)
{
    if (a.columns.size() != b.columns.size())
        return false;
    for (int c = 0; c < a.columns.size(); ++c)
        if (bare(a.columns[c].heading) != bare(b.columns[c].heading))
            return false;
    return true;
}

// The rows of one table under the columns of another of the same headings
// and more columns; none when a column of the first has no place there.
std::optional<QList<Row>> rowsUnder(const Table& from, const Table& to)
{
    QList<int> place;
    for (const Column& c : from.columns) {
        int at = -1;
        for (int k = 0; k < to.columns.size() && at < 0; ++k)
            if (bare(to.columns[k].heading) == bare(c.heading) && !place.contains(k))
                at = k;
        if (at < 0)
            return std::nullopt;
        place << at;
    }
    for (int k = 1; k < place.size(); ++k)
        if (place[k] < place[k - 1])
            return std::nullopt;
    QList<Row> out;
    for (const Row& r : from.rows) {
        Row moved = r;
        moved.cells = QStringList();
        for (int k = 0; k < to.columns.size(); ++k)
            moved.cells << QString();
        for (int c = 0; c < place.size(); ++c)
            moved.cells[place[c]] = cellOf(r, c);
        out << moved;
    }
    return out;
}

// ---- tables of the recorded pages ---------------------------------------------------

struct Item {
    QRectF box;
    QString text;
    double centre() const { return box.center().x(); }
};

struct Band {
    QList<Item> items; // left to right
    QRectF first;      // the box the band was started by
    double top = 0;
    double bottom = 0;
    bool numeric() const
    {
        for (const Item& it : items)
            if (number(it.text))
                return true;
        return false;
    }
    // A heading row: two texts or more and no number.
    bool headingLike() const { return items.size() >= 2 && !numeric(); }
};

QString itemText(const report::PageItem& it)
{
    QString t = it.text;
    return t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

// Texts whose boxes share most of their height form a row, as the formula
// check reads the pages.
QList<Band> bandsOf(const report::Page& page)
{
    QList<Item> items;
    for (const report::PageItem& it : page.items)
        if (it.kind == report::PageItem::Text && !it.text.trimmed().isEmpty())
            items << Item{it.box, itemText(it)};
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.box.top() < b.box.top(); });
    QList<Band> bands;
    for (const Item& it : items) {
        int found = -1;
        for (int r = int(bands.size()) - 1; r >= 0 && r >= int(bands.size()) - 4; --r) {
            const QRectF& f = bands[r].first;
            const double overlap = std::min(f.bottom(), it.box.bottom()) - std::max(f.top(), it.box.top());
            if (overlap > 0.5 * std::min(f.height(), it.box.height())) {
                found = r;
                break;
            }
        }
        if (found < 0) {
            Band b;
            b.first = it.box;
            b.top = it.box.top();
            b.bottom = it.box.bottom();
            b.items << it;
            bands << b;
        } else {
            Band& b = bands[found];
            b.items << it;
            b.top = std::min(b.top, it.box.top());
            b.bottom = std::max(b.bottom, it.box.bottom());
        }
    }
    for (Band& b : bands)
        std::stable_sort(b.items.begin(), b.items.end(),
                         [](const Item& x, const Item& y) { return x.box.left() < y.box.left(); });
    return bands;
}

// The heading of a page table: its texts, and for a printed text the
// heading it is under (the narrowest heading text over its centre).
class PageHeading {
public:
    explicit PageHeading(const QList<Item>& items) : items_(items)
    {
        // The top texts: those under no wider one (a group heading stands
        // over the names of its columns).
        for (const Item& it : items_) {
            bool inside = false;
            for (const Item& other : items_)
                if (&other != &it && contains(other, it) &&
                    (other.box.width() > it.box.width() + 1 || other.box.top() < it.box.top()))
                    inside = true;
            tops_ << !inside;
        }
    }

    // The column at x: the narrowest heading text over it, or -1. Its
    // name is every heading text over it from the top.
    int keyAt(double x) const
    {
        int best = -1;
        for (int i = 0; i < items_.size(); ++i) {
            const QRectF& b = items_[i].box;
            if (x < b.left() - 1 || x > b.right() + 1)
                continue;
            if (best < 0 || b.width() < items_[best].box.width())
                best = i;
        }
        return best;
    }

    // The leftmost column under a text that reaches over several.
    int leftmostUnder(const QRectF& box) const
    {
        int best = -1;
        for (int i = 0; i < items_.size(); ++i) {
            const double x = items_[i].centre();
            if (x < box.left() || x > box.right() || keyAt(x) != i)
                continue;
            if (best < 0 || items_[i].box.left() < items_[best].box.left())
                best = i;
        }
        return best >= 0 ? best : keyAt(box.left() + 1);
    }

    QString nameOf(int key) const
    {
        QList<const Item*> over;
        const double x = items_[key].centre();
        for (const Item& it : items_)
            if (x >= it.box.left() - 1 && x <= it.box.right() + 1)
                over << &it;
        std::stable_sort(over.begin(), over.end(), [](const Item* a, const Item* b) {
            return a->box.top() < b->box.top() || (a->box.top() == b->box.top() && a->box.left() < b->box.left());
        });
        QStringList parts;
        for (const Item* it : over)
            parts << QString(it->text).remove(u'\n').trimmed();
        return parts.join(u' ');
    }

    // A text of a line that reaches over two columns or more (a title, a
    // note under the table) ends the table.
    bool spans(const Item& it) const
    {
        int over = 0;
        for (int i = 0; i < items_.size(); ++i) {
            if (!tops_[i])
                continue;
            const QRectF& h = items_[i].box;
            const double overlap = std::min(h.right(), it.box.right()) - std::max(h.left(), it.box.left());
            if (overlap > 0.3 * h.width())
                ++over;
        }
        return over >= 2;
    }

    bool repeats(const Band& b) const
    {
        for (const Item& it : b.items) {
            bool found = false;
            for (const Item& h : items_)
                found = found || bare(h.text) == bare(it.text);
            if (!found)
                return false;
        }
        return true;
    }

    double left(int key) const { return items_[key].box.left(); }

private:
    static bool contains(const Item& outer, const Item& inner)
    {
        return outer.box.left() <= inner.box.left() + 1 && outer.box.right() >= inner.box.right() - 1;
    }

    QList<Item> items_;
    QList<bool> tops_;
};

struct PageTable {
    Table table;
    QStringList headingTexts;
    int page = 0;
    bool firstOnPage = false;
    bool lastOnPage = false;
};

QList<Table> pageTables(const QList<report::Page>& pages)
{
    QList<PageTable> found;
    for (int p = 0; p < pages.size(); ++p) {
        const QList<Band> bands = bandsOf(pages[p]);
        int onPage = 0;
        int previousEnd = 0;
        for (int i = 0; i < bands.size(); ++i) {
            if (!bands[i].headingLike())
                continue;
            // A heading of one or more rows right over one another, then a
            // row of numbers.
            int k = i;
            while (k + 1 < bands.size() && bands[k + 1].headingLike() &&
                   bands[k + 1].top - bands[k].bottom <= 0.2 * bands[k].first.height())
                ++k;
            if (k + 1 >= bands.size() || !bands[k + 1].numeric() ||
                bands[k + 1].top - bands[k].bottom > bands[k].first.height())
                continue;
            QList<Item> headingItems;
            for (int h = i; h <= k; ++h)
                headingItems << bands[h].items;
            const PageHeading heading(headingItems);

            PageTable pt;
            pt.page = p;
            pt.firstOnPage = onPage == 0;
            Table& t = pt.table;
            ++onPage;
            t.where = QStringLiteral("page %1, table %2").arg(p + 1).arg(onPage);
            for (const Item& it : headingItems)
                pt.headingTexts << bare(it.text);
            pt.headingTexts.sort();
            // The caption: up to two rows just above the heading.
            QStringList caption;
            for (int c = i - 1; c >= std::max(previousEnd, i - 2); --c) {
                if (bands[i].top - bands[c].bottom > 2000)
                    break;
                QStringList texts;
                for (const Item& it : bands[c].items)
                    texts << it.text.simplified();
                caption.prepend(texts.join(u' '));
            }
            t.caption = caption.join(u' ');

            // Columns: the heading texts data fall under, left to right.
            QList<int> keys;
            QList<QList<QPair<int, QString>>> rowCells;
            QList<QStringList> rowStray;
            const double rowHeight = bands[k + 1].first.height();
            int end = k + 1;
            double lastBottom = bands[k].bottom;
            for (int b = k + 1; b < bands.size(); ++b) {
                const Band& band = bands[b];
                // The limit row stands under the places of all the lines a
                // list may print, printed or not.
                const bool limits = !band.items.isEmpty() && isLimitName(bare(band.items.front().text));
                if (band.top - lastBottom > (limits ? 15 : 3) * rowHeight)
                    break;
                if (heading.repeats(band)) {
                    lastBottom = band.bottom;
                    end = b + 1;
                    continue;
                }
                bool ends = false;
                int unplaced = 0;
                QList<QPair<int, QString>> cells;
                QStringList stray;
                for (const Item& it : band.items) {
                    // The name of the limit row may reach over the columns of
                    // the names of the lines ("制限値 ≦0.01372 ≦751.15").
                    const bool limitName = &it == &band.items.front() && isLimitName(bare(it.text));
                    if (heading.spans(it) && !limitName) {
                        ends = true;
                        break;
                    }
                    const int key = limitName ? heading.leftmostUnder(it.box) : heading.keyAt(it.centre());
                    if (key < 0) {
                        ++unplaced;
                        if (number(it.text))
                            stray << folded(it.text);
                        continue;
                    }
                    cells << qMakePair(key, it.text);
                    if (!keys.contains(key))
                        keys << key;
                }
                if (ends || 2 * unplaced > band.items.size())
                    break;
                rowCells << cells;
                rowStray << stray;
                lastBottom = band.bottom;
                end = b + 1;
            }
            std::stable_sort(keys.begin(), keys.end(),
                             [&](int a, int b) { return heading.left(a) < heading.left(b); });
            for (int key : keys)
                t.columns << Column{heading.nameOf(key)};
            for (int r = 0; r < rowCells.size(); ++r) {
                Row row;
                row.where = QStringLiteral("%1, row %2").arg(t.where).arg(r + 1);
                for (int c = 0; c < keys.size(); ++c)
                    row.cells << QString();
                for (const auto& [key, text] : rowCells[r]) {
                    QString& cell = row.cells[keys.indexOf(key)];
                    cell = cell.isEmpty() ? text : cell + u' ' + text;
                }
                row.stray = rowStray[r];
                t.rows << row;
            }
            for (const Item& it : headingItems)
                if (rolesNamed(it.text) >= 2)
                    t.unplaced << QStringLiteral("the heading \"%1\" names several columns")
                                      .arg(QString(it.text).simplified());
            found << pt;
            previousEnd = end;
            i = end - 1;
        }
        if (onPage > 0)
            found.back().lastOnPage = true;
    }

    // A table that goes on over a page break: the next page starts with the
    // same heading and the table has not closed with a total.
    // The columns are those data were printed under: a page that prints
    // nothing under a column (the remarks) has one column fewer, and its
    // rows are put under the columns of the same headings.
    QList<Table> out;
    for (int n = 0; n < found.size(); ++n) {
        const PageTable& pt = found[n];
        if (n > 0 && pt.firstOnPage && found[n - 1].lastOnPage && found[n - 1].page == pt.page - 1 &&
            found[n - 1].headingTexts == pt.headingTexts && !out.back().rows.isEmpty() &&
            totalRank(labelOf(out.back().rows.back())) == 0) {
            Table& before = out.back();
            const Table& next = pt.table;
            if (const std::optional<QList<Row>> rows = rowsUnder(next, before)) {
                before.rows << *rows;
                before.unplaced << next.unplaced;
                continue;
            }
            if (const std::optional<QList<Row>> rows = rowsUnder(before, next)) {
                Table joined = next;
                joined.where = before.where;
                joined.caption = before.caption;
                joined.rows = *rows + next.rows;
                joined.unplaced = before.unplaced + next.unplaced;
                before = joined;
                continue;
            }
        }
        out << pt.table;
    }
    return out;
}

// ---- tables of a .docx ------------------------------------------------------------------

QString runsText(pugi::xml_node n)
{
    QString t;
    for (pugi::xml_node c : n.children()) {
        const QString name = QString::fromUtf8(c.name());
        if (name == u"w:t")
            t += QString::fromUtf8(c.text().get());
        else if (name == u"w:tab" || name == u"w:br" || name == u"w:cr")
            t += u' ';
        else if (name != u"w:tbl")
            t += runsText(c);
    }
    return t;
}

QString paragraphsText(pugi::xml_node cell)
{
    QStringList ps;
    for (pugi::xml_node p : cell.children("w:p"))
        ps << runsText(p);
    return ps.join(u' ');
}

struct DocxCell {
    int grid = 0;
    int span = 1;
    bool continued = false; // a vertically merged cell under the one that holds the text
    QString text;
};

QList<DocxCell> docxRow(pugi::xml_node tr)
{
    QList<DocxCell> out;
    int grid = tr.child("w:trPr").child("w:gridBefore").attribute("w:val").as_int(0);
    for (pugi::xml_node tc : tr.children("w:tc")) {
        DocxCell c;
        c.grid = grid;
        const pugi::xml_node pr = tc.child("w:tcPr");
        c.span = std::max(1, pr.child("w:gridSpan").attribute("w:val").as_int(1));
        const pugi::xml_node vm = pr.child("w:vMerge");
        c.continued = vm && QString::fromUtf8(vm.attribute("w:val").value()) != QLatin1String("restart");
        c.text = paragraphsText(tc);
        grid += c.span;
        out << c;
    }
    return out;
}

Table docxTable(pugi::xml_node tbl, int n, const QString& caption)
{
    Table t;
    t.where = QStringLiteral("docx table %1").arg(n);
    t.caption = caption;
    QList<QList<DocxCell>> rows;
    QList<bool> flagged;
    int gridCount = 0;
    for (pugi::xml_node tr : tbl.children("w:tr")) {
        rows << docxRow(tr);
        flagged << bool(tr.child("w:trPr").child("w:tblHeader"));
        if (!rows.back().isEmpty())
            gridCount = std::max(gridCount, rows.back().back().grid + rows.back().back().span);
    }
    auto numeric = [](const QList<DocxCell>& r) {
        for (const DocxCell& c : r)
            if (number(c.text))
                return true;
        return false;
    };
    // The heading: the rows marked as such and the rows above the first
    // number (a title, groups, names, symbols, units), six at most.
    int headingRows = 0;
    while (headingRows < rows.size() && headingRows < 6 && !numeric(rows[headingRows]))
        ++headingRows;
    while (headingRows < rows.size() && flagged[headingRows])
        ++headingRows;
    if (headingRows == rows.size())
        headingRows = 0;
    QList<QStringList> names(gridCount);
    for (int h = 0; h < headingRows; ++h) {
        for (const DocxCell& c : rows[h]) {
            const QString text = folded(c.text).simplified();
            if (rolesNamed(text) >= 2)
                t.unplaced << QStringLiteral("the heading \"%1\" names several columns").arg(text);
            // A title over the whole table names no column.
            if (c.span >= gridCount && gridCount > 1)
                continue;
            for (int g = c.grid; g < c.grid + c.span && g < gridCount; ++g) {
                if (c.continued || text.isEmpty() || (!names[g].isEmpty() && names[g].back() == text))
                    continue;
                names[g] << text;
            }
        }
    }
    for (int g = 0; g < gridCount; ++g)
        t.columns << Column{names[g].join(u' ')};
    // A role heading over several columns of numbers cannot be placed.
    for (int h = 0; h < headingRows; ++h) {
        for (const DocxCell& c : rows[h]) {
            if (c.span < 2 || rolesNamed(c.text) == 0)
                continue;
            for (int r = headingRows; r < rows.size(); ++r) {
                int numbers = 0;
                for (const DocxCell& d : rows[r])
                    if (d.grid >= c.grid && d.grid < c.grid + c.span && number(d.text))
                        ++numbers;
                if (numbers >= 2) {
                    t.unplaced << QStringLiteral("the heading \"%1\" is over several columns of numbers")
                                      .arg(folded(c.text).simplified());
                    break;
                }
            }
        }
    }
    const auto headingText = [&](int h) {
        QStringList s;
        for (const DocxCell& c : rows[h])
            s << bare(c.text);
        return s;
    };
    for (int r = headingRows; r < rows.size(); ++r) {
        bool repeat = false;
        for (int h = 0; h < headingRows; ++h)
            repeat = repeat || headingText(h) == headingText(r);
        if (repeat)
            continue;
        Row row;
        row.where = QStringLiteral("%1, row %2").arg(t.where).arg(r + 1);
        for (int g = 0; g < gridCount; ++g)
            row.cells << QString();
        for (const DocxCell& c : rows[r]) {
            if (c.continued || c.grid >= gridCount)
                continue;
            if (headingRows > 0 && t.columns[c.grid].heading.isEmpty() && number(c.text))
                row.stray << folded(c.text);
            else
                row.cells[c.grid] = c.text;
        }
        t.rows << row;
    }
    if (headingRows == 0) {
        // No heading: only a total row would be there to check, and it
        // cannot be read without one.
        for (const Row& r : t.rows)
            if (totalRank(labelOf(r)) > 0)
                t.unplaced << QStringLiteral("a total row in a table with no heading");
        if (t.unplaced.isEmpty())
            t.rows.clear();
    }
    return t;
}

QList<Table> docxTables(const QByteArray& zipBytes, QString* error)
{
    QList<Table> out;
    docx::Package pkg;
    if (!pkg.read(zipBytes, error))
        return out;
    pugi::xml_document doc;
    if (!docx::parseXml(pkg.part(QStringLiteral("word/document.xml")), doc, error))
        return out;
    QStringList paragraphs; // the text since the last table
    int count = 0;
    std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node parent) {
        for (pugi::xml_node c : parent.children()) {
            const QString name = QString::fromUtf8(c.name());
            if (name == u"w:p") {
                const QString text = runsText(c).simplified();
                if (!text.isEmpty())
                    paragraphs << text;
            } else if (name == u"w:tbl") {
                const QString caption = paragraphs.mid(std::max<qsizetype>(0, paragraphs.size() - 2)).join(u' ');
                Table t = docxTable(c, ++count, caption);
                paragraphs.clear();
                // A table split at a page break goes on in the next table:
                // nothing new printed between (the title may be printed
                // again), the same heading, no total yet.
                if (!out.isEmpty() && (caption.isEmpty() || caption == out.back().caption) &&
                    !out.back().rows.isEmpty() &&
                    totalRank(labelOf(out.back().rows.back())) == 0 && sameHeadings(out.back(), t)) {
                    out.back().rows << t.rows;
                    out.back().unplaced << t.unplaced;
                } else {
                    out << t;
                }
            } else if (name == u"w:sdt" || name == u"w:sdtContent" || name == u"w:body") {
                walk(c);
            }
        }
    };
    walk(doc.child("w:document").child("w:body"));
    return out;
}

} // namespace

QStringList checkPageTables(const QList<report::Page>& pages, TableCounts* counts, const TableCheckOptions& options)
{
    return checkTables(pageTables(pages), counts, options);
}

namespace {

QList<TableAsPrinted> printed(const QList<Table>& tables)
{
    QList<TableAsPrinted> out;
    for (const Table& t : tables) {
        TableAsPrinted p{t.where, t.caption, {}, {}, {}};
        for (const Column& c : t.columns)
            p.headings << c.heading;
        for (const Row& r : t.rows) {
            p.rows << r.cells;
            p.rowWhere << r.where;
        }
        out << p;
    }
    return out;
}

} // namespace

QList<TableAsPrinted> readPageTables(const QList<report::Page>& pages)
{
    return printed(pageTables(pages));
}

QList<TableAsPrinted> readDocxTables(const QByteArray& zipBytes, QString* error)
{
    QString own;
    return printed(docxTables(zipBytes, error ? error : &own));
}

std::optional<CellNumber> readCellNumber(const QString& text)
{
    const std::optional<Number> n = number(text);
    if (!n)
        return std::nullopt;
    return CellNumber{n->value, n->decimals};
}

QStringList checkDocxTables(const QByteArray& zipBytes, TableCounts* counts, const TableCheckOptions& options)
{
    QString error;
    const QList<Table> tables = docxTables(zipBytes, &error);
    if (!error.isEmpty())
        return {QStringLiteral("docx: cannot be read: %1").arg(error)};
    return checkTables(tables, counts, options);
}


namespace {

QString squeezed(QString s)
{
    static const QRegularExpression space(QStringLiteral("\\s"));
    return s.remove(space);
}

// The column of a table under heading ("" the first), or -1.
int columnOf(const TableAsPrinted& t, const QString& heading)
{
    if (heading.isEmpty())
        return 0;
    for (int c = 0; c < t.headings.size(); ++c)
        if (squeezed(t.headings[c]) == squeezed(heading))
            return c;
    return -1;
}

} // namespace

QStringList checkEnteredRows(const QList<TableAsPrinted>& tables, const QList<EnteredRow>& rows, bool everyPrinted,
                             int* checked)
{
    QStringList findings;
    int compared = 0;
    auto shown = [](const QList<QPair<QString, QString>>& cells) {
        QStringList out;
        for (const auto& [heading, text] : cells)
            out << QStringLiteral("%1 %2").arg(heading.isEmpty() ? QStringLiteral("(row)") : squeezed(heading),
                                                text.isEmpty() ? QStringLiteral("(blank)") : text);
        return out.join(QStringLiteral(", "));
    };
    QList<bool> printed(rows.size(), false);
    for (const TableAsPrinted& t : tables) {
        // The entered rows whose headings the table has, and the headings
        // they check.
        QList<int> here;
        QStringList checkedHeadings, keyHeadings;
        for (int e = 0; e < rows.size(); ++e) {
            bool hasAll = true;
            for (const auto& c : rows[e].cells + rows[e].key)
                hasAll = hasAll && columnOf(t, c.first) >= 0;
            if (!hasAll)
                continue;
            here << e;
            for (const auto& c : rows[e].cells)
                if (!checkedHeadings.contains(squeezed(c.first)))
                    checkedHeadings << squeezed(c.first);
            for (const auto& k : rows[e].key)
                if (!keyHeadings.contains(squeezed(k.first)))
                    keyHeadings << (k.first.isEmpty() ? QStringLiteral("(row)") : squeezed(k.first));
        }
        for (int p = 0; p < t.rows.size() && !here.isEmpty(); ++p) {
            const QStringList& cells = t.rows[p];
            auto cell = [&](const QString& heading) { return squeezed(cells.value(columnOf(t, heading))); };
            QList<int> ofKey;
            for (int e : here) {
                bool same = true;
                for (const auto& [heading, text] : rows[e].key)
                    same = same && cell(heading) == squeezed(text);
                if (same)
                    ofKey << e;
            }
            const QString where = t.rowWhere.value(p, t.where);
            if (ofKey.isEmpty()) {
                QStringList stray;
                for (const QString& h : checkedHeadings)
                    if (!cell(h).isEmpty())
                        stray << QStringLiteral("%1 %2").arg(h, cell(h));
                if (!stray.isEmpty())
                    findings << QStringLiteral("%1: %2 on a row of no entered %3 (%4)")
                                    .arg(where, stray.join(QStringLiteral(", ")), keyHeadings.join(u'/'),
                                         QStringList(cells).join(u' ').simplified());
                continue;
            }
            bool matched = false;
            for (int e : ofKey) {
                bool same = true;
                for (const auto& [heading, text] : rows[e].cells)
                    same = same && cell(heading) == squeezed(text);
                if (same) {
                    matched = true;
                    printed[e] = true;
                    break;
                }
            }
            compared += int(rows[ofKey.front()].cells.size());
            if (matched)
                continue;
            QList<QPair<QString, QString>> got;
            for (const auto& c : rows[ofKey.front()].cells)
                got.append({c.first, cell(c.first)});
            findings << QStringLiteral("%1: the row of %2 prints %3, entered %4")
                            .arg(where, shown(rows[ofKey.front()].key), shown(got), shown(rows[ofKey.front()].cells));
        }
    }
    if (everyPrinted)
        for (int e = 0; e < rows.size(); ++e)
            if (!printed[e])
                findings << QStringLiteral("the entered row of %1 (%2) is printed nowhere as entered")
                                .arg(shown(rows[e].key), shown(rows[e].cells));
    if (checked)
        *checked = compared;
    return findings;
}

QStringList checkTickedGroups(const QList<PrintedLine>& lines, const QList<TickedGroup>& groups, int* checked)
{
    static const QRegularExpression aside(QStringLiteral("[\\s\\x{3000}()（）・\\[\\]|｜■]"));
    auto bare = [](QString s) { return s.remove(aside); };
    const QString mark = QStringLiteral("○");
    QStringList findings;
    int n = 0;
    // Where each group's title is printed.
    QList<int> titleAt;
    for (const TickedGroup& g : groups) {
        int at = -1;
        for (int i = 0; i < lines.size() && at < 0; ++i)
            if (bare(lines[i].text).contains(bare(g.title)))
                at = i;
        titleAt << at;
    }
    for (int gi = 0; gi < groups.size(); ++gi) {
        const TickedGroup& g = groups[gi];
        if (titleAt[gi] < 0) {
            findings << QStringLiteral("the group %1 is printed nowhere").arg(g.title);
            continue;
        }
        // The group's lines run to the next title, or to the first line that
        // is neither an item nor "なし" nor a mark.
        int end = int(lines.size());
        for (int t : titleAt)
            if (t > titleAt[gi])
                end = std::min(end, t);
        QList<int> printedAt(g.items.size(), -1);
        bool none = false;
        for (int i = titleAt[gi] + 1; i < end; ++i) {
            const QString text = bare(lines[i].text);
            if (text.isEmpty())
                continue;
            int item = -1;
            for (int k = 0; k < g.items.size(); ++k)
                if (text.contains(bare(g.items[k])) && (item < 0 || bare(g.items[k]).size() > bare(g.items[item]).size()))
                    item = k;
            const bool marked = lines[i].text.contains(mark);
            if (item < 0) {
                if (text.contains(QStringLiteral("なし")) && !marked) {
                    none = true;
                    continue;
                }
                if (marked)
                    findings << QStringLiteral("%1: %2: a mark beside no item: %3").arg(lines[i].where, g.title, lines[i].text.simplified());
                break;
            }
            if (printedAt[item] >= 0)
                findings << QStringLiteral("%1: %2: %3 printed twice").arg(lines[i].where, g.title, g.items[item]);
            printedAt[item] = i;
            ++n;
            if (marked != g.ticked.value(item))
                findings << QStringLiteral("%1: %2: %3 %4 but %5").arg(lines[i].where, g.title, g.items[item],
                                                                          marked ? QStringLiteral("marked ○")
                                                                                 : QStringLiteral("printed without ○"),
                                                                          g.ticked.value(item) ? QStringLiteral("ticked")
                                                                                               : QStringLiteral("not ticked"));
        }
        const bool any = g.ticked.contains(true);
        if (!any && !none)
            findings << QStringLiteral("%1: no item ticked, but no \"なし\" printed").arg(g.title);
        if (any && none)
            findings << QStringLiteral("%1: items ticked, but \"なし\" printed").arg(g.title);
        if (any)
            for (int k = 0; k < g.items.size(); ++k)
                if (printedAt[k] < 0)
                    findings << QStringLiteral("%1: the item %2 is not printed").arg(g.title, g.items[k]);
    }
    if (checked)
        *checked = n;
    return findings;
}

} // namespace testsupport
