// The real client: the result list, the simple report and the coordinate
// document, written on the delivered templates, are converted to PDF by the
// word processor's headless converter and read back (pages, key texts, no
// mark left). Skipped where the converter is not installed. With
// TV_REPORT_DIR set, page 1 of each is rendered there as PNG.

#include "main/tests/report_support.h"

#include "main/autodesign/kekkacommands.h"
#include "main/report/zahyouword.h"
#include "testsupport/convertdocs.h"
#include "testsupport/runprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace reporttest;
using namespace tervan;

namespace {

class RealClientDocs : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice_.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "soffice or poppler-utils not installed";
    }

    // The last saved document, kept to be converted with the others.
    void keep(const QString& stem)
    {
        const QString docx = tervan::report::wordOutState().WordOutObject->savedDocument();
        ASSERT_FALSE(docx.isEmpty()) << stem.toStdString();
        kept_ << docx;
        stems_ << stem;
    }

    struct Converted {
        int pages = 0;
        QString text;
    };
    // Every kept document as PDF, converted in one run of the converter: its
    // page count and text.
    QList<Converted> convertKept()
    {
        const testsupport::PdfConversion c = testsupport::convertToPdf(
            soffice_, kept_, dir_.path() + QStringLiteral("/pdf"), dir_.path() + QStringLiteral("/profile"));
        EXPECT_TRUE(c.ok) << c.log.toStdString();
        QList<Converted> out;
        for (qsizetype i = 0; c.ok && i < c.pdfs.size(); ++i) {
            const QString& pdf = c.pdfs[i];
            const testsupport::PdfInfo info = testsupport::pdfInfo(pdf);
            EXPECT_TRUE(info.ok) << info.text.toStdString();
            bool ok = false;
            Converted d;
            d.pages = info.pages;
            d.text = testsupport::runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &ok);
            out << d;
            if (const QString folder = qEnvironmentVariable("TV_REPORT_DIR"); !folder.isEmpty()) {
                QDir().mkpath(folder);
                testsupport::runProgram(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                               pdf, folder + QLatin1Char('/') + stems_[i]},
                              &ok);
            }
        }
        return out;
    }

    QStringList kept_, stems_;
    QString soffice_;
};

} // namespace

TEST_F(RealClientDocs, ListSimpleReportAndCoordinatesConvert)
{
    // The result list: 40 patterns on three landscape pages.
    anc_.strDistName = QStringLiteral("北地区");
    anc_.strLineName = QStringLiteral("No.3測線");
    autodesign::KekkaPrintTable t;
    t.columns = 31;
    t.rows = 40;
    t.texts.assign(size_t(32) * 41, QString());
    auto set = [&t](int col, int row, const QString& s) { t.texts[size_t(col) * 41 + size_t(row)] = s; };
    for (int i = 0; i < 40; ++i) {
        set(2, i, QStringLiteral("4"));
        set(3, i, QStringLiteral("2.5"));
        set(5, i, QStringLiteral("412.3"));
        set(7, i, QStringLiteral("F-%1").arg(i + 1));
        set(11, i, QStringLiteral("8.5"));
        set(14, i, QStringLiteral("58.0"));
        set(15, i, QStringLiteral("1234"));
        set(18, i, QStringLiteral("3579"));
        set(20, i, QStringLiteral("2.5"));
        set(21, i, QStringLiteral("3.0"));
        set(22, i, QStringLiteral("400"));
        set(23, i, QStringLiteral("400"));
    }
    tervan::report::WordOutInputs in = inputs();
    in.cells = &t;
    in.KekkaCount = 40;
    in.IsPrintPageNo = true;
    tervan::report::OutputKekkaList(QStringLiteral("のり枠"), in);
    keep(QStringLiteral("result-list"));

    // The simple report of 80 stages: the report, then 37, 37 and 6 stages.
    QImage figure(400, 360, QImage::Format_RGB32);
    figure.fill(Qt::white);
    const QString png = dir_.path() + QStringLiteral("/figure.png");
    ASSERT_TRUE(figure.save(png));
    lumo::TypKekka row;
    row.intKekkaType = 1;
    row.Dansuu = 80;
    row.Kankaku = 2.5f;
    tervan::report::StageArray free{}, total{}, slip{};
    for (int s = 0; s < 80; ++s) {
        free[size_t(s)] = 5 + s * 0.1;
        total[size_t(s)] = 11 + s * 0.1;
        slip[size_t(s)] = 25;
    }
    in = inputs();
    in.kekka = &row;
    in.figurePath = png;
    in.stageCount = 80;
    in.jiyuutyou = &free;
    in.zentyou = &total;
    in.suberi = &slip;
    tervan::report::OutputKaniHoukoku([](int col, int r) { return col == 3 && r == 2 ? QStringLiteral("単純平均") : QString(); },
                              {2.5, 80, 30.0, 6.0, 1, 400.0, QString(), QString()}, in);
    keep(QStringLiteral("simple-report"));

    // A full coordinate document: 200 ground points on three pages.
    section::SectionLines lines;
    lines.ZahyouCount[section::KindGround] = 200;
    for (int p = 0; p < 200; ++p)
        lines.Zahyou(p, section::KindGround) = {p * 1.0, 50 + p * 0.25};
    tervan::report::ZahyouInputs z;
    z.programFolder = inputs().programFolder;
    z.lines = &lines;
    tervan::report::WordOutZahyou(z);
    keep(QStringLiteral("coordinates"));

    // The three documents as the word processor lays them out.
    const QList<Converted> docs = convertKept();
    ASSERT_EQ(docs.size(), 3);
    const Converted& list = docs[0];
    EXPECT_EQ(list.pages, 3) << list.text.toStdString();
    // Column titles stand on one line, as on paper ("設計アン" over "カー力"
    // would be a word broken by a narrow column).
    for (const char* s : {"自動設計結果一覧表", "北地区", "F-1", "F-40", "400×400", "3,579", "設計アンカー力", "テンドン規格"})
        EXPECT_TRUE(list.text.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(list.text.contains(QLatin1Char('#')));

    const Converted& report = docs[1];
    EXPECT_GE(report.pages, 4);
    for (const char* s : {"グラウンドアンカー簡易報告書", "北地区", "アンカー段別一覧", "80", "480.0", "アンカー傾角",
                          "設計アンカー体長"})
        EXPECT_TRUE(report.text.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(report.text.contains(QLatin1Char('#')));

    const Converted& coordinates = docs[2];
    EXPECT_EQ(coordinates.pages, 3) << coordinates.text.toStdString();
    EXPECT_TRUE(coordinates.text.contains(QStringLiteral("99.750")));
    EXPECT_FALSE(coordinates.text.contains(QLatin1Char('#')));
}
