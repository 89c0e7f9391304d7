/*
 * Keeps one table of the known versions with a ready-made header per row and answers questions
 * about a file's header by exact lookup in it. The headers are assembled from the version field
 * and the year when the table is first used; indexOf finds a header's row, and the version number,
 * the acceptance and the version tests all rest on that row. Several of the later tests build on
 * the one before and exclude only the versions in between, so a change to an early list carries
 * through to them.
 */
#include "main/project/fileversion.h"

#include <QStringList>

#include <algorithm>

namespace tervan {

namespace prj {

namespace {

const QString kLead = QStringLiteral("TERVAN for Windows");
const QString kTag = QStringLiteral("UsrData");

// Our notice: the year of the version in a fixed sentence, one blank longer
// for the six-character version fields so that every header is 64 long.
QString noticeFor(int year, int length)
{
    QString text = QStringLiteral("Copyright(C) %1 TERVAN Project").arg(year);
    while (text.size() < length)
        text.prepend(QLatin1Char(' '));
    // A text already longer than length is returned whole, so a longer notice or version field
    // would push the header past 64 characters.
    return text;
}

QByteArray buildHeader(const FileVersionInfo& v)
{
    // The lead takes 18 characters and the tag 7, so a six-character field such as " 9.02 " leaves
    // 33 for the notice and a seven-character one such as " 13.030" leaves 32. The notice text is
    // 32 long, which gives one leading blank in the first case and none in the second.
    const int noticeLength = kHeaderLength - int(kLead.size() + v.field.size() + kTag.size());
    const QString text = kLead + v.field + kTag + noticeFor(v.year, noticeLength);
    return text.toLatin1();
}

// The last row is what currentHeader returns, so a new version belongs at the end. The blanks of a
// field are part of the header; the empty name is filled in by Table.
std::vector<FileVersionInfo> makeTable()
{
    // The accepted versions before 12.001 share this number, so GetFileVersion cannot tell them
    // apart; IsHeaderOf can.
    const float v1102 = 11.02f;
    return {
        {QStringLiteral(" 1.00 "), {}, 1999, true, v1102},
        {QStringLiteral(" 1.05 "), {}, 1999, false, 0.0f},
        {QStringLiteral(" 2.02 "), {}, 2001, true, v1102},
        {QStringLiteral("B3.002"), {}, 2002, true, v1102},
        {QStringLiteral(" 3.02 "), {}, 2002, true, v1102},
        {QStringLiteral(" 4.00 "), {}, 2003, true, v1102},
        {QStringLiteral(" 5.00 "), {}, 2004, true, v1102},
        {QStringLiteral(" 6.00 "), {}, 2005, true, v1102},
        {QStringLiteral(" 6.03 "), {}, 2006, true, v1102},
        {QStringLiteral(" 7.002"), {}, 2006, true, v1102},
        {QStringLiteral(" 8.001"), {}, 2007, true, v1102},
        {QStringLiteral(" 8.002"), {}, 2007, true, v1102},
        {QStringLiteral(" 8.041"), {}, 2008, true, v1102},
        {QStringLiteral(" 9.00 "), {}, 2008, true, v1102},
        {QStringLiteral(" 9.02 "), {}, 2009, true, v1102},
        {QStringLiteral(" 10.000"), {}, 2009, true, v1102},
        {QStringLiteral(" 11.000"), {}, 2011, false, 0.0f},
        {QStringLiteral(" 11.001"), {}, 2011, false, 0.0f},
        {QStringLiteral(" 11.002"), {}, 2011, false, 0.0f},
        {QStringLiteral(" 11.003"), {}, 2011, false, 0.0f},
        {QStringLiteral(" 11.004"), {}, 2011, true, v1102},
        {QStringLiteral(" 11.021"), {}, 2011, true, v1102},
        {QStringLiteral(" 12.001"), {}, 2012, true, 12.0f},
        {QStringLiteral(" 13.001"), {}, 2014, true, 13.0f},
        {QStringLiteral(" 13.002"), {}, 2014, true, 13.002f},
        {QStringLiteral(" 13.010"), {}, 2014, true, 13.01f},
        {QStringLiteral(" 13.030"), {}, 2014, true, 13.03f},
    };
}

struct Table {
    std::vector<FileVersionInfo> rows;
    std::vector<QByteArray> headers; // parallel to rows

    Table() : rows(makeTable())
    {
        for (auto& r : rows) {
            r.name = r.field.trimmed();
            // Built from the untrimmed field, and in the same loop as the name, so that both
            // vectors share their indexes.
            headers.push_back(buildHeader(r));
        }
    }
};

const Table& table()
{
    static const Table t;
    return t;
}

int indexOf(const QByteArray& header)
{
    const auto& h = table().headers;
    const auto it = std::find(h.begin(), h.end(), header);
    return it == h.end() ? -1 : int(it - h.begin());
}

} // namespace

// An unknown header matches no name, which is why the negated tests below count it as new.
bool IsHeaderOf(const QByteArray& header, std::initializer_list<const char*> names)
{
    const int i = indexOf(header);
    if (i < 0)
        return false;
    const QString& name = table().rows[std::size_t(i)].name;
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}


const std::vector<FileVersionInfo>& fileVersionTable()
{
    return table().rows;
}

QByteArray headerOf(const QString& versionName)
{
    const auto& t = table();
    for (std::size_t i = 0; i < t.rows.size(); ++i)
        if (t.rows[i].name == versionName)
            return t.headers[i];
    return {};
}

const QByteArray& currentHeader()
{
    return table().headers.back();
}

const FileVersionInfo* findHeader(const QByteArray& header)
{
    const int i = indexOf(header);
    return i < 0 ? nullptr : &table().rows[std::size_t(i)];
}

// An unknown header and a known but not accepted one, such as 11.002, both give 0.
float GetFileVersion(const QByteArray& header)
{
    const FileVersionInfo* v = findHeader(header);
    return v && v->accepted ? v->fileVersion : 0.0f;
}

bool IsAcceptedHeader(const QByteArray& header)
{
    const FileVersionInfo* v = findHeader(header);
    return v && v->accepted;
}

bool IsVer8OrLater(const QByteArray& h)
{
    return !IsHeaderOf(h, {"1.00", "2.02", "B3.002", "3.02", "4.00", "5.00", "6.00", "6.03", "7.002"});
}

bool IsVer9OrLater(const QByteArray& h)
{
    return IsVer8OrLater(h) && !IsHeaderOf(h, {"8.001", "8.002", "8.041"});
}

bool IsVer902OrLater(const QByteArray& h)
{
    return IsVer9OrLater(h) && !IsHeaderOf(h, {"9.00"});
}

bool IsVer10OrLater(const QByteArray& h)
{
    return IsVer902OrLater(h) && !IsHeaderOf(h, {"9.02"});
}

bool IsVer11OrLater(const QByteArray& h)
{
    return IsVer10OrLater(h) && !IsHeaderOf(h, {"10.000"});
}

bool IsVer11021OrLater(const QByteArray& h)
{
    return IsVer11OrLater(h) && !IsHeaderOf(h, {"11.004"});
}

// Names all 22 rows before 12.001 itself instead of building on the earlier tests.
bool IsVer12OrLater(const QByteArray& h)
{
    return !IsHeaderOf(h, {"1.00", "1.05", "2.02", "B3.002", "3.02", "4.00", "5.00", "6.00", "6.03", "7.002",
                        "8.001", "8.002", "8.041", "9.00", "9.02", "10.000", "11.000", "11.001", "11.002",
                        "11.003", "11.004", "11.021"});
}

bool IsVer12001(const QByteArray& h)
{
    return IsHeaderOf(h, {"12.001"});
}

bool IsVer13OrLater(const QByteArray& h)
{
    return IsVer12OrLater(h) && !IsHeaderOf(h, {"12.001"});
}

// A closed list without negation: 13.010 and an unknown header both give false.
bool IsVer13001Or13002(const QByteArray& h)
{
    return IsHeaderOf(h, {"13.001", "13.002"});
}

} // namespace prj

} // namespace tervan
