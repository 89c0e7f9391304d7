// The zoom rules of the cost print preview.

#include "cost/output/previewzoom.h"

#include <gtest/gtest.h>

namespace qost {

TEST(CostPreviewZoom, EntriesAndFits)
{
    const double a4w = 11906, a4h = 16838;
    const struct {
        int entry;
        double w, h;
        std::optional<int> zoom;
    } cases[] = {
        {0, 100, 100, 150}, {1, 100, 100, 100}, {2, 100, 100, 75}, {3, 100, 100, 50}, {4, 100, 100, 25},
        {5, a4w, a4h, 100},      // a viewer one page wide
        {5, 2 * a4w, a4h, 150},  // twice as wide: held at 150, not 200
        {5, 0.2 * a4w, a4h, 25}, // held at 25
        {6, a4w, 0.5 * a4h, 50}, // the whole page: the smaller ratio
        {6, 0.1 * a4w, 0.1 * a4h, 25},
        {6, 3 * a4w, 3 * a4h, 150},
        {-1, a4w, a4h, std::nullopt}, // nothing chosen: the zoom stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(preview::ZoomOfEntry(c.entry, c.w, c.h), c.zoom) << c.entry << " " << c.w << "x" << c.h;
}

} // namespace qost
