// What the user typed in "アンカー工計算" and the quantity conditions the user
// confirmed, through the commands that may replace them: a result row of the
// automatic design handed to the quantity take-off (the question before the
// pattern replaces the entered anchor values, "キャンセル" there or in the
// conditions window, also after "計算書作成"), the cost summary and range
// results of a row, a terrain file read over a shown pattern, and the
// anchor-work calculation's own quantity request.
// Each road is read back where the user reads it: the fields of
// "アンカー工計算" and the project saved and opened again.

#include "main/tests/appfixture.h"
#include "main/tests/forms/anchorcalc_support.h"
#include "main/tests/forms/whenmodal.h"

#include "anchor/entry/resultwindow.h"
#include "anchor/result/resulttable.h"
#include "anchor/forms/anchorformshost.h"

#include "main/anchorcalc/anchorcommandhost.h"
#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/gaisanhost.h"
#include "main/app/program.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmkekka.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/glue/gluestate.h"
#include "main/quantity/anctypegrid.h"
#include "platform/msg/messagebox.h"
#include "common/vb/vbformat.h"
#include "ui/sheetview.h"
#include "testsupport/drivers.h"
#include "ui/numberbox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <memory>

using namespace tervan;
using namespace tervan::app;
using quantity::CDataSuuryouJyouken;

namespace {

// The fields of "アンカー工計算" as the user reads them: a, m, α from, α to,
// pitch, θ.
using AnchorFields = std::array<QString, 6>;
const char* const Fields[] = {"imNSuiheiKankaku", "imNDan", "imNAncKeikaku_0", "imNAncKeikaku_1", "imNAncKeikaku_2",
                              "imNKoubai"};

// One quantity type of 5 anchors the user confirmed before.
CDataSuuryouJyouken confirmedConditions()
{
    CDataSuuryouJyouken q;
    q.Td = 350;
    q.yotyou = 1.5;
    q.La = 4;
    q.Fai = 135;
    quantity::CDataAncTyouItem& t = *q.AnctyouList->AddNew();
    t.AncName = QStringLiteral("確定タイプ");
    t.AncHonsuu = 5;
    t.HanPlateAtusa = 0.3;
    t.SetSakukouList(6.0, 1);
    return q;
}

// The windows of a quantity request after the design: 土質の設定 taken with
// OK, the sheets closed, and 数量計算の条件 ended as how says ("cancel",
// "sheets+cancel": 本数 typed and the sheets built first, "ok"), noting the
// name of its first type.
struct QuantityRoadAnswers {
    explicit QuantityRoadAnswers(const QString& how)
        : conditions("frmSuuryouJyouken", [this, how](QWidget* f) {
              const grid::SheetModel& s = static_cast<frmSuuryouJyouken*>(f)->anchorGrid().sheet();
              shownName = s.text(quantity::AncCol::Name, 1);
              if (how.startsWith(QStringLiteral("sheets"))) {
                  testsupport::typeCell(f, QStringLiteral("SprdAnchorInf"), quantity::AncCol::Count, 1,
                                        QStringLiteral("7"));
                  testsupport::click(f, "CmdMakeSuuryouList");
              }
              testsupport::click(f, how == QLatin1String("ok") ? "CmdOK" : "CmdCancel");
          })
    {
    }
    QString shownName;
    apptest::WhenModal soils{"DlgSuuryouDoshitsu", [](QWidget* d) { testsupport::click(d, "OKButton"); }};
    apptest::WhenModal sheets{"frmSuuryouList", [](QWidget* d) { d->close(); }};
    apptest::WhenModal conditions;
};

class AutoDesignKeepsInput : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("ZudoviRude")));
        appState().DoshituColor = section::DoshituColorDefaults;
        source = qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral("."))
                 + QStringLiteral("/tests/data/section-demo.qv13");
        demo = file(QStringLiteral("section-demo.qv13"));
        InitResources();
        InstallGaisanHost();
        // The cost library's windows, as the program installs them: the
        // lengths' list and the summary table of a row.
        qost::installCostForms();
    }
    // 自動計算 shows the section window (again) and the user closes it.
    static void reopenAndCloseSection(frmMainMenu& main)
    {
        ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
        ASSERT_NE(main.sectionWindow(), nullptr);
        ASSERT_TRUE(main.sectionWindow()->isVisible());
        main.sectionWindow()->close();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        anchorcalc::setAnchorCommandHost(nullptr);
        setSuuryouJyoukenHost(nullptr);
        qost::uninstallCostForms();
        AppFixture::TearDown();
    }

    // The demo project with the user's conditions and the anchor values typed
    // into "アンカー工計算" (closed with OK).
    void openDemoAndType(frmMainMenu& main, const AnchorFields& typed)
    {
        QFile::remove(demo);
        ASSERT_TRUE(QFile::copy(source, demo)) << source.toStdString();
        dialogs.queue(demo);
        main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
        prj::project().gSuuryouJyouken = confirmedConditions();
        apptest::WhenModal calc("frmAnchorCalc", [&typed](QWidget* dlg) {
            for (size_t i = 0; i < typed.size(); ++i)
                if (!typed[i].isEmpty())
                    testsupport::enter(dlg, QLatin1String(Fields[i]), typed[i]);
            testsupport::click(dlg, "cmdButton_1");
        });
        ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_2"));
        ASSERT_TRUE(calc.done());
    }

    // Runs the automatic design from the section window; onList works the
    // result list while it is open, beforeClosing the section window after it.
    void runDesign(frmMainMenu& main, const std::function<void(frmKekka*)>& onList,
                   const std::function<void(coordinate_INPUT*)>& beforeClosing = {})
    {
        ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
        coordinate_INPUT* w = main.sectionWindow();
        ASSERT_NE(w, nullptr);
        bool listShown = false;
        apptest::WhenModal conditions("Auto_Cal", [&](QWidget* dlg) {
            for (const auto& [box, text] : std::initializer_list<std::pair<const char*, const char*>>{
                     {"imNumber1_0", "2.50"}, {"imNumber1_1", "2.50"}, {"imNumber1_2", "0.50"},
                     {"imNumber2_0", "4"}, {"imNumber2_1", "4"}, {"imNumber2_2", "1"},
                     {"imNumber3_0", "30"}, {"imNumber3_1", "40"}, {"imNumber3_2", "5"},
                     {"imNPr", nullptr}})
                testsupport::enter(dlg, box, text ? QString::fromLatin1(text) : designForce);
            testsupport::click(dlg, "CmdCalc");
        });
        apptest::WhenModal list("frmKekka", [&](QWidget* l) {
            listShown = true;
            onList(static_cast<frmKekka*>(l));
            if (l->isVisible())
                testsupport::click(l, "CmdClose");
        });
        ASSERT_TRUE(testsupport::click(w, "VmFBFlow_2"));
        ASSERT_TRUE(conditions.done());
        ASSERT_TRUE(listShown);
        QApplication::processEvents();
        if (beforeClosing)
            beforeClosing(w);
        // The section window closes as the user leaves it (when still open).
        if (main.sectionWindow() && main.sectionWindow()->isVisible())
            main.sectionWindow()->close();
        QApplication::processEvents();
    }

    // What "アンカー工計算" shows now (closed with キャンセル).
    AnchorFields readAnchorFields(frmMainMenu& main)
    {
        AnchorFields shown;
        apptest::WhenModal calc("frmAnchorCalc", [&shown](QWidget* dlg) {
            for (size_t i = 0; i < shown.size(); ++i)
                shown[i] = testsupport::find<QLineEdit>(dlg, QLatin1String(Fields[i]))->text();
            testsupport::click(dlg, "cmdButton_0");
        });
        EXPECT_TRUE(testsupport::click(&main, "cmdAnchor_2"));
        EXPECT_TRUE(calc.done());
        return shown;
    }

    // Saves the project over its file and opens it again.
    void saveAndReopen(frmMainMenu& main)
    {
        main.findChild<QAction*>(QStringLiteral("mnuFileX_4"))->trigger();
        prj::project().gSuuryouJyouken = CDataSuuryouJyouken();
        prj::project().gAncInf = lumo::typANCINF();
        boxes.clear();
        boxes.queue(msg::vbNo); // "ファイルを開く前に保存しますか？": saved just now
        dialogs.queue(demo);
        main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
    }

    QString source;
    QString demo;
    // 必要抑止力 of the automatic design's conditions.
    QString designForce = QStringLiteral("300.0");
    msg::ScriptedResponder boxes;
    ScriptedFileDialogs dialogs;
};

const AnchorFields Typed{"2.50", "5", "20.0", "40.0", "5.0", "25.00"};

} // namespace

// How the user leaves a result row's quantity command.
enum class End { QuestionCancelled, ConditionsCancelled, CancelledAfterSheets, Accepted };

// The design anchor force the reaction design held before the automatic
// design (kN per anchor).
constexpr float EnteredReactionForce = 116.7f;

class ResultRowQuantity : public AutoDesignKeepsInput, public testing::WithParamInterface<End> {};

// Result row 3 handed to the quantity take-off, with the soil classes
// confirmed: the question names the entered values the pattern replaces,
// the reaction design's force among them. キャンセル there keeps the list open
// and changes nothing; OK there and キャンセル in the conditions window before
// any sheet was built put every value back: アンカー工計算 and the reopened
// file show what the user typed, the reaction design its force and the
// quantity conditions those the user confirmed. OK in both takes the
// pattern, and the reaction design its design force with it: the saved
// project holds one design force for the anchor design. Sheets built with
// "計算書作成" accept the conditions they were built from: a later キャンセル
// keeps them (本数 7 as typed) with the pattern, as OK does.
TEST_P(ResultRowQuantity, CancelledKeepsTheTypedAnchorValuesAndConditions)
{
    const End end = GetParam();
    frmMainMenu main;
    main.show();
    openDemoAndType(main, Typed);
    ASSERT_EQ(readAnchorFields(main), Typed);
    prj::project().gHanInf.SekkeiAnchor = EnteredReactionForce;
    prj::project().gHanInf.HoseiAnchor = EnteredReactionForce;
    boxes.clear();

    QString question;
    bool listStayed = false, conditionsShown = false, sheetsShown = false;
    apptest::WhenModal soils("DlgSuuryouDoshitsu", [](QWidget* d) { testsupport::click(d, "OKButton"); });
    apptest::WhenModal sheets("frmSuuryouList", [&sheetsShown](QWidget* d) {
        sheetsShown = true;
        d->close();
    });
    apptest::WhenModal conditions("frmSuuryouJyouken", [&](QWidget* f) {
        conditionsShown = true;
        if (end == End::CancelledAfterSheets) {
            // 本数 for every type of the proposal, one per stage.
            const int types = static_cast<frmSuuryouJyouken*>(f)->anchorGrid().sheet().rowCount();
            for (int r = 1; r <= types; ++r)
                testsupport::typeCell(f, QStringLiteral("SprdAnchorInf"), quantity::AncCol::Count, r,
                                      QStringLiteral("7"));
            testsupport::click(f, "CmdMakeSuuryouList");
        }
        testsupport::click(f, end == End::Accepted ? "CmdOK" : "CmdCancel");
    });
    QString rowForce;
    runDesign(main, [&](frmKekka* list) {
        testsupport::clickCell(list, QStringLiteral("SpreadBaseList"), 1, 3);
        rowForce = testsupport::find<ui::SheetView>(list, QStringLiteral("SpreadBaseList"))->sheet()->text(5, 3);
        boxes.queue(end == End::QuestionCancelled ? msg::vbCancel : msg::vbOK);
        testsupport::click(list, "CmdAncSuuryouList");
        for (const auto& m : boxes.messages())
            if (m.text.startsWith(QStringLiteral("アンカー設定またはアンカー工計算で入力した次の値は")))
                question = m.text;
        listStayed = list->isVisible();
    });
    ASSERT_TRUE(soils.done());
    EXPECT_TRUE(question.contains(QStringLiteral("段数 m：5 段 → 4 段"))) << question.toStdString();
    ASSERT_FALSE(rowForce.isEmpty());
    EXPECT_TRUE(question.contains(QStringLiteral("反力体設定の設計アンカー力は、選択した配置条件の値に置き換わります。\r\r"
                                                 "設計アンカー力 Td：116.7 kN/本 → ")
                                  + rowForce + QStringLiteral(" kN/本")))
        << question.toStdString();
    EXPECT_TRUE(question.endsWith(QStringLiteral("置き換えてよろしいですか？"))) << question.toStdString();
    EXPECT_EQ(listStayed, end == End::QuestionCancelled);
    EXPECT_EQ(conditionsShown, end != End::QuestionCancelled);
    EXPECT_EQ(sheetsShown, end == End::CancelledAfterSheets);

    const auto expectKept = [&](const char* where) {
        const AnchorFields shown = readAnchorFields(main);
        const float reactionForce = prj::project().gHanInf.SekkeiAnchor;
        if (end == End::Accepted || end == End::CancelledAfterSheets) {
            EXPECT_EQ(shown[1], QStringLiteral("4")) << where << ": the pattern's stages";
            EXPECT_EQ(vb::Format(reactionForce, QStringLiteral("0.0")), rowForce) << where << ": one design force";
            EXPECT_FLOAT_EQ(prj::project().gHanInf.HoseiAnchor, reactionForce) << where;
            const CDataSuuryouJyouken& q = prj::project().gSuuryouJyouken;
            EXPECT_FALSE(q == confirmedConditions()) << where;
            if (end == End::CancelledAfterSheets) {
                ASSERT_GT(q.AnctyouList->count(), 1) << where << ": one type per stage of the row";
                for (int16_t t = 1; t <= q.AnctyouList->count(); ++t)
                    EXPECT_EQ(q.AnctyouList->item(t)->AncHonsuu, 7) << where << ": the count typed before the build";
            }
        } else {
            EXPECT_EQ(shown, Typed) << where;
            EXPECT_FLOAT_EQ(reactionForce, EnteredReactionForce) << where;
            EXPECT_TRUE(prj::project().gSuuryouJyouken == confirmedConditions()) << where;
        }
    };
    expectKept("the open project");
    saveAndReopen(main);
    expectKept("the saved project");
}

INSTANTIATE_TEST_SUITE_P(AutoDesignKeepsInput, ResultRowQuantity,
                         testing::Values(End::QuestionCancelled, End::ConditionsCancelled,
                                         End::CancelledAfterSheets, End::Accepted));

// The cost summary and the range results of a row show its pattern on the
// section; closing the list and the section window asks nothing and leaves
// the values typed in アンカー工計算, in the window and in the saved file.
TEST_F(AutoDesignKeepsInput, ARowsCostAndRangeResultsLeaveTheTypedAnchorValues)
{
    const AnchorFields typed{"2.50", "", "20.0", "30.0", "10.0", "25.00"};
    frmMainMenu main;
    main.show();
    openDemoAndType(main, typed);
    const AnchorFields before = readAnchorFields(main);
    ASSERT_EQ(before[0], typed[0]);
    boxes.clear();
    apptest::WhenModal range("frmHanRept", [](QWidget* d) { d->close(); });
    // The lengths' list goes on to the summary table ("積算表示").
    apptest::WhenModal lengths("frmDigL", [](QWidget* d) { testsupport::click(d, "cmdOK"); });
    apptest::WhenModal summary("frmSoukatu", [](QWidget* d) { d->close(); });
    runDesign(main, [](frmKekka* list) {
        testsupport::clickCell(list, QStringLiteral("SpreadBaseList"), 1, 1);
        testsupport::click(list, "CmdGaisan_0");
        testsupport::click(list, "CmdHanryokutai");
    });
    EXPECT_TRUE(lengths.done());
    EXPECT_TRUE(summary.done());
    EXPECT_TRUE(range.done());
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(readAnchorFields(main), before);
    saveAndReopen(main);
    EXPECT_EQ(readAnchorFields(main), before) << "the saved project";
}

// A terrain file read through "データ互換" while the design's pattern is on
// the section: the file's site texts stay, and closing the window puts back
// the anchor values the user typed, not the pattern that was shown.
TEST_F(AutoDesignKeepsInput, ATerrainFileReadOverAShownPatternLeavesTheTypedAnchorValues)
{
    frmMainMenu main;
    main.show();
    openDemoAndType(main, Typed);
    const AnchorFields before = readAnchorFields(main);
    ASSERT_EQ(before[0], Typed[0]);
    boxes.clear();
    const QString xml = file(QStringLiteral("地形.xml"));
    // "データ互換", one of its buttons, then the file window with the path.
    const auto exchange = [&xml](coordinate_INPUT* w, const char* button) {
        // The file window that follows the exchange dialog, found among
        // the shown windows.
        bool fileAnswered = false;
        QTimer fileWindow;
        fileWindow.setInterval(10);
        QObject::connect(&fileWindow, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(top);
                if (!dialog || !dialog->isVisible())
                    continue;
                fileWindow.stop();
                fileAnswered = true;
                // Typed into the name box as a user would: selectFile() leaves
                // a focused name box as it is, and the folder's list may
                // still be loading, so the window would take no file.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(xml);
                else
                    dialog->selectFile(xml);
                static_cast<QDialog*>(dialog)->accept();
                return;
            }
        });
        testsupport::ModalAnswer choice([&](QWidget* d) {
            fileWindow.start();
            testsupport::click(d, QLatin1String(button));
        });
        ASSERT_TRUE(testsupport::click(w, "VmFBVelmoFile"));
        ASSERT_TRUE(choice.answered());
        ASSERT_TRUE(fileAnswered) << button;
    };
    runDesign(main, [](frmKekka* list) { testsupport::clickCell(list, QStringLiteral("SpreadBaseList"), 1, 1); },
              [&](coordinate_INPUT* w) {
                  ASSERT_NE(prj::project().gAncInf.sngGrade, 25.0f) << "a pattern is shown";
                  exchange(w, "CmdXML_1");
                  ASSERT_TRUE(QFile::exists(xml));
                  exchange(w, "CmdXML_0");
              });
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(readAnchorFields(main), before);
    saveAndReopen(main);
    EXPECT_EQ(readAnchorFields(main), before) << "the saved project";
}

// Any change to the reaction record while the section window is hidden
// (反力体計算, 土留め, a settings window) holds when the window is shown
// again and closed.
TEST_F(AutoDesignKeepsInput, AReactionRecordChangedWhileTheSectionWindowIsHiddenHoldsAfterItIsClosedAgain)
{
    frmMainMenu main;
    main.show();
    openDemoAndType(main, Typed);
    boxes.clear();
    reopenAndCloseSection(main);
    kovo::typHanInf& h = prj::project().gHanInf;
    ASSERT_NE(h.PNut, 61.0f);
    h.PNut = 61.0f;
    h.SekkeiAnchor = 171.5f;
    reopenAndCloseSection(main);
    EXPECT_EQ(prj::project().gHanInf.PNut, 61.0f);
    EXPECT_EQ(prj::project().gHanInf.SekkeiAnchor, 171.5f);
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// The anchor handed over from "アンカー工計算" to the reaction structure
// while the section window is hidden: its plate and design force are what
// the user set last, also after the section window is shown again and
// closed, and in the saved file.
TEST_F(AutoDesignKeepsInput, AnAnchorHandedOverHoldsAfterTheSectionWindowIsClosedAgain)
{
    frmMainMenu main;
    main.show();
    openDemoAndType(main, Typed);
    ASSERT_TRUE(testsupport::enter(&main, "imNumAnchor", "150.0")); // 必要抑止力
    boxes.clear();
    reopenAndCloseSection(main);
    const kovo::typHanInf before = prj::project().gHanInf;
    ASSERT_NE(before.PNut, 50.0f);
    ASSERT_NE(before.SekkeiAnchor, 150.5f);
    {
        anchorcalctest::ScriptedAnchorWindows windows;
        anchorcalctest::RecordingHost host;
        windows.script = {{2, 1, "3,2.5,20,150.5,12,150,38,50\r\n"}};
        apptest::WhenModal calc("frmAnchorCalc", [](QWidget* d) { testsupport::click(d, "cmdButton_2"); });
        ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_2"));
        ASSERT_TRUE(calc.done());
    }
    const auto expectHandedOver = [](const char* where) {
        const kovo::typHanInf& h = prj::project().gHanInf;
        EXPECT_EQ(h.PNut, 50.0f) << where;
        EXPECT_EQ(h.PAna, 38.0f) << where;
        EXPECT_EQ(h.PAncplateAna, 38.0f) << where;
        EXPECT_EQ(h.PAtsusa, 12.0f) << where;
        EXPECT_EQ(h.PHaba, 150.0f) << where;
        EXPECT_EQ(h.SekkeiAnchor, 150.5f) << where;
    };
    expectHandedOver("handed over");
    reopenAndCloseSection(main);
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    expectHandedOver("the section window closed again");
    saveAndReopen(main);
    expectHandedOver("the saved project");
}

// アンカー工計算's own quantity request: the soil classes confirmed, the
// conditions window shows the design's types; キャンセル there, also after
// the sheets were built, keeps the conditions the user confirmed, in the
// project and in the saved file. OK takes the design's types.
TEST_F(AutoDesignKeepsInput, TheAnchorWorkCalculationsQuantityCancelledKeepsTheConditions)
{
    using namespace anchorcalctest;
    for (const char* end : {"cancel", "sheets+cancel", "ok"}) {
        SCOPED_TRACE(end);
        const QString how = QLatin1String(end);
        prj::ProjectData& p = prj::project();
        apptest::completeAutoDesignSettings(p);
        completeLayout(p.gAncInf);
        p.gSuuryouJyouken = confirmedConditions();
        glue::state().Gaisan.gCondComm.intStepNumAnc = 1;
        ScriptedAnchorWindows windows;
        windows.script = {{3, 1}};
        frmMainMenu main;
        main.show();

        apptest::WhenModal calc("frmAnchorCalc", [](QWidget* dlg) { testsupport::click(dlg, "cmdButton_2"); });
        QuantityRoadAnswers answers(how);
        ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_2"));
        ASSERT_TRUE(calc.done());
        ASSERT_TRUE(answers.soils.done());
        ASSERT_TRUE(answers.conditions.done());
        EXPECT_NE(answers.shownName, QStringLiteral("確定タイプ")) << "the design's types are proposed";
        if (how == QLatin1String("ok"))
            EXPECT_FALSE(p.gSuuryouJyouken == confirmedConditions());
        else
            EXPECT_TRUE(p.gSuuryouJyouken == confirmedConditions());
    }
}

// 土留めアンカー工計算's quantity request, the same way: the conditions window
// shows the design's type; キャンセル there, also after the sheets were built,
// keeps the conditions the user confirmed; OK takes the design's.
TEST_F(AutoDesignKeepsInput, TheEarthRetainingCalculationsQuantityCancelledKeepsTheConditions)
{
    using namespace anchorcalctest;
    for (const char* end : {"cancel", "sheets+cancel", "ok"}) {
        SCOPED_TRACE(end);
        const QString how = QLatin1String(end);
        prj::ProjectData& p = prj::project();
        apptest::completeAutoDesignSettings(p);
        p.gDodomeAncInf.usrHor[0].bytHorUnit = 1;
        p.gSuuryouJyouken = confirmedConditions();
        ScriptedAnchorWindows windows;
        windows.script = {{3, 1}};
        frmMainMenu main;
        main.show();

        QuantityRoadAnswers answers(how);
        ASSERT_TRUE(testsupport::click(&main, "cmdDodome_0"));
        ASSERT_TRUE(answers.soils.done());
        ASSERT_TRUE(answers.conditions.done());
        EXPECT_NE(answers.shownName, QStringLiteral("確定タイプ")) << "the design's type is proposed";
        if (how == QLatin1String("ok"))
            EXPECT_FALSE(p.gSuuryouJyouken == confirmedConditions());
        else
            EXPECT_TRUE(p.gSuuryouJyouken == confirmedConditions());
    }
}

namespace {

// The lengths of the drilling-length window's stage rows as shown: per row,
// the structure thickness and the ten soil classes (columns 2 to 12), an
// empty cell as 0 and each to three decimals, as the window takes them.
QStringList lengthRows(QWidget* lengths)
{
    const grid::SheetModel& s = *testsupport::find<ui::SheetView>(lengths, QStringLiteral("sprDigL"))->sheet();
    QStringList rows;
    for (int r = 1; r <= s.rowCount(); ++r) {
        QStringList cells;
        for (int c = 2; c <= 12; ++c)
            cells << QString::number(s.text(c, r).toDouble(), 'f', 3);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// 概算工事費 アンカー工 of a result row of アンカー工計算: the drilling lengths and
// the scaffold area the user entered for that anchor stay for the project.
// An automatic design in between prices its patterns (of 4 stages) on the
// same cost conditions; the next 計算 of the same anchor shows the lengths'
// window with the entered values in row 1 and the scaffold box, the other
// rows as before (none of a pattern's stages), and OK goes on to the summary.
TEST_F(AutoDesignKeepsInput, TheDrillingLengthsEnteredForAnAnchorStayAcrossAnAutomaticDesign)
{
    frmMainMenu main;
    main.show();
    openDemoAndType(main, Typed);
    // 必要抑止力 as the automatic design's conditions give it, so the same
    // anchor results before and after the design.
    ASSERT_TRUE(testsupport::enter(&main, "imNumAnchor", "300.0"));
    prj::project().gCondChoice.IsAshiba = true;
    boxes.clear();
    // The anchor library's result form, as the program installs it.
    lumo::installLibraryForms();
    const std::shared_ptr<void> uninstall(nullptr, [](void*) {
        lumo::setResultWindow(nullptr);
        lumo::uninstallAnchorForms();
    });

    // アンカー工計算 → 計算; in the result form the first result is ticked
    // and "アンカー工" asked for; the form comes back after the summary and is
    // closed; the dialog is left with キャンセル.
    const auto anchorWorkCost = [&main](const std::function<void(QWidget*)>& onLengths) {
        int resultsShown = 0;
        QPointer<QWidget> lastResults;
        QTimer resultForm;
        resultForm.setInterval(10);
        QObject::connect(&resultForm, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == lastResults || w->objectName() != QLatin1String("cdlgResult") || !w->isVisible())
                return;
            lastResults = w;
            if (++resultsShown == 1) {
                testsupport::clickCell(w, QStringLiteral("sprRes"), 1, 1);
                testsupport::click(w, "cmdMoney");
            } else {
                testsupport::click(w, "cmdEnd");
            }
        });
        resultForm.start();
        bool summaryShown = false;
        apptest::WhenModal lengths("frmDigL", onLengths);
        apptest::WhenModal summary("frmSoukatu", [&summaryShown](QWidget* d) {
            summaryShown = true;
            d->close();
        });
        apptest::WhenModal calc("frmAnchorCalc", [](QWidget* d) {
            testsupport::click(d, "cmdButton_2");
            testsupport::click(d, "cmdButton_0");
        });
        EXPECT_TRUE(testsupport::click(&main, "cmdAnchor_2"));
        EXPECT_TRUE(calc.done());
        EXPECT_TRUE(lengths.done());
        EXPECT_EQ(resultsShown, 2);
        return summaryShown;
    };

    QStringList entered;
    QString enteredArea;
    const auto messages = [this] {
        QStringList texts;
        for (const auto& m : boxes.messages())
            texts << m.text;
        return texts.join(QLatin1Char('\n')).toStdString();
    };
    ASSERT_TRUE(anchorWorkCost([&](QWidget* d) {
        testsupport::typeCell(d, QStringLiteral("sprDigL"), 2, 1, QStringLiteral("0.3"));
        testsupport::typeCell(d, QStringLiteral("sprDigL"), 10, 1, QStringLiteral("10.7")); // 軟岩
        testsupport::enter(d, "imAshiba_0", "5.625");
        entered = lengthRows(d);
        enteredArea = testsupport::find<QLineEdit>(d, QStringLiteral("imAshiba_0"))->text();
        testsupport::click(d, "cmdOK");
    })) << messages();
    ASSERT_EQ(entered.size(), 5);
    ASSERT_EQ(entered[0], QStringLiteral("0.300|0.000|0.000|0.000|0.000|0.000|0.000|0.000|10.700|0.000|0.000"));
    ASSERT_FALSE(enteredArea.isEmpty());
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();

    runDesign(main, [](frmKekka*) {});
    ASSERT_EQ(glue::state().Gaisan.gCondComm.intStepNumAnc, 4) << "the patterns were priced on the shared conditions";
    boxes.clear();

    QStringList shown;
    QString shownArea;
    const bool summaryShown = anchorWorkCost([&](QWidget* d) {
        shown = lengthRows(d);
        shownArea = testsupport::find<QLineEdit>(d, QStringLiteral("imAshiba_0"))->text();
        testsupport::click(d, "cmdOK");
        if (d->isVisible())
            testsupport::click(d, "cmdCancel");
    });
    EXPECT_EQ(shown, entered);
    EXPECT_EQ(shownArea, enteredArea);
    EXPECT_TRUE(summaryShown);
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// A required force the main window's box refuses (99999 is beyond 9999.9):
// the box shows the force again and the automatic design's results stay,
// so 自動計算 shows the section window with them.
TEST_F(AutoDesignKeepsInput, ARefusedRequiredForceKeepsTheAutomaticDesignsResults)
{
    frmMainMenu main;
    main.show();
    openDemoAndType(main, Typed);
    runDesign(main, [](frmKekka*) {});
    const int16_t rows = prj::project().AutoResults.AutoKekkaSaveNum;
    ASSERT_GT(rows, 0);
    const QString force = testsupport::find<QLineEdit>(&main, QStringLiteral("imNumAnchor"))->text();
    ASSERT_FALSE(force.isEmpty());
    boxes.clear();

    ASSERT_TRUE(testsupport::enter(&main, "imNumAnchor", "99999"));
    ASSERT_EQ(boxes.messages().size(), 1) << "the entry is refused";
    EXPECT_EQ(testsupport::find<QLineEdit>(&main, QStringLiteral("imNumAnchor"))->text(), force);
    reopenAndCloseSection(main);
    EXPECT_EQ(prj::project().AutoResults.AutoKekkaSaveNum, rows);
}

// Only a refused entry since the project was opened: 開く asks nothing
// about saving.
TEST_F(AutoDesignKeepsInput, OpeningAfterOnlyARefusedEntryAsksNothingAboutSaving)
{
    frmMainMenu main;
    main.show();
    QFile::remove(demo);
    ASSERT_TRUE(QFile::copy(source, demo)) << source.toStdString();
    dialogs.queue(demo);
    main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
    ASSERT_FALSE(prj::project().gDataModified);
    boxes.clear();

    ASSERT_TRUE(testsupport::enter(&main, "imNumAnchor", "99999"));
    ASSERT_EQ(boxes.messages().size(), 1) << "the entry is refused";
    boxes.clear();
    dialogs.queue(demo);
    main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// 開く offers to save only what changed the project: the section window
// opened and closed leaves nothing to save, and neither does an automatic
// design once the project was saved over its file; a point moved in the
// window (a grid edit, which sets no flag by itself) does.
TEST_F(AutoDesignKeepsInput, OpenOffersToSaveOnlyWhatTheSectionWindowChanged)
{
    frmMainMenu main;
    main.show();
    const QString question = QStringLiteral("ファイルを開く前に保存しますか？");
    auto open = [&] {
        boxes.clear();
        boxes.queue(msg::vbNo);
        dialogs.queue(demo);
        main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
        QApplication::processEvents();
        bool asked = false;
        for (const auto& m : boxes.messages())
            asked = asked || m.text == question;
        boxes.clear();
        return asked;
    };
    QFile::remove(demo);
    ASSERT_TRUE(QFile::copy(source, demo)) << source.toStdString();
    ASSERT_FALSE(open());

    reopenAndCloseSection(main);
    EXPECT_FALSE(open()) << "the window was only opened and closed";

    openDemoAndType(main, Typed);
    runDesign(main, [](frmKekka*) {});
    main.findChild<QAction*>(QStringLiteral("mnuFileX_4"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(open()) << "the design was saved over the file";

    ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
    ASSERT_NE(main.sectionWindow(), nullptr);
    prj::project().Section.Lines.Zahyou(0, section::KindGround).X += 1.0;
    main.sectionWindow()->close();
    QApplication::processEvents();
    EXPECT_TRUE(open()) << "a ground point was moved";
}

// The road of a new project: the site, 必要抑止力 150 and the anchor values
// typed (a 2.5, m 5, α 20 to 40 by 5, θ 25), 移設工 and 足場工 chosen, the
// project saved under a name; アンカー工計算 → 計算, the row of α 25 ticked
// with Lf 8 typed, 概算工事費 アンカー工 with the drilling lengths of row 1
// and the scaffold area, the project saved over its file; the automatic
// design; then 計算 again and the same row (Lf not typed again, as the result
// table shows none after a new calculation): the lengths' window shows the
// lengths and the area entered, and OK goes on to the summary.
TEST_F(AutoDesignKeepsInput, ANewProjectsDrillingLengthsStayWhenTheFreeLengthIsNotTypedAgain)
{
    frmMainMenu main;
    main.show();
    QFile::remove(demo);
    ASSERT_TRUE(QFile::copy(source, demo)) << source.toStdString();
    dialogs.queue(demo);
    main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
    // The ground section as the user drew it, the tendons and ground
    // conditions chosen in アンカー設定 and the reaction structure of
    // 反力体設定: the demo's.
    const section::SectionData drawn = prj::project().Section;
    const lumo::typANCINF chosen = prj::project().gAncInf;
    const kovo::typHanInf reaction = prj::project().gHanInf;
    const kovo::typHan2Inf reaction2 = prj::project().gHan2Inf;
    boxes.queue(msg::vbNo);
    main.findChild<QAction*>(QStringLiteral("mnuFileX_0"))->trigger();
    prj::project().Section = drawn;
    lumo::typANCINF& anc = prj::project().gAncInf;
    anc.usrTENDON = chosen.usrTENDON;
    anc.usrTENDONDetail = chosen.usrTENDONDetail;
    anc.intTendonNum = chosen.intTendonNum;
    anc.usrCond = chosen.usrCond;
    prj::project().gHanInf = reaction;
    prj::project().gHan2Inf = reaction2;
    appState().gHanryoku->setHanData(reaction);
    boxes.clear();

    ASSERT_TRUE(testsupport::type(&main, "imTxtGenba_0", QStringLiteral("山田地区")));
    ASSERT_TRUE(testsupport::enter(&main, "imNumAnchor", "150.0"));
    prj::project().gCondChoice.IsIsetu = true;
    prj::project().gCondChoice.IsetuEntyou = 20;
    prj::project().gCondChoice.IsAshiba = true;
    {
        apptest::WhenModal calc("frmAnchorCalc", [](QWidget* dlg) {
            for (size_t i = 0; i < Typed.size(); ++i)
                testsupport::enter(dlg, QLatin1String(Fields[i]), Typed[i]);
            testsupport::click(dlg, "cmdButton_1");
        });
        ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_2"));
        for (const auto& m : boxes.messages())
            ADD_FAILURE() << m.text.toStdString();
        ASSERT_TRUE(calc.done());
    }
    const QString named = file(QStringLiteral("山田地区.qv13"));
    dialogs.queue(named);
    main.findChild<QAction*>(QStringLiteral("mnuFileX_5"))->trigger();
    ASSERT_TRUE(QFile::exists(named));

    lumo::installLibraryForms();
    const std::shared_ptr<void> uninstall(nullptr, [](void*) {
        lumo::setResultWindow(nullptr);
        lumo::uninstallAnchorForms();
    });
    // アンカー工計算 → 計算; the row of α 25 ticked (and Lf typed) and
    // "アンカー工" asked for; the form that comes back after the summary is
    // closed and the dialog left with キャンセル.
    const auto anchorWorkCost = [&main](const QString& freeLength, const std::function<void(QWidget*)>& onLengths) {
        int resultsShown = 0;
        bool rowFound = false;
        QPointer<QWidget> lastResults;
        QTimer resultForm;
        resultForm.setInterval(10);
        QObject::connect(&resultForm, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == lastResults || w->objectName() != QLatin1String("cdlgResult") || !w->isVisible())
                return;
            lastResults = w;
            if (++resultsShown > 1) {
                testsupport::click(w, "cmdEnd");
                return;
            }
            const grid::SheetModel& s = *testsupport::find<ui::SheetView>(w, QStringLiteral("sprRes"))->sheet();
            for (int r = 1; r <= s.rowCount() && !rowFound; ++r) {
                if (s.text(lumo::ResultTable::ColIncl, r).trimmed() != QLatin1String("25.0"))
                    continue;
                rowFound = true;
                testsupport::clickCell(w, QStringLiteral("sprRes"), lumo::ResultTable::ColMark, r);
                if (!freeLength.isEmpty())
                    testsupport::typeCell(w, QStringLiteral("sprRes"), lumo::ResultTable::ColFreeLen, r, freeLength);
            }
            testsupport::click(w, "cmdMoney");
        });
        resultForm.start();
        bool summaryShown = false;
        apptest::WhenModal lengths("frmDigL", onLengths);
        apptest::WhenModal summary("frmSoukatu", [&summaryShown](QWidget* d) {
            summaryShown = true;
            d->close();
        });
        apptest::WhenModal calc("frmAnchorCalc", [](QWidget* d) {
            testsupport::click(d, "cmdButton_2");
            testsupport::click(d, "cmdButton_0");
        });
        EXPECT_TRUE(testsupport::click(&main, "cmdAnchor_2"));
        EXPECT_TRUE(calc.done());
        EXPECT_TRUE(rowFound) << "a result row of α 25";
        EXPECT_TRUE(lengths.done());
        return summaryShown;
    };
    const auto messages = [this] {
        QStringList texts;
        for (const auto& m : boxes.messages())
            texts << m.text;
        return texts.join(QLatin1Char('\n')).toStdString();
    };

    QStringList entered;
    QString enteredArea;
    ASSERT_TRUE(anchorWorkCost(QStringLiteral("8"), [&](QWidget* d) {
        testsupport::typeCell(d, QStringLiteral("sprDigL"), 2, 1, QStringLiteral("0.3"));
        testsupport::typeCell(d, QStringLiteral("sprDigL"), 10, 1, QStringLiteral("10.7")); // 軟岩
        testsupport::enter(d, "imAshiba_0", "5.625");
        entered = lengthRows(d);
        enteredArea = testsupport::find<QLineEdit>(d, QStringLiteral("imAshiba_0"))->text();
        testsupport::click(d, "cmdOK");
    })) << messages();
    ASSERT_EQ(entered.value(0), QStringLiteral("0.300|0.000|0.000|0.000|0.000|0.000|0.000|0.000|10.700|0.000|0.000"));
    ASSERT_FALSE(enteredArea.isEmpty());
    main.findChild<QAction*>(QStringLiteral("mnuFileX_4"))->trigger();
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();

    designForce = QStringLiteral("150.0");
    runDesign(main, [](frmKekka*) {});
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    boxes.clear();

    QStringList shown;
    QString shownArea;
    const bool summaryShown = anchorWorkCost(QString(), [&](QWidget* d) {
        shown = lengthRows(d);
        shownArea = testsupport::find<QLineEdit>(d, QStringLiteral("imAshiba_0"))->text();
        testsupport::click(d, "cmdOK");
        if (d->isVisible())
            testsupport::click(d, "cmdCancel");
    });
    EXPECT_EQ(shown, entered);
    EXPECT_EQ(shownArea, enteredArea);
    EXPECT_TRUE(summaryShown);
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
}
