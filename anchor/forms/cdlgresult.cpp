/*
 * Runs the anchor calculation while the result dialog is being built, then lets the user mark a
 * row, edit free lengths, sort, step tendons, print, or leave for a follow-up task. table_ holds
 * the content: handlers change it through basResultForm or the session, then showTable() copies it
 * into sheet_, the model behind the grid, and updateButtons() reads the mark again. Choices that
 * outlive the dialog go into the shared library state. Closed1 must be set before accept(),
 * because done() passes it on. The end of the file opens these dialogs for other code.
 */
#include "anchor/forms/cdlgresult.h"

#include "anchor/forms/docoutput.h"
#include "anchor/reportdoc/reportdoc.h"

#include "anchor/forms/cellpicture.h"

#include "anchor/calc/calcstate.h"
#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/datakeeper.h"
#include "anchor/entry/entrystate.h"
#include "anchor/entry/reportwindows.h"
#include "anchor/entry/resultwindow.h"
#include "anchor/forms/cdlglength.h"
#include "anchor/forms/cdlgoppcal.h"
#include "anchor/forms/cdlgpreview.h"
#include "anchor/forms/cdlgsort.h"
#include "anchor/forms/formregistry.h"
#include "anchor/forms/resultpictures.h"
#include "anchor/result/handover.h"
#include "anchor/result/resultchoice.h"
#include "anchor/result/resulthooks.h"
#include "anchor/report/calcreport.h"
#include "anchor/report/reportframe.h"
#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/reportprinter.h"
#include "ui/sheetview.h"
#include "ui/twips.h"
#include "ui/waitcursor.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lumo {

namespace {

// The object name is the key by which build() connects the click and updateButtons() finds the
// button again, so renaming one means changing those lookups too. Auto-default is off because a
// QDialog would otherwise let Enter press a button, for example while the user is typing in the
// grid.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// subFormInit() finds the condition labels by these object names; their texts may be empty until
// then.
QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Table colours are 0xRRGGBB; the grid takes them as the forms give them.
uint32_t gridColor(uint32_t rrggbb)
{
    // The shift binds tighter than the mask, so each channel is moved down and then cut to 8 bits:
    // 0x0000FF gives red 0, green 0, blue 255.
    return ui::rgb(int(rrggbb >> 16 & 0xFF), int(rrggbb >> 8 & 0xFF), int(rrggbb & 0xFF));
}

QString lineBreaks(QString text)
{
    // Headings separate their lines with a carriage return (13), which is exchanged for a line
    // feed one for one; a CR LF pair would therefore become two breaks.
    return text.replace(QChar(13), QLatin1Char('\n'));
}

// Column widths of the table in the grid's character units.
constexpr double kColumnWidths[ResultTable::kColumns] = {4, 9, 10, 13, 14, 11, 8, 8, 8, 8};

} // namespace

// The order of steps matters: build() creates the widgets that subFormInit() looks up by name, and
// the hooks must be in place before calculate(), since they are the link given to the session for
// reaching table_. The calculation is finished when the constructor returns, so a caller can read
// Tag() before deciding to show the form.
cdlgResult::cdlgResult(QWidget* owner)
    : QDialog(mainOwnerWindow() ? mainOwnerWindow() : owner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      printer_(std::make_unique<ui::ReportPrinter>(this))
{
    printer_->attach(jvrpt1_);
    setObjectName(QStringLiteral("cdlgResult"));
    setWindowTitle(QStringLiteral("アンカー工計算結果"));
    // Set before build() and subFormInit(), because the character cell size and the placing of the
    // value labels are measured from this font.
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    // Sizes are given in twips, 1440 to the inch; at 96 dpi, 15 twips make a pixel, so the form is
    // 708 by 525 pixels.
    setFixedSize(ui::twipsToPixels(10620), ui::twipsToPixels(7875));
    build();
    session_.setHooks(basResult::ResultRowHooks(table_));

    // Load: the calculation, then the mark of the kept current row.
    subFormInit();
    calculate();
    // Tendon entries that name a standard the catalogue lacks are named once,
    // as the window opens; the optimum button calculates again without
    // repeating it.
    if (!session_.missingStandards().empty())
        msg::MsgBox(ResultSession::MissingStandardsMessage(session_.missingStandards()), msg::vbExclamation,
                    QStringLiteral("アンカー工計算"));
    const basResultForm::ResultFormTexts texts = basResultForm::FormTexts(
        state().entry.pusrAnc, state().pintUnit, state().entry.DodomeSuihei, state().entry.IsIjikanri);
    auto* cal = findChild<QPushButton*>(QStringLiteral("cmdCal"));
    cal->setText(texts.calCaption);
    cal->setFixedWidth(ui::twipsToPixels(texts.calWidthTwips));
    setWindowTitle(texts.caption);
    DataKeeperForAncDll().SetChangedAnchorSelection(false);
    EntryState& e = state().entry;
    // PosCheckNo carries the marked row over from an earlier showing; zero or less means there is
    // none to restore. updateButtons() below reads the mark back from the table, so marked_ ends
    // up as GetMarkedRow() reports it.
    marked_ = e.PosCheckNo > 0 ? basResultForm::SetMarkedRow(table_, e.PosCheckNo) : basResultForm::kNoneMarked;
    // The value for a plain close. The close button and the close box leave it as it is, while
    // onFollow() and onQuantity() replace it before they accept.
    e.Closed1 = 2;
    showTable();
    updateButtons();
}

cdlgResult::~cdlgResult()
{
    // The sheet goes before the dialog's widgets: the grid must let it go first.
    sprRes_->setSheet(nullptr);
}

// Returns nullptr when the keeper holds no handle or when no widget of this process has that
// window id; the constructor then falls back to its owner argument.
QWidget* cdlgResult::mainOwnerWindow()
{
    const int32_t handle = DataKeeperForAncDll().OwnerWindowHandle();
    // The handle is a signed 32-bit number. Going through quint32 keeps a handle with its top bit
    // set from being sign-extended: 0x80001234 stays that value in a 64-bit WId instead of
    // becoming 0xFFFFFFFF80001234.
    return handle != 0 ? QWidget::find(static_cast<WId>(static_cast<quint32>(handle))) : nullptr;
}

// Creates the widgets and connects them, but fills in neither headings nor condition texts;
// subFormInit() does that. It must run once, before anything that uses sprRes_ or findChild().
void cdlgResult::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frameButton_ = new QFrame(this);
    frameButton_->setObjectName(QStringLiteral("FrameButton"));
    outer->addWidget(frameButton_);
    auto* top = new QVBoxLayout(frameButton_);
    top->setContentsMargins(8, 6, 8, 6);
    top->setSpacing(4);

    // The design conditions above the table.
    auto* conditions = new QGridLayout;
    conditions->setHorizontalSpacing(4);
    conditions->setVerticalSpacing(1);
    for (int i = 0; i < 3; ++i) {
        // The value label lies over the blanks of its caption, before the unit
        // (placed when the caption gets its text).
        QLabel* caption = label(frameButton_, QStringLiteral("Label3(%1)").arg(i), QString());
        // The value label is a child of its caption, not a layout item, so its geometry is
        // relative to the caption and it moves and hides together with it.
        QLabel* value = label(caption, QStringLiteral("lblValue(%1)").arg(i), QString());
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        conditions->addWidget(caption, i, 0);
    }
    // Column 1 stays empty and takes the spare width, which keeps the captions at the left.
    conditions->setColumnStretch(1, 1);
    top->addLayout(conditions);

    sprRes_ = new ui::SheetView(frameButton_);
    sprRes_->setObjectName(QStringLiteral("sprRes"));
    ui::CommonControl::SetSpreadStyle(*sprRes_);
    sheet_.setColumnCount(ResultTable::kColumns);
    sheet_.setHeadingRowCount(1);
    // Column 0 is the grid's own heading column. Table columns count from 1, hence the c - 1 when
    // indexing the zero-based width array.
    sheet_.setColumnHidden(0, true);
    for (int c = 1; c <= ResultTable::kColumns; ++c)
        sheet_.setColumnWidth(c, kColumnWidths[c - 1]);
    sprRes_->setSheet(&sheet_);
    top->addWidget(sprRes_, 1);

    // The legend of the table marks.
    auto* picNote = new QFrame(frameButton_);
    picNote->setObjectName(QStringLiteral("picNote"));
    auto* note = new QGridLayout(picNote);
    note->setContentsMargins(0, 0, 0, 0);
    note->setVerticalSpacing(0);
    const QString legend[] = {
        QStringLiteral("※1 黒文字：設計ｱﾝｶｰ力に満足する最小のﾃﾝﾄﾞﾝ規格"),
        QStringLiteral("lsa：ｸﾞﾗｳﾄとﾃﾝﾄﾞﾝとの付着から求まるﾃﾝﾄﾞﾝ拘束長"),
        QStringLiteral("    青文字：変更されたﾃﾝﾄﾞﾝ規格"),
        QStringLiteral("la ：ｸﾞﾗｳﾄと地盤の摩擦から求まるｱﾝｶｰ体長"),
        QStringLiteral("    太文字：最大のﾃﾝﾄﾞﾝ規格"),
        QStringLiteral("※2 入力した自由長は保存されません"),
    };
    // Fills the legend two to a line: entry 3 goes to row 1, column 1. The texts above therefore
    // alternate between left and right column.
    for (int i = 0; i < 6; ++i)
        note->addWidget(label(picNote, QStringLiteral("Label1(%1)").arg(i), legend[i]), i / 2, i % 2);
    top->addWidget(picNote);

    // Table work: recalculation, step, sort; result list output.
    auto* row1 = new QHBoxLayout;
    QPushButton* back = button(frameButton_, QStringLiteral("cmdSpin(0)"), QStringLiteral("←(NoUse)"));
    back->setVisible(false);
    row1->addWidget(button(frameButton_, QStringLiteral("cmdSpin(2)"), QStringLiteral("最適")));
    row1->addWidget(button(frameButton_, QStringLiteral("cmdSpin(1)"), QStringLiteral("→")));
    row1->addWidget(button(frameButton_, QStringLiteral("cmdSort"), QStringLiteral("並べ替え")));
    row1->addStretch();
    QPushButton* listPre = button(frameButton_, QStringLiteral("cmdListPre"), QString());
    listPre->setIcon(ResultPicture(ResultPictureKind::Preview));
    listPre->setToolTip(QStringLiteral("一覧表のプレビュー"));
    QPushButton* listWord = button(frameButton_, QStringLiteral("cmdListOutWord"), QString());
    listWord->setIcon(ResultPicture(ResultPictureKind::WordOutput));
    listWord->setToolTip(QStringLiteral("一覧表のワード出力"));
    row1->addWidget(listPre);
    row1->addWidget(button(frameButton_, QStringLiteral("cmdList"), QStringLiteral("一覧表印刷")));
    row1->addWidget(listWord);
    top->addLayout(row1);

    // Calculation report output.
    auto* row2 = new QHBoxLayout;
    row2->addStretch();
    QPushButton* reportPre = button(frameButton_, QStringLiteral("cmdReportPre"), QString());
    reportPre->setIcon(ResultPicture(ResultPictureKind::Preview));
    reportPre->setToolTip(QStringLiteral("報告書のプレビュー"));
    QPushButton* reportWord = button(frameButton_, QStringLiteral("CmdHoukokuWD"), QString());
    reportWord->setIcon(ResultPicture(ResultPictureKind::WordOutput));
    reportWord->setToolTip(QStringLiteral("報告書のワード出力"));
    row2->addWidget(reportPre);
    row2->addWidget(button(frameButton_, QStringLiteral("cmdReport"), QStringLiteral("報告書印刷")));
    row2->addWidget(reportWord);
    top->addLayout(row2);

    // What follows: cost summary, quantities, hand-over, closing.
    auto* row3 = new QHBoxLayout;
    auto* gaisan = new QGroupBox(QStringLiteral("概算工事費 総括表"), frameButton_);
    gaisan->setObjectName(QStringLiteral("FrameGaisan"));
    auto* g = new QHBoxLayout(gaisan);
    g->setContentsMargins(6, 2, 6, 4);
    g->addWidget(button(gaisan, QStringLiteral("cmdMoney"), QStringLiteral("アンカー工")));
    g->addWidget(button(gaisan, QStringLiteral("CmdIjikanri"), QStringLiteral("維持管理工")));
    row3->addWidget(gaisan);
    row3->addWidget(button(frameButton_, QStringLiteral("CmdAncSuuryouList"), QStringLiteral("数量計算（アンカー工）")),
                    0, Qt::AlignBottom);
    row3->addStretch();
    row3->addWidget(button(frameButton_, QStringLiteral("cmdCal"), QStringLiteral("反力体の計算")), 0, Qt::AlignBottom);
    row3->addWidget(button(frameButton_, QStringLiteral("cmdEnd"), QStringLiteral("閉じる")), 0, Qt::AlignBottom);
    top->addLayout(row3);

    // Connects a button by its object name, which must match the one given to button() exactly,
    // upper and lower case included. The work is moved into the connected lambda because it runs
    // long after build() has returned, and each click goes through ui::guard.
    auto slot = [this](const char* name, std::function<void()> work) {
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                [this, work = std::move(work)] { ui::guard(this, work); });
    };
    slot("cmdSpin(2)", [this] { onOptimum(); });
    slot("cmdSpin(1)", [this] { onStep(); });
    slot("cmdSort", [this] { onSort(); });
    // The number is the Closed1 code with which the form is left: 0 for the cost summary, 4 for
    // the maintenance cost.
    slot("cmdMoney", [this] { onFollow(0); });
    slot("CmdIjikanri", [this] { onFollow(4); });
    slot("CmdAncSuuryouList", [this] { onQuantity(); });
    slot("cmdCal", [this] { onHandover(); });
    slot("cmdEnd", [this] { reject(); });
    slot("cmdList", [this] { onListPrint(); });
    slot("cmdListPre", [this] { onListPreview(); });
    slot("cmdReport", [this] { onReport(1); });
    slot("cmdReportPre", [this] { onReport(0); });
    slot("cmdListOutWord", [this] { onListWord(); });
    slot("CmdHoukokuWD", [this] { onReportWord(); });
    connect(sprRes_, &ui::SheetView::buttonClicked, this,
            [this](int col, int row, int down) { ui::guard(this, [=, this] { onMarkClicked(col, row, down); }); });
    connect(sprRes_, &ui::SheetView::changed, this,
            [this](int col, int row) { ui::guard(this, [=, this] { onCellChanged(col, row); }); });
}

// Needs the labels and the column count from build(), and the form's font already set. It fills
// only heading row 0 and the condition lines; the result rows come from showTable().
void cdlgResult::subFormInit()
{
    // The character cells of the library's table drawing take their size
    // from this form's font.
    SetCellMetricsOf(*this, 60);
    const EntryState& e = state().entry;
    const basResultForm::ResultFormTexts t = basResultForm::FormTexts(e.pusrAnc, state().pintUnit, e.DodomeSuihei,
                                                                      e.IsIjikanri);
    for (int c = 1; c <= ResultTable::kColumns; ++c)
        sheet_.setText(c, 0, lineBreaks(t.headers[static_cast<std::size_t>(c - 1)]));
    for (int i = 0; i < 3; ++i) {
        auto* caption = findChild<QLabel*>(QStringLiteral("Label3(%1)").arg(i));
        auto* value = findChild<QLabel*>(QStringLiteral("lblValue(%1)").arg(i));
        const QString text = t.label3[static_cast<std::size_t>(i)];
        caption->setText(text);
        value->setText(t.lblValue[static_cast<std::size_t>(i)]);
        const QFontMetrics fm(caption->font());
        // The value is laid over the blanks between "＝" and the unit's bracket. With "＝" at index
        // 5 and the bracket at index 12, it starts after the sixth character and covers indexes 6
        // to 11.
        const qsizetype equals = text.indexOf(QStringLiteral("＝"));
        // The bracket may be half or full width. lastIndexOf gives -1 for the one not found, so
        // the larger result is the real position; with neither present unit is -1 and the value
        // label keeps its geometry.
        const qsizetype unit = std::max(text.lastIndexOf(QLatin1Char('(')), text.lastIndexOf(QStringLiteral("（")));
        if (equals >= 0 && unit > equals) {
            const int left = fm.horizontalAdvance(text.left(equals + 1));
            const int width = fm.horizontalAdvance(text.left(unit)) - left;
            value->setGeometry(left, 0, width, fm.height() + 2);
        }
        // A child widget is clipped to its parent, so the caption must be at least as high as the
        // value label lying on it.
        caption->setMinimumHeight(fm.height() + 2);
        caption->setVisible(t.rowVisible[static_cast<std::size_t>(i)]);
        value->setVisible(t.rowVisible[static_cast<std::size_t>(i)]);
    }
}

// Used by the constructor and by onOptimum(). It changes the results and table_ only; the caller
// has to restore the mark and then call showTable() and updateButtons().
void cdlgResult::calculate()
{
    // The report dialog's typed lengths belong to the results calculated
    // before.
    state().report.dialogInput = ReportDialogInput{};
    // Cleared first so that an "END" from an earlier run cannot be taken for the outcome of this
    // one.
    session_.Tag.clear();
    session_.subCalc(state().entry.pusrAnc);
    tag_ = session_.Tag;
}

// Read from the library state on each call instead of being kept in the form, so a changed sort
// key counts from the next use on. The mark functions and GetResultIndex() need it because a row
// number only identifies a result together with the sort order.
int16_t cdlgResult::sortMode() const
{
    return state().entry.PosSortKey;
}

namespace {

// The free-length limits as the criteria file M_3.ini holds them.
bool freeLengthLimits(double& minimum, double& maximum)
{
    // On a read failure the function returns false and leaves minimum and maximum untouched, so
    // the caller must not use them without checking the result.
    typM2l limits{};
    if (basAncIni::ReadM3(limits) != 0)
        return false;
    minimum = limits.sngLow;
    maximum = limits.sngUpp;
    return true;
}

} // namespace

// 指定 marks the result to use; the free length Lf is typed in m within the
// free-length limits of the criteria file (4 to 30 m as delivered), shown
// with two decimals; a 0 clears it.
TV_GRID_LIMITS(resultGrid, "cdlgResult", "sprRes",
               {grid::ColumnLimit::check(1, 1),
                grid::ColumnLimit::number(9, 9, 4, 30, 2)
                    .zeroIsEmpty()
                    .named("自由長")
                    .rangeFrom(freeLengthLimits, "M_3.ini [アンカー自由長]")});

// Copies the whole of table_ into the grid model, one way only. Redrawing is off during the loop
// so that the grid is not repainted cell by cell; an early return added in between would leave it
// off.
void cdlgResult::showTable()
{
    const int rows = table_.maxRows();
    sheet_.setRedraw(false);
    if (sheet_.rowCount() != rows)
        sheet_.setRowCount(rows);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= ResultTable::kColumns; ++c) {
            const ResultCell& cell = table_.cell(c, r);
            // The mark column is a check box: "1" shows as ticked and other text, such as the "0"
            // of a cleared mark, as empty. The colour, bold and lock settings below are skipped
            // for it.
            if (c == ResultTable::ColMark) {
                sheet_.setCellType(c, r, grid::CellType::Check);
                sheet_.setText(c, r, cell.text == QStringLiteral("1") ? QStringLiteral("1") : QString());
                continue;
            }
            if (c == ResultTable::ColFreeLen) {
                // Free lengths are typed as numbers: the grid refuses any other text.
                sheet_.setCellType(c, r, grid::CellType::Number);
                sheet_.setDecimals(c, r, 2);
                // No free-length limit of the criteria lies beyond 99.9 m:
                // the cell refuses what no limit allows, the form checks
                // the limits in force.
                sheet_.setNumberRange(c, r, 0, 99.9);
            } else {
                sheet_.setCellType(c, r, grid::CellType::Static);
            }
            sheet_.setText(c, r, cell.text);
            sheet_.setForeColor(c, r, gridColor(cell.color));
            sheet_.setBold(c, r, cell.bold);
            sheet_.setLocked(c, r, cell.locked);
            // Title and tendon name are words and stand left; the remaining columns hold figures
            // and stand right.
            const bool text = c == ResultTable::ColTitle || c == ResultTable::ColTendon;
            sheet_.setAlignment(c, r, (text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
    }
    sheet_.setRedraw(true);
}

// Call it after every change of the table or its mark: marked_ is derived anew from table_ here,
// and the enabled states follow from it. A button missing from these lists keeps its state.
void cdlgResult::updateButtons()
{
    marked_ = basResultForm::GetMarkedRow(table_, sortMode());
    const basResultForm::ButtonStates b = basResultForm::ButtonsFor(marked_, state().entry.IsIjikanri);
    for (const char* name : {"cmdListPre", "cmdList", "cmdListOutWord"})
        findChild<QPushButton*>(QString::fromLatin1(name))->setEnabled(b.list);
    for (const char* name : {"cmdReportPre", "cmdReport", "CmdHoukokuWD"})
        findChild<QPushButton*>(QString::fromLatin1(name))->setEnabled(b.report);
    for (const char* name : {"cmdMoney", "CmdAncSuuryouList", "cmdCal"})
        findChild<QPushButton*>(QString::fromLatin1(name))->setEnabled(b.follow);
    findChild<QPushButton*>(QStringLiteral("CmdIjikanri"))->setEnabled(b.ijikanri);
}

// Clicks outside the mark column, or on a row outside the table such as heading row 0, are
// ignored. The new state goes into table_ first, since the grid is redrawn from there. Ticking
// also runs MarkClicked(), which receives the whole table and may touch other rows, so all rows
// are shown again. After unticking, updateButtons() finds the new marked_.
void cdlgResult::onMarkClicked(int col, int row, int down)
{
    if (col != ResultTable::ColMark || row < 1 || row > table_.maxRows())
        return;
    table_.cell(ResultTable::ColMark, row).text = down ? QStringLiteral("1") : QStringLiteral("0");
    if (down) {
        basResultForm::MarkClicked(table_, row);
        marked_ = static_cast<int16_t>(row);
    }
    showTable();
    updateButtons();
}

void cdlgResult::onCellChanged(int col, int row)
{
    if (col != ResultTable::ColFreeLen || row < 1 || row > table_.maxRows())
        return;
    // FreeLengthChanged() decides what the typed text does to the row. The cells are then written
    // back from table_, so the grid shows the value kept there and not necessarily the one typed.
    basResultForm::FreeLengthChanged(table_, row, sortMode(), sheet_.text(col, row));
    // Only the two lengths of the row change; the grid is still ending its edit.
    for (int c : {int(ResultTable::ColFreeLen), int(ResultTable::ColLength)})
        sheet_.setText(c, row, table_.cell(c, row).text);
}

// The marks and typed free lengths are saved before calculate(), which works on the results anew.
// The marked row number is also taken beforehand and set again afterwards, so the mark returns to
// the same row position; with r of 0 or less nothing is marked again.
void cdlgResult::onOptimum()
{
    basResultForm::SaveSelMarks(table_, sortMode());
    DataKeeperForAncDll().KeepFreeLength();
    const int16_t r = basResultForm::GetMarkedRowQuick(table_);
    calculate();
    if (r > 0)
        basResultForm::SetMarkedRow(table_, r);
    showTable();
    updateButtons();
}

// Moves the tendons on by one step through the session. Unlike onOptimum() it does not go through
// calculate(), so tag_ and the lengths typed in the report dialog stay as they are.
void cdlgResult::onStep()
{
    basResultForm::SaveSelMarks(table_, sortMode());
    session_.StepTendons(state().entry.pusrAnc, 1);
    showTable();
    updateButtons();
}

void cdlgResult::onSort()
{
    // The marks are saved under the sort order still in force; once the dialog is open the key may
    // change, and the row numbers would then mean other results.
    basResultForm::SaveSelMarks(table_, sortMode());
    // The dialog gets a callback that refills table_ from the existing results, so sorting needs
    // no new calculation. The grid itself is brought up to date after the dialog has closed.
    cdlgSort dlg([this] { basCal::FillResultTable(basResult::LibraryFillContext(), table_, state().results); }, this);
    ui::showModal(dlg, formRegistry());
    showTable();
    updateButtons();
}

// Leaves the form for a cost calculation. Without a usable selection (a result below 1) it returns
// early and the form stays open with Closed1 unchanged.
void cdlgResult::onFollow(int16_t closeAction)
{
    if (basResultForm::CheckSelection(table_, sortMode(), true) < 1)
        return;
    // Must come before accept(), which ends in done(), where Closed1 is read.
    state().entry.Closed1 = static_cast<uint8_t>(closeAction);
    accept();
}

// The selected number is a row of the sorted table, so GetResultIndex() translates it into the
// index of the result before the quantity conditions are filled from it. These have to be complete
// before accept() closes the form.
void cdlgResult::onQuantity()
{
    const int16_t row = basResultForm::CheckSelection(table_, sortMode(), false);
    if (row < 1)
        return;
    EntryState& e = state().entry;
    e.Closed1 = 3;
    basResultForm::FillQuantityConditions(basCal::GetResultIndex(sortMode(), row), e.pusrAnc, e.usrSuuryou);
    accept();
}

// The hand-over gets its dialog as a callback, with this form as the owner. The form closes only
// when RunHandover() reports success; otherwise it stays open and the user can choose another row.
void cdlgResult::onHandover()
{
    const int16_t row = basResultForm::CheckSelection(table_, sortMode(), false);
    if (row < 1)
        return;
    const bool handedOver = basHandover::RunHandover(
        basCal::GetResultIndex(sortMode(), row),
        [this](const HandoverData& d) { return cdlgOppCal::ShowForm(d, this); });
    if (handedOver)
        accept();
}

// Output mode, device and scale are set before PrintResultList() runs the report on jvrpt1_, the
// engine that printer_ was attached to in the constructor.
void cdlgResult::onListPrint()
{
    state().entry.intScale = 100;
    state().report.intOutMode = basReport::OutPrint;
    jvrpt1_.OutDevice(report::DevicePrinter);
    jvrpt1_.FormScale(100);
    printer_->setReportKind(QStringLiteral("アンカーの設計計算一覧表"));
    // The wait cursor lasts until the end of the function and so covers the printing.
    const ui::WaitCursor wait;
    basReport::PrintResultList(jvrpt1_, 0);
}

void cdlgResult::onListPreview()
{
    // The preview window takes its settings from the library state, so all three are set before it
    // opens: preview mode, 80 percent, and kind 0 for the result list.
    state().report.intOutMode = basReport::OutPreview;
    state().entry.intScale = 80;
    state().entry.intPreviewKind = 0;
    cdlgPreview::ShowForm(this);
}

// Serves both report buttons: outMode is 0 for the preview and 1 for printing. A valid selection
// is required, and the output itself continues from the length dialog.
void cdlgResult::onReport(int16_t outMode)
{
    if (basResultForm::CheckSelection(table_, sortMode(), true) < 1)
        return;
    state().report.intOutMode = outMode;
    // Only the preview sets the starting scale here; for printing, intScale keeps its present
    // value.
    if (outMode == basReport::OutPreview)
        state().entry.intScale = 80;
    cdlgLength::ShowForm(0, this);
}

// The list needs no marked row and no lengths, so it goes straight to the document output, without
// the check and the dialog that onReportWord() uses.
void cdlgResult::onListWord()
{
    state().entry.intScale = 100;
    state().report.intOutMode = basReport::OutPrint;
    RunDocumentOutput(this, basReportDoc::WordResultList);
}

void cdlgResult::onReportWord()
{
    if (basResultForm::CheckSelection(table_, sortMode(), true) < 1)
        return;
    state().report.intOutMode = basReport::OutPreview;
    state().entry.intScale = 80;
    // The 1 tells the length dialog that the report goes to Word; onReport() passes 0 to the same
    // dialog.
    cdlgLength::ShowForm(1, this);
}

// accept(), reject() and the close box all end here, so this is the one place for work on leaving.
// closed_ is set before the notification, so a second call, even one made from within it, only
// reaches QDialog::done().
void cdlgResult::done(int r)
{
    // The form closes once, whichever way it is left.
    if (!closed_) {
        closed_ = true;
        state().report.dialogInput = ReportDialogInput{};
        basKeeper::OnResultFormClosed(state().entry.Closed1);
    }
    QDialog::done(r);
}

// The constructor has already calculated, so the outcome is known before anything appears. On
// "END" the form is rejected unshown, which still runs done() and with it the clearing and the
// close notification. Otherwise the call returns true after the modal form has closed, however the
// user left it.
bool RunResultForm(QWidget* settingForm)
{
    cdlgResult dlg(settingForm);
    if (dlg.Tag() == QStringLiteral("END")) {
        dlg.reject();
        return false;
    }
    ui::showModal(dlg, formRegistry());
    return true;
}

namespace {

// Passes no owner, so the form stands over the main program's window if mainOwnerWindow() finds
// one and is otherwise without a parent.
class WindowedResult : public ResultWindow {
public:
    void ShowResult() override
    {
        cdlgResult dlg;
        ui::showModal(dlg, formRegistry());
    }
};

// Opens the report dialog, the preview and the document output for callers that have no result
// form at hand; the main program's window, or nullptr, serves as owner.
class WindowedReports : public ReportWindows {
public:
    void ShowLength(int16_t wordFlag) override
    {
        cdlgLength dlg(wordFlag, cdlgResult::mainOwnerWindow());
        ui::showModal(dlg, formRegistry());
    }
    void ShowPreview() override
    {
        cdlgPreview dlg(cdlgResult::mainOwnerWindow());
        // Set before showing, because the first showing fits the page to the window as it opens.
        dlg.setWindowState(Qt::WindowMaximized);
        ui::showModal(dlg, formRegistry());
    }
    int16_t RunDocument(const std::function<int16_t()>& run) override
    {
        return RunDocumentOutput(cdlgResult::mainOwnerWindow(), run);
    }
};

} // namespace

// The two objects are function statics, so the addresses handed over stay valid after the return,
// and a repeated call registers the same objects again.
void installResultWindow()
{
    static WindowedResult window;
    setResultWindow(&window);
    static WindowedReports reports;
    setReportWindows(&reports);
}

} // namespace lumo
