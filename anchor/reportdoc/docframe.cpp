// The shared values and helpers of the anchor documents.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/result/reporttexts.h"
#include "common/text/basunicode.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

namespace lumo::basReportDoc {

// Holds the state that the chapters of a run share, and the small helpers they call. docState()
// makes one ReportDocState on first use and hands the same one to later callers; WordOut() keeps
// the output object in it. PrepareReportData copies units, names and lengths of one result record
// there, and chapters such as WordGroundFriction and WordKusabiLa read them back, so it has to run
// before them with the same index. The heading counters live there too and run on from chapter to
// chapter.
ReportDocState& docState()
{
    static ReportDocState s;
    return s;
}

scrivo::WordPrintOut& WordOut()
{
    ReportDocState& s = docState();
    if (!s.objWordOut)
        s.objWordOut = std::make_unique<scrivo::WordPrintOut>();
    // Set on each call, not just at creation, so a hook changed between two runs reaches the
    // output object that already exists.
    s.objWordOut->setYieldHook(s.yieldHook);
    return *s.objWordOut;
}

void PrepareReportData(int index)
{
    ReportDocState& s = docState();
    const AnchorState& a = state();
    // A unit system other than 0 or 1 leaves the texts of the previous call in place.
    if (a.pintUnit == 0) {
        s.strUnitName = {QStringLiteral("tf"), QStringLiteral("kgf/cm"), QStringLiteral("kgf")};
        s.strNumFormat = {QStringLiteral("0.00"), QStringLiteral("0.0")};
    } else if (a.pintUnit == 1) {
        s.strUnitName = {QStringLiteral("kN"), QStringLiteral(" N/mm"), QStringLiteral("N")};
        s.strNumFormat = {QStringLiteral("0.0"), QStringLiteral("0.00")};
    }
    const typCALINF& r = basReport::CalcRecord(index);
    const typTMSTINF& method = basReport::MethodRow(r);
    const int sta = r.usrTendon.intStaNo;
    // The number indexes usrSTA below, so it is checked first; the unit texts above are already
    // changed when this raises.
    if (sta < 0 || sta > 6)
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("basReportDoc"));
    const typTMSTSTAINF& entry = method.usrSTA[size_t(sta)];
    QString kind = basReport::MaterialRow(r).strMeName.trimmed() + QStringLiteral("(") + method.strMeName.trimmed() +
                   QStringLiteral(")");
    // The standard is named just where the method has a choice of them: "tendon(method)" for one,
    // "tendon(method) standard" for several.
    if (method.intStaNum > 1)
        kind += QStringLiteral(" ") + entry.strStaName.trimmed();
    s.strTendonKind = basUnicode::AnsiLeftB(kind, 50);
    const typANCINF& anc = a.entry.pusrAnc;
    s.strAncEffect = basReport::KoukaText(anc.bytEffClamp, anc.bytEffPul);
    s.strAncRank = basReport::AncRankText(anc.bytTensType);
    s.intSakuF = vb::CInt(vb::Val(entry.strSakuF));
    s.sngReportLa = a.report.intLaGiven == 1 ? a.report.sngLaGiven : r.usrLa.sngLaFin;
    // lab of the load-body methods, as the report dialog shows it: the
    // result's own (kept in its lsa) unless the dialog derived it from a
    // given La.
    if (a.report.intLaGiven != 1 && (r.intCalType == CalType::Ktb || r.intCalType == CalType::SuperMc))
        state().report.sngLab = r.usrLsa.sngLen;
    s.intStageTableFlag = (a.report.intFreeLenGiven == 1 || r.sngFreeLen > 0) ? 1 : 0;
}

// A level raises its own counter and clears the deeper ones: from 2, 1, 2 a call with level 2
// gives "2．1．3", then level 1 gives "2．2" and level 0 gives "3". Another level changes no counter
// and yields an empty text.
void WordHeadingNo(scrivo::WordPrintOut& out, int16_t writeFlag, int16_t level, const QString& fieldName)
{
    auto& h = docState().intChapterNo;
    const QString dot = QStringLiteral("．");
    QString text;
    switch (level) {
    case 0:
        ++h[0];
        h[1] = h[2] = 0;
        text = QString::number(h[0]);
        break;
    case 1:
        ++h[1];
        h[2] = 0;
        text = QString::number(h[0]) + dot + QString::number(h[1]);
        break;
    case 2:
        ++h[2];
        text = QString::number(h[0]) + dot + QString::number(h[1]) + dot + QString::number(h[2]);
        break;
    default: break;
    }
    // The counters have moved on by now whatever the flag, so a heading that isn't written still
    // uses up its number.
    if (writeFlag == 1)
        out.SetFieldText(QStringLiteral("#") + fieldName + QStringLiteral("#"), text, false);
}

QString SiFieldName(const QString& name, int16_t unitSystem)
{
    return unitSystem == 1 ? name + QStringLiteral("_SI") : name;
}

int16_t WordNewPage(scrivo::WordPrintOut& out, int16_t flag)
{
    if (flag != 1)
        return 0;
    out.NewPage();
    return 1;
}

int16_t WordNewSection(scrivo::WordPrintOut& out, int16_t flag)
{
    if (flag != 1)
        return 0;
    out.NewPage_SectionNextPage();
    return 1;
}

void WordTableBorders(scrivo::WordPrintOut& out, int32_t row, int32_t lineWidth)
{
    out.SetBorderLineOfTable(-3, lineWidth);
    out.SetBorderLineOfRow(row, -1, lineWidth);
}

int16_t ListPageCount(int rows)
{
    if (rows <= 25)
        return 1;
    // The first page takes 25 rows and each further one 45; adding 44 rounds the division up. 26
    // rows give 1 + 45 / 45 = 2 pages, 70 give 1 + 89 / 45 = 2, 71 give 1 + 90 / 45 = 3.
    return static_cast<int16_t>(1 + (rows - 25 + 44) / 45);
}

} // namespace lumo::basReportDoc
