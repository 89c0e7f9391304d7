#include "anchor/result/resultchoice.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/datakeeper.h"
#include "anchor/entry/entrystate.h"
#include "anchor/result/handover.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

namespace lumo::basResultForm {

namespace {

const QChar CR(13);

// The calculation record a table row shows, or nullptr when the row leads to
// no record (a table that is not the last calculation's).
typCALINF* recordOf(int16_t sortMode, int row)
{
    CalcState& calc = state().calc;
    const int16_t k = basCal::GetResultIndex(sortMode, static_cast<int16_t>(row));
    if (k < 0 || k >= calc.intResultCount || k >= static_cast<int>(calc.usrCalInf.size()))
        return nullptr;
    return &calc.usrCalInf[static_cast<std::size_t>(k)];
}

void selectionError(const QString& line1, const QString& line2)
{
    msg::MsgBox(line1 + CR + line2, msg::vbExclamation, QStringLiteral("選択エラー"));
}

QString freeLenText(float v)
{
    return v > 0 ? vb::Format(v, QStringLiteral("#0.00")) : QString();
}

} // namespace

bool IsMarked(const ResultTable& table, int row)
{
    return table.cell(ResultTable::ColMark, row).text == QStringLiteral("1");
}

int16_t GetMarkedRow(const ResultTable& table, int16_t sortMode)
{
    int found = 0;
    int count = 0;
    for (int r = 1; r <= table.maxRows(); ++r) {
        if (IsMarked(table, r)) {
            ++count;
            found = r;
        }
    }
    if (count == 0)
        return kNoneMarked;
    if (count > 1)
        return kSeveralMarked;
    const typCALINF* rec = recordOf(sortMode, found);
    if (!rec || rec->intStdFlag < 0)
        return kNoStandardMarked;
    return static_cast<int16_t>(found);
}

int16_t GetMarkedRowQuick(const ResultTable& table)
{
    for (int r = 1; r <= table.maxRows(); ++r)
        if (IsMarked(table, r))
            return static_cast<int16_t>(r);
    return 0;
}

void MarkClicked(ResultTable& table, int row)
{
    if (!IsMarked(table, row))
        return;
    for (int r = 1; r <= table.maxRows(); ++r) {
        if (r != row && IsMarked(table, r)) {
            table.cell(ResultTable::ColMark, r).text = QStringLiteral("0");
            return;
        }
    }
}

int16_t SetMarkedRow(ResultTable& table, int16_t row)
{
    // A kept row from a longer table of an earlier calculation marks nothing.
    if (row < 1 || row > table.maxRows())
        return kNoneMarked;
    table.cell(ResultTable::ColMark, row).text = QStringLiteral("1");
    return row;
}

void SaveSelMarks(const ResultTable& table, int16_t sortMode)
{
    for (int r = 1; r <= table.maxRows(); ++r)
        if (typCALINF* rec = recordOf(sortMode, r))
            rec->intSelMark = IsMarked(table, r) ? 1 : 0;
}

ButtonStates ButtonsFor(int16_t markedRow, bool isIjikanri, bool reportOutputReady)
{
    ButtonStates b;
    b.list = reportOutputReady;
    b.report = reportOutputReady && (markedRow > 0 || markedRow == kNoStandardMarked);
    b.follow = markedRow > 0;
    b.ijikanri = b.follow && isIjikanri;
    return b;
}

int16_t CheckSelection(const ResultTable& table, int16_t sortMode, bool withQuestion)
{
    const int16_t r = GetMarkedRow(table, sortMode);
    switch (r) {
    case kNoneMarked:
        selectionError(QStringLiteral("処理対象が選択されていません。"),
                       QStringLiteral("処理対象をひとつ選択してください。"));
        return r;
    case kSeveralMarked:
        selectionError(QStringLiteral("処理対象が複数選択されています。"),
                       QStringLiteral("処理対象はひとつだけ選択してください。"));
        return r;
    case kNoStandardMarked: {
        if (!withQuestion) {
            selectionError(QStringLiteral("選択した規格は処理対象外です。"),
                           QStringLiteral("有効な規格を選択してください。"));
            return r;
        }
        const int answer = msg::MsgBox(QStringLiteral("選択した規格はＯＵＴです。") + CR + QStringLiteral("出力しますか？"),
                                       msg::vbCritical | msg::vbYesNo, QStringLiteral("報告書出力"));
        if (answer != msg::vbYes)
            return r;
        const int16_t row = GetMarkedRowQuick(table);
        state().entry.PosCheckNo = row;
        return row;
    }
    default:
        state().entry.PosCheckNo = r;
        return r;
    }
}

bool FreeLengthChanged(ResultTable& table, int row, int16_t sortMode, const QString& text)
{
    typCALINF* rec = recordOf(sortMode, row);
    if (!rec)
        return false;
    ResultCell& lf = table.cell(ResultTable::ColFreeLen, row);
    ResultCell& length = table.cell(ResultTable::ColLength, row);
    // The cell takes numbers only; anything else reads as no free length.
    const QString trimmed = text.trimmed();
    const float v = vb::IsNumeric(trimmed) ? basAnchor::ValSng(trimmed) : 0.0f;
    if (v != 0) {
        const typM2l& limits = state().criteria.pusrM3;
        QString message;
        if (basAnchor::CheckInputRange(QStringLiteral("アンカー自由長"), v, limits.sngLow, limits.sngUpp, 1,
                                       QStringLiteral("0.0"), message)
            != 0) {
            lf.text = freeLenText(rec->sngFreeLen);
            return false;
        }
    }
    rec->sngFreeLen = v;
    // The row handed on to the cost and quantity roads carries it too.
    std::vector<typ_Anc>& handed = state().results.usrAnc;
    if (row >= 1 && row < static_cast<int>(handed.size()))
        handed[static_cast<std::size_t>(row)].Sgl_FreeLen = v > 0 ? v : 0.0f;
    if (v == 0) {
        lf.text.clear();
        length.text.clear();
        return true;
    }
    lf.text = vb::Format(v, QStringLiteral("#0.00"));
    const QString la = table.cell(ResultTable::ColLaFin, row).text.trimmed();
    // A row whose La could not be calculated shows a ditto mark there: no length.
    length.text = vb::IsNumeric(la) ? vb::Format(static_cast<float>(basAnchor::ValSng(la) + v), QStringLiteral("0.00"))
                                    : QString();
    return true;
}

void FillQuantityConditions(int recordIndex, const typANCINF& anc, typ_Anc& q)
{
    const CalcState& calc = state().calc;
    const HandoverData d = basHandover::HandoverDataOf(recordIndex, anc);
    const typCALINF& rec = calc.usrCalInf[static_cast<std::size_t>(recordIndex)];
    static const typTENDON noRow{};
    const bool hasRow = rec.intTenRow >= 0 && rec.intTenRow < calc.intTendonCacheCount
                        && rec.intTenRow < static_cast<int>(calc.usrTendonCache.size());
    const typTENDON& t = hasRow ? calc.usrTendonCache[static_cast<std::size_t>(rec.intTenRow)] : noRow;

    q.Int_StepNumAnc = 1;
    q.TDCODENUM = t.TD_CODE;
    q.TDMECODENUM = t.TD_MECODE;
    q.TDSTCODE = t.TD_STCODE;
    q.Int_Stdd2 = static_cast<int16_t>(t.TD_NUM + 1);
    q.Sgl_Td[1] = rec.usrTd.sngTd;
    q.Sgl_RestL = t.TD_REMAIN;
    q.Sgl_FixL = rec.usrLa.sngLaFin;
    q.Sgl_FreeLen = rec.sngFreeLen > 0 ? rec.sngFreeLen : 0.0f;
    q.byt_Extention = rec.bytExtCnt;
    q.byt_BindType = anc.bytBindType;
    q.sngHeisoku = rec.sngAddLen;
    if (d.hasSakukou)
        q.Int_DigFAI = d.sakukou;
    q.intTdPltLeg = d.plateLeg;
    q.Sgl_PlateThick = d.plateThick;
}

ResultFormTexts FormTexts(const typANCINF& anc, int16_t unit, bool dodomeSuihei, bool isIjikanri)
{
    ResultFormTexts t;
    const bool si = unit == 1;
    const QString unitText = si ? QStringLiteral("kN") : QStringLiteral("tf");
    const QString pattern = si ? QStringLiteral("###0.0") : QStringLiteral("##0.00");
    const std::size_t u = si ? 1 : 0;

    t.headers = {QStringLiteral("指定"),
                 QStringLiteral("ｱﾝｶｰ傾角") + CR + QStringLiteral("α(°)"),
                 QStringLiteral("設計ｱﾝｶｰ力") + CR + QStringLiteral("Td(") + unitText + QStringLiteral("/本)"),
                 QStringLiteral("ｱﾝｶｰ種別"),
                 QStringLiteral("ﾃﾝﾄﾞﾝ規格") + CR + QStringLiteral("※1"),
                 QStringLiteral("ﾃﾝﾄﾞﾝ拘束長") + CR + QStringLiteral("lsa(m)"),
                 QStringLiteral("ｱﾝｶｰ体長") + CR + QStringLiteral("la(m)"),
                 QStringLiteral("ｱﾝｶｰ体長") + CR + QStringLiteral("La(m)"),
                 QStringLiteral("自由長") + CR + QStringLiteral("Lf(m)※2"),
                 QStringLiteral("ｱﾝｶｰ長") + CR + QStringLiteral("L(m)")};
    t.label3 = {QString(), QStringLiteral("施工段数　　 m ＝　　　　　（段)"),
                QStringLiteral("水平間隔　　 a ＝　　　　　（m)")};

    if (anc.bytExtType == 0) {
        t.caption = QStringLiteral("アンカー工計算結果");
        t.calCaption = QStringLiteral("反力体計算へ");
        t.calWidthTwips = 1800;
        t.label3[0] = QStringLiteral("必要抑止力　Pr ＝　　 　　　(") + unitText + QStringLiteral("/m)");
        t.lblValue[0] = anc.IsFixTd ? QStringLiteral("－  ") : basAnchor::FormatAlign(anc.sngGRest[u], pattern, 4, 2);
        t.lblValue[1] = basAnchor::FormatAlign(static_cast<float>(anc.intGPlateNum), QStringLiteral("0"), 4, 2);
        t.lblValue[2] = basAnchor::FormatAlign(anc.sngGHInterval, QStringLiteral("0.00"), 4, 2);
    } else {
        t.caption = QStringLiteral("土留めアンカー工計算結果");
        t.calCaption = QStringLiteral("鋼製腹起こし工計算へ");
        t.calWidthTwips = 2200;
        const bool perMetre = anc.usrHor[0].bytHorUnit == 0;
        t.label3[0] = QStringLiteral("必要水平力　Po ＝　　 　　　(") + unitText
                      + (perMetre ? QStringLiteral("/m)") : QStringLiteral("/本)"));
        t.lblValue[0] = basAnchor::FormatAlign(anc.usrHor[u].sngHori, pattern, 4, 2);
        t.rowVisible[1] = false;
        if (perMetre || (dodomeSuihei && isIjikanri))
            t.lblValue[2] = basAnchor::FormatAlign(anc.sngHInterval, QStringLiteral("0.00"), 4, 2);
        else
            t.rowVisible[2] = false;
    }
    return t;
}

bool ChooseSortMode(int16_t mode, const std::function<void()>& rebuild)
{
    EntryState& e = state().entry;
    bool changed = false;
    if ((mode == 0 || mode == 1) && e.PosSortKey != mode) {
        e.PosSortKey = mode;
        if (rebuild)
            rebuild();
        changed = true;
    }
    DataKeeperForAncDll().SetChangedAnchorSelection(false);
    return changed;
}

} // namespace lumo::basResultForm
