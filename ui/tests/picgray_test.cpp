/*
 * Checks that ui::SetPicGray lays the grey source over a picture when its flag is false and gives
 * the picture's own colour when it is true, by reading one pixel of a black pixmap.
 */
#include "ui/picgray.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(PicGray, GreyLaidOverAtAConstantOpacityAndPlainLeavesThePicture)
{
    QPixmap black(4, 4);
    black.fill(Qt::black);
    const QPixmap grey = ui::SetPicGray(black, ui::GreySource(), false);
    const QColor c = grey.toImage().pixelColor(2, 2);
    // 192 * 155 / 255 = 116.7 over black.
    EXPECT_NEAR(c.red(), 117, 1);
    // Equal channels: the overlay adds no tint.
    EXPECT_EQ(c.red(), c.green());
    EXPECT_EQ(c.red(), c.blue());
    // Greyed first, then plain: the picture itself again.
    EXPECT_EQ(ui::SetPicGray(black, ui::GreySource(), true).toImage().pixelColor(2, 2),
              QColor(Qt::black));
    EXPECT_EQ(ui::GreySource().size(), QSize(47, 22));
}
