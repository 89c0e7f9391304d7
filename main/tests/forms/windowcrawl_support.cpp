/*
 * Works the windows of a running program through Qt events. An event filter on the application
 * notices windows being shown, marks them pending and queues visit(), which measures a window,
 * works its controls and closes it. Those controls may open further windows, so visits nest inside
 * press() and trigger(). pending_, visiting_, met_ and depth_ are shared by the nested calls: they
 * keep the watchdog off windows being worked and end the descent. A command may delete the window
 * it came from, which is why so many pointers here are QPointers checked again after a step.
 */
#include "main/tests/forms/windowcrawl.h"

#include "platform/grid/sheetmodel.h"
#include "ui/sheetview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <cxxabi.h>
#include <cstdlib>
#include <iostream>
#include <typeinfo>

namespace tervan::apptest {

namespace {

// Captions of buttons that close their window or throw its input away; the
// crawl closes every window itself.
bool crawlClosesWindow(const QAbstractButton* b)
{
    static const QStringList words = {QStringLiteral("OK"),   QStringLiteral("ＯＫ"),   QStringLiteral("キャンセル"),
                                      QStringLiteral("閉じる"), QStringLiteral("終了"),   QStringLiteral("中止"),
                                      QStringLiteral("戻る"),   QStringLiteral("中断")};
    // The mnemonic mark goes first, so "O&K" reads as "OK". A word anywhere in the caption is
    // enough: "保存して終了" counts because of "終了".
    const QString text = b->text().remove(QLatin1Char('&'));
    for (const QString& w : words)
        if (text.contains(w))
            return true;
    return false;
}

// Commands that leave the program or put another project in place of the
// open one.
bool crawlLeavesProject(const QAction* a)
{
    // Object name or caption is enough by itself. The name test respects case, so "mnuEnd" matches
    // and "mnuSend" does not.
    const QString name = a->objectName();
    const QString text = a->text().remove(QLatin1Char('&'));
    return name.contains(QStringLiteral("Exit")) || name.contains(QStringLiteral("End")) || text.contains(QStringLiteral("終了"))
           || text.contains(QStringLiteral("閉じる"));
}

// Closes a window whatever it asks: a dialog is rejected, any other window
// closed; one that refuses (its close asks a question the crawl answers with
// Cancel) is ended without asking, so no modal loop is left waiting.
void crawlForceClose(QWidget* w)
{
    // Each step below may delete the window, for instance when it is set to delete itself on
    // close, so it is looked at again through the guarded pointer.
    QPointer<QWidget> p(w);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    if (p && p->isVisible())
        p->close();
    if (p && p->isVisible()) {
        // The qualified call goes past an override of done() in the window's own class, so the
        // dialog gets no second chance to refuse. It also ends the loop of exec().
        if (auto* d = qobject_cast<QDialog*>(p.data()))
            d->QDialog::done(QDialog::Rejected);
        else
            p->hide();
    }
}

bool crawlIsWindow(const QWidget* w, const QWidget* main)
{
    // Null gives false, which eventFilter() relies on for objects that are no widgets. Menus,
    // popups, tool tips and splash screens are neither visited nor closed by the crawl.
    return w && w->isWindow() && w != main && !qobject_cast<const QMenu*>(w) && w->windowType() != Qt::ToolTip
           && w->windowType() != Qt::Popup && w->windowType() != Qt::SplashScreen && w->windowType() != Qt::Desktop;
}

// A window of Qt's own (a message box, a file or colour dialog): measured,
// but its controls are not the program's and are left alone.
bool crawlIsQtWindow(const QWidget* w)
{
    // "QMessageBox" passes, while a program class such as "Quantity" fails on its small second
    // letter.
    const QString name = windowClassName(w);
    return name.size() > 1 && name.at(0) == QLatin1Char('Q') && name.at(1).isUpper();
}

void crawlSendMouse(QWidget* target, QEvent::Type type, const QPoint& at)
{
    // On release no button is held any more, so the held set is empty while the event still names
    // the left button.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void crawlClick(QWidget* target, const QPoint& at)
{
    QPointer<QWidget> p(target);
    crawlSendMouse(target, QEvent::MouseButtonPress, at);
    if (p)
        crawlSendMouse(target, QEvent::MouseButtonRelease, at);
}

void crawlDoubleClick(QWidget* target, const QPoint& at)
{
    // Sends press, release, double-click and release, the order in which Qt delivers a real
    // double-click. A step may delete the target, hence the guard between them.
    QPointer<QWidget> p(target);
    crawlClick(target, at);
    if (p)
        crawlSendMouse(target, QEvent::MouseButtonDblClick, at);
    if (p)
        crawlSendMouse(target, QEvent::MouseButtonRelease, at);
}

} // namespace

QString windowClassName(const QWidget* w)
{
    if (!w)
        return {};
    // Applied to *w, typeid reads the dynamic type and so needs a live object; the test above
    // keeps a null pointer from throwing std::bad_typeid.
    const char* mangled = typeid(*w).name();
    int status = 0;
    // The result is malloc memory that the caller must free. On failure it is null, the mangled
    // name is used instead and free() does nothing.
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && plain ? plain : mangled);
    std::free(plain);
    // The same cuts in the same order as classPlainName(), so names seen at run time match those
    // read from the sources: "tervan::frmCalc1" gives "frmCalc1".
    const int angle = name.indexOf(QLatin1Char('<'));
    if (angle >= 0)
        name.truncate(angle);
    const int colons = name.lastIndexOf(QStringLiteral("::"));
    if (colons >= 0)
        name = name.mid(colons + 2);
    return name;
}

QString windowState(const QWidget* w)
{
    // Builds a text such as "frmCalc1|Title|tab=0,cbo=2,optA,chk=1". The window() test leaves out
    // controls of dialogs parented to this window, isVisibleTo() those on hidden tab pages.
    // Children come in tree order, so while they stay the same, equal choices give equal texts and
    // measureState() can compare them.
    QStringList choices;
    for (const QTabWidget* t : w->findChildren<QTabWidget*>())
        if (t->window() == w && t->isVisibleTo(w))
            choices << t->objectName() + u'=' + QString::number(t->currentIndex());
    for (const QComboBox* c : w->findChildren<QComboBox*>())
        if (c->window() == w && c->isVisibleTo(w))
            choices << c->objectName() + u'=' + QString::number(c->currentIndex());
    for (const QRadioButton* r : w->findChildren<QRadioButton*>())
        if (r->window() == w && r->isVisibleTo(w) && r->isChecked())
            choices << r->objectName();
    // Check boxes and checkable buttons as ticked or not: a window may show
    // other items while one is ticked.
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isCheckable() && !qobject_cast<const QRadioButton*>(b) && b->window() == w && b->isVisibleTo(w))
            choices << b->objectName() + (b->isChecked() ? QStringLiteral("=1") : QStringLiteral("=0"));
    return windowClassName(w) + u'|' + w->windowTitle() + u'|' + choices.join(u',');
}

WindowCrawl::WindowCrawl(QWidget* main, Visitor visitor)
    : main_(main), visitor_(std::move(visitor))
{
    clock_.start();
    // Installed on the application, so the Show events of windows created later arrive here too.
    qApp->installEventFilter(this);
    watchdog_.setInterval(500);
    connect(&watchdog_, &QTimer::timeout, this, [this] { sweep(); });
    watchdog_.start();
    // Noted by hand, because eventFilter() passes over the main window.
    openedClasses.insert(windowClassName(main));
}

WindowCrawl::~WindowCrawl()
{
    // Removed first, so that a window shown in answer to the closing below is not announced for
    // another visit. The main window stays up, as crawlIsWindow() excludes it.
    qApp->removeEventFilter(this);
    watchdog_.stop();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (crawlIsWindow(w, main_) && w->isVisible())
            crawlForceClose(w);
}

// Watches without interfering: each path returns false, so the event goes on to its receiver. A
// window shown again while its visit is waiting or under way is not queued twice.
bool WindowCrawl::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::Show)
        return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!crawlIsWindow(w, main_) || pending_.contains(w) || visiting_.contains(w))
        return false;
    openedClasses.insert(windowClassName(w));
    pending_.insert(w);
    // Queued, not called: by the time it runs the window has finished showing and, if opened with
    // exec(), its own loop is running, so the visit takes place inside that call.
    QTimer::singleShot(0, this, [this, w, p = QPointer<QWidget>(w)] { visit(p, w); });
    return false;
}

void WindowCrawl::crawlMain()
{
    main_->show();
    settle();
    firstMeeting(main_);
    // The main window is level 1. With maxDepth 4, a window opened from it is worked at level 2,
    // the next at 3 and the next at 4. One opened from there is measured and closed, but its
    // controls are not worked, as 4 < 4 fails in visit().
    depth_ = 1;
    // Listed before the first one is used, since a command may rebuild the menus. An action
    // deleted meanwhile turns null and is skipped.
    QList<QPointer<QAction>> actions;
    if (auto* mw = qobject_cast<QMainWindow*>(main_))
        for (QAction* a : mw->menuBar()->findChildren<QAction*>())
            if (!a->menu() && !a->isSeparator())
                actions << a;
    for (const QPointer<QAction>& a : actions)
        if (a)
            trigger(a);
    workControls(main_);
    depth_ = 0;
}

void WindowCrawl::workControls(QWidget* w)
{
    // Shared by the calls for all tab pages, so a control outside the tabs, visible on each page,
    // is worked once.
    QSet<QObject*> done;
    QPointer<QWidget> p(w);
    workVisible(w, done);
    // Controls on the other tab pages.
    for (const QPointer<QTabWidget> tabs : w->findChildren<QTabWidget*>()) {
        if (!p || !p->isVisible())
            return;
        if (!tabs || !tabs->isVisibleTo(w))
            continue;
        const int was = tabs->currentIndex();
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            // The page current at the start was worked by the call before this loop.
            if (i == was || !tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            settle();
            if (!p || !p->isVisible() || !tabs)
                return;
            workVisible(w, done);
        }
        if (tabs)
            tabs->setCurrentIndex(was);
    }
}

// Also true for a QPointer that went null, so a window deleted by its own command ends the work in
// it.
bool WindowCrawl::stop(const QWidget* w) const { return !w || !w->isVisible(); }

void WindowCrawl::log(const QWidget* w, const QString& what) const
{
    // Flushed line by line, so if the program hangs, the last line names the step it was in.
    if (qEnvironmentVariableIsSet("TV_CRAWL_LOG"))
        std::cerr << clock_.elapsed() << " ms: " << windowClassName(w).toStdString() << " "
                  << w->windowTitle().toStdString() << " / " << what.toStdString() << std::endl;
}

// Serves waiting events. Queued visits of windows without a loop of their own run here, and the
// watchdog gets its turn. Widgets may be gone when it returns, so callers check their guarded
// pointers next.
void WindowCrawl::settle() { QApplication::processEvents(); }

void WindowCrawl::fillInputs(QWidget* w)
{
    // The object name is tried when the class name finds nothing, so a single entry runs.
    // pressFollowUps() differs and joins the lists of both.
    auto it = inputs.constFind(windowClassName(w));
    if (it == inputs.cend())
        it = inputs.constFind(w->objectName());
    if (it != inputs.cend() && w->isVisible()) {
        (*it)(w);
        settle();
    }
}

void WindowCrawl::press(QAbstractButton* b)
{
    // If this opens a modal dialog, click() returns once the visit has closed it. The button may
    // be deleted by then, so it is not touched again here.
    b->click();
    settle();
}

void WindowCrawl::trigger(QAction* a)
{
    // Checked here and not by the callers, so it holds alike for the menu bar, the menus of
    // buttons and a test's own call.
    if (!a->isEnabled() || crawlLeavesProject(a))
        return;
    a->trigger();
    settle();
}

void WindowCrawl::pressFollowUps(QWidget* w)
{
    QStringList names = followUps.value(windowClassName(w));
    names << followUps.value(w->objectName());
    for (const QString& name : names) {
        // Looked up afresh for each name, since the press before may have rebuilt the window's
        // buttons.
        QPointer<QAbstractButton> b = w->findChild<QAbstractButton*>(name);
        if (!b || stop(w) || !b->isVisibleTo(w) || !b->isEnabled())
            continue;
        log(w, QStringLiteral("again ") + b->text());
        press(b);
    }
}

void WindowCrawl::workVisible(QWidget* w, QSet<QObject*>& done)
{
    // Menu commands, buttons, combo boxes and item views are worked in this order, each kind from
    // a list taken when its turn comes, so children added by an earlier kind are still found.
    QPointer<QWidget> p(w);
    // The window's own menu bar (not the main window's, used by crawlMain)
    // and the menus of its buttons.
    QList<QPointer<QAction>> actions;
    if (w != main_)
        for (QMenuBar* bar : w->findChildren<QMenuBar*>())
            for (QAction* a : bar->findChildren<QAction*>())
                if (!a->menu() && !a->isSeparator() && !done.contains(a))
                    actions << a;
    for (const QPointer<QAction>& a : actions) {
        if (stop(p))
            return;
        if (!a)
            continue;
        done.insert(a);
        fillInputs(w);
        log(w, QStringLiteral("menu ") + a->text());
        trigger(a);
    }

    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (!done.contains(b))
            buttons << b;
    for (const QPointer<QAbstractButton>& b : buttons) {
        if (stop(p))
            return;
        if (!b || !b->isVisibleTo(w) || b->window() != w || skipped.contains(b->objectName()))
            continue;
        // The inputs first: a button may be enabled by them.
        fillInputs(w);
        if (!b || stop(p) || !b->isEnabled() || !b->isVisibleTo(w))
            continue;
        // Marked this late on purpose of the rule that a button disabled now stays unmarked and
        // gets another try when the next tab page is worked.
        done.insert(b);
        workButton(w, b);
    }

    QList<QPointer<QComboBox>> combos;
    for (QComboBox* c : w->findChildren<QComboBox*>())
        if (!done.contains(c))
            combos << c;
    for (const QPointer<QComboBox>& c : combos) {
        if (stop(p))
            return;
        if (!c || !c->isVisibleTo(w) || !c->isEnabled() || c->window() != w || skipped.contains(c->objectName()))
            continue;
        done.insert(c);
        fillInputs(w);
        if (c && !stop(p) && c->isEnabled())
            workCombo(w, c);
    }

    QList<QPointer<QAbstractItemView>> views;
    for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>())
        if (!done.contains(v) && !qobject_cast<QHeaderView*>(v))
            views << v;
    for (const QPointer<QAbstractItemView>& v : views) {
        if (stop(p))
            return;
        if (!v || !v->isVisibleTo(w) || !v->isEnabled() || v->window() != w || skipped.contains(v->objectName()))
            continue;
        done.insert(v);
        fillInputs(w);
        if (v && !stop(p) && v->isEnabled())
            workView(w, v);
    }
}

void WindowCrawl::workButton(QWidget* w, QAbstractButton* b)
{
    QPointer<QAbstractButton> p(b);
    if (crawlClosesWindow(b))
        return;
    // A button with a menu: each of its commands.
    QMenu* menu = nullptr;
    // The commands are triggered without opening the menu. A popup opened by a click would get no
    // visit to close it, because crawlIsWindow() leaves menus out.
    if (auto* pb = qobject_cast<QPushButton*>(b))
        menu = pb->menu();
    else if (auto* tb = qobject_cast<QToolButton*>(b))
        menu = tb->menu();
    if (menu) {
        QList<QPointer<QAction>> actions;
        for (QAction* a : menu->actions())
            if (!a->menu() && !a->isSeparator())
                actions << a;
        for (const QPointer<QAction>& a : actions)
            if (a && !stop(w)) {
                log(w, QStringLiteral("menu ") + a->text());
                trigger(a);
            }
        return;
    }
    log(w, (b->text().isEmpty() ? QStringLiteral("[") + b->objectName() + QStringLiteral("]") : b->text()));
    if (auto* radio = qobject_cast<QRadioButton*>(b)) {
        if (radio->isChecked())
            return;
        // The option chosen, then the one chosen before again.
        QPointer<QRadioButton> before;
        // Must be read before the press, which clears it. The search covers direct children of the
        // same parent; if none was chosen, before stays null and the new option is left chosen.
        if (QWidget* parent = radio->parentWidget())
            for (QRadioButton* r : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (r->isChecked())
                    before = r;
        press(radio);
        if (radio && radio->isChecked()) {
            measureState(w);
            pressFollowUps(w);
        }
        if (before && before->isEnabled() && before->isVisible() && !before->isChecked())
            press(before);
        return;
    }
    if (b->isCheckable()) {
        // Toggled and measured in its other state, then toggled back.
        const bool was = b->isChecked();
        press(b);
        if (p && p->isChecked() != was && !stop(w)) {
            measureState(w);
            pressFollowUps(w);
        }
        // A box that was clear is now ticked, and this press clears it again. If the program has
        // already put it back, another press would tick it, hence the comparison.
        if (p && p->isEnabled() && p->isVisible() && p->isChecked() != was)
            press(p);
        return;
    }
    press(b);
}

void WindowCrawl::workCombo(QWidget* w, QComboBox* c)
{
    QPointer<QComboBox> p(c);
    const int was = c->currentIndex();
    // Three entries with 1 current are set as 0, 2 and then 1 again. With 100 entries and a limit
    // of 40 the loop covers 0 to 39, yet an old index of 70 is still put back at the end.
    const int count = std::min(c->count(), maxComboEntries);
    if (count < 2)
        return;
    log(w, QStringLiteral("combo ") + c->objectName());
    for (int i = 0; i < count; ++i) {
        if (!p || stop(w) || !p->isEnabled())
            return;
        if (i == was)
            continue;
        p->setCurrentIndex(i);
        // setCurrentIndex() emits currentIndexChanged but not activated, which Qt keeps for a
        // user's choice. Handlers connected to activated would not run without this.
        if (p)
            emit p->activated(i);
        settle();
        if (p && !stop(w)) {
            measureState(w);
            pressFollowUps(w);
        }
    }
    if (p && p->isEnabled() && p->currentIndex() != was) {
        p->setCurrentIndex(was);
        if (p)
            emit p->activated(was);
        settle();
    }
}

void WindowCrawl::workView(QWidget* w, QAbstractItemView* v)
{
    QPointer<QAbstractItemView> p(v);
    if (auto* grid = qobject_cast<ui::SheetView*>(v)) {
        grid::SheetModel* sheet = grid->sheet();
        if (!sheet)
            return;
        log(w, QStringLiteral("grid ") + grid->objectName());
        // Each button cell; then a double-click on the first data cell that
        // is not a button.
        int dataCol = 0;
        int dataRow = 0;
        // Rows and columns are walked from 1, which lets dataCol 0 mean that no data cell was
        // found yet. Looking at 60 rows at most bounds the work.
        const int rows = std::min(sheet->rowCount(), 60);
        const int cols = sheet->columnCount();
        for (int row = 1; row <= rows; ++row)
            for (int col = 1; col <= cols; ++col) {
                // A click may close the window, give the grid another sheet or shrink this one, so
                // all of it is checked again for each cell before sheet is used.
                if (!p || stop(w) || grid->sheet() != sheet)
                    return;
                if (row > sheet->rowCount() || col > sheet->columnCount())
                    break;
                const QRect r = grid->cellRect(col, row);
                if (r.isEmpty())
                    continue;
                if (sheet->cell(col, row).type == grid::CellType::Button) {
                    crawlClick(grid->viewport(), r.center());
                    settle();
                } else if (dataCol == 0) {
                    dataCol = col;
                    dataRow = row;
                }
            }
        // The double-click comes after the button cells, whose commands may have removed the
        // remembered cell, so its place is checked against the present size.
        if (dataCol > 0 && p && !stop(w) && grid->sheet() == sheet && dataRow <= sheet->rowCount()
            && dataCol <= sheet->columnCount()) {
            const QRect r = grid->cellRect(dataCol, dataRow);
            if (!r.isEmpty()) {
                crawlDoubleClick(grid->viewport(), r.center());
                settle();
                // An edit started by the double-click is committed at once, so it is not still
                // pending when the next control is worked.
                if (p && grid->isEditing())
                    grid->commitEdit();
            }
        }
        return;
    }
    // Any other list, tree or table: a double-click on its first item.
    QAbstractItemModel* model = v->model();
    if (!model || model->rowCount(v->rootIndex()) == 0)
        return;
    const QModelIndex first = model->index(0, 0, v->rootIndex());
    const QRect r = v->visualRect(first);
    // An item without a rectangle, such as one in a hidden row, offers no point to click.
    if (r.isEmpty())
        return;
    log(w, QStringLiteral("double-click ") + v->objectName());
    crawlDoubleClick(v->viewport(), r.center());
    settle();
}

// Gives the window to the visitor again in a state its choices brought it
// to, once per state.
void WindowCrawl::measureState(QWidget* w)
{
    // Leaves out a window that firstMeeting() has not recorded under its present class and title,
    // so a title that changed since then gets no repeated measuring under the new name.
    if (stop(w) || !met_.contains(windowClassName(w) + QLatin1Char('|') + w->windowTitle()))
        return;
    const QString state = windowState(w);
    if (measuredStates.contains(state))
        return;
    measuredStates.insert(state);
    if (visitor_) {
        log(w, QStringLiteral("measured again: ") + state);
        visitor_(w);
    }
}

bool WindowCrawl::firstMeeting(QWidget* w)
{
    // One class under two titles is met twice, while a second window with the same title is not.
    // The answer stays true even if the window vanishes during the visitor, because it was new.
    const QString key = windowClassName(w) + QLatin1Char('|') + w->windowTitle();
    if (met_.contains(key))
        return false;
    met_.insert(key);
    visited << key;
    if (!visitor_)
        return true;
    QPointer<QWidget> p(w);
    measuredStates.insert(windowState(w));
    visitor_(w);
    for (const QPointer<QTabWidget> tabs : w->findChildren<QTabWidget*>()) {
        if (!p)
            return true;
        if (!tabs || !tabs->isVisibleTo(w))
            continue;
        // The visitor has already seen this page. It is made current again afterwards, so
        // workControls() starts from the page the program had chosen.
        const int was = tabs->currentIndex();
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            if (i == was || !tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            settle();
            if (!p || !tabs)
                break;
            measuredStates.insert(windowState(w));
            visitor_(w);
        }
        if (tabs)
            tabs->setCurrentIndex(was);
    }
    return true;
}

void WindowCrawl::visit(QPointer<QWidget> w, QWidget* raw)
{
    // Until the visit begins the window stays pending, so the watchdog
    // leaves it alone while the events before it are served (raw is the
    // window as it was announced, removed even when it has gone since).
    if (w && w->isVisible())
        settle();
    // No events are served between leaving pending_ and entering visiting_, so sweep() cannot run
    // in between and take the window for a leftover.
    pending_.remove(raw);
    if (!w || !w->isVisible())
        return;
    visiting_.insert(raw);
    // Controls are worked in a window met for the first time only: two
    // windows that open each other ("…へ") are not gone round forever.
    const bool first = firstMeeting(w);
    // The level is raised for the visits these controls set off and lowered once they have
    // returned. A window met before skips this and goes on to be closed.
    if (first && w && depth_ < maxDepth && !crawlIsQtWindow(w)) {
        ++depth_;
        workControls(w);
        --depth_;
    }
    if (first && w && w->isVisible() && lastStep && !crawlIsQtWindow(w)) {
        lastStep(w);
        settle();
    }
    // Given up before the close: if the window stays up, sweep() finds it in neither set and ends
    // it.
    visiting_.remove(raw);
    if (w)
        crawlForceClose(w);
}

// A window up while no visit of it is waiting or under way is one whose
// closing did not take (its visit has ended), or one shown before the crawl
// began: end it. Decided by the crawl's own state, not by how long the
// window has been up, so a slow machine ends the same windows.
void WindowCrawl::sweep()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!crawlIsWindow(w, main_) || !w->isVisible() || visiting_.contains(w) || pending_.contains(w))
            continue;
        // Noted before the close, after which the window may be deleted and its title no longer
        // readable.
        stuck << windowClassName(w) + QLatin1Char('|') + w->windowTitle();
        crawlForceClose(w);
    }
}

} // namespace tervan::apptest
