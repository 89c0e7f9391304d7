// The character-cell picture of the criteria dialogs keeps each line, box and
// text it is given as drawn, so the cut-off check plays it again without its
// clip: a box drawn past the picture's right edge (cut off on the screen)
// is found, the same box inside the picture is not.

#include "anchor/forms/cellpicture.h"

#include "testsupport/textfits.h"
#include "ui/fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace lumo;

TEST(CellPicture, ABoxDrawnPastItsEdgeIsFoundByTheCutOffCheck)
{
    for (const bool past : {true, false}) {
        SCOPED_TRACE(past);
        ui::installFontAliases();
        QWidget window;
        window.setObjectName(QStringLiteral("cdlgProbe"));
        window.setWindowTitle(QStringLiteral("表"));
        window.setFixedSize(400, 240);
        auto* picture = new CellPicture(&window);
        picture->setObjectName(QStringLiteral("picArea"));
        picture->setGeometry(10, 10, 300, 200);
        window.show();
        QApplication::processEvents();
        // Twips, 15 to a pixel: a box from (20, 20) to (360 or 280, 100)
        // pixels and a caption in it.
        picture->Line(300, 300, past ? 5400 : 4200, 1500, std::nullopt, CellSurface::LineKind::Box);
        picture->CurrentX = 600;
        picture->CurrentY = 600;
        picture->Print(QStringLiteral("土質"));
        QApplication::processEvents();
        const testsupport::TextFitResult result = testsupport::measureTextFits(&window);
        const QString all = result.findings.join(QLatin1Char('\n'));
        EXPECT_EQ(all.contains(QStringLiteral("picArea [lumo::CellPicture]: 描いた線や文字が枠の外まで出て")), past)
            << all.toStdString();
        EXPECT_TRUE(result.drawnChecked.contains(QStringLiteral("CellPicture")));
    }
}
