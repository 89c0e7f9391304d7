// The 64-character headers of the project data file and the version tests.

#include "main/project/fileversion.h"

#include <gtest/gtest.h>

#include <set>

namespace tervan {

using namespace prj;

namespace {

// Compares the header table and the version tests with a second, hand-written table of expected
// answers. Each name is turned into its header by headerOf, and that header goes through the
// acceptance test, GetFileVersion, findHeader and the ten version tests, whose answers testsOf
// packs into one string. Rows are paired with fileVersionTable by index, so both tables need the
// same order and length. Further tests cover field widths and texts that match no header.
struct Row {
    const char* name;
    bool accepted;
    float fileVersion;
    // IsVer8OrLater, 9, 902, 10, 11, 11021, 12, 12001, 13, 13001Or13002
    const char* tests;
};

// Straight from the version table and the lists of the version tests.
const Row kRows[] = {
    {"1.00", true, 11.02f, "FFFFFFFFFF"},   {"1.05", false, 0.0f, "TTTTTTFFFF"},
    {"2.02", true, 11.02f, "FFFFFFFFFF"},   {"B3.002", true, 11.02f, "FFFFFFFFFF"},
    {"3.02", true, 11.02f, "FFFFFFFFFF"},   {"4.00", true, 11.02f, "FFFFFFFFFF"},
    {"5.00", true, 11.02f, "FFFFFFFFFF"},   {"6.00", true, 11.02f, "FFFFFFFFFF"},
    {"6.03", true, 11.02f, "FFFFFFFFFF"},   {"7.002", true, 11.02f, "FFFFFFFFFF"},
    {"8.001", true, 11.02f, "TFFFFFFFFF"},  {"8.002", true, 11.02f, "TFFFFFFFFF"},
    {"8.041", true, 11.02f, "TFFFFFFFFF"},  {"9.00", true, 11.02f, "TTFFFFFFFF"},
    {"9.02", true, 11.02f, "TTTFFFFFFF"},   {"10.000", true, 11.02f, "TTTTFFFFFF"},
    {"11.000", false, 0.0f, "TTTTTTFFFF"},  {"11.001", false, 0.0f, "TTTTTTFFFF"},
    {"11.002", false, 0.0f, "TTTTTTFFFF"},  {"11.003", false, 0.0f, "TTTTTTFFFF"},
    {"11.004", true, 11.02f, "TTTTTFFFFF"}, {"11.021", true, 11.02f, "TTTTTTFFFF"},
    {"12.001", true, 12.0f, "TTTTTTTTFF"},  {"13.001", true, 13.0f, "TTTTTTTFTT"},
    {"13.002", true, 13.002f, "TTTTTTTFTT"}, {"13.010", true, 13.01f, "TTTTTTTFTF"},
    {"13.030", true, 13.03f, "TTTTTTTFTF"},
};

// The order of the calls is the order of the letters in Row::tests. The eighth and tenth letters
// are exact matches, not "or later" tests: 12.001 has T in the eighth place, and 13.001 has F
// there again.
std::string testsOf(const QByteArray& h)
{
    const bool r[] = {IsVer8OrLater(h), IsVer9OrLater(h), IsVer902OrLater(h), IsVer10OrLater(h),
                      IsVer11OrLater(h), IsVer11021OrLater(h), IsVer12OrLater(h), IsVer12001(h),
                      IsVer13OrLater(h), IsVer13001Or13002(h)};
    std::string s;
    for (bool b : r)
        s += b ? 'T' : 'F';
    return s;
}

} // namespace

TEST(ProjectFileVersion, EveryHeaderOfTheTable)
{
    // The loop indexes both tables with one counter, so unequal lengths have to end the test here.
    ASSERT_EQ(fileVersionTable().size(), std::size(kRows));
    std::set<QByteArray> seen;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        SCOPED_TRACE(row.name);
        const FileVersionInfo& info = fileVersionTable()[i];
        EXPECT_EQ(info.name, QString::fromLatin1(row.name)); // table order

        const QByteArray h = headerOf(QString::fromLatin1(row.name));
        ASSERT_EQ(h.size(), kHeaderLength);
        EXPECT_TRUE(h.startsWith("TERVAN for Windows" + info.field.toLatin1() + "UsrData"));
        EXPECT_TRUE(h.contains(QByteArray::number(info.year))) << "the notice names the year";
        for (char ch : h)
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7F);
        EXPECT_TRUE(seen.insert(h).second) << "headers differ";

        EXPECT_EQ(IsAcceptedHeader(h), row.accepted);
        EXPECT_FLOAT_EQ(GetFileVersion(h), row.fileVersion);
        EXPECT_EQ(testsOf(h), row.tests);
        // Compares addresses: findHeader must return the entry inside the table, which is why info
        // is a reference and not a copy.
        EXPECT_EQ(findHeader(h), &info);
    }
    EXPECT_EQ(currentHeader(), headerOf(QStringLiteral("13.030")));
}

TEST(ProjectFileVersion, FieldWidthsAndNotices)
{
    // Six-character fields up to 9.02 with a 33-character notice, seven from
    // 10.000 on with a 32-character notice.
    for (const FileVersionInfo& v : fileVersionTable()) {
        // The length test separates 1.00 from 10.000: both begin with 1, but only the second has
        // more than four characters and so the wide field.
        const bool wide = v.name.startsWith(QLatin1Char('1')) && v.name.size() > 4;
        EXPECT_EQ(v.field.size(), wide ? 7 : 6) << v.name.toStdString();
    }
    EXPECT_EQ(headerOf(QStringLiteral(" 1.00 ")), QByteArray()) << "named without blanks";
    EXPECT_EQ(headerOf(QStringLiteral("13.031")), QByteArray());
}

TEST(ProjectFileVersion, AnyOtherTextCountsAsTheNewestForTheTestsButIsNotAccepted)
{
    // These are an empty text, blanks of the right length, a header one character short, one too
    // long, and one of the right length in the wrong case.
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray(64, ' '),
        headerOf(QStringLiteral("13.030")).left(63),
        headerOf(QStringLiteral("13.030")) + ' ',
        QByteArray("tervan for windows 13.030UsrData").leftJustified(64, ' '),
    };
    for (const QByteArray& h : cases) {
        EXPECT_FALSE(IsAcceptedHeader(h));
        EXPECT_EQ(GetFileVersion(h), 0.0f);
        EXPECT_EQ(findHeader(h), nullptr);
        EXPECT_EQ(testsOf(h), "TTTTTTTFTF");
    }
    // A header differing in one character of its notice is another text.
    QByteArray h = currentHeader();
    // Swaps t and T so that the last character really changes, whichever of them it was.
    h[63] = h[63] == 't' ? 'T' : 't';
    EXPECT_FALSE(IsAcceptedHeader(h));
}

} // namespace tervan
