// Every window class of the program is opened by the window crawl. The crawl
// tests (app_textfits_test.cpp) save the classes they saw opened; this check
// runs after all of them under ctest (TV_WINDOW_CLASSES is set there), counts
// their union against the window classes read from the sources and names
// each class no crawl opened. A base class counts as opened when a class
// deriving from it was.

#include "main/tests/forms/windowclasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace tervan::apptest;

namespace {

QString windowSourceDir() { return qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral(".")); }

} // namespace

// The reading of the sources: classes through other classes of the sources,
// classes a macro declares, test folders left out.
TEST(WindowClassInventory, FindsWindowsThroughTheirBasesAndMacros)
{
    const WindowClassInventory inv = scanWindowClasses(windowSourceDir());
    for (const char* name : {"frmMainMenu", "frmCalc1", "CalcFrameForm", "frmNijiPUC", "frmKozai3", "cdlgResult"})
        if (inv.bases.contains(QLatin1String(name)))
            EXPECT_TRUE(inv.classes.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(inv.classes.contains(QStringLiteral("frmMainMenu")));
    EXPECT_TRUE(inv.classes.contains(QStringLiteral("frmNijiPUC")));
    EXPECT_EQ(inv.declaredIn.value(QStringLiteral("frmNijiPUC")), QStringLiteral("reaction/forms/frmniji.h"));
    EXPECT_FALSE(inv.classes.contains(QStringLiteral("Name"))) << "a macro's parameter is no class";
    EXPECT_FALSE(inv.classes.contains(QStringLiteral("SheetView")));
    // Widgets that make themselves windows: the data server's window sets
    // Qt::Window in its body, the section window passes it to its base.
    EXPECT_TRUE(inv.classes.contains(QStringLiteral("frmDDEForm")));
    EXPECT_TRUE(inv.classes.contains(QStringLiteral("coordinate_INPUT")));
    EXPECT_FALSE(inv.classes.contains(QStringLiteral("DrawingView")));
    EXPECT_FALSE(inv.classes.contains(QStringLiteral("CellPicture")));
    EXPECT_GT(inv.classes.size(), 150);
    for (const QString& c : inv.classes)
        EXPECT_FALSE(inv.declaredIn.value(c).contains(QStringLiteral("/tests/"))) << c.toStdString();

    // A window through a class template that derives from its parameter:
    // frmBugaA2 : BugaEditor<frmBugaPaged, typBUGA_A2>, BugaEditor<F, B> : F.
    EXPECT_TRUE(inv.classes.contains(QStringLiteral("frmBugaA2")));
    EXPECT_TRUE(inv.credited({QStringLiteral("frmBugaA2")}).contains(QStringLiteral("frmBugaPaged")));
    EXPECT_FALSE(inv.classes.contains(QStringLiteral("BugaEditor"))) << "a template is counted by its uses";

    // A window shown counts for the window classes it derives from.
    const QSet<QString> credited = inv.credited({QStringLiteral("frmNijiPUC")});
    EXPECT_TRUE(credited.contains(QStringLiteral("frmNijiPUC")));
    EXPECT_TRUE(credited.contains(QStringLiteral("frmNiji")));
    EXPECT_FALSE(credited.contains(QStringLiteral("frmNijiPC")));
}

TEST(WindowClassesOpened, EveryWindowClass)
{
    if (!qEnvironmentVariableIsSet("TV_WINDOW_CLASSES"))
        GTEST_SKIP() << "counted by ctest after the window crawl tests";
    const WindowClassInventory inv = scanWindowClasses(windowSourceDir());
    ASSERT_FALSE(inv.classes.isEmpty()) << "no window classes under " << windowSourceDir().toStdString();
    const QHash<QString, QStringList> saved = savedOpenedWindowClasses();
    // Shown on a road of the program, and shown only by the test that opens
    // the windows no command opens.
    QSet<QString> onRoads, shownDirectly;
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        const bool direct = std::all_of(it->cbegin(), it->cend(),
                                        [](const QString& s) { return s == QLatin1String(OpenedDirectlyState); });
        (direct ? shownDirectly : onRoads).insert(it.key());
    }
    const QSet<QString> opened = inv.credited(onRoads);
    QStringList direct;
    for (const QString& c : inv.credited(shownDirectly))
        if (!opened.contains(c))
            direct << c;
    direct.sort();
    std::printf("window classes opened: %lld of %lld\n", (long long)opened.size(), (long long)inv.classes.size());
    std::printf("opened directly, no command of the program opens them: %lld (%s)\n", (long long)direct.size(),
                qPrintable(direct.join(QStringLiteral(", "))));
    if (qEnvironmentVariableIsSet("TV_CRAWL_LOG"))
        for (const QString& c : inv.classes)
            if (saved.contains(c))
                std::printf("%s: %s\n", qPrintable(c), qPrintable(saved.value(c).join(QStringLiteral("; "))));
    // The toolkit's dialogs the program showed, measured as its own windows
    // (a plain QDialog the program fills itself is none of them).
    QStringList toolkit;
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        if (it.key().size() > 1 && it.key().at(0) == QLatin1Char('Q') && it.key().at(1).isUpper()
            && !QStringList{QStringLiteral("QDialog"), QStringLiteral("QWidget"), QStringLiteral("QMainWindow")}.contains(it.key()))
            toolkit << it.key();
    toolkit.sort();
    std::printf("toolkit dialogs measured: %lld (%s)\n", (long long)toolkit.size(), qPrintable(toolkit.join(QStringLiteral(", "))));
    std::printf("window states measured: %lld\n", (long long)savedMeasuredWindowStates().size());
    QStringList missing;
    for (const QString& c : inv.classes)
        if (!opened.contains(c) && !direct.contains(c))
            missing << QStringLiteral("not opened by any crawl: %1 (%2)").arg(c, inv.declaredIn.value(c));
    // A class of the sources the crawl saw shown as a window of its own that
    // the reading of the sources does not count: the count would miss it.
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        if (inv.bases.contains(it.key()) && !inv.classes.contains(it.key()))
            missing << QStringLiteral("shown as a window but not counted as a window class: %1 (%2)")
                           .arg(it.key(), inv.declaredIn.value(it.key()));
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " classes:\n" << missing.join(QLatin1Char('\n')).toStdString();
}
