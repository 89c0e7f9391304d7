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

bool isRequirement(const QString& t)
{
    static const QRegularExpression words(QStringLiteral("必要|所要|最小|最大|\\bmin\\b|\\bmax\\b"));
    // A bound worked out: "h1 ≧ SA / (2・t1・τsa) = 3.1".
    static const QRegularExpression bound(QStringLiteral("^[^=＝]*[≧≦][^=＝]*[=＝]\\s*[-0-9]"));
    return hasNumber(t) && (words.match(t).hasMatch() || bound.match(t).hasMatch());
}

bool isUse(const QString& t)
{
    return hasNumber(t) && (t.contains(QStringLiteral("使用")) || t.contains(QStringLiteral("採用")));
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
