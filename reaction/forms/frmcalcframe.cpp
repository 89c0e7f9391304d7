/*
 * Runs four calculation dialogs from one class; the CalcDialog value and its traits decide which
 * tabs, rows, columns and pictures each one gets. Work is done on rec_, a copy of the shared
 * record, and on copies of the section, bar and stirrup data. A grid edit is read into rec_, the
 * dependent values are recalculated and the grid is written again. The embedded controls are given
 * the record separately, so on a tab change GetTabData() collects from the tab being left before
 * the new one is filled. calculate() checks the input, calculates in the shared state, opens the
 * result window and then restores the input there.
 */
#include "reaction/forms/frmcalcframe.h"

#include "reaction/entry/resultwindows.h"
#include "reaction/forms/dlgwakudanmen.h"
#include "reaction/forms/calcbuttons.h"
#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmh4.h"
#include "reaction/forms/gridfit.h"
#include "reaction/forms/sideframe.h"
#include "reaction/forms/userctrlancplate.h"
#include "reaction/forms/userctrlshiatu.h"
#include "reaction/forms/userctrltekkin.h"
#include "reaction/frame/framecalc.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/frame/groundload.h"
#include "reaction/frame/hanryokunumeric.h"
#include "reaction/frame/inputcheck.h"
#include "reaction/frame/localchecks.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/chaninf.h"
#include "reaction/section/datadanmen.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/dlghaitilen.h"
#include "ui/flatbutton.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetinput.h"
#include "ui/sheetview.h"
#include "ui/showform.h"
#include "ui/tabs.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <climits>
#include <cmath>

namespace kovo {

namespace {

using grid::CellType;
using inputview::CalcDialog;
using mSubHanryoku::state;

constexpr uint32_t LightYellow = 0xCEFFFF; // computed cells
// These numbers follow the order of the addTab() calls in build(). The punching tab exists only in
// dialogs with a virtual beam width and comes last, so the other indices hold without it.
constexpr int TabShape = 0, TabShiatu = 1, TabAncPlate = 2, TabPunching = 3;

// INT_MIN marks an integer that is not set and is read as 0, so the marker never enters the record
// as a dimension. onYuukou() tests the marker separately to leave the cell empty.
float sectionValue(int32_t v)
{
    return v == INT_MIN ? 0.0f : float(v);
}

// The Single counterpart, with UnsetSingle as the marker.
float sectionValue(float v)
{
    return v == vb::UnsetSingle ? 0.0f : v;
}

// Sets the entry format for both beam directions, columns 1 and 2.
void numberCell(grid::SheetModel& s, int row, int decimals, double lo, double hi)
{
    for (int c = 1; c <= 2; ++c) {
        s.setCellType(c, row, CellType::Number);
        s.setDecimals(c, row, decimals);
        s.setNumberRange(c, row, lo, hi);
    }
}

// Locks a row whose values the program works out. It gets no number range, unlike the rows for
// typing.
void computedRow(grid::SheetModel& s, int row, int decimals)
{
    for (int c = 1; c <= 2; ++c) {
        s.setCellType(c, row, CellType::Number);
        s.setDecimals(c, row, decimals);
        s.setLocked(c, row, true);
        s.setBackColor(c, row, LightYellow);
    }
}

QString rowHeader(const QString& name, const QString& symbol)
{
    return name + QStringLiteral("  ") + symbol;
}

QPixmap sketch(const QString& name)
{
    return sideui::pictureOf(name).scaledToHeight(130, Qt::SmoothTransformation);
}

// Without a colour the label keeps the one from its last text.
void showLabel(QLabel& label, const inputview::LabelShow& show)
{
    label.setText(show.text);
    if (show.color)
        ui::setForeColor(label, *show.color);
}

} // namespace

// The order matters: load() writes to controls made by build(). loading_ is cleared last, because
// the handlers for the anchor force and the tab change do nothing while it is set.
CalcFrameForm::CalcFrameForm(CalcDialog dialog, const QString& objectName, QWidget* owner)
    : QDialog(owner), dialog_(dialog), traits_(inputview::TraitsOf(dialog))
{
    setObjectName(objectName);
    build();
    connectAll();
    ui::guard(this, [this] { load(); });
    loading_ = false;
}

// The sheets are members and are destroyed before the child widgets, which the base class deletes.
// Detaching them first keeps the views from pointing at models that are gone.
CalcFrameForm::~CalcFrameForm()
{
    shapeGrid_->setSheet(nullptr);
    sectionGrid_->setSheet(nullptr);
}

void CalcFrameForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The grids are sized once they have their look and font, after the
    // embedded controls have sized theirs.
    fitGrid(*shapeGrid_);
    fitGrid(*sectionGrid_);
    // The layouts still hold size hints from before the grids were fitted. Without dropping them
    // adjustSize() would work with the old sizes.
    for (QLayout* l : findChildren<QLayout*>())
        l->invalidate();
    layout()->activate();
    adjustSize();
}

// ---- controls

void CalcFrameForm::build()
{
    SSTab1 = new ui::Tabs(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildShapeTab(), QStringLiteral("形状寸法"));

    auto* shiatuPage = new QWidget;
    auto* shiatuBox = new QVBoxLayout(shiatuPage);
    auto* shiatuFrame = new QGroupBox(QStringLiteral("支圧応力度の検討"), shiatuPage);
    auto* sf = new QVBoxLayout(shiatuFrame);
    UCtrlShiatu = new UserCtrlShiatu(shiatuFrame);
    UCtrlShiatu->setObjectName(QStringLiteral("UCtrlShiatu"));
    sf->addWidget(UCtrlShiatu);
    shiatuBox->addWidget(shiatuFrame);
    SSTab1->addTab(shiatuPage, QStringLiteral("支圧応力度"));

    auto* plateePage = new QWidget;
    auto* plateBox = new QVBoxLayout(plateePage);
    auto* plateFrame = new QGroupBox(QStringLiteral("アンカープレートの検討"), plateePage);
    auto* pf = new QVBoxLayout(plateFrame);
    UCtrlAncPlate = new UserCtrlAncPlate(plateFrame);
    UCtrlAncPlate->setObjectName(QStringLiteral("UCtrlAncPlate"));
    pf->addWidget(UCtrlAncPlate);
    plateBox->addWidget(plateFrame);
    SSTab1->addTab(plateePage, QStringLiteral("アンカープレート"));

    // Added after the three common tabs so that their indices stay the same in all four dialogs.
    if (traits_.virtualWidth)
        SSTab1->addTab(buildPunchingTab(), QStringLiteral("押し抜きせん断応力度"));

    auto* buttons = calcButtonRow(this, QStringLiteral("反力体設定へ"), [this](int i) { onButton(i); });

    auto* box = new QVBoxLayout(this);
    box->addWidget(SSTab1);
    box->addLayout(buttons);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// The shape and section grids of the four frame dialogs, one column per beam
// direction. Shape rows: ln, l, la, lb (row 5, L, is computed); la and lb
// reach 99.99 m on the blocks' arms, 9.99 m where they are overhangs of a
// frame or a slab, and a 0 is shown as an empty cell. Section rows: b, h, d,
// the placement length or cover and d' in whole millimetres. Where b is the
// computed virtual beam width (the flat block and the slab) only h, d and d'
// are entered, in the one column that stands for both directions.
TV_GRID_LIMITS(calc1Shape, "frmCalc1", "spdKeijou_0",
               {grid::ColumnLimit::number(1, 2, 1, 99, 0).rows(1, 1),
                grid::ColumnLimit::number(1, 2, 0.5, 9.99, 2).rows(2, 2),
                grid::ColumnLimit::number(1, 2, 0, 9.99, 2).rows(3, 4).zeroIsEmpty()})
TV_GRID_LIMITS(calc4Shape, "frmCalc4", "spdKeijou_0",
               {grid::ColumnLimit::number(1, 2, 1, 99, 0).rows(1, 1),
                grid::ColumnLimit::number(1, 2, 0.5, 9.99, 2).rows(2, 2),
                grid::ColumnLimit::number(1, 2, 0, 9.99, 2).rows(3, 4).zeroIsEmpty()})
// The blocks have no spans: only their arms are entered.
TV_GRID_LIMITS(calc2Shape, "frmCalc2", "spdKeijou_0",
               {grid::ColumnLimit::number(1, 2, 0, 99.99, 2).rows(3, 4).zeroIsEmpty()})
TV_GRID_LIMITS(calc3Shape, "frmCalc3", "spdKeijou_0",
               {grid::ColumnLimit::number(1, 2, 0, 99.99, 2).rows(3, 4).zeroIsEmpty()})
// The frame writes the section back (a 0 placement length going back as an
// empty cell) only for one of its structures.
TV_GRID_LIMITS(calc1Section, "frmCalc1", "spdKeijou_1",
               {grid::ColumnLimit::number(1, 2, 100, 9999, 0).rows(1, 2),
                grid::ColumnLimit::number(1, 2, 1, 9999, 0).rows(3, 3),
                grid::ColumnLimit::number(1, 2, 0, 999, 0).rows(4, 4).zeroIsEmptyInSomeStates(),
                grid::ColumnLimit::number(1, 2, 10, 990, 0).rows(5, 5)})
// The cross block writes the section back after every change (its Ix and β
// follow it), and a 0 placement length or cover goes back as an empty cell.
TV_GRID_LIMITS(calc3Section, "frmCalc3", "spdKeijou_1",
               {grid::ColumnLimit::number(1, 2, 100, 9999, 0).rows(1, 2),
                grid::ColumnLimit::number(1, 2, 1, 9999, 0).rows(3, 3),
                grid::ColumnLimit::number(1, 2, 0, 999, 0).rows(4, 4).zeroIsEmpty(),
                grid::ColumnLimit::number(1, 2, 10, 990, 0).rows(5, 5)})
TV_GRID_LIMITS(calc2Section, "frmCalc2", "spdKeijou_1",
               {grid::ColumnLimit::number(1, 1, 100, 9999, 0).rows(2, 2),
                grid::ColumnLimit::number(1, 1, 1, 9999, 0).rows(3, 3),
                grid::ColumnLimit::number(1, 1, 10, 990, 0).rows(5, 5)})
TV_GRID_LIMITS(calc4Section, "frmCalc4", "spdKeijou_1",
               {grid::ColumnLimit::number(1, 1, 100, 9999, 0).rows(2, 2),
                grid::ColumnLimit::number(1, 1, 1, 9999, 0).rows(3, 3),
                grid::ColumnLimit::number(1, 1, 10, 990, 0).rows(5, 5)})

QWidget* CalcFrameForm::buildShapeTab()
{
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("形状寸法設定"), page);

    // Design anchor force and the corrected force.
    auto* force = new QGroupBox(QStringLiteral("設計アンカー力"), frame);
    auto* fg = new QGridLayout(force);
    fg->addWidget(new QLabel(QStringLiteral("設計アンカー力    Td ＝"), force), 0, 0);
    imnSekkeiAnchor = new ui::NumberBox(force);
    imnSekkeiAnchor->setObjectName(QStringLiteral("imnSekkeiAnchor"));
    imnSekkeiAnchor->setFormat(QStringLiteral("###0.0"));
    imnSekkeiAnchor->setMinValue(0.1);
    imnSekkeiAnchor->setMaxValue(9999.9);
    imnSekkeiAnchor->setFixedWidth(80);
    fg->addWidget(imnSekkeiAnchor, 0, 1);
    fg->addWidget(new QLabel(QStringLiteral("(kN/本)"), force), 0, 2);
    // Index 0 is the caption, 1 the unit and 2 the value, although the value stands between the
    // other two on screen. showAnchorForce() and onSekkeiAnchor() write the force to index 2.
    lblHosei[0] = new QLabel(QStringLiteral("補正アンカー力    Td'＝"), force);
    lblHosei[1] = new QLabel(QStringLiteral("(kN/本)"), force);
    lblHosei[2] = new QLabel(force);
    for (int i = 0; i < 3; ++i)
        lblHosei[size_t(i)]->setObjectName(QStringLiteral("lblHosei_%1").arg(i));
    lblHosei[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHosei[2]->setMinimumWidth(60);
    fg->setColumnMinimumWidth(3, 30);
    fg->addWidget(lblHosei[0], 0, 4);
    fg->addWidget(lblHosei[2], 0, 5);
    fg->addWidget(lblHosei[1], 0, 6);
    fg->setColumnStretch(7, 1);

    // The frame or plate shape.
    auto* shape = new QGroupBox(traits_.shapeCaption, frame);
    auto* sh = new QHBoxLayout(shape);
    shapeGrid_ = new ui::SheetView(shape);
    // The TV_GRID_LIMITS tables above name the grid by this string and the dialog by its object
    // name, so a renamed grid needs its tables renamed too.
    shapeGrid_->setObjectName(QStringLiteral("spdKeijou_0"));
    shapeGrid_->setProperty("Index", 0);
    buildShapeGrid();
    shapeGrid_->setSheet(&shapeSheet_);
    imgKeijou = new QLabel(shape);
    imgKeijou->setObjectName(QStringLiteral("imgKeijou"));
    sh->addWidget(shapeGrid_);
    sh->addWidget(imgKeijou);

    // The beam section.
    auto* section = new QGroupBox(QStringLiteral("断面形状"), frame);
    auto* sg = new QGridLayout(section);
    auto* options = new QHBoxLayout;
    CmdYuukou = new QPushButton(QStringLiteral("標準断面"), section);
    CmdYuukou->setObjectName(QStringLiteral("CmdYuukou"));
    CmdYuukou->setAutoDefault(false);
    options->addWidget(CmdYuukou);
    options->addWidget(new QLabel(QStringLiteral("配筋計算："), section));
    CmbHaikin = new QComboBox(section);
    CmbHaikin->setObjectName(QStringLiteral("CmbHaikin"));
    CmbHaikin->addItems({QStringLiteral("単鉄筋計算"), QStringLiteral("複鉄筋計算")});
    options->addWidget(CmbHaikin);
    CmbDanmen = new QComboBox(section);
    CmbDanmen->setObjectName(QStringLiteral("CmbDanmen"));
    CmbDanmen->addItems({QStringLiteral("同形"), QStringLiteral("異形")});
    // CmbDanmen is created in each dialog because load() sets its index without asking. With a
    // single section there is nothing to choose, so it is hidden instead of placed.
    if (!traits_.oneSection) {
        options->addWidget(new QLabel(QStringLiteral("形状："), section));
        options->addWidget(CmbDanmen);
    } else {
        CmbDanmen->hide();
    }
    options->addStretch();
    sg->addLayout(options, 0, 0, 1, 2);

    fraHaitiLen = new QGroupBox(QStringLiteral("鉄筋の配置長"), section);
    fraHaitiLen->setObjectName(QStringLiteral("fraHaitiLen"));
    auto* hl = new QHBoxLayout(fraHaitiLen);
    auto* haitiGroup = new QButtonGroup(this);
    const char* haiti[2] = {"直接入力", "芯かぶりから計算"};
    for (int i = 0; i < 2; ++i) {
        OptHaitiLen[size_t(i)] = new QRadioButton(QString::fromUtf8(haiti[i]), fraHaitiLen);
        OptHaitiLen[size_t(i)]->setObjectName(QStringLiteral("OptHaitiLen_%1").arg(i));
        haitiGroup->addButton(OptHaitiLen[size_t(i)], i);
        hl->addWidget(OptHaitiLen[size_t(i)]);
        // The signal is clicked, not toggled, so the setChecked() in load() does not run
        // onHaitiLen().
        connect(OptHaitiLen[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { ui::guard(this, [this, i] { onHaitiLen(i); }); });
    }
    auto* explain = ui::explanationButton(fraHaitiLen, QStringLiteral("VmFlatBtnStirrup"));
    hl->addWidget(explain);
    hl->addStretch();
    connect(explain, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            ui::DlgHaitiLen dlg(this);
            ui::showModal(dlg, formRegistry());
        });
    });

    fraKasou = new QGroupBox(QStringLiteral("仮想梁幅"), section);
    fraKasou->setObjectName(QStringLiteral("fraKasou"));
    auto* kl = new QHBoxLayout(fraKasou);
    cmdKeijou = new QPushButton(QStringLiteral("仮想梁幅設定"), fraKasou);
    cmdKeijou->setObjectName(QStringLiteral("cmdKeijou"));
    cmdKeijou->setAutoDefault(false);
    LblKasou = new QLabel(fraKasou);
    LblKasou->setObjectName(QStringLiteral("LblKasou"));
    kl->addWidget(cmdKeijou);
    kl->addWidget(LblKasou, 1);

    // Both groups are built, but a dialog shows one of them: the width settings where b is
    // computed, otherwise the choice between placement length and cover. Both share the same place
    // in the layout.
    if (traits_.virtualWidth) {
        sg->addWidget(fraKasou, 1, 0, 1, 2);
        fraHaitiLen->hide();
    } else {
        sg->addWidget(fraHaitiLen, 1, 0, 1, 2);
        fraKasou->hide();
    }

    sectionGrid_ = new ui::SheetView(section);
    sectionGrid_->setObjectName(QStringLiteral("spdKeijou_1"));
    sectionGrid_->setProperty("Index", 1);
    buildSectionGrid();
    sectionGrid_->setSheet(&sectionSheet_);
    sg->addWidget(sectionGrid_, 2, 0, Qt::AlignTop);
    UCtrlTekkin = new UserCtrlTekkin(section);
    UCtrlTekkin->setObjectName(QStringLiteral("UCtrlTekkin"));
    sg->addWidget(UCtrlTekkin, 2, 1);

    LblJibanshiji = new QLabel(frame);
    LblJibanshiji->setObjectName(QStringLiteral("LblJibanshiji"));
    LblJibanshijiHantei = new QLabel(frame);
    LblJibanshijiHantei->setObjectName(QStringLiteral("LblJibanshijiHantei"));
    auto* line = new QHBoxLayout;
    line->addWidget(LblJibanshiji);
    line->addSpacing(7); // 100 twips
    line->addWidget(LblJibanshijiHantei);
    line->addStretch();

    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(force);
    fl->addWidget(shape);
    fl->addWidget(section, 1);
    fl->addLayout(line);
    auto* pl = new QVBoxLayout(page);
    pl->addWidget(frame);
    return page;
}

QWidget* CalcFrameForm::buildPunchingTab()
{
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("押し抜きせん断応力度の検討"), page);
    auto* g = new QGridLayout(frame);
    struct Row {
        const char* name;
        const char* symbol;
        const char* unit;
        const char* format;
        double max;
    };
    // The captions give the formulas. With u 200 mm and d 300 mm, up = π・300 + 4・200 = 1742.5 mm;
    // a Td' of 500 kN, that is 500000 N, then gives τp = 500000 / (1742.5・300) = 0.956 N/mm².
    // showPunching() fills the boxes in the order of these rows.
    const Row rows[5] = {{"プレート幅", "u  ＝", "(mm)", "###0", 9999},
                         {"有効高", "d  ＝", "(mm)", "###0", 9999},
                         {"設計断面の周長", "up ＝ π・d＋4・u ＝", "(mm)", "####0", 99999},
                         {"", "τp ＝ Td' / (up・d) ＝", "(N/mm²)", "#0.000", 99.999},
                         {"≦", "τpa ＝", "(N/mm²)", "#0.000", 99.999}};
    // r counts layout rows and i the boxes. Boxes 0 to 2 stand in rows 0 to 2, the heading takes
    // row 3, and boxes 3 and 4 follow in rows 4 and 5.
    int r = 0;
    for (int i = 0; i < 5; ++i, ++r) {
        if (i == 3) {
            g->addWidget(new QLabel(QStringLiteral("アンカー受圧後の押し抜きせん断応力度"), frame), r, 0, 1, 4);
            ++r;
        }
        g->addWidget(new QLabel(QString::fromUtf8(rows[i].name), frame), r, 0);
        g->addWidget(new QLabel(QString::fromUtf8(rows[i].symbol), frame), r, 1, Qt::AlignRight);
        auto* box = new ui::NumberBox(frame);
        box->setObjectName(QStringLiteral("imNumber2_%1").arg(i));
        box->setFormat(QString::fromUtf8(rows[i].format));
        box->setDisplayFormat(QString::fromUtf8(rows[i].format) + QStringLiteral(";;"));
        box->setMinValue(0);
        box->setMaxValue(rows[i].max);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFixedWidth(90);
        g->addWidget(box, r, 2);
        g->addWidget(new QLabel(QString::fromUtf8(rows[i].unit), frame), r, 3);
        imNumber2[size_t(i)] = box;
    }
    // r is 6 after the loop, so r - 1 is row 5, the line of the allowable stress τpa, where the
    // arrow and the verdict belong.
    g->addWidget(new QLabel(QStringLiteral("→"), frame), r - 1, 4);
    Label8 = new QLabel(frame);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setMinimumWidth(50);
    g->addWidget(Label8, r - 1, 5);
    g->setColumnStretch(6, 1);
    auto* pl = new QVBoxLayout(page);
    pl->addWidget(frame);
    pl->addStretch();
    return page;
}

void CalcFrameForm::buildShapeGrid()
{
    grid::SheetModel& s = shapeSheet_;
    s.setColumnCount(2);
    s.setRowCount(5);
    s.setText(1, 0, QStringLiteral("1：縦梁"));
    s.setText(2, 0, QStringLiteral("2：横梁"));
    // The ranges in this function repeat those of the shape tables calc1Shape to calc4Shape above;
    // a changed limit has to be changed in both places.
    const double armMax = traits_.spanRowsByModel ? 9.99 : 99.99;
    numberCell(s, 1, 0, 1, 99);
    numberCell(s, 2, 2, 0.5, 9.99);
    numberCell(s, 3, 2, 0, armMax);
    numberCell(s, 4, 2, 0, armMax);
    computedRow(s, 5, 2);
    // The blocks' headings are fixed and can be set here. Those of the frame and the slab depend
    // on Kouzou in the record, so load() sets them.
    if (dialog_ == CalcDialog::FlatBlock || dialog_ == CalcDialog::CrossBlock) {
        s.setText(0, 3, rowHeader(dialog_ == CalcDialog::FlatBlock ? QStringLiteral("辺長（片側）")
                                                                    : QStringLiteral("アーム長（片側）"),
                                  QStringLiteral("la (m)")));
        s.setText(0, 4, rowHeader(QStringLiteral("〃"), QStringLiteral("lb (m)")));
        s.setText(0, 5, rowHeader(QStringLiteral("辺長"), QStringLiteral("L (m)")));
    }
    s.setColumnWidth(0, 18);
    s.setColumnWidth(1, 8);
    s.setColumnWidth(2, 8);
    // Row 3 is open for entry in all four dialogs, while rows 1 and 2 may be hidden later.
    s.setActiveCell(1, 3);
}

void CalcFrameForm::buildSectionGrid()
{
    grid::SheetModel& s = sectionSheet_;
    s.setColumnCount(2);
    s.setRowCount(7);
    numberCell(s, 1, 0, 100, 9999);
    numberCell(s, 2, 0, 100, 9999);
    numberCell(s, 3, 0, 1, 9999);
    numberCell(s, 4, 0, 0, 999);
    numberCell(s, 5, 0, 10, 990);
    // Rows 6 and 7 hold Ix and β. load() hides them, but they still carry the values:
    // SetDanmenKeijou() writes them there and GetDanmenKeijou() reads them back into the record,
    // so they cannot simply be removed.
    computedRow(s, 6, 6);
    computedRow(s, 7, 6);
    // Row 4 gets no heading here because its meaning can change; SetHaitiLenCaption() sets it.
    s.setText(0, 1, traits_.virtualWidth ? rowHeader(QStringLiteral("梁幅(仮想梁幅)"), QStringLiteral("b (mm)"))
                                         : rowHeader(QStringLiteral("梁幅"), QStringLiteral("b (mm)")));
    s.setText(0, 2, rowHeader(QStringLiteral("梁高"), QStringLiteral("h (mm)")));
    s.setText(0, 3, rowHeader(QStringLiteral("有効高"), QStringLiteral("d (mm)")));
    s.setText(0, 5, rowHeader(QStringLiteral("圧縮鉄筋かぶり"), QStringLiteral("d' (mm)")));
    s.setText(0, 6, rowHeader(QStringLiteral("梁断面2次ﾓｰﾒﾝﾄ"), QStringLiteral("Ix10^-3(m^4)")));
    s.setText(0, 7, rowHeader(QStringLiteral("梁の特性値"), QStringLiteral("β (m^-1)")));
    if (traits_.virtualWidth) {
        // One column stands for both directions; the width is computed.
        s.setText(1, 0, QStringLiteral("縦・横梁"));
        for (int c = 1; c <= 2; ++c) {
            s.setLocked(c, 1, true);
            s.setBackColor(c, 1, LightYellow);
        }
    }
    s.setColumnWidth(0, 22);
    // The cursor starts on h, since b in row 1 may be locked.
    s.setActiveCell(1, 2);
}

void CalcFrameForm::connectAll()
{
    connect(imnSekkeiAnchor, &ui::NumberBox::changed, this, [this] {
        if (!loading_)
            ui::guard(this, [this] { onSekkeiAnchor(); });
    });
    connect(imnSekkeiAnchor, &ui::EntryBox::keyDown, this,
            [this](int key, int) { ui::CommonEvent::ClearNumberOnDelete(*imnSekkeiAnchor, int16_t(key)); });
    connect(shapeGrid_, &ui::SheetView::changed, this, [this](int col, int) {
        ui::guard(this, [this, col] { onShapeChanged(col); });
    });
    connect(sectionGrid_, &ui::SheetView::changed, this, [this](int, int) {
        ui::guard(this, [this] { onSectionChanged(); });
    });
    // The shape grid has five rows; a move to row 6 is refused and the cursor stays in the grid.
    connect(shapeGrid_, &ui::SheetView::leaveCell, this, [](int, int, int, int newRow, bool* cancel) {
        if (newRow == 6)
            *cancel = true;
    });
    connect(sectionGrid_, &ui::SheetView::leaveCell, this, [this](int col, int row, int newCol, int newRow, bool* cancel) {
        onSectionLeave(col, row, newCol, newRow, cancel);
    });
    // The activated signal comes from a choice by the user and not from setCurrentIndex(). load()
    // can therefore set both boxes without running these handlers, and has to call onHaikin()
    // itself.
    connect(CmbHaikin, &QComboBox::activated, this, [this](int i) { ui::guard(this, [this, i] { onHaikin(i); }); });
    connect(CmbDanmen, &QComboBox::activated, this, [this](int i) { ui::guard(this, [this, i] { onDanmen(i); }); });
    connect(CmdYuukou, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onYuukou(); }); });
    connect(cmdKeijou, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onKeijou(); }); });
    connect(SSTab1, &ui::Tabs::tabClicked, this, [this](int previous) {
        if (!loading_)
            ui::guard(this, [this, previous] { onTab(previous); });
    });
}

// ---- opening

void CalcFrameForm::load()
{
    ui::CommonControl::SetSpreadStyle(*shapeGrid_);
    ui::CommonControl::SetSpreadStyle(*sectionGrid_);
    ui::CommonControl::DisableSpreadBlockSelect(*shapeGrid_);
    ui::CommonControl::DisableSpreadBlockSelect(*sectionGrid_);

    mSubHanryoku::ModuleState& st = state();
    rec_ = st.HanInf;
    // The shared objects are created on first use, so that the copies below have a source and
    // GetTabData() has a target.
    if (!st.CurDanmenCommon)
        st.CurDanmenCommon = std::make_shared<CDataDanmenCommon>();
    if (!st.CurTekkinRange)
        st.CurTekkinRange = std::make_shared<CDataTekkinRange>();
    if (!st.CurStirrupRange)
        st.CurStirrupRange = std::make_shared<CDataStirrupRange>();
    // The dialog edits objects of its own. They reach the shared ones through GetTabData(), which
    // copies them at each tab change as well as before a calculation.
    danmenCommon_ = std::make_shared<CDataDanmenCommon>();
    tekkinRange_ = std::make_shared<CDataTekkinRange>();
    stirrupRange_ = std::make_shared<CDataStirrupRange>();
    danmenCommon_->Copy(*st.CurDanmenCommon);
    tekkinRange_->Copy(*st.CurTekkinRange);
    stirrupRange_->Copy(*st.CurStirrupRange);

    st.GoToCalc = false;
    if (traits_.oneSection)
        rec_.Type_Danmen = 0;
    rec_.Han_Title = st.HanKindNames.value(rec_.Type_Han);
    setWindowTitle(QStringLiteral("反力体計算 - ") + rec_.Han_Title);

    checkSiji();
    ShowJibanshiji();
    // The effective width has to be in rec_ before the section grid is written further down, as b
    // is shown from the record.
    if (traits_.virtualWidth) {
        mSubHanryoku::CalcYuukouHaba(rec_);
        if (dialog_ == CalcDialog::Slab)
            mSubHanryoku::CalcBeta(rec_);
    }
    showAnchorForce();

    if (traits_.modelPicture) {
        const QString base = dialog_ == CalcDialog::Slab ? QStringLiteral("calc_slab_") : QStringLiteral("calc_frame_");
        imgKeijou->setPixmap(sketch(base + QString::number(rec_.Kouzou == 1 ? 1 : 0)));
    } else {
        imgKeijou->setPixmap(sketch(dialog_ == CalcDialog::FlatBlock ? QStringLiteral("calc_plate_flat")
                                                                      : QStringLiteral("calc_plate_cross")));
    }

    // Shape rows: ln and l count only for the frame and slab under Kouzou 0.
    if (traits_.spanRowsByModel) {
        // With Kouzou 1 the span count and span length are hidden, and rows 3 to 5 are renamed: la
        // and lb become the two sides of one span and row 5 its length. Otherwise la and lb are
        // overhangs and row 5 is the length of the frame.
        const bool k1 = rec_.Kouzou == 1;
        shapeSheet_.setText(0, 1, rowHeader(QStringLiteral("スパン数"), QStringLiteral("ln")));
        shapeSheet_.setText(0, 2, rowHeader(QStringLiteral("スパン長"), QStringLiteral("l  (m)")));
        shapeSheet_.setText(0, 3, k1 ? rowHeader(QStringLiteral("スパン長(片側)"), QStringLiteral("la (m)"))
                                     : rowHeader(QStringLiteral("張出し長"), QStringLiteral("la (m)")));
        shapeSheet_.setText(0, 4, rowHeader(QStringLiteral("〃"), QStringLiteral("lb (m)")));
        shapeSheet_.setText(0, 5, k1 ? rowHeader(QStringLiteral("スパン長"), QStringLiteral("l  (m)"))
                                     : rowHeader(QStringLiteral("枠長"), QStringLiteral("L  (m)")));
        shapeSheet_.setRowHidden(1, k1);
        shapeSheet_.setRowHidden(2, k1);
        if (k1 && dialog_ == CalcDialog::Frame)
            mSubHanryoku::CalcBeta(rec_);
    } else {
        // The blocks have no spans: ln and l are neither shown nor entered.
        shapeSheet_.setRowHidden(1, true);
        shapeSheet_.setRowHidden(2, true);
        for (int r = 1; r <= 2; ++r)
            shapeSheet_.setLocked(grid::SheetModel::All, r, true);
        mSubHanryoku::CalcBeta(rec_);
    }
    writeShapeGrid();

    // This may change Type_Danmen and Type_Haikin in the record, so it must run before the combo
    // boxes, columns and headings are set from them.
    LockDanmenOptions();
    sectionSheet_.setRowHidden(6, true);
    sectionSheet_.setRowHidden(7, true);
    if (traits_.virtualWidth) {
        // No placement length or cover under a virtual beam width.
        sectionSheet_.setRowHidden(4, true);
        sectionSheet_.setLocked(grid::SheetModel::All, 4, true);
    } else {
        OptHaitiLen[rec_.Type_CalcHaitiLen != 0 ? 1 : 0]->setChecked(true);
        SetHaitiLenCaption();
    }
    CmbDanmen->setCurrentIndex(rec_.Type_Danmen != 0 ? 1 : 0);
    applyColumnRule();
    if (!traits_.virtualWidth)
        ui::CommonControl::SetBeamDirectionHeaders(rec_.Type_Danmen, sectionSheet_);
    SetDanmenKeijou();
    // The cursor is left alone at opening; the onHaikin() call below sets the row again with the
    // cursor moved if needed.
    setCompressionRow(rec_.Type_Haikin != 0, false);
    if (traits_.virtualWidth)
        LblKasou->setText(mSubHanryoku::GetYuukouHabaText(rec_.Type_Harihaba));
    SetShiatsuHaba();

    SSTab1->setCurrentIndex(TabShape);
    SetTekkinData();
    SetShiatuData();
    SetAncPlateData();
    CmbHaikin->setCurrentIndex(rec_.Type_Haikin != 0 ? 1 : 0);
    // setCurrentIndex() does not start the handler, so it is called here to bring the bar control
    // and the d' row in line with the record.
    onHaikin(CmbHaikin->currentIndex());
    // onHaikin() may have moved the cursor to row 4, which is hidden in these dialogs; it goes
    // back to h.
    if (traits_.virtualWidth)
        sectionSheet_.setActiveCell(1, 2);
}

// Shows Td and Td' as the record holds them. A Td of 0 counts as not entered and empties the box.
void CalcFrameForm::showAnchorForce()
{
    if (rec_.SekkeiAnchor != 0)
        ui::SetNumberBoxValue(*imnSekkeiAnchor, std::optional<double>(rec_.SekkeiAnchor));
    else
        imnSekkeiAnchor->clearValue();
    // Td' follows the Td the record arrived with, also without a reduction:
    // a hand-over or an older project may carry Td alone.
    mSubHanryoku::UpdateHoseiAnchor(rec_);
    // Td' is kept up to date in the record in any case, but its number appears only when a
    // correction applies; otherwise the caption and the unit are greyed.
    const bool hosei = rec_.Hosei != 0;
    if (hosei)
        lblHosei[2]->setText(vb::Format(rec_.HoseiAnchor, QStringLiteral("0.0")));
    else
        lblHosei[2]->clear();
    lblHosei[0]->setEnabled(hosei);
    lblHosei[1]->setEnabled(hosei);
}

void CalcFrameForm::LockDanmenOptions()
{
    if (traits_.oneSection)
        return; // one section whatever the model: Type_Danmen is 0 already
    // With Kouzou 1 the two directions cannot have different sections, so the type is forced to 0
    // and the choice is disabled.
    if (rec_.Kouzou == 1) {
        rec_.Type_Danmen = 0;
        CmbDanmen->setEnabled(false);
    }
    // Under this calculation type both choices are fixed: one section shape and single
    // reinforcement. A record that arrives with other values is changed to match.
    if (traits_.limitStateLock && rec_.WakuCalcType == 0) {
        rec_.Type_Danmen = 0;
        rec_.Type_Haikin = 0;
        CmbDanmen->setEnabled(false);
        CmbHaikin->setEnabled(false);
    }
}

// Row 4 shows one of two quantities, the placement length or the cover to the bar centre. The
// heading follows Type_CalcHaitiLen, the same flag by which the grid functions pick the value, so
// this must be called whenever the flag changes.
void CalcFrameForm::SetHaitiLenCaption()
{
    const bool cross = dialog_ == CalcDialog::CrossBlock;
    if (rec_.Type_CalcHaitiLen == 0)
        sectionSheet_.setText(0, 4, rowHeader(QStringLiteral("鉄筋の配置長"), cross ? QStringLiteral("l1 (mm)")
                                                                                     : QStringLiteral("l (mm)")));
    else
        sectionSheet_.setText(0, 4, rowHeader(QStringLiteral("芯かぶり"), cross ? QStringLiteral("-  (mm)")
                                                                                 : QStringLiteral("- (mm)")));
}

void CalcFrameForm::applyColumnRule()
{
    if (traits_.oneSection) {
        // One section for both directions: column 2 is neither shown nor
        // entered.
        sectionSheet_.setColumnHidden(1, false);
        sectionSheet_.setColumnHidden(2, true);
        sectionSheet_.setLocked(2, grid::SheetModel::All, true);
        return;
    }
    // Both columns are shown first, so a column hidden under an earlier choice comes back.
    // HiddenSectionColumn() gives 0 when neither is to be hidden.
    sectionSheet_.setColumnHidden(1, false);
    sectionSheet_.setColumnHidden(2, false);
    if (const int hidden = inputview::HiddenSectionColumn(rec_))
        sectionSheet_.setColumnHidden(hidden, true);
}

// Shows or hides row 5, the cover d' of the compression bars. moveCursor is false at opening and
// true after a choice of reinforcement.
void CalcFrameForm::setCompressionRow(bool doubleBars, bool moveCursor)
{
    const int lastCol = traits_.oneSection && !moveCursor ? 1 : 2;
    for (int c = 1; c <= lastCol; ++c) {
        sectionSheet_.setBackColor(c, 5, doubleBars ? ui::WindowBackground : ui::ButtonFace);
        // With single reinforcement the text gets the colour of the background. The number becomes
        // invisible but stays in the cell, so it is there again when double reinforcement is
        // chosen.
        sectionSheet_.setForeColor(c, 5, doubleBars ? ui::WindowText : ui::ButtonFace);
    }
    // The cursor must leave row 5 before that row is hidden.
    if (!doubleBars && moveCursor && sectionSheet_.activeRow() > 4)
        sectionSheet_.setActiveCell(sectionSheet_.activeColumn(), 4);
    sectionSheet_.setRowHidden(5, !doubleBars);
    // onSectionLeave() uses LastRow to stop the cursor at the last row open for entry.
    LastRow = doubleBars ? 5 : 4;
}

// ---- record and grids

void CalcFrameForm::checkSiji()
{
    mSubHanryoku::CheckSiji(rec_);
}

void CalcFrameForm::ShowJibanshiji()
{
    const inputview::JibanLine line = inputview::JibanshijiOf(rec_);
    LblJibanshiji->setText(line.text);
    LblJibanshiji->adjustSize();
    showLabel(*LblJibanshijiHantei, line.verdict);
}

void CalcFrameForm::SetShiatsuHaba()
{
    inputview::SetShiatsuHaba(dialog_, rec_);
}

// Writes both directions from the record; a 0 becomes an empty cell.
void CalcFrameForm::writeShapeGrid()
{
    // The earlier redraw state is kept and restored. onShapeChanged() calls this with redraw
    // already off, and switching it on here would paint too early.
    const bool redraw = shapeSheet_.redraw();
    shapeSheet_.setRedraw(false);
    // An entered value goes back as the cell keeps a typed one, to its
    // decimals (a Single such as 9.99 would otherwise come back as
    // 9.98999977111816); the computed length L as the Single it is.
    for (int d = 1; d <= 2; ++d) {
        for (int i = 1; i <= 4; ++i) {
            const float v = rec_.WakuKeijou(d, i);
            shapeSheet_.setText(d, i, v == 0 ? QString() : grid::numberText(double(v), shapeSheet_.cell(d, i).decimals));
        }
        const float length = rec_.WakuKeijou(d, 5);
        ui::CommonControl::SetSpreadText(shapeSheet_, length == 0 ? QVariant() : QVariant(length), d, 5);
    }
    shapeSheet_.setRedraw(redraw);
}

// Reads all five rows of both directions; an empty cell counts as 0. Row 5 is read as well, so the
// computed length survives in the record until UpdateFrameLength() renews it.
void CalcFrameForm::readShapeGrid()
{
    for (int d = 1; d <= 2; ++d)
        for (int i = 1; i <= 5; ++i)
            rec_.WakuKeijou(d, i) = float(shapeSheet_.number(d, i).value_or(0));
}

// Grid rows and record indices part after row 3: rows 1 to 3 go to DanmenKeijou 1 to 3, row 4 goes
// to HaitiLenKeijyou, and rows 5 to 7 go to DanmenKeijou 4 to 6. SetDanmenKeijou() must use the
// same mapping.
void CalcFrameForm::GetDanmenKeijou()
{
    for (int d = 1; d <= 2; ++d) {
        auto cell = [&](int row) { return float(sectionSheet_.number(d, row).value_or(0)); };
        rec_.DanmenKeijou(d, 1) = cell(1);
        rec_.DanmenKeijou(d, 2) = cell(2);
        rec_.DanmenKeijou(d, 3) = cell(3);
        // Only the quantity now on show is overwritten; the other one keeps its value in the
        // record.
        rec_.HaitiLenKeijyou(d, rec_.Type_CalcHaitiLen != 0 ? 2 : 1) = cell(4);
        rec_.DanmenKeijou(d, 4) = cell(5);
        rec_.DanmenKeijou(d, 5) = cell(6);
        rec_.DanmenKeijou(d, 6) = cell(7);
    }
}

void CalcFrameForm::SetDanmenKeijou()
{
    // The block has to be cleared first, because a 0 is skipped below and the cell would otherwise
    // keep its old number.
    ui::CommonEvent::ClearSpreadBlock(sectionSheet_, 1, 1, 2, 7);
    for (int d = 1; d <= 2; ++d) {
        auto put = [&](int row, float v) {
            if (v != 0)
                ui::CommonControl::SetSpreadText(sectionSheet_, double(v), d, row);
        };
        put(1, rec_.DanmenKeijou(d, 1));
        put(2, rec_.DanmenKeijou(d, 2));
        put(3, rec_.DanmenKeijou(d, 3));
        put(4, rec_.HaitiLenKeijyou(d, rec_.Type_CalcHaitiLen != 0 ? 2 : 1));
        put(5, rec_.DanmenKeijou(d, 4));
        // Ix and β are written even when they are 0, unlike the entered rows.
        ui::CommonControl::SetSpreadText(sectionSheet_, double(rec_.DanmenKeijou(d, 5)), d, 6);
        ui::CommonControl::SetSpreadText(sectionSheet_, double(rec_.DanmenKeijou(d, 6)), d, 7);
    }
}

// ---- embedded controls

void CalcFrameForm::SetTekkinData()
{
    hanInf_ = basCalc::NewHanInf(rec_);
    UCtrlTekkin->SetHanInf(*hanInf_);
    // The control gets plain pointers while the members own the objects. Whoever replaces one of
    // these members has to pass the new pointer on, as onYuukou() does.
    UCtrlTekkin->setDanmenCommon(danmenCommon_.get());
    UCtrlTekkin->setTekkinRange(tekkinRange_.get());
    UCtrlTekkin->setStirrupRange(stirrupRange_.get());
    UCtrlTekkin->SetDataUserCtrlTekkin();
}

void CalcFrameForm::SetShiatuData()
{
    hanInf_ = basCalc::NewHanInf(rec_);
    UCtrlShiatu->SetHanInf(*hanInf_);
    UCtrlShiatu->SetDataUserCtrlShiatu();
}

void CalcFrameForm::SetAncPlateData()
{
    hanInf_ = basCalc::NewHanInf(rec_);
    UCtrlAncPlate->SetHanInf(*hanInf_);
    UCtrlAncPlate->SetDataUserCtrlAncPlate();
}

// Collects the entries of the given tab into rec_ and gives the record to the other controls.
// onTab() passes the tab being left, calculate() and onButton() the open one.
void CalcFrameForm::GetTabData(int tab)
{
    // The grids of the shape tab write straight to rec_, so only the reinforcement type is taken
    // from its control. The two tabs below return the whole record instead, which replaces rec_.
    if (tab == TabShape)
        rec_.Type_Haikin = UCtrlTekkin->GetHanInf()->TypeValue().Type_Haikin;
    else
        UCtrlTekkin->SetHanInf(*basCalc::NewHanInf(rec_));
    if (tab == TabShiatu)
        rec_ = UCtrlShiatu->GetHanInf()->TypeValue();
    else
        UCtrlShiatu->SetHanInf(*basCalc::NewHanInf(rec_));
    if (tab == TabAncPlate)
        rec_ = UCtrlAncPlate->GetHanInf()->TypeValue();
    else
        UCtrlAncPlate->SetHanInf(*basCalc::NewHanInf(rec_));

    // The section and range data go to the shared state at this point, so a tab change already
    // passes them on.
    mSubHanryoku::ModuleState& st = state();
    st.CurDanmenCommon->Copy(*danmenCommon_);
    st.CurTekkinRange->Copy(*tekkinRange_);
    st.CurStirrupRange->Copy(*stirrupRange_);
}

// ---- handlers

void CalcFrameForm::onSekkeiAnchor()
{
    // An empty box is passed on as "no value", not as 0. The function updates the record and
    // returns the text to show for Td'.
    lblHosei[2]->setText(inputview::ApplySekkeiAnchor(rec_, imnSekkeiAnchor->value()));
    // The line on the ground below the grids is built from the record, so it is renewed after the
    // force has changed.
    checkSiji();
    ShowJibanshiji();
}

// Reads the whole grid, renews the length of the edited direction and writes everything back. For
// example, a new la in column 1 leads to a new row 5 in column 1, while column 2 keeps its length.
void CalcFrameForm::onShapeChanged(int col)
{
    shapeSheet_.setRedraw(false);
    readShapeGrid();
    if (col == 1 || col == 2)
        inputview::UpdateFrameLength(rec_, dialog_, col);
    writeShapeGrid();
    shapeSheet_.setRedraw(true);
    // The shape enters into the virtual beam width, so b in the section grid has to be worked out
    // and shown again.
    if (traits_.virtualWidth) {
        mSubHanryoku::CalcYuukouHaba(rec_);
        SetDanmenKeijou();
    }
    checkSiji();
    ShowJibanshiji();
}

void CalcFrameForm::onSectionChanged()
{
    // The record must hold the typed values before the calculations below, which work on rec_ and
    // not on the grid.
    GetDanmenKeijou();
    switch (dialog_) {
    case CalcDialog::Frame:
        // The frame needs β only under Kouzou 1. The width for the bearing check is renewed under
        // either model.
        if (rec_.Kouzou == 1) {
            mSubHanryoku::CalcBeta(rec_);
            SetDanmenKeijou();
        }
        SetShiatsuHaba();
        break;
    case CalcDialog::CrossBlock:
        mSubHanryoku::CalcBeta(rec_);
        SetDanmenKeijou();
        SetShiatsuHaba();
        break;
    // The grid is not rewritten in this case because the step for virtual widths below does it.
    case CalcDialog::FlatBlock:
        mSubHanryoku::CalcBeta(rec_);
        SetShiatsuHaba();
        break;
    case CalcDialog::Slab:
        if (rec_.Kouzou == 1) {
            mSubHanryoku::CalcBeta(rec_);
            SetDanmenKeijou();
            SetShiatsuHaba();
        }
        break;
    }
    if (traits_.virtualWidth) {
        mSubHanryoku::CalcYuukouHaba(rec_);
        SetDanmenKeijou();
    }
    checkSiji();
    ShowJibanshiji();
}

// Takes over single or double reinforcement. The control is given the changed record before it
// redraws, or it would still show the old type. A negative index, meaning no choice, counts as 0.
void CalcFrameForm::onHaikin(int index)
{
    rec_.Type_Haikin = int16_t(index < 0 ? 0 : index);
    UCtrlTekkin->SetHanInf(*basCalc::NewHanInf(rec_));
    UCtrlTekkin->SetDataUserCtrlTekkin();
    setCompressionRow(rec_.Type_Haikin != 0, true);
}

void CalcFrameForm::onDanmen(int index)
{
    rec_.Type_Danmen = int16_t(index < 0 ? 0 : index);
    applyColumnRule();
    const int hidden = inputview::HiddenSectionColumn(rec_);
    // The cursor goes to a column that is still visible: column 2 if column 1 is now hidden,
    // otherwise column 1.
    sectionSheet_.setActiveCell(hidden == 1 ? 2 : 1, sectionSheet_.activeRow());
    SetShiatsuHaba();
    ui::CommonControl::SetBeamDirectionHeaders(rec_.Type_Danmen, sectionSheet_);
}

// Switches row 4 between two values that are stored separately; nothing is converted. With a
// length of 100 and a cover of 60 in the record, a change to the cover shows 60, and changing back
// shows 100 again. The flag has to be set before the grid is written.
void CalcFrameForm::onHaitiLen(int index)
{
    rec_.Type_CalcHaitiLen = int16_t(index);
    SetDanmenKeijou();
    SetHaitiLenCaption();
}

// Takes over a standard section chosen in DlgWakuDanmen. If that dialog returns false, nothing is
// changed.
void CalcFrameForm::onYuukou()
{
    auto danmen = std::make_shared<CDataDanmen>();
    auto common = std::make_shared<CDataDanmenCommon>();
    if (!DlgWakuDanmen::ShowForm(rec_.Type_Han, false, true, true, danmen, common, this))
        return;
    danmenCommon_ = common;
    // A standard section may come without bar or stirrup ranges; the present ones then stay in
    // use.
    if (danmen->TekkinRange)
        tekkinRange_ = danmen->TekkinRange;
    if (danmen->StirrupRange)
        stirrupRange_ = danmen->StirrupRange;
    // The members may now own other objects, so the control must get the new pointers before it
    // reads from them.
    UCtrlTekkin->setDanmenCommon(danmenCommon_.get());
    UCtrlTekkin->setTekkinRange(tekkinRange_.get());
    UCtrlTekkin->setStirrupRange(stirrupRange_.get());
    UCtrlTekkin->SetDataUserCtrlTekkin();

    const float b = sectionValue(danmen->b), h = sectionValue(danmen->h), d = sectionValue(danmen->d);
    const float haiti = sectionValue(danmen->HaitiLen), shin = sectionValue(danmen->ShinKaburi);
    // An unset value becomes 0 in the record but an empty cell in the grid.
    const bool unsetRow4 = rec_.Type_CalcHaitiLen == 1 ? danmen->ShinKaburi == vb::UnsetSingle
                                                        : danmen->HaitiLen == vb::UnsetSingle;
    const float row4 = rec_.Type_CalcHaitiLen == 1 ? shin : haiti;
    auto cell = [&](int dir, int row, float v, bool unset) {
        ui::CommonControl::SetSpreadText(sectionSheet_, unset ? QVariant() : QVariant(double(v)), dir, row);
    };
    // With a single section only column 1 is filled; calculate() sees to direction 2.
    const int lastDir = traits_.oneSection ? 1 : 2;
    for (int dir = 1; dir <= lastDir; ++dir) {
        // Where one section stands for both directions b is computed, so the width of the standard
        // section is not taken over.
        if (!traits_.oneSection) {
            rec_.DanmenKeijou(dir, 1) = b;
            cell(dir, 1, b, danmen->b == INT_MIN);
        }
        rec_.DanmenKeijou(dir, 2) = h;
        rec_.DanmenKeijou(dir, 3) = d;
        // Length and cover are both stored, whichever is on show, so the other is ready when the
        // choice changes. d' in row 5 is not touched.
        rec_.HaitiLenKeijyou(dir, 1) = haiti;
        rec_.HaitiLenKeijyou(dir, 2) = shin;
        cell(dir, 2, h, danmen->h == INT_MIN);
        cell(dir, 3, d, danmen->d == INT_MIN);
        // The cell takes whole millimetres: a value of 62.5 is written as 63, while the record
        // keeps 62.5.
        cell(dir, 4, std::round(row4), unsetRow4);
    }
    if (traits_.virtualWidth)
        mSubHanryoku::CalcYuukouHaba(rec_);
    checkSiji();
    // The frame keeps the cells as written just above. The other dialogs write the grid again from
    // the record.
    if (dialog_ != CalcDialog::Frame)
        SetDanmenKeijou();
    SetShiatsuHaba();
    ShowJibanshiji();
}

// The record travels to frmH4 and back through HanInfForH4 in the shared state, not as an
// argument. The whole record is taken back, after which the width text, b and the grid are renewed
// from it.
void CalcFrameForm::onKeijou()
{
    mSubHanryoku::ModuleState& st = state();
    st.HanInfForH4 = rec_;
    frmH4::Show(this);
    rec_ = st.HanInfForH4;
    LblKasou->setText(mSubHanryoku::GetYuukouHabaText(rec_.Type_Harihaba));
    mSubHanryoku::CalcYuukouHaba(rec_);
    SetDanmenKeijou();
}

void CalcFrameForm::onTab(int previousTab)
{
    // This must come first: the entries of the tab being left have to be in rec_ before the new
    // tab is filled from it.
    GetTabData(previousTab);
    switch (SSTab1->currentIndex()) {
    case TabShape:
        SetTekkinData();
        break;
    case TabShiatu:
        SetShiatuData();
        break;
    case TabAncPlate:
        SetAncPlateData();
        break;
    case TabPunching:
        showPunching();
        break;
    default:
        break;
    }
    // The record may have been replaced by the one from another tab, so the virtual width is
    // worked out again and the section grid follows.
    if (traits_.virtualWidth) {
        mSubHanryoku::CalcYuukouHaba(rec_);
        SetDanmenKeijou();
    }
}

void CalcFrameForm::showPunching()
{
    mSubHanryoku::CalcPunchingShear(rec_);
    // The order is that of the rows in buildPunchingTab(): u, d, up, τp, τpa. Direction 1 supplies
    // d.
    const float values[5] = {rec_.Shiatsu[2], rec_.DanmenKeijou(1, 3), rec_.O_up, rec_.O_Tp, rec_.Kyoyou[4]};
    // A value of 0 leaves the box as it was.
    for (int i = 0; i < 5; ++i)
        if (values[i] != 0)
            ui::SetNumberBoxValue(*imNumber2[size_t(i)], std::optional<double>(values[i]));
    showLabel(*Label8, inputview::PunchingVerdict(rec_));
}

// Keeps the cursor out of rows that are not open for entry.
void CalcFrameForm::onSectionLeave(int col, int, int, int newRow, bool* cancel)
{
    // Rows from 6 on are computed values.
    if (newRow == 6) {
        *cancel = true;
        return;
    }
    // Row 1 holds the computed width in these dialogs, so a move up to it ends on h instead.
    if (traits_.virtualWidth && newRow == 1) {
        *cancel = true;
        sectionSheet_.setActiveCell(col, 2);
        return;
    }
    // With single reinforcement row 5 is hidden. A move from row 3 to row 5 is refused, and in the
    // frame dialog the cursor is set on row 4.
    if (LastRow == 4 && newRow > LastRow) {
        *cancel = true;
        if (dialog_ == CalcDialog::Frame)
            sectionSheet_.setActiveCell(col, LastRow);
    }
}

void CalcFrameForm::onButton(int index)
{
    if (index == 0) {
        calculate();
        return;
    }
    // The open tab's entries reach the record before it is handed over;
    // "キャンセル" copies nothing.
    if (index == 1 || index == 3)
        GetTabData(SSTab1->currentIndex());
    closeCalcDialog(*this, index, rec_);
}

// Checks the entries, calculates and shows the result. The dialog stays open afterwards, so the
// input can be changed and calculated again.
void CalcFrameForm::calculate()
{
    GetTabData(SSTab1->currentIndex());
    // These dialogs have only column 1 for entry, so this runs before the check, which gets the
    // record with both directions.
    if (traits_.oneSection)
        inputview::MirrorDirection1(rec_);
    // A true result means that the input was refused; the shared record has not been written at
    // that point.
    if (mSubHanryoku::CheckHanInput(rec_, danmenCommon_.get(), tekkinRange_.get(), stirrupRange_.get()))
        return;
    mSubHanryoku::ModuleState& st = state();
    st.HanInf = rec_;
    try {
        // The calculation works on the shared record and not on rec_, so the results do not mix
        // with the input of this dialog.
        mSubHanryoku::CalcHanryoku(st.HanInf);
        const ResultWindows& w = resultWindows();
        // The frame under calculation type 0 has a result window of its own; the other cases share
        // Res1, and the flag tells it which dialog called. If the entry is not set, no window
        // opens.
        if (dialog_ == CalcDialog::Frame && rec_.WakuCalcType == 0) {
            if (w.ResSeinou)
                w.ResSeinou(traits_.resultFlag);
        } else if (w.Res1) {
            w.Res1(traits_.resultFlag);
        }
    } catch (...) {
        // No half-calculated record reaches the caller.
        st.HanInf = rec_;
        throw;
    }
    // The results served the window that has just returned. The shared record goes back to the
    // input alone, as after a failure.
    st.HanInf = rec_;
}

// ---- the four dialogs

frmCalc1::frmCalc1(QWidget* owner) : CalcFrameForm(CalcDialog::Frame, QStringLiteral("frmCalc1"), owner) {}
frmCalc2::frmCalc2(QWidget* owner) : CalcFrameForm(CalcDialog::FlatBlock, QStringLiteral("frmCalc2"), owner) {}
frmCalc3::frmCalc3(QWidget* owner) : CalcFrameForm(CalcDialog::CrossBlock, QStringLiteral("frmCalc3"), owner) {}
frmCalc4::frmCalc4(QWidget* owner) : CalcFrameForm(CalcDialog::Slab, QStringLiteral("frmCalc4"), owner) {}

// Returns nothing: what the user settles reaches the caller through the shared state. The same
// holds for the three functions below.
void frmCalc1::ShowForm(QWidget* owner)
{
    frmCalc1 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

void frmCalc2::ShowForm(QWidget* owner)
{
    frmCalc2 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

void frmCalc3::ShowForm(QWidget* owner)
{
    frmCalc3 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

void frmCalc4::ShowForm(QWidget* owner)
{
    frmCalc4 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

} // namespace kovo
