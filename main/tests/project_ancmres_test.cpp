// Taking over the anchor library's hand-over file into the reaction-structure
// record.

#include "main/project/ancmres.h"

#include "anchor/result/handover.h"

#include "platform/paths/programfolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tervan {

using namespace prj;

namespace {

class AncMResTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        paths::setProgramFolderForTests(dir.path());
        ancMResValues() = {};
    }
    void TearDown() override { paths::setProgramFolderForTests(QString()); }

    QString file() const { return dir.filePath(QStringLiteral("~AncMRes.tmp")); }
    void write(const QByteArray& text)
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(AncMResTest, EightValuesAreTakenOverAndTheFileDeleted)
{
    ProjectData p;
    p.gHanInf.KH_l = 7;
    write("3\r\n2.5\r\n35\r\n412.3\r\n40\r\n250\r\n38.5\r\n80\r\n");
    EXPECT_EQ(TakeOverAncMRes(p), 0);
    EXPECT_FALSE(QFile::exists(file()));
    const auto& h = p.gHanInf;
    EXPECT_EQ(h.KH_l, 2.5f);
    EXPECT_EQ(h.KH_alfa, 35.0f);
    EXPECT_EQ(h.KH_Td, 412.3f);
    EXPECT_EQ(h.PAtsusa, 40.0f);
    EXPECT_EQ(h.KD_t2, 40.0f);
    EXPECT_EQ(h.Shiatsu[2], 250.0f);
    EXPECT_EQ(h.KD_u, 250.0f);
    EXPECT_EQ(h.KD_D, 38.5f);
    EXPECT_EQ(h.KD_Dr, 80.0f);
    EXPECT_EQ(ancMResValues().value1, 3);

    // Force given per anchor: the horizontal spacing is not taken over.
    p.gDodomeAncInf.usrHor[0].bytHorUnit = 1;
    write("1,1,30,100,20,200,30,60");
    EXPECT_EQ(TakeOverAncMRes(p), 0);
    EXPECT_EQ(p.gHanInf.KH_l, 2.5f);
    EXPECT_EQ(p.gHanInf.KH_alfa, 30.0f);

    // Nothing handed over: nothing changes.
    EXPECT_EQ(TakeOverAncMRes(p), 1);
    EXPECT_EQ(p.gHanInf.KH_alfa, 30.0f);
}

TEST_F(AncMResTest, ValuesTheFileDoesNotDeliverKeepThePreviousRead)
{
    write("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
    ASSERT_EQ(ReadAncMResFile(), 0);
    write("10\r\nabc\r\n30\r\n40000000000\r\n99999\r\n60\r\n");
    ASSERT_EQ(ReadAncMResFile(), 0);
    const AncMResValues& v = ancMResValues();
    EXPECT_EQ(v.value1, 10);
    EXPECT_EQ(v.value2, 2.0f) << "not a number";
    EXPECT_EQ(v.value3, 30.0f);
    EXPECT_EQ(v.value4, 40000000000.0f);
    EXPECT_EQ(v.value5, 5) << "beyond an Integer";
    EXPECT_EQ(v.value6, 60);
    EXPECT_EQ(v.value7, 7.0f) << "past the end";
    EXPECT_EQ(v.value8, 8.0f);
}

TEST_F(AncMResTest, AFileOfTheAnchorLibrarysHandOverIsTakenOver)
{
    // An earth-retaining result as the anchor library's result form hands it
    // over: force per metre, so its horizontal spacing is the second value.
    lumo::HandoverData d;
    d.bytExtType = 1;
    d.bytHorUnit = 0;
    d.sngHInterval = 2.5f;
    d.incl = 30.0f;
    d.td = 512.75f;
    d.plateThick = 32;
    d.plateLeg = 240;
    d.plateHole = 41.5f;
    d.nutDiameter = 75.0f;
    ASSERT_EQ(lumo::basHandover::WriteHandover(dir.path() + QLatin1Char('/'), d, nullptr), 0);
    ASSERT_TRUE(QFile::exists(file()));

    ProjectData p;
    EXPECT_EQ(TakeOverAncMRes(p), 0);
    EXPECT_FALSE(QFile::exists(file()));
    const auto& h = p.gHanInf;
    EXPECT_EQ(ancMResValues().value1, 1);
    EXPECT_EQ(h.KH_l, 2.5f);
    EXPECT_EQ(h.KH_alfa, 30.0f);
    EXPECT_EQ(h.KH_Td, 512.75f);
    EXPECT_EQ(h.PAtsusa, 32.0f);
    EXPECT_EQ(h.KD_t2, 32.0f);
    EXPECT_EQ(h.Shiatsu[2], 240.0f);
    EXPECT_EQ(h.KD_u, 240.0f);
    EXPECT_EQ(h.KD_D, 41.5f);
    EXPECT_EQ(h.KD_Dr, 75.0f);

    // Force per anchor: the library writes 1 in place of the spacing, and the
    // project's record keeps its spacing.
    d.bytHorUnit = 1;
    d.incl = 25.0f;
    p.gDodomeAncInf.usrHor[0].bytHorUnit = 1;
    ASSERT_EQ(lumo::basHandover::WriteHandover(dir.path() + QLatin1Char('/'), d, nullptr), 0);
    EXPECT_EQ(TakeOverAncMRes(p), 0);
    EXPECT_EQ(p.gHanInf.KH_l, 2.5f);
    EXPECT_EQ(p.gHanInf.KH_alfa, 25.0f);
}

} // namespace tervan
