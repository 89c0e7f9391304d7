// No window of the program cuts its text: the program is started as a user
// starts it, brought into a state (a new project, the demo project, after an
// anchor calculation, a reaction calculation of each kind, an automatic
// design, with each tendon family chosen), and the window crawl
// (windowcrawl.h) works every control from there; every window that opens,
// with each of its tab pages, is measured (labels, buttons, group titles, tab
// captions, grid headings and cells, overlapping captions, the title against
// the window's width). No list of windows: what the program opens is what is
// checked. Each test saves the window classes it saw opened, for the count of
// all of them (windowclasses_test.cpp).

#include "main/tests/forms/anchorcalc_support.h"
#include "main/tests/forms/startedprogram_fixture.h"
#include "main/tests/forms/windowclasses.h"
#include "main/tests/forms/windowcrawl.h"

#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "testsupport/drivers.h"
#include "testsupport/textfits.h"
#include "ui/sheetview.h"
#include "ui/shellopen.h"
#include "platform/grid/sheetmodel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include <iostream>

using namespace tervan;
using namespace tervan::app;
using tervan::apptest::WindowCrawl;

namespace {

// A reaction structure of the kind with every input its check asks for, by
// allowable stresses, and the design force of the anchor (Td 150.5 kN).
void prepareReaction(kovo::typHanInf& r, int16_t kind)
{
    r.Type_Han = kind;
    r.Han_Title = kovo::hanrec::HanKindNames().at(kind);
    r.WakuCalcType = 1;
    r.Kouzou = 0;
    r.Buntan = 0;
    r.Type_Danmen = 0;
    r.Type_Haikin = 0;
    r.Type_CalcHaitiLen = 0;
    r.Type_Menseki = 0;
    r.Hosei = 0;
    r.IsSiji = false;
    r.SekkeiAnchor = 150.5f;
    r.HoseiAnchor = 150.5f;
    for (int d = 1; d <= 2; ++d) {
        r.WakuKeijou(d, 2) = 2;
        r.WakuKeijou(d, 3) = 0.5f;
        r.WakuKeijou(d, 4) = 0.5f;
        r.DanmenKeijou(d, 1) = 300;
        r.DanmenKeijou(d, 2) = 300;
        r.DanmenKeijou(d, 3) = 230;
        r.HaitiLenKeijyou(d, 1) = 200;
    }
    r.WakuKeijou(1, 5) = 5;
    r.WakuKeijou(2, 5) = 6;
    const float allow[6] = {24, 8, 0.39f, 0.9f, 1.6f, 180};
    for (int i = 1; i <= 6; ++i)
        r.Kyoyou[i] = allow[i - 1];
    r.Shiatsu[1] = 24;
    r.Shiatsu[3] = 60;
    r.G_Jiban = 300;
    r.G_TL_X = 30;
}

// Types into the boxes of the form that are shown and enabled (an option the
// crawl chose may have disabled some).
void typeInto(QWidget* form, std::initializer_list<std::pair<const char*, const char*>> values)
{
    for (const auto& [name, text] : values) {
        auto* box = form->findChild<QWidget*>(QString::fromLatin1(name));
        if (box && box->isVisibleTo(form) && box->isEnabled())
            testsupport::enter(form, QString::fromLatin1(name), QString::fromLatin1(text));
    }
}

bool usableGrid(QWidget* form, const QString& name)
{
    auto* grid = form->findChild<QWidget*>(name);
    return grid && grid->isVisibleTo(form) && grid->isEnabled();
}

// Remembers the texts of the messages it answers, for the log.
class LoggedAnswers : public apptest::CautiousAnswers {
public:
    int answer(const msg::Message& m) override
    {
        if (qEnvironmentVariableIsSet("TV_CRAWL_LOG"))
            std::cerr << "message: " << m.displayText().toStdString() << std::endl;
        return CautiousAnswers::answer(m);
    }
};

class TextFits : public apptest::StartedProgramFixture {
protected:
    // Starts the program on the project (none: a new one), lets prepare set
    // the project's state, then crawls with drive (by default every command
    // and control of the main window), measuring each window met. Saves the
    // window classes opened under state; returns the findings.
    QStringList crawl(const QString& state, const QString& project,
                      const std::function<void(prj::ProjectData&)>& prepare,
                      const std::function<void(WindowCrawl&, frmMainMenu&)>& drive = {}, int budgetMs = 150000)
    {
        started_ = StartProgram(project, false);
        EXPECT_TRUE(started_.window);
        if (!started_.window)
            return {};
        ScriptedFileDialogs cancelled; // every file dialog cancelled
        frmMainMenu& main = *started_.window;
        if (prepare) {
            prepare(prj::project());
            main.ShowGenbaInfo();
        }
        main.show();
        QApplication::processEvents();
        QStringList findings;
        WindowCrawl crawl(&main, [&findings](QWidget* w) { findings << testsupport::textFitFindings(w); }, budgetMs);
        addInputs(crawl);
        if (drive)
            drive(crawl, main);
        else
            crawl.crawlMain();
        EXPECT_TRUE(crawl.inBudget()) << "the crawl ran out of time after " << crawl.visited.size() << " windows";
        std::cout << state.toStdString() << ": " << crawl.visited.size() << " windows, " << crawl.openedClasses.size()
                  << " classes in " << crawl.elapsed() << " ms" << std::endl;
        if (qEnvironmentVariableIsSet("TV_CRAWL_LOG"))
            std::cerr << "windows:\n" << crawl.visited.join(QLatin1Char('\n')).toStdString() << "\nended by the watchdog:\n"
                      << crawl.stuck.join(QLatin1Char('\n')).toStdString() << "\n";
        for (const QString& c : crawl.openedClasses)
            if (!opened_.contains(c))
                opened_.insert(c, state);
        EXPECT_TRUE(apptest::saveOpenedWindowClasses(opened_));
        findings.removeDuplicates();
        return findings;
    }

    // What a person enters in the windows on the way to a result.
    static void addInputs(WindowCrawl& crawl)
    {
        // The steel waler, its brackets and pedestal.
        crawl.inputs.insert(QStringLiteral("frmCalc5"), [](QWidget* f) {
            typeInto(f, {{"imnTd", "300"}, {"imnKH2_5", "1"}, {"imnKH_ln", "3"}, {"imnKH_L", "2.5"}, {"imnKH_ll", "0.5"},
                         {"imnKH_lr", "0.5"}, {"imnKH_alpha", "30"}, {"imnKH_lB", "1.2"}, {"imnKH_d3", "100"}});
        });
        crawl.inputs.insert(QStringLiteral("frmKHRes1"),
                            [](QWidget* f) {
                                if (usableGrid(f, QStringLiteral("grdKHRes1")))
                                    testsupport::clickCell(f, QStringLiteral("grdKHRes1"), 1, 1);
                            });
        crawl.inputs.insert(QStringLiteral("frmBR1"), [](QWidget* f) {
            for (int col = 2; col <= 3 && usableGrid(f, QStringLiteral("SprdJyouken")); ++col) {
                testsupport::typeCell(f, QStringLiteral("SprdJyouken"), col, 2, QStringLiteral("10"));
                testsupport::typeCell(f, QStringLiteral("SprdJyouken"), col, 3, QStringLiteral("400"));
                testsupport::typeCell(f, QStringLiteral("SprdJyouken"), col, 6, QStringLiteral("100"));
            }
            typeInto(f, {{"imNBR_D", "3"}, {"imNBR_TauKeisuu", "1"}});
        });
        crawl.inputs.insert(QStringLiteral("frmBR2"), [](QWidget* f) {
            if (!usableGrid(f, QStringLiteral("grdBRRes1")))
                return;
            testsupport::clickCell(f, QStringLiteral("grdBRRes1"), 8, 1);
            testsupport::clickCell(f, QStringLiteral("grdBRRes1"), 12, 1);
        });
        crawl.inputs.insert(QStringLiteral("frmBR3"), [](QWidget* f) { typeInto(f, {{"imnBR3_23", "12"}}); });
        // The main bars of a frame or block: D19 to D25, 40 mm cover, 25 mm
        // clear spacing, no stirrups.
        for (const char* form : {"frmCalc1", "frmCalc2", "frmCalc3", "frmCalc4"})
            crawl.inputs.insert(QLatin1String(form), [](QWidget* f) {
                if (auto* stirrup = f->findChild<QCheckBox*>(QStringLiteral("ChkStirrup")))
                    if (stirrup->isChecked() && stirrup->isEnabled())
                        stirrup->click();
                const std::pair<const char*, int> bars[] = {{"SprdTekkin_List_1", 3}, {"SprdTekkin_List_2", 5}};
                for (const auto& [name, index] : bars)
                    if (auto* c = f->findChild<QComboBox*>(QLatin1String(name)))
                        if (c->isEnabled() && c->count() > index)
                            c->setCurrentIndex(index);
                typeInto(f, {{"imNKaburi", "40"}, {"imNAki", "25"}});
            });
        // The GRASP structure: the first side and bar count of each list.
        crawl.inputs.insert(QStringLiteral("frmCalcGRASP"), [](QWidget* f) {
            for (QComboBox* c : f->findChildren<QComboBox*>())
                if (c->currentIndex() < 0 && c->count() > 0 && c->isEnabled()) {
                    c->setCurrentIndex(0);
                    emit c->activated(0);
                }
        });
        // A candidate of the frame's result ticked, as the bar change and
        // the report of the chosen section ask for.
        crawl.inputs.insert(QStringLiteral("frmRes1"), [](QWidget* f) {
            for (ui::SheetView* grid : f->findChildren<ui::SheetView*>()) {
                const grid::SheetModel* sheet = grid->sheet();
                if (!sheet || !grid->isVisibleTo(f) || !grid->isEnabled() || sheet->rowCount() < 1 || sheet->columnCount() < 1)
                    continue;
                const grid::SheetCell& cell = sheet->cell(1, 1);
                if (cell.type == grid::CellType::Check && cell.text != QLatin1String("1") && !cell.locked
                    && !grid->objectName().isEmpty() && !grid->cellRect(1, 1).isEmpty())
                    testsupport::clickCell(f, grid->objectName(), 1, 1);
            }
        });
        // The detail dialog of the tendon family each entry chooses.
        crawl.followUps.insert(QStringLiteral("cdlgS1"), {QStringLiteral("cmdSub")});
        // The conditions of the automatic design.
        crawl.inputs.insert(QStringLiteral("Auto_Cal"), [](QWidget* f) {
            typeInto(f, {{"imNumber1_0", "2.00"}, {"imNumber1_1", "3.00"}, {"imNumber1_2", "0.50"}, {"imNumber2_0", "3"},
                         {"imNumber2_1", "5"}, {"imNumber2_2", "1"}, {"imNumber3_0", "30"}, {"imNumber3_1", "30"},
                         {"imNumber3_2", "5"}, {"imNPr", "300.0"}});
        });
    }

    // The settings with which the calculations ask for nothing more.
    static void completeSettings(prj::ProjectData& p)
    {
        apptest::completeAutoDesignSettings(p);
        anchorcalctest::completeLayout(p.gAncInf);
    }

    // Presses the named buttons of the main window, one after the other.
    static std::function<void(WindowCrawl&, frmMainMenu&)> pressing(QStringList names)
    {
        return [names](WindowCrawl& crawl, frmMainMenu& main) {
            for (const QString& name : names) {
                auto* b = main.findChild<QPushButton*>(name);
                EXPECT_TRUE(b && b->isEnabled()) << name.toStdString();
                if (b && b->isEnabled() && crawl.inBudget())
                    crawl.press(b);
            }
        };
    }

    QString demoCopy()
    {
        // A copy: the crawl presses every button, 保存 among them.
        const QString demo = file(QStringLiteral("section-demo.qv13"));
        EXPECT_TRUE(QFile::copy(qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/tests/data/section-demo.qv13"), demo));
        return demo;
    }

    static void expectNone(const QStringList& findings)
    {
        EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings:\n" << findings.join(QLatin1Char('\n')).toStdString();
    }

    // Each class opened, with the state it was first opened from.
    QHash<QString, QString> opened_;
    LoggedAnswers answers;
    ui::ShellOpenRecorder desktop;
};

} // namespace

TEST_F(TextFits, EveryWindowOfANewProject)
{
    expectNone(crawl(QStringLiteral("a new project"), QString(), {}));
}

TEST_F(TextFits, EveryWindowOfTheDemoProject)
{
    expectNone(crawl(QStringLiteral("the demo project"), demoCopy(), {}));
}

// "アンカー工計算": the calculation dialog, its calculation and the result
// window with its report preview; then the reaction calculation with the
// handed-over force.
TEST_F(TextFits, EveryWindowAfterAnAnchorCalculation)
{
    expectNone(crawl(QStringLiteral("after an anchor calculation"), QString(), &completeSettings,
                     pressing({QStringLiteral("cmdAnchor_2"), QStringLiteral("cmdAnchor_3"), QStringLiteral("cmdSuuryouList"), QStringLiteral("cmdAnchor_0")})));
}

// "反力体計算" with the reaction structure of each kind: the calculation
// dialog of the kind, its result windows and their reports.
class ReactionKinds : public TextFits {
protected:
    void crawlKinds(const QString& state, std::initializer_list<int16_t> kinds,
                    const std::function<void(prj::ProjectData&)>& variant = {})
    {
        QStringList findings;
        for (int16_t kind : kinds) {
            SCOPED_TRACE(kind);
            findings << crawl(QStringLiteral("%1 (kind %2)").arg(state).arg(kind), QString(),
                              [kind, variant](prj::ProjectData& p) {
                                  completeSettings(p);
                                  prepareReaction(p.gHanInf, kind);
                                  if (variant)
                                      variant(p);
                              },
                              pressing({QStringLiteral("cmdAnchor_3")}), 60000);
            started_.window.reset();
            apptest::uninstallStartWindows();
        }
        findings.removeDuplicates();
        expectNone(findings);
    }
};

TEST_F(ReactionKinds, Frames) { crawlKinds(QStringLiteral("a reaction calculation of a frame"), {0, 1}); }
TEST_F(ReactionKinds, FramesByLimitStates)
{
    crawlKinds(QStringLiteral("a limit-state reaction calculation of a frame"), {0, 1},
               [](prj::ProjectData& p) {
                   p.gHanInf.WakuCalcType = 0;
                   // The safety factors and materials a limit-state design
                   // asks for.
                   if (!p.gSeinouKeisuu)
                       p.gSeinouKeisuu = std::make_shared<kovo::CDataSeinouKeisuu>();
                   kovo::CDataSeinouKeisuu& s = *p.gSeinouKeisuu;
                   if (!s.GammaKeisuu)
                       s.GammaKeisuu = std::make_shared<kovo::CDataGammaKeisuu>();
                   kovo::CDataGammaKeisuu& g = *s.GammaKeisuu;
                   for (int16_t i = 1; i <= 2; ++i) {
                       g.setGammaC(i, 1.3f);
                       g.setGammaa(i, 1.0f);
                       g.setGammaf(i, 1.0f);
                       g.setGammai(i, 1.0f);
                   }
                   g.setGammaS(1, 1.0f);
                   for (int16_t i = 1; i <= 5; ++i)
                       g.setGammab(i, 1.1f);
                   s.fck = 18;
                   s.Ec = 22;
                   s.fyk = 345;
                   s.Es = 200;
                   s.fwyk = 345;
                   s.k1 = 1;
                   s.k2 = 1;
                   s.Ecsd = 150;
                   s.TypeWa = 0;
                   s.Sigmaa = 120;
               });
}
TEST_F(ReactionKinds, FramesOnAnElasticBed)
{
    crawlKinds(QStringLiteral("a reaction calculation of a frame on an elastic bed"), {0, 2},
               [](prj::ProjectData& p) {
                   p.gHanInf.Kouzou = 1;
                   p.gHanInf.Jiban = 30000;
                   p.gHanInf.HariDan = 3;
               });
}
TEST_F(ReactionKinds, BlocksAndSlab) { crawlKinds(QStringLiteral("a reaction calculation of blocks or a slab"), {2, 3, 4}); }
TEST_F(ReactionKinds, Grasp) { crawlKinds(QStringLiteral("a GRASP reaction calculation"), {5}); }
TEST_F(ReactionKinds, ProductsFirst) { crawlKinds(QStringLiteral("a reaction calculation of a product"), {6, 7, 8, 9, 10, 11, 12}); }
TEST_F(ReactionKinds, ProductsLast) { crawlKinds(QStringLiteral("a reaction calculation of a product"), {13, 14, 15, 16, 17, 18, 19, 20}); }

// The steel waler, its brackets and pedestal ("鋼製腹起こし工計算") and the
// retaining-wall anchors.
TEST_F(TextFits, EveryWindowOfTheSteelWalerAndRetainingAnchors)
{
    expectNone(crawl(QStringLiteral("the steel waler calculation"), QString(), &completeSettings,
                     pressing({QStringLiteral("cmdDodome_1"), QStringLiteral("cmdDodome_0")})));
}

// "自動計算" on the demo project: the section window, the conditions, the
// run, its result list, the cost and quantity windows.
TEST_F(TextFits, EveryWindowOfAnAutomaticDesign)
{
    const auto ranges = [](prj::ProjectData& p) {
        p.Auto.AutoSuihei = {2.0, 3.0, 0.5};
        p.Auto.AutoDansu = {3, 5, 1};
        p.Auto.AutoKeikaku = {30, 30, 5};
        p.gAncInf.sngGRest = {30.0f, 300.0f};
    };
    expectNone(crawl(QStringLiteral("an automatic design"), demoCopy(), ranges,
                     pressing({QStringLiteral("cmdAnchor_0"), QStringLiteral("cmdSuuryouList")})));
}

// The tools of the section window of "自動計算" on the demo project: the
// input tabs, their copy, colour and kind dialogs, the drawing range; the
// commands that close the window are left to the state above.
TEST_F(TextFits, EveryWindowOfTheSectionWindowsTools)
{
    const auto open = [](WindowCrawl& crawl, frmMainMenu& main) {
        crawl.skipped = {QStringLiteral("VmFBFlow_2"), QStringLiteral("VmFBFlow_3"), QStringLiteral("Command23"),
                         QStringLiteral("Command24"), QStringLiteral("Command25"), QStringLiteral("CmdReplace_0")};
        pressing({QStringLiteral("cmdAnchor_0")})(crawl, main);
    };
    expectNone(crawl(QStringLiteral("the section window"), demoCopy(), {}, open));
}

// Projects of earlier versions opened from the File menu: the notes on the
// version, the conversion to SI units, the windows a converted project opens.
TEST_F(TextFits, EveryWindowOfOpeningOlderProjects)
{
    const auto openOld = [this](WindowCrawl& crawl, frmMainMenu& main) {
        for (const char* name : {"old-1.00.qv13", "old-6.03.qv13", "old-9.02-gravity.qv13", "old-12.001.qv13", "old-13.002.qv13"}) {
            const QString copy = file(QLatin1String(name));
            if (!QFile::exists(copy))
                ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/tests/data/")
                                            + QLatin1String(name),
                                        copy));
            ScriptedFileDialogs chosen;
            chosen.queue(copy);
            auto* open = main.findChild<QAction*>(QStringLiteral("mnuFileX_1"));
            ASSERT_TRUE(open);
            crawl.trigger(open);
        }
    };
    expectNone(crawl(QStringLiteral("opening older projects"), QString(), {}, openOld));
}

// The anchor settings with a tendon of each family that has a dialog of its
// own: the family's detail dialog and its setting dialogs.
TEST_F(TextFits, EveryTendonFamilysDialogs)
{
    struct Family {
        int16_t code;
        int16_t me;
    };
    const Family families[] = {{1, 6}, {1, 7}, {1, 9}, {1, 15}, {1, 16}, {1, 17}, {1, 19}, {1, 20}, {2, 1}};
    QStringList findings;
    for (const Family& f : families) {
        SCOPED_TRACE(f.me);
        findings << crawl(QStringLiteral("the tendon family %1-%2").arg(f.code).arg(f.me), QString(),
                          [f](prj::ProjectData& p) {
                              completeSettings(p);
                              p.gAncInf.usrTENDON[0].intCode = f.code;
                              p.gAncInf.usrTENDON[0].intMeCode = f.me;
                          },
                          pressing({QStringLiteral("cmdCommon_0")}), 20000);
        started_.window.reset();
        apptest::uninstallStartWindows();
    }
    findings.removeDuplicates();
    expectNone(findings);
}
