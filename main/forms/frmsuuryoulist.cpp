/*
 * Four table models are filled from the shared quantity documents and shown through sheet views,
 * one per tab, with tab, model and view sharing one index from 0 to 3. The constructor builds the
 * widgets, fills the tables through load() and connects the signals last. Paging to another anchor
 * type or changing the list heading refills just the table concerned. Copy, workbook and report
 * commands take their data from the documents again, never from the grids. The one-go flag and the
 * heading choice live in members while the window is open, and ShowForm reads them back once it
 * has closed.
 */
#include "main/forms/frmsuuryoulist.h"

#include "main/forms/formregistry.h"
#include "main/quantity/printout.h"
#include "main/quantity/suuryouclip.h"
#include "main/quantity/suuryoudocs.h"
#include "main/quantity/suuryouworkbook.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "platform/xlsx/workbook.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/shellopen.h"
#include "ui/tabs.h"
#include "ui/waitcursor.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

namespace tervan {

using quantity::suuryouDocs;
using grid::SheetModel;

namespace {

// One slot for the whole program, empty until an output is installed. It is returned by reference
// so that setReportOutput can write through the same function that reads it.
SuuryouReportOutput*& installedOutput()
{
    static SuuryouReportOutput* output = nullptr;
    return output;
}

constexpr double GridRowHeight = 18;
constexpr double ListHeadingHeight = 40; // three lines of the type headers
// These go out as the kind argument of ShowForm and NotShowForm, so they must stay equal to the
// numbers stated at SuuryouReportOutput.
constexpr int ReportSheets = 5;
constexpr int ReportList = 6;

// The button carries no caption, so the tooltip is the only text that tells the user what it does.
// The icon is a file name under the program's /images/ resources.
QPushButton* pictureButton(const QString& name, const QString& icon, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(QIcon(QStringLiteral(":/images/") + icon));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(tip);
    b->setFixedSize(34, 30);
    return b;
}

QPushButton* textButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel* titleLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Decides by the text of the single cell: "12.5" goes to the right edge, a text that is no number
// is centred. Numbers and remarks can therefore share a column.
Qt::Alignment quantityAlignment(const QString& text)
{
    return (vb::IsNumeric(text) ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter;
}

// Takes input away from the window for as long as it lives (a print job),
// and gives it back however the job ends.
class Disabled {
public:
    // The destructor enables the widget whatever its state was before, so the guard suits a window
    // that was enabled to begin with. The widget must outlive the guard.
    explicit Disabled(QWidget* w) : w_(w) { w_->setEnabled(false); }
    ~Disabled() { w_->setEnabled(true); }
    Disabled(const Disabled&) = delete;
    Disabled& operator=(const Disabled&) = delete;

private:
    QWidget* w_;
};

// Every row of a table display only and of one height.
void finishRows(SheetModel& s)
{
    // Call this after the row count is set, because the loop covers just the rows that exist then.
    // It starts at row 1, which leaves the heading row's height to the caller.
    s.setLocked(SheetModel::All, SheetModel::All, true);
    for (int r = 1; r <= s.rowCount(); ++r)
        s.setRowHeight(r, GridRowHeight);
}

} // namespace

// The earlier output is handed back so that a caller can put it in place again. A window already
// open notices the change at its next tab switch, when enableForTab asks for the output anew.
SuuryouReportOutput* frmSuuryouList::setReportOutput(SuuryouReportOutput* output)
{
    SuuryouReportOutput* before = installedOutput();
    installedOutput() = output;
    return before;
}

SuuryouReportOutput* frmSuuryouList::reportOutput()
{
    return installedOutput();
}

// The header type is reduced to 0 or 1 here, so 5 becomes 1. It later serves as an index into the
// two radio buttons, which makes this a bounds check as well.
frmSuuryouList::frmSuuryouList(bool oneGo, int16_t headerType, QWidget* owner)
    : QDialog(owner), oneGo_(oneGo), headerType_(headerType == 0 ? 0 : 1)
{
    setObjectName(QStringLiteral("frmSuuryouList"));
    setWindowTitle(QStringLiteral("数量計算結果"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* box = new QVBoxLayout(this);
    SSTab_ = new ui::Tabs(this);
    SSTab_->setObjectName(QStringLiteral("SSTab"));
    SSTab_->addTab(buildSheetTab(0, QStringLiteral("アンカー工　総括表")), QStringLiteral("総括表"));
    SSTab_->addTab(buildTypeTab(), QStringLiteral("計算書"));
    SSTab_->addTab(buildSheetTab(2, QStringLiteral("アンカー設置　集計表（参考）")), QStringLiteral("集計表（参考）"));
    SSTab_->addTab(buildListTab(), QStringLiteral("一覧表"));
    box->addWidget(SSTab_, 1);

    ChkIkkatu_ = new QCheckBox(QStringLiteral("総括/計算/集計を一括で出力する"), this);
    ChkIkkatu_->setObjectName(QStringLiteral("ChkIkkatu"));
    box->addWidget(ChkIkkatu_);
    buildButtons(box);
    resize(1220, 600);

    // Filling comes before the connections, since setting the check box or the current tab emits
    // signals. Connected earlier, they would run handlers on a window that is still half filled.
    load();

    connect(SSTab_, &QTabWidget::currentChanged, this, [this](int tab) { ui::guard(this, [this, tab] { enableForTab(tab); }); });
    connect(ChkIkkatu_, &QCheckBox::toggled, this, [this](bool on) { ui::guard(this, [this, on] { oneGo_ = on; }); });
    // The radio buttons use clicked, not toggled: toggled would also fire for the button that goes
    // off, and for changes made by code. The index is captured by value because the loop variable
    // is gone when the click comes.
    for (int i = 0; i < 2; ++i) {
        connect(CmdNext_[size_t(i)], &QPushButton::clicked, this, [this, i] { ui::guard(this, [this, i] { onNext(i); }); });
        connect(OptHeaderType_[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { ui::guard(this, [this, i] { onHeaderType(i); }); });
    }
    auto wire = [this](QPushButton* b, void (frmSuuryouList::*slot)()) {
        connect(b, &QPushButton::clicked, this, [this, slot] { ui::guard(this, [this, slot] { (this->*slot)(); }); });
    };
    wire(CmdCopy_, &frmSuuryouList::onCopy);
    wire(CmdExcel_, &frmSuuryouList::onExcel);
    wire(CmdExcelIchiran_, &frmSuuryouList::onExcelIchiran);
    wire(CmdPreview_, &frmSuuryouList::onPreview);
    wire(CmdPrinter_, &frmSuuryouList::onPrinter);
    wire(CmdPreviewIchiran_, &frmSuuryouList::onPreviewIchiran);
    wire(CmdPrinterIchiran_, &frmSuuryouList::onPrinterIchiran);
    connect(CancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only declares SheetModel, and the unique pointers need its full
// type to delete the models.
frmSuuryouList::~frmSuuryouList() = default;

// Both references are start values and results. The dialog lives on the stack past its modal run,
// so its choices can still be read after it has closed.
void frmSuuryouList::ShowForm(bool& oneGo, int16_t& headerType, QWidget* owner)
{
    frmSuuryouList dlg(oneGo, headerType, owner);
    ui::showModal(dlg, formRegistry());
    // Closed by "閉じる" or the close box alike: the choices as left.
    oneGo = dlg.oneGo();
    headerType = dlg.headerType();
}

// --- layout ----------------------------------------------------------------

QWidget* frmSuuryouList::buildSheetTab(int tab, const QString& title)
{
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    box->addWidget(titleLabel(title, page));
    // The window owns the model and the view gets a plain pointer to it. It starts without rows;
    // fillSheet sets the row count each time.
    sheets_[size_t(tab)] = std::make_unique<SheetModel>(quantity::SheetColumnCount, 0);
    auto* view = new ui::SheetView(page);
    view->setObjectName(QStringLiteral("SprdList_%1").arg(tab));
    view->setSheet(sheets_[size_t(tab)].get());
    SprdList_[size_t(tab)] = view;
    box->addWidget(view, 1);
    return page;
}

QWidget* frmSuuryouList::buildTypeTab()
{
    QWidget* page = buildSheetTab(1, QStringLiteral("アンカー設置　計算書"));
    // The cast holds because buildSheetTab gives its page a QVBoxLayout. A change of the layout
    // there must be followed here.
    auto* box = static_cast<QVBoxLayout*>(page->layout());
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("（アンカー1本当たり）"), page));
    head->addStretch();
    LblAncName_ = new QLabel(page);
    LblAncName_->setObjectName(QStringLiteral("LblAncName"));
    // A plain label does not fill its background by itself; without this the colour set next would
    // not show.
    LblAncName_->setAutoFillBackground(true);
    ui::setBackColor(*LblAncName_, 0x00DDFFFFu);
    LblAncName_->setMinimumWidth(300);
    head->addWidget(LblAncName_);
    CmdNext_[0] = textButton(QStringLiteral("CmdNext_0"), QStringLiteral("<<"), page);
    imTAncNo_ = new QLineEdit(page);
    imTAncNo_->setObjectName(QStringLiteral("imTAncNo"));
    // Shows the position as "2 / 3" and takes no typing; the type is changed with the two arrow
    // buttons alone.
    imTAncNo_->setReadOnly(true);
    imTAncNo_->setAlignment(Qt::AlignCenter);
    imTAncNo_->setFixedWidth(80);
    CmdNext_[1] = textButton(QStringLiteral("CmdNext_1"), QStringLiteral(">>"), page);
    for (QPushButton* b : {CmdNext_[0], CmdNext_[1]})
        b->setFixedWidth(40);
    head->addWidget(CmdNext_[0]);
    head->addWidget(imTAncNo_);
    head->addWidget(CmdNext_[1]);
    // The page already holds the title at 0 and the grid at 1. Inserting at 1 puts the heading row
    // between them.
    box->insertLayout(1, head);
    return page;
}

QWidget* frmSuuryouList::buildListTab()
{
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    auto* head = new QHBoxLayout;
    head->addWidget(titleLabel(QStringLiteral("アンカー設置　数量計算一覧表"), page));
    head->addStretch();
    head->addWidget(new QLabel(QStringLiteral("タイトル表示  ："), page));
    // The array index is the header type itself, not the place on screen: the total length stands
    // first but is number 1. Both buttons have the same parent, so Qt lets just one be on.
    OptHeaderType_[1] = new QRadioButton(QStringLiteral("全長(テンドン長)"), page);
    OptHeaderType_[1]->setObjectName(QStringLiteral("OptHeaderType_1"));
    OptHeaderType_[0] = new QRadioButton(QStringLiteral("アンカー長"), page);
    OptHeaderType_[0]->setObjectName(QStringLiteral("OptHeaderType_0"));
    head->addWidget(OptHeaderType_[1]);
    head->addWidget(OptHeaderType_[0]);
    box->addLayout(head);
    // The five columns are only a start; fillList sets the real number from the list.
    sheets_[3] = std::make_unique<SheetModel>(5, 0);
    auto* view = new ui::SheetView(page);
    view->setObjectName(QStringLiteral("SprdList_3"));
    view->setSheet(sheets_[3].get());
    SprdList_[3] = view;
    box->addWidget(view, 1);
    return page;
}

// The buttons belong to the window rather than to a tab, so they stay visible on all tabs and
// enableForTab switches them. Three groups stand in a row: the sheets' outputs, the list's outputs
// and copy, with the close button pushed to the right edge.
void frmSuuryouList::buildButtons(QBoxLayout* box)
{
    CmdExcel_ = pictureButton(QStringLiteral("CmdExcel"), QStringLiteral("icon_sheet.svg"),
                              QStringLiteral("数量計算書（Excel出力）"), this);
    CmdPreview_ = pictureButton(QStringLiteral("CmdPreview"), QStringLiteral("icon_preview.svg"),
                                QStringLiteral("数量計算書（プレビュー）"), this);
    CmdPrinter_ = textButton(QStringLiteral("CmdPrinter"), QStringLiteral("数量計算書 印刷"), this);
    CmdExcelIchiran_ = pictureButton(QStringLiteral("CmdExcelIchiran"), QStringLiteral("icon_sheet.svg"),
                                     QStringLiteral("一覧表（Excel出力）"), this);
    CmdPreviewIchiran_ = pictureButton(QStringLiteral("CmdPreviewIchiran"), QStringLiteral("icon_preview.svg"),
                                       QStringLiteral("一覧表（プレビュー）"), this);
    CmdPrinterIchiran_ = textButton(QStringLiteral("CmdPrinterIchiran"), QStringLiteral("一覧表 印刷"), this);
    CmdCopy_ = textButton(QStringLiteral("CmdCopy"), QStringLiteral("コピー"), this);
    CancelButton_ = textButton(QStringLiteral("CancelButton"), QStringLiteral("閉じる"), this);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {CmdExcel_, CmdPreview_, CmdPrinter_})
        row->addWidget(b);
    row->addSpacing(16);
    for (QPushButton* b : {CmdExcelIchiran_, CmdPreviewIchiran_, CmdPrinterIchiran_})
        row->addWidget(b);
    row->addSpacing(16);
    row->addWidget(CmdCopy_);
    row->addStretch();
    row->addWidget(CancelButton_);
    box->addLayout(row);
}

// --- filling ---------------------------------------------------------------

void frmSuuryouList::load()
{
    SSTab_->setCurrentIndex(0);
    // The general style goes on first, so the widths, heights and locks set by the fills come
    // after it.
    for (ui::SheetView* v : SprdList_)
        ui::CommonControl::SetSpreadStyle(*v);
    current_ = 1;
    const auto& docs = suuryouDocs();
    // Must be known before showType, which uses it for the position text and the arrows. Without a
    // list it is 0: the box reads "1 / 0" and both arrows are off.
    typeCount_ = docs.SuuryouAncTyouList ? docs.SuuryouAncTyouList->count() : 0;
    ChkIkkatu_->setChecked(oneGo_);
    OptHeaderType_[size_t(headerType_)]->setChecked(true);
    fillSheet(0, docs.SuuryouSoukatu.get());
    showType(current_);
    fillSheet(2, docs.SuuryouSyuukei.get());
    fillList();
    // Called by hand, because the tab signal is not connected yet and the buttons would otherwise
    // keep their initial state.
    enableForTab(0);
}

// Serves the three tabs with the common sheet columns. A null sheet is allowed and gives the
// headings over no rows. Cells are addressed column first and count from 1, with row 0 as the
// heading; the header strings count from 0, hence c - 1.
void frmSuuryouList::fillSheet(int grid, const qost::clsSuuryouCollect* sheet)
{
    SheetModel& s = *sheets_[size_t(grid)];
    s.setRedraw(false);
    s.setColumnCount(quantity::SheetColumnCount);
    const QStringList headers = quantity::SheetHeaders();
    for (int c = 1; c <= quantity::SheetColumnCount; ++c)
        s.setText(c, 0, headers.at(c - 1));
    const int lines = sheet ? sheet->count() : 0;
    s.setRowCount(lines);
    for (int r = 1; r <= lines; ++r) {
        for (int c = 1; c <= quantity::SheetColumnCount; ++c)
            s.setText(c, r, quantity::SheetCellText(*sheet, c, r));
        // Column 4 alone is aligned by its content, and only after its text is in the cell, since
        // the text decides.
        s.setAlignment(4, r, quantityAlignment(s.text(4, r)));
    }
    // One width for each of five columns. If the sheet columns change, this table and the loop
    // below must change with them.
    const std::array<double, 5> widths{30, 70, 6, 10, 18};
    for (int c = 1; c <= 5; ++c)
        s.setColumnWidth(c, widths[size_t(c - 1)]);
    finishRows(s);
    s.setRedraw(true);
}

// Accepts a number outside the list and then shows an empty table and no type name, which is how
// load() can ask for type 1 when there is none. With three types, 2 reads "2 / 3" and leaves both
// arrows on; 3 turns the right one off.
void frmSuuryouList::showType(int k)
{
    const auto& list = suuryouDocs().SuuryouAncTyouList;
    const bool has = list && k >= 1 && k <= list->count();
    LblAncName_->setText(QStringLiteral("　アンカータイプ ： ") + (has ? list->Item(int16_t(k))->Title : QString()));
    fillSheet(1, has ? list->Item(int16_t(k)).get() : nullptr);
    imTAncNo_->setText(QStringLiteral("%1 / %2").arg(k).arg(typeCount_));
    CmdNext_[0]->setEnabled(k > 1);
    CmdNext_[1]->setEnabled(k < typeCount_);
}

void frmSuuryouList::fillList()
{
    // Stands in when there is no list, so the code below needs no null checks. It is static
    // because list is a reference and must not point to a temporary.
    static const qost::clsSuuryouList empty;
    const auto& docs = suuryouDocs();
    const qost::clsSuuryouList& list = docs.SuuryouTendonTyouList ? *docs.SuuryouTendonTyouList : empty;
    const qost::clsSuuryouCollect* syuukei = docs.SuuryouSyuukei.get();
    SheetModel& s = *sheets_[3];
    s.setRedraw(false);
    // Both counts follow from the list, so the grid is resized before any text is written.
    const int cols = quantity::ListColumnCount(list);
    const int rows = quantity::ListRowCount(list);
    s.setColumnCount(cols);
    s.setRowCount(rows);
    // The taller heading survives finishRows, which sets heights from row 1 on.
    s.setRowHeight(SheetModel::HeadingRow, ListHeadingHeight);
    for (int c = 1; c <= cols; ++c) {
        s.setText(c, 0, quantity::ListHeaderText(list, c, headerType_));
        for (int r = 1; r <= rows; ++r)
            s.setText(c, r, quantity::ListCellText(list, syuukei, c, r));
        // The first three columns and the last are left out. With six columns, only 4 and 5 are
        // aligned by content.
        if (c > 3 && c < cols)
            for (int r = 1; r <= rows; ++r)
                s.setAlignment(c, r, quantityAlignment(s.text(c, r)));
    }
    const std::array<double, 3> lineWidths{30, 70, 6};
    for (int c = 1; c <= cols; ++c)
        s.setColumnWidth(c, c <= 3 ? lineWidths[size_t(c - 1)] : 9);
    // Replaces the 9 the loop has just given the last column. Six columns end up 30, 70, 6, 9, 9
    // and 10 wide, so this has to follow the loop.
    s.setColumnWidth(cols, 10);
    finishRows(s);
    s.setRedraw(true);
}

// ButtonsForTab holds the rule for each tab; this only applies it and holds back the four report
// buttons while no output is installed.
void frmSuuryouList::enableForTab(int tab)
{
    const quantity::SuuryouListButtons b = quantity::ButtonsForTab(tab);
    // Printing and preview need the report output.
    const bool reports = reportOutput() != nullptr;
    ChkIkkatu_->setEnabled(b.chkIkkatu);
    CmdExcel_->setEnabled(b.cmdExcel);
    CmdPreview_->setEnabled(b.cmdPreview && reports);
    CmdPrinter_->setEnabled(b.cmdPrinter && reports);
    CmdExcelIchiran_->setEnabled(b.cmdExcelIchiran);
    CmdPreviewIchiran_->setEnabled(b.cmdPreviewIchiran && reports);
    CmdPrinterIchiran_->setEnabled(b.cmdPrinterIchiran && reports);
    CmdCopy_->setEnabled(b.cmdCopy);
    CancelButton_->setEnabled(b.cancelButton);
}

// --- handlers --------------------------------------------------------------

void frmSuuryouList::onNext(int index)
{
    // Index 1 goes forward and 0 back. At either end the number stays as it is, so current_ cannot
    // leave the range the arrows allow.
    if (index == 1 && current_ < typeCount_)
        ++current_;
    else if (index == 0 && current_ > 1)
        --current_;
    showType(current_);
}

void frmSuuryouList::onHeaderType(int index)
{
    // The button's index is the header type, so it is stored unchanged. The list is then refilled
    // because its headings depend on it.
    headerType_ = int16_t(index);
    fillList();
}

// The text is built from the document behind the current tab, so it does not depend on how the
// grid shows it. A missing document leaves the text empty.
void frmSuuryouList::onCopy()
{
    const auto& docs = suuryouDocs();
    QString text;
    switch (SSTab_->currentIndex()) {
    case 0:
        if (docs.SuuryouSoukatu)
            text = quantity::SheetClipText(*docs.SuuryouSoukatu);
        break;
    case 1:
        // The same range test as in showType, so the table copied is the one on display.
        if (docs.SuuryouAncTyouList && current_ >= 1 && current_ <= docs.SuuryouAncTyouList->count())
            text = quantity::SheetClipText(*docs.SuuryouAncTyouList->Item(int16_t(current_)));
        break;
    case 2:
        if (docs.SuuryouSyuukei)
            text = quantity::SheetClipText(*docs.SuuryouSyuukei);
        break;
    // The remaining tab is the list, which also needs the tally document and the current heading
    // choice.
    default:
        if (docs.SuuryouTendonTyouList)
            text = quantity::ListClipText(*docs.SuuryouTendonTyouList, docs.SuuryouSyuukei.get(), headerType_);
        break;
    }
    QGuiApplication::clipboard()->setText(text);
    msg::MsgBox(quantity::CopiedMessage, msg::vbInformation);
}

void frmSuuryouList::onExcel()
{
    // The marks have to be written before exportBook, which builds the workbook inside its own
    // run. They stay written even if the user cancels the dialog.
    quantity::SetIsPrintOut(suuryouDocs(), oneGo_, SSTab_->currentIndex());
    exportBook(quantity::SheetBookName, [] { return quantity::MakeSprdBook(suuryouDocs()); });
}

void frmSuuryouList::onExcelIchiran()
{
    // The list is a single table, so no output marks are set. The heading choice is read when the
    // book is built.
    exportBook(quantity::ListBookName, [this] {
        static const qost::clsSuuryouList empty;
        const auto& docs = suuryouDocs();
        return quantity::MakeSprdIchiran(docs.SuuryouTendonTyouList ? *docs.SuuryouTendonTyouList : empty,
                                         docs.SuuryouSyuukei.get(), headerType_);
    });
}

// The workbook is built only after a path is chosen, so a cancelled dialog costs no work. That is
// why the caller passes a function and not a finished book.
void frmSuuryouList::exportBook(const QString& defaultName, const std::function<xlsx::Workbook()>& make)
{
    FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("名前を付けて保存");
    request.proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(defaultName);
    request.filter = quantity::WorkbookFilter;
    request.defaultSuffix = QStringLiteral("xlsx");
    QString path = chooseFile(request);
    if (path.isEmpty())
        return; // cancelled: nothing written, nothing said
    // Case is ignored, so "a.XLSX" stays as it is, while "a.xls" becomes "a.xls.xlsx". An answer
    // from ChooseFile need not carry the suffix.
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");

    QString reason;
    bool saved = false;
    {
        // The inner block ends the wait cursor before a message box can appear.
        ui::WaitCursor wait;
        saved = make().save(path, &reason);
    }
    if (!saved) {
        msg::MsgBox(QStringLiteral("Excelファイルを保存できませんでした。\r") + QDir::toNativeSeparators(path) +
                        QStringLiteral("\r") + reason,
                    msg::vbExclamation);
        return;
    }
    // Without an application for .xlsx the workbook is still saved; the
    // user is told where, as for the documents.
    if (!ui::ShellOpenFile(path))
        msg::MsgBox(QStringLiteral("Excelファイルを保存しましたが、開くことができませんでした。\r"
                                   "Excelブック（.xlsx）を開くアプリケーションが登録されていません。\r"
                                   "保存先：")
                        + QDir::toNativeSeparators(path),
                    msg::vbExclamation);
}

// A function set in ChooseFile takes the dialog's place entirely; its empty answer counts as
// cancel too.
QString frmSuuryouList::chooseFile(const FileDialogRequest& request)
{
    return ChooseFile ? ChooseFile(request) : showFileDialog(request, this);
}

void frmSuuryouList::onPreview()
{
    // The sheet report shows only marked tables, so the marks must be up to date before the output
    // is called.
    quantity::SetIsPrintOut(suuryouDocs(), oneGo_, SSTab_->currentIndex());
    if (SuuryouReportOutput* out = reportOutput())
        out->ShowForm(true, ReportSheets, 0, 0);
}

void frmSuuryouList::onPrinter()
{
    SuuryouReportOutput* out = reportOutput();
    if (!out)
        return;
    // Placed after the null check, so the window is disabled only when something is printed. It is
    // enabled again when this method is left, by an exception too.
    Disabled busy(this);
    quantity::SetIsPrintOut(suuryouDocs(), oneGo_, SSTab_->currentIndex());
    out->NotShowForm(ReportSheets, 0, 0);
}

void frmSuuryouList::onPreviewIchiran()
{
    if (SuuryouReportOutput* out = reportOutput())
        out->ShowForm(true, ReportList, 0, headerType_);
}

void frmSuuryouList::onPrinterIchiran()
{
    SuuryouReportOutput* out = reportOutput();
    if (!out)
        return;
    // Keeps the user from changing the heading or starting a second print while this one runs.
    Disabled busy(this);
    out->NotShowForm(ReportList, 0, headerType_);
}

} // namespace tervan
