#include "testsupport/requiredverdicts.h"

#include "platform/docx/docxpackage.h"
#include "platform/docx/docxxml.h"
#include "platform/report/page.h"

#include <QRegularExpression>

#include <functional>

namespace testsupport {

namespace {

const QString kNoUse = QStringLiteral("a requirement with no value used on its page");
const QString kNothingWorkedOut = QStringLiteral("a value used on a page that works nothing out");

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

bool isRequirement(const QString& t)
{
    if (!printsValue(t))
        return false;
    // "必要" and "所要" name a requirement; a bound worked out does too:
    // "h1 ≧ SA / (2・t1・τsa) = 3.1".
    static const QRegularExpression required(QStringLiteral("必要|所要"));
    static const QRegularExpression bound(QStringLiteral("^[^=＝]*[≧≦][^=＝]*[=＝]\\s*[-0-9]"));
    if (required.match(t).hasMatch() || bound.match(t).hasMatch())
        return true;
    // "最大" and "最小" also name the greatest force or moment of a section
    // ("最大曲げモーメント Mmax = 10.5"), which asks for nothing: they name a
    // requirement only when the line also prints the value used beside it.
    static const QRegularExpression extreme(QStringLiteral("最小|最大|\\bmin\\b|\\bmax\\b"));
    return extreme.match(t).hasMatch() && isUse(t);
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

QStringList checkRequiredVerdicts(const QList<QList<PrintedLine>>& pages, RequiredVerdictCounts* counts)
{
    QStringList findings;
    RequiredVerdictCounts c;
    for (const QList<PrintedLine>& page : pages) {
        bool verdict = false, use = false, requirement = false, formula = false;
        for (const PrintedLine& l : page) {
            verdict = verdict || isVerdict(l.text);
            use = use || isUse(l.text);
            requirement = requirement || isRequirement(l.text);
            formula = formula || worksOut(l.text);
        }
        for (const PrintedLine& l : page) {
            const bool req = isRequirement(l.text);
            const bool used = isUse(l.text);
            if (!req && !used)
                continue;
            ++c.found;
            if (verdict) {
                ++c.withVerdict;
            } else if (req && !use) {
                ++c.excused[kNoUse];
            } else if (used && !req && !requirement && !formula) {
                ++c.excused[kNothingWorkedOut];
            } else {
                findings << QStringLiteral("%1: a required value beside the value used with no comparison and "
                                           "verdict on its page: %2")
                                .arg(l.where, l.text.simplified());
            }
        }
    }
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
