#pragma once
// The drawings of the explanation windows, drawn by us as SVG and shown as
// pictures.

#include <QString>

class QLabel;

namespace qost {

enum class CostPicture {
    MachineMoves, // the boring machine moved up and down the anchor stages
    ScaffoldSize, // the scaffold width and its height to the anchor
};

// A label named name that shows the drawing.
QLabel* costPicture(const QString& name, CostPicture which);

} // namespace qost
