// The settings dialog's buttons open the library's dialogs: a value taken in
// the opened dialog reaches the settings dialog and, on OK, the record or the
// container; the opened dialog's cancel, or the settings dialog's, changes
// nothing. The viewing buttons open their tables and explanation windows.

#include "reaction/entry/clshanryoku.h"
#include "reaction/forms/dlganzenkeisuu.h"
#include "reaction/forms/frmsetting.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/forms/tableeditor.h"
#include "reaction/section/datacontener.h"

#include "setting_fixture.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace kovo {

namespace {

using testsupport::click;

// Writes a number the way the VB-style conversion does, so records and expectations can be
// compared as text: 28000 reads "28000" and 3.8f reads "3.8".
QString f(float v) { return vb::CStr(v); }

// Gives these tests a suite name of their own. The record, the container, the message responder
// and show() that they use come from the base fixture.
class SettingConnect : public settingtest::SettingDialogTest {};

// One button with a value handed back: the record as it opens, the choice made
// in the opened dialog (returning the fields as they should read after it),
// the buttons that confirm and cancel that dialog, and the fields it writes.
struct HandBack {
    const char* button;
    // Runs on a fresh record and container before the first read, and must leave the fields
    // different from what the dialog will hand back.
    std::function<void(typHanInf&, DataContener&)> prepare;
    // Runs while the opened dialog is still up and before it is confirmed or cancelled, so it may
    // click and read its widgets. The text it returns must be laid out exactly as read lays it
    // out.
    std::function<QString(QWidget* dialog)> choose;
    const char* confirm;
    const char* cancel;
    // Called before the dialogs open and again after they close; comparing the two texts shows
    // whether the fields changed.
    std::function<QString(const typHanInf&, const DataContener&)> read;
};

QString sheetRow(QWidget* dialog, int col1, int col2, int row)
{
    auto* editor = qobject_cast<TableEditor*>(dialog);
    // Another kind of dialog gives a phrase instead of a crash; it matches no record, so the
    // failed comparison prints it.
    if (!editor)
        return QStringLiteral("not a table editor");
    QStringList out;
    // The cell text goes through a number and back, so formatting in the table does not matter:
    // "12.50" and a record value of 12.5 give the same text. Both end columns are included.
    for (int c = col1; c <= col2; ++c)
        out << f(float(vb::Val(editor->sheet().text(c, row))));
    return out.join(u' ');
}

const std::vector<HandBack>& handBacks()
{
    // The inner lambda holds k by value. The list below is static and outlives this call, so a
    // captured reference would dangle.
    auto kind = [](int16_t k) { return [k](typHanInf& r, DataContener&) { r.Type_Han = k; }; };
    static const std::vector<HandBack> cases = {
        {"CmdPC", kind(6),
         [](QWidget* d) {
             click(d, "OptJoint_1");
             return QStringLiteral("1");
         },
         "OKButton", "CancelButton", [](const typHanInf& r, const DataContener&) { return QString::number(r.Type_PC[1]); }},
        {"CmdPUC",
         [](typHanInf& r, DataContener&) {
             r.Type_Han = 7;
             // The 3 is a neighbour the dialog must leave alone: the fields are expected to read
             // "3 1" afterwards, with just the second one coming from the click.
             r.Type_PUC[1] = 3;
         },
         [](QWidget* d) {
             click(d, "OptJoint_1");
             return QStringLiteral("3 1");
         },
         "OKButton", "CancelButton",
         [](const typHanInf& r, const DataContener&) { return QStringLiteral("%1 %2").arg(r.Type_PUC[1]).arg(r.Type_PUC[2]); }},
        {"CmdAPL",
         [](typHanInf& r, DataContener&) {
             r.Type_Han = 20;
             // Starts as false because the option numbered 0 is the one that sets it to true,
             // which reads back as "1".
             r.IsAPLSheetDevo = false;
         },
         [](QWidget* d) {
             click(d, "OptTousuiSheetType_0");
             return QStringLiteral("1");
         },
         "OKButton", "CancelButton", [](const typHanInf& r, const DataContener&) { return QString::number(r.IsAPLSheetDevo); }},
        {"CmdKoala",
         [](typHanInf& r, DataContener&) {
             r.Type_Han = 16;
             // Starts on 0 so that choosing option 1 is a real change.
             r.intKoalaDoshitu = 0;
         },
         [](QWidget* d) {
             click(d, "OptDoshitu_1");
             return QStringLiteral("1");
         },
         "OKButton", "CancelButton", [](const typHanInf& r, const DataContener&) { return QString::number(r.intKoalaDoshitu); }},
        // The concrete row reaches the six allowable stresses and sigma_ck the bearing check.
        {"cmdKyoyoCon", kind(2),
         [](QWidget* d) {
             testsupport::clickCell(d, "spd1", 9, 73);
             // Columns 8 to 13 give six numbers, in the order of Kyoyou[1] to Kyoyou[6].
             const QString row = sheetRow(d, 8, 13, 73);
             // The first number, from column 8, is added once more at the end, since it is
             // expected in Shiatsu[1] as well. The row thus yields seven numbers, like the read
             // below.
             return row + u' ' + row.section(u' ', 0, 0);
         },
         "cmdOk", "cmdCancel",
         [](const typHanInf& r, const DataContener&) {
             QStringList out;
             // The six stresses are counted from 1 in the record; index 0 is left out.
             for (int i = 1; i <= 6; ++i)
                 out << f(r.Kyoyou[i]);
             return out.join(u' ') + u' ' + f(r.Shiatsu[1]);
         }},
        {"cmdKyoyoJi", kind(0),
         [](QWidget* d) {
             testsupport::find<QComboBox>(d, "cboMeisyo")->setCurrentIndex(1);
             testsupport::clickCell(d, "spd1", 3, 12);
             return QStringLiteral("600");
         },
         "cmdOk", "cmdCancel", [](const typHanInf& r, const DataContener&) { return f(r.Siji); }},
        {"cmdG1_8",
         [](typHanInf& r, DataContener&) {
             r.Type_Han = 5;
             r.G_Jiban = 300;
             // 111 and 55 differ from the 210 and 120 of the chosen row, so a value that was not
             // replaced is easy to spot.
             r.G_Ouryokudo[1] = 111;
             r.G_Ouryokudo[2] = 55;
         },
         [](QWidget* d) {
             testsupport::clickCell(d, "spd1", 2, 1);
             return QStringLiteral("210 120");
         },
         "cmdOk", "cmdCancel",
         [](const typHanInf& r, const DataContener&) { return f(r.G_Ouryokudo[1]) + u' ' + f(r.G_Ouryokudo[2]); }},
        // The calculated coefficient with its parameters; a coefficient of
        // the record's own stays until then.
        {"cmdJiban",
         [](typHanInf& r, DataContener&) {
             r.Type_Han = 0;
             r.Kouzou = 1;
             // The record's own coefficient is 5 and J_Bv is 0, so the fields read "5 0 28000" at
             // first and "3.8 1 28000" once the calculation is accepted. Nothing is entered in the
             // dialog: the values prepared here, with its own J_Bv, are what it calculates from.
             r.Jiban = 5;
             r.J_Av = 1;
             r.J_Bv = 0;
             r.J_Eo = 28000;
             r.J_Alfa = 1;
             r.J_Kvo = 0;
         },
         [](QWidget*) { return QStringLiteral("3.8 1 28000"); }, "cmdOK", "cmdCancel",
         [](const typHanInf& r, const DataContener&) { return f(r.Jiban) + u' ' + f(r.J_Bv) + u' ' + f(r.J_Eo); }},
        {"CmdWakuzai", kind(0), [](QWidget*) { return QStringLiteral("18 22"); }, "OKButton", "CancelButton",
         [](const typHanInf&, const DataContener& c) { return f(c.SeinouKeisuu->fck) + u' ' + f(c.SeinouKeisuu->Ec); }},
        {"CmdTekkin_0", kind(0), [](QWidget*) { return QStringLiteral("SD345 345 200"); }, "OKButton", "CancelButton",
         [](const typHanInf&, const DataContener& c) {
             const auto& s = *c.SeinouKeisuu;
             return s.Tekkin + u' ' + f(s.fyk) + u' ' + f(s.Es);
         }},
        {"CmdTekkin_1", kind(0), [](QWidget*) { return QStringLiteral("SD345 345"); }, "OKButton", "CancelButton",
         [](const typHanInf&, const DataContener& c) { return c.SeinouKeisuu->Stirrup + u' ' + f(c.SeinouKeisuu->fwyk); }},
        // The chosen set replaces every factor, one of them set apart first.
        {"CmdAnzenKeisuu",
         [](typHanInf& r, DataContener& c) {
             r.Type_Han = 0;
             // Sets one factor to 9, away from the chosen set. The comparison reads that same
             // factor, so a hand-over that skipped it would show.
             c.SeinouKeisuu->GammaKeisuu->setGammaf(2, 9);
         },
         [](QWidget* d) {
             auto* dlg = qobject_cast<DlgAnzenKeisuu*>(d);
             if (!dlg)
                 return QStringLiteral("not the safety-factor dialog");
             // The dialog's sets count from 0 and the container's accessors from 1: GammaC[0] is
             // GammaC(1), Gammab[4] is Gammab(5) and Gammaf[1] is Gammaf(2).
             const auto& set = dlg->workingSets()[0];
             return f(set.GammaC[0]) + u' ' + f(set.Gammab[4]) + u' ' + f(set.Gammaf[1]);
         },
         "OKButton", "CancelButton",
         [](const typHanInf&, const DataContener& c) {
             const auto& g = *c.SeinouKeisuu->GammaKeisuu;
             return f(g.GammaC(1)) + u' ' + f(g.Gammab(5)) + u' ' + f(g.Gammaf(2));
         }},
    };
    return cases;
}

} // namespace

TEST_F(SettingConnect, ValuesHandedBackReachTheRecordOnlyWhenBothDialogsConfirm)
{
    enum Mode { BothConfirm, DialogCancelled, SettingsCancelled };
    // Kept so that a value accepted in one round cannot make the next one pass or fail.
    const typHanInf fresh = lib.rec;
    for (const HandBack& c : handBacks()) {
        // The three modes cover both places where a choice can be dropped: in the opened dialog,
        // and afterwards in the settings dialog.
        for (Mode mode : {BothConfirm, DialogCancelled, SettingsCancelled}) {
            SCOPED_TRACE(std::string(c.button) + " mode " + std::to_string(mode));
            lib.rec = fresh;
            container = DataContener();
            c.prepare(lib.rec, container);
            const QString before = c.read(lib.rec, container);
            QString expected;
            bool answered = false;
            const bool ok = show([&](frmSetting* d) {
                {
                    // The handler must be in place before the button is clicked, as the click
                    // returns only when the opened dialog has closed. The inner block ends its
                    // life before the settings dialog itself is confirmed or cancelled.
                    testsupport::ModalAnswer answer([&](QWidget* dlg) {
                        // The expected text is taken first, because the button clicked next closes
                        // the dialog it is read from.
                        expected = c.choose(dlg);
                        click(dlg, QLatin1String(mode == DialogCancelled ? c.cancel : c.confirm));
                    });
                    click(d, QLatin1String(c.button));
                    answered = answer.answered();
                }
                // cmdButton_0 accepts the settings dialog and cmdButton_1 cancels it. After a
                // cancelled inner dialog the settings are still accepted, which shows that the
                // cancelled choice was not kept for later.
                click(d, mode == SettingsCancelled ? "cmdButton_1" : "cmdButton_0");
            });
            ASSERT_TRUE(answered);
            EXPECT_EQ(ok, mode != SettingsCancelled);
            // If both texts were equal, a confirmed choice and a dropped one would look alike and
            // the next check would prove nothing.
            EXPECT_NE(expected, before) << "the case does not change its fields";
            EXPECT_EQ(c.read(lib.rec, container), mode == BothConfirm ? expected : before);
            for (const auto& m : responder.messages())
                ADD_FAILURE() << m.text.toStdString();
            // Emptied after each round, so a message is reported under the case and mode that
            // raised it and not again in the next.
            responder.clear();
        }
    }
}

TEST_F(SettingConnect, HandedBackValuesShowInTheSettingsDialog)
{
    lib.rec.Type_Han = 0;
    lib.rec.Kouzou = 1;
    // The same parameters as in the cmdJiban case above, so the calculated coefficient is again
    // 3.8.
    lib.rec.J_Av = 1;
    lib.rec.J_Eo = 28000;
    lib.rec.J_Alfa = 1;
    show([](frmSetting* d) {
        {
            testsupport::ModalAnswer a([](QWidget* dlg) { click(dlg, "cmdOK"); });
            click(d, "cmdJiban");
        }
        // An empty box counts as 0 and fails the check without reading a missing value. The
        // tolerance covers a coefficient kept as float: 3.8f is off by about 5e-8, well inside
        // 1e-6.
        EXPECT_NEAR(testsupport::find<ui::NumberBox>(d, "imnK")->value().value_or(0), 3.8, 1e-6);
        {
            testsupport::ModalAnswer a([](QWidget* dlg) { click(dlg, "OKButton"); });
            click(d, "CmdTekkin_1");
        }
        EXPECT_EQ(testsupport::find<QLineEdit>(d, "imTStirrup")->text(), QStringLiteral("SD345"));
        EXPECT_EQ(testsupport::find<ui::NumberBox>(d, "imNStirrup_fwyk")->value(), std::optional<double>(345));
        // Cancels, since this test is about what the dialog shows and not about what reaches the
        // record.
        click(d, "cmdButton_1");
    });
}

// The product kinds' "詳細設定" buttons keep their own width in the wide
// frame of the kinds.
TEST_F(SettingConnect, DetailButtonsKeepTheirOwnWidth)
{
    lib.rec.Type_Han = 20;
    show([](frmSetting* d) {
        int shown = 0;
        for (const char* name : {"CmdPC", "CmdPUC", "CmdKoala", "CmdAPL"}) {
            auto* b = testsupport::find<QPushButton>(d, name);
            // Buttons of other kinds are hidden, and their width says nothing about the layout, so
            // they are skipped.
            if (!b->isVisible())
                continue;
            ++shown;
            // One pixel of play is allowed over the size hint; a button stretched to the wide
            // frame would exceed it by far more.
            EXPECT_LE(b->width(), b->sizeHint().width() + 1) << name;
        }
        // Guards against a run in which all four buttons were hidden and no width was compared.
        EXPECT_GT(shown, 0);
        click(d, "cmdButton_1");
    });
}

TEST_F(SettingConnect, ViewingButtonsOpenTheirWindows)
{
    // CmdKikaku appears twice because its window depends on the kind: frmNijiPC for kind 6 and
    // frmNijiGRASP2 for kind 5.
    const struct {
        int16_t kind;
        const char* button;
        const char* window;
        const char* close;
    } cases[] = {
        {6, "CmdKikaku", "frmNijiPC", "cmdCancel"},
        {5, "CmdKikaku", "frmNijiGRASP2", "cmdCancel"},
        {20, "CmdContact", "frmSettingContact", "cmdClose"},
        {0, "VmFlatBtnHibi_0", "DlgMageHibi", "cmdClose"},
        {0, "VmFlatBtnHibi_1", "DlgHibiwareHaba", "cmdClose"},
        {0, "VmFlatBtnHibi_2", "DlgSendanHibi", "cmdClose"},
        {0, "VmFlatBtnMmax", "frmAboutMmax", "cmdClose"},
        {0, "VmFlatBtnToubunpu_0", "DlgToubunpu", "cmdClose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        lib.rec.Type_Han = c.kind;
        const typHanInf before = lib.rec;
        QString opened;
        show([&](frmSetting* d) {
            testsupport::ModalAnswer a([&](QWidget* dlg) {
                // The window is recognised by its object name, so the test needs none of the
                // window classes.
                opened = dlg->objectName();
                click(dlg, QLatin1String(c.close));
            });
            click(d, QLatin1String(c.button));
            click(d, "cmdButton_1");
        });
        // If nothing opened, the name is still empty and differs from the expected one, so no
        // separate flag is needed.
        EXPECT_EQ(opened, QLatin1String(c.window));
        EXPECT_EQ(lib.rec.Type_Han, before.Type_Han);
    }
}

} // namespace kovo
