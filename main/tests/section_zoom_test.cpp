// Zoom steps of the section drawing and the cursor-position label.

#include "main/section/sectionzoom.h"

#include <gtest/gtest.h>

namespace {

using namespace tervan::section;

TEST(SectionZoom, SixStepsThenTheButtonIsRefused)
{
    SectionZoom z;
    EXPECT_EQ(z.zoomButtonPicture(true), ZoomInFocusPicture);
    for (int step = 1; step <= 6; ++step) {
        ASSERT_TRUE(z.CmdZoom_Click());
        EXPECT_TRUE(z.ZoomPending);
        const ZoomView v = z.ZoomAt(2750, 2750, 800, 600);
        EXPECT_FALSE(z.ZoomPending);
        EXPECT_EQ(v.Zoom, 100.0 * (step + 1));
        EXPECT_EQ(v.MousePointer, PointerDefault);
    }
    EXPECT_FALSE(z.CmdZoom_Click());
    EXPECT_FALSE(z.ZoomPending);
    EXPECT_EQ(z.zoomButtonPicture(true), QString());
    EXPECT_EQ(z.zoomButtonPicture(false), ZoomInPicture);

    EXPECT_EQ(z.Command29_Click(), ZoomView{});
    EXPECT_EQ(z.ZoomCount, 0);
    EXPECT_TRUE(z.CmdZoom_Click());
}

TEST(SectionZoom, ScrollsThePointedPlaceNearTheMiddle)
{
    SectionZoom z;
    z.CmdZoom_Click();
    // 200 %: the middle of the surface (2750, 2750) is scrolled to the middle.
    ZoomView v = z.ZoomAt(2750, 2750, 800, 600);
    EXPECT_DOUBLE_EQ(v.ScrollLeft, 400);
    EXPECT_DOUBLE_EQ(v.ScrollTop, 300);
    // 300 % at the top-left corner of the surface.
    z.CmdZoom_Click();
    v = z.ZoomAt(0, 5500, 800, 600);
    EXPECT_DOUBLE_EQ(v.ScrollLeft, -400);
    EXPECT_DOUBLE_EQ(v.ScrollTop, -300);
}

TEST(SectionZoom, CursorLabelHasThreeDecimalsAndABlankBeforeTheParenthesis)
{
    EXPECT_EQ(CursorLabelText(12.5, -3.25), QStringLiteral("( X , Y ) = ( 12.500 , -3.250 )"));
    EXPECT_EQ(CursorLabelText(0, 1234.5678), QStringLiteral("( X , Y ) = ( 0.000 , 1234.568 )"));
}

} // namespace
