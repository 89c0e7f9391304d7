// The number entries of the anchor library's windows hold every key, every
// paste and the leaving of the box to one rule per box (item name, range,
// decimals): a number outside the range, with more decimals than the box
// shows, with a sign where none is allowed, or no number at all is refused
// with the message that names the item and its range, and never taken in
// another form (rounded, its sign dropped) without a word.

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/factortables.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/forms/cdlgs35.h"
#include "anchor/forms/dlgsetrsi.h"
#include "anchor/forms/dlgsetsslce.h"
#include "anchor/forms/frmanchor.h"
#include "anchor/tests/forms/criteriaforms_support.h"
#include "anchor/tests/forms/frmanchor_support.h"
#include "common/vb/vbformat.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

using namespace lumo;
using testsupport::find;

namespace {

const QString CRkeys(QChar(13));

QString rangeKeys(const QString& item, const QString& low, const QString& high)
{
    return item + QStringLiteral("に範囲外の数値が入力されました。") + CRkeys + QStringLiteral("入力範囲：") + low
         + QStringLiteral(" ～ ") + high;
}

QString notNumberKeys(const QString& item)
{
    return item + QStringLiteral("に数値以外の文字が入力されました。") + CRkeys + QStringLiteral("数値を入力してください。");
}

QString decimalsKeys(const QString& item, int places, const QString& low, const QString& high)
{
    return item + QStringLiteral("は小数点以下 %1 桁までで入力してください。").arg(places) + CRkeys
         + QStringLiteral("入力範囲：") + low + QStringLiteral(" ～ ") + high;
}

enum class KeyHow { Typed, Pasted };

struct KeyCase {
    const char* box;
    KeyHow how;
    QString given;
    std::optional<float> stored; // the value kept once the box is left; none: not looked at
    QString text;                // the box's text once it is left
    QString message;             // the only message shown; empty: none
    bool onLeaving = false;      // the message comes when the box is left, not at the key or paste
};

// Types the text as a person does, or pastes it over the box's text with
// Ctrl+V; then leaves the box. Returns the number of messages shown before
// the box was left.
qsizetype giveKeys(QWidget* root, const KeyCase& c, const msg::ScriptedResponder& boxes)
{
    auto* box = find<QLineEdit>(root, QString::fromLatin1(c.box));
    if (!box)
        return -1;
    const qsizetype before = boxes.messages().size();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    if (c.how == KeyHow::Typed) {
        testsupport::type(root, QString::fromLatin1(c.box), c.given);
    } else {
        box->selectAll();
        QApplication::clipboard()->setText(c.given);
        testsupport::pressKey(root, QString::fromLatin1(c.box), Qt::Key_V, Qt::ControlModifier);
    }
    QApplication::processEvents();
    const qsizetype atKeys = boxes.messages().size() - before;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
    return atKeys;
}

void checkKeys(QWidget* root, const KeyCase& c, const msg::ScriptedResponder& boxes, std::size_t before,
               qsizetype atKeys, const std::function<float()>& stored)
{
    SCOPED_TRACE(std::string(c.box) + (c.how == KeyHow::Typed ? " typed " : " pasted ") + c.given.toStdString());
    // One rule for keys, pastes and leaving: what the rule refuses is refused
    // as it is typed or pasted, before the box is left.
    EXPECT_EQ(atKeys, c.message.isEmpty() || c.onLeaving ? 0 : 1);
    const auto shown = boxes.messages().mid(qsizetype(before));
    if (c.message.isEmpty()) {
        EXPECT_TRUE(shown.isEmpty()) << shown.value(0).text.toStdString();
    } else {
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].title, QStringLiteral("入力エラー"));
    }
    EXPECT_EQ(find<QLineEdit>(root, QString::fromLatin1(c.box))->text(), c.text);
    if (c.stored) {
        EXPECT_FLOAT_EQ(stored(), *c.stored);
    }
}

} // namespace

// The earth-retaining conditions: the required horizontal force, the spacing
// and the other boxes of the window, each by its own range. A refused key,
// paste or leaving puts back what the box held before (Po 150.0, a 2.50,
// α 20.0 to 40.0 by 5.0), and the record keeps it.
TEST(EntryKeys, SettingFormBoxesHoldKeysPastesAndLeavingToOneRange)
{
    const QString po = QStringLiteral("必要水平力");
    const QString a = QStringLiteral("水平間隔");
    const std::vector<KeyCase> cases = {
        {"imNumDodome(0)", KeyHow::Typed, "12345", 150, "150.0", rangeKeys(po, "0.1", "9999.9")},
        {"imNumDodome(0)", KeyHow::Pasted, "99999999", 150, "150.0", rangeKeys(po, "0.1", "9999.9")},
        {"imNumDodome(0)", KeyHow::Pasted, "-5", 150, "150.0", rangeKeys(po, "0.1", "9999.9")},
        {"imNumDodome(0)", KeyHow::Typed, "-", 150, "150.0", notNumberKeys(po)},
        {"imNumDodome(0)", KeyHow::Typed, "x", 150, "150.0", notNumberKeys(po)},
        {"imNumDodome(0)", KeyHow::Typed, "150.25", 150, "150.0", decimalsKeys(po, 1, "0.1", "9999.9")},
        {"imNumDodome(0)", KeyHow::Pasted, "150.25", 150, "150.0", decimalsKeys(po, 1, "0.1", "9999.9")},
        {"imNumDodome(0)", KeyHow::Typed, "0.05", 150, "150.0", rangeKeys(po, "0.1", "9999.9")},
        // Below the lowest value can only be told once the box is left.
        {"imNumDodome(0)", KeyHow::Typed, "0", 150, "150.0", rangeKeys(po, "0.1", "9999.9"), true},
        {"imNumDodome(0)", KeyHow::Typed, "9999.9", 9999.9f, "9999.9", {}},
        {"imNumDodome(0)", KeyHow::Typed, ".5", 0.5f, "0.5", {}},
        {"imNumDodome(0)", KeyHow::Pasted, "12.50", 12.5f, "12.5", {}},
        {"imNumDodome(0)", KeyHow::Typed, "0", 12.5f, "12.5", rangeKeys(po, "0.1", "9999.9"), true},
        {"imNumDodome(1)", KeyHow::Typed, "1.234", 2.5f, "2.50", decimalsKeys(a, 2, "0.01", "9.99")},
        {"imNumDodome(1)", KeyHow::Typed, "10", 2.5f, "2.50", rangeKeys(a, "0.01", "9.99")},
        {"imNumDodome(1)", KeyHow::Pasted, "2.505", 2.5f, "2.50", decimalsKeys(a, 2, "0.01", "9.99")},
        {"imNumDodome(1)", KeyHow::Typed, "3", 3.0f, "3.00", {}},
        {"imTxt025(0)", KeyHow::Typed, "-", 20, "20.0", notNumberKeys(QStringLiteral("開始角度"))},
        {"imTxt025(0)", KeyHow::Typed, "12.34", 20, "20.0", decimalsKeys(QStringLiteral("開始角度"), 1, "0.0", "90.0")},
        {"imTxt025(1)", KeyHow::Pasted, "40.05", 40, "40.0", decimalsKeys(QStringLiteral("終了角度"), 1, "0.0", "90.0")},
        {"imTxt025(1)", KeyHow::Typed, "95", 40, "40.0", rangeKeys(QStringLiteral("終了角度"), "0.0", "90.0")},
        {"imTxt025(2)", KeyHow::Pasted, "2.55", 5, " 5.0", decimalsKeys(QStringLiteral("アンカー傾角(ピッチ)"), 1, "0.1", "45.0")},
        {"imTxt025(2)", KeyHow::Typed, "2.5", 2.5f, " 2.5", {}},
    };
    test::FormFixture f;
    typANCINF in = test::earthRetainingRecord();
    in.usrHor[0].bytHorUnit = 0; // per metre: the spacing is open
    in.usrHor[1].sngHori = 150;
    in.sngHInterval = 2.5f;
    in.sngIncLow = 20;
    in.sngIncUpp = 40;
    in.sngIncInt = 5;
    in.sngPSafetyFac = 1.2f;
    in.bytCalType = 0;
    bool opened = false;
    testsupport::ModalAnswer answer([&](QWidget* dialog) {
        auto* form = qobject_cast<frmAnchor*>(dialog);
        opened = form != nullptr;
        if (form) {
            const typANCINF& r = state().entry.pusrAnc;
            for (const KeyCase& c : cases) {
                const std::size_t before = std::size_t(f.boxes.messages().size());
                const qsizetype atKeys = giveKeys(form, c, f.boxes);
                const QString name = QString::fromLatin1(c.box);
                checkKeys(form, c, f.boxes, before, atKeys, [&] {
                    if (name == QStringLiteral("imNumDodome(1)"))
                        return r.sngHInterval;
                    if (name.startsWith(QStringLiteral("imTxt025")))
                        return name.endsWith(QStringLiteral("(0)")) ? r.sngIncLow
                               : name.endsWith(QStringLiteral("(1)")) ? r.sngIncUpp
                                                                     : r.sngIncInt;
                    return r.usrHor[1].sngHori;
                });
            }
        }
        testsupport::click(dialog, QStringLiteral("CmdCancel"));
    });
    clsAnchor anc;
    int16_t numType = 1, selType = 0;
    CDataCheck conditions;
    typ_Anc quantity;
    bool ok = false;
    anc.DataSetting(in, numType, selType, conditions, quantity, 0, 0, 0, ok);
    EXPECT_TRUE(opened);
}

// The RSI increase rate and the grout stress of SSL-CE: method detail boxes.
TEST(EntryKeys, DetailBoxesRefuseWhatTheyWouldRound)
{
    const QString rate = QStringLiteral("増加率");
    const std::vector<KeyCase> rsi = {
        {"imTauR", KeyHow::Typed, "1.45", {}, "1.5", decimalsKeys(rate, 1, "1.0", "2.0")},
        {"imTauR", KeyHow::Pasted, "1.45", {}, "1.5", decimalsKeys(rate, 1, "1.0", "2.0")},
        {"imTauR", KeyHow::Typed, "3", {}, "1.5", rangeKeys(rate, "1.0", "2.0")},
        {"imTauR", KeyHow::Typed, "-", {}, "1.5", notNumberKeys(rate)},
        {"imTauR", KeyHow::Typed, "1.5", {}, "1.5", {}},
        {"imTauR", KeyHow::Typed, "2", {}, "2.0", {}},
    };
    for (const KeyCase& c : rsi) {
        msg::ScriptedResponder boxes;
        DlgSetRSI dlg;
        dlg.setValues(0.4f, 1, 1.5f, 0.3f);
        const qsizetype atKeys = giveKeys(&dlg, c, boxes);
        checkKeys(&dlg, c, boxes, 0, atKeys, {});
        // The formula shows the rate the box shows.
        EXPECT_TRUE(find<QLabel>(&dlg, QStringLiteral("LblTau"))->text().endsWith(c.text)) << c.given.toStdString();
    }

    // 1.5 typed, then 1.45: OK takes the 1.5 the box shows again.
    {
        msg::ScriptedResponder boxes;
        DlgSetRSI dlg;
        dlg.setValues(0.4f, 1, 0, 0.3f);
        giveKeys(&dlg, {"imTauR", KeyHow::Typed, "1.5"}, boxes);
        giveKeys(&dlg, {"imTauR", KeyHow::Typed, "1.45"}, boxes);
        boxes.clear();
        testsupport::click(&dlg, QStringLiteral("CmdOK"));
        EXPECT_TRUE(boxes.messages().isEmpty()) << boxes.messages().value(0).text.toStdString();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_FLOAT_EQ(dlg.tauR(), 1.5f);
    }

    const QString sigma = QStringLiteral("許容圧縮応力度");
    const std::vector<KeyCase> sslce = {
        {"imTxtSigmaca", KeyHow::Typed, "5.67", {}, "", decimalsKeys(sigma, 1, "0.1", "999.9")},
        {"imTxtSigmaca", KeyHow::Typed, "1000", {}, "", rangeKeys(sigma, "0.1", "999.9")},
        {"imTxtSigmaca", KeyHow::Typed, "5.7", {}, "5.7", {}},
    };
    for (const KeyCase& c : sslce) {
        msg::ScriptedResponder boxes;
        DlgSetSSLCE dlg;
        dlg.setValues(0, 1);
        const qsizetype atKeys = giveKeys(&dlg, c, boxes);
        checkKeys(&dlg, c, boxes, 0, atKeys, {});
    }
}

class EntryKeysCriteria : public criteriatest::CriteriaDialogs {};

// The building guideline's tensile-force factors on Tus and Tys.
TEST_F(EntryKeysCriteria, TensileFactorBoxesRefuseWhatTheyWouldRound)
{
    const QString tus = QStringLiteral("引張強度(Tus)");
    criteria::TensileFactorBox(state().criteria.pusrSK5, 0, 0) = 0.7f;
    const QString kept = QStringLiteral("0.70");
    const std::vector<KeyCase> cases = {
        {"imTxtTus(0)", KeyHow::Typed, "0.655", {}, kept, decimalsKeys(tus, 2, "0.01", "1.00")},
        {"imTxtTus(0)", KeyHow::Typed, "2", {}, kept, rangeKeys(tus, "0.01", "1.00")},
        {"imTxtTus(0)", KeyHow::Pasted, "-0.5", {}, kept, rangeKeys(tus, "0.01", "1.00")},
        {"imTxtTus(0)", KeyHow::Typed, "0.65", {}, "0.65", {}},
        {"imTxtTus(0)", KeyHow::Pasted, "0.650", {}, "0.65", {}},
    };
    for (const KeyCase& c : cases) {
        msg::ScriptedResponder boxes;
        cdlgS35 dlg;
        find<QComboBox>(&dlg, QStringLiteral("cboAss"))->setCurrentIndex(1);
        const qsizetype atKeys = giveKeys(&dlg, c, boxes);
        checkKeys(&dlg, c, boxes, 0, atKeys, {});
    }
}
