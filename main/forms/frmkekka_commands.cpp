// The commands of the result list: sort, copy, close, the range results, the
// way into the detailed anchor calculation, the hand-over to the quantity
// take-off, the explanation windows, and the busy state of an output.

#include "main/autodesign/kekkacommands.h"
#include "main/autodesign/kekkagaisan.h"
#include "main/forms/frmkekka.h"
#include "main/forms/frmkekkaout.h"
#include "main/forms/frmsort.h"
#include "main/project/projectdata.h"
#include "platform/msg/messagebox.h"
#include "ui/shellopen.h"
#include "ui/sheetview.h"
#include "ui/waitcursor.h"
#include "ui/waitwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>

namespace tervan {

using namespace autodesign;

namespace {

int showMessage(const msg::Message& m) { return msg::MsgBox(m.text, m.style, m.title); }

// The folder of the program's own pages.
QString manualFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Manual/"); }

} // namespace

int frmKekka::chosenRow()
{
    const ChosenRow chosen = chosenResultRow(*list_);
    if (chosen.refusal) {
        showMessage(*chosen.refusal);
        return -1;
    }
    return chosen.k;
}

void frmKekka::CmdSort_Click()
{
    if (list_->rowCount() == 0)
        return;
    const bool days = p_.gCondChoice.IsDayConstruct;
    const bool iji = p_.gCondChoice.IsIjikanri;
    if (frmSort::ShowForm(p_.gSortKeys, p_.gSortOrders, days, iji, this) != -1)
        return;
    list_->SortList(p_.gSortKeys, p_.gSortOrders);
}

void frmKekka::CmdCopy_Click()
{
    const QString text = kekkaClipboardText(*list_);
    if (text.isEmpty())
        return;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
    showMessage(copiedMessage());
}

void frmKekka::CmdClose_Click()
{
    {
        const ui::WaitCursor wait;
        CloseKekkaList(*list_, p_, [this](int k) { showOnSection(k); });
    }
    close();
}

void frmKekka::CmdHanryokutai_Click()
{
    const int k = chosenRow();
    if (k < 0)
        return;
    if (const auto refusal = hanryokutaiRefusal(p_.AutoResults, k)) {
        showMessage(*refusal);
        return;
    }
    // The range window reads the row's ranges as the redisplay leaves them;
    // the run's cost list stays as it is until the window has closed.
    const SkipDorEredScope skip(p_.AutoResults);
    int32_t ijikanriTotal = 0;
    {
        const ui::WaitCursor wait;
        showOnSection(k);
        SettiHanniArray* hanni = host_.SettiHanni ? host_.SettiHanni() : nullptr;
        if (hanni)
            ijikanriTotal = prepareRangeCosts(p_, k, *hanni);
        else
            estimateResultRow(p_, k);
    }
    if (host_.ShowHanRept)
        host_.ShowHanRept(k, ijikanriTotal);
}

void frmKekka::CmdGaisan_Click(int j)
{
    const int k = chosenRow();
    if (k < 0)
        return;
    // The summary reads the row as the redisplay leaves it; the run's cost
    // list stays as it is.
    const SkipDorEredScope skip(p_.AutoResults);
    {
        const ui::WaitCursor wait;
        showOnSection(k);
    }
    showResultRowCost(p_, k, j);
}

void frmKekka::CmdSettingAnchor_Click()
{
    const int k = chosenRow();
    if (k < 0)
        return;
    if (const auto refusal = settingAnchorRefusal(p_.AutoResults, k)) {
        showMessage(*refusal);
        return;
    }
    if (showMessage(settingAnchorQuestion()) != msg::vbYes)
        return;
    {
        const ui::WaitCursor wait;
        const SkipDorEredScope skip(p_.AutoResults);
        showOnSection(k);
        estimateResultRow(p_, k);
    }
    // The detailed calculation starts from the shown pattern, with the
    // design-force limit of the automatic design as its fixed design force.
    p_.gAncInf.IsFixTd = p_.gAncInf.IsTdLimit;
    p_.gAncInf.sngFixTd = p_.gAncInf.sngTdLimit;
    // The list and the section window close once this handler and the modal
    // loop that shows the list have returned: no window goes away inside its
    // own handler.
    if (host_.LeaveForAnchorSettings) {
        std::function<void()> leave = host_.LeaveForAnchorSettings;
        QMetaObject::invokeMethod(qApp, [leave] { leave(); }, Qt::QueuedConnection);
    }
    close();
}

void frmKekka::CmdAnchorReport_Click(int j)
{
    const int k = chosenRow();
    if (k < 0 || !host_.AnchorReport)
        return;
    // The row's pattern is calculated again in the anchor library by showing
    // it; the report dialog then reads that calculation.
    const SkipDorEredScope skip(p_.AutoResults);
    {
        const ui::WaitCursor wait;
        showOnSection(k);
    }
    host_.AnchorReport(k, j);
}

void frmKekka::CmdAncSuuryouList_Click()
{
    const int k = chosenRow();
    if (k < 0)
        return;
    if (host_.AncSuuryouList)
        host_.AncSuuryouList(k);
}

void frmKekka::VmFlatBtn1_Click() { frmKekkaOUT::ShowForm(this); }

void frmKekka::VmFlatBtn2_Click() { frmKekkaOUT2::ShowForm(this); }

void frmKekka::VmFlatBtnIjikanri_Click()
{
    // Our own page on maintenance, delivered with the program.
    ui::ShellOpenOrSay(QDir::cleanPath(manualFolder() + QStringLiteral("ijikanri.html")));
}

// --- busy state ---------------------------------------------------------------

void frmKekka::EnableCommands(bool enabled)
{
    for (QWidget* w : {Frame, static_cast<QWidget*>(CmdSettingAnchor), static_cast<QWidget*>(CmdClose)})
        w->setEnabled(enabled);
    // The quantity take-off is reached only where the program gives the way.
    CmdAncSuuryouList->setEnabled(enabled && bool(host_.AncSuuryouList));
}

void frmKekka::SetWaitState(int flag)
{
    const bool busy = flag == 0;
    list_->IsBusy = busy;
    EnableCommands(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void frmKekka::RunDocumentOutput(const std::function<bool()>& output)
{
    bool cancelled = false;
    {
        const KekkaBusyScope busy(*list_, [this](bool enabled) { EnableCommands(enabled); });
        const ui::WaitCursor wait;
        QPointer<ui::WaitWindow> waiting = new ui::WaitWindow(this, windowTitle());
        waiting->setAttribute(Qt::WA_DeleteOnClose);
        waiting->setMessage(QStringLiteral("文書を作成しています。"));
        objWaitForm_ = waiting;
        connect(waiting, &ui::WaitWindow::cancelled, this, [this] {
            QCoreApplication::processEvents();
            if (host_.CancelDocument)
                host_.CancelDocument();
        });
        // Closes the wait window however the output ends.
        struct WaitClose {
            frmKekka* form;
            QPointer<ui::WaitWindow>& w;
            ~WaitClose()
            {
                form->objWaitForm_ = nullptr;
                if (w)
                    w->CloseWait();
            }
        } closeWait{this, waiting};
        waiting->ShowWait(this);
        cancelled = output();
    }
    // After a cancel the list comes back to the front; a finished document
    // opens in the desktop's application by itself.
    if (cancelled) {
        raise();
        activateWindow();
    }
}

} // namespace tervan
