/*
 * Collects the names of printed layouts in one set for the whole process, writes that set to a
 * text file, and later merges such files and compares them with the *.jfm files on disk. A name
 * keeps its on-disk spelling from the noting through the saved file to the summary, which is why
 * the last comparison can be exact. Saving writes what was noted before the call, so noting has to
 * come first.
 */
#include "testsupport/layoutcoverage.h"

#include "platform/report/page.h"
#include "testsupport/datatree.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace testsupport {
namespace {

QSet<QString>& noted()
{
    static QSet<QString> set;
    return set;
}

QStringList sorted(const QSet<QString>& set)
{
    // A QSet has no stable order, so sorting keeps saved files and lists the same from run to run.
    QStringList out(set.cbegin(), set.cend());
    out.sort();
    return out;
}

QString slashes(QString path)
{
    path.replace(u'\\', u'/');
    return path;
}

// The delivered layout a path names: the longest tail of the path, from a
// folder boundary on, that is a delivered layout (any case); empty when none.
QString deliveredTail(const QString& path, const QHash<QString, QString>& byLowerName)
{
    // Scanning from the left makes the first hit the longest tail. For
    // "/tmp/copy/HanData/form/b151.jfm" the lookups are "tmp/copy/handata/form/b151.jfm",
    // "copy/handata/form/b151.jfm", then "handata/form/b151.jfm", which matches whatever folder
    // the copy lies in.
    const QString lower = path.toLower();
    for (int slash = lower.indexOf(u'/'); slash >= 0; slash = lower.indexOf(u'/', slash + 1)) {
        auto it = byLowerName.constFind(lower.mid(slash + 1));
        if (it != byLowerName.constEnd())
            return *it;
    }
    return {};
}

QString fileNamePart(const QString& text)
{
    // Parameterised test names contain "/", which would otherwise name a subfolder:
    // "Sizes/Fit.Runs/0" becomes "Sizes_Fit.Runs_0".
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    return QString(text).replace(unsafe, QStringLiteral("_"));
}

} // namespace

QStringList deliveredLayouts()
{
    const QDir root(deliveredFolder());
    QStringList out;
    QDirIterator it(root.path(), {QStringLiteral("*.jfm")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << root.relativeFilePath(it.next());
    out.sort();
    return out;
}

void notePrintedLayouts(const QList<::report::Page>& pages, const QString& formFolder)
{
    QHash<QString, QString> byLowerName;
    for (const QString& layout : deliveredLayouts())
        byLowerName.insert(layout.toLower(), layout);
    // absolutePath drops a trailing slash, so exactly one separates folder and form name.
    const QString folder = QDir(slashes(formFolder)).absolutePath() + u'/';
    for (const ::report::Page& page : pages)
        for (const ::report::PageBlock& block : page.blocks) {
            // The tails are compared as text, so "." and ".." must be resolved first.
            const QString layout = deliveredTail(QDir::cleanPath(folder + slashes(block.form)), byLowerName);
            if (!layout.isEmpty())
                noted().insert(layout);
        }
}

QStringList printedLayouts()
{
    return sorted(noted());
}

QString layoutCoverageFolder()
{
    return QDir::cleanPath(QDir(deliveredFolder()).absoluteFilePath(QStringLiteral("../layout-coverage")));
}

QString runningTestFileName()
{
    QString name = QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                                : QStringLiteral("tests");
    // Null outside a running test; the name is then the program's alone.
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info())
        name += u'.' + QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
    return fileNamePart(name);
}

bool savePrintedLayouts(const QString& file)
{
    QString path = file;
    if (path.isEmpty()) {
        path = layoutCoverageFolder() + u'/' + runningTestFileName() + QStringLiteral(".txt");
    }
    // Opening a file does not create its folder.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text;
    for (const QString& layout : printedLayouts())
        text += layout.toUtf8() + '\n';
    // An empty set still leaves an empty file and returns true; a short write returns false.
    return out.write(text) == text.size();
}

QStringList savedPrintedLayouts(const QString& folder)
{
    QSet<QString> all;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QFileInfo& f : files) {
        QFile in(f.filePath());
        if (!in.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : in.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                all.insert(QString::fromUtf8(line.trimmed()));
    }
    return sorted(all);
}

QString layoutCoverageSummary(const QString& folder)
{
    const QStringList delivered = deliveredLayouts();
    const QStringList savedList = savedPrintedLayouts(folder);
    const QSet<QString> saved(savedList.cbegin(), savedList.cend());
    qsizetype printed = 0;
    // Counting over the delivered names keeps N within M: with A, B, X saved and A, B, C
    // delivered, the result is 2 of 3.
    for (const QString& layout : delivered)
        printed += saved.contains(layout) ? 1 : 0;
    return QStringLiteral("layouts printed: %1 of %2").arg(printed).arg(delivered.size());
}

} // namespace testsupport
