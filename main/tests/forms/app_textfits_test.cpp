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
#include "main/tests/forms/crawlconfirms.h"
#include "main/tests/forms/drawncoverage.h"
#include "main/tests/forms/reactionstructure_support.h"
#include "main/tests/forms/startedprogram_fixture.h"
#include "main/tests/forms/windowclasses.h"
#include "main/tests/forms/windowcrawl.h"

#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "main/forms/doshitu_set.h"
#include "main/forms/frmddeform.h"
#include "anchor/forms/catalogdialogs.h"
#include "anchor/forms/cdlgs1.h"
#include "cost/entry/clsfrmset.h"
#include "main/glue/gluestate.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/datauragome.h"
#include "platform/ipc/ddeclient.h"
#include "platform/ipc/runtimefolder.h"
#include "common/text/cp932.h"
#include "testsupport/drivers.h"
#include "testsupport/gridinput.h"
#include "testsupport/patience.h"
#include "testsupport/textfits.h"
#include "main/tests/forms/gridcoverage.h"
#include "ui/sheetview.h"
#include "ui/shellopen.h"
#include "platform/grid/sheetmodel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <iostream>

using namespace tervan;
using namespace tervan::app;
using tervan::apptest::WindowCrawl;

namespace {

// A reaction structure of the kind with every input its check asks for, by
// allowable stresses, and the design force of the anchor (Td 150.5 kN).
void prepareReaction(kovo::typHanInf& r, int16_t kind)
{
    apptest::prepareCompleteStructure(r, kind, 150.5f);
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

// The grids of the window a person can type into now: shown, enabled,
// with a cell open to input.
QStringList gridsInUse(QWidget* w)
{
    QStringList names;
    for (ui::SheetView* g : w->findChildren<ui::SheetView*>()) {
        const grid::SheetModel* s = g->sheet();
        if (!s || !g->isVisibleTo(w) || !g->isEnabled())
            continue;
        bool open = false;
        for (int row = 1; row <= s->rowCount() && !open; ++row)
            for (int col = 1; col <= s->columnCount() && !open; ++col)
                open = !s->isRowHidden(row) && !s->isColumnHidden(col) && s->cell(col, row).editable();
        if (open)
            names << g->objectName();
    }
    return names;
}

// The grids in use (gridsInUse), each with its columns as shown now: the
// column count, the hidden columns and the headings.
QStringList gridColumnsInUse(QWidget* w)
{
    QStringList out;
    for (const QString& name : gridsInUse(w)) {
        const grid::SheetModel* s = w->findChild<ui::SheetView*>(name)->sheet();
        QStringList columns;
        for (int col = 1; col <= s->columnCount(); ++col)
            columns << (s->isColumnHidden(col) ? QStringLiteral("-")
                                               : s->text(col, grid::SheetModel::HeadingRow).simplified());
        out << name + u'#' + columns.join(u'/');
    }
    return out;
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
                      const std::function<void(WindowCrawl&, frmMainMenu&)>& drive = {})
    {
        started_ = StartProgram(project, false);
        EXPECT_TRUE(started_.window);
        if (!started_.window)
            return {};
        // The program's own file dialogs are shown, measured and cancelled
        // by the crawl like every window.
        frmMainMenu& main = *started_.window;
        if (prepare) {
            prepare(prj::project());
            main.ShowGenbaInfo();
        }
        main.show();
        QApplication::processEvents();
        QStringList findings;
        // Each window met is measured (with each tab page current) and its
        // grids put through the grid check once; what the grid check found
        // is counted over every crawl by GridsChecked.EveryEditableGrid.
        // A window is checked again on a later tab page or in a later
        // state of its choices when a grid in use there, with its columns
        // as they are then, was not in use at any check before (the pages
        // of some windows are disabled while not current; a choice may show
        // other columns).
        QList<testsupport::GridCheckResult> grids;
        QHash<QString, QSet<QString>> gridsInUseChecked;
        // Kept with a guard: a modal dialog shown later may be built where
        // one with grids stood before.
        QHash<QWidget*, QPointer<QWidget>> gridWindows;
        QSet<QString> confirmedWindows, confirmedGrids, namedWindows, unconfirmedWindows;
        WindowCrawl crawl(&main, [&](QWidget* w) {
            findings << drawn_.measure(w);
            const QString key = apptest::windowClassName(w) + u'|' + w->windowTitle();
            const QStringList inUse = gridColumnsInUse(w);
            const auto known = gridsInUseChecked.constFind(key);
            if (known != gridsInUseChecked.cend()
                && std::all_of(inUse.cbegin(), inUse.cend(), [&](const QString& g) { return known->contains(g); }))
                return;
            QSet<QString>& checked = gridsInUseChecked[key];
            for (const QString& g : inUse)
                checked.insert(g);
            msg::ScriptedResponder boxes;
            grids << testsupport::checkGridInput(w, boxes);
            if (grids.last().gridsChecked > 0)
                gridWindows.insert(w, w);
        });
        // The last step in a window whose grids were tried: its confirm,
        // with the record it stores read back, or the reason it has none.
        crawl.lastStep = [&](QWidget* w) {
            if (gridWindows.value(w) != w)
                return;
            const QString cls = apptest::windowClassName(w);
            if (const testsupport::GridConfirm* confirm = apptest::crawlConfirm(cls)) {
                testsupport::setGridConfirm(cls, *confirm);
                msg::ScriptedResponder boxes;
                grids << testsupport::checkGridInput(w, boxes);
                testsupport::setGridConfirm(cls, {});
                if (grids.last().confirmedCells > 0) {
                    confirmedWindows.insert(cls);
                    for (const QString& g : grids.last().confirmedGrids)
                        confirmedGrids.insert(g);
                } else {
                    unconfirmedWindows.insert(cls + QStringLiteral(" (nothing to confirm in this state)"));
                }
            } else if (!apptest::withoutConfirm(cls).isEmpty()) {
                namedWindows.insert(cls);
            } else {
                findings << QStringLiteral("%1: an editable grid, yet the crawl has no confirm for it and no reason").arg(cls);
            }
        };
        addInputs(crawl);
        if (drive)
            drive(crawl, main);
        else
            crawl.crawlMain();
        std::cout << state.toStdString() << ": " << crawl.visited.size() << " windows, " << crawl.measuredStates.size()
                  << " window states, " << crawl.openedClasses.size() << " classes in " << crawl.elapsed() << " ms"
                  << std::endl;
        std::cout << state.toStdString() << ": grid windows confirmed: " << confirmedWindows.size() << " ("
                  << confirmedGrids.size() << " grids), named without a confirm: " << namedWindows.size() << std::endl;
        for (const QString& u : unconfirmedWindows)
            std::cout << "  not confirmed: " << u.toStdString() << std::endl;
        QStringList confirmLines;
        for (const QString& g : confirmedGrids)
            confirmLines << QStringLiteral("confirmed\t") + g;
        for (const QString& n : namedWindows)
            confirmLines << QStringLiteral("named\t") + n;
        EXPECT_TRUE(apptest::saveGridConfirms(state, confirmLines));
        if (qEnvironmentVariableIsSet("TV_CRAWL_LOG"))
            std::cerr << "windows:\n" << crawl.visited.join(QLatin1Char('\n')).toStdString() << "\nended by the watchdog:\n"
                      << crawl.stuck.join(QLatin1Char('\n')).toStdString() << "\n";
        for (const QString& c : crawl.openedClasses)
            if (!opened_.contains(c))
                opened_.insert(c, state);
        EXPECT_TRUE(apptest::saveOpenedWindowClasses(opened_));
        states_.unite(crawl.measuredStates);
        EXPECT_TRUE(apptest::saveMeasuredWindowStates(states_));
        EXPECT_TRUE(drawn_.save());
        grids_ << grids;
        EXPECT_TRUE(apptest::saveGridCheckResults(grids_));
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
            // The brackets that bear the waler's weight and the anchor's
            // load in one span of anchors; typed twice, as a cell whose text
            // the grid check put back unchanged tells the window nothing.
            for (int row = 8; row <= 9 && usableGrid(f, QStringLiteral("SprdJyouken")); ++row)
                for (const char* count : {"1", "2"})
                    testsupport::typeCell(f, QStringLiteral("SprdJyouken"), 2, row, QLatin1String(count));
            // Out of the last cell typed, so that it is taken.
            if (usableGrid(f, QStringLiteral("SprdJyouken")))
                testsupport::clickCell(f, QStringLiteral("SprdJyouken"), 2, 2);
            // Brackets of steel plate: the plate and the pile thicknesses.
            if (auto* plate = f->findChild<QAbstractButton*>(QStringLiteral("OptBraket_1")); plate && plate->isChecked())
                for (int col = 2; col <= 3 && usableGrid(f, QStringLiteral("SprdJyouken")); ++col)
                    testsupport::typeCell(f, QStringLiteral("SprdJyouken"), col, 7, QStringLiteral("12"));
            typeInto(f, {{"imNKuiAtu", "12"}});
            // The waler's spare length is asked for under a concentrated load.
            typeInto(f, {{"imNBR_D", "3"}, {"imNBR_TauKeisuu", "1"}, {"imNYoyuu", "0.5"}});
        });
        crawl.inputs.insert(QStringLiteral("frmBR2"), [](QWidget* f) {
            if (!usableGrid(f, QStringLiteral("grdBRRes1")))
                return;
            testsupport::clickCell(f, QStringLiteral("grdBRRes1"), 8, 1);
            testsupport::clickCell(f, QStringLiteral("grdBRRes1"), 12, 1);
        });
        // The pedestal and its plate, all of it, so that its report can go.
        crawl.inputs.insert(QStringLiteral("frmBR3"), [](QWidget* f) {
            // The load acts at the middle of the span L the window shows.
            if (auto* span = f->findChild<QLineEdit*>(QStringLiteral("imnBR3_26")))
                if (const double L = span->text().toDouble(); L >= 2)
                    typeInto(f, {{"imnBR3_24", qPrintable(QString::number(int(L / 2)))}});
            typeInto(f, {{"imnBR3_23", "12"}, {"imnBR3_27", "200"}, {"imnBR3_28", "200"},
                         {"imnBR3_29", "200"}, {"imnBR3_31", "100"}, {"imnBR3_32", "80"}, {"imnBR3_33", "60"},
                         {"imNuDash", "100"}, {"imnBR3_34", "150"}, {"imnBR3_35", "20"}});
        });
        crawl.inputs.insert(QStringLiteral("frmCalcDaiza"), [](QWidget* f) {
            typeInto(f, {{"imN_G1", "40"}, {"imN_G2", "60"}, {"imN_E1", "50"}, {"imN_E2", "60"}, {"imN_D", "20"}});
        });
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
                // The placement length of the bars (row 4 of the section),
                // which a standard section without one empties.
                auto* section = f->findChild<ui::SheetView*>(QStringLiteral("spdKeijou_1"));
                const grid::SheetModel* sheet = section ? section->sheet() : nullptr;
                if (!sheet || !section->isVisibleTo(f) || !section->isEnabled() || sheet->rowCount() < 4
                    || sheet->isRowHidden(4))
                    return;
                for (int col = 1; col <= std::min(sheet->columnCount(), 2); ++col)
                    if (sheet->text(col, 4).isEmpty() && sheet->cell(col, 4).editable() && !sheet->isColumnHidden(col))
                        testsupport::typeCell(f, section->objectName(), col, 4, QStringLiteral("200"));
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
                if (!sheet || !grid->isVisibleTo(f) || !grid->isEnabled() || sheet->columnCount() < 1
                    || grid->objectName().isEmpty())
                    continue;
                // The first candidate shown (the rows of sections that fail
                // stay hidden unless asked for), unless one is ticked.
                int shown = 0;
                for (int row = 1; row <= sheet->rowCount(); ++row) {
                    const grid::SheetCell& cell = sheet->cell(1, row);
                    if (cell.type != grid::CellType::Check)
                        continue;
                    if (cell.text == QLatin1String("1")) {
                        shown = 0;
                        break;
                    }
                    if (!shown && !cell.locked && !grid->cellRect(1, row).isEmpty())
                        shown = row;
                }
                if (shown)
                    testsupport::clickCell(f, grid->objectName(), 1, shown);
            }
        });
        // A result of the anchor calculation marked, as the cost, quantity,
        // maintenance and hand-over commands ask for.
        crawl.inputs.insert(QStringLiteral("cdlgResult"), [](QWidget* f) {
            auto* grid = f->findChild<ui::SheetView*>(QStringLiteral("sprRes"));
            const grid::SheetModel* sheet = grid ? grid->sheet() : nullptr;
            if (!sheet || !grid->isVisibleTo(f) || !grid->isEnabled() || sheet->rowCount() < 1)
                return;
            for (int row = 1; row <= sheet->rowCount(); ++row)
                if (sheet->cell(1, row).text == QLatin1String("1"))
                    return;
            if (!grid->cellRect(1, 1).isEmpty())
                testsupport::clickCell(f, grid->objectName(), 1, 1);
        });
        // The quantity conditions: a name, a count, the thickness of the
        // reaction structure and the drilling length for each anchor type, the bearing plate, the first two types chosen for "統合".
        crawl.inputs.insert(QStringLiteral("frmSuuryouJyouken"), [](QWidget* f) {
            typeInto(f, {{"imNPlateH", "250"}, {"imNPlateThick", "28"}});
            auto* grid = f->findChild<ui::SheetView*>(QStringLiteral("SprdAnchorInf"));
            grid::SheetModel* sheet = grid ? grid->sheet() : nullptr;
            if (!sheet || !grid->isVisibleTo(f) || !grid->isEnabled())
                return;
            for (int row = 1; row <= sheet->rowCount(); ++row) {
                if (sheet->text(1, row).isEmpty())
                    testsupport::typeCell(f, grid->objectName(), 1, row, QStringLiteral("A%1").arg(row));
                if (sheet->text(2, row).isEmpty())
                    testsupport::typeCell(f, grid->objectName(), 2, row, QStringLiteral("1"));
                if (sheet->text(6, row).isEmpty())
                    testsupport::typeCell(f, grid->objectName(), 6, row, QStringLiteral("0.30"));
                // The drilling length: 10 m in the first soil column open.
                for (int col = 8; col <= 12 && sheet->text(7, row).isEmpty(); ++col)
                    if (!sheet->cell(col, row).locked)
                        testsupport::typeCell(f, grid->objectName(), col, row, QStringLiteral("10.0"));
            }
            if (sheet->rowCount() >= 2) {
                sheet->setActiveCell(1, 1);
                sheet->setSelection({1, 1, sheet->columnCount(), 2});
            }
        });
        crawl.inputs.insert(QStringLiteral("DlgSuuryouSakukoukeiList"), [](QWidget* f) {
            if (usableGrid(f, QStringLiteral("SprdFai")))
                testsupport::clickCell(f, QStringLiteral("SprdFai"), 3, 1);
        });
        // The reference table of drilling diameters, open when the diameter
        // is given.
        crawl.followUps.insert(QStringLiteral("frmAnchorCalc"), {QStringLiteral("CmdFai")});
        crawl.followUps.insert(QStringLiteral("Auto_Cal"), {QStringLiteral("CmdFai")});
        // A click on the shape of a line of the section (the slip line, the
        // water line), which picks it from its own dialog: once per grid.
        crawl.inputs.insert(QStringLiteral("coordinate_INPUT"), [](QWidget* f) {
            for (const char* name : {"vaSpread3_1", "vaSpread3_2"}) {
                auto* grid = f->findChild<ui::SheetView*>(QLatin1String(name));
                if (!grid || !grid->isVisibleTo(f) || !grid->isEnabled() || grid->property("shapeClicked").toBool()
                    || !grid->sheet() || grid->sheet()->rowCount() < 1 || grid->cellRect(3, 1).isEmpty())
                    continue;
                grid->setProperty("shapeClicked", true);
                testsupport::clickCell(f, grid->objectName(), 3, 1);
            }
        });
        // A click on the first colour of the strata colours, which asks for
        // a colour from the toolkit's colour dialog: once per window.
        crawl.inputs.insert(QStringLiteral("DlgTisouColor"), [](QWidget* f) {
            auto* swatch = f->findChild<QWidget*>(QStringLiteral("PicColor_0"));
            if (!swatch || !swatch->isVisibleTo(f) || f->property("colourAsked").toBool())
                return;
            f->setProperty("colourAsked", true);
            const QPointF at(swatch->width() / 2.0, swatch->height() / 2.0);
            QMouseEvent release(QEvent::MouseButtonRelease, at, swatch->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(swatch, &release);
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
                if (b && b->isEnabled())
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
    // Each state of a window measured (WindowCrawl::measuredStates).
    QSet<QString> states_;
    // What the cut-off check did with drawn widgets and number columns.
    apptest::DrawnCoverage drawn_;
    // What the grid check found in the windows of every crawl of the test.
    QList<testsupport::GridCheckResult> grids_;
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

// An installation whose document template is missing: the Word outputs of
// the anchor calculation's result tell which file they could not start from.
TEST_F(TextFits, EveryWindowWithoutTheDocumentTemplate)
{
    const auto withoutTemplate = [this](WindowCrawl& crawl, frmMainMenu& main) {
        ASSERT_TRUE(QFile::remove(F() + QStringLiteral("/Scrivo8/Base.docx")));
        pressing({QStringLiteral("cmdAnchor_2")})(crawl, main);
    };
    expectNone(crawl(QStringLiteral("an installation without the document template"), QString(), &completeSettings,
                     withoutTemplate));
}

// Each command of the anchor calculation's result that closes it to go on:
// the hand-over to the reaction calculation, the quantity calculation, the
// cost, the maintenance cost (the project takes maintenance into account).
// One state for each, the other three left out, as the first one pressed
// ends the result window.
TEST_F(TextFits, EveryWindowAfterAnAnchorResultIsTakenOn)
{
    const QStringList onwards = {QStringLiteral("cmdCal"), QStringLiteral("CmdAncSuuryouList"), QStringLiteral("cmdMoney"),
                                 QStringLiteral("CmdIjikanri")};
    struct Road {
        QString command;
        // The cost takes the scaffolding into account; the tendon is of the
        // RSI family (its own lengths and rates).
        bool scaffolding = false;
        bool rsi = false;
        // The maintenance counts the lift-off tests by rate and the
        // re-tensioning by count, the other way round from the defaults.
        bool methodsSwapped = false;
    };
    const Road roads[] = {{onwards[0]}, {onwards[1]}, {onwards[2], true}, {onwards[2], true, true}, {onwards[3]},
                          {onwards[3], false, false, true}};
    QStringList findings;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.command.toStdString());
        const auto taking = [&](WindowCrawl& crawl, frmMainMenu& main) {
            for (const QString& other : onwards)
                if (other != road.command)
                    crawl.skipped.insert(other);
            crawl.maxDepth = 6;
            pressing({QStringLiteral("cmdAnchor_2")})(crawl, main);
        };
        findings << crawl(QStringLiteral("an anchor result taken on with %1%2%3%4")
                              .arg(road.command, road.scaffolding ? QStringLiteral(", scaffolding") : QString(),
                                   road.rsi ? QStringLiteral(", an RSI tendon") : QString(),
                                   road.methodsSwapped ? QStringLiteral(", lift-off tests by rate") : QString()),
                          QString(),
                          [&](prj::ProjectData& p) {
                              completeSettings(p);
                              p.gCondChoice.IsIjikanri = road.command == QLatin1String("CmdIjikanri");
                              p.gCondChoice.IsAshiba = road.scaffolding;
                              if (road.methodsSwapped) {
                                  p.gCondChoice.LiftoffCalcType = 0;
                                  p.gCondChoice.LiftoffRitu = 10;
                                  p.gCondChoice.FixCalcType = 1;
                                  p.gCondChoice.FixHonsu = 2;
                              }
                              if (road.rsi) {
                                  p.gAncInf.usrTENDON[0].intCode = 1;
                                  p.gAncInf.usrTENDON[0].intMeCode = 17;
                                  p.gAncInf.usrTENDONDetail[0].RSI_TauR = 1.0f;
                                  p.gAncInf.usrTENDONDetail[0].RSI_TauTa = 1.0f;
                              }
                          },
                          taking);
        started_.window.reset();
        apptest::uninstallStartWindows();
    }
    findings.removeDuplicates();
    expectNone(findings);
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
                              pressing({QStringLiteral("cmdAnchor_3")}));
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
// "反力体設定" of a frame on an elastic bed, kept open so that every page
// and tool of it is worked: the bed's coefficient, the explanation of the
// moment correction, the backfill pads priced by the user's own figures
// (their table in use). Its closing commands are left to the states above.
TEST_F(ReactionKinds, SettingsOfAFrameOnAnElasticBed)
{
    const auto open = [](WindowCrawl& crawl, frmMainMenu& main) {
        crawl.skipped = {QStringLiteral("cmdButton_0"), QStringLiteral("cmdButton_1"), QStringLiteral("cmdButton_2"),
                         QStringLiteral("cmdButton_3")};
        pressing({QStringLiteral("cmdCommon_1")})(crawl, main);
    };
    expectNone(crawl(QStringLiteral("the settings of a frame on an elastic bed"), QString(),
                     [](prj::ProjectData& p) {
                         completeSettings(p);
                         prepareReaction(p.gHanInf, 0);
                         p.gHanInf.Kouzou = 1;
                         p.gHanInf.Jiban = 30000;
                         p.gHanInf.HariDan = 3;
                         p.gUragome = std::make_shared<kovo::CDataUragome>();
                         p.gUragome->IsUragome = true;
                         p.gUragome->TankaType = 1;
                     },
                     open));
}
TEST_F(ReactionKinds, BlocksAndSlab) { crawlKinds(QStringLiteral("a reaction calculation of blocks or a slab"), {2, 3, 4}); }
// Double bars (the compression bars' d' in row 5 of the section) and, where
// the structure has two beam directions, a section of each direction
// (column 2 of the section next to column 1).
TEST_F(ReactionKinds, DoubleBarsAndASectionOfEachDirection)
{
    crawlKinds(QStringLiteral("a reaction calculation with double bars and a section of each direction"), {0, 2, 3, 4},
               [](prj::ProjectData& p) {
                   kovo::typHanInf& r = p.gHanInf;
                   r.Type_Haikin = 1;
                   // The flat block and the slab have one section for both.
                   r.Type_Danmen = r.Type_Han == 2 || r.Type_Han == 4 ? 0 : 1;
                   for (int d = 1; d <= 2; ++d)
                       r.DanmenKeijou(d, 4) = 70;
               });
}
TEST_F(ReactionKinds, Grasp) { crawlKinds(QStringLiteral("a GRASP reaction calculation"), {5}); }
TEST_F(ReactionKinds, ProductsFirst) { crawlKinds(QStringLiteral("a reaction calculation of a product"), {6, 7, 8, 9, 10, 11, 12}); }
// The cross pads of the assembled type, whose correction tables of the
// settings are open to input.
TEST_F(ReactionKinds, ProductsLast)
{
    crawlKinds(QStringLiteral("a reaction calculation of a product"), {13, 14, 15, 16, 17, 18, 19, 20},
               [](prj::ProjectData& p) { p.gHanInf.Type_KAL[0] = 1; });
}

// The steel waler, its brackets and pedestal ("鋼製腹起こし工計算") and the
// retaining-wall anchors.
TEST_F(TextFits, EveryWindowOfTheSteelWalerAndRetainingAnchors)
{
    // The pedestal and the report choice sit five windows below the main
    // window: waler, its result, brackets, their result, pedestal.
    const auto deep = [](WindowCrawl& crawl, frmMainMenu& main) {
        crawl.maxDepth = 7;
        pressing({QStringLiteral("cmdDodome_1"), QStringLiteral("cmdDodome_0")})(crawl, main);
    };
    expectNone(crawl(QStringLiteral("the steel waler calculation"), QString(), &completeSettings, deep));
}

// The same with brackets of steel plate, whose weld leg length has a range
// and its explanation.
TEST_F(TextFits, EveryWindowOfTheSteelWalerWithPlateBrackets)
{
    const auto plate = [](prj::ProjectData& p) {
        completeSettings(p);
        p.gHanInf.BR_KouzaiType = 1;
    };
    const auto deep = [](WindowCrawl& crawl, frmMainMenu& main) {
        crawl.maxDepth = 7;
        pressing({QStringLiteral("cmdDodome_1")})(crawl, main);
    };
    expectNone(crawl(QStringLiteral("the steel waler with plate brackets"), QString(), plate, deep));
}

// The labour-rate editor of the RSI anchors and the unit prices from the
// cost menu, kept open (their saving and cancelling left to the states
// above, where they close the editor first) so that every page of them is
// worked.
TEST_F(TextFits, EveryWindowOfTheCostEditorsKeptOpen)
{
    const auto open = [](WindowCrawl& crawl, frmMainMenu& main) {
        crawl.skipped = {QStringLiteral("CmdSave"), QStringLiteral("CmdReName"), QStringLiteral("CmdCance"),
                         QStringLiteral("CmdCancel")};
        // The explanation on the page of the kind the unit prices show; the
        // kind of backfill pads sits far down the list.
        crawl.maxComboEntries = 200;
        crawl.followUps.insert(QStringLiteral("frmTanka"), {QStringLiteral("VmFlatBtnZabuton")});
        for (const char* name : {"mnuRSI", "mnuTanka"}) {
            auto* item = main.findChild<QAction*>(QLatin1String(name));
            EXPECT_TRUE(item) << name;
            if (item)
                crawl.trigger(item);
        }
    };
    expectNone(crawl(QStringLiteral("the cost editors kept open"), QString(), {}, open));
}

// The windows no command of the program opens, opened as their callers
// would, so that they are measured and their grids checked all the same:
// the labour-rate editor of the anchor association (its rate family was
// retired and nothing shows it), the tendon names of a user's own material
// (the registration dialog offers them for material 9, which no tendon
// family registers) and the soils of the strata of a slope-stability file
// (the program installs no reader of those files). The count of window
// classes names them apart.
TEST_F(TextFits, EveryWindowNoCommandOpens)
{
    const auto open = [](WindowCrawl& crawl, frmMainMenu& main) {
        QAction rates, names, soils;
        QObject::connect(&rates, &QAction::triggered,
                         [] { qost::ShowCostEditor(qost::CostEditor::BugaA2, QStringLiteral("Bugakari.b130")); });
        QObject::connect(&names, &QAction::triggered, [&main] {
            lumo::cdlgS1 owner(&main);
            lumo::catalogdialogs::ShowSteelNames(&owner);
        });
        QObject::connect(&soils, &QAction::triggered, [&main] {
            auto lines = std::make_unique<section::SectionLines>();
            Doshitu_Set::ShowForm({QStringLiteral("砂質土"), QStringLiteral("粘性土")}, *lines, &main);
        });
        for (QAction* a : {&rates, &names, &soils})
            crawl.trigger(a);
    };
    expectNone(crawl(QString::fromLatin1(apptest::OpenedDirectlyState), QString(), {}, open));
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
                         QStringLiteral("Command24"), QStringLiteral("Command25"), QStringLiteral("CmdReplace_0"),
                         QStringLiteral("CmdAllDelete")};
        // The rows stay, so that the buttons of their cells (the shape of a
        // line, the soil of a layer) are there to be pressed.
        for (int tab = 0; tab <= 4; ++tab)
            crawl.skipped << QStringLiteral("CmdDelete_%1").arg(tab) << QStringLiteral("CmdDeleteLast_%1").arg(tab);
        pressing({QStringLiteral("cmdAnchor_0")})(crawl, main);
    };
    expectNone(crawl(QStringLiteral("the section window"), demoCopy(), {}, open));
}

// Projects of earlier versions opened from the File menu: the notes on the
// version, the conversion to SI units, the windows a converted project opens.
TEST_F(TextFits, EveryWindowOfOpeningOlderProjects)
{
    const auto openOld = [this](WindowCrawl& crawl, frmMainMenu& main) {
        // The bearing capacity of a file of 4.00 or older is a whole number;
        // one with a fraction (the 1.00 file with 29.5) is asked for again.
        for (const char* name : {"old-1.00.qv13", "old-1.00-fractional-bearing.qv13", "old-6.03.qv13", "old-9.02-gravity.qv13",
                                 "old-12.001.qv13", "old-13.002.qv13"}) {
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

// A project saved in gravitational units, converted to SI units as the
// program offers on opening: the choice of the conversion coefficient and
// the windows of the converted project.
TEST_F(TextFits, EveryWindowOfConvertingAGravitationalProject)
{
    class Converting : public LoggedAnswers {
    public:
        int answer(const msg::Message& m) override
        {
            if (m.displayText().contains(QStringLiteral("SI単位に変換しますか")))
                return msg::vbYes;
            return LoggedAnswers::answer(m);
        }
    };
    const auto openOld = [this](WindowCrawl& crawl, frmMainMenu& main) {
        const QString copy = file(QStringLiteral("old-9.02-gravity.qv13"));
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/tests/data/old-9.02-gravity.qv13"), copy));
        Converting yes;
        ScriptedFileDialogs chosen;
        chosen.queue(copy);
        auto* open = main.findChild<QAction*>(QStringLiteral("mnuFileX_1"));
        ASSERT_TRUE(open);
        crawl.trigger(open);
    };
    expectNone(crawl(QStringLiteral("converting a gravitational project"), QString(), {}, openOld));
}

// The anchor settings under the building standard, whose bond stress has a
// reference table of its own; kept open as below.
TEST_F(TextFits, EveryWindowOfTheAnchorSettingsUnderTheBuildingStandard)
{
    const auto open = [](WindowCrawl& crawl, frmMainMenu& main) {
        crawl.skipped = {QStringLiteral("cmdJiCal"), QStringLiteral("cmdHanCal"), QStringLiteral("cmdAutoCal")};
        pressing({QStringLiteral("cmdCommon_0")})(crawl, main);
    };
    expectNone(crawl(QStringLiteral("the anchor settings under the building standard"), QString(),
                     [](prj::ProjectData& p) {
                         completeSettings(p);
                         p.gAncInf.bytAssType = 1;
                     },
                     open));
}

// The anchor settings with a tendon of each family that has a dialog of its
// own: the family's detail dialog and its setting dialogs.
TEST_F(TextFits, EveryTendonFamilysDialogs)
{
    struct Family {
        int16_t code;
        int16_t me;
        int16_t standard = 0; // 0: as the settings have it
    };
    const Family families[] = {{1, 6}, {1, 7}, {1, 9}, {1, 11}, {1, 15}, {1, 16}, {1, 17}, {1, 19}, {1, 20}, {2, 1}, {2, 1, 2}};
    // A family whose detail the settings already hold complete would leave
    // the settings for the calculation before the tendon list's buttons are
    // pressed: those commands are the anchor calculation's state.
    const auto keepingTheSettingsOpen = [](WindowCrawl& crawl, frmMainMenu& main) {
        crawl.skipped = {QStringLiteral("cmdJiCal"), QStringLiteral("cmdHanCal"), QStringLiteral("cmdAutoCal")};
        pressing({QStringLiteral("cmdCommon_0")})(crawl, main);
    };
    QStringList findings;
    for (const Family& f : families) {
        SCOPED_TRACE(f.me);
        findings << crawl(QStringLiteral("the tendon family %1-%2-%3").arg(f.code).arg(f.me).arg(f.standard), QString(),
                          [f](prj::ProjectData& p) {
                              completeSettings(p);
                              p.gAncInf.usrTENDON[0].intCode = f.code;
                              p.gAncInf.usrTENDON[0].intMeCode = f.me;
                              if (f.standard)
                                  p.gAncInf.usrTENDON[0].intStaNo = f.standard;
                          },
                          keepingTheSettingsOpen);
        started_.window.reset();
        apptest::uninstallStartWindows();
    }
    findings.removeDuplicates();
    expectNone(findings);
}

// The anchor settings with ten method families, most with a detail dialog
// and three that list their standards in one row, so the tendon list holds
// more rows than it shows at once and long standard names.
TEST_F(TextFits, EveryWindowOfTheAnchorSettingsWithManyTendons)
{
    const auto open = [](WindowCrawl& crawl, frmMainMenu& main) {
        crawl.skipped = {QStringLiteral("cmdJiCal"), QStringLiteral("cmdHanCal"), QStringLiteral("cmdAutoCal")};
        // The settings and the windows their controls open: the windows
        // further down are the other states' to measure.
        crawl.maxDepth = 2;
        pressing({QStringLiteral("cmdCommon_0")})(crawl, main);
    };
    expectNone(crawl(QStringLiteral("the anchor settings with many tendons"), QString(),
                     [](prj::ProjectData& p) {
                         completeSettings(p);
                         // In the catalogue's order: material, method.
                         const std::pair<int16_t, int16_t> families[] = {{1, 2},  {1, 6},  {1, 7},  {1, 9},
                                                                         {1, 15}, {1, 16}, {1, 17}, {1, 19},
                                                                         {1, 20}, {4, 1}};
                         int16_t n = 0;
                         for (const auto& [code, me] : families) {
                             p.gAncInf.usrTENDON[n].intCode = code;
                             p.gAncInf.usrTENDON[n].intMeCode = me;
                             p.gAncInf.usrTENDON[n].intStaNo = 0;
                             ++n;
                         }
                         p.gAncInf.intTendonNum = n;
                     },
                     open));
}

// The program as the exchange server of another program: a client connects,
// asks for the server's window of tendon kinds (measured and worked), and
// asks for a tendon by its names, which the server lets the user choose
// from its own dialog, measured and worked while the request waits.
TEST_F(TextFits, EveryWindowOfTheExchangeServersTendonChoice)
{
    const auto serve = [this](WindowCrawl&, frmMainMenu&) {
        const QString folder = file(QStringLiteral("run"));
        ASSERT_TRUE(ipc::prepareRuntimeFolder(folder));
        auto& a = app::appState();
        frmDDEForm server({a.gAnchor.get(), a.gFrmSet.get(), a.gHanryoku.get()}, [] {});
        ASSERT_EQ(server.Load(true, folder), 0);
        ipc::DdeClient client;
        ASSERT_TRUE(client.connectTo(server.server()->socketPath(), "TervanServer", "TervanTopic"));
        // The server's own window with its tendon kinds to choose from.
        EXPECT_EQ(client.execute(QByteArray("TENDON_KIKAKU", 14), testsupport::kHangGuardMs), ipc::ResultFack);
        EXPECT_EQ(client.adviseStart("SET_TENDON"), ipc::ResultTrue);
        QByteArray request = cp932::encode(QStringLiteral("PC鋼線より線,SHS永久アンカー,,SHS15.2-3,"));
        request.append('\0');
        EXPECT_EQ(client.poke("SET_TENDON", request, testsupport::kHangGuardMs), ipc::ResultFack);
    };
    expectNone(crawl(QStringLiteral("the exchange server's tendon choice"), QString(), {}, serve));
}

// A single slip circle that crosses the ground line four times (a ground of
// two ridges, the circle round both tops): "単円弧" asks which of the arcs
// is the slip surface from the list of crossings.
TEST_F(TextFits, EveryWindowOfASingleCircleCrossingTheGroundFourTimes)
{
    const auto ridges = [](prj::ProjectData& p) {
        completeSettings(p);
        section::SectionLines& lines = p.Section.Lines;
        const double ground[][2] = {{0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}};
        for (int i = 0; i < 5; ++i)
            lines.Zahyou(i, section::KindGround) = {ground[i][0], ground[i][1]};
        lines.ZahyouCount[section::KindGround] = 5;
        p.Section.TanenkoData = {20, 15, 12};
    };
    const auto circle = [](WindowCrawl& crawl, frmMainMenu& main) {
        // Before the section window's controls are worked: "単円弧" with the
        // circle of the project taken as it is (its dialog's OK pressed as
        // soon as it shows), which opens the list of the arcs.
        const auto before = crawl.inputs.value(QStringLiteral("coordinate_INPUT"));
        crawl.inputs.insert(QStringLiteral("coordinate_INPUT"), [before, done = false](QWidget* f) mutable {
            if (before)
                before(f);
            auto* tanenko = f->findChild<QPushButton*>(QStringLiteral("CmdTanenko"));
            if (done || !tanenko || !tanenko->isEnabled())
                return;
            done = true;
            QTimer::singleShot(0, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == QLatin1String("frmTanenko") && w->isVisible())
                        if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("Command1")))
                            ok->click();
            });
            tanenko->click();
        });
        pressing({QStringLiteral("cmdAnchor_0")})(crawl, main);
    };
    expectNone(crawl(QStringLiteral("a single circle crossing the ground four times"), QString(), ridges, circle));
}
