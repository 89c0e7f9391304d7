#pragma once
// A picture box that keeps what is drawn on it: the surface of the character
// cell drawing on the criteria dialogs. Drawing goes into a kept image in the
// surface's units (twips, 15 to a pixel) and the widget shows that image; the
// widget's font sets the cell size. Children (grids, labels, entry boxes)
// sit on it as on the original picture boxes.

#include "anchor/criteria/celldraw.h"

#include <QImage>
#include <QWidget>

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
    void resizeEvent(QResizeEvent* event) override;

private:
    // The kept image follows the widget's size, keeping what is drawn.
    void ensureImage();

    QImage image_;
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
