// The anchor hand-over file "~AncMRes.tmp" never holds NaN or infinity; one
// found in it marks the file as damaged: it is deleted with a message and
// nothing of it is taken over.

#include "main/project/ancmres.h"

#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tervan {

using namespace prj;

TEST(AncMResNonFinite, TheFileIsRefusedAndTheRecordKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    paths::setProgramFolderForTests(dir.path());
    const QString file = dir.filePath(QStringLiteral("~AncMRes.tmp"));
    const char* damaged[] = {
        "3\r\nnan\r\n35\r\n412.3\r\n40\r\n250\r\n38.5\r\n80\r\n",
        "3\r\n2.5\r\n35\r\ninf\r\n40\r\n250\r\n38.5\r\n80\r\n",
        "3,2.5,35,412.3,40,250,38.5,-1e999\r\n",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        ancMResValues() = {};
        ancMResValues().value4 = 99;
        ProjectData p;
        p.gHanInf.KH_Td = 7;
        p.gHanInf.KH_l = 8;
        msg::ScriptedResponder boxes;
        EXPECT_EQ(TakeOverAncMRes(p), 1);
        EXPECT_FALSE(QFile::exists(file));
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages()[0].text.startsWith(
            QStringLiteral("アンカーの計算結果の引き渡しファイルが壊れているため、読み込めませんでした。")));
        EXPECT_EQ(p.gHanInf.KH_Td, 7.0f);
        EXPECT_EQ(p.gHanInf.KH_l, 8.0f);
        EXPECT_EQ(ancMResValues().value4, 99.0f);
        EXPECT_EQ(ancMResValues().value1, 0);
    }
    paths::setProgramFolderForTests(QString());
}

} // namespace tervan
