#include "ui/tabs.h"

#include <QKeyEvent>
#include <QTabBar>
#include <QWheelEvent>

#include <cstdlib>

namespace ui {
namespace {

// QTabWidget's own Ctrl+Tab, and the tab bar's arrow keys and wheel, step
// over disabled pages only, so they would show a hidden page with no tab to
// tell which. This takes those keys (and the wheel over the tabs) first and
// steps over hidden pages too: a hidden page is out of reach of the keyboard
// as of the mouse.
class HiddenTabFilter : public QObject {
public:
    HiddenTabFilter(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const int direction = watched == tabs_ ? ctrlTabStep(event) : tabBarStep(event);
        if (direction == 0)
            return false;
        step(direction, watched == tabs_);
        event->accept();
        return true;
    }

private:
    static int ctrlTabStep(QEvent* event)
    {
        if (event->type() != QEvent::KeyPress)
            return 0;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return 0;
        if (!(key->modifiers() & Qt::ControlModifier))
            return 0;
        return key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) ? -1 : 1;
    }

    static int tabBarStep(QEvent* event)
    {
        if (event->type() == QEvent::Wheel) {
            const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
            const int d = std::abs(delta.y()) > std::abs(delta.x()) ? delta.y() : delta.x();
            return d > 0 ? -1 : d < 0 ? 1 : 0;
        }
        if (event->type() != QEvent::KeyPress)
            return 0;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: return -1;
        case Qt::Key_Right:
        case Qt::Key_Down: return 1;
        default: return 0;
        }
    }

    // The next page in the direction that shows a tab: round the end for
    // Ctrl+Tab, up to the end for the tab bar's keys and wheel, as Qt has it.
    void step(int direction, bool roundTheEnd)
    {
        const int n = tabs_->count();
        for (int k = 1, page = tabs_->currentIndex(); k < n; ++k) {
            page += direction;
            if (!roundTheEnd && (page < 0 || page >= n))
                return;
            page = (page + n) % n;
            if (tabs_->isTabVisible(page) && tabs_->isTabEnabled(page)) {
                tabs_->setCurrentIndex(page);
                return;
            }
        }
    }

    QTabWidget* tabs_;
};

} // namespace

Tabs::Tabs(QWidget* parent) : QTabWidget(parent)
{
    // Every tab shows its whole caption: the pages are as wide as their tabs
    // need, never scrolled or shortened.
    tabBar()->setUsesScrollButtons(false);
    tabBar()->setElideMode(Qt::ElideNone);
    auto* filter = new HiddenTabFilter(this);
    installEventFilter(filter);
    tabBar()->installEventFilter(filter);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = previous_;
        previous_ = index;
        if (previous >= 0 && previous != index)
            emit tabClicked(previous);
    });
}

void Tabs::setTabHidden(int index, bool hidden)
{
    setTabVisible(index, !hidden);
}

bool Tabs::isTabHidden(int index) const
{
    return !isTabVisible(index);
}

} // namespace ui
