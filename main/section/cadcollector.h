#pragma once
// The CAD entity collector: while a CAD export runs, the section lines, the
// scaffolding outlines and the generated slip-surface and anchorage-ground
// lines are written here as entities on named layers. The file writers read
// the entities afterwards; the collector itself writes no file.
//
// Writing follows the shape-by-shape protocol the exports use: start a
// shape (CreateLine, CreateArc, CreateLeaderText, CreateLinearDim), add its
// points (AddPoint), then EntryShape commits it to the current layer with
// the current line type and colour. A shape that is replaced before
// EntryShape is dropped; AddPoint or EntryShape with no shape started does
// nothing.
//
// A whole export also sets up the drawing first (NewDrawing, SetUp,
// SetScale, SetDrawingCentre) and defines its layers by number, each with a
// display name and a layer name (DefineLayer, SelectLayer). What the set-up
// values, the text arguments and the line-type and colour numbers mean in a
// file is the writer's; see dxfwriter.h.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tervan {

namespace section {

class CadCollector {
public:
    enum class Kind { Polyline, Arc, LeaderText, LinearDim, Text };

    // The sheet and its use, as SetUp gives them.
    struct Setup {
        int16_t Sheet = 1;       // sheet size code, 1 = A1
        bool Landscape = true;   // long side horizontal
        double Margin = 10;      // paper mm kept free on every side
        double ScaleXPct = 100;  // horizontal and vertical stretch, percent
        double ScaleYPct = 100;
    };
    struct Layer {
        int16_t Number = 0;
        QString DisplayName;
        QString Name;
        int16_t Colour = 7;
    };

    struct Entity {
        Kind kind = Kind::Polyline;
        QString layer;
        int16_t lineType = 0;
        std::vector<std::array<double, 2>> points; // polyline vertices, leader points
        std::array<double, 5> arc{};               // centre X, centre Y, radius, start, end angle
        QString text;                              // leader text
        std::array<double, 3> textArgs{};          // leader and text: height, width, oblique as given
        double angle = 0;                          // text: radians counter-clockwise
        int16_t placement = 0;                     // text: placement code
        int16_t colour = 7;                        // current colour at EntryShape
        std::array<double, 10> dimension{};        // the dimension's ten values as given
    };

    // A new, empty drawing: clear() and the set-up back to its defaults.
    void NewDrawing();
    void SetUp(int16_t sheet, bool landscape, double margin, double scaleXPct, double scaleYPct);
    void SetScale(int16_t denominator) { scale_ = denominator; }
    // The centre of the drawing on the sheet (section metres); useCentre
    // false keeps the sheet centred on the origin. The two offsets are paper
    // mm added to the centre.
    void SetDrawingCentre(bool useCentre, double offsetX, double offsetY, double centreX, double centreY);
    // Defines layer number (a second definition of a number renames it); it
    // takes the current colour.
    void DefineLayer(int16_t number, const QString& displayName, const QString& name);
    // Makes the defined layer current; the line type goes back to 0. An
    // undefined number does nothing.
    void SelectLayer(int16_t number);
    // The colour of the shapes that follow and of the current layer.
    void SelectColor(int16_t colour);

    // Makes layer the current one (created on first use).
    void SetLayer(const QString& layer);
    const QString& layer() const { return layer_; }
    void SetPropLineType(int16_t lineType) { lineType_ = lineType; }

    void CreateLine();
    void CreateArc(double cx, double cy, double radius, double startAngle, double endAngle);
    void CreateLeaderText(const QString& text, double a, double b, double c);
    void CreateLinearDim(const std::array<double, 10>& values);
    // A text at (x, y): height, width and oblique as for a leader, its angle
    // in radians and its placement code.
    void CreateText(const QString& text, double x, double y, double height, double width, double oblique,
                    double angle, int16_t placement);
    void AddPoint(double x, double y);
    void EntryShape();

    const std::vector<Entity>& entities() const { return entities_; }
    std::vector<QString> layers() const { return layers_; }
    const std::vector<Layer>& layerTable() const { return layerTable_; }
    const Setup& setup() const { return setup_; }
    int16_t scale() const { return scale_; }
    bool useCentre() const { return useCentre_; }
    std::array<double, 2> centre() const { return centre_; }
    std::array<double, 2> centreOffset() const { return centreOffset_; }
    int16_t colour() const { return colour_; }
    // Entities, layers and the current state; the set-up stays.
    void clear();

private:
    void start(Kind kind);

    Setup setup_;
    int16_t scale_ = 100;
    bool useCentre_ = false;
    std::array<double, 2> centre_{};
    std::array<double, 2> centreOffset_{};
    std::vector<Layer> layerTable_;
    int16_t colour_ = 7;
    QString layer_ = QStringLiteral("0");
    std::vector<QString> layers_;
    int16_t lineType_ = 0;
    std::optional<Entity> open_;
    std::vector<Entity> entities_;
};

} // namespace section

} // namespace tervan
