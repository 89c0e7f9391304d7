/*
 * Offers two tables of material values to assign, one for reinforcing bars and one for mortar and
 * concrete, and two dialogs of plain explanation. The table dialogs share the same path:
 * fillValues loads a locked sheet, valueGrid shows it, and the handler given to assignButtons
 * copies the active row into members before accepting. Their static ShowForm then passes the
 * members to the caller if the handler has run. The explanation dialogs are built wholly by one
 * helper and return nothing.
 */
#include "reaction/forms/dlgmaterials.h"

#include "reaction/forms/sideframe.h"

#include "platform/grid/sheetmodel.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovo {

namespace {

const QString kSource = QStringLiteral("出典：のり枠工の設計・施工指針（改訂版第3版)");

// A locked value table of the given heads and rows.
void fillValues(grid::SheetModel& s, const QStringList& heads, const QList<QStringList>& rows)
{
    // The sheet is sized before it is filled. Each row must have at least as many entries as there
    // are heads, since the loop below indexes every row by the head's column.
    s.setColumnCount(int(heads.size()));
    s.setRowCount(int(rows.size()));
    s.setColumnWidth(0, 0);
    // Column 0 is the row label column, which these tables do not use.
    s.setColumnHidden(0, true);
    for (int c = 0; c < heads.size(); ++c) {
        // Lists count from 0 and the sheet's value cells from 1, hence the + 1: heads[0] goes to
        // column 1 and rows[1][0] to column 1, row 2.
        s.setText(c + 1, grid::SheetModel::HeadingRow, heads[c]);
        s.setColumnWidth(c + 1, 22);
        for (int r = 0; r < rows.size(); ++r) {
            s.setText(c + 1, r + 1, rows[r][c]);
            s.setCellType(c + 1, r + 1, grid::CellType::Static);
            s.setLocked(c + 1, r + 1, true);
            s.setAlignment(c + 1, r + 1, Qt::AlignCenter);
        }
    }
}

ui::SheetView* valueGrid(QDialog* dlg, grid::SheetModel& s)
{
    auto* v = new ui::SheetView(dlg);
    v->setObjectName(QStringLiteral("SprdValue"));
    // The view gets a pointer to the model, which stays owned by the dialog's sheet_.
    v->setSheet(&s);
    ui::CommonControl::SetSpreadStyle(*v);
    // Assigning works on the one active row, so a block of several rows would have no meaning
    // here.
    ui::CommonControl::DisableSpreadBlockSelect(*v);
    v->setMinimumSize(380, 130);
    return v;
}

QHBoxLayout* assignButtons(QDialog* dlg, const std::function<void()>& onAssign)
{
    auto* ok = new QPushButton(QStringLiteral("代入"), dlg);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), dlg);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // The function is captured by value, so callers may pass a temporary lambda. The button does
    // not close the dialog by itself: onAssign has to call accept().
    QObject::connect(ok, &QPushButton::clicked, dlg, [dlg, onAssign] { ui::guard(dlg, onAssign); });
    QObject::connect(cancel, &QPushButton::clicked, dlg, &QDialog::reject);
    // Created without a parent; the caller's addLayout takes it over.
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(ok);
    h->addWidget(cancel);
    return h;
}

// A white framed panel of explanation lines.
QFrame* panel(QDialog* dlg, const QStringList& lines)
{
    auto* f = new QFrame(dlg);
    f->setFrameShape(QFrame::Box);
    // QLabel derives from QFrame, so this selector also gives the labels inside the panel their
    // white background.
    f->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
    auto* v = new QVBoxLayout(f);
    for (const QString& l : lines)
        v->addWidget(new QLabel(l, f));
    return f;
}

void explanation(QDialog* dlg, const QString& caption, const QStringList& lines, const QString& page)
{
    // Installs itself as the dialog's layout, so it must be called once, on a dialog that has none
    // yet.
    auto* box = new QVBoxLayout(dlg);
    box->addWidget(panel(dlg, lines));
    box->addWidget(new QLabel(kSource, dlg));
    box->addWidget(new QLabel(QStringLiteral("（一社）全国特定法面保護協会　平成25年10月 %1").arg(page), dlg));
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(sideui::closeButton(*dlg));
    box->addLayout(h);
    sideui::fixedDialog(*dlg, caption);
}

} // namespace

DlgTekkinKeisuu::DlgTekkinKeisuu(QWidget* owner) : QDialog(owner), sheet_(std::make_unique<grid::SheetModel>())
{
    setObjectName(QStringLiteral("DlgTekkinKeisuu"));
    fillValues(*sheet_, {QStringLiteral("鉄筋の材質"), QStringLiteral("引張降伏強度の特性値 (N/mm2)")},
               {{QStringLiteral("SD295A"), QStringLiteral("295")}, {QStringLiteral("SD345"), QStringLiteral("345")}});
    SprdValue = valueGrid(this, *sheet_);
    // Preselects the second row: pressing 代入 without touching the table assigns SD345, 345 and
    // 200.
    sheet_->setActiveCell(1, 2);

    auto* frame = new QGroupBox(this);
    // Disabling the group disables the field inside it too, so the modulus can be read but not
    // changed.
    frame->setEnabled(false);
    auto* fh = new QHBoxLayout(frame);
    fh->addWidget(new QLabel(QStringLiteral("鉄筋の弾性係数（ヤング係数）は、"), frame));
    auto* imTEs = new QLineEdit(QStringLiteral("200"), frame);
    imTEs->setObjectName(QStringLiteral("imTEs"));
    imTEs->setFixedWidth(50);
    fh->addWidget(imTEs);
    fh->addWidget(new QLabel(QStringLiteral("（ｋN/mm²)としてよい。"), frame));

    auto* box = new QVBoxLayout(this);
    box->addWidget(SprdValue);
    box->addWidget(frame);
    box->addWidget(new QLabel(kSource, this));
    box->addWidget(new QLabel(QStringLiteral("（一社）全国特定法面保護協会　平成25年10月 P59"), this));
    box->addLayout(assignButtons(this, [this, imTEs] {
        // Row 1 gives name_ "SD295A" and fyk_ 295 in N/mm2. Es_ comes from the fixed text field,
        // not from the row, and is in kN/mm2, so the two figures have different units. A cell
        // without a number would give 0.
        const int row = sheet_->activeRow();
        name_ = sheet_->text(1, row);
        fyk_ = float(sheet_->number(2, row).value_or(0));
        Es_ = imTEs->text().toFloat();
        result_ = true;
        accept();
    }));
    sideui::fixedDialog(*this, QStringLiteral("鉄筋の強度"));
}

// Defined where SheetModel is complete, as the deletion of sheet_ requires.
DlgTekkinKeisuu::~DlgTekkinKeisuu() = default;

bool DlgTekkinKeisuu::ShowForm(QString& name, float& fyk, float& Es, QWidget* owner)
{
    DlgTekkinKeisuu dlg(owner);
    sideui::showModal(dlg);
    // After a cancel the caller's variables keep the values they had.
    if (dlg.result_) {
        name = dlg.name_;
        fyk = dlg.fyk_;
        Es = dlg.Es_;
    }
    return dlg.result_;
}

DlgWakuKeisuu::DlgWakuKeisuu(QWidget* owner) : QDialog(owner), sheet_(std::make_unique<grid::SheetModel>())
{
    setObjectName(QStringLiteral("DlgWakuKeisuu"));
    fillValues(*sheet_, {QStringLiteral("設計基準強度 f'ck\n(N/mm2)"), QStringLiteral("ヤング係数 Ec\n(kN/mm2)")},
               {{QStringLiteral("18"), QStringLiteral("22")},
                {QStringLiteral("21"), QStringLiteral("23.5")},
                {QStringLiteral("24"), QStringLiteral("25")},
                {QStringLiteral("30"), QStringLiteral("28")}});
    SprdValue = valueGrid(this, *sheet_);
    // The first row, 18 and 22, is the preselection and agrees with the standard strength named in
    // the sentence below the table.
    sheet_->setActiveCell(1, 1);

    auto* frame = new QGroupBox(this);
    frame->setEnabled(false);
    auto* fh = new QHBoxLayout(frame);
    fh->addWidget(new QLabel(QStringLiteral("吹付けモルタルの設計基準強度 f'ckは、"), frame));
    // For display only: the handler below does not read this field but takes the strength from the
    // table.
    auto* fck = new QLineEdit(QStringLiteral("18"), frame);
    fck->setFixedWidth(50);
    fh->addWidget(fck);
    fh->addWidget(new QLabel(QStringLiteral("（N/mm²) を標準とする。"), frame));

    auto* box = new QVBoxLayout(this);
    box->addWidget(SprdValue);
    box->addWidget(frame);
    box->addWidget(new QLabel(kSource, this));
    box->addWidget(new QLabel(QStringLiteral("（一社）全国特定法面保護協会　平成25年10月 P57"), this));
    box->addLayout(assignButtons(this, [this] {
        // Both figures come from the same active row; row 2, for example, gives fck_ 21 and Ec_
        // 23.5.
        const int row = sheet_->activeRow();
        fck_ = float(sheet_->number(1, row).value_or(0));
        Ec_ = float(sheet_->number(2, row).value_or(0));
        result_ = true;
        accept();
    }));
    sideui::fixedDialog(*this, QStringLiteral("モルタル・コンクリートの強度"));
}

DlgWakuKeisuu::~DlgWakuKeisuu() = default;

bool DlgWakuKeisuu::ShowForm(float& fck, float& Ec, QWidget* owner)
{
    DlgWakuKeisuu dlg(owner);
    sideui::showModal(dlg);
    // result_ is set in the assign handler alone, so closing the window in another way leaves fck
    // and Ec as they were.
    if (dlg.result_) {
        fck = dlg.fck_;
        Ec = dlg.Ec_;
    }
    return dlg.result_;
}

DlgMageHibi::DlgMageHibi(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgMageHibi"));
    // Each string becomes a label of its own, so the line breaks are fixed here; the leading
    // full-width spaces set a continuation line under the text of its symbol.
    explanation(this, QStringLiteral("曲げひび割れの照査に関する係数"),
                {QStringLiteral("k₁　　：鋼材の表面形状がひび割れ幅に及ぼす影響を表す係数で、一般に、異形鉄"),
                 QStringLiteral("　　　　筋の場合に1.0としてよい。"),
                 QStringLiteral("k₂　　：モルタルの品質がひび割れ幅に及ぼす影響を表す係数で、のり枠工を従来"),
                 QStringLiteral("　　　　の単純ばりや連続ばりでモデル化して設計を行う場合には、ｋ₂を0.9としてよい。"),
                 QStringLiteral("ε'csd　：モルタルの収縮およびクリープ等によるひび割れ幅の増加を考慮するための"),
                 QStringLiteral("　　　　数値、150×10⁻⁶を用いてよい。")},
                QStringLiteral("P49"));
}

DlgSendanHibi::DlgSendanHibi(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgSendanHibi"));
    // Running text split by hand into one label per line; a change of wording may need the lines
    // broken anew.
    explanation(this, QStringLiteral("せん断ひび割れ"),
                {QStringLiteral("せん断ひび割れは、その発生および進展のメカニズムが曲げひび割れと異なるので、"),
                 QStringLiteral("別に検討する必要があるが、せん断ひび割れについての研究は少ない。"),
                 QStringLiteral("そこで、設計荷重作用時のせん断補強筋（異形鉄筋）の応力度が、120 (N/mm²)より"),
                 QStringLiteral("小さいことを確認すればよいこととした。")},
                QStringLiteral("P50"));
}

} // namespace kovo
