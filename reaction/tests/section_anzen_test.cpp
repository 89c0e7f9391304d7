// The partial-safety-factor file: created with the published set when
// missing, read back key by key, damaged entries read as unset.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/text/cp932.h"
#include "common/vb/vbnum.h"
#include "platform/profile/profile.h"
#include "reaction/section/seinouanzen.h"

namespace kovo {

namespace {

// Opened without text mode, so the CR LF line ends stay in the returned text and tests can look
// for them. A file that does not open gives an empty string, and the searches made in it then
// fail.
QString readCp932(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return cp932::decode(f.readAll());
}

// Each test gets its own fixture object, and so its own empty temporary folder with a HanData
// subfolder in it. Nothing written by one test can be read by another.
class SectionAnzen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("HanData")));
        profile::clearCache();
    }
    QString file() const { return basIniFile::SeinouAnzenPath(dir.path()); }

    QTemporaryDir dir;
};

TEST_F(SectionAnzen, MissingFileIsCreatedWithThePublishedSet)
{
    section::AnzenSetArray sets;
    // The third set gets a comment before the read, to show that filling in the published values
    // does not wipe comments already in the array.
    sets[2].Comment = QStringLiteral("kept");
    basIniFile::ReadSeinouAnzen(sets, dir.path());

    const section::typAnzenKeisuu& s1 = sets[0];
    EXPECT_EQ(s1.GammaC[0], 1.3f);
    EXPECT_EQ(s1.GammaC[1], 1.0f);
    EXPECT_EQ(s1.Gammab[0], 1.15f);
    EXPECT_EQ(s1.Gammab[2], 1.1f);
    EXPECT_EQ(s1.Gammaf[0], 1.2f);
    EXPECT_EQ(s1.Gammai[0], 1.2f);
    EXPECT_EQ(s1.Comment, QStringLiteral("のり枠工の設計・施工指針 (改訂版第3版)\u3000平成25年10月 P付4"));
    // Only the first set comes with values; index 1 to 3, that is 出典2 to 出典4, must hold the unset
    // marker.
    for (std::size_t set = 1; set < 4; ++set)
        for (float v : sets[set].Gammab)
            EXPECT_EQ(v, vb::UnsetSingle);
    EXPECT_EQ(sets[2].Comment, QStringLiteral("kept"));

    const QString text = readCp932(file());
    for (const char* section : {"[出典1]", "[出典2]", "[出典3]", "[出典4]"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(section))) << section;
    EXPECT_TRUE(text.contains(QStringLiteral("γb1終局=1.15")));
    // The line end belongs to the search text: without it "=1" would also match a longer number
    // such as 1.15.
    EXPECT_TRUE(text.contains(QStringLiteral("γc使用=1\r\n")));
    // An unset factor is stored as the number -1E+38. It lies far outside 0.00 to 99.99, yet the
    // read below has to take it back as unset and not refuse it.
    EXPECT_TRUE(text.contains(QStringLiteral("γi使用=-1E+38")));

    // Read back: the same values.
    section::AnzenSetArray again;
    basIniFile::ReadSeinouAnzen(again, dir.path());
    EXPECT_EQ(again[0].Gammab, s1.Gammab);
    EXPECT_EQ(again[0].Comment, s1.Comment);
    EXPECT_EQ(again[1].GammaS[0], vb::UnsetSingle);
    EXPECT_TRUE(again[1].Comment.isEmpty());
}

TEST_F(SectionAnzen, DamagedAndMissingEntriesReadAsUnset)
{
    section::AnzenSetArray sets;
    basIniFile::ReadSeinouAnzen(sets, dir.path()); // creates the file
    const QString f = file();
    // One good value goes in beside a damaged one in the same section, so the checks show that a
    // bad entry does not spoil its neighbours.
    profile::WritePrivateProfileString(QStringLiteral("出典3"), QStringLiteral("γs終局"),
                                       QStringLiteral("1.25"), f);
    profile::WritePrivateProfileString(QStringLiteral("出典3"), QStringLiteral("γc終局"),
                                       QStringLiteral("abc"), f);
    profile::WritePrivateProfileString(QStringLiteral("出典2"), QStringLiteral("γf使用"),
                                       QString(), f);

    section::AnzenSetArray read;
    basIniFile::ReadSeinouAnzen(read, dir.path());
    // Section 出典n is read into index n-1, and within a factor index 0 is 終局 and index 1 is 使用. So
    // γs終局 of 出典3 arrives in read[2].GammaS[0].
    EXPECT_EQ(read[2].GammaS[0], 1.25f);
    EXPECT_EQ(read[2].GammaC[0], vb::UnsetSingle);
    EXPECT_EQ(read[1].Gammaf[1], vb::UnsetSingle);
    EXPECT_EQ(read[0].GammaC[0], 1.3f);

    // A section without one key.
    QFile raw(f);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    QString text = cp932::decode(raw.readAll());
    raw.close();
    const qsizetype third = text.indexOf(QStringLiteral("[出典3]"));
    // The same key stands in every section, so the search starts at the third heading; from the
    // top of the text it would find the key of 出典1.
    const qsizetype key = text.indexOf(QStringLiteral("γf使用="), third);
    // The length runs from the key through its CR LF. With the key at 100 and the line end at 111,
    // 111 + 2 - 100 = 13 characters go, and no blank line is left behind.
    text.remove(key, text.indexOf(QStringLiteral("\r\n"), key) + 2 - key);
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
    raw.write(cp932::encode(text));
    raw.close();
    // The file was changed directly and not through the profile functions, so cached contents have
    // to go before the next read.
    profile::clearCache();
    basIniFile::ReadSeinouAnzen(read, dir.path());
    EXPECT_EQ(read[2].Gammaf[1], vb::UnsetSingle);
    EXPECT_EQ(read[2].GammaS[0], 1.25f);
}

// The inventory of the file: every factor of every set, given a value the
// safety-factor sheet's cells would not keep (0.00-99.99, two decimals),
// refuses the whole file with the file, set, factor and range named, and
// leaves every set as it was. The comments are free text and not tried.
TEST_F(SectionAnzen, EveryFactorOutsideTheSheetsCellsRefusesTheFile)
{
    section::AnzenSetArray sets;
    ASSERT_TRUE(basIniFile::ReadSeinouAnzen(sets, dir.path())); // creates the file
    const QString f = file();
    QFile raw(f);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The bytes of the good file are kept so that each trial can start from exactly the same
    // contents.
    const QByteArray delivered = raw.readAll();
    raw.close();
    const QStringList keys = {"γc終局", "γc使用", "γs終局", "γs使用", "γb1終局", "γb2終局", "γb3終局", "γb4終局",
                              "γb使用", "γa終局", "γa使用", "γf終局", "γf使用", "γi終局", "γi使用"};
    int tried = 0;
    for (int set = 1; set <= 4; ++set) {
        const QString section = QStringLiteral("出典%1").arg(set);
        for (const QString& key : keys) {
            ++tried;
            // Each value breaks the rule in its own way: just under 0, just over 99.99, a third
            // decimal, and a number beyond the range of a float, which ends near 3.4E+38.
            for (const char* bad : {"-0.01", "100", "1.255", "1E+39"}) {
                SCOPED_TRACE((section + u' ' + key + u'=' + QLatin1String(bad)).toStdString());
                section::AnzenSetArray before = sets;
                // This comment differs from the one in the file, so a refused read that had
                // already stored the fourth set would be noticed.
                before[3].Comment = QStringLiteral("前の値");
                section::AnzenSetArray read = before;
                ASSERT_TRUE(profile::WritePrivateProfileString(section, key, QLatin1String(bad), f));
                QString refusal;
                EXPECT_FALSE(basIniFile::ReadSeinouAnzen(read, dir.path(), &refusal));
                // The message has to name the file path, the section with its key, the range and
                // the number of decimals; each is looked for separately.
                for (const QString& words : {f, QStringLiteral("「%1」の「%2」").arg(section, key),
                                             QStringLiteral("0.00～99.99"), QStringLiteral("小数点以下 2 桁")})
                    EXPECT_TRUE(refusal.contains(words)) << words.toStdString() << "\n" << refusal.toStdString();
                for (std::size_t i = 0; i < 4; ++i) {
                    EXPECT_EQ(read[i].GammaC, before[i].GammaC);
                    EXPECT_EQ(read[i].Gammab, before[i].Gammab);
                    EXPECT_EQ(read[i].Gammai, before[i].Gammai);
                    EXPECT_EQ(read[i].Comment, before[i].Comment);
                }
                // Puts the good file back before the next value. Otherwise the earlier bad entry
                // would still refuse the file and hide whether the new one is caught.
                ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
                raw.write(delivered);
                raw.close();
                profile::clearCache();
            }
        }
    }
    // 4 sets x 15 keys = 60. The count fails if a key drops out of the list above.
    EXPECT_EQ(tried, 60);
    // The edges of the cells are taken.
    ASSERT_TRUE(profile::WritePrivateProfileString(QStringLiteral("出典2"), QStringLiteral("γb使用"),
                                                   QStringLiteral("99.99"), f));
    ASSERT_TRUE(profile::WritePrivateProfileString(QStringLiteral("出典2"), QStringLiteral("γa使用"),
                                                   QStringLiteral("0"), f));
    EXPECT_TRUE(basIniFile::ReadSeinouAnzen(sets, dir.path()));
    // The four 終局 values γb1 to γb4 take index 0 to 3 of Gammab, so γb使用 is index 4. Both ends of
    // the range, 99.99 and 0, are accepted.
    EXPECT_EQ(sets[1].Gammab[4], 99.99f);
    EXPECT_EQ(sets[1].Gammaa[1], 0.0f);
}

TEST_F(SectionAnzen, WriteKeepsUnsetAndEditedFactors)
{
    section::AnzenSetArray sets;
    basIniFile::ReadSeinouAnzen(sets, dir.path());
    sets[1].Gammai[1] = 1.05f;
    sets[1].Comment = QStringLiteral("ユーザ定義");
    // The opposite edit to the one on Gammai: a factor is set to the marker, which must come back
    // as unset and not be replaced by a published value.
    sets[0].Gammab[4] = vb::UnsetSingle;
    EXPECT_TRUE(basIniFile::WriteSeinouAnzen(sets, dir.path()));
    // A new array is read into, so the values checked can only have come through the file.
    section::AnzenSetArray read;
    basIniFile::ReadSeinouAnzen(read, dir.path());
    EXPECT_EQ(read[1].Gammai[1], 1.05f);
    EXPECT_EQ(read[1].Comment, QStringLiteral("ユーザ定義"));
    EXPECT_EQ(read[0].Gammab[4], vb::UnsetSingle);
}

TEST(SectionAnzenNoFolder, WithoutHanDataNothingIsWrittenAndTheSetsStayBuilt)
{
    // This test does not use the fixture, because the fixture would create HanData.
    QTemporaryDir dir;
    profile::clearCache();
    section::AnzenSetArray sets;
    basIniFile::ReadSeinouAnzen(sets, dir.path());
    // The published values reach the array even though no file can be created to hold them.
    EXPECT_EQ(sets[0].GammaC[0], 1.3f);
    EXPECT_FALSE(QDir(dir.path()).exists(QStringLiteral("HanData")));
    // The writer does not create the folder either; it reports the failure through its result.
    EXPECT_FALSE(basIniFile::WriteSeinouAnzen(sets, dir.path()));
}

} // namespace

} // namespace kovo
