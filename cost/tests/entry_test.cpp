// The public facades without their windows: the kept choices and anchor
// lists, the questions about the chosen cost files, the DDE switch and text,
// and the hand-over file of the reaction-structure library.

#include "cost_support.h"

#include "cost/entry/clsfrmout.h"
#include "cost/entry/clsfrmset.h"
#include "cost/entry/filelists.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"
#include "cost/records/condchoice.h"

#include "common/vb/vberror.h"

#include <QFile>

namespace qost {

using namespace qost;

namespace {

// Exercises clsFrmSet and clsFrmOut without opening a window, on small files written into the
// fixture's folders. The first fixture writes a current labour-rate file, one with an older header
// mark and a unit-price file; its tests keep choices, anchor lists and the DDE text and read them
// back, partly through a second object, because that text is shared. The second fixture builds the
// hand-over file line by line, and its tests load it into a common and a frame record: whole, with
// spoiled values, and after the file is gone.
class Facades : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        // WriteBugaBytes gives the bytes of a complete rate file, so both rate files below have
        // the same body and differ only in name and header mark.
        const QByteArray buga =
            basF_BUGA::WriteBugaBytes(QString::fromLatin1(basF_BUGA::kHeader), {}, costtest::smallBugaRecord());
        writeFile(QStringLiteral("bugakari.B130"), buga);
        // The inner QByteArray is a second copy because replace() works in place and buga is
        // const. Exchanging the mark leaves a file that exists under the right extension but is
        // not accepted as current.
        writeFile(QStringLiteral("Old.b130"), QByteArray(buga).replace("H25_03", "H22_03"));
        writeFile(QStringLiteral("Tanka.t131"), basF_PRICE::WritePriceBytes(QString::fromLatin1(basF_PRICE::kHeader),
                                                                           costtest::smallPriceRecord()));
    }
};

TEST_F(Facades, ChosenFilesAreLookedUpAmongTheValidOnes)
{
    clsFrmSet set;
    typCOND_CHOICE c;
    // DataInit supplies the default file names. They must go through SetCondChoice before the two
    // questions, which take no argument and answer for the kept record.
    set.DataInit(c, false);
    set.SetCondChoice(c);
    EXPECT_EQ(set.BugaFileListExist(), 1); // Bugakari.b130 against bugakari.B130
    EXPECT_EQ(set.MTFileListExist(), 1);
    c.strFileNameB = QStringLiteral("Old.b130"); // present, but not a current labour-rate file
    c.strFileNameT = QStringLiteral("None.t131");
    set.SetCondChoice(c);
    EXPECT_EQ(set.BugaFileListExist(), 0);
    EXPECT_EQ(set.MTFileListExist(), 0);

    QStringList names;
    // The result is the zero-based position in names, found regardless of letter case, and names
    // gets the spelling on disk. A name that is not listed gives -1, yet names is still filled.
    EXPECT_EQ(basF_PBFILE2::FileListChoices(state().bugaFileList, QStringLiteral("BUGAKARI.b130"), names), 0);
    EXPECT_EQ(names, QStringList{QStringLiteral("bugakari.B130")});
    EXPECT_EQ(basF_PBFILE2::FileListChoices(state().tankaFileList, QStringLiteral("x.t131"), names), -1);
    EXPECT_EQ(names, QStringList{QStringLiteral("Tanka.t131")});
}

TEST_F(Facades, KeptChoicesAndAnchorLists)
{
    clsFrmSet set;
    typCOND_CHOICE kept;
    kept.strFileNameT = QStringLiteral("A.t131");
    set.SetCondChoice(kept);
    typCOND_CHOICE other;
    set.DataInit(other, true);
    EXPECT_EQ(set.GetCondChoice(), kept); // DataInit fills the caller's record only

    std::vector<typCOND_ANCLIST> slope(3), retaining(1);
    slope[1].Kouhou = QStringLiteral("工法");
    slope[1].LiftoffIndex = 2;
    set.SetCondAnclist(slope, retaining);
    // Changing the caller's vector after SetCondAnclist must not reach the kept list, so the next
    // line still expects the earlier text.
    slope[1].Kouhou = QStringLiteral("changed");
    EXPECT_EQ(set.GetCondAnclist(1).Kouhou, QStringLiteral("工法"));
    EXPECT_EQ(set.GetCondAnclist(1).LiftoffIndex, 2);
    EXPECT_EQ(set.GetCondAncdodomelist(0), typCOND_ANCLIST{});
    // Three slope entries allow indexes 0 to 2 and one retaining entry allows only 0, so 3 and 1
    // are the first indexes past each end. An empty slope list is refused too, even with a filled
    // retaining list.
    EXPECT_THROW(set.GetCondAnclist(3), vb::VbError);
    EXPECT_THROW(set.GetCondAncdodomelist(1), vb::VbError);
    EXPECT_THROW(set.SetCondAnclist({}, retaining), vb::VbError);
}

TEST_F(Facades, DdeSwitchAndText)
{
    clsFrmSet a, b;
    a.SetDDEesty(true);
    EXPECT_TRUE(state().ddeSwitch);
    a.SetDDEreturnText(QStringLiteral("  DIALOGOK  "));
    // Object b never set the text, so the answer shows that it is shared and that the outer blanks
    // are cut off. The second read proves that reading does not use it up.
    EXPECT_EQ(b.GetDDEreturnText(), QStringLiteral("DIALOGOK"));
    EXPECT_EQ(b.GetDDEreturnText(), QStringLiteral("DIALOGOK"));
    typCOND_CHOICE c;
    a.DataInit(c, false);
    EXPECT_TRUE(state().ddeSwitch);
}

class HanRes : public costtest::CostFixture {
protected:
    // The 49 lines the reaction-structure library writes.
    QStringList lines()
    {
        QStringList l;
        l << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("5") << QStringLiteral("6")
          << QStringLiteral("3.5") << QStringLiteral("2");
        for (const char* v : {"2.5", "2.5", ".5", ".5", ".5", ".5", "0.25", "0.25", "1.2", "1.3"})
            l << QString::fromLatin1(v);
        l << QStringLiteral("4") << QStringLiteral("540.5") << QStringLiteral("1") << QStringLiteral("0.025")
          << QStringLiteral("0");
        for (int k = 0; k < 4; ++k)
            l << QStringLiteral("-1E+38");
        l << QStringLiteral("0") << QStringLiteral("-1E+38") << QStringLiteral("#FALSE#") << QStringLiteral("#TRUE#")
          << QStringLiteral("100") << QStringLiteral("50");
        // Three lines for each k, counted from 1: 100 * k, 1000 * k and 0.5. That is why the test
        // finds 500 at UragomeSize[5] and 3000 at UragomeTanka[3].
        for (int k = 1; k <= 5; ++k)
            l << QString::number(100 * k) << QString::number(1000 * k) << QStringLiteral("0.5");
        l << QStringLiteral("1") << QStringLiteral("3") << QStringLiteral("0.123456789012");
        return l;
    }
    void write(const QStringList& l)
    {
        // The file is closed when f goes out of scope, so its content is on disk before the test
        // calls the loader.
        QFile f(basePath() + QStringLiteral("~HanRes.tmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(l.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
};

TEST_F(HanRes, ReadsTheStructureCase)
{
    // The pieces add up to 6 + 10 + 5 + 4 + 6 + 15 + 3 = 49. Values are told apart by position, so
    // a lost line would shift all that follow it.
    ASSERT_EQ(lines().size(), 49);
    write(lines());
    state().priceInfo.Mt.push_back({}); // loaded records are marked not loaded
    clsFrmOut out;
    typCOND_COMM comm;
    typCOND_FRAME frame;
    ASSERT_TRUE(out.LoadHanResCase(comm, frame));
    EXPECT_EQ(state().priceInfo.MtCount(), 0);
    EXPECT_EQ(comm.bytBroadKind, 1);
    EXPECT_EQ(comm.intStepNumFrame, 1);
    EXPECT_EQ(comm.bytSI, 1);
    EXPECT_EQ(frame.intNo, 2);
    EXPECT_EQ(frame.intStdd1, 3); // plate size class of 0.25 m x 0.25 m
    EXPECT_EQ(frame.intStdd2, 0);
    EXPECT_EQ(frame.usrMainSize.sglTopHari1, 0.5f);
    EXPECT_EQ(frame.usrComm.sglTd[1], 540.5f);
    EXPECT_EQ(frame.usrComm.sglTd[0], 0.0f);
    EXPECT_EQ(frame.usrComm.bytIsWork, 1);
    EXPECT_EQ(frame.usrMainSize.sglBP_t, 0.025f);
    EXPECT_FALSE(frame.IsAPLSheetDevo);
    EXPECT_TRUE(frame.IsUragome);
    EXPECT_EQ(frame.UragomeSize[5], 500);
    EXPECT_EQ(frame.UragomeTanka[3], 3000);
    EXPECT_EQ(frame.MortarHIndex, 3);
    EXPECT_DOUBLE_EQ(frame.GRASP_c, 0.123456789012);
}

TEST_F(HanRes, ABadValueKeepsItsDefaultAndAMissingFileReadsNothing)
{
    QStringList l = lines();
    // With 7 instead of 2 in the second line, the third and fourth lines (here abc and 6) are what
    // intStdd1 and intStdd2 are checked against, not a plate size class.
    l[1] = QStringLiteral("7");
    l[2] = QStringLiteral("abc");
    write(l);
    clsFrmOut out;
    typCOND_COMM comm;
    typCOND_FRAME frame;
    ASSERT_TRUE(out.LoadHanResCase(comm, frame));
    EXPECT_EQ(frame.intStdd1, 0);
    EXPECT_EQ(frame.intStdd2, 6); // reading went on
    EXPECT_EQ(frame.MortarHIndex, 3);

    QFile::remove(basePath() + QStringLiteral("~HanRes.tmp"));
    EXPECT_FALSE(out.LoadHanResCase(comm, frame));
    EXPECT_EQ(comm.bytBroadKind, 1);
    EXPECT_EQ(frame.intNo, 0);
}

} // namespace

} // namespace qost
