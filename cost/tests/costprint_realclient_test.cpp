// The real client: the all-stage calendar-day summary and a breakdown,
// written as documents from the delivered templates, are converted to PDF
// by the word processor's headless converter and read back (pages, titles,
// rows, the calendar-day rate, no mark left). Skipped where the converter
// is not installed. With TV_REPORT_DIR set, page 1 of the paper summary,
// breakdown and calendar-day summary and of both documents are rendered
// there as PNG.

#include "costprint_support.h"

#include "cost/engine/coststate.h"
#include "cost/print/printamount.h"
#include "cost/print/printamountdoc.h"

#include "docout/output/documenthost.h"
#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "platform/reportrender/pdfoutput.h"
#include "testsupport/convertdocs.h"
#include "testsupport/runprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qost::costtest {
namespace {

class Host : public scrivo::HeadlessDocumentHost {
public:
    QString folder;
    QStringList opened;
    QString documentsFolder() override { return folder; }
    bool openDocument(const QString& path) override
    {
        opened << path;
        return true;
    }
};

class CostRealClient : public CostPrintFixture {
protected:
    void SetUp() override
    {
        CostPrintFixture::SetUp();
        paths::setProgramFolderForTests(testsupport::deliveredFolder());
        host_.folder = tree_.path(QStringLiteral("docs"));
        QDir().mkpath(host_.folder);
        previous_ = scrivo::setDocumentHost(&host_);
        objWordPrintOut().setWordOutErr(scrivo::NonErr);
        // Three stages: general 1 of stage 1 with three items of 3, 0 and
        // 25 class lines; the all-stage lines at the end.
        lines_.general(1, 1, QStringLiteral("アンカー削孔工"), {3, 0, 25});
        lines_.general(1, 2, QStringLiteral("注入工"), {1});
        lines_.general(2, 1, QStringLiteral("アンカー削孔工"), {1});
        lines_.general(3, 1, QStringLiteral("アンカー削孔工"), {1});
        lines_.rollUp(QStringLiteral("全段削孔工"));
        lines_.rollUp(QStringLiteral("全段注入工"));
        lines_.rollUp(QStringLiteral("      合\u3000計"));
        lines_.col->SearchItem(1, 1, 3, 0)->strTani = QStringLiteral("m^2");
    }
    void TearDown() override
    {
        scrivo::setDocumentHost(previous_);
        paths::setProgramFolderForTests(QString());
        CostPrintFixture::TearDown();
    }
    template <class T>
    void setUp(T& t, int16_t type, int16_t curDan) const
    {
        t.DevoKind = 3;
        t.DevoTableType = type;
        t.CurDan = curDan;
        t.TotalDan = 3;
        t.CurRow = 1;
        t.AncAtari = QStringLiteral("(1本");
        t.ExchangeRate = 1.4f;
        t.PrintAmountCol(lines_.col);
    }
    struct Converted {
        QString text; // pdftotext's text
        int pages = 0;
        QString pdf;
    };
    // Converts the documents in one run of the converter; each one's text
    // and page count (empty when the conversion failed, which is reported).
    QList<Converted> convert(const QStringList& docs)
    {
        const testsupport::PdfConversion c = testsupport::convertToPdf(
            soffice_, docs, tree_.path(QStringLiteral("pdf")), tree_.path(QStringLiteral("profile")));
        if (!c.ok) {
            ADD_FAILURE() << c.log.toStdString();
            return {};
        }
        QList<Converted> out;
        for (const QString& pdf : c.pdfs) {
            Converted d;
            d.pdf = pdf;
            const testsupport::PdfInfo info = testsupport::pdfInfo(pdf);
            d.pages = info.pages;
            EXPECT_TRUE(info.text.contains(QStringLiteral("(A4)"))) << info.text.toStdString();
            // The converter's text puts blanks between scripts ("NM グラウンド"):
            // compared without blanks.
            bool ok = false;
            d.text = testsupport::runProgram(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")}, &ok)
                         .remove(u' ');
            EXPECT_TRUE(ok) << pdf.toStdString();
            out << d;
        }
        return out;
    }
    void pagePng(const QString& pdf, const QString& name) const
    {
        const QString out = qEnvironmentVariable("TV_REPORT_DIR");
        const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (out.isEmpty() || ppm.isEmpty())
            return;
        QDir().mkpath(out);
        bool ok = false;
        testsupport::runProgram(ppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                      QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                      out + QLatin1Char('/') + name}, &ok);
    }

    CostLines lines_{3};
    Host host_;
    scrivo::DocumentHost* previous_ = nullptr;
    QString soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
};

TEST_F(CostRealClient, CalendarDaySummaryAndBreakdownDocumentsConvert)
{
    if (soffice_.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "soffice or poppler-utils not installed";

    clsPrintAmountDoc summary;
    setUp(summary, 3, 0);
    summary.Indicate();
    ASSERT_EQ(host_.opened.size(), 1);
    clsPrintAmountDoc breakdown;
    setUp(breakdown, 2, 1);
    breakdown.Indicate();
    ASSERT_EQ(host_.opened.size(), 2);
    const QList<Converted> docs = convert(host_.opened);
    ASSERT_EQ(docs.size(), 2);

    EXPECT_EQ(docs[0].pages, 1);
    for (const QString& v : {QStringLiteral("総括表"), QStringLiteral("NMグラウンドアンカー"),
                             QStringLiteral("全段削孔工"), QStringLiteral("全段注入工"), QStringLiteral("暦日換算率：1.400"),
                             QStringLiteral("当り施工日数)"), QStringLiteral("暦日数")})
        EXPECT_TRUE(docs[0].text.contains(QString(v).remove(u' '))) << v.toStdString() << "\n" << docs[0].text.toStdString();
    EXPECT_FALSE(docs[0].text.contains(u'#'));
    pagePng(docs[0].pdf, QStringLiteral("cost-calendar-summary-document"));

    // 3 + 9 = 12 lines, the first item (12 + 4 = 16) follows; the third
    // (21 + 26 > 42) starts page 2.
    EXPECT_EQ(docs[1].pages, 2);
    for (const QString& v : {QStringLiteral("アンカー工 (1段/3段)"), QStringLiteral("アンカー削孔工"),
                             QStringLiteral("工種1-1"), QStringLiteral("工種1-3"), QStringLiteral("1-1-3"),
                             QStringLiteral("1-3-25"), QStringLiteral("当り参考工費)")})
        EXPECT_TRUE(docs[1].text.contains(QString(v).remove(u' '))) << v.toStdString() << "\n" << docs[1].text.toStdString();
    EXPECT_FALSE(docs[1].text.contains(QStringLiteral("1-2-1")));
    EXPECT_FALSE(docs[1].text.contains(u'#'));
    pagePng(docs[1].pdf, QStringLiteral("cost-breakdown-document"));
}

// Every line at the widest values its cells take: no number, unit or size
// may break inside its cell in any of the four tables, as the converter sets
// them (a number split over two lines no longer reads as one run of text).
TEST_F(CostRealClient, WidestCellTextsStayOnOneLine)
{
    if (soffice_.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "soffice or poppler-utils not installed";

    CostLines wide(1);
    wide.general(1, 1, QStringLiteral("アンカー削孔工"), {1});
    for (const AmountPtr& l : wide.col->lines()) {
        l->strKikaku = QStringLiteral("FTA15.2-1");
        l->strTani = QStringLiteral("空m^3");
        l->sglSuryo = 9999.999f;
        l->lngTanka = 9999999;
        l->lngKingaku = 999999999;
        l->strBikou = QStringLiteral("平均単価(\u00A561,722)");
        l->sglDay = 888.888f;
        l->sglConstruct = 8888.8f;
        l->sglCalendar = 7777.7f;
    }
    const struct {
        int16_t type;
        QStringList texts;
    } tables[] = {
        {1, {QStringLiteral("9,999,999"), QStringLiteral("999,999,999")}},
        {2, {QStringLiteral("9,999,999"), QStringLiteral("999,999,999")}},
        {3, {QStringLiteral("888.888"), QStringLiteral("8888.8"), QStringLiteral("7777.7")}},
        {4, {QStringLiteral("888.888"), QStringLiteral("8888.800")}},
    };
    for (const auto& t : tables) {
        clsPrintAmountDoc doc;
        setUp(doc, t.type, 1);
        doc.TotalDan = 1;
        doc.PrintAmountCol(wide.col);
        doc.Indicate();
    }
    ASSERT_EQ(host_.opened.size(), qsizetype(std::size(tables)));
    const QList<Converted> docs = convert(host_.opened);
    ASSERT_EQ(docs.size(), qsizetype(std::size(tables)));
    for (size_t i = 0; i < std::size(tables); ++i) {
        const auto& t = tables[i];
        QStringList want = t.texts;
        want << QStringLiteral("FTA15.2-1") << QStringLiteral("9999.999") << QStringLiteral("空m3")
             << QStringLiteral("平均単価(\u00A561,722)");
        for (const QString& v : want)
            EXPECT_TRUE(docs[qsizetype(i)].text.contains(v)) << t.type << " " << v.toStdString() << "\n"
                                                              << docs[qsizetype(i)].text.toStdString();
    }
}

// Page 1 of the paper tables as PNG (for the reports folder).
TEST_F(CostRealClient, PaperTablesRenderToPdf)
{
    const struct {
        int16_t type;
        int16_t curDan;
        const char* name;
    } tables[] = {{1, 1, "cost-summary-paper"}, {2, 1, "cost-breakdown-paper"}, {3, 0, "cost-calendar-summary-paper"}};
    for (const auto& t : tables) {
        ::report::ReportEngine engine;
        clsPrintAmount p;
        setUp(p, t.type, t.curDan);
        p.Indicate(engine);
        ASSERT_FALSE(state().printSpool.isEmpty()) << t.name;
        const QString pdf = tree_.path(QString::fromLatin1(t.name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(reportrender::writePdf(state().printSpool, pdf));
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
        pagePng(pdf, QString::fromLatin1(t.name));
    }
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

} // namespace
} // namespace qost::costtest
