// The project data file: its layout, the golden bytes of a new project, the
// round trip of a full project, the loader's refusals and corrections, damaged
// files, and saves that fail.

#include "main/project/fileversion.h"
#include "main/project/projectfile.h"

#include "projectfixtures.h"

#include "common/text/cp932.h"
#include "common/vb/vbformat.h"
#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <unistd.h>
#include <random>

namespace tervan {

using namespace prj;

namespace {

// A text on disk is a 16-bit count followed by its CP932 bytes. "のり枠" has three characters but six
// bytes, so it takes 8; an empty text still takes 2.
int strBytes(const QString& s)
{
    return 2 + int(cp932::byteLength(s));
}

// The fixed part is 2616 bytes; every text, used or not, adds its count and bytes, also those of
// tendon entries beyond the number in use.
int ancInfBytes(const lumo::typANCINF& a)
{
    int n = 2616 + strBytes(a.strDistName) + strBytes(a.strLineName) + strBytes(a.strNote);
    for (const auto& t : a.usrTENDON)
        n += strBytes(t.strAncName) + strBytes(t.strStaName);
    return n;
}

int hanInfBytes(const kovo::typHanInf& h)
{
    int n = 1230;
    for (const QString* s : {&h.Chikumei, &h.Sokusenmei, &h.Bikou, &h.FukitukeZai, &h.Han_Title, &h.G_RC_B,
                             &h.G_RC_t, &h.G_BP_B, &h.G_BP_t, &h.G_TekkinNum})
        n += strBytes(*s);
    return n;
}

// This size comes from the class's own writer rather than from a table, so a change of its layout
// moves both sides of the offset checks. The fixed total in GoldenNewProject is what would notice
// it.
int quantityBytes(const quantity::CDataSuuryouJyouken& q)
{
    vbio::BinaryWriter w;
    q.write(w);
    return int(w.size());
}

// The size of every block, from the layout table: block number -> bytes.
std::map<int, int> blockSizes(const ProjectData& p)
{
    // The map keeps its keys sorted, and blockOffsets relies on that to add the sizes up in file
    // order.
    std::map<int, int> b;
    b[1] = 64;
    b[2] = strBytes(p.gSaveInfo.SaveVersion) + strBytes(p.gSaveInfo.OSVersion) + strBytes(p.gSaveInfo.MemoryLoad)
           + strBytes(p.gSaveInfo.MemoryTotal) + strBytes(p.gSaveInfo.MemoryFree);
    b[3] = 2;
    b[4] = ancInfBytes(p.gAncInf);
    b[5] = ancInfBytes(p.gDodomeAncInf);
    b[6] = 68;
    b[7] = 192384;
    b[8] = 48;
    b[9] = 1002;
    b[10] = 1002;
    b[11] = 42;
    b[12] = 24;
    b[13] = 44;
    b[14] = 440;
    b[15] = 88;
    b[16] = 264;
    // The block consists of the memo texts alone, so its sum starts from 0.
    b[17] = 0;
    for (const QString& m : p.Section.Ranges.NoriMemo)
        b[17] += strBytes(m);
    b[18] = 72;
    b[19] = 56;
    b[20] = 8 + strBytes(p.Auto.AutoNorimenHogo.strHogoName);
    b[21] = 134;
    b[22] = 82;
    b[23] = 96;
    b[24] = 102;
    b[25] = 54;
    b[26] = 95 + strBytes(p.gCondChoice.strFileNameB) + strBytes(p.gCondChoice.strFileNameT)
            + strBytes(p.gCondChoice.LiftoffZairyoumei);
    b[27] = hanInfBytes(p.gHanInf);
    b[28] = 8;
    b[29] = 16;
    b[30] = 6;
    const auto& dc = *p.gDataCheck;
    // Each of the five groups takes 6 bytes, a 2-byte flag and a 4-byte count, plus 2 bytes per
    // item. A group with three items is 6 + 2 × 3 = 12 bytes, which is the stretch the golden test
    // compares.
    b[31] = 5 * 6 + 2 * int(dc.ZairyouType().size() + dc.KataType().size() + dc.TeityakuguType().size()
                            + dc.KakouType().size() + dc.SyoumeisyoType().size());
    b[32] = 6;
    b[33] = 2;
    int frames = 4;
    // The frames are numbered from 1, so the loop runs up to and including Count(). A frame with
    // two entries in DanmenList takes 6 + 38 × 2 + 12 = 94 bytes.
    for (int16_t f = 1; f <= p.gGenbaFrameList->Count(); ++f)
        frames += 6 + 38 * p.gGenbaFrameList->item(f)->DanmenList->Count() + 12;
    // The two texts at the end add only their encoded bytes here, unlike the texts measured with
    // strBytes.
    b[34] = 12 + 6 + 10 + frames + 106 + int(cp932::byteLength(p.gSeinouKeisuu->Tekkin))
            + int(cp932::byteLength(p.gSeinouKeisuu->Stirrup));
    b[35] = 6;
    b[36] = 8;
    b[37] = quantityBytes(p.gSuuryouJyouken);
    b[38] = 20;
    b[39] = 10;
    b[40] = 18;
    // The three lists share one element size, so only the sum of their lengths matters.
    b[41] = 22 + 4 * int(p.gUragome->SetSizeList->size() + p.gUragome->SetPriceList->size()
                         + p.gUragome->SetDayList->size());
    return b;
}

// Turns the sizes into start positions by a running sum: block 1 starts at 0, block 2 at 64, and
// so on. A wrong size in one block shifts all the blocks after it.
std::map<int, int> blockOffsets(const ProjectData& p)
{
    std::map<int, int> at;
    int offset = 0;
    for (const auto& [block, size] : blockSizes(p)) {
        at[block] = offset;
        offset += size;
    }
    // Key 42 is no block but the total length, which lets a test compare it with the file size and
    // measure the last block.
    at[42] = offset; // the end
    return at;
}

// Builds expected bytes for a 16-bit field, low byte first: 1 gives 01 00.
QByteArray le16(int16_t v)
{
    vbio::BinaryWriter w;
    w.writeInt16(v);
    return w.take();
}

QByteArray le64(double v)
{
    vbio::BinaryWriter w;
    w.writeDouble(v);
    return w.take();
}

// Truncate matters because tests write the same path again with shorter content, and a leftover
// tail would change what the loader sees. A partial write counts as a failure.
bool writeFileProjectfile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Yields an empty array when the file cannot be opened, so a comparison with real content then
// fails instead of stopping the test.
QByteArray readFileProjectfile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps every call it receives, so a test can check both the values and the number of calls.
class RecordingHost : public ProjectHost {
public:
    std::shared_ptr<kovo::CDataGenbaFrameList> GetGenbaFrameListClone() override
    {
        // Gives two frames, while the full project has five. A loaded list that came from here
        // instead of from the file would show in its count.
        auto l = std::make_shared<kovo::CDataGenbaFrameList>();
        l->AddNew();
        l->AddNew();
        return l;
    }
    void SetUnit(int16_t unitSI) override { units.push_back(unitSI); }
    void SetCondChoice(const qost::typCOND_CHOICE& choice) override { choices.push_back(choice); }
    void AddRecentFile(const QString& path) override { recent << path; }
    void ResetAutoSaveMinutes() override { ++autosaveResets; }

    std::vector<int16_t> units;
    std::vector<qost::typCOND_CHOICE> choices;
    QStringList recent;
    int autosaveResets = 0;
};

// Each test gets its own folder, pinned facts for the informational texts, and a responder that
// takes the message boxes and supplies the answers.
class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The flags are shared by the whole process, and one test sets IsReadOnlyFile by hand, so
        // they are reset before each test.
        projectFileFlags() = {};
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // The bytes of a saved full project.
    QByteArray fullProjectFile(ProjectData& p)
    {
        // The save also changes p, since it fills in the informational texts. After this call p
        // therefore matches the file, and the returned bytes can serve as reference.
        prjtest::fillFullProject(p);
        const QString file = path(QStringLiteral("full.qv13"));
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // function that returns one.
        EXPECT_EQ(SaveAncFile(file, p), 0);
        return readFileProjectfile(file);
    }

    QTemporaryDir dir;
    prjtest::PinnedFacts pinned;
    msg::ScriptedResponder responder;
};

} // namespace

TEST_F(ProjectFileTest, GoldenNewProject)
{
    ProjectData p;
    prjtest::makeNewProject(p);
    const QString file = path(QStringLiteral("new.qv13"));
    ASSERT_EQ(SaveAncFile(file, p), 0);
    EXPECT_TRUE(responder.messages().isEmpty());
    const QByteArray bytes = readFileProjectfile(file);

    const auto at = blockOffsets(p);
    // This checks the layout helpers against the writer; the fixed number after it holds even if
    // both should change together.
    EXPECT_EQ(bytes.size(), at.at(42)) << "every block has the size of the layout table";
    EXPECT_EQ(bytes.size(), 203675) << "the size of a new project's file";

    // 1: the current header.
    EXPECT_EQ(bytes.left(64), QByteArray("TERVAN for Windows 13.030UsrDataCopyright(C) 2014 TERVAN Project"));

    // 2: the pinned informational texts.
    vbio::BinaryWriter texts;
    // The blank at the end of three of these texts is part of the stored value and counts in its
    // length.
    for (const char* t : {"システム本体：Version 13.04から保存", "OS : Linux 6.1 Build: 6.1.0", "メモリ使用率：42% ",
                          "メモリ容量：1073741824バイト(約1024MB) ", "メモリ空き容量：536870912バイト(約512MB) "})
        texts.writeStr(QString::fromUtf8(t));
    EXPECT_EQ(bytes.mid(at.at(2), at.at(3) - at.at(2)), texts.bytes());

    // 3: SI units.
    EXPECT_EQ(bytes.mid(at.at(3), 2), QByteArray::fromHex("0100"));

    // 6: the drawing range of a new project, 68 bytes as it lies in memory.
    const QByteArray view = le64(0) + le64(100) + le64(0) + le64(100) + le16(1) + le16(1) + le64(10) + le64(10)
                            + le64(20) + le64(20);
    // Four doubles, two 16-bit numbers and four doubles again: 32 + 4 + 32 = 68 bytes with no
    // padding between them.
    EXPECT_EQ(bytes.mid(at.at(6), 68), view);

    // 13 and 15: no end points; method 4 and no anchor limit for ranges 0..9.
    EXPECT_EQ(bytes.mid(at.at(13), 44), QByteArray(44, '\0'));
    // Only the first 8 of the block's 88 bytes are compared. The value -32768, the lowest a 16-bit
    // number can hold, stands for no limit.
    EXPECT_EQ(bytes.mid(at.at(15), 8), le16(4) + le16(0) + le16(0) + le16(-32768));

    // 20: "のり枠" with its Shift-JIS byte count, not its character count.
    EXPECT_EQ(bytes.mid(at.at(20), 2 + 2 + 6),
              le16(0) + QByteArray::fromHex("0600") + cp932::encode(QStringLiteral("のり枠")));

    // 28 to 30: unset gradient, sort keys 0, selections 0 / 0 / 1.
    EXPECT_EQ(bytes.mid(at.at(28), 8), le64(-1e308));
    EXPECT_EQ(bytes.mid(at.at(29), 16), QByteArray(16, '\0'));
    EXPECT_EQ(bytes.mid(at.at(30), 6), le16(0) + le16(0) + le16(1));

    // 31: all groups on, every item off.
    EXPECT_EQ(bytes.mid(at.at(31), 12), QByteArray::fromHex("ffff" "03000000" "0000" "0000" "0000"));

    // 36: structure flag of the default record, RSI 1 / 1, direction 0.
    EXPECT_EQ(bytes.mid(at.at(36) + 2, 6), le16(1) + le16(1) + le16(0));

    // 38 to 41: the soil classes, no angle limit, the supplement, back-fill.
    EXPECT_EQ(bytes.mid(at.at(38), 20),
              QByteArray::fromHex("0000" "0100" "0100" "0200" "0200" "0200" "0300" "0400" "0500" "0500"));
    // A 16-bit zero and then -1e308, the same marker for an unset double as in block 28.
    EXPECT_EQ(bytes.mid(at.at(39), 10), le16(0) + le64(-1e308));
    // With 22 fixed bytes and 4 per entry, 82 means that a new project has 15 entries in its three
    // back-fill lists together: 22 + 4 × 15.
    EXPECT_EQ(bytes.size() - at.at(41), 82);

    // Saving twice without changes gives the same file.
    ASSERT_EQ(SaveAncFile(file, p), 0);
    // This holds only because the informational texts are pinned; real memory figures would differ
    // from one save to the next.
    EXPECT_EQ(readFileProjectfile(file), bytes);
}

TEST_F(ProjectFileTest, FullProjectRoundTrip)
{
    RecordingHost host;
    // The previous host is kept and put back by hand at the end of the test, as this class does
    // not restore it itself.
    ProjectHost* before = setProjectHost(&host);

    ProjectData saved;
    const QByteArray bytes = fullProjectFile(saved);
    EXPECT_EQ(bytes.size(), blockOffsets(saved).at(42));
    EXPECT_EQ(bytes.size(), ProjectFileBytes(saved).size());

    // Values other than the defaults at the places the layout gives them.
    const auto at = blockOffsets(saved);
    // The full project holds values that differ from a new one here, so a block that is skipped or
    // written with defaults shows up.
    EXPECT_EQ(bytes.mid(at.at(28), 8), le64(28.5));
    EXPECT_EQ(bytes.mid(at.at(29), 4), le16(2) + le16(1));
    EXPECT_EQ(bytes.mid(at.at(33), 2), le16(2));
    EXPECT_EQ(bytes.mid(at.at(35), 6), le16(1) + le16(135) + le16(1));
    // True is written as -1, all 16 bits set. The next two numbers, 0 and 3, are the RSI values,
    // where a new project has 1 and 1.
    EXPECT_EQ(bytes.mid(at.at(36), 8), le16(-1) + le16(0) + le16(3) + le16(1));
    EXPECT_EQ(bytes.mid(at.at(40) + 8, 2), le16(2));

    ProjectData loaded;
    // The target starts as a new project, so a value the loader forgets stays at its default and
    // fails the comparisons.
    prjtest::makeNewProject(loaded);
    const QString file = path(QStringLiteral("full.qv13"));
    // The two calls report success differently: Load_AncFile returns -1 for loaded and 0 for
    // refused, SaveAncFile returns 0 for saved and 1 for failed.
    ASSERT_EQ(Load_AncFile(file, loaded), -1);
    EXPECT_TRUE(responder.messages().isEmpty());

    EXPECT_TRUE(loaded.sameContent(saved));
    // Writing the loaded project again must give the same bytes. The comparisons below repeat
    // parts of this so that a failure names the part that differs.
    EXPECT_EQ(ProjectFileBytes(loaded), bytes);
    EXPECT_EQ(loaded.gSaveInfo, saved.gSaveInfo);
    EXPECT_EQ(loaded.Section, saved.Section);
    EXPECT_EQ(loaded.Auto, saved.Auto);
    EXPECT_EQ(loaded.gCondChoice, saved.gCondChoice);
    EXPECT_EQ(loaded.gHanInf, saved.gHanInf);
    EXPECT_EQ(loaded.gHan2Inf, saved.gHan2Inf);
    EXPECT_EQ(loaded.gSuuryouJyouken, saved.gSuuryouJyouken);
    EXPECT_EQ(loaded.gSortKeys, saved.gSortKeys);
    EXPECT_EQ(loaded.gQtySoilClass, saved.gQtySoilClass);
    EXPECT_FALSE(loaded.gDataCheck->CheckModify(*saved.gDataCheck));
    EXPECT_FALSE(loaded.gGenbaFrameList->CheckModify(*saved.gGenbaFrameList));
    EXPECT_EQ(loaded.gGenbaFrameList->Count(), 5);
    EXPECT_EQ(*loaded.gUragome->SetPriceList, *saved.gUragome->SetPriceList);
    EXPECT_EQ(loaded.gAncInf.usrTENDON[32].strAncName, QStringLiteral("工法32"));
    // Full-width letters and a circled digit have to survive the CP932 encoding in both
    // directions.
    EXPECT_EQ(loaded.gDodomeAncInf.strLineName, QStringLiteral("測線Ｎｏ．2－①"));
    EXPECT_EQ(loaded.gPintUnit, 1);
    EXPECT_FALSE(projectFileFlags().IsOldVersionFile);
    // The menu is enabled for a current file that can be overwritten. The cases after it take away
    // one condition each: the extension .QN2 on an identical copy, a missing file, no path at all,
    // and the read-only flag.
    EXPECT_TRUE(UpdateSaveMenu(file));
    const QString qn2 = path(QStringLiteral("old.QN2"));
    ASSERT_TRUE(QFile::copy(file, qn2));
    EXPECT_FALSE(UpdateSaveMenu(qn2));
    EXPECT_FALSE(UpdateSaveMenu(path(QStringLiteral("missing.qv13"))));
    EXPECT_FALSE(UpdateSaveMenu(QString()));
    projectFileFlags().IsReadOnlyFile = true;
    EXPECT_FALSE(UpdateSaveMenu(file));

    // The libraries and the recent-file list hear of both.
    EXPECT_EQ(host.recent, QStringList({file, file}));
    // ASSERT comes first because the next check reads element 0, which must exist. The unit and
    // the choice must each arrive exactly once, although the file was both saved and loaded.
    ASSERT_EQ(host.units.size(), 1u);
    EXPECT_EQ(host.units[0], 1);
    ASSERT_EQ(host.choices.size(), 1u);
    EXPECT_EQ(host.choices[0], saved.gCondChoice);
    setProjectHost(before);
}

TEST_F(ProjectFileTest, LoaderCorrectionsOfTheCurrentVersions)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    // Each value set here is one the loader corrects instead of refusing: 5 becomes 0, and 12000
    // is cut to the upper limit 9999.9.
    p.gHanInf.KH_Honsuu = 5;
    p.gHanInf.KH_Td = 12000;
    p.gHanInf.IsAPLSheetDevo = true;
    // Points are rounded to three decimals, halves away from zero: 12.34567 becomes 12.346 and
    // -0.0005 becomes -0.001.
    p.Section.Lines.Zahyou(3, 0).X = 12.34567;
    p.Section.Lines.Zahyou(4, 1).Y = -0.0005;
    p.gCondChoice.strFileNameT = QStringLiteral("単価.t130");
    QByteArray bytes = ProjectFileBytes(p);

    // The copy of the structure flag in block 36 is the one that stays.
    const int apl = blockOffsets(p).at(36);
    // Makes sure that the offset really points at the flag before it is overwritten; otherwise the
    // test would damage some other field and prove nothing.
    ASSERT_EQ(bytes.mid(apl, 2), le16(-1));
    // The replacement has the same length, so all later offsets stay valid. The record in block 27
    // still says True, and the loaded False shows which copy wins.
    bytes.replace(apl, 2, le16(0));

    const QString file = path(QStringLiteral("c.qv13"));
    ASSERT_TRUE(writeFileProjectfile(file, bytes));
    ProjectData loaded;
    ASSERT_EQ(Load_AncFile(file, loaded), -1);
    EXPECT_EQ(loaded.gHanInf.KH_Honsuu, 0);
    EXPECT_EQ(loaded.gHanInf.KH_Td, 9999.9f);
    EXPECT_FALSE(loaded.gHanInf.IsAPLSheetDevo);
    EXPECT_EQ(loaded.Section.Lines.Zahyou(3, 0).X, 12.346);
    EXPECT_EQ(loaded.Section.Lines.Zahyou(4, 1).Y, -0.001);
    EXPECT_EQ(loaded.gCondChoice.strFileNameT, QStringLiteral("単価.t130")) << "13.030 keeps the name";

    // A 13.010 file is read alike and its unit-price file becomes ".t131".
    bytes.replace(0, 64, headerOf(QStringLiteral("13.010")));
    ASSERT_TRUE(writeFileProjectfile(file, bytes));
    ASSERT_EQ(Load_AncFile(file, loaded), -1);
    // Only the header was exchanged, so the version number alone decides whether the name is
    // changed.
    EXPECT_EQ(loaded.gCondChoice.strFileNameT, QStringLiteral("単価.t131"));
    EXPECT_TRUE(projectFileFlags().IsOldVersionFile);
    EXPECT_TRUE(responder.messages().isEmpty());

    // Bytes after the last block are ignored.
    ASSERT_TRUE(writeFileProjectfile(file, ProjectFileBytes(p) + QByteArray(100, 'x')));
    EXPECT_EQ(Load_AncFile(file, loaded), -1);
}

TEST_F(ProjectFileTest, PointsAreReadToTheMillimetreAsFormatRoundsThem)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    // Ties that binary fractions hold exactly, near-ties, large and small
    // values of both signs, and random values with more decimals.
    std::vector<double> values = {2.0625, -3.0625, 0.0005, -0.0005, 1.2345, 12.34567, 0.0004999999999999999,
                                  99999.9995, -123456.78951, 1e-9, 7.1235, 7.1245, 1234567.8905};
    // The fixed seed makes a failing run repeatable.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> any(-5000.0, 5000.0);
    // The list is filled up to one value for each point of each line kind, so the chosen values
    // come first and random ones take the remaining places.
    while (values.size() < std::size_t(section::PointCount * section::LineKindCount))
        values.push_back(any(rng));
    std::size_t n = 0;
    for (auto& pt : p.Section.Lines.Zahyou.items) {
        // X walks through the list in order, while Y jumps in steps of seven and changes the sign,
        // so the pairs mix. The first point gets 2.0625 and, with n already raised to 1, minus the
        // value at index 7, which is -99999.9995. The remainder keeps both indexes inside the
        // list.
        pt.X = values[n++ % values.size()];
        pt.Y = -values[(n * 7) % values.size()];
    }
    // Every stored point is rounded, also those past a line's count; the
    // lines count none here, so the values beyond the section's coordinate
    // range (which a counted point may not hold) can show the rounding too.
    p.Section.Lines.ZahyouCount.fill(0);
    const QString file = path(QStringLiteral("pts.qv13"));
    ASSERT_TRUE(writeFileProjectfile(file, ProjectFileBytes(p)));
    ProjectData loaded;
    ASSERT_EQ(Load_AncFile(file, loaded), -1);
    const QString pattern = QStringLiteral("0.000");
    for (std::size_t i = 0; i < p.Section.Lines.Zahyou.items.size(); ++i) {
        const auto& in = p.Section.Lines.Zahyou.items[i];
        const auto& out = loaded.Section.Lines.Zahyou.items[i];
        // The comparison is exact: the loader must arrive at the same double as the format
        // function, not merely at a close one. ASSERT stops at the first difference instead of
        // reporting thousands.
        ASSERT_EQ(out.X, vb::RoundByFormat(in.X, pattern)) << in.X;
        ASSERT_EQ(out.Y, vb::RoundByFormat(in.Y, pattern)) << in.Y;
    }
}

TEST_F(ProjectFileTest, RefusedFilesLeaveTheProjectAsItWas)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    // The serialised project serves as its fingerprint; it is compared after each refusal, so a
    // partly applied file cannot go unnoticed.
    const QByteArray before = ProjectFileBytes(p);
    // The body without its 64-byte header is intact, so in the version cases the header is the
    // only reason for a refusal.
    const QByteArray body = before.mid(64);

    struct Case {
        const char* what;
        QString file;
        QByteArray content; // written when not null
        const char* message;
    };
    // The two foreign contents fail for different reasons: "TERVAN" is shorter than the 64-byte
    // header, while 500 bytes of 'z' are long enough but no header of this program. Each has its
    // own message.
    const Case cases[] = {
        {"empty path", QString(), QByteArray(), "ファイルを指定してください"},
        {"missing file", path(QStringLiteral("none.qv13")), QByteArray(), "フォルダが見つかりませんでした\rファイル名："},
        {"folder", dir.path(), QByteArray(), "フォルダが見つかりませんでした"},
        {"short file", path(QStringLiteral("a.qv13")), QByteArray("TERVAN"), "TERVAN のデータではありません。"},
        {"another file", path(QStringLiteral("b.qv13")), QByteArray(500, 'z'), "ファイル形式が違います。"},
        {"1.05", path(QStringLiteral("c.qv13")), headerOf(QStringLiteral("1.05")) + body, "TERVAN のデータではありません。"},
        {"11.002", path(QStringLiteral("d.qv13")), headerOf(QStringLiteral("11.002")) + body, "TERVAN のデータではありません。"},
        {"11.000", path(QStringLiteral("e.qv13")), headerOf(QStringLiteral("11.000")) + body, "TERVAN のデータではありません。"},
        {"11.003", path(QStringLiteral("f.qv13")), headerOf(QStringLiteral("11.003")) + body, "TERVAN のデータではありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test is for null, not for empty: a null array means that nothing is written, so the
        // path stays missing or remains a folder.
        if (!c.content.isNull()) {
            ASSERT_TRUE(writeFileProjectfile(c.file, c.content));
        }
        // The responder collects messages across cases, so it is emptied to make the count of one
        // hold for each case.
        responder.clear();
        EXPECT_EQ(Load_AncFile(c.file, p), 0);
        ASSERT_EQ(responder.messages().size(), 1);
        // Only a part is compared, as the text may go on with the path, which differs from run to
        // run.
        EXPECT_TRUE(responder.messages()[0].text.contains(QString::fromUtf8(c.message)))
            << responder.messages()[0].text.toStdString();
        EXPECT_EQ(responder.messages()[0].icon(), msg::vbExclamation);
        EXPECT_EQ(ProjectFileBytes(p), before);
    }
}

TEST_F(ProjectFileTest, GravitationalUnitFileIsConvertedOnlyWhenTheUserAgrees)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    p.gHanInf.Siji = 30;
    const QByteArray before = ProjectFileBytes(p);
    QByteArray bytes = before;
    const int unit = blockOffsets(p).at(3);
    // Block 3 holds the unit, 1 for SI. Setting it to 0 turns the same data into a
    // gravitational-unit file.
    bytes.replace(unit, 2, le16(0));
    const QString file = path(QStringLiteral("grav.qv13"));
    ASSERT_TRUE(writeFileProjectfile(file, bytes));

    // The answer has to be queued before the load, because the question is asked during the call.
    responder.queue(msg::vbNo);
    EXPECT_EQ(Load_AncFile(file, p), 0);
    ASSERT_EQ(responder.messages().size(), 1);
    // The question names the file without its folder.
    EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("ファイル名 ： grav.qv13\rこれは重力単位で")));
    EXPECT_EQ(responder.messages()[0].buttons(), msg::vbYesNo);
    // Declining leaves the project in memory untouched, exactly like a refused file.
    EXPECT_EQ(ProjectFileBytes(p), before);

    // Agreed: read, then converted with the first coefficient (9.80665)
    // and marked as changed.
    responder.clear();
    responder.queue(msg::vbYes);
    EXPECT_EQ(Load_AncFile(file, p), -1);
    EXPECT_EQ(p.gUnitSI, 1);
    EXPECT_EQ(p.gPintUnit, 1);
    EXPECT_TRUE(p.gDataModified);
    // 30 × 9.80665 = 294.2, which is kept as 294.
    EXPECT_EQ(p.gHanInf.Siji, 294.0f);
}

TEST_F(ProjectFileTest, ReadOnlyFileLoadsButCannotBeOverwritten)
{
    // Permission bits do not stop the superuser, so the save below would not meet a read-only file
    // and the test could not show anything.
    if (::geteuid() == 0)
        GTEST_SKIP() << "every file is writable for the superuser";
    ProjectData p;
    const QByteArray bytes = fullProjectFile(p);
    const QString file = path(QStringLiteral("full.qv13"));
    // Only read permission is left on the file. The folder stays writable, so the refusal has to
    // come from a look at the file itself.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser);

    ProjectData loaded;
    // A read-only file is still loaded with -1; the single message is a notice, not a refusal.
    EXPECT_EQ(Load_AncFile(file, loaded), -1);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("このファイルは読み取り専用ファイルです\r保存する場合は別のファイル名で行ってください"));
    EXPECT_TRUE(projectFileFlags().IsReadOnlyFile);
    EXPECT_FALSE(UpdateSaveMenu(file));

    EXPECT_EQ(SaveAncFile(file, loaded), 1);
    // The notice from loading is still in the list, so the message of the save is the last one.
    EXPECT_TRUE(responder.messages().last().text.startsWith(QStringLiteral("指定したファイル(またはフォルダ)は読み取り専用です")));
    EXPECT_EQ(readFileProjectfile(file), bytes);
}

TEST_F(ProjectFileTest, FailedSaveLeavesTheOldFileWhole)
{
    ProjectData p;
    // The first save puts a good file on disk; every failing save after it is measured against
    // these bytes.
    const QByteArray good = fullProjectFile(p);
    const QString file = path(QStringLiteral("full.qv13"));

    // A text longer than its 16-bit count can say.
    p.gAncInf.strNote = QString(40000, QLatin1Char('A'));
    responder.clear();
    // The note is 40000 single-byte characters. That would fit an unsigned 16-bit count, but the
    // limit is the signed one, 32767.
    EXPECT_EQ(SaveAncFile(file, p), 1);
    ASSERT_EQ(responder.messages().size(), 1);
    // The message names the field that is too long.
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("「備考」が長すぎるため")))
        << responder.messages()[0].text.toStdString();
    EXPECT_EQ(readFileProjectfile(file), good);
    // The list of files is compared as a whole, so a leftover under whatever name would fail the
    // test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("full.qv13")}))
        << "no temporary file is left behind";

    // A folder of that name, and a folder that does not exist.
    p.gAncInf.strNote.clear();
    responder.clear();
    // A folder now occupies the name the next save wants to write to.
    QDir(dir.path()).mkdir(QStringLiteral("sub.qv13"));
    // The three saves fail for different reasons and give one message each, in this order: the
    // target is a folder, the parent folder is missing, the path is empty.
    EXPECT_EQ(SaveAncFile(path(QStringLiteral("sub.qv13")), p), 1);
    EXPECT_EQ(SaveAncFile(path(QStringLiteral("nowhere/x.qv13")), p), 1);
    EXPECT_EQ(SaveAncFile(QString(), p), 1);
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("指定したファイル(またはフォルダ)は読み取り専用です\r")));
    EXPECT_TRUE(responder.messages()[1].text.startsWith(QStringLiteral("データファイルを保存できませんでした。")));
    EXPECT_EQ(responder.messages()[2].text, QStringLiteral("ファイルを指定してください"));
    // A save does not create missing folders.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nowhere"))));
}

TEST_F(ProjectFileTest, SaveResetsUnusedRsiValuesAndTakesNewTexts)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    // The texts are emptied so that those found afterwards can only come from the save.
    p.gSaveInfo = {};
    // Tendons 1..4 are RSI anchors, but only entry 0 is the one chosen.
    p.gAncInf.intTendonNum = 1;
    // Entry 0, the only one in use, gets a different code from entries 1 to 4, so a check that ran
    // over the whole array instead of the first intTendonNum entries would keep the RSI values.
    p.gAncInf.usrTENDON[0].intMeCode = 16;
    for (int i = 1; i < 5; ++i) {
        p.gAncInf.usrTENDON[std::size_t(i)].intCode = 1;
        p.gAncInf.usrTENDON[std::size_t(i)].intMeCode = 17;
    }
    ASSERT_EQ(SaveAncFile(path(QStringLiteral("r.qv13")), p), 0);
    // The reset is made in the project itself, not only in the file. The full project came with 0
    // and 3 for the RSI values, so two ones show that both were changed.
    EXPECT_EQ(p.Auto.AutoRSIInjectionType, 1);
    EXPECT_EQ(p.Auto.AutoRSIRepeatPourNum, 1);
    EXPECT_EQ(p.gSaveInfo, BuildSaveInfoTexts(prjtest::pinnedFacts()));
}

TEST_F(ProjectFileTest, TruncatedFilesAreRefusedAtEveryPoint)
{
    ProjectData source;
    prjtest::fillFullProject(source);
    const QByteArray bytes = ProjectFileBytes(source);

    ProjectData p;
    // The target is a new project and the file comes from a full one, so even a single block taken
    // over from a cut file would change the bytes compared below.
    prjtest::makeNewProject(p);
    const QByteArray before = ProjectFileBytes(p);

    // Around every block boundary, inside the header, and spread over the file.
    std::vector<int> cuts = {0, 1, 63, 64, 65, int(bytes.size()) - 1};
    // For each boundary the file is cut one byte before, exactly at, and one byte after it. The
    // condition drops lengths of zero or less and the full length, which would load normally.
    for (const auto& [block, offset] : blockOffsets(source)) {
        for (int d : {-1, 0, 1})
            if (offset + d > 0 && offset + d < bytes.size())
                cuts.push_back(offset + d);
    }
    // These 199 further cuts are spread evenly and fall mostly inside the large blocks.
    for (int i = 1; i < 200; ++i)
        cuts.push_back(int(bytes.size() * qint64(i) / 200));

    const QString file = path(QStringLiteral("t.qv13"));
    for (int cut : cuts) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(writeFileProjectfile(file, bytes.left(cut)));
        responder.clear();
        // Every cut must end in the same way: refused, one message, and the project unchanged.
        EXPECT_EQ(Load_AncFile(file, p), 0);
        EXPECT_EQ(responder.messages().size(), 1);
        ASSERT_EQ(ProjectFileBytes(p), before);
    }
}

TEST_F(ProjectFileTest, RandomlyDamagedFilesNeverCrashOrHalfLoad)
{
    ProjectData source;
    prjtest::fillFullProject(source);
    const QByteArray bytes = ProjectFileBytes(source);

    ProjectData p;
    prjtest::makeNewProject(p);
    const QByteArray before = ProjectFileBytes(p);

    std::mt19937 rng(20240613);
    // Damage starts after the 64-byte header, so each file passes the version check and the block
    // readers get to see it.
    std::uniform_int_distribution<int> pos(64, int(bytes.size()) - 1);
    std::uniform_int_distribution<int> val(0, 255);
    std::uniform_int_distribution<int> howMany(1, 8);

    // Damage also lands on the counts of the lists and texts, which sit near
    // the block boundaries: half the changes go there.
    std::vector<int> hot;
    // The first 12 bytes of each block are collected. The header is left out by the lower bound,
    // and the end mark 42 by the upper one.
    for (const auto& [block, offset] : blockOffsets(source))
        for (int d = 0; d < 12; ++d)
            if (offset + d >= 64 && offset + d < bytes.size())
                hot.push_back(offset + d);
    // Both ends of this distribution are inclusive, hence the size minus one.
    std::uniform_int_distribution<std::size_t> hotPick(0, hot.size() - 1);

    const QString file = path(QStringLiteral("r.qv13"));
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        // Each round starts from the intact bytes, so damage does not add up and a failing round
        // depends on its own changes only.
        QByteArray damaged = bytes;
        // The counter decides where a change lands: odd numbers go anywhere in the body, even ones
        // to a block start. Five changes give three anywhere and two at block starts; a single
        // change goes anywhere.
        for (int n = howMany(rng); n > 0; --n)
            damaged[n % 2 ? pos(rng) : hot[hotPick(rng)]] = char(val(rng));
        ASSERT_TRUE(writeFileProjectfile(file, damaged));
        responder.clear();
        const int16_t result = Load_AncFile(file, p);
        if (result == 0) {
            ++refused;
            // A refused file must leave no trace, so the project has to match the snapshot byte
            // for byte.
            ASSERT_EQ(ProjectFileBytes(p), before) << "round " << round;
        } else {
            // Damage that still reads as a project (a changed number) loads.
            EXPECT_EQ(result, -1);
            // An accepted file has replaced the project, so a new one is set up again; otherwise
            // the snapshot would no longer fit in the following rounds.
            p = ProjectData();
            prjtest::makeNewProject(p);
        }
    }
    // Without a single refusal the damage would never have reached the path this test is about.
    EXPECT_GT(refused, 0);
}

} // namespace tervan

namespace tervan {

using namespace prj;

// A save that would write what the loader refuses is refused, named as the
// loader names it, and the file on disk is left as it was; mended, the same
// project saves and opens again. The limits are those of the windows: the
// anchor-type grid of 数量計算 (count 0 to 999, names of 30 characters),
// its 設計荷重 box and the main window's Pr box (0 to 9999.9).
TEST_F(ProjectFileTest, ASaveOfWhatTheLoaderRefusesIsRefusedAndTheOldFileStays)
{
    // One spoiled value per case: the function puts it into a good project, and the refusal is the
    // part of the message that names the field, the value and the permitted range.
    struct Case {
        const char* what;
        std::function<void(ProjectData&)> spoil;
        const char* refusal;
    };
    // Gives the first anchor type and adds one when the list is empty, so the cases do not depend
    // on what the fixture fills in. Items are numbered from 1.
    const auto firstType = [](ProjectData& p) -> quantity::CDataAncTyouItem& {
        auto& list = *p.gSuuryouJyouken.AnctyouList;
        return list.count() > 0 ? *list.item(1) : *list.AddNew();
    };
    // All the values would fit their fields: 32767 is the largest 16-bit count, and the name is 31
    // characters against a limit of 30. So it is the range check that refuses them, not an
    // overflow while writing.
    const Case cases[] = {
        {"anchor count", [&](ProjectData& p) { firstType(p).AncHonsuu = 32767; },
         "「数量計算の条件 アンカータイプ 本数(本/式)（1 行目）」の値 32767 が、入力できる範囲（0～999）を外れているため、"
         "データファイルを保存できませんでした。"},
        {"anchor name", [&](ProjectData& p) { firstType(p).AncName = QString(31, u'名'); },
         "「数量計算の条件 アンカータイプ アンカータイプ呼び名の文字数（1 行目）」の値 31 が、入力できる範囲（0～30）を外れている"},
        {"design load", [](ProjectData& p) { p.gSuuryouJyouken.Td = 1e30f; },
         "「数量計算の条件 設計荷重」の値 1E+30 が、入力できる範囲（0.0～99999.9）を外れている"},
        {"Pr", [](ProjectData& p) { p.gAncInf.sngGRest[1] = 10000; },
         "「必要抑止力 Pr」の値 10000 が、入力できる範囲（0.0～9999.9）を外れている"},
    };
    const QString file = path(QStringLiteral("full.qv13"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData p;
        // A good file is written anew in each pass, so every case starts from an unspoiled project
        // and a known file.
        const QByteArray good = fullProjectFile(p);
        c.spoil(p);
        responder.clear();
        EXPECT_EQ(SaveAncFile(file, p), 1);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.contains(QString::fromUtf8(c.refusal)))
            << responder.messages()[0].text.toStdString();
        EXPECT_TRUE(responder.messages()[0].text.contains(file));
        EXPECT_EQ(readFileProjectfile(file), good) << "the old file is whole";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("full.qv13")}));
        // Nothing is written under a new name either.
        const QString other = path(QStringLiteral("other.qv13"));
        // The second attempt goes to a path where no file exists yet, which shows that the check
        // does not depend on an old file being there.
        EXPECT_EQ(SaveAncFile(other, p), 1);
        EXPECT_FALSE(QFileInfo::exists(other));
    }

    // A project the program saved opens again.
    ProjectData p;
    fullProjectFile(p);
    // 999 is the upper limit itself and has to be accepted, by the save as well as by the loader.
    firstType(p).AncHonsuu = 999;
    responder.clear();
    ASSERT_EQ(SaveAncFile(file, p), 0);
    ProjectData back;
    // Loading into an empty project and reading the count back shows that save and load agree on
    // the limit.
    EXPECT_EQ(Load_AncFile(file, back), -1);
    EXPECT_EQ(back.gSuuryouJyouken.AnctyouList->item(1)->AncHonsuu, 999);
}

} // namespace tervan
