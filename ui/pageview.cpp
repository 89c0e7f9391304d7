#include "ui/pageview.h"

namespace ui {
PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {}
void PageView::setSource(PageSource source, int pageCount) { source_ = std::move(source); count_ = pageCount; }
void PageView::setPages(const QList<report::Page>& pages) { pages_ = pages; count_ = pages.size(); }
void PageView::showPage(const report::Page& page) { page_ = page; }
void PageView::setCurrentPage(int page) { current_ = page; }
bool PageView::nextPage() { return false; }
bool PageView::previousPage() { return false; }
void PageView::refresh() {}
void PageView::setZoom(int percent) { zoom_ = percent; }
int PageView::fitZoom(report::FitKind) const { return 100; }
double PageView::twipsPerPixel() const { return 15; }
void PageView::paintEvent(QPaintEvent*) {}
void PageView::resizeEvent(QResizeEvent*) {}
void PageView::mouseReleaseEvent(QMouseEvent*) {}
void PageView::scrollContentsBy(int, int) {}
void PageView::resetScrollBars() {}
QSize PageView::pagePixels() const { return {}; }
} // namespace ui
