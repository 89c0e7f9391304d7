// The input checks before the sheets are built: the order in which missing
// values are reported, the plug-length rule, the anchor-type rows, and the
// missing cost files.

#include "main/quantity/suuryouchecks.h"

#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tervan::quantity;

namespace {

// The cells hold text, so a test can pass an empty string for a cell not filled in, or "-0.1" for
// a negative free length. The arguments run name, count, free length, thickness, drilled length.
SuuryouGridRow gridRow(const char* name, const char* count, const char* free, const char* thick, const char* drill)
{
    SuuryouGridRow r;
    r.cell(GridColName) = QString::fromUtf8(name);
    r.cell(GridColCount) = QString::fromUtf8(count);
    r.cell(GridColFree) = QString::fromUtf8(free);
    r.cell(GridColThick) = QString::fromUtf8(thick);
    r.cell(GridColDrill) = QString::fromUtf8(drill);
    return r;
}

// Everything entered, every method frame shown, a plug length that method
// 16 allows.
SuuryouSnapshot complete()
{
    SuuryouSnapshot s;
    s.CmbYobina = 0;
    s.imNTd = QStringLiteral("400");
    s.imNYotyou = QStringLiteral("1.5");
    s.imNLa = QStringLiteral("4.5");
    s.imNSakukoukei = QStringLiteral("135");
    s.imNPlateH = QStringLiteral("250");
    s.imNPlateThick = QStringLiteral("32");
    s.CmbSakukouType = 0;
    s.CmbKumitate = 0;
    s.CmbTeityaku = 0;
    s.imNLoss = QStringLiteral("2.2");
    s.ChkIsetu = true;
    s.imNIsetu = QStringLiteral("4");
    s.ChkAshiba = true;
    s.imNAshiba = QStringLiteral("100");
    // All four frames are on so that the values asked for only with a frame are asked for too. The
    // steps table in MissingValuesAreReportedInOrder needs this, because the extension kit and the
    // retaining length pass unreported once their frame is off.
    s.IsSSLFrame = s.IsSSLMPFrame = s.IsKTBFrame = s.IsKusabiFrame = true;
    s.imNExtenshion = QStringLiteral("1");
    s.CurKouzaiIndex = 1;
    s.CurKouhouIndex = 16;
    s.imNHeisokutyou = QStringLiteral("1.5");
    // Kind 2 keeps the plate width and thickness required. With kind 0 or 1 and the KTB frame on,
    // both may stay empty, and the two plate steps would then report something else.
    s.CmbHanryokuType = 2;
    s.imNKusabiKousokugu = QStringLiteral("0.5");
    s.rows = {gridRow("A", "3", "5.0", "0.5", "9.0")};
    return s;
}

// Runs the check once and returns the texts of the messages it showed, in order, expecting the
// information icon on each. The return value of the check goes to result when the caller passes a
// pointer.
QStringList messagesOf(const SuuryouSnapshot& s, bool files, bool* result = nullptr)
{
    // Has to exist before the check runs, since the messages shown during the call are read back
    // from it afterwards.
    msg::ScriptedResponder r;
    const bool ok = CheckSuuryouData(s, files);
    if (result)
        *result = ok;
    QStringList texts;
    for (const auto& m : r.messages()) {
        EXPECT_EQ(m.icon(), msg::vbInformation);
        texts << m.text;
    }
    return texts;
}

// Builds the text for one missing value from its label and the shared ending. The label has to
// match the check's own wording exactly, full-width brackets included.
QString missing(const char* item)
{
    return QString::fromUtf8(item) + QStringLiteral("が入力されていません。入力して下さい。");
}

} // namespace

TEST(QuantityChecks, ACompleteWindowPasses)
{
    bool ok = false;
    // Both the silence and the return value are tested: a check that refuses without a message, or
    // shows a message and still passes, fails here.
    EXPECT_TRUE(messagesOf(complete(), true, &ok).isEmpty());
    EXPECT_TRUE(ok);
}

TEST(QuantityChecks, MissingCostFilesComeFirst)
{
    // The text fields of a new snapshot are empty, so a single message about the files also shows
    // that the check stops there and does not go on to the missing values.
    SuuryouSnapshot s;
    bool ok = true;
    const QStringList texts = messagesOf(s, false, &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], QStringLiteral("TERVANでは単価ファイルの情報をもとに、数量計算書を作成しています。\r"
                                       "現在、単価ファイル、歩掛ファイルが設定されていません。\r"
                                       "TOP画面に戻り、[概算工事費設定]で設定して下さい。"));
}

// Emptying the fields one after the other, in the window's order: each check
// reports the first field still missing, so the order is the table's.
TEST(QuantityChecks, MissingValuesAreReportedInOrder)
{
    // Each step pairs the label expected in the message with a change that removes that value: a
    // combo box goes to -1, a text field is cleared. A newly checked value belongs at the place
    // where the check asks for it, not at the end.
    const std::vector<std::pair<const char*, std::function<void(SuuryouSnapshot&)>>> steps = {
        {"アンカー材料", [](SuuryouSnapshot& s) { s.CmbYobina = -1; }},
        {"設計荷重", [](SuuryouSnapshot& s) { s.imNTd.clear(); }},
        {"緊張余長", [](SuuryouSnapshot& s) { s.imNYotyou.clear(); }},
        {"アンカー体長", [](SuuryouSnapshot& s) { s.imNLa.clear(); }},
        {"削孔径", [](SuuryouSnapshot& s) { s.imNSakukoukei.clear(); }},
        {"プレート幅", [](SuuryouSnapshot& s) { s.imNPlateH.clear(); }},
        {"プレート厚さ", [](SuuryouSnapshot& s) { s.imNPlateThick.clear(); }},
        {"削孔方式", [](SuuryouSnapshot& s) { s.CmbSakukouType = -1; }},
        {"組立加工", [](SuuryouSnapshot& s) { s.CmbKumitate = -1; }},
        {"定着方式", [](SuuryouSnapshot& s) { s.CmbTeityaku = -1; }},
        {"ロス率", [](SuuryouSnapshot& s) { s.imNLoss.clear(); }},
        {"ボーリングマシン移設", [](SuuryouSnapshot& s) { s.imNIsetu.clear(); }},
        {"足場工", [](SuuryouSnapshot& s) { s.imNAshiba.clear(); }},
        {"エキステンションキット", [](SuuryouSnapshot& s) { s.imNExtenshion.clear(); }},
        {"芯抜き閉塞長", [](SuuryouSnapshot& s) { s.imNHeisokutyou.clear(); }},
        {"反力体種別", [](SuuryouSnapshot& s) { s.CmbHanryokuType = -1; }},
        {"アンカー体拘束具長", [](SuuryouSnapshot& s) { s.imNKusabiKousokugu.clear(); }},
    };
    // Emptying step i and every later one: step i is the one reported.
    SuuryouSnapshot full = complete();
    // At i = 0 all the listed values are gone and only the anchor material is reported; at i = 16
    // only the retaining length is missing. The plate steps run with the reaction-structure kind
    // at -1 as well, so an unselected kind does not waive the plate.
    for (size_t i = 0; i < steps.size(); ++i) {
        // Starts again from the complete snapshot, so the values before step i are present and
        // cannot be reported in its place.
        SuuryouSnapshot s = full;
        for (size_t j = i; j < steps.size(); ++j)
            steps[j].second(s);
        bool ok = true;
        const QStringList texts = messagesOf(s, true, &ok);
        EXPECT_FALSE(ok) << steps[i].first;
        // Has to stop the test when the count is wrong, because the next line reads the first
        // element.
        ASSERT_EQ(texts.size(), 1) << steps[i].first;
        EXPECT_EQ(texts[0], missing(steps[i].first));
    }
}

TEST(QuantityChecks, ValuesAskedForOnlyWhereTheyApply)
{
    // Each change clears a value together with the setting that makes it needed. As everything
    // else stays complete, a message can only mean that the value was still asked for.
    const std::vector<std::pair<const char*, std::function<void(SuuryouSnapshot&)>>> passes = {
        {"moves unticked", [](SuuryouSnapshot& s) { s.ChkIsetu = false; s.imNIsetu.clear(); }},
        {"scaffolding unticked", [](SuuryouSnapshot& s) { s.ChkAshiba = false; s.imNAshiba.clear(); }},
        {"PC frame carries the head",
         [](SuuryouSnapshot& s) { s.CmbHanryokuType = 0; s.imNPlateH.clear(); s.imNPlateThick.clear(); }},
        {"super-metal frame carries the head",
         [](SuuryouSnapshot& s) { s.CmbHanryokuType = 1; s.imNPlateH.clear(); s.imNPlateThick.clear(); }},
        {"no SSL frame", [](SuuryouSnapshot& s) { s.IsSSLFrame = false; s.imNExtenshion.clear(); }},
        {"no wedge frame", [](SuuryouSnapshot& s) { s.IsKusabiFrame = false; s.imNKusabiKousokugu.clear(); }},
    };
    for (const auto& p : passes) {
        SuuryouSnapshot s = complete();
        p.second(s);
        EXPECT_TRUE(messagesOf(s, true).isEmpty()) << p.first;
    }
    // The counterpart to the two frame cases above: kind 0 alone does not waive the plate, the KTB
    // frame must be on as well. Only the width is cleared, so exactly one message is due.
    SuuryouSnapshot other = complete();
    other.IsKTBFrame = false;
    other.CmbHanryokuType = 0; // a PC frame outside the KTB frame still needs the plate
    other.imNPlateH.clear();
    EXPECT_EQ(messagesOf(other, true), QStringList{missing("プレート幅")});
}

TEST(QuantityChecks, PlugLengthsByMethodAndStandard)
{
    const QString m15a = QStringLiteral("芯抜き閉塞長の入力範囲は 1.0 、1.5 (m) のいずれかを入力して下さい。");
    const QString m16 = QStringLiteral("芯抜き閉塞長は 1.5 、2.0 (m) のいずれかを入力して下さい。");
    // The values are compared as numbers, since "1.50" passes where 1.5 is allowed. Method 15
    // takes 1.0 and 1.5 under standard 0 and also 2.0 under standard 1; with no standard (-1) even
    // 3.7 passes. Method 16 has its own pair, 1.5 and 2.0, and its own message.
    const struct {
        int16_t method;
        int16_t standard;
        const char* value;
        QString message; // empty: accepted
    } cases[] = {
        {15, 0, "2.0", m15a}, {15, 0, "1.50", QString()}, {15, 1, "2.0", QString()},
        {15, 1, "2.5", QStringLiteral("芯抜き閉塞長の入力範囲は 1.0 、1.5 、2.0 (m) のいずれかを入力して下さい。")},
        {15, -1, "3.7", QString()}, {16, 0, "1.0", m16}, {16, 1, "2.0", QString()}, {16, -1, "1.5", QString()},
    };
    for (const auto& c : cases) {
        SuuryouSnapshot s = complete();
        s.CurKouhouIndex = c.method;
        s.CurKikakuIndex = c.standard;
        s.imNHeisokutyou = QString::fromUtf8(c.value);
        const QStringList texts = messagesOf(s, true);
        EXPECT_EQ(texts, c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.method << " " << c.standard << " " << c.value;
    }
    // The plug length is judged before the reaction-structure kind.
    SuuryouSnapshot s = complete();
    // complete() is set to method 16, which refuses 1.0. The kind is missing too, yet only the
    // plug-length message may appear.
    s.imNHeisokutyou = QStringLiteral("1.0");
    s.CmbHanryokuType = -1;
    EXPECT_EQ(messagesOf(s, true), QStringList{m16});
}

TEST(QuantityChecks, RowsInOrderAndTheirColumnsInOrder)
{
    const QString negative = QStringLiteral("アンカー長情報の自由長がマイナスの値になっています。");
    // The columns are asked for in the order name, count, thickness, drilled length. The free
    // length is judged only by its sign: "0.0" and an empty cell pass, "-0.1" is refused. In the
    // second case row A lacks its count and is reported although row B is complete.
    const struct {
        const char* name;
        std::vector<SuuryouGridRow> rows;
        QString message;
    } cases[] = {
        {"only row empty", {gridRow("", "", "", "", "")}, missing("アンカー長情報（アンカータイプ呼び名）")},
        {"an early row decides", {gridRow("A", "", "", "", ""), gridRow("B", "3", "1.0", "0.5", "9.0")},
         missing("アンカー長情報（アンカー本数）")},
        {"thickness", {gridRow("A", "3", "", "", "")}, missing("アンカー長情報（反力体等の厚さ）")},
        {"drilling length", {gridRow("A", "3", "", "0.5", "")}, missing("アンカー長情報（削孔長）")},
        {"negative free length", {gridRow("A", "3", "5.0", "0.5", "9.0"), gridRow("B", "3", "-0.1", "0.5", "3.0")},
         negative},
        {"zero free length", {gridRow("A", "3", "0.0", "0.5", "4.0")}, QString()},
        {"free length not computed", {gridRow("A", "3", "", "0.5", "4.0")}, QString()},
    };
    for (const auto& c : cases) {
        SuuryouSnapshot s = complete();
        // Replaces the valid row of complete(), so the listed rows are the only ones checked.
        s.rows = c.rows;
        EXPECT_EQ(messagesOf(s, true), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
    }
}
