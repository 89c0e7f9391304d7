#include "main/section/sectionzoom.h"

#include "main/section/drawtransform.h"

#include "common/vb/vbformat.h"

namespace tervan {

namespace section {

bool SectionZoom::CmdZoom_Click()
{
    if (ZoomCount >= MaxZoomSteps)
        return false;
    ZoomPending = true;
    return true;
}

ZoomView SectionZoom::ZoomAt(double x, double y, double w, double h)
{
    ZoomPending = false;
    ++ZoomCount;
    ZoomView v;
    v.Zoom = (ZoomCount + 1) * 100.0;
    const double s = v.Zoom / 100;
    // The surface spans 1.1 times the drawing size in both directions; its
    // margin is left out, so the place lands near, not exactly at, the middle.
    const double span = 1.1 * DrawSize;
    v.ScrollLeft = s * w * x / span - w / 2;
    v.ScrollTop = s * h * (1 - y / span) - h / 2;
    v.MousePointer = PointerDefault;
    return v;
}

ZoomView SectionZoom::Command29_Click()
{
    ZoomPending = false;
    ZoomCount = 0;
    return ZoomView{};
}

QString SectionZoom::zoomButtonPicture(bool focused) const
{
    if (!focused)
        return ZoomInPicture;
    return ZoomCount >= MaxZoomSteps ? QString() : ZoomInFocusPicture;
}

QString CursorLabelText(double x, double y)
{
    return QStringLiteral("( X , Y ) = ( ") + vb::Format(x, QStringLiteral("#####0.000")) + QStringLiteral(" , ")
        + vb::Format(y, QStringLiteral("#####0.000 ")) + QStringLiteral(")");
}

} // namespace section

} // namespace tervan
