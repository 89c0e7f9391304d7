/*
 * Passes one calculation result on to the follow-up calculation chosen by bytExtType, the reaction
 * body (0) or the waling (1). RunHandover drives it: an optional check may refuse, HandoverDataOf
 * gathers the values into one struct, and a dialog callback confirms. ShowConditions turns that
 * struct into display texts, while ConfirmHandover writes it to a temporary file and copies part
 * of it into the pagino fields. Return codes differ by level: WriteHandover gives 0 on success,
 * ConfirmHandover and the dialog callback give -1.
 */
#include "anchor/result/handover.h"

#include "anchor/calc/detailrules.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/entrystate.h"
#include "common/io/atomicfile.h"
#include "common/io/seqfile.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

namespace lumo::basHandover {

namespace {

const QChar CR(13);

// Looks up a cache row without failing. The index must lie below both the stated count and the
// real vector size; otherwise a shared default row is returned, so callers read default values
// instead of handling an error.
template <class T> const T& rowAt(const std::vector<T>& rows, int count, int i)
{
    static const T empty{};
    if (i < 0 || i >= count || i >= static_cast<int>(rows.size()))
        return empty;
    return rows[static_cast<std::size_t>(i)];
}

// The drilling type number of a standard (MT_SAKUF), -1 when it is no number 0-4.
int drillingType(const QString& sakuF)
{
    const QString text = sakuF.trimmed();
    if (!vb::IsNumeric(text))
        return -1;
    const double k = vb::Val(text);
    // The range test runs before the cast, so a huge number never reaches the conversion to int.
    // "3" gives 3, while "2.5" and "7" give -1.
    if (k < 0 || k > 4 || k != static_cast<int>(k))
        return -1;
    return static_cast<int>(k);
}

QString aligned(float v, const char* pattern, int decWidth = 2)
{
    return basAnchor::FormatAlign(v, QString::fromLatin1(pattern), 4, decWidth);
}

} // namespace

// Collects the values from the input set, the result record and the cached table rows. A bad
// record index raises an error, whereas a missing material, method or tendon row yields defaults.
HandoverData HandoverDataOf(int recordIndex, const typANCINF& anc)
{
    const CalcState& calc = state().calc;
    if (recordIndex < 0 || recordIndex >= calc.intResultCount)
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("HandoverDataOf"));
    const typCALINF& rec = calc.usrCalInf[static_cast<std::size_t>(recordIndex)];
    const typTMSTINF& mat = rowAt(calc.usrTmstCache, calc.intTmstCacheCount, rec.intMatRow);
    const typTMSTINF& meth = rowAt(calc.usrTmstCache, calc.intTmstCacheCount, rec.intMethRow);
    const typTENDON& ten = rowAt(calc.usrTendonCache, calc.intTendonCacheCount, rec.intTenRow);
    static const typTMSTSTAINF noStandard{};
    const int sta = rec.usrTendon.intStaNo;
    // A standard number outside 0 to 6 selects an empty standard instead of reading past usrSTA.
    const typTMSTSTAINF& standard = sta >= 0 && sta < 7 ? meth.usrSTA[static_cast<std::size_t>(sta)] : noStandard;

    HandoverData d;
    d.bytExtType = anc.bytExtType;
    d.intGPlateNum = anc.intGPlateNum;
    d.sngGHInterval = anc.sngGHInterval;
    d.bytHorUnit = anc.usrHor[0].bytHorUnit;
    d.sngHInterval = anc.sngHInterval;
    d.incl = rowAt(calc.sngIncList, calc.intIncCount, rec.intIncNo);
    d.td = rec.usrTd.sngTd;
    // Without a valid plate number the three plate values keep the initial state of HandoverData.
    if (standard.intPlateNo >= 0 && standard.intPlateNo < 10) {
        const typTENDONPLATE& p = ten.TD_PLATE[static_cast<std::size_t>(standard.intPlateNo)];
        d.plateLeg = p.TD_PLTLEG;
        d.plateThick = p.TD_PLTTHK;
        d.plateHole = p.TD_PLTH;
    }
    // The nut has its own number into the same plate table, so its diameter may come from a
    // different row than the plate.
    if (standard.intNutNo >= 0 && standard.intNutNo < 10)
        d.nutDiameter = ten.TD_PLATE[static_cast<std::size_t>(standard.intNutNo)].TD_NUT;
    d.tendonName = ten.TD_NAME;
    d.materialName = mat.strMeName;
    // The input set's own diameter takes precedence over the tendon table. When neither supplies
    // one, hasSakukou is false and sakukou must not be relied on.
    if (basCal::GetSakukouType(anc) != 0) {
        d.hasSakukou = true;
        d.sakukou = basCal::GetSakukou(anc);
    } else {
        const int k = drillingType(standard.strSakuF);
        d.hasSakukou = k >= 0;
        if (d.hasSakukou)
            d.sakukou = ten.TD_SAKU[static_cast<std::size_t>(k)];
    }
    d.calType = rec.intCalType;
    return d;
}

// Builds the texts of the confirmation dialog; the lblData index fixes the row of each value. With
// a unit other than 0 or 1 the Td text is not set.
OppCalConditions ShowConditions(const HandoverData& d, int16_t unit)
{
    OppCalConditions c;
    if (unit == 0) {
        c.lblData[0] = aligned(d.td, "0.00", 2);
        c.tdUnit = QStringLiteral("(tf/本)");
    } else if (unit == 1) {
        c.lblData[0] = aligned(d.td, "0.0", 1);
        c.tdUnit = QStringLiteral("(kN/本)");
    }
    if (d.bytExtType == 0) {
        c.caption = QStringLiteral("反力体計算へ代入");
        c.explanation = QStringLiteral("以下の条件で反力体計算をおこないます。");
        c.lblData[1] = aligned(static_cast<float>(d.intGPlateNum), "0");
        c.lblData[2] = aligned(d.sngGHInterval, "0.00");
        c.symbols = {QStringLiteral("u  ＝"), QStringLiteral("t  ＝"), QStringLiteral("C  ＝"),
                     QStringLiteral("D2 ＝")};
    } else if (d.bytExtType == 1) {
        c.caption = QStringLiteral("腹起こし工計算へ代入");
        c.explanation = QStringLiteral("以下の条件で腹起こし工計算をおこないます。");
        c.stageRowVisible = false;
        // A non-zero bytHorUnit hides the spacing row; the file then carries 1 in place of the
        // spacing.
        if (d.bytHorUnit != 0)
            c.spacingRowVisible = false;
        else
            c.lblData[2] = aligned(d.sngHInterval, "0.00");
        c.symbols = {QStringLiteral("u  ＝"), QStringLiteral("t2 ＝"), QStringLiteral("d  ＝"),
                     QStringLiteral("Dr ＝")};
    }
    c.lblData[3] = aligned(d.incl, "0.0");
    c.lblData[4] = d.tendonName;
    c.lblData[5] = aligned(static_cast<float>(d.plateLeg), "0");
    c.lblData[6] = aligned(static_cast<float>(d.plateThick), "0");
    c.lblData[7] = aligned(d.plateHole, "0");
    c.lblData[8] = aligned(d.nutDiameter, "0");
    return c;
}

// The lines have no labels, so their order is the format. Two leading lines depend on bytExtType
// and six common ones follow. Type 1 starts with a fixed 1 where type 0 has the plate count; with
// bytHorUnit set, the file begins 1, 1. Thickness comes before leg length here, the reverse of the
// dialog.
QByteArray HandoverFileBytes(const HandoverData& d)
{
    vbio::SeqWriter w;
    if (d.bytExtType == 0) {
        w.writeLine(d.intGPlateNum);
        w.writeLine(d.sngGHInterval);
    } else if (d.bytExtType == 1) {
        w.writeLine(int16_t(1));
        if (d.bytHorUnit == 0)
            w.writeLine(d.sngHInterval);
        else
            w.writeLine(int16_t(1));
    }
    w.writeLine(d.incl);
    w.writeLine(d.td);
    w.writeLine(d.plateThick);
    w.writeLine(d.plateLeg);
    w.writeLine(d.plateHole);
    w.writeLine(d.nutDiameter);
    return w.bytes();
}

QString HandoverFilePath(const QString& mainExePath)
{
    // Nothing is inserted between path and name, so the path must end in its separator, or the
    // last folder name becomes part of the file name.
    return mainExePath + QStringLiteral("~AncMRes.tmp");
}

uint8_t WriteHandover(const QString& mainExePath, const HandoverData& d, PaginoData* pagino,
                      QString* errorText)
{
    const bool written = vbio::writeFileAtomically(HandoverFilePath(mainExePath), HandoverFileBytes(d),
                                                   errorText);
    // The pagino fields are filled even when the file could not be written. SakukouText keeps its
    // previous content if no drilling diameter is known, while KoubaiText is emptied.
    if (pagino) {
        pagino->KouzaiText = d.materialName;
        pagino->TendonText = d.tendonName;
        pagino->KeikakuText = vb::CStr(d.incl);
        if (d.hasSakukou)
            pagino->SakukouText = vb::CStr(static_cast<int32_t>(d.sakukou));
        pagino->AncRyokuText = vb::CStr(d.td);
        pagino->KoubaiText = QString();
    }
    return written ? 0 : 1;
}

QString HandoverFailedMessage(const QString& path, const QString& errorText)
{
    QString text = QStringLiteral("受け渡しファイルを書き込めませんでした。") + CR + path;
    if (!errorText.isEmpty())
        text += CR + errorText;
    return text;
}

int16_t ConfirmHandover(const QString& mainExePath, const HandoverData& d, PaginoData* pagino)
{
    QString errorText;
    // Turns the 0 for success into the -1 RunHandover expects; a failure is shown to the user and
    // returns 0, which counts as not confirmed.
    if (WriteHandover(mainExePath, d, pagino, &errorText) == 0)
        return -1;
    msg::MsgBox(HandoverFailedMessage(HandoverFilePath(mainExePath), errorText), msg::vbCritical);
    return 0;
}

namespace {
std::function<bool()>& handoverCheck()
{
    // A function-local static is created on first use, so the check can be set from other static
    // initialisers as well.
    static std::function<bool()> check;
    return check;
}
} // namespace

void SetHandoverCheck(std::function<bool()> check) { handoverCheck() = std::move(check); }

// Returns true only after the dialog confirmed. The dialog must hold a callable, since it is
// invoked untested.
bool RunHandover(int recordIndex, const std::function<int16_t(const HandoverData&)>& dialog)
{
    EntryState& e = state().entry;
    // Cleared first, so that a refusal or a cancelled dialog leaves the flag at 0 and AncPlateType
    // untouched.
    e.OppCalClose_Flag = 0;
    // An empty std::function throws when called, so it is tested first; with no check set the
    // handover goes ahead.
    if (handoverCheck() && !handoverCheck()())
        return false;
    const HandoverData d = HandoverDataOf(recordIndex, e.pusrAnc);
    if (dialog(d) != -1)
        return false;
    e.OppCalClose_Flag = 1;
    e.AncPlateType = basCal::GetPlateKind(d.calType);
    return true;
}

// Has the signature of the dialog callback, so it can be given to RunHandover to write the file
// without asking.
int16_t ConfirmWithoutDialog(const HandoverData& d)
{
    return ConfirmHandover(state().MainEXEPath, d, state().entry.pagino);
}

} // namespace lumo::basHandover
