#pragma once
// The page view of every report preview: one recorded page at a zoom in
// percent, scrolled inside the view, with paging over a page count. Pages
// come from a source that composes page n on demand (a preview runs its
// report once per page shown) or from a fixed list. A click on the page
// emits clicked(). Sizes and scroll steps follow report/previewfit.h in
// twips, turned into pixels at the screen's resolution.

#include "platform/report/page.h"
#include "platform/report/previewfit.h"

#include <QAbstractScrollArea>
#include <QPixmap>
#include <functional>

namespace ui {

class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    using PageSource = std::function<::report::Page(int pageNo)>;

    explicit PageView(QWidget* parent = nullptr);

    // Pages 1..pageCount composed by source; shows page 1.
    void setSource(PageSource source, int pageCount);
    // A fixed list of pages; shows page 1.
    void setPages(const QList<::report::Page>& pages);
    // Shows page as it is (no source); count and current page unchanged.
    void showPage(const ::report::Page& page);

    int currentPage() const { return current_; }
    int pageCount() const { return count_; }
    // Shows page (held within 1..pageCount); composes it again when a source
    // is set.
    void setCurrentPage(int page);
    // Next / previous page; false when there is none.
    bool nextPage();
    bool previousPage();
    void refresh();

    int zoom() const { return zoom_; }
    // Sets the zoom (held within 1-400) and resets the scroll bars to 0.
    void setZoom(int percent);
    // The zoom that fits the page into the viewport.
    int fitZoom(::report::FitKind kind) const;
    const ::report::Page& page() const { return page_; }

    // Twips per device pixel of this view.
    double twipsPerPixel() const;

signals:
    void clicked();
    void pageChanged(int page);
    void zoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void resetScrollBars();
    // Whether the shown page lies on landscape paper; its size in twips at the
    // zoom (A4, turned for landscape) and in pixels.
    bool landscape() const;
    QSize pageTwips() const;
    QSize pagePixels() const;

    // The page drawn at the current zoom, so scrolling only copies it.
    QPixmap rendered_;

    PageSource source_;
    QList<::report::Page> pages_;
    ::report::Page page_;
    int current_ = 1;
    int count_ = 0;
    int zoom_ = 100;
};

} // namespace ui
