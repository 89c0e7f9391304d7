// reportsamples: writes the sample report of the report back-ends (the two
// sheets over the test layouts and templates) as PDF and .docx, in SI and
// gravitational units, into the folder given (default: the current one).
//
//   reportsamples [output-folder]
//
// The PDF pages are what docs/reports/reaction/ shows (pdftoppm -png -r 60).

#include "reaction/tests/reportsample_support.h"

#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vberror.h"
#include "docout/output/documenthost.h"
#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "platform/reportrender/pdfoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Gives the output folder as the documents folder and answers true to an open request without
// opening anything.
class FolderHost : public scrivo::HeadlessDocumentHost {
public:
    QString folder;
    QString documentsFolder() override { return folder; }
    bool openDocument(const QString&) override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QString out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath()).absolutePath();
    QDir().mkpath(out);
    paths::setProgramFolderForTests(QCoreApplication::applicationDirPath());

    // Both rounds of the loop below load their state from this folder, so it has to live until
    // main returns, when it is deleted.
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/HanData/");
    if (!kovo::reportsample::prepareFormFolder(data, QStringLiteral(REACTION_TEST_DATA),
                                               QStringLiteral(REACTION_TEST_TEMPLATES))) {
        err << "cannot prepare the form folder\n";
        return 1;
    }
    FolderHost host;
    host.folder = out;
    // The host is handed over as a pointer to a local, so the pointer is cleared again before main
    // returns. The early return above comes before this call and has nothing to clear.
    scrivo::setDocumentHost(&host);
    kovo::reportsample::SampleDriverScope driver;
    kovo::PrnRtnDoc::output().setDocumentName(QStringLiteral("sample"));

    int failures = 0;
    // Each round loads the sample state anew: 1 writes sample_si.pdf and sample_si.docx, 0 writes
    // the sample_grav pair.
    for (int16_t si : {int16_t(1), int16_t(0)}) {
        const QString stem = out + (si ? QStringLiteral("/sample_si") : QStringLiteral("/sample_grav"));
        kovo::reportsample::loadSampleState(data, si);
        // A VbError in the paper report is printed and counted, but the .docx in the same units is
        // still tried, so one round can add two failures.
        try {
            report::ReportEngine engine;
            engine.OutDevice(report::DeviceWindow);
            kovo::PrnRtn::MakeReport(engine, 1);
            if (!reportrender::writePdf(engine.pages(), stem + QStringLiteral(".pdf")))
                ++failures;
        } catch (const vb::VbError& e) {
            err << "paper: " << e.description() << "\n";
            ++failures;
        }
        kovo::PrnRtnDoc::WordOut(1);
        const QString saved = kovo::PrnRtnDoc::output().savedDocument();
        // An empty path means that no document was saved. The round ends here, before an older
        // .docx of that name is removed.
        if (saved.isEmpty()) {
            ++failures;
            continue;
        }
        // QFile::rename does not replace an existing file, so the .docx of an earlier run has to
        // go first.
        QFile::remove(stem + QStringLiteral(".docx"));
        QFile::rename(saved, stem + QStringLiteral(".docx"));
    }
    scrivo::setDocumentHost(nullptr);
    return failures == 0 ? 0 : 1;
}
