#pragma once
// The explanation windows of the reaction-structure forms: sketches, formulas
// drawn as text, notes and the literature behind them. All are modal, change
// no data and close with 「閉じる」. Those opened at a caller's position take
// top and left in twips.

#include <QDialog>

class QComboBox;
class QLabel;

namespace kovo {

// 「作用荷重について」: the two load models of the steel waler.
class frmHosokuKajyuu : public QDialog {
    Q_OBJECT
public:
    explicit frmHosokuKajyuu(QWidget* owner = nullptr);
};

// 「最大曲げモーメント力の補正について」.
class frmAboutMmax : public QDialog {
    Q_OBJECT
public:
    explicit frmAboutMmax(QWidget* owner = nullptr);
};

// 「等分布荷重について」: the uniform load after the chosen literature.
class DlgToubunpu : public QDialog {
    Q_OBJECT
public:
    explicit DlgToubunpu(QWidget* owner = nullptr);
    QComboBox* literature() const { return CmbBunken; }
    QString referenceLine() const;
    QString pictureName() const { return picture_; }

private:
    void CmbBunken_Click(int index);
    QComboBox* CmbBunken = nullptr;
    QLabel* PicArea = nullptr;
    QLabel* LblBunken0 = nullptr;
    QString picture_;
};

// 「ブラケット計算の応力度照査方法について」.
class DlgBracketSyousa : public QDialog {
    Q_OBJECT
public:
    explicit DlgBracketSyousa(QWidget* owner = nullptr);
};

// 「プレート検討式の解説」.
class DlgDaizaPlate : public QDialog {
    Q_OBJECT
public:
    explicit DlgDaizaPlate(QWidget* owner = nullptr);
};

// 「脚長について」: the rule for the weld leg length with the caller's range
// and the two plate-thickness lines.
class frmHosokuKyakutyou : public QDialog {
    Q_OBJECT
public:
    frmHosokuKyakutyou(const QString& range, const QString& t1, const QString& t2, QWidget* owner = nullptr);
    static void ShowForm(float& top, float& left, QString& range, QString& t1, QString& t2, QWidget* owner = nullptr);
};

// 「板厚について」: the plates easily obtained on the market.
class frmHosokuPlateAtu : public QDialog {
    Q_OBJECT
public:
    explicit frmHosokuPlateAtu(QWidget* owner = nullptr);
    static void ShowForm(float& top, float& left, QWidget* owner = nullptr);
};

// The note on the product selection report: borderless, light yellow with an
// orange outline.
class frmHosokuDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmHosokuDlg(QWidget* owner = nullptr);
    static void ShowForm(float& top, float& left, QWidget* owner = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Places a window at top and left given in twips and shows it modally.
void showAtTwips(QDialog& dlg, float top, float left);

} // namespace kovo
