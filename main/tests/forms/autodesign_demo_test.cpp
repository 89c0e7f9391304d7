// The automatic design on the demo project as a new user runs it: the
// project opened from the File menu, "自動計算" opens the section window, the
// conditions are set and the engine runs with the delivered catalogue and
// both libraries, then shows a stored row again. With TV_SCREENSHOT_DIR set
// the section window after the run is written there as AutoDesignRun.png:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/main_tests --gtest_filter='DemoAutoDesign.*'

#include "demoproject_fixture.h"

#include "main/app/autodesignsession.h"
#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmkekka.h"
#include "main/forms/sectionresultpanel.h"
#include "main/report/wordout.h"
#include "docout/output/documenthost.h"
#include "platform/msg/messagebox.h"
#include "testsupport/docxdump.h"
#include "testsupport/drivers.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPixmap>

using namespace tervan;
using namespace tervan::app;

namespace {

class DemoAutoDesign : public apptest::DemoProjectFixture {
protected:
    void SetUp() override
    {
        DemoProjectFixture::SetUp();
        // The soil colours as the program reads them at start-up.
        appState().DoshituColor = section::DoshituColorDefaults;
    }

    // The window as drawn, when TV_SCREENSHOT_DIR names a folder.
    static void screenshot(QWidget* w, const QString& name)
    {
        const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
};

} // namespace

TEST_F(DemoAutoDesign, RunsEveryPatternThroughBothLibrariesAndShowsARowAgain)
{
    frmMainMenu main;
    coordinate_INPUT* w = openSection(main);
    ASSERT_NE(w, nullptr);
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();

    prj::ProjectData& p = prj::project();
    setDemoConditions(p);
    AutoDesignSession session(p, appState(), *w);
    session.engine().ExecAutoCalc();

    const autodesign::AutoResultStore& r = p.AutoResults;
    ASSERT_EQ(r.AutoKekkaSaveNum, 9);
    EXPECT_EQ(r.CalcStopFlag, 0);
    EXPECT_EQ(r.KekkaPriceFlag, 1);
    // Spacing outermost, stages inside; the longest bodies break their limit.
    const std::array<int, 9> codes{0, 0, 0, 6, 0, 0, 6, 6, 0};
    for (int k = 0; k < 9; ++k) {
        const lumo::TypKekka& row = r.AutoKekkaCopy[size_t(k)];
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(row.Kankaku, 2.0f + 0.5f * float(k / 3));
        EXPECT_EQ(row.Dansuu, 3 + k % 3);
        EXPECT_EQ(row.ErrNo, codes[size_t(k)]);
        EXPECT_EQ(row.Tendon, codes[size_t(k)] == 6 ? QStringLiteral("La範囲外") : QStringLiteral("SC15.2-2"));
        EXPECT_EQ(r.AutoHanSize[size_t(k)].HanOK, codes[size_t(k)] == 0);
        EXPECT_GT(row.theta, 10.0f);
        // Every stage has a free length; the sum is that of the stages.
        double sum = 0;
        for (int i = 0; i < row.Dansuu; ++i) {
            EXPECT_GE(r.AutoJiyuutyou[size_t(k)][size_t(i)], 4.0);
            sum += r.AutoJiyuutyou[size_t(k)][size_t(i)];
        }
        EXPECT_DOUBLE_EQ(r.AutoPatternSumCopy[size_t(k)].SumJiyuutyou, sum);
    }
    EXPECT_EQ(w->resultPanel()->counterTotal(), 9);

    // A stored row shown again gives the free lengths the run kept.
    const std::array<double, autodesign::kRowSlots> kept = r.AutoJiyuutyou[4];
    int index = 4;
    w->Index_Set(index);
    EXPECT_EQ(r.AutoJiyuutyou[4], kept);
    EXPECT_EQ(r.LastHaichiCount, 4);
    EXPECT_EQ(w->resultPanel()->counterCurrent(), 5);
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
}

TEST_F(DemoAutoDesign, ConditionsFormStartsTheRunAndTheRowsBrowse)
{
    frmMainMenu main;
    coordinate_INPUT* w = openSection(main);
    ASSERT_NE(w, nullptr);
    // The documents are kept in the test's folder; the delivered templates
    // and base document are the program's.
    for (const char* folder : {"ZudoviRude", "Scrivo8"})
        ASSERT_TRUE(tree.copyDelivered(QLatin1String(folder)));
    struct Docs : scrivo::HeadlessDocumentHost {
        QString folder;
        QStringList opened;
        QString documentsFolder() override { return folder; }
        bool openDocument(const QString& path) override
        {
            opened.append(path);
            return true;
        }
    } docs;
    docs.folder = file(QStringLiteral("docs"));
    scrivo::DocumentHost* previousHost = scrivo::setDocumentHost(&docs);

    // Flow step 2: the conditions as a user types them, then "計算開始". The
    // result list opens at the end of the run: row 1 chosen and shown, then
    // sorted by the total cost descending and another row ticked; "閉じる"
    // leaves that row on the section.
    bool answered = false;
    int chosenK = -1;
    std::unique_ptr<testsupport::ModalAnswer> list;
    {
        const std::function<void(QWidget*)> answerList = [&](QWidget* dlg) {
            auto* kekka = qobject_cast<frmKekka*>(dlg);
            if (!kekka) {
                ADD_FAILURE() << "not the result list";
                dlg->close();
                return;
            }
            autodesign::KekkaList& l = kekka->list();
            EXPECT_EQ(l.rowCount(), 9);
            EXPECT_EQ(l.SelectedRow, 1);
            EXPECT_EQ(w->resultPanel()->counterCurrent(), l.ResultIndexOf(1) + 1);
            {
                testsupport::ModalAnswer sort([](QWidget* s) {
                    auto* first = testsupport::find<QComboBox>(s, QStringLiteral("Combo1_1"));
                    first->setCurrentIndex(first->findText(QStringLiteral("合計（金額）")));
                    testsupport::click(s, QStringLiteral("Option1_1"));
                    testsupport::click(s, QStringLiteral("CmdOK"));
                });
                EXPECT_TRUE(testsupport::click(kekka, QStringLiteral("CmdSort")));
                EXPECT_TRUE(sort.answered());
            }
            // The total cost falls down the list; rows without one come last.
            for (int r = 2; r <= l.rowCount(); ++r) {
                const auto above = l.SpreadBaseList.number(autodesign::kekkacol::SumKingaku, r - 1);
                const auto here = l.SpreadBaseList.number(autodesign::kekkacol::SumKingaku, r);
                if (here)
                    EXPECT_TRUE(above && *above >= *here) << r;
                // The other grids follow the sorted base list.
                EXPECT_EQ(l.SpreadTotal.text(1, r), l.SpreadBaseList.text(autodesign::kekkacol::SumKingaku, r));
            }
            const int row = l.SelectedRow == 2 ? 3 : 2;
            EXPECT_TRUE(testsupport::clickCell(kekka, QStringLiteral("SpreadBaseList"), 1, row));
            EXPECT_EQ(l.SelectedRow, row);
            EXPECT_EQ(l.GetCheckedRow(), row);
            chosenK = l.ResultIndexOf(row);
            EXPECT_EQ(w->resultPanel()->counterCurrent(), chosenK + 1);
            screenshot(kekka, QStringLiteral("frmKekka"));
            // The list of every pattern and the selection conditions as documents.
            EXPECT_TRUE(testsupport::click(kekka, QStringLiteral("CmdIchiranWord")));
            EXPECT_TRUE(testsupport::click(kekka, QStringLiteral("CmdAncJyouken_0")));
            EXPECT_TRUE(testsupport::click(kekka, QStringLiteral("CmdClose")));
        };
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            for (const auto& [box, text] : std::initializer_list<std::pair<const char*, const char*>>{
                     {"imNumber1_0", "2.00"}, {"imNumber1_1", "3.00"}, {"imNumber1_2", "0.50"},
                     {"imNumber2_0", "3"}, {"imNumber2_1", "5"}, {"imNumber2_2", "1"},
                     {"imNumber3_0", "30"}, {"imNumber3_1", "30"}, {"imNumber3_2", "5"},
                     {"imNPr", "300.0"}})
                testsupport::enter(dlg, box, QString::fromLatin1(text));
            // The list is the next window after this one.
            list = std::make_unique<testsupport::ModalAnswer>(answerList);
            answered = testsupport::click(dlg, "CmdCalc");
        });
        ASSERT_TRUE(testsupport::click(w, "VmFBFlow_2"));
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->answered());
    }
    ASSERT_TRUE(answered);
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();

    const autodesign::AutoResultStore& r = prj::project().AutoResults;
    ASSERT_EQ(r.AutoKekkaSaveNum, 9);
    // The row chosen in the list stays on the section.
    EXPECT_EQ(w->resultPanel()->counterCurrent(), chosenK + 1);
    EXPECT_EQ(w->resultPanel()->counterTotal(), 9);
    screenshot(w, QStringLiteral("AutoDesignRun"));

    // The first stored row, then the next one, with the browse buttons.
    w->Command20_Click(0);
    EXPECT_EQ(w->resultPanel()->counterCurrent(), 1);
    EXPECT_EQ(r.LastHaichiCount, 3);
    w->Command20_Click(2);
    EXPECT_EQ(w->resultPanel()->counterCurrent(), 2);
    EXPECT_EQ(r.LastHaichiCount, 4);

    // The simple report of the shown pattern (figure and 4 stages) and the
    // coordinate tables; then a cancel in the wait window opens nothing.
    EXPECT_TRUE(testsupport::click(w->resultPanel(), "CmdPrintWord"));
    EXPECT_TRUE(testsupport::click(w, "CmdZahyouWord"));
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    ASSERT_EQ(docs.opened.size(), 4);
    const QString listDoc = testsupport::dumpDocxFile(docs.opened[0]);
    EXPECT_TRUE(listDoc.contains(QStringLiteral("R14: 9 |"))) << "nine patterns below the five heading rows";
    EXPECT_TRUE(listDoc.contains(QStringLiteral("landscape")));
    const QString simple = testsupport::dumpDocxFile(docs.opened[2]);
    EXPECT_TRUE(simple.contains(QStringLiteral("⟨pic")));
    EXPECT_TRUE(simple.contains(QStringLiteral("R5: 4 |")));
    EXPECT_TRUE(testsupport::dumpDocxFile(docs.opened[3]).contains(QStringLiteral("P 地表面")));
    for (const QString& d : docs.opened)
        EXPECT_FALSE(testsupport::dumpDocxFile(d).contains(QLatin1Char('#'))) << d.toStdString();

    tervan::report::WordOutObject().setWordOutErr(scrivo::OutCancel); // as the wait window's cancel sets it
    EXPECT_TRUE(testsupport::click(w, "CmdZahyouWord"));
    EXPECT_TRUE(tervan::report::wordOutState().WordOutCancelled);
    EXPECT_EQ(docs.opened.size(), 4);
    EXPECT_TRUE(w->isEnabled());
    scrivo::setDocumentHost(previousHost);
    tervan::report::resetWordOutState();
}
