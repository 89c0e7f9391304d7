// The method description dialog over the delivered texts: lines per method
// number, the contact table, the link shown only for a method with a page.

#include "../anchordata_support.h"

#include "anchor/forms/frmanckaisetudlg.h"
#include "testsupport/drivers.h"
#include "ui/shellopen.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

QStringList lines(frmAncKaisetuDlg& dlg)
{
    QStringList out;
    for (int i = 1; i <= 4; ++i)
        out << testsupport::find<QLabel>(&dlg, QStringLiteral("LblTokutyou(%1)").arg(i))->text();
    return out;
}

// Asks for the frame's own hidden flag. The tests call load without showing the dialog, and
// isVisible would then be false for a link that is switched on as well.
bool linkShown(frmAncKaisetuDlg& dlg)
{
    return !testsupport::find<QWidget>(&dlg, QStringLiteral("FrameLink"))->isHidden();
}

TEST(frmAncKaisetuDlg, ShowsTheDescriptionOfTheMethodNumber)
{
    // Must stand before any dialog loads, because the dialog takes its texts from this tree's data
    // folder.
    AnchorDataTree tree;
    struct Case {
        int16_t key;
        QString firstLine; // empty: no description
    };
    const Case cases[] = {
        {2, QStringLiteral("・SCストランドがポリエチレンシースで被覆しているためカプセルが不要であり、テンドンの組立・挿入が容易")},
        {29, QStringLiteral("・アンカー体にくさび形の拘束具を取り付けることで、応力が分散されアンカー体全体に均等な圧縮力が作用する")},
        {12, QStringLiteral("・防食を施したテンドンを用いる永久アンカー")},
        {4, {}},
        {100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        frmAncKaisetuDlg dlg;
        dlg.load(c.key, QStringLiteral("工法X"));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("工法Xの説明"));
        const QStringList shown = lines(dlg);
        // Numbers 4 and 100 have no description, and load gives each of the four labels a bare
        // bullet instead of leaving it empty.
        if (c.firstLine.isEmpty())
            EXPECT_EQ(shown, QStringList(4, QStringLiteral("・")));
        else
            EXPECT_EQ(shown.first(), c.firstLine);
        // Cells are addressed as column, row. Row 1 carries the name handed to load, so it is
        // filled even for a number without a description.
        EXPECT_EQ(dlg.contacts().text(1, 1), QStringLiteral("工法X"));
        for (int r = 2; r <= 7; ++r)
            EXPECT_EQ(dlg.contacts().text(1, r), QString()) << "row " << r;
        EXPECT_EQ(dlg.contacts().text(0, 7), QStringLiteral("E-mail"));
        EXPECT_FALSE(linkShown(dlg)); // the delivered texts have no pages
    }
    // Methods of one family share their description.
    frmAncKaisetuDlg six, seven;
    six.load(6, QStringLiteral("A"));
    seven.load(7, QStringLiteral("B"));
    EXPECT_EQ(lines(six), lines(seven));
    // Without this the comparison above would also pass if both methods had no description, since
    // two lists of bare bullets are equal.
    EXPECT_NE(lines(six).first(), QStringLiteral("・"));
}

TEST(frmAncKaisetuDlg, EveryDescribedMethodShowsFourFeatureLines)
{
    // A described method fills all four bullets of its panel; a bullet with
    // nothing after it reads as a line that failed to load.
    AnchorDataTree tree;
    for (int16_t key : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 28, 29, 30}) {
        SCOPED_TRACE(key);
        frmAncKaisetuDlg dlg;
        dlg.load(key, QStringLiteral("工法"));
        const QStringList shown = lines(dlg);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(shown[i].startsWith(QStringLiteral("・"))) << "line " << i + 1;
            // The bullet itself is one character, so a size of 1 is a line without text.
            EXPECT_GT(shown[i].size(), 1) << "line " << i + 1;
        }
        // The set folds equal lines together, so a text repeated within one method brings the size
        // below 4.
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), 4) << "four different lines";
    }
}

TEST(frmAncKaisetuDlg, AMethodWithAPageShowsTheLinkThatOpensIt)
{
    AnchorDataTree tree;
    QFile texts(tree.dataPath() + QStringLiteral("AncSelect/AncSelectTexts.txt"));
    ASSERT_TRUE(texts.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The cells are the kind, the method number, the page, four feature lines and then the name.
    // Only the first feature line is filled here, so the other three labels show a bare bullet,
    // and the name lands in contact row 2.
    texts.write(QStringLiteral("# a page of our own\nkaisetu\t5\t/tmp/page5.html\t一行目\t\t\t\t名称\n").toUtf8());
    // Closing flushes the buffered record to disk before load reads the file.
    texts.close();

    ui::ShellOpenRecorder shell;
    frmAncKaisetuDlg dlg;
    dlg.load(5, QStringLiteral("工法Y"));
    EXPECT_TRUE(linkShown(dlg));
    EXPECT_EQ(lines(dlg), (QStringList{QStringLiteral("・一行目"), "・", "・", "・"}));
    EXPECT_EQ(dlg.contacts().text(1, 2), QStringLiteral("名称"));
    auto* link = testsupport::find<QLabel>(&dlg, QStringLiteral("LblHpAddress"));
    // The link acts on the release alone, so no press is sent first.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(link, &release);
    EXPECT_EQ(shell.opened(), QStringList{QStringLiteral("/tmp/page5.html")});
}

TEST(frmAncKaisetuDlg, OpensWithoutItsTextsFile)
{
    AnchorDataTree tree;
    // If the file could not be removed, the rest would only test the delivered texts again.
    ASSERT_TRUE(QFile::remove(tree.dataPath() + QStringLiteral("AncSelect/AncSelectTexts.txt")));
    frmAncKaisetuDlg dlg;
    dlg.load(2, QStringLiteral("工法Z"));
    // A missing file ends like an unknown method number: four bare bullets, and the name still in
    // the contact table.
    EXPECT_EQ(lines(dlg), QStringList(4, QStringLiteral("・")));
    EXPECT_EQ(dlg.contacts().text(1, 1), QStringLiteral("工法Z"));
}

} // namespace
