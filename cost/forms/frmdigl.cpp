/*
 * Shows the drilling lengths per stage and soil, the scaffolding area and the anchor options of a
 * DigLForm, for editing or, in the read-only state, for viewing. Show constructs the dialog, lets
 * Form_Load fill it from the form and the CostState, and runs it modally; the grid and the boxes
 * then serve as working copies until onOK checks them and writes them back to both. While
 * Form_Load runs, loading_ holds back the scaffolding slots. For stages without entered lengths,
 * untouched_ decides whether the calculated length still shows as the total, and startedEmpty_
 * tells onOK which empty cells to hand back unchanged.
 */
#include "cost/forms/frmdigl.h"

#include "cost/engine/coststate.h"
#include "cost/forms/costexplanations.h"
#include "cost/forms/dlgrsirepeatpour.h"
#include "cost/forms/formregistry.h"
#include "cost/forms/frmgeochoice.h"
#include "cost/records/costmarkers.h"

#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/flatbutton.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qost {

namespace {

// Locked grid cells take the first colour, read-only boxes the second. The &H values give the same
// colours in the order blue, green, red: D9 is the blue 217.
constexpr uint32_t kLockedBack = ui::rgb(255, 255, 217); // &HD9FFFF
constexpr uint32_t kReadOnlyBack = ui::rgb(255, 255, 192); // &HC0FFFF
constexpr int kHead = grid::SheetModel::HeadingRow;

// Entry j heads column kDigLColSoil1 + j and belongs to index j + 1 of a stage's lengths, which
// count from 1: "粘性土" is entry 1 here and length 2 there.
const char* const kSoils[10] = {"削孔なし", "粘性土", "砂質土", "崩積土", "礫質土",
                                "砂礫",     "玉石",   "軟岩",   "中硬岩", "硬岩"};

// The box stays enabled, so its text can still be selected and copied; only typing is blocked. A
// widget that is not a line edit is just enabled and coloured.
void enableReadOnly(QWidget& box)
{
    box.setEnabled(true);
    if (auto* e = qobject_cast<QLineEdit*>(&box))
        e->setReadOnly(true);
    ui::setBackColor(box, kReadOnlyBack);
}

// A grid cell edits as soon as it is entered: when a click on a cell that
// takes text has made it the active cell, its editor opens with the text
// selected, so that what is typed replaces it.
class EditOnClick : public QObject {
public:
    // The grid is the parent of the filter and deletes it, so nobody has to keep the pointer.
    explicit EditOnClick(ui::SheetView* grid) : QObject(grid), grid_(grid) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // After the grid's own handling of the release.
        QMetaObject::invokeMethod(this, [this] { open(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void open()
    {
        // The call was queued, so the state is looked at afresh: the grid may have opened an
        // editor itself or been disabled since the click.
        grid::SheetModel* sheet = grid_->sheet();
        if (!sheet || grid_->isEditing() || !grid_->isEnabled())
            return;
        const grid::SheetCell& cell = sheet->cell(sheet->activeColumn(), sheet->activeRow());
        if (!cell.editable() || (cell.type != grid::CellType::Number && cell.type != grid::CellType::Edit))
            return;
        // The base class is named to reach its public edit() with one argument, which an overload
        // in a derived class would hide.
        static_cast<QAbstractItemView*>(grid_)->edit(grid_->currentIndex());
        if (auto* line = qobject_cast<QLineEdit*>(grid_->editor()))
            line->selectAll();
    }

    ui::SheetView* grid_;
};

// Escape and Enter on the length grid are the grid's keys: Escape ends at
// most an edit, so the lengths entered are not thrown away with the dialog,
// and Enter edits a cell that takes a length (the grid opens its editor) and
// does nothing on a locked one, never pressing 土質... . キャンセル and the
// close box still leave without keeping the lengths.
class KeepKeysInGrid : public QObject {
public:
    explicit KeepKeysInGrid(ui::SheetView* grid) : QObject(grid), grid_(grid) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // During an edit all keys pass, so that Enter and Escape can end the edit.
        if (event->type() != QEvent::KeyPress || grid_->isEditing())
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const grid::SheetModel* sheet = grid_->sheet();
            // Enter passes only where a length can be typed; on a locked cell it falls through and
            // is swallowed below.
            if (sheet && sheet->cell(sheet->activeColumn(), sheet->activeRow()).editable()
                && !sheet->cell(sheet->activeColumn(), sheet->activeRow()).locked)
                return false;
        } else if (key != Qt::Key_Escape) {
            return false;
        }
        // Returning true stops the key at the grid. Passed on, it could reach QDialog, where
        // Escape rejects and Enter presses the default button.
        event->accept();
        return true;
    }

private:
    ui::SheetView* grid_;
};

// Undoes enableReadOnly: the read-only flag has to be taken back separately, because enabling a
// line edit does not clear it.
void enableEditable(QWidget& box)
{
    if (auto* e = qobject_cast<QLineEdit*>(&box))
        e->setReadOnly(false);
    ui::CommonControl::EnableControl(-1, box);
}

} // namespace

frmDigL::frmDigL(DigLForm& form, QWidget* owner) : QDialog(owner), form_(form)
{
    setObjectName(QStringLiteral("frmDigL"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    soilShown.fill(true);
    build();
}

// Lengths in metres per stage: the structure thickness and the ten soil
// classes (アンカー長 is their sum and is not typed).
TV_GRID_LIMITS(digLLengths, "frmDigL", "sprDigL", {grid::ColumnLimit::number(2, 12, 0, 999.999, 3).lockedInSomeStates()})

void frmDigL::build()
{
    // Creates and connects the controls only; captions that depend on the state, the values and
    // the locks come from Form_Load.
    auto* root = new QVBoxLayout(this);

    sprSummary = new ui::SheetView(this);
    sprSummary->setObjectName(QStringLiteral("sprSummary"));
    summary_.setColumnCount(3);
    summary_.setRowCount(1);
    summary_.setText(1, kHead, QStringLiteral("施工段数"));
    summary_.setText(2, kHead, QStringLiteral("水平間隔 (m)"));
    summary_.setText(3, kHead, QStringLiteral("設計アンカー力 (kN/本)"));
    for (int c = 1; c <= 3; ++c) {
        summary_.setColumnWidth(c, c == 3 ? 26 : 16);
        summary_.setLocked(c, 1, true);
        summary_.setBackColor(c, 1, kLockedBack);
        summary_.setAlignment(c, 1, Qt::AlignRight | Qt::AlignVCenter);
    }
    sprSummary->setSheet(&summary_);
    ui::CommonControl::SetSpreadStyle(*sprSummary);
    // 58 is the sum of the three column widths 16, 16 and 26; the height leaves room for the
    // heading and the single row.
    sprSummary->setFixedSize(sprSummary->widthToPixels(58) + 40, 2 * sprSummary->fontMetrics().height() + 24);
    auto* summaryRow = new QHBoxLayout;
    summaryRow->addWidget(sprSummary);
    summaryRow->addStretch();
    root->addLayout(summaryRow);

    auto* targetRow = new QHBoxLayout;
    fraTarget = new QGroupBox(QStringLiteral("計算対象"), this);
    fraTarget->setObjectName(QStringLiteral("fraTarget"));
    auto* t = new QHBoxLayout(fraTarget);
    const QString targets[2] = {QStringLiteral("アンカー1本当りを指定"), QStringLiteral("全段のアンカーを指定")};
    // The two buttons exclude each other because they share the group box as parent; the
    // scaffolding buttons below rely on the same.
    for (int i = 0; i < 2; ++i) {
        optTarget[size_t(i)] = new QRadioButton(targets[i], fraTarget);
        optTarget[size_t(i)]->setObjectName(QStringLiteral("optTarget_%1").arg(i));
        t->addWidget(optTarget[size_t(i)]);
    }
    targetRow->addWidget(fraTarget);
    targetRow->addStretch();
    cmdGeo = new QPushButton(QStringLiteral("土質..."), this);
    cmdGeo->setObjectName(QStringLiteral("cmdGeo"));
    targetRow->addWidget(cmdGeo, 0, Qt::AlignBottom);
    root->addLayout(targetRow);

    sprDigL = new ui::SheetView(this);
    sprDigL->setObjectName(QStringLiteral("sprDigL"));
    sheet_.setColumnCount(kDigLColumns);
    sheet_.setText(0, kHead, QStringLiteral("段"));
    sheet_.setText(kDigLColTotal, kHead, QStringLiteral("アンカー長"));
    sheet_.setText(kDigLColThick, kHead, QStringLiteral("反力体厚さ等"));
    sheet_.setColumnWidth(kDigLColTotal, 11);
    sheet_.setColumnWidth(kDigLColThick, 13);
    for (int j = 0; j < 10; ++j) {
        sheet_.setText(kDigLColSoil1 + j, kHead, QString::fromUtf8(kSoils[j]));
        sheet_.setColumnWidth(kDigLColSoil1 + j, 9);
    }
    sprDigL->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*sprDigL);
    // A length cell edits as soon as it is entered: a click opens it with
    // its text selected, and what is typed replaces it.
    sprDigL->viewport()->installEventFilter(new EditOnClick(sprDigL));
    // The two filters sit on different objects: mouse events arrive at the viewport, key events at
    // the view itself.
    sprDigL->installEventFilter(new KeepKeysInGrid(sprDigL));
    sprDigL->setMinimumSize(1080, 180);
    root->addWidget(sprDigL, 1);

    auto* lower = new QHBoxLayout;
    auto* groups = new QHBoxLayout;
    fraAshiba = new QGroupBox(QStringLiteral("足場工 (足場面積の設定)"), this);
    fraAshiba->setObjectName(QStringLiteral("fraAshiba"));
    auto* a = new QGridLayout(fraAshiba);
    const QString units[2] = {QStringLiteral("１段（１本）当り"), QStringLiteral("全段（１断面）当り")};
    for (int i = 0; i < 2; ++i) {
        optAshiba[size_t(i)] = new QRadioButton(units[i], fraAshiba);
        optAshiba[size_t(i)]->setObjectName(QStringLiteral("optAshiba_%1").arg(i));
        a->addWidget(optAshiba[size_t(i)], 0, i * 2, 1, 2);
        imAshiba[size_t(i)] = new ui::NumberBox(fraAshiba);
        imAshiba[size_t(i)]->setObjectName(QStringLiteral("imAshiba_%1").arg(i));
        imAshiba[size_t(i)]->setMinValue(0);
        imAshiba[size_t(i)]->setFixedWidth(100);
        a->addWidget(imAshiba[size_t(i)], 1, i * 2);
        a->addWidget(new QLabel(QStringLiteral("(m2)"), fraAshiba), 1, i * 2 + 1);
    }
    // This label shares the top row with the two radio buttons. The read-only state hides the
    // buttons and shows the label in their place, so the two are not visible together.
    lblAshibaFixed = new QLabel(QStringLiteral("１段（１本）当り       全段（１断面）当り"), fraAshiba);
    lblAshibaFixed->setObjectName(QStringLiteral("lblAshibaFixed"));
    lblAshibaFixed->hide();
    a->addWidget(lblAshibaFixed, 0, 0, 1, 4);
    lblAshibaQty = new QLabel(QStringLiteral("１段（１本）当りの足場工数量 ： "), fraAshiba);
    lblAshibaQty->setObjectName(QStringLiteral("lblAshibaQty"));
    lblAshibaValue = new QLabel(QStringLiteral("(空m3)"), fraAshiba);
    lblAshibaValue->setObjectName(QStringLiteral("lblAshibaValue"));
    a->addWidget(lblAshibaQty, 2, 0, 1, 3);
    a->addWidget(lblAshibaValue, 2, 3);
    cmdAshibaHelp = ui::explanationButton(fraAshiba, QStringLiteral("cmdAshibaHelp"));
    a->addWidget(cmdAshibaHelp, 2, 4);
    groups->addWidget(fraAshiba);

    fraSSL = new QGroupBox(QStringLiteral("SSL-P300型永久アンカー"), this);
    fraSSL->setObjectName(QStringLiteral("fraSSL"));
    auto* s = new QHBoxLayout(fraSSL);
    s->addWidget(new QLabel(QStringLiteral("拘束部土質"), fraSSL));
    cboSSL = new QComboBox(fraSSL);
    cboSSL->setObjectName(QStringLiteral("cboSSL"));
    // The order matters: onOK passes the index of the chosen entry to digl::SslSoilCode.
    cboSSL->addItems({QStringLiteral("粘性土"), QStringLiteral("砂質土"), QStringLiteral("軟岩")});
    s->addWidget(cboSSL);
    groups->addWidget(fraSSL);

    fraRSI = new QGroupBox(QStringLiteral("RSIグラウンドアンカー"), this);
    fraRSI->setObjectName(QStringLiteral("fraRSI"));
    auto* r = new QGridLayout(fraRSI);
    r->addWidget(new QLabel(QStringLiteral("注入孔タイプ"), fraRSI), 0, 0);
    cboRSIType = new QComboBox(fraRSI);
    cboRSIType->setObjectName(QStringLiteral("cboRSIType"));
    // The index is stored as the injection type, 0 for the first entry and 1 for the second, so
    // the entries must keep this order.
    cboRSIType->addItems({QStringLiteral("Ａタイプ（100cm)"), QStringLiteral("Ｂタイプ（50cm）")});
    r->addWidget(cboRSIType, 0, 1, 1, 2);
    r->addWidget(new QLabel(QStringLiteral("注入回数"), fraRSI), 1, 0);
    imRSICount = new ui::NumberBox(fraRSI);
    imRSICount->setObjectName(QStringLiteral("imRSICount"));
    imRSICount->setFormat(QStringLiteral("0"));
    imRSICount->setMinValue(1);
    imRSICount->setMaxValue(9);
    imRSICount->setFixedWidth(40);
    r->addWidget(imRSICount, 1, 1);
    r->addWidget(new QLabel(QStringLiteral("回"), fraRSI), 1, 2);
    cmdRSIHelp = ui::explanationButton(fraRSI, QStringLiteral("cmdRSIHelp"));
    r->addWidget(cmdRSIHelp, 1, 3);
    groups->addWidget(fraRSI);
    groups->addStretch();
    lower->addLayout(groups, 1);

    auto* ok = new QVBoxLayout;
    ok->addStretch();
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdOK, cmdCancel}) {
        b->setMinimumSize(100, 30);
        ok->addWidget(b);
    }
    lower->addLayout(ok);
    root->addLayout(lower);

    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    ui::setForeColor(*lblNote, ui::rgb(255, 0, 0));
    lblNote->hide();
    root->addWidget(lblNote);

    connect(cmdGeo, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onGeo(); }); });
    connect(cmdAshibaHelp, &QPushButton::clicked, this,
            [this] { ui::guard(this, [this] { DlgAshibaArea::ShowForm(this); }); });
    connect(cmdRSIHelp, &QPushButton::clicked, this,
            [this] { ui::guard(this, [this] { DlgRSIRepeatPour::ShowForm(this); }); });

    // A switch makes both buttons emit toggled, and only the one turned on acts. setPerAnchor may
    // run during loading, while setAshibaUnit waits because Form_Load calls it itself.
    for (int i = 0; i < 2; ++i) {
        connect(optTarget[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ui::guard(this, [this, i] { setPerAnchor(i == 0); });
        });
        connect(optAshiba[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !loading_)
                ui::guard(this, [this, i] { setAshibaUnit(i); });
        });
        // The other area follows when a box is left, not with each key typed.
        connect(imAshiba[size_t(i)], &ui::EntryBox::lostFocus, this,
                [this, i] { ui::guard(this, [this, i] { recomputeAshiba(i); }); });
    }
    // The lambda is copied into the connections, so it outlives build(). Totals are renewed when a
    // cell changes and also when the active cell is left.
    auto totals = [this] { updateTotals(); };
    connect(sprDigL, &ui::SheetView::changed, this, [this, totals](int, int) { ui::guard(this, totals); });
    connect(sprDigL, &ui::SheetView::leaveCell, this,
            [this, totals](int, int, int, int, bool*) { ui::guard(this, totals); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

void frmDigL::fillSummary()
{
    const typCOND_COMM_STEP& step = form_.commStep();
    summary_.setText(1, 1, QString::number(form_.stepNum()));
    // A spacing of 0 shows as "-"; 2.5 shows as "2.50".
    summary_.setText(2, 1, step.sglHorzSpace == 0 ? QStringLiteral("-")
                                                  : vb::Format(step.sglHorzSpace, QStringLiteral("#.#0")));
    // Values above 1 are read as 1, so only the first two forces are ever used: 0 picks sglTd[0],
    // 2 picks sglTd[1].
    const uint8_t si = form_.comm().bytSI > 1 ? 1 : form_.comm().bytSI;
    summary_.setText(3, 1, vb::Format(step.sglTd[si], QStringLiteral("#.0")));
}

void frmDigL::fillLengths()
{
    const int n = form_.stepNum();
    sheet_.setRowCount(n);
    // A stage whose lengths nobody has entered starts from the design's
    // anchor length: its cells stay empty for the lengths to be typed, and
    // its total shows the calculated length until one is.
    untouched_.assign(size_t(n) + 1, false);
    // Index 0 is unused, as stages count from 1. untouched_ ends with the first text typed into
    // the stage, but startedEmpty_ keeps its value, since onOK still needs to know how the stage
    // began.
    startedEmpty_.assign(size_t(n) + 1, false);
    for (int i = 1; i <= n; ++i) {
        // All three conditions are needed: a read-only list shows the stored values, entered
        // lengths are kept, and without a calculated length there would be nothing to show as
        // total.
        const bool start = !readOnly() && form_.nothingEntered(i) && form_.calcLength(i) > 0;
        untouched_[size_t(i)] = start;
        startedEmpty_[size_t(i)] = start;
        sheet_.setText(kDigLColThick, i, start ? QString() : digl::LengthText(form_.thick(i)));
        for (int j = 1; j <= 10; ++j)
            sheet_.setText(kDigLColSoil1 + j - 1, i,
                           start ? QString() : digl::LengthText(form_.lengths(i)[size_t(j)]));
        for (int c = kDigLColThick; c <= kDigLColumns; ++c) {
            sheet_.setCellType(c, i, grid::CellType::Number);
            // Decimals and range repeat those declared for columns 2 to 12 in the grid limits
            // above; change both together.
            sheet_.setDecimals(c, i, 3);
            sheet_.setNumberRange(c, i, 0, 999.999);
            sheet_.setAlignment(c, i, Qt::AlignRight | Qt::AlignVCenter);
            if (readOnly()) {
                sheet_.setLocked(c, i, true);
                sheet_.setBackColor(c, i, kLockedBack);
                // Column kDigLColSoil1 gives index 1 of the lengths. The zero stays in the cell
                // and is merely painted in the background colour; a zero thickness remains
                // visible.
                if (c >= kDigLColSoil1 && form_.lengths(i)[size_t(c - kDigLColSoil1 + 1)] == 0)
                    sheet_.setForeColor(c, i, kLockedBack); // zeros do not show
            }
        }
        // The total is locked in both states; setPerAnchor starts at the thickness column and so
        // does not unlock it.
        sheet_.setLocked(kDigLColTotal, i, true);
        sheet_.setBackColor(kDigLColTotal, i, kLockedBack);
        sheet_.setAlignment(kDigLColTotal, i, Qt::AlignRight | Qt::AlignVCenter);
    }
    updateTotals();
}

void frmDigL::updateTotals()
{
    // This runs over the whole sheet, so the calculated lengths must be written after it or they
    // would not stay.
    digl::UpdateTotals(sheet_);
    // Before fillLengths has run, untouched_ is empty and the loop does nothing. The second bound
    // covers a sheet with fewer rows than flags.
    for (int i = 1; i < int(untouched_.size()) && i <= sheet_.rowCount(); ++i) {
        if (!untouched_[size_t(i)])
            continue;
        bool empty = true;
        for (int c = kDigLColThick; c <= kDigLColumns && empty; ++c)
            empty = sheet_.text(c, i).trimmed().isEmpty();
        // The first text in a stage, in the thickness or a soil column, ends the calculated total
        // for good: emptying the cells again does not bring it back.
        if (empty)
            sheet_.setText(kDigLColTotal, i, digl::LengthText(form_.calcLength(i)));
        else
            untouched_[size_t(i)] = false; // the user's lengths from now on
    }
}

void frmDigL::applySoilColumns()
{
    // Soil j stands in column j + 2, so soil 1 is column 3. Hiding a column leaves its lengths in
    // the sheet.
    for (int j = 1; j <= 10; ++j)
        sheet_.setColumnHidden(j + 2, !soilShown[size_t(j)]);
}

void frmDigL::Form_Load()
{
    // Keeps the unit buttons checked below from calling setAshibaUnit, and setAshibaUnit from
    // converting areas before the stored value is in its box.
    loading_ = true;
    const CostState& st = state();
    formType_ = int16_t(st.ownerFormType);
    fillSummary();
    fillLengths();
    soilShown.fill(true);
    cboRSIType->setCurrentIndex(form_.rsiInjectionType() == 1 ? 1 : 0);
    imRSICount->setValue(double(form_.rsiRepeatPourNum()));

    // At least one stage, so that the area of all stages does not become 0 when the form has none.
    const int n = std::max<int>(1, form_.stepNum());
    if (readOnly()) {
        setWindowTitle(QStringLiteral("アンカー長(削孔長)の一覧"));
        // This emits toggled, but setPerAnchor returns at once in the read-only state, so the
        // locks set by fillLengths stay. onOK later reads the button and reports all stages.
        optTarget[1]->setChecked(true);
        fraTarget->hide();
        for (QRadioButton* o : optTarget)
            o->setEnabled(false);
        cmdAshibaHelp->hide();
        fraSSL->hide();
        fraRSI->hide();
        lblNote->setText(QStringLiteral("※自動計算からの場合、値の編集はできません"));
        lblNote->show();
        fraAshiba->setVisible(form_.isAshiba());
        if (form_.isAshiba()) {
            fraAshiba->setTitle(QStringLiteral("足場工 (足場面積)"));
            for (QRadioButton* o : optAshiba)
                o->hide();
            lblAshibaFixed->show();
            for (ui::NumberBox* b : imAshiba)
                enableReadOnly(*b);
            // The limits go in before the values. The box for all stages gets the wider one
            // because it holds a product: 12.5 m2 in 4 stages shows as 50.000.
            imAshiba[0]->setMaxValue(999.999);
            imAshiba[0]->setDisplayFormat(QStringLiteral("##0.000"));
            imAshiba[1]->setMaxValue(99999.999);
            imAshiba[1]->setDisplayFormat(QStringLiteral("####0.000"));
            imAshiba[0]->setValue(form_.ashibaOneArea());
            imAshiba[1]->setValue(form_.ashibaOneArea() * n);
            lblAshibaQty->setText(QStringLiteral("１段（10m）当りの足場工数量 ： "));
            // The read-only state reckons the quantity for a fixed width of 10 m, as its label
            // says, and not for the horizontal spacing; showQuantity makes the same distinction.
            lblAshibaValue->setText(digl::QuantityText(form_.ashibaOneArea(), 10));
        }
        // Only the caption changes: the button still runs onOK, with the read-only flag passed to
        // its check.
        cmdOK->setText(QStringLiteral("積算表示"));
        cmdCancel->setText(QStringLiteral("閉じる"));
    } else {
        setWindowTitle(QStringLiteral("アンカー長(削孔長)の設定"));
        // For this form type the choice is fixed to one anchor, so the frame disappears and onOK
        // always finds the first button checked.
        if (formType_ == 2) {
            optTarget[0]->setChecked(true);
            fraTarget->hide();
            for (QRadioButton* o : optTarget)
                o->setEnabled(false);
        } else {
            optTarget[st.ancTarget == 1 ? 1 : 0]->setChecked(true);
        }
        // toggled comes only when a button changes, so the locks are set here whether or not the
        // line above emitted it.
        setPerAnchor(optTarget[0]->isChecked());
        lblNote->hide();
        cmdAshibaHelp->show();
        fraAshiba->setVisible(form_.isAshiba());
        if (form_.isAshiba()) {
            ashibaUnit_ = st.ashibaAreaBasis == 1 ? 1 : 0;
            optAshiba[size_t(ashibaUnit_)]->setChecked(true);
            // Called directly because loading_ holds back the slot of the button just checked. It
            // sets limits and formats, and the stored area follows.
            setAshibaUnit(ashibaUnit_);
            // An unset area leaves the box empty instead of showing a number; onOK stores an empty
            // box as kDblUnset in return.
            if (st.ashibaArea == kDblUnset)
                imAshiba[size_t(ashibaUnit_)]->clearValue();
            else
                imAshiba[size_t(ashibaUnit_)]->setValue(st.ashibaArea);
            lblAshibaQty->setText(QStringLiteral("１段（１本）当りの足場工数量 ： "));
            // The other box follows the kept one, so OK takes both areas.
            recomputeAshiba(ashibaUnit_);
        }
        fraSSL->setVisible(form_.isSslP300());
        cboSSL->setCurrentIndex(0);
        fraRSI->setVisible(form_.isRsi());
    }
    applySoilColumns();
    // Groups were hidden or shown above, so the size is fitted only now.
    adjustSize();
    loading_ = false;
}

// Per anchor, only stage 1 takes lengths: with 3 stages row 1 is open and rows 2 and 3 are locked.
// Locking leaves their texts in place, so switching back to all stages shows them again.
void frmDigL::setPerAnchor(bool perAnchor)
{
    if (readOnly())
        return;
    for (int r = 1; r <= sheet_.rowCount(); ++r)
        for (int c = kDigLColThick; c <= kDigLColumns; ++c) {
            const bool locked = perAnchor && r >= 2;
            sheet_.setLocked(c, r, locked);
            sheet_.setBackColor(c, r, locked ? kLockedBack : grid::DefaultColor);
        }
}

// Makes the box of the given unit (0 one stage, 1 all stages) the one to type in and the other a
// read-only result, which gets the wider limit.
void frmDigL::setAshibaUnit(int unit)
{
    ashibaUnit_ = unit;
    ui::NumberBox* chosen = imAshiba[size_t(unit)];
    ui::NumberBox* other = imAshiba[size_t(1 - unit)];
    // The value is taken before limit and format change and put back after them, so that it is
    // shown in the new format; the other box is treated alike.
    const auto kept = chosen->value();
    enableEditable(*chosen);
    chosen->setMaxValue(999.999);
    chosen->setFormat(QStringLiteral("##0.000"));
    chosen->setDisplayFormat(QStringLiteral("##0.000"));
    chosen->setValue(kept);
    enableReadOnly(*other);
    const auto otherValue = other->value();
    other->setMaxValue(99999.999);
    other->setFormat(QStringLiteral("####0.000"));
    other->setDisplayFormat(QStringLiteral("####0.000"));
    other->setValue(otherValue);
    if (!loading_)
        recomputeAshiba(unit);
}

// Converts from the box named by from into the other: 0 extends one stage's area to all stages, 1
// breaks the total down to one stage. An empty box clears the quantity and leaves the other box
// alone.
void frmDigL::recomputeAshiba(int from)
{
    const auto v = imAshiba[size_t(from)]->value();
    if (!v) {
        lblAshibaValue->clear();
        return;
    }
    const int n = std::max<int>(1, form_.stepNum());
    if (from == 0)
        imAshiba[1]->setValue(digl::AllStagesArea(*v, n));
    else
        imAshiba[0]->setValue(digl::PerStageArea(*v, n));
    // The quantity is worked out from box 0, so it comes after the conversion that may have just
    // filled that box.
    showQuantity();
}

void frmDigL::showQuantity()
{
    const auto one = imAshiba[0]->value();
    if (!one) {
        lblAshibaValue->clear();
        return;
    }
    lblAshibaValue->setText(digl::QuantityText(*one, readOnly() ? 10.0 : double(form_.commStep().sglHorzSpace)));
}

void frmDigL::onOK()
{
    // An edit still open is not yet in the sheet; without this the check and the form would miss
    // the length being typed.
    sprDigL->commitEdit();
    updateTotals();
    digl::OkCheck check;
    check.perAnchor = optTarget[0]->isChecked();
    check.readOnly = readOnly();
    check.existFreeL = form_.ExistFreeL;
    check.fixL = form_.fixL();
    check.ashiba = form_.isAshiba();
    check.chosenAreaText = imAshiba[size_t(ashibaUnit_)]->text();
    // The check comes before anything is written, so a refusal leaves the form and the state as
    // they were and the dialog open.
    const QString refusal = digl::CheckOnOk(sheet_, check);
    if (!refusal.isEmpty()) {
        msg::MsgBox(refusal, msg::vbInformation);
        return;
    }
    // In a stage that started without lengths, a cell still empty stands for
    // the length nobody entered, handed in as 0: it goes back as it came,
    // not as a length without value.
    std::vector<std::pair<DigLengths, float>> handedIn(size_t(form_.stepNum()) + 1);
    // The copy must be made before TakeLengths, which writes into the same lengths.
    for (int i = 1; i <= form_.stepNum(); ++i)
        handedIn[size_t(i)] = {form_.lengths(i), form_.thick(i)};
    digl::TakeLengths(sheet_, form_);
    for (int i = 1; i < int(startedEmpty_.size()) && i <= form_.stepNum(); ++i) {
        // Example: if only 12.5 is typed under "粘性土" in such a stage, length 2 is taken from the
        // sheet, while the thickness and the other nine lengths get their former values back.
        if (!startedEmpty_[size_t(i)])
            continue;
        if (sheet_.text(kDigLColThick, i).trimmed().isEmpty())
            form_.thick(i) = handedIn[size_t(i)].second;
        for (int j = 1; j <= 10; ++j)
            if (sheet_.text(kDigLColSoil1 + j - 1, i).trimmed().isEmpty())
                form_.lengths(i)[size_t(j)] = handedIn[size_t(i)].first[size_t(j)];
    }
    CostState& st = state();
    if (!form_.ExistFreeL) {
        digl::KeepSslSoilCode(
            digl::SslSoilCode(form_.ancNo(), form_.strandType(), cboSSL->currentIndex(), st.sslDoshitu));
        form_.rsiInjectionType() = int16_t(cboRSIType->currentIndex());
        // An empty count is stored as 1, the lowest number the box takes.
        form_.rsiRepeatPourNum() = int16_t(imRSICount->value().value_or(1));
    }
    // The caller gets 1 for one anchor and 2 for all stages, while the state keeps the same choice
    // as 0 and 1. Form_Load reads the latter, so the two codes must not be mixed.
    ancUnit_ = optTarget[0]->isChecked() ? 1 : 2;
    st.ancTarget = ancUnit_ == 1 ? 0 : 1;
    st.rsiInjectionType = form_.rsiInjectionType();
    st.rsiRepeatPourNum = form_.rsiRepeatPourNum();
    if (form_.isAshiba()) {
        // The quantity is the number read back from the label, so it has the digits shown there; a
        // cleared label gives 0.
        form_.ashibaQuantity() = vb::Val(lblAshibaValue->text());
        if (!readOnly()) {
            form_.ashibaOneArea() = imAshiba[0]->value().value_or(0);
            form_.ashibaAllArea() = imAshiba[1]->value().value_or(0);
            st.ashibaAreaBasis = ashibaUnit_;
            // The state tells an empty box from a zero area by kDblUnset, whereas the form gets 0
            // for both.
            st.ashibaArea = imAshiba[size_t(ashibaUnit_)]->value().value_or(kDblUnset);
        }
    }
    result_ = true;
    accept();
}

// The choice is read back however the sub-dialog is closed. It affects only which columns show;
// the form is not changed.
void frmDigL::onGeo()
{
    frmGeoChoice dlg(this);
    dlg.SetDisp(soilShown);
    dlg.ShowForm();
    dlg.GetDisp(soilShown);
    applySoilColumns();
}

// ancUnit is 0 unless the dialog was left by OK, so the caller never sees a unit from a cancelled
// one. result_ is reset first for the case that the same dialog is shown again.
bool frmDigL::ShowForm(int16_t& ancUnit)
{
    result_ = false;
    ancUnit_ = 0;
    ui::showModal(*this, formRegistry());
    ancUnit = result_ ? ancUnit_ : 0;
    return result_;
}

// Form_Load has to run before ShowForm, since ShowForm itself fills nothing.
bool frmDigL::Show(DigLForm& form, int16_t& ancUnit)
{
    frmDigL dlg(form, QApplication::activeWindow());
    dlg.Form_Load();
    return dlg.ShowForm(ancUnit);
}

} // namespace qost
