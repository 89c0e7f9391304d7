#pragma once
// What the automatic design shows while it runs and when it shows a stored
// row again: the progress bar with its stop button, the result panel of the
// section window, its two result sheets, the anchors drawn over the section,
// the frames of the movie, and the two messages the run may give.
//
// The default does nothing and never stops, so the engine runs headless; the
// section window implements it over its own controls. Points are section
// coordinates (m); the view converts them to its drawing units.

#include "main/section/cadcollector.h"
#include "main/section/scaffolding.h"
#include "main/section/sectiondata.h"

#include "platform/draw/drawsurface.h"
#include "platform/grid/sheetmodel.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <memory>

namespace tervan::autodesign {

// The number boxes of the result panel.
enum class ResultBox {
    Kankaku,     // "水平間隔"
    TateKankaku, // "縦間隔"
    Dansuu,      // "施工段数"
    Keikaku,     // "ｱﾝｶｰ傾角"
    DesignForce, // "設計ｱﾝｶｰ力"
    BodyLength,  // "ｱﾝｶｰ体長"
};

class AutoDesignView {
public:
    AutoDesignView();
    virtual ~AutoDesignView();

    // Progress bar and stop button "中断".
    virtual void setProgressVisible(bool) {}
    virtual void setProgressRange(int, int) {}
    virtual void setProgressValue(int) {}
    // Once per pattern: lets pending window events run; true when the user
    // confirmed the stop in the meantime.
    virtual bool pollStop() { return false; }

    // Result panel.
    virtual void showNumber(ResultBox, double, draw::Colour = draw::Black) {}
    virtual void showRowLabels(const QString& /*syubetu*/, const QString& /*tendon*/) {}
    virtual void setCounterCurrent(int) {}
    virtual void setCounterTotal(int) {}

    // The per-row sheet "SpdKekkaList" and the summary sheet "vaSpread2".
    virtual grid::SheetModel& kekkaSheet() { return *kekkaSheet_; }
    virtual grid::SheetModel& summarySheet() { return *summarySheet_; }

    // Drawing over the section.
    virtual void Draw_TikeiPolygon() {}
    // Builds the strata polygons of the section; returns their count.
    virtual int Tisou_Ninshiki() { return 0; }
    virtual void drawLine(const section::typZAHYOU&, const section::typZAHYOU&, draw::Colour /*pen*/) {}
    // A head number beside an anchor head, shifted away from the slope.
    virtual void drawHeadLabel(const section::typZAHYOU& /*head*/, const QString& /*text*/, bool /*rightDown*/) {}
    // The scaffolding outlines of a pattern.
    virtual void drawAshiba(const section::AshibaDrawing&) {}
    virtual double drawScale() const { return 1; }
    // The scaffolding button "足場の描画を行う".
    virtual bool drawAshibaOn() const { return false; }
    // The collector while the section is exported to CAD, else nullptr.
    virtual section::CadCollector* cadCollector() { return nullptr; }

    // Movie of the run: opened once, one frame per stored row, finished once
    // (also when it did not open). movieFinish returns the reason the file
    // could not be written, empty when it was.
    virtual bool movieOpen(const QString& /*path*/) { return false; }
    virtual void movieCapture() {}
    virtual QString movieFinish() { return {}; }

    // A message box (text, msg style, title).
    virtual void showMessage(const QString& /*text*/, int /*style*/, const QString& /*title*/) {}
    // The library error that ended a run (a VB run-time or database error).
    virtual void showError(std::exception_ptr) {}

private:
    std::unique_ptr<grid::SheetModel> kekkaSheet_;
    std::unique_ptr<grid::SheetModel> summarySheet_;
};

} // namespace tervan::autodesign
