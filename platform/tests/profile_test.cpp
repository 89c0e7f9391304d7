#include "platform/profile/profile.h"

#include "common/text/cp932.h"
#include "testsupport/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <sys/stat.h>

namespace {

class Profile : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes the text as CP932 bytes, exactly as given (line ends included).
    QString make(const QString& name, const QString& text) const
    {
        const QString p = path(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cp932::encode(text));
        return p;
    }

    static QByteArray bytes(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static QString read(const QString& p, const QString& s, const QString& k, int size = 256)
    {
        return profile::GetPrivateProfileString(s, k, QStringLiteral("INIERROR"), size, p);
    }
};

TEST_F(Profile, ReadFindsEntriesAsWindowsDoes)
{
    const QString p = make(QStringLiteral("a.ini"), QStringLiteral(
        "outside=ignored\r\n"
        "; comment\r\n"
        "[地すべり力]\r\n"
        "  上限値 = 45 \t\r\n"
        "下限値=5\r\n"
        "  ;下限値=99\r\n"
        "[Section2]\r\n"
        "Key=first\r\n"
        "key=second\r\n"
        "Quoted=\" a b \"\r\n"
        "Half=\"open\r\n"
        "Empty=\r\n"
        "Ａｂｃ=全角\r\n"
        "Wide=　内側　\r\n"
        "[評価]\r\n"
        "値=7\r\n"
        "[地すべり力]\r\n"
        "追加=dup\r\n"
        "上限値=60"));

    struct Case { const char* section; const char* key; const char* value; uint32_t error; };
    const Case cases[] = {
        {"地すべり力", "上限値", "45", 0},      // blanks around names and values dropped
        {"地すべり力", "下限値", "5", 0},       // the commented copy is not seen
        {"SECTION2", "KEY", "first", 0},        // case-insensitive, first match wins
        {"section2", "quoted", " a b ", 0},     // enclosing quotes dropped, inner blanks kept
        {"Section2", "Half", "\"open", 0},
        {"Section2", "Empty", "", 0},           // present but empty: no characters
        {"Section2", "ａｂｃ", "全角", 0},       // full-width letters fold too
        {"Section2", "Wide", "　内側　", 0},     // a full-width space is text, not a blank
        {"評価", "値", "7", 0},                  // "]" as a CP932 trail byte does not end the name
        {"地すべり力", "追加", "dup", 0},        // a later section of the same name
        {"Section2", "outside", "INIERROR", 2},  // lines before any section belong to none
        {"Section2", "nothing", "INIERROR", 2},
        {"nothing", "Key", "INIERROR", 2},
        {"", "Key", "INIERROR", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(read(p, QString::fromUtf8(c.section), QString::fromUtf8(c.key)), QString::fromUtf8(c.value));
        EXPECT_EQ(profile::lastError(), c.error);
    }
}

TEST_F(Profile, MissingFileOrFolderGivesTheDefault)
{
    EXPECT_EQ(read(path(QStringLiteral("none.ini")), QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("INIERROR"));
    EXPECT_EQ(profile::lastError(), 2u);
    EXPECT_EQ(read(path(QStringLiteral("nodir/none.ini")), QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("INIERROR"));
    EXPECT_EQ(profile::lastError(), 3u);
    EXPECT_EQ(read(dir.path(), QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("INIERROR"));
    EXPECT_NE(profile::lastError(), 0u);
}

TEST_F(Profile, ValuesAreCutAtTheBufferInCp932Bytes)
{
    const QString p = make(QStringLiteral("cut.ini"), QStringLiteral("[s]\r\nk=あいうabc\r\n"));
    struct Case { int size; const char* value; };
    const Case cases[] = {
        {256, "あいうabc"}, {10, "あいうabc"}, {9, "あいうab"}, {8, "あいうa"},
        {7, "あいう"}, {6, "あい"}, {5, "あい"}, {4, "あ"}, {2, ""}, {1, ""}, {0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(read(p, QStringLiteral("s"), QStringLiteral("k"), c.size), QString::fromUtf8(c.value));
    }
    // The default text is cut the same way.
    EXPECT_EQ(read(p, QStringLiteral("s"), QStringLiteral("x"), 5), QStringLiteral("INIE"));
}

TEST_F(Profile, IntReadsLeadingDigits)
{
    const QString p = make(QStringLiteral("int.ini"), QStringLiteral(
        "[s]\nA=12abc\nB=-7\nC=abc\nD=\nE=99999999999\nF= 8 \n"));
    struct Case { const char* key; int value; };
    const Case cases[] = {
        {"A", 12}, {"B", -7}, {"C", 0}, {"D", 42}, {"E", INT_MAX}, {"F", 8}, {"missing", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(profile::GetPrivateProfileInt(QStringLiteral("s"), QString::fromUtf8(c.key), 42, p), c.value);
    }
}

TEST_F(Profile, WriteReplacesInPlaceAndKeepsEveryOtherLine)
{
    // LF line ends, odd spacing, comments and a duplicate key: all must survive.
    const QString original = QStringLiteral(
        "; 設定ファイル\n"
        "[安全率]\n"
        "  仮設 = 1.5  \n"
        "永久常時=2.5\n"
        "仮設=9\n"
        "\n"
        "[他]\n"
        "x=1\n");
    const QString p = make(QStringLiteral("w.ini"), original);
    ASSERT_EQ(read(p, QStringLiteral("安全率"), QStringLiteral("仮設")), QStringLiteral("1.5"));

    ASSERT_TRUE(profile::WritePrivateProfileString(QStringLiteral("安全率"), QStringLiteral("仮設"), QStringLiteral("1.6"), p));
    EXPECT_EQ(profile::lastError(), 0u);
    QString expected = original;
    expected.replace(QStringLiteral("  仮設 = 1.5  \n"), QStringLiteral("  仮設 =1.6\n"));
    EXPECT_EQ(bytes(p), cp932::encode(expected));
    EXPECT_EQ(read(p, QStringLiteral("安全率"), QStringLiteral("仮設")), QStringLiteral("1.6"));

    // A missing key goes to the end of its section (before the blank line),
    // a missing section to the end of the file, both with the file's line end.
    ASSERT_TRUE(profile::WritePrivateProfileString(QStringLiteral("安全率"), QStringLiteral("永久地震"), QStringLiteral("1.5,2"), p));
    ASSERT_TRUE(profile::WritePrivateProfileString(QStringLiteral("新規"), QStringLiteral("k"), QStringLiteral("v"), p));
    expected.replace(QStringLiteral("仮設=9\n"), QStringLiteral("仮設=9\n永久地震=1.5,2\n"));
    expected += QStringLiteral("[新規]\nk=v\n");
    EXPECT_EQ(bytes(p), cp932::encode(expected));
    EXPECT_EQ(read(p, QStringLiteral("安全率"), QStringLiteral("永久地震")), QStringLiteral("1.5,2"));
    EXPECT_EQ(read(p, QStringLiteral("新規"), QStringLiteral("K")), QStringLiteral("v"));
}

TEST_F(Profile, WriteCreatesFilesAndMendsAMissingLastLineEnd)
{
    const QString p = path(QStringLiteral("new.ini"));
    ASSERT_TRUE(profile::WritePrivateProfileString(QStringLiteral("出典1"), QStringLiteral("γc終局"), QStringLiteral("1.3"), p));
    ASSERT_TRUE(profile::WritePrivateProfileString(QStringLiteral("出典1"), QStringLiteral("コメント"), QString(), p));
    EXPECT_EQ(bytes(p), cp932::encode(QStringLiteral("[出典1]\r\nγc終局=1.3\r\nコメント=\r\n")));

    const QString q = make(QStringLiteral("noeol.ini"), QStringLiteral("[a]\r\nx=1"));
    ASSERT_TRUE(profile::WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2"), q));
    ASSERT_TRUE(profile::WritePrivateProfileString(QStringLiteral("b"), QStringLiteral("z"), QStringLiteral("3"), q));
    EXPECT_EQ(bytes(q), QByteArray("[a]\r\nx=1\r\ny=2\r\n[b]\r\nz=3\r\n"));
}

TEST_F(Profile, FailedWritesLeaveTheFileAndReportTheError)
{
    EXPECT_FALSE(profile::WritePrivateProfileString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v"),
                                                    path(QStringLiteral("nodir/x.ini"))));
    EXPECT_EQ(profile::lastError(), 3u);
    EXPECT_FALSE(QDir(path(QStringLiteral("nodir"))).exists());

    const QString ro = make(QStringLiteral("ro.ini"), QStringLiteral("[s]\r\nk=old\r\n"));
    ASSERT_TRUE(QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_FALSE(profile::WritePrivateProfileString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("new"), ro));
    EXPECT_EQ(profile::lastError(), 5u);
    EXPECT_EQ(bytes(ro), QByteArray("[s]\r\nk=old\r\n"));

    // Texts that would break the file's lines are refused, and nothing is written.
    const QString p = make(QStringLiteral("bad.ini"), QStringLiteral("[s]\r\nk=old\r\n"));
    struct Case { const char* section; const char* key; const char* value; };
    const Case cases[] = {
        {"s", "k", "a\r\n[x]\r\ny=1"}, {"s", "k=1", "v"}, {"s]x", "k", "v"}, {"s", "", "v"}, {"", "k", "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(profile::WritePrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                                        QString::fromUtf8(c.value), p));
        EXPECT_EQ(profile::lastError(), 87u);
    }
    EXPECT_EQ(bytes(p), QByteArray("[s]\r\nk=old\r\n"));

    // A write the disk cannot hold (a file-size limit in a child process
    // stands for a full disk) fails with a write fault and keeps the file.
    const QString full = make(QStringLiteral("full.ini"), QStringLiteral("[s]\r\nk=old\r\n"));
    EXPECT_EQ(testsupport::runWithFileSizeLimit(8,
                                                [&] {
                                                    return !profile::WritePrivateProfileString(
                                                               QStringLiteral("s"), QStringLiteral("k"),
                                                               QStringLiteral("new"), full)
                                                           && profile::lastError() == 29u;
                                                }),
              0);
    EXPECT_EQ(bytes(full), QByteArray("[s]\r\nk=old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("full*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("full.ini")});
}

TEST_F(Profile, WriteKeepsTheFilePermissions)
{
    const QString p = make(QStringLiteral("perm.ini"), QStringLiteral("[s]\r\nk=1\r\n"));
    ASSERT_TRUE(QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(profile::WritePrivateProfileString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("2"), p));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Profile, OutsideChangesAreSeen)
{
    const QString p = make(QStringLiteral("c.ini"), QStringLiteral("[s]\r\nk=1\r\n"));
    EXPECT_EQ(read(p, QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("1"));
    // Same size, same inode: rewritten in place by another program.
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(7);
        f.write("2");
    }
    EXPECT_EQ(read(p, QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("2"));
    // Replaced by another file.
    make(QStringLiteral("c.ini"), QStringLiteral("[s]\r\nk=333\r\n"));
    EXPECT_EQ(read(p, QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("333"));
    QFile::remove(p);
    EXPECT_EQ(read(p, QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("INIERROR"));
    EXPECT_EQ(profile::lastError(), 2u);
}

} // namespace
