// The matrix harness fails what a check cannot see: an output with nothing
// printed, a document that cannot be read, a report kind in which no line
// was checked, and every unread formula line; and it counts per kind.

#include "testsupport/reportmatrix.h"

#include "platform/docx/docxpackage.h"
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

// A table as the rows of a page: each text in its column, 2000 wide.
report::Page tableOf(const QList<QStringList>& rows)
{
    report::Page page;
    double top = 1000;
    for (const QStringList& row : rows) {
        for (int c = 0; c < row.size(); ++c) {
            report::PageItem it;
            it.kind = report::PageItem::Text;
            it.box = QRectF(1500 + 2000 * c, top, 1900, 450);
            it.text = row[c];
            page.items << it;
        }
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
              (QStringList{QStringLiteral("formula lines frame paper: checked 1, definitions 1 (with an operator: 0), comparisons not judged 0, values from elsewhere 0, unread 1"),
                           QStringLiteral("verdicts frame paper: lines found 0, with verdict 0, excused 0")}));
    EXPECT_TRUE(mentions(m.findings(), QStringLiteral("unread: page #: アンカー体長の長さ (L2+L3) = 4.10 (m)")))
        << m.findings().join(u'\n').toStdString();
}

// A candidate printed in the list and in the full report of one branch
// prints the same values; both are judged, so both kinds count as checked.
TEST(ReportMatrixHarness, ComparesACandidatePrintedByTwoReports)
{
    const QStringList heading = {QStringLiteral("鉄筋径"), QStringLiteral("本数"), QStringLiteral("曲げ照査"),
                                 QStringLiteral("判定")};
    auto candidate = [&](const QString& ratio) {
        return tableOf({heading, {QStringLiteral("D13"), QStringLiteral("4"), ratio, QStringLiteral("OK")}});
    };
    ReportMatrix m(MatrixCheck::Formulas);
    m.beginBranch(QStringLiteral("same"));
    m.addPages(QStringLiteral("full"), {candidate(QStringLiteral("0.42"))});
    m.addPages(QStringLiteral("list"), {candidate(QStringLiteral("0.42"))});
    m.endBranch();
    EXPECT_TRUE(m.findings().isEmpty()) << m.findings().join(u'\n').toStdString();
    m.beginBranch(QStringLiteral("changed"));
    m.addPages(QStringLiteral("full"), {candidate(QStringLiteral("0.42"))});
    m.addPages(QStringLiteral("list"), {candidate(QStringLiteral("0.47"))});
    m.endBranch();
    // Found as a judged line, and again by the comparison of the two
    // reports' rows.
    const QStringList f = m.findings();
    ASSERT_EQ(f.size(), 2) << f.join(u'\n').toStdString();
    EXPECT_TRUE(mentions(f, QStringLiteral("list paper: table: page #, table #, row # (D13|4): 曲げ照査 0.47, the full paper prints 0.42")))
        << f.join(u'\n').toStdString();
    EXPECT_TRUE(mentions(f, QStringLiteral("list / full: outputs: page #, table #, row # (D13OK): 曲げ照査 0.47, the full prints 0.42")));
}

// The stresses of the candidates of a list against the allowable values
// printed on its first sheet: a stress over its allowable value judged OK is
// a finding; τc is not judged (stirrups may take the shear).
TEST(ReportMatrixHarness, JudgesTheStressesOfAListAgainstTheAllowableValues)
{
    const report::Page first = pageOf({QStringLiteral("許容曲げ圧縮応力度 σca 8.0 (N/mm²)"),
                                       QStringLiteral("鉄筋の許容引張応力度 σsa 180.0 (N/mm²)")});
    const QStringList heading = {QStringLiteral("σs (N/mm²)"), QStringLiteral("σc (N/mm²)"), QStringLiteral("τc (N/mm²)"),
                                 QStringLiteral("鉄筋径"), QStringLiteral("判定")};
    auto list = [&](const QString& sigmaS, const QString& verdict) {
        return tableOf({heading,
                        {QStringLiteral("150.2"), QStringLiteral("6.1"), QStringLiteral("0.45"), QStringLiteral("D13"),
                         QStringLiteral("OK")},
                        {sigmaS, QStringLiteral("5.2"), QStringLiteral("0.30"), QStringLiteral("D16"), verdict}});
    };
    ReportMatrix m(MatrixCheck::Formulas);
    m.beginBranch(QStringLiteral("right"));
    m.addPages(QStringLiteral("list"), {first, list(QStringLiteral("190.4"), QStringLiteral("OUT"))});
    m.endBranch();
    EXPECT_TRUE(m.findings().isEmpty()) << m.findings().join(u'\n').toStdString();
    EXPECT_EQ(m.countLines().join(u'\n'), QStringLiteral("formula lines list paper: checked 0, definitions 0 (with an operator: 0), comparisons not judged 0, values from elsewhere 0, unread 0\n"
                                                           "tables list paper: tables 1, rows 2, totals 0, unread 0\n"
                                                           "verdicts list paper: lines found 0, with verdict 0, excused 0"));
    m.beginBranch(QStringLiteral("wrong verdict"));
    m.addPages(QStringLiteral("list"), {first, list(QStringLiteral("190.4"), QStringLiteral("OK"))});
    m.endBranch();
    const QStringList f = m.findings();
    ASSERT_EQ(f.size(), 1) << f.join(u'\n').toStdString();
    EXPECT_TRUE(f[0].contains(QStringLiteral("(D16): σs 190.4 > σsa 180 but the line says OK"))) << f[0].toStdString();
}

// The layout check counts per kind on paper and in the document alike, and
// the findings of both fail the matrix.
TEST(ReportMatrixHarness, CountsTheLayoutOfEachKindOnPaperAndAsADocument)
{
    auto docx = [](const QString& text) {
        docx::Package pkg;
        pkg.setPart(QStringLiteral("word/document.xml"),
                    QStringLiteral("<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                   "<w:body><w:p><w:r><w:t>%1</w:t></w:r></w:p></w:body></w:document>")
                        .arg(text)
                        .toUtf8());
        return pkg.write();
    };
    ReportMatrix m(MatrixCheck::Layout);
    m.beginBranch(QStringLiteral("frame"));
    m.addPages(QStringLiteral("frame"), {pageOf({QStringLiteral("縦梁　b ＝ 300　d ＝ 240 (mm)")})});
    m.addDocx(QStringLiteral("frame"), docx(QStringLiteral("縦梁　b ＝300d ＝240（mm）")));
    m.endBranch();
    EXPECT_EQ(m.countLines(), (QStringList{QStringLiteral("layout frame paper: 1 pages, 1 texts"),
                                           QStringLiteral("layout frame docx: 1 documents, 1 paragraphs; skipped: 1 "
                                                          "documents without a page set-up (A4 with 1 inch margins taken)")}));
    const QStringList f = m.findings();
    ASSERT_EQ(f.size(), 1) << f.join(u'\n').toStdString();
    EXPECT_TRUE(f[0].contains(QStringLiteral("frame docx: paragraph #: \"縦梁 b ＝300d ＝240（mm）\" runs a number into what follows "
                                             "it: \"300d\"")))
        << f[0].toStdString();
}

// A report that prints no table is compared paper against .docx line by
// line: a value the document prints otherwise, or a line it leaves out, is
// a finding; a kind whose comparison reads nothing fails.
TEST(ReportMatrixHarness, ComparesAReportWithoutTablesLineByLine)
{
    auto docx = [](const QStringList& paragraphs) {
        QString body;
        for (const QString& p : paragraphs)
            body += QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">%1</w:t></w:r></w:p>").arg(p);
        docx::Package pkg;
        pkg.setPart(QStringLiteral("word/document.xml"),
                    QStringLiteral("<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                   "<w:body>%1</w:body></w:document>")
                        .arg(body)
                        .toUtf8());
        return pkg.write();
    };
    const QStringList paper = {QStringLiteral("１． ６ ．２ 曲げおよびせん断"),
                               QStringLiteral("曲げ応力度　σ = Mxmax × 10 6  / Zx =  48.55  × 10 6  /  1350000"),
                               QStringLiteral("　=  36.0  N/mm²　 ＜ 　σsa =  140.0  N/mm²　…　 OK"),
                               QStringLiteral("突出長 X =  30.0  mm　　bes =  120.0  mm"),
                               QStringLiteral("鋼材のアンカー設計計算 － 4 －")};
    auto run = [&](const QStringList& document) {
        ReportMatrix m(MatrixCheck::Formulas);
        m.beginBranch(QStringLiteral("steel"));
        m.addPages(QStringLiteral("steel"), {pageOf(paper)});
        m.addDocx(QStringLiteral("steel"), docx(document));
        m.endBranch();
        return m;
    };
    // The same report, each back-end spelling its powers, signs and
    // headings its own way, and one line set apart into two.
    const QStringList same = {QStringLiteral("1.6.2 曲げおよびせん断"),
                              QStringLiteral("曲げ応力度　σ = Mxmax × 10^6 / Zx = 48.55 × 10^6 / 1350000"),
                              QStringLiteral("　= 36.0 N/mm²　&lt;　σsa = 140.0 N/mm²　…　OK"),
                              QStringLiteral("突出長 X = 30.0 mm"), QStringLiteral("bes = 120.0 mm")};
    const ReportMatrix right = run(same);
    EXPECT_TRUE(right.findings().isEmpty()) << right.findings().join(u'\n').toStdString();
    EXPECT_TRUE(right.countLines().contains(QStringLiteral("outputs steel paper / docx: rows 3, cells 9, unmatched 0")))
        << right.countLines().join(u'\n').toStdString();

    // The planted faults, which the matrix passed while it compared tables
    // only: an allowable stress printed otherwise (the check still holds),
    // and a line the document leaves out.
    QStringList changed = same;
    changed[2] = QStringLiteral("　= 36.0 N/mm²　&lt;　σsa = 160.0 N/mm²　…　OK");
    const QStringList f = run(changed).findings();
    ASSERT_EQ(f.size(), 1) << f.join(u'\n').toStdString();
    EXPECT_TRUE(f[0].contains(QStringLiteral("docx prints 160.0, the paper 140.0"))) << f[0].toStdString();
    const QStringList lost = run(same.mid(0, 3)).findings();
    ASSERT_EQ(lost.size(), 1) << lost.join(u'\n').toStdString();
    EXPECT_TRUE(lost[0].contains(QStringLiteral("(突出長 X = 30.0 mm bes = 120.0 mm): a line the paper prints and the docx does not")))
        << lost[0].toStdString();

    // A document whose lines print no number: nothing compared, a finding.
    const QStringList empty = run({QStringLiteral("曲げおよびせん断")}).findings();
    EXPECT_TRUE(mentions(empty, QStringLiteral("steel paper / docx: the comparison read nothing"))) << empty.join(u'\n').toStdString();
}

} // namespace
} // namespace testsupport
