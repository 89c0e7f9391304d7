// The first calculation page: the seven layouts of the length table by
// calculation type and free length, the SI field names, the no-standard
// exit, lengths that could not be calculated and the KUSABI added length.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/calcreport.h"
#include "anchor/report/reportframe.h"
#include "report_support.h"

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

// The forms after the chapter heading "共通C.jfm".
QStringList tableForms(const report::Page& page)
{
    const QStringList forms = formsOf(page);
    // The 1 skips the heading itself. If the heading is missing, indexOf gives -1 and the whole
    // page is returned, so a failed comparison shows what was drawn instead.
    return forms.mid(forms.indexOf("共通C.jfm") + 1);
}

// Valid only after a calculation with results. The tests change it between calculating and
// printing, because a new calculation would bring its own values.
typCALINF& record() { return state().calc.usrCalInf[0]; }

} // namespace

TEST(ReportLengthTable, LayoutByTypeAndFreeLength)
{
    struct Case {
        const char* what;
        TendonChoice tendon;
        bool freeLen;
        int16_t freeLenGiven;
        QStringList forms;
    };
    // A free length picks the free layout only while freeLenGiven is 0; the second row shows that
    // 1 leads back to the ordinary one. Methods 6 and 9 draw the table as a single form. Method 19
    // shares its layouts with method 1 when free and with method 16 when not.
    const Case cases[] = {
        {"PC free", {1, 1, 0}, true, 0, {"共通C-11.jfm", "共通C-12.jfm", "共通C-3.jfm"}},
        {"PC free but given per stage", {1, 1, 0}, true, 1, {"共通C-21.jfm", "共通C-22.jfm", "共通C-3.jfm"}},
        {"PC", {1, 1, 0}, false, 0, {"共通C-21.jfm", "共通C-22.jfm", "共通C-3.jfm"}},
        {"KTB free", {1, 6, 0}, true, 0, {"KTB1-1.jfm"}},
        {"SuperMC", {1, 9, 0}, false, 0, {"KTB1-2.jfm"}},
        {"SSL-M free", {1, 15, 0}, true, 0, {"共通C-31.jfm", "共通C-32.jfm", "共通C-3.jfm"}},
        {"SSL-P", {1, 16, 0}, false, 0, {"共通C-41.jfm", "共通C-42.jfm", "共通C-3.jfm"}},
        {"KUSABI free", {1, 19, 0}, true, 0, {"共通C-11.jfm", "共通C-12.jfm", "共通C-3.jfm"}},
        {"KUSABI", {1, 19, 0}, false, 0, {"共通C-41.jfm", "共通C-42.jfm", "共通C-3.jfm"}},
        {"RSI free", {1, 17, 0}, true, 0, {"共通C-11.jfm", "共通C-12.jfm", "共通C-3.jfm"}},
        {"RSI", {1, 17, 0}, false, 0, {"共通C-RSI1.jfm", "共通C-RSI2.jfm"}},
    };
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    state().entry.intOutCalcReport = 1;
    for (const Case& c : cases) {
        ASSERT_GT(f.calculate({c.tendon}), 0) << c.what;
        // The length is written into the result and not into the input, so the layout choice is
        // tested without depending on what the calculation makes of it.
        record().sngFreeLen = c.freeLen ? 4.0f : 0.0f;
        // This lives in the shared report state, so it is written for each case, including those
        // that need 0.
        state().report.intFreeLenGiven = c.freeLenGiven;
        const auto pages = f.printReport();
        ASSERT_GE(pages.size(), 1) << c.what; // the table is on the first page
        EXPECT_EQ(tableForms(pages[0]), c.forms) << c.what;
    }
}

TEST(ReportLengthTable, TdFieldNamesAndUnitInSI)
{
    ReportFixture f(1);
    state().entry.intOutCalcReport = 1;
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    // The page is copied out of the temporary list, so it stays valid after the statement ends.
    auto page = f.printReport()[0];
    // In SI the value moves to the field "Td_SI", and the plain field must stay empty or both
    // would print.
    EXPECT_EQ(fieldValue(page, "共通C-22.jfm", "Td"), "");
    EXPECT_NE(fieldValue(page, "共通C-22.jfm", "Td_SI"), "");
    ASSERT_GT(f.calculate({{1, 16, 0}}), 0);
    page = f.printReport()[0];
    EXPECT_NE(fieldValue(page, "共通C-42.jfm", "Td"), ""); // the fixed name in SI too
    ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
    page = f.printReport()[0];
    EXPECT_EQ(fieldValue(page, "KTB1-2.jfm", "単位"), "Td (kN/本)");
    EXPECT_NE(fieldValue(page, "KTB1-2.jfm", "Td_SI"), "");
}

TEST(ReportLengthTable, NoStandardAndLengthsThatCouldNotBeCalculated)
{
    ReportFixture f;
    state().entry.intOutCalcReport = 1;
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    // The flag -1 marks a result without a standard: the row prints 規格なし, leaves the lengths blank
    // and ends the table before 共通C-3.
    record().intStdFlag = -1;
    auto page = f.printReport()[0];
    EXPECT_EQ(fieldValue(page, "共通C-22.jfm", "規格"), "規格なし");
    EXPECT_EQ(fieldValue(page, "共通C-22.jfm", "La"), "");
    EXPECT_FALSE(formsOf(page).contains("共通C-3.jfm"));

    // Calculating again gives a fresh record, so that the flag set above does not hide the length
    // errors.
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    record().usrLsa.intErr = 1;
    record().usrLa.intErr = 1;
    page = f.printReport()[0];
    EXPECT_EQ(fieldValue(page, "共通C-22.jfm", "lsaErr"), "計算不能");
    EXPECT_EQ(fieldValue(page, "共通C-22.jfm", "lsa"), "");
    EXPECT_EQ(fieldValue(page, "共通C-22.jfm", "laErr"), "計算不能");
    // The two errors differ: lsa is left blank beside its error text, while La still prints its
    // value.
    EXPECT_NE(fieldValue(page, "共通C-22.jfm", "La"), "");
}

TEST(ReportLengthTable, IndexOfLsaAndTheKusabiAddedLength)
{
    ReportFixture f;
    state().entry.intOutCalcReport = 1;
    struct Case {
        TendonChoice tendon;
        const char* index2;
        const char* dsNone;
    };
    for (const Case& c : {Case{{1, 7, 0}, "L2+L3", "－"}, Case{{1, 20, 0}, "L2", "－"}, Case{{1, 1, 0}, "", ""}}) {
        ASSERT_GT(f.calculate({c.tendon}), 0);
        const auto page = f.printReport()[0];
        EXPECT_EQ(fieldValue(page, "共通C-21.jfm", "LsaSoeji2"), c.index2);
        // An empty index2 starts with the terminating zero, so the test is false and "sa" is
        // expected. One of the two index fields is filled, never both.
        EXPECT_EQ(fieldValue(page, "共通C-21.jfm", "LsaSoeji"), *c.index2 ? "" : "sa");
        EXPECT_EQ(fieldValue(page, "共通C-22.jfm", "ds_なし"), c.dsNone);
    }

    ASSERT_GT(f.calculate({{1, 19, 0}}), 0);
    // With a given length the page prints hr as the rest after this part: 6.0 - 1.4 = 4.6, with
    // one decimal.
    record().sngKsbLa02 = 1.4f;
    state().report.intLaGiven = 1;
    state().report.sngLaGiven = 6.0f;
    auto page = f.printReport()[0];
    EXPECT_EQ(fieldValue(page, "共通C-42.jfm", "hr"), "4.6");
    EXPECT_EQ(fieldValue(page, "共通C-42.jfm", "La"), "6.0");
    EXPECT_EQ(fieldValue(page, "共通C-41.jfm", "支圧体長"), "la");
    // Without a given length, hr comes from the record's sngKsbAdd and has two decimals instead of
    // one.
    state().report.intLaGiven = 0;
    page = f.printReport()[0];
    EXPECT_EQ(fieldValue(page, "共通C-42.jfm", "hr"), QString::number(record().sngKsbAdd, 'f', 2));
}
