// The writers of the files with built-in defaults report a key they could
// not write, as the other writers do, while creating a missing file during
// the load stays silent.

#include "anchordata_support.h"

#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

TEST(CriteriaWriteStatus, BuiltInFilesReportAFailedWrite)
{
    AnchorDataTree tree;
    msg::ScriptedResponder boxes;
    for (const char* name : {"SK_06.ini", "SK_07.ini", "SK_08.ini", "SK_09.ini", "M_0.ini"}) {
        QFile::remove(tree.file(QString::fromUtf8(name)));
        ASSERT_TRUE(QDir().mkpath(tree.file(QString::fromUtf8(name))));
    }
    EXPECT_EQ(basAncIni::WriteSK06(basAncIni::DefaultSK06()), 1);
    EXPECT_EQ(basAncIni::WriteSK07(basAncIni::DefaultSK07()), 1);
    EXPECT_EQ(basAncIni::WriteSK08(basAncIni::DefaultSK08()), 1);
    EXPECT_EQ(basAncIni::WriteSK09(basAncIni::DefaultSK09()), 1);
    EXPECT_EQ(basAncIni::WriteM0(basAncIni::DefaultM0()), 1);
    ASSERT_EQ(boxes.messages().size(), 5); // one box each: the first key ends the write
    for (const auto& m : boxes.messages())
        EXPECT_EQ(m.title, "環境エラー");

    // Written where the file can go.
    QDir(tree.file("SK_07.ini")).removeRecursively();
    EXPECT_EQ(basAncIni::WriteSK07(basAncIni::DefaultSK07()), 0);
}

TEST(CriteriaWriteStatus, CreatingAMissingFileDuringTheLoadStaysSilent)
{
    AnchorDataTree tree(AnchorDataTree::Empty);
    msg::ScriptedResponder boxes;
    // No AnchorData folder to create the files in: the defaults stay in
    // memory without a message.
    QDir(tree.dataPath()).removeRecursively();
    typSK06 sk06;
    typM0l m0;
    EXPECT_EQ(basAncIni::ReadSK06(sk06), 0);
    EXPECT_EQ(basAncIni::ReadM0(m0), 0);
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(sk06.sngTauB, basAncIni::DefaultSK06().sngTauB);
    EXPECT_FLOAT_EQ(m0.usrVal[0].sngUpp, 45);
}
