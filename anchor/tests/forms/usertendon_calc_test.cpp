// A user tendon registered only through the catalogue editors (its name,
// steel kind, sizes, loads, plate and nut, then its drilling diameter) and
// chosen in the anchor record is calculated by the automatic design.

#include "anchor/catalog/registrationstate.h"
#include "anchor/catalog/tendonregistration.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/forms/catalogdialogs.h"
#include "anchor/forms/cdlgs1.h"
#include "anchor/forms/cdlgs10.h"
#include "anchor/forms/cdlgs2.h"
#include "anchor/tests/anchordata_support.h"
#include "anchor/tests/calc_support.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace lumo;

namespace {

TEST(UserTendonCalculation, RegisteredThroughTheEditorsAndCalculated)
{
    test::AnchorDataTree tree;
    ASSERT_TRUE(tree.ok());
    msg::ScriptedResponder responder;
    msg::Responder* before = msg::setResponder(&responder);
    clsAnchor anchor;
    ASSERT_TRUE(anchor.DataInit_LoadAnchorMDB());
    state().pintUnit = 1;
    catalogdialogs::installCatalogForms();

    // The user material's tendon and one size of its steel kind.
    bool registered = false;
    {
        testsupport::ModalAnswer registration([&](QWidget* w) {
            auto* dlg = qobject_cast<cdlgS1*>(w);
            ASSERT_NE(dlg, nullptr);
            testsupport::ModalAnswer names([&](QWidget* n) {
                testsupport::type(n, "imTxtTen", "自社鋼材");
                qobject_cast<cdlgS10*>(n)->sheet().setText(1, 1, QStringLiteral("S1"));
                testsupport::click(n, "OKButton");
            });
            testsupport::click(dlg, "cmdEntry");
            ASSERT_TRUE(names.answered());
            QApplication::setActiveWindow(dlg);
            testsupport::typeCell(dlg, "vaSpread1", 2, 1, "U15.2-3");
            // The other cells as the grid's change event hands them over.
            const std::pair<int, const char*> cells[] = {{3, "143.3"}, {4, "783000"}, {5, "666000"}, {6, "1200"},
                                                         {7, "250"},   {8, "28"},     {9, "80"},     {10, "125"}};
            for (const auto& [col, text] : cells) {
                dlg->sheet().setText(col, 1, QString::fromLatin1(text));
                EXPECT_TRUE(registration::ApplyCell(dlg->sheet(), col, 1, 1));
            }
            testsupport::click(dlg, "OKButton");
            registered = !dlg->isVisible();
        });
        anchor.mnuSKikaku(5);
    }
    ASSERT_TRUE(registered);

    // Its drilling diameter for the first drilling type.
    bool drilled = false;
    {
        testsupport::ModalAnswer drilling([&](QWidget* w) {
            auto* dlg = qobject_cast<cdlgS2*>(w);
            ASSERT_NE(dlg, nullptr);
            testsupport::typeCell(dlg, "vaSpread1", 4, 2, "135");
            testsupport::clickCell(dlg, "vaSpread1", 4, 1);
            if (dlg->sheet().text(4, 1).isEmpty())
                testsupport::clickCell(dlg, "vaSpread1", 4, 1);
            testsupport::click(dlg, "OKButton");
            drilled = !dlg->isVisible();
        });
        anchor.mnuSSaku(5);
    }
    ASSERT_TRUE(drilled);
    EXPECT_TRUE(responder.messages().isEmpty());

    // Chosen in the record next to a delivered tendon and calculated.
    ASSERT_TRUE(anchor.DataInit_LoadAnchorMDB());
    typANCINF rec = calctest::landslideRecord();
    rec.sngGRest = {15.3f, 150.0f};
    rec.usrCond[1].sngResFri = 0.3f;
    calctest::addTendon(rec, 1, 1, 1, 10.0f, 1.0f);
    calctest::addTendon(rec, 9, 1, 0, 10.0f, 1.0f);
    int16_t numType = 0;
    int16_t type = 0;
    CDataCheck check;
    anchor.setResErrorNumber(0);
    anchor.ExecCalcA(rec, numType, type, check);
    const int16_t n = anchor.ResultCount();
    std::vector<TypKekka> kekka(size_t(std::max<int16_t>(n, 0)));
    anchor.MVkekka(kekka);
    anchor.ExecCalcAEnd();
    EXPECT_TRUE(responder.messages().isEmpty());
    ASSERT_EQ(n, 2);
    const TypKekka& user = kekka[1];
    EXPECT_EQ(user.strKouzaiSyubetu, QStringLiteral("ユーザ登録"));
    EXPECT_EQ(user.Tendon, QStringLiteral("U15.2-3"));
    EXPECT_GT(user.Kettei_La, 0.0f);
    EXPECT_EQ(user.sakukoukei, 135.0);
    msg::setResponder(before);
}

} // namespace
