// The simple report of one pattern as a document: chapters by result kind
// and switches, the tendon entry, the stage table and its totals.

#include "main/tests/report_support.h"

#include "common/vb/vberror.h"

#include <QImage>

using namespace reporttest;
using namespace tervan;

namespace {

// The fixture owns the data that the inputs point at. A test changes the members first, then calls
// in() and run(), and reads the saved document back through lastDump() or stagePages().
class KaniDoc : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::white);
        figure_ = dir_.path() + QStringLiteral("/tikeizu.png");
        ASSERT_TRUE(img.save(figure_));
        anc_.strDistName = QStringLiteral("北地区");
        anc_.sngGRest = {10.f, 412.5f};
        kekka_.Dansuu = 3;
        kekka_.Kankaku = 2.5f;
        kekka_.Anckeikaku = 30.f;
        kekka_.Kettei_La = 6.f;
        kekka_.Tei_la = 4.56f;
        kekka_.Tei_lsa = 2.34f;
        kekka_.sngTd = 400.f;
        kekka_.strKekkaTendon = QStringLiteral("F70TA");
    }

    // Hands out pointers to the members, so a member changed after this call still reaches the
    // report. With ResultCount at 3, pattern_ 5 takes tendon entry 1 and pattern_ 1 takes entry 0.
    tervan::report::WordOutInputs in(int n)
    {
        tervan::report::WordOutInputs i = inputs();
        i.kekka = &kekka_;
        i.figurePath = figure_;
        i.stageCount = int16_t(n);
        i.jiyuutyou = &free_;
        i.zentyou = &total_;
        i.suberi = &slip_;
        i.ResultCount = 3;
        return i;
    }

    void run(const tervan::report::WordOutInputs& i, const QString& method = QStringLiteral("作図平均"),
             const QString& average = QStringLiteral("28.456"))
    {
        // The lambda plays the grid that the report reads: column 3 gives the average slope angle
        // in row 1 and the way it was taken in row 2, and other cells read as empty.
        tervan::report::OutputKaniHoukoku(
            [=](int col, int row) { return col == 3 && row == 1 ? average : col == 3 && row == 2 ? method : QString(); },
            {2.5, 3, 30.0, 6.0, pattern_, 400.0, QStringLiteral("KTB"), QStringLiteral("F70TA")}, i);
    }

    // The stage tables of the last document: the tables with the stage
    // heading, their rows after it.
    QList<DumpTable> stagePages() const
    {
        QList<DumpTable> pages;
        // value(0) gives an empty string for a row without cells, where t[0][0] would be out of
        // range. mid(1) drops the heading row, so index 0 of a page is its first stage.
        for (const DumpTable& t : lastTables())
            if (!t.isEmpty() && t[0].value(0) == QStringLiteral("段"))
                pages.append(t.mid(1));
        return pages;
    }

    lumo::TypKekka kekka_;
    tervan::report::StageArray free_{}, total_{}, slip_{};
    QString figure_;
    int pattern_ = 1;
};

} // namespace

TEST_F(KaniDoc, ChaptersFollowTheResultKindAndSwitches)
{
    struct Case {
        int16_t kind;
        uint8_t assType;
        uint8_t effClamp;
        QStringList present;
        QStringList absent;
    };
    // The two entries differ so that the text shows which one was read: with unitSI at 1 it is
    // entry 1. Kind 5 multiplies it by the rate of the tendon, 0.3 × 1.2 = 0.36, while kind 7
    // prints the plain 0.30.
    anc_.usrCond[1].sngResFri = 0.3f;
    anc_.usrCond[0].sngResFri = 0.7f;
    anc_.usrCond[1].sngStrsFri = 0.8f;
    anc_.usrTENDONDetail[1].RSI_TauR = 1.2f;
    anc_.usrTENDON[1].sngStrsAdh = {0.f, 0.f};
    // Printed as an angle too: the arc tangent of 0.5 is 26.565°.
    anc_.sngAngFri = 0.5f;
    pattern_ = 5; // 3 results: entry 1
    const QList<Case> cases = {
        {5, 0, 1, {"0.36", "[増加率：1.2]", "26.565°", "0.5"}, {}},
        {0, 1, 0, {"計算不能", "0.8", "テンドンの許容付着応力度 τb"}, {"26.565"}},
        {7, 0, 2, {"L2(m)", "0.30"}, {"地すべりの条件"}},
        {8, 0, 0, {"L2+L3(m)", "2.34"}, {}},
        {9, 0, 0, {"アンカー体長の算定"}, {"設計結果"}},
    };
    for (const Case& c : cases) {
        kekka_.intKekkaType = c.kind;
        kekka_.Tei_la = c.kind == 0 ? 0.f : 4.56f;
        anc_.bytAssType = c.assType;
        anc_.bytEffClamp = c.effClamp;
        tervan::report::WordOutInputs i = in(3);
        i.unitSI = 1;
        run(i);
        const QString dump = lastDump();
        // Stops on an empty dump, which would otherwise pass each check for absent text. The #
        // check below catches template marks left unfilled.
        ASSERT_FALSE(dump.isEmpty()) << c.kind;
        EXPECT_FALSE(dump.contains(QLatin1Char('#'))) << c.kind << dump.toStdString();
        EXPECT_TRUE(dump.contains(QStringLiteral("⟨pic"))) << "the terrain figure";
        for (const QString& s : c.present)
            EXPECT_TRUE(dump.contains(s)) << c.kind << " " << s.toStdString() << "\n" << dump.toStdString();
        for (const QString& s : c.absent)
            EXPECT_FALSE(dump.contains(s)) << c.kind << " " << s.toStdString();
    }
}

TEST_F(KaniDoc, TendonEntryTakesPatternsInTurn)
{
    // Patterns count from 1 and wrap over the results: (5 - 1) mod 3 = 1, and (40 - 1) mod 40 =
    // 39. A count of 0 gives entry 0 instead of a division by zero.
    EXPECT_EQ(tervan::report::tendonEntry(5, 3), 1);
    EXPECT_EQ(tervan::report::tendonEntry(2, 3), 1);
    EXPECT_EQ(tervan::report::tendonEntry(7, 0), 0);
    EXPECT_EQ(tervan::report::tendonEntry(40, 40), 39);
    // 40 results and pattern 40: entry 39 is beyond the record; the run ends
    // before the document is saved.
    pattern_ = 40;
    tervan::report::WordOutInputs i = in(3);
    i.ResultCount = 40;
    run(i);
    EXPECT_TRUE(lastDump().isEmpty());
}

TEST_F(KaniDoc, StagePagesOf37WithTheTotalsOnTheLast)
{
    // Eighths are exact in binary, so 2.125 and 8.125 are true ties in the second decimal and show
    // the rounding rule.
    for (int s = 0; s < 101; ++s) {
        free_[size_t(s)] = 2.125;
        total_[size_t(s)] = 8.125;
        slip_[size_t(s)] = 20.0 + s / 100.0;
    }
    struct Case {
        int n;
        QList<int> rows; // stage rows per page; the last page also has the totals row
        QStringList totals;
    };
    // Totals add the unrounded lengths: 37 × 2.125 = 78.625, printed 78.62, where 37 rounded rows
    // of 2.12 would give 78.44. No stages still gives one page, with a single row above the zero
    // totals.
    const QList<Case> cases = {
        {37, {37}, {"計", "78.62", "222.0", "300.62"}},
        {38, {37, 1}, {"計", "80.75", "228.0", "308.75"}},
        {80, {37, 37, 6}, {"計", "170.00", "480.0", "650.00"}},
        {0, {1}, {"計", "0.00", "0.0", "0.00"}},
    };
    for (const Case& c : cases) {
        run(in(c.n), QStringLiteral("単純平均"));
        const QList<DumpTable> pages = stagePages();
        ASSERT_EQ(pages.size(), c.rows.size()) << c.n;
        for (int p = 0; p < pages.size(); ++p) {
            const bool last = p == pages.size() - 1;
            EXPECT_EQ(pages[p].size(), c.rows[p] + (last ? 1 : 0)) << c.n << " page " << p;
        }
        EXPECT_EQ(pages.last().last().mid(0, 4), c.totals) << c.n;
        if (c.n > 0) {
            EXPECT_EQ(pages[0][0], (QStringList{"1", "2.12", "6.0", "8.12", "20.00"})) << "halves to even";
            EXPECT_EQ(pages.last()[c.rows.last() - 1][0], QString::number(c.n));
        }
        const QString dump = lastDump();
        EXPECT_EQ(dump.count(QStringLiteral("※各段のすべり面勾配の総和を段数で除した角度")), 1) << c.n;
        EXPECT_TRUE(dump.contains(QStringLiteral("平均 28.46　※（単純平均）"))) << c.n;
        EXPECT_FALSE(dump.contains(QLatin1Char('#'))) << c.n;
    }
}

TEST_F(KaniDoc, LongStagesRoundIn32BitsAndTooManyStagesWriteNothing)
{
    // 400.125 is 40012.5 hundredths, more than 16 bits can hold (32767), and a tie that goes to
    // the even 400.12.
    free_[0] = 400.125;
    total_[0] = 450.0;
    run(in(1), QStringLiteral("角度固定"), QString());
    ASSERT_FALSE(stagePages().isEmpty());
    EXPECT_EQ(stagePages()[0][0].mid(0, 2), (QStringList{"1", "400.12"}));
    EXPECT_TRUE(lastDump().contains(QStringLiteral("平均 0.00（角度固定）")));

    // A count of 102 raises an error from the inner writer. The outer call in run() has to keep it
    // in, as an escaping exception would fail the test, and it leaves no document.
    EXPECT_THROW(tervan::report::WriteKaniHoukoku(tervan::report::WordOutObject(), in(102)), vb::VbError);
    run(in(102));
    EXPECT_TRUE(lastDump().isEmpty());
}
