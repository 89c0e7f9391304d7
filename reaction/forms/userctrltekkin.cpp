/*
 * Edits the ranges the section design may choose from: main-bar sizes and count, least cover and
 * spacing, and the stirrup's size, count and pitch. Unlike rec_, which is copied in and out and
 * read here only for the caption and the sketch, the three range objects are written directly as
 * the user types, so there is no step that takes those edits back. They must be set before
 * SetDataUserCtrlTekkin or any handler needs them, since the accessors raise an error on a null
 * one. Bar names are picked from lists laid over grid cells, and each choice is copied into the
 * cell below. filling_ keeps the handlers quiet while stored values are shown.
 */
#include "reaction/forms/userctrltekkin.h"

#include "reaction/forms/ctrlpictures.h"
#include "reaction/forms/frmstirrup.h"
#include "reaction/forms/gridfit.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/inputview/tekkinview.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/chaninf.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/setting/storedlimits.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/numberbox.h"
#include "platform/grid/gridlimits.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>

namespace kovo {

using grid::CellType;
using grid::SheetModel;
using namespace inputview;

namespace {

constexpr uint32_t GrayText = 0x80000011u;
constexpr int h1 = SheetModel::HeadingRow;
constexpr int h2 = SheetModel::HeadingRow + 1;
constexpr double WidthScale = 1.35;

// Turns a null pointer into the ObjectNotSet error before it can be dereferenced. In the signal
// handlers that error arises inside ui::guard; in SetDataUserCtrlTekkin it goes to the caller.
template <class T>
T& held(T* p)
{
    if (!p)
        vb::raise(vb::ErrNo::ObjectNotSet);
    return *p;
}

// Format and range come from one limit record, so what the box shows and what it accepts stay in
// agreement.
ui::NumberBox* sizeBox(const QString& name, const limits::NumberLimit& limit, QWidget* parent)
{
    auto* box = new ui::NumberBox(parent);
    box->setObjectName(name);
    box->setFormat(QString::fromLatin1(limit.format));
    box->setDisplayFormat(QString::fromLatin1(limit.format));
    // A typed 0 stays in the box, which then stands for "not given".
    box->setMinValue(limit.minimum);
    box->setMaxValue(limit.maximum);
    box->setFixedWidth(56);
    return box;
}

} // namespace

// The bar names of both grids are chosen from lists over Static cells; the
// counts and spacings are entered.
TV_GRID_LIMITS(tekkinRange, "UserCtrlTekkin", "SprdTekkin",
               {grid::ColumnLimit::number(3, 3, limits::MaxNum.minimum, limits::MaxNum.maximum, limits::MaxNum.decimals)
                    .rows(1, 1)})
TV_GRID_LIMITS(stirrupRange, "UserCtrlTekkin", "SprdStirrup",
               {grid::ColumnLimit::number(2, 2, limits::StirrupNum.minimum, limits::StirrupNum.maximum,
                                          limits::StirrupNum.decimals)
                    .rows(1, 1),
                grid::ColumnLimit::number(3, 3, limits::StirrupMinLen.minimum, limits::StirrupMinLen.maximum,
                                          limits::StirrupMinLen.decimals)
                    .rows(1, 1),
                grid::ColumnLimit::number(4, 4, limits::StirrupMaxLen.minimum, limits::StirrupMaxLen.maximum,
                                          limits::StirrupMaxLen.decimals)
                    .rows(1, 1),
                grid::ColumnLimit::number(5, 5, limits::StirrupMarume.minimum, limits::StirrupMarume.maximum,
                                          limits::StirrupMarume.decimals)
                    .rows(1, 1)})

UserCtrlTekkin::UserCtrlTekkin(QWidget* parent) : QWidget(parent), tekkinSheet_(3, 1), stirrupSheet_(5, 1)
{
    setObjectName(QStringLiteral("UserCtrlTekkin"));
    // The tab-separated names fill all three lists in this order. They must be split before the
    // first listCell call, which copies them into its list.
    names_ = mSubHanryoku::GetTekkinNameList().split(u'\t');

    SprdTekkin = new ui::SheetView(this);
    SprdTekkin->setObjectName(QStringLiteral("SprdTekkin"));
    buildTekkinGrid();
    // The sheet has to be attached before listCell runs, because that places its list through an
    // index of the view's model.
    SprdTekkin->setSheet(&tekkinSheet_);
    cboMin_ = listCell(SprdTekkin, 1, QStringLiteral("SprdTekkin_List_1"));
    cboMax_ = listCell(SprdTekkin, 2, QStringLiteral("SprdTekkin_List_2"));

    imNKaburi = sizeBox(QStringLiteral("imNKaburi"), limits::MinKaburi, this);
    imNAki = sizeBox(QStringLiteral("imNAki"), limits::SuiheiAki, this);

    PicArea = new QLabel(this);
    PicArea->setObjectName(QStringLiteral("PicArea"));
    PicArea->setFixedSize(200, 160);
    PicArea->setFrameShape(QFrame::Box);

    ChkStirrup = new QCheckBox(this);
    ChkStirrup->setObjectName(QStringLiteral("ChkStirrup"));

    SprdStirrup = new ui::SheetView(this);
    SprdStirrup->setObjectName(QStringLiteral("SprdStirrup"));
    buildStirrupGrid();
    SprdStirrup->setSheet(&stirrupSheet_);
    cboStirrup_ = listCell(SprdStirrup, 1, QStringLiteral("SprdStirrup_List_1"));

    VmFlatBtnStirrup = ui::explanationButton(this, QStringLiteral("VmFlatBtnStirrup"));

    ui::CommonControl::SetSpreadStyle(*SprdTekkin);
    ui::CommonControl::DisableSpreadBlockSelect(*SprdTekkin);
    ui::CommonControl::SetSpreadStyle(*SprdStirrup);

    // Left: the main-bar grid over the cover and spacing; right: the sketch;
    // below: the stirrup switch and grid with the note button.
    auto* g = new QGridLayout(this);
    g->addWidget(SprdTekkin, 0, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    // Puts caption, box and unit on one line of the layout; used for the two size boxes.
    const auto row = [&](int r, const QString& label, ui::NumberBox* box) {
        g->addWidget(new QLabel(label, this), r, 0);
        g->addWidget(box, r, 1);
        g->addWidget(new QLabel(QStringLiteral("(mm)"), this), r, 2);
    };
    row(1, QStringLiteral("最小かぶり"), imNKaburi);
    row(2, QStringLiteral("最小水平あき"), imNAki);
    g->addWidget(PicArea, 0, 3, 4, 1, Qt::AlignLeft | Qt::AlignTop);
    g->addWidget(ChkStirrup, 4, 0, 1, 4);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(SprdStirrup);
    bottom->addWidget(VmFlatBtnStirrup, 0, Qt::AlignBottom);
    bottom->addStretch();
    g->addLayout(bottom, 5, 0, 1, 5);
    g->setRowStretch(6, 1);
    g->setColumnStretch(4, 1);

    connect(SprdTekkin, &ui::SheetView::changed, this,
            [this](int col, int) { ui::guard(this, [&] { onTekkinCellChanged(col); }); });
    connect(SprdTekkin, &ui::SheetView::keyDown, this,
            [this](int key, int) { ui::guard(this, [&] { onTekkinKeyDown(key); }); });
    // The lists are connected only now, after listCell has filled them: adding the names and going
    // back to no choice moves the current index, and a handler connected earlier would have tried
    // to store those moves.
    connect(cboMin_, &QComboBox::currentIndexChanged, this,
            [this](int) { ui::guard(this, [&] { onTekkinListChosen(1); }); });
    connect(cboMax_, &QComboBox::currentIndexChanged, this,
            [this](int) { ui::guard(this, [&] { onTekkinListChosen(2); }); });
    connect(SprdStirrup, &ui::SheetView::changed, this,
            [this](int col, int) { ui::guard(this, [&] { onStirrupCellChanged(col); }); });
    connect(SprdStirrup, &ui::SheetView::keyDown, this,
            [this](int key, int) { ui::guard(this, [&] { onStirrupKeyDown(key); }); });
    connect(cboStirrup_, &QComboBox::currentIndexChanged, this,
            [this](int) { ui::guard(this, [&] { onStirrupListChosen(); }); });
    for (ui::NumberBox* b : {imNKaburi, imNAki}) {
        // Typing stores as it goes; leaving stores what the box settled on.
        connect(b, &ui::NumberBox::changed, this, [this, b] { ui::guard(this, [&] { onMinSizeChanged(b); }); });
        connect(b, &ui::NumberBox::lostFocus, this, [this, b] { ui::guard(this, [&] { onMinSizeChanged(b); }); });
        connect(b, &ui::NumberBox::keyDown, this,
                [this, b](int key, int) { ui::guard(this, [&] { ui::CommonEvent::ClearNumberOnDelete(*b, int16_t(key)); }); });
    }
    // clicked, unlike toggled, is not sent by setChecked, so showing a record does not run
    // onStirrupClicked, which does not look at filling_.
    connect(ChkStirrup, &QCheckBox::clicked, this, [this] { ui::guard(this, [&] { onStirrupClicked(); }); });
    connect(VmFlatBtnStirrup, &QPushButton::clicked, this, [this] { ui::guard(this, [&] { frmStirrup::ShowForm(this); }); });
}

// The sheets are members and the views are child widgets. Members are destroyed first and children
// only later, in the base destructor, so without this a view would for a while point to a sheet
// that is gone.
UserCtrlTekkin::~UserCtrlTekkin()
{
    // The views let go of the sheets before the sheets go.
    SprdTekkin->setSheet(nullptr);
    SprdStirrup->setSheet(nullptr);
}

// Lays out one data row under two heading rows: columns 1 and 2 for the smallest and largest bar,
// column 3 for the greatest count. Columns 1 and 2 share a joined upper heading, while column 3
// joins its two heading rows into one.
void UserCtrlTekkin::buildTekkinGrid()
{
    SheetModel& s = tekkinSheet_;
    s.setHeadingRowCount(2);
    s.setText(1, h1, QStringLiteral("主鉄筋の範囲"));
    s.joinCells({1, h1, 2, h1});
    s.setText(1, h2, QStringLiteral("最小"));
    s.setText(2, h2, QStringLiteral("最大"));
    s.setText(3, h1, QStringLiteral("最大本数\n(片側)"));
    s.joinCells({3, h1, 3, h2});
    s.setText(0, 1, QStringLiteral("主鉄筋"));
    // Static cells cannot be typed into; their text comes from the list above them, so a name
    // outside the list cannot get in.
    s.setCellType(1, 1, CellType::Static);
    s.setCellType(2, 1, CellType::Static);
    s.setCellType(3, 1, CellType::Number);
    s.setDecimals(3, 1, limits::MaxNum.decimals);
    s.setNumberRange(3, 1, limits::MaxNum.minimum, limits::MaxNum.maximum);
    // The grid's Japanese face is wider than the widths were made for: a
    // third more keeps the headings on their lines.
    s.setColumnWidth(0, 6.5 * WidthScale);
    s.setColumnWidth(1, 6.62 * WidthScale);
    s.setColumnWidth(2, 6.62 * WidthScale);
    s.setColumnWidth(3, 7.25 * WidthScale);
    // Column 3 is the one cell of this grid that takes typing, so the cursor starts there.
    s.setActiveCell(3, 1);
}

void UserCtrlTekkin::buildStirrupGrid()
{
    SheetModel& s = stirrupSheet_;
    s.setHeadingRowCount(2);
    s.setText(1, h1, QStringLiteral("スターラップ"));
    s.joinCells({1, h1, 2, h1});
    s.setText(1, h2, QStringLiteral("呼び径"));
    s.setText(2, h2, QStringLiteral("本数"));
    s.setText(3, h1, QStringLiteral("配置間隔 (mm)"));
    s.joinCells({3, h1, 5, h1});
    s.setText(3, h2, QStringLiteral("最小"));
    s.setText(4, h2, QStringLiteral("最大"));
    s.setText(5, h2, QStringLiteral("丸め"));
    s.setText(0, 1, QStringLiteral(" "));
    s.setColumnWidth(0, 2);
    s.setCellType(1, 1, CellType::Static);
    s.setColumnWidth(1, 7.0 * WidthScale);
    // The order follows the columns: entry c - 2 belongs to column c, so column 2 takes StirrupNum
    // and column 5 StirrupMarume. The switch in onStirrupCellChanged relies on the same order; a
    // new or moved column needs both changed.
    const limits::NumberLimit* const cells[] = {&limits::StirrupNum, &limits::StirrupMinLen, &limits::StirrupMaxLen,
                                                &limits::StirrupMarume};
    for (int c = 2; c <= 5; ++c) {
        const limits::NumberLimit& limit = *cells[c - 2];
        s.setCellType(c, 1, CellType::Number);
        s.setDecimals(c, 1, limit.decimals);
        s.setNumberRange(c, 1, limit.minimum, limit.maximum);
        s.setColumnWidth(c, 6.5 * WidthScale);
    }
    s.setActiveCell(2, 1);
}

// A drop-down list of the bar names over a cell: not editable; Delete empties
// it.
QComboBox* UserCtrlTekkin::listCell(ui::SheetView* view, int col, const QString& name)
{
    auto* combo = new QComboBox(view);
    combo->setObjectName(name);
    combo->setEditable(false);
    combo->addItems(names_);
    combo->setCurrentIndex(-1);
    // Delete pressed while a list has the focus goes to the list and not to the grid, so the key
    // handlers of the grids would not see it; eventFilter catches it here.
    combo->installEventFilter(this);
    // The model counts from 0 and the sheet from 1: sheet column 2 in row 1 is index (0, 1).
    view->setIndexWidget(view->model()->index(0, col - 1), combo);
    return combo;
}

// Only Delete on a list is taken, and returning true keeps it from the list itself. If nothing was
// chosen the index is already -1, no change is signalled and nothing is stored.
bool UserCtrlTekkin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (auto* combo = qobject_cast<QComboBox*>(watched)) {
            combo->setCurrentIndex(-1); // its handler unsets the size
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// All reads and writes of the range objects go through these three, so a missing object shows up
// as an error at the first use.
CDataDanmenCommon& UserCtrlTekkin::danmen() const { return held(danmenCommon_); }
CDataTekkinRange& UserCtrlTekkin::tekkin() const { return held(tekkinRange_); }
CDataStirrupRange& UserCtrlTekkin::stirrup() const { return held(stirrupRange_); }

// Takes the record only. The range objects are not part of it, and the screen does not follow
// until SetDataUserCtrlTekkin or, for the caption, the next show.
void UserCtrlTekkin::SetHanInf(const CHanInf& value)
{
    rec_ = value.TypeValue();
}

// None of the handlers writes to rec_, so the host gets back the record as it gave it; the edits
// are in the range objects.
std::shared_ptr<CHanInf> UserCtrlTekkin::GetHanInf() const
{
    return basCalc::NewHanInf(rec_);
}

// Runs at each show. The stirrup grid is fitted but not restyled here, because its look depends on
// the check box and is set by EnableStirrupGrid.
void UserCtrlTekkin::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ui::guard(this, [this] {
        ui::CommonControl::SetSpreadStyle(*SprdTekkin);
        ui::CommonControl::DisableSpreadBlockSelect(*SprdTekkin);
        // Sized once the grids have their look and font.
        fitGrid(*SprdTekkin);
        fitGrid(*SprdStirrup);
        showCaption();
    });
}

// The wording depends on the record's calculation type, so it is set again whenever the control is
// filled or shown.
void UserCtrlTekkin::showCaption()
{
    ChkStirrup->setText(StirrupCaption(rec_.Type_Han, rec_.WakuCalcType));
}

void UserCtrlTekkin::SetDataUserCtrlTekkin()
{
    // All three objects are fetched before anything is written, so a missing one raises its error
    // while the control still shows its former state.
    const CDataTekkinRange& t = tekkin();
    const CDataStirrupRange& s = stirrup();
    const CDataDanmenCommon& d = danmen();
    const int count = int(names_.size());
    // Writing the stored values back needs no handler: each would store what
    // it was given.
    const QScopedValueRollback<bool> quiet(filling_, true);
    showCaption();

    // Emptying the row first is what makes unset values appear as blank cells, since the code
    // below writes only the ones that are set.
    tekkinSheet_.clearBlock({1, 1, 3, 1});
    cboMin_->setCurrentIndex(ListPositionOf(t.IndexMin, count));
    cboMax_->setCurrentIndex(ListPositionOf(t.IndexMax, count));
    // The cell text is copied by hand because onTekkinListChosen, which normally does it, returns
    // at once while filling_ is set.
    tekkinSheet_.setText(1, 1, cboMin_->currentText());
    tekkinSheet_.setText(2, 1, cboMax_->currentText());
    if (t.MaxNum != vb::UnsetInteger)
        tekkinSheet_.setText(3, 1, QString::number(t.MaxNum));

    // An unset size leaves the box as it was.
    if (d.SuiheiAki != vb::UnsetSingle)
        imNAki->setValue(double(d.SuiheiAki));
    if (d.MinKaburi != vb::UnsetSingle)
        imNKaburi->setValue(double(d.MinKaburi));

    // setChecked does not send clicked, so the look of the grid and the sketch have to be brought
    // up to date by the two calls at the end.
    ChkStirrup->setChecked(s.IsSelect);

    stirrupSheet_.clearBlock({1, 1, 5, 1});
    cboStirrup_->setCurrentIndex(ListPositionOf(s.IndexTekkin, count));
    stirrupSheet_.setText(1, 1, cboStirrup_->currentText());
    // Skips the unset mark, which would otherwise appear in the cell as an ordinary number.
    const auto put = [this](int col, int16_t v) {
        if (v != vb::UnsetInteger)
            stirrupSheet_.setText(col, 1, QString::number(v));
    };
    put(2, s.num);
    put(3, s.MinLen);
    put(4, s.MaxLen);
    // The rounding step stands in the stirrup grid but belongs to the common section data, as a
    // float; onStirrupCellChanged stores it in the same place.
    if (d.StirrupMarume != vb::UnsetSingle)
        stirrupSheet_.setText(5, 1, vb::CStr(d.StirrupMarume));

    EnableStirrupGrid();
    ShowSectionPicture();
}

// Column 1 sets the smallest bar and column 2 the largest. With the list emptied, currentText is
// empty too, so the cell goes blank together with the stored choice.
void UserCtrlTekkin::onTekkinListChosen(int col)
{
    if (filling_)
        return;
    QComboBox* combo = col == 1 ? cboMin_ : cboMax_;
    tekkinSheet_.setText(col, 1, combo->currentText());
    // What is stored is a bar index, not the position in the list; ListPositionOf makes the way
    // back when the record is shown.
    const int16_t index = IndexOfListPosition(combo->currentIndex());
    if (col == 1)
        tekkin().IndexMin = index;
    else
        tekkin().IndexMax = index;
}

// Only the count in column 3 is read from its cell. Columns 1 and 2 change when the list handlers
// write a name into them, and those changes are passed over here.
void UserCtrlTekkin::onTekkinCellChanged(int col)
{
    if (filling_ || col != 3)
        return;
    tekkinSheet_.setActiveCell(col, 1);
    const CellValue v = MaxNumFromCell(tekkinSheet_.text(3, 1));
    // A text that may not stay is wiped from the cell, but v.value is stored in either case, so
    // the object does not keep the former count.
    if (!v.keep)
        tekkinSheet_.setText(3, 1, QString());
    tekkin().MaxNum = int16_t(v.value);
}

// Handles Delete while the grid has the focus. For a bar column it is enough to reset the list,
// whose own handler then empties the stored index; the count has no list and is unset here.
void UserCtrlTekkin::onTekkinKeyDown(int keyCode)
{
    if (keyCode != ui::KeyDelete)
        return;
    const int col = tekkinSheet_.activeColumn();
    ui::CommonEvent::ClearActiveSpreadCell(tekkinSheet_);
    if (col == 3)
        tekkin().MaxNum = vb::UnsetInteger;
    else if (col == 1)
        cboMin_->setCurrentIndex(-1);
    else if (col == 2)
        cboMax_->setCurrentIndex(-1);
}

void UserCtrlTekkin::onStirrupListChosen()
{
    if (filling_)
        return;
    stirrupSheet_.setText(1, 1, cboStirrup_->currentText());
    stirrup().IndexTekkin = IndexOfListPosition(cboStirrup_->currentIndex());
}

// Columns 2 to 4 are whole numbers of the stirrup range; column 5 has its own reading and ends up
// as a float in the section data. Column 1 is left to its list.
void UserCtrlTekkin::onStirrupCellChanged(int col)
{
    if (filling_ || col < 2 || col > 5)
        return;
    const QString text = stirrupSheet_.text(col, 1);
    const CellValue v = col == 5 ? MarumeFromCell(text) : WholeFromCell(text);
    if (!v.keep)
        stirrupSheet_.setText(col, 1, QString());
    CDataStirrupRange& s = stirrup();
    switch (col) {
    case 2: s.num = int16_t(v.value); break;
    case 3: s.MinLen = int16_t(v.value); break;
    case 4: s.MaxLen = int16_t(v.value); break;
    // After the column test above only 5 can arrive here.
    default: danmen().StirrupMarume = float(v.value); break;
    }
}

void UserCtrlTekkin::onStirrupKeyDown(int keyCode)
{
    if (keyCode != ui::KeyDelete)
        return;
    // The grid empties the cell; a deleted value is stored as not given.
    const int col = stirrupSheet_.activeColumn();
    ui::CommonEvent::ClearActiveSpreadCell(stirrupSheet_);
    // Column 1 is cleared through its list. The other columns are read again from the cell just
    // emptied, so deleting and typing share one path to the stored value; column 0 falls out at
    // the range test there.
    if (col == 1)
        cboStirrup_->setCurrentIndex(-1);
    else
        onStirrupCellChanged(col);
}

// Serves both size boxes. The text is passed along with the number because value_or(0) gives 0 for
// an empty box as well as for a typed 0.
void UserCtrlTekkin::onMinSizeChanged(ui::NumberBox* box)
{
    if (filling_)
        return;
    const float v = MinSizeFromBox(box->text(), box->value().value_or(0));
    if (box == imNKaburi)
        danmen().MinKaburi = v;
    else
        danmen().SuiheiAki = v;
}

void UserCtrlTekkin::onStirrupClicked()
{
    // The switch is stored apart from the values: unticking leaves count, pitch and bar size in
    // the object, and ticking again brings them back into use.
    stirrup().IsSelect = ChkStirrup->isChecked();
    EnableStirrupGrid();
    ShowSectionPicture();
}

// Goes by the check box and not by the stored switch, so the box must be set before the call. Each
// branch sets the colours of the whole grid, which lets the two follow each other in any order.
void UserCtrlTekkin::EnableStirrupGrid()
{
    SheetModel& s = stirrupSheet_;
    if (ChkStirrup->isChecked()) {
        // Brings back the normal heading look that the other branch greys out, so it has to come
        // before the cell colours are set.
        ui::CommonControl::SetSpreadStyle(*SprdStirrup);
        ui::CommonControl::DisableSpreadBlockSelect(*SprdStirrup);
        s.setBackColor(SheetModel::All, SheetModel::All, ui::WindowBackground);
        s.setForeColor(SheetModel::All, SheetModel::All, ui::WindowText);
        SprdStirrup->setEnabled(true);
    } else {
        // The values stay in the cells and the object; only the look changes.
        SprdStirrup->setHeaderForeColor(GrayText);
        SprdStirrup->setHeaderBackColor(ui::ButtonFace);
        s.setBackColor(SheetModel::All, SheetModel::All, ui::ButtonFace);
        s.setForeColor(SheetModel::All, SheetModel::All, GrayText);
        // Qt disables child widgets along with their parent, so the bar list lying over column 1
        // is locked too.
        SprdStirrup->setEnabled(false);
    }
}

// The sketch depends on the stirrup switch and the record's bar arrangement, so it is drawn again
// on filling and on each click of the box. The number becomes part of the picture name: 2 would
// load tekkin_2.
void UserCtrlTekkin::ShowSectionPicture()
{
    const int n = SectionPicture(ChkStirrup->isChecked(), rec_.Type_Haikin);
    showCtrlPicture(*PicArea, QStringLiteral("tekkin_%1").arg(n));
}

} // namespace kovo
