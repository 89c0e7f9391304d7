/*
 * Turns a viewer's size into a zoom percentage for an A4 page, from a fixed list entry or by
 * fitting the page.
 */
#include "cost/output/previewzoom.h"

#include "common/vb/vbnum.h"

#include <algorithm>

namespace qost::preview {

int FitZoom(bool wholePage, double widthTwips, double heightTwips)
{
    // Twips = tenths of a millimetre × 1440 / 254.
    const int w = vb::CInt(100.0 * widthTwips / (2100.0 * 1440.0 / 254.0));
    // The A4 height is about 16838 twips, so a viewer 8419 twips high gives 50.
    const int h = vb::CInt(100.0 * heightTwips / (2970.0 * 1440.0 / 254.0));
    int z = w;
    if (wholePage)
        z = std::clamp(std::min(w, h), 10, 200);
    return std::clamp(z, 25, 150);
}

std::optional<int> ZoomOfEntry(int entry, double widthTwips, double heightTwips)
{
    static constexpr int fixed[] = {150, 100, 75, 50, 25};
    if (entry >= 0 && entry <= 4)
        return fixed[entry];
    if (entry == kEntryWidth)
        return FitZoom(false, widthTwips, heightTwips);
    if (entry == kEntryWhole)
        return FitZoom(true, widthTwips, heightTwips);
    return std::nullopt;
}

} // namespace qost::preview
