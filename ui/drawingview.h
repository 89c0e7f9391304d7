#pragma once
// The view of a drawing: it owns a recording surface that the program draws
// on and shows it, repainting after every change.
//
// The drawing page is square, both sides 0.98 times the smaller side of the
// view (fitDrawPage, done again at every resize), centred in the view; the
// surface's coordinate system fills the page. Zoom is in percent (100 = the
// whole page); a zoomed page is moved by the scroll position (pixels of the
// view, the top-left corner of the visible part). Mouse buttons and moves
// arrive as signals in the surface's drawing units, with VB's button codes
// (1 left, 2 right, 4 middle) and shift state (1 Shift, 2 Ctrl, 4 Alt).
// The mouse pointer is 0 (the arrow) or 99 (the picture set as mouse icon).

#include "platform/draw/recordingsurface.h"

#include <QCursor>
#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace ui {

class DrawingView : public QWidget {
    Q_OBJECT
public:
    explicit DrawingView(QWidget* parent = nullptr);

    draw::RecordingSurface& surface() { return surface_; }
    const draw::RecordingSurface& surface() const { return surface_; }

    // The page: square, 0.98 times the smaller side of the view.
    void fitDrawPage();
    double pageSide() const { return pageSide_; }

    double zoom() const { return zoom_; }
    void setZoom(double percent);
    double scrollLeft() const { return scrollLeft_; }
    double scrollTop() const { return scrollTop_; }
    void setScroll(double left, double top);

    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    // The picture of the custom pointer, with its hot spot at hotSpot (the
    // middle of the picture when not given). A file that holds no picture
    // leaves the arrow; false then.
    bool setMouseIcon(const QString& path, const QPoint& hotSpot = QPoint(-1, -1));

    // Where the page is drawn in the view at the current zoom and scroll.
    QRectF pageRect() const;
    // A point of the view in drawing units, and back.
    QPointF toDrawing(const QPointF& viewPoint) const;
    QPointF fromDrawing(const QPointF& drawPoint) const;

signals:
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void emitMouse(QMouseEvent* event, void (DrawingView::*signal)(int, int, float, float), Qt::MouseButtons buttons);
    void applyCursor();

    draw::RecordingSurface surface_;
    double pageSide_ = 0;
    double zoom_ = 100;
    double scrollLeft_ = 0;
    double scrollTop_ = 0;
    int mousePointer_ = 0;
    QCursor icon_;
    bool hasIcon_ = false;
};

} // namespace ui
