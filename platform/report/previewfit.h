#pragma once
// The sizes and scroll values of a page preview, in twips (1440 per inch):
// an A4 portrait page is 11906 × 16838 twips at 100 %.

#include <cstdint>

namespace report {

constexpr int A4WidthTwips = 11906;
constexpr int A4HeightTwips = 16838;

enum class FitKind { PageWidth = 0, PageHeight = 1, WholePage = 2 };

// The scale that fits the page into a viewport of width × height twips:
// width or height scale (each rounded to a whole number), or the smaller of
// the two held within 10-200 for the whole page.
int fitScale(FitKind kind, double viewWidthTwips, double viewHeightTwips);

// The page's size in twips at scale percent, rounded.
int pageWidthTwips(int scale);
int pageHeightTwips(int scale);

// A scroll bar's range after a reset: value 0, maximum = page − viewport (at
// least 0), large and small steps of a tenth and a fiftieth of the maximum
// (at least 1), or both 1 (horizontal: when the maximum is below 50;
// vertical: when it is 0).
struct ScrollRange {
    int value = 0;
    int maximum = 0;
    int largeChange = 1;
    int smallChange = 1;
};
ScrollRange horizontalScroll(double pageTwips, double viewTwips);
ScrollRange verticalScroll(double pageTwips, double viewTwips);

} // namespace report
