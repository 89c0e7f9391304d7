/*
 * Computes the preview scale, page size and scroll ranges from the A4 portrait dimensions; the
 * functions work from their arguments alone and keep no state.
 */
#include "platform/report/previewfit.h"

#include "common/vb/vbnum.h"

#include <algorithm>

namespace report {

int fitScale(FitKind kind, double viewWidthTwips, double viewHeightTwips)
{
    // A view 5953 twips wide gives 5953 / 11906 * 100 = 50.
    const int width = vb::CInt(viewWidthTwips / A4WidthTwips * 100);
    const int height = vb::CInt(viewHeightTwips / A4HeightTwips * 100);
    switch (kind) {
    case FitKind::PageWidth:
        return width;
    case FitKind::PageHeight:
        return height;
    case FitKind::WholePage:
        break;
    }
    return std::clamp(std::min(width, height), 10, 200);
}

int pageWidthTwips(int scale)
{
    return vb::CLng(A4WidthTwips * static_cast<double>(scale) / 100);
}

int pageHeightTwips(int scale)
{
    return vb::CLng(A4HeightTwips * static_cast<double>(scale) / 100);
}

namespace {

ScrollRange steps(double pageTwips, double viewTwips, bool stepped)
{
    ScrollRange r;
    r.maximum = std::max(0, vb::CLng(pageTwips - viewTwips));
    if (stepped) {
        r.largeChange = std::max(1, vb::CLng(r.maximum / 10.0));
        r.smallChange = std::max(1, vb::CLng(r.maximum / 50.0));
    }
    return r;
}

} // namespace

ScrollRange horizontalScroll(double pageTwips, double viewTwips)
{
    // The first pass only finds the maximum, which decides whether the second works out steps: 49
    // keeps both at 1, 50 gives 5 and 1.
    const ScrollRange r = steps(pageTwips, viewTwips, false);
    return steps(pageTwips, viewTwips, r.maximum >= 50);
}

ScrollRange verticalScroll(double pageTwips, double viewTwips)
{
    // A maximum of 40 already gets a large step of 4 here, where the horizontal bar would keep 1.
    const ScrollRange r = steps(pageTwips, viewTwips, false);
    return steps(pageTwips, viewTwips, r.maximum != 0);
}

} // namespace report
