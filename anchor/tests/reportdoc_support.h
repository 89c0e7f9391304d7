#pragma once
// The fixture of the anchor document tests: a calculation in the report
// fixture, the templates of the build, the saved document read back.

#include "report_support.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reportstate.h"
#include "anchor/reportdoc/reportdoc.h"
#include "docout/output/documenthost.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"
#include "testsupport/runprogram.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumo::reporttest {

namespace rd = lumo::basReportDoc;

class KeepingHost : public scrivo::DocumentHost {
public:
    QString folder;
    void showStartError(const QString&) override {}
    QString documentsFolder() override { return folder; }
    QDate today() override { return QDate(2024, 5, 6); }
    bool openDocument(const QString&) override { return true; }
};

using testsupport::runProgram;

class AnchorDoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        host_.folder = dir_.path() + QStringLiteral("/docs");
        previous_ = scrivo::setDocumentHost(&host_);
        rd::docState().objWordOut.reset();
        rd::docState().yieldHook = nullptr;
    }
    void TearDown() override
    {
        rd::docState().objWordOut.reset();
        rd::docState().yieldHook = nullptr;
        scrivo::setDocumentHost(previous_);
        paths::setProgramFolderForTests(QString());
    }
    // Calculates in the fixture, then reads the templates from the build.
    int calculate(ReportFixture& f, std::initializer_list<TendonChoice> tendons)
    {
        state().DataPath = f.tree.dataPath();
        const int n = f.calculate(tendons);
        // The base document of the run comes from the build's program folder.
        paths::setProgramFolderForTests(testsupport::deliveredFolder());
        state().DataPath = testsupport::deliveredFolder() + QStringLiteral("/AnchorData/");
        state().report.intLaGiven = 0;
        state().report.intFreeLenGiven = 0;
        return n;
    }
    QString dump() const
    {
        const auto& out = rd::docState().objWordOut;
        const QString saved = out ? out->savedDocument() : QString();
        return saved.isEmpty() ? QString() : testsupport::dumpDocxFile(saved);
    }
    int savedFiles() const { return int(QDir(host_.folder).entryList(QDir::Files).size()); }
    // The rows of every table of the last document.
    QList<QList<QStringList>> tables() const
    {
        QList<QList<QStringList>> out;
        static const QRegularExpression row(QStringLiteral("^\\s+R\\d+: ?(.*)$"));
        bool in = false;
        for (const QString& line : dump().split(QLatin1Char('\n'))) {
            if (line == QLatin1String("T")) {
                out.append(QList<QStringList>());
                in = true;
            } else if (auto m = row.match(line); in && m.hasMatch()) {
                out.last().append(m.captured(1).split(QStringLiteral(" | ")));
            } else if (!line.startsWith(QLatin1Char(' '))) {
                in = false;
            }
        }
        return out;
    }
    // The result summary table: the first one headed by the inclination.
    QList<QStringList> summaryTable() const
    {
        for (const auto& t : tables())
            if (!t.isEmpty() && t[0][0] == QStringLiteral("アンカー傾角"))
                return t;
        return {};
    }
    // Copies the first record until there are n results.
    static void multiply(int n)
    {
        CalcState& c = state().calc;
        const typCALINF first = c.usrCalInf[0];
        c.usrCalInf.assign(size_t(n), first);
        c.intResultCount = int16_t(n);
    }

    QTemporaryDir dir_;
    KeepingHost host_;
    scrivo::DocumentHost* previous_ = nullptr;
};

class AnchorDocChapters : public AnchorDoc {
protected:
    // Runs the report of the first result; its dump.
    QString report()
    {
        state().entry.intOutTendonDoc = 0;
        state().entry.intOutCalcReport = 1;
        EXPECT_EQ(rd::WordCalcReport(), 0);
        return dump();
    }
    // The SEEE tables of the report come from the fixture's tendon database;
    // the run itself reads the delivered templates.
    static void loadSeeeRows(ReportFixture& f)
    {
        const QString data = state().DataPath;
        state().DataPath = f.tree.dataPath();
        ASSERT_EQ(basReport::LoadSeeeTendonRows(2), 0);
        ASSERT_EQ(basReport::LoadSeeeTendonRows(3), 0);
        state().DataPath = data;
    }
    static void giveStages(int n, float la = 6.0f)
    {
        ReportState& s = state().report;
        s.intFreeLenGiven = 1;
        s.intLaGiven = 1;
        s.sngLaGiven = la;
        s.usrFreeLen.assign(size_t(n), ReportFreeLen{});
        for (int i = 0; i < n; ++i) {
            ReportFreeLen& st = s.usrFreeLen[size_t(i)];
            st.intStage = int16_t(i + 1);
            st.sngFreeLen = 4.0f + 0.125f * float(i % 8);
            st.sngAncLen = la + st.sngFreeLen;
        }
        s.intFreeLenCount = int16_t(n);
        state().entry.intFreeLenInCount = int16_t(n);
    }
};

// The paragraphs of the dump from the one holding from up to (without) the
// first one holding to; empty when from is not there.
inline QStringList between(const QString& dump, const QString& from, const QString& to)
{
    QStringList out;
    bool in = false;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("P ")))
            continue;
        const QString text = line.mid(2).remove(QStringLiteral("⟨page⟩"));
        if (!in && text.contains(from))
            in = true;
        else if (in && !to.isEmpty() && text.contains(to))
            break;
        if (in && !text.trimmed().isEmpty())
            out << text;
    }
    return out;
}

} // namespace lumo::reporttest
