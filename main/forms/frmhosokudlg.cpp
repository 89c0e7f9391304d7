/*
 * Builds two modal notes, one on the formula for the required restraint force and one outlining
 * the program and its preparation. Each static ShowForm creates its dialog on the stack and passes
 * it to ui::showModal with the form registry. The constructors lay out fixed texts and read no
 * project data, and closeButton gives both dialogs their button, which ends them through accept().
 */
#include "main/forms/frmhosokudlg.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "ui/twips.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tervan {

namespace {
// The dialog is the button's parent and so deletes it; the caller only has to put it into a
// layout. As the default button it also answers Enter.
QPushButton* closeButton(QDialog* dlg)
{
    auto* b = new QPushButton(QStringLiteral("閉じる"), dlg);
    b->setObjectName(QStringLiteral("cmdOK"));
    b->setDefault(true);
    QObject::connect(b, &QPushButton::clicked, dlg, &QDialog::accept);
    return b;
}
} // namespace

frmHosokuDlg::frmHosokuDlg(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHosokuDlg"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("必要抑止力の算出式には"), this));
    // The two formulas give different forces for the same input. With ΣS = ΣT = 1000 and PFs =
    // 1.2, ① gives 1.2 × 1000 − 1000 = 200, while ② gives 1000 − 1000 / 1.2 ≈ 167.
    auto* f1 = new QLabel(QStringLiteral("①　PFs = (ΣS ＋ Pr) / ΣT　より　Pr = PFs・ΣT − ΣS"), this);
    auto* f2 = new QLabel(QStringLiteral("②　PFs = ΣS / (ΣT − Pr)　より　Pr = ΣT − ΣS / PFs"), this);
    box->addWidget(f1);
    box->addWidget(f2);
    box->addWidget(new QLabel(QStringLiteral("の2種類がありますが、当ソフトでは①の式で算出した値を入力して下さい。"), this));
    auto* warn = new QLabel(QStringLiteral("②式には対応しておりません。"), this);
    warn->setObjectName(QStringLiteral("lblWarn"));
    warn->setStyleSheet(QStringLiteral("color: red; font-weight: bold; border-bottom: 3px double red;"));
    box->addWidget(warn);
    auto* legend = new QLabel(QStringLiteral("PFs : 計画安全率　ΣS : 抵抗力　ΣT : 滑動力　Pr : 必要抑止力"), this);
    box->addWidget(legend);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton(this));
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("必要抑止力について"));
}

void frmHosokuDlg::ShowForm(double topTwips, double leftTwips, QWidget* owner)
{
    frmHosokuDlg dlg(owner);
    // move() takes x first, so left goes in front although the parameters list top first.
    dlg.move(ui::twipsToPixels(leftTwips), ui::twipsToPixels(topTwips));
    ui::showModal(dlg, formRegistry());
}

DlgGaiyou::DlgGaiyou(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgGaiyou"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 236, 210));
    setPalette(pal);
    auto* grid = new QGridLayout;
    int row = 0;
    // Adds one line of the outline: col is the indent level, and an optional note starts in the
    // next column. row is captured by reference and advances on each call, so the order of the
    // calls is the order on screen.
    auto put = [&](int col, const QString& text, const QString& note = QString()) {
        grid->addWidget(new QLabel(text, this), row, col);
        // The span lets a note end at column 4 whatever its level: from level 1 it covers columns
        // 2 to 4 (4 − 1 = 3), from level 2 columns 3 and 4.
        if (!note.isEmpty())
            grid->addWidget(new QLabel(note, this), row, col + 1, 1, 4 - col);
        ++row;
    };
    put(0, QStringLiteral("★ このプログラムは次のような構成になっています"));
    put(0, QStringLiteral("TERVAN"));
    put(1, QStringLiteral("のり面アンカー工計算"), QStringLiteral("…　地すべりや崩壊等の対策工設計にご利用ください"));
    put(2, QStringLiteral("アンカー工計算"), QStringLiteral("（アンカー工の詳細設計にご利用ください、概算工事費の積算もできます）"));
    put(2, QStringLiteral("反力体計算"), QStringLiteral("（反力体の詳細設計にご利用ください、概算工事費の積算もできます）"));
    put(2, QStringLiteral("自動計算"),
        QStringLiteral("（地形・地質等の条件を入力して、縦・横のアンカー打設ピッチや打設角度等を変えて比較設計することができます）"));
    put(1, QStringLiteral("土留めアンカー工計算"),
        QStringLiteral("…　土留めやアンカー付抑止杭等の不足水平力に対するアンカー工の\n設計にご利用ください"));
    put(2, QStringLiteral("土留めアンカー工計算"), QStringLiteral("（打設角度のみを変化させて、計算を行うことができます\n概算工事費の積算も可能です）"));
    put(2, QStringLiteral("鋼製腹起こし工計算"), QStringLiteral("（鋼製腹起こし工の詳細設計にご利用ください）"));
    put(1, QStringLiteral("数量計算"), QStringLiteral("…　アンカー工の数量計算書を作成・出力できます。"));
    auto* box = new QVBoxLayout(this);
    box->addLayout(grid);
    box->addWidget(new QLabel(QStringLiteral("★ ご利用になる前の準備を行ってください"), this));
    auto* prep = new QLabel(QStringLiteral("次のメニューバーに指されているアンカー情報、反力体情報等の確認と必要項目の入力・修正を行ってください"
                                           "今後の計算結果に大きく影響します"),
                            this);
    prep->setWordWrap(true);
    box->addWidget(prep);
    box->addWidget(new QLabel(QStringLiteral("★ のり面アンカー工計算を行う場合には、必要抑止力入力後必ず基本条件設定を行ってください"), this));
    box->addWidget(new QLabel(QStringLiteral("中でも概算工事費は、歩掛の選択等の作業を行いますので忘れずに行ってください"), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton(this));
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("プログラム概要"));
}

void DlgGaiyou::ShowForm(QWidget* owner)
{
    DlgGaiyou dlg(owner);
    ui::showModal(dlg, formRegistry());
}

} // namespace tervan
