#pragma once
// The automatic design's view of the section window: the window's progress
// bar and "中断", its result panel and sheets, and its drawing.

#include "main/autodesign/autodesignview.h"

#include "platform/movie/mjpegaviwriter.h"

#include <QElapsedTimer>

#include <memory>

namespace tervan {

class coordinate_INPUT;

class SectionAutoView : public autodesign::AutoDesignView {
public:
    explicit SectionAutoView(coordinate_INPUT& window) : w_(window) {}

    void setProgressVisible(bool visible) override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressValue(int value) override;
    bool pollStop() override;

    void showNumber(autodesign::ResultBox box, double value, draw::Colour colour) override;
    void showRowLabels(const QString& syubetu, const QString& tendon) override;
    void setCounterCurrent(int current) override;
    void setCounterTotal(int total) override;
    grid::SheetModel& kekkaSheet() override;
    grid::SheetModel& summarySheet() override;

    void Draw_TikeiPolygon() override;
    int Tisou_Ninshiki() override;
    void drawLine(const section::typZAHYOU& p, const section::typZAHYOU& q, draw::Colour pen) override;
    void drawHeadLabel(const section::typZAHYOU& head, const QString& text, bool rightDown) override;
    void drawAshiba(const section::AshibaDrawing& drawing) override;
    double drawScale() const override;
    bool drawAshibaOn() const override;
    // The window's CAD export while one runs, so that the redrawn pattern
    // goes into its layer "anchor"; nullptr otherwise.
    section::CadCollector* cadCollector() override;

    // The movie: one 600 × 600 frame of the drawing per stored row.
    bool movieOpen(const QString& path) override;
    void movieCapture() override;
    QString movieFinish() override;

    void showMessage(const QString& text, int style, const QString& title) override;
    void showError(std::exception_ptr error) override;

    static constexpr int kMovieSide = 600;
    static constexpr int kMovieFps = 2;
    // The least time between two repaints of the drawing during a run.
    static constexpr int kRepaintMs = 30;

private:
    coordinate_INPUT& w_;
    std::unique_ptr<movie::MjpegAviWriter> movie_;
    QString movieError_; // why the movie could not be opened or written
    QElapsedTimer shown_; // since the drawing was last repainted in the run
    // The progress value the bar shows at the next repaint: a progress bar
    // repaints itself at once on every new value, so the run hands it the
    // value only when the drawing is repainted too.
    int progress_ = -1;
    void showProgress();
};

} // namespace tervan
