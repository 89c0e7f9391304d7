#pragma once
// A picture box that keeps what is drawn on it: the surface of the character
// cell drawing on the criteria dialogs. Each line, box and text drawn (in the
// surface's units, twips, 15 to a pixel) is kept as it was drawn, with its
// pen, colour and font, and the widget draws them again over the ground of
// the last Cls whenever it paints, so a figure keeps its lines whole however
// large it is and a line drawn past the box is only cut where the box ends
// on the screen. The widget's font sets the cell size. Children (grids,
// labels, entry boxes) sit on it as on the original picture boxes.

#include "anchor/criteria/celldraw.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <QWidget>

#include <vector>

namespace lumo {

class CellPicture : public QWidget, public CellSurface {
    Q_OBJECT
public:
    explicit CellPicture(QWidget* parent = nullptr);

    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void Line(double x1, double y1, double x2, double y2, std::optional<uint32_t> color, LineKind kind) override;
    void Print(const QString& text) override;

    // Wipes the drawing in the back colour.
    void Cls();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // One thing drawn, in pixels of the widget.
    struct Drawn {
        CellSurface::LineKind kind = CellSurface::LineKind::Line;
        bool text = false;
        QLineF line;
        QPen pen;
        QColor fill;
        QPointF at;
        QFont font;
        QString caption;
    };

    QColor ground_;
    std::vector<Drawn> drawn_;
};

// A widget placed by cells through basDraw::MoveToCell, in twips of its parent.
class CellPlacedControl : public CellControl {
public:
    explicit CellPlacedControl(QWidget& widget) : widget_(widget) {}
    void Move(int32_t left, int32_t top) override;
    int32_t Left() const override;
    int32_t Top() const override;
    int32_t Width() const override;
    int32_t Height() const override;

private:
    QWidget& widget_;
};

// Sets the cell size from a form that draws nothing itself: its font as a
// kept picture with that font would measure it.
void SetCellMetricsOf(const QWidget& form, int16_t lineSpace);

// Places a widget at a rectangle given in twips.
void placeTwips(QWidget& widget, int left, int top, int width, int height);

} // namespace lumo
