/*
 * Builds a modal form in which nine drilling soils each get one of five quantity classes through a
 * combo box laid over a grid cell, above a locked grid of drilling lengths. The constructor
 * creates both sheet models and the views on them, then Form_Load styles the views, adds the
 * combos and fills in the values. From then on the combos hold the state: chosen() reads their
 * positions, not the cell texts, into a copy of table_. ShowForm passes the result to the caller's
 * table only if OKButton_Click has set result_.
 */
#include "main/forms/dlgsuuryoudoshitsu.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/quantity/soilclasses.h"

#include "platform/grid/sheetmodel.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace tervan {

namespace {

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

DlgSuuryouDoshitsu::DlgSuuryouDoshitsu(const qost::AncRows& usrAnc, int16_t numAnc, const SoilClassTable& table,
                                       QWidget* owner)
    : QDialog(owner), table_(table)
{
    setObjectName(QStringLiteral("DlgSuuryouDoshitsu"));

    // Two data columns and nine data rows; row 0 carries the column headings and column 0 the row
    // labels, which is why the loops start at 1.
    doshitsu_ = std::make_unique<grid::SheetModel>(2, 9);
    grid::SheetModel& a = *doshitsu_;
    a.setText(1, 0, QStringLiteral("TERVANの土質"));
    a.setText(2, 0, QStringLiteral("数量計算での土質"));
    a.setColumnWidth(0, 3);
    a.setColumnWidth(1, 14);
    a.setColumnWidth(2, 22);
    for (int r = 1; r <= 9; ++r) {
        // Sheet rows count from 1 and the name list from 0, so row 1 takes name 0 and row 9 takes
        // name 8.
        a.setText(1, r, quantity::DrillSoilNames().at(r - 1));
        a.setCellType(1, r, grid::CellType::Static);
        a.setLocked(1, r, true);
        // The class is chosen in the list laid over column 2, which writes
        // its name there; the cell itself takes no typing or pasting.
        a.setLocked(2, r, true);
        a.setRowHeight(r, 16);
    }
    a.setBlockSelectAllowed(false);

    // Anchor rows are counted from 1, so entry 0 of usrAnc is left out and the last usable row is
    // size() - 1. With numAnc 5 and four entries, rows becomes 3; an empty usrAnc would give -1,
    // which the outer max raises to 0.
    const int rows = std::max<int>(0, std::min<int>(numAnc, int(usrAnc.size()) - 1));
    depth_ = std::make_unique<grid::SheetModel>(9, rows);
    grid::SheetModel& d = *depth_;
    for (int k = 1; k <= 9; ++k) {
        d.setText(k, 0, quantity::DrillSoilNames().at(k - 1));
        d.setColumnWidth(k, 7);
        d.setAlignment(k, grid::SheetModel::All, Qt::AlignRight | Qt::AlignVCenter);
    }
    d.setColumnWidth(0, 4);

    SprdDoshitsu = new ui::SheetView(this);
    SprdDoshitsu->setObjectName(QStringLiteral("SprdDoshitsu"));
    SprdDoshitsu->setSheet(&a);
    sprDigDepth = new ui::SheetView(this);
    sprDigDepth->setObjectName(QStringLiteral("sprDigDepth"));
    sprDigDepth->setSheet(&d);

    auto* CmbDefault = new QPushButton(QStringLiteral("初期値に戻す"), this);
    CmbDefault->setObjectName(QStringLiteral("CmbDefault"));
    auto* OKButton = new QPushButton(QStringLiteral("数量計算へ"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    auto* CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* notes = new QVBoxLayout;
    notes->addWidget(wrapped(QStringLiteral("数量計算は国土交通省の『数量集計表様式（案）』の形式で作成します。"), this));
    notes->addWidget(wrapped(QStringLiteral("本様式の削孔土質は、粘性土・砂質土、レキ質土、玉石混り土、軟岩、硬岩の5種類で"
                                            "定義されていますので、積算対象土質を割り当ててください。"),
                             this));
    notes->addWidget(wrapped(QStringLiteral("なお、削孔長は小数1桁に丸めて代入します。"), this));
    notes->addStretch();
    auto* defRow = new QHBoxLayout;
    defRow->addStretch();
    defRow->addWidget(CmbDefault);
    notes->addLayout(defRow);

    auto* top = new QHBoxLayout;
    top->addWidget(SprdDoshitsu);
    top->addLayout(notes, 1);

    auto* frame = new QGroupBox(QStringLiteral("削孔土質情報"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameBox = new QVBoxLayout(frame);
    frameBox->addWidget(sprDigDepth);
    auto* unitRow = new QHBoxLayout;
    unitRow->addStretch();
    unitRow->addWidget(new QLabel(QStringLiteral("(m)"), frame));
    frameBox->addLayout(unitRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(frame, 1);
    box->addLayout(buttons);

    // Needs both views with their sheets set, since it styles them and asks SprdDoshitsu for its
    // model. It gets the clamped rows, not numAnc, so its loop stays within both usrAnc and the
    // rows of depth_.
    Form_Load(usrAnc, int16_t(rows));

    const auto width = [](ui::SheetView* v, const grid::SheetModel& s) {
        int w = 2 * v->frameWidth() + v->verticalScrollBar()->sizeHint().width();
        // Column 0, the row labels, takes up width too, so the sum runs from 0 up to and including
        // columnCount().
        for (int c = 0; c <= s.columnCount(); ++c)
            w += v->widthToPixels(s.columnWidth(c));
        return w;
    };
    SprdDoshitsu->setFixedSize(width(SprdDoshitsu, a), 3 * 16 + 9 * 24);
    sprDigDepth->setFixedSize(width(sprDigDepth, d), 150);
    makeFixedDialog(*this, QStringLiteral("土質の設定"));

    connect(CmbDefault, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmbDefault_Click(); }); });
    connect(OKButton, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { OKButton_Click(); }); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The unique_ptr members are destroyed right after this body, but the views are child widgets and
// live on until the QWidget base destructor deletes them. Without the detaching they would point
// at deleted sheets in between.
DlgSuuryouDoshitsu::~DlgSuuryouDoshitsu()
{
    // The views let go of the sheets before the sheets go.
    SprdDoshitsu->setSheet(nullptr);
    sprDigDepth->setSheet(nullptr);
}

void DlgSuuryouDoshitsu::Form_Load(const qost::AncRows& usrAnc, int16_t numAnc)
{
    ui::CommonControl::SetSpreadStyle(*SprdDoshitsu);
    ui::CommonControl::SetSpreadStyle(*sprDigDepth);
    // The depth grid is for reference only and never read back.
    depth_->setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
    depth_->setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    // Drawn grey, as read-only values are, so that it does not look like an
    // entry grid.
    sprDigDepth->setLockBackColor(ui::ButtonFace);
    SprdDoshitsu->setLockBackColor(SprdDoshitsu->headerBackColor());
    doshitsu_->setActiveCell(2, 1);

    // Column 2 of every row offers the five soil classes.
    for (int r = 1; r <= 9; ++r) {
        // The Qt model counts data cells from 0 in both directions, so sheet column 2, row r is
        // index(r - 1, 1). The combo is also kept in classCombo_, through which showPositions and
        // chosen reach it.
        auto* combo = new QComboBox(SprdDoshitsu);
        combo->setObjectName(QStringLiteral("CmbDoshitsu_%1").arg(r));
        combo->addItems(quantity::QuantitySoilCategoryNames());
        SprdDoshitsu->setIndexWidget(SprdDoshitsu->model()->index(r - 1, 1), combo);
        classCombo_[size_t(r - 1)] = combo;
        // r is captured by value because the handler runs long after the loop has ended. A
        // position of -1, meaning no class is selected, empties the cell.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, r](int pos) {
            doshitsu_->setText(2, r, pos >= 0 ? quantity::QuantitySoilCategoryNames().value(pos) : QString());
        });
    }
    showPositions(quantity::SoilCategoryPositions(table_));

    // Worked out once for all the rows shown, so that every length in the grid is written with the
    // same setting.
    const int decimals = quantity::DigDepthDecimals(usrAnc, numAnc);
    for (int i = 1; i <= numAnc; ++i) {
        for (int col = 1; col <= quantity::DrillSoilCount; ++col)
            depth_->setText(col, i, quantity::DigDepthText(usrAnc, i, col, decimals));
    }
}

// Selects one class per combo. A position outside 0 to 4 leaves the combo without a selection: 3
// picks the fourth class, while 5 or -1 ends as -1.
void DlgSuuryouDoshitsu::showPositions(const std::array<int, 9>& positions)
{
    for (int r = 1; r <= 9; ++r) {
        const int pos = positions[size_t(r - 1)];
        classCombo_[size_t(r - 1)]->setCurrentIndex(pos >= 0 && pos < 5 ? pos : -1);
    }
}

// Starts from a copy of table_, so entries that StoreSoilCategoryPositions does not write keep
// their earlier value. A combo without a selection hands on -1. The member table_ itself is not
// changed here.
DlgSuuryouDoshitsu::SoilClassTable DlgSuuryouDoshitsu::chosen() const
{
    SoilClassTable t = table_;
    std::array<int, quantity::DrillSoilCount> positions{};
    for (int r = 1; r <= 9; ++r)
        positions[size_t(r - 1)] = classCombo_[size_t(r - 1)]->currentIndex();
    quantity::StoreSoilCategoryPositions(t, positions);
    return t;
}

// Resets the combos only. table_ keeps the old assignment until OKButton_Click, so cancelling
// after a reset still leaves the caller's table as it was.
void DlgSuuryouDoshitsu::CmbDefault_Click()
{
    showPositions(quantity::DefaultSoilCategoryPositions());
}

void DlgSuuryouDoshitsu::OKButton_Click()
{
    result_ = true;
    table_ = chosen();
    accept();
}

// The dialog works on its own copy of table, made by the constructor; this is the one place where
// the caller's table is written.
bool DlgSuuryouDoshitsu::ShowForm(const qost::AncRows& usrAnc, int16_t NumAnc, SoilClassTable& table, QWidget* owner)
{
    DlgSuuryouDoshitsu dlg(usrAnc, NumAnc, table, owner);
    ui::showModal(dlg, formRegistry());
    if (!dlg.result_)
        return false;
    table = dlg.table_;
    return true;
}

} // namespace tervan
