#pragma once
// frmHosokuComment: the borderless note on the tendon selection document,
// shown beside the report dialog's "解説" button; "閉じる" closes it.

#include <QDialog>

namespace lumo {

class frmHosokuComment : public QDialog {
    Q_OBJECT
public:
    explicit frmHosokuComment(QWidget* owner = nullptr);

    // Places the window at the screen position (twips) and shows it modal.
    static void ShowForm(int topTwips, int leftTwips, QWidget* owner = nullptr);

    static QString noteText();
};

} // namespace lumo
