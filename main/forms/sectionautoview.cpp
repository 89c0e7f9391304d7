#include "main/forms/sectionautoview.h"

#include "main/autodesign/autoresultstore.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/sectionresultpanel.h"
#include "main/section/drawtransform.h"

#include "platform/msg/messagebox.h"
#include "reaction/tables/tableschema.h"
#include "ui/drawingview.h"
#include "ui/guard.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <utility>

#include <cmath>

namespace tervan {

using section::basDrawAshiba::DrawLine;

void SectionAutoView::setProgressVisible(bool visible)
{
    showProgress();
    w_.SetProgressBarVisible(visible);
    shown_.invalidate();
    // The end of the run: the drawing of the last pattern is shown even when
    // the last poll came too soon after the one before to repaint.
    if (!visible)
        w_.refresh();
}

void SectionAutoView::setProgressRange(int minimum, int maximum)
{
    showProgress();
    w_.ProgressBar1_->setRange(minimum, maximum);
}

void SectionAutoView::setProgressValue(int value)
{
    progress_ = value;
}

void SectionAutoView::showProgress()
{
    if (progress_ >= 0)
        w_.ProgressBar1_->setValue(std::exchange(progress_, -1));
}

// The stop button's handler runs while pending events are processed here.
// A pattern takes a millisecond or two and the screen cannot show them all:
// the drawing is repainted and the events run at most every kRepaintMs, which
// keeps "中断" as quick as a person notices.
bool SectionAutoView::pollStop()
{
    if (!shown_.isValid() || shown_.hasExpired(kRepaintMs)) {
        showProgress();
        w_.refresh();
        QCoreApplication::processEvents();
        shown_.start();
    }
    return w_.p_.AutoResults.CalcStopFlag == -1;
}

void SectionAutoView::showNumber(autodesign::ResultBox box, double value, draw::Colour colour)
{
    w_.panel_->showNumber(int(box), value, colour);
}

void SectionAutoView::showRowLabels(const QString& syubetu, const QString& tendon)
{
    w_.panel_->showRowTexts(syubetu, tendon);
}

void SectionAutoView::setCounterCurrent(int current)
{
    w_.panel_->setCounter(current, w_.panel_->counterTotal());
}

void SectionAutoView::setCounterTotal(int total)
{
    w_.panel_->setCounter(w_.panel_->counterCurrent(), total);
}

grid::SheetModel& SectionAutoView::kekkaSheet()
{
    return w_.panel_->kekkaList();
}

grid::SheetModel& SectionAutoView::summarySheet()
{
    return w_.panel_->summary();
}

void SectionAutoView::Draw_TikeiPolygon()
{
    w_.drawing_->Draw_TikeiPolygon();
    w_.refresh();
}

int SectionAutoView::Tisou_Ninshiki()
{
    const int count = w_.Tisou_Ninshiki();
    // The layout casts the anchors against the slip surface and anchorage
    // ground as the shape reader builds them from the points and codes; the
    // window's drawing makes its own curves, so the segments are made here.
    w_.stbl_.MakeSlidePieces(w_.p_.Section.Lines);
    return count;
}

void SectionAutoView::drawLine(const section::typZAHYOU& p, const section::typZAHYOU& q, draw::Colour pen)
{
    draw::DrawSurface& s = w_.vsDraw1_->surface();
    s.setPenColor(pen);
    s.setPenStyle(draw::PenSolid);
    s.setPenWidth(1);
    DrawLine(s, w_.t_, p.X, p.Y, q.X, q.Y, w_.t_.DrawScale);
}

// The number beside a head: dy = f × (H / 11130 × 0.98 × 200) / 100 and
// |dx| = f × (W / 11805 × 0.98 × 100 × d) / 100 with f the drawing's font
// size, W and H the drawing area in drawing units and d the digits; dx
// points away from the slope.
void SectionAutoView::drawHeadLabel(const section::typZAHYOU& head, const QString& text, bool rightDown)
{
    draw::DrawSurface& s = w_.vsDraw1_->surface();
    const double f = w_.vsDraw1_->font().pointSizeF();
    const double width = std::abs(s.coordinates().Width);
    const double height = std::abs(s.coordinates().Height);
    const double digits = double(text.trimmed().size());
    const double dy = f * (height / 11130 * 0.98 * 200) / 100;
    const double dx = f * (width / 11805 * 0.98 * 100 * digits) / 100;
    s.setTextColor(draw::Black);
    section::basDrawAshiba::DrawTextOffset(s, w_.t_, head.X, head.Y, rightDown ? dx : -dx, dy, text,
                                           draw::AlignCentre, w_.t_.DrawScale);
}

void SectionAutoView::drawAshiba(const section::AshibaDrawing& drawing)
{
    draw::DrawSurface& s = w_.vsDraw1_->surface();
    s.setPenColor(section::AshibaPenColor);
    s.setPenStyle(draw::PenSolid);
    s.setPenWidth(1);
    for (const section::SegRec& l : drawing.Lines)
        DrawLine(s, w_.t_, l.X1, l.Y1, l.X2, l.Y2, w_.t_.DrawScale);
}

double SectionAutoView::drawScale() const
{
    return w_.t_.DrawScale;
}

bool SectionAutoView::drawAshibaOn() const
{
    return w_.DrawAshibaOn();
}

section::CadCollector* SectionAutoView::cadCollector()
{
    return w_.cadExport().output();
}

void SectionAutoView::showMessage(const QString& text, int style, const QString& title)
{
    msg::MsgBox(text, style, title);
}

void SectionAutoView::showError(std::exception_ptr error)
{
    // A table file the reaction-structure library refused (a product table
    // the automatic choice read) is named with its row, column and range, in
    // the library's own words; any other error as every slot shows it.
    try {
        std::rethrow_exception(error);
    } catch (const kovo::basKikaku::StoredValueError& e) {
        msg::MsgBox(e.text(), msg::vbCritical | msg::vbOKOnly, w_.window()->windowTitle());
    } catch (...) {
        ui::guard(&w_, [error] { std::rethrow_exception(error); });
    }
}

bool SectionAutoView::movieOpen(const QString& path)
{
    movie_ = std::make_unique<movie::MjpegAviWriter>();
    movieError_.clear();
    if (movie_->open(path, kMovieSide, kMovieSide, kMovieFps))
        return true;
    movieError_ = movie_->errorString();
    movie_.reset();
    return false;
}

void SectionAutoView::movieCapture()
{
    if (!movie_)
        return;
    QCoreApplication::processEvents();
    if (!movie_->addFrame(w_.vsDraw1_->grab().toImage())) {
        movieError_ = movie_->errorString();
        movie_.reset();
    }
}

QString SectionAutoView::movieFinish()
{
    if (movie_ && !movie_->finish())
        movieError_ = movie_->errorString();
    movie_.reset();
    return std::exchange(movieError_, QString());
}

} // namespace tervan
