// The preview window as a person sees it (the result list and the simple
// report) into TV_SCREENSHOT_DIR, and the first page of each report kind on
// the preview rig's data into docs/reports/ (PDF drawn by pdftoppm at 50 dpi).

#include "main/tests/forms/preview_support.h"

#include "platform/reportrender/pdfoutput.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pvw;

namespace {

// A report kind as layOut() takes it, with the name its picture file carries.
struct Kind {
    int16_t kind;
    const char* name;
};

const Kind kKinds[] = {{KindKaniHoukoku, "simple-report"}, {KindSettiHanni, "range-sheet"},
                       {KindSenteiJyouken, "selection-conditions"}, {KindZahyou, "coordinate-tables"},
                       {KindKekkaList, "result-list"}, {KindSuuryouSheets, "quantity-sheets"},
                       {KindSuuryouIchiran, "quantity-list"}};

// The simple report reads the delivered layouts of the anchor report.
void useDeliveredAnchorForms()
{
    // A folder already set in the environment wins. The value set here holds for the whole process
    // and is not taken back, so tests that run later see it too.
    if (qEnvironmentVariable("TV_ANCHOR_FORMS").isEmpty())
        qputenv("TV_ANCHOR_FORMS", (testsupport::deliveredFolder() + QStringLiteral("/AnchorData/form")).toUtf8());
}

} // namespace

TEST(PreviewScreenshots, TheWindowOverTheResultListAndTheSimpleReport)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty()) << "TV_SCREENSHOT_DIR not set";
    QDir().mkpath(folder);
    useDeliveredAnchorForms();
    AllKinds all;
    // The preview window gets its pages through this callback. It refers to all, which is declared
    // first and so outlives the scope.
    PreviewScope scope([&](::report::ReportEngine& c, int16_t kind) { return all.layOut(c, kind); });
    for (const Kind& k : kKinds) {
        // Only two of the kinds are shown in the window; the test below draws the first page of
        // each kind in the list.
        if (k.kind != KindKekkaList && k.kind != KindKaniHoukoku)
            continue;
        frmPreview w;
        w.setReport(k.kind == KindKekkaList ? 0 : -1, k.kind, 0, 0);
        w.resize(1100, 800);
        w.show();
        // The load handler is called by hand, after the window has its size and is shown and
        // before the picture is taken.
        w.Form_Load();
        EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/frmPreview-%1.png").arg(QLatin1String(k.name))));
    }
}

TEST(PreviewScreenshots, FirstPageOfEachKind)
{
    const QString source = qEnvironmentVariable("TV_SOURCE_DIR");
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    ASSERT_FALSE(source.isEmpty()) << "TV_SOURCE_DIR not set";
    ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm is not installed";
    // This folder is not created here, so it must exist before pdftoppm writes into it.
    const QString out = source + QStringLiteral("/docs/reports");
    QTemporaryDir tmp;
    useDeliveredAnchorForms();
    AllKinds all;
    for (const Kind& k : kKinds) {
        ::report::ReportEngine c;
        // Each kind is laid out in a new engine, so the first page cannot be one left from the
        // kind before.
        all.layOut(c, k.kind);
        ASSERT_FALSE(c.pages().isEmpty()) << k.name;
        const QString pdf = tmp.filePath(QLatin1String(k.name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(reportrender::writePdf({c.pages().first()}, pdf));
        // With -singlefile pdftoppm adds no page number, so the picture is simply the kind's name
        // with .png. execute() waits for the program to end and returns its exit code, or a
        // negative value when it cannot be started, so 0 alone means success.
        EXPECT_EQ(QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                               QStringLiteral("-singlefile"), pdf,
                                               out + QLatin1Char('/') + QLatin1String(k.name)}),
                  0)
            << k.name;
    }
}
