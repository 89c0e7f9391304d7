/*
 * Previews the result list or the calculation report one page at a time and prints it. The scale
 * and the kind of report live in the shared entry state, the output mode and page counts in the
 * shared report state; the dialog itself keeps the current page, the last page, the chosen scale
 * entry and the scale to return to. Scale changes go through applyScale() and page changes through
 * drawPage(), which has the engine draw the page anew. Printing borrows the same engine and shared
 * state, then puts them back before the preview is redrawn.
 */
#include "anchor/forms/cdlgpreview.h"

#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/calcreport.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/text/basunicode.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "ui/guard.h"
#include "ui/pageview.h"
#include "ui/reportprinter.h"
#include "ui/waitcursor.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace lumo {

// The order is that of the first seven combo entries, so an index from 0 to 6 reads its percentage
// here. Entries 7 and 8 are page width and whole page, calculated by fit().
const int cdlgPreview::kScales[7] = {200, 150, 100, 75, 50, 25, 10};

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(S(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the scale box; it never pages or prints.
    b->setAutoDefault(false);
    return b;
}

} // namespace

cdlgPreview::cdlgPreview(QWidget* owner) : QDialog(owner), printer_(std::make_unique<ui::ReportPrinter>(this))
{
    setObjectName(QStringLiteral("cdlgPreview"));
    setWindowTitle(S("印刷プレビュー"));
    // The printer works on the same engine the preview draws with, so onPrint() only has to switch
    // the engine's device.
    printer_->attach(engine_);
    build();

    // Loading: page 1, the scale list, the page-width scale, the page count.
    EntryState& e = state().entry;
    ReportState& s = state().report;
    current_ = 1;
    // Needs picArea_, so build() has to come first. Page width is the starting scale; with choice_
    // at 8, the refit on showing the dialog then fits the whole page, unless the scale is exactly
    // 100.
    e.intScale = static_cast<int16_t>(fit(7));
    choice_ = 8;
    remembered_ = e.intScale;
    showScaleText();
    ui::guard(this, [&] {
        s.intListPages = basReport::CountPages(engine_, e.intPreviewKind);
        if (e.intPreviewKind == 1)
            s.intReportPages = s.intListPages; // the page count of what is shown
        // Kept at 1 or more, so a count of 0 still gives a valid page 1 with both page buttons
        // disabled.
        last_ = std::max<int>(1, e.intPreviewKind == 0 ? s.intListPages : s.intReportPages);
    });
    // Draws the first page, and needs current_, last_ and the scale to be set before.
    applyScale();
}

// Defaulted here, where ui::ReportPrinter is a complete type, as the unique_ptr needs in order to
// delete it.
cdlgPreview::~cdlgPreview() = default;

void cdlgPreview::ShowForm(QWidget* owner)
{
    cdlgPreview dialog(owner);
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}

void cdlgPreview::build()
{
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    cboScale_ = new QComboBox(this);
    cboScale_->setObjectName(QStringLiteral("cboScale"));
    cboScale_->setEditable(true);
    // A typed scale must not become a list entry: onScaleChosen() depends on the nine fixed
    // positions.
    cboScale_->setInsertPolicy(QComboBox::NoInsert);
    for (int scale : kScales)
        cboScale_->addItem(QString::number(scale) + u'%');
    cboScale_->addItem(S("ページ幅を基準に"));
    cboScale_->addItem(S("ページ全体を表示"));
    cboScale_->setMinimumWidth(180);
    cmdPre_ = button(this, "cmdPre", "<< 前ページ");
    cmdNext_ = button(this, "cmdNext", "次ページ >>");
    QPushButton* prt = button(this, "cmdPrt", "印刷");
    QPushButton* close = button(this, "cmdClose", "閉じる");
    lblPage_ = new QLabel(this);
    lblPage_->setObjectName(QStringLiteral("lblPage"));
    lblPage_->setMinimumWidth(80);
    bar->addWidget(cboScale_);
    bar->addWidget(cmdPre_);
    bar->addWidget(cmdNext_);
    bar->addWidget(prt);
    bar->addWidget(close);
    bar->addWidget(lblPage_);
    bar->addStretch();
    top->addLayout(bar);
    picArea_ = new ui::PageView(this);
    picArea_->setObjectName(QStringLiteral("picArea"));
    picArea_->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll1"));
    picArea_->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    top->addWidget(picArea_, 1);
    picArea_->installEventFilter(this);
    resize(900, 1000);

    connect(cboScale_, &QComboBox::activated, this, [this](int index) { ui::guard(this, [=, this] { onScaleChosen(index); }); });
    connect(cboScale_->lineEdit(), &QLineEdit::returnPressed, this, [this] { ui::guard(this, [this] { onScaleTyped(); }); });
    // Puts the valid scale back whenever editing ends. On Enter, returnPressed comes first, so an
    // accepted value is already in the state and is shown, while refused text or text left without
    // Enter is replaced by the old scale.
    connect(cboScale_->lineEdit(), &QLineEdit::editingFinished, this, [this] { showScaleText(); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            if (current_ < last_) {
                ++current_;
                drawPage();
            }
        });
    });
    connect(cmdPre_, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            if (current_ >= 2) {
                --current_;
                drawPage();
            }
        });
    });
    connect(prt, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onPrint(); }); });
    connect(close, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { accept(); }); });
    connect(picArea_, &ui::PageView::clicked, this, [this] { ui::guard(this, [this] { onPageClicked(); }); });
}

int cdlgPreview::fit(int choice) const
{
    return picArea_->fitZoom(choice == 7 ? report::FitKind::PageWidth : report::FitKind::WholePage);
}

void cdlgPreview::refit()
{
    const EntryState& e = state().entry;
    // Only a fitted scale follows the window size. At 100 the page may be enlarged by a click, and
    // a resize must not undo that; a viewport without a size gives nothing to fit to.
    if ((choice_ == 7 || choice_ == 8) && e.intScale != 100 && picArea_->viewport()->width() > 0 &&
        picArea_->viewport()->height() > 0)
        ui::guard(this, [this] { onScaleChosen(choice_); });
}

bool cdlgPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Only looks at the event: it is passed on, so the view still handles its own resize.
    if (watched == picArea_ && event->type() == QEvent::Resize)
        refit();
    return QDialog::eventFilter(watched, event);
}

void cdlgPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Forces the pending layout now, so that the viewport has its real size when refit() measures
    // it.
    if (QLayout* l = layout())
        l->activate();
    refit();
}

void cdlgPreview::applyScale()
{
    picArea_->setZoom(state().entry.intScale);
    drawPage();
}

void cdlgPreview::drawPage()
{
    const EntryState& e = state().entry;
    // The engine's scale and device must be set before the report is drawn. They are set on each
    // call because printing changes both.
    engine_.FormScale(e.intScale);
    engine_.OutDevice(report::DeviceWindow);
    cmdPre_->setEnabled(current_ > 1);
    cmdNext_->setEnabled(current_ < last_);
    // A local copy, so current_ stays as it is even if the report function changes its argument.
    int16_t page = static_cast<int16_t>(current_);
    state().report.intOutMode = basReport::OutPreview;
    if (e.intPreviewKind == 0)
        basReport::PrintResultList(engine_, page);
    else
        basReport::PrintCalcReport(engine_, page);
    // The page just drawn is the last one the engine holds. If it holds none, a blank page is
    // shown.
    picArea_->showPage(engine_.pages().isEmpty() ? report::Page{} : engine_.pages().constLast());
    lblPage_->setText(S("P.") + vb::Format(static_cast<int32_t>(current_), S("0")));
}

void cdlgPreview::showScaleText()
{
    cboScale_->setEditText(QString::number(state().entry.intScale) + u'%');
}

void cdlgPreview::onScaleChosen(int index)
{
    EntryState& e = state().entry;
    // Index 3, for example, gives 75 percent. An index outside 0 to 8 returns without changing
    // anything.
    if (index >= 0 && index <= 6)
        e.intScale = static_cast<int16_t>(kScales[index]);
    else if (index == 7 || index == 8)
        e.intScale = static_cast<int16_t>(fit(index));
    else
        return;
    applyScale();
    // A chosen scale is also the one a click on the page returns to from 100 percent.
    remembered_ = e.intScale;
    if (index == 7 || index == 8) {
        // Replaces the entry's wording in the box by the percentage it gave, then moves the focus
        // to the scroll bar so that the keys scroll the page.
        showScaleText();
        picArea_->verticalScrollBar()->setFocus();
    }
    choice_ = index;
}

void cdlgPreview::onScaleTyped()
{
    QString text = cboScale_->currentText();
    // Trailing spaces go first so that the percent sign is the last character: "120% " becomes
    // "120%" and then "120".
    while (text.endsWith(u' '))
        text.chop(1);
    if (basUnicode::AnsiRightB(text, 1) == QStringLiteral("%"))
        text = basUnicode::AnsiLeftB(text, basUnicode::AnsiLenB(text) - 1);
    QString message;
    // Accepts 10 to 200. Refused or blank text leaves the scale, choice_ and remembered_
    // unchanged.
    if (basAnchor::CheckInputRange(S("倍率"), text, 10, 200, 1, S("0"), message) != 0 || text.trimmed().isEmpty()) {
        cboScale_->setFocus();
        return;
    }
    // The number is formatted first and read back from that text, so the box and the stored scale
    // agree: "072" is shown as 72% and stored as 72.
    const QString shown = vb::Format(vb::Val(text), S("##0"));
    EntryState& e = state().entry;
    e.intScale = vb::CInt(vb::Val(shown));
    cboScale_->setEditText(shown + u'%');
    applyScale();
    // No list entry applies any more, so resizing the window leaves a typed scale alone.
    choice_ = -1;
    remembered_ = e.intScale;
}

// Switches between 100 percent and the remembered scale: with 64 remembered, one click gives 100
// and the next 64 again. remembered_ and choice_ are not touched, so a fitted scale follows the
// window again after the return. If 100 itself is remembered, there is nothing to switch to.
void cdlgPreview::onPageClicked()
{
    EntryState& e = state().entry;
    if (e.intScale == 100) {
        if (remembered_ == 100)
            return;
        e.intScale = static_cast<int16_t>(remembered_);
    } else {
        e.intScale = 100;
    }
    showScaleText();
    applyScale();
}

void cdlgPreview::onPrint()
{
    EntryState& e = state().entry;
    ReportState& s = state().report;
    // Mode and scale are shared state, so they are saved here and restored after printing.
    const int16_t keepMode = s.intOutMode;
    const int16_t keepScale = e.intScale;
    s.intOutMode = basReport::OutPrint;
    e.intScale = 100;
    engine_.OutDevice(report::DevicePrinter);
    engine_.FormScale(100);
    // A print to a file is proposed under the report's name, as its document is.
    printer_->setReportKind(e.intPreviewKind == 0 ? S("アンカーの設計計算一覧表") : S("アンカーの設計計算報告書"));
    {
        // The inner block ends the wait cursor as soon as the report is out, before the preview is
        // redrawn.
        const ui::WaitCursor wait;
        // Previewed pages count from 1; printing passes 0 in place of a page number to either
        // report function.
        int16_t page = 0;
        if (e.intPreviewKind == 0)
            basReport::PrintResultList(engine_, 0);
        else
            basReport::PrintCalcReport(engine_, page);
    }
    // The scale has to be back before drawPage(), which reads it from the shared state.
    e.intScale = keepScale;
    s.intOutMode = keepMode;
    engine_.OutDevice(report::DeviceWindow);
    engine_.FormScale(e.intScale);
    drawPage();
}

} // namespace lumo
