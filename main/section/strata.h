#pragma once
// Strata recognition: the ground line and the strata lines closed into the
// strata (faces numbered ① onwards, see platform/shape), and the check the
// section flow makes before it leaves the coordinate input: at least one and
// at most twenty strata, each with a soil class.
//
// The window's part (clearing and drawing the picture, switching the input
// tab, the mouse-input box) goes through StrataView; its default does
// nothing, which is what the tests use. Messages go through msg::MsgBox.

#include "main/section/sectiondata.h"
#include "main/section/stblin.h"

#include <QString>

#include <cstdint>

namespace tervan {

namespace section {

// Input tabs of the section window.
inline constexpr int TabGround = 0;
inline constexpr int TabStrataLines = 1;
inline constexpr int TabSoil = 4;

inline constexpr int MaxStrata = 20;

class StrataView {
public:
    virtual ~StrataView() = default;
    virtual void clearDrawing() {}
    virtual void drawAxisGrid() {}
    virtual void setMouseInput(bool) {}
    virtual void showInputTab(int) {}
    // Strata 1..count from the StblIn results, in their soil colours.
    virtual void drawStrataPolygons(int) {}
    virtual void showSuberimen(int32_t) {}
    virtual void showTeityaku(int32_t) {}
    virtual void drawNorimenRanges() {}
};

class StrataRecognition {
public:
    // Strata of the last recognition, at most 20.
    int16_t TisouCount = 0;

    // Recognises the strata and redraws the section; returns the number of
    // strata built (not capped), 0 when there is no ground line.
    int16_t Tisou_Ninshiki(const SectionLines& lines, double bottom, const DrawUnits& units, StblIn& stbl,
                           StrataView& view);

    // Recognition plus the flow's checks: true only with 1 to 20 strata that
    // all have a soil class.
    bool Tisou_Check(const SectionLines& lines, double bottom, const DrawUnits& units, StblIn& stbl,
                     StrataView& view);
};

} // namespace section

} // namespace tervan
