#include "ui/tabs.h"

namespace ui {

Tabs::Tabs(QWidget* parent) : QTabWidget(parent)
{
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
