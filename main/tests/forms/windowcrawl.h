#pragma once
// A crawl over the windows of a started program. Given its main window, the
// crawl uses the main window's menu commands and controls, and inside every
// window that opens it works each control a user can work: push and tool
// buttons (icon-only ones too; checkable ones and check boxes toggled and
// toggled back, option buttons chosen and the old choice put back), the
// commands of a button's menu and of the window's own menu bar, each entry
// of a combo box (the old one put back), the button cells of each grid and a
// double-click on a data cell, a double-click on the first item of a list.
// Each tab page is made current in turn, so controls on hidden pages are
// worked too. Every window met the first time (by class and title) is given
// to the visitor, with each of its tab pages current in turn; the windows it
// opens are worked the same way, down to a depth. Windows are closed by the
// crawl; messages are answered cautiously (CautiousAnswers) and the tests
// cancel file dialogs, so nothing is lost, no other project opens and the
// program is never left. A watchdog ends windows that outstay their visit.
// The crawl is bounded by its work (windows met once, a depth, a number of
// combo entries), never by the time it takes: a busy machine only makes it
// slower.
//
// A window whose content follows its own choices is measured again in each
// state its combo boxes, option buttons and check boxes bring it to: after
// each entry set, each option chosen and each box ticked or cleared, the window (on its current tab page) is given
// to the visitor once more, unless a state of the same choices was given
// before. The states given are kept (measuredStates).
//
// The crawl also notes the class of every window shown (windowClassName),
// for the count of window classes opened (windowclasses.h).

#include "platform/msg/messagebox.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QComboBox;
class QWidget;

namespace tervan::apptest {

// Answers every message so that nothing is lost or changed: Cancel where the
// box has it, else No, else OK.
class CautiousAnswers : public msg::Responder {
public:
    CautiousAnswers() { previous_ = msg::setResponder(this); }
    ~CautiousAnswers() override { msg::setResponder(previous_); }
    int answer(const msg::Message& m) override
    {
        switch (m.style & 0x0F) {
        case msg::vbOKCancel:
        case msg::vbYesNoCancel:
        case msg::vbRetryCancel:
            return msg::vbCancel;
        case msg::vbYesNo:
            return msg::vbNo;
        default:
            return msg::vbOK;
        }
    }

private:
    msg::Responder* previous_ = nullptr;
};

// The class of a widget as its source declares it, without namespaces and
// template arguments ("frmCalc1"), read from the object's dynamic type, so a
// class without Q_OBJECT is named too.
QString windowClassName(const QWidget* w);

// A window's state as its own choices set it: "class|title|" and the current
// page of each tab widget, entry of each combo box, option chosen and check
// box ticked or not ("name=1", "name=0"), by object name, of the shown
// controls that belong to the window.
QString windowState(const QWidget* w);

class WindowCrawl : public QObject {
public:
    using Visitor = std::function<void(QWidget* window)>;

    WindowCrawl(QWidget* main, Visitor visitor);
    ~WindowCrawl() override;

    // For the log only: how long the crawl has run.
    qint64 elapsed() const { return clock_.elapsed(); }

    // Visits the main window and uses every command of its menu bar (but
    // leaving the program) and every control of it.
    void crawlMain();
    // Works every control of a shown window (the main window or one a test's
    // driver opened) as the crawl does inside the windows it meets.
    void workControls(QWidget* window);
    // Presses one button, or triggers one command, as the crawl does; the
    // windows that open are visited.
    void press(QAbstractButton* button);
    void trigger(QAction* action);

    // "class|title" of each window given to the visitor.
    QStringList visited;
    // "class|title|choices" of each state of a window given to the visitor:
    // the tab page current, the entry of each combo box and the option
    // chosen in it (windowState).
    QSet<QString> measuredStates;
    // "class|title" of each window the watchdog had to end.
    QStringList stuck;
    // The class (windowClassName) of every window shown, the main window too.
    QSet<QString> openedClasses;
    // How many windows deep controls are worked, counting the main window's
    // commands as the first level.
    int maxDepth = 4;
    // Combo boxes with more entries than this have only the first ones set.
    int maxComboEntries = 40;
    // What a person types or picks in a window (by class or object name)
    // before its controls take them: called with the window before each
    // control of it is worked, so a control that clears the input does not
    // keep the next one (a calculation button) from going on.
    QHash<QString, std::function<void(QWidget*)>> inputs;
    // Buttons (object names) of a window (by class or object name) pressed
    // again after each entry of its combo boxes and each option chosen: the
    // commands whose window depends on the choice, such as the detail
    // dialog of the tendon family chosen.
    QHash<QString, QStringList> followUps;
    // Called with a window met for the first time once its controls and
    // states were worked, while it is still up: the last step of its visit
    // (a confirm that closes it).
    Visitor lastStep;
    // Controls (object names) never worked: a state that keeps a window
    // open to work its tools leaves out the commands that close it.
    QSet<QString> skipped;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool firstMeeting(QWidget* w);
    void visit(QPointer<QWidget> w, QWidget* raw);
    void workVisible(QWidget* w, QSet<QObject*>& done);
    void workButton(QWidget* w, QAbstractButton* b);
    void workCombo(QWidget* w, QComboBox* c);
    void workView(QWidget* w, QAbstractItemView* v);
    void settle();
    void sweep();
    bool stop(const QWidget* w) const;
    void log(const QWidget* w, const QString& what) const;
    void fillInputs(QWidget* w);
    void pressFollowUps(QWidget* w);
    void measureState(QWidget* w);

    QWidget* main_;
    Visitor visitor_;
    QElapsedTimer clock_;
    QTimer watchdog_;
    QSet<QWidget*> pending_;
    QSet<QWidget*> visiting_;
    QSet<QString> met_;
    int depth_ = 0;
};

} // namespace tervan::apptest
