/*
 * Supplies a small report and the data it prints, so that the report machinery can be tested
 * without a real chapter. prepareFormFolder copies the layouts, pictures and templates into the
 * data folder, loadSampleState fills the module state that the report values are taken from, and
 * PrintSampleReport writes these values into a script. SampleDriverScope registers that walk as
 * the driver for as long as the scope object lives.
 */
#include "reportsample_support.h"

#include "reaction/state/modulestate.h"

#include <QDir>
#include <QFile>

namespace kovo::reportsample {

void PrintSampleReport(const ReportValues& v, Route route, int16_t unitSystem, ReportScript& s)
{
    (void)unitSystem;
    const int k = v.slot();
    s.place(QStringLiteral("RptTest.jfm"));
    s.text(QStringLiteral("タイトル"), v.strHan_Title);
    s.valueUnit(QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.0"), QStringLiteral("##0.00"),
                DocMode::Both);
    s.unitLabel(QStringLiteral("（tf／m）"));
    s.text(QStringLiteral("x"), v.strChikumei, DocMode::All);
    s.scriptL(QStringLiteral("L"));
    s.value(QStringLiteral("Lv"), v.dblL1, QStringLiteral("0.00"));
    // On paper the picture and the note go to layout 2 on a new page; in the document they stay in
    // the template already open, where the note is a text box.
    if (route == Route::Paper) {
        s.endPage();
        s.place(QStringLiteral("RptTest.jfm"), QStringLiteral("2"), true, 3800);
    }
    s.picture(QStringLiteral("図"), QStringLiteral("Form\\RptFig.emf"), 40, 60);
    const QString note = QStringLiteral("測線 ") + v.strSokusenmei;
    if (route == Route::Paper)
        s.text(QStringLiteral("注"), note);
    else
        s.textBox(QStringLiteral("#注#"), note);
    s.endPage(true);
    s.newSheet();

    // Raised before it is printed, so the heading shows the number of the section that starts
    // here.
    ++s.ReportSectionNo;
    s.place(QStringLiteral("RptTest2"));
    s.text(QStringLiteral("節"), QString::number(s.ReportSectionNo) + QStringLiteral("．"));
    // Takes the moment of the active slot. The sample has Buntan 0 and so slot 0, where 12.345
    // prints as 12.3 in SI.
    s.valueUnit(QStringLiteral("Mmax"), v.dblMmax[size_t(k)], QStringLiteral("##0.00"), QStringLiteral("##0.0"));
    s.unitLabel(QStringLiteral("tf・m"));
    s.endPage();
}

bool prepareFormFolder(const QString& dataPath, const QString& layoutsFolder, const QString& templatesFolder)
{
    const QString form = QDir(dataPath).filePath(QStringLiteral("form"));
    if (!QDir().mkpath(form))
        return false;
    bool ok = true;
    const auto copy = [&](const QString& folder, const QStringList& filters) {
        const QDir dir(folder);
        for (const QString& f : dir.entryList(filters, QDir::Files)) {
            const QString to = QDir(form).filePath(f);
            // QFile::copy does not overwrite, so a file left from an earlier run has to go first.
            QFile::remove(to);
            // The copy stands before "&& ok" so that it still runs after an earlier failure; the
            // other way round the remaining files would be skipped.
            ok = QFile::copy(dir.filePath(f), to) && ok;
        }
    };
    copy(layoutsFolder, {QStringLiteral("*.jfm"), QStringLiteral("*.svg")});
    copy(templatesFolder, {QStringLiteral("*.docx")});
    return ok;
}

void loadSampleState(const QString& dataPath, int16_t si)
{
    mSubHanryoku::resetState();
    auto& st = mSubHanryoku::state();
    st.DataPath = dataPath.endsWith(QLatin1Char('/')) ? dataPath : dataPath + QLatin1Char('/');
    st.SIunit = si;
    typHanInf& r = st.HanInf;
    r.Type_Han = 0;
    r.Han_Title = QStringLiteral("法枠試験");
    r.Chikumei = QStringLiteral("北地区");
    r.Sokusenmei = QStringLiteral("No.3");
    r.SekkeiAnchor = 300;
    r.Buntan = 0;
    r.WakuKeijou(1, 2) = 2.5f;
    r.Mmax[0] = 12.345f;
    r.Mmax[1] = 10.0f;
    r.Mmax[2] = 8.0f;
}

// Remembers the driver found at construction, so nested scopes unwind correctly when they end in
// reverse order.
SampleDriverScope::SampleDriverScope() : previous_(reportDriver(ReportFamily::Nori))
{
    registerReportDriver(ReportFamily::Nori, &PrintSampleReport);
}

SampleDriverScope::~SampleDriverScope()
{
    registerReportDriver(ReportFamily::Nori, previous_);
}

} // namespace kovo::reportsample
