#pragma once
// Form sizes and places are given in twips; the screen counts pixels. At
// 96 dpi a pixel is 15 twips.

namespace ui {

inline constexpr int TwipsPerPixel = 15;

// Rounded to the nearest pixel (halves away from zero).
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

} // namespace ui
