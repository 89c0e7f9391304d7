// The quantity take-off as a new user walks it: "アンカー工計算", "計算", the
// quantity choice on the result form, the soil classes, then the conditions
// window with one anchor type per stage: the material changed through the
// cascade, a diameter taken from "参考値", counts typed, two types merged,
// the types named in bulk, "計算書作成" showing the result window, OK; the
// project saved and opened again holds the same conditions. The main
// window's quantity button opens the same window, and "キャンセル" after
// edits leaves the project as it was.

#include "main/tests/forms/anchorcalc_support.h"
#include "main/tests/forms/whenmodal.h"

#include "main/app/frmmainmenu.h"
#include "main/app/gaisanhost.h"
#include "main/app/program.h"
#include "main/app/quantityhost.h"
#include "main/glue/gluestate.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/project/projectfile.h"

#include "platform/ipc/mailslot.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "testsupport/patience.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

using namespace tervan;
using namespace tervan::anchorcalctest;

namespace {

// The anchor-work commands as the program runs them into the quantity
// take-off, with the design's anchor cost rows given here: three stages of
// 10.0, 10.0 and 12.0 m anchor length (the anchor library's result form is
// scripted, so it leaves no rows of its own).
class QtyDesignHost : public anchorcalc::AnchorCommandHost {
public:
    QtyDesignHost()
    {
        design.TDCODENUM = 1;
        design.TDMECODENUM = 1;
        design.TDSTCODE = 1;
        design.Int_Stdd2 = 3;
        design.Sgl_Td[1] = 412.5f;
        design.Sgl_RestL = 1250;
        design.Sgl_FixL = 4.5f;
        design.Int_DigFAI = 115;
        design.Int_StepNumAnc = 3;
        anchorcalc::setAnchorCommandHost(this);
    }
    ~QtyDesignHost() override { anchorcalc::setAnchorCommandHost(nullptr); }

    int16_t CondStageCount() const override
    {
        qost::AncRows& rows = glue::state().Gaisan.gCondAnc;
        const float lengths[3][4] = {{0.4f, 3.3f, 3.3f, 3.0f}, {0.3f, 3.2f, 3.2f, 3.3f}, {0.5f, 4.0f, 4.5f, 3.0f}};
        for (int i = 1; i <= 3; ++i) {
            rows[size_t(i)].usrDigL = {};
            rows[size_t(i)].sglFrameThick = lengths[i - 1][0];
            rows[size_t(i)].usrDigL.sglLength[2] = lengths[i - 1][1]; // 粘性土
            rows[size_t(i)].usrDigL.sglLength[5] = lengths[i - 1][2]; // 礫質土
            rows[size_t(i)].usrDigL.sglLength[8] = lengths[i - 1][3]; // 軟岩
        }
        return 3;
    }
    bool ConfirmSoilClasses(int16_t rows) override { return app::ConfirmQtySoilClasses(rows); }
    bool TakeQuantityConditions(const lumo::typ_Anc&, int16_t rows, quantity::CDataSuuryouJyouken& c) override
    {
        return app::TakeQtyConditions(design, rows, c);
    }

    lumo::typ_Anc design;
};

// One stage whose 粘性土 and 砂質土 lengths (one soil class of the
// conditions) add up beyond the 999.9 m a cell of the anchor-type grid takes.
class QtyTooLongHost : public QtyDesignHost {
public:
    int16_t CondStageCount() const override
    {
        qost::typCOND_ANC& row = glue::state().Gaisan.gCondAnc[1];
        row.usrDigL = {};
        row.sglFrameThick = 0.5f;
        row.usrDigL.sglLength[2] = 600.0f;
        row.usrDigL.sglLength[3] = 600.0f;
        return 1;
    }
};

class QuantityWalk : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app::InitResources();
        app::InstallGaisanHost();
        prj::ProjectData& p = prj::project();
        apptest::completeAutoDesignSettings(p);
        completeLayout(p.gAncInf);
    }
    void TearDown() override
    {
        anchorcalc::setAnchorCommandHost(nullptr);
        setSuuryouJyoukenHost(nullptr);
        AppFixture::TearDown();
    }

    msg::ScriptedResponder boxes;
    ScriptedAnchorWindows windows;
};

void qtyChooseData(QComboBox* c, int data)
{
    const int at = c->findData(data);
    ASSERT_GE(at, 0) << c->objectName().toStdString();
    c->setCurrentIndex(at);
}

} // namespace

TEST_F(QuantityWalk, FromTheAnchorCalculationToSavedConditions)
{
    QtyDesignHost design;
    app::frmMainMenu w;
    w.show();
    int stages = 0;
    quantity::CDataSuuryouJyouken accepted;

    // The soil classes: 崩積土 into 玉石混り土.
    apptest::WhenModal soils("DlgSuuryouDoshitsu", [](QWidget* dlg) {
        testsupport::find<QComboBox>(dlg, "CmbDoshitsu_3")->setCurrentIndex(2);
        testsupport::click(dlg, "OKButton");
    });
    apptest::WhenModal diameter("DlgSuuryouSakukoukeiList", [](QWidget* dlg) {
        testsupport::clickCell(dlg, "SprdFai", 3, 1); // 135
        testsupport::click(dlg, "OKButton");
    });
    apptest::WhenModal merge("DlgSuuryouTougou", [](QWidget* dlg) { testsupport::click(dlg, "OKButton"); });
    apptest::WhenModal naming("DlgSuuryouAncName", [](QWidget* dlg) {
        testsupport::click(dlg, "OptDispType_0");
        testsupport::click(dlg, "OKButton");
    });
    apptest::WhenModal results("frmSuuryouList", [](QWidget* dlg) { dlg->close(); });
    apptest::WhenModal conditions("frmSuuryouJyouken", [&](QWidget* f) {
        auto* form = static_cast<frmSuuryouJyouken*>(f);
        grid::SheetModel& s = form->anchorGrid().sheet();
        stages = s.rowCount();
        // The material of the design, changed to "SHS永久アンカー".
        EXPECT_EQ(testsupport::find<QComboBox>(form, "CmbKouhouName")->currentText(), QStringLiteral("仮設アンカー"));
        qtyChooseData(testsupport::find<QComboBox>(form, "CmbKouhouName"), 2);
        qtyChooseData(testsupport::find<QComboBox>(form, "CmbYobina"), 2);
        testsupport::click(form, "CmdFai");
        testsupport::enter(form, "imNPlateH", "250");
        testsupport::enter(form, "imNPlateThick", "28");
        // Counts 1, 2 and 5; the first two types (10.0 m) merged.
        const int counts[3] = {1, 2, 5};
        for (int r = 1; r <= s.rowCount(); ++r)
            testsupport::typeCell(form, "SprdAnchorInf", 2, r, QString::number(counts[r - 1]));
        s.setActiveCell(1, 1);
        s.setSelection({1, 1, 14, 2});
        testsupport::click(form, "Command6");
        testsupport::click(form, "CmbSetAncName");
        testsupport::click(form, "CmdMakeSuuryouList");
        EXPECT_TRUE(form->IsAccepted());
        testsupport::click(form, "CmdOK");
    });

    // "アンカー工計算": "計算", and the result form asks for the quantity take-off.
    windows.script = {{3, 1}};
    apptest::WhenModal calc("frmAnchorCalc", [](QWidget* dlg) { testsupport::click(dlg, "cmdButton_2"); });
    ASSERT_TRUE(testsupport::click(&w, "cmdAnchor_2"));
    EXPECT_TRUE(calc.done());
    EXPECT_TRUE(soils.done());
    ASSERT_TRUE(conditions.done()) << "the conditions window did not open";
    EXPECT_TRUE(diameter.done());
    EXPECT_TRUE(merge.done());
    EXPECT_TRUE(naming.done());
    EXPECT_TRUE(results.done());
    for (const msg::Message& m : boxes.messages())
        ADD_FAILURE() << "message: " << m.text.toStdString();

    prj::ProjectData& p = prj::project();
    EXPECT_EQ(p.gQtySoilClass[4], 3);
    const quantity::CDataSuuryouJyouken& q = p.gSuuryouJyouken;
    EXPECT_EQ(q.KouhouIndex, 2);
    EXPECT_EQ(q.YobinaIndex, 2);
    EXPECT_EQ(q.Fai, 135.0);
    EXPECT_EQ(stages, 3);
    ASSERT_EQ(q.AnctyouList->count(), 2);
    const quantity::CDataAncTyouItem& merged = *q.AnctyouList->item(1);
    EXPECT_EQ(merged.AncHonsuu, 3);
    EXPECT_EQ(merged.HanPlateAtusa, 0.3);
    EXPECT_EQ(merged.SakukouList()[0], 3.3);
    EXPECT_EQ(merged.SakukouList()[1], 3.2);
    EXPECT_EQ(merged.SakukouList()[2], vb::UnsetDouble);
    EXPECT_EQ(merged.SakukouList()[3], 3.2);
    EXPECT_EQ(merged.AncName, QStringLiteral("10.0m タイプ"));
    EXPECT_EQ(q.AnctyouList->item(2)->AncName, QStringLiteral("12.0m タイプ"));
    EXPECT_EQ(q.AnctyouList->item(2)->AncHonsuu, 5);
    EXPECT_EQ(q.InputType, 0);
    EXPECT_EQ(q.IchiranHeaderType, 0);

    // Saved and opened again: the same conditions.
    accepted = q;
    const QString path = file(QStringLiteral("quantity.anc"));
    ASSERT_EQ(prj::SaveAncFile(path, p), 0);
    prj::project() = prj::ProjectData();
    ASSERT_EQ(prj::Load_AncFile(path, prj::project()), -1);
    EXPECT_TRUE(prj::project().gSuuryouJyouken == accepted);

    // The main window's quantity button opens the same window; "キャンセル"
    // after edits leaves the project as it was.
    apptest::WhenModal again("frmSuuryouJyouken", [&accepted](QWidget* form) {
        EXPECT_EQ(static_cast<frmSuuryouJyouken*>(form)->anchorGrid().sheet().rowCount(), accepted.AnctyouList->count());
        testsupport::enter(form, "imNTd", "999");
        testsupport::click(form, "CmdNew");
        testsupport::click(form, "CmdCancel");
    });
    ASSERT_TRUE(testsupport::click(&w, "cmdSuuryouList"));
    EXPECT_TRUE(again.done());
    EXPECT_TRUE(prj::project().gSuuryouJyouken == accepted);
}

// Drilling lengths that add up beyond what the conditions' grid takes are
// refused on the way into the conditions, naming the cell and its range; the
// conditions window does not open and the project's conditions stay.
TEST_F(QuantityWalk, LengthsAddingUpBeyondTheGridAreRefusedOnTheWayIn)
{
    QtyTooLongHost design;
    app::frmMainMenu w;
    w.show();
    prj::ProjectData& p = prj::project();
    prj::SetDefaultQtySoilClasses(p.gQtySoilClass);
    ASSERT_EQ(p.gQtySoilClass[2], p.gQtySoilClass[3]);
    const quantity::CDataSuuryouJyouken before = p.gSuuryouJyouken;

    apptest::WhenModal soils("DlgSuuryouDoshitsu", [](QWidget* dlg) { testsupport::click(dlg, "OKButton"); });
    apptest::WhenModal conditions("frmSuuryouJyouken", [](QWidget* f) { testsupport::click(f, "CmdCancel"); });
    // The quantity choice, then the result form shown again and left.
    windows.script = {{3, 1}, {2, 1}};
    apptest::WhenModal calc("frmAnchorCalc", [](QWidget* dlg) {
        testsupport::click(dlg, "cmdButton_2");
        dlg->close(); // the calculation window stays open after the result form
    });
    ASSERT_TRUE(testsupport::click(&w, "cmdAnchor_2"));
    EXPECT_TRUE(soils.done());
    EXPECT_FALSE(conditions.done()) << "the conditions window opened with a length its grid refuses";
    ASSERT_EQ(boxes.messages().size(), 1);
    const QString text = boxes.messages().front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("数量計算の条件 アンカータイプ 粘性土・砂質土（1 行目）"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("の値 1200 が"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0.0～999.9"))) << text.toStdString();
    EXPECT_TRUE(p.gSuuryouJyouken == before);
}

// The terrain product hands over quantities whose material names the
// catalogue does not know: the lists show nothing chosen, and the user picks
// 鋼材種別, 工法名, 規格名 and 呼び名. After "計算書作成" and "キャンセル", and
// after OK, the window opened again from the main window shows those picks.
TEST_F(QuantityWalk, MaterialPickedAfterAHandOverOfUnknownNamesStays)
{
    QTemporaryDir runtime;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    struct Restore {
        QByteArray old;
        ~Restore() { qputenv("XDG_RUNTIME_DIR", old); }
    } restore{oldRuntime};

    const QString xml = runtime.filePath(QStringLiteral("qx5.xml"));
    {
        QFile f(xml);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<MORVA5><ANCINFO><YOTYOU>1.5</YOTYOU>"
                               "<ANCTAITYOU>4.5</ANCTAITYOU><KAJYUU>412.5</KAJYUU><SAKUKOUKEI>115</SAKUKOUKEI>"
                               "<KOUZAI>どこにもない鋼材</KOUZAI><KOUHOU>どこにもない工法</KOUHOU><KIKAKU>規格X</KIKAKU>"
                               "<YOBINA>呼び名X</YOBINA></ANCINFO><SURYOU_LIST><ANCTYPE>T1</ANCTYPE><ANCNUM>4</ANCNUM>"
                               "<HANRYOKUATUSA>0.3</HANRYOKUATUSA><NENSEIDO_SASHITUDO>6.5</NENSEIDO_SASHITUDO>"
                               "<REKISHITUDO>3</REKISHITUDO><TAMAISHI/><NANGAN/><KOUGAN/></SURYOU_LIST></MORVA5>")
                    .toUtf8());
    }
    app::frmMainMenu w;
    w.show();
    QtyDesignHost design;

    // What the four lists show: the codes of their chosen entries.
    const auto chosen = [](QWidget* form) {
        QList<int> codes;
        for (const char* name : {"CmbKouzai", "CmbKouhouName", "CmbKikaku", "CmbYobina"}) {
            auto* c = testsupport::find<QComboBox>(form, QLatin1String(name));
            codes << (c->currentIndex() < 0 ? -1 : c->currentData().toInt());
        }
        return codes;
    };
    QList<int> picked, shownBefore;
    apptest::WhenModal results("frmSuuryouList", [](QWidget* dlg) { dlg->close(); });
    apptest::WhenModal first("frmSuuryouJyouken", [&](QWidget* f) {
        auto* form = static_cast<frmSuuryouJyouken*>(f);
        ASSERT_TRUE(testsupport::waitUntil([form] { return form->IsSlotOpen(); }));
        const QByteArray m = ipc::EncodeMailslotMessage(QStringLiteral("MORVA5"), xml);
        ASSERT_TRUE(ipc::clsMailslot::SendData(ipc::MailslotName(), m, int32_t(m.size())));
        ASSERT_TRUE(testsupport::waitUntil([form] { return form->EditJyouken().Td == 412.5f; }));
        shownBefore = chosen(form);
        qtyChooseData(testsupport::find<QComboBox>(form, "CmbKouzai"), 1);
        qtyChooseData(testsupport::find<QComboBox>(form, "CmbKouhouName"), 1);
        if (testsupport::find<QComboBox>(form, "CmbKikaku")->isEnabled())
            qtyChooseData(testsupport::find<QComboBox>(form, "CmbKikaku"), 1);
        qtyChooseData(testsupport::find<QComboBox>(form, "CmbYobina"), 2);
        picked = chosen(form);
        testsupport::enter(form, "imNPlateH", "250");
        testsupport::enter(form, "imNPlateThick", "28");
        testsupport::enter(form, "imNIsetu", "2");
        testsupport::enter(form, "imNAshiba", "10");
        for (const char* list : {"CmbSakukouType", "CmbKumitate", "CmbTeityaku"})
            testsupport::find<QComboBox>(form, QLatin1String(list))->setCurrentIndex(0);
        testsupport::click(form, "CmdMakeSuuryouList");
        EXPECT_TRUE(form->IsAccepted());
        testsupport::click(form, "CmdCancel");
    });
    ASSERT_TRUE(testsupport::click(&w, "cmdSuuryouList"));
    ASSERT_TRUE(first.done());
    EXPECT_TRUE(results.done()) << "the sheets were built";
    EXPECT_EQ(shownBefore, (QList<int>{-1, -1, -1, -1})) << "names the catalogue lacks choose nothing";
    ASSERT_EQ(picked.size(), 4);
    EXPECT_NE(picked[0], -1);
    EXPECT_NE(picked[3], -1);

    // Opened again after "計算書作成" and "キャンセル"; then OK, and opened once more.
    for (const char* end : {"CmdOK", "CmdCancel"}) {
        QList<int> shown;
        apptest::WhenModal again("frmSuuryouJyouken", [&](QWidget* form) {
            shown = chosen(form);
            testsupport::click(form, QLatin1String(end));
        });
        ASSERT_TRUE(testsupport::click(&w, "cmdSuuryouList"));
        ASSERT_TRUE(again.done());
        EXPECT_EQ(shown, picked) << end;
    }
    for (const msg::Message& m : boxes.messages())
        ADD_FAILURE() << "message: " << m.text.toStdString();
}
