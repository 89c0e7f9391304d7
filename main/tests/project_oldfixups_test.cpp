// The fix-ups of projects read from files of older versions: which versions
// get which, the tendons that go (with their detail entries), the slope
// ranges, the automatic-design settings, the structures removed before 9.00
// and 12.001, the notices, and the boxes in the order the user sees them.

#include "main/project/bearinginput.h"
#include "main/project/fileversion.h"
#include "main/project/oldfixups.h"

#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

#include <vector>

namespace tervan {

using namespace prj;

namespace {

// Turns a version name into the header bytes that the fix-ups take to decide whether they apply.
QByteArray headerOldfixups(const char* version) { return headerOf(QString::fromLatin1(version)); }

// Sets only the three members by which the fix-ups recognise a tendon; the rest stays at its
// defaults.
lumo::typTENINF oldTendon(int16_t code, int16_t meCode, int16_t staNo = 0)
{
    lumo::typTENINF t;
    t.intCode = code;
    t.intMeCode = meCode;
    t.intStaNo = staNo;
    return t;
}

// The chosen tendons of the slope record; detail entry i carries i + 1 in
// sngqu, so a moved entry can be followed.
void choose(ProjectData& p, std::initializer_list<lumo::typTENINF> tendons)
{
    int i = 0;
    for (const lumo::typTENINF& t : tendons) {
        p.gAncInf.usrTENDON[std::size_t(i)] = t;
        // Starting at 1 keeps a marked entry apart from one that was never filled.
        p.gAncInf.usrTENDONDetail[std::size_t(i)].sngqu = float(i + 1);
        ++i;
    }
    // The count is what makes the entries chosen; entries past it stay in the array but are not
    // part of the choice.
    p.gAncInf.intTendonNum = int16_t(i);
}

// The chosen tendons as (code, method, standard, detail) rows.
std::vector<std::array<float, 4>> chosenOldfixups(const lumo::typANCINF& a)
{
    // The codes are cast to float so that they share a row with the detail value; numbers this
    // small are exact in a float and can be compared directly.
    std::vector<std::array<float, 4>> rows;
    for (int i = 0; i < a.intTendonNum; ++i) {
        const auto& t = a.usrTENDON[std::size_t(i)];
        rows.push_back({float(t.intCode), float(t.intMeCode), float(t.intStaNo), a.usrTENDONDetail[std::size_t(i)].sngqu});
    }
    return rows;
}

// Stands in for the dialog that asks for a bearing value: it installs itself on construction and
// puts the previous input back on destruction, so it must live as long as the fix-ups under test
// run.
class RecordedBearing : public BearingInput {
public:
    RecordedBearing() : before_(setBearingInput(this)) {}
    ~RecordedBearing() override { setBearingInput(before_); }
    void ReenterBearing(float& qa, float&, int16_t) override
    {
        // qa is both input and output, so the value from the file is recorded before the answer
        // replaces it.
        asked.push_back(qa);
        qa = 150;
    }
    std::vector<float> asked;

private:
    BearingInput* before_;
};

} // namespace

// Checks the choice of notice first, then that the display function passes on what was chosen.
TEST(OldFileFixUps, NoticeByVersion)
{
    const std::pair<const char*, VersionNotice> cases[] = {
        {"1.00", VersionNotice::Ver13},    {"B3.002", VersionNotice::Ver13},  {"12.001", VersionNotice::Ver13},
        {"13.001", VersionNotice::Ver1301}, {"13.002", VersionNotice::Ver1301}, {"13.010", VersionNotice::None},
        {"13.030", VersionNotice::None},
    };
    for (const auto& [version, notice] : cases)
        EXPECT_EQ(VersionNoticeFor(headerOldfixups(version)), notice) << version;

    // Collects what reaches the interface. The expected list has two entries for three calls,
    // because a current version makes no call at all rather than one with None.
    struct Recorder : VersionNoticeUi {
        void ShowVersionNotice(VersionNotice n) override { shown.push_back(n); }
        std::vector<VersionNotice> shown;
    } recorder;
    VersionNoticeUi* before = setVersionNoticeUi(&recorder);
    ShowVersionNotice(headerOldfixups("8.041"));
    ShowVersionNotice(headerOldfixups("13.030"));
    ShowVersionNotice(headerOldfixups("13.002"));
    // recorder is local to the test, so the previous receiver has to be restored before it goes
    // out of scope.
    setVersionNoticeUi(before);
    EXPECT_EQ(recorder.shown, (std::vector<VersionNotice>{VersionNotice::Ver13, VersionNotice::Ver1301}));
}

TEST(OldFileFixUps, OldestFilesRenumberMethodThreeAndReorder)
{
    // 4.00 still gets the renumbering and 5.00 does not, which pins the limit from both sides.
    for (const char* version : {"4.00", "5.00"}) {
        ProjectData p;
        // Method 3 occurs twice, at entries 1 and 2, to show that the search stops at the first
        // hit.
        choose(p, {oldTendon(1, 5), oldTendon(1, 3), oldTendon(2, 3)});
        int reordered = 0;
        RenumberOldMethodCode(p, headerOldfixups(version), [&](lumo::typANCINF&) { ++reordered; });
        const bool oldest = QByteArray(version) == "4.00";
        EXPECT_EQ(p.gAncInf.usrTENDON[1].intMeCode, oldest ? 14 : 3) << version;
        EXPECT_EQ(p.gAncInf.usrTENDON[2].intMeCode, 3) << "only the first entry changes";
        // The reorder callback runs once when a code was changed and not at all for a version
        // outside the range.
        EXPECT_EQ(reordered, oldest ? 1 : 0);
    }
    // An entry beyond the chosen ones is searched too.
    ProjectData p;
    choose(p, {oldTendon(1, 5)});
    // Only one tendon is chosen, so entry 32 lies far beyond the count and is found only if the
    // search covers the array and not just the choice.
    p.gAncInf.usrTENDON[32].intMeCode = 3;
    // No reorder callback is given here, although a file this old would use one.
    RenumberOldMethodCode(p, headerOldfixups("1.00"), {});
    EXPECT_EQ(p.gAncInf.usrTENDON[32].intMeCode, 14);
}

TEST(OldFileFixUps, RemovedTendonsTakeTheirDetailsAlong)
{
    // FloTec goes from files up to 4.00, F-TB from files older than 8.001;
    // the later standards of that method move down, KTB gets its name.
    ProjectData p;
    // Traced: entries 1 and 5 are (1, 4) and go in the first step, entry 2 is (2, 1, 2) and goes
    // in the second. Entries 3, 4 and 6 remain, and their standards 3 and 4 become 2 and 3.
    choose(p, {oldTendon(1, 4), oldTendon(2, 1, 2), oldTendon(2, 1, 3), oldTendon(1, 6), oldTendon(1, 4), oldTendon(2, 1, 4)});
    // The text already has content, to show that both functions append to it and do not start it
    // anew.
    QString removed = QStringLiteral("既存");
    // The two steps share the text, so the order of the calls is also the order of the names in
    // the list.
    RemoveFloTecTendons(p, headerOldfixups("4.00"), removed);
    FixOldTendons(p, headerOldfixups("4.00"), removed);
    // The last column holds the original positions 3, 4 and 6, which proves that the details moved
    // together with their tendons.
    EXPECT_EQ(chosenOldfixups(p.gAncInf), (std::vector<std::array<float, 4>>{{2, 1, 2, 3}, {1, 6, 0, 4}, {2, 1, 3, 6}}));
    EXPECT_EQ(p.gAncInf.usrTENDON[1].strAncName, QStringLiteral("KTB・荷重分散型永久アンカー"));
    // A line is added for each removed tendon, not for each kind, so a product chosen twice is
    // listed twice.
    EXPECT_EQ(removed, QStringLiteral("既存\n　・フロテックアンカー\n　・フロテックアンカー\n"
                                      "　・SEEEグラウンドアンカー(F-TB型)"));

    // Versions outside each range keep their tendons.
    ProjectData q;
    choose(q, {oldTendon(1, 4), oldTendon(2, 1, 2)});
    QString none;
    // 5.00 and 8.001 are the first versions that the two removals leave alone, so the same kinds
    // of tendon stay here.
    RemoveFloTecTendons(q, headerOldfixups("5.00"), none);
    FixOldTendons(q, headerOldfixups("8.001"), none);
    EXPECT_EQ(q.gAncInf.intTendonNum, 2);
    EXPECT_TRUE(none.isEmpty());
}

// A range is complete when both of its ends are set, that is, not 0. Complete ranges move towards
// the front in their order, and the place a range leaves goes back to its defaults.
TEST(OldFileFixUps, CompactRangesMovesCompleteRangesToTheFront)
{
    ProjectData p;
    // This is a reference into the project, so the changes made by CompactRanges are visible
    // through it.
    section::SlopeRanges& r = p.Section.Ranges;
    // Ranges 0 and 2 complete, range 1 with one end only.
    r.NoriIdx(0, 0) = 1;
    // For NoriIdx the first index is the end and the second the range, so range 0 runs from 1 to
    // 3.
    r.NoriIdx(1, 0) = 3;
    r.NoriIdx(0, 1) = 4;
    r.NoriIdx(0, 2) = 5;
    r.NoriIdx(1, 2) = 8;
    // The index order differs between the arrays: NoriPich takes the range first, while NoriIdx
    // and NoriJyogaiLen take it second.
    r.NoriPich(2, 1) = 2.5;
    r.NoriHaitiType[2] = 1;
    r.NoriJyogaiFlg[2] = 1;
    r.NoriLineType[2] = 1;
    r.NoriJyogaiLen(0, 2) = 0.5;
    r.NoriJyogaiLen(2, 2) = 12.25;
    r.NoriMemo[2] = QStringLiteral("下段");
    // Set on place 1, not on the range that will move there, to tell the two apart afterwards.
    r.NoriMaxAnc[1] = 7;
    CompactRanges(p);
    // Range 2 with ends 5 and 8 now stands in place 1, over the incomplete range that had only its
    // first end, 4.
    EXPECT_EQ(r.NoriIdx(0, 1), 5);
    EXPECT_EQ(r.NoriIdx(1, 1), 8);
    EXPECT_EQ(r.NoriPich(1, 1), 2.5);
    EXPECT_EQ(r.NoriHaitiType[1], 1);
    EXPECT_EQ(r.NoriJyogaiFlg[1], 1);
    EXPECT_EQ(r.NoriLineType[1], 1);
    EXPECT_EQ(r.NoriJyogaiLen(0, 1), 0.5);
    EXPECT_EQ(r.NoriJyogaiLen(2, 1), 12.25);
    EXPECT_EQ(r.NoriMemo[1], QStringLiteral("下段"));
    EXPECT_EQ(r.NoriMaxAnc[1], 7) << "the limit stays with its place";
    EXPECT_EQ(r.NoriIdx(0, 0), 1);
    // The place the range left is reset.
    EXPECT_EQ(r.NoriIdx(0, 2), 0);
    EXPECT_EQ(r.NoriIdx(1, 2), 0);
    EXPECT_EQ(r.NoriHaitiType[2], section::SlopeRanges::MethodLowerMultiple);
    // The default pitch is 0.5, not 0, so the place is really reset and not just zeroed.
    EXPECT_EQ(r.NoriPich(2, 3), 0.5);
    EXPECT_TRUE(r.NoriMemo[2].isEmpty());

    // Complete ranges first, an incomplete one after them: nothing moves.
    r.NoriIdx(0, 5) = 9;
    // A copy is needed here, because r would change along with the project.
    const section::SlopeRanges partial = r;
    CompactRanges(p);
    EXPECT_TRUE(r == partial);
}

TEST(OldFileFixUps, AutomaticDesignSettingsOfFilesBefore8001)
{
    // Runs the same settings through the last version shown that is corrected and the first that
    // is not.
    for (const char* version : {"7.002", "8.001"}) {
        ProjectData p;
        autodesign::AutoCalcConditions& a = p.Auto;
        // With the cut off but a shortest overhang of 1.5 stored, an old file is expected to end
        // with the cut on and the overhang 0.
        a.AutoNoriwaku.intHaridashiCut = 0;
        a.AutoNoriwaku.dblMinHaridashi = 1.5;
        a.AutoRenzoku.intHaridashiCut = 0;
        a.AutoRenzoku.dblMinHaridashi = 2.5;
        // The three type settings start away from 0, so their reset can be seen.
        a.AutoJyuji.intHaitiType = 2;
        a.AutoJyuji.intTateType = 1;
        a.AutoJyuji.intYokoType = 1;
        a.AutoJyuji.dblHariNaga = 3.2;
        p.gHanInf.Jiban = 12000;
        FixOldAutoDesign(p, headerOldfixups(version));
        const bool old = QByteArray(version) == "7.002";
        EXPECT_EQ(a.AutoNoriwaku.intHaridashiCut, old ? 1 : 0) << version;
        EXPECT_EQ(a.AutoNoriwaku.dblMinHaridashi, old ? 0 : 1.5);
        EXPECT_EQ(a.AutoRenzoku.intHaridashiCut, old ? 1 : 0);
        EXPECT_EQ(a.AutoRenzoku.dblMinHaridashi, old ? 0 : 2.5);
        EXPECT_EQ(a.AutoJyuji.intHaitiType, old ? 0 : 2);
        EXPECT_EQ(a.AutoJyuji.intTateType, old ? 0 : 1);
        EXPECT_EQ(a.AutoJyuji.intYokoType, old ? 0 : 1);
        // The single length 3.2 of an old file is copied into both fixed values; in a newer file
        // they stay 0.
        EXPECT_EQ(a.AutoJyuji.dblTateFix, old ? 3.2 : 0);
        EXPECT_EQ(a.AutoJyuji.dblYokoFix, old ? 3.2 : 0);
        // 12000 is over the limit for an old file and is set to 0, while 9999.9 further down is
        // kept.
        EXPECT_EQ(p.gHanInf.Jiban, old ? 0.0f : 12000.0f);
    }
    // A frame that already cuts keeps its shortest overhang.
    ProjectData p;
    // The overhang is cleared only together with switching the cut on, so 1.5 has to survive even
    // in the oldest version.
    p.Auto.AutoNoriwaku.intHaridashiCut = 1;
    p.Auto.AutoNoriwaku.dblMinHaridashi = 1.5;
    p.gHanInf.Jiban = 9999.9f;
    FixOldAutoDesign(p, headerOldfixups("1.00"));
    EXPECT_EQ(p.Auto.AutoNoriwaku.dblMinHaridashi, 1.5);
    EXPECT_EQ(p.gHanInf.Jiban, 9999.9f);
}

TEST(OldFileFixUps, StructuresRemovedBefore9And12)
{
    const QString again = QStringLiteral("\r検討する場合は旧バージョンをお使いください。");
    const QString get = QStringLiteral("GET受圧板[スター型]は削除されています。反力体の設定をし直してください。") + again;
    const QString close = QStringLiteral("クロースビームは削除されています。反力体の設定をし直してください。") + again;
    const QString kke = QStringLiteral("KKE受圧板は削除されています。反力体の設定をし直してください。") + again;
    // One row per combination of version, kind and sub-type; the message decides whether the kind
    // is expected to be replaced.
    struct Case {
        const char* version;
        int16_t type, get;
        QString message; // empty: the kind stays
    };
    // Each kind is tried on both sides of its limit: 15 goes before 9.00 and only with Type_GET
    // set, 9 and 10 go before 12.001.
    const Case cases[] = {
        {"8.041", 15, 1, get}, {"9.00", 15, 1, {}},   {"8.041", 15, 0, {}}, {"11.021", 9, 0, close},
        {"11.021", 10, 0, kke}, {"12.001", 9, 0, {}}, {"12.001", 10, 0, {}},
    };
    for (const Case& c : cases) {
        // Created inside the loop, so each case starts with no boxes.
        msg::ScriptedResponder boxes;
        ProjectData p;
        p.gHanInf.Type_Han = c.type;
        p.gHanInf.Type_GET = c.get;
        CheckOldRemovedStructures(p, headerOldfixups(c.version));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.messages().isEmpty()) << c.version << " " << c.type;
            EXPECT_EQ(p.gHanInf.Type_Han, c.type);
            // The kind stayed, so the checks of the replacement below do not apply.
            continue;
        }
        ASSERT_EQ(boxes.messages().size(), 1) << c.version << " " << c.type;
        EXPECT_EQ(boxes.messages()[0].text, c.message);
        EXPECT_EQ(boxes.messages()[0].icon(), msg::vbInformation);
        // A removed structure is replaced by a complete setting: kind 1, mortar as its material,
        // and the sub-type cleared.
        EXPECT_EQ(p.gHanInf.Type_Han, 1);
        EXPECT_EQ(p.gHanInf.FukitukeZai, QStringLiteral("モルタル"));
        EXPECT_EQ(p.gHanInf.Type_GET, 0);
    }

    // The Koala-frame settings are set anew, except for a file that chose
    // that frame (older than 8.001: only when it also set its type).
    struct Koala {
        const char* version;
        int16_t type, kal;
        bool kept;
    };
    // 7.002 needs both kind 16 and the sub-type 1 to keep the settings, 8.041 needs only kind 16,
    // and 9.00 keeps them in any case.
    for (const Koala& k : {Koala{"7.002", 16, 1, true}, Koala{"7.002", 16, 0, false}, Koala{"7.002", 0, 1, false},
                           Koala{"8.041", 16, 0, true}, Koala{"8.041", 0, 1, false}, Koala{"9.00", 0, 1, true}}) {
        ProjectData p;
        p.gHanInf.Type_Han = k.type;
        p.gHanInf.Type_KAL[0] = k.kal;
        // The value 3 serves as a marker: it is still there when the settings were kept and 0 when
        // they were set anew.
        p.gHanInf.Type_KAL[1] = 3;
        CheckOldRemovedStructures(p, headerOldfixups(k.version));
        EXPECT_EQ(p.gHanInf.Type_KAL[1], k.kept ? 3 : 0) << k.version << " " << k.type;
    }
}

// Gives one project something for nearly every fix-up to do, so that their order and their effect
// on each other show, not just the single results.
TEST(OldFileFixUps, AFileOf400GetsEveryFixInOrder)
{
    msg::ScriptedResponder boxes;
    RecordedBearing bearing;
    ProjectData p;
    // Entry 2 goes as (1, 4) and entry 4 as (2, 1, 2); entry 3 has method 3 and is renumbered.
    // Entries 1, 3 and 5 remain.
    choose(p, {oldTendon(1, 1), oldTendon(1, 4), oldTendon(3, 3), oldTendon(2, 1, 2), oldTendon(1, 6)});
    // With no tendons in the earth-retaining record, only the slope record adds to the list of
    // removed anchors.
    p.gDodomeAncInf.intTendonNum = 0;
    p.gCondChoice.bytMethodANC = 1;
    p.gHanInf.Siji = 150.5f;
    p.gHanInf.Type_Han = 9;
    std::vector<int> reordered;
    QString removed;
    // The callback reads entry 2, where the renumbered tendon stands only as long as (1, 4) is
    // still in front of it, so the reorder has to come before the removal.
    ApplyOldFileFixUps(p, headerOldfixups("4.00"), removed,
                       {[&](lumo::typANCINF& a) { reordered.push_back(a.usrTENDON[2].intMeCode); }});

    EXPECT_EQ(reordered, std::vector<int>{14}) << "method 3 became 14 before the reorder";
    EXPECT_EQ(p.gCondChoice.bytMethodANC, 0);
    // The bearing value is asked for through the installed input and not by a message box, which
    // is why it is missing from the expected boxes below.
    EXPECT_EQ(bearing.asked, std::vector<float>{150.5f});
    EXPECT_EQ(p.gHanInf.Siji, 150.0f);
    // The details 1, 3 and 5 followed their tendons through both removals.
    EXPECT_EQ(chosenOldfixups(p.gAncInf), (std::vector<std::array<float, 4>>{{1, 1, 0, 1}, {3, 14, 0, 3}, {1, 6, 0, 5}}));
    EXPECT_EQ(p.gHanInf.Type_Han, 1);

    const QString cr = QStringLiteral("\r");
    // The boxes are expected in this order: the estimating method, then one list for both removed
    // anchor kinds, then the removed structure.
    const QStringList expected = {
        QStringLiteral("このファイルは、積算方式が日本アンカー協会が選択されているファイルです。") + cr
            + QStringLiteral("『日本アンカー協会』 → 『国土交通省』に変更します。") + cr + cr + cr
            + QStringLiteral("(注意)　Version 5 以降では日本アンカー協会の積算方式は削除されています。"
                             "計算を行う場合は、旧バージョンをお使い下さい。")
            + cr,
        QStringLiteral("のり面アンカー工で選択されてるアンカーで、以下のアンカーが削除されています。") + cr
            + QStringLiteral("検討する場合は旧バージョンをお使いください。") + cr + cr
            + QStringLiteral("　・フロテックアンカー\n　・SEEEグラウンドアンカー(F-TB型)"),
        QStringLiteral("クロースビームは削除されています。反力体の設定をし直してください。") + cr
            + QStringLiteral("検討する場合は旧バージョンをお使いください。"),
    };
    // The sizes must agree before the loop, which indexes the messages by the expected list.
    ASSERT_EQ(boxes.messages().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(boxes.messages()[i].text, expected[i]) << i;
        EXPECT_EQ(boxes.messages()[i].icon(), msg::vbInformation) << i;
    }
}

// Sets up much the same triggers as the 4.00 test, but with a 12.001 header, so each of them must
// be left alone.
TEST(OldFileFixUps, ANewerFileIsLeftToTheFixUpsOfEveryVersion)
{
    msg::ScriptedResponder boxes;
    RecordedBearing bearing;
    ProjectData p;
    choose(p, {oldTendon(1, 4), oldTendon(2, 1, 2), oldTendon(1, 3)});
    p.gCondChoice.bytMethodANC = 1;
    p.gHanInf.Siji = 150.5f;
    // Range 1 is complete behind an empty range 0, which CompactRanges would move to the front if
    // it ran.
    p.Section.Ranges.NoriIdx(0, 1) = 2;
    p.Section.Ranges.NoriIdx(1, 1) = 4;
    // Copied before the call, so an unwanted move would show in the comparison.
    const section::SlopeRanges ranges = p.Section.Ranges;
    QString removed;
    int reordered = 0;
    ApplyOldFileFixUps(p, headerOldfixups("12.001"), removed, {[&](lumo::typANCINF&) { ++reordered; }});
    EXPECT_EQ(reordered, 0);
    EXPECT_EQ(p.gAncInf.intTendonNum, 3);
    EXPECT_EQ(p.gAncInf.usrTENDON[2].intMeCode, 3);
    EXPECT_EQ(p.gCondChoice.bytMethodANC, 1);
    // 150.5 leads to a question in a 4.00 file, but here nobody may be asked.
    EXPECT_TRUE(bearing.asked.empty());
    EXPECT_TRUE(p.Section.Ranges == ranges);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

} // namespace tervan
