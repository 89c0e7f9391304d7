/*
 * Computes the preview's viewer size and page zoom from plain numbers, without keeping any state.
 */
#include "reaction/report/previewzoom.h"

#include <algorithm>
#include <cmath>

namespace kovo::preview {

int32_t viewerWidth(int32_t windowWidth)
{
    return std::max<int32_t>(0, windowWidth - 700);
}

int32_t viewerHeight(int32_t windowHeight)
{
    return std::max<int32_t>(0, windowHeight - 1250);
}

int fittedZoom(int mode, double viewWidth, double viewHeight, double paperWidth, double paperHeight, int lastZoom)
{
    if (paperWidth <= 0 || paperHeight <= 0)
        return lastZoom;
    // nearbyint rounds halves to even in the default rounding mode.
    const double w = std::nearbyint(100 * viewWidth / paperWidth);
    const double h = std::nearbyint(100 * viewHeight / paperHeight);
    // Any mode other than 0 and 1 fits the whole page: a 9000 × 9000 viewer and 11906 × 16838
    // paper give 76 and 53, so 53.
    const double z = mode == 0 ? w : mode == 1 ? h : std::min(w, h);
    return int(std::clamp(z, 25.0, 150.0));
}

} // namespace kovo::preview
