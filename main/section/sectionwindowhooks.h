#pragma once
// What the section input (the coordinate and strata grids, main/forms/
// sectioninputtabs.h) asks of the section window it sits in: redrawing and
// marking on the drawing, the strata recognition, clearing the results and
// the settings of the automatic design, the buttons whose work belongs to
// other parts of the window, and writing the colour file.
//
// RecordingSectionHooks is the stand-in with no window: it records every call
// as one line of text ("ALL_Redraw", "DrawZahyouLine 3 255",
// "MarkPoint 1.5 -2") so that a test can read what happened in which order.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>

namespace tervan::section {

class SectionWindowHooks {
public:
    virtual ~SectionWindowHooks() = default;

    // The whole input picture again.
    virtual void ALL_Redraw() = 0;
    // One line in the colour (0xBBGGRR) over the picture.
    virtual void DrawZahyouLine(int kind, int32_t color) = 0;
    // The red circle around a section point.
    virtual void MarkPoint(double x, double y) = 0;
    // The slip surface / anchorage ground as generated from points and codes.
    virtual void DrawSuberimenCurve(int32_t color) = 0;
    virtual void DrawTeityakuCurve(int32_t color) = 0;
    // Recognises the strata and draws them; the number of strata found.
    virtual int Tisou_Ninshiki() = 0;

    // Clear all: the results of the last run, the slope-range settings, the
    // conditions of the automatic design and the single-circle values.
    virtual void ClearKekkaList() = 0;
    virtual void InitListRows() = 0;
    virtual void InitAutoCalcData() = 0;
    virtual void ResetRealArray() = 0;

    // Buttons of the tabs that other parts of the window serve: the single
    // slip circle, the coordinate tables (preview, document).
    virtual void CmdTanenko_Click() = 0;
    virtual void CmdZahyou_Click() = 0;
    virtual void CmdZahyouWord_Click() = 0;

    // Writes the soil-class colours to the colour file.
    virtual bool WriteAncColorIni(const std::array<int32_t, 11>& colors) = 0;
};

class RecordingSectionHooks : public SectionWindowHooks {
public:
    void ALL_Redraw() override { calls << QStringLiteral("ALL_Redraw"); }
    void DrawZahyouLine(int kind, int32_t color) override
    {
        calls << QStringLiteral("DrawZahyouLine %1 %2").arg(kind).arg(color);
    }
    void MarkPoint(double x, double y) override { calls << QStringLiteral("MarkPoint %1 %2").arg(x).arg(y); }
    void DrawSuberimenCurve(int32_t color) override { calls << QStringLiteral("DrawSuberimenCurve %1").arg(color); }
    void DrawTeityakuCurve(int32_t color) override { calls << QStringLiteral("DrawTeityakuCurve %1").arg(color); }
    int Tisou_Ninshiki() override
    {
        calls << QStringLiteral("Tisou_Ninshiki");
        return strataFound;
    }
    void ClearKekkaList() override { calls << QStringLiteral("ClearKekkaList"); }
    void InitListRows() override { calls << QStringLiteral("InitListRows"); }
    void InitAutoCalcData() override { calls << QStringLiteral("InitAutoCalcData"); }
    void ResetRealArray() override { calls << QStringLiteral("ResetRealArray"); }
    void CmdTanenko_Click() override { calls << QStringLiteral("CmdTanenko_Click"); }
    void CmdZahyou_Click() override { calls << QStringLiteral("CmdZahyou_Click"); }
    void CmdZahyouWord_Click() override { calls << QStringLiteral("CmdZahyouWord_Click"); }
    bool WriteAncColorIni(const std::array<int32_t, 11>& colors) override
    {
        written = colors;
        calls << QStringLiteral("WriteAncColorIni");
        return true;
    }

    QStringList take() { return std::exchange(calls, {}); }

    QStringList calls;
    int strataFound = 0;
    std::array<int32_t, 11> written{};
};

} // namespace tervan::section
