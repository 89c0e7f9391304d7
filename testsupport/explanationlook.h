#pragma once
// Checks that every "解説" button of a window has the one look of the
// explanation buttons: blue text (16711680), dark blue while pressed and as a
// two-pixel border (8388608), on a pale blue field (16375722).

#include "ui/flatbutton.h"

#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// The names of the window's "解説" buttons that look otherwise, each with
// what differs; empty when all share the look. `count` receives how many
// such buttons the window has.
inline QStringList explanationButtonsOutOfLook(const QWidget& window, int* count = nullptr)
{
    QStringList out;
    int n = 0;
    for (const QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() != QStringLiteral("解説"))
            continue;
        ++n;
        const auto* flat = qobject_cast<const ui::FlatButton*>(b);
        if (!flat) {
            out << b->objectName() + QStringLiteral(": not a flat button");
            continue;
        }
        if (flat->foreColor() != 16711680u || flat->pressedForeColor() != 8388608u || flat->backColor() != 16375722u
            || flat->borderWidth() != 2 || flat->borderColor() != 8388608u || !flat->styleSheet().isEmpty())
            out << flat->objectName() + QStringLiteral(": colours %1/%2/%3, border %4 %5")
                                              .arg(flat->foreColor())
                                              .arg(flat->pressedForeColor())
                                              .arg(flat->backColor())
                                              .arg(flat->borderWidth())
                                              .arg(flat->borderColor());
    }
    if (count)
        *count = n;
    return out;
}

} // namespace testsupport
