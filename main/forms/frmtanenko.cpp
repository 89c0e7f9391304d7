/*
 * Two small modal dialogs for circular arcs: one takes the centre and radius of a single arc, the
 * other lets the user pick one arc from a table of end points. Both are run through a static
 * ShowForm, which builds the dialog on the stack, places it and waits for it to close. The
 * caller's arguments are written only after OK; the result is then -1, the True of VB, and
 * otherwise 0.
 */
#include "main/forms/frmtanenko.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/section/tanenko.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "ui/commoncontrol.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/showform.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tervan {

namespace {

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The object names are passed in because the two dialogs name their buttons differently. OK is the
// default button, so Enter accepts. The row has no parent until the caller adds it to a layout,
// which then owns it.
QHBoxLayout* okCancel(QDialog* dlg, const QString& okName, const QString& cancelName)
{
    auto* ok = button(okName, QStringLiteral("OK"), dlg);
    auto* cancel = button(cancelName, QStringLiteral("キャンセル"), dlg);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dlg, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void placeAt(QDialog& dlg, const QPoint& pos)
{
    // QPoint is null when both coordinates are 0, so (0, 0) means no position was given and the
    // window system places the dialog. (0, 5) does move it.
    if (!pos.isNull())
        dlg.move(pos);
}

} // namespace

frmTanenko::frmTanenko(double x, double y, double r, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmTanenko"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("単円弧の中心座標と半径から"), this));
    box->addWidget(new QLabel(QStringLiteral("すべり面座標を算出します。"), this));
    auto* frame = new QGroupBox(QStringLiteral("単円弧の中心座標"), this);
    auto* grid = new QGridLayout(frame);
    const double values[] = {x, y, r};
    // The values, the box definitions, boxes_ and the results in ShowForm share one order: x, y,
    // radius. A change in one place must be made in all.
    for (int i = 0; i < 3; ++i) {
        const section::TanenkoBoxDef& def = section::TanenkoBoxes[i];
        auto* b = new ui::NumberBox(frame);
        b->setObjectName(QStringLiteral("imNumber1_%1").arg(i));
        b->setFormat(QString::fromLatin1(def.format));
        b->setDisplayFormat(QString::fromLatin1(def.format));
        b->setMinValue(def.minimum);
        b->setMaxValue(def.maximum);
        b->setFixedWidth(100);
        b->setAlignment(Qt::AlignRight);
        // An unset number is shown as an empty box, not as its marker value. ShowForm turns an
        // empty box back into that marker.
        if (values[i] == vb::UnsetDouble)
            b->clearValue();
        else
            b->setValue(values[i]);
        connect(b, &ui::EntryBox::keyDown, b, [b](int key, int) { ui::CommonEvent::ClearNumberOnDelete(*b, int16_t(key)); });
        boxes_[size_t(i)] = b;
        grid->addWidget(new QLabel(QString::fromUtf8(def.caption), frame), i, 0);
        grid->addWidget(b, i, 1);
        grid->addWidget(new QLabel(QStringLiteral("（m）"), frame), i, 2);
    }
    box->addWidget(frame);
    box->addLayout(okCancel(this, QStringLiteral("Command1"), QStringLiteral("Command2")));
    makeFixedDialog(*this, QStringLiteral("単円弧の設定"));
}

frmTanenko::~frmTanenko() = default;

int16_t frmTanenko::ShowForm(const QPoint& pos, double& x, double& y, double& r, QWidget* owner)
{
    frmTanenko dlg(x, y, r, owner);
    placeAt(dlg, pos);
    if (ui::showModal(dlg, formRegistry()) != QDialog::Accepted)
        return 0;
    double* out[] = {&x, &y, &r};
    for (int i = 0; i < 3; ++i) {
        // An empty text or a missing value both give the unset marker, and v is read only when it
        // holds something. A typed 0 stays 0 and is not taken for empty.
        const auto v = dlg.boxes_[size_t(i)]->value();
        *out[i] = dlg.boxes_[size_t(i)]->text().isEmpty() || !v ? vb::UnsetDouble : *v;
    }
    return -1;
}

frmTanenkoList::frmTanenkoList(const std::vector<double>& xs, const std::vector<double>& ys, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmTanenkoList"));
    // Each arc takes two neighbouring points, left end then right end. Lists of 5 and 4 values
    // give min 4, so 2 arcs; an odd point left over is ignored.
    const int arcs = int(std::min(xs.size(), ys.size()) / 2);
    sheet_ = std::make_unique<grid::SheetModel>(4, arcs);
    grid::SheetModel& s = *sheet_;
    // The upper heading row names the end, joined over two columns each; the lower one names X and
    // Y.
    s.setHeadingRowCount(2);
    const int top = grid::SheetModel::HeadingRow;
    s.setText(1, top, QStringLiteral("左端座標"));
    s.setText(3, top, QStringLiteral("右端座標"));
    s.joinCells(grid::CellBlock{1, top, 2, top});
    s.joinCells(grid::CellBlock{3, top, 4, top});
    for (int c = 1; c <= 4; ++c) {
        s.setText(c, top + 1, c % 2 == 1 ? QStringLiteral("X座標(m)") : QStringLiteral("Y座標(m)"));
        s.setColumnWidth(c, 10);
    }
    s.setColumnWidth(0, 7);
    s.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    s.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
    for (int k = 1; k <= arcs; ++k) {
        s.setText(0, k, QStringLiteral("円弧%1").arg(k));
        // Rows count from 1 and the points from 0. Arc 2 therefore uses points 2 and 3.
        const size_t a = size_t(2 * k - 2), b = size_t(2 * k - 1);
        const double cells[] = {xs[a], ys[a], xs[b], ys[b]};
        for (int c = 1; c <= 4; ++c) {
            s.setText(c, k, QString::number(cells[c - 1], 'f', 3));
            s.setAlignment(c, k, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // Only one arc can be chosen, and the choice is read from the active row, so no block may be
    // selected.
    s.setBlockSelectAllowed(false);
    // With the first arc active from the start, OK without a click returns 1. An empty table has
    // no cell to activate.
    if (arcs > 0)
        s.setActiveCell(1, 1);

    view_ = new ui::SheetView(this);
    view_->setObjectName(QStringLiteral("SprdSuberi"));
    view_->setSheet(&s);
    ui::CommonControl::SetSpreadStyle(*view_);
    view_->setMinimumSize(440, 180);

    auto* box = new QVBoxLayout(this);
    box->addWidget(view_);
    box->addLayout(okCancel(this, QStringLiteral("OKButton"), QStringLiteral("CancelButton")));
    makeFixedDialog(*this, QStringLiteral("円弧の選択"));
}

frmTanenkoList::~frmTanenkoList() = default;

// The index handed back is the row, and so the arc number counted from 1, as in its row label. On
// cancel it keeps the caller's value.
int16_t frmTanenkoList::ShowForm(const QPoint& pos, const std::vector<double>& xs, const std::vector<double>& ys,
                                 int16_t& index, QWidget* owner)
{
    frmTanenkoList dlg(xs, ys, owner);
    placeAt(dlg, pos);
    if (ui::showModal(dlg, formRegistry()) != QDialog::Accepted)
        return 0;
    index = int16_t(dlg.sheet_->activeRow());
    return -1;
}

} // namespace tervan
