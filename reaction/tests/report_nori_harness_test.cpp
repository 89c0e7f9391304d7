// The report harness over every layout and template of the slope-frame
// report's first sheet and lists: names written exist, every authored field
// and mark is written by some case, layouts fit the sheet and no mark is left
// in the documents; both unit systems.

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

// The chosen sections and the candidate rows of both directions, with
// stirrups whose shear note is set, so that every column is written.
void allowableResults(mSubHanryoku::ModuleState& s)
{
    for (int d = 0; d < 2; ++d) {
        typDanmenKekka& k = s.DanmenKekka[size_t(d)];
        k.TekkinName = QStringLiteral("D13");
        k.TekkinNum = 3;
        k.TekkinAs = 3.8f;
        k.TekkinNameDash = QStringLiteral("D10");
        k.TekkinNumDash = 2;
        k.TekkinAsDash = 1.4f;
        k.Sigmas = 1500;
        k.SigmasDash = 500;
        k.Sigmac = 50;
        k.Tauc = 3;
        k.Tauo = 9;
        k.StirrupName = QStringLiteral("D10");
        k.StirrupNum = 2;
        k.StirrupPitch = 150;
        k.JudgeOK = true;
        k.JudgeMark = true;
        for (int r = 1; r <= 4; ++r) {
            const QString bar = QStringLiteral("D%1").arg(10 + 3 * r);
            k.ListText1[r] = bar;
            k.ListText2[r] = bar;
            k.ListText3[r] = QStringLiteral("D10");
            k.ListA[r] = k.ListC[r] = k.ListE[r] = 3;
            k.ListB[r] = k.ListD[r] = k.ListF[r] = 3.8;
            k.ListG[r] = 1500;
            k.ListH[r] = 500;
            k.ListI[r] = 50;
            k.ListJ[r] = 3;
            k.ListK[r] = 9;
            k.ListText4[r] = r == 2 ? QString() : QStringLiteral("D10");
            k.ListPitchText[r] = r == 3 ? QStringLiteral("配置不可") : QStringLiteral("150(200)");
            k.ListFlag1[r] = r == 1;
            k.ListFlag2[r] = r != 4;
        }
    }
}

void limitStateResults(mSubHanryoku::ModuleState& s)
{
    s.CurSeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
    CDataSeinouKeisuu& k = *s.CurSeinouKeisuu;
    k.fck = 18;
    k.Ec = 22;
    k.fyk = 345;
    k.Es = 200;
    k.fwyk = 345;
    k.k1 = 1;
    k.k2 = 1;
    k.Ecsd = 150;
    k.Sigmaa = 120;
    for (int16_t i = 1; i <= 2; ++i) {
        k.GammaKeisuu->setGammaC(i, 1.3f);
        k.GammaKeisuu->setGammaS(i, 1.0f);
        k.GammaKeisuu->setGammaa(i, 1.0f);
        k.GammaKeisuu->setGammaf(i, 1.0f);
        k.GammaKeisuu->setGammai(i, 1.0f);
    }
    for (int16_t i = 1; i <= 5; ++i)
        k.GammaKeisuu->setGammab(i, 1.1f);
    s.ResSeinou = std::make_shared<CResSeinou>();
    s.ResSeinou->Md_Moment = 12.5f;
    s.ResSeinou->Vd_Sendan = 30;
    s.ResSeinou->Md_MageHibi = 8;
    s.ResSeinou->Vd_SendanHibi = 20;
    s.ReportSeinouItem = noritest::candidate(2, 4, 150);
    s.ReportSeinouList = std::make_shared<CResSeinouList>();
    for (int16_t i = 1; i <= 12; ++i)
        s.ReportSeinouList->Add(noritest::candidate(int16_t(1 + i % 5), 3, i == 5 ? 0.0f : 150.0f));
}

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
// candidates; on pages whose cells hold one-column and two-column fields,
// or that fill by the method's options, the set a case does not use. The
// pages test checks those fields case by case.
QStringList leftForCleanUp(const QString& folder)
{
    QStringList out;
    static const QRegularExpression row(QStringLiteral("_\\d+$"));
    for (const char* stem : {"I_1", "I_3", "I_5", "I_7"})
        for (const QString& n : namesOf(folder, QString::fromLatin1(stem)))
            if (row.match(n).hasMatch())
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

struct Shape {
    const char* name;
    int16_t typeHan, kouzou, buntan, danmen, haikin, waku;
};

// Every first-sheet layout and page shape, both design methods.
const Shape kShapes[] = {
    {"supported single one section", 0, 0, 0, 0, 0, 1},
    {"supported single per direction", 1, 0, 0, 1, 0, 1},
    {"supported double one section", 0, 0, 0, 0, 1, 1},
    {"supported double per direction", 0, 0, 0, 1, 1, 1},
    {"supported double per direction, horizontal only", 0, 0, 2, 1, 1, 1},
    {"supported single per direction, vertical only", 0, 0, 1, 1, 0, 1},
    {"elastic single one section", 0, 1, 0, 0, 0, 1},
    {"elastic single per direction", 0, 1, 0, 1, 0, 1},
    {"elastic double one section", 1, 1, 2, 0, 1, 1},
    {"elastic double per direction", 0, 1, 0, 1, 1, 1},
    {"limit states", 0, 0, 0, 0, 0, 0},
    {"limit states, elastic", 1, 1, 0, 0, 0, 0},
};

QList<ReportCase> cases()
{
    QList<ReportCase> out;
    for (const Shape& sh : kShapes) {
        out.append({QString::fromUtf8(sh.name), [sh](mSubHanryoku::ModuleState& s) {
                        typHanInf& h = s.HanInf;
                        h.Type_Han = sh.typeHan;
                        h.Kouzou = sh.kouzou;
                        h.Buntan = sh.buntan;
                        h.Type_Danmen = sh.danmen;
                        h.Type_Haikin = sh.haikin;
                        h.WakuCalcType = sh.waku;
                        h.Chikumei = QStringLiteral("北地区");
                        h.Sokusenmei = QStringLiteral("No.3");
                        h.Bikou = QStringLiteral("試算");
                        h.SekkeiAnchor = 30;
                        // A 2.0 m × 2.5 m frame of 300 × 300 beams.
                        const float shape[2][5] = {{4, 2.0f, 0.5f, 0.5f, 9.0f}, {3, 2.5f, 0.6f, 0.6f, 8.5f}};
                        const float section[2][4] = {{300, 300, 230, 70}, {250, 250, 180, 70}};
                        for (int d = 1; d <= 2; ++d) {
                            for (int i = 1; i <= 5; ++i)
                                h.WakuKeijou(d, i) = shape[d - 1][i - 1];
                            for (int i = 1; i <= 4; ++i)
                                h.DanmenKeijou(d, i) = section[d - 1][i - 1];
                        }
                        h.Jiban = 5;
                        h.HariDan = 2.1f;
                        h.Shiatsu[1] = 18;
                        h.Kyoyou[2] = 6;
                        h.Kyoyou[3] = 0.39f;
                        h.Kyoyou[5] = 1.2f;
                        h.Kyoyou[6] = 180;
                        h.Mmax.items = {10.5f, 10.5f, 8.25f};
                        h.Smax.items = {20, 20, 16};
                        h.As1[1] = 5.2f;
                        h.As1[2] = 4.1f;
                        h.As2[1] = 2.6f;
                        h.As2[2] = 2.0f;
                        allowableResults(s);
                        limitStateResults(s);
                        s.CurStirrupRange = std::make_shared<CDataStirrupRange>();
                        s.CurStirrupRange->IsSelect = true;
                    }});
    }
    return out;
}

void fullReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    mSubHanryoku::state().Report.ReportKind = 1;
    PrnNori::PrintNoriReport(v, route, unit, s);
}

void listReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    mSubHanryoku::state().Report.ReportKind = 2;
    PrnNori::PrintNoriReport(v, route, unit, s);
}

TEST(NoriHarness, FirstSheetAndListsOverEveryLayout)
{
    sectiontest::BarTableScope bars;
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
            }
            if (!keep.isEmpty()) {
                QFile::remove(stem + QStringLiteral(".docx"));
                QFile::rename(saved, stem + QStringLiteral(".docx"));
                std::printf("%s: paper %lld ms (PDF included %lld ms), document %lld ms\n",
                            qPrintable(QFileInfo(stem).fileName()), walkMs, pdfMs, docMs);
            }
        }
    }
    scrivo::setDocumentHost(previous);
    paths::setProgramFolderForTests(QString());
    mSubHanryoku::resetState();
}

} // namespace
} // namespace kovo
