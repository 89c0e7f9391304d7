// Recorded report pages on paper: the font alias table (the byte-padded
// gothic at 2:1 widths, the formula faces) and a job written to PDF, read
// back with poppler's pdftotext.

#include "platform/report/reportengine.h"
#include "platform/reportrender/fontaliases.h"
#include "platform/reportrender/pagepainter.h"
#include "platform/reportrender/pdfoutput.h"
#include "testsupport/runprogram.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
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
    bool ok = false;
    const QString text = testsupport::runProgram(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &ok,
                                                 testsupport::ProgramOutput::OutOnly);
    ASSERT_TRUE(ok) << text.toStdString();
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

namespace {

// A delivered layout drawn with its exponent field or text filled in: where
// the exponent's text begins against the end of its base's text.
struct ExponentCase {
    bool built;         // a layout the build makes, under TV_BIN_DIR
    const char* folder;
    const char* file;
    const char* field;    // the field to fill, or empty
    const char* value;    // its text
    const char* base;     // the text of the base, as the page holds it
    const char* exponent; // the text of the exponent, as the page holds it
};

TEST(ReportSuperscripts, AnExponentIsDrawnAgainstItsBase)
{
    const QString source = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/");
    const QString built = qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/");
    if (qEnvironmentVariable("TV_SOURCE_DIR").isEmpty() || qEnvironmentVariable("TV_BIN_DIR").isEmpty())
        GTEST_SKIP() << "TV_SOURCE_DIR or TV_BIN_DIR is not set";
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    const ExponentCase cases[] = {
        // "τ ＝ Td × 10³ ／ As" of the pressure-plate page.
        {false, "HanData", "N191_KTB.jfm", "べき乗", "3", "τ ＝ Td × 10", "3"},
        // "M ＝ Td × 10³ ／ 4 × (D1 − D2)".
        {false, "HanData", "N191_KTB_1.jfm", "べき乗", "3", "M ＝ Td × 10", "3"},
        // "σc ＝ Mmax × 10⁶" of the block stresses (the moment's name a field).
        {false, "HanData", "N153_1.jfm", "べき乗", "6", " × 10", "6"},
        // "τa ＝ … (N/mm²)" of the tendon page: the unit right-aligned in its
        // field, its square a fixed text of the layout.
        {false, "AnchorData", "KTB2-2.jfm", "単位2", " N/mm", " N/mm", "2"},
        // The base plate: "σs1 = Mmax × 10⁶", and "400 × 16² / 6" with the
        // value centred in its field and the square opening the next text
        // (t of the modulus is the copy after the row that states u and t).
        {true, "HanData", "G162.jfm", "べき乗", "6", "σs1 = Mmax × 10", "6"},
        {true, "HanData", "G162.jfm", "t_1", "16", "16", "² / 6 = "},
    };
    for (const ExponentCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.exponent);
        report::ReportEngine e;
        e.FormPath((c.built ? built : source) + QString::fromUtf8(c.folder) + QStringLiteral("/form/"));
        e.Start();
        e.FormName(QString::fromUtf8(c.file));
        ASSERT_EQ(e.SetFieldText(QString::fromUtf8(c.field), QString::fromUtf8(c.value)), 0);
        e.DrawForm();
        e.End();
        ASSERT_FALSE(e.pages().isEmpty());
        const report::Page& page = e.pages().front();
        const QList<reportrender::TextPlacement> placed = reportrender::placeTexts(page, &device);
        ASSERT_EQ(placed.size(), page.items.size());
        int base = -1, exponent = -1;
        for (int i = 0; i < page.items.size(); ++i) {
            if (page.items[i].kind != report::PageItem::Text)
                continue;
            if (page.items[i].text == QString::fromUtf8(c.base))
                base = i;
        }
        ASSERT_GE(base, 0);
        // The exponent is the small text right of the base's box.
        for (int i = 0; i < page.items.size(); ++i) {
            if (page.items[i].kind == report::PageItem::Text && page.items[i].text == QString::fromUtf8(c.exponent) && base >= 0 &&
                page.items[i].box.left() >= page.items[base].box.right() - 1 &&
                page.items[i].box.left() <= page.items[base].box.right() + 60)
                exponent = i;
        }
        ASSERT_GE(exponent, 0);
        const double baseEnd = placed[base].lineRects.back().right();
        const QRectF script = placed[exponent].lineRects.front();
        EXPECT_NEAR(script.left(), baseEnd, 1.0);
        // A small exponent stays raised above the base's line.
        if (page.items[exponent].style.size < page.items[base].style.size)
            EXPECT_LT(script.bottom(), placed[base].lineRects.back().bottom());
        // The base itself stays where its layout put it.
        EXPECT_EQ(placed[base].lineRects.back(), reportrender::placeText(page.items[base], &device).lineRects.back());
    }
}

// A small text that is not an exponent, or one that its layout sets apart
// from the text before it, stays where its box puts it.
TEST(ReportSuperscripts, OtherSmallTextsStayInTheirBoxes)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    auto text = [](const QRectF& box, const QString& t, double size) {
        report::PageItem it;
        it.kind = report::PageItem::Text;
        it.box = box;
        it.text = t;
        it.style.size = size;
        return it;
    };
    report::Page page;
    page.paper = QSizeF(21000, 29700);
    page.items << text(QRectF(1000, 1000, 3000, 500), QStringLiteral("Td × 10"), 10)
               << text(QRectF(4000, 920, 300, 320), QStringLiteral("※注"), 6)           // a note, not an exponent
               << text(QRectF(1000, 2000, 3000, 500), QStringLiteral("(cm )"), 10)
               << text(QRectF(4500, 1920, 300, 320), QStringLiteral("2"), 6)            // boxes apart
               << text(QRectF(1000, 3000, 3000, 500), QStringLiteral("Td × 10"), 10)
               << text(QRectF(4000, 3100, 300, 320), QStringLiteral("2"), 6);           // lowered: a subscript
    const QList<reportrender::TextPlacement> placed = reportrender::placeTexts(page, &device);
    for (int i : {1, 3, 5})
        EXPECT_EQ(placed[i].lineRects.front(), reportrender::placeText(page.items[i], &device).lineRects.front()) << i;
}

} // namespace
