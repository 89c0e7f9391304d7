// Every class of the program that draws itself is played again by the
// cut-off check without its clip, and the table-like views whose number
// columns it compared are counted. The crawl tests (app_textfits_test.cpp)
// save what the check did; this count runs after all of them under ctest
// (TV_WINDOW_CLASSES is set there, as for the window classes).

#include "main/tests/forms/drawncoverage.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace tervan::apptest;

namespace {

QString drawnSourceDir() { return qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral(".")); }

} // namespace

// The reading of the sources: the classes with a paint event of their own,
// those of the forms' source files too (local classes of a .cpp), none of a
// test folder.
TEST(DrawnWidgetClasses, AreReadFromTheSources)
{
    const QHash<QString, QString> drawn = scanDrawnWidgetClasses(drawnSourceDir());
    for (const char* name : {"CellPicture", "DrawingView", "PageView", "SheetHeader", "FlatButton", "frmHosokuDlg",
                             "WavyLabel", "InclinationPicture"})
        EXPECT_TRUE(drawn.contains(QLatin1String(name))) << name;
    EXPECT_FALSE(drawn.contains(QStringLiteral("SheetView")));
    EXPECT_FALSE(drawn.contains(QStringLiteral("frmMainMenu")));
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        EXPECT_FALSE(it.value().contains(QStringLiteral("/tests/"))) << it.key().toStdString();
}

TEST(WindowClassesOpened, EveryDrawnWidgetClassAndTableView)
{
    if (!qEnvironmentVariableIsSet("TV_WINDOW_CLASSES"))
        GTEST_SKIP() << "counted by ctest after the window crawl tests";
    const QHash<QString, QString> drawn = scanDrawnWidgetClasses(drawnSourceDir());
    ASSERT_FALSE(drawn.isEmpty());
    const WindowClassInventory inv = scanWindowClasses(drawnSourceDir());
    QSet<QString> seen;
    QHash<QString, int> skipped;
    QSet<QString> views;
    int grids = 0, others = 0, numberColumns = 0;
    for (const QString& line : savedDrawnCoverage()) {
        const QString kind = line.section(u'\t', 0, 0);
        const QString what = line.section(u'\t', 1);
        if (kind == QLatin1String("drawn"))
            seen.insert(what);
        else if (kind == QLatin1String("skipped"))
            ++skipped[what];
        else if (kind == QLatin1String("view")) {
            // window|grid or view|name [class]|number columns
            const QString view = what.section(u'|', 0, 2);
            if (views.contains(view))
                continue;
            views.insert(view);
            (what.section(u'|', 1, 1) == QLatin1String("grid") ? grids : others) += 1;
            numberColumns += what.section(u'|', 3, 3).toInt();
        }
    }
    const QSet<QString> checked = creditedDrawnClasses(inv, drawn, seen);
    std::printf("drawn widgets checked: %lld of %lld\n", (long long)checked.size(), (long long)drawn.size());
    for (auto it = skipped.cbegin(); it != skipped.cend(); ++it)
        std::printf("drawn widget not played again: %s\n", qPrintable(it.key()));
    std::printf("table views compared for number alignment: %lld (grids %d, toolkit tables and trees %d), "
                "number columns: %d\n",
                (long long)views.size(), grids, others, numberColumns);
    QStringList missing;
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        if (!checked.contains(it.key()))
            missing << QStringLiteral("drawn widget class played again by no crawl: %1 (%2)").arg(it.key(), it.value());
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " classes:\n" << missing.join(QLatin1Char('\n')).toStdString();
}
