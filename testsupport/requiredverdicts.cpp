#include "testsupport/requiredverdicts.h"

#include "platform/docx/docxpackage.h"
#include "platform/docx/docxxml.h"
#include "platform/report/page.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <functional>

namespace testsupport {

namespace {

const QString kNoUse = QStringLiteral("a requirement with no value used on its page");
const QString kNothingWorkedOut = QStringLiteral("a value used on a page that works nothing out");
const QString kChosenSo = QStringLiteral("a choice made so that its limit holds, judged against the value printed after it");

bool hasNumber(const QString& t)
{
    static const QRegularExpression number(QStringLiteral("[0-9０-９]"));
    return number.match(t).hasMatch();
}

// The line without its leading enumeration: "３．", "4.1", "１． ５ ．５",
// "(3)", "（２）", "1)", "①", also inside the brackets of a continued
// heading "（１． ５ ．５ … つづき）". A chapter or item number is no value
// printed.
QString withoutEnumeration(const QString& t)
{
    static const QRegularExpression enumeration(
        QStringLiteral("^\\s*[(（]?\\s*(?:[0-9０-９]+(?:\\s*[.．]\\s*[0-9０-９]+)*\\s*[.．)）]?|[①-⑳])\\s*"));
    return QString(t).remove(enumeration);
}

// A heading names what follows ("３．最大断面力および必要鉄筋量",
// "（3） KTB12.7-6を使用した場合"): an enumeration and no "=".
bool isHeading(const QString& t)
{
    static const QRegularExpression equals(QStringLiteral("[=＝]"));
    return withoutEnumeration(t) != t && !equals.match(t).hasMatch();
}

// A line prints a value when a number stands on it past its leading
// enumeration and outside the designations of bars, steels and tendons
// ("D16", "SS400", "KTB12.7-6"), which name a product, not a value.
bool printsValue(const QString& t)
{
    static const QRegularExpression designation(
        QStringLiteral("[A-Za-zＡ-Ｚａ-ｚ]+[0-9０-９][0-9０-９.．\\-]*"));
    return !isHeading(t) && hasNumber(withoutEnumeration(t).remove(designation));
}

bool isUse(const QString& t)
{
    // "使用限界状態" is the serviceability limit state, not a value used.
    static const QRegularExpression used(QStringLiteral("使用(?!限界)|採用"));
    return printsValue(t) && used.match(t).hasMatch();
}

// A design value over its design capacity against 1.0 ("γi × Md ／ Mud ＝
// 1.00 × 26.41 ／ 64.31 ＝ 0.42 ≦ 1.0"): the requirement of a limit state.
bool isDesignRatio(const QString& t)
{
    static const QRegularExpression ratio(
        QStringLiteral("^[^=＝]*γi\\s*[×・*][^=＝]*[／/][^=＝]*[=＝].*([≦≧<>＜＞])\\s*1(?:\\.0+)?\\s*$"));
    return ratio.match(t.trimmed()).hasMatch();
}

bool isRequirement(const QString& t)
{
    if (!printsValue(t))
        return false;
    // "必要" and "所要" name a requirement; a bound worked out does too:
    // "h1 ≧ SA / (2・t1・τsa) = 3.1".
    static const QRegularExpression required(QStringLiteral("必要|所要"));
    static const QRegularExpression bound(QStringLiteral("^[^=＝]*[≧≦][^=＝]*[=＝]\\s*[-0-9]"));
    // ("18 < λ ≦ 92 より σca = …": the range a formula is taken for.)
    static const QRegularExpression range(QStringLiteral("[<≦＜][^=＝]*[<≦＜][^=＝]*より"));
    if (required.match(t).hasMatch() || (bound.match(t).hasMatch() && !range.match(t).hasMatch()))
        return true;
    // "最大" and "最小" also name the greatest force or moment of a section
    // ("最大曲げモーメント Mmax = 10.5"), which asks for nothing: they name a
    // requirement only when the line also prints the value used beside it.
    static const QRegularExpression extreme(QStringLiteral("最小|最大|\\bmin\\b|\\bmax\\b"));
    return (extreme.match(t).hasMatch() && isUse(t)) || isDesignRatio(t);
}

bool isVerdict(const QString& t)
{
    static const QRegularExpression sign(QStringLiteral("[≦≧<>＜＞]"));
    static const QRegularExpression verdict(QStringLiteral("\\b(OK|OUT|NG)\\b"));
    return sign.match(t).hasMatch() && verdict.match(t).hasMatch();
}

// A value worked out on the line: an operator of arithmetic before "=" and
// a number after it ("t2 = √(6・Mmax / (be・σsa)) = 48.2").
bool worksOut(const QString& t)
{
    static const QRegularExpression formula(QStringLiteral("[×・／/√＋+−][^=＝]*[=＝]\\s*[-0-9]"));
    return formula.match(t).hasMatch();
}

} // namespace

QString RequiredVerdictCounts::summary() const
{
    int excusedAll = 0;
    QStringList why;
    for (auto it = excused.cbegin(); it != excused.cend(); ++it) {
        excusedAll += it.value();
        why << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    }
    return QStringLiteral("lines found %1, with verdict %2, excused %3%4")
        .arg(found)
        .arg(withVerdict)
        .arg(excusedAll)
        .arg(why.isEmpty() ? QString() : QStringLiteral(" (") + why.join(QStringLiteral("; ")) + u')');
}

void RequiredVerdictCounts::add(const RequiredVerdictCounts& o)
{
    found += o.found;
    withVerdict += o.withVerdict;
    for (auto it = o.excused.cbegin(); it != o.excused.cend(); ++it)
        excused[it.key()] += it.value();
}

namespace {

const QRegularExpression& verdictWord()
{
    static const QRegularExpression verdict(QStringLiteral("\\b(OK|OUT|NG)\\b"));
    return verdict;
}

// The verdict a line prints last ("OK", "OUT", "NG"), or none.
QString verdictOf(const QString& t)
{
    QString last;
    for (QRegularExpressionMatchIterator it = verdictWord().globalMatch(t); it.hasNext();)
        last = it.next().captured(1);
    return last;
}

QString plain(QString t)
{
    t.replace(QChar(0xFF5C), u' '); // the cells of a .docx row
    t.replace(QChar(0xFF1D), u'=');
    t.replace(QChar(0x2032), u'\'');
    for (QChar& c : t)
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(char16_t(c.unicode() - 0xFEE0));
    return t.simplified();
}

// The name a requirement or use line gives its value: the symbol before its
// "=" or its comparison ("必要板厚 t' = 12.3", "採用 h1 = 5.0"), else the one
// before its first number ("必要引張鉄筋量 As 295.4 521.2").
QString nameOf(const QString& text)
{
    static const QRegularExpression defined(QStringLiteral(
        "([A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{0370}-\\x{03FF}]*)\\s*(?:=|[≧≦<>＜＞])"));
    static const QRegularExpression valued(QStringLiteral(
        "([A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{0370}-\\x{03FF}]*)\\s+-?[0-9]"));
    const QString t = plain(text);
    QRegularExpressionMatch m = defined.match(t);
    if (!m.hasMatch())
        m = valued.match(t);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The numbers a line prints (its enumeration and designations aside).
QList<double> numbersOf(const QString& text, bool line = true)
{
    static const QRegularExpression number(QStringLiteral("(?<![A-Za-z0-9.'])-?[0-9]+(?:\\.[0-9]+)?(?![0-9])"));
    QList<double> out;
    QString t = plain(line ? withoutEnumeration(text) : text);
    static const QRegularExpression designation(QStringLiteral("[A-Za-z]+[0-9][0-9.\\-]*"));
    t.remove(designation);
    for (QRegularExpressionMatchIterator it = number.globalMatch(t); it.hasNext();)
        out << it.next().captured(0).toDouble();
    return out;
}

// A verdict line that compares the value of a requirement or use line: it
// names the line's symbol ("使用板厚 t ＝ 25 mm ≧ t'　…… OK" for "必要板厚 t' ＝
// 12.3") or prints its value ("As ＝ 380.1 ≧ 380  …  OK" for "必要鉄筋量 As ＝
// 380").
bool comparesIt(const QString& verdictLine, const QString& name, double value, bool valued)
{
    const QString t = plain(verdictLine);
    if (!name.isEmpty()) {
        const QRegularExpression symbol(QStringLiteral("(?<![A-Za-z0-9'\\x{0370}-\\x{03FF}])%1(?![A-Za-z0-9'\\x{0370}-\\x{03FF}])")
                                            .arg(QRegularExpression::escape(name)));
        if (symbol.match(t).hasMatch())
            return true;
    }
    if (valued)
        for (double v : numbersOf(verdictLine))
            if (std::abs(v - value) <= 1e-9 * std::max(1.0, std::abs(value)))
                return true;
    return false;
}

// The bars used a row prints ("D13 4 506.8"): the area of each group.
QList<double> barAreasOf(const QString& row)
{
    static const QRegularExpression bars(QStringLiteral("\\bD[0-9]+\\s+[0-9]+\\s+([0-9]+(?:\\.[0-9]+)?)"));
    QList<double> out;
    for (QRegularExpressionMatchIterator it = bars.globalMatch(plain(row)); it.hasNext();)
        out << it.next().captured(1).toDouble();
    return out;
}

// A summary table's verdict sums the detail checks of its member: a row
// ("横　梁　178.7 … D13 4 506.8 … OK") that says OK while a check of its
// member on the pages after it says OUT or NG is a finding. The member's
// checks are the lines under the headings that name it ("１． ６ 断面の照査
// （横梁）"), up to a heading that names another member; a summary of one
// row sums every check after it. A shear stress of the concrete over its
// allowable value ("τc ＞ τca … OUT") is taken by stirrups where the row
// marks it "※".
QStringList checkSummaryVerdicts(const QList<QList<PrintedLine>>& pages, RequiredVerdictCounts* counts)
{
    QStringList findings;
    struct Row {
        QString name;
        QString text;
        QString where;
        QString verdict;
        bool stirrups = false;
        int page = 0;
    };
    QList<Row> rows;
    // The quantities the summary prints, by the symbols of its headings
    // ("方向 σs (N/mm ²) σc (N/mm ²) τc … 判定").
    QSet<QString> summed;
    static const QRegularExpression symbol(QStringLiteral("[A-Za-z\\x{0370}-\\x{03FF}][A-Za-z0-9']*"));
    for (int p = 0; p < pages.size() && rows.isEmpty(); ++p)
        for (const PrintedLine& l : pages[p]) {
            if (rows.isEmpty() && l.text.contains(QStringLiteral("判定"))) {
                summed.clear();
                for (QRegularExpressionMatchIterator it = symbol.globalMatch(plain(l.text)); it.hasNext();)
                    summed.insert(it.next().captured(0));
            }
            if (barAreasOf(l.text).isEmpty() || verdictOf(l.text).isEmpty() || isVerdict(l.text))
                continue;
            static const QRegularExpression name(QStringLiteral("^\\s*([^0-9０-９]+?)\\s*[0-9０-９]"));
            const QRegularExpressionMatch m = name.match(plain(l.text));
            if (!m.hasMatch())
                continue;
            rows << Row{QString(m.captured(1)).remove(u' ').remove(QChar(0x3000)), l.text.simplified(), l.where,
                        verdictOf(l.text), l.text.contains(QChar(0x203B)), p};
        }
    if (rows.isEmpty())
        return findings;
    // The member each later line is a check of.
    static const QRegularExpression heading(QStringLiteral("^\\s*(?:[(（][0-9０-９]+[)）]|[0-9０-９]+\\s*[.．])"));
    QString member = rows.size() == 1 ? rows.front().name : QString();
    QMap<QString, QStringList> failed;
    for (int p = rows.front().page + 1; p < pages.size(); ++p)
        for (const PrintedLine& l : pages[p]) {
            const QString flat = QString(l.text).remove(u' ').remove(QChar(0x3000));
            if (rows.size() > 1 && heading.match(l.text).hasMatch())
                for (const Row& r : rows)
                    if (flat.contains(r.name))
                        member = r.name;
            // (A check of what the summary does not print, the bearing plate's
            // thickness, is no part of it.)
            const QString v = verdictOf(l.text);
            if (!member.isEmpty() && (v == u"OUT" || v == u"NG") && summed.contains(nameOf(l.text)))
                failed[member] << l.text.simplified();
        }
    for (const Row& r : rows) {
        ++counts->found;
        if (r.verdict != u"OK") {
            ++counts->withVerdict;
            continue;
        }
        QStringList fails;
        for (const QString& f : failed.value(r.name))
            if (!(r.stirrups && f.contains(QStringLiteral("τc"))))
                fails << f;
        if (fails.isEmpty()) {
            ++counts->withVerdict;
            continue;
        }
        findings << QStringLiteral("%1: the summary row \"%2\" says OK while its check says %3: %4")
                        .arg(r.where, r.text, verdictOf(fails.front()), fails.front());
    }
    return findings;
}

} // namespace

QStringList checkRequiredVerdicts(const QList<QList<PrintedLine>>& pages, RequiredVerdictCounts* counts)
{
    QStringList findings;
    RequiredVerdictCounts c;
    for (const QList<PrintedLine>& page : pages) {
        bool use = false, requirement = false, formula = false;
        // The rows of the page that print the bars used and their verdict
        // (the members of a summary table, in print order).
        QList<int> barRows;
        for (int i = 0; i < page.size(); ++i) {
            const QString& t = page[i].text;
            use = use || isUse(t);
            requirement = requirement || isRequirement(t);
            formula = formula || worksOut(t);
            if (!barAreasOf(t).isEmpty() && !verdictOf(t).isEmpty()) {
                barRows << i;
                use = true;
            }
        }
        for (int i = 0; i < page.size(); ++i) {
            const PrintedLine& l = page[i];
            const bool req = isRequirement(l.text);
            const bool used = isUse(l.text);
            if (!req && !used)
                continue;
            ++c.found;
            const QString name = nameOf(l.text);
            const QList<double> values = numbersOf(l.text);
            // Its own verdict: on its line; on the next line where the line
            // prints its comparison ("γi × Md ／ Mud ＝ 0.42 ≦ 1.0", "曲げ耐力の
            // 照査　…　OK"); or a verdict line of the page that compares its
            // value.
            QString own;
            if (isVerdict(l.text)) {
                own = verdictOf(l.text);
            } else if (i + 1 < page.size() && !verdictOf(page[i + 1].text).isEmpty() &&
                       QRegularExpression(QStringLiteral("[≦≧<>＜＞]")).match(l.text).hasMatch() &&
                       !isRequirement(page[i + 1].text) && !isUse(page[i + 1].text)) {
                own = verdictOf(page[i + 1].text);
            } else {
                for (int k = 0; k < page.size() && own.isEmpty(); ++k)
                    if (k != i && isVerdict(page[k].text) &&
                        comparesIt(page[k].text, name, values.isEmpty() ? 0 : values.back(), !values.isEmpty()))
                        own = verdictOf(page[k].text);
            }
            // A design ratio over 1.0 fails whatever its verdict says.
            if (!own.isEmpty() && isDesignRatio(l.text)) {
                static const QRegularExpression over(QStringLiteral("[>＞]\\s*1(?:\\.0+)?\\s*$"));
                const bool fails = over.match(l.text.trimmed()).hasMatch();
                if (fails == (own == u"OK"))
                    findings << QStringLiteral("%1: a design ratio %2 1.0 judged %3: %4")
                                    .arg(l.where, fails ? QStringLiteral("over") : QStringLiteral("within"), own,
                                         l.text.simplified());
            }
            if (!own.isEmpty()) {
                ++c.withVerdict;
                continue;
            }
            // A required amount of a summary table against the bars each
            // member's row uses and that row's verdict: the value of the
            // n-th column against the n-th row.
            const qsizetype at = plain(l.text).indexOf(name + u' ');
            QList<double> columns;
            if (req && !name.isEmpty() && at >= 0 && !barRows.isEmpty()) {
                // (The areas of bars: As of the tension bars, As' of the
                // compression bars.)
                if (name.startsWith(QStringLiteral("As")))
                    columns = numbersOf(plain(l.text).mid(at + name.size()), false);
            }
            if (!columns.isEmpty() && columns.size() == barRows.size()) {
                const int group = name.endsWith(u'\'') ? 1 : 0;
                bool all = true;
                for (int k = 0; k < columns.size(); ++k) {
                    const QString& row = page[barRows[k]].text;
                    const QList<double> areas = barAreasOf(row);
                    if (group >= areas.size()) {
                        all = false;
                        continue;
                    }
                    const QString verdict = verdictOf(row);
                    const bool enough = areas[group] >= columns[k] - 1e-9;
                    if (!enough && verdict == u"OK")
                        findings << QStringLiteral("%1: %2 %3 required, the row \"%4\" uses %5 and says OK")
                                        .arg(l.where, name)
                                        .arg(columns[k])
                                        .arg(row.simplified())
                                        .arg(areas[group]);
                }
                if (all) {
                    ++c.withVerdict;
                    continue;
                }
            }
            // "したがって、lab ≦ 2.0 m となるように、KTB12.7-6を使用する。": the
            // formula check holds the next value of the name to the limit.
            if (l.text.contains(QStringLiteral("となるように"))) {
                ++c.excused[kChosenSo];
            } else if (req && !use) {
                ++c.excused[kNoUse];
            } else if (used && !req && !requirement && !formula) {
                ++c.excused[kNothingWorkedOut];
            } else {
                findings << QStringLiteral("%1: a required value beside the value used with no comparison and "
                                           "verdict of its own: %2")
                                .arg(l.where, l.text.simplified());
            }
        }
    }
    findings << checkSummaryVerdicts(pages, &c);
    if (counts)
        counts->add(c);
    return findings;
}

QList<QList<PrintedLine>> paperPagesOfLines(const QList<::report::Page>& pages)
{
    QList<QList<PrintedLine>> out;
    for (const ::report::Page& p : pages)
        out << pageLines({p});
    // pageLines names every page "page 1" when given one: put the number back.
    for (int i = 0; i < out.size(); ++i)
        for (PrintedLine& l : out[i])
            l.where = QStringLiteral("page %1").arg(i + 1);
    return out;
}

QList<QList<PrintedLine>> docxPagesOfLines(const QByteArray& zipBytes)
{
    // The lines as the formula check reads them, split where the document
    // breaks its pages; the paragraphs and table rows are counted in the
    // same order as docxLines counts them.
    const QList<PrintedLine> lines = docxLines(zipBytes);
    QList<int> pageOf; // by line number - 1
    docx::Package pkg;
    pugi::xml_document doc;
    if (pkg.read(zipBytes) && docx::parseXml(pkg.part(QStringLiteral("word/document.xml")), doc)) {
        int page = 0;
        const auto breaksBefore = [](pugi::xml_node p) {
            return bool(p.child("w:pPr").child("w:pageBreakBefore"));
        };
        const auto breaksInside = [](pugi::xml_node p) {
            for (pugi::xpath_node br : p.select_nodes(".//w:br"))
                if (QString::fromUtf8(br.node().attribute("w:type").value()) == QLatin1String("page"))
                    return true;
            return bool(p.child("w:pPr").child("w:sectPr"));
        };
        std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node parent) {
            for (pugi::xml_node n : parent.children()) {
                const QString name = QString::fromUtf8(n.name());
                if (name == u"w:p") {
                    if (breaksBefore(n))
                        ++page;
                    pageOf << page;
                    if (breaksInside(n))
                        ++page;
                } else if (name == u"w:tbl") {
                    for (pugi::xml_node tr : n.children("w:tr")) {
                        (void)tr;
                        pageOf << page;
                    }
                } else if (name == u"w:sdt" || name == u"w:sdtContent") {
                    walk(n);
                }
            }
        };
        walk(doc.child("w:document").child("w:body"));
    }
    QList<QList<PrintedLine>> out;
    static const QRegularExpression number(QStringLiteral("(\\d+)$"));
    for (const PrintedLine& l : lines) {
        const int n = number.match(l.where).captured(1).toInt();
        const int page = n >= 1 && n <= pageOf.size() ? pageOf[n - 1] : 0;
        while (out.size() <= page)
            out << QList<PrintedLine>();
        out[page] << l;
    }
    return out;
}

} // namespace testsupport
