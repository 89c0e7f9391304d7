#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/entrystate.h"
#include "anchor/result/handover.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace lumo;
using namespace lumo::basHandover;

namespace {

// One result of material 1 method 8, standard 0, with plate entry 1 and nut
// entry 3, at the second inclination.
struct Fixture {
    typANCINF anc = DefaultAncInf();

    Fixture()
    {
        resetState();
        CalcState& c = state().calc;
        c.usrTmstCache[0].strMeName = QStringLiteral("PC鋼より線 ");
        typTMSTINF& meth = c.usrTmstCache[1];
        meth.usrSTA[0].intPlateNo = 1;
        meth.usrSTA[0].intNutNo = 3;
        meth.usrSTA[0].strSakuF = QStringLiteral("1");
        c.intTmstCacheCount = 2;
        typTENDON& t = c.usrTendonCache[0];
        t.TD_NAME = QStringLiteral("E5-4");
        t.TD_PLATE[1] = {200, 32, 60.5f, 95.0f};
        t.TD_PLATE[3] = {250, 36, 70.0f, 110.5f};
        t.TD_SAKU = {90, 115, 135, 146, 165};
        c.intTendonCacheCount = 1;
        c.sngIncList[0] = 20.0f;
        c.sngIncList[1] = 35.5f;
        c.intIncCount = 2;
        typCALINF r;
        r.intIncNo = 1;
        r.intMatRow = 0;
        r.intMethRow = 1;
        r.intTenRow = 0;
        r.intCalType = 4;
        r.usrTd.sngTd = 412.37f;
        basCal::AddCalRecord(r);

        anc.intGPlateNum = 4;
        anc.sngGHInterval = 2.5f;
        anc.sngHInterval = 1.8f;
    }
    ~Fixture() { resetState(); }
};

QString textHandover(const QByteArray& b)
{
    return QString::fromLatin1(b);
}

} // namespace

TEST(Handover, LandslideFileDialogAndDrawingTexts)
{
    Fixture f;
    const HandoverData d = HandoverDataOf(0, f.anc);
    EXPECT_EQ(textHandover(HandoverFileBytes(d)),
              QStringLiteral("4\r\n2.5\r\n35.5\r\n412.37\r\n32\r\n200\r\n60.5\r\n110.5\r\n"));

    const OppCalConditions c = ShowConditions(d, 0);
    EXPECT_EQ(c.caption, QStringLiteral("反力体計算へ代入"));
    EXPECT_EQ(c.lblData[0], QStringLiteral(" 412.37"));
    EXPECT_EQ(c.tdUnit, QStringLiteral("(tf/本)"));
    EXPECT_EQ(c.lblData[1], QStringLiteral("   4   "));
    EXPECT_EQ(c.lblData[2], QStringLiteral("   2.50"));
    EXPECT_EQ(c.lblData[3], QStringLiteral("  35.5 "));
    EXPECT_EQ(c.lblData[4], QStringLiteral("E5-4"));
    // The dialog shows the side length first, the file the thickness first.
    EXPECT_EQ(c.lblData[5], QStringLiteral(" 200   "));
    EXPECT_EQ(c.lblData[6], QStringLiteral("  32   "));
    EXPECT_EQ(c.lblData[8], QStringLiteral(" 111   "));
    EXPECT_EQ(c.symbols[3], QStringLiteral("D2 ＝"));
    EXPECT_TRUE(c.stageRowVisible);

    EXPECT_EQ(ShowConditions(d, 1).lblData[0], QStringLiteral(" 412.4"));
    EXPECT_EQ(ShowConditions(d, 1).tdUnit, QStringLiteral("(kN/本)"));

    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    PaginoData pagino;
    EXPECT_EQ(WriteHandover(folder, d, &pagino), 0);
    QFile file(folder + QStringLiteral("~AncMRes.tmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), HandoverFileBytes(d));
    EXPECT_EQ(pagino.KouzaiText, QStringLiteral("PC鋼より線 "));
    EXPECT_EQ(pagino.TendonText, QStringLiteral("E5-4"));
    EXPECT_EQ(pagino.KeikakuText, QStringLiteral("35.5"));
    EXPECT_EQ(pagino.SakukouText, QStringLiteral("115"));
    EXPECT_EQ(pagino.AncRyokuText, QStringLiteral("412.37"));
    EXPECT_TRUE(pagino.KoubaiText.isEmpty());
}

TEST(Handover, EarthRetainingLinesPerMetreAndPerAnchor)
{
    Fixture f;
    f.anc.bytExtType = 1;
    HandoverData d = HandoverDataOf(0, f.anc);
    EXPECT_TRUE(textHandover(HandoverFileBytes(d)).startsWith(QStringLiteral("1\r\n1.8\r\n35.5\r\n")));
    OppCalConditions c = ShowConditions(d, 0);
    EXPECT_EQ(c.caption, QStringLiteral("腹起こし工計算へ代入"));
    EXPECT_FALSE(c.stageRowVisible);
    EXPECT_TRUE(c.spacingRowVisible);
    EXPECT_EQ(c.lblData[2], QStringLiteral("   1.80"));
    EXPECT_EQ(c.symbols[1], QStringLiteral("t2 ＝"));

    f.anc.usrHor[0].bytHorUnit = 1;
    d = HandoverDataOf(0, f.anc);
    EXPECT_TRUE(textHandover(HandoverFileBytes(d)).startsWith(QStringLiteral("1\r\n1\r\n35.5\r\n")));
    EXPECT_FALSE(ShowConditions(d, 0).spacingRowVisible);
}

TEST(Handover, FixedDrillingDiameterAndPlateNumbersOutOfRange)
{
    Fixture f;
    f.anc.intGSakukouType = 1;
    f.anc.intGSakukou = 146;
    state().calc.usrTmstCache[1].usrSTA[0].intPlateNo = 12;
    HandoverData d = HandoverDataOf(0, f.anc);
    EXPECT_EQ(d.sakukou, 146);
    EXPECT_EQ(d.plateLeg, 0);
    EXPECT_EQ(d.nutDiameter, 110.5f);

    // A drilling type that is no number leaves the drilling text alone.
    f.anc.intGSakukouType = 0;
    state().calc.usrTmstCache[1].usrSTA[0].strSakuF = QStringLiteral("x");
    d = HandoverDataOf(0, f.anc);
    PaginoData pagino;
    pagino.SakukouText = QStringLiteral("前");
    QTemporaryDir dir;
    WriteHandover(dir.path() + QLatin1Char('/'), d, &pagino);
    EXPECT_EQ(pagino.SakukouText, QStringLiteral("前"));
}

TEST(Handover, UnwritableFileIsReportedAndNotConfirmed)
{
    Fixture f;
    const HandoverData d = HandoverDataOf(0, f.anc);
    QTemporaryDir dir;
    const QString missing = dir.path() + QStringLiteral("/none/");
    msg::ScriptedResponder boxes;
    PaginoData pagino;
    EXPECT_EQ(WriteHandover(missing, d, &pagino), 1);
    EXPECT_EQ(pagino.TendonText, QStringLiteral("E5-4")); // still filled

    EXPECT_EQ(ConfirmHandover(missing, d, nullptr), 0);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.startsWith(QStringLiteral("受け渡しファイルを書き込めませんでした。")));
    EXPECT_FALSE(QFile::exists(missing + QStringLiteral("~AncMRes.tmp")));

    // An existing older file stays whole when the new one cannot be written:
    // here the target is a folder, so the rename fails.
    const QString blocked = dir.path() + QStringLiteral("/b/");
    QDir().mkpath(blocked + QStringLiteral("~AncMRes.tmp"));
    EXPECT_EQ(ConfirmHandover(blocked, d, nullptr), 0);

    const QString ok = dir.path() + QLatin1Char('/');
    EXPECT_EQ(ConfirmHandover(ok, d, nullptr), -1);
    EXPECT_EQ(boxes.messages().size(), 2);
}

TEST(Handover, FlagsAreSetOnlyWhenTheFileWasWritten)
{
    Fixture f;
    state().entry = {};
    state().entry.pusrAnc = f.anc;
    PaginoData pagino;
    state().entry.pagino = &pagino;
    QTemporaryDir dir;
    msg::ScriptedResponder boxes;

    // Unwritable folder: reported, nothing handed over.
    state().MainEXEPath = dir.path() + QStringLiteral("/none/");
    state().entry.OppCalClose_Flag = 1;
    EXPECT_FALSE(basHandover::RunHandover(0, ConfirmWithoutDialog));
    EXPECT_EQ(state().entry.OppCalClose_Flag, 0);
    EXPECT_EQ(state().entry.AncPlateType, 0);
    EXPECT_EQ(boxes.messages().size(), 1);

    // Cancelled: no file, no flags.
    state().MainEXEPath = dir.path() + QLatin1Char('/');
    EXPECT_FALSE(basHandover::RunHandover(0, [](const HandoverData&) { return int16_t(0); }));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/~AncMRes.tmp")));

    // Confirmed: file, drawing texts, flags; type 4 (SSL-CE) is plate kind 3.
    EXPECT_TRUE(basHandover::RunHandover(0, ConfirmWithoutDialog));
    EXPECT_EQ(state().entry.OppCalClose_Flag, 1);
    EXPECT_EQ(state().entry.AncPlateType, 3);
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/~AncMRes.tmp")));
    EXPECT_EQ(pagino.TendonText, QStringLiteral("E5-4"));
    state().entry = {};
    resetState();
}
