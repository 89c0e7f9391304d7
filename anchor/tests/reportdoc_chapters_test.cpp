// The calculation chapters of the anchor document: ground friction, design
// anchor force, SSL failure load, tendon check and anchor length, written on
// the delivered templates from a real calculation and read back.

#include "reportdoc_support.h"

#include "anchor/report/reportframe.h"
#include "anchor/report/reportstate.h"

#include "anchor/calc/calcstate.h"

#include <QRegularExpression>

#include <functional>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

// The stage table: 40 rows a page, pages after a break, the total row on the
// last page only; the rows follow the stages written even when the stage
// count of the calculation says otherwise, and no data row is lost.
TEST_F(AnchorDocChapters, StageTablePages)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    struct Case {
        int stages;
        int16_t inCount; // the calculation's stage count
        QList<int> rows;
    };
    // The edges are a full page (40), one row over (41) and an exact multiple (80), which must not
    // open an empty third page. In {41, 60} and {45, 30} the calculation's count disagrees with
    // the stages written, and the stages must win: 45 stages still give 40 and 5 rows.
    for (const Case& c : {Case{1, 1, {1}}, Case{40, 40, {40}}, Case{41, 41, {40, 1}}, Case{100, 100, {40, 40, 20}},
                          Case{41, 60, {40, 1}}, Case{45, 30, {40, 5}}, Case{80, 80, {40, 40}}}) {
        ASSERT_GT(calculate(f, {{1, 1, 0}}), 0);
        giveStages(c.stages);
        // Comes after giveStages so that the case's own count is the one the report finds.
        state().entry.intFreeLenInCount = c.inCount;
        const QString d = report();
        ASSERT_FALSE(d.contains(QLatin1Char('#'))) << c.stages;
        QList<int> rows;
        QList<bool> totals;
        QStringList stageNumbers;
        // Declared outside the loop over the tables: the total on the last page has to cover the
        // stages of all pages, not only its own.
        double sum = 0;
        for (const auto& t : tables()) {
            // The document holds other tables too; a stage table is recognised by its first header
            // cell.
            if (t.isEmpty() || !t[0][0].startsWith(QStringLiteral("施工段")))
                continue;
            const bool total = t.last()[0].startsWith(QStringLiteral("合"));
            totals << total;
            // The header row, and the total row where there is one, are not data. A last page of
            // 42 table rows therefore counts as 40 stages.
            rows << int(t.size()) - 1 - (total ? 1 : 0);
            for (qsizetype i = 1; i < t.size() - (total ? 1 : 0); ++i) {
                stageNumbers << t[i][0];
                // Adds the lengths as printed, so the total must agree with what a reader can add
                // up himself, to two decimals.
                sum += t[i][3].toDouble();
            }
            if (total)
                EXPECT_EQ(t.last().last(), QString::number(sum, 'f', 2)) << c.stages;
        }
        EXPECT_EQ(rows, c.rows) << c.stages;
        ASSERT_FALSE(totals.isEmpty());
        // Exactly the last table may carry the total; one on an earlier page, or none at the end,
        // fails here.
        for (qsizetype i = 0; i < totals.size(); ++i)
            EXPECT_EQ(totals[i], i == totals.size() - 1) << c.stages << " page " << i;
        // Together with the first and last number this shows that no stage was dropped or printed
        // twice at a page break.
        ASSERT_EQ(stageNumbers.size(), c.stages);
        EXPECT_EQ(stageNumbers.first(), QStringLiteral("1"));
        EXPECT_EQ(stageNumbers.last(), QString::number(c.stages));
        const QStringList text = between(d, QStringLiteral("アンカー長の計算"), QString());
        ASSERT_GE(text.size(), 2);
        EXPECT_EQ(text[1], QStringLiteral("各段の自由長を考慮した場合のアンカー長は以下の通りとなる。"));
    }
}

// One free length: three sentences; none at all without one.
TEST_F(AnchorDocChapters, SingleFreeLengthSentences)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(calculate(f, {{1, 1, 0}}), 0);
    // The given body length takes the place of the calculated one in the sentence. La prints with
    // one decimal and Lf with two, so 5.5 + 4.50 = 10.00.
    state().report.intLaGiven = 1;
    state().report.sngLaGiven = 5.5f;
    state().calc.usrCalInf[0].sngFreeLen = 4.5f;
    QStringList text = between(report(), QStringLiteral("アンカー長の計算"), QString());
    ASSERT_GE(text.size(), 4);
    EXPECT_EQ(text.mid(1, 3), (QStringList{QStringLiteral("アンカー自由長(Lf)を 4.50 m とすると、アンカー長(L)[余長を除く] は、"),
                                            QStringLiteral("　　　L = La + Lf = 5.5 + 4.50 = 10.00 (m)"),
                                            QStringLiteral("となる。")}));
    // Calculated again before the second half; with a free length of 0 the whole chapter, heading
    // included, must be missing.
    ASSERT_GT(calculate(f, {{1, 1, 0}}), 0);
    state().calc.usrCalInf[0].sngFreeLen = 0;
    EXPECT_FALSE(report().contains(QStringLiteral("アンカー長の計算")));
}

// KUSABI's note on the tip fixing length follows the stage table.
TEST_F(AnchorDocChapters, KusabiTipNote)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(calculate(f, {{1, 19, 0}}), 0);
    giveStages(3);
    // The tendon cache is indexed by the result's intTenRow, not by the result's own row. The
    // value is printed in mm as it stands.
    state().calc.usrTendonCache[size_t(state().calc.usrCalInf[0].intTenRow)].TD_Kusabi_SentanLen = 500;
    EXPECT_TRUE(report().contains(QStringLiteral("   ※削孔長は別途、先端固定長(500 mm)を考慮する必要がある。")));
}

// The tensile check, line by line: the strand form with its count, the
// verdict from both lines, and under the building guideline the tensioning
// block whose upper limit is the smaller of the two products.
TEST_F(AnchorDocChapters, TendonCheckLines)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(calculate(f, {{1, 1, 0}}), 0);
    typCALINF& r = state().calc.usrCalInf[0];
    typTENDON& t = state().calc.usrTendonCache[size_t(r.intTenRow)];
    // The blanks at the end belong to the test: the count is cut from the name at a fixed width,
    // and the specification line prints the name unchanged, while the verdict prints it without
    // them.
    t.TD_NAME = QStringLiteral("T12.7-2  ");
    // The loads are those of the whole tendon in thousandths of the printed unit: 37400 prints as
    // 37.400 tf. Divided by the two strands they give the 18.700 and 15.900 tf per strand expected
    // below.
    t.TD_TENLD[0] = 37400;
    t.TD_SURLD[0] = 31800;
    r.usrTd.sngTd = 22.44f; // equal to 0.60 × Tus: OK
    QStringList text = between(report(), QStringLiteral("テンドンの検討"), QStringLiteral("アンカー体の設計"));
    ASSERT_GE(text.size(), 9);
    EXPECT_EQ(text[2], QStringLiteral("テンドンの規格 T12.7-2  "));
    // Compares everything from the fourth line to the end of the chapter, so a surplus line fails
    // as well as a wrong one. The tensioning block must not appear here.
    EXPECT_EQ(text.mid(3), (QStringList{
        QStringLiteral("上の場合の許容引張力は、引張強度 (Tus) 、降伏強度 (Tys) に対してそれぞれ以下のように計算できる。"),
        QStringLiteral("　0.60・(Tus・N) = 0.60×37.400 = 22.440 (tf) ≧ 22.44 (tf/本) ・・・ OK"),
        QStringLiteral("　0.75・(Tys・N) = 0.75×31.800 = 23.850 (tf) ≧ 22.44 (tf/本) ・・・ OK"),
        // The count after "-" takes two bytes: "2" and a trailing blank.
        QStringLiteral("          N  : PC鋼より線本数 (2  本)"),
        QStringLiteral("          Tus:引張強度       (より線1本あたり 18.700 tf)"),
        QStringLiteral("          Tys:降伏強度       (より線1本あたり 15.900 tf)"),
        QStringLiteral("以上より、T12.7-2 は、設計アンカー力に対して安全である。")}));

    // One line OUT: not safe. The building guideline adds the tensioning
    // block; with tensioning factors that make the Tus product the smaller,
    // the upper limit is that one.
    ASSERT_GT(calculate(f, {{1, 1, 0}}), 0);
    state().calc.usrTendonCache[size_t(state().calc.usrCalInf[0].intTenRow)].TD_TENLD[0] = 37400;
    state().calc.usrTendonCache[size_t(state().calc.usrCalInf[0].intTenRow)].TD_SURLD[0] = 31800;
    // Lies between the two products set below, 22.26 and 26.18, so that exactly one line fails and
    // the verdict has to take both into account.
    state().calc.usrCalInf[0].usrTd.sngTd = 23.0f;
    // Switched after the calculation, so only the report sees the building guideline; the result
    // is still that of the original design.
    state().entry.pusrAnc.bytAssType = 1;
    typSK5& k = state().criteria.pusrSK5;
    // The first index picks the strength (0 for Tus, 1 for Tys), the second the stage (2 at
    // completion, 1 while tensioning).
    k.usrAss[1].sngRate[0][2] = 0.70f; // completion: 26.18 OK
    k.usrAss[1].sngRate[1][2] = 0.70f; // 22.26 OUT
    k.usrAss[1].sngRate[0][1] = 0.60f; // tensioning: 22.440
    k.usrAss[1].sngRate[1][1] = 0.90f; // 28.620
    text = between(report(), QStringLiteral("定着完了時における許容引張力"), QStringLiteral("アンカー体の設計"));
    ASSERT_GE(text.size(), 11);
    EXPECT_TRUE(text[1].endsWith(QStringLiteral("・・・ OK")));
    EXPECT_TRUE(text[2].endsWith(QStringLiteral("≧ 23.00 (tf/本) ・・・ OUT")));
    EXPECT_TRUE(text[6].endsWith(QStringLiteral("設計アンカー力に対して安全でない。")));
    // The upper limit is the smaller of 22.440 and 28.620. With the Tus product the smaller one, a
    // report that took the Tys product regardless would fail.
    EXPECT_EQ(text.mid(7, 4), (QStringList{QStringLiteral("なお、緊張力導入時の許容引張力は以下のとおりである。"),
                                            QStringLiteral("　0.60・(Tus・N) = 0.60×37.400 = 22.440 (tf)"),
                                            QStringLiteral("　0.90・(Tys・N) = 0.90×31.800 = 28.620 (tf)"),
                                            QStringLiteral("したがって初期緊張力の上限は 22.440 (tf/本) となる。")}));
}

// The joining deletions: the lines of the check follow each other without
// the empty line every copy of the sentence template ends with, except after
// the lines the check leaves open.
TEST_F(AnchorDocChapters, TendonLinesJoined)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(calculate(f, {{1, 1, 0}}), 0);
    const QString d = report();
    QStringList paragraphs;
    for (const QString& line : d.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('P')))
            paragraphs << line.mid(2);
    // A search by regular expression in a string list matches whole entries only, which is why the
    // pattern is open at both ends.
    const qsizetype first = paragraphs.indexOf(QRegularExpression(QStringLiteral(".*・\\(Tus・N\\).*")));
    // Greater than 0, not merely found, because the paragraph before it is read next.
    ASSERT_GT(first, 0);
    // intro, empty, Tus, Tys, N, Tus1, Tys1, empty, verdict
    EXPECT_TRUE(paragraphs[first - 1].isEmpty());
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(paragraphs[first + i].isEmpty()) << i;
    EXPECT_TRUE(paragraphs[first + 5].isEmpty());
    EXPECT_TRUE(paragraphs[first + 6].startsWith(QStringLiteral("以上より")));
}

// Item numbers and branches of the ground-value chapters.
TEST_F(AnchorDocChapters, GroundFrictionItems)
{
    struct Case {
        const char* what;
        TendonChoice tendon;
        // Takes no arguments: it edits the design or the result in the shared state, after the
        // calculation and before the report is written.
        std::function<void()> change;
        QStringList present, absent;
    };
    // The item numbers shift with the branch. KTB begins one item lower, so its friction is (4)
    // and not (5), and the allowable-stress branch has no safety factor item, which moves the
    // drilling diameter from (7) to (6). Friction prints as 2.0 but keeps a second decimal when it
    // has one, as in 2.55.
    const Case cases[] = {
        {"PC", {1, 1, 0}, [] {}, {"(5) 地盤の極限周面摩擦抵抗 τ ＝ 2.0 (kgf/cm²)", "(6) アンカー体の設計安全率 Fs ＝ 2.5", "(7) 削孔径 dA ＝"},
         {"(8)"}},
        {"KTB starts at 4", {1, 6, 0}, [] {}, {"(4) 地盤の極限周面摩擦抵抗", "(5) アンカー体の設計安全率", "(6) 削孔径"}, {}},
        {"Fs 3.0 has no table", {1, 1, 0}, [] { state().entry.pusrAnc.usrCond[0].sngDSafetyFac = 3.0f; },
         {"Fs ＝ 3.0"}, {"アンカーの設計安全率"}},
        {"τ 2.55", {1, 1, 0}, [] { state().entry.pusrAnc.usrCond[0].sngResFri = 2.55f; }, {"τ ＝ 2.55"}, {}},
        {"allowable stress", {1, 1, 0}, [] { state().entry.pusrAnc.bytAssType = 1; },
         {"(5) 地盤の許容摩擦応力度 τa ＝ 2.0 (kgf/cm²)", "(6) 削孔径"}, {"設計安全率 Fs", "アンカーの極限周面摩擦抵抗"}},
        {"RSI", {1, 17, 0},
         [] {
             // The printed friction is the ground value times the rate: 0.2 × 1.5 = 0.3. The rate
             // itself follows in brackets.
             state().calc.usrCalInf[0].usrDetail.RSI_TauR = 1.5f;
             state().entry.pusrAnc.usrCond[0].sngResFri = 0.2f;
         },
         {"τ ＝ 0.3 (kgf/cm²) [増加率：1.5]", "※ 周面摩擦抵抗は、下表から地盤の種類によって求められる数値に、繰り返し注入による増加率を乗じた数値である。",
          "(8) "},
         {}},
    };
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    for (const Case& c : cases) {
        ASSERT_GT(calculate(f, {c.tendon}), 0) << c.what;
        c.change();
        const QString d = report();
        EXPECT_FALSE(d.contains(QLatin1Char('#'))) << c.what;
        for (const QString& t : c.present)
            EXPECT_TRUE(d.contains(t)) << c.what << ": " << t.toStdString();
        for (const QString& t : c.absent)
            EXPECT_FALSE(d.contains(t)) << c.what << ": " << t.toStdString();
    }
}

// The design anchor force: formula page by the anchor effects, the raise to
// Pr and the horizontal-force page.
TEST_F(AnchorDocChapters, DesignAnchorForceTexts)
{
    struct Case {
        const char* what;
        int16_t unit;
        // Gets the design and the first result of the shared state by reference, so a case can set
        // inputs and results that need not fit each other.
        std::function<void(typANCINF&, typCALINF&)> change;
        QStringList present, absent;
    };
    const Case cases[] = {
        {"both effects with PFs", 0,
         [](typANCINF& a, typCALINF& r) {
             a.bytEffPul = 1;
             a.bytEffClamp = 1;
             a.bytCalType = 0;
             // With planned safety factor (bytCalType 0) the factor multiplies the cosine:
             // 1.20×cos(30.00). The friction term is printed with five decimals and goes into the
             // formula as it is, so 0.5 is the coefficient and not an angle.
             a.sngPSafetyFac = 1.2f;
             a.sngAngFri = 0.5f;
             r.usrTd.dblAngle = 30.0;
         },
         {"／ (1.20×cos(30.00)+sin(30.00)×0.50000) ＝"}, {}},
        {"pull only", 0,
         [](typANCINF& a, typCALINF& r) {
             a.bytEffPul = 1;
             a.bytEffClamp = 0;
             // Without the planned safety factor and without the clamping effect the denominator
             // shrinks to the cosine; a sine left in it would be the clamping term.
             a.bytCalType = 1;
             r.usrTd.dblAngle = 45.0;
         },
         {"／ (cos(45.00)) ＝"}, {"sin(45.00)"}},
        {"neither", 0,
         [](typANCINF& a, typCALINF&) {
             // With no effect there is no formula for Po, but the chapter itself is still written.
             a.bytEffPul = 0;
             a.bytEffClamp = 0;
         },
         {"アンカー1本当たりの設計アンカー力"}, {"Po ＝"}},
        {"raised to Pr, anchors per metre, SI", 1,
         [](typANCINF& a, typCALINF& r) {
             a.intPrType = 1;
             a.sngAncNum = 4;
             // A raise is printed when the force before it (sngTm0) is below the one after it
             // (sngTm): 80 < 100. The design force then divides by the anchors per metre, 100.0 ／
             // 4.000, and the SI text shows forces with one decimal.
             r.usrTd.sngTm0 = 80;
             r.usrTd.sngTm = 100;
         },
         {"　ここで Po<Pr となるので、安全をみて Po = Pr = 100.0 kN/m とする。", "Td ＝ 100.0 ／ 4.000 ＝",
          "(kN/m)", "n ：アンカー本数 (本/m)", "4.000 本/m"},
         {"kN とする", "(本)"}},
        {"raised to Pr per metre", 0,
         [](typANCINF&, typCALINF& r) {
             // The same raise in gravitational units, without an anchor count: two decimals, 10.00
             // tf/m.
             r.usrTd.sngTm0 = 8;
             r.usrTd.sngTm = 10;
         },
         {"Po = Pr = 10.00 tf/m とする。"}, {}},
        {"horizontal force per metre", 0,
         [](typANCINF& a, typCALINF& r) {
             a.bytExtType = 1;
             // Unit 0 gives the force per metre of wall, so it is multiplied by the anchor
             // spacing: 5.00×2.00. The landslide wording must be gone.
             a.usrHor[0].bytHorUnit = 0;
             a.sngHInterval = 2.0f;
             r.usrTd.sngTm = 5.0f;
         },
         {"Td ＝ Po・a ／ cosα", "Td ＝ 5.00×2.00 ／ cos("}, {"必要アンカー力"}},
    };
    for (const Case& c : cases) {
        // A fixture for each case, because the unit system is fixed at construction.
        ReportFixture f(c.unit);
        ASSERT_TRUE(f.ok());
        ASSERT_GT(calculate(f, {{1, 1, 0}}), 0) << c.what;
        c.change(state().entry.pusrAnc, state().calc.usrCalInf[0]);
        const QString d = report();
        EXPECT_FALSE(d.contains(QLatin1Char('#'))) << c.what;
        for (const QString& t : c.present)
            EXPECT_TRUE(d.contains(t)) << c.what << ": " << t.toStdString();
        for (const QString& t : c.absent)
            EXPECT_FALSE(d.contains(t)) << c.what << ": " << t.toStdString();
    }
}

// SSL-M / SSL-P: P0 against Td, both templates.
TEST_F(AnchorDocChapters, SslFailureVerdict)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    struct Case {
        int16_t me;
        int16_t fieldTest, ultimate;
        float p0, td;
        QStringList present;
    };
    // P0 is in kN: Td of 20 tf is compared as 196.13 kN.
    const Case cases[] = {
        {15, 0, 0, 196.14f, 20.0f, {"P0 ≧ Td ＝ 196.13 kN となるため定着可能。・・・　OK"}},
        {16, 0, 0, 196.12f, 20.0f, {"＜ Td ＝ 196.13 kN となるため定着不可能。・・・OUT"}},
        {15, 1, 0, 30.0f, 20.0f, {"(極限引抜き力を得ている)"}},
        {15, 1, 1, 30.0f, 20.0f, {"(極限引抜き力を得ていない)"}},
    };
    for (const Case& c : cases) {
        ASSERT_GT(calculate(f, {{1, c.me, 0}}), 0);
        typCALINF& r = state().calc.usrCalInf[0];
        // Skipping leaves the test function, so the cases after this one are not run either.
        if (r.intStdFlag < 0)
            GTEST_SKIP() << "no fitting standard";
        r.usrDetail.IntGenbaHikinuki = c.fieldTest;
        r.usrDetail.IntKyokugen = c.ultimate;
        r.sngPa = c.p0;
        r.usrTd.sngTd = c.td;
        const QString d = report();
        EXPECT_FALSE(d.contains(QLatin1Char('#'))) << c.me;
        EXPECT_TRUE(d.contains(QStringLiteral("定着地盤の破壊に対する検討"))) << c.me;
        for (const QString& t : c.present)
            EXPECT_TRUE(d.contains(t)) << c.me << ": " << t.toStdString() << "\n" << d.toStdString();
    }
}

// A cancel inside the SSL failure-load chapter returns silently; another
// error there shows the environment error box and no fatal-error message,
// and no form is closed.
TEST_F(AnchorDocChapters, SslFailureErrors)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(calculate(f, {{1, 15, 0}}), 0);
    ASSERT_GE(state().calc.usrCalInf[0].intStdFlag, 0);
    // The chapter is called directly here, so the steps a full report would take come first: start
    // the document, set the template folder, prepare the data.
    scrivo::WordPrintOut& out = rd::WordOut();
    out.WordStart();
    out.setFormPath(state().DataPath + QStringLiteral("form/"));
    rd::PrepareReportData(0);
    f.responder.clear();
    // Set before the call, so the chapter meets the cancel as soon as it looks at the error state.
    // It returns 0, the value for a chapter that did not complete.
    out.setWordOutErr(scrivo::OutCancel);
    EXPECT_EQ(rd::WordSslFailureLoad(out, 0), 0);
    EXPECT_TRUE(f.responder.messages().isEmpty());
    out.WordEnd();

    // Starts a new document; the cancel of the first half must not carry over, or the error below
    // would stay silent too.
    out.WordStart();
    // A folder without templates makes opening the form fail, which is an error other than a
    // cancel.
    QTemporaryDir empty;
    out.setFormPath(empty.path() + QStringLiteral("/"));
    EXPECT_EQ(rd::WordSslFailureLoad(out, 0), 0);
    // Exactly one message: the environment box alone, with none left from the first half.
    ASSERT_EQ(f.responder.messages().size(), 1);
    EXPECT_EQ(f.responder.messages()[0].title, QStringLiteral("環境エラー"));
    out.WordEnd();
}

// The stage count of the design and a drilling column outside the table.
TEST_F(AnchorDocChapters, DrillingColumnOutsideTheTableEndsTheRun)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(calculate(f, {{1, 1, 0}}), 0);
    state().entry.intOutTendonDoc = 0;
    state().entry.intOutCalcReport = 1;
    rd::PrepareReportData(0);
    scrivo::WordPrintOut& out = rd::WordOut();
    out.WordStart();
    out.setFormPath(state().DataPath + QStringLiteral("form/"));
    // Set after the data is prepared, directly before the call that reads it. The failure is
    // expected only for drilling type 0, hence the condition.
    rd::docState().intSakuF = 5;
    if (basCal::GetSakukouType(state().entry.pusrAnc) == 0)
        EXPECT_EQ(rd::WordGroundFriction(out, 0), 0);
    // The same document and data with a column inside the table: the chapter now completes and
    // returns 1, so the 0 above came from the column alone.
    rd::docState().intSakuF = 0;
    EXPECT_EQ(rd::WordGroundFriction(out, 0), 1);
    out.WordEnd();
}

// Every method in both unit systems over the designs: the report is
// written, no mark is left, the heading numbers begin at chapter 1 and no
// message is shown.
TEST_F(AnchorDocChapters, EveryMethodAndDesign)
{
    // Nineteen tendon choices, with SEEE in two standards. Times five designs and two unit
    // systems, that makes 190 reports.
    const TendonChoice kinds[] = {{1, 1, 0},  {1, 2, 0},  {1, 5, 0},  {1, 6, 0},  {1, 7, 0},  {1, 8, 0},  {1, 9, 0},
                                  {1, 10, 0}, {1, 13, 0}, {1, 14, 0}, {1, 15, 0}, {1, 16, 0}, {1, 17, 0}, {1, 18, 0},
                                  {1, 19, 0}, {1, 20, 0}, {2, 1, 2},  {2, 1, 3},  {4, 1, 0}};
    struct Design {
        const char* name;
        std::function<void(typANCINF&)> change;
        // 0 stands for a single free length, any other number for a stage table; 41 runs one row
        // over onto a second page.
        int stages;
    };
    const Design designs[] = {
        {"landslide", [](typANCINF&) {}, 0},
        {"horizontal per anchor",
         [](typANCINF& a) {
             a.bytExtType = 1;
             a.usrHor[0].bytHorUnit = 1;
             // The pair holds the force in each unit system, index 0 in tf and index 1 in kN: 12
             // tf is about 118 kN.
             a.usrHor[0].sngHori = 12.0f;
             a.usrHor[1].sngHori = 118.0f;
             a.sngHInterval = 2.0f;
             a.sngAncNum = 3;
             a.sngIncLow = 30;
             a.sngIncUpp = 35;
             a.sngIncInt = 5;
         },
         41},
        {"fixed Td",
         [](typANCINF& a) {
             a.IsFixTd = true;
             a.sngFixTd = 30;
         },
         0},
        {"building guideline", [](typANCINF& a) { a.bytAssType = 1; }, 3},
        {"no fitting tendon", [](typANCINF& a) { a.sngGRest = {300.0f, 3000.0f}; }, 0},
    };
    for (int16_t unit : {0, 1}) {
        ReportFixture f(unit);
        ASSERT_TRUE(f.ok());
        ASSERT_GT(calculate(f, {{2, 1, 2}}), 0);
        loadSeeeRows(f);
        // Taken after the SEEE rows are loaded. Designs edit f.anc in place, so each run starts
        // from this copy; otherwise the horizontal force of one design would remain in the next.
        const typANCINF base = f.anc;
        for (const Design& g : designs) {
            for (const TendonChoice& k : kinds) {
                const QString what = QStringLiteral("%1 %2/%3/%4 unit %5")
                                         .arg(QLatin1String(g.name))
                                         .arg(k.code)
                                         .arg(k.me)
                                         .arg(k.sta)
                                         .arg(unit);
                f.anc = base;
                g.change(f.anc);
                ASSERT_GT(calculate(f, {k}), 0) << qPrintable(what);
                if (g.stages > 0)
                    giveStages(g.stages);
                else
                    state().calc.usrCalInf[0].sngFreeLen = 4.5f;
                // Drops what the calculation may have reported, so that the last check concerns
                // the report alone.
                f.responder.clear();
                const QString d = report();
                ASSERT_FALSE(d.isEmpty()) << qPrintable(what);
                EXPECT_FALSE(d.contains(QLatin1Char('#'))) << qPrintable(what);
                // A heading numbered 0 would mean that a chapter was written before the numbering
                // began.
                EXPECT_FALSE(d.contains(QStringLiteral("0．"))) << qPrintable(what);
                EXPECT_TRUE(d.contains(QStringLiteral("1 設計条件"))) << qPrintable(what);
                EXPECT_TRUE(f.responder.messages().isEmpty())
                    << qPrintable(what) << " " << qPrintable(f.responder.messages().value(0).text);
                const bool noStandard = state().calc.usrCalInf[0].intStdFlag < 0;
                const int16_t type = state().calc.usrCalInf[0].intCalType;
                // KTB and SuperMC have no tendon check chapter even when a standard fits. The
                // anchor length chapter depends on the standard alone, so the two conditions are
                // kept apart.
                const bool tendonChapter = !noStandard && type != CalType::Ktb && type != CalType::SuperMc;
                EXPECT_EQ(d.contains(QStringLiteral("テンドンの検討")), tendonChapter) << qPrintable(what);
                EXPECT_EQ(d.contains(QStringLiteral("アンカー長の計算")), !noStandard) << qPrintable(what);
            }
        }
    }
}

} // namespace
