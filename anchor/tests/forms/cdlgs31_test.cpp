// The skin friction table: edits saved through the entry class and read back,
// the order check, a file that cannot be written, Cancel, and picking a value
// in both unit systems.

#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/forms/cdlgs31.h"
#include "criteriaforms_support.h"
#include "platform/msg/messagebox.h"
#include "ui/sheetview.h"

using namespace lumo;
using namespace testsupport;

namespace {

// Grid positions used below: column 4 holds the lower and column 6 the upper value. Rock starts at
// row 2, gravel at row 6 and sand at row 11, so the array index is the row less that start. Column
// 6, row 7 is therefore usrGravel[1].sngUpp.
class SkinFriction : public criteriatest::CriteriaDialogs {};

} // namespace

TEST_F(SkinFriction, EditsSurviveOkAndARead)
{
    msg::ScriptedResponder boxes;
    // Copied before the dialog opens, since OK replaces the record in memory.
    const typSK1 before = state().criteria.pusrSK1;
    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "アンカー体の周面摩擦抵抗");
        EXPECT_TRUE(typeCell(dlg, "sprValue", 6, 7, "0.95")); // gravel, second N value, upper
        EXPECT_TRUE(typeCell(dlg, "sprValue", 4, 2, "1.5"));  // hard rock, lower
        click(dlg, "OKButton");
    });
    clsAnchor().mnuSKyo(1);
    ASSERT_TRUE(answer.answered());
    EXPECT_TRUE(boxes.messages().isEmpty());

    // The edits are expected in usrUnit[1]; the check on usrUnit[0] below makes sure that the
    // other unit's table is left alone.
    const typSK1& kept = state().criteria.pusrSK1;
    EXPECT_FLOAT_EQ(kept.usrUnit[1].usrGravel[1].sngUpp, 0.95f);
    EXPECT_FLOAT_EQ(kept.usrUnit[1].usrRock[0].sngLow, 1.5f);
    EXPECT_EQ(kept.usrUnit[0].usrGravel[1].sngUpp, before.usrUnit[0].usrGravel[1].sngUpp);
    typSK1 reread;
    ASSERT_EQ(basAncIni::ReadSK1(reread), 0);
    EXPECT_FLOAT_EQ(reread.usrUnit[1].usrGravel[1].sngUpp, 0.95f);
    EXPECT_FLOAT_EQ(reread.usrUnit[1].usrRock[0].sngLow, 1.5f);
    // A value that was not edited is compared too, so that a save which loses the rest of the
    // table would be caught.
    EXPECT_EQ(reread.usrUnit[0].usrRock[2].sngUpp, kept.usrUnit[0].usrRock[2].sngUpp);
}

TEST_F(SkinFriction, LowerAboveUpperKeepsTheDialogOpenAndCancelChangesNothing)
{
    msg::ScriptedResponder boxes;
    // The raw bytes are compared, so even a rewrite that kept the values but changed the layout
    // would fail the test.
    const QByteArray file = bytes("SK_1.ini");
    const typSK1 before = state().criteria.pusrSK1;
    ModalAnswer answer([](QWidget* dlg) {
        // The cell itself takes 3.5, as a lower value can be judged only together with its upper
        // one. The order check comes with OK and raises the one message expected below.
        typeCell(dlg, "sprValue", 4, 3, "3.5"); // soft rock: lower above its upper
        click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        click(dlg, "CancelButton");
    });
    clsAnchor().mnuSKyo(1);
    ASSERT_TRUE(answer.answered());
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, "岩盤の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
    EXPECT_EQ(boxes.messages()[0].title, "入力エラー");
    EXPECT_EQ(bytes("SK_1.ini"), file);
    EXPECT_EQ(state().criteria.pusrSK1.usrUnit[1].usrRock[1].sngLow, before.usrUnit[1].usrRock[1].sngLow);
}

TEST_F(SkinFriction, AFileThatCannotBeWrittenKeepsTheEditsOpenAndMemoryAsItWas)
{
    msg::ScriptedResponder boxes;
    const typSK1 before = state().criteria.pusrSK1;
    // Blocked after SetUp has read the file, so the dialog opens with valid values and the failure
    // arises on saving.
    blockFile("SK_1.ini");
    ModalAnswer answer([](QWidget* dlg) {
        typeCell(dlg, "sprValue", 6, 12, "0.77");
        click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        click(dlg, "CancelButton");
    });
    clsAnchor().mnuSKyo(1);
    ASSERT_TRUE(answer.answered());
    ASSERT_EQ(boxes.messages().size(), 1);
    // The title separates a failed write from a wrong entry, which the order check reports under
    // "入力エラー".
    EXPECT_EQ(boxes.messages()[0].title, "環境エラー");
    EXPECT_EQ(state().criteria.pusrSK1.usrUnit[1].usrSand[1].sngUpp, before.usrUnit[1].usrSand[1].sngUpp);
}

TEST_F(SkinFriction, PickingInSIUnits)
{
    msg::ScriptedResponder boxes;
    state().pintUnit = 1;
    state().pintCallMode = 1;
    // usrCond is indexed by the unit. With unit 1 the entry box starts from usrCond[1], shown as
    // 0.30, and OK writes back to the same element.
    state().entry.pusrAnc.usrCond[1].sngResFri = 0.3f;
    // Row 13 is the third sand row, hence index 2. The value is read up front and captured by copy
    // for use in the script.
    const float sand3 = state().criteria.pusrSK1.usrUnit[1].usrSand[2].sngUpp;
    QString text;
    ModalAnswer answer([sand3](QWidget* dlg) {
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), " 0.30");
        clickCell(dlg, "sprValue", 2, 6); // "Ｎ値": nothing happens
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), " 0.30");
        clickCell(dlg, "sprValue", 6, 13);
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"),
                  lumo::basAnchor::FormatAlign(sand3, QStringLiteral("0.00"), 2, 2));
        // 10 is above the upper limit of 9.99.
        type(dlg, "imTxtValue", "10");
        click(dlg, "OKButton"); // refused: the box gets its last valid value back
        EXPECT_TRUE(dlg->isVisible());
        // A typed value is handed back just as a picked one is; the 0.46 need not occur in the
        // table.
        type(dlg, "imTxtValue", "0.46");
        click(dlg, "OKButton");
    });
    EXPECT_TRUE(cdlgS31::ShowForm(nullptr, &text));
    ASSERT_TRUE(answer.answered());
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, "周面摩擦抵抗に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
    EXPECT_FLOAT_EQ(state().entry.pusrAnc.usrCond[1].sngResFri, 0.46f);
    // The text for the caller is padded to two places before the decimal point, hence the leading
    // blank.
    EXPECT_EQ(text, " 0.46");
}

TEST_F(SkinFriction, PickingInGravitationalUnitsConvertsTheClickedValue)
{
    msg::ScriptedResponder boxes;
    state().pintUnit = 0;
    state().pintCallMode = 1;
    // The value goes into usrUnit[1] although the unit is 0: in this mode the picked value comes
    // from the N/mm2 table and is converted on the click.
    state().criteria.pusrSK1.usrUnit[1].usrRock[0].sngLow = 0.3f;
    // A friction of zero counts as not entered, so the box opens empty instead of showing 0.0.
    state().entry.pusrAnc.usrCond[0].sngResFri = 0;
    QString text;
    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), "");
        clickCell(dlg, "sprValue", 4, 2); // 0.3 N/mm2 = 3.06 kgf/cm2
        // 3.06 is rounded to one decimal, and a blank stands where the second decimal would be.
        // The record then takes 3.1, the value shown, not 3.06.
        EXPECT_EQ(criteriatest::entryText(dlg, "imTxtValue"), " 3.1 ");
        click(dlg, "OKButton");
    });
    EXPECT_TRUE(cdlgS31::ShowForm(nullptr, &text));
    ASSERT_TRUE(answer.answered());
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_FLOAT_EQ(state().entry.pusrAnc.usrCond[0].sngResFri, 3.1f);
    EXPECT_EQ(text, " 3.1 ");

    // Cancel hands nothing back.
    ModalAnswer cancel([](QWidget* dlg) { click(dlg, "CancelButton"); });
    // The return value tells the caller whether a value was picked: false after Cancel, true after
    // OK.
    EXPECT_FALSE(cdlgS31::ShowForm(nullptr, &text));
}

// A refused friction value names the ground with its N value, so that the
// five gravel rows (and the five sand rows) are told apart.
TEST_F(SkinFriction, ARefusedValueNamesTheGroundAndItsNValue)
{
    msg::ScriptedResponder boxes;
    // Declared outside the script because the messages are compared after the dialog has closed.
    QStringList expected;
    ModalAnswer answer([&expected](QWidget* dlg) {
        const grid::SheetModel* sheet = find<ui::SheetView>(dlg, "sprValue")->sheet();
        const struct {
            int col, row;
            const char* ground;
        } cases[] = {{4, 6, "砂礫"}, {6, 7, "砂礫"}, {4, 12, "砂"}};
        for (const auto& c : cases) {
            // The N value is taken from column 3 of the same row, so the test follows the text in
            // the sheet instead of fixed numbers. It is noted before typing, one entry for each
            // message to come.
            expected << QStringLiteral("「%1 Ｎ値 %2」").arg(QString::fromUtf8(c.ground), sheet->text(3, c.row).trimmed());
            // 12 is refused by the cell as it is entered, so the messages arise without OK and in
            // the order of the cases.
            typeCell(dlg, "sprValue", c.col, c.row, "12");
        }
        click(dlg, "CancelButton");
    });
    clsAnchor().mnuSKyo(1);
    ASSERT_TRUE(answer.answered());
    // Equal sizes are asserted first because the loop below uses one index for both lists.
    ASSERT_EQ(boxes.messages().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(boxes.messages()[i].text.contains(expected[i])) << boxes.messages()[i].text.toStdString();
}
