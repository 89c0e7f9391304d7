// The structure hand-over file "~HanRes.tmp" never holds NaN or infinity;
// one found in it marks the file as damaged: nothing of it is used.

#include "cost_support.h"

#include "cost/entry/clsfrmout.h"

#include <QFile>

namespace qost {

using namespace qost;

namespace {

class HanResNonFinite : public costtest::CostFixture {
protected:
    // 49 values as the structure library writes them: kind 1, then ones.
    void write(int at, const char* value)
    {
        QStringList l;
        for (int i = 0; i < 49; ++i)
            l << QStringLiteral("1");
        l[at] = QString::fromLatin1(value);
        QFile f(basePath() + QStringLiteral("~HanRes.tmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(l.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
};

} // namespace

TEST_F(HanResNonFinite, TheFileIsRefused)
{
    struct Case {
        int at;
        const char* value;
    };
    // The anchor force (a Single), GRASP_c (a Double, the last line), and a
    // number beyond the Double range.
    const Case cases[] = {{17, "NaN"}, {48, "nan"}, {48, "inf"}, {17, "-Inf"}, {4, "1E+999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        write(c.at, c.value);
        msgs_->clear();
        clsFrmOut out;
        typCOND_COMM comm;
        typCOND_FRAME frame;
        EXPECT_FALSE(out.LoadHanResCase(comm, frame));
        ASSERT_EQ(msgs_->messages().size(), 1);
        EXPECT_TRUE(msgs_->messages()[0].text.startsWith(
            QStringLiteral("反力体の計算結果の引き渡しファイルが壊れているため、読み込めませんでした。")));
        EXPECT_EQ(frame.intNo, 0);
        EXPECT_EQ(frame.GRASP_c, 0.0);
    }
    // The same file with finite numbers is read.
    write(48, "88.5");
    clsFrmOut out;
    typCOND_COMM comm;
    typCOND_FRAME frame;
    EXPECT_TRUE(out.LoadHanResCase(comm, frame));
    EXPECT_EQ(frame.GRASP_c, 88.5);
}

} // namespace qost
