// The anchor-body pages of SSL-CE and QSA (their order, the decision on La,
// the bond length sentences) and the anchor lengths per stage (page breaks
// every 40 rows, the running total, the KUSABI note, the result's own free
// length), on results of the real calculation.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "common/vb/vbformat.h"
#include "platform/reportrender/pagepainter.h"
#include "platform/report/textdump.h"
#include "report_support.h"
#include "testsupport/pagelayout.h"
#include "testsupport/printedformulas.h"

#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

typCALINF& bodyRecord() { return state().calc.usrCalInf[0]; }
typTENDON& bodyTendon() { return state().calc.usrTendonCache[size_t(bodyRecord().intTenRow)]; }

// The index of the first page that holds form, -1 when none does.
int pageHolding(const QList<report::Page>& pages, const QString& form)
{
    for (int i = 0; i < pages.size(); ++i) {
        if (formsOf(pages[i]).contains(form))
            return i;
    }
    return -1;
}

void chaptersOnly()
{
    state().entry.intOutTendonDoc = 0;
    state().entry.intOutCalcReport = 1;
    state().report.intLaGiven = 0;
    state().report.intFreeLenGiven = 0;
}

void giveStages(const QList<QPair<float, float>>& stages) // free length, stored anchor length
{
    ReportState& s = state().report;
    s.intFreeLenGiven = 1;
    s.usrFreeLen.clear();
    for (const auto& st : stages)
        s.usrFreeLen.push_back({int16_t(s.usrFreeLen.size() + 1), st.first, st.second});
    s.intFreeLenCount = int16_t(s.usrFreeLen.size());
}

} // namespace

TEST(ReportCompBodyPages, ThreePagesInOrderForSslCeAndQsa)
{
    struct Case {
        const char* what;
        TendonChoice tendon;
        QString shape, bond, picture, bun1Start;
    };
    const Case cases[] = {
        {"SSL-CE", {1, 7, 0}, "SSLKousoku2.jfm", "SSLKousoku3.jfm", "破壊形状図.svg",
         "「1.5 グラウトの圧縮応力度の検討」より求まる、アンカー体長の長さ (L2+L3) = "},
        {"QSA", {1, 20, 0}, "QSA1.jfm", "QSA2.jfm", "破壊形状図QSA.svg",
         "「1.5 グラウトの圧縮応力度の検討」より求まる、耐荷体の長さ (L2) = "},
    };
    for (int16_t unit : {0, 1}) {
        ReportFixture f(unit);
        ASSERT_TRUE(f.ok());
        for (const Case& c : cases) {
            ASSERT_GT(f.calculate({c.tendon}), 0) << c.what;
            chaptersOnly();
            const auto pages = f.printReport();
            const int first = pageHolding(pages, "SSLKousoku1.jfm");
            ASSERT_GE(first, 1) << c.what;
            ASSERT_EQ(pages.size(), first + 3) << c.what;
            EXPECT_EQ(formsOf(pages[first]).mid(1), QStringList({"SSLKousoku1.jfm", "SSLKousoku11.jfm"})) << c.what;
            EXPECT_EQ(formsOf(pages[first + 1]).mid(1), QStringList{c.shape}) << c.what;
            EXPECT_EQ(formsOf(pages[first + 2]).mid(1), QStringList{c.bond}) << c.what;
            EXPECT_TRUE(fieldValue(pages[first], "SSLKousoku11.jfm", "bun1").startsWith(c.bun1Start)) << c.what;
            // The second block stands 15000 from the top of the page.
            EXPECT_EQ(pages[first].blocks[2].top, 15000) << c.what;
            bool picture = false;
            for (const report::PageItem& item : pages[first + 1].items)
                picture = picture || (item.kind == report::PageItem::Picture && item.text.endsWith(c.picture));
            EXPECT_TRUE(picture) << c.what;
            EXPECT_TRUE(fieldValue(pages[first + 1], c.shape, "アンカー種別").endsWith("  周面摩擦先端圧縮型"));
            EXPECT_EQ(f.countReport(), pages.size()) << c.what;
        }
    }
}

TEST(ReportCompBodyPages, DecisionOnLaAndTheComparisonSign)
{
    struct Case {
        const char* what;
        int16_t laGiven;
        float given, la, lsa, need, fin, low;
        QString fugou, bun2;
    };
    const Case cases[] = {
        // The given La is the La of the whole report, not the calculated one.
        {"La given", 1, 7.0f, 5.23f, 4.10f, 5.23f, 5.5f, 3.0f, "＞",
         "アンカー体長(La)は La = 5.23 (m) となるが、余裕を考慮した上 7.0 (m) とする。"},
        {"need is La", 0, 0, 4.10f, 5.50f, 5.50f, 5.5f, 3.0f, "≦", "アンカー体長(La)は La = 5.50 (m) とする。"},
        {"equal lengths", 0, 0, 5.50f, 5.50f, 5.50f, 5.5f, 3.0f, "≦", "アンカー体長(La)は La = 5.50 (m) とする。"},
        {"rounded up", 0, 0, 4.23f, 2.0f, 4.23f, 4.5f, 3.0f, "＞",
         "アンカー体長(La)は La = 4.23 (m) となるが、0.5 (m) 単位で切り上げ 4.5 (m) とする。"},
        {"below the lower limit", 0, 0, 2.10f, 1.2f, 2.10f, 3.0f, 3.0f, "＞",
         "アンカー体長(La)は La = 2.10 (m) となるが、3.0 (m) 以上 10.0 (m) 以下 の範囲とされているため 3.0 (m) とする。"},
    };
    ReportFixture f;
    for (const Case& c : cases) {
        ASSERT_GT(f.calculate({{1, 7, 0}}), 0);
        chaptersOnly();
        typCALINF& r = bodyRecord();
        r.usrLa.sngLen = c.la;
        r.usrLsa.sngLen = c.lsa;
        r.usrLa.sngLaMax = c.need;
        r.usrLa.sngLaFin = c.fin;
        state().criteria.pusrM2.sngLow = c.low;
        state().criteria.pusrM2.sngUpp = 10.0f;
        typANCINF& anc = state().entry.pusrAnc;
        anc.usrCond[anc.bytAssType].sngRndUnit = 0.5f;
        state().report.intLaGiven = c.laGiven;
        state().report.sngLaGiven = c.given;
        const auto pages = f.printReport();
        const int p = pageHolding(pages, "SSLKousoku11.jfm");
        ASSERT_GE(p, 0) << c.what;
        EXPECT_EQ(fieldValue(pages[p], "SSLKousoku11.jfm", "Fugou"), c.fugou) << c.what;
        EXPECT_EQ(fieldValue(pages[p], "SSLKousoku11.jfm", "bun2"), c.bun2) << c.what;
    }
}

TEST(ReportCompBodyPages, BondLengthAgainstTheStandardLength)
{
    ReportFixture f(1);
    // SSL-CE: L2n equal to L2s needs no extension kit; above it the kits are named.
    ASSERT_GT(f.calculate({{1, 7, 0}}), 0);
    chaptersOnly();
    const float l2s = bodyTendon().TD_SSL.TD_SSL_L2;
    const QString s = QString::number(l2s);
    bodyRecord().sngReqBondLen = l2s;
    auto pages = f.printReport();
    int p = pageHolding(pages, "SSLKousoku3.jfm");
    ASSERT_GE(p, 0);
    EXPECT_EQ(fieldValue(pages[p], "SSLKousoku3.jfm", "文"),
              "この結果、標準固定金具付着長 L2sが " + s + " (mm) であるから L2n ≦ L2sとなり、"
              "必要固定金具付着長 L2n を満たしている。よって、L2 は " + s + " (mm) とする。");
    bodyRecord().sngReqBondLen = l2s + 620;
    bodyRecord().bytExtCnt = 2;
    bodyRecord().sngAdoptL2 = l2s + 1000;
    pages = f.printReport();
    p = pageHolding(pages, "SSLKousoku3.jfm");
    EXPECT_EQ(fieldValue(pages[p], "SSLKousoku3.jfm", "文"),
              "この結果、標準固定金具付着長 L2sが " + s + " (mm) であるから L2n ＞ L2sとなり、"
              "必要固定金具付着長 L2n よりも不足しているため、500 (mm) 単位で加算を行う。"
              "よって、エキステンションキットを2 (本) 使用し、L2 は " + QString::number(l2s + 1000) + " (mm) とする。");

    // QSA: OUT prints the verdict only; OK adds the three closing fields.
    ASSERT_GT(f.calculate({{1, 20, 0}}), 0);
    chaptersOnly();
    const float qsaL2s = bodyTendon().TD_SSL.TD_SSL_L3;
    const QString q = QString::number(qsaL2s);
    bodyRecord().sngReqBondLen = qsaL2s + 1;
    pages = f.printReport();
    p = pageHolding(pages, "QSA2.jfm");
    ASSERT_GE(p, 0);
    EXPECT_EQ(fieldValue(pages[p], "QSA2.jfm", "L2nHantei"),
              QString::number(qsaL2s + 1) + "   (mm)    ＞  L2s  =  " + q + "   (mm)   ・・・　OUT");
    for (const char* field : {"L2OK1", "L2OK2", "L2OK3"})
        EXPECT_EQ(fieldValue(pages[p], "QSA2.jfm", field), "") << field;
    bodyRecord().sngReqBondLen = qsaL2s - 5;
    pages = f.printReport();
    p = pageHolding(pages, "QSA2.jfm");
    EXPECT_EQ(fieldValue(pages[p], "QSA2.jfm", "L2nHantei"),
              QString::number(qsaL2s - 5) + "   (mm)    ≦  L2s  =  " + q + "   (mm)   ・・・　OK");
    EXPECT_EQ(fieldValue(pages[p], "QSA2.jfm", "L2OK3"),
              "=  " + QString::number(bodyRecord().sngAdoptBondLen) + "  (mm)");
}

TEST(ReportStageLengths, FortyRowsAPageWithTheHeadRepeatedAndOneTotal)
{
    ReportFixture f;
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    struct Case {
        int stages;
        int chapterPages;
    };
    for (const Case c : {Case{1, 1}, Case{40, 1}, Case{41, 2}, Case{85, 3}}) {
        chaptersOnly();
        QList<QPair<float, float>> stages;
        for (int i = 0; i < c.stages; ++i)
            stages.append({2.0f, 2.0f + bodyRecord().usrLa.sngLaFin});
        giveStages(stages);
        const auto pages = f.printReport();
        const int first = pageHolding(pages, "地すべり11.jfm");
        ASSERT_GE(first, 1) << c.stages;
        EXPECT_EQ(pages.size() - first, c.chapterPages) << c.stages;
        EXPECT_EQ(f.countReport(), pages.size()) << c.stages;
        int rows = 0, totals = 0;
        for (int i = first; i < pages.size(); ++i) {
            const QStringList forms = formsOf(pages[i]);
            rows += forms.count("地すべり11-1.jfm");
            totals += forms.count("地すべり11-2.jfm");
            EXPECT_LE(forms.count("地すべり11-1.jfm"), 40);
            if (i > first) {
                // A further page opens with its table head 2000 below the body top.
                ASSERT_EQ(forms.value(1), "地すべり11-0.jfm");
                EXPECT_EQ(pages[i].blocks[1].top, 3000);
            }
        }
        EXPECT_EQ(rows, c.stages);
        EXPECT_EQ(totals, 1);
    }
}

TEST(ReportStageLengths, TotalRoundsAfterEveryAdditionAndKusabiNote)
{
    ReportFixture f;
    ASSERT_GT(f.calculate({{1, 19, 0}}), 0);
    chaptersOnly();
    state().report.intLaGiven = 1;
    state().report.sngLaGiven = 6.0f;
    bodyTendon().TD_Kusabi_SentanLen = 500;
    giveStages({{9.006f, 15.006f}, {9.006f, 15.006f}});
    const auto pages = f.printReport();
    const int p = pageHolding(pages, "地すべり11-2.jfm");
    ASSERT_GE(p, 0);
    EXPECT_EQ(fieldValue(pages[p], "地すべり11-2.jfm", "Total"), "30.02");
    EXPECT_EQ(fieldValue(pages[p], "地すべり11-1.jfm", "L"), "15.01");
    EXPECT_EQ(pages[p].blocks.constLast().fields.value(0).value, "　　　※削孔長は別途、先端固定長(500 mm)を考慮する必要がある。");
}

TEST(ReportStageLengths, ResultFreeLengthSentencesAndPreview)
{
    ReportFixture f;
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    chaptersOnly();
    state().report.intLaGiven = 1;
    state().report.sngLaGiven = 6.0f;
    bodyRecord().sngFreeLen = 12.5f;
    const auto pages = f.printReport();
    const int p = pageHolding(pages, "地すべり11.jfm");
    ASSERT_EQ(p, pages.size() - 1);
    QStringList texts;
    for (const report::PageBlock& b : pages[p].blocks) {
        if (b.form == "文.jfm")
            texts << b.fields.value(0).value;
    }
    EXPECT_EQ(texts, QStringList({"　アンカー自由長(Lf)を 12.50 m とすると、アンカー長(L)[余長を除く]は、",
                                  "　　　L = La + Lf = 6.0 + 12.50 = 18.50 (m)", "となる。"}));

    // Preview of the second table page of 85 stages shows rows 41 to 80.
    QList<QPair<float, float>> stages;
    for (int i = 0; i < 85; ++i)
        stages.append({float(i), float(i) + 6.0f});
    giveStages(stages);
    const int16_t second = int16_t(f.countReport() - 1);
    const report::Page shown = f.previewReport(second);
    const QStringList forms = formsOf(shown);
    EXPECT_EQ(forms.count("地すべり11-1.jfm"), 40);
    EXPECT_EQ(forms.count("地すべり11-2.jfm"), 0);
    EXPECT_EQ(fieldValue(shown, "地すべり11-1.jfm", "段"), "41");
}

TEST(ReportSslBlocking, DecisionFormsAndBodyLength)
{
    struct Case {
        const char* what;
        TendonChoice tendon;
        int16_t entry, doshitu;
        float hr;
        QString form, laForm, decision;
    };
    const Case cases[] = {
        {"SSL-M entry 0 OUT", {1, 15, 0}, 0, 1, 0.0f, "SSLHeisoku1.jfm", "",
         "芯抜き閉塞長 hr は 1.5 m 以下とするため採用できない。・・・ OUT"},
        {"SSL-M entry 1 OUT", {1, 15, 0}, 1, 1, 0.0f, "SSLHeisoku1.jfm", "",
         "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"},
        {"SSL-M adopted", {1, 15, 0}, 0, 1, 1.0f, "SSLHeisoku1.jfm", "SSL_LaM.jfm",
         "よって、採用する芯抜き閉塞長 hr は、1.0 m とする。"},
        {"SSL-P rock OUT", {1, 16, 0}, 0, 1, 0.0f, "SSLHeisoku1.jfm", "",
         "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"},
        {"SSL-P clay adopted", {1, 16, 0}, 0, 0, 1.0f, "SSLHeisoku2.jfm", "SSL_LaP.jfm",
         "よって、採用する芯抜き閉塞長 hr は、1.0 m とする。"},
    };
    ReportFixture f;
    for (const Case& c : cases) {
        ASSERT_GT(f.calculate({c.tendon}), 0) << c.what;
        chaptersOnly();
        typCALINF& r = bodyRecord();
        r.usrTendon.intStaNo = c.entry;
        r.usrDetail.intDoshitu = c.doshitu;
        r.sngAddLen = c.hr;
        r.usrLa.sngLaFin = 4.0f;
        bodyTendon().TD_SSL.TD_SSL_Shiatutai = 2.45f;
        typANCINF& anc = state().entry.pusrAnc;
        anc.bytAssType = 1;
        anc.usrCond[0].sngRndUnit = 0.1f;
        anc.usrCond[1].sngRndUnit = 0.5f;
        const auto pages = f.printReport();
        const int p = pageHolding(pages, c.form);
        ASSERT_GE(p, 1) << c.what;
        ASSERT_EQ(p, pages.size() - 1) << c.what;
        EXPECT_EQ(fieldValue(pages[p], c.form, "閉塞長"), c.decision) << c.what;
        const QStringList forms = formsOf(pages[p]);
        EXPECT_EQ(forms.size(), c.laForm.isEmpty() ? 2 : 3) << c.what;
        if (c.laForm == "SSL_LaM.jfm") {
            // The sum is printed as added; La and its unit come from the record and standard 1.
            EXPECT_EQ(fieldValue(pages[p], c.laForm, "CalcLa"), "3.450");
            EXPECT_EQ(fieldValue(pages[p], c.laForm, "La"), "0.5 m 単位で切り上げ 4.0 m とする。");
        } else if (c.laForm == "SSL_LaP.jfm") {
            EXPECT_EQ(fieldValue(pages[p], c.laForm, "La"), "3.5");
            EXPECT_EQ(fieldValue(pages[p], c.laForm, "La_2"), "0.5 m 単位で切り上げ 4.0 m とする。");
            EXPECT_EQ(fieldValue(pages[p], c.form, "式のコメント"), "◆ 定着地盤が完全に粘土状の場合");
        }
    }
}

TEST(ReportKusabi, CommentsOnLaAndTheHrBlock)
{
    struct Case {
        const char* what;
        float need, la, rest, add, total;
        int16_t laGiven;
        float given;
        QString range, marume, comment, resLa, hrForm, resHr, kome;
    };
    const QString none = "";
    const Case cases[] = {
        {"La is the need", 1.6f, 1.6f, 1.4f, 1.4f, 3.0f, 0, 0, "m とする。", none, none, "1.6  +  1.4   =  3.0  (m)",
         "KUSABI_La_hr1.jfm", "3.0  -  1.6  =  1.4 (m) ", none},
        {"rounded to 0.2", 1.45f, 1.6f, 1.4f, 1.4f, 3.0f, 0, 0, "m となるが、1.0 m 以上 3.0 m 以下の範囲で",
         "0.2 m 丸めとされているため", "1.6 m とする。", "1.6  +  1.4   =  3.0  (m)", "KUSABI_La_hr1.jfm",
         "3.0  -  1.6  =  1.4 (m) ", none},
        {"hr raised to 1.0", 2.2f, 2.2f, 0.8f, 1.0f, 3.2f, 0, 0, "m とする。", none, none, "2.2  +  1.0   =  3.2  (m)",
         "KUSABI_La_hr1.jfm", "3.0  -  2.2  =  0.8 (m) ", "※ hr ≧ 1.0 m より、hr = 1.0 m とする。"},
        {"beyond 3.0", 3.15f, 3.2f, 0, 1.0f, 4.2f, 0, 0, "m となるが、1.0 m 以上 3.0 m 以下の範囲で",
         "0.2 m 丸めとされているため", "配置できない。", "3.2  +  1.0   =  4.2  (m)", "KUSABI_La_hr1.jfm",
         "3.0  -  3.2  =  0.0 (m) ", "※ hr ≧ 1.0 m より、hr = 1.0 m とする。"},
        {"body length given", 2.2f, 2.2f, 0.8f, 1.0f, 3.2f, 1, 3.5f, "m とする。", none, none,
         "2.2  +  1.3   =  3.5  (m)", "KUSABI_La_hr2.jfm", "拘束具埋設区間長(hr)は、余裕を考慮した上、1.3 m とする。", "<none>"},
    };
    ReportFixture f;
    for (const Case& c : cases) {
        ASSERT_GT(f.calculate({{1, 19, 0}}), 0);
        chaptersOnly();
        typCALINF& r = bodyRecord();
        r.sngKsbLa = c.need;
        r.sngKsbLa02 = c.la;
        r.sngKsbRest = c.rest;
        r.sngKsbAdd = c.add;
        r.sngKsbTotal = c.total;
        state().report.intLaGiven = c.laGiven;
        state().report.sngLaGiven = c.given;
        const auto pages = f.printReport();
        const int p = pageHolding(pages, "KUSABI_La.jfm");
        ASSERT_GE(p, 1) << c.what;
        const QString form = "KUSABI_La.jfm";
        EXPECT_EQ(fieldValue(pages[p], form, "laCommentRange"), c.range) << c.what;
        EXPECT_EQ(fieldValue(pages[p], form, "laCommentMarume"), c.marume) << c.what;
        EXPECT_EQ(fieldValue(pages[p], form, "laComment"), c.comment) << c.what;
        EXPECT_EQ(fieldValue(pages[p], form, "Res_La"), c.resLa) << c.what;
        EXPECT_EQ(fieldValue(pages[p], c.hrForm, "Res_hr"), c.resHr) << c.what;
        EXPECT_EQ(fieldValue(pages[p], c.hrForm, "kome"), c.kome) << c.what;
    }
}

TEST(ReportKusabi, MissingLengthAndEnteredK)
{
    ReportFixture f;
    ASSERT_GT(f.calculate({{1, 19, 0}}), 0);
    chaptersOnly();
    typCALINF& r = bodyRecord();
    r.sngKsbL1mm = 0;
    r.sngKsbL1 = 0.7f;
    auto pages = f.printReport();
    int p = pageHolding(pages, "KUSABI_La.jfm");
    ASSERT_GE(p, 1);
    EXPECT_EQ(fieldValue(pages[p], "KUSABI_La.jfm", "Res_la1"), "計算不可能");
    EXPECT_NE(fieldValue(pages[p], "KUSABI_La.jfm", "la1"), "");
    EXPECT_TRUE(formsOf(pages[p]).contains("KUSABI_La_k.jfm")); // k from the estimate formula
    r.usrDetail.KUSABI_k_type = 1;
    r.usrDetail.KUSABI_k = 123.5f;
    pages = f.printReport();
    p = pageHolding(pages, "KUSABI_La.jfm");
    EXPECT_FALSE(formsOf(pages[p]).contains("KUSABI_La_k.jfm"));
    EXPECT_EQ(fieldValue(pages[p], "KUSABI_La.jfm", "k"), "123.50");
}

// The RSI page prints the formulas of lsa and la the calculation used: the
// safety factor only under the society standard, 5·Td and - 2.0 m for the
// long body and 2·Td and - 3000 for the long bond of the building guideline.
TEST(ReportRsi, FormulasFollowTheCalculation)
{
    struct Case {
        uint8_t standard;
        float friction; // N/mm2, before the increase rate
        int16_t laKind;
        QString la;
    };
    const Case cases[] = {
        {0, 0.2f, 1, "a ＝ Td・Fs ／（π・dA・τ）"},
        {1, 0.5f, 2, "a ＝ Td ／（π・dA・τ）"},
        {1, 0.02f, 3, "a ＝ 5・Td ／（3・π・dA・τ）－ 2.0 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laKind);
        ReportFixture f(1);
        f.anc.bytAssType = c.standard;
        f.anc.usrCond[1].sngResFri = c.friction;
        f.anc.usrCond[1].sngStrsFri = c.friction;
        ASSERT_GT(f.calculate({{1, 17, 0}}), 0);
        chaptersOnly();
        ASSERT_EQ(bodyRecord().usrLa.intType, c.laKind);
        const auto pages = f.printReport();
        const int p = pageHolding(pages, "RSI_La.jfm");
        ASSERT_GE(p, 1);
        EXPECT_EQ(fieldValue(pages[p], "RSI_La.jfm", "式_la"), c.la);
    }
    // The long bond of lsa.
    ReportFixture f(1);
    ASSERT_GT(f.calculate({{1, 17, 0}}), 0);
    chaptersOnly();
    bodyRecord().usrLsa.intType = 2;
    const auto pages = f.printReport();
    const int p = pageHolding(pages, "RSI_La.jfm");
    ASSERT_GE(p, 1);
    EXPECT_EQ(fieldValue(pages[p], "RSI_La.jfm", "式_lsa"), "sa ＝ 2・Td ／（U・τb）－ 3.0 m");
    EXPECT_EQ(fieldValue(pages[p], "RSI_La.jfm", "式_lsa2"), "sa ＝ 2 ×");
    EXPECT_EQ(fieldValue(pages[p], "RSI_La.jfm", "minus_lsa"), " - 3000");
}

// lsa and la are worked in the unit system (tf, kgf/cm² and cm in
// gravitational units), lsa' in kN: each line puts in the values it was
// worked from and prints its result in that length unit.
TEST(ReportRsi, ValuesInTheUnitsTheLengthsWereWorkedIn)
{
    struct Case {
        int16_t unit;
        QString lsaValues, td, u, resLsa, tdKN, dA, laValues, resLa, maxla;
    };
    const Case cases[] = {
        {0, "sa ＝", "12.19", "4.78", "255.0  (cm)  =  2.55 (m)", "119.54", "9.0",
         "a ＝ 12.19 × 10³ × 2.5 ／（π × 9.0 × 2.40 ）", "450  (cm)  =  4.50 (m)", "2.55 , 3.18 , 4.50"},
        {1, "sa ＝", "119.5", "47.8", "2500  (mm)  =  2.50 (m)", "119.5", "90",
         "a ＝ 119.5 × 10³ × 2.5 ／（π × 90 × 0.24 ）", "4403  (mm)  =  4.41 (m)", "2.50 , 3.17 , 4.41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        ReportFixture f(c.unit);
        ASSERT_GT(f.calculate({{1, 17, 0}}), 0);
        chaptersOnly();
        const auto pages = f.printReport();
        const int p = pageHolding(pages, "RSI_La.jfm");
        ASSERT_GE(p, 1);
        auto field = [&](const char* name) { return fieldValue(pages[p], "RSI_La.jfm", name); };
        EXPECT_EQ(field("式_lsa2"), c.lsaValues);
        EXPECT_EQ(field("Td_2"), c.td);
        EXPECT_EQ(field("U_2"), c.u);
        EXPECT_EQ(field("単位U"), c.unit == 0 ? " (cm)" : " (mm)");
        EXPECT_EQ(field("Res_lsa"), c.resLsa);
        EXPECT_EQ(field("Td_4"), c.tdKN);
        EXPECT_EQ(field("dA"), c.dA);
        EXPECT_EQ(field("式_la2"), c.laValues);
        EXPECT_EQ(field("Res_la"), c.resLa);
        EXPECT_EQ(field("Res_Maxla"), c.maxla);
    }
}

// The raised friction 1.2 × 0.46 = 0.552 is printed as the calculation works
// with it, so la follows from the numbers of its line (0.55 would not give
// the printed la).
TEST(ReportRsi, RaisedFrictionWithTheDigitsLaIsWorkedWith)
{
    ReportFixture f(1);
    f.anc.bytAssType = 0;
    f.anc.usrCond[1].sngResFri = 0.46f; // the fixture's increase rate is 1.2
    ASSERT_GT(f.calculate({{1, 17, 0}}), 0);
    chaptersOnly();
    const auto pages = f.printReport();
    const int p = pageHolding(pages, "RSI_La.jfm");
    ASSERT_GE(p, 1);
    EXPECT_EQ(fieldValue(pages[p], "RSI_La.jfm", "τ_1"), "0.552");
    EXPECT_EQ(fieldValue(pages[p], "RSI_La.jfm", "式_la2").toStdString(), "a ＝ 119.5 × 10³ × 2.5 ／（π × 90 × 0.552 ）");
    const QStringList findings = testsupport::checkPrintedFormulas({pages[p]});
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

TEST(ReportRsi, DecisionOnLaAndTheRaisedFriction)
{
    struct Case {
        const char* what;
        float need, rounded;
        int16_t laGiven;
        float given;
        QString sentence;
    };
    const Case cases[] = {
        {"below the lower limit", 2.34f, 2.5f, 0, 0,
         "アンカー体長（La）は La = 2.34 m となるが、3.0 m 以上10.0 m 以下の範囲とされているため 3.0 m とする。"},
        {"rounded up", 4.12f, 4.5f, 0, 0, "アンカー体長（La）は La = 4.12 m となるが、0.5 m 単位で切り上げ 4.5 m とする。"},
        {"a multiple, La given", 4.5f, 4.5f, 1, 6.0f, "アンカー体長（La）は La = 4.50 m とする。"},
        {"La given", 4.12f, 4.5f, 1, 6.0f, "アンカー体長（La）は La = 4.12 m となるが、余裕を考慮した上 6.0 m とする。"},
    };
    ReportFixture f(1);
    for (const Case& c : cases) {
        ASSERT_GT(f.calculate({{1, 17, 0}}), 0);
        chaptersOnly();
        bodyRecord().usrLa.sngLaMax = c.need;
        bodyRecord().usrLa.sngLaRnd = c.rounded;
        state().criteria.pusrM2.sngLow = 3.0f;
        state().criteria.pusrM2.sngUpp = 10.0f;
        typANCINF& anc = state().entry.pusrAnc;
        anc.bytAssType = 0;
        anc.usrCond[0].sngRndUnit = 0.5f;
        state().report.intLaGiven = c.laGiven;
        state().report.sngLaGiven = c.given;
        const auto pages = f.printReport();
        const int p = pageHolding(pages, "RSI_La.jfm");
        ASSERT_GE(p, 1) << c.what;
        EXPECT_EQ(fieldValue(pages[p], "RSI_La.jfm", "KekkaLa"), c.sentence) << c.what;
    }
    // τ is the skin friction of the standard chosen, raised by the increase rate.
    typANCINF& anc = state().entry.pusrAnc;
    bodyRecord().usrDetail.RSI_TauR = 1.5f;
    anc.usrCond[1].sngResFri = 0.2f;
    anc.usrCond[1].sngStrsFri = 0.1f;
    for (uint8_t standard : {0, 1}) {
        anc.bytAssType = standard;
        const auto pages = f.printReport();
        const int p = pageHolding(pages, "RSI_La.jfm");
        EXPECT_EQ(fieldValue(pages[p], "RSI_La.jfm", "τ_1"), standard == 0 ? "0.30" : "0.15");
    }
}

TEST(ReportBodyLength, FormulaUnitsFollowTheCalculation)
{
    // In gravitational units the calculation works in cm: D, the whole
    // number and the 2 m of kind 3 are printed in cm so that each formula
    // computes to its printed result.
    struct Case {
        int16_t unit, kind;
        QString form, minus, res;
    };
    const Case cases[] = {
        {0, 1, "共通Q-1.jfm", "<none>", "433 (cm) 　= 　4.33 (m)"},
        {0, 3, "共通Q-3.jfm", " - 200", "＝ 433 (cm) 　= 　4.33 (m)"},
        {1, 2, "共通Q-2.jfm", "<none>", "4321 (mm) 　= 　4.33 (m)"},
        {1, 3, "共通Q-3.jfm", " - 2000", "＝ 4321 (mm) 　= 　4.33 (m)"},
    };
    for (const Case& c : cases) {
        ReportFixture f(c.unit);
        ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
        chaptersOnly();
        typCALINF& r = bodyRecord();
        r.usrLa.intType = c.kind;
        r.usrLa.lngLen = c.unit == 0 ? 433 : 4321;
        r.usrLa.sngLen = 4.33f;
        // The diameter of the tendon's drilling column, not one typed for the input set.
        typANCINF& anc = state().entry.pusrAnc;
        anc.intASakukouType = anc.intHSakukouType = anc.intGSakukouType = 0;
        const auto pages = f.printReport();
        const int p = pageHolding(pages, c.form);
        ASSERT_GE(p, 1) << c.unit << c.kind;
        EXPECT_EQ(fieldValue(pages[p], c.form, "minus"), c.minus) << c.unit << c.kind;
        EXPECT_EQ(fieldValue(pages[p], c.form, "Res"), c.res) << c.unit << c.kind;
        const QString d = fieldValue(pages[p], c.form, "分母");
        const int saku = bodyTendon().TD_SAKU[size_t(state().report.intSakukouCol)];
        const QString dText = c.unit == 0 ? QString::number(saku / 10.0, 'f', 1) : QString::number(saku);
        EXPECT_TRUE(d.startsWith((c.kind == 3 ? "3×π×" : "π×") + dText + "×")) << qPrintable(d);
    }
}

// The la line of the long anchor body recomputes from its printed operands:
// the friction beyond 3 m counts at 60 %, so the formula and its values
// carry 5·Td. Both lsa lines, the formula and the values, begin with the
// letter l.
TEST(ReportBodyLength, LongBodyLineRecomputesFromItsOperands)
{
    for (int16_t unit : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(unit);
        ReportFixture f(unit);
        f.anc.bytAssType = 1;
        // A low friction makes la longer than 3 m.
        f.anc.usrCond[0].sngStrsFri = 0.5f;
        f.anc.usrCond[1].sngStrsFri = 0.05f;
        ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
        chaptersOnly();
        ASSERT_EQ(bodyRecord().usrLa.intType, 3);
        const auto pages = f.printReport();
        const QString form = QStringLiteral("共通Q-3.jfm");
        const int p = pageHolding(pages, form);
        ASSERT_GE(p, 0);
        QStringList texts;
        for (const report::PageItem& it : pages[p].items)
            if (it.kind == report::PageItem::Text)
                texts << it.text;
        EXPECT_TRUE(texts.contains(QStringLiteral("a ＝ 5・Td ／（3・π・D・τa）－ 2.0 m（長いアンカー体）"))) << qPrintable(texts.join('|'));
        EXPECT_TRUE(texts.contains(QStringLiteral("＝ 5 ×")));
        // The force in kN (tf) beside a length in mm (cm): its factor printed.
        EXPECT_TRUE(texts.contains(QStringLiteral("× 10³")));

        const QString tdText = fieldValue(pages[p], form, unit == 1 ? QStringLiteral("Td_SI") : QStringLiteral("Td"));
        const QStringList d = fieldValue(pages[p], form, QStringLiteral("分母")).split(QStringLiteral("×"));
        ASSERT_EQ(d.size(), 4) << qPrintable(d.join('x'));
        EXPECT_EQ(d[0], QStringLiteral("3"));
        const QString res = fieldValue(pages[p], form, QStringLiteral("Res"));
        const double b = unit == 1 ? 1000 : 100;
        EXPECT_TRUE(res.startsWith(QStringLiteral("＝ "))) << qPrintable(res);
        const double whole = res.mid(2).section(QLatin1Char(' '), 0, 0).toDouble();
        const double td = tdText.toDouble();
        const double diameter = d[2].toDouble();
        const double tau = d[3].toDouble();
        ASSERT_GT(td * diameter * tau, 0) << qPrintable(tdText);
        const double computed = 5 * 1000 * td / (3 * M_PI * diameter * tau) - 2 * b;
        // Rounding of the printed Td and of the whole length.
        const int tdDecimals = tdText.contains(QLatin1Char('.')) ? int(tdText.section(QLatin1Char('.'), 1).size()) : 0;
        const double tolerance = 5 * 1000 * 0.5 * std::pow(10.0, -tdDecimals) / (3 * M_PI * diameter * tau) + 1;
        EXPECT_NEAR(computed, whole, tolerance) << qPrintable(tdText + " " + d.join('x') + " " + res);

        // The value line of lsa has its own letter l.
        const int q = std::max(pageHolding(pages, QStringLiteral("共通P-1.jfm")), pageHolding(pages, QStringLiteral("共通P-2.jfm")));
        ASSERT_GE(q, 0);
        const QString lsaForm = formsOf(pages[q]).contains(QStringLiteral("共通P-1.jfm")) ? QStringLiteral("共通P-1.jfm")
                                                                                      : QStringLiteral("共通P-2.jfm");
        for (const char* letter : {"エル", "エル_2"})
            EXPECT_EQ(fieldValue(pages[q], lsaForm, QString::fromUtf8(letter)), QStringLiteral("l")) << letter;
    }
}

TEST(ReportBodyLength, UnknownLaKindDrawsNoFormulaAndFailedLaNoDecision)
{
    ReportFixture f;
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    chaptersOnly();
    bodyRecord().usrLa.intType = 0;
    auto pages = f.printReport();
    EXPECT_TRUE(f.responder.messages().isEmpty());
    int p = pageHolding(pages, "文l2.jfm");
    ASSERT_GE(p, 1);
    for (const char* form : {"共通Q-0.jfm", "共通Q-1.jfm", "共通Q-2.jfm", "共通Q-3.jfm"})
        EXPECT_FALSE(formsOf(pages[p]).contains(form)) << form;

    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    chaptersOnly();
    bodyRecord().usrLa.intType = 3;
    bodyRecord().usrLa.intErr = 1;
    pages = f.printReport();
    p = pageHolding(pages, "共通Q-3.jfm");
    ASSERT_GE(p, 1);
    EXPECT_EQ(fieldValue(pages[p], "共通Q-3.jfm", "Res"), "＝ 計算不可能");
    EXPECT_FALSE(formsOf(pages[p]).contains("文l2.jfm"));
}

// SEEE F-TA: the method page names the support type the design-conditions
// page names; the bond table's source is the one the criteria dialog shows
// under that table; the lsa' value line begins with its letter l.
TEST(ReportSeee, FtaPagesAgreeOnTheTypeTheSourceAndTheLetter)
{
    ReportFixture f(1);
    ASSERT_GT(f.calculate({{2, 1, 2}}), 0);
    state().entry.intOutTendonDoc = 1;
    state().entry.intOutCalcReport = 1;
    const auto pages = f.printReport();
    const int method = pageHolding(pages, QStringLiteral("R_SEEETA.jfm"));
    const int conditions = pageHolding(pages, QStringLiteral("共通D.jfm"));
    ASSERT_GE(method, 0);
    ASSERT_GE(conditions, 0);
    EXPECT_EQ(fieldValue(pages[conditions], QStringLiteral("共通D.jfm"), QStringLiteral("支持方式")), QStringLiteral("摩擦圧縮型"));
    QString methodText;
    for (const report::PageItem& it : pages[method].items)
        methodText += it.text;
    EXPECT_TRUE(methodText.contains(QStringLiteral("摩擦圧縮型"))) << qPrintable(methodText);
    EXPECT_FALSE(methodText.contains(QStringLiteral("摩擦引張型")));

    // The dialog shows SK_01's second reference under the SK_4 table.
    const CriteriaValues& k = state().criteria;
    EXPECT_EQ(fieldValue(pages[conditions], QStringLiteral("SEEE1SI.jfm"), QStringLiteral("文献1")),
              QStringLiteral("出典：") + k.pusrSK01.strBunken[0][1]);
    EXPECT_EQ(fieldValue(pages[conditions], QStringLiteral("SEEE1SI.jfm"), QStringLiteral("文献2")), k.pusrSK01.strBunken[1][1]);

    const int bond = pageHolding(pages, QStringLiteral("共通P-1.jfm"));
    ASSERT_GE(bond, 0);
    EXPECT_EQ(fieldValue(pages[bond], QStringLiteral("共通P-1.jfm"), QStringLiteral("lsa")), QStringLiteral("sa'"));
    // The formula names the length its value line names.
    EXPECT_EQ(fieldValue(pages[bond], QStringLiteral("共通P-1.jfm"), QStringLiteral("lsa式")), QStringLiteral("sa'"));
    EXPECT_EQ(fieldValue(pages[bond], QStringLiteral("共通P-1.jfm"), QStringLiteral("エル_2")), QStringLiteral("l"));
}

TEST(ReportSeee, LongTableGoesOnUnderANewHeadAndCountsTrue)
{
    ReportFixture f(1);
    ASSERT_GT(f.calculate({{2, 1, 2}}), 0);
    chaptersOnly();
    // A table of 45 rows: more than the rest of the page holds.
    ReportState& s = state().report;
    s.usrSeeeRows2.clear();
    for (int i = 0; i < 45; ++i) {
        typTENDON row;
        row.TD_NUM = int16_t(i + 1);
        row.TD_NAME = QString("F-TA %1").arg(i + 1);
        row.TD_BODY[0] = {int16_t(1000 + i), 2000, 500};
        row.TD_BODY[1] = {int16_t(900 + i), 1800, 400};
        s.usrSeeeRows2.push_back(row);
    }
    s.usrSeeeRows2[3].TD_BODY[state().entry.pusrAnc.bytBindType] = {0, 0, 0}; // left out
    s.intSeeeRowCount2 = int16_t(s.usrSeeeRows2.size());
    bodyRecord().intTdNum = 7;

    const auto pages = f.printReport();
    EXPECT_EQ(f.countReport(), pages.size());
    const int first = pageHolding(pages, "SEEE2.jfm");
    ASSERT_GE(first, 1);
    ASSERT_LT(first + 1, pages.size());
    EXPECT_EQ(formsOf(pages[first + 1]).value(1), "SEEE2.jfm"); // the head again, at the body top
    int rows = 0, marks = 0;
    for (int i = first; i <= first + 1; ++i) {
        for (const report::PageBlock& b : pages[i].blocks) {
            if (b.form != "SEEE2-1.jfm")
                continue;
            ++rows;
            for (const report::BlockField& fl : b.fields)
                marks += fl.name == "Mark" && fl.value == "★";
            EXPECT_LE(b.top + 1000, 29700) << "row and foot fit on the paper";
        }
    }
    EXPECT_EQ(rows, 44);
    EXPECT_EQ(marks, 1);
    // The mark of the chosen tendon fits its column at a readable size.
    for (const QString& finding : testsupport::checkPageLayout({pages[first], pages[first + 1]}))
        EXPECT_FALSE(finding.contains(QStringLiteral("★"))) << finding.toStdString();
    // Every page shows in preview as it prints.
    for (int16_t n = 1; n <= pages.size(); ++n)
        EXPECT_EQ(report::textDump(f.previewReport(n)), report::textDump(pages[n - 1])) << n;
    s.usrSeeeRows2.clear();
    s.intSeeeRowCount2 = 0;
}

TEST(ReportLoadBody, VariantsPagesAndTheTensileConclusion)
{
    ReportFixture f(1);
    for (TendonChoice t : {TendonChoice{1, 6, 0}, TendonChoice{1, 9, 0}}) {
        for (int16_t variant : {0, 1, 2}) {
            ASSERT_GT(f.calculate({t}), 0);
            chaptersOnly();
            typCALINF& r = bodyRecord();
            r.intPitchAdj = variant;
            if (variant != 2)
                r.intOrgTenRow = r.intTenRow;
            r.usrOrgLa = r.usrLa;
            const auto pages = f.printReport();
            EXPECT_EQ(f.countReport(), pages.size());
            const int first = pageHolding(pages, "KTB6.jfm");
            ASSERT_GE(first, 1);
            const QStringList forms = formsOf(pages[first]);
            EXPECT_EQ(forms.contains("KTB7.jfm"), variant != 0) << variant;
            EXPECT_EQ(pages.size() - first, variant == 0 ? 1 : 2) << variant;
            // The strand text of the tensile lines.
            QString lines;
            for (const report::PageBlock& b : pages[first].blocks)
                lines += b.form == "文.jfm" ? b.fields.value(0).value + "\n" : QString();
            EXPECT_TRUE(lines.contains(t.me == 6 ? "より線1対あたり" : "より線1本あたり")) << variant;
            if (variant == 1)
                EXPECT_TRUE(fieldValue(pages[first], "KTB7.jfm", "式2").startsWith("   = ")) << variant;
            if (variant == 2) {
                EXPECT_EQ(fieldValue(pages[first], "KTB7.jfm", "式1"), "");
                EXPECT_EQ(fieldValue(pages[first + 1], "共通Q.jfm", "No"), "（3）");
            }
            const report::PageBlock& last = pages.constLast().blocks.constLast();
            EXPECT_TRUE(last.fields.value(0).value.startsWith("　したがって、")) << variant;
            // Every page previews as it prints; a preview of the first
            // load-body page stops there.
            for (int16_t n = int16_t(first + 1); n <= pages.size(); ++n)
                EXPECT_EQ(report::textDump(f.previewReport(n)), report::textDump(pages[n - 1])) << variant << n;
        }
    }
}

// The tendon taken for the spacing keeps the first tendon's La, which its
// own la rounds below: the decision names where the La comes from instead of
// a rounding that does not give it.
TEST(ReportLoadBody, AdoptedTendonStatesTheKeptBodyLength)
{
    ReportFixture f(1);
    ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
    chaptersOnly();
    typCALINF& r = bodyRecord();
    r.intPitchAdj = 2;
    r.intOrgTenRow = r.intTenRow;
    r.usrOrgLa = r.usrLa;
    r.usrOrgLa.sngLaFin = 4.5f;
    r.usrLa.sngLaMax = 3.3f;
    r.usrLa.sngLaRnd = 3.5f;
    r.usrLa.sngLaFin = 4.5f;
    QStringList decisions;
    for (const report::Page& page : f.printReport()) {
        for (const report::PageBlock& b : page.blocks) {
            for (const report::BlockField& bf : b.fields) {
                if (b.form == "文l.jfm" && bf.name == "文")
                    decisions << bf.value;
            }
        }
    }
    ASSERT_EQ(decisions.size(), 2);
    EXPECT_EQ(decisions[1], "　アンカー体長（La）は La = 3.30 m となるが、（2）で決定した 4.5 m とする。");
}

// The first tendon tried and the tendon adopted for the spacing drill holes
// of their own diameters: each formula of la prints the diameter it divides
// by, while the design values print the adopted tendon's.
TEST(ReportLoadBody, EachTendonsFormulaPrintsItsOwnDrillingDiameter)
{
    ReportFixture f(1);
    ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
    chaptersOnly();
    typANCINF& anc = state().entry.pusrAnc;
    anc.intASakukouType = anc.intHSakukouType = anc.intGSakukouType = 0;
    typCALINF& r = bodyRecord();
    auto& cache = state().calc.usrTendonCache;
    const int adopted = r.intTenRow;
    const int first = adopted == 0 ? 1 : 0;
    ASSERT_LT(first, int(cache.size()));
    const size_t col = size_t(std::max<int16_t>(state().report.intSakukouCol, 0));
    for (auto& row : cache)
        row.TD_SAKU[col] = 135;
    cache[size_t(first)].TD_SAKU[col] = 90;
    r.intPitchAdj = 2;
    r.intOrgTenRow = int16_t(first);
    r.usrOrgLa = r.usrLa;
    QStringList formulaD;
    QStringList designD;
    for (const report::Page& page : f.printReport()) {
        for (const report::PageBlock& b : page.blocks) {
            for (const report::BlockField& bf : b.fields) {
                if (b.form.startsWith("共通Q-") && bf.name == "D")
                    formulaD << bf.value;
                if (b.form.startsWith("KTB2-") && bf.name == "dA")
                    designD << bf.value;
            }
        }
    }
    EXPECT_EQ(designD, QStringList{"135"});
    EXPECT_EQ(formulaD, (QStringList{"90", "135"}));
}

// When lab forced another standard, the tendon built in is the adopted one:
// the second page carries its own allowable tensile force check, and a
// tendon too weak for Td reads OUT there even when the first one was safe.
TEST(ReportLoadBody, AdoptedTendonHasItsOwnTensileCheck)
{
    ReportFixture f(1);
    ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
    chaptersOnly();
    typCALINF& r = bodyRecord();
    auto& cache = state().calc.usrTendonCache;
    const int adopted = r.intTenRow;
    const int first = adopted == 0 ? 1 : 0;
    ASSERT_LT(first, int(cache.size()));
    r.intPitchAdj = 2;
    r.intOrgTenRow = int16_t(first);
    r.usrOrgLa = r.usrLa;
    const float td = r.usrTd.sngTd;
    ASSERT_GT(td, 0.0f);
    // The first tendon carries Td ten times over; the adopted one has half of
    // Td as its tensile and yield loads (SI, N), so neither product reaches Td.
    cache[size_t(first)].TD_TENLD[1] = int32_t(td * 10000);
    cache[size_t(first)].TD_SURLD[1] = int32_t(td * 10000);
    cache[size_t(adopted)].TD_TENLD[1] = 50000;
    cache[size_t(adopted)].TD_SURLD[1] = 50000;
    ASSERT_GT(td, 50.0f);
    const QString firstName = cache[size_t(first)].TD_NAME.trimmed();
    const QString adoptedName = cache[size_t(adopted)].TD_NAME.trimmed();
    ASSERT_NE(firstName, adoptedName);

    const auto pages = f.printReport();
    const int p = pageHolding(pages, "KTB6.jfm");
    ASSERT_GE(p, 1);
    ASSERT_LT(p + 1, pages.size());
    auto linesOf = [](const report::Page& page) {
        QStringList lines;
        for (const report::PageBlock& b : page.blocks)
            if (b.form == "文.jfm")
                lines << b.fields.value(0).value;
        return lines;
    };
    const QString tried = linesOf(pages[p]).join('\n');
    const QString built = linesOf(pages[p + 1]).join('\n');
    EXPECT_TRUE(tried.contains("　" + firstName + "の許容引張力は")) << qPrintable(tried);
    EXPECT_TRUE(tried.contains("　以上より、" + firstName + "は、設計アンカー力に対して安全である。")) << qPrintable(tried);
    EXPECT_TRUE(built.contains("　" + adoptedName + "の許容引張力は")) << qPrintable(built);
    // Tus = 50000 N / 1000 = 50.000 kN; the product is the factor times it.
    const float fu = state().criteria.pusrSK5.usrAss[0].sngRate[0][state().entry.pusrAnc.bytTensType];
    const QString tusLine = "・(Tus・n) = " + vb::Format(fu, "0.00") + "×50.000 = " + vb::Format(fu * 50.0f, "0.000")
                            + " (kN) ≧ " + vb::Format(td, "##0.0") + " (kN/本)・・・OUT";
    EXPECT_TRUE(built.contains(tusLine)) << qPrintable(tusLine) << "\n" << qPrintable(built);
    EXPECT_TRUE(built.contains("　以上より、" + adoptedName + "は、設計アンカー力に対して安全でない。")) << qPrintable(built);
    EXPECT_TRUE(built.endsWith("　したがって、" + adoptedName + " を使用する。")) << qPrintable(built);
}

TEST(ReportLoadBody, SafeOnlyWhenBothAllowableForcesCarryTd)
{
    ReportFixture f(1);
    ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
    chaptersOnly();
    typCALINF& r = bodyRecord();
    r.intPitchAdj = 0;
    typTENDON& row = bodyTendon();
    const float td = r.usrTd.sngTd;
    // Tus far too small, Tys ample: the Tus line reads OUT, so the tendon is not safe.
    row.TD_TENLD[1] = int32_t(td * 1000);
    row.TD_SURLD[1] = int32_t(td * 100000);
    const auto pages = f.printReport();
    const int p = pageHolding(pages, "KTB6.jfm");
    ASSERT_GE(p, 1);
    QStringList lines;
    for (const report::PageBlock& b : pages[p].blocks)
        if (b.form == "文.jfm")
            lines << b.fields.value(0).value;
    // The opening note takes two lines, then the tendon, its two checks, n,
    // Tus, Tys and the conclusion.
    ASSERT_GE(lines.size(), 9);
    EXPECT_TRUE(lines[3].endsWith("・・・OUT")) << qPrintable(lines[3]);
    EXPECT_TRUE(lines[4].endsWith("・・・OK")) << qPrintable(lines[4]);
    EXPECT_TRUE(lines[8].endsWith("は、設計アンカー力に対して安全でない。")) << qPrintable(lines[8]);
}

// SEEE under the building guideline: no anchor class line on the conditions
// page, τa with its unit, and the adoption sentence says what lsa is taken as.
TEST(ReportSeee, BuildingGuidelinePagesSayWhatTheyTake)
{
    ReportFixture f(1);
    f.anc.bytAssType = 1;
    f.anc.usrCond[0].sngStrsFri = 1.5f;
    f.anc.usrCond[1].sngStrsFri = 0.15f;
    ASSERT_GT(f.calculate({{2, 1, 2}}), 0);
    state().entry.intOutTendonDoc = 1;
    state().entry.intOutCalcReport = 1;
    const auto pages = f.printReport();
    const int conditions = pageHolding(pages, QStringLiteral("共通D.jfm"));
    ASSERT_GE(conditions, 0);
    QString text;
    for (const report::PageItem& it : pages[conditions].items)
        text += it.text + QLatin1Char('|');
    EXPECT_FALSE(text.contains(QStringLiteral("アンカーの区分"))) << qPrintable(text);
    EXPECT_EQ(fieldValue(pages[conditions], QStringLiteral("共通F-2.jfm"), QStringLiteral("τa")), QStringLiteral("0.15"));
    EXPECT_EQ(fieldValue(pages[conditions], QStringLiteral("共通F-2.jfm"), QStringLiteral("単位1")), QStringLiteral("( N /mm"));

    const int bond = pageHolding(pages, QStringLiteral("文seee2.jfm"));
    ASSERT_GE(bond, 0);
    EXPECT_EQ(fieldValue(pages[bond], QStringLiteral("文seee2.jfm"), QStringLiteral("文_1")), QStringLiteral("2.50 m"));
    EXPECT_EQ(fieldValue(pages[bond], QStringLiteral("文seee2.jfm"), QStringLiteral("エル_3")), QStringLiteral("l"));
    text.clear();
    for (const report::PageItem& it : pages[bond].items)
        text += it.text + QLatin1Char('|');
    EXPECT_TRUE(text.contains(QStringLiteral("|sa' の値|"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("採用し")));
    // The adoption sentences print their parts at one size: none is shrunk
    // below the others to fit a box too narrow for it.
    testsupport::PageLayoutOptions exact;
    exact.minimumShrunkPoints = 10.5; // every narrowing reported, with its size
    QMap<QString, double> printedAt;
    static const QRegularExpression at(QStringLiteral("\"(.*)\" prints at ([0-9.]+) pt \\(shrunk from 10.5 pt"));
    for (const QString& finding : testsupport::checkPageLayout({pages[bond]}, exact)) {
        const QRegularExpressionMatch m = at.match(finding);
        if (m.hasMatch())
            printedAt[m.captured(1)] = m.captured(2).toDouble();
    }
    const double sentence = printedAt.value(QStringLiteral("sa' の値"), 10.5);
    for (const char* part : {"テンドン拘束長", "sa' がアンカー体最低長", "min 以上であるから、", "sa は", "sa' ＝", "min ＝",
                             "より、"})
        EXPECT_NEAR(printedAt.value(QString::fromUtf8(part), sentence), sentence, 0.05) << part;
}

// The decision sentence at the foot of the RSI page prints at the size of the
// sentences above it, also the longest one (the range of the limits).
TEST(ReportRsi, DecisionSentencePrintsAtThePageSize)
{
    ReportFixture f(1);
    ASSERT_GT(f.calculate({{1, 17, 0}}), 0);
    state().entry.intOutTendonDoc = 1;
    state().entry.intOutCalcReport = 1;
    for (const float lowerLimit : {1.0f, 9.0f}) {
        state().criteria.pusrM2.sngLow = lowerLimit;
        state().criteria.pusrM2.sngUpp = 10.0f;
        const auto pages = f.printReport();
        const int p = pageHolding(pages, "RSI_La.jfm");
        ASSERT_GE(p, 0);
        const QList<reportrender::TextPlacement> placed = reportrender::placeTexts(pages[p], nullptr);
        double sentence = 0, decision = 0;
        QString decisionText;
        for (int i = 0; i < pages[p].items.size(); ++i) {
            const QString& t = pages[p].items[i].text;
            if (t == QStringLiteral("アンカー体長は、上記の長さのうち最大のものとする。"))
                sentence = placed[i].pointSize;
            else if (t.startsWith(QStringLiteral("アンカー体長（La）は"))) {
                decision = placed[i].pointSize;
                decisionText = t;
            }
        }
        ASSERT_GT(sentence, 0);
        EXPECT_NEAR(decision, sentence, 0.01) << qPrintable(decisionText);
    }
}

