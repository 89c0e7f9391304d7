#pragma once
// The windows beside the bracket conditions: a stored help page (the bracket
// count, the correction of the allowable shear stress), the share of the
// anchor load between the brackets, and the reference tables of allowable
// shear stresses. They change no data and close with 「閉じる」.

#include <QDialog>

class QTextBrowser;

namespace kovo {

class frmHosokuHTML : public QDialog {
    Q_OBJECT
public:
    explicit frmHosokuHTML(int16_t index, QWidget* owner = nullptr);
    // 0 the bracket count, 1 the correction of τca; any other index opens
    // with the bracket caption and an empty page.
    static void ShowForm(int16_t index, QWidget* owner = nullptr);
    // The page of an index below the main program folder (empty for none).
    static QString PagePath(int16_t index);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

class frmHosokuFutanritu : public QDialog {
    Q_OBJECT
public:
    explicit frmHosokuFutanritu(QWidget* owner = nullptr);
};

class frmTauRitu : public QDialog {
    Q_OBJECT
public:
    explicit frmTauRitu(QWidget* owner = nullptr);
};

} // namespace kovo
