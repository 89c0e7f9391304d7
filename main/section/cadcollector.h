#pragma once
// The CAD entity collector: while a CAD export runs, the section lines, the
// scaffolding outlines and the generated slip-surface and anchorage-ground
// lines are written here as entities on named layers. The file writers read
// the entities afterwards; the collector itself writes no file.
//
// Writing follows the shape-by-shape protocol the exports use: start a
// shape (CreateLine, CreateArc, CreateLeaderText, CreateLinearDim), add its
// points (AddPoint), then EntryShape commits it to the current layer with
// the current line type. A shape that is replaced before EntryShape is
// dropped; AddPoint or EntryShape with no shape started does nothing.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tervan {

namespace section {

class CadCollector {
public:
    enum class Kind { Polyline, Arc, LeaderText, LinearDim };

    struct Entity {
        Kind kind = Kind::Polyline;
        QString layer;
        int16_t lineType = 0;
        std::vector<std::array<double, 2>> points; // polyline vertices, leader points
        std::array<double, 5> arc{};               // centre X, centre Y, radius, start, end angle
        QString text;                              // leader text
        std::array<double, 3> textArgs{};          // the leader's three settings as given
        std::array<double, 10> dimension{};        // the dimension's ten values as given
    };

    // Makes layer the current one (created on first use).
    void SetLayer(const QString& layer);
    const QString& layer() const { return layer_; }
    void SetPropLineType(int16_t lineType) { lineType_ = lineType; }

    void CreateLine();
    void CreateArc(double cx, double cy, double radius, double startAngle, double endAngle);
    void CreateLeaderText(const QString& text, double a, double b, double c);
    void CreateLinearDim(const std::array<double, 10>& values);
    void AddPoint(double x, double y);
    void EntryShape();

    const std::vector<Entity>& entities() const { return entities_; }
    std::vector<QString> layers() const { return layers_; }
    void clear();

private:
    void start(Kind kind);

    QString layer_ = QStringLiteral("0");
    std::vector<QString> layers_;
    int16_t lineType_ = 0;
    std::optional<Entity> open_;
    std::vector<Entity> entities_;
};

} // namespace section

} // namespace tervan
