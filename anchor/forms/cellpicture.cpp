#include "anchor/forms/cellpicture.h"

#include "ui/twips.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace lumo {

namespace {

QColor colorOf(uint32_t bgr)
{
    // Colours are 0xBBGGRR.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The em of the font in pixels.
double emPixels(const QFont& f)
{
    return QFontInfo(f).pixelSize();
}

// Where the baseline lies below the top of a line one em high: the
// ideographic em box of the CJK faces reaches 0.12 em below the baseline.
constexpr double EmAscent = 0.88;

double px(double twips)
{
    return twips / ui::TwipsPerPixel;
}

Qt::PenStyle penStyle(int16_t drawStyle)
{
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Measures texts in a font and draws nothing.
class FontMeasure : public CellSurface {
public:
    explicit FontMeasure(const QFont& font) : font_(font) {}
    double TextWidth(const QString& text) const override
    {
        return QFontMetricsF(font_).horizontalAdvance(text) * ui::TwipsPerPixel;
    }
    double TextHeight(const QString&) const override { return emPixels(font_) * ui::TwipsPerPixel; }
    void Line(double, double, double, double, std::optional<uint32_t>, LineKind) override {}
    void Print(const QString&) override {}

private:
    QFont font_;
};

} // namespace

CellPicture::CellPicture(QWidget* parent) : QWidget(parent)
{
    BackColor = 0xFFFFFF;
    ForeColor = 0;
    const QColor back = palette().color(QPalette::Window);
    BackColor = uint32_t(back.red()) | (uint32_t(back.green()) << 8) | (uint32_t(back.blue()) << 16);
    ground_ = back;
}

double CellPicture::TextWidth(const QString& text) const
{
    return FontMeasure(font()).TextWidth(text);
}

// A text line is one em of the form font high, the height a fixed-pitch
// Japanese face gives its lines. The line height the font reports adds the
// face's own leading (nearly half an em for the CJK faces), which would
// spread the cell rows far beyond the places of the dialogs' controls.
double CellPicture::TextHeight(const QString& text) const
{
    return FontMeasure(font()).TextHeight(text);
}

void CellPicture::Line(double x1, double y1, double x2, double y2, std::optional<uint32_t> color, LineKind kind)
{
    Drawn d;
    d.kind = kind;
    QPen pen(colorOf(color.value_or(ForeColor)), std::max(1, int(DrawWidth)), penStyle(DrawStyle));
    pen.setCapStyle(Qt::FlatCap);
    d.pen = pen;
    d.fill = colorOf(color.value_or(ForeColor));
    d.line = QLineF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
    drawn_.push_back(d);
    update();
}

void CellPicture::Print(const QString& text)
{
    Drawn d;
    d.text = true;
    d.font = font();
    d.font.setBold(FontBold);
    d.pen = QPen(colorOf(ForeColor));
    d.at = QPointF(px(CurrentX), px(CurrentY) + EmAscent * emPixels(d.font));
    d.caption = text;
    drawn_.push_back(d);
    CurrentX += QFontMetricsF(d.font).horizontalAdvance(text) * ui::TwipsPerPixel;
    update();
}

void CellPicture::Cls()
{
    drawn_.clear();
    ground_ = colorOf(BackColor);
    update();
}

void CellPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ground_);
    for (const Drawn& d : drawn_) {
        if (d.text) {
            p.setFont(d.font);
            p.setPen(d.pen);
            p.drawText(d.at, d.caption);
            continue;
        }
        p.setPen(d.pen);
        switch (d.kind) {
        case LineKind::Line:
            p.drawLine(d.line);
            break;
        case LineKind::Box:
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(d.line.p1(), d.line.p2()).normalized());
            break;
        case LineKind::FilledBox:
            p.fillRect(QRectF(d.line.p1(), d.line.p2()).normalized(), d.fill);
            break;
        }
    }
}

void SetCellMetricsOf(const QWidget& form, int16_t lineSpace)
{
    FontMeasure measure(form.font());
    basDraw::SetCellMetrics(measure, lineSpace);
}

void CellPlacedControl::Move(int32_t left, int32_t top)
{
    widget_.move(ui::twipsToPixels(left), ui::twipsToPixels(top));
}

int32_t CellPlacedControl::Left() const { return int32_t(ui::pixelsToTwips(widget_.x())); }
int32_t CellPlacedControl::Top() const { return int32_t(ui::pixelsToTwips(widget_.y())); }
int32_t CellPlacedControl::Width() const { return int32_t(ui::pixelsToTwips(widget_.width())); }
int32_t CellPlacedControl::Height() const { return int32_t(ui::pixelsToTwips(widget_.height())); }

void placeTwips(QWidget& widget, int left, int top, int width, int height)
{
    widget.setGeometry(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width),
                       ui::twipsToPixels(height));
}

} // namespace lumo
