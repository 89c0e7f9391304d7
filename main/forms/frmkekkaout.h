#pragma once
// The two explanation windows of the result list's error texts: 「アンカーの
// エラーメッセージについて」 (frmKekkaOUT, the texts shown in the tendon column)
// and 「反力体のエラーメッセージについて」 (frmKekkaOUT2, the texts shown in the
// reaction-structure and quantity columns). Both are fixed: texts, pictures
// and, in the second, a table of the checks; one button "閉じる" closes them.

#include <QDialog>

namespace grid {
class SheetModel;
}

namespace tervan {

class frmKekkaOUT : public QDialog {
    Q_OBJECT
public:
    explicit frmKekkaOUT(QWidget* owner = nullptr);
    // Shows the window modally, centred on its owner.
    static void ShowForm(QWidget* owner = nullptr);
};

class frmKekkaOUT2 : public QDialog {
    Q_OBJECT
public:
    explicit frmKekkaOUT2(QWidget* owner = nullptr);
    ~frmKekkaOUT2() override;
    // Shows the window modally, centred on the screen.
    static void ShowForm(QWidget* owner = nullptr);

    // The table of the check items (grid Sprd).
    const grid::SheetModel& table() const { return *table_; }

private:
    grid::SheetModel* table_;
};

} // namespace tervan
