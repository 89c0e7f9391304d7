/*
 * Runs a grid of tendon rows over a private copy of the registration buffer. listRows() fills
 * work_ and notes in rows_ which record each table row stands for; a changed cell goes through
 * takeCell(), and onOK() hands each listed record to takeBack(), where the derived class chooses
 * the fields that return. listRows() has to run before place(), which sizes the grid from the row
 * count.
 */
#include "anchor/forms/cdlgs1detailtable.h"

#include "anchor/catalog/methoddetails.h"
#include "common/vb/vbformat.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumo {

TendonDetailTable::TendonDetailTable(QWidget* owner, const QString& objectName, const QString& gridName, int columns)
    : QDialog(owner)
    , sheet_(columns, 0)
{
    setObjectName(objectName);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    grid_ = new ui::SheetView(this);
    grid_->setObjectName(gridName);
    sheet_.setHeadingRowCount(1);
    grid_->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*grid_);

    const QFont buttonFont = ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    auto button = [&](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setFont(buttonFont);
        b->setFixedSize(ui::twipsToPixels(1215), ui::twipsToPixels(375));
        b->setAutoDefault(false);
        return b;
    };
    OKButton_ = button(QStringLiteral("OKButton"), QStringLiteral("OK"));
    CancelButton_ = button(QStringLiteral("CancelButton"), QStringLiteral("キャンセル"));
    connect(OKButton_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(CancelButton_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
    connect(grid_, &ui::SheetView::changed, this, [this](int c, int r) {
        ui::guard(this, [this, c, r] {
            // Row 0 is the heading, and work() does not check its index, so a row outside 1 to
            // rowCount() must not reach takeCell().
            if (r >= 1 && r <= rowCount())
                takeCell(c, r);
        });
    });
}

void TendonDetailTable::listRows()
{
    // The whole array is copied, unnamed records too, so that an index in rows_ means the same
    // record in work_ and in the buffer. If NamedRows() gave 0, 2, 5, table row 3 would be record
    // 5.
    work_ = registrationState().usrTendonRow;
    rows_ = methoddetail::NamedRows();
    sheet_.setRowCount(int(rows_.size()));
    sheet_.setCellType(1, grid::SheetModel::All, grid::CellType::Static);
    for (int r = 1; r <= rowCount(); ++r) {
        QString name = work(r).TD_NAME;
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        sheet_.setText(1, r, name);
    }
}

void TendonDetailTable::numberColumn(int col, int decimals, double lowest, double highest)
{
    sheet_.setCellType(col, grid::SheetModel::All, grid::CellType::Number);
    sheet_.setDecimals(col, grid::SheetModel::All, decimals);
    sheet_.setNumberRange(col, grid::SheetModel::All, lowest, highest);
    sheet_.setAlignment(col, grid::SheetModel::All, Qt::AlignRight | Qt::AlignVCenter);
}

QString TendonDetailTable::cellText(double value, int decimals, bool zeroBlank)
{
    // The test is on the value before rounding: with two decimals 0 can be blank, but 0.004 still
    // shows as 0.00.
    if (zeroBlank && value == 0)
        return QString();
    return vb::Format(value, decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, QLatin1Char('0')));
}

// Call it once, after the rows, column widths, hidden columns and window title are set: all are
// read here, and the grid's size is then fixed.
void TendonDetailTable::place(std::initializer_list<QWidget*> above, std::initializer_list<QWidget*> below)
{
    // The grid shows its shown columns whole and up to ten rows without
    // scrolling.
    const int frame = 2 * grid_->frameWidth();
    // Room for the vertical scroll bar is kept even when it is not needed, so the bar does not
    // cover the last column once there are more than ten rows.
    int width = frame + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    for (int c = 0; c <= sheet_.columnCount(); ++c) {
        if (sheet_.isColumnHidden(c))
            continue;
        // The header column is four characters wide unless it was given a width.
        const double w = sheet_.columnWidth(c);
        width += grid_->widthToPixels(w > 0 ? w : c == 0 ? 4 : 9);
    }
    // An empty table still gets the height of 3 rows, 7 rows get 7, and 25 rows get 10 and scroll.
    const int rows = std::clamp(rowCount(), 3, 10);
    const int height = frame + grid_->horizontalHeader()->height()
                       + rows * (rowCount() > 0 ? grid_->rowHeight(0) : grid_->verticalHeader()->defaultSectionSize()) + 2;
    grid_->setFixedSize(width, height);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : above)
        layout->addWidget(w);
    layout->addWidget(grid_);
    for (QWidget* w : below)
        layout->addWidget(w);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton_);
    buttons->addWidget(CancelButton_);
    layout->addLayout(buttons);
    // The window no narrower than its title needs in the title bar, beside
    // the bar's icon and its buttons (about 110 pixels).
    QFont titleFont = font();
    titleFont.setBold(true);
    const QMargins margins = layout->contentsMargins();
    // In a vertical layout a strut sets a least width. The margins lie outside it and are taken
    // off: a 200 pixel title with margins of 9 gives 200 + 110 - 18 = 292.
    layout->addStrut(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 110 - margins.left() - margins.right());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TendonDetailTable::onOK()
{
    // A cell still being edited must be committed first, so that its change reaches the working
    // copy before the copy is read.
    grid_->commitEdit();
    auto& buffer = registrationState().usrTendonRow;
    for (int r = 1; r <= rowCount(); ++r) {
        // Table rows count from 1 and rows_ from 0. Only listed records are handed back; the
        // others in the buffer stay untouched.
        const size_t i = size_t(rows_[size_t(r - 1)]);
        takeBack(work_[i], buffer[i]);
    }
    accept();
}

} // namespace lumo
