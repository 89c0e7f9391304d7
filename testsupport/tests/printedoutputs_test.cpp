// Two outputs of one branch print the same numbers: the paper and the .docx
// of a report cell by cell, and the list and the full report by the names of
// their rows. Each fault below passes the table arithmetic (the swapped
// quantity and price give the same amount) and the judged lines (no verdict
// column): only the comparison of the outputs finds it.

#include "testsupport/printedoutputs.h"
#include "testsupport/reportmatrix.h"

#include "platform/docx/docxpackage.h"
#include "platform/report/page.h"
#include "testsupport/qstringprint.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

using Rows = QList<QStringList>;

QStringList utf8(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// On paper: each text in its column, 2000 wide, rows 600 apart.
report::Page onPaper(const Rows& rows)
{
    report::Page page;
    double top = 1000;
    for (const QStringList& row : rows) {
        for (int c = 0; c < row.size(); ++c) {
            if (row[c].isEmpty())
                continue;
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

// As a document: one table each, its first row the heading.
QByteArray asDocx(const QList<Rows>& tables)
{
    QString x;
    for (const Rows& rows : tables) {
        x += QStringLiteral("<w:tbl>");
        for (int r = 0; r < rows.size(); ++r) {
            x += r == 0 ? QStringLiteral("<w:tr><w:trPr><w:tblHeader/></w:trPr>") : QStringLiteral("<w:tr>");
            for (const QString& s : rows[r])
                x += QStringLiteral("<w:tc><w:p><w:r><w:t>%1</w:t></w:r></w:p></w:tc>").arg(s.toHtmlEscaped());
            x += QStringLiteral("</w:tr>");
        }
        x += QStringLiteral("</w:tbl><w:p/>");
    }
    docx::Package pkg;
    pkg.setPart(QStringLiteral("word/document.xml"),
                (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                "<w:body>") +
                 x + QStringLiteral("</w:body></w:document>"))
                    .toUtf8());
    return pkg.write();
}

QByteArray asDocx(const Rows& rows)
{
    return asDocx(QList<Rows>{rows});
}

// A breakdown of an estimate: quantity × unit price = amount.
Rows breakdown()
{
    return {utf8({"名称", "単位", "数量", "単価", "金額"}),
            utf8({"削孔工", "m", "125.0", "8,400", "1,050,000"}),
            utf8({"グラウト注入工", "本", "10", "12,500", "125,000"}),
            utf8({"アンカー緊張定着工", "本", "10", "21,000", "210,000"})};
}

QStringList branchFindings(const Rows& paper, const Rows& docx)
{
    ReportMatrix m(MatrixCheck::Formulas);
    m.beginBranch(QStringLiteral("one"));
    m.addPages(QStringLiteral("cost"), {onPaper(paper)});
    m.addDocx(QStringLiteral("cost"), asDocx(docx));
    m.endBranch();
    return m.findings();
}

TEST(PrintedOutputsCheck, ThePaperAndTheDocumentOfAReportPrintTheSameRows)
{
    ReportMatrix right(MatrixCheck::Formulas);
    right.beginBranch(QStringLiteral("one"));
    right.addPages(QStringLiteral("cost"), {onPaper(breakdown())});
    right.addDocx(QStringLiteral("cost"), asDocx(breakdown()));
    right.endBranch();
    EXPECT_TRUE(right.findings().isEmpty()) << right.findings().join(u'\n').toStdString();
    EXPECT_TRUE(right.countLines().contains(QStringLiteral("outputs cost paper / docx: rows 3, cells 9, unmatched 0")))
        << right.countLines().join(u'\n').toStdString();

    struct Fault {
        const char* what;
        std::function<void(Rows&)> plant;
        int count;
        const char* found;
    };
    const QList<Fault> faults = {
        // Twice the quantity at half the price: the amount still holds.
        {"cells of the document printed otherwise",
         [](Rows& r) {
             r[1][2] = QStringLiteral("250.0");
             r[1][3] = QStringLiteral("4,200");
         },
         2, "docx table #, row # (削孔工m): 数量: the paper prints 125.0 (page #, table #, row #), the docx 250.0"},
        // Quantity and price swapped: the amount still holds.
        {"two columns swapped", [](Rows& r) { std::swap(r[2][2], r[2][3]); }, 2,
         "(グラウト注入工本): 数量: the paper prints 10 (page #, table #, row #), the docx 12,500"},
        {"a row left out of the document", [](Rows& r) { r.removeAt(2); }, 1,
         "page #, table #, row # (グラウト注入工本) paper: not printed by the docx (after 削孔工m: 10 12,500 125,000)"},
    };
    for (const Fault& f : faults) {
        Rows docx = breakdown();
        f.plant(docx);
        const QStringList found = branchFindings(breakdown(), docx);
        ASSERT_EQ(found.size(), f.count) << f.what << ":\n" << found.join(u'\n').toStdString();
        EXPECT_TRUE(found[0].contains(QString::fromUtf8(f.found))) << f.what << ": " << found[0].toStdString();
    }
}

// A table laid out otherwise by the document (other columns, the name of
// the line in other cells) is paired by its rows' numbers, and its columns
// by their headings.
TEST(PrintedOutputsCheck, PairsTheRowsOfATableLaidOutOtherwiseByTheirNumbers)
{
    const Rows paper = {utf8({"No.", "鋼材", "段数", "Td(kN/本)", "アンカー長(m)", "工費(千円)"}),
                        utf8({"1", "F70TA", "3", "250.5", "27.75", "3,616"}),
                        utf8({"2", "F100TA", "4", "287.8", "39.50", "4,091"})};
    auto document = [](const char* td, const char* cost, const char* length) {
        return Rows{utf8({"パターンNo.", "段数", "鋼材", "設計アンカー力Td(kN/本)", "合計金額(千円)", "アンカー長L(m)"}),
                    utf8({"1", "3", "F70TA 300×300", "250.5", "3,616", "27.75"}),
                    utf8({"2", "4", "F100TA 300×300", td, cost, length})};
    };
    QList<ComparedRow> a = comparedRows(readPageTables({onPaper(paper)}));
    auto compare = [&](const Rows& docx) {
        OutputComparison c;
        compareSameReport(a, QStringLiteral("paper"), comparedRows(readDocxTables(asDocx(docx))), QStringLiteral("docx"),
                          c);
        return c;
    };
    const OutputComparison right = compare(document("287.8", "4,091", "39.5"));
    EXPECT_TRUE(right.findings.isEmpty()) << right.findings.join(u'\n').toStdString();
    EXPECT_EQ(right.rows, 2);
    EXPECT_TRUE(right.unmatched.isEmpty()) << right.unmatched.join(u'\n').toStdString();

    // Each column is paired by its heading ("工費" and "合計金額", "アンカー
    // 長" and "アンカー長L"), so the numbers of a row are not a bag: two
    // swapped within the row, or one printed with a digit lost, are found.
    struct Fault {
        const char* what;
        Rows docx;
        const char* found;
    };
    const QList<Fault> faults = {
        {"a cost printed otherwise", document("287.8", "4,019", "39.50"),
         "(F100TA300300): 工費千円: the paper prints 4,091 (page 1, table 1, row 2), the docx 4,019 under 合計金額千円"},
        {"the cost and the length swapped", document("287.8", "39.50", "4,091"),
         "(F100TA300300): アンカー長m: the paper prints 39.50 (page 1, table 1, row 2), the docx 4,091 under アンカー長Lm"},
        {"a force with its decimal lost", document("288", "4,091", "39.50"),
         "(F100TA300300): TdkN本: the paper prints 287.8 (page 1, table 1, row 2), the docx 288 under "
         "設計アンカー力TdkN本"},
    };
    for (const Fault& f : faults) {
        const OutputComparison wrong = compare(f.docx);
        ASSERT_FALSE(wrong.findings.isEmpty()) << f.what;
        EXPECT_TRUE(wrong.findings[0].contains(QString::fromUtf8(f.found))) << f.what << ":\n"
                                                                             << wrong.findings.join(u'\n').toStdString();
    }

    // A row with no name of one value (its name printed where the reader
    // does not take it for the row's) is paired in its place, under its
    // heading: the row after the one its previous row is paired with.
    ComparedRow named;
    named.table = 0;
    named.where = QStringLiteral("page 2, table 1, row 1");
    named.headings = utf8({"終局限界状態", "使用限界状態"});
    named.numbers = QStringList{QStringLiteral("1.30"), QStringLiteral("1.00")};
    ComparedRow unnamed = named;
    unnamed.where = QStringLiteral("page 2, table 1, row 2");
    unnamed.headings = utf8({"終局限界状態"});
    unnamed.numbers = QStringList{QStringLiteral("1.00")};
    auto docxRow = [](const char* name, QStringList headings, QStringList numbers, int row) {
        ComparedRow r;
        r.where = QStringLiteral("docx table 6, row %1").arg(row);
        r.name = QString::fromUtf8(name);
        r.headings = headings;
        r.numbers = numbers;
        return r;
    };
    auto factors = [&](const char* steel) {
        return QList<ComparedRow>{
            docxRow("材料係数γcコンクリート", named.headings, named.numbers, 2),
            docxRow("材料係数γs鉄筋", unnamed.headings, {QString::fromUtf8(steel)}, 3)};
    };
    const QList<PrintedLine> lines = {{QStringLiteral("docx paragraph 40"), QString::fromUtf8("荷重係数 γf 1.00")}};
    OutputComparison inPlace;
    compareSameReport({named, unnamed}, QStringLiteral("paper"), factors("1.00"), QStringLiteral("docx"), inPlace, {},
                      lines);
    EXPECT_TRUE(inPlace.findings.isEmpty() && inPlace.unmatched.isEmpty())
        << (inPlace.findings + inPlace.unmatched).join(u'\n').toStdString();
    EXPECT_EQ(inPlace.rows, 2);
    OutputComparison otherFactor;
    compareSameReport({named, unnamed}, QStringLiteral("paper"), factors("1.05"), QStringLiteral("docx"), otherFactor, {},
                      lines);
    ASSERT_EQ(otherFactor.findings.size(), 1) << (otherFactor.findings + otherFactor.unmatched).join(u'\n').toStdString();
    EXPECT_TRUE(otherFactor.findings[0].contains(QString::fromUtf8("(材料係数γs鉄筋): 終局限界状態: the paper prints 1.00")))
        << otherFactor.findings[0].toStdString();
}

// The sections of the beams: the paper prints the members as rows (their
// names under no heading, so only "ℓ1" of a row is read), the beam length
// in a column beside the sections; the document prints the lengths in a
// table of their own and the sections transposed, the members as columns.
// Every cell is compared with the one it stands for; without the
// transposition the rows share too few numbers to pair and a cell printed
// otherwise went unseen.
TEST(PrintedOutputsCheck, PairsATableTheDocumentPrintsTransposedCellByCell)
{
    const Rows paper = {utf8({"", "梁長 (m)", "梁高　h (mm)", "梁幅　b (mm)", "有効高　d (mm)"}),
                        utf8({"縦　梁", "ℓ1 1.00", "500", "400", "420"}),
                        utf8({"横　梁", "ℓ2 1.20", "450", "350", "370"})};
    auto document = [] {
        return QList<Rows>{{utf8({"", "梁長 (m)"}), utf8({"縦　梁　ℓ1", "1.00"}), utf8({"横　梁　ℓ2", "1.20"})},
                           {utf8({"", "縦　梁", "横　梁"}), utf8({"梁高　h", "500", "450"}),
                            utf8({"梁幅　b", "400", "350"}), utf8({"有効高　d", "420", "370"})}};
    };
    auto run = [&](const QList<Rows>& docx) {
        ReportMatrix m(MatrixCheck::Formulas);
        m.beginBranch(QStringLiteral("one"));
        m.addPages(QStringLiteral("list"), {onPaper(paper)});
        m.addDocx(QStringLiteral("list"), asDocx(docx));
        m.endBranch();
        return m;
    };
    const ReportMatrix right = run(document());
    EXPECT_TRUE(right.findings().isEmpty()) << right.findings().join(u'\n').toStdString();
    EXPECT_TRUE(right.countLines().contains(QStringLiteral("outputs list paper / docx: rows 7, cells 8, unmatched 0")))
        << right.countLines().join(u'\n').toStdString();

    struct Fault {
        const char* what;
        std::function<void(QList<Rows>&)> plant;
        const char* found;
    };
    const QList<Fault> faults = {
        {"a cell of the transposed table", [](QList<Rows>& d) { d[1][2][2] = QStringLiteral("305"); },
         "page #, table #, row # (l2): 梁幅bmm: the paper prints 350, the docx prints it transposed: docx table #, "
         "row # (梁幅b): 横梁: 305"},
        {"two members swapped", [](QList<Rows>& d) { std::swap(d[1][1][1], d[1][1][2]); },
         "page #, table #, row # (l1): 梁高hmm: the paper prints 500, the docx prints it transposed: docx table #, "
         "row # (梁高h): 縦梁: 450"},
        {"the length in a table of its own", [](QList<Rows>& d) { d[0][2][1] = QStringLiteral("1.25"); },
         "page #, table #, row # (l2): 梁長m: the paper prints 1.20, the docx 1.25 (docx table #, row #)"},
    };
    for (const Fault& f : faults) {
        QList<Rows> docx = document();
        f.plant(docx);
        const QStringList found = run(docx).findings();
        ASSERT_FALSE(found.isEmpty()) << f.what;
        EXPECT_TRUE(found[0].contains(QString::fromUtf8(f.found))) << f.what << ":\n" << found.join(u'\n').toStdString();
    }
}

// A name cell spanning several lines on paper makes one row of them, its
// numbers read column by column; the document prints the lines apart. The
// lines whose names make the row's name pair it, and a number of theirs the
// row does not print is a finding.
TEST(PrintedOutputsCheck, PairsARowThePaperReadsOverLinesTheDocumentPrintsApart)
{
    ComparedRow spanning;
    spanning.where = QStringLiteral("page 1, table 1, row 1");
    spanning.name = QString::fromUtf8("岩盤硬岩軟岩");
    spanning.numbers = QStringList{QStringLiteral("15.00"), QStringLiteral("10.00"), QStringLiteral("25.00"),
                                   QStringLiteral("15.00")};
    spanning.headings = QStringList(4, QString());
    auto document = [](const char* upper) {
        return QList<PrintedLine>{{QStringLiteral("docx table row 2"), QString::fromUtf8("地盤の種類 ｜ 極限周面摩擦抵抗")},
                                  {QStringLiteral("docx table row 3"), QString::fromUtf8("岩盤 ｜ 硬岩 ｜ 15.00 ～ 25.00")},
                                  {QStringLiteral("docx table row 4"),
                                   QString::fromUtf8(" ｜ 軟岩 ｜ 10.00 ～ ") + QString::fromUtf8(upper)}};
    };
    OutputComparison right;
    compareSameReport({spanning}, QStringLiteral("paper"), {}, QStringLiteral("docx"), right, {}, document("15.00"));
    EXPECT_TRUE(right.findings.isEmpty()) << right.findings.join(u'\n').toStdString();
    EXPECT_TRUE(right.unmatched.isEmpty()) << right.unmatched.join(u'\n').toStdString();
    EXPECT_EQ(right.rows, 1);
    EXPECT_EQ(right.cells, 4);

    OutputComparison wrong;
    compareSameReport({spanning}, QStringLiteral("paper"), {}, QStringLiteral("docx"), wrong, {}, document("16.00"));
    ASSERT_EQ(wrong.findings.size(), 1) << wrong.findings.join(u'\n').toStdString();
    EXPECT_TRUE(wrong.findings[0].contains(QStringLiteral("the docx prints it over its lines docx table row 3 to docx "
                                                          "table row 4 as 15.00 25.00 10.00 16.00")))
        << wrong.findings[0].toStdString();
}

// A formula block the paper reads as a table and the document prints as a
// paragraph: the paragraph's name is its text but its numbers (the index of
// a symbol, "ℓ1", being a part of the name, and the script ℓ the plain l).
TEST(PrintedOutputsCheck, PairsARowWithTheParagraphPrintingItsNameBetweenItsNumbers)
{
    auto row = [](const char* name, QStringList numbers) {
        ComparedRow r;
        r.where = QStringLiteral("page 6, table 1, row 1");
        r.name = QString::fromUtf8(name);
        r.headings = QStringList(numbers.size(), QString());
        r.numbers = numbers;
        return r;
    };
    const QList<ComparedRow> paper = {
        row("縦梁l1上下n", {QStringLiteral("2.00"), QStringLiteral("0.50"), QStringLiteral("0.50"), QStringLiteral("1")}),
        row("φmmσsa", {QStringLiteral("12.7"), QStringLiteral("180.0")})};
    auto document = [](const char* lower, const char* phi) {
        return QList<PrintedLine>{
            {QStringLiteral("docx paragraph 101"),
             QString::fromUtf8("縦梁：ℓ1 ＝2.00上0.50下%1　n ＝1").arg(QString::fromUtf8(lower))},
            {QStringLiteral("docx paragraph 240"),
             QString::fromUtf8("φ ＝%1mm　σsa ＝180.0　τoa ＝1.60(N/mm²)").arg(QString::fromUtf8(phi))}};
    };
    OutputComparison right;
    compareSameReport(paper, QStringLiteral("paper"), {}, QStringLiteral("docx"), right, {}, document("0.50", "12.7"));
    EXPECT_TRUE(right.findings.isEmpty()) << right.findings.join(u'\n').toStdString();
    EXPECT_TRUE(right.unmatched.isEmpty()) << right.unmatched.join(u'\n').toStdString();
    EXPECT_EQ(right.rows, 2);

    // A digit of the name the paragraph reads as a number ("(4β)").
    OutputComparison moment;
    compareSameReport({row("Mmaxp4βkNm", {QStringLiteral("85.31")})}, QStringLiteral("paper"), {},
                      QStringLiteral("docx"), moment, {},
                      {{QStringLiteral("docx paragraph 120"), QString::fromUtf8("Mmax ＝ p ／ (4β) ＝85.31(kN･m)")}});
    EXPECT_TRUE(moment.unmatched.isEmpty()) << moment.unmatched.join(u'\n').toStdString();
    EXPECT_EQ(moment.cells, 1);

    // The formula of a value in brackets after it, which the paper prints
    // in a note under the table.
    auto subgrade = [&](const char* k) {
        OutputComparison c;
        compareSameReport({row("地盤反力係数kNcm", {QString::fromUtf8(k)})}, QStringLiteral("paper"), {},
                          QStringLiteral("docx"), c, {},
                          {{QStringLiteral("docx paragraph 134"),
                            QString::fromUtf8("地盤反力係数 k ＝ 684.40 [= 253.95・Ln(qu)+508.38] (N/cm³)")}});
        return c;
    };
    const OutputComparison bracket = subgrade("684.40");
    EXPECT_TRUE(bracket.unmatched.isEmpty() && bracket.findings.isEmpty())
        << (bracket.unmatched + bracket.findings).join(u'\n').toStdString();
    EXPECT_EQ(bracket.cells, 1);
    const OutputComparison otherK = subgrade("648.40");
    ASSERT_EQ(otherK.findings.size(), 1) << (otherK.unmatched + otherK.findings).join(u'\n').toStdString();
    EXPECT_TRUE(otherK.findings[0].contains(QStringLiteral("prints 648.40; the docx prints the line with other numbers "
                                                           "(docx paragraph 134: 684.40)")))
        << otherK.findings[0].toStdString();

    OutputComparison wrong;
    compareSameReport(paper, QStringLiteral("paper"), {}, QStringLiteral("docx"), wrong, {}, document("0.60", "13.7"));
    ASSERT_EQ(wrong.findings.size(), 2) << wrong.findings.join(u'\n').toStdString();
    EXPECT_TRUE(wrong.findings[0].contains(QString::fromUtf8("(縦梁l1上下n) paper: prints 2.00 0.50 0.50 1; the docx "
                                                             "prints the line with other numbers (docx paragraph 101: "
                                                             "2.00 0.50 0.60 1)")))
        << wrong.findings[0].toStdString();
    EXPECT_TRUE(wrong.findings[1].contains(QString::fromUtf8("(φmmσsa) paper: prints 12.7 180.0; the docx prints the "
                                                             "line with other numbers (docx paragraph 240: 13.7 180.0 1.60)")))
        << wrong.findings[1].toStdString();
}

// A row the other output prints as a line is paired with the line of its
// name: a line of another name that happens to print the same number is
// another value ("材料係数 γs ＝ 1.00" is not the bond stress τb).
TEST(PrintedOutputsCheck, PairsARowWithTheLineOfItsNameNotOfItsNumbers)
{
    ComparedRow bond;
    bond.where = QStringLiteral("page 2, table 1, row 4");
    bond.name = QString::fromUtf8("テンドンの許容付着応力度τbNmm");
    bond.headings = QStringList{QString()};
    bond.numbers = QStringList{QStringLiteral("1.00")};
    auto document = [](const char* tau) {
        return QList<PrintedLine>{
            {QStringLiteral("docx paragraph 12"), QString::fromUtf8("材料係数 γs ＝ 1.00")},
            {QStringLiteral("docx paragraph 31"),
             QString::fromUtf8("テンドンの許容付着応力度 τb ＝ %1 (N/mm²)").arg(QString::fromUtf8(tau))}};
    };
    OutputComparison right;
    compareSameReport({bond}, QStringLiteral("paper"), {}, QStringLiteral("docx"), right, {}, document("1.00"));
    EXPECT_TRUE(right.findings.isEmpty() && right.unmatched.isEmpty())
        << (right.findings + right.unmatched).join(u'\n').toStdString();
    EXPECT_EQ(right.cells, 1);

    OutputComparison wrong;
    compareSameReport({bond}, QStringLiteral("paper"), {}, QStringLiteral("docx"), wrong, {}, document("1.20"));
    ASSERT_EQ(wrong.findings.size(), 1) << (wrong.findings + wrong.unmatched).join(u'\n').toStdString();
    EXPECT_TRUE(wrong.findings[0].contains(QStringLiteral("prints 1.00; the docx prints the line with other numbers "
                                                          "(docx paragraph 31: 1.20)")))
        << wrong.findings[0].toStdString();
}

// A row of values under their headings, with no name, that the other
// prints as labelled values on its lines: each number after its heading.
TEST(PrintedOutputsCheck, PairsAnUnnamedRowWithTheLabelledValuesTheOtherPrints)
{
    ComparedRow pattern;
    pattern.where = QStringLiteral("docx table 1, row 2");
    pattern.headings = utf8({"アンカー水平間隔m", "縦間隔m", "設計アンカー力kN本"});
    pattern.numbers = QStringList{QStringLiteral("2.50"), QStringLiteral("3.00"), QStringLiteral("400.0")};
    auto paper = [](const char* force) {
        return QList<PrintedLine>{
            {QStringLiteral("page 1"),
             QString::fromUtf8("アンカー水平間隔 (m) 2.50 設計アンカー力 (kN/本) %1").arg(QString::fromUtf8(force))},
            {QStringLiteral("page 1"), QString::fromUtf8("縦間隔 (m) 3.00 アンカー傾角 (°) 30.0")}};
    };
    OutputComparison right;
    compareSameReport({}, QStringLiteral("paper"), {pattern}, QStringLiteral("docx"), right, paper("400.0"), {});
    EXPECT_TRUE(right.findings.isEmpty()) << right.findings.join(u'\n').toStdString();
    EXPECT_TRUE(right.unmatched.isEmpty()) << right.unmatched.join(u'\n').toStdString();
    EXPECT_EQ(right.cells, 3);

    // The operands of a formula the paper reads as a row with no name: a
    // run of the numbers of the document's line.
    ComparedRow operands;
    operands.where = QStringLiteral("page 5, table 1, row 1");
    operands.numbers = QStringList{QStringLiteral("2.00"), QStringLiteral("0.400"), QStringLiteral("2.50"),
                                   QStringLiteral("0.400"), QStringLiteral("0.400")};
    operands.headings = QStringList(5, QString());
    OutputComparison formula;
    compareSameReport({operands}, QStringLiteral("paper"), {}, QStringLiteral("docx"), formula, {},
                      {{QStringLiteral("docx paragraph 92"), QString::fromUtf8("＝2.00×0.400＋2.50×0.400−0.400×0.400＝1.64m²")}});
    EXPECT_TRUE(formula.unmatched.isEmpty()) << formula.unmatched.join(u'\n').toStdString();
    EXPECT_EQ(formula.cells, 5);

    OutputComparison wrong;
    compareSameReport({}, QStringLiteral("paper"), {pattern}, QStringLiteral("docx"), wrong, paper("410.0"), {});
    ASSERT_EQ(wrong.findings.size(), 1) << wrong.findings.join(u'\n').toStdString();
    EXPECT_TRUE(wrong.findings[0].contains(QString::fromUtf8("設計アンカー力kN本 400.0 (the paper 4100)")))
        << wrong.findings[0].toStdString();
}

// The list and the full report of one calculation: a row named once in
// each prints the same number under a heading both print.
TEST(PrintedOutputsCheck, TheListPrintsTheValuesOfTheFullReport)
{
    const QStringList heading = utf8({"鉄筋径", "σs (N/mm²)", "τo (N/mm²)", "本数"});
    const Rows full = {heading, utf8({"D13", "144.2", "0.761", "6"})};
    auto list = [&](const char* sigma) {
        return Rows{heading, utf8({"D13", sigma, "0.761", "6"}), utf8({"D16", "138.1", "0.914", "4"})};
    };
    auto run = [&](const char* sigma) {
        ReportMatrix m(MatrixCheck::Formulas);
        m.beginBranch(QStringLiteral("one"));
        m.declareNoArithmetic(QStringLiteral("list"), QStringLiteral("a list"));
        m.declareNoArithmetic(QStringLiteral("full"), QStringLiteral("a table"));
        m.addPages(QStringLiteral("full"), {onPaper(full)});
        m.addPages(QStringLiteral("list"), {onPaper(list(sigma))});
        m.endBranch();
        return m;
    };
    const ReportMatrix right = run("144.2");
    EXPECT_TRUE(right.findings().isEmpty()) << right.findings().join(u'\n').toStdString();
    EXPECT_TRUE(right.countLines().contains(QStringLiteral("outputs list / full: rows 1, cells 3, unmatched 0")))
        << right.countLines().join(u'\n').toStdString();
    const QStringList f = run("141.4").findings();
    ASSERT_EQ(f.size(), 1) << f.join(u'\n').toStdString();
    EXPECT_TRUE(f[0].contains(QStringLiteral("list / full: outputs: page #, table #, row # (D13): σsNmm 141.4, the full "
                                             "prints 144.2")))
        << f[0].toStdString();
}


report::Page linesOf(const QStringList& lines)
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

// The section forces the list states on its first page are those of the
// full report; a list that prints "-" for them is counted, not compared.
TEST(PrintedOutputsCheck, TheListStatesTheSectionForcesOfTheFullReport)
{
    const report::Page full = linesOf(utf8({"上部材　Mxmax ＝  48.55  kN・m　　Sxmax ＝  116.52  kN",
                                            "Mxmax = max(Mx1, Mx2) =  48.55  kN・m", "許容応力度　σsa ＝ 140.0 N/mm²"}));
    auto run = [&](const char* listLine) {
        ReportMatrix m(MatrixCheck::Formulas);
        m.beginBranch(QStringLiteral("one"));
        m.declareNoArithmetic(QStringLiteral("list"), QStringLiteral("a list"));
        m.declareNoArithmetic(QStringLiteral("full"), QStringLiteral("a page of it"));
        m.addPages(QStringLiteral("full"), {full});
        m.addPages(QStringLiteral("list"), {linesOf({QString::fromUtf8(listLine)})});
        m.endBranch();
        return m;
    };
    const ReportMatrix right = run("上部材　Mxmax ＝ 48.55 kN・m　　Sxmax ＝ 116.52 kN");
    EXPECT_TRUE(right.findings().isEmpty()) << right.findings().join(u'\n').toStdString();
    EXPECT_TRUE(right.countLines().contains(QStringLiteral("outputs list / full: rows 1, cells 2, unmatched 0")))
        << right.countLines().join(u'\n').toStdString();
    const ReportMatrix dashes = run("上部材　Mxmax ＝  -    kN・m　　Sxmax ＝  -    kN");
    EXPECT_TRUE(dashes.findings().isEmpty()) << dashes.findings().join(u'\n').toStdString();
    EXPECT_TRUE(dashes.countLines().contains(
        QStringLiteral("outputs list / full: rows 0, cells 0, unmatched 1 (1 prints - where the full prints a number)")))
        << dashes.countLines().join(u'\n').toStdString();
    const QStringList f = run("上部材　Mxmax ＝ 49.55 kN・m　　Sxmax ＝ 116.52 kN").findings();
    ASSERT_EQ(f.size(), 1) << f.join(u'\n').toStdString();
    EXPECT_TRUE(f[0].contains(QStringLiteral("list / full: outputs: page #: list prints 49.55, the full 48.55"))) << f[0].toStdString();
}

// A list of sections with their stresses and no verdict: each stress
// against the allowable value of its kind (σ… σsa, τ… τsa). Where the
// failing sections are left out, one over its allowable value is a finding.
TEST(PrintedOutputsCheck, JudgesTheStressesOfAListWithNoVerdict)
{
    const report::Page first = linesOf(utf8({"許容応力度 (長期)　σsa ＝ 140.0 N/mm²　　τsa ＝ 80.0 N/mm²"}));
    auto list = [](const char* tau) {
        return onPaper({utf8({"H", "B", "上部σx (N/mm²)", "上部τx (N/mm²)", "下部σ (N/mm²)"}),
                        utf8({"350", "350", "54.2", "56.21", "107.2"}), utf8({"400", "400", "37.0", tau, "72.6"})});
    };
    auto run = [&](const char* tau, bool leftOut) {
        ReportMatrix m(MatrixCheck::Formulas);
        if (leftOut)
            m.declareFailingLeftOut(QStringLiteral("list"));
        m.beginBranch(QStringLiteral("one"));
        m.addPages(QStringLiteral("list"), {first, list(tau)});
        m.endBranch();
        return m;
    };
    const ReportMatrix right = run("45.05", true);
    EXPECT_TRUE(right.findings().isEmpty()) << right.findings().join(u'\n').toStdString();
    EXPECT_TRUE(right.countLines().contains(QStringLiteral("stresses list paper: rows 2, over the allowable value 0")))
        << right.countLines().join(u'\n').toStdString();
    // Equal to the allowable value fails.
    const ReportMatrix shown = run("80.0", false);
    EXPECT_TRUE(shown.findings().isEmpty()) << shown.findings().join(u'\n').toStdString();
    EXPECT_TRUE(shown.countLines().contains(QStringLiteral("stresses list paper: rows 2, over the allowable value 1")));
    const QStringList f = run("80.0", true).findings();
    ASSERT_EQ(f.size(), 1) << f.join(u'\n').toStdString();
    EXPECT_TRUE(f[0].contains(QStringLiteral("list paper: table: page #, table #, row # (): 上部τxNmm 80.0 ≧ 80, listed "
                                             "where failing sections are left out")))
        << f[0].toStdString();
}

// The coordinate tables print the points entered, each line a table of
// "No", "X", "Y" in groups side by side.
TEST(PrintedOutputsCheck, TheCoordinateTablesPrintThePointsEntered)
{
    const QList<QList<QPointF>> entered = {{QPointF(0, 60), QPointF(24.5, 40.125), QPointF(48, 21.6)}, {},
                                           {QPointF(0, 55.2), QPointF(12, 46.1)}};
    auto run = [&](const char* y) {
        ReportMatrix m(MatrixCheck::Formulas);
        m.beginBranch(QStringLiteral("one"));
        m.enterPoints(QStringLiteral("points"), entered);
        m.addPages(QStringLiteral("points"),
                   {onPaper({utf8({"No", "X (m)", "Y (m)", "No", "X (m)", "Y (m)"}), utf8({"1", "0", "60", "3", "48", "21.6"}),
                             utf8({"2", "24.5", y})}),
                    onPaper({utf8({"No", "X (m)", "Y (m)"}), utf8({"1", "0", "55.2"}), utf8({"2", "12", "46.1"})})});
        m.endBranch();
        return m;
    };
    const ReportMatrix right = run("40.125");
    EXPECT_TRUE(right.findings().isEmpty()) << right.findings().join(u'\n').toStdString();
    EXPECT_TRUE(right.countLines().contains(QStringLiteral("points points paper: tables 2, points compared with those entered 5")))
        << right.countLines().join(u'\n').toStdString();
    const QStringList f = run("40.152").findings();
    ASSERT_EQ(f.size(), 1) << f.join(u'\n').toStdString();
    EXPECT_EQ(f[0], QStringLiteral("points paper: points: entered line 1, point No.2: entered (24.5, 40.125), printed (24.5, "
                                   "40.152) [one]"));
}

// The selection prints the tendons selected, each a standard of its
// method in the catalogue, however the columns are read.
TEST(PrintedOutputsCheck, TheSelectionPrintsStandardsOfTheirMethods)
{
    const QMap<QString, QStringList> catalogue = {
        {QStringLiteral("KTB・荷重分散型永久アンカー"), {QStringLiteral("12.7ペア"), QStringLiteral("15.2ペア")}},
        {QStringLiteral("SEEEグラウンドアンカー"), {QStringLiteral("F型"), QStringLiteral("F-U型")}}};
    const QList<QPair<QString, QString>> selected = {{QStringLiteral("KTB・荷重分散型永久アンカー"), QStringLiteral("15.2ペア")},
                                                     {QStringLiteral("SEEEグラウンドアンカー"), QStringLiteral("F型")}};
    auto check = [&](const char* second) {
        const QList<PrintedLine> lines = {
            {QStringLiteral("docx table row 5"),
             QStringLiteral("・%1 ｜ ・KTB・荷重分散型永久アンカー [15.2ペア] ｜ ").arg(QString::fromUtf8(second))}};
        int checked = 0;
        const QStringList f = checkTendons(lines, selected, catalogue, &checked);
        EXPECT_EQ(checked, 2);
        return f;
    };
    EXPECT_TRUE(check("SEEEグラウンドアンカー [F型]").isEmpty());
    const QStringList f = check("SEEEグラウンドアンカー [12.7ペア]");
    ASSERT_EQ(f.size(), 3) << f.join(u'\n').toStdString();
    EXPECT_EQ(f[0], QStringLiteral("docx table row 5: SEEEグラウンドアンカー [12.7ペア]: not a standard of the method (its "
                                   "standards: F型, F-U型)"));
    EXPECT_EQ(f[1], QStringLiteral("1 of the 2 tendons selected not printed: SEEEグラウンドアンカー [F型]"));
    EXPECT_EQ(f[2], QStringLiteral("prints tendons not selected: SEEEグラウンドアンカー [12.7ペア]"));
}

} // namespace
} // namespace testsupport
