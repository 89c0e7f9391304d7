// The labels the quantity sheets share, at the bounds of their classes, and
// the output selection of the sheet outputs.

#include "main/quantity/printout.h"
#include "main/quantity/suuryoulabels.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tervan::quantity;

TEST(QuantityLabels, DesignLoadClassesTakeTheirLowerBound)
{
    // nextafter gives the largest float below a bound, so 400 and 1300 are tested with no gap: the
    // bound itself belongs to the upper class.
    const struct {
        float td;
        const char* text;
    } cases[] = {
        {std::nextafter(400.0f, 0.0f), "設計荷重(400kN未満)"},
        {400.0f, "設計荷重(400kN以上、1300kN未満)"},
        {std::nextafter(1300.0f, 0.0f), "設計荷重(400kN以上、1300kN未満)"},
        {1300.0f, "設計荷重(1300kN以上、2000kN未満)"},
        {2000.0f, "設計荷重(2000kN以上)"},
        {0.0f, "設計荷重(400kN未満)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetTdClassText(c.td), QString::fromUtf8(c.text)) << c.td;
}

TEST(QuantityLabels, DrillingClassesWithTheirTolerance)
{
    // The upper bounds of 10 and 20 belong to the lower class, with a small tolerance: 5e-7 above
    // still counts as 10, 2e-6 above is already class 2. Zero and negative lengths fall into class
    // 1.
    const struct {
        double length;
        int16_t cls;
    } cases[] = {
        {-3.0, 1}, {0.0, 1}, {10.0, 1}, {10.0 + 5e-7, 1}, {10.0 + 2e-6, 2}, {10.1, 2},
        {20.0, 2}, {20.0 + 5e-7, 2}, {20.0 + 2e-6, 3}, {20.5, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSakukouClass(c.length), c.cls) << c.length;

    EXPECT_EQ(GetSakukouClassText(1), QStringLiteral("削孔長(10m以下)"));
    EXPECT_EQ(GetSakukouClassText(2), QStringLiteral("削孔長(10m超過、20m以下)"));
    EXPECT_EQ(GetSakukouClassText(3), QStringLiteral("削孔長(20m超過)"));
    // A class outside 1 to 3 raises no error but leaves the brackets empty.
    EXPECT_EQ(GetSakukouClassText(0), QStringLiteral("削孔長()"));
    // Soil class names count from 0, unlike the drilling classes above, which start at 1. Outside
    // 0 to 4 the name is empty.
    EXPECT_EQ(GetDoshituClassName(0), QStringLiteral("粘性土・砂質土"));
    EXPECT_EQ(GetDoshituClassName(4), QStringLiteral("硬岩"));
    EXPECT_EQ(GetDoshituClassName(5), QString());
    EXPECT_EQ(GetDoshituClassName(-1), QString());
}

TEST(QuantityPrintOut, OneGoMarksEverySheetElseTheSelectedTab)
{
    SuuryouDocs docs;
    docs.SuuryouSoukatu = std::make_shared<clsSuuryouCollect>();
    docs.SuuryouAncTyouList = std::make_shared<clsSuuryouList>();
    docs.SuuryouAncTyouList->AddNew();
    docs.SuuryouAncTyouList->AddNew();
    docs.SuuryouSyuukei = std::make_shared<clsSuuryouCollect>();
    docs.SuuryouTendonTyouList = std::make_shared<clsSuuryouList>();
    docs.SuuryouTendonTyouList->AddNew();

    const struct {
        bool oneGo;
        int tab;
        bool soukatu, keisan, syuukei;
    } cases[] = {
        {true, 0, true, true, true}, {true, 2, true, true, true},   {false, 0, true, false, false},
        {false, 1, false, true, false}, {false, 2, false, false, true}, {false, 3, false, false, false},
    };
    // The cases share one set of documents, so each call must also take back old marks: after
    // {true, 2} marks everything, {false, 0} has to leave only the summary marked.
    for (const auto& c : cases) {
        SetIsPrintOut(docs, c.oneGo, c.tab);
        EXPECT_EQ(docs.SuuryouSoukatu->IsPrintOut, c.soukatu) << c.oneGo << c.tab;
        // Every calculation sheet, not only the one on screen.
        EXPECT_EQ(docs.SuuryouAncTyouList->Item(1)->IsPrintOut, c.keisan) << c.oneGo << c.tab;
        EXPECT_EQ(docs.SuuryouAncTyouList->Item(2)->IsPrintOut, c.keisan) << c.oneGo << c.tab;
        EXPECT_EQ(docs.SuuryouSyuukei->IsPrintOut, c.syuukei) << c.oneGo << c.tab;
        // The sheets by tendon length stay unmarked even in one go.
        EXPECT_FALSE(docs.SuuryouTendonTyouList->Item(1)->IsPrintOut);
    }
    // Let go documents are skipped.
    SuuryouDocs empty;
    // The pointers in this set are null. The call passes by returning without touching them.
    SetIsPrintOut(empty, true, 0);

    // Tab 1 stands for the sheet tabs and tab 3 for the list. Each shows its own output buttons
    // and hides those of the other, while copy and cancel stay on both.
    const SuuryouListButtons sheets = ButtonsForTab(1);
    const SuuryouListButtons list = ButtonsForTab(3);
    EXPECT_TRUE(sheets.chkIkkatu && sheets.cmdExcel && sheets.cmdPreview && sheets.cmdPrinter);
    EXPECT_FALSE(sheets.cmdExcelIchiran || sheets.cmdPreviewIchiran || sheets.cmdPrinterIchiran);
    EXPECT_FALSE(list.chkIkkatu || list.cmdExcel || list.cmdPreview || list.cmdPrinter);
    EXPECT_TRUE(list.cmdExcelIchiran && list.cmdPreviewIchiran && list.cmdPrinterIchiran);
    EXPECT_TRUE(sheets.cmdCopy && list.cmdCopy && sheets.cancelButton && list.cancelButton);
}
