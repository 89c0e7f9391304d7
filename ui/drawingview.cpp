/*
 * Shows a recording surface as a square page in a widget and turns mouse events into signals in
 * drawing units. Changes to the surface, zoom, scroll or view size only schedule a repaint;
 * paintEvent then replays the recording into pageRect. The mouse path runs the other way through
 * toDrawing, which uses the same rectangle, so a click and the picture under it agree.
 */
#include "ui/drawingview.h"

#include "platform/draw/painterreplay.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ui {

DrawingView::DrawingView(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, Qt delivers moves only while a button is held, and mouseMove would never
    // report button code 0.
    setMouseTracking(true);
    surface_.setChangedHandler([this] { update(); });
    fitDrawPage();
}

void DrawingView::fitDrawPage()
{
    // A view of 600 by 400 gives a side of 392. Zoom is not part of this value; pageRect applies
    // it.
    pageSide_ = 0.98 * std::min(width(), height());
    update();
}

void DrawingView::setZoom(double percent)
{
    zoom_ = percent;
    update();
}

void DrawingView::setScroll(double left, double top)
{
    scrollLeft_ = left;
    scrollTop_ = top;
    update();
}

void DrawingView::setMousePointer(int pointer)
{
    mousePointer_ = pointer;
    applyCursor();
}

bool DrawingView::setMouseIcon(const QString& path, const QPoint& hotSpot)
{
    // The picture is read by its content, whatever the file's name says.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    // A failed read also switches off an icon loaded earlier, so pointer 99 falls back to the
    // arrow.
    hasIcon_ = !image.isNull();
    if (hasIcon_)
        icon_ = QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
    applyCursor();
    return hasIcon_;
}

// Both setters end here, so the pointer number and the icon may be set in either order.
void DrawingView::applyCursor()
{
    if (mousePointer_ == 99 && hasIcon_)
        setCursor(icon_);
    else
        setCursor(Qt::ArrowCursor);
}

QRectF DrawingView::pageRect() const
{
    // Each axis is decided on its own. In a 600 by 400 view at zoom 125 the side is 392 * 1.25 =
    // 490: left is centred at (600 - 490) / 2 = 55, while top follows the scroll position.
    const double side = pageSide_ * zoom_ / 100;
    // A page smaller than the view is centred; a larger one starts at the
    // view's corner and moves with the scroll position.
    const double left = side < width() ? (width() - side) / 2 : -scrollLeft_;
    const double top = side < height() ? (height() - side) / 2 : -scrollTop_;
    return QRectF(left, top, side, side);
}

QPointF DrawingView::toDrawing(const QPointF& p) const
{
    const QRectF page = pageRect();
    const draw::CoordinateSystem& c = surface_.coordinates();
    // A view without size or a zoom of 0 would divide by zero below; the corner of the coordinate
    // system is answered instead.
    if (page.width() <= 0)
        return QPointF(c.Left, c.Top);
    // With the page at left 104 and 392 wide, view x 300 is half way across; for Left -10 and
    // Width 20 that is drawing x 0.
    return QPointF(c.Left + (p.x() - page.left()) / page.width() * c.Width,
                   c.Top + (p.y() - page.top()) / page.height() * c.Height);
}

QPointF DrawingView::fromDrawing(const QPointF& d) const
{
    const QRectF page = pageRect();
    const draw::CoordinateSystem& c = surface_.coordinates();
    return QPointF(page.left() + (d.x() - c.Left) / c.Width * page.width(),
                   page.top() + (d.y() - c.Top) / c.Height * page.height());
}

void DrawingView::paintEvent(QPaintEvent*)
{
    surface_.changeShown();
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // Nothing is drawn outside the page (a far arc centre's radius line, say).
    painter.setClipRect(pageRect());
    draw::replay(surface_, painter, pageRect());
}

void DrawingView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The page side depends on the view's size, so it is computed anew; zoom and scroll position
    // stay as they were.
    fitDrawPage();
}

namespace {

// The codes are bits and add up: left and right held together give 3.
int buttonCode(Qt::MouseButtons b)
{
    int code = 0;
    if (b & Qt::LeftButton)
        code |= 1;
    if (b & Qt::RightButton)
        code |= 2;
    if (b & Qt::MiddleButton)
        code |= 4;
    return code;
}

int shiftCode(Qt::KeyboardModifiers m)
{
    int code = 0;
    if (m & Qt::ShiftModifier)
        code |= 1;
    if (m & Qt::ControlModifier)
        code |= 2;
    if (m & Qt::AltModifier)
        code |= 4;
    return code;
}

} // namespace

void DrawingView::emitMouse(QMouseEvent* event, void (DrawingView::*signal)(int, int, float, float), Qt::MouseButtons buttons)
{
    const QPointF d = toDrawing(event->position());
    emit(this->*signal)(buttonCode(buttons), shiftCode(event->modifiers()), float(d.x()), float(d.y()));
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    // Press and release report the one button that changed, whereas a move reports the buttons
    // held, possibly none or several. On release that button is already missing from buttons().
    emitMouse(event, &DrawingView::mouseDown, event->button());
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    emitMouse(event, &DrawingView::mouseMove, event->buttons());
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event)
{
    emitMouse(event, &DrawingView::mouseUp, event->button());
}

} // namespace ui
