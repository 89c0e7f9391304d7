// The labour-rate file: item order, history, round trip, damaged files and the
// conversion of files of the older format.

#include "cost_support.h"
#include "rate_values.h"

#include "cost/files/bugafile.h"
#include "cost/files/bugawalk.h"
#include "cost/files/costfileio.h"

#include <QDir>
#include <QFile>

namespace qost {

using namespace qost;

namespace {

// WriteBugaBytes takes the header as an argument, so these two strings let the tests build a
// current and an older file from the same record type. LoadBugaFile takes files with the first
// header, ConvertBugaFileH22 those with the second.
const QString kHeader = QString::fromLatin1(basF_BUGA::kHeader);
const QString kOld = QString::fromLatin1(basF_BUGA::kHeaderH22);

// Records the Singles of a record in the order the file holds them.
struct SingleRecorder {
    std::vector<float> seen;
    // A float picks this overload. Everything else, integer counts included, matches the template
    // below exactly, which beats a conversion to float, so counts and texts never slip in among
    // the recorded Singles.
    void put(float x) { seen.push_back(x); }
    template <class T> void put(const T&) {}
};

// Runs the same member walk that a writer would drive, but with the recorder as its target. The
// result is the order of the float members alone, with no file or number formatting involved.
template <class Rec> std::vector<float> singlesOf(Rec& rec)
{
    SingleRecorder r;
    vbio::MemberWriter<SingleRecorder> v(r);
    vbio::walkMembers(rec, v);
    return r.seen;
}

TEST(BugaWalk, ElementOrderOfTablesAndTwoDimensionalArrays)
{
    // The counts hold the last index, not the size: intNum 3 goes with a first dimension of 4.
    // Each row gets one rate of value 10 * i + k, so a value tells its own position.
    typBUGA_TABLE t;
    t.intNum = 3;
    t.usrRow.redim({4, 2});
    for (int i = 0; i <= 3; ++i)
        for (int k = 0; k <= 1; ++k)
            t.usrRow(i, k) = costtest::makeRow(0, {{0, static_cast<float>(10 * i + k)}});
    // The first index runs fastest: all four i for k = 0 (0, 10, 20, 30), then all four for k = 1.
    // Swapping the loops of the walk would give 0, 1, 10, 11 and shift the rates of existing files
    // without an error.
    EXPECT_EQ(singlesOf(t), (std::vector<float>{0, 10, 20, 30, 1, 11, 21, 31}));

    // This table goes the other way round from the one above, with the last index fastest: 0, 1, 2
    // for i = 0, then 10, 11, 12. The two orders must not be unified.
    typBUGA_WORK04 w;
    w.intNum1 = 1;
    w.intNum2 = 2;
    w.sglTable.redim({2, 3});
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 2; ++j)
            w.sglTable(i, j) = static_cast<float>(10 * i + j);
    w.usrRow.redim({1});
    // The one rate an empty row is written with, then the table row by row.
    const std::vector<float> seen = singlesOf(w);
    // Only the first seven Singles are compared: one for the empty row and 2 * 3 for the table.
    // Whatever the record holds after them is left out of the check.
    EXPECT_EQ(std::vector<float>(seen.begin(), seen.begin() + 7), (std::vector<float>{0, 0, 1, 2, 10, 11, 12}));
}

// Each test starts with Rates.b130 in the cost folder, written straight from the record. It does
// not go through SaveBugaFile, so the load tests do not depend on the save path or its history
// line.
class BugaFile : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        record = costtest::smallBugaRecord();
        // The rate at job code 7 is there to be lost: the round trip expects code 2 to come back
        // as 1.5 and code 7 as 0.
        record.BugaH.usrGRASP.usrWork6.usrRow = costtest::makeRow(9, {{2, 1.5f}, {7, 2.0f}});
        record.BugaA2.usrPour.usrUnit.strTani = QStringLiteral("m3");
        writeFile(QStringLiteral("Rates.b130"), basF_BUGA::WriteBugaBytes(kHeader, {}, record));
    }

    typBUGA record;
};

TEST_F(BugaFile, RoundTripKeepsEveryMemberButGraspCode7)
{
    ASSERT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("Rates.b130")), 0);
    // A copy, not a reference, because the second load further down replaces the state it is
    // compared with.
    const typBUGA loaded = state().bugaData;
    EXPECT_EQ(loaded.BugaIji, record.BugaIji);
    EXPECT_EQ(loaded.BugaA2.usrPour.usrUnit.strTani, QStringLiteral("m3"));
    EXPECT_EQ(loaded.BugaH.usrGRASP.usrWork6.usrRow.sglVal(2), 1.5f);
    EXPECT_EQ(loaded.BugaH.usrGRASP.usrWork6.usrRow.sglVal(7), 0.0f); // no rate at job code 7
    EXPECT_EQ(state().bugaHistory[3], QString()); // empty history entries read back empty

    // The second trip starts from the loaded record, which has already lost the rate at code 7.
    // From here on nothing more may change, so the whole record can be compared at once.
    ASSERT_EQ(basF_BUGA::SaveBugaFile(QStringLiteral("Copy.b130"), QStringLiteral("反力体工")), 0);
    ASSERT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("Copy.b130")), 0);
    EXPECT_EQ(state().bugaData, loaded);
    EXPECT_EQ(basF_BUGA::GetLatestHistory(), QStringLiteral("2026/03/01 反力体工から保存"));
    const QByteArray bytes = readFile(QStringLiteral("Copy.b130"));
    EXPECT_TRUE(bytes.startsWith("\"DorEred BUGAFILE H25_03\"\r\n\"2026/03/01 "));
    EXPECT_TRUE(bytes.contains("\r\n\"\"\r\n")); // an empty history entry
}

TEST_F(BugaFile, HistoryKeepsTenLinesAndOneLinePerDayAndSource)
{
    const QString name = QStringLiteral("Rates.b130");
    ASSERT_EQ(basF_BUGA::LoadBugaFile(name), 0);
    // Two saves with the same date and source must leave one line, so entry 1 is still empty
    // afterwards. A different source on the same day does add a line and pushes the earlier one
    // down to entry 1.
    basF_BUGA::SaveBugaFile(name, QStringLiteral("NMｱﾝｶｰ工"));
    basF_BUGA::SaveBugaFile(name, QStringLiteral("NMｱﾝｶｰ工"));
    EXPECT_EQ(state().bugaHistory[1], QString());
    basF_BUGA::SaveBugaFile(name, QStringLiteral("反力体工"));
    EXPECT_EQ(state().bugaHistory[1], QStringLiteral("2026/03/01 NMｱﾝｶｰ工から保存"));
    // Eleven more days make 13 lines in all, of which ten are kept. Entry 0 is then 12 March and
    // entry 9 is 3 March; 2 March and both lines of 1 March have dropped off the end.
    for (int d = 2; d <= 12; ++d) {
        pinDate(2026, 3, d);
        basF_BUGA::SaveBugaFile(name, QStringLiteral("反力体工"));
    }
    // Loading again makes the checks below read the history from the file, not from what the saves
    // left in memory.
    ASSERT_EQ(basF_BUGA::LoadBugaFile(name), 0);
    EXPECT_EQ(state().bugaHistory[0], QStringLiteral("2026/03/12 反力体工から保存"));
    EXPECT_EQ(state().bugaHistory[9], QStringLiteral("2026/03/03 反力体工から保存"));
}

TEST_F(BugaFile, HeadersAndMissingFiles)
{
    QByteArray bytes = readFile(QStringLiteral("Rates.b130"));
    // The replace changes the bytes in place and gives Case.b130 a header that differs in letter
    // case only. It must be refused with -1, the result for a file that opens but is not a rate
    // file, while a file that is not there gives 1.
    writeFile(QStringLiteral("Case.b130"), bytes.replace("DorEred BUGAFILE", "dorered BUGAFILE"));
    EXPECT_EQ(basF_BUGA::CheckBugaFileHeader(QStringLiteral("Rates.b130")), 0);
    EXPECT_EQ(basF_BUGA::CheckBugaFileHeader(QStringLiteral("Case.b130")), -1);
    EXPECT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("Case.b130")), -1);
    EXPECT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("None.b130")), 1);
    writeFile(QStringLiteral("Empty.b130"), QByteArray());
    EXPECT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("Empty.b130")), -1);
    // A name with a folder part never leaves the cost data folder.
    EXPECT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("../DorEred/Rates.b130")), 1);
}

TEST_F(BugaFile, DamagedFilesLeaveTheRecordAsItWas)
{
    ASSERT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("Rates.b130")), 0);
    const typBUGA before = state().bugaData;
    const auto history = state().bugaHistory;
    const QByteArray good = readFile(QStringLiteral("Rates.b130"));
    // Splitting at the line feed leaves the carriage return on each piece. The replaced lines
    // therefore end in \r themselves, and joining with \n gives back the original line ends.
    const QList<QByteArray> lines = good.split('\n');

    // Truncated in the middle of the record.
    writeFile(QStringLiteral("Cut.b130"), good.left(good.size() / 2));
    // The count of the first crew list (after header, history and the
    // diameter count): one the rest of the file does not fit, one beyond any
    // array of the record.
    QList<QByteArray> big = lines;
    big[12] = "250\r";
    QList<QByteArray> huge = lines;
    huge[12] = "30000\r";
    QList<QByteArray> bad = lines;
    bad[20] = "abc\r";
    writeFile(QStringLiteral("Big.b130"), big.join('\n'));
    writeFile(QStringLiteral("Huge.b130"), huge.join('\n'));
    writeFile(QStringLiteral("Bad.b130"), bad.join('\n'));

    // The cases run one after another against the same loaded state. A loader that filled the
    // state while still reading would leave part of a damaged record there, and the comparison
    // with the copies would show it.
    for (const char* name : {"Cut.b130", "Big.b130", "Huge.b130", "Bad.b130"}) {
        EXPECT_EQ(basF_BUGA::LoadBugaFile(QString::fromLatin1(name)), -1) << name;
        EXPECT_EQ(state().bugaData, before) << name;
        EXPECT_EQ(state().bugaHistory, history) << name;
    }
}

TEST_F(BugaFile, AFailedSaveKeepsTheHistoryAndTheOldFile)
{
    ASSERT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("Rates.b130")), 0);
    const auto history = state().bugaHistory;
    // A name with a folder part is refused with 1 and an exclamation message. The second failure
    // is of another kind: the folder itself is removed, so a valid name has nowhere to be written.
    // Each failure adds one message, and neither may leave its new line in the history in memory.
    EXPECT_EQ(basF_BUGA::SaveBugaFile(QStringLiteral("a/b.b130"), QStringLiteral("反力体工")), 1);
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].icon(), msg::vbExclamation);
    QDir(costDir()).removeRecursively();
    EXPECT_EQ(basF_BUGA::SaveBugaFile(QStringLiteral("Rates.b130"), QStringLiteral("反力体工")), 1);
    EXPECT_EQ(msgs_->messages().size(), 2);
    EXPECT_EQ(state().bugaHistory, history);
}

class BugaConvert : public costtest::CostFixture {
protected:
    // The assembly rate at first index i and product code m of the old file:
    // one of its own for every position, within the editor's 0.01～9.99.
    static float procRate(int i, int m) { return costtest::nthRate(i * 40 + m + 1, 0.0, 2, 999); }
    // An old file whose assembly and fixing tables stop at product code 29.
    void writeOld(int lastProduct)
    {
        // The table sizes are the last index plus one, so product code 29 needs 30 columns.
        // procRate steps by 40 for each first index, more than the 34 columns used at most: (0,
        // 33) is number 34 and (1, 0) number 41, so no two positions share a number.
        typBUGA old = costtest::smallBugaRecord();
        auto& proc = old.BugaA1.usrProc;
        proc.intNum1 = 9;
        proc.intNum2 = static_cast<int16_t>(lastProduct);
        proc.sglTable.redim({10, static_cast<std::size_t>(lastProduct) + 1});
        for (int i = 0; i <= 9; ++i)
            for (int m = 0; m <= lastProduct; ++m)
                proc.sglTable(i, m) = procRate(i, m);
        auto& fix = old.BugaA1.usrFix;
        fix.intNum1 = 4;
        fix.intNum2 = static_cast<int16_t>(lastProduct);
        fix.sglTable.redim({5, static_cast<std::size_t>(lastProduct) + 1});
        // All ten history entries are filled, with days 10 to 19. The line added by the conversion
        // must then push out the last one, day 19.
        std::array<QString, 10> history;
        for (int k = 0; k < 10; ++k)
            history[static_cast<std::size_t>(k)] = QStringLiteral("2012/01/%1 old").arg(10 + k);
        writeFile(QStringLiteral("Old.b22"), basF_BUGA::WriteBugaBytes(kOld, history, old));
    }
};

TEST_F(BugaConvert, WidensTheTablesAndWritesProduct30)
{
    writeOld(29);
    const QByteArray oldBytes = readFile(QStringLiteral("Old.b22"));
    ASSERT_EQ(basF_BUGA::ConvertBugaFileH22(QStringLiteral("Old.b22"), QStringLiteral("New.b130")), 0);
    EXPECT_EQ(readFile(QStringLiteral("Old.b22")), oldBytes);

    // The state is cleared so that the checks can only see what New.b130 holds. That also clears
    // the program path, which has to be set again before the load can find the cost folder.
    resetState();
    state().mainExePath = basePath();
    ASSERT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("New.b130")), 0);
    // Codes up to 29 keep the old rates, 30 gets the fixed rates of the conversion, and the added
    // codes after it read 0, as at (3, 31). Row 0 of product 30 holds the undefined marker, which
    // is not the same as a rate of 0.
    const auto& proc = state().bugaData.BugaA1.usrProc;
    EXPECT_EQ(proc.intNum2, 33);
    EXPECT_EQ(proc.sglTable(1, 30), 2.2f);
    EXPECT_EQ(proc.sglTable(6, 30), 0.3f);
    EXPECT_EQ(proc.sglTable(0, 30), kSglUnset);
    EXPECT_EQ(proc.sglTable(3, 31), 0.0f);
    EXPECT_EQ(proc.sglTable(3, 29), procRate(3, 29));
    const auto& fix = state().bugaData.BugaA1.usrFix;
    EXPECT_EQ(fix.intNum2, 33);
    EXPECT_EQ(fix.sglTable(3, 30), 2.1f);
    EXPECT_EQ(state().bugaHistory[0], QStringLiteral("2026/03/01 データ変換から保存"));
    EXPECT_EQ(state().bugaHistory[1], QStringLiteral("2012/01/10 old"));
    EXPECT_EQ(state().bugaHistory[9], QStringLiteral("2012/01/18 old"));
}

TEST_F(BugaConvert, TablesThatReach33KeepTheirSize)
{
    // The old table has a column for product 30 already, filled by procRate. The conversion still
    // writes its own rate there, 2.3 at (2, 30), while the last column comes through unchanged.
    writeOld(33);
    ASSERT_EQ(basF_BUGA::ConvertBugaFileH22(QStringLiteral("Old.b22"), QStringLiteral("New.b130")), 0);
    const auto& proc = state().bugaData.BugaA1.usrProc;
    EXPECT_EQ(proc.sglTable(2, 30), 2.3f);
    EXPECT_EQ(proc.sglTable(2, 33), procRate(2, 33));
}

TEST_F(BugaConvert, RefusesOtherFilesAndWritesNothing)
{
    writeFile(QStringLiteral("Current.b22"),
              basF_BUGA::WriteBugaBytes(kHeader, {}, costtest::smallBugaRecord()));
    writeFile(QStringLiteral("Empty.b22"), QByteArray());
    writeOld(29);
    QByteArray cut = readFile(QStringLiteral("Old.b22"));
    writeFile(QStringLiteral("Cut.b22"), cut.left(cut.size() / 3));
    // The conversion must work on a record of its own. The rates in the state are compared
    // afterwards to show that a refused file did not pass through them.
    const typBUGA before = state().bugaData;
    // Every attempt has its own target name, so a file left behind by one of them cannot be hidden
    // by another. A current header, an empty file and a cut one give -1; a missing source gives 1.
    EXPECT_EQ(basF_BUGA::ConvertBugaFileH22(QStringLiteral("Current.b22"), QStringLiteral("N1.b130")), -1);
    EXPECT_EQ(basF_BUGA::ConvertBugaFileH22(QStringLiteral("Empty.b22"), QStringLiteral("N2.b130")), -1);
    EXPECT_EQ(basF_BUGA::ConvertBugaFileH22(QStringLiteral("Cut.b22"), QStringLiteral("N3.b130")), -1);
    EXPECT_EQ(basF_BUGA::ConvertBugaFileH22(QStringLiteral("None.b22"), QStringLiteral("N4.b130")), 1);
    for (const char* n : {"N1.b130", "N2.b130", "N3.b130", "N4.b130"})
        EXPECT_FALSE(QFile::exists(costDir() + QLatin1String(n))) << n;
    EXPECT_EQ(state().bugaData, before);
}

} // namespace

} // namespace qost
