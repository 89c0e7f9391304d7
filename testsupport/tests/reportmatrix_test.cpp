// The matrix harness fails what a check cannot see: an output with nothing
// printed, a document that cannot be read, a report kind in which no line
// was checked, and every unread formula line; and it counts per kind.

#include "testsupport/reportmatrix.h"

#include "platform/report/page.h"
#include "testsupport/qstringprint.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

report::Page pageOf(const QStringList& lines)
{
    report::Page page;
    double top = 1000;
    for (const QString& l : lines) {
        report::PageItem it;
        it.kind = report::PageItem::Text;
        it.box = QRectF(2000, top, 12000, 450);
        it.text = l;
        page.items << it;
        top += 600;
    }
    return page;
}

bool mentions(const QStringList& findings, const QString& what)
{
    return std::any_of(findings.cbegin(), findings.cend(), [&](const QString& f) { return f.contains(what); });
}

TEST(ReportMatrixHarness, FailsWhatItCannotSee)
{
    ReportMatrix m(MatrixCheck::Formulas);
    m.beginBranch(QStringLiteral("empty"));
    m.addPages(QStringLiteral("report"), {report::Page()});
    m.addDocx(QStringLiteral("report"), std::nullopt);
    m.addDocx(QStringLiteral("list"), QByteArray("not a zip"));
    m.endBranch();
    m.beginBranch(QStringLiteral("definitions only"));
    m.addPages(QStringLiteral("conditions"), {pageOf({QStringLiteral("Td ＝ 300.0 (kN)")})});
    m.endBranch();
    const QStringList f = m.findings();
    EXPECT_TRUE(mentions(f, QStringLiteral("report paper: nothing printed"))) << f.join(u'\n').toStdString();
    EXPECT_TRUE(mentions(f, QStringLiteral("report docx: no document saved")));
    EXPECT_TRUE(mentions(f, QStringLiteral("list docx: unreadable or empty document")));
    EXPECT_TRUE(mentions(f, QStringLiteral("conditions paper: no formula line or table checked")));
}

TEST(ReportMatrixHarness, CountsEachKindAndFailsUnreadLines)
{
    ReportMatrix m(MatrixCheck::Formulas);
    m.beginBranch(QStringLiteral("one"));
    m.addPages(QStringLiteral("frame"), {pageOf({QStringLiteral("w ＝ 102.63 （kN/m）　ℓ ＝ 2.50 （m）"),
                                                  QStringLiteral("Mmax ＝ 3／28 × w × ℓ² ＝ 68.73 （kN・m）"),
                                                  QStringLiteral("アンカー体長の長さ (L2+L3) = 4.10 (m)")})});
    m.endBranch();
    EXPECT_EQ(m.countLines(),
              QStringList{QStringLiteral("formula lines frame paper: checked 1, definitions 1, unread 1")});
    EXPECT_TRUE(mentions(m.findings(), QStringLiteral("unread: page #: アンカー体長の長さ (L2+L3) = 4.10 (m)")))
        << m.findings().join(u'\n').toStdString();
}

} // namespace
} // namespace testsupport
