/*
 * Keeps the results of the grid check as text files, so that tests running in separate processes
 * can be counted together later. Check results go to one ".txt" file per running test, as lines
 * tagged G, W or F with tab-separated fields; confirms go to one ".confirms" file per state. The
 * readers take every file of their suffix in a folder, so the tags, the field order and the
 * escaping must change together in writer and reader.
 */
#include "main/tests/forms/gridcoverage.h"

#include "testsupport/layoutcoverage.h"

#include "testsupport/datatree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <gtest/gtest.h>

namespace tervan::apptest {
namespace {

// Letters and digits of any script stay, other characters outside ". _ -" become "_": "a/b c"
// gives "a_b_c". States that differ only in replaced characters share one file.
QString fileNamePart(QString name)
{
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'_' && c != u'-')
            c = u'_';
    return name;
}

// One field of a line: tabs and line breaks of a finding kept apart.
QString escaped(QString t)
{
    // The backslash goes first; done later, it would double the backslashes just written for tabs
    // and line breaks.
    return t.replace(u'\\', QStringLiteral("\\\\")).replace(u'\t', QStringLiteral("\\t")).replace(u'\n', QStringLiteral("\\n"));
}

QString unescaped(const QString& t)
{
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // Reads the pair as a unit, so an escaped backslash followed by "t" gives a backslash and
        // a "t", not a tab. A lone backslash at the end is kept as it is.
        if (t.at(i) == u'\\' && i + 1 < t.size()) {
            const QChar n = t.at(++i);
            out += n == u't' ? QChar(u'\t') : n == u'n' ? QChar(u'\n') : n;
        } else {
            out += t.at(i);
        }
    }
    return out;
}

} // namespace

QString gridCoverageFolder()
{
    return QDir::cleanPath(QDir(testsupport::deliveredFolder()).absoluteFilePath(QStringLiteral("../grid-coverage")));
}

bool saveGridCheckResults(const QList<testsupport::GridCheckResult>& results)
{
    if (!QDir().mkpath(gridCoverageFolder()))
        return false;
    QFile out(gridCoverageFolder() + u'/' + testsupport::runningTestFileName() + QStringLiteral(".txt"));
    // Truncating makes a repeated run replace its earlier results instead of adding to them.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream s(&out);
    for (const testsupport::GridCheckResult& r : results) {
        // The three lists run in parallel by index; value() gives 0 or no keys where one of the
        // others is shorter.
        for (qsizetype i = 0; i < r.checkedGrids.size(); ++i)
        {
            QStringList keys;
            for (int k : r.checkedColumnKeys.value(i))
                keys << QString::number(k);
            // A grid with two columns tried, keys 1 and 4, is written as G, its name, 2 and "1,4".
            s << "G\t" << escaped(r.checkedGrids.at(i)) << '\t' << r.checkedColumns.value(i) << '\t'
              << keys.join(u',') << '\n';
        }
        for (const QString& g : r.gridsWithoutTable)
            s << "W\t" << escaped(g) << '\n';
        for (const QString& f : r.findings)
            s << "F\t" << escaped(f) << '\n';
    }
    return s.status() == QTextStream::Ok;
}

QList<testsupport::GridCheckResult> savedGridCheckResults(const QString& folder)
{
    QList<testsupport::GridCheckResult> all;
    // Sorted by name, so the merged order does not depend on the file system.
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile in(f.absoluteFilePath());
        if (!in.open(QIODevice::ReadOnly))
            continue;
        testsupport::GridCheckResult r;
        QTextStream s(&in);
        while (!s.atEnd()) {
            // Splitting at tabs is sound because tabs inside a field were escaped on writing.
            const QStringList parts = s.readLine().split(u'\t');
            if (parts.size() >= 3 && parts[0] == u"G") {
                r.checkedGrids << unescaped(parts[1]);
                r.checkedColumns << parts[2].toInt();
                QList<int> keys;
                // Skipping empty parts keeps a grid without keys from gaining a key 0.
                for (const QString& k : parts.value(3).split(u',', Qt::SkipEmptyParts))
                    keys << k.toInt();
                r.checkedColumnKeys << keys;
            } else if (parts.size() >= 2 && parts[0] == u"W") {
                r.gridsWithoutTable << unescaped(parts[1]);
            } else if (parts.size() >= 2 && parts[0] == u"F") {
                r.findings << unescaped(parts[1]);
            }
        }
        // One result per file, even if the test saved several.
        all << r;
    }
    return all;
}

bool saveGridConfirms(const QString& state, const QStringList& lines)
{
    if (!QDir().mkpath(gridCoverageFolder()))
        return false;
    QFile out(gridCoverageFolder() + u'/' + fileNamePart(state) + QStringLiteral(".confirms"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Written without escaping, so a line must not contain a line break of its own.
    out.write(lines.join(u'\n').toUtf8());
    return out.error() == QFileDevice::NoError;
}

QStringList savedGridConfirms(const QString& folder)
{
    QStringList lines;
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.confirms")}, QDir::Files, QDir::Name)) {
        QFile in(f.filePath());
        if (in.open(QIODevice::ReadOnly))
            for (const QString& line : QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts))
                if (!lines.contains(line))
                    lines << line;
    }
    // Lines keep the order of their first appearance, going through the files by name.
    return lines;
}

} // namespace tervan::apptest
