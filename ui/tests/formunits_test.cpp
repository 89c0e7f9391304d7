/*
 * Checks how a form is adapted to SI units and how number boxes take values within their limits.
 * One call, SetFormUnitCaptions, goes over a finished form and picks its targets by object name:
 * labels get new captions, number boxes a pattern and limits, grids new decimals. The tests
 * therefore name the widgets and set their Tag or Index properties first, make the call, and then
 * compare. Widgets whose names do not match are included to show that they stay as they were.
 */
#include "ui/formunits.h"

#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include "platform/msg/messagebox.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The form is the label's parent and deletes it. An empty tag sets no property, so the caption is
// converted instead of replaced.
QLabel* label(QWidget* form, const char* name, const QString& caption, const QString& tag = {})
{
    auto* l = new QLabel(caption, form);
    l->setObjectName(QString::fromUtf8(name));
    if (!tag.isEmpty())
        l->setProperty("Tag", tag);
    return l;
}

TEST(FormUnits, LabelsTakeSIUnitsOrTheirTag)
{
    struct Case {
        const char* name;
        QString caption;
        QString tag;
        QString shown;
    };
    // The name prefix matches in either case ("LBLm") and decides alone: "txtNotALabel" is a
    // QLabel too, but keeps its text. Only the first unit is replaced, so "T1(tf) T2(tf)" becomes
    // "T1(kN) T2(tf)". A Tag replaces the whole caption.
    const Case cases[] = {
        {"lblSigma", QStringLiteral("応力度(kgf/cm2)"), {}, QStringLiteral("応力度 ( N/mm2)")},
        {"Label3", QStringLiteral("荷重(tf)"), {}, QStringLiteral("荷重(kN)")},
        {"LBLm", QStringLiteral("M(kgf・cm)"), {}, QStringLiteral("M(N・mm)")},
        {"lblP", QStringLiteral("P(kgf)"), {}, QStringLiteral("P(N)")},
        {"lblTwice", QStringLiteral("T1(tf) T2(tf)"), {}, QStringLiteral("T1(kN) T2(tf)")},
        {"lblTagged", QStringLiteral("荷重(tf)"), QStringLiteral("設計荷重 Td(kN/本)"), QStringLiteral("設計荷重 Td(kN/本)")},
        {"txtNotALabel", QStringLiteral("荷重(tf)"), {}, QStringLiteral("荷重(tf)")},
    };
    QWidget form;
    for (const Case& c : cases)
        label(&form, c.name, c.caption, c.tag);
    ui::SetFormUnitCaptions(form);
    for (const Case& c : cases)
        EXPECT_EQ(form.findChild<QLabel*>(QString::fromUtf8(c.name))->text(), c.shown) << c.name;
}

TEST(FormUnits, NumberBoxesTakePatternAndLimitsFromTheirTag)
{
    struct Case {
        const char* name;
        const char* tag;
        const char* format;
        const char* display;
        double max;
    };
    // The first Tag digit gives the whole digits, the second the decimals: "31" becomes "##0.0"
    // with a maximum of 1000 - 0.1, and "4" becomes "###0" up to 9999. The maxima are worked out
    // in float and then widened, because the comparison is exact and the double 999.9 would
    // differ.
    const Case cases[] = {
        {"imnA", "31", "##0.0", "##0.0;;", double(1000.0f - 0.1f)},
        {"imnB", "4", "###0", "###0;;", 9999.0},
        {"IMNxyz", "22", "#0.00", "#0.00;;", double(100.0f - 0.01f)},
        {"imnKeep", "", "0.000", "", 5.0}, // no Tag: as designed
        {"txtNot", "31", "0.000", "", 5.0},
    };
    QWidget form;
    for (const Case& c : cases) {
        auto* box = new ui::NumberBox(&form);
        box->setObjectName(QString::fromUtf8(c.name));
        box->setProperty("Tag", QString::fromUtf8(c.tag));
        box->setFormat(QStringLiteral("0.000"));
        box->setMinValue(-5);
        box->setMaxValue(5);
    }
    ui::SetFormUnitCaptions(form);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = form.findChild<ui::NumberBox*>(QString::fromUtf8(c.name));
        EXPECT_EQ(box->format(), QString::fromUtf8(c.format));
        EXPECT_EQ(box->displayFormat(), QString::fromUtf8(c.display));
        EXPECT_EQ(box->maxValue(), c.max);
        // An empty display pattern marks the boxes that must stay untouched, and these keep -5; a
        // converted box gets 0 as its minimum.
        EXPECT_EQ(box->minValue(), QByteArray(c.display).isEmpty() ? -5.0 : 0.0);
    }
}

TEST(FormUnits, GridsChangeTheirDecimalsByName)
{
    QWidget form;
    form.setObjectName(QStringLiteral("frmKHRes1"));
    std::vector<std::unique_ptr<grid::SheetModel>> sheets;
    // Adds a named grid with its own sheet of 17 columns and 8 rows, enough for column 14 and row
    // 8 below. The returned pointer stays valid while the vector grows, since each sheet is
    // allocated on its own.
    auto grid = [&](const char* name, int index = -1) {
        sheets.push_back(std::make_unique<grid::SheetModel>(17, 8));
        auto* view = new ui::SheetView(&form);
        view->setObjectName(QString::fromUtf8(name));
        if (index >= 0)
            view->setProperty("Index", index);
        view->setSheet(sheets.back().get());
        return sheets.back().get();
    };
    grid::SheetModel* kyoyou = grid("spdKyoyou");
    kyoyou->setDecimals(3, 1, 1);
    grid::SheetModel* grasp = grid("spdGrasp");
    grid::SheetModel* shiatsu = grid("spdShiatsuD");
    grid::SheetModel* keijou[3] = {grid("spdKeijou", 0), grid("spdKeijou", 1), grid("spdKeijou", 2)};
    // Cells start with 2 decimals, as spdOther shows, so row 6 is set to 0 first; otherwise a
    // change to 2 could not be seen.
    for (grid::SheetModel* k : keijou)
        k->setDecimals(grid::SheetModel::All, 6, 0);
    grid::SheetModel* result = grid("grdKHRes1");
    result->setDecimals(14, grid::SheetModel::All, 0);
    grid::SheetModel* other = grid("spdOther");
    ui::SetFormUnitCaptions(form);

    // In row 1, column 1 goes from 2 to 3 and column 3 from 1 to 2, while row 2 stays at 2.
    EXPECT_EQ(kyoyou->cell(1, 1).decimals, 3);
    EXPECT_EQ(kyoyou->cell(3, 1).decimals, 2);
    EXPECT_EQ(kyoyou->cell(1, 2).decimals, 2);
    EXPECT_EQ(grasp->cell(1, 8).decimals, 1);
    EXPECT_EQ(grasp->cell(2, 8).decimals, 2);
    EXPECT_EQ(shiatsu->cell(1, 1).decimals, 1);
    EXPECT_EQ(shiatsu->cell(1, 2).decimals, 2);
    EXPECT_EQ(keijou[0]->cell(5, 6).decimals, 0);
    // Of the three grids with the same name, just the one with Index 1 is converted.
    EXPECT_EQ(keijou[1]->cell(5, 6).decimals, 2);
    EXPECT_EQ(keijou[1]->cell(5, 5).decimals, 2);
    EXPECT_EQ(keijou[2]->cell(5, 6).decimals, 0);
    EXPECT_EQ(result->cell(14, 3).decimals, 2);
    EXPECT_EQ(other->cell(1, 1).decimals, 2);

    // The result grid converts only on its own form.
    form.setObjectName(QStringLiteral("frmOther"));
    // The first call left column 14 at 2, so it goes back to 0 before the second call.
    result->setDecimals(14, grid::SheetModel::All, 0);
    ui::SetFormUnitCaptions(form);
    EXPECT_EQ(result->cell(14, 3).decimals, 0);
}

TEST(FormUnits, SetNumberBoxValueKeepsToTheLimitsAndThePattern)
{
    ui::NumberBox box;
    box.setFormat(QStringLiteral("##0.0"));
    box.setMinValue(0);
    box.setMaxValue(double(1000.0f - 0.1f));
    ui::SetNumberBoxValue(box, std::optional<double>(1500));
    // The float maximum is slightly above 999.9, so this exact match shows that the limited value
    // is also rounded to the pattern.
    EXPECT_EQ(box.value(), 999.9);
    ui::SetNumberBoxValue(box, std::optional<double>(-3));
    EXPECT_EQ(box.value(), 0.0);
    ui::SetNumberBoxValue(box, QVariant(12.25));
    // 12.25 is exact in binary and so a true tie, which is rounded up to 12.3.
    EXPECT_EQ(box.value(), 12.3);
    ui::SetNumberBoxValue(box, QVariant());
    // A null variant leaves the value as it was, where a numeric string is converted.
    EXPECT_EQ(box.value(), 12.3);
    ui::SetNumberBoxValue(box, QVariant(QStringLiteral("45.67")));
    EXPECT_EQ(box.value(), 45.7);
}

TEST(FormUnits, ReplaceFirstAndTheUnitCheck)
{
    EXPECT_EQ(ui::ReplaceFirst(QStringLiteral("abcabc"), QStringLiteral("bc"), QStringLiteral("X")), QStringLiteral("aXabc"));
    EXPECT_EQ(ui::ReplaceFirst(QStringLiteral("abcabc"), QStringLiteral("BC"), QStringLiteral("X")), QStringLiteral("abcabc"));

    // Must exist before the checks, as it records the messages they show.
    msg::ScriptedResponder responder;
    EXPECT_TRUE(ui::CheckUnitSystem(1, 1));
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_FALSE(ui::CheckUnitSystem(0, 1));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("代入する数値の単位系が違います。"));
    EXPECT_EQ(responder.messages()[0].style, msg::vbOKOnly);
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("TERVANwin"));
}

} // namespace
