#include "common/io/vmfileio.h"
#include "common/io/vmfileutil.h"
#include "common/vb/vberror.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
VmFileUtil& util()
{
    return VmFileUtil::instance();
}
} // namespace

TEST(VmFileIO, SingleInstance)
{
    EXPECT_EQ(&VmFileIO::instance(), &VmFileIO::instance());
    EXPECT_EQ(&VmFileUtil::instance(), &VmFileUtil::instance());
}

TEST(VmFileIO, EmptyTextIsTwoZeroBytes)
{
    vbio::BinaryWriter w;
    VmFileIO::instance().PutFileStr(w, QString());
    EXPECT_EQ(w.bytes(), QByteArray("\x00\x00", 2));
    vbio::BinaryReader r(w.bytes());
    EXPECT_EQ(VmFileIO::instance().GetFileStr(r), QString());
    EXPECT_EQ(r.position(), 2);
}

TEST(VmFileIO, ReadsTheFixedWidthForms)
{
    vbio::BinaryWriter w;
    w.writeInt32(-70000);
    w.writeInt16(-32768);
    w.writeCurrency(123456789);
    w.writeDouble(0.1);
    w.writeBool(true);
    VmFileIO::instance().PutFileStr(w, QStringLiteral("アンカー工"));

    const VmFileIO& io = VmFileIO::instance();
    vbio::BinaryReader r(w.bytes());
    EXPECT_EQ(io.GetFileLong(r), -70000);
    EXPECT_EQ(io.GetFileInt(r), -32768);
    EXPECT_EQ(io.GetFileCur(r), 123456789);
    EXPECT_EQ(io.GetFileDbl(r), 0.1);
    EXPECT_TRUE(io.GetFileBool(r));
    EXPECT_EQ(io.GetFileStr(r), QStringLiteral("アンカー工"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_THROW(io.GetFileInt(r), vb::VbError);
}

TEST(VmFileUtil, PathTable)
{
    enum Op { Add, Extract, Name, Dir, Ext, NoExt };
    struct Case { Op op; const char* in; const char* out; };
    const Case cases[] = {
        {Add, R"(C:\data)", R"(C:\data\)"},
        {Add, R"(C:\data\)", R"(C:\data\)"},
        {Add, "", R"(\)"},
        {Extract, R"(C:\data\\)", R"(C:\data\)"},
        {Extract, R"(\)", ""},
        {Extract, R"(C:\data)", R"(C:\data)"},
        {Name, R"(C:\data\a.qv13)", "a.qv13"},
        {Name, R"(C:\data\readme)", ""},
        {Name, R"(C:\my.dir\readme)", "readme"},
        {Name, R"(C:\a.b\)", ""},
        {Name, "C:a.txt", "a.txt"},
        {Name, "a.txt", "a.txt"},
        {Dir, R"(C:\data\a.qv13)", R"(C:\data\)"},
        {Dir, R"(C:\data\readme)", R"(C:\data\readme)"},
        {Dir, "a.txt", "a.txt"},
        {Dir, "C:a.txt", "C:"},
        {Ext, "a.tar.gz", "gz"},
        {Ext, "name.", ""},
        {Ext, R"(C:\my.dir\readme)", R"(dir\readme)"},
        {Ext, "readme", ""},
        {NoExt, R"(C:\data\a.qv13)", R"(C:\data\a)"},
        {NoExt, "name.", "name."},
        {NoExt, R"(C:\my.dir\readme)", R"(C:\my)"},
        {NoExt, ".profile", ""},
        {NoExt, "フォルダ\\単価.t131", "フォルダ\\単価"},
    };
    for (const Case& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        QString out;
        switch (c.op) {
        case Add: out = util().AddLastEnMark(in); break;
        case Extract: out = util().ExtractLastEnMark(in); break;
        case Name: out = util().GetFileName(in); break;
        case Dir: out = util().GetDir(in); break;
        case Ext: out = util().GetFileExt(in); break;
        case NoExt: out = util().ExtractExt(in); break;
        }
        EXPECT_EQ(out, QString::fromUtf8(c.out)) << "op " << c.op << " on " << c.in;
    }
}

TEST(VmFileUtil, DirExFindsFilesOnDisk)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path() + u'/';
    for (const char* name : {"Tanka.t131", "b.t130", "単価.t131", ".hidden"}) {
        QFile f(root + QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("sub.t131")));

    struct Case { QString path; int mask; QString found; };
    const Case cases[] = {
        {root + "Tanka.t131", 0, "Tanka.t131"},
        {root + "tanka.t131", 0, ""}, // names are case-sensitive here
        {root + "missing.t131", 0, ""},
        {root + "単価.t131", 0, "単価.t131"},
        {root + "*.t131", 0, "Tanka.t131"},
        {root + "?.t13?", 0, "b.t130"},
        {root + "*.*", 0, "Tanka.t131"},
        {root + "sub.t131", 0, ""},
        {root + "sub.t131", VmFileUtil::vbDirectory, "sub.t131"},
        {root + "s*", VmFileUtil::vbDirectory, "sub.t131"},
        {root + ".hidden", 0, ".hidden"},
        {root + ".h*", 0, ""},
        {root + ".h*", VmFileUtil::vbHidden, ".hidden"},
        {root + "nofolder/*.t131", 0, ""},
        {"", 0, ""},
        {"   ", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(util().DirEx(c.path, c.mask), c.found) << c.path.toStdString();
}
