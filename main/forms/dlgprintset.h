#pragma once
// 「印刷設定」: whether reports number their pages.

#include <QDialog>

class QCheckBox;

namespace tervan {

class DlgPrintSet : public QDialog {
    Q_OBJECT
public:
    explicit DlgPrintSet(bool pageNo, QWidget* owner = nullptr);
    // True after OK, and pageNo then holds the new setting; false leaves it.
    static bool ShowForm(bool& pageNo, QWidget* owner = nullptr);

private:
    QCheckBox* ChkPageNO;
    bool pageNo_;
    bool ok_ = false;
};

} // namespace tervan
