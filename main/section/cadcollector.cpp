/*
 * Collects a CAD drawing in memory, holding one open shape at a time until EntryShape moves it
 * into the entity list. Layers are kept in two places: a table of numbered definitions with
 * colours, and a plain list of names in order of first use. Selecting by number ends in SetLayer,
 * so both routes share one current layer name.
 */
#include "main/section/cadcollector.h"

#include <algorithm>

namespace tervan {

namespace section {

void CadCollector::NewDrawing()
{
    clear();
    setup_ = Setup{};
    scale_ = 100;
    useCentre_ = false;
    centre_ = {};
    centreOffset_ = {};
}

void CadCollector::SetUp(int16_t sheet, bool landscape, double margin, double scaleXPct, double scaleYPct)
{
    setup_ = Setup{sheet, landscape, margin, scaleXPct, scaleYPct};
}

void CadCollector::SetDrawingCentre(bool useCentre, double offsetX, double offsetY, double centreX, double centreY)
{
    useCentre_ = useCentre;
    centreOffset_ = {offsetX, offsetY};
    centre_ = {centreX, centreY};
}

void CadCollector::DefineLayer(int16_t number, const QString& displayName, const QString& name)
{
    for (Layer& l : layerTable_) {
        if (l.Number == number) {
            // A redefinition keeps the layer's colour; the new name joins layers_ once the layer
            // is selected.
            l.DisplayName = displayName;
            l.Name = name;
            return;
        }
    }
    layerTable_.push_back(Layer{number, displayName, name, colour_});
    if (std::find(layers_.begin(), layers_.end(), name) == layers_.end())
        layers_.push_back(name);
}

void CadCollector::SelectLayer(int16_t number)
{
    for (const Layer& l : layerTable_) {
        if (l.Number == number) {
            SetLayer(l.Name);
            lineType_ = 0;
            return;
        }
    }
}

void CadCollector::SelectColor(int16_t colour)
{
    colour_ = colour;
    // The match is by name, so two numbers defined with one name both change colour. Entities
    // already committed keep the colour they were stamped with.
    for (Layer& l : layerTable_)
        if (l.Name == layer_)
            l.Colour = colour;
}

void CadCollector::SetLayer(const QString& layer)
{
    layer_ = layer;
    if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end())
        layers_.push_back(layer);
}

void CadCollector::start(Kind kind)
{
    open_ = Entity{};
    open_->kind = kind;
}

void CadCollector::CreateLine()
{
    start(Kind::Polyline);
}

void CadCollector::CreateArc(double cx, double cy, double radius, double startAngle, double endAngle)
{
    start(Kind::Arc);
    open_->arc = {cx, cy, radius, startAngle, endAngle};
}

void CadCollector::CreateLeaderText(const QString& text, double a, double b, double c)
{
    start(Kind::LeaderText);
    open_->text = text;
    open_->textArgs = {a, b, c};
}

void CadCollector::CreateLinearDim(const std::array<double, 10>& values)
{
    start(Kind::LinearDim);
    open_->dimension = values;
}

void CadCollector::CreateText(const QString& text, double x, double y, double height, double width, double oblique,
                              double angle, int16_t placement)
{
    start(Kind::Text);
    open_->text = text;
    open_->textArgs = {height, width, oblique};
    open_->angle = angle;
    open_->placement = placement;
    // The position is the text's first point, so EntryShape can follow directly without AddPoint.
    open_->points.push_back({x, y});
}

void CadCollector::AddPoint(double x, double y)
{
    if (open_)
        open_->points.push_back({x, y});
}

void CadCollector::EntryShape()
{
    if (!open_)
        return;
    // Layer, line type and colour are read here, not at the Create call, so a change made while
    // the shape is open still applies to it.
    open_->layer = layer_;
    open_->lineType = lineType_;
    open_->colour = colour_;
    if (std::find(layers_.begin(), layers_.end(), layer_) == layers_.end())
        layers_.push_back(layer_);
    entities_.push_back(std::move(*open_));
    // A moved-from optional still counts as filled; without the reset a second EntryShape would
    // commit a hollow entity.
    open_.reset();
}

void CadCollector::clear()
{
    entities_.clear();
    layers_.clear();
    layerTable_.clear();
    colour_ = 7;
    open_.reset();
    layer_ = QStringLiteral("0");
    lineType_ = 0;
}

} // namespace section

} // namespace tervan
