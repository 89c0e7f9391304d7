/*
 * Sets up the shared state that a report test runs in, and checks report walks against their
 * layout and template sources. A walk turns the values of one library state into a script;
 * checkReportCases compares the names in that script with the sources held by Sources, then
 * replays it into a report engine or a Word document. Names placed and names written are gathered
 * over all cases and compared only after the loop. The document host, the report driver and the
 * module state outlive a test, so the first two are put back and the state is reset at the end.
 */
#include "report_support.h"

#include "reportsample_support.h"

#include "reaction/report/formlookup.h"
#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"

#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/layout.h"
#include "platform/report/reportengine.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <map>

namespace kovo::reporttest {

QString testTemplatesFolder()
{
    return testsupport::deliveredFolder() + QStringLiteral("/../tests/reaction-templates");
}

QString testLayoutsFolder()
{
    // TV_SOURCE_DIR has to be set in the environment; when it is unset the path starts at the file
    // system root.
    return qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/reaction/tests/data");
}

void ReportTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    paths::setProgramFolderForTests(testsupport::deliveredFolder());
    ASSERT_TRUE(reportsample::prepareFormFolder(dataPath(), testLayoutsFolder(), testTemplatesFolder()));
    host_.folder = dir_.path() + QStringLiteral("/docs");
    // The host is a member of the fixture, so the pointer registered here is good only until
    // TearDown puts the previous one back.
    previousHost_ = scrivo::setDocumentHost(&host_);
    messages_ = std::make_unique<msg::ScriptedResponder>();
    // Read before the registration below, which replaces the entry for this family.
    previousDriver_ = reportDriver(ReportFamily::Nori);
    registerReportDriver(ReportFamily::Nori, &reportsample::PrintSampleReport);
    loadSample();
}

void ReportTest::TearDown()
{
    registerReportDriver(ReportFamily::Nori, previousDriver_);
    messages_.reset();
    scrivo::setDocumentHost(previousHost_);
    paths::setProgramFolderForTests(QString());
    mSubHanryoku::resetState();
}

void ReportTest::loadSample(int16_t si)
{
    reportsample::loadSampleState(dataPath(), si);
}

namespace {

// The marks of a template source or a dump: "#name#" with no blank inside.
QSet<QString> marksIn(const QString& text)
{
    // A match uses up its closing "#", so "#a#b#" yields only "a". Blanks and angle brackets end a
    // candidate, which keeps two unrelated "#" signs in running text from pairing up.
    static const QRegularExpression mark(QStringLiteral("#([^#\\s<>]{1,60})#"));
    QSet<QString> marks;
    for (auto it = mark.globalMatch(text); it.hasNext();)
        marks.insert(it.next().captured(1));
    return marks;
}

// Returns the text of a template source with its tags removed, so a mark split over several runs,
// such as "#T", tags, "d#", reads as "#Td#" again. A file that cannot be opened gives an empty
// text and therefore no marks.
QString plainSource(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString xml = QString::fromUtf8(f.readAll());
    static const QRegularExpression paragraphEnd(QStringLiteral("</w:p>"));
    // Has to come before the tags are removed: the line break keeps a "#" at the end of one
    // paragraph from joining with one in the next, since a mark holds no blank.
    xml.replace(paragraphEnd, QStringLiteral("\n"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    xml.remove(tag);
    return xml;
}

// Loads layouts and template marks on first use and keeps them by stem. The returned pointers stay
// valid while more stems are added, because std::map does not move its elements. A failed load is
// not kept, so it is tried again and adds the same error line again; the final removeDuplicates
// folds these into one.
struct Sources {
    QString folder;
    std::map<QString, ::report::LayoutFile> layouts;
    std::map<QString, QSet<QString>> marks;
    QStringList errors;

    const ::report::LayoutFile* layout(const QString& stem)
    {
        auto it = layouts.find(stem);
        if (it != layouts.end())
            return &it->second;
        try {
            return &layouts.emplace(stem, ::report::readLayoutFile(folder + stem + QStringLiteral(".jfm")))
                        .first->second;
        } catch (const std::exception&) {
            errors << QStringLiteral("%1.jfm: missing or damaged").arg(stem);
            return nullptr;
        }
    }
    const QSet<QString>* templateMarks(const QString& stem)
    {
        auto it = marks.find(stem);
        if (it != marks.end())
            return &it->second;
        const QString path = folder + stem + QStringLiteral(".xml");
        // Checked separately because plainSource gives the same empty text for a missing file as
        // for one without marks.
        if (!QFile::exists(path)) {
            errors << QStringLiteral("%1.xml: missing").arg(stem);
            return nullptr;
        }
        return &marks.emplace(stem, marksIn(plainSource(path))).first->second;
    }
};

QString numbered(const QString& field, int n)
{
    return field + QLatin1Char('_') + QString::number(n);
}

} // namespace

QStringList checkReportCases(const QList<ReportCase>& cases, const HarnessOptions& options)
{
    QStringList findings;
    Sources src;
    src.folder = options.sourceFolder.endsWith(QLatin1Char('/')) ? options.sourceFolder
                                                                   : options.sourceFolder + QLatin1Char('/');
    QSet<QString> placedFields;  // "stem#layout:name" of every placed layout's field
    QSet<QString> writtenFields; // the same, written
    QSet<QString> placedMarks;   // "stem:name"
    QSet<QString> writtenMarks;
    const QSet<QString> unwritten(options.unwritten.begin(), options.unwritten.end());
    // A dumped document does not tell which template a mark came from, so only the name is
    // compared there: "RptTest:Td" excuses "Td" in the saved document of any template.
    QSet<QString> unwrittenNames;
    for (const QString& u : options.unwritten)
        unwrittenNames.insert(u.section(QLatin1Char(':'), 1));

    QTemporaryDir docs;
    RecordingDocumentHost host;
    host.folder = docs.path();
    scrivo::DocumentHost* previousHost = scrivo::setDocumentHost(&host);

    for (const ReportCase& c : cases) {
        for (int16_t si : options.bothUnits ? QList<int16_t>{0, 1} : QList<int16_t>{1}) {
            const QString where = QStringLiteral("%1 (%2)").arg(c.name, si ? QStringLiteral("SI") : QStringLiteral("重力"));
            // Each pass starts from a reset state, so nothing set by one case or unit system
            // reaches the next. The setup runs after the data path and unit flag are in place and
            // before SetPrintValues takes the values over.
            mSubHanryoku::resetState();
            auto& s = mSubHanryoku::state();
            s.DataPath = options.dataPath;
            s.SIunit = si;
            if (c.setup)
                c.setup(s);
            PrnRtn::PrepareOutput(1);
            SetPrintValues(s, s.PrintValues);
            const ReportValues values = s.PrintValues;
            // The state holds 0 or 1, the scripts take 1 for gravitational and 2 for SI. It
            // follows the loop's flag, so a setup that changes s.SIunit does not change it.
            const int16_t unit = int16_t(si + 1);

            // Paper.
            ReportScript paper(Route::Paper, unit);
            options.walk(values, Route::Paper, unit, paper);
            QString stem;
            const ::report::Layout* layout = nullptr;
            int layoutNo = 1;
            // Follows the script in order: a Place operation selects the layout that the writes
            // after it are checked against. If its file cannot be read, layout stays null and
            // those writes are reported as well.
            for (const ScriptOp& op : paper.ops()) {
                if (op.kind == ScriptOp::Place) {
                    stem = op.stem;
                    // An empty count text means the first layout of the file; "2" selects the
                    // second.
                    layoutNo = op.countText.isEmpty() ? 1 : op.countText.toInt();
                    const ::report::LayoutFile* file = src.layout(stem);
                    layout = file ? file->byIndex(layoutNo) : nullptr;
                    if (file && !layout)
                        findings << QStringLiteral("%1: %2.jfm has no layout %3").arg(where, stem).arg(layoutNo);
                    if (layout)
                        for (const auto& f : layout->fields)
                            placedFields.insert(QStringLiteral("%1#%2:%3").arg(stem).arg(layoutNo).arg(f.name));
                    continue;
                }
                if (op.kind != ScriptOp::Fill && op.kind != ScriptOp::Picture && op.kind != ScriptOp::ScriptL)
                    continue;
                if (!layout) {
                    findings << QStringLiteral("%1: %2 written with no layout placed").arg(where, op.field);
                    continue;
                }
                // The layout number is part of the key because one file may use the same field
                // name in several layouts, for example "RptTest#1:Td" and "RptTest#2:Td".
                const QString key = QStringLiteral("%1#%2:").arg(stem).arg(layoutNo);
                bool found = false;
                if (layout->field(op.field)) {
                    writtenFields.insert(key + op.field);
                    found = true;
                }
                if (op.kind != ScriptOp::Picture && (op.copies || op.kind == ScriptOp::ScriptL)) {
                    // Counts up from 1 and stops at the first gap: with x_1, x_2 and x_4 in the
                    // layout, x_4 is not counted as written.
                    for (int n = 1; layout->field(numbered(op.field, n)); ++n) {
                        writtenFields.insert(key + numbered(op.field, n));
                        found = true;
                    }
                }
                if (!found)
                    findings << QStringLiteral("%1: %2.jfm layout %3 has no field %4").arg(where, stem).arg(layoutNo).arg(op.field);
            }

            // Every placed layout fits its sheet.
            ::report::ReportEngine engine;
            engine.OutDevice(::report::DeviceWindow);
            s.Report.LayoutFolder = options.formFolder;
            try {
                PrnRtn::Replay(paper, engine);
                int pageNo = 0;
                for (const ::report::Page& page : engine.pages()) {
                    ++pageNo;
                    const QRectF sheet(0, 0, page.paper.width(), page.paper.height());
                    // Blocks with an empty extent are skipped. Touching the edge is allowed: on a
                    // sheet 100 wide a block ending at 100 passes and one ending at 100.5 is
                    // reported.
                    for (const ::report::PageBlock& b : page.blocks)
                        if (!b.extent.isEmpty() && !sheet.contains(b.extent))
                            findings << QStringLiteral("%1: page %2, %3 layout %4 reaches past the sheet")
                                            .arg(where).arg(pageNo).arg(b.form).arg(b.layout);
                }
            } catch (const std::exception& e) {
                // An exception becomes a finding, so the document check and the remaining cases
                // still run.
                findings << QStringLiteral("%1: paper replay failed: %2").arg(where, QString::fromUtf8(e.what()));
            }

            // Document.
            ReportScript doc(Route::Document, unit);
            options.walk(values, Route::Document, unit, doc);
            // Cleared so that an empty stem below means that the document script itself has opened
            // no template yet.
            stem.clear();
            const QSet<QString>* marks = nullptr;
            for (const ScriptOp& op : doc.ops()) {
                if (op.kind == ScriptOp::Place) {
                    stem = op.stem;
                    marks = src.templateMarks(stem);
                    if (marks)
                        for (const QString& m : *marks)
                            placedMarks.insert(stem + QLatin1Char(':') + m);
                    continue;
                }
                if (op.kind == ScriptOp::TextBox) {
                    // Text box names may come with their signs: "#注#" loses the first and last
                    // character and is looked up as "注".
                    const QString name = op.field.startsWith(QLatin1Char('#')) ? op.field.mid(1).chopped(1) : op.field;
                    if (marks && marks->contains(name))
                        writtenMarks.insert(stem + QLatin1Char(':') + name);
                    else if (marks)
                        findings << QStringLiteral("%1: %2.xml has no text box mark %3").arg(where, stem, op.field);
                    continue;
                }
                if (op.kind != ScriptOp::Fill && op.kind != ScriptOp::Picture && op.kind != ScriptOp::ScriptL)
                    continue;
                if (!marks) {
                    // With a stem but no marks the template source is missing, which src.errors
                    // already records, so the single writes are not reported again.
                    if (stem.isEmpty())
                        findings << QStringLiteral("%1: %2 written with no template open").arg(where, op.field);
                    continue;
                }
                // Exact looks for the plain mark only, All for the numbered ones only, and Both
                // for either. A picture always counts as Exact.
                const DocMode mode = op.kind == ScriptOp::Fill ? op.mode
                                     : op.kind == ScriptOp::ScriptL ? DocMode::Both : DocMode::Exact;
                bool found = false;
                if ((mode != DocMode::All) && marks->contains(op.field)) {
                    writtenMarks.insert(stem + QLatin1Char(':') + op.field);
                    found = true;
                }
                if (mode != DocMode::Exact) {
                    for (const QString& m : *marks) {
                        // Any mark that starts with the field name and "_" counts, so gaps in the
                        // numbering do not matter here, unlike in the paper check. In mode All a
                        // write to "x" covers "x_1" and "x_4" but not "x".
                        if (m.startsWith(op.field + QLatin1Char('_'))) {
                            writtenMarks.insert(stem + QLatin1Char(':') + m);
                            found = true;
                        }
                    }
                }
                if (!found)
                    findings << QStringLiteral("%1: %2.xml has no mark #%3#").arg(where, stem, op.field);
            }

            // The written document holds no mark but the listed ones.
            scrivo::WordPrintOut out;
            // With the clean-up on, marks left unfilled could be gone from the saved file and the
            // search below would miss them.
            out.setFinalMarkCleanup(false);
            out.WordStart();
            out.setFormPath(options.formFolder);
            try {
                PrnRtnDoc::Replay(doc, out);
            } catch (const std::exception& e) {
                findings << QStringLiteral("%1: document replay failed: %2").arg(where, QString::fromUtf8(e.what()));
            }
            // Placed after the catch, so the document is also ended when the replay has failed.
            out.WordEnd();
            if (out.savedDocument().isEmpty()) {
                findings << QStringLiteral("%1: no document saved").arg(where);
            } else {
                for (const QString& m : marksIn(testsupport::dumpDocxFile(out.savedDocument())))
                    if (!unwrittenNames.contains(m))
                        findings << QStringLiteral("%1: the document keeps #%2#").arg(where, m);
                QFile::remove(out.savedDocument());
            }
        }
    }
    // The recording host is a local object, so it must be unregistered before this function
    // returns.
    scrivo::setDocumentHost(previousHost);

    for (const QString& f : placedFields) {
        if (writtenFields.contains(f))
            continue;
        // Takes a key apart: "RptTest#2:Td" gives the stem "RptTest", the name "Td" and, for the
        // message, the layout "2". The list of unwritten names carries no layout number, so one
        // entry excuses the field in all layouts of that file.
        const QString stem = f.section(QLatin1Char('#'), 0, 0);
        const QString name = f.section(QLatin1Char(':'), 1);
        if (!unwritten.contains(stem + QLatin1Char(':') + name))
            findings << QStringLiteral("%1.jfm layout %2: field %3 is written by no case")
                            .arg(stem, f.section(QLatin1Char('#'), 1).section(QLatin1Char(':'), 0, 0), name);
    }
    for (const QString& m : placedMarks)
        if (!writtenMarks.contains(m) && !unwritten.contains(m))
            findings << QStringLiteral("%1.xml: mark #%2# is written by no case").arg(m.section(QLatin1Char(':'), 0, 0),
                                                                                     m.section(QLatin1Char(':'), 1));
    findings << src.errors;
    findings.removeDuplicates();
    // The sets are walked in no fixed order, so sorting is what gives the findings the same order
    // on each run.
    findings.sort();
    mSubHanryoku::resetState();
    return findings;
}

} // namespace kovo::reporttest
