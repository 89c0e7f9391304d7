// The anchor material of the quantity conditions on a copy of the delivered
// catalogues: the lists, the cascade of choices, the binding from stored
// names and codes, the method-frame rule, the pick-list data and a catalogue
// that cannot be opened.

#include "main/quantity/materialcascade.h"
#include "main/quantity/picklists.h"
#include "main/quantity/quantitycatalog.h"

#include "platform/db/database.h"
#include "platform/msg/messagebox.h"
#include "testsupport/datatree.h"

#include <gtest/gtest.h>

using namespace tervan::quantity;

namespace {

// The user's catalogue folder as a copy of the delivered defaults.
struct CatalogCopy {
    testsupport::DataTree tree;
    // Ends in a slash, because tests append a file name such as dbTMST.mdb to it directly.
    QString folder;
    // Collects the messages raised while a test runs. Several tests end by checking that it is
    // empty, which proves that no catalogue access complained on the way.
    msg::ScriptedResponder responder;

    // Each test makes its own copy, so one that edits the catalogue cannot change what another
    // reads.
    CatalogCopy()
    {
        tree.copyDelivered(QStringLiteral("AnchorData/Default"), QStringLiteral("AnchorData/AncDB01"));
        folder = tree.path(QStringLiteral("AnchorData/AncDB01/"));
    }
};

// Keeps the order of the list, so a comparison checks the display order as well as the content.
QStringList textsOf(const CatalogCombo& c)
{
    QStringList t;
    for (const CatalogEntry& e : c.entries)
        t << e.text;
    return t;
}

// The data of an entry is its catalogue code, which is not its position in the list.
QList<int> codesOf(const CatalogCombo& c)
{
    QList<int> d;
    for (const CatalogEntry& e : c.entries)
        d << e.data;
    return d;
}

} // namespace

TEST(QuantityCascade, ListsLeaveOutDeletedRowsAndTheUserMaterial)
{
    CatalogCopy cat;
    // The constructor does not report whether the copy worked, so the test asks the tree and stops
    // here if it did not.
    ASSERT_TRUE(cat.tree.ok());
    QuantityCatalog catalog(cat.folder);
    MaterialCascade m(catalog);
    m.SetKouzaiList();
    // The outer parentheses are needed: the preprocessor does not group by braces and would split
    // the macro's arguments at the commas of the list.
    EXPECT_EQ(textsOf(m.kouzai), (QStringList{"PC鋼線より線", "複合PC鋼線より線束", "炭素繊維より線"}));
    // Code 3 is left out, so code and position part company: code 4 sits at position 2.
    EXPECT_EQ(codesOf(m.kouzai), (QList<int>{1, 2, 4}));

    // Takes the code of the material, not its position. Position 1 would be the second material,
    // which has a single method.
    m.SetKouhouList(1);
    EXPECT_EQ(m.kouhou.entries.size(), 16u); // 20 methods, 4 deleted
    EXPECT_EQ(m.kouhou.entries.front().data, 6); // display order
    EXPECT_EQ(m.kouhou.entries.back().text, QStringLiteral("仮設アンカー"));
    // A code that is not in the list gives -1. Method 11 returns in the binding test as the
    // deleted one.
    EXPECT_EQ(m.kouhou.findData(11), -1);
    EXPECT_TRUE(cat.responder.messages().isEmpty());
}

TEST(QuantityCascade, ChoicesRefillTheListsBelow)
{
    CatalogCopy cat;
    QuantityCatalog catalog(cat.folder);
    MaterialCascade m(catalog);
    int changes = 0;
    m.setChangeListener([&] { ++changes; });
    m.SetKouzaiList();
    // The click handlers take a position in the list, so findData first turns the code into one.
    m.CmbKouzai_Click(m.kouzai.findData(1));
    EXPECT_EQ(m.CurKouzaiIndex, 1);
    EXPECT_EQ(m.CurKouhouIndex, -1);
    EXPECT_FALSE(m.materialChosen());

    // Several standards: the nominal names wait for the standard.
    m.CmbKouhouName_Click(m.kouhou.findData(6));
    EXPECT_TRUE(m.kikaku.enabled);
    EXPECT_EQ(textsOf(m.kikaku), (QStringList{"12.7ペア", "15.2ペア"}));
    EXPECT_EQ(codesOf(m.kikaku), (QList<int>{0, 1}));
    EXPECT_TRUE(m.yobina.entries.empty());
    EXPECT_TRUE(m.frames.ktb && m.frames.IsKTBFrame);
    EXPECT_FALSE(m.materialChosen());
    m.CmbKikaku_Click(1);
    EXPECT_EQ(m.CurKikakuIndex, 1);
    EXPECT_EQ(textsOf(m.yobina).front(), QStringLiteral("KTB15.2-2"));
    EXPECT_EQ(m.yobina.entries.size(), 6u);
    // True as soon as the standard is picked; it does not wait for a nominal name, which is chosen
    // only on the next line.
    EXPECT_TRUE(m.materialChosen());
    m.CmbYobina_Click(2);
    EXPECT_EQ(m.CurYobinaIndex, 2);
    // One more than the chosen index: 2 gives 3.
    EXPECT_EQ(PickSelectIndex(m), 3);

    // The plate is not asked for under a PC or metal frame.
    m.CmbHanryokuType_Click(0);
    EXPECT_FALSE(m.IsPlateEnabled());
    // The order 0, 2, 1 turns the answer over at each step, so a click without effect would be
    // noticed.
    m.CmbHanryokuType_Click(2);
    EXPECT_TRUE(m.IsPlateEnabled());
    m.CmbHanryokuType_Click(1);
    EXPECT_FALSE(m.IsPlateEnabled());

    // Another steel kind empties the lists below; standard and name codes stay.
    m.CmbKouzai_Click(m.kouzai.findData(2));
    EXPECT_EQ(textsOf(m.kouhou), QStringList{"SEEEグラウンドアンカー"});
    EXPECT_TRUE(m.kikaku.entries.empty());
    EXPECT_TRUE(m.yobina.entries.empty());
    EXPECT_EQ(m.CurKouhouIndex, -1);
    // The two codes outlive their lists, so a code of 0 or more does not prove that something is
    // selected. Check the list or materialChosen for that.
    EXPECT_EQ(m.CurKikakuIndex, 1);
    EXPECT_EQ(m.CurYobinaIndex, 2);
    EXPECT_EQ(m.frames, MethodFrames{});
    EXPECT_EQ(m.bousyokuText(), QString());
    // The last plate type clicked, 1, had switched the plate off. Choosing a material switches it
    // on again.
    EXPECT_TRUE(m.IsPlateEnabled());

    // A single standard: no standard list, the nominal names at once.
    m.CmbKouzai_Click(m.kouzai.findData(1));
    m.CmbKouhouName_Click(m.kouhou.findData(19));
    EXPECT_FALSE(m.kikaku.enabled);
    EXPECT_TRUE(m.kikaku.entries.empty());
    // Drops from the 1 left over above to -1, the value that stands for a method without a
    // standard list.
    EXPECT_EQ(m.CurKikakuIndex, -1);
    EXPECT_EQ(textsOf(m.yobina), (QStringList{"W15.2-1", "W15.2-2", "W15.2-3", "W15.2-4", "W15.2-5", "W15.2-6"}));
    EXPECT_TRUE(m.materialChosen());
    // Method 19 carries both the ssl and the kusabi frame, which is what stacked() reports.
    EXPECT_TRUE(m.frames.stacked());
    m.CmbYobina_Click(4);
    EXPECT_EQ(m.CurYobinaIndex, 4);
    CDataSuuryouJyouken q;
    m.WriteToData(q);
    EXPECT_EQ((QList<int>{q.KouzaiIndex, q.KouhouIndex, q.KikakuIndex, q.YobinaIndex}), (QList<int>{1, 19, -1, 4}));

    // While busy the first three lists only change their selection; the
    // nominal name still sets its code.
    m.IsBusy = true;
    m.CmbKouzai_Click(m.kouzai.findData(4));
    // The click asked for material 4, yet the code stays 1, because a busy cascade does not act on
    // the choice.
    EXPECT_EQ(m.CurKouzaiIndex, 1);
    EXPECT_EQ(m.kouhou.findData(19), m.kouhou.selected);
    m.CmbYobina_Click(1);
    EXPECT_EQ(m.CurYobinaIndex, 1);
    // Only the fact that the listener was called is pinned, not how often, so the number of
    // notifications may change.
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(cat.responder.messages().isEmpty());
}

// Needs no catalogue: KouhouFrames and BousyokuText work from the three codes alone.
TEST(QuantityCascade, MethodFrameRule)
{
    struct Case {
        int16_t kz, kh, kk;
        bool ssl, sslmp, rsi, ktb, seee, kusabi;
        // A second group of flags that does not simply mirror the first. Method 19 has ssl set but
        // isSSL clear, and rsi and seee have no partner here.
        bool isSSL, isSSLMP, isKTB, isKusabi;
        const char* protection;
    };
    // A method code means something only together with its material: method 7 gives the ssl frame
    // under material 1 and no frame under material 4. For material 2 the standard decides as well:
    // 2 and 3 give the seee frame, 0 and 4 do not. Material -1 gives no frame and no text.
    const std::vector<Case> cases{
        {1, 7, -1, true, false, false, false, false, false, true, false, false, false, "二重防食"},
        {1, 15, 0, false, true, false, false, false, false, false, true, false, false, "二重防食"},
        {1, 16, -1, false, true, false, false, false, false, false, true, false, false, "二重防食"},
        {1, 17, 1, false, false, true, false, false, false, false, false, false, false, "二重防食"},
        {1, 6, 0, false, false, false, true, false, false, false, false, true, false, "二重防食"},
        {1, 8, -1, false, false, false, true, false, false, false, false, true, false, "二重防食"},
        {2, 1, 0, false, false, false, false, false, false, false, false, false, false, "簡易防食"},
        {2, 1, 2, false, false, false, false, true, false, false, false, false, false, "二重防食"},
        {2, 1, 3, false, false, false, false, true, false, false, false, false, false, "二重防食"},
        {2, 1, 4, false, false, false, false, false, false, false, false, false, false, ""},
        // Both frames, so the extension kits and the restraint length can be entered.
        {1, 19, -1, true, false, false, false, false, true, false, false, false, true, "二重防食"},
        {1, 1, 0, false, false, false, false, false, false, false, false, false, false, "簡易防食"},
        {3, 1, -1, false, false, false, false, false, false, false, false, false, false, "簡易防食"},
        {4, 7, -1, false, false, false, false, false, false, false, false, false, false, "二重防食"},
        {-1, 7, -1, false, false, false, false, false, false, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        const MethodFrames f = KouhouFrames(c.kz, c.kh, c.kk);
        // Names the failing case in the output; the codes 1, 19 and -1 read as 1-19--1.
        const QString what = QStringLiteral("%1-%2-%3").arg(c.kz).arg(c.kh).arg(c.kk);
        EXPECT_EQ((std::array{f.ssl, f.sslmp, f.rsi, f.ktb, f.seee, f.kusabi}),
                  (std::array{c.ssl, c.sslmp, c.rsi, c.ktb, c.seee, c.kusabi}))
            << what.toStdString();
        EXPECT_EQ((std::array{f.IsSSLFrame, f.IsSSLMPFrame, f.IsKTBFrame, f.IsKusabiFrame}),
                  (std::array{c.isSSL, c.isSSLMP, c.isKTB, c.isKusabi}))
            << what.toStdString();
        EXPECT_EQ(f.stacked(), c.ssl && c.kusabi) << what.toStdString();
        EXPECT_EQ(BousyokuText(c.kz, c.kh, c.kk), QString::fromUtf8(c.protection)) << what.toStdString();
    }
}

TEST(QuantityCascade, BindingFromStoredNamesAndCodes)
{
    // Holds what is stored before the binding and what must come out of it. An empty name means
    // that none was stored, so the code alone is used.
    struct Case {
        const char* what;
        int16_t kz, kh, kk, yb;
        QString kouzai, kouhou, kikaku, yobina;
        // BindFromData writes the codes it settled on back into the record, so these are read from
        // q and not from the cascade.
        QList<int> codes;   // Kouzai, Kouhou, Kikaku, Yobina after the binding
        QStringList shown;  // the selected texts
    };
    // In the second case the stored codes 2 and 1 give way to the names and become 1 and 19, while
    // nominal code 3 has no name against it and stays. An unknown material name turns its own code
    // into -1 and the method's too, although that method name exists, since there is no method
    // list to search; the two lower codes stay at 0. A deleted method keeps its code 11 but shows
    // no text.
    const std::vector<Case> cases{
        {"codes only", 1, 6, 1, 2, {}, {}, {}, {}, {1, 6, 1, 2}, {"PC鋼線より線", "KTB・荷重分散型永久アンカー", "15.2ペア", "KTB15.2-6"}},
        {"a name wins over its code", 2, 1, -1, 3, "PC鋼線より線", "くさび型アンカー", {}, {}, {1, 19, -1, 3},
         {"PC鋼線より線", "くさび型アンカー", "", "W15.2-4"}},
        {"a name the list lacks", 1, 6, 0, 0, "廃止された鋼材", "KTB・荷重分散型永久アンカー", {}, {}, {-1, -1, 0, 0},
         {"", "", "", ""}},
        {"standard name needs both upper names", 1, 6, 1, 0, {}, "KTB・荷重分散型永久アンカー", "12.7ペア", {},
         {1, 6, 1, 0}, {"PC鋼線より線", "KTB・荷重分散型永久アンカー", "15.2ペア", "KTB15.2-2"}},
        {"every name", 2, 1, 0, 0, "PC鋼線より線", "KTB・荷重分散型永久アンカー", "12.7ペア", "KTB12.7-8",
         {1, 6, 0, 3}, {"PC鋼線より線", "KTB・荷重分散型永久アンカー", "12.7ペア", "KTB12.7-8"}},
        {"single standard with a nominal name", 1, 19, -1, 0, {}, {}, {}, "W15.2-3", {1, 19, -1, 2},
         {"PC鋼線より線", "くさび型アンカー", "", "W15.2-3"}},
        {"nominal name while the standard is open", 1, 6, 1, 0, {}, {}, {}, "KTB15.2-4", {1, 6, 1, -1},
         {"PC鋼線より線", "KTB・荷重分散型永久アンカー", "15.2ペア", ""}},
        {"deleted method code", 1, 11, -1, -1, {}, {}, {}, {}, {1, 11, -1, -1}, {"PC鋼線より線", "", "", ""}},
    };
    CatalogCopy cat;
    QuantityCatalog catalog(cat.folder);
    for (const Case& c : cases) {
        // A new cascade for each case, so lists and codes left from the case before cannot help
        // the binding.
        MaterialCascade m(catalog);
        CDataSuuryouJyouken q;
        q.KouzaiIndex = c.kz;
        q.KouhouIndex = c.kh;
        q.KikakuIndex = c.kk;
        q.YobinaIndex = c.yb;
        q.kouzai = c.kouzai;
        q.kouhou = c.kouhou;
        q.kikaku = c.kikaku;
        q.Yobina = c.yobina;
        m.BindFromData(q);
        EXPECT_EQ((QList<int>{q.KouzaiIndex, q.KouhouIndex, q.KikakuIndex, q.YobinaIndex}), c.codes) << c.what;
        EXPECT_EQ((QStringList{m.kouzai.text(), m.kouhou.text(), m.kikaku.text(), m.yobina.text()}), c.shown) << c.what;
        EXPECT_EQ(m.CurYobinaIndex, c.codes[3]) << c.what;
        // A busy flag left on would stop later clicks from refilling the lists, as the test of the
        // choices shows.
        EXPECT_FALSE(m.IsBusy) << c.what;
    }
    EXPECT_TRUE(cat.responder.messages().isEmpty());
}

TEST(QuantityCascade, AMethodWithMoreThanFiveStandardsListsTheFirstFive)
{
    CatalogCopy cat;
    {
        // The inner block ends the life of this connection before the catalogue below is made on
        // the same folder.
        db::Database d;
        d.open(cat.folder + QStringLiteral("dbTMST.mdb"));
        d.execute(QStringLiteral("INSERT INTO TMST (MT_CODE, MT_MECODE, MT_DLTFLG, MT_MENAME, MT_MEDISPNO, MT_STANUM, "
                                 "MT_STANAME1, MT_STANAME2, MT_STANAME3, MT_STANAME4, MT_STANAME5, MT_STANAME6, "
                                 "MT_STANAME7) VALUES (4, 2, '0', '七規格', 2, 7, 'a', 'b', 'c', 'd', 'e', 'f', 'g')"));
    }
    QuantityCatalog catalog(cat.folder);
    MaterialCascade m(catalog);
    m.SetKouzaiList();
    m.CmbKouzai_Click(m.kouzai.findData(4));
    m.CmbKouhouName_Click(m.kouhou.findData(2));
    // The row says seven standards and names all seven; f and g are dropped and the list stays
    // usable.
    EXPECT_EQ(textsOf(m.kikaku), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(m.kikaku.enabled);
}

TEST(QuantityCascade, TendonValuesForTheBuilder)
{
    CatalogCopy cat;
    QuantityCatalog catalog(cat.folder);
    TendonValues v;
    // A value the catalogue does not hold, so the check below proves that the call wrote the
    // field.
    v.man = -7;
    ASSERT_TRUE(catalog.GetTendonData(2, 1, 2, 1, 0, v));
    EXPECT_EQ((std::array{v.man, v.fix, v.rng}), (std::array{400.f, 800.f, 200.f}));
    // Only the last argument differs from the call above. It moves fix from 800 to 1500 and leaves
    // man and rng as they were.
    ASSERT_TRUE(catalog.GetTendonData(2, 1, 2, 1, 1, v));
    EXPECT_EQ((std::array{v.man, v.fix, v.rng}), (std::array{400.f, 1500.f, 200.f}));
    // A single standard is found without the standard condition.
    ASSERT_TRUE(catalog.GetTendonData(1, 19, -1, 5, 0, v));
    // Found with -1 as the standard, the value the cascade holds for method 19.
    EXPECT_EQ(v.kusabiTip, 500.f);
    // No such tendon: the outputs stay as the caller put them.
    TendonValues keep;
    keep.man = 1;
    keep.kusabiTip = 2;
    EXPECT_FALSE(catalog.GetTendonData(1, 19, -1, 99, 0, keep));
    EXPECT_EQ(keep.man, 1.f);
    EXPECT_EQ(keep.kusabiTip, 2.f);
}

TEST(QuantityCascade, ACatalogueThatCannotBeOpenedShowsItsMessageOnce)
{
    testsupport::DataTree empty;
    // Has to exist before the first catalogue access, because the message is raised there and not
    // when a test asks for it.
    msg::ScriptedResponder responder;
    QuantityCatalog catalog(empty.path(QStringLiteral("AnchorData/AncDB01/")));
    MaterialCascade m(catalog);
    CDataSuuryouJyouken q;
    q.KouzaiIndex = 1;
    q.KouhouIndex = 6;
    m.BindFromData(q);
    // Asks for the material list again after the binding has already failed on it, which would
    // bring a second message if failures were not remembered.
    m.SetKouzaiList();
    EXPECT_TRUE(m.kouzai.entries.empty());
    EXPECT_TRUE(m.kouhou.entries.empty());
    EXPECT_TRUE(m.yobina.entries.empty());
    TendonValues v;
    v.fix = 3;
    EXPECT_FALSE(catalog.GetTendonData(1, 6, 0, 0, 0, v));
    EXPECT_EQ(v.fix, 3.f);
    EXPECT_TRUE(catalog.YotyouRows(1, 6, 0).empty());
    EXPECT_TRUE(catalog.PlateTypeNames(1, 6).isEmpty());
    // One message for each file that failed, each shown once.
    ASSERT_EQ(responder.messages().size(), 3);
    // Only the end of the text is compared, so the part before it may differ between messages.
    for (const msg::Message& msgShown : responder.messages())
        EXPECT_TRUE(msgShown.text.endsWith(QStringLiteral("『データベースに接続できませんでした。』")));
    EXPECT_EQ(catalog.messagesShown(), 3);
}

TEST(QuantityPickLists, RowsAndTakenValues)
{
    CatalogCopy cat;
    QuantityCatalog catalog(cat.folder);

    const auto allowance = catalog.YotyouRows(1, 1, 1);
    ASSERT_EQ(allowance.size(), 12u);
    EXPECT_EQ(allowance.front().name, QStringLiteral("T15.2-1"));
    EXPECT_EQ(allowance.front().remain, QStringLiteral("1200"));
    // The box shows a thousandth of the catalogue figure: 1200 becomes 1.2. An empty pick leaves
    // the box empty and does not turn into 0.
    EXPECT_EQ(YotyouBoxText(PickedValue(allowance.front().remain)), QStringLiteral("1.2"));
    EXPECT_EQ(YotyouBoxText(PickedValue(QString())), QString());

    EXPECT_EQ(catalog.PlateTypeNames(1, 1), (QStringList{"支圧板(標準)", "支圧板(厚板)"}));
    const auto standard = catalog.PlateRows(1, 19, -1, 0);
    // The last argument selects the plate type. For the same first tendon the thickness goes from
    // 22 to 28.
    const auto thick = catalog.PlateRows(1, 19, -1, 1);
    ASSERT_EQ(standard.size(), 6u);
    EXPECT_EQ((QStringList{standard[0].name, standard[0].edge, standard[0].thickness}),
              (QStringList{"W15.2-1", "180", "22"}));
    EXPECT_EQ(thick[0].thickness, QStringLiteral("28"));
    EXPECT_TRUE(catalog.PlateRows(1, 19, -1, 3).front().edge.isEmpty()); // 0 in the catalogue
    // The standard is added in brackets only when there is one; the second call shows the heading
    // without them.
    EXPECT_EQ(PlateKouhouHeading(QStringLiteral("仮設アンカー"), QStringLiteral("φ12.7")),
              QStringLiteral("工法名　　　　 ：　仮設アンカー  [φ12.7]"));
    EXPECT_EQ(PlateKouhouHeading(QStringLiteral("くさび型アンカー"), QString()),
              QStringLiteral("工法名　　　　 ：　くさび型アンカー"));
}

TEST(QuantityPickLists, DiameterListMarkerRowNeverGivesADiameter)
{
    CatalogCopy cat;
    {
        // Edits the private copy first, so that the catalogue opened below sees a second type as
        // default and some blank heading parts.
        db::Database d;
        d.open(cat.folder + QStringLiteral("dbTMST.mdb"));
        d.execute(QStringLiteral("UPDATE TMST SET MT_SAKUF2 = '1', MT_TYPNAME22 = '', MT_TYPNAME23 = 'φ' "
                                 "WHERE MT_CODE = 1 AND MT_MECODE = 1"));
        d.execute(QStringLiteral("UPDATE TMST SET MT_TYPNAME31 = '', MT_TYPNAME32 = '' WHERE MT_CODE = 1 AND MT_MECODE = 1"));
    }
    QuantityCatalog catalog(cat.folder);
    const SakukouHeader header = catalog.SakukouHeaders(1, 1, 1);
    // Column 1 holds the names, so the second type lies in column 3.
    EXPECT_EQ(header.defaultColumn, 3);
    EXPECT_EQ(header.headings[0], QStringLiteral("単管削孔\r削孔径"));
    // The part emptied above vanishes without leaving an extra line break. With its parts emptied,
    // the third heading is a single blank.
    EXPECT_EQ(header.headings[1], QStringLiteral("二重管削孔\rφ"));
    EXPECT_EQ(header.headings[2], QStringLiteral(" "));
    const auto rows = catalog.SakukouRows(1, 1, 1);
    ASSERT_EQ(rows.size(), 12u);

    // Row 1 carries the marker and real diameters start in row 2. The grid shows the marker's 1,
    // but the box must never take it as a diameter.
    EXPECT_EQ(SakukouCellText(header, rows, 3, 1), QStringLiteral("1"));
    EXPECT_EQ(SakukouCellText(header, rows, 3, 2), QStringLiteral("115"));
    struct Case {
        int col, row;
        QString box;
    };
    // Besides the marker row, the box stays empty for the name column, for column 0 and for the
    // type without a heading. Row 2 gives 115 in column 3 and 90 in column 2.
    for (const Case& c : std::vector<Case>{{3, 1, ""}, {2, 1, ""}, {3, 2, "115"}, {2, 2, "90"}, {1, 2, ""},
                                           {4, 2, ""}, {0, 3, ""}})
        EXPECT_EQ(FaiBoxTextAt(header, rows, c.col, c.row), c.box) << c.col << "," << c.row;

    EXPECT_EQ(SakukouStartColumn(header), 3);
    // Index 0 starts with an empty box even though the default column has 115 in row 2; index 2
    // starts with 135.
    EXPECT_EQ(InitialFaiBoxText(header, rows, 0), QString());
    EXPECT_EQ(InitialFaiBoxText(header, rows, 2), QStringLiteral("135"));
    // Without a default type the list starts on the names.
    EXPECT_EQ(SakukouStartColumn(SakukouHeader{}), 1);
    // The same rows and index gave 135 above; without a default column there is nothing to take it
    // from.
    EXPECT_EQ(InitialFaiBoxText(SakukouHeader{}, rows, 2), QString());

    EXPECT_EQ(TakeFai(QStringLiteral("115")), 115);
    // A half goes to the even neighbour: 114.5 gives 114 and 115.5 gives 116. Rounding halves up
    // would give 115 for the first. An empty text gives no value at all, not 0.
    EXPECT_EQ(TakeFai(QStringLiteral("114.5")), 114);
    EXPECT_EQ(TakeFai(QStringLiteral("115.5")), 116);
    EXPECT_EQ(TakeFai(QString()), std::nullopt);
}
