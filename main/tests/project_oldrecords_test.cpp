// Files of 6.03 and 9.02 written byte by byte as those versions laid them out
// (oldfilebytes.h), read through the loader: the product sub-types of a 6.03
// reaction-structure record, and the forces of a 9.02 file in gravitational
// units, which arrive converted to SI units.

#include "main/tests/oldfilebytes.h"
#include "main/tests/projectfixtures.h"

#include "main/project/projectfile.h"
#include "main/project/siconvert.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tervan {

using namespace prj;

namespace {

// Unlike a fixture that writes a whole project in an old layout, this one takes finished bytes, so
// each test controls the members of the record by name.
class OldRecordFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The flags outlive a single test, so they start from their defaults here.
        projectFileFlags() = {};
    }

    int16_t load(const QByteArray& bytes, ProjectData& p)
    {
        const QString path = dir.filePath(QStringLiteral("old.qv13"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // Members that the bytes do not set must show the value of a new project, so p is reset
        // before each load.
        prjtest::makeNewProject(p);
        return Load_AncFile(path, p);
    }

    QTemporaryDir dir;
    prjtest::PinnedFacts pinned;
    msg::ScriptedResponder responder;
};

// Builds a slope record with one chosen tendon. pr gives the values of sngGRest, which differ
// between the tests: the first is in gravitational units, the second in SI units.
oldbytes::Values slopeAnchor(QList<double> pr)
{
    return oldbytes::Values()
        .text(QStringLiteral("strDistName"), QStringLiteral("旧地区"))
        .set(QStringLiteral("sngGRest"), std::move(pr))
        .set(QStringLiteral("intTendonNum"), {1})
        .set(QStringLiteral("usrTENDON[0].intCode"), {1})
        .set(QStringLiteral("usrTENDON[0].intMeCode"), {1});
}

} // namespace

// The lists describe the byte layout, so one missing or extra member would shift all that follows
// it and make the other tests fail in places that are hard to trace.
TEST(OldRecordBytes, MemberListsHoldTheRecordsMembers)
{
    // 205 members in the current record, 176 in that of 5.00 to 6.03.
    EXPECT_EQ(oldbytes::memberCount(oldbytes::hanInfCurrent()), 205);
    EXPECT_EQ(oldbytes::memberCount(oldbytes::hanInf603()), 176);
}

// Gives the product settings recognisable values and checks that each arrives in its own member,
// after which the data behind the record must still line up.
TEST_F(OldRecordFiles, A603FileBringsItsProductSubTypes)
{
    oldbytes::FileValues v;
    // Both unit values are stored, 12.5 and 122.6, as no conversion runs for this file.
    v.anc = slopeAnchor({12.5, 122.6});
    v.han.text(QStringLiteral("Han_Title"), QStringLiteral("PUC受圧板"))
        .set(QStringLiteral("Type_Han"), {7})
        .set(QStringLiteral("Type_PC"), {1, 1})
        .set(QStringLiteral("Type_PUC"), {2, 1, 1})
        .set(QStringLiteral("Type_FIT"), {1})
        .set(QStringLiteral("Type_FFU"), {1})
        .set(QStringLiteral("Siji"), {150})
        .set(QStringLiteral("SekkeiAnchor"), {250})
        .set(QStringLiteral("Type_KTB"), {2})
        .set(QStringLiteral("Type_DCR"), {1})
        .set(QStringLiteral("Type_ACR"), {1})
        .set(QStringLiteral("Type_RCC"), {1})
        .set(QStringLiteral("Type_KIT"), {1})
        .set(QStringLiteral("P_Z"), {0.75})
        .set(QStringLiteral("KH_n"), {2.5})
        .set(QStringLiteral("bolShiatuCalcONOFF"), {1})
        .set(QStringLiteral("dummy"), {9, 9, 9, 9, 9, 9, 9, 9, 9, 9});

    ProjectData p;
    ASSERT_EQ(load(oldbytes::oldFileBytes(QStringLiteral("6.03"), v), p), -1);
    // The ten nines written into dummy would turn up in neighbouring members if the record were
    // read from the wrong position.
    const kovo::typHanInf& h = p.gHanInf;
    EXPECT_EQ(h.Type_Han, 7);
    EXPECT_EQ(h.Han_Title, QStringLiteral("PUC受圧板"));
    EXPECT_EQ(h.Type_PC[0], 1);
    EXPECT_EQ(h.Type_PC[1], 1);
    // All three elements are checked one by one, since a converter could carry over the first and
    // lose the others.
    EXPECT_EQ(h.Type_PUC[0], 2);
    EXPECT_EQ(h.Type_PUC[1], 1) << "kept from 6.00 on";
    EXPECT_EQ(h.Type_PUC[2], 1);
    EXPECT_EQ(h.Type_FIT, 1);
    EXPECT_EQ(h.Type_FFU, 1);
    EXPECT_EQ(h.Type_KTB, 2);
    EXPECT_EQ(h.Type_DCR, 1);
    EXPECT_EQ(h.Type_ACR, 1);
    EXPECT_EQ(h.Type_RCC, 1);
    EXPECT_EQ(h.Type_KIT, 1);
    EXPECT_EQ(h.Siji, 150.0f);
    EXPECT_EQ(h.SekkeiAnchor, 250.0f);
    EXPECT_TRUE(h.bolShiatuCalcONOFF);
    // The converter's own values for this layout.
    EXPECT_EQ(h.P_Tsa, 0.75f);
    // KH_n is scaled by 1000 on the way in, 2.5 to 2500, and the value written as P_Z arrives in
    // P_Tsa.
    EXPECT_EQ(h.KH_n, 2500.0f);
    // This layout gives no value for it, so it must be marked as unset and not hold 0.
    EXPECT_EQ(h.KH_d3, vb::UnsetSingle);
    EXPECT_EQ(h.BR_NB2, 2);
    EXPECT_EQ(h.BR_Futanritu[2], 100);
    // What follows the record was read where it stands.
    EXPECT_EQ(p.gSortKeys, (std::array<int16_t, 4>{0, 18, 5, 6}));
    EXPECT_EQ(p.gAncInf.strDistName, QStringLiteral("旧地区"));
    // The second element is the stored SI value, unchanged.
    EXPECT_EQ(p.gAncInf.sngGRest[1], 122.6f);
}

// The load has to ask, get a Yes and then convert; each force has its own factor and rounding,
// while members that are not converted must keep their numbers.
TEST_F(OldRecordFiles, A902GravityFileArrivesWithItsForcesInSI)
{
    oldbytes::FileValues v;
    // Marks the file as gravitational, which is what makes the loader ask.
    v.unitSI = 0;
    // The second value of each pair is 0 in the file, so a value found there after loading can
    // come only from the conversion.
    v.anc = slopeAnchor({12.5, 0})
                .set(QStringLiteral("intGSakukou"), {135})
                .set(QStringLiteral("usrTENDON[0].sngStrsAdh"), {8, 0})
                .set(QStringLiteral("usrTENDONDetail[0].sngSigmaca"), {24})
                .set(QStringLiteral("usrTENDONDetail[0].RSI_TauR"), {0.5});
    v.han.set(QStringLiteral("Type_Han"), {0})
        .set(QStringLiteral("Jiban"), {5})
        .set(QStringLiteral("Siji"), {30})
        .set(QStringLiteral("SekkeiAnchor"), {25.5})
        .set(QStringLiteral("KH_Td"), {30})
        .set(QStringLiteral("IsAPLSheetDevo"), {1});

    ProjectData p;
    // Queued ahead of the load, because the question comes up while the file is being read.
    responder.queue(msg::vbYes);
    ASSERT_EQ(load(oldbytes::oldFileBytes(QStringLiteral("9.02"), v), p), -1);
    // Stops here if no box was shown, as the next line reads the first message.
    ASSERT_FALSE(responder.messages().isEmpty());
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("SI単位に変換しますか？")));
    // The headless conversion takes the first coefficient, 9.80665.
    EXPECT_EQ(p.gUnitSI, 1);
    // 25.5 x 9.80665 = 250.07, rounded to one decimal as 250.1.
    EXPECT_EQ(p.gHanInf.SekkeiAnchor, 250.1f);
    // 30 x 9.80665 = 294.1995, rounded to 294.2.
    EXPECT_EQ(p.gHanInf.KH_Td, 294.2f);
    // The factor is a tenth of the coefficient here: 5 x 0.980665 = 4.903, rounded to 4.9.
    EXPECT_EQ(p.gHanInf.Jiban, 4.9f);
    // The same product as for KH_Td, but rounded to a whole number: 294.
    EXPECT_EQ(p.gHanInf.Siji, 294.0f);
    // 12.5 x 9.80665 = 122.58, stored as 122.6 in the SI element beside the original.
    EXPECT_EQ(p.gAncInf.sngGRest[1], 122.6f);
    // 8 x 0.0980665 = 0.7845, rounded to two decimals.
    EXPECT_EQ(p.gAncInf.usrTENDON[0].sngStrsAdh[1], 0.78f);
    // From here on the members are not touched by the conversion and must arrive as written.
    EXPECT_EQ(p.gAncInf.intGSakukou, 135);
    EXPECT_EQ(p.gAncInf.usrTENDONDetail[0].sngSigmaca, 24.0f);
    EXPECT_EQ(p.gAncInf.usrTENDONDetail[0].RSI_TauR, 0.5f);
    // The converted project no longer matches its file, so it has to count as modified.
    EXPECT_TRUE(p.gDataModified);
}

} // namespace tervan
