// The method chapters of the anchor document: bond length, anchor body
// length and its decision, the KTB / SuperMC load-body pages, SEEE, SSL-M /
// SSL-P blocking, KUSABI, RSI and SSL-CE / QSA, from a real calculation with
// single values changed to reach each branch.

#include "reportdoc_support.h"
#include "testsupport/convertdocs.h"

#include "anchor/calc/calcstate.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <functional>
#include <memory>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

// Shared runner for the method tests. Each test lists cases, and run calculates a real anchor,
// edits the stored results and compares the printed text. The edits reach branches of the document
// that the calculation alone would not give for the same input.
class AnchorDocMethods : public AnchorDocChapters {
protected:
    // Cases are written as positional initialisers, so the order of these fields matters: the
    // texts in the first list must appear, those in the second must not. A case may stop early,
    // which leaves absent empty and unit at 0.
    struct Case {
        const char* what;
        TendonChoice tendon;
        // Runs after the calculation and before the report. It therefore changes what the document
        // is told, not what was computed, and figures a case does not touch keep their calculated
        // values.
        std::function<void(typANCINF&, typCALINF&)> change;
        QStringList present, absent;
        // The cases with 0 expect gravitational units worked in cm, the two with 1 expect SI
        // worked in mm. A case that changes this value makes run build a new fixture.
        int16_t unit = 0;
    };
    // One fixture while the unit system stays (a fixture sets the library's
    // state for its units); a case that changes the criteria comes last.
    void run(const QList<Case>& cases)
    {
        std::unique_ptr<ReportFixture> fixture;
        // No case uses -1, so it can't be mistaken for the unit of a fixture already built.
        int16_t unit = -1;
        for (const Case& c : cases) {
            if (!fixture || c.unit != unit) {
                // The old fixture has to be gone before the new one is constructed. With a plain
                // assignment the new one would be built first and the old destructor would run
                // after it, on top of the state just set up.
                fixture.reset();
                fixture = std::make_unique<ReportFixture>(c.unit);
                unit = c.unit;
            }
            ReportFixture& f = *fixture;
            // A failing ASSERT leaves run, not just this case, so the cases after it are not
            // tried. EXPECT below lets the remaining cases go on.
            ASSERT_TRUE(f.ok());
            // The calculation is repeated for each case, with a list of one tendon choice, so the
            // result to edit is entry 0 of usrCalInf.
            ASSERT_GT(calculate(f, {c.tendon}), 0) << c.what;
            // Set ahead of c.change so that the cases share one free length and a case could still
            // replace it.
            state().calc.usrCalInf[0].sngFreeLen = 4.5f;
            c.change(state().entry.pusrAnc, state().calc.usrCalInf[0]);
            // Drops messages from the calculation, so the check for no messages below speaks only
            // of report().
            f.responder.clear();
            const QString d = report();
            EXPECT_FALSE(d.isEmpty()) << c.what;
            // Template marks are written as a name between two # signs, so a # left in the text
            // means a mark that was not filled.
            EXPECT_FALSE(d.contains(QLatin1Char('#'))) << c.what;
            EXPECT_TRUE(f.responder.messages().isEmpty()) << c.what;
            for (const QString& t : c.present)
                EXPECT_TRUE(d.contains(t)) << c.what << ": " << t.toStdString() << "\n" << d.toStdString();
            for (const QString& t : c.absent)
                EXPECT_FALSE(d.contains(t)) << c.what << ": " << t.toStdString();
        }
    }
};

// For cases that check the document on the calculated values, with only the free length set by
// run.
void none(typANCINF&, typCALINF&) {}

// la, the bond length lsa and the sentence deciding La.
TEST_F(AnchorDocMethods, BodyLengthAndBond)
{
    // The first case can be followed by hand: 12.19 × 10³ × 2.5 ／ (π × 9.0 × 2.0) is about 539 cm,
    // or 5.39 m, and the next half metre is 5.5 m. Changing intType afterwards swaps the printed
    // formula but not the stored result, which is why the formula 3 case still ends in 539 cm
    // although its own terms would give another number.
    run({
        {"rounded", {1, 1, 0}, none,
         {"lsa ＝ 1.53  m  ＜  la ＝ 5.39  m", "アンカー体長(La)は La = 5.39 m となるが、0.5 m 単位で切り上げ 5.5 m とする。",
          " ＝ 12.19 × 10³ × 2.5 ／（ π×9.0×2.0 ）", "539 (cm) = 5.39 (m)", "lsa ＝ 12.19 × 10³ ／（ 7.98×10.0 ）",
          "153 (cm) = 1.53 (m)"}},
        {"required equals adopted", {1, 1, 0},
         [](typANCINF&, typCALINF& r) {
             // sngLaMax is the required length and sngLaFin the adopted one. With both at 5.5
             // there is nothing to round, so the short sentence without the rounding clause is
             // expected.
             r.usrLa.sngLaMax = 5.5f;
             r.usrLa.sngLaFin = 5.5f;
         },
         {"　アンカー体長(La)は La = 5.50 m とする。"}},
        {"below the lower limit", {1, 1, 0},
         [](typANCINF&, typCALINF& r) { r.usrLa.sngLaMax = 2.6f; },
         {"La = 2.60 m となるが、3.0 m 以上10.0 m 以下の範囲とされているため 3.0 m とする。"}},
        {"formula 3, gravitational", {1, 1, 0},
         [](typANCINF&, typCALINF& r) { r.usrLa.intType = 3; },
         {"a ＝ 5・Td ／（3・π・D・τa）－ 2.0 m", "＝ 5 ×", "× 10³", "3×π×9.0×", " - 200", "＝ 539 (cm) = 5.39 (m)"}, {" - 2000"}},
        {"formula 3, SI", {1, 1, 0},
         [](typANCINF&, typCALINF& r) { r.usrLa.intType = 3; },
         {"3×π×90×", " - 2000", "＝ "}, {" (cm)", " - 2000 = "}, 1},
        {"bond formula 2, SI", {1, 1, 0},
         [](typANCINF&, typCALINF& r) { r.usrLsa.intType = 2; },
         {"lsa ＝ 2 × 119.5 × 10³ ／（ 79.8×1.00 ）  - 3000", "＝ 1497 (mm) = 1.50 (m)"}, {" - 3000 = "}, 1},
        {"fixed drilling diameter prints in cm", {1, 1, 0},
         [](typANCINF& a, typCALINF&) {
             // Type 1 makes the document take the diameter from intGSakukou, in mm. In
             // gravitational units the formula works in cm, so 115 must show as 11.5 there while
             // the line naming the diameter keeps 115 (mm); the absent text catches the mm value
             // slipping into the formula.
             a.intGSakukouType = 1;
             a.intGSakukou = 115;
         },
         {"π×11.5×", "削孔径 D ＝ 115 (mm)"}, {"π×115×"}},
        {"la not computable", {1, 1, 0},
         [](typANCINF&, typCALINF& r) { r.usrLa.intErr = 1; },
         {"計算不可能"}, {"アンカー体長の決定"}},
        // The 3 m stands once, on the formula line; the result goes on from it.
        {"bond formula 2", {1, 1, 0},
         [](typANCINF&, typCALINF& r) { r.usrLsa.intType = 2; },
         {"lsa ＝ 2・Td ／（U・τb）－ 3.0 m", "lsa ＝ 2 × 12.19 × 10³ ／（ 7.98×10.0 ）  - 300", "＝ 153 (cm) = 1.53 (m)"},
         {" - 300 = "}},
        {"bond formula 2 not computable", {1, 1, 0},
         [](typANCINF&, typCALINF& r) {
             // Both fields are needed: the formula type selects the form with the 3 m deduction,
             // and the error flag replaces its result by the text for not computable. The
             // deduction must not be followed by an equals sign here either.
             r.usrLsa.intType = 2;
             r.usrLsa.intErr = 1;
         },
         {"＝ 計算不可能"}, {" - 300 = "}},
        {"allowable friction stress", {1, 1, 0}, [](typANCINF& a, typCALINF&) { a.bytAssType = 1; },
         {"地盤の許容摩擦応力度 τa ＝"}, {"アンカー体の設計安全率 Fs ＝ 2.5\n"}},
    });
}

// KTB and SuperMC: no bond length, the load-body pages by the lab check.
TEST_F(AnchorDocMethods, LoadBodyPages)
{
    // intPitchAdj selects the course of these pages: 0 keeps the tendon and its length, 1
    // lengthens the body, 2 goes over to a tendon with more load bodies. For 1 and 2 the cases
    // also fill the usrOrg fields, which hold the first decision that the later one is compared
    // with.
    run({
        {"KTB within the limits", {1, 6, 0},
         [](typANCINF&, typCALINF& r) { r.intPitchAdj = 0; },
         {"(1) ", "を使用した場合", "より線1対あたり", "設計アンカー力に対して安全である。", " を使用する。"},
         {"耐荷体1個当りのアンカー体長の制限値は", "テンドンの拘束長"}},
        {"SuperMC", {1, 9, 0}, none, {"より線1本あたり"}, {"テンドンの検討"}},
        {"KTB with a tendon of more load bodies", {1, 6, 0},
         [](typANCINF&, typCALINF& r) {
             // The row first tried is set equal to the adopted row, so this case looks only at the
             // extra chapters (3) and (4). A change between two different tendons is checked in
             // AdoptedLoadBodyTendonHasItsOwnTensileCheck.
             r.intPitchAdj = 2;
             r.intOrgTenRow = r.intTenRow;
             r.usrOrgLa = r.usrLa;
             r.usrOrgLsa.sngLen = 2.5f;
         },
         {"(3) ", "(4) アンカー体長の決定", "lab ＝ La ／ n ＝", "となるように、", "を使用する。"}},
        {"KTB adopted tendon keeps the first La above its own", {1, 6, 0},
         [](typANCINF&, typCALINF& r) {
             r.intPitchAdj = 2;
             r.intOrgTenRow = r.intTenRow;
             r.usrOrgLa = r.usrLa;
             // The first decision was 4.5 m. The adopted tendon alone needs 3.3 m, which would
             // round to 3.5 m, but the final length stays at 4.5 m, and the sentence has to give
             // chapter (2) as the reason instead of rounding.
             r.usrOrgLa.sngLaFin = 4.5f;
             r.usrOrgLsa.sngLen = 2.25f;
             r.usrLa.sngLaMax = 3.3f;
             r.usrLa.sngLaRnd = 3.5f;
             r.usrLa.sngLaFin = 4.5f;
         },
         {"アンカー体長(La)は La = 3.30 m となるが、(2)で決定した 4.5 m とする。"}},
        {"KTB lengthened", {1, 6, 0},
         [](typANCINF&, typCALINF& r) {
             r.intPitchAdj = 1;
             r.usrOrgLa = r.usrLa;
             // A length of 0.8 m per load body is under the 1.0 m limit, which is what the
             // sentence about lengthening La refers to.
             r.usrOrgLsa.sngLen = 0.8f;
         },
         {"したがって、lab ≧ 1.0 m となるように、アンカー体長(La)を伸ばすこととする。", "La   =  n・lab"}},
        // The first chapter decides La by rounding; the lengthening to more
        // load bodies comes after it and says so itself.
        {"SuperMC lengthened", {1, 9, 0},
         [](typANCINF&, typCALINF& r) {
             r.intPitchAdj = 1;
             r.usrOrgLa = r.usrLa;
             // The first decision is 7.33 m rounded to 7.5 m, while the final length is 8.0 m. The
             // first chapter must read the usrOrgLa values; with usrLa it would claim that
             // rounding led to 8.0, the text listed as absent.
             r.usrOrgLa.sngLaMax = 7.33f;
             r.usrOrgLa.sngLaRnd = 7.5f;
             r.usrOrgLa.sngLaFin = 7.5f;
             r.usrOrgLsa.sngLen = 0.9f;
             r.usrLa.sngLaFin = 8.0f;
         },
         {"アンカー体長(La)は La = 7.33 m となるが、0.5 m 単位で切り上げ 7.5 m とする。"}, {"切り上げ 8.0"}},
        {"KTB Tus OUT, Tys OK: not safe", {1, 6, 0},
         [](typANCINF&, typCALINF& r) {
             r.intPitchAdj = 0;
             // A factor on Tus that no tendon carries Td with.
             for (float& f : state().criteria.pusrSK5.usrAss[0].sngRate[0])
                 f = 0.01f;
         },
         {"・・・ OUT", "設計アンカー力に対して安全でない。"}},
    });
}

// The tendon adopted for the load-body spacing is the one built in: the
// document checks its allowable tensile force too, after its body length.
TEST_F(AnchorDocMethods, AdoptedLoadBodyTendonHasItsOwnTensileCheck)
{
    ReportFixture f(0);
    ASSERT_TRUE(f.ok());
    ASSERT_GT(calculate(f, {{1, 6, 0}}), 0);
    typCALINF& r = state().calc.usrCalInf[0];
    auto& cache = state().calc.usrTendonCache;
    const int adopted = r.intTenRow;
    // Picks some row other than the adopted one as the tendon tried first: row 1 if row 0 was
    // adopted, otherwise row 0. The assertion below makes sure the cache has such a row before it
    // is indexed.
    const int first = adopted == 0 ? 1 : 0;
    ASSERT_LT(first, int(cache.size()));
    // Marks the result as changed to another tendon, with the row picked above as the first
    // choice. Both rows are then named in the document.
    r.intPitchAdj = 2;
    r.intOrgTenRow = int16_t(first);
    r.usrOrgLa = r.usrLa;
    // Half of Td as the adopted tendon's loads (kgf): neither product reaches Td.
    cache[size_t(adopted)].TD_TENLD[0] = int32_t(r.usrTd.sngTd * 500);
    // The factor 500 is half of the 1000 kgf in a tf, so a Td of 12.19 tf gives about 6095 kgf.
    // Both loads are lowered because the allowable force is checked against each.
    cache[size_t(adopted)].TD_SURLD[0] = int32_t(r.usrTd.sngTd * 500);
    const QString firstName = cache[size_t(first)].TD_NAME.trimmed();
    const QString adoptedName = cache[size_t(adopted)].TD_NAME.trimmed();
    // The searches below tell the two checks apart only by the tendon name. With equal names both
    // would find the same sentence and the order could not be tested.
    ASSERT_NE(firstName, adoptedName);
    const QString d = report();
    const qsizetype tried = d.indexOf(firstName + "の許容引張力は");
    const qsizetype built = d.indexOf(adoptedName + "の許容引張力は");
    ASSERT_GE(tried, 0) << d.toStdString();
    // Also proves that the second check was found, since indexOf gives -1 for a missing text and
    // tried is at least 0 here.
    ASSERT_GT(built, tried) << d.toStdString();
    // The search starts at the second check, so an earlier verdict can't satisfy it. If nothing is
    // found, -1 is not greater than built and the test fails.
    EXPECT_GT(d.indexOf(adoptedName + "は、設計アンカー力に対して安全でない。", built), built) << d.toStdString();
    // Looks for the last adoption sentence, because the same words may stand earlier in the text.
    // What counts is that one follows the tensile check of the adopted tendon.
    EXPECT_GT(d.lastIndexOf("したがって、" + adoptedName + " を使用する。"), built);
}

// SEEE: lsa' against the minimum length and the table with the chosen tendon
// starred.
TEST_F(AnchorDocMethods, SeeeTable)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(calculate(f, {{2, 1, 2}}), 0);
    loadSeeeRows(f);
    // The rows are loaded after a first calculation, and this second one then runs with them in
    // place. Edits to the result come after it, since they are meant for the report alone.
    ASSERT_GT(calculate(f, {{2, 1, 2}}), 0);
    typCALINF& r = state().calc.usrCalInf[0];
    // A minimum of 0.1 m is shorter than the calculated bond length, so the document takes the
    // branch where lsa' is adopted.
    r.sngMinFixLen = 0.1f;
    QString d = report();
    EXPECT_FALSE(d.contains(QLatin1Char('#')));
    EXPECT_TRUE(d.contains(QStringLiteral("F-TA型アンカー体最低長一覧表")));
    // The adoption sentence names what the body length is taken as.
    EXPECT_TRUE(d.contains(QStringLiteral("≧  lmin ＝ 0.10 m  より、 lsa' の値\n")));
    EXPECT_FALSE(d.contains(QStringLiteral("を採用し")));
    QList<QStringList> table;
    // Finds the tendon table by its shape: the second row is a header of six cells with the tendon
    // name in the second one. The size tests come first so that short tables are passed over
    // without reading beyond their ends.
    for (const auto& t : tables())
        if (t.size() >= 2 && t[1].size() == 6 && t[1][1] == QStringLiteral("テンドン規格"))
            table = t;
    // Two heading rows and at least one tendon; without the last, the count of stars would run
    // over nothing.
    ASSERT_GE(table.size(), 3);
    int stars = 0;
    for (const QStringList& row : table.mid(2))
        stars += row[0] == QStringLiteral("★") ? 1 : 0;
    // Exactly one star: none would mean the chosen tendon was not recognised, two that the match
    // is too loose.
    EXPECT_EQ(stars, 1);

    // The last number of the choice moves from 2 to 3, and with it the table title from F-TA to
    // F-UA. The minimum of 50 m is longer than the bond length, which leads to the sentence that
    // the length falls short.
    ASSERT_GT(calculate(f, {{2, 1, 3}}), 0);
    state().calc.usrCalInf[0].sngMinFixLen = 50.0f;
    d = report();
    EXPECT_TRUE(d.contains(QStringLiteral("F-UA型アンカー体最低長一覧表")));
    EXPECT_TRUE(d.contains(QStringLiteral("テンドン拘束長がアンカー体最低長に満たないため")));
}

TEST_F(AnchorDocMethods, SslBlockingKusabiRsiAndCompression)
{
    // Several methods end in a sum or a maximum that the expected texts let you follow. KUSABI
    // adds la 1.0 and hr 2.0 to 3.0 m. RSI takes the largest of 2.55, 3.18 and 4.50, and as 4.50
    // is already a half metre, the sentence has no rounding clause.
    run({
        {"SSL-M no hr, standard 0", {1, 15, 0},
         [](typANCINF&, typCALINF& r) {
             // A length of 0 stands for no usable hr. The document then reports OUT against the
             // limit, 1.5 m for SSL-M and 2.0 m for SSL-P, and the SSL-M case also expects no body
             // length chapter, as there is no hr to build it on.
             r.sngAddLen = 0;
             r.usrTendon.intStaNo = 0;
         },
         {"芯抜き閉塞長 hr は 1.5 m 以下とするため採用できない。・・・ OUT"}, {"■ アンカー体長"}},
        // The required length is the square root, worked with Td in kN.
        {"SSL-M adopted", {1, 15, 0}, none,
         {"よって、採用する芯抜き閉塞長 hr は、1.0 m とする。", "0.5 m 単位で切り上げ 2.0 m とする。",
          "hr ＝ √{ Fh・3・Td ／ (π・1000・qu・k0・tan²φ) }", "Td ：設計アンカー力 119.54 (kN)",
          "hr ＝ √{ 1.5 × 3 × 119.54 ／"}},
        {"SSL-P on rock", {1, 16, 0}, [](typANCINF&, typCALINF& r) { r.usrDetail.intDoshitu = 1; },
         {"◆ 定着地盤が風化岩で岩芯が残っている場合"}, {"c ：粘着力"}},
        {"SSL-P no hr", {1, 16, 0}, [](typANCINF&, typCALINF& r) { r.sngAddLen = 0; },
         {"2.0 m 以下とするため採用できない。・・・ OUT"}},
        {"KUSABI rounded up", {1, 19, 0}, none,
         {"0.2 m 丸めとされているため、1.0 m とする。", "hr       =  3.0  -  1.0  =  2.0 (m) ",
          "La       =  la  +  hr   =   1.0  +  2.0   =  3.0  (m)", "[= 253.95・Ln(qu)+508.38]",
          "設計アンカー力 Td ＝ 119.5 (kN)", "τ ＝ 2.00 (kgf/cm²)", "la1 ＝ 1000 × 119.5 × 2.5 ／"}},
        {"KUSABI exact and hr note", {1, 19, 0},
         [](typANCINF&, typCALINF& r) {
             // The values have to agree with each other: 2.2 is already a multiple of 0.2, so no
             // rounding is mentioned; 3.0 - 2.2 leaves 0.8, which is raised to the least hr of
             // 1.0; and 2.2 + 1.0 gives the total of 3.2.
             r.sngKsbLa = 2.2f;
             r.sngKsbLa02 = 2.2f;
             r.sngKsbRest = 0.8f;
             r.sngKsbAdd = 1.0f;
             r.sngKsbTotal = 3.2f;
             // Type 1 takes k as the given number, so 500.00 is printed and the logarithm formula
             // with 253.95 must be absent.
             r.usrDetail.KUSABI_k_type = 1;
             r.usrDetail.KUSABI_k = 500;
         },
         {"アンカー体拘束具長(la)は、la = 2.20 とする。", "0.8 (m) ※ hr ≧ 1.0 m より、hr = 1.0 m とする。", "k ＝ 500.00"},
         {"253.95"}},
        // Gravitational units: lsa and la are worked in kgf and cm (Td × 10³,
        // U and dA in cm, results in cm), the pipe bond lsa' in kN and mm.
        {"RSI", {1, 17, 0}, none,
         {"アンカー体長（La）は La = 4.50 m とする。", "Td ＝ 12.19  (tf)  U ＝ 4.78  (cm)  τb ＝ 10.00  (kgf/cm²)",
          "lsa ＝ 12.19 × 10³ ／（ 4.78 × 10.00 ）", "255.0  (cm)  =  2.55 (m)", "Td ＝ 119.54  (kN)",
          "lsa' ＝ 1000 × 119.54 ／（π × 24.0 × 0.50 ）", "dA ＝ 9.0  (cm)",
          "la ＝ 12.19 × 10³ × 2.5 ／（π × 9.0 × 2.40 ）", "450  (cm)  =  4.50 (m)",
          "max（ lsa , lsa' , la ）＝ max（ 2.55 , 3.18 , 4.50 ）"},
         {"(mm)  =  4.5"}},
        // The raised friction 1.5 × 2.25 with the digits la is worked with.
        {"RSI raised friction", {1, 17, 0},
         [](typANCINF& a, typCALINF& r) {
             // The product 1.5 × 2.25 = 3.375 needs three decimals. Printed as 3.38 it would not
             // match the figure in the formula for la.
             a.usrCond[0].sngResFri = 2.25f;
             r.usrDetail.RSI_TauR = 1.5f;
         },
         {"τ ＝ 3.375", "la ＝ 12.19 × 10³ × 2.5 ／（π × 9.0 × 3.375 ）"}},
        {"RSI rounded", {1, 17, 0}, [](typANCINF&, typCALINF& r) { r.usrLa.sngLaMax = 4.3f; },
         {"La = 4.30 m となるが、0.5 m 単位で切り上げ 4.5 m とする。"}},
        // The formulas are worked in kN and N/mm²: so are the values printed.
        {"SSL-CE", {1, 7, 0}, none,
         {"アンカー体長の長さ (L2+L3) = 4.10 (m)", "L2n ≦ L2sとなり", "周面摩擦先端圧縮型",
          "Td ：設計アンカー力 119.5 (kN)", "τ ：地盤の極限周面摩擦抵抗 0.196 (N/mm²)",
          "ℓa ＝ 119.5 ×1000 × 2.5 ／（π × 90 × 0.196 ）"}},
        {"SSL-CE with kits", {1, 7, 0},
         [](typANCINF&, typCALINF& r) {
             // Needs 3600 mm, more than the plain tendon offers in this case, so two extension
             // kits bring L2 to 4000 mm.
             r.sngReqBondLen = 3600;
             r.bytExtCnt = 2;
             r.sngAdoptL2 = 4000;
         },
         {"エキステンションキットを2 (本) 使用し、L2 は 4000 (mm) とする。"}},
        {"SSL-CE with La fixed in the dialog", {1, 7, 0},
         [](typANCINF&, typCALINF&) {
             // The given length belongs to the report settings, not to the anchor or its result,
             // so both arguments stay unused. The calculated length is still printed, followed by
             // the 7.0 m that replaces it.
             state().report.intLaGiven = 1;
             state().report.sngLaGiven = 7.0f;
         },
         {"(m) となるが、余裕を考慮した上 7.0 (m) とする。"}},
        {"QSA OUT", {1, 20, 0}, [](typANCINF&, typCALINF& r) { r.sngReqBondLen = 2000; },
         {"2000  (mm)  ＞  L2s  =  1535  (mm)   ・・・　OUT", "設計条件（設計アンカー力、削孔径など）を見直す必要がある。"},
         {"以上より、 耐荷体の長さ"}},
    });
}

// A cancel inside the chapters with the environment-error exit returns 0
// silently; another error shows the "環境エラー" box once.
TEST_F(AnchorDocMethods, EnvironmentErrorExits)
{
    // Holds the chapter functions themselves, so each is called alone and its return value can be
    // seen, without the rest of the report around it.
    struct Chapter {
        const char* what;
        TendonChoice tendon;
        int16_t (*write)(scrivo::WordPrintOut&, int);
    };
    const Chapter chapters[] = {
        {"SSL-M", {1, 15, 0}, rd::WordSslmBlocking},
        {"SSL-P", {1, 16, 0}, rd::WordSslpBlocking},
        {"KUSABI", {1, 19, 0}, rd::WordKusabiLa},
        {"RSI", {1, 17, 0}, rd::WordRsiLa},
    };
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    for (const Chapter& c : chapters) {
        ASSERT_GT(calculate(f, {c.tendon}), 0) << c.what;
        // The chapter is called directly, so the preparation for result 0 and the start of the
        // output have to be done by hand, in this order, after the calculation.
        rd::PrepareReportData(0);
        scrivo::WordPrintOut& out = rd::WordOut();
        out.WordStart();
        // The real template folder is set for the first half, so that the cancel is the only thing
        // that can end the chapter.
        out.setFormPath(state().DataPath + QStringLiteral("form/"));
        f.responder.clear();
        // Set after WordStart and before the chapter, so that the chapter meets a cancel already
        // pending.
        out.setWordOutErr(scrivo::OutCancel);
        EXPECT_EQ(c.write(out, 0), 0) << c.what;
        EXPECT_TRUE(f.responder.messages().isEmpty()) << c.what;
        out.WordEnd();

        // A fresh start for the second half, which relies on the cancel no longer being pending:
        // otherwise the chapter would end silently and the expected box would not appear.
        out.WordStart();
        // An empty folder has no templates, so the chapter fails when it needs one. The slash is
        // added because form names are joined directly to the path.
        QTemporaryDir empty;
        out.setFormPath(empty.path() + QStringLiteral("/"));
        EXPECT_EQ(c.write(out, 0), 0) << c.what;
        // ASSERT rather than EXPECT, because the next line reads message 0. The list was cleared
        // before the first half, so a count of one also shows that the box is not repeated.
        ASSERT_EQ(f.responder.messages().size(), 1) << c.what;
        EXPECT_EQ(f.responder.messages()[0].title, QStringLiteral("環境エラー")) << c.what;
        out.WordEnd();
    }
}

} // namespace

namespace {

// A full report of each method family as the word processor shows it:
// converted to PDF, its pages and the texts of its chapters. With
// TV_REPORT_DIR set, the pages are also drawn as PNG files there.
TEST_F(AnchorDocMethods, FamiliesConvertedByTheWordProcessor)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // The programs are looked up on the search path. A machine without them skips the test instead
    // of failing it.
    if (soffice.isEmpty() || pdftotext.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "soffice or poppler-utils not installed";
    struct Family {
        const char* name;
        TendonChoice tendon;
        QStringList texts;
    };
    const Family families[] = {
        {"pc", {1, 1, 0}, {"テンドンの検討", "アンカー体長の決定", "テンドンの拘束長"}},
        {"seee", {2, 1, 2}, {"F-TA型アンカー体最低長一覧表", "テンドンの定着体の周長"}},
        {"ktb", {1, 6, 0}, {"耐荷体1個当りのアンカー体長", "を使用する。"}},
        {"sslce", {1, 7, 0}, {"グラウトの圧縮応力度の検討", "必要固定金具付着長"}},
        {"qsa", {1, 20, 0}, {"必要耐荷体付着長"}},
        {"sslm", {1, 15, 0}, {"定着地盤の破壊に対する検討", "芯抜き閉塞長"}},
        {"sslp", {1, 16, 0}, {"芯抜き閉塞長"}},
        {"rsi", {1, 17, 0}, {"鋼管付着長", "τta"}},
        {"kusabi", {1, 19, 0}, {"拘束具埋設区間長", "先端固定長"}},
    };
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(calculate(f, {{2, 1, 2}}), 0);
    // Loaded once before the loop, for the seee family; each family is then calculated anew.
    loadSeeeRows(f);
    // Every report is written first, then all are converted in one run of
    // the converter (its cold start is most of the time).
    QStringList written;
    for (const Family& fam : families) {
        ASSERT_GT(calculate(f, {fam.tendon}), 0) << fam.name;
        giveStages(41, 6.0f);
        state().entry.intOutTendonDoc = 1;
        state().entry.intOutCalcReport = 1;
        state().entry.PrintPageNo = true;
        ASSERT_EQ(rd::WordCalcReport(), 0) << fam.name;
        // The order of this list follows families, and the loop over the PDFs depends on it to
        // pair each file with its texts by index.
        written << rd::docState().objWordOut->savedDocument();
        ASSERT_FALSE(written.last().isEmpty()) << fam.name;
    }
    // Output and converter profile both lie below dir_, apart from the profile of whoever runs the
    // test.
    const testsupport::PdfConversion pdfs = testsupport::convertToPdf(
        soffice, written, dir_.path() + QStringLiteral("/pdf"), dir_.path() + QStringLiteral("/profile"));
    ASSERT_TRUE(pdfs.ok) << pdfs.log.toStdString();
    for (size_t i = 0; i < std::size(families); ++i) {
        const Family& fam = families[i];
        const QString pdf = pdfs.pdfs[qsizetype(i)];
        bool ok = false;
        const testsupport::PdfInfo info = testsupport::pdfInfo(pdf);
        ASSERT_TRUE(info.ok) << info.text.toStdString();
        // Method page, summary, conditions, friction, force, tendon or body
        // chapters and two pages of stages at the least.
        EXPECT_GE(info.pages, 7) << fam.name;
        // pdfinfo adds this name to the page size when it matches the paper, so the test needs no
        // dimensions.
        EXPECT_TRUE(info.text.contains(QStringLiteral("(A4)"))) << fam.name;
        QString text = runProgram(pdftotext, {pdf, QStringLiteral("-")}, &ok);
        // Text taken from a PDF is broken at line ends and may have spaces between characters. All
        // white space is removed here and from the expected texts, so a phrase is found even where
        // the page wraps it.
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const QString& t : fam.texts + QStringList{QStringLiteral("設計条件"), QStringLiteral("アンカー長の計算")})
            EXPECT_TRUE(text.contains(QString(t).remove(QRegularExpression(QStringLiteral("\\s")))))
                << fam.name << " " << t.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('#'))) << fam.name;
        const QString shots = qEnvironmentVariable("TV_REPORT_DIR");
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // Drawing is optional: it needs the variable and pdftoppm, and a missing one does not
        // affect the result. The files begin with doc_ and the family name, and pdftoppm adds the
        // page number.
        if (!shots.isEmpty() && !pdftoppm.isEmpty()) {
            QDir().mkpath(shots);
            runProgram(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                                  shots + QStringLiteral("/doc_") + QLatin1String(fam.name)},
                       &ok);
        }
    }
}

} // namespace

namespace {

// Every mark the calculation chapters fill stands in its delivered template.
TEST(AnchorDocChapterTemplates, HoldTheMarksTheyAreFilledWith)
{
    // form is the template's file name without its extension, marks a list split at single spaces
    // and written without the # signs.
    struct T {
        const char* form;
        const char* marks;
    };
    // Only the marks listed are checked. Some numbered ones are given with gaps, such as TITLE0
    // and TITLE4, and a mark in a template that is not listed here goes unnoticed. When a chapter
    // fills a new mark, add it to its row.
    const T forms[] = {
        {"文", "文"},
        {"地すべり3", "IND1 IND2 IND3 Pr Pr_SI Tani θ 番号1 タイトル1 記号1 等号1 PFs"},
        {"地すべり3_2", "IND1 IND2 IND3 Pr Pr_SI Tani θ"},
        {"地すべり4", "IND4 a m α β 抑止機能"},
        {"地すべり4_n", "IND4 a m n α β 抑止機能"},
        {"地すべり4_X", "番号2 タイトル2 記号2 等号2 tanφ φ"},
        {"地すべり4_Td指定", "IND1 IND2 IND3 a m α"},
        {"不足水平力2", "IND1 IND2 IND3 Po Po_SI 単位"},
        {"不足水平力3-1", "a α"},
        {"不足水平力3-2", "α"},
        {"共通D", "IND 適用基準 支持方式 種別1 種別2"},
        {"共通D_2", "IND 適用基準 支持方式 種別1"},
        {"共通E", "番号 τb τb_SI"},
        {"共通E-1SI", "TITLE0 TITLE3 VAL00 VAL33 参考1 参考2"},
        {"SSL1SI", "TITLE0 TITLE4 VAL0 VAL4 文献1 文献2"},
        {"SEEE1SI", "TITLE0 TITLE3 VAL0 VAL3 文献1 文献2"},
        {"SHS付着表", "VAL0 VAL5 参考 参考日付"},
        {"RSI付着表", "Val1 Val2 文献1 文献2"},
        {"KP付着表", "Val1 文献1 文献2"},
        {"QSATaub", "TITLE0 TITLE4 VAL0 VAL4 文献1 文献2"},
        {"共通F-1", "番号 τ τR"},
        {"共通F-2", "番号 τa τR"},
        {"共通F-1表SI", "N00 N14 VAL00L VAL03U VAL10L VAL14U VAL20L VAL24U VAL30 Bunken"},
        {"共通G", "番号 Fs"},
        {"共通G'", "VAL0 VAL1 VAL20 VAL21 Bunken"},
        {"共通H", "番号 dA"},
        {"共通RSITauta", "番号 τta"},
        {"SSLHakaiKajyuu", "節1 節2 節3 設計アンカー力 一軸圧縮強度 支圧面積 安全率 Pmax P0 符号 結果"},
        {"SSLHakaiKajyuuHikinuki", "節1 節2 節3 設計アンカー力 最大試験荷重 安全率 定着土質コメント P0 符号 結果"},
        {"地すべり7", "IND1 IND2"},
        {"地すべり7-1", "IND1 IND2"},
        {"地すべり8-1", "Pr Pr_SI 分母 結果 結果_SI Tani"},
        {"地すべり8-32", "Pr Pr_SI 分母 結果 結果_SI Tani"},
        {"地すべり10", "IND 分子 施工段数 Td1 Td1_SI"},
        {"地すべり10_n", "IND 分子 施工段数 Td1 Td1_SI"},
        {"不足水平力4", "IND 式 分子 分母 Td1 Td1_SI Td2 Td2_SI"},
        {"地すべり11", "IND"},
        {"地すべり11-0", "Total"},
        {"共通I", "IND テンドン種類 テンドン規格"},
        {"共通Q", "No TITLE1"},
        {"共通Q-1", "TITLE2 D 分母 Td Td_SI Res Fs"},
        {"共通Q-2", "TITLE2 D 分母 Td Td_SI Res"},
        {"共通Q-3", "TITLE2 D 分母 Td Td_SI Res minus"},
        {"文l", "文"},
        {"文l2", "符号 lsa la 文"},
        {"KTB6", "La n lab エル"},
        {"KTB7", "文1 範囲 文2 文3 式1 式2"},
        {"共通M-1", "IND1 IND2 τ τ_SI Fs τb τb_SI"},
        {"共通M-2", "IND1 IND2 τa τa_SI τb τb_SI"},
        {"共通O", "TITLE ds dA"},
        {"共通P-1", "IND lsa Td Td_SI 分母 Res"},
        {"共通P-2", "IND lsa Td Td_SI 分母 minus Res"},
        {"KTB2-1", "τ τ_SI Fs dA IND1 IND2 IND3"},
        {"KTB2-2", "τa τa_SI dA IND1 IND2 IND3"},
        {"文seee1", "文"},
        {"文seee2", "文_1 文_2"},
        {"文seee3", "文"},
        {"文seee4", "文_1 文_2"},
        {"SEEE2", "TITLE1 TITLE2 a"},
        {"SSLHeisoku1", "節1 節2 節3 hrコメント 式のコメント 設計アンカー力 一軸圧縮強度 安全率 k0 ポアソン比 内部摩擦角 計算閉塞長 閉塞長"},
        {"SSLHeisoku2", "節1 節2 節3 hrコメント 式のコメント 設計アンカー力 一軸圧縮強度 安全率 k0 ポアソン比 内部摩擦角 粘着力 計算閉塞長 閉塞長"},
        {"SSL_LaM", "hr LM1 CalcLa La"},
        {"SSL_LaP", "hr lp La La_2"},
        {"KUSABI_La", "節1 節2 節3 τ a r k kShiki1 kShiki2 kShiki3 q Fs Td qu τw dA Res_la1 Res_la2 la1 la2 Res_Max laComment Res_hr Res_La"},
        {"RSI_La", "節1 節2 節3 Td Fs U τb τ τta dt τR dA Res_lsa Res_lsaDash Res_la Res_Maxla Res_Max KekkaLa"},
        {"SSLKousoku1", "節1 節2 節3 設計アンカー力 設計アンカー力2 安全率 安全率2 削孔径 削孔径3 周面摩擦抵抗 周面摩擦抵抗2 アンカー体長mm アンカー体長"},
        {"SSLKousoku11", "bun1 la L2 Fugou Kigou bun2"},
        {"SSLKousoku2", "節 アンカー種別 テンドン規格 L2 L3 文"},
        {"QSA1", "節 アンカー種別 テンドン規格 L2 文"},
        {"SSLKousoku3", "シース直径 シース直径2 L2 L2n L3 L32 L33 文 耐荷体の長さ 設計アンカー力 設計アンカー力2 削孔径 削孔径2 削孔径3 周面摩擦抵抗 周面摩擦抵抗2 圧縮応力度 圧縮応力度2 断面積 断面積2"},
        {"QSA2", "シース直径 シース直径2 L2nHantei L2nOK1 L2nOK2 L2nOK3 文 設計アンカー力 設計アンカー力2 削孔径 削孔径2 削孔径3 周面摩擦抵抗 周面摩擦抵抗2 圧縮応力度 圧縮応力度2 断面積 断面積2"},
    };
    const QString folder = testsupport::deliveredFolder() + QStringLiteral("/AnchorData/form/");
    for (const T& t : forms) {
        const QString dump = testsupport::dumpDocxFile(folder + QString::fromUtf8(t.form) + QStringLiteral(".docx"));
        // Stops at a template that can't be read, instead of reporting each of its marks as
        // absent.
        ASSERT_FALSE(dump.startsWith(QStringLiteral("unreadable"))) << t.form;
        // The # on both sides makes the match exact: #la# is not found in #la1#, nor #Pr# in
        // #Pr_SI#.
        for (const QString& m : QString::fromUtf8(t.marks).split(QLatin1Char(' ')))
            EXPECT_TRUE(dump.contains(QLatin1Char('#') + m + QLatin1Char('#'))) << t.form << " " << m.toStdString();
    }
}

} // namespace
