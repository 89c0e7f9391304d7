// The RSI detail dialog and its bond table through their controls: the
// result labels in the unit system's stress unit, the two entries, the table
// value taken over, and what OK refuses.

#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/dlgrsitauta.h"
#include "anchor/forms/dlgsetrsi.h"
#include "anchor/tests/forms/detailforms_support.h"
#include "platform/msg/messagebox.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumo;
using testsupport::click;
using testsupport::find;
using testsupport::type;

namespace {

QString labelDlgsetrsi(const QWidget& dlg, const char* name)
{
    return find<QLabel>(&dlg, QString::fromLatin1(name))->text();
}

// A library data folder without RSI_Tta.ini.
class RsiTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetState();
        ASSERT_TRUE(dir_.isValid());
        state().DataPath = dir_.path() + "/";
    }
    QString iniPath() const { return dir_.path() + "/RSI_Tta.ini"; }

private:
    QTemporaryDir dir_;
};

} // namespace

TEST(DlgSetRSI, ResultLabelsInTheUnitOfTheUnitSystem)
{
    struct Case {
        float tau, rate;
        int unit;
        QString tauText, increased;
    };
    const Case cases[] = {
        {0, 1.5f, 1, QStringLiteral("＝   ***   × 1.5"), QStringLiteral("＝")},
        {0.4f, 1.5f, 1, QStringLiteral("＝ 0.40 × 1.5"), QStringLiteral("＝ 0.60  (N/mm2) ")},
        {0.4f, 0, 1, QStringLiteral("＝ 0.40 ×  ***"), QStringLiteral("＝")},
        {4.0f, 1.5f, 0, QStringLiteral("＝ 4.00 × 1.5"), QStringLiteral("＝ 6.00  (kgf/cm2) ")},
    };
    for (const Case& c : cases) {
        DlgSetRSI dlg;
        dlg.setValues(c.tau, c.unit, c.rate, 0);
        EXPECT_EQ(labelDlgsetrsi(dlg, "LblTau"), c.tauText);
        EXPECT_EQ(labelDlgsetrsi(dlg, "LblTauRitu"), c.increased) << c.tau << " " << c.unit;
    }
}

TEST(DlgSetRSI, EntriesAndOK)
{
    struct Case {
        QString rate, tauTa;
        bool accepted;
        QString message; // the first message; empty: none
        float tauR, tauTaTaken; // what OK takes
    };
    const QString range = QStringLiteral("に範囲外の数値が入力されました。\r入力範囲：");
    const QString pipe = QStringLiteral("インジェクションパイプとグラウトの許容付着力");
    const Case cases[] = {
        {"1.5", "0.01", true, "", 1.5f, 0.01f},
        {"2", "9.99", true, "", 2.0f, 9.99f},
        // A number beyond the highest value is refused at the key that passes
        // it: the box shows the value it held before, and OK takes that.
        {"2.05", "0.5", true, QStringLiteral("増加率") + range + "1.0 ～ 2.0", 1.2f, 0.5f},
        {"1.5", "10", true, pipe + range + "0.01 ～ 9.99", 1.5f, 0.3f},
        // Below the lowest value is told when OK leaves the box; the dialog stays.
        {"0.9", "0.5", false, QStringLiteral("増加率") + range + "1.0 ～ 2.0", 0, 0},
        {"", "0.5", false, QStringLiteral("増加率が入力されていません。"), 0, 0},
        {"1.5", "", false, pipe + QStringLiteral("が入力されていません。"), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate.toStdString() + " " + c.tauTa.toStdString());
        msg::ScriptedResponder responder;
        DlgSetRSI dlg;
        dlg.setValues(0.4f, 1, 1.2f, 0.3f);
        if (c.rate.isEmpty())
            detailtest::erase(&dlg, "imTauR");
        else
            type(&dlg, "imTauR", c.rate);
        if (c.tauTa.isEmpty())
            detailtest::erase(&dlg, "imTauta");
        else
            type(&dlg, "imTauta", c.tauTa);
        click(&dlg, "CmdOK");
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(responder.messages().isEmpty());
        } else {
            ASSERT_FALSE(responder.messages().isEmpty());
            EXPECT_EQ(responder.messages()[0].text, c.message);
        }
        if (c.accepted) {
            EXPECT_FLOAT_EQ(dlg.tauR(), c.tauR);
            EXPECT_FLOAT_EQ(dlg.tauTa(), c.tauTaTaken);
        }
    }
}

TEST_F(RsiTable, TableShowsTheDefaultsAndHandsAValueBack)
{
    DlgRSITauTa table;
    table.load();
    EXPECT_TRUE(QFile::exists(iniPath())) << "the defaults are written";
    EXPECT_FLOAT_EQ(state().criteria.psngTauTa[1], 0.5f);
    EXPECT_FLOAT_EQ(state().criteria.psngTauTa[2], 0.75f);

    // Values outside the table's range are emptied without a message.
    msg::ScriptedResponder responder;
    type(&table, "imTxtValue", "1.01");
    click(&table, "CmdOK");
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(detailtest::entryText(&table, "imTxtValue"), "");
    EXPECT_NE(table.result(), QDialog::Accepted);

    table.show();
    testsupport::clickCell(&table, "SpdTauTa", 1, 2);
    EXPECT_EQ(detailtest::entryText(&table, "imTxtValue"), "0.75");
    click(&table, "CmdOK");
    EXPECT_EQ(table.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(table.taken(), 0.75f);
}

TEST_F(RsiTable, ReferenceValueBecomesTauTa)
{
    msg::ScriptedResponder responder;
    float tauR = 1.5f;
    float tauTa = 0;
    // The bond table opens from the RSI dialog, which OK then closes.
    testsupport::ModalAnswer rsi([](QWidget* dlg) {
        testsupport::ModalAnswer table([](QWidget* t) {
            type(t, "imTxtValue", "0.5");
            click(t, "CmdOK");
        });
        click(dlg, "CmdTauta");
        EXPECT_TRUE(table.answered());
        EXPECT_EQ(detailtest::entryText(dlg, "imTauta"), "0.50");
        click(dlg, "CmdOK");
    });
    EXPECT_EQ(DlgSetRSI::ShowForm(nullptr, 0.4f, 1, tauR, tauTa), -1);
    EXPECT_FLOAT_EQ(tauTa, 0.5f);
    EXPECT_FLOAT_EQ(tauR, 1.5f);

    // "代入" with an empty entry closes without a value.
    testsupport::ModalAnswer empty([](QWidget* t) { click(t, "CmdOK"); });
    float untouched = 0.3f;
    EXPECT_EQ(DlgRSITauTa::ShowForm(nullptr, untouched), 0);
    EXPECT_FLOAT_EQ(untouched, 0.3f);
}
