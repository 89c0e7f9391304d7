/*
 * Shows the calculation result for ready-made products: one grid for the product kind in
 * HanInf.Type_Han, where the user ticks a product and then prints a report or opens the
 * approximate cost. The constructor builds the controls, creates the output runner and then loads
 * the sheet, in that order, because each step uses the one before. A tick goes from the grid to
 * session_, and session_.selected() decides which buttons work. The outputs pass their choice on
 * through the shared module state, and while a document is being written the window is locked and
 * refuses to close.
 */
#include "reaction/forms/frmressec.h"

#include "reaction/forms/explanations.h"
#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmres1.h"
#include "reaction/forms/resultoutput.h"
#include "reaction/handover/hanresfile.h"
#include "reaction/state/modulestate.h"
#include "ui/commoncontrol.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "platform/grid/gridlimits.h"
#include "ui/sheetview.h"
#include "ui/showform.h"
#include "ui/twips.h"
#include "ui/flatbutton.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

namespace kovo {

namespace {

// Returns a reference, so what the handlers write to HanInf, SelectNijiValues or GaisanCond lands
// in the shared state and outlives the window.
mSubHanryoku::ModuleState& st()
{
    return mSubHanryoku::state();
}

} // namespace

QString NijiGridName(int16_t typeHan)
{
    static const char* names[] = {"grdP1_4", "grdPU1_4", "grdFIT1_4", "grdKR1_4", "grdKK1_4",
                                  "grdFFU1_4", "grdKTB1_4", "SprdDCR", "SprdACR", "SprdGET",
                                  "SprdKAL", "SprdRCC", "SprdKIT", "SprdDSC", "SprdAPL"};
    // Kinds 6 to 20 map to the 15 names by subtracting 6: kind 6 gives grdP1_4, kind 13 gives
    // SprdDCR and kind 20 gives SprdAPL. Other kinds get an empty name. A new kind needs both the
    // table and these bounds extended.
    if (typeHan < 6 || typeHan > 20)
        return {};
    return QString::fromLatin1(names[typeHan - 6]);
}

QPushButton* makeExplanationButton(QWidget* parent)
{
    return ui::explanationButton(parent, QStringLiteral("VmFlatBtn"));
}

frmResSec::frmResSec(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmResSec"));
    setWindowTitle(QStringLiteral("二次製品　計算結果"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    // The busy callback reaches the frames and buttons, so the runner is created after
    // buildControls. It must exist before the window is shown, because closeEvent and reject ask
    // it whether it is busy.
    output_ = new ResultOutput(this, [this](bool busy) { SetFormEnabled(!busy); });
    Form_Load();
}

frmResSec::~frmResSec()
{
    // The grid is a child widget and is deleted by the base class destructor, after the members
    // are gone. Detaching the sheet here keeps the grid from pointing into a destroyed session_ in
    // between.
    if (grid_)
        grid_->setSheet(nullptr);
}

void frmResSec::ShowForm(QWidget* owner)
{
    // The dialog lives only for this call, so each opening builds its controls afresh for the
    // product kind then in the module state.
    frmResSec dlg(owner);
    ui::showModal(dlg, formRegistry());
}

bool frmResSec::isBusy() const
{
    return output_->busy();
}

// A product is chosen by its tick; everything else is shown only. The rows
// are those of the product's first sub-type, the one a new record starts
// with (the grid holds as many tick rows as the chosen sub-type has
// products). The PC, PUC and fit frames show a tick column in front of
// each area group; the other products list one product a row. The kinds
// whose tables hold no rows (9, 10, 13) show no tick.
TV_GRID_LIMITS(nijiPC, "frmResSec", "grdP1_4",
               {grid::ColumnLimit::check(2, 2).rows(1, 6), grid::ColumnLimit::check(4, 4).rows(1, 6),
                grid::ColumnLimit::check(6, 6).rows(1, 6)})
TV_GRID_LIMITS(nijiPUC, "frmResSec", "grdPU1_4",
               {grid::ColumnLimit::check(2, 2).rows(1, 8), grid::ColumnLimit::check(4, 4).rows(1, 8),
                grid::ColumnLimit::check(6, 6).rows(1, 8)})
TV_GRID_LIMITS(nijiFIT, "frmResSec", "grdFIT1_4",
               {grid::ColumnLimit::check(2, 2).rows(1, 4), grid::ColumnLimit::check(4, 4).rows(1, 4)})
TV_GRID_LIMITS(nijiFFU, "frmResSec", "grdFFU1_4", {grid::ColumnLimit::check(1, 1).rows(1, 40)})
TV_GRID_LIMITS(nijiKTB, "frmResSec", "grdKTB1_4", {grid::ColumnLimit::check(1, 1).rows(1, 13)})
TV_GRID_LIMITS(nijiACR, "frmResSec", "SprdACR", {grid::ColumnLimit::check(1, 1).rows(1, 13)})
TV_GRID_LIMITS(nijiGET, "frmResSec", "SprdGET", {grid::ColumnLimit::check(1, 1).rows(1, 4)})
TV_GRID_LIMITS(nijiKAL, "frmResSec", "SprdKAL", {grid::ColumnLimit::check(1, 1).rows(1, 6)})
TV_GRID_LIMITS(nijiRCC, "frmResSec", "SprdRCC", {grid::ColumnLimit::check(1, 1).rows(1, 18)})
TV_GRID_LIMITS(nijiKIT, "frmResSec", "SprdKIT", {grid::ColumnLimit::check(1, 1).rows(1, 36)})
TV_GRID_LIMITS(nijiDSC, "frmResSec", "SprdDSC", {grid::ColumnLimit::check(1, 1).rows(1, 12)})
TV_GRID_LIMITS(nijiAPL, "frmResSec", "SprdAPL", {grid::ColumnLimit::check(1, 1).rows(1, 27)})

void frmResSec::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    // The dialog follows its layout's size hint, so hiding the unused frames and fixing the grid's
    // size in Form_Load also sizes the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const int16_t kind = st().HanInf.Type_Han;
    for (int i = 0; i < 15; ++i) {
        auto* f = new QGroupBox(this);
        f->setObjectName(QStringLiteral("fraNijiseihin_%1").arg(i));
        frames_[size_t(i)] = f;
        layout->addWidget(f);
        // Frame i belongs to kind i + 6, so for kind 8 only frame 2 stays visible and gets a grid.
        // For a kind outside 6 to 20 no frame matches and no grid is created, which Form_Load
        // checks for.
        if (i + 6 != kind) {
            f->setVisible(false);
            continue;
        }
        auto* fl = new QVBoxLayout(f);
        grid_ = new ui::SheetView(f);
        grid_->setObjectName(NijiGridName(kind));
        grid_->setAutoClipboard(false);
        // The ticks are the selection: no current cell drawn over the colours.
        grid_->setSelectionMode(QAbstractItemView::NoSelection);
        fl->addWidget(grid_);
        connect(grid_, &ui::SheetView::buttonClicked, this,
                [this](int col, int row, int) { ui::guard(this, [&] { SelectNiji(col, row); }); });
    }

    auto* sheetRow = new QHBoxLayout;
    CheckHanReport = new QCheckBox(QStringLiteral("受圧板選定書"), this);
    CheckHanReport->setObjectName(QStringLiteral("CheckHanReport"));
    sheetRow->addWidget(CheckHanReport);
    VmFlatBtn = makeExplanationButton(this);
    sheetRow->addWidget(VmFlatBtn);
    sheetRow->addStretch(1);
    layout->addLayout(sheetRow);

    auto* buttons = new QHBoxLayout;
    cmdnijibutton = makeOutputButtons(QStringLiteral("cmdnijibutton"), QStringLiteral("報告書印刷"), this);
    // The array runs print, preview, document; counting down places them in the row as document,
    // preview, print, while the index passed to the click handler stays that of the array.
    for (int i = 2; i >= 0; --i)
        buttons->addWidget(cmdnijibutton[size_t(i)]);
    buttons->addSpacing(16);
    cmdGaisan = new QPushButton(QStringLiteral("概算工事費"), this);
    cmdGaisan->setObjectName(QStringLiteral("cmdGaisan"));
    // Push buttons in a dialog are auto-default unless told otherwise; switching this off keeps
    // Enter from opening the cost window.
    cmdGaisan->setAutoDefault(false);
    buttons->addWidget(cmdGaisan);
    buttons->addStretch(1);
    cmdButton = new QPushButton(QStringLiteral("閉じる"), this);
    cmdButton->setObjectName(QStringLiteral("cmdButton"));
    cmdButton->setAutoDefault(false);
    buttons->addWidget(cmdButton);
    layout->addLayout(buttons);

    for (int i = 0; i < 3; ++i)
        connect(cmdnijibutton[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guard(this, [this, i] { cmdnijibutton_Click(i); }); });
    connect(cmdGaisan, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdGaisan_Click(); }); });
    connect(VmFlatBtn, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { VmFlatBtn_Click(); }); });
    connect(cmdButton, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { close(); }); });
}

void frmResSec::Form_Load()
{
    mSubHanryoku::ModuleState& s = st();
    const typHanInf& r = s.HanInf;
    if (s.SIunit == 1)
        ui::SetFormUnitCaptions(*this);
    // Everything starts disabled, so the early return below leaves a window that can only be
    // closed.
    SetButtonEnabled(0);
    const int16_t kind = r.Type_Han;
    if (kind < 6 || kind > 20 || !grid_)
        return;
    // The session is opened before its sheet is attached and its fill read, since the sizes below
    // come from the loaded rows.
    session_.Open(r, s.Kikaku, s.SelectTekkinText);
    grid_->setSheet(&session_.sheet());
    ui::CommonControl::SetSpreadStyle(*grid_);
    const result::NijiFill& fill = session_.fill();
    grid_->setVerticalScrollBarPolicy(fill.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid shows its heading rows and the visible rows, and its columns whole.
    int height = grid_->horizontalHeader()->sizeHint().height() + 2 * grid_->frameWidth();
    // The fill counts rows from 1, the view from 0, hence row - 1. With 6 visible rows the grid is
    // as high as its heading, its frame and view rows 0 to 5.
    for (int row = 1; row <= fill.visibleRows; ++row)
        height += grid_->rowHeight(row - 1);
    grid_->setFixedHeight(height);
    int width = 2 * grid_->frameWidth() + (fill.scrollBar ? grid_->verticalScrollBar()->sizeHint().width() : 0);
    // The dialog is not shown yet, so isVisible would be false even for a header that will appear;
    // isHidden tells only whether it was explicitly hidden.
    if (!grid_->verticalHeader()->isHidden())
        width += grid_->verticalHeader()->width();
    for (int c = 0; c < grid_->model()->columnCount(); ++c)
        width += grid_->columnWidth(c);
    grid_->setFixedWidth(width);
    frames_[size_t(kind - 6)]->setTitle(result::NijiFrameCaption(r));
    // If the session already has a selected product after Open, the buttons are usable at once,
    // without a new tick.
    SetButtonEnabled(session_.selected() ? 1 : 0);
}

void frmResSec::SelectNiji(int col, int row)
{
    // The new state is read from the sheet cell, not from the click itself: the text "1" means
    // ticked, and other text, including none, counts as cleared.
    const int state = session_.sheet().text(col, row) == QLatin1String("1") ? 1 : 0;
    session_.Tick(col, row, state);
    SetButtonEnabled(session_.selected() ? 1 : 0);
}

void frmResSec::SetButtonEnabled(int flag)
{
    const bool on = flag == 1;
    // Report output needs both a selected product and an available output; the approximate cost
    // needs only the product. The explanation button is hidden rather than greyed out.
    const bool outputs = on && ResultOutput::available();
    CheckHanReport->setEnabled(on);
    for (QPushButton* b : cmdnijibutton)
        b->setEnabled(outputs);
    cmdGaisan->setEnabled(on);
    VmFlatBtn->setVisible(on);
}

void frmResSec::SetFormEnabled(bool enabled)
{
    for (QGroupBox* f : frames_)
        f->setEnabled(enabled);
    cmdButton->setEnabled(enabled);
    // Enabling the form again does not enable the buttons blindly: they come back only if a
    // product is still selected.
    SetButtonEnabled(enabled && session_.selected() ? 1 : 0);
}

void frmResSec::closeEvent(QCloseEvent* event)
{
    // A document being written keeps the window open.
    if (isBusy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmResSec::reject()
{
    // Escape reaches reject without a close event, so the busy check in closeEvent alone would not
    // stop it.
    if (!isBusy())
        QDialog::reject();
}

void frmResSec::cmdnijibutton_Click(int index)
{
    if (!session_.selected())
        return;
    // The function passed to run puts the ticked product's values into the module state. It reads
    // the selection and the check box when it is called, not when it is created.
    output_->run(index, 1, [this] {
        mSubHanryoku::ModuleState& s = st();
        const int col = session_.selectedColumn();
        const int row = session_.selectedRow();
        result::SelectNijiValues(s.HanInf, s.Kikaku, col, row, CheckHanReport->isChecked(), s.SelectNijiValues);
        // Some grids hold several product groups side by side, so the ticked column and row are
        // first converted to a row of the product table. That row's A then goes into the ground
        // pressure, which is stored in HanInf.q.
        const result::NijiRow t =
            result::NijiTableRow(s.HanInf.Type_Han, s.Kikaku, result::NijiSelectedTableRow(s.HanInf, col, row));
        s.HanInf.q = result::NijiGroundPressure(s.HanInf, t.A, s.SIunit);
    });
}

void frmResSec::cmdGaisan_Click()
{
    if (!session_.selected())
        return;
    mSubHanryoku::ModuleState& s = st();
    // ShowGaisanSoukatsu takes no arguments, so the conditions are placed in the module state
    // before it is called.
    result::FillNijiGaisanCond(s.HanInf, s.Kikaku, session_.selectedColumn(), session_.selectedRow(), s.SIunit,
                               s.GaisanCond);
    mSubHanryoku::ShowGaisanSoukatsu();
}

void frmResSec::VmFlatBtn_Click()
{
    // The button's position inside the dialog plus the dialog's own position gives screen pixels,
    // which are converted to twips (1440 to the inch). The offsets are added after the conversion,
    // so 680 down and 2250 to the left are twips as well, about 0.47 and 1.56 inches.
    const QPoint at = VmFlatBtn->mapTo(this, QPoint(0, 0));
    float top = float(ui::pixelsToTwips(at.y() + y()) + 680);
    float left = float(ui::pixelsToTwips(at.x() + x()) - 2250);
    frmHosokuDlg::ShowForm(top, left, this);
}

} // namespace kovo
