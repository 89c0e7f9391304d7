// Project files of every older accepted version: the blocks each version has
// and lacks, the converted records, the loader's corrections of old files,
// damaged old files.

#include "main/project/ancconvert.h"
#include "main/project/fileversion.h"
#include "main/project/oldfileloader.h"
#include "main/project/oldfixups.h"
#include "main/project/projectfile.h"

#include "oldprojectfile.h"
#include "projectfixtures.h"

#include "platform/msg/messagebox.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tervan {

using namespace prj;

namespace {

// Every older version the loader accepts, oldest first.
QStringList olderVersions()
{
    // The names come out in table order, so the test below meets the versions in that same order.
    QStringList names;
    // The table also marks 13.010 and 13.030 as accepted, but those count as current, so they are
    // filtered out by name.
    for (const FileVersionInfo& v : fileVersionTable())
        if (v.accepted && v.name != QStringLiteral("13.010") && v.name != QStringLiteral("13.030"))
            names << v.name;
    return names;
}

// Each test gets its own temporary folder. The file on disk is built from source, which a test may
// change first, and fresh stays an untouched new project that supplies the expected values for
// blocks a version lacks.
class OldFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // These flags are shared by the whole process, so a value left by an earlier test would
        // otherwise leak into this one.
        projectFileFlags() = {};
        prjtest::fillFullProject(source);
        prjtest::makeNewProject(fresh);
    }

    // Writes the file of a version from source and loads it into a new project.
    int16_t load(const QString& version, ProjectData& p, int16_t unitSI = 1)
    {
        // The same name is used for each load; opening with WriteOnly truncates, so a shorter file
        // leaves no tail of a longer one before it.
        const QString file = dir.filePath(QStringLiteral("old.qv13"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testing::oldProjectFile(version, source, unitSI));
        // The file has to be closed before loading, or buffered bytes might not be on disk yet.
        f.close();
        // The target is reset before the load, so a member the file does not carry shows the value
        // of a new project and not that of an earlier load.
        prjtest::makeNewProject(p);
        // The loader returns -1 when the project was read and 0 when the file was declined or
        // refused.
        return Load_AncFile(file, p);
    }

    QTemporaryDir dir;
    prjtest::PinnedFacts pinned;
    msg::ScriptedResponder responder;
    ProjectData source;
    ProjectData fresh;
};

} // namespace

// Runs one round per version: write the full source in that layout, load it, compare each block
// with the source or with the defaults depending on the header, then save and reload. The header
// predicates decide what is expected, so a new old version in the table is covered without a new
// test.
TEST_F(OldFiles, EveryOlderVersionLoadsWithTheBlocksItHas)
{
    for (const QString& version : olderVersions()) {
        SCOPED_TRACE(version.toStdString());
        const QByteArray h = headerOf(version);
        ProjectData p;
        // Boxes pile up in the responder, which is shared by all rounds of the loop.
        responder.clear();
        // The file is written with unitSI 1, so no unit question has to be answered here.
        ASSERT_EQ(load(version, p), -1);
        EXPECT_TRUE(projectFileFlags().IsOldVersionFile);

        // The section: 14 lines before 10.000, 24 from then on.
        const int kinds = IsVer10OrLater(h) ? section::LineKindCount : 14;
        // The loop covers the later kinds as well, so for a file before 10.000 kinds 14 to 23 must
        // have a count of 0.
        for (int k = 0; k < section::LineKindCount; ++k) {
            EXPECT_EQ(p.Section.Lines.ZahyouCount[size_t(k)], k < kinds ? source.Section.Lines.ZahyouCount[size_t(k)] : 0)
                << "line " << k;
        }
        // Index 13 is the last kind the 14-line files have, so a wrong block size in any version
        // would show here.
        EXPECT_EQ(p.Section.Lines.Zahyou(500, 13), source.Section.Lines.Zahyou(500, 13));
        // The comparison is itself compared with the version test: older files must differ from
        // the source, which works only because the source holds something other than the defaults.
        EXPECT_EQ(p.Section.Lines.TeityakuKeijyou == source.Section.Lines.TeityakuKeijyou, IsVer10OrLater(h));
        EXPECT_EQ(p.Section.Lines.TisouDoshitu[10], source.Section.Lines.TisouDoshitu[10]);
        // Element 10 is present in each version, while element 11 arrives only from 10.000 on and
        // is 0 before.
        EXPECT_EQ(p.Section.Lines.TisouDoshitu[11], IsVer10OrLater(h) ? source.Section.Lines.TisouDoshitu[11] : 0);
        EXPECT_EQ(p.Section.TanenkoData, IsVer13OrLater(h) ? source.Section.TanenkoData : fresh.Section.TanenkoData);
        EXPECT_EQ(p.Section.Ranges.NoriMemo, source.Section.Ranges.NoriMemo);
        EXPECT_EQ(p.Section.Ranges.NoriMaxAnc[3],
                  IsVer9OrLater(h) ? source.Section.Ranges.NoriMaxAnc[3] : section::SlopeRanges::NoLimit);

        // The earth-retaining record: its own from 10.000, a copy of the slope
        // one before (which the fix-ups of old files may change afterwards).
        if (!IsVer10OrLater(h)) {
            EXPECT_EQ(p.gDodomeAncInf.strLineName, p.gAncInf.strLineName);
            EXPECT_EQ(p.gDodomeAncInf.sngGRest, p.gAncInf.sngGRest);
        }

        // Blocks that came later keep what a new project has.
        EXPECT_EQ(p.Auto.AutoSSLDoshitu, IsVer902OrLater(h) ? source.Auto.AutoSSLDoshitu : 0);
        if (!IsVer11OrLater(h)) {
            // A new project has this value unset rather than 0, so the marker is what must
            // survive.
            EXPECT_EQ(p.Auto.AutoToritukekaku, vb::UnsetDouble);
            EXPECT_EQ(p.gQtySoilClass, fresh.gQtySoilClass);
        }
        // The record grew in steps: complete from 12 on, only its first part in 11.021 (KH_S_lr is
        // read, Grasp_c keeps its default), and absent in anything older.
        if (IsVer12OrLater(h)) {
            EXPECT_EQ(p.gHan2Inf, source.gHan2Inf);
        } else if (version == QStringLiteral("11.021")) {
            EXPECT_EQ(p.gHan2Inf.KH_S_lr, source.gHan2Inf.KH_S_lr);
            EXPECT_EQ(p.gHan2Inf.Grasp_c, fresh.gHan2Inf.Grasp_c);
        } else {
            EXPECT_EQ(p.gHan2Inf.KH_S_lr, vb::UnsetSingle);
        }

        // The corrections of old files.
        const bool upTo302 = IsHeaderOf(h, {"1.00", "2.02", "B3.002", "3.02"});
        if (upTo302) {
            EXPECT_EQ(p.gSortKeys[1], 18);
            EXPECT_EQ(p.gSortKeys[3], 6);
        }
        // Sort keys 8 to 13 must not remain in a project from a file before 13, whatever the
        // source had chosen.
        if (!IsVer13OrLater(h)) {
            for (int16_t key : p.gSortKeys)
                EXPECT_FALSE(key >= 8 && key <= 13) << key;
        }
        if (upTo302 || IsHeaderOf(h, {"4.00", "5.00"})) {
            EXPECT_EQ(p.gSelectType, 1);
        }
        // In the two oldest versions the value sits where the source has AutoReserve2, and the
        // loader carries it over into AutoTheta as a double.
        if (IsHeaderOf(h, {"1.00", "2.02"})) {
            EXPECT_EQ(p.Auto.AutoTheta, double(source.Auto.AutoReserve2));
        }
        if (IsVer13OrLater(h)) {
            EXPECT_TRUE(p.gCondChoice.strFileNameT.endsWith(QStringLiteral(".t131")));
        }

        // Saved again it is a current file that reads back the same.
        const QString again = dir.filePath(QStringLiteral("again.qv13"));
        // Saving reports success with 0, unlike loading, which reports it with -1.
        ASSERT_EQ(SaveAncFile(again, p), 0);
        ProjectData back;
        prjtest::makeNewProject(back);
        responder.clear();
        ASSERT_EQ(Load_AncFile(again, back), -1);
        EXPECT_FALSE(projectFileFlags().IsOldVersionFile);
        // Comparing the written bytes covers each member the file stores, but a member that is not
        // stored could differ unnoticed.
        EXPECT_EQ(ProjectFileBytes(back), ProjectFileBytes(p));
    }
}

TEST_F(OldFiles, TheDrawingRangeOfFilesBefore10IsWidenedToWholeIntervals)
{
    source.Section.DrawRange = section::typDRAWRANGE{};
    // Clears what the full project put there, so only the values set below matter.
    source.Section.DrawRange.XMin = 47;
    source.Section.DrawRange.XMax = 3;
    source.Section.DrawRange.YMin = -12;
    source.Section.DrawRange.YMax = 20.04;
    source.Section.DrawRange.GridStepX = 10;
    source.Section.DrawRange.GridStepY = 5;
    ProjectData p;
    ASSERT_EQ(load(QStringLiteral("9.02"), p), -1);
    // XMin lies above XMax here, so widening goes outwards on a falling axis: with a step of 10,
    // 47 goes up to 50 and 3 goes down to 0.
    EXPECT_EQ(p.Section.DrawRange.XMin, 50);
    EXPECT_EQ(p.Section.DrawRange.XMax, 0);
    // Y rises, so -12 goes down to -15 with a step of 5.
    EXPECT_EQ(p.Section.DrawRange.YMin, -15);
    // 20.04 becomes 20 and not 25: a small excess over a whole interval does not add another one.
    EXPECT_EQ(p.Section.DrawRange.YMax, 20);
    // A 10.000 file is the first that keeps its range as stored.
    ASSERT_EQ(load(QStringLiteral("10.000"), p), -1);
    EXPECT_EQ(p.Section.DrawRange.XMin, 47);
}

TEST_F(OldFiles, TheNoticeComesBeforeTheGravityQuestionAndADeclinedFileChangesNothing)
{
    // Notes how many boxes had been shown when the notice arrived, which turns the order of notice
    // and question into text that can be compared.
    struct Notices : VersionNoticeUi {
        QStringList shown;
        msg::ScriptedResponder* boxes = nullptr;
        void ShowVersionNotice(VersionNotice n) override
        {
            // Shown before any question of the loader.
            shown << QStringLiteral("%1 after %2 boxes").arg(int(n)).arg(boxes->messages().size());
        }
    } notices;
    notices.boxes = &responder;
    // The setter hands back the previous receiver; it has to be put back at the end because
    // notices is a local object.
    VersionNoticeUi* before = setVersionNoticeUi(&notices);

    ProjectData p;
    // The answer must be queued before the load, since the question is asked in the middle of it.
    responder.queue(msg::vbNo);
    // unitSI 0 marks the file as gravitational, which brings up the question; answering No ends
    // the load with 0.
    EXPECT_EQ(load(QStringLiteral("8.041"), p, 0), 0);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("重力単位")));
    ProjectData fresh2;
    prjtest::makeNewProject(fresh2);
    EXPECT_EQ(ProjectFileBytes(p), ProjectFileBytes(fresh2)) << "a declined file leaves the project";

    // The responder is not cleared between the loads, so the box of the declined file still counts
    // and this notice comes after 1 box.
    EXPECT_EQ(load(QStringLiteral("13.002"), p), -1);
    load(QStringLiteral("13.010"), p); // no notice for the current versions
    EXPECT_EQ(notices.shown, (QStringList{QStringLiteral("%1 after 0 boxes").arg(int(VersionNotice::Ver13)),
                                          QStringLiteral("%1 after 1 boxes").arg(int(VersionNotice::Ver1301))}));
    setVersionNoticeUi(before);
}

TEST_F(OldFiles, TruncatedOldFilesAreRefusedAndLeaveTheProject)
{
    for (const QString& version : {QStringLiteral("1.00"), QStringLiteral("6.03"), QStringLiteral("9.02"),
                                   QStringLiteral("12.001")}) {
        SCOPED_TRACE(version.toStdString());
        const QByteArray bytes = testing::oldProjectFile(version, source);
        ProjectData p;
        prjtest::makeNewProject(p);
        // Taken once per version, and p is not rebuilt between the cuts, so a change left by any
        // refused load would show.
        const QByteArray before = ProjectFileBytes(p);
        const QString file = dir.filePath(QStringLiteral("cut.qv13"));
        for (int i = 1; i < 60; ++i) {
            // Places 59 cuts evenly between byte 64 and the end, never at the full length. For a
            // file of 664 bytes they fall at 74, 84 and so on up to 654.
            const qsizetype cut = 64 + (bytes.size() - 64) * i / 60;
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes.left(cut));
            f.close();
            responder.clear();
            EXPECT_EQ(Load_AncFile(file, p), 0) << cut;
            // Exactly one box per refused file; the check also guards the access to the first
            // message below.
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("壊れているか途中で切れている")));
            ASSERT_EQ(ProjectFileBytes(p), before);
        }
    }
}

} // namespace tervan
