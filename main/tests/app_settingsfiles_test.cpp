/*
 * Checks the small settings files: the autosave settings, soil colours, window sizes and the
 * page-number switch. Tervanwin.ini is a plain Shift-JIS text read line by line, and its exact
 * bytes are compared; the others are profile files with sections and keys. The readers fill a
 * variable the caller passes in and leave a value alone when its text is unreadable, so what the
 * variable holds before the call matters in these tests.
 */
#include "main/app/settingsfiles.h"

#include "common/io/atomicfile.h"
#include "common/text/cp932.h"
#include "platform/profile/profile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervan::app;

namespace {
// Encodes each line as Shift-JIS and ends it, the last one included, with CR LF.
QByteArray sjisLines(const QStringList& lines)
{
    QByteArray b;
    for (const QString& l : lines)
        b += cp932::encode(l) + "\r\n";
    return b;
}
} // namespace

TEST(AppSettingsFiles, TervanwinIniIsWrittenByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tervanwin.ini"));
    ASSERT_TRUE(WriteTervanwinIni({1, 5, 0}, path));
    QByteArray bytes;
    ASSERT_TRUE(vbio::readWholeFile(path, bytes));
    EXPECT_EQ(bytes, sjisLines({QStringLiteral("自動保存のためのIniファイル"), QString(),
                                QStringLiteral("[自動保存　する＝１、しない＝０]"), QStringLiteral(" 1 "), QString(),
                                QStringLiteral("[自動保存の間隔（分）]"), QStringLiteral(" 5 "),
                                QStringLiteral("[確認メッセージを表示する＝１、しない＝０]"), QStringLiteral(" 0 ")}));
    // A number is written with a sign place in front and a space behind: 1 becomes " 1 " and -1
    // becomes "-1 ".
    EXPECT_TRUE(TervanwinIniBytes({-1, 10, 1}).contains("\r\n-1 \r\n"));

    AutoSaveSettings back;
    ASSERT_TRUE(ReadTervanwinIni(back, path));
    EXPECT_EQ(back, (AutoSaveSettings{1, 5, 0}));
}

TEST(AppSettingsFiles, TervanwinIniReadKeepsWhatItCannotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tervanwin.ini"));
    struct Case {
        QStringList lines;
        AutoSaveSettings expected;
    };
    const QString h1 = QStringLiteral("自動保存のためのIniファイル");
    const Case cases[] = {
        // missing file: off, 10 minutes, confirmation on
        {{}, {0, 10, 1}},
        // a short file: the lines it lacks keep their values
        {{h1, "", "[x]", " 1 ", "", "[y]", " 3 "}, {1, 3, 1}},
        // damaged values keep the defaults
        {{h1, "", "[x]", "abc", "", "[y]", "zz", "[z]", ""}, {0, 10, 1}},
        // intervals outside 1..60 are taken to the nearest end
        {{h1, "", "[x]", "1", "", "[y]", " 0 ", "[z]", " 0 "}, {1, 1, 0}},
        {{h1, "", "[x]", "1", "", "[y]", " 500 ", "[z]", " 1 "}, {1, 60, 1}},
    };
    for (const Case& c : cases) {
        // Removing the previous case's file lets the case without lines test a file that is really
        // absent.
        QFile::remove(path);
        if (!c.lines.isEmpty())
            ASSERT_TRUE(vbio::writeFileAtomically(path, sjisLines(c.lines)));
        // A new object for each case, so its built-in defaults show wherever the file gives no
        // usable value.
        AutoSaveSettings s;
        ReadTervanwinIni(s, path);
        EXPECT_EQ(s, c.expected) << c.lines.join('|').toStdString();
    }
}

TEST(AppSettingsFiles, ProfileFilesGiveDefaultsAndRoundTrip)
{
    QTemporaryDir dir;
    const QString colors = dir.filePath(QStringLiteral("AnchorColor.ini"));
    std::array<int32_t, 11> c{};
    ReadAncColorIni(c, colors);
    EXPECT_EQ(c, DefaultSoilColors());
    // Reading an absent colour file also creates it with the defaults, which this lookup confirms.
    EXPECT_EQ(profile::GetPrivateProfileString("ANC_Color", "10Color", "", 255, colors), QStringLiteral("9223890"));
    // A value that is no number leaves its colour.
    profile::WritePrivateProfileString("ANC_Color", "7Color", "red", colors);
    profile::WritePrivateProfileString("ANC_Color", "8Color", "255", colors);
    // The value 1 marks entries the reader leaves alone: c[7] stays 1 because "red" is no number,
    // while c[8] becomes 255.
    c.fill(1);
    ReadAncColorIni(c, colors);
    EXPECT_EQ(c[7], 1);
    EXPECT_EQ(c[8], 255);

    const QString sizesPath = dir.filePath(QStringLiteral("DadIradur.ini"));
    WindowSizes sizes;
    ReadDadIradurIni(sizes, sizesPath);
    EXPECT_EQ(sizes.gSectionWindowState, 2);
    EXPECT_EQ(sizes.gSectionWindowHeight, 8895);
    EXPECT_EQ(sizes.gSectionWindowWidth, 12630);
    EXPECT_EQ(sizes.gResultWindowHeight, 0);
    // Unlike the colours, reading absent window sizes gives defaults without creating a file.
    EXPECT_FALSE(QFile::exists(sizesPath));
    sizes.gResultWindowHeight = 4000;
    ASSERT_TRUE(WriteDadIradurIni(sizes, sizesPath));
    WindowSizes back;
    ReadDadIradurIni(back, sizesPath);
    EXPECT_EQ(back.gResultWindowHeight, 4000);
    EXPECT_EQ(back.gSectionWindowWidth, 12630);

    const QString printSet = dir.filePath(QStringLiteral("PrintSet.ini"));
    // Starts as false, so the true checked below must come from the reader's default.
    bool pageNo = false;
    ReadPrintSetIni(pageNo, printSet);
    EXPECT_TRUE(pageNo);
    EXPECT_EQ(profile::GetPrivateProfileString("PrintSet", "PageNo", "", 255, printSet), QStringLiteral("True"));
    // Both words and numbers are accepted: "true" counts in lower case too, "0" is false and "-1"
    // is true.
    for (auto [text, expected] : std::initializer_list<std::pair<const char*, bool>>{{"False", false}, {"true", true}, {"0", false}, {"-1", true}}) {
        profile::WritePrivateProfileString("PrintSet", "PageNo", QLatin1String(text), printSet);
        ReadPrintSetIni(pageNo, printSet);
        EXPECT_EQ(pageNo, expected) << text;
    }
    // The loop ended with "-1", so pageNo is true at this point and must stay so.
    profile::WritePrivateProfileString("PrintSet", "PageNo", "maybe", printSet);
    ReadPrintSetIni(pageNo, printSet);
    EXPECT_TRUE(pageNo); // unreadable: unchanged
}

TEST(AppSettingsFiles, SaveVersionText)
{
    // The version is spelled out here, so this text has to change together with the program's
    // version.
    EXPECT_EQ(SaveVersionText(), QStringLiteral("システム本体：Version 13.04から保存"));
}
