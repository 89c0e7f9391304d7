// The entry boxes of the anchor setting form without a window: what each box
// accepts, what it stores into the record, the text it shows afterwards and
// the message of a refusal; the anchorage heads and the building-guideline
// test of the confirming buttons.

#include "anchor/entry/anchorsetting.h"
#include "anchor/entry/ancinf.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lumo;
using basAnchor::SettingBox;

namespace {

// Message texts are compared whole, so the break between their two lines has to be this lone
// carriage return; a line feed added to it would fail every case that expects a message.
const QString CR(QChar(13));

// The limits come in as text, not numbers, so the caller fixes their decimals: "0.0" and "90.0"
// for an angle, "0.01" and "9.99" for a stress in N/mm2.
QString rangeMessageEntries(const QString& label, const QString& low, const QString& high)
{
    return label + QStringLiteral("に範囲外の数値が入力されました。") + CR + QStringLiteral("入力範囲：") + low
         + QStringLiteral(" ～ ") + high;
}

QString decimalsMessageEntries(const QString& label, int places, const QString& low, const QString& high)
{
    // arg() binds to the literal alone, before the joins, so the label and the limits are not
    // searched for place markers. With places 1 the sentence asks for at most one decimal, and the
    // range follows on the second line.
    return label + QStringLiteral("は小数点以下 %1 桁までで入力してください。").arg(places) + CR
         + QStringLiteral("入力範囲：") + low + QStringLiteral(" ～ ") + high;
}

// A record with a value in every box, so that a refusal shows what it kept.
typANCINF filledRecord()
{
    // Starts from the defaults and overwrites what the tests read back. The two usrCond entries
    // hold the same stresses in different units: 3.5 in entry 0 is read with unit 0 (kgf/cm2),
    // 0.35 in entry 1 with unit 1 (N/mm2). Changing a number here changes the text and value
    // expected of each refusal in the table below.
    typANCINF r = DefaultAncInf();
    r.intHSakukou = 65;
    r.sngIncLow = 10;
    r.sngIncUpp = 40;
    r.sngIncInt = 5;
    r.sngPSafetyFac = 1.2f;
    // The tangent is stored, not the angle: 0.5 shows as 0.50000 in the tanφ box and as 26.565
    // degrees in the φ box.
    r.sngAngFri = 0.5f;
    r.usrCond[0] = {3.5f, 2.5f, 2.5f, 0.5f};
    r.usrCond[1] = {0.35f, 0.25f, 0, 1.0f};
    r.usrHor[1].sngHori = 80;
    r.sngHInterval = 2;
    return r;
}

// One row of the table, filled by position, so the order of the fields matters. For a refused
// entry, text and expected describe the value filledRecord() put there, not the typed one.
struct BoxCase {
    const char* name;
    SettingBox box;
    int unit;
    QString typed;
    bool accepted;
    QString text;                         // the box afterwards
    QString message;                      // empty: no box shown
    // Picks the field to check, since boxes write to different places in the record. It returns
    // float even for the whole-number diameter, so one comparison serves all rows.
    std::function<float(const typANCINF&)> member;
    float expected;
};

float incLow(const typANCINF& r) { return r.sngIncLow; }
float incInt(const typANCINF& r) { return r.sngIncInt; }
float angFri(const typANCINF& r) { return r.sngAngFri; }
float sakukou(const typANCINF& r) { return r.intHSakukou; }
float pfs(const typANCINF& r) { return r.sngPSafetyFac; }
float resFri0(const typANCINF& r) { return r.usrCond[0].sngResFri; }
float resFri1(const typANCINF& r) { return r.usrCond[1].sngResFri; }
float strsFri0(const typANCINF& r) { return r.usrCond[0].sngStrsFri; }
// The safety factor is read from entry 0 although its cases run with unit 1; unlike the stresses
// it does not move with the unit system.
float fs(const typANCINF& r) { return r.usrCond[0].sngDSafetyFac; }
float rnd1(const typANCINF& r) { return r.usrCond[1].sngRndUnit; }
float hori(const typANCINF& r) { return r.usrHor[1].sngHori; }

} // namespace

// Emptying a box has no common result: the diameter becomes 0, the pitch becomes vb::UnsetSingle,
// and the horizontal force keeps its 80 while the box shows nothing. The φ limit 84.289 matches
// the tanφ limit 9.99999, being its arctangent in degrees.
TEST(FrmAnchorEntries, EachBoxStoresOrRefusesAsItsRuleSays)
{
    const std::vector<BoxCase> cases = {
        {"diameter", SettingBox::Sakukou, 1, "120", true, "120 ", {}, sakukou, 120},
        {"diameter too large: silent", SettingBox::Sakukou, 1, "1000", false, "65", {}, sakukou, 65},
        {"diameter 0: silent", SettingBox::Sakukou, 1, "0", false, "65", {}, sakukou, 65},
        {"diameter emptied", SettingBox::Sakukou, 1, "", true, "", {}, sakukou, 0},
        {"start angle", SettingBox::IncLow, 1, "12.3", true, "12.3", {}, incLow, 12.3f},
        {"start angle beyond its decimals", SettingBox::IncLow, 1, "12.34", false, "10.0",
         decimalsMessageEntries(QStringLiteral("開始角度"), 1, "0.0", "90.0"), incLow, 10},
        {"start angle 95", SettingBox::IncLow, 1, "95", false, "10.0",
         rangeMessageEntries(QStringLiteral("開始角度"), "0.0", "90.0"), incLow, 10},
        {"pitch emptied: unset", SettingBox::IncInt, 1, "", true, "", {}, incInt, vb::UnsetSingle},
        {"phi 45", SettingBox::Phi, 1, "45", true, "45.000", {}, angFri, 1.0f},
        {"phi 85", SettingBox::Phi, 1, "85", false, "26.565",
         rangeMessageEntries(QStringLiteral("φ"), "0.001", "84.289"), angFri, 0.5f},
        {"tan 10", SettingBox::TanPhi, 1, "10", false, "0.50000",
         rangeMessageEntries(QStringLiteral("tanφ"), "0.00001", "9.99999"), angFri, 0.5f},
        {"PFs not a number", SettingBox::PSafetyFac, 1, "12a", false, "1.20",
         QStringLiteral("計画安全率に数値以外の文字が入力されました。") + CR + QStringLiteral("数値を入力してください。"),
         pfs, 1.2f},
        {"PFs", SettingBox::PSafetyFac, 1, "1.25", true, "1.25", {}, pfs, 1.25f},
        // The ground stresses follow the unit system, as the bond-stress cells do.
        {"tau in kgf/cm2 above 9.99", SettingBox::ResFri, 0, "25.5", true, "25.5 ", {}, resFri0, 25.5f},
        {"tau in kgf/cm2 beyond 0.1", SettingBox::ResFri, 0, "4.56", false, "3.5",
         decimalsMessageEntries(QStringLiteral("周面摩擦抵抗"), 1, "0.1", "99.9"), resFri0, 3.5f},
        {"tau in N/mm2", SettingBox::ResFri, 1, "0.46", true, " 0.46", {}, resFri1, 0.46f},
        {"tau in N/mm2 beyond 0.01", SettingBox::ResFri, 1, "0.456", false, "0.35",
         decimalsMessageEntries(QStringLiteral("周面摩擦抵抗"), 2, "0.01", "9.99"), resFri1, 0.35f},
        {"tau in N/mm2 above 9.99", SettingBox::ResFri, 1, "25.5", false, "0.35",
         rangeMessageEntries(QStringLiteral("周面摩擦抵抗"), "0.01", "9.99"), resFri1, 0.35f},
        {"tau_a in kgf/cm2 above 99.9", SettingBox::StrsFri, 0, "100", false, "2.5",
         rangeMessageEntries(QStringLiteral("許容摩擦応力度"), "0.1", "99.9"), strsFri0, 2.5f},
        {"Fs", SettingBox::DSafetyFac, 1, "3", true, " 3.0 ", {}, fs, 3.0f},
        {"Fs below 1", SettingBox::DSafetyFac, 1, "0.5", false, "2.5",
         rangeMessageEntries(QStringLiteral("設計安全率"), "1.0", "9.9"), fs, 2.5f},
        {"horizontal force", SettingBox::HorForce, 1, "150", true, "150.0", {}, hori, 150},
        {"horizontal force not a number", SettingBox::HorForce, 1, "abc", false, "80.0",
         QStringLiteral("必要水平力に数値以外の文字が入力されました。") + CR + QStringLiteral("数値を入力してください。"),
         hori, 80},
        {"horizontal force left empty", SettingBox::HorForce, 1, "", true, "", {}, hori, 80},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new responder and a new record for each row keep messages and stored values from
        // reaching the next one, so the rows can be reordered freely.
        msg::ScriptedResponder boxes;
        typANCINF rec = filledRecord();
        const basAnchor::BoxLeave r = basAnchor::LeaveSettingBox(c.box, c.typed, rec, c.unit);
        EXPECT_EQ(r.accepted, c.accepted);
        // Padding counts: "120 " and " 0.46" are expected with their spaces, while a refused
        // diameter comes back as plain "65".
        EXPECT_EQ(r.text, c.text);
        EXPECT_FLOAT_EQ(c.member(rec), c.expected);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.messages().isEmpty());
        } else {
            // Stops the test before messages()[0] is read from an empty list; the rows after a
            // failing one are then not run.
            ASSERT_EQ(boxes.messages().size(), 1);
            EXPECT_EQ(boxes.messages()[0].text, c.message);
            EXPECT_EQ(boxes.messages()[0].title, QStringLiteral("入力エラー"));
            EXPECT_EQ(boxes.messages()[0].icon(), msg::vbExclamation);
        }
    }
}

TEST(FrmAnchorEntries, InclinationsKeepTheFocusAndFrictionBoxesFollowEachOther)
{
    msg::ScriptedResponder boxes;
    typANCINF rec = filledRecord();
    EXPECT_TRUE(basAnchor::LeaveSettingBox(SettingBox::IncUpp, "91", rec, 1).keepFocus);
    EXPECT_FALSE(basAnchor::LeaveSettingBox(SettingBox::PSafetyFac, "10", rec, 1).keepFocus);

    // 0.5 is the value the record already holds, yet the partner must be reported as changed: the
    // φ text is worked out again on leaving the box, not just when the number differs.
    basAnchor::BoxLeave r = basAnchor::LeaveSettingBox(SettingBox::TanPhi, "0.5", rec, 1);
    EXPECT_TRUE(r.partnerChanged);
    EXPECT_EQ(r.partnerText, QStringLiteral("26.565"));
    r = basAnchor::LeaveSettingBox(SettingBox::Phi, "45", rec, 1);
    EXPECT_EQ(r.partnerText, QStringLiteral("1.00000"));
    r = basAnchor::LeaveSettingBox(SettingBox::Phi, "", rec, 1);
    // The flag tells a partner to be cleared from one to be left alone, as the text is empty here.
    // The emptied friction value is stored as 0, not as vb::UnsetSingle.
    EXPECT_TRUE(r.partnerChanged);
    EXPECT_TRUE(r.partnerText.isEmpty());
    EXPECT_EQ(rec.sngAngFri, 0.0f);
}

TEST(FrmAnchorEntries, RoundingUnitFollowsTheStandardAndHorizontalTextStoresAtOnce)
{
    msg::ScriptedResponder boxes;
    typANCINF rec = filledRecord();
    // With this standard the rounding unit belongs to entry 1, which starts at 1.0, so reading 0.5
    // there shows that the call wrote it.
    rec.bytAssType = 1;
    basAnchor::LeaveSettingBox(SettingBox::RndUnit, "0.5", rec, 1);
    EXPECT_FLOAT_EQ(rnd1(rec), 0.5f);
    EXPECT_FLOAT_EQ(rec.usrCond[0].sngRndUnit, 0.5f); // the first standard's is as it was

    EXPECT_FALSE(basAnchor::ChangeHorizontalBox(SettingBox::HorForce, "12.5", rec));
    EXPECT_FLOAT_EQ(rec.usrHor[1].sngHori, 12.5f);
    // Text that is no number returns true and overwrites the interval of 2 with 0, whereas leaving
    // the force box with "abc" keeps the stored 80.
    EXPECT_TRUE(basAnchor::ChangeHorizontalBox(SettingBox::HorInterval, "x", rec));
    EXPECT_EQ(rec.sngHInterval, 0.0f);
}

TEST(FrmAnchorEntries, LoadTextsFollowTheUnitSystemAndShowNothingForUnsetValues)
{
    typANCINF rec = filledRecord();
    // The record and the box stay the same for both calls; the unit argument alone selects the
    // entry and the number of decimals.
    EXPECT_EQ(basAnchor::SettingBoxText(SettingBox::ResFri, rec, 0), QStringLiteral(" 3.5 "));
    EXPECT_EQ(basAnchor::SettingBoxText(SettingBox::ResFri, rec, 1), QStringLiteral(" 0.35"));
    EXPECT_EQ(basAnchor::SettingBoxText(SettingBox::Sakukou, rec, 1), QStringLiteral(" 65 "));
    EXPECT_EQ(basAnchor::SettingBoxText(SettingBox::Phi, rec, 1), QStringLiteral("26.565"));
    // Two marks for "no value": an angle needs vb::UnsetSingle because 0.0 is a valid inclination,
    // while a stress can use 0, which lies below its lowest entry of 0.01.
    rec.sngIncLow = vb::UnsetSingle;
    rec.usrCond[1].sngResFri = 0;
    EXPECT_TRUE(basAnchor::SettingBoxText(SettingBox::IncLow, rec, 1).isEmpty());
    EXPECT_TRUE(basAnchor::SettingBoxText(SettingBox::ResFri, rec, 1).isEmpty());
}

TEST(FrmAnchorEntries, AnchorageHeadsFollowTheAnchorageType)
{
    struct Case {
        int16_t type;
        int16_t method;
        int16_t liftoff;
        int16_t fixing;
    };
    // The heads passed in are 4 and 5. Type 3 takes them even with method 0, type 2 takes them
    // with method 1 and otherwise gets 0, type 1 gets 1 for both, and -1 gets 0 despite method 1.
    const Case cases[] = {{1, 0, 1, 1}, {2, 0, 0, 0}, {2, 1, 4, 5}, {3, 0, 4, 5}, {-1, 1, 0, 0}};
    for (const Case& c : cases) {
        // Type and method as one number: type 2 with method 1 is traced as 21.
        SCOPED_TRACE(c.type * 10 + c.method);
        typANCINF rec = DefaultAncInf();
        rec.intTendonNum = 1;
        rec.usrTENDON[0].TeityakuType = c.type;
        rec.usrTENDON[1].TeityakuType = 1; // not listed: untouched
        basAnchor::ApplyAnchorageHeads(rec, c.method, 4, 5);
        EXPECT_EQ(rec.usrTENDON[0].LiftoffIndex, c.liftoff);
        EXPECT_EQ(rec.usrTENDON[0].FixingIndex, c.fixing);
        // -1 is what DefaultAncInf() leaves there; the second tendon lies beyond intTendonNum, so
        // its type 1 must not turn this into 1.
        EXPECT_EQ(rec.usrTENDON[1].LiftoffIndex, -1);
    }
}

TEST(FrmAnchorEntries, BuildingGuidelineConflictShowsTheFourMethodGroups)
{
    msg::ScriptedResponder boxes;
    typANCINF rec = DefaultAncInf();
    rec.intTendonNum = 1;
    rec.usrTENDON[0].intCode = 1;
    rec.usrTENDON[0].intMeCode = 15;
    EXPECT_TRUE(basAnchor::CheckBuildingGuideline(rec)); // ground-anchor standard: allowed
    // The tendon stays the same, so the refusal comes from the standard alone. The single message
    // counted below also proves that the allowed call before it showed none.
    rec.bytAssType = 1;
    EXPECT_FALSE(basAnchor::CheckBuildingGuideline(rec));
    ASSERT_EQ(boxes.messages().size(), 1);
    const QString text = boxes.messages()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("以下のアンカー工法は、建築基準に対応していないため、\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n   ・くさび型アンカー")));
    // Four bullets for a record with one tendon: the message lists the method groups, not the
    // tendons that were chosen.
    EXPECT_EQ(text.count(QStringLiteral("・")), 4);
    EXPECT_EQ(boxes.messages()[0].icon(), msg::vbInformation);
}
