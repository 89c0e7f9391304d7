// The detail button of a tendon-list row: which dialog each method opens,
// what a confirmed dialog stores (record, cache slot, status cell), that a
// cancelled one changes nothing, and the entry rule the detail dialogs share.

#include "anchor/entry/anchorstate.h"
#include "anchor/entry/detaildialogs.h"
#include "anchor/entry/detailentry.h"
#include "anchor/entry/tendondetail.h"
#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace lumo;
using basAnchor::DetailDialog;

namespace {

// Stands in for the dialogs: records what it was shown, answers with confirm
// and, when confirming, hands back the values set up by the test.
class FakeDialogs : public DetailDialogs {
public:
    // Installs itself for the length of its scope and keeps the dialogs it displaced, which the
    // destructor puts back. Fakes that overlap must therefore end in reverse order, which local
    // variables do by themselves.
    FakeDialogs() { previous_ = setDetailDialogs(this); }
    ~FakeDialogs() override { setDetailDialogs(previous_); }

    // One switch for every dialog: true plays OK, false plays Cancel. The fields below it record
    // the call, and those from sigmaca on are the answers to hand back.
    bool confirm = true;
    QString shown;
    // Written by ShowSSLCE and ShowSSLPM alone, so -1 means that the dialog shown takes no kind.
    // Nothing resets it between calls; a test that opens several dialogs has to do so.
    int16_t kind = -1;
    // ShowRSI and ShowKUSABI note the skin friction and unit before answering, so both are known
    // after a cancelled dialog too.
    float tauShown = -1;
    int unitShown = -1;
    float sigmaca = 0;
    int16_t option = 0;
    SslPMValues ssl;
    float tauR = 0, tauTa = 0;
    uint8_t kType = 0;
    float k = 0;

    bool ShowSSLCE(float& s, int16_t k) override
    {
        shown = "SSLCE";
        kind = k;
        return answer(s, sigmaca);
    }
    bool ShowOPC(int16_t& v) override
    {
        shown = "OPC";
        return answer(v, option);
    }
    bool ShowSEEE(int16_t& v) override
    {
        shown = "SEEE";
        return answer(v, option);
    }
    bool ShowSSLPM(int16_t k, SslPMValues& v) override
    {
        shown = "SSLPM";
        kind = k;
        return answer(v, ssl);
    }
    // Both outputs go through answer(), which returns confirm each time, so dropping the first
    // result loses nothing.
    bool ShowRSI(float tau, int unit, float& r, float& ta) override
    {
        shown = "RSI";
        tauShown = tau;
        unitShown = unit;
        answer(ta, tauTa);
        return answer(r, tauR);
    }
    bool ShowKUSABI(float tau, int unit, uint8_t& t, float& kk) override
    {
        shown = "KUSABI";
        tauShown = tau;
        unitShown = unit;
        answer(kk, k);
        return answer(t, kType);
    }

private:
    // On Cancel out is left exactly as the caller passed it, which is what the cancel tests rely
    // on. T is deduced from both arguments, so an answer field needs the very type of the dialog's
    // parameter.
    template <class T>
    bool answer(T& out, const T& value)
    {
        if (confirm)
            out = value;
        return confirm;
    }
    DetailDialogs* previous_ = nullptr;
};

// Builds a two-row record. Row 1 is material 1 with method 1, which has no detail dialog; row 2,
// at index 1, carries the combination under test. The tests pass row numbers counted from 1, so
// they open row 2.
typANCINF recordWith(int16_t code, int16_t meCode, int16_t staNo = 0)
{
    typANCINF rec;
    rec.intTendonNum = 2;
    rec.usrTENDON[0].intCode = 1;
    rec.usrTENDON[0].intMeCode = 1;
    rec.usrTENDON[1].intCode = code;
    rec.usrTENDON[1].intMeCode = meCode;
    rec.usrTENDON[1].intStaNo = staNo;
    // Every row starts from emptyDetailItem(), not from a plain TypDetailItemInf{}, so an
    // untouched row can be compared with the former. The cache slots are compared with the latter.
    for (TypDetailItemInf& d : rec.usrTENDONDetail)
        d = emptyDetailItem();
    return rec;
}

// A cache with one method row (cache row 3) whose standard 2 is listed as
// row 2 of the tendon list.
void chooseCacheSlot()
{
    resetState();
    state().usrTmstRow.resize(8);
    state().intTmstRowCount = 8;
    // The entries follow the list rows: row 2 finds {3, 2}, so its values are expected in
    // usrTmstRow[3].detail[2], the slot the tests below look at.
    state().chosenTendons = {{2, 0}, {3, 2}};
}

// Compares floats exactly, which suits values that were copied and not worked out again.
// intDoshitu, sngC and the two Anzenritu fields are not among those compared; a test that cares
// about them checks them one by one.
bool sameDetail(const TypDetailItemInf& a, const TypDetailItemInf& b)
{
    return a.sngSigmaca == b.sngSigmaca && a.IntGenbaHikinuki == b.IntGenbaHikinuki && a.sngqu == b.sngqu
           && a.sngPoason == b.sngPoason && a.sngk0 == b.sngk0 && a.RSI_TauR == b.RSI_TauR
           && a.RSI_TauTa == b.RSI_TauTa && a.KUSABI_k_type == b.KUSABI_k_type && a.KUSABI_k == b.KUSABI_k;
}

} // namespace

// For material 1 the method picks the dialog, for material 2 the standard does: 2/7/2 gives SEEE
// although method 7 means SSLCE under material 1, and standards 1 and 4 give none. 3/15 shows that
// method 15 counts for nothing outside material 1.
TEST(TendonDetail, DialogPerMaterialMethodAndStandard)
{
    struct Case {
        int16_t code, meCode, staNo;
        DetailDialog dialog;
    };
    const Case cases[] = {
        {1, 7, 0, DetailDialog::SSLCE},  {1, 20, 0, DetailDialog::QSA},   {1, 11, 0, DetailDialog::OPC},
        {1, 15, 0, DetailDialog::SSLM},  {1, 16, 0, DetailDialog::SSLP},  {1, 17, 0, DetailDialog::RSI},
        {1, 19, 0, DetailDialog::KUSABI}, {1, 1, 0, DetailDialog::None},  {1, 12, 0, DetailDialog::None},
        {2, 7, 2, DetailDialog::SEEE},   {2, 1, 3, DetailDialog::SEEE},   {2, 1, 1, DetailDialog::None},
        {2, 1, 4, DetailDialog::None},   {3, 15, 0, DetailDialog::None},  {4, 1, 0, DetailDialog::None},
    };
    for (const Case& c : cases) {
        typTENINF t;
        t.intCode = c.code;
        t.intMeCode = c.meCode;
        t.intStaNo = c.staNo;
        EXPECT_EQ(basAnchor::DetailDialogFor(t), c.dialog) << c.code << "/" << c.meCode << "/" << c.staNo;
    }
}

// Two pairs of methods share a dialog and differ by kind alone: 7 and 20 open SSLCE with 1 and 0,
// 15 and 16 open SSLPM with 0 and 1. Every dialog is cancelled here, so the test sees only what
// was opened.
TEST(TendonDetail, RowOpensTheDialogOfItsMethodWithTheRowsValues)
{
    chooseCacheSlot();
    FakeDialogs dialogs;
    dialogs.confirm = false;
    struct Case {
        int16_t code, meCode, staNo;
        QString shown;
        int16_t kind;
    };
    const Case cases[] = {
        {1, 7, 0, "SSLCE", 1}, {1, 20, 0, "SSLCE", 0}, {1, 11, 0, "OPC", -1}, {1, 15, 0, "SSLPM", 0},
        {1, 16, 0, "SSLPM", 1}, {1, 17, 0, "RSI", -1}, {1, 19, 0, "KUSABI", -1}, {2, 3, 2, "SEEE", -1},
        {2, 3, 1, "", -1},      {1, 1, 0, "", -1},
    };
    for (const Case& c : cases) {
        // The fake keeps its last call, so without this reset a row that opens nothing would show
        // the dialog of the case before it.
        dialogs.shown.clear();
        dialogs.kind = -1;
        // Starts from 0 so that the check below can tell a row that opened a dialog, which sets 1,
        // from one that did not.
        state().pintCallMode = 0;
        typANCINF rec = recordWith(c.code, c.meCode, c.staNo);
        const auto out = basAnchor::OpenTendonDetail(rec, 2, 1);
        EXPECT_EQ(dialogs.shown, c.shown) << c.code << "/" << c.meCode;
        EXPECT_EQ(dialogs.kind, c.kind) << c.code << "/" << c.meCode;
        EXPECT_FALSE(out.stored);
        EXPECT_EQ(state().pintCallMode, c.shown.isEmpty() ? 0 : 1) << "reference tables pick a value";
    }
    typANCINF rec = recordWith(1, 16);
    // Rows count from 1, so 0 names no row, and 34 lies past the two rows of this record.
    EXPECT_FALSE(basAnchor::OpenTendonDetail(rec, 0, 1).stored);
    EXPECT_FALSE(basAnchor::OpenTendonDetail(rec, 34, 1).stored);
}

TEST(TendonDetail, SslPRowStoresDerivedValuesTheCacheSlotAndTurnsDone)
{
    chooseCacheSlot();
    FakeDialogs dialogs;
    // Filled by position, so reordering the members of SslPMValues would shift these numbers
    // without an error. The checks below trace them: 2.5 and 1.5 become the two safety factors,
    // 5.0 sngqu, 0.25 sngPoason and 12.5 sngC.
    dialogs.ssl = {0, 0, 1, 0, 2.5f, 1.5f, 5.0f, 0.25f, 30.0f, 12.5f};
    typANCINF rec = recordWith(1, 16);
    grid::SheetModel sheet;
    sheet.setColumnCount(6);
    sheet.setRowCount(2);
    // Cells are addressed column first: the status is column 5 of row 2. It starts as not set,
    // with its colour, so that the change of both text and colour can be seen.
    sheet.setText(5, 2, QStringLiteral("未設定"));
    sheet.setBackColor(5, 2, 0xFFD2D2);

    const auto out = basAnchor::TendonDetailClick(sheet, rec, 2, 1);
    EXPECT_TRUE(out.stored);
    const TypDetailItemInf& d = rec.usrTENDONDetail[1];
    EXPECT_FLOAT_EQ(d.sngqu, 5.0f);
    EXPECT_FLOAT_EQ(d.sngPoason, 0.25f);
    // Derived, not entered: 0.333 is 0.25 / (1 - 0.25) held to three decimals. An unrounded
    // 0.33333 would fail, as EXPECT_FLOAT_EQ allows only a few units in the last place.
    EXPECT_FLOAT_EQ(d.sngk0, 0.333f);
    EXPECT_EQ(d.intDoshitu, 1);
    EXPECT_FLOAT_EQ(d.sngC, 12.5f);
    EXPECT_FLOAT_EQ(d.sngHakaiAnzenritu, 2.5f);
    EXPECT_FLOAT_EQ(d.sngHeisokuAnzenritu, 1.5f);
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("済"));
    EXPECT_EQ(sheet.cell(5, 2).backColor, 0xFFFFFFu);
    EXPECT_TRUE(sameDetail(state().usrTmstRow[3].detail[2], d));
    EXPECT_TRUE(sameDetail(rec.usrTENDONDetail[0], emptyDetailItem())) << "other rows untouched";

    // A test made without its load leaves the row incomplete.
    dialogs.ssl.testMade = 1;
    // Confirms again on a row already done: the status follows the latest answer, so a finished
    // row can fall back to not set.
    basAnchor::TendonDetailClick(sheet, rec, 2, 1);
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("未設定"));
    EXPECT_EQ(sheet.cell(5, 2).backColor, 0xFFD2D2u);
}

TEST(TendonDetail, CancelChangesNeitherRecordNorStatusNorCache)
{
    // One method for each of the five material 1 dialogs. State and fake are rebuilt every round,
    // so a value stored by one method cannot hide behind the next.
    for (int16_t meCode : {7, 11, 16, 17, 19}) {
        chooseCacheSlot();
        FakeDialogs dialogs;
        dialogs.confirm = false;
        typANCINF rec = recordWith(1, meCode);
        // The record starts with values other than the fake's answers, which are 0 by default, so
        // a store despite the cancel would show as 3.5 or 1 turning into 0.
        rec.usrTENDONDetail[1].sngSigmaca = 3.5f;
        rec.bytNType = 1;
        const typANCINF before = rec;
        grid::SheetModel sheet;
        sheet.setColumnCount(6);
        sheet.setRowCount(2);
        sheet.setText(5, 2, QStringLiteral("済"));
        const auto out = basAnchor::TendonDetailClick(sheet, rec, 2, 0);
        EXPECT_FALSE(out.stored);
        EXPECT_FALSE(out.statusChanged);
        EXPECT_TRUE(sameDetail(rec.usrTENDONDetail[1], before.usrTENDONDetail[1])) << meCode;
        EXPECT_EQ(rec.bytNType, 1);
        EXPECT_EQ(sheet.text(5, 2), QStringLiteral("済"));
        EXPECT_TRUE(sameDetail(state().usrTmstRow[3].detail[2], TypDetailItemInf{})) << meCode;
    }
}

TEST(TendonDetail, OtherMethodsStoreTheirValues)
{
    chooseCacheSlot();
    FakeDialogs dialogs;
    dialogs.sigmaca = 5.7f;
    dialogs.tauR = 1.5f;
    dialogs.tauTa = 0.75f;
    dialogs.kType = 1;
    dialogs.k = 300;

    // Has to come before the RSI part: it expects the cache slot still empty, and RSI writes to
    // that same slot.
    typANCINF sslce = recordWith(1, 7);
    auto out = basAnchor::OpenTendonDetail(sslce, 2, 1);
    EXPECT_FLOAT_EQ(sslce.usrTENDONDetail[1].sngSigmaca, 5.7f);
    EXPECT_EQ(out.statusText, QStringLiteral("済"));
    EXPECT_TRUE(sameDetail(state().usrTmstRow[3].detail[2], TypDetailItemInf{})) << "grout stress is kept per row only";

    // RSI shows the skin friction of the standard and unit system in force.
    typANCINF rsi = recordWith(1, 17);
    // The index of usrCond is the unit system, and bytAssType picks between its first two values.
    // Unit 1 with the type recordWith leaves shows 0.4; unit 0 with type 1 shows 3.0. All four
    // numbers differ, so a wrong pick cannot pass.
    rsi.usrCond[0] = {4.0f, 3.0f, 0, 0};
    rsi.usrCond[1] = {0.4f, 0.3f, 0, 0};
    basAnchor::OpenTendonDetail(rsi, 2, 1);
    EXPECT_FLOAT_EQ(dialogs.tauShown, 0.4f);
    EXPECT_EQ(dialogs.unitShown, 1);
    EXPECT_FLOAT_EQ(rsi.usrTENDONDetail[1].RSI_TauR, 1.5f);
    EXPECT_FLOAT_EQ(rsi.usrTENDONDetail[1].RSI_TauTa, 0.75f);
    EXPECT_FLOAT_EQ(state().usrTmstRow[3].detail[2].RSI_TauTa, 0.75f);
    rsi.bytAssType = 1;
    basAnchor::OpenTendonDetail(rsi, 2, 0);
    EXPECT_FLOAT_EQ(dialogs.tauShown, 3.0f);

    typANCINF kusabi = recordWith(1, 19);
    // KUSABI takes its skin friction from sngResFri of the unit's entry: 5.1 for unit 0 and 0.5
    // for unit 1.
    kusabi.usrCond[1].sngResFri = 0.5f;
    kusabi.usrCond[0].sngResFri = 5.1f;
    basAnchor::OpenTendonDetail(kusabi, 2, 0);
    EXPECT_FLOAT_EQ(dialogs.tauShown, 5.1f);
    EXPECT_EQ(dialogs.unitShown, 0);
    out = basAnchor::OpenTendonDetail(kusabi, 2, 1);
    EXPECT_FLOAT_EQ(dialogs.tauShown, 0.5f);
    EXPECT_EQ(dialogs.unitShown, 1);
    EXPECT_EQ(kusabi.usrTENDONDetail[1].KUSABI_k_type, 1);
    EXPECT_FLOAT_EQ(kusabi.usrTENDONDetail[1].KUSABI_k, 300.0f);
    EXPECT_EQ(out.statusText, QStringLiteral("済"));
    // The type is still answered with 1, but a confirmed dialog without its k leaves the row not
    // set.
    dialogs.k = vb::UnsetSingle;
    out = basAnchor::OpenTendonDetail(kusabi, 2, 1);
    EXPECT_EQ(out.statusText, QStringLiteral("未設定"));
}

// The option is a field of the record and not of a row's detail, so confirming reports stored
// while the row's status stays as it was.
TEST(TendonDetail, OpcAndSeeeOptionsAreOneValueOfTheWholeRecord)
{
    chooseCacheSlot();
    FakeDialogs dialogs;
    dialogs.option = 1;
    typANCINF rec = recordWith(1, 11);
    rec.usrTENDON[0] = rec.usrTENDON[1]; // a second OPC row
    grid::SheetModel sheet;
    sheet.setColumnCount(6);
    sheet.setRowCount(2);
    sheet.setText(5, 2, QStringLiteral("済"));
    const auto out = basAnchor::TendonDetailClick(sheet, rec, 2, 0);
    EXPECT_TRUE(out.stored);
    EXPECT_FALSE(out.statusChanged);
    EXPECT_EQ(rec.bytNType, 1) << "both OPC rows read the one value";
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("済"));

    // Standard 3 of material 2 leads to SEEE. Its option goes to bytBindType, and bytNType, where
    // the OPC option lives, must stay 0.
    typANCINF seee = recordWith(2, 5, 3);
    basAnchor::OpenTendonDetail(seee, 2, 0);
    EXPECT_EQ(seee.bytBindType, 1);
    EXPECT_EQ(seee.bytNType, 0);
}

// Covers acceptance, the rewritten text, the value and the message together. An empty entry is
// accepted without a value; a refused one gives neither text nor value.
TEST(DetailEntry, LeavingAnEntry)
{
    struct Case {
        QString text;
        basAnchor::DetailEntryRule rule;
        bool accepted;
        QString rewritten;
        float value; // -1: none
        QString message;
    };
    // A rule holds the name that opens its messages, the two limits and the display format, whose
    // decimals are also the most an entry may have: "0.0" takes 5.70 as 5.7 but refuses 5.67. The
    // limits themselves are allowed, as 1.00 against 1.0 shows. 0.05 breaks both range and
    // decimals and gets the range message.
    const basAnchor::DetailEntryRule sigma{QStringLiteral("許容圧縮応力度"), 0.1f, 999.9f, "0.0"};
    const basAnchor::DetailEntryRule qu{QStringLiteral("定着地盤の一軸圧縮強度"), 0.125f, 999.999f, "0.000"};
    basAnchor::DetailEntryRule silent{QStringLiteral("インジェクションパイプとグラウトの許容付着力"), 0.01f, 1.0f, "0.00"};
    // Turns off the message only: 1.01 is still refused, but without a box.
    silent.showMessage = false;
    const Case cases[] = {
        {"5.7", sigma, true, "5.7", 5.7f, ""},
        // A number the entry would have to round is refused, never rounded.
        {"5.67", sigma, false, "", -1,
         QStringLiteral("許容圧縮応力度は小数点以下 1 桁までで入力してください。\r入力範囲：0.1 ～ 999.9")},
        {"5.70", sigma, true, "5.7", 5.7f, ""},
        {"", sigma, true, "", -1, ""},
        {"0.05", sigma, false, "", -1, QStringLiteral("許容圧縮応力度に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 999.9")},
        {"abc", sigma, false, "", -1, QStringLiteral("許容圧縮応力度に数値以外の文字が入力されました。\r数値を入力してください。")},
        {"5", qu, true, "5.000", 5.0f, ""},
        {"0.1", qu, false, "", -1, QStringLiteral("定着地盤の一軸圧縮強度に範囲外の数値が入力されました。\r入力範囲：0.125 ～ 999.999")},
        {"1.00", silent, true, "1.00", 1.0f, ""},
        {"1.01", silent, false, "", -1, ""},
    };
    for (const Case& c : cases) {
        // New for each case, so the count of one message below belongs to this entry alone.
        msg::ScriptedResponder responder;
        const auto r = basAnchor::LeaveDetailEntry(c.rule, c.text);
        EXPECT_EQ(r.accepted, c.accepted) << c.text.toStdString();
        EXPECT_EQ(r.text, c.rewritten) << c.text.toStdString();
        EXPECT_EQ(r.value.has_value(), c.value >= 0) << c.text.toStdString();
        // EXPECT does not stop the test, so the value is tested again before it is dereferenced.
        if (r.value && c.value >= 0) {
            EXPECT_FLOAT_EQ(*r.value, c.value);
        }
        if (c.message.isEmpty()) {
            EXPECT_TRUE(responder.messages().isEmpty()) << c.text.toStdString();
        } else {
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text, c.message);
            EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力エラー"));
        }
    }
    // Going from value to text, 0 stands for nothing entered and gives an empty box, not "0.0".
    EXPECT_EQ(basAnchor::DetailEntryText(0, "0.0"), QString());
    EXPECT_EQ(basAnchor::DetailEntryText(5, "0.000"), QStringLiteral("5.000"));
}
