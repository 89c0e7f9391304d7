// The chapters between the length table and the method's body-length pages:
// design conditions with the bond table, the friction page, the design anchor
// force, the SSL failure load and the tendon chapter's tensile checks.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "platform/report/textdump.h"
#include "report_support.h"
#include "testsupport/printedformulas.h"

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

// Record 0 exists only once f.calculate has returned more than zero. The reference points into the
// shared state, so writing through it changes what the next print shows.
typCALINF& chosenRecord() { return state().calc.usrCalInf[0]; }
// The tendon row is found through the record's own index, so edits land in the cached row that the
// report reads for this result.
typTENDON& chosenTendon() { return state().calc.usrTendonCache[size_t(chosenRecord().intTenRow)]; }

// The page that holds form, and the lines of "文.jfm" on it.
const report::Page* pageWith(const QList<report::Page>& pages, const QString& form)
{
    // The first page with the form wins. The returned pointer points into the caller's list, so
    // the list has to stay in a named variable for as long as the page is used.
    for (const report::Page& p : pages)
        if (formsOf(p).contains(form))
            return &p;
    return nullptr;
}

QStringList textLines(const report::Page& page)
{
    // The value of the first field is taken as the line. Where a block has no fields, value(0)
    // yields a default entry and the line is empty instead of out of range.
    QStringList out;
    for (const report::PageBlock& b : page.blocks)
        if (b.form == QStringLiteral("文.jfm"))
            out << b.fields.value(0).value;
    return out;
}

// The forms of the page that holds first, from first on.
QStringList formsFrom(const QList<report::Page>& pages, const QString& first)
{
    const report::Page* p = pageWith(pages, first);
    // An empty list makes the caller's comparison fail with a readable difference instead of
    // dereferencing a null page.
    if (!p)
        return {};
    const QStringList forms = formsOf(*p);
    // indexOf cannot be -1 here, because pageWith accepted the page by the same formsOf test.
    return forms.mid(forms.indexOf(first));
}

class ReportDesignChapters : public ::testing::Test {
protected:
    // The argument 1 selects the SI units. The expected texts below, with kN and kN/本, depend on
    // it.
    ReportFixture f{1};
    void SetUp() override
    {
        ASSERT_TRUE(f.ok());
        // Only the calculation report is switched on, so the pages searched belong to it and not
        // to the tendon document.
        state().entry.intOutTendonDoc = 0;
        state().entry.intOutCalcReport = 1;
    }
    // A PC bar tendon (plain layout) with Tus 260.7 kN and Tys 222.0 kN.
    void barTendon(uint8_t assType, uint8_t tensType, float td)
    {
        // The inputs are set before the calculation and the record and tendon row after it, so
        // that the fixed values replace the calculated and catalogue ones. Reversing the order
        // would lose them.
        f.anc.bytAssType = assType;
        f.anc.bytTensType = tensType;
        ASSERT_GT(f.calculate({{3, 1, 0}}), 0);
        chosenRecord().usrTd.sngTd = td;
        // Loads are held in N and printed in kN with three decimals: 260700 becomes 260.700 and
        // 222000 becomes 222.000.
        chosenTendon().TD_TENLD[1] = 260700;
        chosenTendon().TD_SURLD[1] = 222000;
        chosenTendon().TD_NAME = QStringLiteral("φ23 ");
        auto& sk5 = state().criteria.pusrSK5;
        // In sngRate the first index picks the strength, 0 for Tus and 1 for Tys. The outer usrAss
        // index follows bytAssType. These factors are read when the page is printed, so no new
        // calculation is needed after changing them.
        sk5.usrAss[0].sngRate[0][1] = 0.60f;
        sk5.usrAss[0].sngRate[1][1] = 0.75f;
        sk5.usrAss[1].sngRate[0][1] = 0.85f; // tensioning
        sk5.usrAss[1].sngRate[1][1] = 0.90f;
        sk5.usrAss[1].sngRate[0][2] = 0.70f; // completion
        sk5.usrAss[1].sngRate[1][2] = 0.80f;
    }
    QStringList tendonLines()
    {
        // Each call prints the whole report again, so changes made to the state since the last
        // call show up in the lines.
        const auto pages = f.printReport();
        const report::Page* p = pageWith(pages, QStringLiteral("共通I.jfm"));
        // The marker line stands in for a missing page, so a comparison of the whole list fails
        // and names the reason.
        return p ? textLines(*p) : QStringList{QStringLiteral("<no tendon page>")};
    }
};

} // namespace

TEST_F(ReportDesignChapters, TensileCheckLinesAndVerdicts)
{
    // Td = 150.0 lies below both products, 0.60 × 260.7 = 156.420 and 0.75 × 222.0 = 166.500, so
    // both lines end in OK.
    barTendon(0, 1, 150.0f);
    EXPECT_EQ(tendonLines(), QStringList({
        "　上の場合の許容引張力は、引張強度（Tus）、降伏強度（Tys）に対してそれぞれ以下のように計算できる。",
        "　0.60・Tus = 0.60×260.700 = 156.420 (kN) ≧ 150.0 (kN/本)・・・OK",
        "　0.75・Tys = 0.75×222.000 = 166.500 (kN) ≧ 150.0 (kN/本)・・・OK",
        "          Tus：引張強度（= 260.700 kN）",
        "          Tys：降伏強度（= 222.000 kN）",
        "　以上より、φ23 は、設計アンカー力に対して安全である。",
    }));
    // Td = 160.0 lies between 156.420 and 166.500: the Tus line turns to OUT while the Tys line
    // stays OK. One OUT is enough to change the closing sentence, and the printed sign stays ≧ in
    // either case.
    barTendon(0, 1, 160.0f);
    const QStringList out = tendonLines();
    ASSERT_EQ(out.size(), 6);
    EXPECT_TRUE(out[1].endsWith("≧ 160.0 (kN/本)・・・OUT")) << out[1].toStdString();
    EXPECT_TRUE(out[2].endsWith("・・・OK"));
    EXPECT_EQ(out[5], "　以上より、φ23 は、設計アンカー力に対して安全でない。");
    // A product equal to Td is OK.
    barTendon(0, 1, 166.5f);
    // 0.75 × 222.0 = 166.5, and all three numbers are exact in a float, so this tests the
    // comparison itself and not a rounding difference.
    EXPECT_TRUE(tendonLines()[2].endsWith("・・・OK"));
}

TEST_F(ReportDesignChapters, BuildingGuidelineTakesTheSmallerUpperLimit)
{
    // Tensioning products: 0.85 × 260.7 = 221.595 (Tus) and 0.90 × 222.0 =
    // 199.800 (Tys): the Tys product is the limit.
    barTendon(1, 2, 150.0f);
    QStringList out = tendonLines();
    // Six lines belong to the check at completion, as in the other standard, and four more to the
    // tensioning limit.
    ASSERT_EQ(out.size(), 10);
    EXPECT_TRUE(out[0].contains("定着完了時"));
    EXPECT_TRUE(out[1].startsWith("　0.70・Tus = 0.70×")); // completion factors whatever the rank
    EXPECT_EQ(out[6], "　なお、緊張力導入時の許容引張力は以下のとおりである。");
    EXPECT_EQ(out[7], "　0.85・Tus = 0.85×260.700 = 221.595（kN）");
    EXPECT_EQ(out[8], "　0.90・Tys = 0.90×222.000 = 199.800 (kN)");
    EXPECT_EQ(out[9], "　したがって初期緊張力の上限は 199.800 (kN/本) となる。");
    // A smaller Tus product is the limit.
    barTendon(1, 2, 150.0f);
    // This must follow barTendon, which writes 0.85 to the same element. 0.70 × 260.7 = 182.490 is
    // now below the Tys product of 199.800, so the limit changes sides.
    state().criteria.pusrSK5.usrAss[1].sngRate[0][1] = 0.70f; // 182.490
    out = tendonLines();
    ASSERT_EQ(out.size(), 10);
    EXPECT_EQ(out[9], "　したがって初期緊張力の上限は 182.490 (kN/本) となる。");
}

TEST_F(ReportDesignChapters, StrandLayoutAndTusOnlyCheck)
{
    f.anc.bytAssType = 0;
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    // The strand count on the page comes from the tendon name: the 7 after the hyphen prints as "
    // 7", padded to two places.
    chosenTendon().TD_NAME = QStringLiteral("12.7-7");
    QStringList out = tendonLines();
    ASSERT_GE(out.size(), 6);
    EXPECT_TRUE(out[1].contains("・(Tus・N) = "));
    EXPECT_EQ(out[3], "          N  ：PC鋼より線本数（ 7 本）");
    // A name without a count after a hyphen prints "**" in its place. Only the name changes, so
    // printing again is enough.
    chosenTendon().TD_NAME = QStringLiteral("SEEE F70");
    out = tendonLines();
    EXPECT_EQ(out[3], "          N  ：PC鋼より線本数（** 本）");

    // Material 4, method 1: Tus alone; the opening sentence moves on 1000.
    ASSERT_GT(f.calculate({{4, 1, 0}}), 0);
    out = tendonLines();
    // The bar layout has six lines. Without Tys its check line and its definition line both drop
    // out, which leaves four.
    ASSERT_EQ(out.size(), 4);
    EXPECT_TRUE(out[0].contains("引張強度（Tus）に対して以下"));
    EXPECT_TRUE(out[1].contains("・Tus = "));
}

TEST_F(ReportDesignChapters, ConditionsVariantsAndBondTables)
{
    struct Case {
        const char* what;
        TendonChoice t;
        uint8_t extType, assType;
        bool fixTd;
        QStringList forms; // from the first block of the page on
    };
    // Each row changes one thing that picks a layout. A fixed Td replaces 地すべり4, extType 1 uses
    // the 不足水平力 forms, and the method decides the bond table, with none for method 19. With
    // assType 1 the friction form 共通F-2 follows 共通E directly, without a bond table.
    const Case cases[] = {
        {"landslide PC", {1, 1, 0}, 0, 0, false, {"地すべり3.jfm", "地すべり4.jfm", "共通D.jfm", "共通E.jfm", "共通E-1SI.jfm"}},
        {"fixed Td SSL-CE", {1, 7, 0}, 0, 0, true, {"地すべり4_Td指定.jfm", "共通D.jfm", "共通E.jfm", "SSL1SI.jfm"}},
        {"horizontal PC", {1, 1, 0}, 1, 0, false, {"不足水平力2.jfm", "不足水平力3-1.jfm", "共通D.jfm", "共通E.jfm", "共通E-1SI.jfm"}},
        {"RSI", {1, 17, 0}, 0, 0, false, {"地すべり3.jfm", "地すべり4.jfm", "共通D.jfm", "共通E.jfm", "RSI付着表.jfm"}},
        {"KUSABI", {1, 19, 0}, 0, 0, false, {"地すべり3.jfm", "地すべり4.jfm", "共通D.jfm"}},
        {"SSL-M", {1, 15, 0}, 0, 0, false, {"地すべり3.jfm", "地すべり4.jfm", "共通D.jfm", "共通E.jfm", "共通E-1SI.jfm"}},
        {"building: friction follows", {1, 1, 0}, 0, 1, false,
         {"地すべり3.jfm", "地すべり4.jfm", "共通D.jfm", "共通E.jfm", "共通F-2.jfm", "共通H.jfm"}},
    };
    // Every case starts from this copy, so that a fixed Td or another extType cannot carry over
    // into the next one.
    const typANCINF base = f.anc;
    for (const Case& c : cases) {
        f.anc = base;
        f.anc.bytExtType = c.extType;
        f.anc.bytAssType = c.assType;
        f.anc.IsFixTd = c.fixTd;
        f.anc.sngFixTd = 300;
        f.anc.usrHor[0].sngHori = 12.0f;
        f.anc.usrHor[1].sngHori = 118.0f;
        f.anc.sngHInterval = 2.0f;
        f.anc.sngIncLow = 30;
        f.anc.sngIncUpp = 35;
        f.anc.sngIncInt = 5;
        ASSERT_GT(f.calculate({c.t}), 0) << c.what;
        const auto pages = f.printReport();
        QStringList forms = formsFrom(pages, c.forms[0]);
        // Only the leading forms are compared, since the same page may go on with blocks of the
        // following chapter.
        EXPECT_EQ(forms.mid(0, c.forms.size()), c.forms) << c.what;
        const report::Page* p = pageWith(pages, "共通D.jfm");
        ASSERT_TRUE(p) << c.what;
        // The anchor class line only where the standard knows the class.
        bool classCaption = false;
        // The caption is drawn as a free text item and not as a form block, so it has to be looked
        // for in items.
        for (const report::PageItem& it : p->items)
            classCaption = classCaption || it.text == "アンカーの区分";
        EXPECT_EQ(classCaption, c.assType == 0) << c.what;
        EXPECT_EQ(fieldValue(*p, "共通D.jfm", "種別2") != "<none>", c.assType == 0) << c.what;
        if (c.t.me == 19) {
            EXPECT_EQ(fieldValue(*p, "共通D.jfm", "適用基準"), "地盤工学会");
            EXPECT_EQ(fieldValue(*p, "共通D.jfm", "支持方式"), "荷重分散型");
        }
    }
}

TEST_F(ReportDesignChapters, HeadingNumbersAreTheSameWhicheverPageIsDrawnFirst)
{
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    const auto pages = f.printReport();
    ASSERT_EQ(pages.size(), f.countReport());
    // A preview draws one page by itself, yet it must carry the numbering of all chapters before
    // it. Comparing full dumps catches a counter that moves only when a page is really drawn.
    // Pages count from 1 and the list from 0.
    for (int16_t n = 1; n <= pages.size(); ++n)
        EXPECT_EQ(report::textDump(f.previewReport(n)), report::textDump(pages[n - 1])) << n;
    // Chapter numbers are joined with the full-width dot, so an ASCII dot in the expected text
    // would not match.
    EXPECT_EQ(fieldValue(*pageWith(pages, "共通I.jfm"), "共通I.jfm", "IND"), "1．3");
    EXPECT_EQ(fieldValue(*pageWith(pages, "地すべり3.jfm"), "地すべり3.jfm", "IND3"), "1．1．1");
}

TEST_F(ReportDesignChapters, DesignForceFormulaAndAdoptionSentence)
{
    f.anc.bytEffPul = 1;
    f.anc.bytEffClamp = 0;
    f.anc.bytCalType = 0;
    f.anc.sngPSafetyFac = 1.2f;
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    chosenRecord().usrTd.dblAngle = 35;
    // Po is held in sngTm0 and the adopted force in sngTm. With 96.3 below 100.0 the page has to
    // print the sentence that raises Po to Pr.
    chosenRecord().usrTd.sngTm0 = 96.3f;
    chosenRecord().usrTd.sngTm = 100.0f;
    auto pages = f.printReport();
    const report::Page* p = pageWith(pages, "地すべり8-21.jfm");
    ASSERT_TRUE(p);
    // The denominator is built from the inputs with two decimals each: the safety factor 1.2 gives
    // "1.20" and the angle 35 gives "cos(35.00)".
    EXPECT_EQ(fieldValue(*p, "地すべり8-21.jfm", "分母"), "1.20×cos(35.00)");
    // mid(1, 2) skips the first form of the page and takes the two that follow it.
    EXPECT_EQ(formsOf(*p).mid(1, 2), QStringList({"地すべり7-1.jfm", "地すべり8-21.jfm"}));
    QStringList out = textLines(*p);
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0], "　ここで Po＜Pr となるので、安全をみて Po = Pr = 100.0 kN/m とする。");
    // Td is left as calculated, so only the fixed text on both sides of the number is checked.
    EXPECT_TRUE(out[1].startsWith("　以上より、１本当たりの設計アンカー力（Td）は、 "));
    EXPECT_TRUE(out[1].endsWith(" kN/本 となる。"));

    // Pr shared by n anchors per metre: Pr and Po stay per metre.
    f.anc.intPrType = 1;
    // The count is a divisor for Td only. The sentence must still say 100.0 kN/m and not 100.0 / 4
    // = 25.0.
    f.anc.sngAncNum = 4;
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    // Both forces are set again because they have to replace the results of the calculation just
    // made.
    chosenRecord().usrTd.sngTm0 = 96.3f;
    chosenRecord().usrTd.sngTm = 100.0f;
    pages = f.printReport();
    p = pageWith(pages, "地すべり10_n.jfm");
    ASSERT_TRUE(p);
    EXPECT_EQ(textLines(*p).value(0), "　ここで Po＜Pr となるので、安全をみて Po = Pr = 100.0 kN/m とする。");
    EXPECT_EQ(fieldValue(*p, "地すべり10_n.jfm", "施工段数"), "4.000");
}

// Pr shared by a count of anchors per metre: every page that prints Pr, Po
// or n gives them per metre (kN/m, 本/m); only Td is per anchor.
TEST_F(ReportDesignChapters, AnchorsPerMetrePrintForcesAndCountPerMetre)
{
    f.anc.bytEffPul = 1;
    f.anc.bytEffClamp = 0;
    f.anc.intPrType = 1;
    f.anc.sngAncNum = 2;
    f.anc.sngPSafetyFac = 1.2f;
    // The calculation type selects the formula form, 8-21 or 8-22, so the units are checked on
    // both paths.
    for (uint8_t calType : {0, 1}) {
        f.anc.bytCalType = calType;
        ASSERT_GT(f.calculate({{1, 1, 0}}), 0) << int(calType);
        const auto pages = f.printReport();
        const QString cover = calType == 0 ? "地すべり2-1_n.jfm" : "地すべり2-2_n.jfm";
        const QString formula = calType == 0 ? "地すべり8-21.jfm" : "地すべり8-22.jfm";
        const struct {
            QString form, field, value;
        } units[] = {
            {"地すべり1-1.jfm", "単位", "kN/m"},
            {"地すべり3.jfm", "単位1", "(kN/m)"},
            {formula, "単位", "(kN/m)"},
            {"地すべり10_n.jfm", "単位1", "(kN/本)"},
        };
        for (const auto& u : units) {
            const report::Page* p = pageWith(pages, u.form);
            ASSERT_TRUE(p) << u.form.toStdString();
            EXPECT_EQ(fieldValue(*p, u.form, u.field), u.value) << int(calType) << " " << u.form.toStdString();
        }
        QStringList lines;
        // The text of all pages is gathered line by line, which lets the checks below cover any
        // page and not only the forms listed above.
        for (const testsupport::PrintedLine& l : testsupport::pageLines(pages))
            lines << l.text;
        const QString all = lines.join(QLatin1Char('\n'));
        for (const char* t : {"2.000 本/m", "n ：アンカー本数 (本/m)"})
            EXPECT_GE(all.count(QString::fromUtf8(t)), 1) << int(calType) << " " << t;
        // cover and arrangement page both give n with its unit
        EXPECT_EQ(all.count(QStringLiteral("2.000 本/m")), 2) << int(calType);
        // "2.000 本" is also the beginning of "2.000 本/m", so the line break is needed to find only
        // a count printed without its "/m".
        EXPECT_FALSE(all.contains(QStringLiteral("2.000 本\n"))) << int(calType);
    }
}

// Pr shared by a count of anchors that need not be whole: n prints with its
// decimals on the cover and the arrangement page, as the design force
// divides by it.
TEST_F(ReportDesignChapters, AnchorCountKeepsItsDecimals)
{
    f.anc.bytEffPul = 1;
    f.anc.bytEffClamp = 0;
    f.anc.intPrType = 1;
    // A count of 1.5 would show up as 1 or 2 if a page rounded it or treated it as an integer.
    f.anc.sngAncNum = 1.5f;
    f.anc.sngPSafetyFac = 1.2f;
    for (uint8_t calType : {0, 1}) {
        f.anc.bytCalType = calType;
        ASSERT_GT(f.calculate({{1, 1, 0}}), 0) << int(calType);
        const auto pages = f.printReport();
        const QString cover = calType == 0 ? "地すべり2-1_n.jfm" : "地すべり2-2_n.jfm";
        // The cover form changes with the calculation type, while the two n forms checked after it
        // are shared by both types.
        const report::Page* p = pageWith(pages, cover);
        ASSERT_TRUE(p) << int(calType);
        EXPECT_EQ(fieldValue(*p, cover, "n"), "1.500") << int(calType);
        p = pageWith(pages, "地すべり4_n.jfm");
        ASSERT_TRUE(p) << int(calType);
        EXPECT_EQ(fieldValue(*p, "地すべり4_n.jfm", "n"), "1.500") << int(calType);
        p = pageWith(pages, "地すべり10_n.jfm");
        ASSERT_TRUE(p) << int(calType);
        EXPECT_EQ(fieldValue(*p, "地すべり10_n.jfm", "施工段数"), "1.500") << int(calType);
    }
}

TEST_F(ReportDesignChapters, FrictionItemsByStandardAndSafetyFactor)
{
    struct Case {
        const char* what;
        TendonChoice t;
        uint8_t assType;
        float fs;
        QStringList forms;
        const char* lastNo;
    };
    // Fs 2.5 adds 共通G'.jfm, which Fs 3.0 does not have, yet both rows end with number 7, so the
    // extra block takes no number of its own. Method 17 adds two text lines and a closing form,
    // which moves its last number to 8.
    const Case cases[] = {
        {"PC Fs 2.5", {1, 1, 0}, 0, 2.5f, {"共通F-1.jfm", "共通F-1表SI.jfm", "共通G.jfm", "共通G'.jfm", "共通H.jfm"}, "（7）"},
        {"PC Fs 3.0", {1, 1, 0}, 0, 3.0f, {"共通F-1.jfm", "共通F-1表SI.jfm", "共通G.jfm", "共通H.jfm"}, "（7）"},
        {"KTB starts at 4", {1, 6, 0}, 0, 3.0f, {"共通F-1.jfm", "共通F-1表SI.jfm", "共通G.jfm", "共通H.jfm"}, "（6）"},
        {"RSI", {1, 17, 0}, 0, 3.0f,
         {"共通F-1.jfm", "文.jfm", "文.jfm", "共通F-1表SI.jfm", "共通G.jfm", "共通H.jfm", "共通RSITauta.jfm"}, "（8）"},
    };
    for (const Case& c : cases) {
        f.anc.bytAssType = c.assType;
        f.anc.usrCond[0].sngDSafetyFac = c.fs;
        ASSERT_GT(f.calculate({c.t}), 0) << c.what;
        const auto pages = f.printReport();
        // Here the rest of the page is compared in full, so an unexpected extra block fails the
        // case as well.
        const QStringList forms = formsFrom(pages, "共通F-1.jfm");
        EXPECT_EQ(forms, c.forms) << c.what;
        const report::Page* p = pageWith(pages, "共通F-1.jfm");
        ASSERT_TRUE(p);
        EXPECT_EQ(fieldValue(*p, c.forms.last(), "番号"), c.lastNo) << c.what;
        // τ carries the stress unit of the project; Fs has one decimal, as on
        // the cover and the anchor body pages.
        EXPECT_EQ(fieldValue(*p, "共通F-1.jfm", "単位1"), "(" + state().report.strUnit[1]) << c.what;
        EXPECT_EQ(fieldValue(*p, "共通G.jfm", "Fs"), c.fs == 2.5f ? "2.5" : "3.0") << c.what;
    }
    // The allowable friction stress τa of the building guideline too.
    f.anc.bytAssType = 1;
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    const auto pages = f.printReport();
    const report::Page* p = pageWith(pages, "共通F-2.jfm");
    ASSERT_TRUE(p);
    EXPECT_EQ(fieldValue(*p, "共通F-2.jfm", "単位1"), "(" + state().report.strUnit[1]);
}

TEST_F(ReportDesignChapters, SslFailureLoadComparison)
{
    ASSERT_GT(f.calculate({{1, 15, 0}}), 0);
    // Pa equal to Td is the boundary, and equality still counts as holding: the sign is ≧ and the
    // result OK.
    chosenRecord().sngPa = chosenRecord().usrTd.sngTd;
    auto pages = f.printReport();
    const report::Page* p = pageWith(pages, "SSLHakaiKajyuu.jfm");
    ASSERT_TRUE(p);
    EXPECT_EQ(fieldValue(*p, "SSLHakaiKajyuu.jfm", "符号"), "≧");
    EXPECT_EQ(fieldValue(*p, "SSLHakaiKajyuu.jfm", "結果"), "となるため定着可能。 ・・・　OK");

    // This flag switches to the Hikinuki form. Both edits go into the record already calculated,
    // and a Pa just 1 below Td is enough to turn the sign and the verdict.
    chosenRecord().usrDetail.IntGenbaHikinuki = 1;
    chosenRecord().sngPa = chosenRecord().usrTd.sngTd - 1;
    pages = f.printReport();
    p = pageWith(pages, "SSLHakaiKajyuuHikinuki.jfm");
    ASSERT_TRUE(p);
    EXPECT_EQ(fieldValue(*p, "SSLHakaiKajyuuHikinuki.jfm", "符号"), "＜");
    EXPECT_EQ(fieldValue(*p, "SSLHakaiKajyuuHikinuki.jfm", "結果"), "となるため定着不可能。・・・　OUT");
}
