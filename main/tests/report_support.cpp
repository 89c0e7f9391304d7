/*
 * Puts a saving host and a reset report state in place around each test, then reads back what a
 * run saved. lastDump() turns the saved document into text, tablesOf() cuts such text into rows
 * and cells, and lastTables() and pageBreaks() both start from that dump. Tear-down resets the
 * state again and puts the earlier host back.
 */
#include "main/tests/report_support.h"

#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"

#include <QRegularExpression>

namespace reporttest {

void ReportTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    paths::setProgramFolderForTests(testsupport::deliveredFolder());
    host_.folder = dir_.path() + QStringLiteral("/docs");
    previous_ = scrivo::setDocumentHost(&host_);
    tervan::report::resetWordOutState();
}

void ReportTest::TearDown()
{
    tervan::report::resetWordOutState();
    // host_ belongs to the fixture, so the earlier host must be back before the fixture is
    // destroyed.
    scrivo::setDocumentHost(previous_);
    paths::setProgramFolderForTests(QString());
}

tervan::report::WordOutInputs ReportTest::inputs()
{
    tervan::report::WordOutInputs in;
    in.programFolder = testsupport::deliveredFolder() + QLatin1Char('/');
    in.anc = &anc_;
    return in;
}

QString ReportTest::lastDump() const
{
    const QString saved = tervan::report::wordOutState().WordOutObject
                              ? tervan::report::wordOutState().WordOutObject->savedDocument()
                              : QString();
    return saved.isEmpty() ? QString() : testsupport::dumpDocxFile(saved);
}

QList<DumpTable> ReportTest::lastTables() const
{
    return tablesOf(lastDump());
}

int ReportTest::pageBreaks() const
{
    return int(lastDump().count(QStringLiteral("⟨page⟩")));
}

QList<DumpTable> tablesOf(const QString& dump)
{
    QList<DumpTable> tables;
    bool inTable = false;
    static const QRegularExpression rowLine(QStringLiteral("^\\s+R\\d+: ?(.*)$"));
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (line == QLatin1String("T")) {
            tables.append(DumpTable());
            inTable = true;
            continue;
        }
        const auto m = rowLine.match(line);
        if (inTable && m.hasMatch()) {
            tables.last().append(m.captured(1).split(QStringLiteral(" | ")));
            continue;
        }
        // An indented line that is no row leaves the table open for later rows; a line without
        // indent, an empty one included, ends it.
        if (!line.startsWith(QLatin1Char(' ')))
            inTable = false;
    }
    return tables;
}

} // namespace reporttest
