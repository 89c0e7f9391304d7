#pragma once
// The note dialogs of the automatic-design conditions: each explains one
// input with text, pictures and passages of published design guidelines, and
// closes with its single button "閉じる". ShowForm shows one modally.

#include <QDialog>

namespace tervan {

// 「すべり面勾配について」: simple and drawn average of the slip-surface angle.
class frmHosokuKakudo : public QDialog {
    Q_OBJECT
public:
    explicit frmHosokuKakudo(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

// 「定着地盤の挿入余裕長について」: how the allowance below the slip surface
// is measured, and what the guidelines say about its length.
class DlgSounyuYotyou : public QDialog {
    Q_OBJECT
public:
    explicit DlgSounyuYotyou(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

// 「設計アンカー力の制限について」: the range of design anchor forces the
// guidelines recommend.
class DlgTdLimit : public QDialog {
    Q_OBJECT
public:
    explicit DlgTdLimit(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

// 「反力体とアンカー取付角(δ)について」: the angle between the reaction
// structure and the anchor, in two pictures.
class DlgAncToritukekaku : public QDialog {
    Q_OBJECT
public:
    explicit DlgAncToritukekaku(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

// 「許容アンカー力を優先するについて」: the order in which the minimum-size
// placement tries the reaction structures.
class DlgPriorityTa : public QDialog {
    Q_OBJECT
public:
    explicit DlgPriorityTa(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

// 「反力体の配置判定を無視する場合について」: placing reaction structures that
// are larger than the anchor spacing.
class DlgNoneHaichi : public QDialog {
    Q_OBJECT
public:
    explicit DlgNoneHaichi(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

} // namespace tervan
