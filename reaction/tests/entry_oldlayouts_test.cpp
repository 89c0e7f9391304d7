// The older layouts of the reaction-structure record: member counts and
// exchanged sizes of every version, where the members that changed stand,
// and their project-file form.

#include "reaction/record/haninfold.h"
#include "reaction/record/recordlayout.h"

#include "common/vb/vberror.h"

#include <gtest/gtest.h>

namespace kovo {

using hanrec::layoutOf;

// Checks the old record structs from three sides. layoutOf turns each struct into a list of named
// members with a total size, which the first two tests compare with fixed numbers and neighbouring
// names. The third sends filled records through BinaryWriter and BinaryReader and expects equal
// values back. The tests share no state, so a failure points at one struct's declaration or at the
// read and write path.
TEST(OldLayouts, MembersAndSizesOfEveryVersion)
{
    struct Case {
        const char* name;
        hanrec::RecordLayout layout;
        int members, bytes;
    };
    const Case cases[] = {
        {"OLD", layoutOf<typOLDHanInf>(), 140, 1056},
        {"OLD2", layoutOf<typOLD2HanInf>(), 141, 1072},
        {"OLD303", layoutOf<typOLD303HanInf>(), 165, 1160},
        {"OLD401", layoutOf<typOLD401HanInf>(), 171, 1200},
        {"OLD603", layoutOf<typOLD603HanInf>(), 176, 1216},
        {"OLD702", layoutOf<typOLD702HanInf>(), 192, 1280},
        {"OLD803", layoutOf<typOLD803HanInf>(), 198, 1308},
        {"OLD901", layoutOf<typOLD901HanInf>(), 204, 1308},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(int(c.layout.members.size()), c.members) << c.name;
        // Size and member count are checked separately because neither implies the other: OLD803
        // and OLD901 both take 1308 bytes, with 198 and 204 members.
        EXPECT_EQ(c.layout.totalSize, c.bytes) << c.name;
    }
    const auto han2 = layoutOf<typOLD1102Han2Inf>();
    EXPECT_EQ(han2.totalSize, 8);
}

TEST(OldLayouts, WhereTheChangedMembersStand)
{
    // Keeps the layout's order, so the index arithmetic below compares positions within the
    // record.
    auto names = [](const hanrec::RecordLayout& l) {
        QStringList n;
        for (const auto& m : l.members)
            n << m.name;
        return n;
    };
    const QStringList old = names(layoutOf<typOLDHanInf>());
    EXPECT_EQ(old.last(), QStringLiteral("dummy"));
    // Requires direct neighbours. If both names were missing, the comparison would be 0 against -1
    // and still fail.
    EXPECT_EQ(old.indexOf(QStringLiteral("P_Z")) + 1, old.indexOf(QStringLiteral("P_Ss")));
    EXPECT_EQ(old.indexOf(QStringLiteral("Type_KTB")), -1);

    const QStringList v2 = names(layoutOf<typOLD2HanInf>());
    EXPECT_EQ(v2.last(), QStringLiteral("Type_KTB"));
    // Here the new member follows dummy, whereas in OLD303 dummy is last again.
    EXPECT_EQ(v2.at(v2.size() - 2), QStringLiteral("dummy"));

    const QStringList v303 = names(layoutOf<typOLD303HanInf>());
    EXPECT_EQ(v303.mid(v303.size() - 5), (QStringList{"Type_KTB", "Type_DCR", "Type_ACR", "Type_GET", "dummy"}));
    EXPECT_EQ(v303.indexOf(QStringLiteral("G_RC_B")), v303.indexOf(QStringLiteral("G_Tekkin")) + 1);

    const QStringList v603 = names(layoutOf<typOLD603HanInf>());
    // Taking everything from intKoalaDoshitu to the end also proves that nothing follows dummy.
    EXPECT_EQ(v603.mid(v603.indexOf(QStringLiteral("intKoalaDoshitu"))),
              (QStringList{"intKoalaDoshitu", "Type_RCC", "Type_KIT", "bolShiatuCalcONOFF", "dummy"}));

    const QStringList v901 = names(layoutOf<typOLD901HanInf>());
    EXPECT_EQ(v901.last(), QStringLiteral("bolShiatuCalcONOFF"));
    EXPECT_EQ(v901.indexOf(QStringLiteral("dummy")), -1);
    EXPECT_EQ(v901.indexOf(QStringLiteral("IsAPLSheetDevo")), -1);

    // The type changes of the product variants.
    typOLD401HanInf v401;
    // Type_PC is a single value in OLD401 but an array of 2 in OLD603, while Type_PUC grows from 2
    // to 3 elements.
    static_assert(std::is_same_v<decltype(v401.Type_PC), int16_t>);
    EXPECT_EQ(decltype(v401.Type_PUC)::count, 2u);
    typOLD603HanInf v603r;
    EXPECT_EQ(decltype(v603r.Type_PC)::count, 2u);
    EXPECT_EQ(decltype(v603r.Type_PUC)::count, 3u);
    typOLDHanInf v1;
    EXPECT_EQ(decltype(v1.G_Space)::count, 5u);
    EXPECT_EQ(decltype(v1.dummy)::count, 11u);
}

TEST(OldLayouts, FileFormRoundTripAndShortInput)
{
    typOLD603HanInf rec;
    rec.Chikumei = QStringLiteral("旧地区");
    rec.Type_PC[1] = 2;
    rec.Type_PUC[2] = 1;
    rec.G_TekkinNum = QStringLiteral("8");
    rec.KH_YoyuuNaga = 0.25f;
    rec.bolShiatuCalcONOFF = true;
    rec.dummy[10] = 7;
    vbio::BinaryWriter w;
    vbio::writeRecord(w, rec);

    vbio::BinaryReader r(w.bytes());
    typOLD603HanInf back;
    vbio::readRecord(r, back);
    EXPECT_EQ(back, rec);
    // Equality alone would not notice bytes left unread, so the reader must also stop exactly at
    // the end.
    EXPECT_EQ(r.position(), w.bytes().size());

    // A record cut short leaves the target and the read position unchanged.
    vbio::BinaryReader shortInput(w.bytes().left(w.bytes().size() - 3));
    typOLD603HanInf untouched;
    // This text differs from the 旧地区 in the bytes, so a partly filled target would show. Only the
    // last three bytes are missing, so the failure can come after earlier members were already
    // decoded.
    untouched.Chikumei = QStringLiteral("そのまま");
    EXPECT_THROW(vbio::readRecord(shortInput, untouched), vb::VbError);
    EXPECT_EQ(untouched.Chikumei, QStringLiteral("そのまま"));
    EXPECT_EQ(shortInput.position(), 0);

    typOLD1102Han2Inf h2{1.5f, -1E+38f};
    vbio::BinaryWriter w2;
    vbio::writeRecord(w2, h2);
    // Two 4-byte floats, matching the 8 bytes the layout reports for this struct.
    EXPECT_EQ(w2.bytes().size(), 8);
    vbio::BinaryReader r2(w2.bytes());
    typOLD1102Han2Inf h2back;
    vbio::readRecord(r2, h2back);
    EXPECT_EQ(h2back, h2);
}

} // namespace kovo
