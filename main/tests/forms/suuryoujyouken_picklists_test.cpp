// The three pick lists on a copy of the delivered catalogues: no row taken
// without a cursor row, a row without a value gives 0, the diameter box
// rounds halves to the even millimetre, and an unreadable catalogue leaves
// the lists empty after one message.

#include "main/forms/dlgsuuryouplatelist.h"
#include "main/forms/dlgsuuryousakukoukeilist.h"
#include "main/forms/dlgsuuryouyotyoulist.h"
#include "main/quantity/quantitycatalog.h"

#include "platform/db/database.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "testsupport/datatree.h"
#include "testsupport/drivers.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QAbstractItemModel>
#include <QFile>

#include <gtest/gtest.h>

using namespace tervan;

namespace {

class SuuryouPickList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("AnchorData/Default"), QStringLiteral("AnchorData/AncDB01")));
    }
    QString folder() const { return tree.path(QStringLiteral("AnchorData/AncDB01/")); }

    testsupport::DataTree tree;
    msg::ScriptedResponder boxes;
};

} // namespace

TEST_F(SuuryouPickList, AllowanceNeedsARowAndGivesZeroForARowWithout)
{
    {
        // The first tendon of "仮設アンカー" φ12.7 has no allowance.
        db::Database d;
        d.open(folder() + QStringLiteral("dbTENDON.mdb"));
        d.execute(QStringLiteral("UPDATE TENDON SET TD_REMAIN = 0 WHERE TD_CODE = 1 AND TD_MECODE = 1 AND "
                                 "TD_STCODE = 0 AND TD_NUM = 0"));
    }
    quantity::QuantityCatalog catalog(folder());
    DlgSuuryouYotyouList dlg(catalog, 1, 1, 0, 0, QStringLiteral("仮設アンカー"), QStringLiteral("φ12.7"));
    dlg.show();
    EXPECT_EQ(dlg.sheet().rowCount(), 7);
    EXPECT_TRUE(dlg.sheet().text(2, 1).isEmpty());
    EXPECT_EQ(dlg.sheet().text(2, 2), QStringLiteral("1200"));
    // No nominal name chosen: no row yet, "代入" asks for one.
    ASSERT_TRUE(testsupport::click(&dlg, "OKButton"));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("代入する規格を選択して下さい。"));
    EXPECT_FALSE(dlg.result() || dlg.isHidden());

    int32_t yotyou = -1;
    testsupport::ModalAnswer answer([](QWidget* d) {
        testsupport::clickCell(d, "SprdKikaku", 1, 1);
        testsupport::click(d, "OKButton");
    });
    EXPECT_TRUE(DlgSuuryouYotyouList::ShowForm(catalog, 1, 1, 0, 0, QString(), QString(), yotyou));
    EXPECT_EQ(yotyou, 0);
}

TEST_F(SuuryouPickList, PlateListStartsOnTheNominalNameAndCancelGivesZeros)
{
    quantity::QuantityCatalog catalog(folder());
    int32_t U = -1;
    int32_t t = -1;
    testsupport::ModalAnswer answer([](QWidget* d) { testsupport::click(d, "OKButton"); });
    // KTB-SC, row 3 preselected: SC15.2-3 with 250 mm and 28 mm.
    EXPECT_TRUE(DlgSuuryouPlateList::ShowForm(catalog, 1, 8, -1, 3, QStringLiteral("工法名"), U, t));
    EXPECT_EQ(U, 250);
    EXPECT_EQ(t, 28);
    testsupport::ModalAnswer cancel([](QWidget* d) { testsupport::click(d, "CancelButton"); });
    EXPECT_FALSE(DlgSuuryouPlateList::ShowForm(catalog, 1, 8, -1, 3, QStringLiteral("工法名"), U, t));
    EXPECT_EQ(U, 0);
    EXPECT_EQ(t, 0);
}

TEST_F(SuuryouPickList, DiameterStartsOnTheDefaultTypeAndRoundsHalvesToEven)
{
    quantity::QuantityCatalog catalog(folder());
    {
        DlgSuuryouSakukoukeiList dlg(catalog, 1, 8, -1, 3, QString(), QString());
        dlg.show();
        // Row 1 marks the default drilling type; the third tendon is row 4.
        EXPECT_EQ(dlg.sheet().text(2, 1), QStringLiteral("1"));
        EXPECT_EQ(dlg.sheet().text(1, 4), QStringLiteral("SC15.2-3"));
        EXPECT_EQ(testsupport::find<ui::NumberBox>(&dlg, "imNFai")->value(), 115.0);
        // A whole diameter shows without a point; the marker row's label is
        // blank and the tendons are numbered from 1 below it.
        EXPECT_EQ(testsupport::find<ui::NumberBox>(&dlg, "imNFai")->text(), QStringLiteral("115"));
        const QAbstractItemModel* rows = testsupport::find<ui::SheetView>(&dlg, "SprdKikaku")->model();
        EXPECT_EQ(rows->headerData(0, Qt::Vertical).toString().trimmed(), QString());
        EXPECT_EQ(rows->headerData(1, Qt::Vertical).toString(), QStringLiteral("1"));
    }
    {
        DlgSuuryouSakukoukeiList dlg(catalog, 1, 8, -1, 0, QString(), QString());
        EXPECT_FALSE(testsupport::find<ui::NumberBox>(&dlg, "imNFai")->value());
    }
    struct Case {
        const char* typed;
        int32_t taken;
    };
    for (const Case c : {Case{"122.5", 122}, Case{"123.5", 124}, Case{"90", 90}}) {
        int32_t fai = 0;
        testsupport::ModalAnswer answer([&c](QWidget* d) {
            testsupport::enter(d, "imNFai", QLatin1String(c.typed));
            testsupport::click(d, "OKButton");
        });
        EXPECT_TRUE(DlgSuuryouSakukoukeiList::ShowForm(catalog, 1, 8, -1, 0, QString(), QString(), fai));
        EXPECT_EQ(fai, c.taken) << c.typed;
    }
}

TEST_F(SuuryouPickList, AnUnreadableCatalogueShowsOneMessageAndNoRows)
{
    QFile::remove(folder() + QStringLiteral("dbTENDON.mdb"));
    QFile bad(folder() + QStringLiteral("dbTENDON.mdb"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a database");
    bad.close();
    quantity::QuantityCatalog catalog(folder());
    DlgSuuryouYotyouList a(catalog, 1, 8, -1, 1, QString(), QString());
    DlgSuuryouSakukoukeiList b(catalog, 1, 8, -1, 1, QString(), QString());
    EXPECT_EQ(a.sheet().rowCount(), 0);
    EXPECT_EQ(b.sheet().rowCount(), 1); // the marker row alone
    EXPECT_EQ(boxes.messages().size(), 1);
}
