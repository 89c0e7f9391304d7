#pragma once
// The drawing-data object of the frame-drawing output. The main program owns
// one; the anchor library fills its anchor texts when a result is handed
// over, and the reaction-structure library's result forms fill the frame
// members before they draw the frame, copying the filled object back only
// when the drawing was made. Numbers travel as the texts the forms make of
// them, as the drawing reads them.

#include <QString>

#include <cstdint>

namespace pagino {

struct PaginoData {
    // --- anchor part (filled by the anchor hand-over and the main program)
    QString KouzaiText;   // material name
    QString TendonText;   // tendon name
    QString KeikakuText;  // inclination
    QString SakukouText;  // drilling diameter
    QString AncRyokuText; // design anchor force
    QString KoubaiText;   // slope gradient (empty from the anchor library)

    // --- frame part (filled by the result forms)
    QString HorizontalSpan;   // span of the horizontal beam, m; empty without spans
    QString VerticalSpan;     // span of the vertical beam, m; empty without spans
    QString BeamWidth;        // b, mm
    QString BeamHeight;       // h, mm
    QString EffectiveDepth;   // d, mm
    QString FrameMaterial;    // "コンクリート" or "吹付" + sprayed material
    QString ConcreteStrength; // "f'ck=" + value + "N/mm2"
    int16_t BarDiameter = 0;  // main bar diameter, mm
    QString BarName;          // main bar name, e.g. "D13"
    QString BarCount;         // bars on one side
    QString BarPitch;         // centre spacing of the bars, mm
    bool HasStirrup = false;
    int16_t StirrupDiameter = 0; // mm; 0 without stirrups
    QString StirrupName;
    QString StirrupPitch;     // mm; empty without stirrups or spacing
    QString SideCover;        // cover beside the outer bars, mm
    QString LapLength;        // lap length of the main bars, mm
    QString HoleDiameter;     // hole diameter of the anchor plate, mm

    // Takes over every member of src.
    void CopyFrom(const PaginoData& src) { *this = src; }

    bool operator==(const PaginoData&) const = default;
};

} // namespace pagino
