// The cost tables as documents: the row objects, FillRow per table type,
// and whole runs over the delivered templates read back through the .docx
// dump.

#include "costdoc_support.h"

#include "cost/engine/coststate.h"
#include "cost/print/listitemfordoc.h"
#include "cost/print/printamountdoc.h"

#include "docout/output/documenthost.h"
#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "testsupport/docxdump.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qost::costtest {
namespace {

// The same eight keys feed both row classes, so the joined strings below show where the two
// layouts part: the day row takes one more value just before the memo, which moves the memo from
// index 7 to 8.
TEST(CostDocRows, ValuesColumnsAndKeys)
{
    CListItemforDoc row;
    CListItemDayforDoc day;
    const char* keys[] = {"#NAME_#", "#KIKAKU_#", "#TAN_#", "#RUBI_#", "#RYO_#", "#TANKA_#", "#PRICE_#", "#MEMO_#"};
    int i = 0;
    for (const char* k : keys) {
        row.SetFieldText(QString::fromLatin1(k), QStringLiteral("v%1").arg(i), false);
        day.SetFieldText(QString::fromLatin1(k), QStringLiteral("v%1").arg(i), false);
        ++i;
    }
    day.SetFieldText(QStringLiteral("#PRICE2_#"), 12, false);
    row.SetFieldText(QStringLiteral("#PRICE2_#"), QStringLiteral("x"), false); // not a key of the 8-column row
    // An unknown key must be ignored. If it landed in some column, an "x" would show up in the
    // joined values.
    row.SetFieldText(QStringLiteral("#OTHER#"), QStringLiteral("x"), false);
    QStringList rowValues, dayValues;
    // The loop runs past both ends on purpose. Value indexes count from 0 and column numbers from
    // 1, so index 0 gives "v0/1", while an index outside the row gives an empty value and column
    // 0.
    for (int k = -1; k <= 9; ++k) {
        rowValues << row.Values(k).toString() + u'/' + row.Colums(k).toString();
        dayValues << day.Values(k).toString() + u'/' + day.Colums(k).toString();
    }
    EXPECT_EQ(rowValues.join(u' '), QStringLiteral("/0 v0/1 v1/2 v2/3 v3/4 v4/5 v5/6 v6/7 v7/8 /0 /0"));
    EXPECT_EQ(dayValues.join(u' '), QStringLiteral("/0 v0/1 v1/2 v2/3 v3/4 v4/5 v5/6 v6/7 12/8 v7/9 /0"));
}

QString cells(CListItemDayforDoc& row, int n)
{
    QStringList out;
    for (int k = 0; k < n; ++k)
        out << row.Values(k).toString();
    return out.join(u'|');
}

// One line is filled under several table types, because the type decides what the sixth and
// seventh cells hold: money for types 1 and 2, days for types 3 and 4.
TEST(CostDocRows, FillRowByTableType)
{
    auto line = costLine(1, 1, 0, 0, QStringLiteral("削孔"));
    line->strTani = QStringLiteral("m^3");
    line->strKikaku = QStringLiteral("φ90");
    line->strBikou = QStringLiteral("備考");
    // Eight digits are more than the unit price column takes, so the cell shows the pattern
    // "#,###,###" itself. The ten-digit amount set next still prints in full.
    line->lngTanka = 10000000;
    line->lngKingaku = 1000000000;
    auto total = costLine(1, 2, 0, 0, QStringLiteral("      合\u3000計"));
    // A day value of -1 prints as a dash padded with blanks, whereas the unset calendar value
    // leaves its cell empty.
    total->sglDay = -1;
    total->sglConstruct = -1;
    total->sglCalendar = kSglUnset;
    auto huge = costLine(1, 3, 0, 0, QStringLiteral("大"));
    // A quantity of 10000 leaves the quantity cell empty, though the unit, price and amount of the
    // line are still printed.
    huge->sglSuryo = 10000.0f;
    const struct {
        AmountPtr line;
        int16_t type;
        int columns;
        QString want;
    } cases[] = {
        {line, 1, 8, QStringLiteral("削孔|φ90|m|3|1.500|#,###,###|1,000,000,000|備考")},
        {line, 3, 9, QStringLiteral("削孔|φ90|m|3|1.500|0.500|0.8|1.0|備考")},
        {line, 4, 8, QStringLiteral("削孔|φ90|m|3|1.500|0.500|0.750|備考")},
        {total, 3, 9, QStringLiteral("      合\u3000計|||||-    |-    ||")},
        {total, 1, 8, QStringLiteral("      合\u3000計|||||1,000|1,500|")},
        {huge, 2, 8, QStringLiteral("大||m|||1,000|1,500|")},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh row, or a cell that FillRow leaves alone could show the previous
        // case's text.
        CListItemDayforDoc row;
        clsPrintAmountDoc::FillRow(row, *c.line, c.type);
        QString got = cells(row, 9);
        if (c.columns == 8) // the 8-column table has no calendar days: read them as the row class does
            got = cells(row, 7) + u'|' + row.memo;
        EXPECT_EQ(got, c.want) << c.type;
    }
}

class DocTableTest : public CostDocFixture {
protected:
    // Runs one table from start to finish. The fields have to be set before PrintAmountCol reads
    // them, and Indicate comes last to finish the output. The object is returned so that a test
    // can look at its end flag.
    clsPrintAmountDoc write(int16_t type, int16_t curDan, int16_t totalDan, const AmountColPtr& col)
    {
        clsPrintAmountDoc d;
        d.DevoKind = 3;
        d.DevoTableType = type;
        d.CurDan = curDan;
        d.TotalDan = totalDan;
        d.CurRow = 1;
        d.AncAtari = QStringLiteral("(1本");
        d.ExchangeRate = 1.4f;
        d.PrintAmountCol(col);
        d.Indicate();
        return d;
    }
    // Reads back the document opened last. The placeholder text makes a failed run show up as a
    // readable mismatch instead of an access to an empty list.
    QString dump() const
    {
        return host_.opened.isEmpty() ? QStringLiteral("(nothing)") : testsupport::dumpDocxFile(host_.opened.last());
    }
};

TEST_F(DocTableTest, AllStageCalendarDaySummary)
{
    // The general line belongs to stage 1 and the two roll-ups to stage 0. Printing with a current
    // stage of 0 must therefore pick up the roll-ups alone.
    CostLines lines(1);
    lines.general(1, 1, QStringLiteral("段の削孔"), {});
    lines.rollUp(QStringLiteral("全体の削孔"));
    lines.rollUp(QStringLiteral("全体の注入"));
    clsPrintAmountDoc d = write(3, 0, 2, lines.col);
    EXPECT_FALSE(d.LBoNormalEndFlg);
    const QString text = dump();
    EXPECT_TRUE(text.contains(QStringLiteral("アンカー工  施工日数総括表"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("NMグラウンドアンカー")));
    EXPECT_TRUE(text.contains(QStringLiteral("(1本当り施工日数)")));
    EXPECT_TRUE(text.contains(QStringLiteral("暦日換算率：1.400")));
    EXPECT_TRUE(text.contains(QStringLiteral("R3: 全体の削孔 |  | m |  | 1.500 | 0.500 | 0.8 | 1.0 | ")));
    EXPECT_TRUE(text.contains(QStringLiteral("R4: 全体の注入")));
    EXPECT_FALSE(text.contains(QStringLiteral("段の削孔")));
    // Template keys are written between "#" signs, so a single one left in the text means that a
    // placeholder was not replaced.
    EXPECT_FALSE(text.contains(u'#'));
    EXPECT_TRUE(text.contains(QStringLiteral("SECT")));
}

// Two items of 20 class lines under a general line of two items: the
// counter starts at 2 + 9 = 11; the first item (11 + 21 = 32) follows on the
// page with its own heading, the second (36 + 21 = 57 > 42) starts a new page
// with the title block.
TEST_F(DocTableTest, BreakdownFollowsThe42LineRule)
{
    CostLines lines(1);
    lines.general(1, 1, QStringLiteral("削孔工"), {20, 20});
    AmountPtr last = lines.col->SearchItem(1, 1, 2, 0);
    last->strTani = QStringLiteral("m^2");
    write(2, 1, 1, lines.col);
    const QString text = dump();
    const QStringList parts = text.split(QStringLiteral("⟨page⟩"));
    // Two parts mean exactly one page break, which is the one before the second item.
    ASSERT_EQ(parts.size(), 2) << qPrintable(text);
    EXPECT_EQ(parts[0].count(QStringLiteral("アンカー工 ")), 1);
    EXPECT_TRUE(parts[0].contains(QStringLiteral("工種1-1")));
    // Row 1 of an item table is its heading, so the 20th class line stands in row 21. This is also
    // why an item adds 20 + 1 to the line counter.
    EXPECT_TRUE(parts[0].contains(QStringLiteral("R21: 1-1-20")));
    EXPECT_TRUE(parts[1].contains(QStringLiteral("アンカー工 ")));
    EXPECT_TRUE(parts[1].contains(QStringLiteral("工種1-2")));
    EXPECT_TRUE(parts[1].contains(QStringLiteral("R21: 1-2-20")));
    // The general table's heading: its last item line's unit, superscript.
    EXPECT_TRUE(parts[0].contains(QStringLiteral("(1.5m^(2)当り参考工費)"))) << qPrintable(parts[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("HEADER")));
}

// Each table is saved under its kind of work and table, then the project and
// the date, as every other document of the program.
TEST_F(DocTableTest, DocumentsAreNamedAfterTheirTableAndProject)
{
    CostLines lines(1);
    lines.general(1, 1, QStringLiteral("削孔工"), {2});
    lines.rollUp(QStringLiteral("全体"));
    // The setter hands back the previous name source, which is put back at the end so that later
    // tests do not inherit this project name.
    const scrivo::DocumentProjectName before = scrivo::setDocumentProjectName([] { return QStringLiteral("現場A"); });
    const struct {
        int16_t kind;
        int16_t type;
        const char* name;
    } cases[] = {{3, 1, "アンカー工総括表_現場A_20260301.docx"},
                 {12, 2, "反力体工内訳表_現場A_20260301.docx"},
                 {28, 3, "維持管理工施工日数総括表_現場A_20260301.docx"},
                 {1, 4, "アンカー工施工日数内訳表_現場A_20260301.docx"}};
    for (const auto& c : cases) {
        clsPrintAmountDoc d;
        d.DevoKind = c.kind;
        d.DevoTableType = c.type;
        d.CurDan = 1;
        d.TotalDan = 1;
        d.CurRow = 1;
        d.PrintAmountCol(lines.col);
        d.Indicate();
        ASSERT_FALSE(host_.opened.isEmpty()) << c.name;
        // The last part of the name is the current date, so the expected names hold only while the
        // program's clock stands at 2026-03-01.
        EXPECT_EQ(QFileInfo(host_.opened.last()).fileName(), QString::fromUtf8(c.name));
    }
    scrivo::setDocumentProjectName(before);
}

// The part of a unit after "^" goes into the next cell as a superscript that
// sits against the unit ("m³", "空m³"), in every table.
TEST_F(DocTableTest, UnitExponentIsASuperscriptAgainstTheUnit)
{
    CostLines lines(1);
    lines.general(1, 1, QStringLiteral("削孔工"), {2});
    // The three units differ so that the result tells which line a table reads: type 1 the general
    // line, types 2 and 4 the item line, type 3 the stage 0 roll-up.
    lines.col->SearchItem(1, 1, 0, 0)->strTani = QStringLiteral("空m^3");
    lines.col->SearchItem(1, 1, 1, 0)->strTani = QStringLiteral("m^3");
    lines.rollUp(QStringLiteral("全体"))->strTani = QStringLiteral("m^2");
    for (int16_t type : {1, 2, 3, 4}) {
        // The type 3 summary is asked for stage 0, where its roll-up line is kept; the other types
        // print stage 1.
        write(type, type == 3 ? 0 : 1, 1, lines.col);
        const QString text = dump();
        const QString want = type == 1   ? QStringLiteral("| 空m | ^(3) |")
                             : type == 3 ? QStringLiteral("| m | ^(2) |")
                                         : QStringLiteral("| m | ^(3) |");
        EXPECT_TRUE(text.contains(want)) << type << qPrintable(text);
    }
}

TEST_F(DocTableTest, UnknownTableTypeGivesAnEmptyA4Document)
{
    CostLines lines(1);
    lines.general(1, 1, QStringLiteral("削孔工"), {2});
    write(5, 1, 1, lines.col);
    const QString text = dump();
    EXPECT_FALSE(text.contains(QStringLiteral("削孔工"))) << qPrintable(text);
    // Page sizes in a .docx are in twentieths of a point, so 11907 x 16840 is A4 portrait. The
    // page setup is thus written even when no table follows.
    EXPECT_TRUE(text.contains(QStringLiteral("pg 11907x16840 mar 1134 1134 851 851"))) << qPrintable(text);
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

TEST_F(DocTableTest, MissingTemplateShowsTheReinstallMessageOnce)
{
    QFile::remove(tree_.path(QStringLiteral("DorEred/Form/RowTitle.docx")));
    CostLines lines(1);
    lines.general(1, 1, QStringLiteral("削孔工"), {2});
    clsPrintAmountDoc d = write(2, 1, 1, lines.col);
    EXPECT_FALSE(d.LBoNormalEndFlg);
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].displayText(),
              QStringLiteral("Word出力に必要なファイルがありません。\nアプリケーションの再インストールを行ってください。"));
    EXPECT_EQ(msgs_->messages()[0].icon(), msg::vbCritical);
    EXPECT_TRUE(host_.opened.isEmpty());
    // The writer object is reached through a global function and outlives the run, so its error
    // state has to be back at NonErr or the next document would start with an old error.
    EXPECT_EQ(objWordPrintOut().WordOutErr(), scrivo::NonErr);
}

TEST_F(DocTableTest, CancelInTheWaitWindowEndsQuietly)
{
    CostLines lines(1);
    lines.general(1, 1, QStringLiteral("削孔工"), {2, 2});
    int forms = 0;
    // The hook is called while the document is being built. Cancelling on the third call stops a
    // run that is already under way, not one that has yet to begin.
    objWordPrintOut().setYieldHook([&forms] {
        if (++forms == 3)
            objWordPrintOut().setWordOutErr(scrivo::OutCancel);
    });
    clsPrintAmountDoc d = write(2, 1, 1, lines.col);
    // The flag is true after a cancel but false both after a complete run and after a missing
    // template, so it cannot be read as a sign of success.
    EXPECT_TRUE(d.LBoNormalEndFlg);
    EXPECT_TRUE(msgs_->messages().isEmpty());
    EXPECT_TRUE(host_.opened.isEmpty());
    EXPECT_EQ(objWordPrintOut().WordOutErr(), scrivo::NonErr);
}

} // namespace
} // namespace qost::costtest
