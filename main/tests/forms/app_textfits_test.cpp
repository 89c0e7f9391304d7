// No window of the program cuts its text: the program is started as a user
// starts it, every menu item and every button of the main window is used, and
// every window that opens, with each of its tab pages, is measured (labels,
// buttons, group titles, tab captions, grid headings and cells, overlapping
// captions, the title against the window's width); inside each window every
// button is pressed once more and the windows those open are measured too.
// No list of windows: what the program opens is what is checked.

#include "main/tests/forms/startedprogram_fixture.h"

#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "main/report/wordout.h"
#include "anchor/entry/anchorstate.h"
#include "platform/msg/messagebox.h"
#include "testsupport/textfits.h"
#include "ui/shellopen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTimer>

#include <iostream>

using namespace tervan;
using namespace tervan::app;

namespace {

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

// Captions of buttons that close their window or throw its input away; the
// crawl closes every window itself.
bool closesWindow(const QAbstractButton* b)
{
    static const QStringList words = {QStringLiteral("OK"),   QStringLiteral("ＯＫ"),   QStringLiteral("キャンセル"),
                                      QStringLiteral("閉じる"), QStringLiteral("終了"),   QStringLiteral("中止"),
                                      QStringLiteral("戻る"),   QStringLiteral("中断")};
    const QString text = b->text().remove(QLatin1Char('&'));
    for (const QString& w : words)
        if (text.contains(w))
            return true;
    return false;
}

// Closes a window whatever it asks: a dialog is rejected, any other window
// closed; one that refuses (its close asks a question the crawl answers with
// Cancel) is ended without asking, so no modal loop is left waiting.
void forceClose(QWidget* w)
{
    QPointer<QWidget> p(w);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    if (p && p->isVisible())
        p->close();
    if (p && p->isVisible()) {
        if (auto* d = qobject_cast<QDialog*>(p.data()))
            d->QDialog::done(QDialog::Rejected);
        else
            p->hide();
    }
}

bool isCrawledWindow(const QWidget* w, const QWidget* main)
{
    return w && w->isWindow() && w != main && !qobject_cast<const QMenu*>(w) && w->windowType() != Qt::ToolTip
           && w->windowType() != Qt::Popup && w->windowType() != Qt::SplashScreen && w->windowType() != Qt::Desktop;
}

// Measures every window that is shown while it lives, once per window kind
// and title, with each tab page current in turn; presses the buttons of the
// first level of windows; closes each window when done. A watchdog ends any
// window that outstays its visit, and after the time budget no more buttons
// are pressed.
class WindowCrawl : public QObject {
public:
    WindowCrawl(QWidget* main, int budgetMs) : main_(main), budgetMs_(budgetMs)
    {
        clock_.start();
        qApp->installEventFilter(this);
        watchdog_.setInterval(500);
        connect(&watchdog_, &QTimer::timeout, this, [this] { sweep(); });
        watchdog_.start();
    }
    ~WindowCrawl() override
    {
        qApp->removeEventFilter(this);
        watchdog_.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (isCrawledWindow(w, main_) && w->isVisible())
                forceClose(w);
    }

    bool inBudget() const { return clock_.elapsed() < budgetMs_; }

    QStringList findings;
    QStringList visited;
    QStringList stuck;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!isCrawledWindow(w, main_) || pending_.contains(w))
            return false;
        pending_.insert(w);
        seen_.insert(w, clock_.elapsed());
        QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(w)] { visit(p); });
        return false;
    }

private:
    // Measures a window not measured before; false when it was.
    bool measure(QWidget* w)
    {
        const QString key = QLatin1String(w->metaObject()->className()) + QLatin1Char('|') + w->windowTitle();
        if (measured_.contains(key))
            return false;
        measured_.insert(key);
        visited << key;
        findings << testsupport::textFitFindings(w);
        for (const QPointer<QTabWidget>& tabs : w->findChildren<QTabWidget*>()) {
            if (!tabs || !tabs->isVisibleTo(w))
                continue;
            const int was = tabs->currentIndex();
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                if (i == was || !tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                if (!tabs)
                    break;
                findings << testsupport::textFitFindings(w);
            }
            if (tabs)
                tabs->setCurrentIndex(was);
        }
        return true;
    }

    void visit(QPointer<QWidget> w)
    {
        pending_.remove(w.data());
        if (!w || !w->isVisible())
            return;
        QApplication::processEvents();
        if (!w || !w->isVisible())
            return;
        visiting_.insert(w.data());
        // Buttons are pressed in a window met for the first time only: two
        // windows that open each other ("…へ") are not gone round forever.
        const bool first = measure(w);
        if (first && depth_ < MaxDepth && w && inBudget()) {
            ++depth_;
            QList<QPointer<QAbstractButton>> buttons;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b) && !b->isCheckable())
                    buttons << b;
            for (const QPointer<QAbstractButton>& b : buttons) {
                if (!w || !w->isVisible() || !inBudget())
                    break;
                if (!b || !b->isVisibleTo(w) || !b->isEnabled() || closesWindow(b) || b->text().isEmpty())
                    continue;
                if (qEnvironmentVariableIsSet("TV_TEXTFITS_LOG"))
                    std::cerr << clock_.elapsed() << " ms: " << w->windowTitle().toStdString() << " / "
                              << b->text().toStdString() << std::endl;
                b->click();
                QApplication::processEvents();
            }
            --depth_;
        }
        visiting_.remove(w.data());
        if (w)
            forceClose(w);
    }

    // A window still up a few seconds after it was shown, and not the one
    // being worked through, is one whose closing did not take: end it.
    void sweep()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!isCrawledWindow(w, main_) || !w->isVisible() || visiting_.contains(w) || pending_.contains(w))
                continue;
            const qint64 since = seen_.value(w, clock_.elapsed());
            if (!seen_.contains(w))
                seen_.insert(w, since);
            if (clock_.elapsed() - since > 3000) {
                stuck << QLatin1String(w->metaObject()->className()) + QLatin1Char('|') + w->windowTitle();
                seen_.remove(w);
                forceClose(w);
            }
        }
    }

    // How many windows deep buttons are pressed, counting from the main
    // window's commands.
    static constexpr int MaxDepth = 3;
    QWidget* main_;
    int budgetMs_;
    QElapsedTimer clock_;
    QTimer watchdog_;
    QSet<QWidget*> pending_;
    QSet<QWidget*> visiting_;
    QHash<QWidget*, qint64> seen_;
    QSet<QString> measured_;
    int depth_ = 0;
};

class TextFits : public apptest::StartedProgramFixture {
protected:

    // Starts the program (with the project given) and uses every menu item
    // and every button of its main window.
    QStringList crawl(const QString& project)
    {
        started_ = StartProgram(project, false);
        EXPECT_TRUE(started_.window);
        if (!started_.window)
            return {};
        frmMainMenu& main = *started_.window;
        main.show();
        QApplication::processEvents();
        WindowCrawl crawl(&main, 240000);
        crawl.findings << testsupport::textFitFindings(&main);
        QList<QPointer<QAction>> actions;
        for (QAction* a : main.menuBar()->findChildren<QAction*>())
            if (!a->menu() && !a->isSeparator() && !a->objectName().isEmpty())
                actions << a;
        for (const QPointer<QAction>& a : actions) {
            // Leaving the program and starting a new or another project are
            // not windows of this project.
            const QString name = a ? a->objectName() : QString();
            if (!a || !a->isEnabled() || name.contains(QStringLiteral("Exit")) || name.contains(QStringLiteral("End"))
                || !crawl.inBudget())
                continue;
            a->trigger();
            QApplication::processEvents();
        }
        for (QAbstractButton* b : main.findChildren<QAbstractButton*>()) {
            if (!crawl.inBudget() || !b->isVisibleTo(&main) || !b->isEnabled() || b->text().isEmpty() || closesWindow(b)
                || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
                continue;
            b->click();
            QApplication::processEvents();
        }
        EXPECT_GT(crawl.visited.size(), 20) << crawl.visited.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(crawl.inBudget()) << "the crawl ran out of time after " << crawl.visited.size() << " windows";
        if (qEnvironmentVariableIsSet("TV_TEXTFITS_LOG"))
            std::cerr << "windows:\n" << crawl.visited.join(QLatin1Char('\n')).toStdString() << "\nended by the watchdog:\n"
                      << crawl.stuck.join(QLatin1Char('\n')).toStdString() << "\n";
        crawl.findings.removeDuplicates();
        return crawl.findings;
    }

    CautiousAnswers answers;
    ui::ShellOpenRecorder desktop;
};

} // namespace

TEST_F(TextFits, EveryWindowOfANewProject)
{
    const QStringList findings = crawl(QString());
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings:\n" << findings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TextFits, EveryWindowOfTheDemoProject)
{
    // A copy: the crawl presses every button, 保存 among them.
    const QString demo = file(QStringLiteral("section-demo.qv13"));
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/tests/data/section-demo.qv13"), demo));
    const QStringList findings = crawl(demo);
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings:\n" << findings.join(QLatin1Char('\n')).toStdString();
}
