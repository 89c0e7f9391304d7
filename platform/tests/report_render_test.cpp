// Recorded report pages on paper: the font alias table (the byte-padded
// gothic at 2:1 widths, the formula faces) and a job written to PDF, read
// back with poppler's pdftotext.

#include "platform/report/reportengine.h"
#include "platform/reportrender/fontaliases.h"
#include "platform/reportrender/pagepainter.h"
#include "platform/reportrender/pdfoutput.h"
#include "testsupport/patience.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ReportFonts, GothicKeepsByteWidthsAndFormulaFacesResolve)
{
    const QFont gothic = reportrender::font(QStringLiteral("ＭＳ ゴシック"), 10);
    EXPECT_EQ(QFontInfo(gothic).family(), QStringLiteral("Noto Sans Mono CJK JP"));
    const QFontMetricsF fm(gothic);
    EXPECT_NEAR(fm.horizontalAdvance(QStringLiteral("アンカー")), 2 * fm.horizontalAdvance(QStringLiteral("Anch")),
                0.05);
    EXPECT_NEAR(fm.horizontalAdvance(QStringLiteral("A")), fm.horizontalAdvance(QStringLiteral("1")), 0.01);
    EXPECT_EQ(QFontInfo(reportrender::font(QStringLiteral("ＭＳ 明朝"), 10)).family(),
              QStringLiteral("Noto Serif CJK JP"));

    // "MT Extra" is a face that shows the script letter.
    ASSERT_TRUE(reportrender::faceAvailable(QStringLiteral("MT Extra")));
    const QFontMetricsF script(reportrender::font(QStringLiteral("MT Extra"), 10));
    EXPECT_TRUE(script.inFontUcs4(0x2113));
    // "Times New Roman", when available, is a serif with an italic.
    if (reportrender::faceAvailable(QStringLiteral("Times New Roman"))) {
        QFont times = reportrender::font(QStringLiteral("Times New Roman"), 10);
        times.setItalic(true);
        EXPECT_TRUE(QFontInfo(times).italic());
    }
    EXPECT_FALSE(reportrender::faceAvailable(QStringLiteral("存在しない書体")));
}

TEST(ReportWrap, NoLineOpensWithAClosingMark)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    report::PageItem it;
    it.kind = report::PageItem::Text;
    it.style.size = 7;
    it.style.overflow = report::Overflow::Wrap;
    it.text = QStringLiteral("シャンクロッド(ハンマーサブ)");
    // Widths from three lines down to one, among them the one where the
    // closing bracket alone would be left for the second line.
    int wrapped = 0;
    for (double w = 1400; w <= 3400; w += 20) {
        it.box = QRectF(0, 0, w, 1200);
        const reportrender::TextPlacement t = reportrender::placeText(it, &device);
        EXPECT_EQ(t.lines.join(QString()), it.text);
        for (const QString& line : t.lines)
            EXPECT_FALSE(line.startsWith(u')') || line.startsWith(QChar(0x30fc)))
                << w << ": " << t.lines.join(u'|').toStdString();
        wrapped += t.lines.size() > 1;
    }
    EXPECT_GT(wrapped, 0);
}

TEST(ReportPdf, WritesEveryPageWithItsTexts)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryDir dir;
    {
        QFile f(dir.filePath(QStringLiteral("t.jfm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"layouts": [{"texts": [{"box": [2000, 2000, 12000, 3000], "text": "設計計算書", "size": 16},
                                  {"box": [2000, 5200, 19000, 5800], "text": "tanφ ＝ 0.5000 (φ=26.565°) JGS 4101-2012"},
                                  {"box": [2000, 5800, 19000, 6400], "text": "x=12 ℓa=3.53m", "face": "ＭＳ ゴシック"}],
            "lines": [{"from": [2000, 3000], "to": [19000, 3000], "width": 20}],
            "frames": [{"box": [2000, 3500, 19000, 5000]}],
            "fields": [{"name": "La", "box": [2000, 3500, 8000, 4200], "format": "0.00", "face": "ＭＳ ゴシック"},
                       {"name": "長文", "box": [9000, 3500, 19000, 5000], "overflow": "wrap", "valign": "top"},
                       {"name": "縮小", "box": [2000, 4300, 5000, 5000]},
                       {"name": "エル", "box": [8000, 3500, 8500, 4200]}]}]})");
    }
    report::ReportEngine e;
    e.FormPath(dir.path());
    e.Start();
    for (int page = 1; page <= 2; ++page) {
        e.FormName(QStringLiteral("t.jfm"));
        e.SetFieldText(QStringLiteral("La"), 10.0 * page);
        e.SetFieldText(QStringLiteral("エル"), QStringLiteral(" "));
        e.SetFieldText(QStringLiteral("長文"), QStringLiteral("アンカー体の引抜き抵抗は、地盤とグラウトの周面摩擦抵抗から求める。"));
        e.SetFieldText(QStringLiteral("縮小"), QStringLiteral("テンドン選定書の長い見出し"));
        e.FontName(QStringLiteral("MT Extra"));
        e.DrawText(8000, 3500, 8500, 4200, 0, 0, 2, 0, 0, 0, 0, QStringLiteral("l"));
        e.DrawForm();
        e.NewPage();
    }
    e.End();
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_TRUE(reportrender::writePdf(e.pages(), pdf, QStringLiteral("試験")));
    // With TV_REPORT_DIR set, the PDF is kept there to be looked at, beside
    // the other rendered reports.
    const QString keep = qEnvironmentVariable("TV_REPORT_DIR");
    if (!keep.isEmpty())
        QFile::copy(pdf, keep + QStringLiteral("/report_render_test.pdf"));
    EXPECT_FALSE(reportrender::writePdf({}, dir.filePath(QStringLiteral("empty.pdf"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.pdf"))));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(testsupport::kHangGuardMs));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(text.count(QStringLiteral("設計計算書")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("10.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("20.00")));
    EXPECT_TRUE(text.contains(QChar(0x2113))) << text.toStdString(); // the script l
    // Digits beside Latin and Greek letters come out as text too (a reader
    // copies and finds them), in both faces.
    for (const char* printed : {"(φ=26.565°)", "JGS 4101-2012", "x=12", "a=3.53m"})
        EXPECT_EQ(text.count(QString::fromUtf8(printed)), 2) << printed << "\n" << text.toStdString();
    EXPECT_EQ(text.count(u'\f'), 2); // two pages
}

} // namespace
