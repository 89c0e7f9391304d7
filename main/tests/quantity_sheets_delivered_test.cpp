// The sheets builder on the delivered files: the tendon catalogue and the
// cost library's own estimator with the delivered unit-price and labour-rate
// files.

#include "main/quantity/suuryoubuilder.h"
#include "main/quantity/suuryouchecks.h"
#include "quantitysheetsfixture.h"

#include "cost/engine/coststate.h"
#include "cost/entry/clsfrmset.h"
#include "testsupport/datatree.h"

#include <gtest/gtest.h>

using namespace tervan::quantity;
using namespace tervan::quantity::testfix;

TEST(QuantityDelivered, TheCatalogueGivesTheSetOfTheAnchorageBodyType)
{
    testsupport::DataTree tree;
    ASSERT_TRUE(tree.copyDelivered(QStringLiteral("AnchorData/Default")));
    CatalogTendonLookup lookup(tree.path(QStringLiteral("AnchorData/Default/dbTENDON.mdb")));
    // The three lookups share their first three arguments. The last one selects the anchorage body
    // type: going from 0 to 1 raises FIX from 700 to 1350. In the third lookup, 999 as the fourth
    // argument matches no row.
    const SuuryouTendonValues standard = lookup.GetTendonData(2, 1, 2, 0, 0);
    EXPECT_EQ(standard.MAN, 400.0f);
    EXPECT_EQ(standard.FIX, 700.0f);
    EXPECT_EQ(standard.RNG, 200.0f);
    const SuuryouTendonValues longType = lookup.GetTendonData(2, 1, 2, 0, 1);
    EXPECT_EQ(longType.FIX, 1350.0f);
    // No row: every value 0.
    const SuuryouTendonValues none = lookup.GetTendonData(2, 1, 2, 999, 0);
    EXPECT_EQ(none.MAN, 0.0f);
    EXPECT_EQ(none.FIX, 0.0f);
    EXPECT_EQ(none.KusabiSentanLen, 0.0f);
}

TEST(QuantityDelivered, ThreeTypesWithTheDeliveredCostFiles)
{
    testsupport::DataTree tree;
    ASSERT_TRUE(tree.copyDelivered(QStringLiteral("AnchorData/Default")));
    ASSERT_TRUE(tree.copyDelivered(QStringLiteral("DorEred/Default"), QStringLiteral("DorEred")));
    // The cost state is shared by the whole process. It is reset before the path is set, as a
    // later reset would lose the path, and again at the end so that nothing carries over into
    // other tests.
    qost::resetState();
    qost::state().mainExePath = tree.root();

    SuuryouBuildEnv env;
    env.programChoice.strFileNameT = QStringLiteral("Tanka.t131");
    env.programChoice.strFileNameB = QStringLiteral("Bugakari.b130");
    qost::clsFrmSet frmSet;
    EXPECT_TRUE(CostFilesPresent(frmSet, env.programChoice));

    // The environment keeps only pointers to the two lookups, so both must live until the build
    // below has returned.
    CatalogTendonLookup tendons(tree.path(QStringLiteral("AnchorData/Default/dbTENDON.mdb")));
    CostLibraryMaterials materials;
    env.tendons = &tendons;
    env.materials = &materials;

    // Strand anchors of method 1, first standard, fourth tendon.
    SuuryouSnapshot s = threeTypesSnapshot();
    // The snapshot and the form each carry the selection and must agree: material 1, method 1,
    // standard 0 and tendon index 3, which is the fourth because the index starts at 0.
    s.CurKouzaiIndex = 1;
    s.CurKouhouIndex = 1;
    s.CurKikakuIndex = 0;
    s.CurYobinaIndex = 3;
    CDataSuuryouJyouken form;
    threeTypesFromForm(form);
    form.KouzaiIndex = 1;
    form.KouhouIndex = 1;
    form.KikakuIndex = 0;
    form.YobinaIndex = 3;

    const SuuryouBuild b = BuildSuuryouDocs(s, form, true, env);
    ASSERT_EQ(b.materials->count(), 3);
    ASSERT_GT(b.materials->Item(1)->count(), 0);
    EXPECT_EQ(b.docs.SuuryouAncTyouList->count(), 3);
    // Below the material set line each sheet lists the materials of one anchor.
    const clsSuuryouCollect& first = *b.docs.SuuryouAncTyouList->Item(1);
    ASSERT_GT(first.count(), 15);
    for (int16_t j = 16; j <= first.count(); ++j) {
        const clsSuuryouItem& line = *first.Item(j);
        EXPECT_FALSE(line.Koumoku.isEmpty() && line.Kikaku.isEmpty()) << j;
        // The quantity field also carries two marker values, for unset and for not used. A
        // material line must hold a real quantity instead.
        EXPECT_TRUE(line.Suryou != kLineUnset && line.Suryou != kLineNotUsed) << j;
    }
    // The tally and every sheet by tendon length have the same lines.
    const int16_t lines = b.docs.SuuryouSyuukei->count();
    // The tally's line count becomes the measure for the three sheets below.
    EXPECT_GT(lines, 17);
    for (int16_t k = 1; k <= 3; ++k) {
        const clsSuuryouCollect& sheet = *b.docs.SuuryouTendonTyouList->Item(k);
        // The inner loop reads the same line number from both documents, so a shorter sheet must
        // end the test here.
        ASSERT_EQ(sheet.count(), lines) << k;
        for (int16_t j = 1; j <= lines; ++j)
            EXPECT_EQ(sheet.Item(j)->Koumoku, b.docs.SuuryouSyuukei->Item(j)->Koumoku) << k << " " << j;
    }
    qost::resetState();
}
