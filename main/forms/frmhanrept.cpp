/*
 * Shows the anchor ranges calculated for one pattern as a list, lets the user tick one, and hands
 * the list or the ticked range on. Form_Load gathers the project's results into one source record,
 * from which FillHanReptList writes the sheet and returns ranges_. The print and document commands
 * read the sheet back; the report and detail commands turn checkedRow_ into a range index and fill
 * a section container from it. The outputs themselves are functions in host_, and a button whose
 * function is absent stays disabled. ShowHanRept runs the window and starts what follows it.
 */
#include "main/forms/frmhanrept.h"

#include "main/autodesign/hanreptrange.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "reaction/section/datacontener.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/waitwindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace tervan {

using namespace autodesign;

namespace {

const QString MsgDetailQuestion =
    QStringLiteral("今すぐ計算結果を閉じ、選択している条件で反力体の詳細計算を行いますか？\r");

QLineEdit* readOnlyBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(72);
    return box;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// A hanType of 0 means the caller gave none, and the program's current one is put into the
// window's own copy. This must happen before Form_Load, which chooses the list type and the
// columns by it.
frmHanRept::frmHanRept(prj::ProjectData& p, int patternIndex, const HanReptData& data, HanReptHost host,
                       QWidget* owner)
    : QDialog(owner), p_(p), patternIndex_(patternIndex), data_(data), host_(std::move(host)),
      sheet_(std::make_unique<grid::SheetModel>())
{
    setObjectName(QStringLiteral("frmHanRept"));
    setModal(true);
    if (data_.hanType == 0)
        data_.hanType = bas_Gaisan::gaisanHost().HanType();
    buildControls();
    Form_Load();
}

// The view is a child widget, deleted by the QWidget base class after the members of this class
// are gone. Without this step it would outlive sheet_ and still point to it.
frmHanRept::~frmHanRept()
{
    // The view lets go of the sheet before the sheet goes.
    sprdList_->setSheet(nullptr);
}

// Only the check box "指定" of each range row is the user's; the rest of the
// list is the result, written by the window.
TV_GRID_LIMITS(hanReptList, "frmHanRept", "sprdList", {grid::ColumnLimit::check(1, 1).lockedInSomeStates()}) // rows that print nothing

void frmHanRept::buildControls()
{
    // Creates and connects the widgets only; Form_Load fills them and must run afterwards.
    auto* layout = new QVBoxLayout(this);

    // The pattern of the row, read-only.
    fraPattern_ = new QFrame(this);
    fraPattern_->setObjectName(QStringLiteral("fraPattern"));
    fraPattern_->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(fraPattern_);
    const char* captions[] = {"", "アンカー水平間隔", "縦間隔", "設計アンカー力", "アンカー傾角"};
    const char* units[] = {"", "(m)", "(m)", "（kN/本）", "(°)"};
    for (int i = 1; i <= 4; ++i) {
        auto* label = new QLabel(QString::fromUtf8(captions[i]), fraPattern_);
        imNumber_[size_t(i)] = readOnlyBox(QStringLiteral("imNumber%1").arg(i), fraPattern_);
        // Each value takes three grid columns, for caption, box and unit: the third one uses
        // columns 6, 7 and 8.
        const int col = (i - 1) * 3;
        grid->addWidget(label, 0, col);
        grid->addWidget(imNumber_[size_t(i)], 0, col + 1);
        grid->addWidget(new QLabel(QString::fromUtf8(units[i]), fraPattern_), 0, col + 2);
    }
    lblLimit_ = new QLabel(QStringLiteral("取付角の制限値　： ±"), fraPattern_);
    lblLimit_->setObjectName(QStringLiteral("lblToritukeLimit"));
    // Entry 0 of the array is the limit angle, although its object name ends in 5; entries 1 to 4
    // are the pattern values.
    imNumber_[0] = readOnlyBox(QStringLiteral("imNumber5"), fraPattern_);
    lblLimitUnit_ = new QLabel(QStringLiteral("(°)"), fraPattern_);
    grid->addWidget(lblLimit_, 1, 0);
    grid->addWidget(imNumber_[0], 1, 1);
    grid->addWidget(lblLimitUnit_, 1, 2);
    lblSemiSquer45do_ = new QLabel(QStringLiteral("※反力体は45°傾ける"), fraPattern_);
    lblSemiSquer45do_->setObjectName(QStringLiteral("LblSemiSquer45do"));
    ui::setForeColor(*lblSemiSquer45do_, ui::rgb(0, 0, 255));
    grid->addWidget(lblSemiSquer45do_, 1, 3, 1, 4);
    // The four groups fill columns 0 to 11, so column 12 takes the spare width and keeps them
    // together on the left.
    grid->setColumnStretch(12, 1);
    layout->addWidget(fraPattern_);

    // The list and the commands, disabled together while busy.
    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    auto* inner = new QVBoxLayout(frame_);
    inner->setContentsMargins(0, 0, 0, 0);
    sprdList_ = new ui::SheetView(frame_);
    sprdList_->setObjectName(QStringLiteral("sprdList"));
    ui::CommonControl::SetSpreadStyle(*sprdList_);
    sprdList_->setAutoClipboard(false);
    inner->addWidget(sprdList_, 1);

    auto* buttons = new QHBoxLayout;
    cmdPrint_[0] = button(QStringLiteral("CmdPrint_0"), QStringLiteral("プレビュー"), frame_);
    cmdPrint_[0]->setToolTip(QStringLiteral("一覧のプレビュー"));
    cmdPrint_[1] = button(QStringLiteral("CmdPrint_1"), QStringLiteral("一覧印刷"), frame_);
    cmdWordOut_ = button(QStringLiteral("CmdWordOut"), QStringLiteral("文書"), frame_);
    cmdWordOut_->setToolTip(QStringLiteral("一覧の文書出力"));
    cmdHanReportOut_ = button(QStringLiteral("CmdHanReportOut"), QStringLiteral("反力体報告書出力"), frame_);
    command4_ = button(QStringLiteral("Command4"), QStringLiteral("反力体設定へ（詳細計算)"), frame_);
    cmdClose_ = button(QStringLiteral("CmdClose"), QStringLiteral("閉じる"), frame_);
    for (QPushButton* b : {cmdPrint_[0], cmdPrint_[1], cmdWordOut_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {cmdHanReportOut_, command4_, cmdClose_})
        buttons->addWidget(b);
    inner->addLayout(buttons);
    layout->addWidget(frame_, 1);

    // The outputs wait for their functions.
    cmdPrint_[0]->setEnabled(bool(host_.printSheet));
    cmdPrint_[1]->setEnabled(bool(host_.printSheet));
    cmdWordOut_->setEnabled(bool(host_.writeDocument));
    cmdHanReportOut_->setEnabled(bool(host_.reportRange));

    connect(cmdPrint_[0], &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdPrint_Click(0); }); });
    connect(cmdPrint_[1], &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdPrint_Click(1); }); });
    connect(cmdWordOut_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdWordOut_Click(); }); });
    connect(cmdHanReportOut_, &QPushButton::clicked, this,
            [this] { ui::guard(this, [this] { CmdHanReportOut_Click(); }); });
    connect(command4_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { Command4_Click(); }); });
    // Goes through close, so closeEvent can refuse it while an output is running.
    connect(cmdClose_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { close(); }); });
    // A check box reports after it toggled; the text cell of the total row
    // only reports its click.
    connect(sprdList_, &ui::SheetView::buttonClicked, this, [this](int col, int row, int) {
        ui::guard(this, [&] { onListClick(col, row); });
    });
    connect(sprdList_, &ui::SheetView::clicked, this, [this](int col, int row) {
        // Check cells are left out because buttonClicked reports them already; handled twice, a
        // fresh tick would be removed again. Rows from 1 on are data, so clicks on the headings
        // are ignored.
        if (row > 0 && sheet_->cell(col, row).type != grid::CellType::Check)
            ui::guard(this, [&] { onListClick(col, row); });
    });
    resize(1080, 560);
}

void frmHanRept::Form_Load()
{
    // A negative index turns into a huge size_t and already fails the first comparison. The test
    // stands before the title and the list, since patternIndex_ is used below without a further
    // check.
    if (size_t(patternIndex_) >= p_.AutoResults.AutoKekka.size() || patternIndex_ < 0)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    setWindowTitle(QStringLiteral("反力体設置範囲別詳細　(") + p_.gHanInf.Han_Title + QLatin1Char(')'));

    InitHanReptSheet(*sheet_);
    listType_ = HanReptListType(data_.hanType);
    const bool ijikanri = p_.gCondChoice.IsIjikanri;
    // The widening that follows adds to the widths set here, so it has to come after this call.
    SetHanReptColumns(*sheet_, listType_, ijikanri);
    // The design's widths count characters of a narrower grid font than
    // ours; a character and a half more keeps "9,999,999" and the two-line
    // headings whole. The upper heading row holds three lines.
    for (int col = 1; col <= kHanReptColumns; ++col)
        sheet_->setColumnWidth(col, sheet_->columnWidth(col) + 1.5);
    sheet_->setRowHeight(grid::SheetModel::HeadingRow, 40);
    sheet_->setRowHeight(grid::SheetModel::HeadingRow + 1, 16);
    lblSemiSquer45do_->setVisible(listType_ == kLayoutProducts && p_.Auto.AutoNiji.bolSemiSquer45do);

    HanReptSource src;
    src.kekka = p_.AutoResults.AutoKekka[size_t(patternIndex_)];
    // The count table ends at kResultRowUpper, so a pattern beyond it uses the count of the last
    // row.
    const int countRow = std::min(patternIndex_, kResultRowUpper);
    src.ancCount = p_.AutoResults.AutoHanniAncCount[size_t(countRow)];
    src.settiHanni = data_.settiHanni;
    src.noriAngle = data_.noriAngle;
    src.toritukeAngle = data_.toritukeAngle;
    src.hanType = data_.hanType;
    src.ijikanri = ijikanri;
    src.ijikanriTotal = data_.ijikanriTotal;
    // fillFromRange later looks up ranges_ by the same range index as settiHanni.
    ranges_ = FillHanReptList(*sheet_, src);

    // Values 0 to 3 go to boxes 1 to 4. The angle gets one decimal and the others two, so 2.5
    // appears as 2.50 in the first box and 30 as 30.0 in the last.
    const auto values = HanReptPatternValues(src.kekka, p_.Auto);
    const char* formats[] = {"0.00", "0.00", "0.00", "0.0"};
    for (int i = 0; i < 4; ++i)
        imNumber_[size_t(i + 1)]->setText(vb::Format(values[size_t(i)], QString::fromLatin1(formats[i])));

    // The first row starts ticked. The tick in the sheet and checkedRow_ must be set together,
    // because onListClick removes the old tick by that number. The view receives the sheet last,
    // once it is filled.
    sheet_->setText(1, 1, QStringLiteral("1"));
    sheet_->setActiveCell(1, 1);
    checkedRow_ = 1;
    sprdList_->setSheet(sheet_.get());

    const bool limit = p_.Auto.AutoToritukeLimit;
    for (QWidget* w : {static_cast<QWidget*>(lblLimit_), static_cast<QWidget*>(imNumber_[0]),
                       static_cast<QWidget*>(lblLimitUnit_)})
        w->setVisible(limit);
    // An angle that was not set leaves the box empty, so the marker value is never shown as a
    // number.
    if (limit && p_.Auto.AutoToritukekaku != vb::UnsetDouble)
        imNumber_[0]->setText(vb::Format(p_.Auto.AutoToritukekaku, QStringLiteral("0.0")));
}

// Makes the check boxes act like radio buttons. With row 1 ticked, a click on row 4 finds row 4
// already toggled by the view, empties row 1 and stores 4.
void frmHanRept::onListClick(int col, int row)
{
    if (col != 1 || row < 1)
        return;
    // The total row can be the chosen one, but its cell is text and not a check box; writing an
    // empty string there would wipe its caption.
    if (checkedRow_ != 0 && sheet_->cell(1, checkedRow_).type == grid::CellType::Check)
        sheet_->setText(1, checkedRow_, QString());
    checkedRow_ = row;
}

void frmHanRept::SetPrintData(SettiSheetData& data) const
{
    data.title = QLatin1Char('(') + p_.gHanInf.Han_Title + QLatin1Char(')');
    // The printed pattern is taken from the boxes, so it has the same rounding as the window.
    for (int i = 0; i < 4; ++i)
        data.pattern[size_t(i)] = imNumber_[size_t(i + 1)]->text();
    // isVisibleTo asks whether the label would show within this window, so the answer does not
    // depend on the window itself being visible.
    data.semiSquare45 = lblSemiSquer45do_->isVisibleTo(this) ? 1 : 0;
    data.limitOn = p_.Auto.AutoToritukeLimit ? 1 : 0;
    data.limitText = p_.Auto.AutoToritukekaku == vb::UnsetDouble
                         ? QString()
                         : vb::Format(p_.Auto.AutoToritukekaku, QStringLiteral("0.0"));
    SetPrintRows(*sheet_, listType_, data);
}

// The argument is the reverse of the name: false starts the busy state and true ends it. Override
// cursors are stacked by Qt, so each call with false needs exactly one with true, or the wait
// cursor remains.
void frmHanRept::SetBusy(bool idle)
{
    isBusy_ = !idle;
    frame_->setEnabled(idle);
    if (idle)
        QApplication::restoreOverrideCursor();
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void frmHanRept::CmdPrint_Click(int index)
{
    if (!host_.printSheet)
        return;
    SettiSheetData data;
    SetPrintData(data);
    // Index 0 is the preview button and 1 the print button; the flag is true for the preview.
    host_.printSheet(data, listType_, index == 0);
}

void frmHanRept::CmdWordOut_Click()
{
    if (!host_.writeDocument)
        return;
    SettiSheetData data;
    // The data is collected before the busy state begins, so a failure in this step leaves the
    // window usable.
    SetPrintData(data);
    SetBusy(false);
    // The busy state and the wait window end however the output ends.
    struct Restore {
        frmHanRept* w;
        ~Restore()
        {
            // The pointer can still be null here if making the wait window failed. It is set back
            // to null on deletion, so the next output makes a new one.
            if (w->objWaitForm_) {
                w->objWaitForm_->CloseWait();
                // The cancel button's events were handled inside the
                // output, so nothing of the wait window is on the stack.
                delete std::exchange(w->objWaitForm_, nullptr);
            }
            w->SetBusy(true);
        }
    } restore{this};
    // Reset for each output, since a cancelled one leaves 2 here.
    wordOutErr_ = 0;
    if (!objWaitForm_) {
        // The parent is the window and not frame_, so the wait window's cancel button still works
        // while SetBusy has the frame disabled.
        objWaitForm_ = new ui::WaitWindow(this);
        objWaitForm_->setObjectName(QStringLiteral("objWaitForm"));
        connect(objWaitForm_, &ui::WaitWindow::cancelled, this, [this] { objWaitForm_OnCancelButtonClicked(); });
    }
    objWaitForm_->ShowWait(this);
    const bool cancelled = host_.writeDocument(data, listType_, wordOutErr_);
    if (cancelled) {
        raise();
        activateWindow();
    }
}

// Runs while writeDocument is still at work. It only leaves the value 2 in wordOutErr_; ending the
// output and closing the wait window stay with CmdWordOut_Click.
void frmHanRept::objWaitForm_OnCancelButtonClicked()
{
    QApplication::processEvents();
    wordOutErr_ = 2;
}

// On refusal the message is shown here and rangeIndex is left alone, so callers simply return.
bool frmHanRept::chooseRange(int& rangeIndex)
{
    const RangeChoice choice = FindChosenRange(*sheet_, checkedRow_);
    if (!choice.ok) {
        msg::MsgBox(choice.message, msg::vbExclamation, MsgRangeTitle);
        return false;
    }
    rangeIndex = choice.rangeIndex;
    return true;
}

bool frmHanRept::hasStructure(const QString& refusal)
{
    if (!data_.settiHanni || !data_.ancJoyList)
        vb::raise(vb::ErrNo::ObjectNotSet);
    // The sizing of the shown pattern fills the quantity rows with the
    // ranges; a pattern without an anchor row laid out sizes nothing, and
    // its rows are empty.
    const size_t joy = size_t(data_.kekkaIndex) + 1;
    // The records count from entry 1, so pattern 0 needs entry 1, and a list of size 3 accepts
    // patterns 0 and 1. The test for a negative index is needed on its own: -1 would give entry 0,
    // which passes the size test.
    if (data_.kekkaIndex >= 0 && joy < data_.ancJoyList->size())
        return true;
    msg::MsgBox(refusal, msg::vbOKOnly | msg::vbInformation);
    return false;
}

// Call it only after chooseRange and hasStructure have both succeeded: the range, the cost record
// and ranges_ are indexed here without a check.
void frmHanRept::fillFromRange(int rangeIndex, kovo::DataContener& c)
{
    RangeSource src;
    src.range = &(*data_.settiHanni)[size_t(rangeIndex)];
    src.kekka = p_.AutoResults.AutoKekka[size_t(patternIndex_)];
    // The tendon's anchor cost record of the shown pattern (from entry 1).
    src.anc = (*data_.ancJoyList)[size_t(data_.kekkaIndex) + 1];
    src.hanType = data_.hanType;
    SetHanDataFromRange(p_, src, c);
    if (host_.pagino)
        SetNorimenKoubai(p_, ranges_[size_t(rangeIndex)], *host_.pagino);
}

void frmHanRept::CmdHanReportOut_Click()
{
    if (!host_.reportRange)
        return;
    int index = 0;
    // The choice comes first, so a missing tick is reported before a missing structure and no more
    // than one message appears.
    if (!chooseRange(index) || !hasStructure(MsgNoStructureReport))
        return;
    kovo::DataContener c;
    fillFromRange(index, c);
    const QString bar = ChosenBarText((*data_.settiHanni)[size_t(index)], data_.hanType);
    if (host_.hanryoku)
        HandCostChoice(*host_.hanryoku, p_.gCondChoice);
    host_.reportRange(p_.gHanInf, bar, c, host_.pagino);
}

void frmHanRept::Command4_Click()
{
    int index = 0;
    // Both checks come before the question, so the user is not asked about a calculation that
    // cannot start. Answering no leaves the window open and nothing has been filled.
    if (!chooseRange(index) || !hasStructure(MsgNoStructureDetail))
        return;
    if (msg::MsgBox(MsgDetailQuestion, msg::vbYesNo | msg::vbInformation) != msg::vbYes)
        return;
    kovo::DataContener c;
    fillFromRange(index, c);
    // Works on the container filled just above, so the order of these two calls matters.
    KeepRangeSections(p_, c, data_.hanType);
    if (host_.keepHanInf)
        host_.keepHanInf();
    // ShowHanRept reads this once exec has returned and starts the move to the reaction settings
    // on it.
    leaving_ = true;
    accept();
}

// Refuses to close while an output runs, because CmdWordOut_Click is then still on the stack and
// uses this window when it returns.
void frmHanRept::closeEvent(QCloseEvent* event)
{
    if (isBusy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The Escape key reaches QDialog::reject without a close event, so the busy test is needed here
// too.
void frmHanRept::reject()
{
    if (!isBusy_)
        QDialog::reject();
}

void ShowHanRept(QWidget* owner, prj::ProjectData& p, int kekkaRow, const HanReptData& data, HanReptHost host)
{
    // Copied out first, because host is moved into the window below and would no longer hold the
    // function.
    std::function<void()> leave = host.leaveToReactionSettings;
    bool leaving = false;
    {
        frmHanRept w(p, kekkaRow, data, std::move(host), owner);
        w.exec();
        // Read before the inner block ends and destroys the window; the function is then queued
        // with the window already gone.
        leaving = w.leaving();
    }
    // The result list and the section window close only once the modal
    // chain that opened this window has returned to the event loop.
    if (leaving && leave)
        QTimer::singleShot(0, qApp, leave);
}

} // namespace tervan
