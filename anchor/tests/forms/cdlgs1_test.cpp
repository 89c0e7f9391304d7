// The registration dialog through its controls, opened by the entry class:
// an edit that survives OK and a re-read, Cancel that changes nothing, a
// failed save on OK that keeps the dialog open, the tendon picker's answer
// and a user tendon registered through the name dialog.

#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tendonregistration.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/entry/tendonmaster.h"
#include "anchor/forms/catalogdialogs.h"
#include "anchor/forms/cdlgs1.h"
#include "anchor/forms/cdlgs10.h"
#include "anchor/forms/cdlgs12.h"
#include "anchor/tests/anchordata_support.h"
#include "anchor/tests/forms/catalogforms_support.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

using catalogtest::readTendon;

// Shows the plain strand product of material 1, whose grid has every column.
void showPermanent(cdlgS1* dlg)
{
    auto* combo = testsupport::find<QComboBox>(dlg, "cboTendon");
    const int i = combo->findText(QStringLiteral("SHS永久アンカー"));
    ASSERT_GE(i, 0);
    combo->setCurrentIndex(i);
    ASSERT_EQ(combo->currentIndex(), i);
}

class RegistrationDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        before = msg::setResponder(&responder);
        ASSERT_TRUE(basAnchor::LoadTendonMaster());
        catalogdialogs::installCatalogForms();
    }
    void TearDown() override { msg::setResponder(before); }

    // Opens the dialog of material index through the entry class and runs
    // work on it while it is up; false when it never opened.
    bool run(int16_t index, const std::function<void(cdlgS1*)>& work)
    {
        return catalogtest::runRegistration(anchor, index, work);
    }

    const TmstCacheRow& shownProduct() const
    {
        return state().usrTmstRow[size_t(registrationState().intCurTmstRow)];
    }

    AnchorDataTree tree;
    msg::ScriptedResponder responder;
    msg::Responder* before = nullptr;
    clsAnchor anchor;
};

TEST_F(RegistrationDialog, EditSurvivesOKAndReRead)
{
    int16_t me = 0;
    ASSERT_TRUE(run(0, [&](cdlgS1* dlg) {
        showPermanent(dlg);
        me = shownProduct().master.intMeCode;
        EXPECT_TRUE(dlg->windowTitle().endsWith(QStringLiteral("PC鋼線より線")));
        testsupport::typeCell(dlg, "vaSpread1", 6, 1, "123");
        testsupport::type(dlg, "imTxtTenLD", "18900");
        testsupport::click(dlg, "OKButton");
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_EQ(readTendon(1, me, 0, 0).TD_REMAIN, 123);
    ASSERT_TRUE(basAnchor::LoadTendonMaster());
    EXPECT_EQ(state().usrTmstRow[size_t(me)].master.usrSTA[0].lngTenLd[0], 18900);

    // Cancel after an edit writes nothing.
    ASSERT_TRUE(run(0, [&](cdlgS1* dlg) {
        testsupport::typeCell(dlg, "vaSpread1", 6, 1, "77");
        testsupport::click(dlg, "CancelButton");
    }));
    EXPECT_EQ(readTendon(1, me, 0, 0).TD_REMAIN, 123);
}

// A call name the code page lacks a character of is refused as it is typed,
// its cell and the characters named, and nothing is written; one it holds
// is written as typed.
TEST_F(RegistrationDialog, CallNamesKeepOnlyWhatTheCodePageHolds)
{
    const QString lacks = QStringLiteral("1行目「呼び名」に「%1」は入力できません。\r"
                                         "文字「%2」はデータファイルの文字コード（Shift-JIS）で表せません。");
    const struct {
        QString text;
        QString refusal; // empty: written
    } cases[] = {
        {QStringLiteral("F70TA😀"), lacks.arg(QStringLiteral("F70TA😀"), QStringLiteral("😀"))},
        {QStringLiteral("♥F70Ⅻ"), lacks.arg(QStringLiteral("♥F70Ⅻ"), QStringLiteral("♥Ⅻ"))},
        {QStringLiteral("F70TA（①）"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        responder.clear();
        int16_t me = 0;
        QString before;
        ASSERT_TRUE(run(0, [&](cdlgS1* dlg) {
            showPermanent(dlg);
            me = shownProduct().master.intMeCode;
            before = readTendon(1, me, 0, 0).TD_NAME;
            testsupport::typeCell(dlg, "vaSpread1", 2, 1, c.text);
            EXPECT_EQ(dlg->sheet().text(2, 1) == c.text, c.refusal.isEmpty());
            testsupport::click(dlg, "OKButton");
            EXPECT_FALSE(dlg->isVisible());
        }));
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(responder.messages().isEmpty());
            EXPECT_EQ(readTendon(1, me, 0, 0).TD_NAME.trimmed(), c.text);
        } else {
            ASSERT_FALSE(responder.messages().isEmpty());
            EXPECT_EQ(responder.messages()[0].text, c.refusal);
            EXPECT_EQ(readTendon(1, me, 0, 0).TD_NAME, before);
        }
    }
}

TEST_F(RegistrationDialog, CellAndStrandChecks)
{
    ASSERT_TRUE(run(0, [&](cdlgS1* dlg) {
        showPermanent(dlg);
        const QString before = dlg->sheet().text(3, 1);
        // The perimeter is a number cell of 1 to 999.99: it refuses 0.5 and
        // names itself.
        testsupport::typeCell(dlg, "vaSpread1", 3, 1, "0.5");
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("1行目「見かけの周長U (mm)」に「0.5」")));
        EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("1.00～999.99")));
        EXPECT_EQ(dlg->sheet().text(3, 1), before);

        // An invalid strand entry keeps the focus, so Cancel waits for it.
        responder.clear();
        auto* box = testsupport::find<QLineEdit>(dlg, "imTxtTenLD");
        box->setText(QStringLiteral("abc"));
        box->setModified(true); // as typed by the user
        testsupport::click(dlg, "CancelButton");
        EXPECT_TRUE(dlg->isVisible());
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("引張荷重")));
    }));
}

TEST_F(RegistrationDialog, FailedSaveOnOKKeepsTheDialogOpen)
{
    int16_t me = 0;
    ASSERT_TRUE(run(0, [&](cdlgS1* dlg) {
        showPermanent(dlg);
        me = shownProduct().master.intMeCode;
        testsupport::typeCell(dlg, "vaSpread1", 6, 1, "321");
        const QString master = tree.catalog(QStringLiteral("dbTMST.mdb"));
        ASSERT_TRUE(QFile::rename(master, master + QStringLiteral(".away")));
        ASSERT_TRUE(QDir().mkdir(master));
        testsupport::click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_FALSE(responder.messages().isEmpty());
        EXPECT_EQ(dlg->sheet().text(6, 1), QStringLiteral("321"));
        // With the file back, OK saves what was entered.
        ASSERT_TRUE(QDir().rmdir(master));
        ASSERT_TRUE(QFile::rename(master + QStringLiteral(".away"), master));
        testsupport::click(dlg, "OKButton");
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_EQ(readTendon(1, me, 0, 0).TD_REMAIN, 321);
}

TEST_F(RegistrationDialog, PickerAnswersTheChosenRow)
{
    anchor.SetDDEanchor(true);
    QString expected;
    ASSERT_TRUE(run(3, [&](cdlgS1* dlg) {
        const typTMSTINF& product = shownProduct().master;
        const typTENDON& t = registrationState().usrTendonRow[1];
        const int saku = product.usrSTA[0].strSakuF.toInt();
        const QString drilling =
            t.TD_SAKU[size_t(saku)] != 0 ? QString::number(t.TD_SAKU[size_t(saku)]) : QStringLiteral("-9e32");
        // Two steel kinds are offered; material 4 has no yield load.
        EXPECT_TRUE(testsupport::find<QRadioButton>(dlg, "optType(0)")->isVisible());
        expected = product.strMeName + "," + product.usrSTA[0].strStaName + "," + t.TD_NAME + ","
                   + dlg->sheet().text(3, 2) + "," + drilling + ","
                   + QString::number(double(int(t.TD_TENLD[0] / 100)) / 10) + ",-9e32,";
        testsupport::clickCell(dlg, "vaSpread1", 2, 2);
        testsupport::click(dlg, "OKButton");
    }));
    EXPECT_EQ(anchor.GetDDEreturnText(), expected);

    ASSERT_TRUE(run(3, [&](cdlgS1* dlg) { testsupport::click(dlg, "CancelButton"); }));
    EXPECT_EQ(anchor.GetDDEreturnText(), QStringLiteral("CANCELED"));

    // A drilling type outside 0 to 4 cannot be answered.
    ASSERT_TRUE(run(3, [&](cdlgS1* dlg) {
        state().usrTmstRow[size_t(registrationState().intCurTmstRow)].master.usrSTA[0].strSakuF = QStringLiteral("7");
        testsupport::clickCell(dlg, "vaSpread1", 2, 1);
        testsupport::click(dlg, "OKButton");
    }));
    EXPECT_EQ(anchor.GetDDEreturnText(), QStringLiteral("CANCELED"));
    ASSERT_FALSE(responder.messages().isEmpty());
    EXPECT_EQ(responder.messages().back().text, QStringLiteral("今選択したアンカーは登録できませんでした。"));
    anchor.SetDDEanchor(false);
}

// The picker only shows: every cell stays locked whichever product and
// steel kind is chosen, also on the rows a longer standard brings.
TEST_F(RegistrationDialog, PickerKeepsEveryRowLockedThroughItsChoices)
{
    anchor.SetDDEanchor(true);
    int choices = 0;
    ASSERT_TRUE(run(0, [&](cdlgS1* dlg) {
        auto* combo = testsupport::find<QComboBox>(dlg, "cboTendon");
        const auto allLocked = [&](const QString& where) {
            const grid::SheetModel& s = dlg->sheet();
            for (int r = 1; r <= s.rowCount(); ++r)
                for (int c = 1; c <= s.columnCount(); ++c)
                    if (!s.cell(c, r).locked) {
                        ADD_FAILURE() << where.toStdString() << ": cell (" << c << ", " << r << ") is open";
                        return;
                    }
        };
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            for (int k = 0; k < 7; ++k) {
                auto* opt = testsupport::find<QRadioButton>(dlg, qPrintable(QStringLiteral("optType(%1)").arg(k)));
                if (k > 0 && !opt->isVisible())
                    continue;
                opt->click();
                allLocked(combo->currentText() + QLatin1Char('/') + QString::number(k));
                ++choices;
            }
        }
        testsupport::click(dlg, "CancelButton");
    }));
    EXPECT_GT(choices, 1);
    anchor.SetDDEanchor(false);
}

TEST_F(RegistrationDialog, UserTendonRegisteredThroughTheNameDialog)
{
    ASSERT_TRUE(run(5, [&](cdlgS1* dlg) {
        EXPECT_FALSE(testsupport::find<QPushButton>(dlg, "OKButton")->isEnabled());
        testsupport::ModalAnswer names([&](QWidget* w) {
            testsupport::type(w, "imTxtTen", "自社鋼材");
            qobject_cast<cdlgS10*>(w)->sheet().setText(1, 1, QStringLiteral("S1"));
            testsupport::click(w, "OKButton");
        });
        testsupport::click(dlg, "cmdEntry");
        EXPECT_TRUE(names.answered());
        QApplication::setActiveWindow(dlg);
        EXPECT_EQ(testsupport::find<QComboBox>(dlg, "cboTendon")->currentText(), QStringLiteral("自社鋼材"));
        // The user material's grid keeps its 20 rows; a typed name ticks its row.
        EXPECT_EQ(dlg->sheet().rowCount(), 20);
        testsupport::typeCell(dlg, "vaSpread1", 2, 1, "U-1");
        EXPECT_EQ(dlg->sheet().text(1, 1), QStringLiteral("1"));
        // Further cells as the grid's change event hands them over (the
        // driver types into one cell only after the nested dialog closed).
        for (const auto& [col, text] : {std::pair{3, "40"}, {4, "20000"}, {5, "17000"}}) {
            dlg->sheet().setText(col, 1, QString::fromLatin1(text));
            EXPECT_TRUE(registration::ApplyCell(dlg->sheet(), col, 1, 0));
        }
        EXPECT_TRUE(responder.messages().isEmpty());
        testsupport::click(dlg, "OKButton");
        EXPECT_FALSE(dlg->isVisible());
    }));
    const typTENDON t = readTendon(9, 1, 0, 0);
    EXPECT_EQ(t.TD_NAME, QStringLiteral("U-1"));
    EXPECT_EQ(t.TD_FLG, QStringLiteral("1"));
    EXPECT_FLOAT_EQ(t.TD_SYUTYOU, 40.0f);
    EXPECT_EQ(t.TD_TENLD[0], 20000);
    EXPECT_EQ(t.TD_TENLD[1], 0);
    EXPECT_EQ(t.TD_SURLD[0], 17000);
}

TEST_F(RegistrationDialog, PlateNamesChangeOnlyAfterTheirRowWasWritten)
{
    ASSERT_TRUE(run(0, [&](cdlgS1* dlg) {
        showPermanent(dlg);
        const typNAME before = registrationState().usrNameRec;
        const QString names = tree.catalog(QStringLiteral("dbNAME.mdb"));
        testsupport::ModalAnswer plates([&](QWidget* w) {
            auto* box = qobject_cast<cdlgS12*>(w);
            ASSERT_NE(box, nullptr);
            box->sheet().setText(1, 3, QStringLiteral("新プレート"));
            ASSERT_TRUE(QFile::rename(names, names + QStringLiteral(".away")));
            ASSERT_TRUE(QDir().mkdir(names));
            testsupport::click(w, "OKButton");
            // The failure is told, the dialog stays with its entry and the
            // names in memory are those from before.
            EXPECT_TRUE(w->isVisible());
            EXPECT_FALSE(responder.messages().isEmpty());
            EXPECT_EQ(box->sheet().text(1, 3), QStringLiteral("新プレート"));
            EXPECT_EQ(registrationState().usrNameRec.NM_PLATE, before.NM_PLATE);
            ASSERT_TRUE(QDir().rmdir(names));
            ASSERT_TRUE(QFile::rename(names + QStringLiteral(".away"), names));
            testsupport::click(w, "OKButton");
            EXPECT_FALSE(w->isVisible());
        });
        testsupport::click(dlg, "cmdPlateInf");
        EXPECT_TRUE(plates.answered());
        EXPECT_EQ(registrationState().usrNameRec.NM_PLATE[2], QStringLiteral("新プレート"));
        EXPECT_GE(testsupport::find<QComboBox>(dlg, "cboPlate")->findText(QStringLiteral("新プレート")), 0);
    }));
}

TEST_F(RegistrationDialog, NoMoreUserTendonsThanTheCacheHolds)
{
    // No spare cache rows are left for another user tendon.
    state().usrTmstRow.resize(size_t(state().intTmstRowCount));
    ASSERT_TRUE(run(5, [&](cdlgS1* dlg) {
        testsupport::ModalAnswer names([&](QWidget* w) {
            testsupport::type(w, "imTxtTen", "自社鋼材");
            qobject_cast<cdlgS10*>(w)->sheet().setText(1, 1, QStringLiteral("S1"));
            testsupport::click(w, "OKButton");
            if (w->isVisible())
                qobject_cast<QDialog*>(w)->reject();
        });
        testsupport::click(dlg, "cmdEntry");
        EXPECT_TRUE(names.answered());
    }));
    ASSERT_FALSE(responder.messages().isEmpty());
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("これ以上鋼材を登録できません。\r不要な鋼材を削除してください。"));
    ASSERT_TRUE(basDB_TMST::OpenTmstDB());
    EXPECT_EQ(basDB_TMST::SelectTmst(9, 1, 9, 99), 0);
    basDB_TMST::CloseTmstDB();
}

TEST_F(RegistrationDialog, Screenshot)
{
    ASSERT_TRUE(run(0, [&](cdlgS1* dlg) {
        const QImage shot = dlg->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        // TV_SCREENSHOT_DIR asks for the picture kept with the documents.
        const QString dir = qEnvironmentVariable("TV_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            EXPECT_TRUE(shot.save(dir + QStringLiteral("/cdlgS1.png")));
        }
    }));
}

} // namespace
