#pragma once
// The findings of the report checks that are known and not mended yet, kept
// as a ledger in tests/data/report-findings/<Suite.Test>.txt, one finding a
// line (its line breaks written as "⏎"). A check fails on every finding that
// is not in its ledger, so no new fault slips in while the ledger is worked
// down; a finding that is mended simply stops appearing and its line can go.
//
// To write the ledgers again from the current reports (only when a finding
// is meant to stay for now): TV_WRITE_FINDINGS=1 and run the checks.

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace testsupport {

inline QStringList unledgeredFindings(const QStringList& findings)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = test ? QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.')
                                    + QString::fromUtf8(test->name())
                              : QStringLiteral("unnamed");
    const QString folder = qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/tests/data/report-findings");
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".txt");
    auto flat = [](QString s) { return s.replace(QLatin1Char('\n'), QStringLiteral("⏎")).trimmed(); };
    if (qEnvironmentVariableIsSet("TV_WRITE_FINDINGS")) {
        QStringList lines;
        for (const QString& f : findings)
            lines << flat(f);
        lines.removeDuplicates();
        lines.sort();
        QDir().mkpath(folder);
        QFile out(path);
        if (lines.isEmpty()) {
            out.remove();
            return {};
        }
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return {};
    }
    QSet<QString> known;
    QFile in(path);
    if (in.open(QIODevice::ReadOnly))
        for (const QByteArray& line : in.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                known.insert(QString::fromUtf8(line).trimmed());
    QStringList fresh;
    for (const QString& f : findings)
        if (!known.contains(flat(f)))
            fresh << f;
    return fresh;
}

} // namespace testsupport
