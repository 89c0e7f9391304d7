/*
 * Builds the summary window of one estimate and keeps its grid, stage box, arrows and output
 * buttons in step with each other. ShowForm copies the inputs into a local dialog, calls Form_Load
 * and then shows it modally; the inputs have to come first, because Form_Load takes the title, the
 * columns and the button states from them. A change of stage sets curDan_, where 0 stands for all
 * stages, and then calls FillTable, which writes lines_ into sheet_. The same curDan_, together
 * with totalDan_, basis_ and curRow_, is what the breakdown window, the copy and the output
 * requests are built from.
 */
#include "cost/forms/frmsoukatu.h"

#include "cost/engine/coststate.h"
#include "cost/forms/amountoutput.h"
#include "cost/forms/formregistry.h"
#include "cost/forms/ijikanriexplanations.h"
#include "cost/forms/frmutiwake.h"
#include "cost/output/soukatutable.h"

#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"

#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/sheettablemodel.h"
#include "ui/sheetview.h"
#include "ui/textbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qost {

namespace {

// Handed to output() as a plain int, so the enum is left unscoped. output() tests for Print and
// Preview and takes every other value as Document.
enum OutputKind { Print = 0, Preview = 1, Document = 2 };

} // namespace

// Makes the controls only. No inputs are set yet at this point, so texts, column layout and button
// states wait for Form_Load.
frmSoukatu::frmSoukatu(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSoukatu"));
    setWindowTitle(QStringLiteral("総括表"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
}

// The summary table is the estimate's result, shown as text; what is typed
// over it stays on the screen and in the copied table only.
TV_GRID_LIMITS(soukatuTable, "frmSoukatu", "sprSou1", {grid::ColumnLimit::text(2, 11)})

void frmSoukatu::build()
{
    // All controls are children of this window or of FrameButton, so Qt deletes them with it.
    // FrameButton holds the whole content and is also what output() hands to runDocument.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FrameButton = new QFrame(this);
    FrameButton->setObjectName(QStringLiteral("FrameButton"));
    root->addWidget(FrameButton);
    auto* v = new QVBoxLayout(FrameButton);

    auto* top = new QHBoxLayout;
    lbl = new QLabel(FrameButton);
    lbl->setObjectName(QStringLiteral("lbl"));
    QFont bold = lbl->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lbl->setFont(bold);
    lblBugaRef = new QLabel(FrameButton);
    lblBugaRef->setObjectName(QStringLiteral("lblBugaRef"));
    top->addWidget(lbl);
    top->addSpacing(16);
    top->addWidget(lblBugaRef);
    top->addStretch();
    VmFlatBtnIjikanri = ui::explanationButton(FrameButton, QStringLiteral("VmFlatBtnIjikanri"));
    top->addWidget(VmFlatBtnIjikanri);
    v->addLayout(top);

    const QString notes[2] = {QStringLiteral("※ここでの金額は、概算数量と参考価格による概算工事費です。"),
                              QStringLiteral("必要な場合は、メーカー等に確認することをお勧めします。")};
    for (int i = 0; i < 2; ++i) {
        Label2[size_t(i)] = new QLabel(notes[i], FrameButton);
        Label2[size_t(i)]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        ui::setForeColor(*Label2[size_t(i)], ui::rgb(255, 0, 0));
        v->addWidget(Label2[size_t(i)]);
    }

    auto* nav = new QHBoxLayout;
    cmdDecri = outputTextButton(QStringLiteral("cmdDecri"), QStringLiteral("＜"), FrameButton);
    cmdDecri->setFixedWidth(32);
    imtCurDan = new ui::TextBox(FrameButton);
    imtCurDan->setObjectName(QStringLiteral("imtCurDan"));
    imtCurDan->setFixedWidth(40);
    imtCurDan->setAlignment(Qt::AlignRight);
    cmdIncri = outputTextButton(QStringLiteral("cmdIncri"), QStringLiteral("＞"), FrameButton);
    cmdIncri->setFixedWidth(32);
    lblTotalDan = new QLabel(FrameButton);
    lblTotalDan->setObjectName(QStringLiteral("lblTotalDan"));
    chkZendan = new QCheckBox(QStringLiteral("全段表示"), FrameButton);
    chkZendan->setObjectName(QStringLiteral("chkZendan"));
    lblAtari1 = new QLabel(FrameButton);
    lblAtari1->setObjectName(QStringLiteral("lblAtari1"));
    lblAtari1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the longest basis text, so switching views never cuts it.
    lblAtari1->setMinimumWidth(lblAtari1->fontMetrics().horizontalAdvance(QStringLiteral("(施工延長10.0m 当り参考工費)")) + 8);
    lblExchangeRate = new QLabel(FrameButton);
    lblExchangeRate->setObjectName(QStringLiteral("lblExchangeRate"));
    nav->addWidget(cmdDecri);
    nav->addWidget(imtCurDan);
    nav->addWidget(cmdIncri);
    nav->addWidget(new QLabel(QStringLiteral("段/"), FrameButton));
    nav->addWidget(lblTotalDan);
    nav->addWidget(new QLabel(QStringLiteral("段"), FrameButton));
    nav->addSpacing(16);
    nav->addWidget(chkZendan);
    nav->addStretch();
    nav->addWidget(lblExchangeRate);
    nav->addSpacing(16);
    nav->addWidget(lblAtari1);
    v->addLayout(nav);

    LblNMMessage = new QLabel(FrameButton);
    LblNMMessage->setObjectName(QStringLiteral("LblNMMessage"));
    LblNMMessage->setAlignment(Qt::AlignCenter);
    ui::setForeColor(*LblNMMessage, ui::rgb(255, 0, 0));
    // Hidden until Form_Load has a note to show; a hidden widget takes no room in the layout, so
    // the window is smaller without one.
    LblNMMessage->hide();
    v->addWidget(LblNMMessage);

    sprSou1 = new ui::SheetView(FrameButton);
    sprSou1->setObjectName(QStringLiteral("sprSou1"));
    soukatu::SetupSheet(sheet_);
    // The view gets the address of sheet_ once, here. Later code writes to sheet_ and never hands
    // it over again.
    sprSou1->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*sprSou1);
    // Copying is left to the コピー button: onCopy puts its own text together, with title and stage,
    // instead of the bare cells.
    sprSou1->setAutoClipboard(false);
    sprSou1->setMinimumSize(900, 360);
    v->addWidget(sprSou1, 1);

    auto* buttons = new QHBoxLayout;
    Command2 = outputTextButton(QStringLiteral("Command2"), QStringLiteral("コピー"), FrameButton);
    cmdUtiwakeForm = outputTextButton(QStringLiteral("cmdUtiwakeForm"), QStringLiteral("内訳表"), FrameButton);
    Command5 = outputIconButton(QStringLiteral("Command5"), QStringLiteral("document.svg"), QStringLiteral("工事費 文書出力"),
                          FrameButton);
    Command11 = outputIconButton(QStringLiteral("Command11"), QStringLiteral("preview.svg"), QStringLiteral("工事費 印刷プレビュー"),
                           FrameButton);
    Command6 = outputTextButton(QStringLiteral("Command6"), QStringLiteral("工事費"), FrameButton);
    cmdConstructDay[0] = outputIconButton(QStringLiteral("cmdConstructDay_0"), QStringLiteral("document.svg"),
                                    QStringLiteral("施工日数 文書出力"), FrameButton);
    cmdConstructDay[1] = outputIconButton(QStringLiteral("cmdConstructDay_1"), QStringLiteral("preview.svg"),
                                    QStringLiteral("施工日数 印刷プレビュー"), FrameButton);
    cmdConstructDay[2] = outputTextButton(QStringLiteral("cmdConstructDay_2"), QStringLiteral("施工日数"), FrameButton);
    Command3 = outputTextButton(QStringLiteral("Command3"), QStringLiteral("閉じる"), FrameButton);
    buttons->addWidget(Command2);
    buttons->addWidget(cmdUtiwakeForm);
    buttons->addSpacing(24);
    buttons->addWidget(Command5);
    buttons->addWidget(Command11);
    buttons->addWidget(Command6);
    buttons->addSpacing(12);
    for (QPushButton* b : cmdConstructDay)
        buttons->addWidget(b);
    buttons->addStretch();
    Command3->setMinimumWidth(100);
    buttons->addWidget(Command3);
    v->addLayout(buttons);

    // Binds a click to a member function without arguments, run inside ui::guard. f is captured by
    // value, because build() has long returned when the click comes.
    auto slot = [this](QPushButton* b, auto f) {
        connect(b, &QPushButton::clicked, this, [this, f] { ui::guard(this, [this, f] { (this->*f)(); }); });
    };
    slot(cmdDecri, &frmSoukatu::onDecri);
    slot(cmdIncri, &frmSoukatu::onIncri);
    slot(Command2, &frmSoukatu::onCopy);
    slot(cmdUtiwakeForm, &frmSoukatu::onUtiwake);
    slot(VmFlatBtnIjikanri, &frmSoukatu::onIjikanri);
    // close() sends a close event, so closeEvent can refuse the button while an output is running.
    connect(Command3, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { close(); }); });
    // toggled, not clicked, because Form_Load checks the box from code and counts on onZendan
    // running then as well.
    connect(chkZendan, &QCheckBox::toggled, this, [this](bool) { ui::guard(this, [this] { onZendan(); }); });
    connect(imtCurDan, &ui::EntryBox::validate, this,
            [this](bool* cancel) { ui::guard(this, [this, cancel] { onStageBoxLeave(cancel); }); });
    connect(imtCurDan, &ui::EntryBox::keyDown, this, [this](int key, int) {
        ui::guard(this, [this, key] {
            // Key code 13 is Enter: the stage typed is taken at once, by the same check as leaving
            // the box. The cancel answer is not used, as no focus change is waiting for it.
            if (key == 13) {
                bool cancel = false;
                onStageBoxLeave(&cancel);
            }
        });
    });
    connect(sprSou1, &ui::SheetView::clicked, this, [this](int, int row) { RowCheck(row); });
    // The row being entered counts, not the one being left, so the breakdown button already fits
    // the new row.
    connect(sprSou1, &ui::SheetView::leaveCell, this,
            [this](int, int, int, int newRow, bool*) { RowCheck(newRow); });
    // RowCheck comes first so that the button state tested next belongs to the row clicked. In the
    // all-stages view RowCheck returns early and onZendan has switched the button off, so a double
    // click opens nothing.
    connect(sprSou1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        ui::guard(this, [this, index] {
            RowCheck(ui::SheetTableModel::row(index));
            if (cmdUtiwakeForm->isEnabled())
                onUtiwake();
        });
    });
    // The three buttons of the cost table ask for table type 1. Of these the preview alone passes
    // the exchange rate on; print and document leave the field at the default of the request.
    connect(Command6, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { output(Print, 1, false); }); });
    connect(Command11, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { output(Preview, 1, true); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { output(Document, 1, false); }); });
    // The order follows cmdConstructDay: button 0 writes the document, 1 previews, 2 prints. All
    // three ask for table type 3 with the exchange rate.
    const int kinds[3] = {Document, Preview, Print};
    for (int i = 0; i < 3; ++i) {
        const int kind = kinds[i];
        connect(cmdConstructDay[size_t(i)], &QPushButton::clicked, this,
                [this, kind] { ui::guard(this, [this, kind] { output(kind, 3, true); }); });
    }
}

// Expects the public inputs and lines_ to be set. Texts and visibility come first, then the button
// states, then the table, and the window size last, since it depends on what is visible.
void frmSoukatu::Form_Load()
{
    // The basis text for a single stage. With bytUnit 2, onZendan replaces it when the all-stages
    // view goes on or off.
    basis_ = soukatu::BasisText(bytUnit, false);
    VmFlatBtnIjikanri->hide();
    cmdDecri->setEnabled(false);
    LblNMMessage->hide();
    curDan_ = 1;
    curRow_ = 1;

    lbl->setText(soukatu::Title(DevoKind));
    lblBugaRef->setText(soukatu::BugaRef(DevoKind, state().assemblyType));
    const QString note = soukatu::Note(DevoKind, IsDayConstruct, IsIsetu, IsAshiba);
    LblNMMessage->setText(note);
    LblNMMessage->setVisible(!note.isEmpty());
    VmFlatBtnIjikanri->setVisible(DevoKind == 28);

    // One answer decides the columns of the sheet, the exchange rate label and the three
    // construction-days buttons, so they appear or go together.
    const bool days = soukatu::ShowsDays(IsDayConstruct, DevoKind);
    soukatu::LayColumns(sheet_, days);
    lblExchangeRate->setText(soukatu::ExchangeRateText(ExchangeRate));
    lblExchangeRate->setVisible(days);
    for (QPushButton* b : cmdConstructDay)
        b->setVisible(days);

    // Outputs run only where the print classes are installed.
    const bool canPrint = bool(amountOutputs().indicate);
    const bool canWrite = bool(amountOutputs().document);
    // Printing and previewing depend on one output hook and documents on another, so one group can
    // be enabled while the other is not.
    for (QPushButton* b : {Command6, Command11, cmdConstructDay[1], cmdConstructDay[2]})
        b->setEnabled(canPrint);
    for (QPushButton* b : {Command5, cmdConstructDay[0]})
        b->setEnabled(canWrite);
    // Stays off until RowCheck finds a row whose breakdown opens.
    cmdUtiwakeForm->setEnabled(false);

    // Missing and empty lines are handled alike: the other branch disables the controls that work
    // on the table and leaves 閉じる usable.
    if (lines_ && lines_->count() > 0) {
        imtCurDan->setText(QStringLiteral("1"));
        totalDan_ = lines_->StepNum();
        lblTotalDan->setText(QString::number(totalDan_));
        // With one stage there is nothing to step through or to combine, so the stage controls go
        // off and stage 1 is filled directly from curDan_ = 1.
        if (totalDan_ <= 1) {
            chkZendan->setEnabled(false);
            cmdDecri->setEnabled(false);
            cmdIncri->setEnabled(false);
            FillTable();
            RowCheck(1);
        } else {
            // With 3 stages, for example, this raises toggled, and onZendan sets curDan_ to 0 and
            // fills the table. It works because the box is still unchecked: Qt sends toggled only
            // when the state changes.
            chkZendan->setChecked(true); // the all-stages view fills the table
        }
    } else {
        // Runs after the output buttons were enabled above and overrides that, so without lines no
        // output can be started.
        for (QWidget* w : std::initializer_list<QWidget*>{chkZendan, cmdDecri, cmdIncri, imtCurDan, sprSou1,
                                                          cmdUtiwakeForm, Command2, Command5, Command11, Command6,
                                                          cmdConstructDay[0], cmdConstructDay[1],
                                                          cmdConstructDay[2]})
            w->setEnabled(false);
        lblTotalDan->clear();
        lblAtari1->clear();
    }
    // Taken last, when notes, columns and days buttons have their final visibility; from here on
    // the window cannot be resized.
    adjustSize();
    setFixedSize(sizeHint());
}

// Blocks until the window is closed, and the dialog lives on the stack for that time. Without an
// owner the active window becomes the parent.
void frmSoukatu::ShowForm(const SoukatuInputs& in, QWidget* owner)
{
    frmSoukatu dlg(owner ? owner : QApplication::activeWindow());
    dlg.IsDayConstruct = in.IsDayConstruct;
    dlg.IsIsetu = in.IsIsetu;
    dlg.IsAshiba = in.IsAshiba;
    dlg.ExchangeRate = in.ExchangeRate;
    dlg.bytUnit = in.bytUnit;
    dlg.DevoKind = in.DevoKind;
    dlg.setSoukatuAmountCol(in.SoukatuAmountCol);
    dlg.Form_Load();
    ui::showModal(dlg, formRegistry());
}

// Reads curDan_ and basis_, so callers set both before the call. Without lines the sheet and the
// label stay as they are.
void frmSoukatu::FillTable()
{
    if (!lines_)
        return;
    soukatu::Fill(sheet_, *lines_, curDan_, IsDayConstruct);
    lblAtari1->setText(soukatu::AtariText(basis_));
}

// A disabled grid, a heading row (below 1), the all-stages view (curDan_ 0) and missing lines all
// leave the row and the button as they were. Otherwise the row is kept for onUtiwake, and the
// button follows whether this line has a breakdown.
void frmSoukatu::RowCheck(int row)
{
    if (!sprSou1->isEnabled() || row < 1 || curDan_ == 0 || !lines_)
        return;
    curRow_ = int16_t(row);
    cmdUtiwakeForm->setEnabled(soukatu::BreakdownOpens(*lines_, curDan_, row));
}

// Takes the stage now shown, not the one left, so that each arrow is judged against totalDan_ from
// the new position.
void frmSoukatu::setArrows(int16_t shown)
{
    const soukatu::Arrows a = soukatu::ArrowsFor(shown, totalDan_);
    cmdDecri->setEnabled(a.prev);
    cmdIncri->setEnabled(a.next);
}

// Going to all stages switches off everything that needs one stage: arrows, stage box and
// breakdown. Coming back takes the stage from the box, whose text was left alone in the meantime.
void frmSoukatu::onZendan()
{
    if (chkZendan->isChecked()) {
        cmdDecri->setEnabled(false);
        cmdIncri->setEnabled(false);
        imtCurDan->setEnabled(false);
        curDan_ = 0;
        cmdUtiwakeForm->setEnabled(false);
        // Only bytUnit 2 has its basis text changed by this switch; other units keep the one from
        // Form_Load.
        if (bytUnit == 2)
            basis_ = soukatu::BasisText(bytUnit, true);
    } else {
        // curDan_ is 0 here and must become a stage again before onStageBoxLeave, which hands it
        // to the entry check as the current stage. That call also brings the arrows back.
        curDan_ = int16_t(imtCurDan->text().trimmed().toInt());
        imtCurDan->setEnabled(true);
        bool cancel = false;
        onStageBoxLeave(&cancel);
        if (bytUnit == 2)
            basis_ = soukatu::BasisText(bytUnit, false);
    }
    // Needed even if onStageBoxLeave has just filled the table, because basis_ may have changed
    // after it and the label is written in FillTable.
    FillTable();
    // The active row may be a heading, so 0 becomes 1 before the breakdown button is decided
    // again.
    if (!chkZendan->isChecked())
        RowCheck(std::max(1, sheet_.activeRow()));
}

// Counts down from the number in the box, 3 to 2 for example. The range is not tested here; it
// rests on the arrow state that setArrows or onStageBoxLeave set for the stage shown.
void frmSoukatu::onDecri()
{
    const int16_t shown = int16_t(imtCurDan->text().trimmed().toInt() - 1);
    imtCurDan->setText(QString::number(shown));
    curDan_ = shown;
    FillTable();
    setArrows(shown);
}

// The counterpart of onDecri. curDan_ is set before FillTable, and the arrows are worked out last,
// for the new stage.
void frmSoukatu::onIncri()
{
    const int16_t shown = int16_t(imtCurDan->text().trimmed().toInt() + 1);
    imtCurDan->setText(QString::number(shown));
    curDan_ = shown;
    FillTable();
    setArrows(shown);
}

// Used when the box is left, on Enter and when the all-stages view ends. The check returns the
// text for the box, whether the entry is refused, whether the table has to be filled again, and
// the arrow states; this method only applies them.
void frmSoukatu::onStageBoxLeave(bool* cancel)
{
    const soukatu::StageEntry e = soukatu::CheckStageEntry(imtCurDan->text(), totalDan_, curDan_);
    imtCurDan->setText(e.boxText);
    if (e.refused && cancel)
        *cancel = true;
    // An entry that needs no refill leaves curDan_ and the table untouched. Otherwise the stage is
    // set first, because FillTable reads it.
    if (e.refill) {
        curDan_ = e.stage;
        FillTable();
    }
    cmdDecri->setEnabled(e.arrows.prev);
    cmdIncri->setEnabled(e.arrows.next);
}

// The clipboard is emptied before anything else, so when there is nothing to copy a later paste
// does not bring up older content as if it were this table.
void frmSoukatu::onCopy()
{
    QApplication::clipboard()->clear();
    if (!lines_)
        return;
    soukatu::CopyInputs in;
    in.title = lbl->text();
    in.stage = curDan_;
    in.stageCount = totalDan_;
    in.atari = lblAtari1->text();
    in.days = soukatu::CopiesDays(IsDayConstruct, DevoKind);
    in.exchangeRate = ExchangeRate;
    const QString text = soukatu::CopyText(sheet_, *lines_, in);
    // No text means no message either, so the user is told of a copy only when one was made.
    if (text.isEmpty()) {
        QApplication::clipboard()->clear();
        return;
    }
    QApplication::clipboard()->setText(text);
    msg::MsgBox(QStringLiteral("クリップボードにコピーしました。"), msg::vbInformation);
}

// The enabled state of the button is the test for an openable row, and RowCheck keeps it current.
// As in ShowForm, the inputs are set before Form_Load is called.
void frmSoukatu::onUtiwake()
{
    if (!cmdUtiwakeForm->isEnabled())
        return;
    frmUtiwake dlg(this);
    dlg.setUtiwakeAmountCol(lines_);
    dlg.setUtiwakeCurDan(curDan_);
    dlg.setUtiwakeTotalDan(totalDan_);
    dlg.setUtiwakeCurRow(curRow_);
    dlg.DevoKind = DevoKind;
    dlg.IsDayConstruct = IsDayConstruct;
    dlg.Form_Load();
    ui::showModal(dlg, formRegistry());
}

void frmSoukatu::onIjikanri()
{
    DlgIjikanriSuuryo::ShowForm(this);
}

// Gathers the current view into one request: CurDan 0 asks for all stages, and the basis comes
// from basis_, not from the label on screen.
AmountOutputRequest frmSoukatu::request(int16_t tableType, bool withRate) const
{
    AmountOutputRequest r;
    r.PrintAmountCol = lines_;
    r.DevoKind = DevoKind;
    r.DevoTableType = tableType;
    r.AncAtari = basis_;
    r.TotalDan = totalDan_;
    r.CurDan = curDan_;
    if (withRate)
        r.ExchangeRate = ExchangeRate;
    return r;
}

// The request is built before anything runs. For printing, busy_ goes into a scope object that
// lives until runPrint returns; runDocument gets busy_ itself, and the preview gets neither.
void frmSoukatu::output(int kind, int16_t tableType, bool withRate)
{
    const AmountOutputRequest r = request(tableType, withRate);
    if (kind == Print) {
        const OutputBusy scope(nullptr, busy_);
        runPrint(r, this);
    } else if (kind == Preview) {
        runPreview(r, this);
    } else {
        runDocument(r, this, FrameButton, busy_);
    }
}

// While busy_ is set the window refuses to close, because the running output works with this
// window, its frame and its busy_ member.
void frmSoukatu::closeEvent(QCloseEvent* event)
{
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// When the window becomes active again, for example after the breakdown is closed, the row check
// is repeated for the active row, so curRow_ and the button fit the grid.
void frmSoukatu::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ui::guard(this, [this] { RowCheck(sheet_.activeRow()); });
}

} // namespace qost
