#include "testsupport/gridinput.h"

#include "testsupport/drivers.h"

#include "platform/grid/sheetinput.h"
#include "platform/grid/sheetmodel.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {
namespace {

QString thousandRows()
{
    QString text;
    for (int i = 0; i < 10000; ++i)
        text += QStringLiteral("%1\n").arg(i % 10);
    return text;
}

// The grid's ancestors brought to the front (the pages of tab widgets), so
// that the grid can take keys as a person's grid does.
void bringForward(ui::SheetView* grid)
{
    QWidget* child = grid;
    for (QWidget* w = grid->parentWidget(); w; child = w, w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            const int page = tabs->indexOf(child);
            if (page >= 0 && tabs->isTabEnabled(page))
                tabs->setCurrentIndex(page);
        }
    }
}

// True when the cell holds what its own check keeps of its text.
bool holdsAcceptedText(const grid::SheetModel& sheet, int col, int row)
{
    const QString t = sheet.text(col, row);
    const grid::CellInput again = sheet.acceptInput(col, row, t);
    return again.accepted && again.text == t;
}

} // namespace

QList<ui::SheetView*> gridsUnder(const QWidget* root)
{
    QList<ui::SheetView*> grids;
    if (auto* self = qobject_cast<ui::SheetView*>(const_cast<QWidget*>(root)))
        grids.append(self);
    for (ui::SheetView* g : root->findChildren<ui::SheetView*>())
        if (g->sheet())
            grids.append(g);
    return grids;
}

const QList<GridInputCase>& gridInputCases()
{
    static const QList<GridInputCase> cases = {
        {"letters", QStringLiteral("abc"), true},
        {"empty", QString(), true},
        {"minus one", QStringLiteral("-1"), true},
        {"zero", QStringLiteral("0"), true},
        {"beyond Double", QStringLiteral("1e400"), true},
        {"nan", QStringLiteral("nan"), true},
        {"inf", QStringLiteral("inf"), true},
        {"unset marker", QStringLiteral("-1e308"), true},
        {"full-width", QStringLiteral("１２０"), true},
        {"eight nines", QStringLiteral("99999999"), true},
        {"block", QStringLiteral("1\t2\n3\t4\n"), false},
        {"10 000 rows", thousandRows(), false},
    };
    return cases;
}

int checkGridInput(QWidget* root, msg::ScriptedResponder& boxes)
{
    // A form that opens a window of its own for an entry is answered by
    // closing it.
    int tried = 0;
    for (ui::SheetView* grid : gridsUnder(root)) {
        grid::SheetModel* sheet = grid->sheet();
        if (!grid->isEnabled())
            continue;
        bringForward(grid);
        for (int col = 1; col <= sheet->columnCount(); ++col) {
            int row = 1;
            while (row <= sheet->rowCount() && !sheet->cell(col, row).editable())
                ++row;
            if (row > sheet->rowCount() || sheet->isColumnHidden(col) || sheet->isRowHidden(row))
                continue;
            const grid::CellType type = sheet->cell(col, row).type;
            if (type == grid::CellType::Button || type == grid::CellType::Check)
                continue; // clicked, not typed
            ++tried;
            const QString where = grid->objectName() + QStringLiteral(" (%1, %2) ").arg(col).arg(row);
            const QString label = sheet->cellLabel(col, row);
            for (const GridInputCase& c : gridInputCases()) {
                for (int typed = 0; typed <= (c.typed ? 1 : 0); ++typed) {
                    const QString how = where + QString::fromLatin1(c.what) + (typed ? " typed" : " pasted");
                    if (!sheet || grid->sheet() != sheet)
                        return tried;
                    const QString before = sheet->text(col, row);
                    const grid::CellInput expected = sheet->acceptInput(col, row, c.text);
                    boxes.clear();
                    ModalAnswer closeAny([](QWidget* dialog) { dialog->close(); });
                    sheet->setActiveCell(col, row);
                    if (typed) {
                        grid->setFocus();
                        typeIntoActiveCell(grid, c.text);
                    } else {
                        QApplication::clipboard()->setText(c.text);
                        grid->setFocus();
                        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
                    }
                    QApplication::processEvents();
                    if (grid->sheet() != sheet)
                        return tried; // the form put another sheet in place
                    const QString after = sheet->text(col, row);
                    QString said;
                    for (const msg::Message& m : boxes.messages()) {
                        said += m.text + QLatin1Char('|');
                        EXPECT_FALSE(m.text.contains(QStringLiteral("実行時エラー"))) << how.toStdString() << ": "
                                                                                      << m.text.toStdString();
                    }
                    if (after != before) {
                        EXPECT_TRUE(holdsAcceptedText(*sheet, col, row))
                            << how.toStdString() << ": the cell holds \"" << after.toStdString() << "\"";
                    }
                    const bool oneCell = c.typed;
                    if (oneCell && !typed && !expected.accepted) {
                        EXPECT_EQ(after, before) << how.toStdString();
                        EXPECT_TRUE(said.contains(label)) << how.toStdString() << ": " << said.toStdString();
                    }
                    // A cleared cell may be filled again by its form (a
                    // default the form puts back), so only a value typed
                    // or pasted must stand as the cell took it.
                    if (oneCell && expected.accepted && after != before && !c.text.isEmpty()) {
                        EXPECT_EQ(after, expected.text) << how.toStdString();
                    }
                    if (c.text.count(QLatin1Char('\n')) > sheet->rowCount()) {
                        EXPECT_EQ(after, before) << how.toStdString();
                        EXPECT_TRUE(said.contains(label)) << how.toStdString() << ": " << said.toStdString();
                    }
                    // Put the cell back for the next case, as the program
                    // would fill it.
                    sheet->setText(col, row, before);
                }
            }
        }
    }
    return tried;
}

} // namespace testsupport
