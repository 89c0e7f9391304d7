#pragma once
// The zoom of the section drawing and the texts around it: the zoom button
// puts the window in zoom mode, the next mouse-up on the drawing zooms one
// step (200 % after the first step, up to 700 % after the sixth) around the
// pointed place, "元のサイズに戻す" returns to the whole drawing. The zoom
// magnifies the surface only; the transform of the drawing stays.
//
// The pictures of the zoom buttons and the zoom cursor are files of the
// program's ZudoviRude folder; a button whose picture is missing shows its
// caption instead.

#include <QString>

#include <cstdint>

namespace tervan {

namespace section {

inline constexpr int16_t MaxZoomSteps = 6;

// Files of the ZudoviRude folder.
inline const QString ZoomFolder = QStringLiteral("ZudoviRude");
inline const QString ZoomCursorFile = QStringLiteral("Magnify.cur");
inline const QString ZoomInPicture = QStringLiteral("G+.gif");
inline const QString ZoomInFocusPicture = QStringLiteral("G+2.gif");
inline const QString ZoomOutPicture = QStringLiteral("G-.gif");
inline const QString ZoomOutPressedPicture = QStringLiteral("G-2.gif");
inline const QString ZoomInCaption = QStringLiteral("拡");
inline const QString ZoomOutCaption = QStringLiteral("縮");
// The hot spot of the zoom pointer: the middle of its lens.
inline constexpr int ZoomCursorHotX = 13;
inline constexpr int ZoomCursorHotY = 13;

// Mouse pointers of the drawing view.
inline constexpr int16_t PointerDefault = 0;
inline constexpr int16_t PointerCustom = 99;

struct ZoomView {
    double Zoom = 100;      // percent
    double ScrollLeft = 0;  // the view's own size units
    double ScrollTop = 0;
    int16_t MousePointer = PointerDefault;

    bool operator==(const ZoomView&) const = default;
};

struct SectionZoom {
    bool ZoomPending = false;
    int16_t ZoomCount = 0;

    // The zoom button: false (nothing happens) once six steps were taken;
    // otherwise zoom mode starts (the caller clears mouse input and shows the
    // zoom cursor, PointerCustom).
    bool CmdZoom_Click();
    // The mouse-up in zoom mode at (x, y) drawing units on a view of width w
    // and height h: one step more, centred near the pointed place; the
    // pointer returns to the default.
    ZoomView ZoomAt(double x, double y, double w, double h);
    // "元のサイズに戻す": zoom mode off, no steps, 100 %.
    ZoomView Command29_Click();

    // The zoom button's picture when it gets the focus (true) or loses it;
    // with the focus and six steps taken the picture stays as it is (empty).
    QString zoomButtonPicture(bool focused) const;
};

// The cursor-position label: "( X , Y ) = ( x , y )", three decimals each.
QString CursorLabelText(double x, double y);

} // namespace section

} // namespace tervan
