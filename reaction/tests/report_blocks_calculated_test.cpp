// The full and list reports of a flat block (on supports and on elastic
// foundation), a cross block and a continuous slab calculated by the frame
// calculation and the section design, with the candidate the result session
// ticked: through both back-ends (the paper report engine and the document
// writer) the chapters come in order with their numbers, the printed values
// are the calculated ones and the document holds no mark. With
// TV_REPORT_DIR set the PDF and .docx files are kept there and timed.

#include "block_fullreport_fixture.h"
#include "report_support.h"

#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"

#include "docout/output/documenthost.h"
#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "platform/report/textdump.h"
#include "platform/reportrender/pdfoutput.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace kovo {
namespace {

using fullreport::BlockKind;

class BlockCalculated : public ::testing::Test {
protected:
    void SetUp() override
    {
        delivered_ = QDir(testsupport::deliveredFolder()).absolutePath();
        paths::setProgramFolderForTests(delivered_);
        const QString keep = qEnvironmentVariable("TV_REPORT_DIR");
        host_.folder = keep.isEmpty() ? tmp_.path() : QDir(keep).absolutePath();
        QDir().mkpath(host_.folder);
        previous_ = scrivo::setDocumentHost(&host_);
    }
    void TearDown() override
    {
        scrivo::setDocumentHost(previous_);
        paths::setProgramFolderForTests(QString());
        mSubHanryoku::resetState();
    }
    void load(BlockKind k)
    {
        ASSERT_TRUE(fullreport::loadCalculatedBlock(k));
        mSubHanryoku::state().DataPath = delivered_ + QStringLiteral("/HanData/");
    }
    // The paper pages as text.
    QString paper(int16_t kind, const QString& pdf = {})
    {
        report::ReportEngine engine;
        engine.OutDevice(report::DeviceWindow);
        PrnRtn::MakeReport(engine, kind);
        if (!pdf.isEmpty()) {
            EXPECT_TRUE(reportrender::writePdf(engine.pages(), pdf));
        }
        return report::textDump(engine.pages());
    }
    // The saved document as text; its file name in savedName_. The file is
    // kept as keepAs.docx when a folder is kept, else removed.
    QString document(int16_t kind, const QString& keepAs)
    {
        PrnRtnDoc::WordOut(kind);
        const QString saved = PrnRtnDoc::output().savedDocument();
        EXPECT_FALSE(saved.isEmpty());
        if (saved.isEmpty())
            return {};
        savedName_ = QFileInfo(saved).fileName();
        const QString dump = testsupport::dumpDocxFile(saved);
        if (qEnvironmentVariableIsSet("TV_REPORT_DIR"))
            QFile::rename(saved, QFileInfo(saved).dir().filePath(keepAs + QStringLiteral(".docx")));
        else
            QFile::remove(saved);
        return dump;
    }

    QString savedName_;

    QString delivered_;
    QTemporaryDir tmp_;
    reporttest::RecordingDocumentHost host_;
    scrivo::DocumentHost* previous_ = nullptr;
};

// The placed layouts of the paper pages in order, "|" between sheets, and
// the chapter number after the layouts that carry one ("H141_2:４").
QString calculatedPaperPlan(const QString& dump)
{
    static const QRegularExpression placed(QStringLiteral("^  (\\S+)\\.jfm#\\d+ top \\d+$"));
    static const QRegularExpression number(QStringLiteral("^    節 = \"(.*)\"$"));
    QStringList out;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("page ")) && !out.isEmpty())
            out << QStringLiteral("|");
        if (const auto m = placed.match(line); m.hasMatch())
            out << m.captured(1);
        else if (const auto n = number.match(line); n.hasMatch() && !out.isEmpty())
            out.last() += QLatin1Char(':') + n.captured(1);
    }
    return out.join(QLatin1Char(' '));
}

// The chapter headings of the document in order, digits made plain
// ("１．6．3" → "1.6.3").
QString calculatedDocumentPlan(const QString& dump)
{
    static const QRegularExpression heading(
        QStringLiteral("^P (?:⟨page⟩)?([1１][.．][0-9０-９]+(?:[.．][0-9０-９]+)?)[　 ]"));
    QStringList out;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        const auto m = heading.match(line);
        if (!m.hasMatch())
            continue;
        QString h = m.captured(1);
        for (QChar& c : h) {
            if (c == QChar(0xFF0E))
                c = QLatin1Char('.');
            else if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
                c = QChar(c.unicode() - 0xFF10 + '0');
        }
        if (out.isEmpty() || out.last() != h)
            out << h;
    }
    return out.join(QLatin1Char(' '));
}

// The value of field in the first layout stem placed at or after from.
QString calculatedField(const QString& dump, const QString& stem, const QString& field, qsizetype from = 0)
{
    const qsizetype at = dump.indexOf(QStringLiteral("  ") + stem + QStringLiteral(".jfm#"), from);
    if (at < 0)
        return QStringLiteral("<no %1>").arg(stem);
    const QRegularExpression re(QStringLiteral("\\n    ") + QRegularExpression::escape(field) +
                                QStringLiteral(" = \"([^\"]*)\""));
    const auto m = re.match(dump, at);
    return m.hasMatch() ? m.captured(1).trimmed() : QStringLiteral("<no %1>").arg(field);
}

const char* const kCalculatedNoMark = "#[^#\\s]+#";

struct CalculatedBlockReport {
    BlockKind kind;
    const char* name;
    const char* stem; // file stem of the kept PDF
    const char* title; // the report kind: the first part of the document's name
    const char* paper;
    const char* document;
    // Page breaks of the document: where paper begins a new sheet.
    int documentBreaks;
};

const CalculatedBlockReport kCalculatedBlockReports[] = {
    {BlockKind::FlatBlock, "flat block on supports", "flat-block", "平板ブロックの設計計算報告書",
     "Title HH100_1T_1 F100_2 F100_3_2 F100_4_2 | H111 N113 H121_6 | H124 H131_2 H141_2:４ H142_1:４ | "
     "H1431_1:５ H1432_1 N142_5 N152_1:６ | N152_3 N15X_1 N15y_1 | N171_1:７ N191_1:８ | H181",
     "1.1 1.1.1 1.2 1.3 1.4 1.4.1 1.4.2 1.5 1.6 1.7 1.8 1.9 1.9.1 1.9.2", 6},
    {BlockKind::FlatBlockElastic, "flat block on elastic foundation", "flat-block-elastic", "平板ブロックの設計計算報告書",
     "Title HH100_1T_1 JJ100_1S F100_2 F100_3_2 F100_4_2 | NS111_0 N113 H121_6 | H124 NS124_4 H131_2 | "
     "H141_2:４ NS141_2:５ NS142_3 NS143_1 | NS142_3 NS143_1 N142_5D N152_1:６ N152_3 | N15X_2 N171_1:７ | "
     "N191_1:８ H181",
     "1.1 1.1.1 1.2 1.3 1.4 1.4.1 1.5 1.5.1 1.5.2 1.5.3 1.5.4 1.6 1.7 1.8 1.9 1.9.1 1.9.2", 5},
    {BlockKind::CrossBlock, "cross block", "cross-block", "十字ブロック工の設計計算報告書",
     "Title JJ100_1T_2 F100_2 F100_3_2 F100_4_2 | H111 N113 J121_2 | N123 J131_3 Header2 H142_1:４ H1431_1:５ | "
     "H1432_1 N142_5 N152_1:６ N152_3 | N15X_1 N15y_1 N171_1:７ | N191_1:８",
     "1.1 1.1.1 1.2 1.3 1.4 1.4.1 1.5 1.6 1.7 1.8", 4},
    {BlockKind::Slab, "continuous slab", "slab", "連続板の設計計算報告書",
     "Title RR100_1T_1 F100_2 F100_3_2 F100_4_2 | R111_0 N113 R121_5 | H124 R131_2 H141_2:４ | "
     "N141_114:５ N142_13:５ N142_34 | N142_5 N152_1:６ N152_3 N15X_2 | N171_1:７ N191_1:８ | H181",
     "1.1 1.1.1 1.2 1.3 1.4 1.4.1 1.5 1.5.1 1.5.2 1.6 1.7 1.8 1.9 1.9.1 1.9.2", 6},
};

TEST_F(BlockCalculated, FullReportOnBothRoutes)
{
    const QRegularExpression mark(QString::fromLatin1(kCalculatedNoMark));
    for (const CalculatedBlockReport& e : kCalculatedBlockReports) {
        SCOPED_TRACE(e.name);
        load(e.kind);
        const auto& st = mSubHanryoku::state();
        const typHanInf& r = st.HanInf;
        const typDanmenKekka& bars = st.DanmenKekka[0];
        ASSERT_FALSE(bars.TekkinName.isEmpty());
        const QString keep = qEnvironmentVariable("TV_REPORT_DIR");
        QElapsedTimer timer;
        timer.start();
        const QString p = paper(1, keep.isEmpty() ? QString()
                                                  : host_.folder + QLatin1Char('/') + QLatin1String(e.stem) +
                                                        QStringLiteral(".pdf"));
        const qint64 paperMs = timer.restart();
        // The document is named "<report kind>_<project>_<date>.docx".
        const auto previousProject = scrivo::setDocumentProjectName([] { return QStringLiteral("試験工区"); });
        const QString d = document(1, QLatin1String(e.stem));
        scrivo::setDocumentProjectName(previousProject);
        EXPECT_EQ(savedName_, QString::fromUtf8(e.title) + QStringLiteral("_試験工区_20261214.docx"));
        const qint64 docMs = timer.elapsed();
        if (!keep.isEmpty())
            std::printf("%s: paper with PDF %lld ms, document with .docx %lld ms\n", e.stem, paperMs, docMs);

        EXPECT_EQ(calculatedPaperPlan(p), QString::fromUtf8(e.paper)) << calculatedPaperPlan(p).toStdString();
        EXPECT_EQ(calculatedDocumentPlan(d), QString::fromUtf8(e.document)) << calculatedDocumentPlan(d).toStdString();
        EXPECT_EQ(d.count(QStringLiteral("⟨page⟩")), e.documentBreaks);

        // The calculated values: anchor force, design moment, the ticked
        // bars and the bar stress against its allowable with the verdict.
        const QString td = QString::number(r.HoseiAnchor, 'f', 1);
        const QString mmax = QString::number(r.Mmax[0], 'f', 2);
        const QString sigmas = QString::number(bars.Sigmas, 'f', 1);
        const QString count = QString::number(bars.TekkinNum);
        const QString first = QString::fromUtf8(e.paper).section(QLatin1Char(' '), 1, 1);
        EXPECT_EQ(calculatedField(p, first, QStringLiteral("Td")), td);
        EXPECT_EQ(calculatedField(p, QStringLiteral("F100_3_2"), QStringLiteral("Mmax")), mmax);
        EXPECT_EQ(calculatedField(p, QStringLiteral("F100_4_2"), QStringLiteral("鉄筋径")), bars.TekkinName);
        EXPECT_EQ(calculatedField(p, QStringLiteral("F100_4_2"), QStringLiteral("本数")), count);
        EXPECT_EQ(calculatedField(p, QStringLiteral("F100_4_2"), QStringLiteral("σs")), sigmas);
        EXPECT_EQ(calculatedField(p, QStringLiteral("N152_1"), QStringLiteral("引張鉄筋径")), bars.TekkinName);
        EXPECT_EQ(calculatedField(p, QStringLiteral("N152_1"), QStringLiteral("引張本数")), count);
        EXPECT_EQ(calculatedField(p, QStringLiteral("N152_3"), QStringLiteral("Mmax")), mmax);
        EXPECT_EQ(calculatedField(p, QStringLiteral("N152_3"), QStringLiteral("σs")), sigmas);
        EXPECT_EQ(calculatedField(p, QStringLiteral("N152_3"), QStringLiteral("σsa")), QStringLiteral("180.0"));
        EXPECT_EQ(calculatedField(p, QStringLiteral("N152_3"), QStringLiteral("判定1")),
                  bars.Sigmas <= 180.0f ? QStringLiteral("OK") : QStringLiteral("OUT"));
        EXPECT_GT(bars.Sigmas, 0.0f);

        EXPECT_TRUE(d.contains(QStringLiteral("Td ＝%1(kN/本)").arg(td)));
        EXPECT_TRUE(d.contains(QStringLiteral("Mmax | %1 | (kN･m)").arg(mmax)));
        EXPECT_TRUE(d.contains(QStringLiteral("引張鉄筋　%1×%2本").arg(bars.TekkinName, count)));
        EXPECT_TRUE(d.contains(QStringLiteral("σs ＝%1≦σsa ＝180.0(N/mm²)　OK").arg(sigmas)));
        EXPECT_FALSE(mark.match(d).hasMatch()) << mark.match(d).captured(0).toStdString();

        // The ground page gives the anchor force per anchor (not per metre),
        // the bending page its lengths in their unit and the moment without
        // the length unit.
        QString ground;
        for (const char* stem : {"H131_2", "J131_3", "R131_2"})
            if (p.contains(QStringLiteral("  %1.jfm#").arg(QLatin1String(stem))))
                ground = QLatin1String(stem);
        EXPECT_EQ(calculatedField(p, ground, QStringLiteral("（tf／本）")), QStringLiteral("(kN/本)")) << ground.toStdString();
        const qsizetype groundAt = d.indexOf(QStringLiteral("地盤の支持力"));
        ASSERT_GE(groundAt, 0);
        EXPECT_GT(d.indexOf(QStringLiteral("Td ＝%1(kN/本)").arg(td), groundAt), groundAt);
        EXPECT_EQ(calculatedField(p, QStringLiteral("N152_3"), QStringLiteral("（cm）")), QStringLiteral("(mm)"));
        // The anchor plate: the plate used is at least the thickness needed.
        const QString needed = calculatedField(p, QStringLiteral("N191_1"), QStringLiteral("tdash"));
        const QString used = calculatedField(p, QStringLiteral("N191_1"), QStringLiteral("t"));
        EXPECT_EQ(used, QStringLiteral("32"));
        EXPECT_LE(needed.section(QLatin1Char('='), 1).section(QLatin1Char('('), 0, 0).trimmed().toDouble(),
                  used.toDouble())
            << needed.toStdString();
        if (r.Type_Han != 3) {
            // The punching perimeter as calculated: four plate sides and the
            // rounded corners at d.
            const double u = r.Shiatsu[2], dd = r.DanmenKeijou(1, 3);
            EXPECT_NEAR(r.O_up, 4 * u + 3.14159265 * dd, 0.06);
            EXPECT_TRUE(d.contains(QStringLiteral("up ＝ 4u ＋ πd ＝%1mm").arg(QString::number(r.O_up, 'f', 1))));
        }
        if (r.Type_Han == 4) {
            // The slab on supports: each anchor bears on its share of the
            // slab, and the ground pressure is Td over that share.
            const double anchors = (r.WakuKeijou(1, 1) + 1) * (r.WakuKeijou(2, 1) + 1);
            EXPECT_NEAR(r.Sekimen, r.WakuKeijou(1, 5) * r.WakuKeijou(2, 5) / anchors, 0.006);
            EXPECT_NEAR(r.q, r.HoseiAnchor / r.Sekimen, 1.0);
            EXPECT_TRUE(d.contains(QStringLiteral("A ＝ ℓ1 × ℓ2 ／ N ＝%1×%2／%3＝%4m²")
                                       .arg(QString::number(r.WakuKeijou(1, 5), 'f', 2),
                                            QString::number(r.WakuKeijou(2, 5), 'f', 2), QString::number(anchors),
                                            QString::number(r.Sekimen, 'f', 2))));
            // q with the operands it is worked from: Td over that share.
            EXPECT_TRUE(d.contains(QStringLiteral("q ＝ Td／ A ＝%1／%2＝%3(kN/m²)≦")
                                       .arg(td, QString::number(r.Sekimen, 'f', 2), QString::number(r.q))))
                << d.mid(d.indexOf(QStringLiteral("接地圧　q")), 60).toStdString();
            EXPECT_EQ(calculatedField(p, QStringLiteral("R131_2"), QStringLiteral("Td_1")),
                      calculatedField(p, QStringLiteral("R131_2"), QStringLiteral("Td")));
            EXPECT_EQ(calculatedField(p, QStringLiteral("R131_2"), QStringLiteral("A_1")),
                      QString::number(r.Sekimen, 'f', 2));
            // Half the anchor force on each beam over its loaded length.
            ASSERT_EQ(r.Type_w, 3);
            EXPECT_NEAR(r.w[1], r.HoseiAnchor / 2 / r.lh, 0.01);
            EXPECT_TRUE(d.contains(QStringLiteral("w1 ＝Td／ 2 ／ lh ＝%1").arg(QString::number(r.w[1], 'f', 2))));
            EXPECT_TRUE(d.contains(QStringLiteral("w2 ＝Td／ 2 ／ lw ＝%1").arg(QString::number(r.w[2], 'f', 2))));
        }
        if (r.Kouzou == 1) {
            // The load share on elastic foundation: 1/β of direction 1 and
            // the arms capped with it.
            const QString invBeta = QString::number(1.0 / r.DanmenKeijou(1, 6), 'f', 2);
            EXPECT_EQ(calculatedField(p, QStringLiteral("NS141_2"), QStringLiteral("1／β")), invBeta);
            EXPECT_EQ(calculatedField(p, QStringLiteral("NS141_2"), QStringLiteral("l1a")), QStringLiteral("0.60"));
            EXPECT_TRUE(d.contains(QStringLiteral("1／β ＝%1m").arg(invBeta))) << invBeta.toStdString();
        }
        EXPECT_TRUE(d.contains(QRegularExpression(QStringLiteral("d ＝\\d+\\(mm\\)　As ＝"))));
        // Where paper keeps a value apart from the next quantity by its box,
        // the document keeps a gap: the shear page's section and force, the
        // unit before the verdict, the elastic beam's section.
        static const QString num = QStringLiteral("-?\\d+(\\.\\d+)?");
        EXPECT_TRUE(d.contains(QRegularExpression(QStringLiteral("b ＝%1　d ＝%1　Smax ＝%1\\n").arg(num))));
        EXPECT_TRUE(d.contains(QRegularExpression(QStringLiteral("τca ＝%1\\(N/mm²\\)　(OK|OUT)\\n").arg(num))));
        if (r.Kouzou == 1)
            EXPECT_TRUE(d.contains(QRegularExpression(QStringLiteral("b ＝%1　h ＝%1　I ＝%1 ?×10").arg(num))));
        EXPECT_TRUE(d.contains(QRegularExpression(QStringLiteral("　Mmax＝%1\\n").arg(QRegularExpression::escape(mmax)))));
        EXPECT_TRUE(host_.opened.isEmpty() || !host_.opened.last().startsWith(QStringLiteral("start error")));
    }
}

// The list: the first sheet without the stress table, then the stresses of
// every tested bar size; the ticked bars' row carries the calculated values.
TEST_F(BlockCalculated, ListOnBothRoutes)
{
    const QRegularExpression mark(QString::fromLatin1(kCalculatedNoMark));
    for (const CalculatedBlockReport& e : kCalculatedBlockReports) {
        SCOPED_TRACE(e.name);
        result::Res1Session session(1);
        ASSERT_TRUE(fullreport::loadCalculatedBlock(e.kind, &session));
        auto& st = mSubHanryoku::state();
        st.DataPath = delivered_ + QStringLiteral("/HanData/");
        session.CopyListRows();
        const typDanmenKekka& bars = st.DanmenKekka[0];
        const QString keep = qEnvironmentVariable("TV_REPORT_DIR");
        const QString p = paper(2, keep.isEmpty() ? QString()
                                                  : host_.folder + QLatin1Char('/') + QLatin1String(e.stem) +
                                                        QStringLiteral("-list.pdf"));
        const QString d = document(2, QLatin1String(e.stem) + QStringLiteral("-list"));
        // No project: the kind and the date alone.
        EXPECT_EQ(savedName_, QString::fromUtf8(e.title).replace(QStringLiteral("報告書"), QStringLiteral("一覧表")) +
                                  QStringLiteral("_20261214.docx"));

        // The full report's first sheet up to the section forces, then the list.
        const QString full = QString::fromUtf8(e.paper);
        const QString sheet = full.left(full.indexOf(QStringLiteral(" F100_4_2")));
        EXPECT_EQ(calculatedPaperPlan(p), sheet + QStringLiteral(" | I_3"));
        EXPECT_EQ(calculatedField(p, QStringLiteral("Title"), QStringLiteral("タイトル")),
                  st.HanInf.Type_Han == 3   ? QStringLiteral("十字ブロック工の設計計算一覧表")
                  : st.HanInf.Type_Han == 4 ? QStringLiteral("連続板の設計計算一覧表")
                                            : QStringLiteral("平板ブロックの設計計算一覧表"));
        int row = 0;
        for (int k = 1; k <= 12 && row == 0; ++k)
            if (calculatedField(p, QStringLiteral("I_3"), QStringLiteral("鉄筋径1_%1").arg(k)) == bars.TekkinName)
                row = k;
        ASSERT_NE(row, 0) << bars.TekkinName.toStdString();
        const QString sigmas = QString::number(bars.Sigmas, 'f', 1);
        EXPECT_EQ(calculatedField(p, QStringLiteral("I_3"), QStringLiteral("本数1_%1").arg(row)),
                  QString::number(bars.TekkinNum));
        EXPECT_EQ(calculatedField(p, QStringLiteral("I_3"), QStringLiteral("σs_%1").arg(row)).toDouble(),
                  sigmas.toDouble());
        EXPECT_EQ(calculatedField(p, QStringLiteral("I_3"), QStringLiteral("判定_%1").arg(row)), QStringLiteral("OK"));

        EXPECT_TRUE(d.contains(QStringLiteral("鉄筋径別の応力度一覧表")));
        EXPECT_TRUE(d.contains(QRegularExpression(QStringLiteral("R\\d+: %1 \\|[^\\n]*\\| %2 \\| %3 \\|")
                                                      .arg(QRegularExpression::escape(sigmas), bars.TekkinName,
                                                           QString::number(bars.TekkinNum)))))
            << sigmas.toStdString();
        EXPECT_FALSE(d.contains(QStringLiteral("１．１　設計方針")));
        EXPECT_FALSE(mark.match(d).hasMatch()) << mark.match(d).captured(0).toStdString();
    }
}

// The bearing page's opening sentence on paper: the material is a field of
// the document only, so the paper sentence reads without it.
TEST_F(BlockCalculated, BearingSentenceOnPaperReadsWhole)
{
    for (const char* stem : {"N171_1", "N171_2", "N171_3", "N171_4"}) {
        QFile f(delivered_ + QStringLiteral("/HanData/form/%1.jfm").arg(QLatin1String(stem)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << stem;
        const QString layout = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(layout.contains(QStringLiteral("アンカー頭部の支圧板直下の支圧応力度を照査する。"))) << stem;
        EXPECT_FALSE(layout.contains(QStringLiteral("支圧板直下の\""))) << stem;
    }
}

// The slab's ground pressure line on paper: q ＝ Td／ A ＝ Td ／ A ＝ q, the
// operands in the fields the page fills with the anchor force and the area.
TEST_F(BlockCalculated, GroundPressureLineOnPaperCarriesItsOperands)
{
    for (const char* stem : {"R131_2", "R131_4"}) {
        QFile f(delivered_ + QStringLiteral("/HanData/form/%1.jfm").arg(QLatin1String(stem)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << stem;
        const QJsonObject layout = QJsonDocument::fromJson(f.readAll()).object()[QStringLiteral("layouts")].toArray()[0].toObject();
        double rowTop = -1;
        for (const QJsonValue& fl : layout[QStringLiteral("fields")].toArray())
            if (fl[QStringLiteral("name")].toString() == QStringLiteral("q"))
                rowTop = fl[QStringLiteral("box")][1].toDouble();
        ASSERT_GE(rowTop, 0) << stem;
        QList<std::pair<double, QString>> row;
        for (const QJsonValue& fl : layout[QStringLiteral("fields")].toArray())
            if (fl[QStringLiteral("box")][1].toDouble() == rowTop)
                row.append({fl[QStringLiteral("box")][0].toDouble(), fl[QStringLiteral("name")].toString()});
        std::sort(row.begin(), row.end());
        QStringList names;
        for (const auto& [x, name] : row)
            names << name;
        EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), "Td名_1 Td_1 A_1 q （tf／m_1 比較1 qa_1 OK1") << stem;
    }
}

} // namespace
} // namespace kovo
