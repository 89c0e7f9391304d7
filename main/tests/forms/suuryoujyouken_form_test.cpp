// The quantity conditions window on a copy of the delivered catalogues: what
// OK, "キャンセル", "全削除" and the close box hand back, emptied and refused
// values, the 100-type limit, the material cascade with its method frames,
// the three pick lists, the context menu and the support page.

#include "main/forms/frmsuuryoujyouken.h"
#include "main/quantity/anctypegrid.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/drivers.h"
#include "testsupport/explanationlook.h"
#include "ui/numberbox.h"
#include "ui/shellopen.h"
#include "ui/sheetview.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervan;
using quantity::CDataSuuryouJyouken;

namespace {

class SuuryouForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("AnchorData/Default"), QStringLiteral("AnchorData/AncDB01")));
        paths::setProgramFolderForTests(tree.root().chopped(1));
    }
    void TearDown() override { paths::setProgramFolderForTests(QString()); }

    testsupport::DataTree tree;
    msg::ScriptedResponder boxes;
};

// PC steel strand, "KTB・引張型SCアンカー" (one standard), SC15.2-3, with
// loads, lengths and three anchor types of 10.5 m anchor length.
CDataSuuryouJyouken qtyConditions()
{
    CDataSuuryouJyouken q;
    q.KouzaiIndex = 1;
    q.KouhouIndex = 8;
    q.YobinaIndex = 2;
    q.Td = 412.5f;
    q.yotyou = 1.25;
    q.La = 4.5;
    q.Fai = 135;
    q.Sakukoutype = 0;
    q.KumitateType = 1;
    q.TeityakuMethodType = 0;
    for (int i = 0; i < 3; ++i) {
        auto t = q.AnctyouList->AddNew();
        t->AncName = QStringLiteral("T%1").arg(i + 1);
        t->AncHonsuu = int16_t(3 + i);
        t->HanPlateAtusa = 0.5;
        t->setSakukouList({4.0, 6.0, vb::UnsetDouble, vb::UnsetDouble, vb::UnsetDouble});
        t->Bikou = QStringLiteral("備考%1").arg(i + 1);
    }
    return q;
}

ui::NumberBox* qtyBox(QWidget* w, const char* name) { return testsupport::find<ui::NumberBox>(w, QLatin1String(name)); }
QComboBox* qtyCombo(QWidget* w, const char* name) { return testsupport::find<QComboBox>(w, QLatin1String(name)); }

void qtyChoose(QComboBox* c, int data)
{
    const int at = c->findData(data);
    ASSERT_GE(at, 0) << c->objectName().toStdString() << " has no " << data;
    c->setCurrentIndex(at);
}

} // namespace

TEST_F(SuuryouForm, ShowsTheConditionsWithTheMaterialChosenByCode)
{
    frmSuuryouJyouken w(qtyConditions());
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("数量計算の条件"));
    EXPECT_EQ(qtyCombo(&w, "CmbKouzai")->currentText(), QStringLiteral("PC鋼線より線"));
    EXPECT_EQ(qtyCombo(&w, "CmbKouhouName")->currentText(), QStringLiteral("KTB・引張型SCアンカー"));
    EXPECT_FALSE(qtyCombo(&w, "CmbKikaku")->isEnabled());
    EXPECT_EQ(qtyCombo(&w, "CmbYobina")->currentText(), QStringLiteral("SC15.2-3"));
    EXPECT_EQ(qtyBox(&w, "imNTd")->value(), 412.5);
    EXPECT_EQ(qtyBox(&w, "imNYotyou")->text(), QStringLiteral("1.250"));
    EXPECT_EQ(qtyCombo(&w, "CmbKumitate")->currentText(), QStringLiteral("工場組立加工"));
    // The KTB method shows the reaction-structure kind and nothing else.
    EXPECT_TRUE(testsupport::find<QWidget>(&w, "FrameKTB")->isVisible());
    EXPECT_FALSE(testsupport::find<QWidget>(&w, "FrameSSL")->isVisible());
    const grid::SheetModel& s = w.anchorGrid().sheet();
    ASSERT_EQ(s.rowCount(), 3);
    EXPECT_EQ(s.text(1, 2), QStringLiteral("T2"));
    EXPECT_EQ(s.number(4, 1), 10.5);
    EXPECT_EQ(s.text(3, 1), QStringLiteral("11.75"));
    EXPECT_EQ(testsupport::find<QLabel>(&w, "LblSouHonsuu")->text(), QStringLiteral("12"));
    // The grid shows whole rows below its heading, none cut at the bottom.
    auto* grid = testsupport::find<ui::SheetView>(&w, "SprdAnchorInf");
    const int rowHeight = grid->cellRect(1, 2).top() - grid->cellRect(1, 1).top();
    ASSERT_GT(rowHeight, 0);
    EXPECT_GE(grid->viewport()->height(), 2 * rowHeight);
    EXPECT_EQ(grid->viewport()->height() % rowHeight, 0) << grid->viewport()->height() << " / " << rowHeight;
    int explanations = 0;
    EXPECT_EQ(testsupport::explanationButtonsOutOfLook(w, &explanations), QStringList());
    EXPECT_EQ(explanations, 3);
}

TEST_F(SuuryouForm, OnlyAnAcceptedEditReachesTheCaller)
{
    struct Case {
        const char* name;
        bool allClear;
        const char* end; // "CmdOK", "CmdCancel" or "close"
        bool handedBack;
    };
    const Case cases[] = {
        {"ok", false, "CmdOK", true},
        {"cancel", false, "CmdCancel", false},
        {"close box", false, "close", false},
        {"all clear, cancel", true, "CmdCancel", false},
        {"all clear, ok", true, "CmdOK", true},
    };
    for (const Case& c : cases) {
        CDataSuuryouJyouken q = qtyConditions();
        q.PrintSoukatu = false;
        q.IchiranHeaderType = 0;
        const CDataSuuryouJyouken before = q;
        if (c.allClear)
            boxes.queue(msg::vbYes);
        testsupport::ModalAnswer answer([&c](QWidget* w) {
            testsupport::enter(w, "imNTd", "500");
            if (c.allClear)
                testsupport::click(w, "CmdAllClear");
            if (QLatin1String(c.end) == QLatin1String("close"))
                w->close();
            else
                testsupport::click(w, QLatin1String(c.end));
        });
        frmSuuryouJyouken::ShowForm(q);
        ASSERT_TRUE(answer.answered()) << c.name;
        if (!c.handedBack) {
            EXPECT_TRUE(q == before) << c.name;
            continue;
        }
        if (c.allClear) {
            // The cleared conditions with the load typed after... before the
            // clear: the clear empties it again; one empty anchor type.
            EXPECT_EQ(q.Td, vb::UnsetSingle) << c.name;
            EXPECT_EQ(q.KouzaiIndex, -1);
            ASSERT_EQ(q.AnctyouList->count(), 1);
            const auto& t = *q.AnctyouList->item(1);
            EXPECT_TRUE(t.AncName.isEmpty());
            EXPECT_EQ(t.AncHonsuu, vb::UnsetInteger);
            EXPECT_EQ(t.HanPlateAtusa, vb::UnsetDouble);
            for (double v : t.SakukouList())
                EXPECT_EQ(v, vb::UnsetDouble);
            EXPECT_TRUE(q.PrintSoukatu);
            EXPECT_EQ(q.IchiranHeaderType, 1);
        } else {
            EXPECT_EQ(q.Td, 500.0f) << c.name;
            EXPECT_EQ(q.KouhouIndex, 8);
            EXPECT_EQ(q.YobinaIndex, 2);
            ASSERT_EQ(q.AnctyouList->count(), 3);
            EXPECT_EQ(q.AnctyouList->item(3)->AncHonsuu, 5);
            EXPECT_EQ(q.AnctyouList->item(3)->SakukouList()[1], 6.0);
            // The output choices come back as they were carried.
            EXPECT_FALSE(q.PrintSoukatu);
            EXPECT_EQ(q.IchiranHeaderType, 0);
        }
    }
    EXPECT_EQ(boxes.messages().size(), 2);
    EXPECT_EQ(boxes.messages().value(0).text, QStringLiteral("数量計算の条件を全て削除しますか？"));
}

TEST_F(SuuryouForm, EmptiedBoxesAndCellsGoBackAsTheirMarkersAndRangesRefuse)
{
    CDataSuuryouJyouken q = qtyConditions();
    q.SSLExtention = 4;
    q.LossRitu = 0.2f;
    frmSuuryouJyouken w(q);
    w.show();
    for (const char* name : {"imNTd", "imNYotyou", "imNExtenshion", "imNLoss"})
        ASSERT_TRUE(testsupport::pressKey(&w, QLatin1String(name), Qt::Key_Delete)) << name;
    // No box takes a negative value: the minus is refused as it is typed.
    testsupport::enter(&w, "imNLa", "-3");
    EXPECT_EQ(qtyBox(&w, "imNLa")->value(), 3.0);
    // Cells refuse values outside their ranges; an emptied cell is unset.
    testsupport::typeCell(&w, "SprdAnchorInf", 2, 1, "1000");
    testsupport::typeCell(&w, "SprdAnchorInf", 6, 1, "12");
    testsupport::clickCell(&w, "SprdAnchorInf", 8, 2);
    testsupport::pressKey(&w, "SprdAnchorInf", Qt::Key_Delete);
    EXPECT_EQ(w.anchorGrid().sheet().text(2, 1), QStringLiteral("3"));

    CDataSuuryouJyouken out;
    w.SetDataFromForm(out);
    EXPECT_EQ(out.Td, vb::UnsetSingle);
    EXPECT_EQ(out.yotyou, vb::UnsetDouble);
    EXPECT_EQ(out.SSLExtention, vb::UnsetInteger);
    EXPECT_EQ(out.LossRitu, vb::UnsetSingle);
    EXPECT_EQ(out.La, 3.0);
    EXPECT_EQ(out.AnctyouList->item(1)->AncHonsuu, 3);
    EXPECT_EQ(out.AnctyouList->item(1)->HanPlateAtusa, 0.5);
    EXPECT_EQ(out.AnctyouList->item(2)->SakukouList()[0], vb::UnsetDouble);
    // Without allowance and loss rate the derived columns empty.
    EXPECT_TRUE(w.anchorGrid().sheet().text(3, 1).isEmpty());
    EXPECT_TRUE(w.anchorGrid().sheet().text(13, 1).isEmpty());
}

// The boring-machine moves of the whole work are a Single kept with two
// decimals: "0.07" typed into the box is 0.07 moves, handed back and shown
// again as such, never 7 (the point dropped) nor 0.
TEST_F(SuuryouForm, MachineMovesKeepTheDecimalsTyped)
{
    CDataSuuryouJyouken q = qtyConditions();
    q.IsIsetu = true;
    frmSuuryouJyouken w(q);
    w.show();
    ASSERT_TRUE(testsupport::enter(&w, "imNIsetu", "0.07"));
    ASSERT_TRUE(qtyBox(&w, "imNIsetu")->value().has_value());
    EXPECT_DOUBLE_EQ(*qtyBox(&w, "imNIsetu")->value(), 0.07);
    CDataSuuryouJyouken out;
    w.SetDataFromForm(out);
    EXPECT_FLOAT_EQ(out.Isetu, 0.07f);

    frmSuuryouJyouken again(out);
    again.show();
    EXPECT_EQ(qtyBox(&again, "imNIsetu")->text(), QStringLiteral("0.07"));
    CDataSuuryouJyouken back;
    again.SetDataFromForm(back);
    EXPECT_FLOAT_EQ(back.Isetu, 0.07f);
}

// The anchor-type names and remarks go into the CP932 project file: what
// the code page lacks is refused as it is typed, with the column, row and
// character named; a text past the column's length is refused, the length
// named; a valid text stays as typed.
TEST_F(SuuryouForm, NamesAndRemarksKeepOnlyWhatTheFileHolds)
{
    const struct {
        int col;
        QString typed;
        QString kept;    // empty with a refusal: the cell keeps what it held
        QString refused; // the item and characters a refusal names
    } cases[] = {
        {1, QStringLiteral("T😀2"), QString(), QStringLiteral("呼び名|文字「😀」")},
        {14, QStringLiteral("♥備考Ⅻ"), QString(), QStringLiteral("備考|文字「♥Ⅻ」")},
        {1, QString(31, u'名'), QString(), QStringLiteral("呼び名|30 文字まで入力できます。")},
        {14, QString(61, u'x'), QString(), QStringLiteral("備考|60 文字まで入力できます。")},
        {14, QString(60, u'x'), QString(60, u'x'), QString()},
        {1, QStringLiteral("①型～"), QStringLiteral("①型～"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        boxes.clear();
        frmSuuryouJyouken w(qtyConditions());
        w.show();
        const QString before = w.anchorGrid().sheet().text(c.col, 2);
        ASSERT_TRUE(testsupport::typeCell(&w, "SprdAnchorInf", c.col, 2, c.typed));
        const QString kept = c.refused.isEmpty() ? c.kept : before;
        EXPECT_EQ(w.anchorGrid().sheet().text(c.col, 2), kept);
        if (c.refused.isEmpty()) {
            EXPECT_TRUE(boxes.messages().isEmpty());
        } else {
            // Refused whole as typed, naming the item and the characters.
            ASSERT_EQ(boxes.messages().size(), 1);
            const QStringList words = c.refused.split(QLatin1Char('|'));
            EXPECT_TRUE(boxes.messages()[0].text.contains(words[0])) << boxes.messages()[0].text.toStdString();
            EXPECT_TRUE(boxes.messages()[0].text.contains(words[1]))
                << boxes.messages()[0].text.toStdString();
        }
        CDataSuuryouJyouken out;
        w.SetDataFromForm(out);
        EXPECT_EQ(c.col == 1 ? out.AnctyouList->item(2)->AncName : out.AnctyouList->item(2)->Bikou, kept);
    }
}

// A remark pasted onto its cell takes no more than the 60 characters the
// file keeps: a longer one is refused with the cell and the length named,
// and the cell, the conditions handed back and the saved remark keep what
// they held; 60 characters are taken whole.
TEST_F(SuuryouForm, ARemarkPastedPastItsLengthIsRefusedNamed)
{
    frmSuuryouJyouken w(qtyConditions());
    w.show();
    auto* grid = testsupport::find<ui::SheetView>(&w, "SprdAnchorInf");
    ASSERT_TRUE(testsupport::clickCell(&w, "SprdAnchorInf", 14, 2));
    EXPECT_FALSE(grid->pasteText(QString(40000, u'長')));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("備考")));
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("60 文字まで入力できます。")))
        << boxes.messages()[0].text.toStdString();
    EXPECT_EQ(w.anchorGrid().sheet().text(14, 2), QStringLiteral("備考2"));

    boxes.clear();
    EXPECT_TRUE(grid->pasteText(QString(60, u'長')));
    EXPECT_TRUE(boxes.messages().isEmpty());
    CDataSuuryouJyouken out;
    w.SetDataFromForm(out);
    EXPECT_EQ(out.AnctyouList->item(2)->Bikou, QString(60, u'長'));
}

TEST_F(SuuryouForm, AHundredAndFirstTypeIsRefused)
{
    CDataSuuryouJyouken q;
    for (int i = 0; i < 100; ++i)
        q.AnctyouList->AddNew()->AncHonsuu = 999;
    frmSuuryouJyouken w(q);
    w.show();
    // 100 × 999 anchors do not fit 16 bits; the total shows them all.
    EXPECT_EQ(testsupport::find<QLabel>(&w, "LblSouHonsuu")->text(), QStringLiteral("99900"));
    for (const char* name : {"CmdNew", "CmdAdd"}) {
        boxes.clear();
        ASSERT_TRUE(testsupport::click(&w, QLatin1String(name)));
        ASSERT_EQ(boxes.messages().size(), 1) << name;
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("アンカータイプ数は、100までです。"));
        EXPECT_EQ(w.anchorGrid().sheet().rowCount(), 100);
    }
}

TEST_F(SuuryouForm, TheCascadeShowsTheMethodFramesAndThePlateRule)
{
    frmSuuryouJyouken w(qtyConditions());
    w.show();
    QWidget* ssl = testsupport::find<QWidget>(&w, "FrameSSL");
    QWidget* kusabi = testsupport::find<QWidget>(&w, "FrameKusabi");
    // Method 19 shows the extension kits and the restraint length, one below
    // the other, both enterable.
    qtyChoose(qtyCombo(&w, "CmbKouhouName"), 19);
    EXPECT_TRUE(ssl->isVisible());
    EXPECT_TRUE(kusabi->isVisible());
    EXPECT_FALSE(ssl->geometry().intersects(kusabi->geometry()));
    EXPECT_FALSE(testsupport::find<QWidget>(&w, "FrameKTB")->isVisible());
    EXPECT_TRUE(qtyCombo(&w, "CmbYobina")->count() > 0);
    testsupport::enter(&w, "imNKusabiKousokugu", "0.35");
    testsupport::enter(&w, "imNExtenshion", "2");
    CDataSuuryouJyouken out;
    w.SetDataFromForm(out);
    EXPECT_EQ(out.KusabiKousokugutyou, 0.35);
    EXPECT_EQ(out.SSLExtention, 2);

    // The KTB method with a PC frame asks no plate.
    qtyChoose(qtyCombo(&w, "CmbKouhouName"), 6);
    EXPECT_TRUE(testsupport::find<QWidget>(&w, "FrameKTB")->isVisible());
    EXPECT_TRUE(qtyCombo(&w, "CmbKikaku")->isEnabled());
    qtyCombo(&w, "CmbHanryokuType")->setCurrentIndex(0);
    EXPECT_FALSE(qtyBox(&w, "imNPlateH")->isEnabled());
    EXPECT_FALSE(testsupport::find<QPushButton>(&w, "CmdSankou")->isEnabled());
    qtyCombo(&w, "CmbHanryokuType")->setCurrentIndex(2);
    EXPECT_TRUE(qtyBox(&w, "imNPlateH")->isEnabled());

    // Another steel kind empties the lists below and hides every frame.
    qtyChoose(qtyCombo(&w, "CmbKouzai"), 2);
    EXPECT_EQ(qtyCombo(&w, "CmbKikaku")->count(), 0);
    EXPECT_EQ(qtyCombo(&w, "CmbYobina")->count(), 0);
    EXPECT_FALSE(testsupport::find<QWidget>(&w, "FrameKTB")->isVisible());
    EXPECT_TRUE(testsupport::find<QLabel>(&w, "LblBousyoku")->text().isEmpty());
}

TEST_F(SuuryouForm, PickListsAskForTheMaterialFirst)
{
    CDataSuuryouJyouken q = qtyConditions();
    q.KouhouIndex = -1;
    frmSuuryouJyouken w(q);
    w.show();
    for (const char* name : {"CmdYotyou", "CmdFai", "CmdSankou"}) {
        boxes.clear();
        ASSERT_TRUE(testsupport::click(&w, QLatin1String(name)));
        ASSERT_EQ(boxes.messages().size(), 1) << name;
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("アンカー材料を選択してから、参照して下さい。"));
    }
}

TEST_F(SuuryouForm, PickListsPutTheTakenValueIntoTheirBoxes)
{
    frmSuuryouJyouken w(qtyConditions());
    w.show();
    const grid::SheetModel& s = w.anchorGrid().sheet();

    // The allowance of the chosen nominal name (row 3 starts active): 1200 mm.
    testsupport::ModalAnswer allowance([](QWidget* dlg) {
        EXPECT_EQ(testsupport::find<QLabel>(dlg, "LblKouhou")->text(), QStringLiteral("工法名　：　KTB・引張型SCアンカー"));
        testsupport::click(dlg, "OKButton");
    });
    ASSERT_TRUE(testsupport::click(&w, "CmdYotyou"));
    EXPECT_TRUE(allowance.answered());
    EXPECT_EQ(qtyBox(&w, "imNYotyou")->value(), 1.2);
    EXPECT_EQ(s.text(3, 1), QStringLiteral("11.7"));

    // The reference diameter 115 clicked, then taken.
    testsupport::ModalAnswer diameter([](QWidget* dlg) {
        testsupport::clickCell(dlg, "SprdFai", 2, 1);
        EXPECT_EQ(testsupport::find<ui::NumberBox>(dlg, "imNFai")->value(), 115.0);
        // The marker row's "1" is no diameter: the box keeps 115.
        testsupport::clickCell(dlg, "SprdKikaku", 2, 1);
        EXPECT_EQ(testsupport::find<ui::NumberBox>(dlg, "imNFai")->value(), 115.0);
        testsupport::click(dlg, "OKButton");
    });
    ASSERT_TRUE(testsupport::click(&w, "CmdFai"));
    EXPECT_TRUE(diameter.answered());
    EXPECT_EQ(qtyBox(&w, "imNSakukoukei")->value(), 115.0);

    // The second plate type of the first nominal name: 180 mm and 28 mm.
    testsupport::ModalAnswer plate([](QWidget* dlg) {
        QComboBox* type = testsupport::find<QComboBox>(dlg, "CmbPlateType");
        EXPECT_EQ(type->count(), 2);
        type->setCurrentIndex(1);
        emit type->activated(1);
        testsupport::clickCell(dlg, "SprdKikaku", 1, 1);
        testsupport::click(dlg, "OKButton");
    });
    ASSERT_TRUE(testsupport::click(&w, "CmdSankou"));
    EXPECT_TRUE(plate.answered());
    EXPECT_EQ(qtyBox(&w, "imNPlateH")->value(), 180.0);
    EXPECT_EQ(qtyBox(&w, "imNPlateThick")->value(), 28.0);

    // "キャンセル" changes nothing.
    testsupport::ModalAnswer cancelled([](QWidget* dlg) { testsupport::click(dlg, "CancelButton"); });
    ASSERT_TRUE(testsupport::click(&w, "CmdYotyou"));
    EXPECT_TRUE(cancelled.answered());
    EXPECT_EQ(qtyBox(&w, "imNYotyou")->value(), 1.2);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(SuuryouForm, TheContextMenuFollowsTheSelectedRows)
{
    frmSuuryouJyouken w(qtyConditions());
    w.show();
    grid::SheetModel& s = w.anchorGrid().sheet();
    s.setSelection({1, 1, 4, 3});
    QMenu* menu = w.preparePopup();
    const auto visible = [menu](const char* name) {
        for (QAction* a : menu->actions()) {
            if (a->objectName() == QLatin1String(name))
                return a->isVisible();
        }
        ADD_FAILURE() << name;
        return false;
    };
    EXPECT_TRUE(visible("PopupKetugou"));
    for (const char* name : {"PopupUP", "PopupDOWN", "Popupbar", "PopupAdd", "PopupInsert", "PopupDelete"})
        EXPECT_FALSE(visible(name)) << name;
    s.setActiveCell(2, 2);
    menu = w.preparePopup();
    EXPECT_FALSE(visible("PopupKetugou"));
    for (const char* name : {"PopupUP", "PopupDOWN", "Popupbar", "PopupAdd", "PopupInsert", "PopupDelete"})
        EXPECT_TRUE(visible(name)) << name;
}

TEST_F(SuuryouForm, TheSupportPageIsOnlyEverAnHttpAddress)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    frmSuuryouJyouken w(CDataSuuryouJyouken{});
    w.show();
    struct Case {
        const char* stored;
        QString opened;
    };
    const Case cases[] = {
        {"", DefaultSuuryouWebAddress},
        {"https://support.example.org/quantity", QStringLiteral("https://support.example.org/quantity")},
        {"file:///etc/passwd", DefaultSuuryouWebAddress},
        {"/usr/bin/xterm", DefaultSuuryouWebAddress},
        {"javascript:alert(1)", DefaultSuuryouWebAddress},
    };
    for (const Case& c : cases) {
        QSettings().setValue(QStringLiteral("Support/QuantityPage"), QString::fromUtf8(c.stored));
        ui::ShellOpenRecorder opened;
        ASSERT_TRUE(testsupport::click(&w, "VmFlatBtnSuuryouWeb"));
        EXPECT_EQ(opened.opened(), QStringList{c.opened}) << c.stored;
    }
    QSettings().remove(QStringLiteral("Support"));
}
