/*
 * Checks the small parts the forms are built from: unit and font conversion, opening files, tabs,
 * the wait window and the flat button. Each test stands alone and works on the real widget or
 * function, counting signals through a connected lambda where the number of times matters. Opening
 * a file is the exception, as a recorder takes the calls in place of the desktop.
 */
#include "ui/flatbutton.h"
#include "ui/fonts.h"
#include "ui/shellopen.h"
#include "ui/tabs.h"
#include "ui/twips.h"
#include "ui/waitwindow.h"

#include "testsupport/drivers.h"

#include <QFontInfo>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A pixel is 15 twips and the result is rounded to the nearest pixel: 375 / 15 is 25, 7 / 15 is
// about 0.47 and gives 0, 8 / 15 is about 0.53 and gives 1.
TEST(SmallWidgets, TwipsAndFontAliases)
{
    EXPECT_EQ(ui::twipsToPixels(375), 25);
    EXPECT_EQ(ui::twipsToPixels(10620), 708);
    EXPECT_EQ(ui::twipsToPixels(7), 0);
    EXPECT_EQ(ui::twipsToPixels(8), 1);
    EXPECT_EQ(ui::pixelsToTwips(25), 375.0);

    ui::installFontAliases();
    struct Case {
        QString face;
        QString family;
    };
    const Case cases[] = {
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("Noto Sans Mono CJK JP")},
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP")},
        {QStringLiteral("ＭＳ 明朝"), QStringLiteral("Noto Serif CJK JP")},
    };
    for (const Case& c : cases) {
        // QFontInfo names the font really found, not the one asked for, so these checks need the
        // Noto CJK families on the machine that runs them.
        EXPECT_EQ(QFontInfo(ui::font(c.face, 9)).family(), c.family);
        EXPECT_EQ(QFontInfo(QFont(c.face)).family(), c.family); // through the substitution
    }
    const QFont bold = ui::font(QStringLiteral("ＭＳ ゴシック"), 10.5, true);
    EXPECT_TRUE(bold.bold());
    EXPECT_EQ(bold.pointSizeF(), 10.5);
}

TEST(SmallWidgets, ShellOpenGoesToTheHookInTests)
{
    ui::ShellOpenRecorder recorder;
    EXPECT_TRUE(ui::ShellOpenFile(QStringLiteral("/tmp/報告書.docx")));
    EXPECT_TRUE(ui::ShellOpenFile(QStringLiteral("https://example.org/help.html")));
    EXPECT_EQ(recorder.opened(),
              (QStringList{QStringLiteral("/tmp/報告書.docx"), QStringLiteral("https://example.org/help.html")}));
}

// tabClicked carries the tab that was left, not the new one: going from 0 to 2 tells 0, then from
// 2 to 1 tells 2. Hiding a tab keeps its index and its text.
TEST(SmallWidgets, TabsTellThePreviousTabAndHideInPlace)
{
    ui::Tabs tabs;
    for (const char* t : {"基本", "詳細", "材料"})
        tabs.addTab(new QLabel, QString::fromUtf8(t));
    QList<int> previous;
    QObject::connect(&tabs, &ui::Tabs::tabClicked, [&](int p) { previous.append(p); });
    tabs.setCurrentIndex(2);
    tabs.setCurrentIndex(1);
    EXPECT_EQ(previous, (QList<int>{0, 2}));
    tabs.setTabHidden(2, true);
    EXPECT_TRUE(tabs.isTabHidden(2));
    tabs.setTabHidden(2, false);
    EXPECT_EQ(tabs.tabText(2), QStringLiteral("材料"));
}

// Tabs 1 and 3 are hidden, which leaves 0 and 2 to step between. Ctrl+Tab goes round past the
// ends, while the arrow keys on the tab bar stop there, so a second Right stays on 2.
TEST(SmallWidgets, HiddenTabsAreOutOfReachOfTheKeyboard)
{
    ui::Tabs tabs;
    for (const char* t : {"基本", "(kgf/cm3)", "詳細", "許容応力度"})
        tabs.addTab(new QLabel, QString::fromUtf8(t));
    tabs.setTabHidden(1, true);
    tabs.setTabHidden(3, true);
    tabs.show();
    tabs.setCurrentIndex(0);
    struct Step {
        int key;
        Qt::KeyboardModifiers mods;
        QWidget* target;
        int expected;
    };
    // The steps build on each other, each starting from the tab the one before reached. Going
    // backwards is tried as Backtab and as Tab with Shift, since the key can arrive in either
    // form.
    const Step steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, &tabs, 2},
        {Qt::Key_Tab, Qt::ControlModifier, &tabs, 0},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, &tabs, 2},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, &tabs, 0},
        {Qt::Key_Right, Qt::NoModifier, tabs.tabBar(), 2},
        {Qt::Key_Right, Qt::NoModifier, tabs.tabBar(), 2},
        {Qt::Key_Left, Qt::NoModifier, tabs.tabBar(), 0},
    };
    int n = 0;
    for (const Step& s : steps) {
        QTest::keyClick(s.target, Qt::Key(s.key), s.mods);
        EXPECT_EQ(tabs.currentIndex(), s.expected) << "step " << n;
        ++n;
    }
}

// Progress is held to 100 at most. The button and then cancel() both ask to stop, but cancelled is
// sent only for the first.
TEST(SmallWidgets, WaitWindowCancelsOnce)
{
    ui::WaitWindow wait(nullptr, QStringLiteral("出力中"));
    int told = 0;
    QObject::connect(&wait, &ui::WaitWindow::cancelled, [&] { ++told; });
    wait.show();
    wait.setProgress(150);
    EXPECT_EQ(wait.progress(), 100);
    EXPECT_FALSE(wait.isCancelled());
    testsupport::click(&wait, "CancelButton");
    wait.cancel();
    EXPECT_TRUE(wait.isCancelled());
    EXPECT_EQ(told, 1);
    wait.CloseWait();
    EXPECT_FALSE(wait.isVisible());
    wait.ShowWait();
    EXPECT_TRUE(wait.isVisible());
    EXPECT_FALSE(wait.isCancelled()); // each showing starts afresh
}

// The colour is read back as the same number it was set with, and a click made by the program is
// told once like a user's.
TEST(SmallWidgets, FlatButtonKeepsItsColours)
{
    ui::FlatButton button(QStringLiteral("計算"));
    button.setBackColor(0x00C0FFu);
    button.setForeColor(0x000000u);
    EXPECT_EQ(button.caption(), QStringLiteral("計算"));
    EXPECT_EQ(button.backColor(), 0x00C0FFu);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.click();
    EXPECT_EQ(clicks, 1);
}

} // namespace
