// The clipboard text of the quantity tables: TAB between cells, CR alone at
// the end of a line; the sheet's header line without a trailing TAB, the
// list's three header lines with the lengths by the header type.

#include "main/quantity/suuryouclip.h"
#include "main/tests/suuryoudocsfixture.h"

#include <gtest/gtest.h>

using namespace tervan::quantity;

namespace {

TEST(QuantityClipText, SheetHasAHeaderLineThenCellsEachFollowedByTab)
{
    const SuuryouDocs d = suuryoufixture::makeDocs(2, 2, 2);
    EXPECT_EQ(SheetClipText(*d.SuuryouSoukatu),
              QStringLiteral("種別\t細別\t単位\t数量\t備考\r"
                             "削孔工\tφ135mm 粘性土・砂質土\tm\t208.0\t\t\r"
                             "削孔工\tφ135mm 軟岩\tm\t96.0\t\t\r"));
    // The calculation sheet of one type: what tab 1 shows for it.
    EXPECT_EQ(SheetClipText(*d.SuuryouAncTyouList->Item(2)),
              QStringLiteral("種別\t細別\t単位\t数量\t備考\r"
                             "削孔工\tφ135mm 粘性土・砂質土\tm\t6.500\t\t\r"
                             "削孔工\tφ135mm 軟岩\tm\t3.000\t\t\r"));
    EXPECT_FALSE(SheetClipText(*d.SuuryouSoukatu).contains(QLatin1Char('\n')));
}

TEST(QuantityClipText, ListHeadsTheTypesWithTheLengthOfTheHeaderType)
{
    const SuuryouDocs d = suuryoufixture::makeDocs(2, 2, 2);
    const QString head = QStringLiteral("種別\t細別\t単位\tNo.1\tNo.2\t合計\t備考\r");
    const QString counts = QStringLiteral("\t\t\t14本\t18本\t\r");
    const QString body = QStringLiteral("削孔工\tφ135mm 粘性土・砂質土\tm\t91.00\t117.00\t208.00\t土質別\t\r"
                                        "削孔工\tφ135mm 軟岩\tm\t42.00\t54.00\t96.00\t\t\r");
    struct Case {
        int headerType;
        QString lengths;
    } cases[] = {
        {0, QStringLiteral("\t\t\t10.5m\t11.5m\t\r")},
        {1, QStringLiteral("\t\t\t12.0m\t13.0m\t\r")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListClipText(*d.SuuryouTendonTyouList, d.SuuryouSyuukei.get(), c.headerType),
                  head + c.lengths + counts + body)
            << c.headerType;
}

TEST(QuantityClipText, ListCellsMissingFromAShortTypeOrTallyAreEmpty)
{
    SuuryouDocs d = suuryoufixture::makeDocs(2, 2, 2);
    d.SuuryouTendonTyouList->Item(2)->Clear();
    suuryoufixture::addLine(*d.SuuryouTendonTyouList->Item(2), 1, 1, 0);
    const QString text = ListClipText(*d.SuuryouTendonTyouList, nullptr, 0);
    EXPECT_TRUE(text.endsWith(QStringLiteral("削孔工\tφ135mm 軟岩\tm\t42.00\t\t\t\t\r"))) << text.toStdString();
    EXPECT_EQ(ListHeaderText(*d.SuuryouTendonTyouList, 5, 0), QStringLiteral("No.2\n11.5m\n18本"));
    EXPECT_EQ(ListHeaderText(*d.SuuryouTendonTyouList, 6, 0), QStringLiteral("合計"));
}

} // namespace
