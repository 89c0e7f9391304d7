/*
 * Checks how open forms are kept in a ui::FormRegistry while ui::showModal runs them, and what one
 * picking dialog hands back to its caller. A modal call blocks until its dialog ends, so whatever
 * should happen inside it is arranged beforehand, by a zero timer or a ModalAnswer, and runs from
 * the dialog's own event loop. After each call the tests look at the result and at what is left in
 * the registry.
 */
#include "ui/showform.h"

#include "ui/frmhosokusakukou.h"
#include "ui/sheetview.h"

#include "testsupport/drivers.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// outer's timer fires once its loop runs and opens inner in a nested loop; inner's timer then
// calls closeAll from the innermost level. inner must finish first, so that its showModal returns
// before outer's does.
TEST(FormRegistry, CloseAllEndsTheOpenFormsInnermostFirst)
{
    ui::FormRegistry registry;
    QWidget window; // a form that is not modal
    ui::FormRegistry::Membership windowMember(registry, &window);
    window.show();

    QDialog outer;
    QDialog inner;
    QStringList finished;
    QObject::connect(&outer, &QDialog::finished, [&] { finished << QStringLiteral("outer"); });
    QObject::connect(&inner, &QDialog::finished, [&] { finished << QStringLiteral("inner"); });
    int innerResult = -1;
    QTimer::singleShot(0, &outer, [&] {
        QTimer::singleShot(0, &inner, [&] {
            EXPECT_EQ(registry.forms(), (QList<QWidget*>{&window, &outer, &inner}));
            registry.closeAll();
        });
        innerResult = ui::showModal(inner, registry);
    });
    const int outerResult = ui::showModal(outer, registry);

    EXPECT_EQ(finished, (QStringList{QStringLiteral("inner"), QStringLiteral("outer")}));
    EXPECT_EQ(innerResult, QDialog::Rejected);
    EXPECT_EQ(outerResult, QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
    // windowMember is still alive here, so the plain window must have left the registry by being
    // closed, not by the end of its membership.
    EXPECT_EQ(registry.count(), 0);
}

// Two ways out are tried: a dialog that is accepted, and a window that is deleted without being
// closed, whose pointer must not stay behind.
TEST(FormRegistry, AFormLeavesWhenItClosesOrIsDeleted)
{
    ui::FormRegistry registry;
    QDialog dlg;
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_TRUE(registry.contains(&dlg));
        dlg.accept();
    });
    EXPECT_EQ(ui::showModal(dlg, registry), QDialog::Accepted);
    EXPECT_FALSE(registry.contains(&dlg));

    auto* window = new QWidget;
    registry.add(window);
    delete window;
    EXPECT_EQ(registry.count(), 0);
}

// The dialog's grid is left on the row to pick, then a button is clicked.
int showAndAnswer(int row, const char* button, int32_t& diameter)
{
    testsupport::ModalAnswer answer([&](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("削孔径について"));
        // Row 0 stands for no click at all, so the dialog answers with the row it made current
        // itself.
        if (row > 0)
            testsupport::clickCell(dlg, "SprdFai", 1, row);
        testsupport::click(dlg, QString::fromUtf8(button));
    });
    ui::FormRegistry registry;
    const int result = ui::frmHosokuSakukou::ShowForm(diameter, &registry);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(registry.count(), 0);
    return result;
}

// The result is -1 for OK and 0 for Cancel. OK on row 3, "φ135", gives 135. After Cancel d is
// still overwritten, with the 135 taken before and not the 165 of the clicked row 5, so a caller
// must look at the result before using the diameter.
TEST(frmHosokuSakukou, TakesTheDiameterOfThePickedRowOver)
{
    int32_t d = 0;
    EXPECT_EQ(showAndAnswer(3, "OKButton", d), -1);
    EXPECT_EQ(d, 135);
    d = 0;
    EXPECT_EQ(showAndAnswer(5, "CancelButton", d), 0);
    EXPECT_EQ(d, 135); // the kept diameter, unused after 0
    EXPECT_EQ(showAndAnswer(0, "OKButton", d), -1); // the first row is current
    EXPECT_EQ(d, 90);

    ui::frmHosokuSakukou dlg;
    auto* grid = dlg.findChild<ui::SheetView*>(QStringLiteral("SprdFai"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->sheet()->text(1, 0), QStringLiteral("削孔径 (mm)"));
    QStringList rows;
    for (int r = 1; r <= grid->sheet()->rowCount(); ++r)
        rows << grid->sheet()->text(1, r);
    EXPECT_EQ(rows, (QStringList{"φ90", "φ115", "φ135", "φ146", "φ165"}));
}

} // namespace
