// steelreports: writes the steel reports of a sample steel waler (waler,
// brackets and pedestal in full, and the section list) as PDF and .docx into
// the folder given (default: the current one), and prints how long each
// output took.
//
//   steelreports [output-folder]
//
// The PDF pages are what docs/reports/reaction/steel/ shows
// (pdftoppm -png -r 60), named by the report they come from:
// waler-brackets-pedestal-NN.png and section-list-N.png.

#include "reaction/tests/steelreport_support.h"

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
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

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
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath()).absolutePath();
    QDir().mkpath(folder);
    const QString program = QCoreApplication::applicationDirPath();
    paths::setProgramFolderForTests(program);

    FolderHost host;
    host.folder = folder;
    scrivo::setDocumentHost(&host);
    int failures = 0;
    struct Report {
        const char* stem;
        int16_t part;
        int16_t kind;
    };
    for (const Report& r : {Report{"steel_waler_brackets_pedestal", 3, 1}, Report{"steel_section_list", 0, 2}}) {
        kovo::mSubHanryoku::resetState();
        auto& s = kovo::mSubHanryoku::state();
        s.DataPath = program + QStringLiteral("/HanData/");
        s.SIunit = 1;
        kovo::steelreporttest::setSteelSample(s);
        s.HaraReportPart = r.part;
        const QString stem = folder + u'/' + QString::fromUtf8(r.stem);
        QElapsedTimer t;
        t.start();
        try {
            report::ReportEngine engine;
            engine.OutDevice(report::DeviceWindow);
            kovo::PrnRtn::MakeReport(engine, r.kind);
            if (!reportrender::writePdf(engine.pages(), stem + QStringLiteral(".pdf")))
                ++failures;
            out << r.stem << ".pdf: " << engine.pages().size() << " pages, " << t.elapsed() << " ms\n";
        } catch (const vb::VbError& e) {
            err << "paper: " << e.description() << "\n";
            ++failures;
        }
        kovo::PrnRtnDoc::output().setDocumentName(QString::fromUtf8(r.stem));
        t.restart();
        kovo::PrnRtnDoc::WordOut(r.kind);
        const QString saved = kovo::PrnRtnDoc::output().savedDocument();
        if (saved.isEmpty()) {
            ++failures;
            continue;
        }
        out << r.stem << ".docx: " << t.elapsed() << " ms\n";
        QFile::remove(stem + QStringLiteral(".docx"));
        QFile::rename(saved, stem + QStringLiteral(".docx"));
    }
    scrivo::setDocumentHost(nullptr);
    return failures == 0 ? 0 : 1;
}
