// The anchor report and result list as documents, written on the delivered
// templates from a real calculation and read back from the saved .docx.

#include "reportdoc_support.h"
#include "testsupport/convertdocs.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/reportdoc/reportdoc.h"
#include "anchor/reportdoc/rowclasses.h"
#include "docout/output/documenthost.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::reporttest;
namespace rd = lumo::basReportDoc;

namespace {

// Checks how the two row classes file a value under its template mark: the flag set by
// setUseFileFlg picks the numbering, the mark picks the slot inside it, and SetFieldText stores
// the value already formatted as text. Values(k) and Colums(k) must agree on the slot, so both are
// read back at the same index.
TEST(AnchorDocRows, MarksGoToTheirColumnFormatted)
{
    // One value sent through a row and the place where it must come out. In these tables the
    // expected column is k + 1, because value indexes start at 0 and table columns at 1.
    struct Case {
        int32_t flag;
        const char* mark;
        QVariant value;
        int32_t k;         // value index that shows it
        const char* text;
        int32_t column;
    };
    // The mark decides the number format and the flag decides the slot. 7.5 under #Td# becomes
    // "7.50" but under #Td_SI# "7.5"; #La# lands in index 5 with flag 5 and in index 4 with flag
    // 6. Integers are formatted like floats (La 5 gives "5.0"), while texts such as "-" or "計算不能"
    // pass through unchanged.
    const Case list[] = {
        {1, "#傾角#", 45.0f, 0, "45.0", 1},
        {1, "#Td#", 7.5f, 1, "7.50", 2},
        {1, "#Td_SI#", 7.5f, 1, "7.5", 2},
        {1, "#Td#", 8.24f, 1, "8.24", 2},
        {1, "#lsaErr#", QStringLiteral("計算不能"), 4, "計算不能", 5},
        {2, "#τb#", 0.8f, 4, "0.80", 5},
        {2, "#ds_なし#", QStringLiteral("-"), 5, "-", 6},
        {4, "#dA#", 135, 4, "135", 5},
        {5, "#La#", 5, 5, "5.0", 6},
        {6, "#La#", 5, 4, "5.0", 5},
        {6, "#la#", 3.456f, 5, "3.46", 6},
        {7, "#n#", 4, 3, "4", 4},
        {3, "#L#", QStringLiteral("abc"), 7, "abc", 8},
    };
    for (const Case& c : list) {
        // A new row per case, so a value left over from an earlier mark cannot satisfy the check.
        rd::clsAncDLLALLList row;
        row.setUseFileFlg(c.flag);
        row.SetFieldText(QString::fromUtf8(c.mark), c.value);
        EXPECT_EQ(row.Values(c.k).toString(), QString::fromUtf8(c.text)) << c.flag << c.mark;
        EXPECT_EQ(row.Colums(c.k).toInt(), c.column) << c.flag << c.mark;
    }
    // Flags 8 to 10 belong to the stage and report rows. Their lengths are rounded to whole
    // numbers where the mark is lower case: 1234.4 gives "1234" and 12.6 gives "13", whereas #L#
    // keeps two decimals, 10.5 giving "10.50".
    const Case report[] = {
        {8, "#段#", 2, 0, "2", 1},           {8, "#L#", 10.5f, 3, "10.50", 4},
        {9, "#l#", 1234.4f, 5, "1234", 6},   {9, "#b#", 12.6f, 3, "13", 4},
        {10, "#lsa#", 1500.2f, 2, "1500", 3}, {10, "#Res#", QStringLiteral("OK"), 9, "OK", 10},
    };
    for (const Case& c : report) {
        rd::clsAncDLLReport row;
        row.setUseFileFlg(c.flag);
        row.SetFieldText(QString::fromUtf8(c.mark), c.value);
        EXPECT_EQ(row.Values(c.k).toString(), QString::fromUtf8(c.text)) << c.flag << c.mark;
        EXPECT_EQ(row.Colums(c.k).toInt(), c.column) << c.flag << c.mark;
    }
    // A new row is block 1 (8); past its block the next block's numbering
    // goes on; outside the table nothing.
    rd::clsAncDLLALLList row;
    // No flag is set here, so the row works with its initial block. The unknown mark that follows
    // must be ignored without disturbing the value already stored.
    row.SetFieldText(QStringLiteral("#傾角#"), 30);
    row.SetFieldText(QStringLiteral("#unknown#"), 1);
    EXPECT_EQ(row.Values(9).toString(), QStringLiteral("30.0"));
    EXPECT_EQ(row.Colums(9).toInt(), 1);
    // Indexes outside the table are answered, not rejected: an empty text for a value and 0 for a
    // column. As real columns start at 1, 0 cannot be mistaken for one.
    EXPECT_EQ(row.Values(59).toString(), QString());
    EXPECT_EQ(row.Colums(-1).toInt(), 0);
    // An unsupported flag is returned by the getter but must not move or clear the stored value,
    // which is still found at index 0 afterwards.
    row.setUseFileFlg(99); // stored, block unchanged
    EXPECT_EQ(row.UseFileFlg(), 99);
    EXPECT_EQ(row.Values(0).toString(), QStringLiteral("30.0"));
    rd::clsAncDLLReport stage;
    // #l# and #L# differ only in case and must be kept apart. On a new stage row the lower-case
    // mark has no table slot and ends up in abc as "5", while the upper-case one fills index 3 as
    // "7.00".
    stage.SetFieldText(QStringLiteral("#l#"), 5);
    stage.SetFieldText(QStringLiteral("#L#"), 7);
    EXPECT_EQ(stage.Values(3).toString(), QStringLiteral("7.00"));
    EXPECT_EQ(stage.abc, QStringLiteral("5"));
}

// Covers the pure choices made before a document is written: which template a tendon type takes
// and how many pages a list needs. No calculation or fixture is involved.
TEST(AnchorDocRules, TemplatesAndPageCounts)
{
    using namespace CalType;
    // For Seee the second argument selects the form, 2 for TA and 3 for UA; the types in the loop
    // below have no method page and give an empty name.
    EXPECT_EQ(rd::MethodPageTemplate(Seee, 2), QStringLiteral("R_SEEETA.doc"));
    EXPECT_EQ(rd::MethodPageTemplate(Seee, 3), QStringLiteral("R_SEEEUA.doc"));
    for (int16_t t : {Common, Mat5, Opc, Type12, Type19, Other})
        EXPECT_EQ(rd::MethodPageTemplate(t, 0), QString()) << t;
    EXPECT_EQ(rd::MethodPageTemplate(Kusabi, 0), QStringLiteral("R_Kusabi.doc"));
    struct S {
        int16_t type;
        bool longForm;
        const char* form;
    };
    // The summary form depends on the type and on whether the long form, the one with the free
    // length, is wanted. Types can share a form in one length and part in the other: SslP and
    // Kusabi both use 共通C-41 when short, but a long Kusabi falls back to the common 共通C-11.
    for (const S& s : {S{Ktb, true, "KTB1-1.doc"}, S{SuperMc, false, "KTB1-2.doc"}, S{SslM, true, "共通C-31.doc"},
                       S{SslP, false, "共通C-41.doc"}, S{Kusabi, false, "共通C-41.doc"}, S{Kusabi, true, "共通C-11.doc"},
                       S{Rsi, false, "共通C-RSI.doc"}, S{Rsi, true, "共通C-11.doc"}, S{SslCe, false, "共通C-21.doc"},
                       S{Common, true, "共通C-11.doc"}})
        EXPECT_EQ(rd::SummaryTemplate(s.type, s.longForm), QString::fromUtf8(s.form)) << s.type;
    // The pairs sit on both sides of each page limit. The first page takes 25 rows and a following
    // page 45, so 25 + 45 = 70 still fits two pages and 71 opens a third; 25 + 2 × 45 = 115 fills
    // three and 116 needs a fourth.
    for (auto [rows, pages] : {std::pair{1, 1}, {25, 1}, {26, 2}, {70, 2}, {71, 3}, {115, 3}, {116, 4}})
        EXPECT_EQ(rd::ListPageCount(rows), pages) << rows;
}

// Every mark the documents fill stands in its delivered template.
TEST(AnchorDocTemplates, HoldTheMarksTheyAreFilledWith)
{
    struct T {
        const char* form;
        const char* marks;
    };
    // Marks are listed without their # signs and separated by one blank; the loop below splits
    // them and puts the signs back. A mark added to the filling code belongs in this table too,
    // since a mark absent from its template would leave the value with no place to go.
    const T forms[] = {
        {"共通A", "TITLE 地区名 測線名 備考"},
        {"地すべり1-1", "Tani Pr Pr_SI θ"},
        {"地すべり1-2", "Tani Pr Pr_SI θ tanφ φ"},
        {"地すべり2-1", "a m α α_なし 効果 PFs"},
        {"地すべり2-1_n", "a m n α α_なし 効果 PFs"},
        {"地すべり2-2", "a m α α_なし 効果"},
        {"地すべり2-2_n", "a m n α α_なし 効果"},
        {"地すべり2-3", "a m α α_なし"},
        {"不足水平力1-1", "Po Po_SI α α_なし a"},
        {"不足水平力1-2", "Po Po_SI α α_なし"},
        {"共通B-1", "テンドンタイプ テンドンなし アンカーランク τb τb_SI τb_なし τ τ_SI Fs"},
        {"共通B-2", "テンドンタイプ テンドンなし τb τb_SI τb_なし τa τa_SI"},
        {"共通B-RSI1", "テンドンタイプ テンドンなし アンカーランク τb τta τR τ Fs"},
        {"共通B-RSI2", "テンドンタイプ テンドンなし τb τta τR τa"},
        {"共通C-21", "周長 lsaKigou 傾角 Td 規格 ds dA lsa la LargeLa エル_1 エル_2 単位"},
        {"共通C-RSI", "傾角 Td 規格 ds dA lsa lsaDash la LargeLa"},
        {"共通C-31", "単位 支圧体長 傾角 Td 規格 hr Shiatu La Lf L"},
        {"共通C-41", "単位 支圧体長 傾角 Td 規格 dA hr Shiatu La"},
        {"KTB1-1", "単位 傾角 Td Td_SI 規格 laErr sla La lab Lf L"},
        {"KTB1-2", "単位 傾角 Td Td_SI 規格 n dA laErr sla La lab"},
    };
    const QString folder = testsupport::deliveredFolder() + QStringLiteral("/AnchorData/form/");
    for (const T& t : forms) {
        const QString dump = testsupport::dumpDocxFile(folder + QString::fromUtf8(t.form) + QStringLiteral(".docx"));
        // Stops at a template that cannot be read. Going on would report each of its marks as
        // missing and hide the real cause.
        ASSERT_FALSE(dump.startsWith(QStringLiteral("unreadable"))) << t.form;
        for (const QString& m : QString::fromUtf8(t.marks).split(QLatin1Char(' ')))
            EXPECT_TRUE(dump.contains(QLatin1Char('#') + m + QLatin1Char('#'))) << t.form << " " << m.toStdString();
    }
    // The method pages and the list pages are there.
    for (const char* form : {"R_SEEETA", "R_Kusabi", "R_QSA", "一覧C-11", "一覧C-21", "一覧C-31", "共通C-11", "共通C"})
        EXPECT_TRUE(QFileInfo::exists(folder + QString::fromUtf8(form) + QStringLiteral(".docx"))) << form;
}

// The summary table of the report: its symbol row tells the template; no
// mark is left in any document.
TEST_F(AnchorDoc, ReportSummaryByTypeAndFreeLength)
{
    // freeLen switches the report between the long and the short summary form; symbols is the
    // complete second row expected in the chosen form, column by column.
    struct Case {
        const char* what;
        TendonChoice tendon;
        bool freeLen;
        QStringList symbols;
    };
    // The symbol row of the common long form, shared by the first and the last case: KUSABI has
    // its own short form but uses the common one once a free length is given.
    const QStringList c11{"α(°)", "Td", "", "lsa(m)", "la(m)", "La(m)", "Lf(m)", "L(m)"};
    const Case cases[] = {
        {"PC free", {1, 1, 0}, true, c11},
        {"PC", {1, 1, 0}, false, {"α(°)", "Td (tf/本)", "", "U(mm)", "dA(mm)", "lsa(m)", "la(m)", "La(m)"}},
        {"KTB free", {1, 6, 0}, true, {"α(°)", "Td (tf/本)", "", "la(m)", "La(m)", "lab(m)", "Lf(m)", "L(m)"}},
        {"SuperMC", {1, 9, 0}, false, {"α(°)", "Td (tf/本)", "", "n(個)", "dA(mm)", "la(m)", "La(m)", "lab(m)"}},
        {"SSL-M free", {1, 15, 0}, true, {"α(°)", "Td (tf/本)", "", "hr(m)", "LM1(m)", "La(m)", "Lf(m)", "L(m)"}},
        {"SSL-P", {1, 16, 0}, false, {"α(°)", "Td (tf/本)", "", "dA(mm)", "hr(m)", "Lp(m)", "La(m)"}},
        {"KUSABI", {1, 19, 0}, false, {"α(°)", "Td (tf/本)", "", "dA(mm)", "hr(m)", "la(m)", "La(m)"}},
        {"RSI", {1, 17, 0}, false, {"α(°)", "Td", "", "U(mm)", "dA(mm)", "lsa(m)", "lsa'(m)", "la(m)", "La(m)"}},
        {"KUSABI free", {1, 19, 0}, true, c11},
    };
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    state().entry.intOutTendonDoc = 0;
    state().entry.intOutCalcReport = 1;
    for (const Case& c : cases) {
        // The calculation is repeated per case because it replaces the results and, through the
        // fixture, puts the data path back to the build's templates.
        ASSERT_GT(calculate(f, {c.tendon}), 0) << c.what;
        // Written into the finished result, since the report takes the free length from there. 4.5
        // brings the Lf and L columns into the table, 0 leaves them out.
        state().calc.usrCalInf[0].sngFreeLen = c.freeLen ? 4.5f : 0.0f;
        ASSERT_EQ(rd::WordCalcReport(), 0) << c.what;
        const QString d = dump();
        ASSERT_FALSE(d.isEmpty()) << c.what;
        // Template marks are enclosed in #, so one such character left in the dump means a mark
        // that was neither filled nor cleared.
        EXPECT_FALSE(d.contains(QLatin1Char('#'))) << c.what;
        EXPECT_TRUE(d.contains(QStringLiteral("アンカーの設計計算報告書"))) << c.what;
        const auto t = summaryTable();
        // Guards the indexing below: row 0 holds the titles, row 1 the symbols and row 2 the first
        // values. It also fails when summaryTable() finds no table and returns an empty one.
        ASSERT_GE(t.size(), 4) << c.what;
        EXPECT_EQ(t[1], c.symbols) << c.what;
        EXPECT_NE(t[2][0], QString()) << c.what; // the inclination is written
    }
}

// The opening pages by design case and unit system (the record is changed
// after the calculation: the report only reads it).
TEST_F(AnchorDoc, OpeningPagesByDesignCase)
{
    // change edits the entered anchor data just before the report is written; present and absent
    // are texts looked for anywhere in the dump. The absent list catches the rival wording, such
    // as the other unit or the other kind of force.
    struct Case {
        const char* what;
        int16_t unit;
        std::function<void(typANCINF&)> change;
        QStringList present, absent;
    };
    // Where a value is held per unit system, index 0 is gravitational and 1 is SI, so a case must
    // change the element that matches its unit. In SI, 8.25 keeps two decimals and 8.2 prints as
    // "8.2"; in gravitational units the same 8.2 prints as "8.20".
    const Case cases[] = {
        {"SI Pr two decimals", 1, [](typANCINF& a) { a.sngGRest[1] = 8.25f; }, {"8.25 kN/m", "45.0 °"}, {}},
        {"SI Pr one decimal", 1, [](typANCINF& a) { a.sngGRest[1] = 8.2f; }, {"8.2 kN/m"}, {"8.20"}},
        {"gravitational Pr", 0, [](typANCINF& a) { a.sngGRest[0] = 8.2f; }, {"8.20 tf/m"}, {}},
        // The bond table writes the stresses in the unit system's unit.
        {"gravitational friction", 0, [](typANCINF& a) { a.usrCond[0].sngResFri = 2.0f; },
         {"周面摩擦抵抗 τ | 2.0 kgf/cm²", "テンドンの許容付着応力度 τb | "}, {"周面摩擦抵抗 τ | 2.0 N/mm²"}},
        {"gravitational friction stress", 0,
         [](typANCINF& a) {
             // Switches the bond table from the friction resistance τ to the allowable friction
             // stress τa, which is read from sngStrsFri instead of sngResFri.
             a.bytAssType = 1;
             a.usrCond[0].sngStrsFri = 1.5f;
         },
         {"許容摩擦応力度 τa | 1.5 kgf/cm²"}, {"1.5 N/mm²"}},
        {"SI friction", 1, [](typANCINF& a) { a.usrCond[1].sngResFri = 0.2f; }, {"周面摩擦抵抗 τ | 0.20 N/mm²"},
         {"kgf/cm²"}},
        {"fixed Td", 0, [](typANCINF& a) { a.IsFixTd = true; }, {"設計アンカー力を指定"}, {"必要抑止力"}},
        {"horizontal force per anchor", 0,
         [](typANCINF& a) {
             // Selects a horizontal force in place of the restraining force Pr. With bytHorUnit at
             // 1 the force counts per anchor, so the line for the horizontal spacing must
             // disappear as well.
             a.bytExtType = 1;
             a.usrHor[0].bytHorUnit = 1;
             a.usrHor[0].sngHori = 3.5f;
         },
         {"必要水平力（アンカー1本当り） Po | 3.50"},
         {"水平間隔 a", "必要抑止力"}},
    };
    for (const Case& c : cases) {
        // The unit system is given when the fixture is built, so a case with another unit needs
        // its own fixture.
        ReportFixture f(c.unit);
        ASSERT_TRUE(f.ok());
        ASSERT_GT(calculate(f, {{1, 1, 0}}), 0) << c.what;
        // The result refers to its inclination by number, not by value. Changing the list entry it
        // points to makes the "45.0 °" expected by the first case independent of the fixture's
        // input.
        state().calc.sngIncList[size_t(state().calc.usrCalInf[0].intIncNo)] = 45.0f;
        c.change(state().entry.pusrAnc);
        state().entry.intOutTendonDoc = 0;
        state().entry.intOutCalcReport = 1;
        ASSERT_EQ(rd::WordCalcReport(), 0) << c.what;
        const QString d = dump();
        for (const QString& t : c.present)
            EXPECT_TRUE(d.contains(t)) << c.what << " " << t.toStdString() << "\n" << d.toStdString();
        for (const QString& t : c.absent)
            EXPECT_FALSE(d.contains(t)) << c.what << " " << t.toStdString();
    }
}

// The bond stresses of the anchor-body block read alike on paper and in the
// document: one name each, the digits of the unit system's pattern (one
// decimal or two in gravitational units), and τta of the RSI method in
// N/mm², in which it is held whatever the unit system.
TEST_F(AnchorDoc, BondStressesReadAsOnPaper)
{
    // tauB is the text expected both in the paper form's field and in the document; the unit is
    // given apart because it is checked in the document alone.
    struct Case {
        int16_t unit;
        TendonChoice tendon;
        const char* form;
        const char* tauB;     // as both print it
        const char* tauBUnit; // in the document
    };
    const Case cases[] = {
        {0, {1, 1, 0}, "共通B-1.jfm", "10.0", "kgf/cm²"},
        {1, {1, 1, 0}, "共通B-1.jfm", "1.00", "N/mm²"},
        {0, {1, 17, 0}, "共通B-RSI1.jfm", "10.0", "kgf/cm²"},
        {1, {1, 17, 0}, "共通B-RSI1.jfm", "1.00", "N/mm²"},
    };
    for (const Case& c : cases) {
        const QString what = QStringLiteral("unit %1 method %2").arg(c.unit).arg(c.tendon.me);
        ReportFixture f(c.unit);
        ASSERT_TRUE(f.ok());
        ASSERT_GT(calculate(f, {c.tendon}), 0) << qPrintable(what);
        const bool rsi = c.tendon.me == 17;
        // Set before both outputs are made, so paper and document read the same τta. It is given
        // to all cases, but only the RSI ones look at it.
        state().calc.usrCalInf[0].usrDetail.RSI_TauTa = 0.5f;
        state().entry.intOutTendonDoc = 0;
        state().entry.intOutCalcReport = 1;
        QString paperTauB;
        QString paperTauTa;
        // Looks for the page carrying the bond form and takes its fields. If no page has it, both
        // texts stay empty and the comparison with tauB below fails.
        for (const report::Page& p : f.printReport()) {
            if (!formsOf(p).contains(QString::fromUtf8(c.form)))
                continue;
            // The common form has separate marks for the two unit systems, the RSI form a single
            // τb for both. Asking the RSI form for τb_SI would therefore find no such field.
            const QString name = !rsi && c.unit == 1 ? QStringLiteral("τb_SI") : QStringLiteral("τb");
            paperTauB = fieldValue(p, QString::fromUtf8(c.form), name);
            paperTauTa = fieldValue(p, QString::fromUtf8(c.form), QStringLiteral("τta"));
        }
        EXPECT_EQ(paperTauB, QString::fromUtf8(c.tauB)) << qPrintable(what);
        ASSERT_EQ(rd::WordCalcReport(), 0) << qPrintable(what);
        const QString d = dump();
        const QString tauB = QStringLiteral("テンドンの許容付着応力度 τb | %1 %2").arg(QString::fromUtf8(c.tauB), QString::fromUtf8(c.tauBUnit));
        EXPECT_TRUE(d.contains(tauB)) << qPrintable(what) << " " << tauB.toStdString() << "\n" << d.toStdString();
        if (rsi) {
            // The document is compared with the text the paper produced, not with a constant, so
            // the two outputs cannot drift apart. The next check pins that text itself: 0.5 reads
            // "0.50" in SI and "0.5" in gravitational units, with N/mm² in both.
            const QString tauTa = QStringLiteral("鋼管とグラウトの許容付着応力度 τta | %1 N/mm²").arg(paperTauTa);
            EXPECT_EQ(paperTauTa, c.unit == 1 ? QStringLiteral("0.50") : QStringLiteral("0.5")) << qPrintable(what);
            EXPECT_TRUE(d.contains(tauTa)) << qPrintable(what) << " " << tauTa.toStdString() << "\n" << d.toStdString();
        }
    }
}

// Td of the long summary is formatted once, in the unit system's Td format;
// L is La + Lf.
TEST_F(AnchorDoc, LongSummaryRowValues)
{
    for (int16_t unit : {0, 1}) {
        ReportFixture f(unit);
        ASSERT_TRUE(f.ok());
        state().entry.intOutTendonDoc = 0;
        state().entry.intOutCalcReport = 1;
        // Must come before the values below are set: calculate() replaces the results and resets
        // intLaGiven to 0, which would drop the given La.
        ASSERT_GT(calculate(f, {{1, 1, 0}}), 0);
        typCALINF& r = state().calc.usrCalInf[0];
        r.sngFreeLen = 4.5f;
        // The values are chosen so that the pattern shows: 8.24 keeps both decimals in
        // gravitational units, while 6.77 is rounded to "6.8" in SI.
        r.usrTd.sngTd = unit == 0 ? 8.24f : 6.77f;
        state().report.intLaGiven = 1;
        state().report.sngLaGiven = 6.0f;
        ASSERT_EQ(rd::WordCalcReport(), 0);
        const auto summary = summaryTable();
        ASSERT_GE(summary.size(), 3);
        // The first data row under titles and symbols. Its cells follow the common long form: 1 is
        // Td, 5 is La, 6 is Lf and 7 is L, so La 6.0 and Lf 4.50 must give 10.50.
        const QStringList row = summary[2];
        ASSERT_EQ(row.size(), 8);
        EXPECT_EQ(row[1], unit == 0 ? QStringLiteral("8.24") : QStringLiteral("6.8"));
        EXPECT_EQ(row[5], QStringLiteral("6.0"));
        EXPECT_EQ(row[6], QStringLiteral("4.50"));
        EXPECT_EQ(row[7], QStringLiteral("10.50"));
    }
}

// The method page and the breaks after it, by type and the two choices.
TEST_F(AnchorDoc, MethodPageAndBreaks)
{
    // tendonDoc and calcReport are the two output choices of the entry; the other fields are what
    // the document must then contain.
    struct Case {
        const char* what;
        TendonChoice tendon;
        int16_t tendonDoc, calcReport;
        bool methodPage;
        int sections;   // section ends in the document
        bool pageBreak; // a page break before the report's title
    };
    // The page break comes from the method page, not from the choice alone: PC asks for both parts
    // but has no such page, so its report starts without a break and in a single section.
    const Case cases[] = {
        {"KTB both", {1, 6, 0}, 1, 1, true, 2, true},
        {"KTB sheet only", {1, 6, 0}, 1, 0, true, 1, true},
        {"PC both: no page, no break before the report", {1, 1, 0}, 1, 1, false, 1, false},
        {"KTB report only", {1, 6, 0}, 0, 1, false, 1, false},
    };
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    for (const Case& c : cases) {
        ASSERT_GT(calculate(f, {c.tendon}), 0) << c.what;
        state().entry.intOutTendonDoc = c.tendonDoc;
        state().entry.intOutCalcReport = c.calcReport;
        state().entry.PrintPageNo = true;
        ASSERT_EQ(rd::WordCalcReport(), 0) << c.what;
        const QString d = dump();
        EXPECT_EQ(d.contains(QStringLiteral("テンドン選定書")), c.methodPage) << c.what;
        EXPECT_EQ(int(d.count(QStringLiteral("SECT "))), c.sections) << c.what;
        // Takes the text before the report's title. In the case without a report the title is not
        // found, indexOf gives -1 and left(-1) returns the whole string, so the break is then
        // looked for in the entire document.
        const QString head = d.left(d.indexOf(QStringLiteral("アンカーの設計計算報告書")));
        EXPECT_EQ(head.contains(QStringLiteral("⟨page⟩")), c.pageBreak) << c.what;
        EXPECT_EQ(d.contains(QStringLiteral("アンカーの設計計算報告書")), c.calcReport == 1) << c.what;
        EXPECT_TRUE(d.contains(QStringLiteral("{PAGE}"))) << c.what;
        EXPECT_TRUE(d.contains(QStringLiteral("pg 11907x16840"))) << c.what; // A4 portrait
        EXPECT_FALSE(d.contains(QLatin1Char('#'))) << c.what;
    }
}

// The list: 25 rows under the opening pages, then 45 a page.
TEST_F(AnchorDoc, ListPages)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    // The row counts lie around the limits of 25 and 25 + 45, where a miscounted page shows up
    // first.
    for (auto [rows, pages] : {std::pair{3, 1}, {25, 1}, {26, 2}, {70, 2}, {71, 3}}) {
        ASSERT_GT(calculate(f, {{1, 1, 0}}), 0);
        multiply(rows);
        ASSERT_EQ(rd::WordResultList(), 0) << rows;
        const QString d = dump();
        EXPECT_TRUE(d.contains(QStringLiteral("アンカーの設計計算一覧表"))) << rows;
        EXPECT_FALSE(d.contains(QLatin1Char('#'))) << rows;
        // Breaks stand between pages, so a list of three pages has two and a single page has none.
        EXPECT_EQ(int(d.count(QStringLiteral("⟨page⟩"))), pages - 1) << rows;
        // The list tables: header rows 1 and 2, then the data rows (and the
        // closing note of the shared one-tendon page).
        QList<int> counts;
        // Picks the list tables by their first title and skips the tables of the opening pages.
        // Counting the rows per table shows how the records were shared out, which the number of
        // breaks does not tell.
        for (const auto& t : tables())
            if (t.size() > 1 && t[0][0] == QStringLiteral("アンカー傾角"))
                counts.append(int(t.size()) - 3);
        QList<int> want;
        // Builds the expected split independently of ListPageCount: 71 rows give 25, then 45, then
        // 1.
        for (int left = rows, j = 0; left > 0; ++j) {
            const int n = std::min(left, j == 0 ? 25 : 45);
            want.append(n);
            left -= n;
        }
        EXPECT_EQ(counts, want) << rows;
    }
}

// Follows the column set of the list: two tendon types without a free length give ten columns, and
// a free length in one record changes the table to nine, among them Lf.
TEST_F(AnchorDoc, ListColumnsWithSeveralTendonsAndFreeLength)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(calculate(f, {{1, 1, 0}, {1, 6, 0}}), 0);
    ASSERT_EQ(rd::WordResultList(), 0);
    auto t = tables().last();
    ASSERT_GE(t.size(), 3) << qPrintable(dump());
    ASSERT_EQ(t[1].size(), 10) << qPrintable(dump()); // kind, τb, U, dA ...
    bool multiBodyDash = false;
    // Starts after the two header rows. The width is tested before cell 4 is read, so a row with
    // fewer cells, such as a note, is passed over without indexing past its end.
    for (const QStringList& row : t.mid(2))
        multiBodyDash = multiBodyDash || (row.size() == 10 && row[4] == QStringLiteral("-"));
    EXPECT_TRUE(multiBodyDash); // τb of KTB
    EXPECT_TRUE(dump().contains(QStringLiteral("-"))); // "#テンドンなし#"

    ASSERT_GT(calculate(f, {{1, 1, 0}, {1, 6, 0}}), 0);
    // Only the second record is changed, which shows that the form is chosen by looking beyond the
    // first result.
    state().calc.usrCalInf[1].sngFreeLen = 4.0f;
    ASSERT_EQ(rd::WordResultList(), 0);
    // t is a copy of the earlier table, so it has to be read again from the newly saved document.
    t = tables().last();
    ASSERT_EQ(t[1].size(), 9);
    EXPECT_EQ(t[1][7], QStringLiteral("Lf(m)"));
}

// A cancel from the wait window at any template gives 1 and no document;
// a missing template gives 0 and no document.
TEST_F(AnchorDoc, CancelAndMissingTemplateLeaveNoDocument)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    state().entry.intOutTendonDoc = 1;
    state().entry.intOutCalcReport = 1;
    // The hook runs at the start and at every template opened.
    for (int at : {1, 2, 3, 5, 7}) {
        ASSERT_GT(calculate(f, {{1, 6, 0}}), 0);
        int calls = 0;
        // Counts the calls and, at the chosen one, sets the cancel code on the running output
        // object, as the wait window would. calls is captured by reference, which lets the counter
        // be reset for the second run without a new hook.
        rd::docState().yieldHook = [&] {
            if (++calls == at)
                rd::docState().objWordOut->setWordOutErr(scrivo::OutCancel);
        };
        EXPECT_EQ(rd::WordCalcReport(), 1) << at;
        calls = 0;
        EXPECT_EQ(rd::WordResultList(), 1) << at;
        // Removed before calls goes out of scope; a later run would otherwise call a hook that
        // refers to a dead variable.
        rd::docState().yieldHook = nullptr;
        EXPECT_EQ(savedFiles(), 0) << at;
    }
    // The next run after a cancel writes its document.
    ASSERT_EQ(rd::WordResultList(), 0);
    EXPECT_EQ(savedFiles(), 1);
    // Clears the document just written, so that the count of 0 further down speaks for the runs
    // with missing templates alone.
    QDir(host_.folder).removeRecursively();

    QTemporaryDir empty;
    ASSERT_GT(calculate(f, {{1, 6, 0}}), 0);
    // Set after calculate(), which would overwrite it with the build's folder. The results are
    // valid, so the empty template folder is the one thing that keeps the document from being
    // written. The closing slash is part of the path, as in the fixture.
    state().DataPath = empty.path() + QStringLiteral("/");
    EXPECT_EQ(rd::WordCalcReport(), 0);
    EXPECT_EQ(rd::WordResultList(), 0);
    EXPECT_EQ(savedFiles(), 0);

    // With no results the list also returns 0, the same code as for a missing template and unlike
    // the 1 of a cancel.
    state().calc.intResultCount = 0;
    EXPECT_EQ(rd::WordResultList(), 0);
}

// Measures the writing of a long list and reports the time as a test property and on the console.
// No limit is asserted, so a slow machine does not fail the test; only the run and its document
// are checked.
TEST_F(AnchorDoc, HundredRowListTime)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(calculate(f, {{1, 1, 0}}), 0);
    multiply(100);
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(rd::WordResultList(), 0);
    // Taken before the dump, so reading the document back does not count.
    const qint64 ms = timer.elapsed();
    RecordProperty("list100_ms", int(ms));
    std::printf("100-row list as .docx: %lld ms\n", static_cast<long long>(ms));
    EXPECT_FALSE(dump().isEmpty());
}

// The list and a report as the word processor shows them: converted to PDF,
// their pages and texts. With TV_REPORT_DIR set, the pages are also drawn
// as PNG files there to be looked at.
TEST_F(AnchorDoc, ConvertedByTheWordProcessor)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // findExecutable gives an empty path for a program that is not installed. The test is then
    // skipped instead of failed, as the converter and the PDF tools are not part of the build.
    if (soffice.isEmpty() || pdftotext.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "soffice or poppler-utils not installed";
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    struct Doc {
        const char* name;
        int pages;
        QStringList texts;
        QStringList oneLine; // column titles the word processor sets on one line
    };
    // The list is given 71 rows, the smallest number that needs three pages. The report uses KTB
    // because that type has a method page, whose title is among the expected texts.
    const Doc docs[] = {
        {"list", 3, {"アンカーの設計計算一覧表", "北山地区", "設計結果", "アンカー傾角", "ランクA"}, {"アンカー傾角"}},
        {"report", 3, {"テンドン選定書", "KTB工法", "アンカーの設計計算報告書", "設計結果", "耐荷体1個の分担長"},
         {"耐荷体1個の分担長", "設計アンカー力", "設計アンカー体長"}},
    };
    // Every document is written first, then all are converted in one run of
    // the converter (its cold start is most of the time).
    QStringList written;
    for (const Doc& d : docs) {
        const bool list = QByteArray(d.name) == "list";
        ASSERT_GT(calculate(f, {list ? TendonChoice{2, 1, 0} : TendonChoice{1, 6, 0}}), 0);
        if (list)
            multiply(71);
        state().entry.intOutTendonDoc = 1;
        state().entry.intOutCalcReport = 1;
        state().entry.PrintPageNo = true;
        ASSERT_EQ(list ? rd::WordResultList() : rd::WordCalcReport(), 0);
        // Collected right after its run, because objWordOut stands for the last document written.
        // The order of this list also ties the PDFs to the entries of docs.
        written << rd::docState().objWordOut->savedDocument();
        ASSERT_FALSE(written.last().isEmpty());
    }
    const testsupport::PdfConversion pdfs = testsupport::convertToPdf(
        soffice, written, dir_.path() + QStringLiteral("/pdf"), dir_.path() + QStringLiteral("/profile"));
    ASSERT_TRUE(pdfs.ok) << pdfs.log.toStdString();
    for (size_t i = 0; i < std::size(docs); ++i) {
        const Doc& d = docs[i];
        const QString pdf = pdfs.pdfs[qsizetype(i)];
        bool ok = false;
        const testsupport::PdfInfo info = testsupport::pdfInfo(pdf);
        ASSERT_TRUE(info.ok) << info.text.toStdString();
        // A lower bound, since the word processor does its own line and page breaking and may need
        // more pages than were planned.
        EXPECT_GE(info.pages, d.pages) << d.name;
        EXPECT_TRUE(info.text.contains(QStringLiteral("(A4)"))) << d.name;
        QString text = runProgram(pdftotext, {pdf, QStringLiteral("-")}, &ok);
        // Blanks and line ends are taken out so that a text is found even when the layout spaces
        // or wraps it. The expected texts therefore must not contain blanks themselves.
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const QString& t : d.texts)
            EXPECT_TRUE(text.contains(t)) << d.name << " " << t.toStdString();
        // Laid out as on the page: a title broken inside its cell ("耐荷体1個の
        // 分担" over "長") stands on no single line.
        QStringList laid = runProgram(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &ok)
                               .split(QLatin1Char('\n'));
        // Blanks are removed line by line, after the split. Removing them earlier would also
        // delete the line ends and make a broken title look whole.
        for (QString& l : laid)
            l.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const QString& t : d.oneLine)
            EXPECT_FALSE(laid.filter(t).isEmpty()) << d.name << " " << t.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('#'))) << d.name;
        const QString shots = qEnvironmentVariable("TV_REPORT_DIR");
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // Drawing the pages is optional and has no influence on the result: it needs both the
        // folder in the environment and pdftoppm. The document's name in the file prefix keeps the
        // pages of list and report apart.
        if (!shots.isEmpty() && !pdftoppm.isEmpty()) {
            QDir().mkpath(shots);
            runProgram(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                                  shots + QStringLiteral("/anchor_") + QLatin1String(d.name)},
                       &ok);
        }
    }
}

} // namespace
