// The report harness over every layout and template of the slope-frame
// report's first sheet and lists: names written exist, every authored field
// and mark is written by some case, layouts fit the sheet and no mark is left
// in the documents; both unit systems.

#include "norisample_support.h"
#include "report_nori_support.h"
#include "report_support.h"
#include "section_fixture.h"

#include "reaction/section/dataseinoukeisuu.h"

#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"

#include "docout/output/documenthost.h"
#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "platform/reportrender/pdfoutput.h"
#include "reaction/report/content/nori_chapters.h"
#include "testsupport/docxdump.h"
#include "testsupport/datatree.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kovo {
namespace {

using namespace reporttest;

// Field names of a layout and marks of a template source of the form folder.
QStringList namesOf(const QString& folder, const QString& stem)
{
    QStringList out;
    QFile jfm(folder + stem + QStringLiteral(".jfm"));
    if (jfm.open(QIODevice::ReadOnly)) {
        const QJsonArray layouts = QJsonDocument::fromJson(jfm.readAll()).object().value(QStringLiteral("layouts")).toArray();
        for (const QJsonValue& l : layouts)
            for (const QJsonValue& f : l.toObject().value(QStringLiteral("fields")).toArray())
                out << f.toObject().value(QStringLiteral("name")).toString();
    }
    QFile xml(folder + stem + QStringLiteral(".xml"));
    if (xml.open(QIODevice::ReadOnly)) {
        static const QRegularExpression mark(QStringLiteral("#([^#<>\\s]+)#"));
        const QString text = QString::fromUtf8(xml.readAll());
        for (auto it = mark.globalMatch(text); it.hasNext();)
            out << it.next().captured(1);
    }
    out.removeDuplicates();
    return out;
}

// Names a case leaves for the final clean-up: the list rows past the
// candidates and the lines of the structure's own checks, written only where
// the ground or the punching shear is checked; on pages whose cells hold one-column and two-column fields,
// or that fill by the method's options, the set a case does not use. The
// pages test checks those fields case by case.
QStringList leftForCleanUp(const QString& folder)
{
    QStringList out;
    static const QRegularExpression row(QStringLiteral("_\\d+$"));
    for (const char* stem : {"I_1", "I_3", "I_5", "I_7"})
        for (const QString& n : namesOf(folder, QString::fromLatin1(stem)))
            if (row.match(n).hasMatch() || n.startsWith(QStringLiteral("構造判定")))
                out << QString::fromLatin1(stem) + QLatin1Char(':') + n;
    static const QStringList always = {QStringLiteral("Td"), QStringLiteral("（tf／本）"), QStringLiteral("l1"),
                                       QStringLiteral("l2"), QStringLiteral("K"), QStringLiteral("E")};
    for (const char* stem : {"F100_1S_1", "F100_1S_2"})
        for (const QString& n : namesOf(folder, QString::fromLatin1(stem)))
            if (!always.contains(n))
                out << QString::fromLatin1(stem) + QLatin1Char(':') + n;
    for (const char* stem : {"F100_3_1", "F100_3_2", "F100_4_1", "F100_4_2", "F100_4_3", "F100_4_4", "F100_5_3",
                             "F100_5_4"})
        for (const QString& n : namesOf(folder, QString::fromLatin1(stem)))
            out << QString::fromLatin1(stem) + QLatin1Char(':') + n;
    return out;
}

using norisample::kShapes;
using norisample::Shape;

QList<ReportCase> cases()
{
    QList<ReportCase> out;
    for (const Shape& sh : kShapes) {
        out.append({QString::fromUtf8(sh.name),
                    [sh](mSubHanryoku::ModuleState& s) { norisample::loadFrame(s, sh); }});
    }
    return out;
}

void fullReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    mSubHanryoku::state().Report.ReportKind = 1;
    // The lap joints have their own harness (report_nori_plate_test.cpp);
    // the sample frame holds no limit-state lap-joint values.
    PrnNori::ChapterTable& t = PrnNori::chapters();
    const PrnNori::ChapterTable saved = t;
    t.Tugite = [](const ReportValues&, Route, int16_t, ReportScript&) {};
    PrnNori::PrintNoriReport(v, route, unit, s);
    t = saved;
}

void listReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    mSubHanryoku::state().Report.ReportKind = 2;
    PrnNori::PrintNoriReport(v, route, unit, s);
}

TEST(NoriHarness, FirstSheetAndListsOverEveryLayout)
{
    sectiontest::BarTableScope bars;
    const noritest::ChaptersSilenced silenced;
    paths::setProgramFolderForTests(testsupport::deliveredFolder());
    testsupport::DataTree tree;
    ASSERT_TRUE(tree.copyDelivered(QStringLiteral("HanData")));
    HarnessOptions o;
    o.sourceFolder = QString::fromLocal8Bit(qgetenv("TV_SOURCE_DIR")) + QStringLiteral("/data/HanData/form/");
    o.dataPath = tree.path(QStringLiteral("HanData/"));
    o.formFolder = o.dataPath + QStringLiteral("form/");
    o.unwritten = leftForCleanUp(o.sourceFolder);
    for (ChapterWalk walk : {&fullReport, &listReport}) {
        o.walk = walk;
        const QStringList findings = checkReportCases(cases(), o);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    }
    paths::setProgramFolderForTests(QString());
    mSubHanryoku::resetState();
}


// The list reports of a two-direction allowable-stress frame and of a
// limit-state frame through both back-ends: pages drawn, a PDF written, a
// document saved with no mark left. With TV_REPORT_PAGES_DIR set the PDF and
// .docx files are kept there and the times are printed.
TEST(NoriListReport, PrintsAndWritesTheDocument)
{
    sectiontest::BarTableScope bars;
    paths::setProgramFolderForTests(testsupport::deliveredFolder());
    testsupport::DataTree tree;
    ASSERT_TRUE(tree.copyDelivered(QStringLiteral("HanData")));
    QTemporaryDir docs;
    const QString keep = qEnvironmentVariable("TV_REPORT_PAGES_DIR");
    RecordingDocumentHost host;
    host.folder = keep.isEmpty() ? docs.path() : keep;
    scrivo::DocumentHost* previous = scrivo::setDocumentHost(&host);
    const Shape shapes[] = {{"allowable-two-directions", 0, 0, 0, 1, 1, 1}, {"limit-state", 1, 0, 0, 0, 0, 0}};
    for (const Shape& sh : shapes) {
        for (int16_t si : {int16_t(1), int16_t(0)}) {
            SCOPED_TRACE(std::string(sh.name) + (si ? " SI" : " gravitational"));
            mSubHanryoku::resetState();
            auto& s = mSubHanryoku::state();
            s.DataPath = tree.path(QStringLiteral("HanData/"));
            s.SIunit = si;
            // The same state as the harness case of this shape.
            ReportCase c = cases().first();
            for (const ReportCase& k : cases())
                if ((sh.waku == 0 && k.name == QStringLiteral("limit states")) ||
                    (sh.waku != 0 && k.name == QStringLiteral("supported double per direction")))
                    c = k;
            c.setup(s);
            const QString stem = host.folder + QLatin1Char('/') + QString::fromUtf8(sh.name) +
                                 (si ? QStringLiteral("_si") : QStringLiteral("_grav"));
            QElapsedTimer t;
            t.start();
            ::report::ReportEngine engine;
            engine.OutDevice(::report::DeviceWindow);
            PrnRtn::MakeReport(engine, 2);
            const qint64 walkMs = t.elapsed();
            ASSERT_TRUE(reportrender::writePdf(engine.pages(), stem + QStringLiteral(".pdf")));
            const qint64 pdfMs = t.elapsed();
            EXPECT_EQ(engine.pages().size(), sh.waku == 0 ? 2 : 2);
            t.restart();
            PrnRtnDoc::output().setDocumentName(QFileInfo(stem).fileName());
            PrnRtnDoc::WordOut(2);
            const qint64 docMs = t.elapsed();
            const QString saved = PrnRtnDoc::output().savedDocument();
            ASSERT_FALSE(saved.isEmpty());
            const QString dump = testsupport::dumpDocxFile(saved);
            static const QRegularExpression mark(QStringLiteral("#[^#\\s]+#"));
            EXPECT_FALSE(mark.match(dump).hasMatch()) << mark.match(dump).captured(0).toStdString();
            // Gravitational documents carry gravitational labels only (the
            // limit-state pages are in SI whatever the project's units).
            EXPECT_EQ(dump.contains(QStringLiteral("tf/本")), si == 0);
            EXPECT_EQ(dump.contains(QStringLiteral("kN/本")), si == 1);
            if (sh.waku != 0) {
                EXPECT_EQ(dump.contains(QStringLiteral("kgf")), si == 0);
                EXPECT_EQ(dump.contains(QStringLiteral("N/mm")), si == 1);
                // Stress and area units close with the bracket they open with.
                EXPECT_TRUE(dump.contains(si ? QStringLiteral("(N/mm²)") : QStringLiteral("(kgf/cm²)")));
                EXPECT_TRUE(dump.contains(si ? QStringLiteral("(mm²)") : QStringLiteral("(cm²)")));
                EXPECT_FALSE(dump.contains(QStringLiteral("²）")));
            }
            if (!keep.isEmpty()) {
                QFile::remove(stem + QStringLiteral(".docx"));
                QFile::rename(saved, stem + QStringLiteral(".docx"));
                std::printf("%s: paper %lld ms (PDF included %lld ms), document %lld ms\n",
                            qPrintable(QFileInfo(stem).fileName()), walkMs, pdfMs, docMs);
                // The first sheet of the full report (its chapters follow).
                ::report::ReportEngine full;
                full.OutDevice(::report::DeviceWindow);
                PrnRtn::MakeReport(full, 1);
                EXPECT_TRUE(reportrender::writePdf(full.pages(), stem + QStringLiteral("_full.pdf")));
            }
        }
    }
    scrivo::setDocumentHost(previous);
    paths::setProgramFolderForTests(QString());
    mSubHanryoku::resetState();
}

} // namespace
} // namespace kovo
