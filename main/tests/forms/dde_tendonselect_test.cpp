// The tendon choice of an exchange client on a copy of the delivered
// catalogues: the four lists as a chain, the one-standard methods, the
// client's names pre-selected, the reply on OK and the empty reply on Cancel.
// With TV_SCREENSHOT_DIR set, the dialog with a choice is written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/main_tests --gtest_filter='DdeTendonSelect.*'

#include "main/forms/frmddetendonselect.h"

#include "platform/msg/messagebox.h"
#include "testsupport/datatree.h"
#include "testsupport/drivers.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace tervan;

namespace {

// Each test creates its own instance ahead of its dialogs, so by the order of destruction the tree
// outlives the dialogs that were given its folder.
struct TendonSelectCatalog {
    testsupport::DataTree tree;
    QString folder;
    TendonSelectCatalog()
    {
        // A fatal assertion cannot stand in a constructor, so a failed copy marks the test as
        // failed while its body still runs.
        EXPECT_TRUE(tree.copyDelivered(QStringLiteral("AnchorData/Default"), QStringLiteral("AnchorData/AncDB01")));
        folder = tree.path(QStringLiteral("AnchorData/AncDB01"));
    }
};

// A box that is not found ends the loop before its first pass and gives an empty list.
QStringList itemsOf(const QWidget* w, const char* name)
{
    auto* c = testsupport::find<QComboBox>(w, QLatin1String(name));
    QStringList out;
    for (int i = 0; c && i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// With no current entry the text is empty, which is how the tests tell that a requested name
// selected nothing.
QString shownOf(const QWidget* w, const char* name)
{
    return testsupport::find<QComboBox>(w, QLatin1String(name))->currentText();
}

QString boxOf(const QWidget* w, const char* name) { return testsupport::find<QLineEdit>(w, QLatin1String(name))->text(); }

// Chooses the entry as a user does (the list's activated signal).
void chooseEntry(QWidget* w, const char* name, const QString& text)
{
    auto* c = testsupport::find<QComboBox>(w, QLatin1String(name));
    const int i = c->findText(text, Qt::MatchExactly);
    // A missing entry returns from this helper only; the calling test goes on with the old choice
    // and its own checks.
    ASSERT_GE(i, 0) << name << " " << text.toStdString();
    c->setCurrentIndex(i);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so it is sent by hand,
    // after the index is set so that a handler already reads the new entry.
    emit c->activated(i);
}

void screenshotOf(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    // Without the variable the dialog is never shown here, so ordinary runs write no picture.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w->show();
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

TEST(DdeTendonSelect, EmptyRequestFillsOnlyMaterialsAndOkAsksForAChoice)
{
    TendonSelectCatalog cat;
    // Must exist before OK is clicked: it collects the message box that the test reads back.
    msg::ScriptedResponder responder;
    frmDDETendonSelect d(QString(), cat.folder);
    // Deleted materials and the user-registered material 9 never appear.
    EXPECT_EQ(itemsOf(&d, "CmbKouzai"),
              (QStringList{"PC鋼線より線", "複合PC鋼線より線束", "炭素繊維より線"}));
    // With no material chosen the chain stops at its first list, so the three below it hold
    // nothing.
    EXPECT_TRUE(itemsOf(&d, "CmbKouhouName").isEmpty());
    EXPECT_TRUE(itemsOf(&d, "CmbKikaku").isEmpty());
    EXPECT_TRUE(itemsOf(&d, "CmbYobina").isEmpty());
    ASSERT_TRUE(testsupport::click(&d, QStringLiteral("OKButton")));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("未選択の箇所があります。選択してください。"));
    EXPECT_EQ(responder.messages()[0].icon(), msg::vbInformation);
    // The refused OK leaves no trace of an acceptance, neither in the flag nor in the dialog's
    // result code.
    EXPECT_FALSE(d.confirmed());
    EXPECT_EQ(d.result(), 0);
}

TEST(DdeTendonSelect, OneStandardMethodListsEveryNameAndRepliesWithItsValues)
{
    TendonSelectCatalog cat;
    // The request is split at commas into material, method, standard and name. Blanks around a
    // field do not hinder the match, the empty third field fits a method without a choice of
    // standards, and the surplus fifth field has no effect on the reply.
    frmDDETendonSelect d(QStringLiteral(" PC鋼線より線 , SHS永久アンカー ,, SHS15.2-3 , ignored,"), cat.folder);
    // Methods of the material without the deleted ones, in display order.
    const QStringList methods = itemsOf(&d, "CmbKouhouName");
    EXPECT_EQ(methods.value(0), QStringLiteral("KTB・荷重分散型永久アンカー")); // display number 0
    EXPECT_TRUE(methods.contains(QStringLiteral("仮設アンカー")));
    EXPECT_TRUE(methods.contains(QStringLiteral("SHS永久アンカー")));
    EXPECT_FALSE(methods.contains(QStringLiteral("旧型仮設アンカー")));
    auto* kikaku = testsupport::find<QComboBox>(&d, QStringLiteral("CmbKikaku"));
    // A method with one standard leaves this list empty and disabled, and the names below are
    // filled without waiting for it.
    EXPECT_FALSE(kikaku->isEnabled());
    EXPECT_EQ(kikaku->count(), 0);
    const QStringList names = itemsOf(&d, "CmbYobina");
    // Fatal, because first() and last() may not be called on an empty list.
    ASSERT_EQ(names.size(), 12);
    EXPECT_EQ(names.first(), QStringLiteral("SHS15.2-1"));
    EXPECT_EQ(names.last(), QStringLiteral("SHS15.2-12"));
    EXPECT_EQ(shownOf(&d, "CmbYobina"), QStringLiteral("SHS15.2-3"));
    EXPECT_EQ(boxOf(&d, "LblYotyou"), QStringLiteral("1200"));
    EXPECT_EQ(boxOf(&d, "LblSakukoukei"), QStringLiteral("115"));
    screenshotOf(&d, QStringLiteral("frmDDETendonSelect"));

    ASSERT_TRUE(testsupport::click(&d, QStringLiteral("OKButton")));
    EXPECT_TRUE(d.confirmed());
    // Nine fields, each followed by " , ", the last one too. The empty standard keeps its place,
    // which gives the two blanks between commas; the fifth and ninth fields are the 1200 and 115
    // shown in the boxes above.
    EXPECT_EQ(d.reply(), QStringLiteral("PC鋼線より線 , SHS永久アンカー ,  , SHS15.2-3 , "
                                        "1200 , 143.3 , 783000 , 666000 , 115 , "));
}

TEST(DdeTendonSelect, SeveralStandardsWaitForAStandardAndTheChainClears)
{
    TendonSelectCatalog cat;
    // The method has two standards and the request leaves the third field empty, so T12.7-4 cannot
    // be selected although it is a valid name under φ12.7.
    frmDDETendonSelect d(QStringLiteral("PC鋼線より線,仮設アンカー,,T12.7-4,"), cat.folder);
    EXPECT_EQ(itemsOf(&d, "CmbKikaku"), (QStringList{"φ12.7", "φ15.2"}));
    // No standard requested: the names wait for one, none is selected.
    EXPECT_TRUE(itemsOf(&d, "CmbYobina").isEmpty());
    EXPECT_TRUE(boxOf(&d, "LblYotyou").isEmpty());

    // Picking the standard is what fills the names; the earlier request for T12.7-4 plays no part
    // in this list.
    chooseEntry(&d, "CmbKikaku", QStringLiteral("φ15.2"));
    const QStringList names = itemsOf(&d, "CmbYobina");
    ASSERT_EQ(names.size(), 12);
    EXPECT_EQ(names.first(), QStringLiteral("T15.2-1"));
    chooseEntry(&d, "CmbYobina", QStringLiteral("T15.2-4"));
    EXPECT_EQ(boxOf(&d, "LblSakukoukei"), QStringLiteral("135"));

    // A new material empties the lists below it and both value boxes.
    chooseEntry(&d, "CmbKouzai", QStringLiteral("炭素繊維より線"));
    // Even with a single method to offer, the lists below stay empty until a choice is made.
    EXPECT_EQ(itemsOf(&d, "CmbKouhouName"), QStringList{"炭素繊維より線アンカー"});
    EXPECT_TRUE(itemsOf(&d, "CmbKikaku").isEmpty());
    EXPECT_TRUE(itemsOf(&d, "CmbYobina").isEmpty());
    EXPECT_TRUE(boxOf(&d, "LblYotyou").isEmpty());
    EXPECT_TRUE(boxOf(&d, "LblSakukoukei").isEmpty());

    // A requested standard with the method: its names, the requested one chosen.
    frmDDETendonSelect e(QStringLiteral("PC鋼線より線,仮設アンカー,φ12.7,T12.7-4,"), cat.folder);
    EXPECT_EQ(shownOf(&e, "CmbKikaku"), QStringLiteral("φ12.7"));
    EXPECT_EQ(shownOf(&e, "CmbYobina"), QStringLiteral("T12.7-4"));
    // Seven names under φ12.7 against twelve under φ15.2 above: the list is limited to the
    // requested standard.
    EXPECT_EQ(itemsOf(&e, "CmbYobina").size(), 7);
}

TEST(DdeTendonSelect, UnknownNamesAndCancelGiveNoChoice)
{
    TendonSelectCatalog cat;
    // Only the material is unknown; the other three fields are the ones that succeed in the test
    // above. The chain therefore breaks at its first link and the valid names after it are not
    // used.
    frmDDETendonSelect d(QStringLiteral("鋼材なし,仮設アンカー,φ12.7,T12.7-4,"), cat.folder);
    EXPECT_EQ(shownOf(&d, "CmbKouzai"), QString());
    EXPECT_TRUE(itemsOf(&d, "CmbKouhouName").isEmpty());
    EXPECT_TRUE(itemsOf(&d, "CmbYobina").isEmpty());

    // This request is complete and would give a full reply on OK, so the empty reply below comes
    // from Cancel alone.
    frmDDETendonSelect e(QStringLiteral("PC鋼線より線,SHS永久アンカー,,SHS15.2-3,"), cat.folder);
    ASSERT_TRUE(testsupport::click(&e, QStringLiteral("CancelButton")));
    EXPECT_FALSE(e.confirmed());
    EXPECT_EQ(e.reply(), QString());
}

TEST(DdeTendonSelect, MissingCatalogueShowsItsMessageOnceAndLeavesTheListsEmpty)
{
    TendonSelectCatalog cat;
    // Created before the dialog because the message is already counted right after construction,
    // with no click in between.
    msg::ScriptedResponder responder;
    frmDDETendonSelect d(QStringLiteral("PC鋼線より線,SHS永久アンカー,,SHS15.2-3,"), cat.folder + QStringLiteral("/none"));
    // One message for the whole chain, although the request names entries for several lists.
    EXPECT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(itemsOf(&d, "CmbKouzai").isEmpty());
    EXPECT_TRUE(itemsOf(&d, "CmbYobina").isEmpty());
}
