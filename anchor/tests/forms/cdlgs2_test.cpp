// The drilling-diameter dialog through its controls, opened by the entry
// class: diameters and the chosen drilling type survive OK and a re-read,
// Cancel changes nothing, entries and the choice are checked, a failed save
// keeps the dialog open and the cache as it was; the drilling-type names.

#include "anchor/catalog/registrationstate.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/entry/tendonmaster.h"
#include "anchor/forms/catalogdialogs.h"
#include "anchor/forms/cdlgs2.h"
#include "anchor/forms/cdlgs20.h"
#include "anchor/tests/anchordata_support.h"
#include "anchor/tests/forms/catalogforms_support.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

using catalogtest::readTendon;

typTMSTINF readMaster(int16_t code, int16_t me)
{
    typTMSTINF row;
    EXPECT_TRUE(basDB_TMST::OpenTmstDB());
    EXPECT_EQ(basDB_TMST::SelectTmst(code, me, code, me), 1);
    EXPECT_EQ(basDB_TMST::ReadNextTmst(row), 0);
    basDB_TMST::CloseTmstDB();
    return row;
}

class DrillDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        before = msg::setResponder(&responder);
        ASSERT_TRUE(basAnchor::LoadTendonMaster());
        catalogdialogs::installCatalogForms();
    }
    void TearDown() override { msg::setResponder(before); }

    bool run(const std::function<void(cdlgS2*)>& work)
    {
        bool opened = false;
        testsupport::ModalAnswer answer([&](QWidget* w) {
            auto* dlg = qobject_cast<cdlgS2*>(w);
            ASSERT_NE(dlg, nullptr);
            opened = true;
            me = state().usrTmstRow[size_t(registrationState().intCurTmstRow)].master.intMeCode;
            work(dlg);
            if (dlg->isVisible())
                dlg->reject();
        });
        anchor.mnuSSaku(0);
        return opened;
    }

    AnchorDataTree tree;
    msg::ScriptedResponder responder;
    msg::Responder* before = nullptr;
    clsAnchor anchor;
    int16_t me = 0;
};

TEST_F(DrillDialog, DiametersAndChoiceSurviveOK)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        EXPECT_TRUE(dlg->windowTitle().startsWith(QStringLiteral("削孔径－")));
        testsupport::typeCell(dlg, "vaSpread1", 4, 2, "140");
        testsupport::clickCell(dlg, "vaSpread1", 5, 1);
        EXPECT_EQ(dlg->sheet().text(4, 1), QString()); // one drilling type at a time
        testsupport::click(dlg, "OKButton");
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(readTendon(1, me, 0, 0).TD_SAKU[0], 140);
    EXPECT_EQ(readMaster(1, me).usrSTA[0].strSakuF, QStringLiteral("1"));
    EXPECT_EQ(state().usrTmstRow[size_t(me)].master.usrSTA[0].strSakuF, QStringLiteral("1"));

    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        EXPECT_EQ(dlg->sheet().text(5, 1), QStringLiteral("1"));
        EXPECT_EQ(dlg->sheet().text(4, 2), QStringLiteral("140"));
        testsupport::typeCell(dlg, "vaSpread1", 4, 2, "150");
        testsupport::click(dlg, "CancelButton");
    }));
    EXPECT_EQ(readTendon(1, me, 0, 0).TD_SAKU[0], 140);
}

TEST_F(DrillDialog, EntriesAndChoiceAreChecked)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        const QString before = dlg->sheet().text(4, 2);
        testsupport::typeCell(dlg, "vaSpread1", 4, 2, "1000");
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("削孔径に範囲外の数値が入力されました。\r入力範囲：1 ～ 999"));
        EXPECT_EQ(dlg->sheet().text(4, 2), before);

        responder.clear();
        for (int c = 4; c <= 8; ++c)
            dlg->sheet().setText(c, 1, QString());
        testsupport::click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].title, QStringLiteral("選択エラー"));
    }));
}

TEST_F(DrillDialog, DiameterCellsAreChecked)
{
    const QString range = QStringLiteral("削孔径に範囲外の数値が入力されました。\r入力範囲：1 ～ 999");
    const QString notNumber = QStringLiteral("削孔径に数値以外の文字が入力されました。\r数値を入力してください。");
    struct Case {
        const char* typed;
        const char* shown; // nullptr: the value from before the edit
        QString message;   // empty: none
    };
    const Case cases[] = {
        {"140", "140", {}},
        {"999", "999", {}},
        {"0", "", {}},
        {"0.4", "", {}},     // rounds to no diameter
        {"12.5", "12", {}},  // shown as the whole number stored
        {"1000", nullptr, range},
        {"999.6", nullptr, range},
        {"-5", nullptr, range},
        {"abc", nullptr, notNumber},
    };
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            responder.clear();
            testsupport::typeCell(dlg, "vaSpread1", 5, 2, "77");
            testsupport::typeCell(dlg, "vaSpread1", 5, 2, QString::fromUtf8(c.typed));
            EXPECT_EQ(dlg->sheet().text(5, 2), c.shown ? QString::fromUtf8(c.shown) : QStringLiteral("77"));
            if (c.message.isEmpty()) {
                EXPECT_TRUE(responder.messages().isEmpty());
            } else {
                ASSERT_EQ(responder.messages().size(), 1);
                EXPECT_EQ(responder.messages()[0].text, c.message);
                EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力エラー"));
            }
        }
        // What the cell shows is what is stored.
        testsupport::typeCell(dlg, "vaSpread1", 5, 2, "12.5");
        testsupport::click(dlg, "OKButton");
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_EQ(readTendon(1, me, 0, 0).TD_SAKU[1], 12);
}

TEST_F(DrillDialog, ARemovedChoiceComesBackAsLoaded)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        // The standard was loaded with drilling type 1; the user checks none
        // and clears it.
        ASSERT_EQ(dlg->sheet().text(4, 1), QStringLiteral("1"));
        dlg->sheet().setText(4, 1, QString());
        testsupport::click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("削孔種が選択されていません。\r削孔種をひとつ選択してください。"));
        EXPECT_EQ(dlg->sheet().text(4, 1), QStringLiteral("1"));
    }));
}

TEST_F(DrillDialog, FailedSaveKeepsDialogAndCache)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        testsupport::typeCell(dlg, "vaSpread1", 4, 2, "141");
        testsupport::clickCell(dlg, "vaSpread1", 6, 1);
        const QString master = tree.catalog(QStringLiteral("dbTMST.mdb"));
        ASSERT_TRUE(QFile::rename(master, master + QStringLiteral(".away")));
        ASSERT_TRUE(QDir().mkdir(master));
        testsupport::click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_FALSE(responder.messages().isEmpty());
        EXPECT_EQ(state().usrTmstRow[size_t(me)].master.usrSTA[0].strSakuF, QStringLiteral("0"));
        ASSERT_TRUE(QDir().rmdir(master));
        ASSERT_TRUE(QFile::rename(master + QStringLiteral(".away"), master));
    }));
    // The diameters were rolled back with the failed master row.
    EXPECT_NE(readTendon(1, me, 0, 0).TD_SAKU[0], 141);
}

TEST_F(DrillDialog, FailedDrillTypeNamesAreToldAndKept)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        const auto before = state().usrTmstRow[size_t(registrationState().intCurTmstRow)].master.strTypName;
        const QString heading = dlg->sheet().text(6, 0);
        const QString master = tree.catalog(QStringLiteral("dbTMST.mdb"));
        testsupport::ModalAnswer names([&](QWidget* w) {
            auto* box = qobject_cast<cdlgS20*>(w);
            ASSERT_NE(box, nullptr);
            box->sheet().setText(3, 1, QStringLiteral("三重管"));
            ASSERT_TRUE(QFile::rename(master, master + QStringLiteral(".away")));
            ASSERT_TRUE(QDir().mkdir(master));
            testsupport::click(w, "OKButton");
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(box->sheet().text(3, 1), QStringLiteral("三重管"));
            ASSERT_TRUE(QDir().rmdir(master));
            ASSERT_TRUE(QFile::rename(master + QStringLiteral(".away"), master));
            qobject_cast<QDialog*>(w)->reject();
        });
        testsupport::click(dlg, "cmdEntry");
        EXPECT_TRUE(names.answered());
        EXPECT_FALSE(responder.messages().isEmpty());
        EXPECT_EQ(state().usrTmstRow[size_t(me)].master.strTypName, before);
        EXPECT_EQ(dlg->sheet().text(6, 0), heading);
    }));
    EXPECT_NE(readMaster(1, me).strTypName[2][0], QStringLiteral("三重管"));
}

TEST_F(DrillDialog, DrillTypeNames)
{
    ASSERT_TRUE(run([&](cdlgS2* dlg) {
        testsupport::ModalAnswer names([&](QWidget* w) {
            for (int l = 1; l <= 4; ++l)
                qobject_cast<cdlgS20*>(w)->sheet().setText(3, l, l == 2 ? QStringLiteral("三重管") : QString());
            testsupport::click(w, "OKButton");
        });
        testsupport::click(dlg, "cmdEntry");
        EXPECT_TRUE(names.answered());
        EXPECT_EQ(dlg->sheet().text(6, 0), QStringLiteral("\n三重管"));
    }));
    EXPECT_EQ(readMaster(1, me).strTypName[2][1], QStringLiteral("三重管"));
    EXPECT_EQ(state().usrTmstRow[size_t(me)].master.strTypName[2][1], QStringLiteral("三重管"));
}

} // namespace
