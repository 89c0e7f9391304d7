/*
 * Lays out a report through an installed function into the window's own ReportEngine, then pages,
 * zooms and prints the result. ShowForm calls setReport before Form_Load, because the loading
 * passes the stored values to the layout and the fit zoom depends on the orientation. NotShowForm
 * skips Form_Load and goes from the layout straight to PrintReport. The layout and the print sink
 * are static slots shared by all windows, and their setters return the previous function so that a
 * caller can put it back.
 */
#include "main/forms/frmpreview.h"

#include "main/report/printhelpers.h"
#include "main/report/printstate.h"
#include "ui/guard.h"
#include "ui/pageview.h"
#include "ui/reportprinter.h"
#include "ui/waitcursor.h"
#include "ui/documentsfolder.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace tervan {

namespace {

// Empty until setLayout has been called, so users of the slot test it first.
frmPreview::PreviewLayout& installedLayout()
{
    static frmPreview::PreviewLayout layout;
    return layout;
}

void printWithDialog(const QList<::report::Page>& pages, QWidget* owner)
{
    if (pages.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    // The owner is the preview window when the call comes from PrintReport; with another owner the
    // proposed name is empty.
    const auto* preview = qobject_cast<const frmPreview*>(owner);
    if (!ui::ExecReportPrintDialog(dialog, preview ? preview->reportName() : QString()))
        return;
    ui::printPages(pages, printer);
}

// Holds a callable from the first use on, which lets PrintReport call it without a test.
frmPreview::PrintSink& installedSink()
{
    static frmPreview::PrintSink sink = printWithDialog;
    return sink;
}

// The zoom entries of the list; 5 and 6 fit the page.
constexpr int ScalePercents[] = {150, 100, 75, 50, 25};
// The combo box entry is the index into ScalePercents, so that array and these two constants must
// keep the order of addItems in the constructor.
constexpr int FitWidthEntry = 5;
constexpr int FitPageEntry = 6;

// The page in tenths of a millimetre, turned into twips.
double tenthsToTwips(double x) { return x / 254.0 * 1440.0; }

} // namespace

frmPreview::PreviewLayout frmPreview::setLayout(PreviewLayout layout)
{
    return std::exchange(installedLayout(), std::move(layout));
}

frmPreview::PrintSink frmPreview::setPrintSink(PrintSink sink)
{
    // An empty function restores the default print dialog instead of leaving the slot empty.
    return std::exchange(installedSink(), sink ? std::move(sink) : PrintSink(printWithDialog));
}

frmPreview::frmPreview(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The window lives on the stack in ShowForm and NotShowForm, so it must not delete itself on
    // closing.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* box = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto button = [this, bar](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Keeps Enter from pressing one of the bar's buttons.
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    cmdPrev_ = button("cmdPrev", QStringLiteral("<< 前ページ"));
    cmdNext_ = button("cmdNext", QStringLiteral("次ページ >>"));
    cboScale_ = new QComboBox(this);
    cboScale_->setObjectName(QStringLiteral("cboScale"));
    cboScale_->addItems({QStringLiteral("150%"), QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%"),
                         QStringLiteral("25%"), QStringLiteral("ページ幅を基準に"),
                         QStringLiteral("ページ全体を表示")});
    bar->addWidget(cboScale_);
    cmdPrint_ = button("cmdPrint", QStringLiteral("印刷"));
    cmdClose_ = button("cmdClose", QStringLiteral("閉じる"));
    lblPage_ = new QLabel(QStringLiteral("page"), this);
    lblPage_->setObjectName(QStringLiteral("lblPage"));
    lblPage_->setMinimumWidth(90);
    bar->addSpacing(12);
    bar->addWidget(lblPage_);
    bar->addStretch();
    box->addLayout(bar);

    JiveViewCtrl1_ = new ui::PageView(this);
    JiveViewCtrl1_->setObjectName(QStringLiteral("JiveViewCtrl1"));
    box->addWidget(JiveViewCtrl1_, 1);

    connect(cmdPrev_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdPrev_Click(); }); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdNext_Click(); }); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdPrint_Click(); }); });
    connect(cmdClose_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { close(); }); });
    // activated comes only from a choice by the user, not from setCurrentIndex; Form_Load
    // therefore calls cboScale_Click itself.
    connect(cboScale_, &QComboBox::activated, this, [this] { ui::guard(this, [this] { cboScale_Click(); }); });
    resize(1000, 720);
}

// Also covers NotShowForm, where the window is never shown or closed and done() does not run.
frmPreview::~frmPreview() { preview::DeletePrintSetFile(Jvrpt1_); }

void frmPreview::setReport(int16_t orientation, int16_t kind, int16_t number, int16_t header)
{
    orientation_ = orientation;
    kind_ = kind;
    number_ = number;
    header_ = header;
}

void frmPreview::ShowForm(int16_t orientation, int16_t kind, int16_t number, int16_t header, QWidget* owner)
{
    frmPreview w(owner);
    w.setReport(orientation, kind, number, header);
    w.Form_Load();
    w.setWindowState(w.windowState() | Qt::WindowMaximized);
    w.exec();
}

void frmPreview::NotShowForm(int16_t kind, int16_t number, int16_t header, QWidget* owner)
{
    frmPreview w(owner);
    // The kind is also needed for reportName when printing. The orientation matters only for the
    // fit zoom, so 0 will do here.
    w.setReport(0, kind, number, header);
    {
        // The inner block ends the wait cursor before the print dialog can open.
        const ui::WaitCursor wait;
        if (installedLayout())
            installedLayout()(w.Jvrpt1_, kind, number, header, 100);
    }
    w.PrintReport();
}

void frmPreview::Form_Load()
{
    // Holds back cboScale_Click until the pages and the zoom entry are in place, also when it is
    // called by a resize.
    loading_ = true;
    // Stays 0 if the layout fails or none is installed; the steps after the guard still run and
    // leave a usable empty window.
    pageCount_ = 0;
    ui::guard(this, [this] {
        const ui::WaitCursor wait;
        if (installedLayout())
            pageCount_ = installedLayout()(Jvrpt1_, kind_, number_, header_, 100);
    });
    JiveViewCtrl1_->setPages(Jvrpt1_.pages());
    JiveViewCtrl1_->setCurrentPage(1);
    cboScale_->setCurrentIndex(FitPageEntry);
    loading_ = false;
    cboScale_Click();
    ShowPageNumber();
    UpdatePageButtons();
    cmdPrint_->setEnabled(!Jvrpt1_.pages().isEmpty());
}

// Compares the viewport in twips with a page of 308 x 220 mm for orientation 0, or 220 x 308 mm
// otherwise. Example for the upright page: a viewport 1000 pixels wide at 15 twips per pixel is
// 15000 twips against 12472, so mode 0 gives 120. With a height of 600 pixels, 9000 against 17461
// gives 51, and mode 2 takes the smaller value, 51.
int16_t frmPreview::GetFitScale(int16_t mode) const
{
    const double pageW = tenthsToTwips(orientation_ != 0 ? 2200 : 3080);
    const double pageH = tenthsToTwips(orientation_ != 0 ? 3080 : 2200);
    const double tpp = JiveViewCtrl1_->twipsPerPixel();
    const double viewW = JiveViewCtrl1_->viewport()->width() * tpp;
    const double viewH = JiveViewCtrl1_->viewport()->height() * tpp;
    int zoomW = 0;
    int zoomH = 0;
    if (mode == 0 || mode == 2)
        zoomW = int(100 * viewW / pageW);
    if (mode == 1 || mode == 2)
        zoomH = int(100 * viewH / pageH);
    const int zoom = mode == 0 ? zoomW : mode == 1 ? zoomH : std::min(zoomW, zoomH);
    return int16_t(std::clamp(zoom, 25, 150));
}

// Applies the chosen entry again, which makes it usable after a resize too; with no entry selected
// the zoom stays as it is.
void frmPreview::cboScale_Click()
{
    if (loading_)
        return;
    const int entry = cboScale_->currentIndex();
    if (entry >= 0 && entry < FitWidthEntry)
        JiveViewCtrl1_->setZoom(ScalePercents[entry]);
    else if (entry == FitWidthEntry)
        JiveViewCtrl1_->setZoom(GetFitScale(0));
    else if (entry == FitPageEntry)
        JiveViewCtrl1_->setZoom(GetFitScale(2));
    JiveViewCtrl1_->refresh();
}

void frmPreview::cmdNext_Click()
{
    JiveViewCtrl1_->nextPage();
    ShowPageNumber();
    UpdatePageButtons();
}

void frmPreview::cmdPrev_Click()
{
    JiveViewCtrl1_->previousPage();
    ShowPageNumber();
    UpdatePageButtons();
}

void frmPreview::cmdPrint_Click() { PrintReport(); }

QString frmPreview::reportName() const
{
    // The names the documents of the same reports are saved under.
    switch (kind_) {
    case preview::KindKaniHoukoku:
        return QStringLiteral("簡易報告書");
    case preview::KindSettiHanni:
        return QStringLiteral("設置範囲");
    case preview::KindSenteiJyouken:
        return QStringLiteral("アンカー選定条件");
    case preview::KindZahyou:
        return QStringLiteral("座標一覧表");
    case preview::KindKekkaList:
        return QStringLiteral("自動設計結果一覧表");
    case preview::KindSuuryouSheets:
        return QStringLiteral("数量計算書");
    case preview::KindSuuryouIchiran:
        return QStringLiteral("数量計算一覧表");
    default:
        return QString();
    }
}

void frmPreview::PrintReport()
{
    // The pages stay with the window: printing again prints them again.
    installedSink()(Jvrpt1_.pages(), this);
}

void frmPreview::ShowPageNumber()
{
    lblPage_->setText(QStringLiteral("P.%1/%2").arg(JiveViewCtrl1_->currentPage()).arg(pageCount_));
}

void frmPreview::UpdatePageButtons()
{
    // On the only page of a one-page report both buttons are disabled.
    cmdNext_->setEnabled(JiveViewCtrl1_->currentPage() < pageCount_);
    cmdPrev_->setEnabled(JiveViewCtrl1_->currentPage() != 1);
}

void frmPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The two fit entries depend on the viewport, so their zoom is worked out anew for each size.
    ui::guard(this, [this] { cboScale_Click(); });
}

void frmPreview::done(int result)
{
    // Closing a visible dialog leads through reject() to done(), so the clean-up runs whichever
    // way the user closes it.
    preview::DeletePrintSetFile(Jvrpt1_);
    QDialog::done(result);
}

} // namespace tervan
