#pragma once
// The explanation windows of the cost conditions: a fixed dialog without
// minimise and maximise buttons and without a taskbar entry, its texts on a
// bordered panel, and one button "閉じる" that closes it. Where a window
// opens: at a place given in twips, centred on the screen, or (the default of
// a modal dialog) centred on its owner; in every case kept on the screen.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QVBoxLayout;

namespace qost {

class ExplanationDialog : public QDialog {
    Q_OBJECT
public:
    ExplanationDialog(const QString& name, const QString& caption, QWidget* owner);

    // One line of text on the panel.
    QLabel* addLine(const QString& text, bool bold = false);
    // Any widget on the panel (a table, a picture).
    void addWidget(QWidget* widget);
    // Space between groups of lines.
    void addGap(int pixels = 8);

    // Shows it modally with its top-left corner at (left, top) twips.
    void execAt(int topTwips, int leftTwips);
    // Shows it modally centred on the screen.
    void execCentredOnScreen();
    // Shows it modally centred on its owner.
    void execCentredOnOwner();

    QFrame* panel() const { return panel_; }

private:
    void keepOnScreen();

    QFrame* panel_;
    QVBoxLayout* lines_;
};

} // namespace qost
