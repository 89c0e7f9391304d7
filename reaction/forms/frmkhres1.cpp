/*
 * Checks every steel waler section marked for use, lists the results in a grid and lets one row at
 * a time be ticked for the bracket window and the report. The constructor builds the controls,
 * then Form_Load sets the allowable stresses and fills the grid. Grid row k and KHResRows[k-1] in
 * the shared state describe the same section, and ticking a row copies that entry to KHResSel,
 * from which the force labels are read. Refilling the grid renumbers the rows and so drops the
 * tick.
 */
#include "reaction/forms/frmkhres1.h"

#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmbr1.h"
#include "reaction/forms/frmres1.h"
#include "reaction/forms/resultoutput.h"
#include "reaction/forms/steelparts.h"
#include "reaction/state/modulestate.h"
#include "reaction/steel/walercheck.h"

#include "common/vb/vbformat.h"
#include "platform/grid/sheetmodel.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "platform/grid/gridlimits.h"
#include "ui/sheetview.h"
#include "ui/showform.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kovo {

using mSubHanryoku::state;
using namespace steelparts;

namespace {

constexpr int Cols = 18;
// The second heading row directly follows the first; data rows are numbered from 1.
constexpr int H2 = grid::SheetModel::HeadingRow + 1;

QString fmt(double v, const char* pattern)
{
    return vb::Format(v, QString::fromLatin1(pattern));
}

// A stress as the grid shows it: empty when it could not be formed.
QString stress(float v, const char* pattern)
{
    return v == vb::UnsetSingle ? QString() : fmt(v, pattern);
}

void setHeadings(grid::SheetModel& s)
{
    s.setColumnCount(Cols);
    s.setHeadingRowCount(2);
    const int h1 = grid::SheetModel::HeadingRow;
    // Puts the text in the leftmost cell of a group and joins the cells only when the group is
    // wider than one column. Columns 1 and 18 get their text here and are then joined downwards
    // over both heading rows.
    auto join = [&](int c1, int c2, const QString& text) {
        s.setText(c1, h1, text);
        if (c2 > c1)
            s.joinCells({c1, h1, c2, h1});
    };
    join(1, 1, QStringLiteral("対象"));
    s.joinCells({1, h1, 1, H2});
    join(2, 3, QStringLiteral("呼称"));
    join(4, 7, QStringLiteral("標準断面寸法(mm)"));
    join(8, 12, QStringLiteral("作用点の偏心距離 (mm)"));
    join(13, 14, QStringLiteral("応力度上部(N/mm2)"));
    join(15, 17, QStringLiteral("応力度下部(N/mm2)"));
    join(18, 18, QStringLiteral("w"));
    s.joinCells({18, h1, 18, H2});
    // Indexed by column number, so the first two entries are placeholders and sub[4] is "H" for
    // column 4. Columns 1 and 18 are left out of the loop because their headings span both rows.
    const char* sub[] = {"", "", "高さ", "辺", "H", "B", "t1", "t2", "d1", "d2", "L", "n", "m", "σ", "τ", "σ", "τx", "τy"};
    for (int c = 2; c <= 17; ++c)
        s.setText(c, H2, QString::fromUtf8(sub[c]));
    // Also indexed by column number; entry 0 is unused because columns start at 1.
    const double widths[] = {0, 4, 5, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 9, 9, 7, 7, 7, 7};
    for (int c = 1; c <= Cols; ++c)
        s.setColumnWidth(c, widths[c]);
}

} // namespace

frmKHRes1::frmKHRes1(QWidget* owner) : QDialog(owner), sheet_(std::make_unique<grid::SheetModel>())
{
    setObjectName(QStringLiteral("frmKHRes1"));
    setWindowTitle(QStringLiteral("鋼製腹起こし計算結果"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The order matters: the busy callback of output_ uses FrameButton, which build creates, and
    // Form_Load writes to the controls. output_ must also exist before the window can be closed,
    // since isBusy reads it without a check.
    build();
    output_ = new ResultOutput(this, [this](bool busy) { FrameButton->setEnabled(!busy); });
    ui::guard(this, [this] { Form_Load(); });
}

frmKHRes1::~frmKHRes1()
{
    // Members are destroyed before the child widgets, so sheet_ would be gone while the view still
    // pointed to it. Detaching the model first prevents that.
    grdKHRes1->setSheet(nullptr);
}

void frmKHRes1::ShowForm(QWidget* owner)
{
    frmKHRes1 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

bool frmKHRes1::isBusy() const
{
    return output_->busy();
}

// A waler section is chosen by the tick of its row; every value is shown only.
TV_GRID_LIMITS(walerSections, "frmKHRes1", "grdKHRes1", {grid::ColumnLimit::check(1, 1)})

void frmKHRes1::build()
{
    auto* root = new QVBoxLayout(this);
    // The layout keeps the window at its size hint, so the user cannot resize it.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* fra = new QGroupBox(QStringLiteral("計算結果"), this);
    fra->setObjectName(QStringLiteral("fraKHRES1"));
    auto* fl = new QVBoxLayout(fra);
    auto* top = new QHBoxLayout;
    fl->addLayout(top);
    auto* values = new QGridLayout;
    top->addLayout(values);
    lblKHtype = label(QString(), fra, QStringLiteral("lblKHtype"));
    values->addWidget(lblKHtype, 0, 0, 1, 4);
    auto valueLabel = [fra](const QString& name) {
        auto* l = label(QString(), fra, name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(70);
        return l;
    };
    values->addWidget(label(QStringLiteral("Td  ＝"), fra, QStringLiteral("lblKH_2")), 1, 1);
    lblKH7_21_2 = valueLabel(QStringLiteral("lblKH7_21_2"));
    values->addWidget(lblKH7_21_2, 1, 2);
    values->addWidget(label(QStringLiteral("(kN/本)"), fra, QStringLiteral("lblKHTaniHon")), 1, 3);
    values->addWidget(label(QStringLiteral("許容曲げ応力度"), fra, QStringLiteral("lblKH_0")), 2, 0);
    values->addWidget(label(QStringLiteral("σsa  ＝"), fra, QStringLiteral("lblKH_5")), 2, 1);
    lblKH7_21_9 = valueLabel(QStringLiteral("lblKH7_21_9"));
    values->addWidget(lblKH7_21_9, 2, 2);
    values->addWidget(label(QStringLiteral("(N/mm²)"), fra, QStringLiteral("lblKHTanim_3")), 2, 3);
    values->addWidget(label(QStringLiteral("許容せん断応力度"), fra, QStringLiteral("lblKH_1")), 3, 0);
    values->addWidget(label(QStringLiteral("τsa  ＝"), fra, QStringLiteral("lblKH_6")), 3, 1);
    lblKH7_21_10 = valueLabel(QStringLiteral("lblKH7_21_10"));
    values->addWidget(lblKH7_21_10, 3, 2);
    values->addWidget(label(QStringLiteral("(N/mm²)"), fra, QStringLiteral("lblKHTanim_4")), 3, 3);

    auto* forces = new QGridLayout;
    top->addSpacing(20);
    top->addLayout(forces);
    fraJoubu = new QWidget(fra);
    fraJoubu->setObjectName(QStringLiteral("fraJoubu"));
    auto* jl = new QGridLayout(fraJoubu);
    jl->setContentsMargins(0, 0, 0, 0);
    jl->addWidget(label(QStringLiteral("上部腹起こし"), fraJoubu, QStringLiteral("lblUDtitle_0")), 0, 0);
    jl->addWidget(label(QStringLiteral("Mxmax  ＝"), fraJoubu, QStringLiteral("lblKHMmax")), 0, 1);
    forces_[0] = valueLabel(QStringLiteral("lblKH7_21_3"));
    jl->addWidget(forces_[0], 0, 2);
    jl->addWidget(label(QStringLiteral("(kN･m)"), fraJoubu), 0, 3);
    jl->addWidget(label(QStringLiteral("Sxmax  ＝"), fraJoubu, QStringLiteral("lblKHSmax")), 0, 4);
    forces_[1] = valueLabel(QStringLiteral("lblKH7_21_4"));
    jl->addWidget(forces_[1], 0, 5);
    jl->addWidget(label(QStringLiteral("(kN)"), fraJoubu), 0, 6);
    forces->addWidget(fraJoubu, 0, 0, 1, 7);
    lblUDtitle1 = label(QStringLiteral("下部腹起こし"), fra, QStringLiteral("lblUDtitle_1"));
    forces->addWidget(lblUDtitle1, 1, 0);
    const char* names[] = {"lblKH7_21_5", "lblKH7_21_6", "lblKH7_21_7", "lblKH7_21_8"};
    const char* caps[] = {"Mxmax  ＝", "Sxmax  ＝", "Mymax  ＝", "Symax  ＝"};
    for (int i = 0; i < 4; ++i) {
        // Places the four lower forces two to a line, each taking three columns for caption, value
        // and unit. For i = 3 this gives row 2, column 4, caption lblKH_8 and value label
        // forces_[5].
        const int row = 1 + i / 2;
        const int col = 1 + 3 * (i % 2);
        forces->addWidget(label(QString::fromUtf8(caps[i]), fra, QStringLiteral("lblKH_%1").arg(3 + (i % 2) * 4 + i / 2)), row, col);
        forces_[size_t(2 + i)] = valueLabel(QString::fromLatin1(names[i]));
        forces->addWidget(forces_[size_t(2 + i)], row, col + 1);
        forces->addWidget(label(i % 2 == 0 ? QStringLiteral("(kN･m)") : QStringLiteral("(kN)"), fra), row, col + 2);
    }
    // Order of the six labels: upper Mx, upper Sx, lower Mx, lower Sx, lower My, lower Sy.
    PicModel = pictureLabel(QStringLiteral("PicModel"), fra);
    top->addStretch();
    top->addWidget(PicModel);

    grdKHRes1 = new ui::SheetView(fra);
    grdKHRes1->setObjectName(QStringLiteral("grdKHRes1"));
    setHeadings(*sheet_);
    // The view only gets a pointer; sheet_ stays the owner of the model.
    grdKHRes1->setSheet(sheet_.get());
    ui::CommonControl::SetSpreadStyle(*grdKHRes1);
    grdKHRes1->setAutoClipboard(false);
    grdKHRes1->setMinimumSize(1000, 300);
    fl->addWidget(grdKHRes1);
    connect(grdKHRes1, &ui::SheetView::buttonClicked, this,
            [this](int col, int row, int st) { ui::guard(this, [&] { onButton(col, row, st); }); });
    root->addWidget(fra);

    FrameButton = new QWidget(this);
    FrameButton->setObjectName(QStringLiteral("FrameButton"));
    auto* bl = new QHBoxLayout(FrameButton);
    bl->setContentsMargins(0, 0, 0, 0);
    chkKHOut = new QCheckBox(QStringLiteral("OUT表示する"), FrameButton);
    chkKHOut->setObjectName(QStringLiteral("chkKHOut"));
    chkKHOut->setChecked(true);
    bl->addWidget(chkKHOut);
    bl->addStretch();
    cmdKHRES1_24 = button(QStringLiteral("cmdKHRES1_24"), QStringLiteral("ﾌﾞﾗｹｯﾄの計算"), FrameButton);
    bl->addWidget(cmdKHRES1_24);
    cmdKHRES1_25 = makeOutputButtons(QStringLiteral("cmdKHRES1_25"), QStringLiteral("一覧表出力"), FrameButton);
    cmdKHRES1_26 = makeOutputButtons(QStringLiteral("cmdKHRES1_26"), QStringLiteral("報告書出力"), FrameButton);
    for (auto* b : cmdKHRES1_25)
        bl->addWidget(b);
    for (auto* b : cmdKHRES1_26)
        bl->addWidget(b);
    auto* close = button(QStringLiteral("cmdKHRES1_27"), QStringLiteral("閉じる"), FrameButton);
    bl->addWidget(close);
    root->addWidget(FrameButton);

    // The box decides which sections CheckSection lets through, so a change runs all checks again
    // instead of hiding rows.
    connect(chkKHOut, &QCheckBox::clicked, this, [this] { ui::guard(this, [this] { FillResultGrid(); }); });
    connect(cmdKHRES1_24, &QPushButton::clicked, this,
            [this] { ui::guard(this, [this] { frmBR1::ShowForm(this); }); });
    for (int i = 0; i < 3; ++i) {
        // The button's position i is passed on to select the form of output, and the next argument
        // tells the two sets apart: 2 for the list, 1 for the report.
        connect(cmdKHRES1_25[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guard(this, [&] { runSteelReport(*output_, i, 2, 0); }); });
        connect(cmdKHRES1_26[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guard(this, [&] { runSteelReport(*output_, i, 1, 0); }); });
    }
    connect(close, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

void frmKHRes1::Form_Load()
{
    if (state().SIunit == 1)
        ui::SetFormUnitCaptions(*this);
    state().HaraReportPart = 0;
    InitResult();
    showPicture(*PicModel, QStringLiteral("waler_model_%1").arg(state().HanInf.KH_Kouzai != 0 ? 2 : 1));
}

void frmKHRes1::InitResult()
{
    mSubHanryoku::ModuleState& st = state();
    // Runs before the rest because the labels below read SigmaSa and TauSa from the shared state.
    steel::SetWalerAllowables();
    FillResultGrid();
    const bool channel = st.HanInf.KH_Kouzai != 0;
    lblKHtype->setText(channel ? QStringLiteral("溝形鋼（２本）") : QStringLiteral("Ｈ形鋼（２本）"));
    fraJoubu->setVisible(true);
    lblUDtitle1->setVisible(true);
    lblKH7_21_2->setText(fmt(st.HanInf.KH_Td, "###0.0 "));
    lblKH7_21_9->setText(fmt(st.Steel.SigmaSa, "###0.0 "));
    lblKH7_21_10->setText(fmt(st.Steel.TauSa, "###0.0 "));
    // No row is ticked yet, so dashes appear unless the forces are the same for all sections.
    ShowMaxForces(0);
}

void frmKHRes1::FillResultGrid()
{
    mSubHanryoku::ModuleState& st = state();
    grid::SheetModel& s = *sheet_;
    const bool channel = st.HanInf.KH_Kouzai != 0;
    const bool showOut = chkKHOut->isChecked();
    const bool si = st.SIunit == 1;
    // With a nonzero KH_nmCalcType the forces are not worked out per section: the eccentricities
    // d1 and d2 show "-" here, and ShowMaxForces takes the common values.
    const bool entered = st.HanInf.KH_nmCalcType != 0;
    s.setRedraw(false);
    // Going through zero discards the old rows. The grid is then made large enough for either kind
    // of section and cut to the rows really filled at the end.
    s.setRowCount(0);
    s.setRowCount(std::max(st.Kikaku.KoHCount, st.Kikaku.KoMizoCount));
    const int count = channel ? st.Kikaku.KoMizoCount : st.Kikaku.KoHCount;
    // One slot for each table entry, the most that can be needed. The lower bound of 0 keeps a
    // negative count from turning into a huge unsigned size. Slots beyond the last listed row keep
    // their default values.
    st.Steel.KHResRows.assign(std::size_t(std::max(count, 0)), steel::typKHRes{});
    // k is the next free grid row, while row walks through the section table. They drift apart as
    // soon as a section is skipped.
    int k = 1;
    for (int row = 1; row <= count; ++row) {
        const bool use = channel ? st.Kikaku.KoMizoTable[row].IsUse : st.Kikaku.KoHTable[row].IsUse;
        if (!use)
            continue;
        // A nonzero return leaves the section out and k stays put, so the next section reuses the
        // same slot. If sections 1 and 3 are listed but 2 is not, they stand in grid rows 1 and 2
        // and in KHResRows[0] and [1].
        if (steel::CheckSection(steel::WalerSectionFromTable(channel, row), k, showOut) != 0)
            continue;
        const steel::typKHRes& r = st.Steel.KHResRows[size_t(k - 1)];
        s.setCellType(1, k, grid::CellType::Check);
        s.setAlignment(1, k, Qt::AlignCenter);
        s.setText(1, k, QStringLiteral("0"));
        // Only the H sections have a nominal height and side in their table; for channels columns
        // 2 and 3 stay empty.
        if (!channel) {
            s.setText(2, k, fmt(st.Kikaku.KoHTable[row].Value[2], "0"));
            s.setText(3, k, fmt(st.Kikaku.KoHTable[row].Value[3], "0"));
        }
        s.setText(4, k, fmt(r.KHres_H, "0"));
        s.setText(5, k, fmt(r.KHres_B, "0"));
        s.setText(6, k, fmt(r.KHres_t1, "0.0"));
        s.setText(7, k, fmt(r.KHres_t2, "0.0"));
        s.setText(8, k, entered ? QStringLiteral("-") : fmt(r.KHres_d1, "0.0"));
        s.setText(9, k, entered ? QStringLiteral("-") : fmt(r.KHres_d2, "0.0"));
        // The L column is the sum of the next two: n = 100 and m = 50 show as 150.0.
        s.setText(10, k, fmt(double(r.KHres_n) + r.KHres_m, "0.0"));
        s.setText(11, k, fmt(r.KHres_n, "0.0"));
        s.setText(12, k, fmt(r.KHres_m, "0.0"));
        // The flags and the values below must stay in the same order, as both are indexed by c and
        // land in columns 13 to 17.
        const std::array<bool, 5> out = steel::WalerOutFlags(r);
        const float values[] = {r.KHres_Sigma1, r.KHres_Tau1, r.KHres_Sigma2, r.KHres_Tau2x, r.KHres_Tau2y};
        for (int c = 0; c < 5; ++c) {
            // Indexes 1, 3 and 4 are the shear stresses in columns 14, 16 and 17, shown with two
            // decimals when SIunit is 1. The bending stresses keep one decimal.
            const bool tau = c == 1 || c == 3 || c == 4;
            s.setForeColor(13 + c, k, out[size_t(c)] ? ui::rgb(255, 0, 0) : ui::rgb(0, 0, 0));
            s.setText(13 + c, k, stress(values[c], tau && si ? "0.00" : "0.0"));
        }
        s.setText(18, k, fmt(r.KHres_W, "0.00"));
        // Column 1 is left unlocked so that its tick can still be set.
        for (int c = 2; c <= Cols; ++c)
            s.setLocked(c, k, true);
        ++k;
    }
    // k is one past the last filled row, so k - 1 removes the unused rows and gives 0 when no
    // section was listed.
    s.setRowCount(k - 1);
    s.setRedraw(true);
    // The row numbers of the previous fill no longer hold, so the remembered tick is dropped and
    // the buttons that need a ticked row are switched off.
    KHCheckedRow = 0;
    KHRowChecked = 0;
    setRowButtons(false);
}

void frmKHRes1::setRowButtons(bool on)
{
    cmdKHRES1_24->setEnabled(on);
    // The list covers all rows and needs only an available output, whereas the report also needs a
    // ticked row. The bracket window needs the tick alone.
    const bool outputs = ResultOutput::available();
    for (int i = 0; i < 3; ++i) {
        cmdKHRES1_26[size_t(i)]->setEnabled(on && outputs);
        cmdKHRES1_25[size_t(i)]->setEnabled(outputs);
    }
}

void frmKHRes1::ShowMaxForces(int row)
{
    const mSubHanryoku::ModuleState& st = state();
    const steel::SteelResults& r = st.Steel;
    // Labels: upper Mx, upper Sx, lower Mx, lower Sx, lower My, lower Sy.
    std::array<float, 6> v{};
    // Forces common to all sections take precedence over the ticked row. In both arrays index 0 is
    // the upper waler, index 1 the lower waler in x and index 2 the lower waler in y.
    if (st.HanInf.KH_nmCalcType != 0) {
        v = {r.KHMmax[0], r.KHSmax[0], r.KHMmax[1], r.KHSmax[1], r.KHMmax[2], r.KHSmax[2]};
    } else if (row == 0) {
        for (QLabel* l : forces_)
            l->setText(QStringLiteral("-  "));
        return;
    } else {
        // The row number only tells that a row is ticked. The values come from KHResSel, so
        // onButton must fill it before calling this.
        const steel::typKHRes& s = r.KHResSel;
        v = {s.KHres_Mx1max, s.KHres_Sx1max, s.KHres_Mx2max, s.KHres_Sx2max, s.KHres_Mymax, s.KHres_Symax};
    }
    for (size_t i = 0; i < 6; ++i)
        forces_[i]->setText(fmt(v[i], "####0.00"));
}

void frmKHRes1::onButton(int col, int row, int st)
{
    if (col != 1)
        return;
    mSubHanryoku::ModuleState& ms = state();
    if (st == 1) {
        // Keeps the ticks exclusive. When row 2 is ticked and the user ticks row 5, row 2 is set
        // back to "0", KHCheckedRow becomes 5 and KHResSel takes KHResRows[4].
        if (KHRowChecked == 1 && KHCheckedRow != row)
            sheet_->setText(col, KHCheckedRow, QStringLiteral("0"));
        KHRowChecked = 1;
        KHCheckedRow = int16_t(row);
        // Grid rows count from 1 and the vector from 0; a row outside the vector leaves the
        // previous selection in place.
        if (row >= 1 && row <= int(ms.Steel.KHResRows.size()))
            ms.Steel.KHResSel = ms.Steel.KHResRows[size_t(row - 1)];
        setRowButtons(true);
        ShowMaxForces(row);
    } else {
        // KHCheckedRow keeps the last row number after the tick is removed, so KHRowChecked is
        // what tells whether a tick exists.
        KHRowChecked = 0;
        setRowButtons(false);
        ShowMaxForces(0);
    }
}

void frmKHRes1::closeEvent(QCloseEvent* event)
{
    // While a document is being written the window must stay, because the running output belongs
    // to it and calls back into its controls.
    if (isBusy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmKHRes1::reject()
{
    // The Escape key and the close button come here without passing through closeEvent, so the
    // busy test is needed in both places.
    if (!isBusy())
        QDialog::reject();
}

} // namespace kovo
