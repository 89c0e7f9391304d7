#pragma once
// The note dialogs of the quantity conditions window, each behind its flat
// button "解説": how anchor quantities are entered and worked out, the grout
// loss rate, and the machine moves and scaffolding. Each closes with its one
// button "閉じる".

#include <QDialog>

namespace tervan {

// 「アンカー数量について」
class DlgSuuryouInfo : public QDialog {
    Q_OBJECT
public:
    explicit DlgSuuryouInfo(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

// 「ロス率について」
class DlgSuuryouLoss : public QDialog {
    Q_OBJECT
public:
    explicit DlgSuuryouLoss(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

// 「移設工および足場工について」
class DlgSuuryouIsetu : public QDialog {
    Q_OBJECT
public:
    explicit DlgSuuryouIsetu(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

} // namespace tervan
