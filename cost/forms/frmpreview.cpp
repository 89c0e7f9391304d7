/*
 * Shows the pages of a report in a page view, with controls for paging, zoom and printing.
 * ShowForm loads the pages and the report kind and runs the window maximised and modal. After each
 * page change the page label and the two page buttons are set again from the view's own state. The
 * zoom follows the entry in the scale box: showing or activating the window returns it to the
 * whole page, and a resize works out the chosen entry anew.
 */
#include "cost/forms/frmpreview.h"

#include "cost/forms/amountoutput.h"
#include "cost/forms/formregistry.h"
#include "cost/output/previewzoom.h"

#include "ui/guard.h"
#include "ui/pageview.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qost {

frmPreview::frmPreview(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    auto* root = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    lblPage = new QLabel(QStringLiteral("page"), this);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setAlignment(Qt::AlignCenter);
    lblPage->setMinimumWidth(60);
    cmdPrev = new QPushButton(QStringLiteral("<< 前ページ"), this);
    cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    cmdNext = new QPushButton(QStringLiteral("次ページ >>"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cboScale = new QComboBox(this);
    cboScale->setObjectName(QStringLiteral("cboScale"));
    // The position of an entry is what ZoomOfEntry receives, so the order here has to agree with
    // that function and with kEntryWhole.
    cboScale->addItems({QStringLiteral("150%"), QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%"),
                        QStringLiteral("25%"), QStringLiteral("ページ幅を基準に"), QStringLiteral("ページ全体を表示")});
    // Nothing is chosen until showEvent selects the whole page.
    cboScale->setCurrentIndex(-1);
    cboScale->setMinimumWidth(140);
    cmdPrint = new QPushButton(QStringLiteral("印刷"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblPage, cmdPrev, cmdNext, cboScale, cmdPrint, cmdClose})
        bar->addWidget(w);
    bar->addStretch();
    root->addLayout(bar);
    JiveViewCtrl1 = new ui::PageView(this);
    JiveViewCtrl1->setObjectName(QStringLiteral("JiveViewCtrl1"));
    root->addWidget(JiveViewCtrl1, 1);

    connect(cmdNext, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onNext(); }); });
    connect(cmdPrev, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onPrev(); }); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onPrint(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
    connect(cboScale, &QComboBox::activated, this, [this](int) { ui::guard(this, [this] { ApplyZoomChoice(); }); });
    resize(780, 886);
}

void frmPreview::setPages(const QList<::report::Page>& pages)
{
    pages_ = pages;
    JiveViewCtrl1->setPages(pages_);
    // Needs the view to hold the new pages already, because the label and the buttons read the
    // page number and count from it.
    ShowPageState();
    EnablePageButtons();
}

void frmPreview::ShowForm(const QList<::report::Page>& pages, QWidget* owner, const QString& reportKind)
{
    frmPreview dlg(owner);
    dlg.setPages(pages);
    dlg.setReportKind(reportKind);
    dlg.setWindowState(Qt::WindowMaximized);
    ui::showModal(dlg, formRegistry());
}

void frmPreview::ShowPageState()
{
    lblPage->setText(QStringLiteral("P.%1/%2").arg(JiveViewCtrl1->currentPage()).arg(JiveViewCtrl1->pageCount()));
}

void frmPreview::EnablePageButtons()
{
    // Pages count from 1. With three pages, page 1 allows only next, page 2 both and page 3 only
    // previous; a single page disables both.
    cmdNext->setEnabled(JiveViewCtrl1->currentPage() < JiveViewCtrl1->pageCount());
    cmdPrev->setEnabled(JiveViewCtrl1->currentPage() != 1);
}

void frmPreview::ApplyZoomChoice()
{
    // The view's size is passed in twips: at 15 twips per pixel, a width of 800 px becomes 12000.
    const double tpp = JiveViewCtrl1->twipsPerPixel();
    const auto zoom = preview::ZoomOfEntry(cboScale->currentIndex(), JiveViewCtrl1->width() * tpp,
                                           JiveViewCtrl1->height() * tpp);
    // Without a zoom for the entry the view keeps the one it has and is only redrawn.
    if (zoom)
        JiveViewCtrl1->setZoom(*zoom);
    JiveViewCtrl1->refresh();
}

void frmPreview::chooseWholePage()
{
    cboScale->setCurrentIndex(preview::kEntryWhole);
    // Setting the index from code does not raise activated, so the zoom has to be applied here
    // explicitly.
    ApplyZoomChoice();
}

void frmPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guard(this, [this] { chooseWholePage(); });
}

void frmPreview::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event also comes when the window loses activation, which the second test filters out.
    // Coming back from another window therefore resets the zoom to the whole page.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ui::guard(this, [this] { chooseWholePage(); });
}

void frmPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Resizes before the window is visible are skipped, since showEvent chooses the zoom anyway.
    if (isVisible())
        ui::guard(this, [this] { ApplyZoomChoice(); });
}

void frmPreview::onNext()
{
    JiveViewCtrl1->nextPage();
    ShowPageState();
    EnablePageButtons();
}

void frmPreview::onPrev()
{
    JiveViewCtrl1->previousPage();
    ShowPageState();
    EnablePageButtons();
}

void frmPreview::onPrint()
{
    // Pages print at scale 100; the view's zoom comes back afterwards.
    const int zoom = JiveViewCtrl1->zoom();
    JiveViewCtrl1->setZoom(100);
    // Prints from the kept list of pages, so the page on display does not matter.
    printRecordedPages(pages_, this, reportKind_);
    JiveViewCtrl1->setZoom(zoom);
}

} // namespace qost
