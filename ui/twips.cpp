/*
 * Converts lengths by one fixed ratio, whatever the screen's real resolution.
 */
#include "ui/twips.h"

#include <cmath>

namespace ui {

int twipsToPixels(double twips)
{
    return int(std::lround(twips / TwipsPerPixel));
}

double pixelsToTwips(int pixels)
{
    return double(pixels) * TwipsPerPixel;
}

} // namespace ui
