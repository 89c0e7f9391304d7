/*
 * Shows the result of a GRASP calculation and starts the report output, the cost estimate and the
 * explanation from it. The constructor prepares the grids, builds the controls on them and then
 * lets Form_Load take record and selection from the module state, calculate and fill the fields.
 * The caller must therefore have stored both before the dialog is made. While an output runs, the
 * controls are disabled and the dialog refuses to close.
 */
#include "reaction/forms/frmgrres3.h"

#include "common/vb/vbnum.h"
#include "reaction/forms/explanations.h"
#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmres1.h"
#include "reaction/forms/frmressec.h"
#include "reaction/forms/resultoutput.h"
#include "reaction/handover/hanresfile.h"
#include "reaction/state/modulestate.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/showform.h"
#include "ui/twips.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace kovo {

namespace {

mSubHanryoku::ModuleState& st()
{
    return mSubHanryoku::state();
}

QLabel* label(const QString& text, QWidget* parent, const QString& name = QString())
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLabel* valueLabel(const QString& name, QWidget* parent)
{
    auto* l = label(QString(), parent, name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    return l;
}

// The view only refers to the sheet, which belongs to the form, so the form has to detach it
// before the sheet goes away. The scroll bars are off, which is why fitGrid must make the view
// large enough for its whole content.
ui::SheetView* gridView(const QString& name, grid::SheetModel& sheet, QWidget* parent)
{
    auto* v = new ui::SheetView(parent);
    v->setObjectName(name);
    v->setSheet(&sheet);
    ui::CommonControl::SetSpreadStyle(*v);
    v->setAutoClipboard(false);
    // Values only: no current cell drawn over their colours.
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setFocusPolicy(Qt::NoFocus);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return v;
}

// Sizes a grid to its heading and two rows and its columns.
void fitGrid(ui::SheetView& v)
{
    // Needs the sheet and the style in place, since both decide the sizes read here. Only rows 0
    // and 1 are counted; a third row would be cut off, with no scroll bar to reach it.
    int h = v.horizontalHeader()->sizeHint().height() + 2 * v.frameWidth() + v.rowHeight(0) + v.rowHeight(1);
    // A hidden row heading adds nothing. With a frame width of 1 and three columns of 60, the
    // width is 2 + 0 + 180 = 182.
    int w = 2 * v.frameWidth() + (v.verticalHeader()->isHidden() ? 0 : v.verticalHeader()->sizeHint().width());
    for (int c = 0; c < v.model()->columnCount(); ++c)
        w += v.columnWidth(c);
    v.setFixedSize(w, h);
}

} // namespace

frmGRRes3::frmGRRes3(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGRRes3"));
    setWindowTitle(QStringLiteral("GRASP計算結果"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The order matters: the views are bound to these sheets and measured in buildControls, the
    // output's callback needs FrameButton, and Form_Load writes into the finished labels and
    // grids.
    result::SetupGraspGrids(grids_);
    buildControls();
    // The callback reports "busy" while SetWaitState expects "done", hence the negation.
    output_ = new ResultOutput(this, [this](bool busy) { SetWaitState(!busy); });
    Form_Load();
}

frmGRRes3::~frmGRRes3()
{
    // The sheets are members and are destroyed before the base class deletes the child views.
    // Without detaching them here, the views would be left pointing at sheets that no longer
    // exist.
    for (ui::SheetView* v : {SpdOuryoku, SpdRC, SpdShiatu})
        v->setSheet(nullptr);
}

void frmGRRes3::ShowForm(QWidget* owner)
{
    frmGRRes3 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

bool frmGRRes3::isBusy() const
{
    return output_->busy();
}

void frmGRRes3::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    // The dialog takes its size from its content and cannot be resized, which fits the fixed sizes
    // of the grids.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    // Holds all the controls, so that SetWaitState can disable them with a single call.
    FrameButton = new QWidget(this);
    FrameButton->setObjectName(QStringLiteral("FrameButton"));
    outer->addWidget(FrameButton);
    auto* layout = new QVBoxLayout(FrameButton);
    layout->setContentsMargins(0, 0, 0, 0);

    // Design conditions and members.
    auto* frame6 = new QGroupBox(QStringLiteral("設計条件"), FrameButton);
    frame6->setObjectName(QStringLiteral("Frame6"));
    auto* f6 = new QVBoxLayout(frame6);
    auto* tdRow = new QHBoxLayout;
    tdRow->addWidget(label(QStringLiteral("設計アンカー力"), frame6));
    lblTdName = label(QStringLiteral("Td ＝"), frame6);
    lblTdName->setObjectName(QStringLiteral("lblTdName"));
    tdRow->addWidget(lblTdName);
    imnTd = new ui::NumberBox(frame6);
    imnTd->setObjectName(QStringLiteral("imnTd"));
    imnTd->setFormat(QStringLiteral("0.0"));
    imnTd->setReadOnly(true);
    imnTd->setFocusPolicy(Qt::NoFocus);
    imnTd->setAlignment(Qt::AlignRight);
    imnTd->setFixedWidth(90);
    tdRow->addWidget(imnTd);
    tdRow->addWidget(label(QStringLiteral("(ｋN/本)"), frame6));
    tdRow->addStretch(1);
    f6->addLayout(tdRow);
    auto* frameHosei = new QGroupBox(QStringLiteral("１次緊張定着荷重 Tt"), frame6);
    frameHosei->setObjectName(QStringLiteral("frameHosei"));
    auto* fh = new QVBoxLayout(frameHosei);
    lbl1jiKintyou = label(QString(), frameHosei, QStringLiteral("lbl1jiKintyou"));
    fh->addWidget(lbl1jiKintyou);
    f6->addWidget(frameHosei);

    auto* frame2 = new QGroupBox(QStringLiteral("部材"), frame6);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QGridLayout(frame2);
    const char* rcCaptions[] = {"RC受圧板", "〃　(辺長)", "〃　(厚さ)", "〃　(有効高)"};
    // The rows are in display order, but the labels keep their own numbers: 0 side, 1 thickness, 2
    // name, 3 effective depth. Row 0 thus fills LblRC[2] and row 1 fills LblRC[0]; Form_Load uses
    // these numbers. The name row gets no unit.
    const int rcIndex[] = {2, 0, 1, 3};
    for (int i = 0; i < 4; ++i) {
        f2->addWidget(label(QString::fromUtf8(rcCaptions[i]), frame2), i, 0);
        LblRC[size_t(rcIndex[i])] = valueLabel(QStringLiteral("LblRC_%1").arg(rcIndex[i]), frame2);
        f2->addWidget(LblRC[size_t(rcIndex[i])], i, 1);
        if (i > 0)
            f2->addWidget(label(QStringLiteral("(mm)"), frame2), i, 2);
    }
    const char* bpCaptions[] = {"鋼製支圧板", "〃　(辺長)", "〃　(厚さ)"};
    // Numbered like the RC labels: 2 is the name, 0 the side and 1 the thickness.
    const int bpIndex[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        f2->addWidget(label(QString::fromUtf8(bpCaptions[i]), frame2), i, 4);
        LblShiatu[size_t(bpIndex[i])] = valueLabel(QStringLiteral("LblShiatu_%1").arg(bpIndex[i]), frame2);
        f2->addWidget(LblShiatu[size_t(bpIndex[i])], i, 5);
        if (i > 0)
            f2->addWidget(label(QStringLiteral("(mm)"), frame2), i, 6);
    }
    f2->setColumnMinimumWidth(3, 16);
    LblTekkin = label(QString(), frame2, QStringLiteral("LblTekkin"));
    // The steel plate has one row fewer than the RC plate; the bar text uses the free place beside
    // the effective depth.
    f2->addWidget(LblTekkin, 3, 4, 1, 3);
    f6->addWidget(frame2);
    layout->addWidget(frame6);

    // Results.
    auto* frame1 = new QGroupBox(QStringLiteral("計算結果"), FrameButton);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QGridLayout(frame1);
    auto* stressTitle = new QHBoxLayout;
    stressTitle->addWidget(label(QStringLiteral("■ 応力度"), frame1));
    stressTitle->addWidget(label(QStringLiteral("(N/mm<sup>2</sup>)"), frame1));
    stressTitle->addStretch(1);
    f1->addLayout(stressTitle, 0, 0, 1, 2);
    SpdOuryoku = gridView(QStringLiteral("SpdOuryoku"), grids_.Ouryoku, frame1);
    f1->addWidget(SpdOuryoku, 1, 0, 1, 2, Qt::AlignLeft);
    f1->addWidget(label(QStringLiteral("■ RC受圧板"), frame1), 2, 0);
    f1->addWidget(label(QStringLiteral("■ 鋼製支圧板"), frame1), 2, 1);
    SpdRC = gridView(QStringLiteral("SpdRC"), grids_.RC, frame1);
    SpdShiatu = gridView(QStringLiteral("SpdShiatu"), grids_.Shiatu, frame1);
    f1->addWidget(SpdRC, 3, 0, Qt::AlignLeft);
    f1->addWidget(SpdShiatu, 3, 1, Qt::AlignLeft);
    layout->addWidget(frame1);
    for (ui::SheetView* v : {SpdOuryoku, SpdRC, SpdShiatu})
        fitGrid(*v);

    auto* sheetRow = new QHBoxLayout;
    CheckHanReport = new QCheckBox(QStringLiteral("受圧板選定書"), FrameButton);
    CheckHanReport->setObjectName(QStringLiteral("CheckHanReport"));
    sheetRow->addWidget(CheckHanReport);
    VmFlatBtn = makeExplanationButton(FrameButton);
    sheetRow->addWidget(VmFlatBtn);
    sheetRow->addStretch(1);
    layout->addLayout(sheetRow);

    auto* buttons = new QHBoxLayout;
    cmdGRRES1_14 = makeOutputButtons(QStringLiteral("cmdGRRES1_14"), QStringLiteral("報告書出力"), FrameButton);
    // The buttons stand in the row from 2 down to 0, but a click still passes the array index to
    // cmdGRRES1_14_Click.
    for (int i = 2; i >= 0; --i)
        buttons->addWidget(cmdGRRES1_14[size_t(i)]);
    buttons->addSpacing(16);
    cmdGRRES1_15 = new QPushButton(QStringLiteral("概算工事費"), FrameButton);
    cmdGRRES1_15->setObjectName(QStringLiteral("cmdGRRES1_15"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press this
    // one.
    cmdGRRES1_15->setAutoDefault(false);
    buttons->addWidget(cmdGRRES1_15);
    buttons->addStretch(1);
    cmdGRRES1_16 = new QPushButton(QStringLiteral("閉じる"), FrameButton);
    cmdGRRES1_16->setObjectName(QStringLiteral("cmdGRRES1_16"));
    cmdGRRES1_16->setAutoDefault(false);
    buttons->addWidget(cmdGRRES1_16);
    layout->addLayout(buttons);

    for (int i = 0; i < 3; ++i)
        connect(cmdGRRES1_14[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guard(this, [this, i] { cmdGRRES1_14_Click(i); }); });
    connect(cmdGRRES1_15, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdGRRES1_15_Click(); }); });
    // Goes through close(), so the busy check in closeEvent applies to this button too.
    connect(cmdGRRES1_16, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { close(); }); });
    connect(VmFlatBtn, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { VmFlatBtn_Click(); }); });
}

void frmGRRes3::Form_Load()
{
    mSubHanryoku::ModuleState& s = st();
    const typHanInf& r = s.HanInf;
    // With a correction the plate carries Td': named and shown as the report does.
    const bool corrected = result::GraspTdCorrected(r);
    lblTdName->setText(corrected ? QStringLiteral("Td' ＝") : QStringLiteral("Td ＝"));
    imnTd->setValue(double(corrected ? r.HoseiAnchor : r.SekkeiAnchor));
    lbl1jiKintyou->setText(result::GraspTtSentence(r));

    // A reference to the module's own selection: the names set here stay in it and are also what
    // the cost estimate is given later.
    typGraspSelection& sel = s.Kikaku.GraspSelection;
    sel.RCName = result::GraspRCName(sel);
    sel.BPName = result::GraspBPName(sel);
    LblRC[2]->setText(sel.RCName);
    LblRC[0]->setText(vb::CStr(sel.RCSide));
    LblRC[1]->setText(vb::CStr(sel.RCThickness));
    LblShiatu[2]->setText(sel.BPName);
    LblShiatu[0]->setText(vb::CStr(sel.BPSide));
    LblShiatu[1]->setText(vb::CStr(sel.BPThickness));
    // The grids are filled only if the calculation succeeds; otherwise they stay as
    // SetupGraspGrids left them.
    if (result::CalcGraspSelection(sel))
        result::ShowResGrasp(grids_, s.GraspResult, s.GraspNG, s.HanInf, s.SIunit == 1);
    for (ui::SheetView* v : {SpdOuryoku, SpdRC, SpdShiatu})
        v->clearSelection();
    LblTekkin->setText(QStringLiteral("( 主鉄筋 : D16 × ") + vb::CStr(int32_t(sel.BarCount)) + QStringLiteral(" 本 )"));
    // RC_d times 1000 gives the mm shown beside the label: 0.25 appears as 250.
    LblRC[3]->setText(vb::CStr(s.GraspResult.RC_d * 1000.0f));
    // Only the three output buttons depend on this; the cost estimate, the explanation and closing
    // work without an output.
    const bool outputs = ResultOutput::available();
    for (QPushButton* b : cmdGRRES1_14)
        b->setEnabled(outputs);
}

void frmGRRes3::SetWaitState(bool done)
{
    FrameButton->setEnabled(done);
}

// Disabling FrameButton does not reach the title bar, so closing has to be refused here while an
// output runs. The dialog lives on the stack in ShowForm and would otherwise be destroyed during
// the output.
void frmGRRes3::closeEvent(QCloseEvent* event)
{
    if (isBusy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape reaches a QDialog through reject() and not as a close event, so the busy check is needed
// here as well.
void frmGRRes3::reject()
{
    if (!isBusy())
        QDialog::reject();
}

void frmGRRes3::cmdGRRES1_14_Click(int index)
{
    mSubHanryoku::ModuleState& s = st();
    // The report values live in the module record only for this output.
    result::GraspReportScope keep(s);
    // The tick is read once before the output starts and copied into the callback, whereas the
    // module record is passed by reference so that the report values land in the record that keep
    // covers.
    const bool sheet = CheckHanReport->isChecked();
    output_->run(index, 1, [&s, sheet] { result::WriteGraspReportValues(s, sheet); });
}

void frmGRRes3::cmdGRRES1_15_Click()
{
    mSubHanryoku::ModuleState& s = st();
    // The conditions are filled anew at each click, before the estimate opens, so they match the
    // selection shown here.
    result::FillGraspGaisanCond(s.Kikaku.GraspSelection, s.HanInf, s.SIunit, s.GaisanCond);
    mSubHanryoku::ShowGaisanSoukatsu();
}

void frmGRRes3::VmFlatBtn_Click()
{
    // The button's place inside the dialog plus the dialog's own position gives the place on the
    // screen. It is converted to twips and then shifted. At 15 twips to the pixel, a button at y
    // 400 in a dialog at y 100 gives 500 * 15 + 300 = 7800 for top.
    const QPoint at = VmFlatBtn->mapTo(this, QPoint(0, 0));
    float top = float(ui::pixelsToTwips(at.y() + y()) + 300);
    float left = float(ui::pixelsToTwips(at.x() + x()) + 800);
    // Top comes before left in this call; swapping them would still compile, as both are floats.
    frmHosokuDlg::ShowForm(top, left, this);
}

} // namespace kovo
