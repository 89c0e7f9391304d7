/*
 * Shows the marks of each method in a grid that serves as the working copy until OK. Loading fills
 * the rows first and the marks second, because a mark finds its row through the method numbers
 * gathered with the rows. Clicks and the factory reset change only the grid and set the modified
 * flag. OK then reads the marks back from the cells and replaces the stored table, and ShowForm
 * reports whether that happened.
 */
#include "anchor/forms/dlganckensaku.h"

#include "anchor/catalog/methodtables.h"
#include "anchor/forms/formregistry.h"
#include "anchor/forms/frmanckaisetudlg.h"
#include "anchor/forms/usrctrlancselect.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/gridfit.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/showform.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>

namespace lumo {

namespace {

constexpr double kRowHeight = 11.9;
constexpr double kWidth = 12660; // twips
constexpr double kHeight = 8400;
const QString kMark = QStringLiteral("○");

} // namespace

// The sheet starts with 16 columns and no data rows; these come with each ShowForm.
DlgAncKensaku::DlgAncKensaku(QWidget* parent) : QDialog(parent), sheet_(16, 0)
{
    setObjectName(QStringLiteral("DlgAncKensaku"));
    build();
}

void DlgAncKensaku::build()
{
    setWindowTitle(QStringLiteral("検索条件一覧表"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(ui::twipsToPixels(kWidth), ui::twipsToPixels(kHeight));

    // Three heading rows; spanning cells are joined.
    using grid::SheetModel;
    constexpr int h1 = SheetModel::HeadingRow;
    constexpr int h2 = SheetModel::HeadingRow + 1;
    constexpr int h3 = SheetModel::HeadingRow + 2;
    sheet_.setHeadingRowCount(3);
    struct Head {
        int col1, row1, col2, row2;
        const char* text;
    };
    // Each entry gives the first and last cell of a heading, column before row. {2, h1, 4, h1}
    // covers columns 2 to 4 of the top row.
    const Head heads[] = {
        {1, h1, 1, h3, "工法名"},
        {2, h1, 4, h1, "引張材の構成"},       {2, h2, 3, h2, "PC鋼材"},
        {2, h3, 2, h3, "合成樹脂被覆"},       {3, h3, 3, h3, "シース材主体"},
        {4, h2, 4, h3, "連続繊維補強材"},
        {5, h1, 8, h1, "応力の伝達方式"},     {5, h2, 7, h2, "摩擦型"},
        {5, h3, 5, h3, "引張力"},             {6, h3, 6, h3, "圧縮力"},
        {7, h3, 7, h3, "圧縮力 （荷重分散型)"}, {8, h2, 8, h3, "拡孔支圧型"},
        {9, h1, 11, h1, "定着機構"},          {9, h2, 9, h3, "くさび"},
        {10, h2, 10, h3, "ナット"},           {11, h2, 11, h3, "くさびナット"},
        {12, h1, 13, h1, "加工条件"},         {12, h2, 13, h2, "組立加工"},
        {12, h3, 12, h3, "現場"},             {13, h3, 13, h3, "工場"},
        {14, h1, 15, h1, "評定・審査機関"},   {14, h2, 14, h3, "砂防"},
        {15, h2, 15, h3, "土木"},
        {16, h1, 16, h3, "説明"},
    };
    for (const Head& h : heads) {
        sheet_.setText(h.col1, h.row1, QString::fromUtf8(h.text));
        if (h.col1 != h.col2 || h.row1 != h.row2)
            sheet_.joinCells({h.col1, h.row1, h.col2, h.row2});
    }
    // One width for each column from 0 to 16, so the list must keep 17 entries in step with the
    // loop below.
    const QList<double> widths = {3.0,  25.37, 6.62, 6.62, 6.0,  6.0,  6.0,  6.0, 6.0,
                                  5.0,  5.0,   5.0,  5.25, 5.25, 5.5,  5.5,  5.62};
    for (int c = 0; c <= 16; ++c)
        sheet_.setColumnWidth(c, widths[c]);
    // Heights of the heading rows in points: the wrapped headings take up
    // to three lines in the lowest row.
    sheet_.setRowHeight(h1, 24);
    sheet_.setRowHeight(h2, 16);
    sheet_.setRowHeight(h3, 42);

    view_ = new ui::SheetView(this);
    view_->setObjectName(QStringLiteral("SprdList"));
    view_->setSheet(&sheet_);
    placeTwips(view_, 120, 120, kWidth - 240, kHeight - 840);
    connect(view_, &ui::SheetView::clicked, this,
            [this](int col, int row) { ui::guard(this, [this, col, row] { onCellClicked(col, row); }); });
    connect(view_, &ui::SheetView::buttonClicked, this,
            [this](int col, int row, int) { ui::guard(this, [this, col, row] { onButtonClicked(col, row); }); });

    chkInput_ = new QCheckBox(QStringLiteral("編集モード"), this);
    chkInput_->setObjectName(QStringLiteral("ChkInput"));
    placeTwips(chkInput_, 150, kHeight - 570, 1800, 300);

    auto* cmdDefault = new QPushButton(QStringLiteral("初期設定に戻す"), this);
    cmdDefault->setObjectName(QStringLiteral("CmdDefault"));
    placeTwips(cmdDefault, 2100, kHeight - 615, 1800, 375);
    connect(cmdDefault, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onDefault(); }); });
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("CmdOK"));
    placeTwips(cmdOK, kWidth - 2730, kHeight - 615, 1215, 375);
    connect(cmdOK, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    auto* cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    placeTwips(cmdCancel, kWidth - 1395, kHeight - 615, 1215, 375);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected last, when both buttons that widenToColumns looks up by name exist.
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { widenToColumns(); });
}

// The grid widens a column to its method names and wrapped headings: the
// window widens with it, so every mark column and the 説明 buttons stay in
// view beside the vertical scroll bar; OK and キャンセル keep to its right.
void DlgAncKensaku::widenToColumns()
{
    // The scroll bar's width is reserved even while no bar shows, so that one appearing later
    // covers no column.
    const int scrollBar = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    // The view starts at 12420 twips, or 828 pixels. With cells 850 wide and a bar of 17,
    // everything grows by 39; a negative or zero result changes nothing, so the window never
    // shrinks here.
    const int extra = ui::cellsSize(*view_).width() + scrollBar - view_->width();
    if (extra <= 0)
        return;
    view_->resize(view_->width() + extra, view_->height());
    for (const char* name : {"CmdOK", "CmdCancel"})
        if (auto* b = findChild<QPushButton*>(QLatin1String(name)))
            b->move(b->x() + extra, b->y());
    // The size is fixed, so it has to be fixed anew at the greater width.
    setFixedSize(width() + extra, height());
}

// Resets the flags and the row-to-method mapping, so the same dialog object can be shown again.
// The connection is kept as a pointer and must stay open until the modal call returns; result_
// turns true only in onOK after the write.
bool DlgAncKensaku::ShowForm(db::Database& cn)
{
    result_ = false;
    modified_ = false;
    cn_ = &cn;
    conv_ = IdConvertor();
    formLoad();
    ui::showModal(*this, formRegistry());
    return result_;
}

void DlgAncKensaku::formLoad()
{
    ui::CommonControl::SetSpreadStyle(*view_);
    loadMethods();
    showMarks(false);
    // Long headings wrap at these breaks.
    constexpr int h2 = grid::SheetModel::HeadingRow + 1;
    constexpr int h3 = grid::SheetModel::HeadingRow + 2;
    // These texts go into the top-left cells of the headings joined in build.
    sheet_.setText(2, h3, QStringLiteral("合成樹脂\n被覆"));
    sheet_.setText(3, h3, QStringLiteral("シース材\n主体"));
    sheet_.setText(4, h2, QStringLiteral("連続\n繊維\n補強材"));
    sheet_.setText(7, h3, QStringLiteral("圧縮力\n(荷重\n分散型)"));
    sheet_.setText(8, h2, QStringLiteral("拡孔\n支圧型"));
    sheet_.setText(11, h2, QStringLiteral("くさび\nナット"));
}

// Rebuilds the rows with empty mark cells. ids_, names_ and conv_ are filled in the same pass and
// must agree on the row number; callers give conv_ a fresh state beforehand.
void DlgAncKensaku::loadMethods()
{
    KouhouListRS methods;
    methods.ExecuteSQLKouhouList(*cn_, 1);
    sheet_.setRedraw(false);
    sheet_.setRowCount(0);
    // The unused entry at index 0 lets the grid row, counted from 1, serve directly as the index.
    ids_ = {0};
    names_ = {QString()};
    for (int16_t n = 1; !methods.CheckDataEOF(); ++n) {
        const KouhouListItem item = methods.GetKouhouListItem();
        sheet_.setRowCount(n);
        sheet_.setRowHeight(n, kRowHeight);
        sheet_.setCellType(ColName, n, grid::CellType::Static);
        sheet_.setBackColor(ColName, n, 0x8000000Fu); // drawn like a header cell
        for (int c = ColFirstMark; c <= ColLastMark; ++c) {
            sheet_.setCellType(c, n, grid::CellType::Static);
            sheet_.setAlignment(c, n, Qt::AlignCenter);
            sheet_.setText(c, n, QString());
        }
        sheet_.setCellType(ColButton, n, grid::CellType::Button);
        sheet_.setText(ColButton, n, QStringLiteral("説明"));
        sheet_.setText(ColName, n, item.KouhouName);
        ids_ << item.KouhouID;
        names_ << item.KouhouName;
        conv_.AddId(n, item.KouhouID);
        methods.MoveNext();
    }
    sheet_.setRedraw(true);
}

// Only adds marks and clears none, so loadMethods must have run just before.
void DlgAncKensaku::showMarks(bool factory)
{
    CheckMarkRS marks;
    if (factory)
        marks.ExecuteSQL_DefaultCheckMarkNo(*cn_);
    else
        marks.ExecuteSQLCheckMarkNo(*cn_);
    for (; !marks.CheckDataEOF(); marks.MoveNext()) {
        const CheckMarkItem mark = marks.GetCheckMarkNoItem();
        // Numbers 1 to 14 go to columns 2 to 15. A 0 would land in the name column and a 15 in the
        // button column, so both are skipped.
        if (mark.CheckMarkNo < 1 || mark.CheckMarkNo > ColLastMark - 1)
            continue;
        const qsizetype row = ids_.indexOf(mark.KouhouID, 1); // a method not listed is not shown
        if (row > 0)
            sheet_.setText(mark.CheckMarkNo + 1, int(row), kMark);
    }
}

// Clicks count only in edit mode and on mark cells of data rows. Switching a mark twice still
// leaves the table modified.
void DlgAncKensaku::onCellClicked(int col, int row)
{
    if (!chkInput_->isChecked() || col < ColFirstMark || col > ColLastMark || row < 1 || row > sheet_.rowCount())
        return;
    sheet_.setText(col, row, sheet_.text(col, row).isEmpty() ? kMark : QString());
    modified_ = true;
}

void DlgAncKensaku::onButtonClicked(int col, int row)
{
    // ids_ holds one entry more than there are rows, so the last valid row is size() - 1.
    if (col != ColButton || row < 1 || row >= ids_.size())
        return;
    frmAncKaisetuDlg(this).ShowForm(ids_[row], names_[row]);
}

void DlgAncKensaku::onDefault()
{
    if (msg::MsgBox(QStringLiteral("登録値を既定値に戻します。よろしいですか？"), msg::vbYesNo | msg::vbInformation)
        != msg::vbYes)
        return;
    // The factory marks are so far only on screen; the flag makes OK offer to save them, while
    // cancelling leaves the database as it was.
    modified_ = true;
    conv_ = IdConvertor();
    loadMethods();
    showMarks(true);
}

void DlgAncKensaku::onOK()
{
    // Without changes OK closes like cancel: no question, no write, and ShowForm returns false.
    if (!modified_) {
        reject();
        return;
    }
    if (msg::MsgBox(QStringLiteral("データを更新しますか？"), msg::vbYesNo | msg::vbInformation) != msg::vbYes)
        return;
    writeMarks(); // a database error leaves the dialog open with its edits
    result_ = true;
    accept();
}

// Reverses the column shift of showMarks: a mark in column 5 is saved as condition 4. Cells with
// text count as marked, and the full list is gathered before the single replacing call.
void DlgAncKensaku::writeMarks()
{
    QList<CheckMarkItem> items;
    for (int r = 1; r <= sheet_.rowCount(); ++r) {
        const int16_t method = conv_.ToOldId(r);
        for (int c = ColFirstMark; c <= ColLastMark; ++c) {
            if (!sheet_.text(c, r).isEmpty())
                items << CheckMarkItem{static_cast<int16_t>(c - 1), method};
        }
    }
    CheckMarkRS().ReplaceCheckMarks(*cn_, items);
}

} // namespace lumo
