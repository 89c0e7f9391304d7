/*
 * Builds a grid for choosing anchor standards and keeps the tick boxes in step with the IsCheck
 * flags of a list the host owns. The widgets are made once in the constructor, while the rows are
 * rebuilt from the list at each show, so ticks survive hiding and showing. While rows are filled,
 * two parallel vectors record which method and standard each row stands for, and a click finds its
 * standard through them. Clicks arrive at one handler, which either updates the list or reports
 * the method whose button was pressed. Two flags make that handler ignore events raised while the
 * code itself rewrites cells.
 */
#include "anchor/forms/usrctrlancselect.h"

#include "anchor/catalog/basselectanc.h"
#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace lumo {

namespace {

// The message in CheckTendonCount spells out 30 as text, so a change here must be made there too.
constexpr int kMaxTendons = 30;
constexpr double kRowHeight = 11.5;
constexpr double kDesignGridHeight = 8115; // twips

} // namespace

void placeTwips(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width),
                   ui::twipsToPixels(height));
}

UserCtrlAncSelect::UserCtrlAncSelect(QWidget* parent) : QWidget(parent), sheet_(5, 0)
{
    setObjectName(QStringLiteral("UserCtrlAncSelect"));
    build();
}

void UserCtrlAncSelect::build()
{
    resize(ui::twipsToPixels(7965), ui::twipsToPixels(8655));

    // The option buttons lie right of the control's own width: both hosts
    // give the kind through AncSelectType, so they are never in view.
    frame9_ = new QGroupBox(QStringLiteral("アンカー選定方法"), this);
    frame9_->setObjectName(QStringLiteral("Frame9"));
    placeTwips(frame9_, 8190, 270, 7005, 1335);
    auto* group = new QButtonGroup(this);
    const QString captions[2] = {QStringLiteral("1本を選んで概算工事費算出"),
                                 QStringLiteral("複数のアンカーを選んで概算工事費算出")};
    const double tops[2] = {330, 810};
    const double widths[2] = {5475, 4035};
    for (int i = 0; i < 2; ++i) {
        opt_[i] = new QRadioButton(captions[i], frame9_);
        opt_[i]->setObjectName(QStringLiteral("OptAncSelection(%1)").arg(i));
        placeTwips(opt_[i], 480, tops[i], widths[i], 315);
        // The button ids 0 and 1 are the selectType_ values, which lets onOptionChosen store the
        // id unchanged.
        group->addButton(opt_[i], i);
    }
    opt_[0]->setChecked(true);
    // idClicked fires on a user's click but not on setChecked, so setting the option in code does
    // not reach onOptionChosen and clears no ticks.
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { ui::guard(this, [this, id] { onOptionChosen(id); }); });

    lblComment_ = new QLabel(this);
    lblComment_->setObjectName(QStringLiteral("LblComment"));
    // A little taller than the design's 255 twips, which the Japanese face
    // overflows.
    placeTwips(lblComment_, 5040, 90, 2775, 285);

    // Row 0 holds the headings; fillGrid writes from row 1 on, so they are set once here.
    sheet_.setText(ColKind, 0, QStringLiteral("鋼材名"));
    sheet_.setText(ColName, 0, QStringLiteral("工法名"));
    sheet_.setText(ColCheck, 0, QStringLiteral("選択"));
    sheet_.setText(ColStandard, 0, QStringLiteral("規格名"));
    sheet_.setText(ColButton, 0, QStringLiteral("  "));
    sheet_.setColumnWidth(0, 3.25);
    sheet_.setColumnWidth(ColKind, 18.0);
    sheet_.setColumnWidth(ColName, 22.0);
    sheet_.setColumnWidth(ColCheck, 4.62);
    sheet_.setColumnWidth(ColStandard, 9.0);
    sheet_.setColumnWidth(ColButton, 5.12);
    sheet_.setRowHeight(0, 15.68);

    view_ = new ui::SheetView(this);
    view_->setObjectName(QStringLiteral("SprdAncSelect"));
    view_->setSheet(&sheet_);
    placeTwips(view_, 60, 360, 7785, kDesignGridHeight);
    connect(view_, &ui::SheetView::buttonClicked, this, [this](int col, int row, int) {
        ui::guard(this, [this, col, row] { onButtonClicked(col, row); });
    });
}

void UserCtrlAncSelect::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    filling_ = true;
    fillGrid();
    // Any kind other than 0 counts as several standards, here and in the hint text below.
    opt_[selectType_ == 0 ? 0 : 1]->setChecked(true);
    filling_ = false;
    lblComment_->setText(selectType_ != 0 ? QStringLiteral("☆ 複数選択可能") : QStringLiteral("☆ 1規格のみ選択"));
    ui::CommonControl::SetSpreadStyle(*view_);
    if (sizeHeight_ > 0)
        view_->resize(view_->width(), ui::twipsToPixels(sizeHeight_));
}

// One box per standard: the standards chosen.
TV_GRID_LIMITS(methodChoiceGrid, "UserCtrlAncSelect", "SprdAncSelect",
               {grid::ColumnLimit::check(UserCtrlAncSelect::ColCheck, UserCtrlAncSelect::ColCheck)});

// Without a list the method count is 0 and the grid ends up with no data rows.
void UserCtrlAncSelect::fillGrid()
{
    sheet_.setRedraw(false);
    rowMethod_.clear();
    rowStandard_.clear();
    sheet_.setRowCount(0);
    int row = 0;
    int lastKind = 0; // kept across methods: a kind is named where it changes
    const int16_t methods = list_ ? list_->Count() : 0;
    for (int16_t i = 1; i <= methods; ++i) {
        const auto& method = list_->item(i);
        const auto& standards = *method->PCTypeList();
        for (int16_t j = 1; j <= standards.Count(); ++j) {
            const CPCType& standard = *standards.item(j);
            // The row is added before its cells are written, and data rows count from 1.
            sheet_.setRowCount(++row);
            sheet_.setRowHeight(row, kRowHeight);
            for (int col : {ColKind, ColName, ColStandard, ColButton}) {
                sheet_.setCellType(col, row, grid::CellType::Static);
                sheet_.setAlignment(col, row, Qt::AlignLeft | Qt::AlignVCenter);
            }
            sheet_.setCellType(ColCheck, row, grid::CellType::Check);
            sheet_.setAlignment(ColCheck, row, Qt::AlignCenter);
            if (j == 1)
                sheet_.setText(ColName, row, method->AncName);
            if (method->IsEikyuu) {
                sheet_.setCellType(ColButton, row, grid::CellType::Button);
                sheet_.setText(ColButton, row, QStringLiteral("説明"));
            } else {
                sheet_.setText(ColButton, row, QStringLiteral("-"));
                sheet_.setAlignment(ColButton, row, Qt::AlignCenter);
            }
            sheet_.setText(ColCheck, row, standard.IsCheck ? QStringLiteral("1") : QString());
            sheet_.setText(ColStandard, row, standard.PCName);
            // Kinds 1, 1, 2, 1 in successive rows are named in rows 1, 3 and 4; the second row
            // stays blank.
            if (standard.KouhouTypeNo != lastKind) {
                sheet_.setText(ColKind, row, basSelectAnc::GetMaterialKindName(standard.KouhouTypeNo));
                lastKind = standard.KouhouTypeNo;
            }
            // Both vectors must grow once per row, as row n is looked up at index n - 1. With
            // methods of 2 and 3 standards, row 4 gives method 2, standard 2.
            rowMethod_.push_back(i);
            rowStandard_.push_back(j);
        }
    }
    sheet_.setRedraw(true);
}

// Returns a reference into the host's list, so writing through it changes the host's data. A row
// without an entry makes at() throw.
CPCType& UserCtrlAncSelect::standardOfRow(int row) const
{
    const auto& method = list_->item(static_cast<int16_t>(rowMethod_.at(row - 1)));
    return *method->PCTypeList()->item(static_cast<int16_t>(rowStandard_.at(row - 1)));
}

void UserCtrlAncSelect::onButtonClicked(int col, int row)
{
    // Heading clicks and rows beyond the filled ones have no entry in the row vectors and are
    // dropped here.
    if (filling_ || clearing_ || !list_ || row < 1 || row > int(rowMethod_.size()))
        return;
    if (col == ColCheck) {
        // The cell type is tested as well for the button column, because methods that are not
        // permanent show a plain "-" there.
        onCheckClicked(row);
    } else if (col == ColButton && sheet_.cell(col, row).type == grid::CellType::Button) {
        const int position = rowMethod_.at(row - 1);
        // Both values are stored before the signal goes out, so that a slot can read them. The
        // number comes from the method itself, the other is its place in the list.
        clickAncNo_ = list_->item(static_cast<int16_t>(position))->AncNo;
        clickAncKata_ = static_cast<int16_t>(position);
        emit ClickKaisetuButton();
    }
}

void UserCtrlAncSelect::onCheckClicked(int row)
{
    // The state must be read before clearAllTicks, which blanks this cell too; the tick is then
    // put back. Unticking the chosen row in the one-standard kind therefore leaves nothing
    // selected.
    const bool ticked = sheet_.text(ColCheck, row) == QLatin1String("1");
    if (selectType_ == 0) {
        // One standard only: the new tick replaces every other.
        clearAllTicks();
        sheet_.setText(ColCheck, row, ticked ? QStringLiteral("1") : QString());
    }
    standardOfRow(row).IsCheck = ticked;
    emit ClickCheckMark();
}

// Going to the one-standard kind drops all ticks, even a single one; going to several keeps what
// is ticked.
void UserCtrlAncSelect::onOptionChosen(int index)
{
    selectType_ = static_cast<int16_t>(index);
    if (index == 0 && !filling_)
        clearAllTicks();
}

void UserCtrlAncSelect::clearAllTicks()
{
    sheet_.setRedraw(false);
    // Makes onButtonClicked ignore any click event that blanking the cells may raise.
    clearing_ = true;
    if (list_) {
        for (const auto& method : *list_) {
            for (const auto& standard : *method->PCTypeList())
                standard->IsCheck = false;
        }
    }
    for (int row = 1; row <= sheet_.rowCount(); ++row)
        sheet_.setText(ColCheck, row, QString());
    sheet_.setRedraw(true);
    clearing_ = false;
}

bool UserCtrlAncSelect::CheckTendonCount(const CSelectAncList& list)
{
    // Exactly 30 ticked standards still pass; 31 bring up the message.
    const int16_t count = list.CheckCNT();
    if (count <= kMaxTendons)
        return true;
    msg::MsgBox(QStringLiteral("テンドンが") + QString::number(count) + QStringLiteral("個選択されています。") + QChar(13)
                    + QStringLiteral("一度に検討できるテンドン数を30個までです。検討数を減らして下さい。"),
                msg::vbExclamation, QStringLiteral("選択エラー"));
    return false;
}

} // namespace lumo
