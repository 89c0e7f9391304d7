#pragma once
// Tab pages that tell which page was shown before a click moved to another
// one, and whose tabs can be hidden and shown again in place.

#include <QTabWidget>

namespace ui {

class Tabs : public QTabWidget {
    Q_OBJECT
public:
    explicit Tabs(QWidget* parent = nullptr);

    // A hidden tab keeps its page and index; showing it again puts it back in
    // its place.
    void setTabHidden(int index, bool hidden);
    bool isTabHidden(int index) const;

signals:
    // After the current page changed (by the user or by code), with the page
    // that was current before.
    void tabClicked(int previousTab);

private:
    int previous_ = -1;
};

} // namespace ui
