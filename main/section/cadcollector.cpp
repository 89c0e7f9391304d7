#include "main/section/cadcollector.h"

#include <algorithm>

namespace tervan {

namespace section {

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

void CadCollector::AddPoint(double x, double y)
{
    if (open_)
        open_->points.push_back({x, y});
}

void CadCollector::EntryShape()
{
    if (!open_)
        return;
    open_->layer = layer_;
    open_->lineType = lineType_;
    if (std::find(layers_.begin(), layers_.end(), layer_) == layers_.end())
        layers_.push_back(layer_);
    entities_.push_back(std::move(*open_));
    open_.reset();
}

void CadCollector::clear()
{
    entities_.clear();
    layers_.clear();
    open_.reset();
    layer_ = QStringLiteral("0");
    lineType_ = 0;
}

} // namespace section

} // namespace tervan
