#include "reaction/forms/frmpreview.h"

#include "reaction/report/previewzoom.h"

#include "common/vb/vberror.h"
#include "platform/report/enverror.h"
#include "platform/report/reportengine.h"
#include "ui/guard.h"
#include "ui/pageview.h"
#include "ui/reportprinter.h"
#include "ui/documentsfolder.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace kovo {

namespace {

// The print dialog with the report's page range; the chosen pages go to the
// printer. A printer that cannot be opened raises the printer error.
bool printWithDialog(const QList<::report::Page>& pages, QWidget* owner)
{
    if (pages.isEmpty())
        return true;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, int(pages.size()));
    // A print to a file is proposed under the title the report prints, as
    // its document is named.
    QString kind = ui::ReportTitleOf(pages);
    if (kind.isEmpty())
        kind = QStringLiteral("反力構造物の設計計算書");
    if (!ui::ExecReportPrintDialog(dialog, kind))
        return false;
    QList<::report::Page> chosen = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        const int from = std::max(1, printer.fromPage());
        const int to = std::min(int(pages.size()), printer.toPage() > 0 ? printer.toPage() : int(pages.size()));
        chosen = pages.mid(from - 1, std::max(0, to - from + 1));
    }
    // A print to a PDF file is written whole or not at all (and said when it
    // fails); opening the printer to try it would already empty that file.
    if (!ui::printsToPdfFile(printer)) {
        QPainter probe;
        if (!probe.begin(&printer))
            throw vb::VbError(482, QStringLiteral("プリンタを開けません。"));
        probe.end();
    }
    ui::printPages(chosen, printer);
    return true;
}

frmPreview::PrintSink& installedSink()
{
    static frmPreview::PrintSink sink = printWithDialog;
    return sink;
}

constexpr int ScalePercents[] = {150, 100, 75, 50, 25};
constexpr int FitWidthEntry = 5;
constexpr int FitPageEntry = 6;

} // namespace

frmPreview::PrintSink frmPreview::setPrintSink(PrintSink sink)
{
    return std::exchange(installedSink(), sink ? std::move(sink) : PrintSink(printWithDialog));
}

const frmPreview::PrintSink& frmPreview::printSink()
{
    return installedSink();
}

frmPreview::frmPreview(const QList<::report::Page>& pages, int32_t paperWidth, int32_t paperHeight, QWidget* owner)
    : QDialog(owner), pages_(pages), paperWidth_(paperWidth), paperHeight_(paperHeight)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    QFont small(QStringLiteral("ＭＳ Ｐゴシック"));
    small.setPointSize(9);
    auto button = [this, &small](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setFont(small);
        return b;
    };
    lblPage_ = new QLabel(QStringLiteral("page"), this);
    lblPage_->setObjectName(QStringLiteral("lblPage"));
    lblPage_->setAlignment(Qt::AlignCenter);
    cmdPrev_ = button("cmdPrev", QStringLiteral("<< 前ページ"));
    cmdNext_ = button("cmdNext", QStringLiteral("次ページ >>"));
    cboScale_ = new QComboBox(this);
    cboScale_->setObjectName(QStringLiteral("cboScale"));
    cboScale_->addItems({QStringLiteral("150%"), QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%"),
                         QStringLiteral("25%"), QStringLiteral("ページ幅を基準に"),
                         QStringLiteral("ページ全体を表示")});
    cmdPrint_ = button("cmdPrint", QStringLiteral("印刷"));
    cmdClose_ = button("cmdClose", QStringLiteral("閉じる"));
    cmdClose_->setFont(font());
    JiveViewCtrl1_ = new ui::PageView(this);
    JiveViewCtrl1_->setObjectName(QStringLiteral("JiveViewCtrl1"));

    connect(cmdPrev_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdPrev_Click(); }); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdNext_Click(); }); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdPrint_Click(); }); });
    connect(cmdClose_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { close(); }); });
    connect(cboScale_, &QComboBox::currentIndexChanged, this, [this] { ui::guard(this, [this] { cboScale_Click(); }); });

    // Design size 7785 × 8865 twips; the window opens maximised.
    const double tpp = JiveViewCtrl1_->twipsPerPixel();
    resize(int(7785 / tpp), int(8865 / tpp));
    JiveViewCtrl1_->setPages(pages_);
    JiveViewCtrl1_->setCurrentPage(1);
    placeControls();
    cboScale_->setCurrentIndex(FitPageEntry);
    cboScale_Click();
    ShowPageNumber();
    UpdatePageButtons();
}

int frmPreview::zoom() const
{
    return JiveViewCtrl1_->zoom();
}

void frmPreview::placeControls()
{
    const double tpp = JiveViewCtrl1_->twipsPerPixel();
    auto at = [tpp](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(int(left / tpp), int(top / tpp), int(width / tpp), int(height / tpp));
    };
    at(lblPage_, 90, 240, 735, 255);
    at(cmdPrev_, 870, 120, 1215, 375);
    at(cmdNext_, 2160, 120, 1215, 375);
    // Wide enough for its longest entry, ページ全体を表示, in the form's font.
    at(cboScale_, 3480, 195, 1890, 300);
    // A drop-down list is as tall as its font needs, centred on the row the
    // form gives it (300 twips cut the ink of ページ幅を基準に).
    if (const int tall = cboScale_->sizeHint().height(); tall > cboScale_->height())
        cboScale_->setGeometry(cboScale_->x(), cboScale_->y() - (tall - cboScale_->height()) / 2, cboScale_->width(), tall);
    at(cmdPrint_, 5400, 120, 975, 375);
    at(cmdClose_, 6480, 120, 975, 375);
    // A window smaller than the margins leaves the viewer at no size.
    const int32_t w = int32_t(width() * tpp);
    const int32_t h = int32_t(height() * tpp);
    at(JiveViewCtrl1_, 200, 700, preview::viewerWidth(w), preview::viewerHeight(h));
}

void frmPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeControls();
    cboScale_Click();
}

int frmPreview::GetFitScale(int mode) const
{
    const double tpp = JiveViewCtrl1_->twipsPerPixel();
    // The viewer's inner area, so a fitted page needs no scrolling.
    const QWidget* area = JiveViewCtrl1_->viewport();
    return preview::fittedZoom(mode, area->width() * tpp, area->height() * tpp, paperWidth_, paperHeight_,
                               JiveViewCtrl1_->zoom());
}

void frmPreview::cboScale_Click()
{
    const int entry = cboScale_->currentIndex();
    if (entry >= 0 && entry < FitWidthEntry)
        JiveViewCtrl1_->setZoom(ScalePercents[entry]);
    else if (entry == FitWidthEntry)
        JiveViewCtrl1_->setZoom(GetFitScale(0));
    else if (entry == FitPageEntry)
        JiveViewCtrl1_->setZoom(GetFitScale(2));
    else
        return;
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

void frmPreview::ShowPageNumber()
{
    lblPage_->setText(QStringLiteral("P.%1/%2").arg(JiveViewCtrl1_->currentPage()).arg(JiveViewCtrl1_->pageCount()));
    JiveViewCtrl1_->refresh();
}

void frmPreview::UpdatePageButtons()
{
    const int page = JiveViewCtrl1_->currentPage();
    cmdNext_->setEnabled(page < JiveViewCtrl1_->pageCount());
    cmdPrev_->setEnabled(page > 1);
}

void frmPreview::cmdPrint_Click()
{
    // Pages print at 100 % whatever the view shows; the view keeps its zoom.
    try {
        installedSink()(pages_, this);
    } catch (const vb::VbError& e) {
        ::report::ReportEngine none;
        ::report::ShowEnvError(e, none);
    }
}

} // namespace kovo
