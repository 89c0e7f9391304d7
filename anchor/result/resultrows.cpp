#include "anchor/result/resultrows.h"

#include "anchor/calc/methods.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/result/reporttexts.h"
#include "common/text/basunicode.h"
#include "common/vb/vbdigits.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

namespace lumo {

namespace {

// Catalogue rows of one result. A position that the calculation did not fill
// (a result without any TENDON row) reads as an empty row, so such a result
// still gets its rows with zero catalogue values.
struct ResultSources {
    const typCALINF& rec;
    const typTMSTINF& mat;
    const typTMSTINF& meth;
    const typTMSTSTAINF& sta;
    const typTENDON& ten;
    float incl;
};

template <class T> const T& rowAt(const std::vector<T>& rows, int count, int i)
{
    static const T empty{};
    if (i < 0 || i >= count || i >= static_cast<int>(rows.size()))
        return empty;
    return rows[static_cast<std::size_t>(i)];
}

ResultSources sourcesOf(const CalcState& calc, int recordIndex)
{
    if (recordIndex < 0 || recordIndex >= calc.intResultCount
        || recordIndex >= static_cast<int>(calc.usrCalInf.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("FillResultTable"));
    const typCALINF& rec = calc.usrCalInf[static_cast<std::size_t>(recordIndex)];
    const typTMSTINF& mat = rowAt(calc.usrTmstCache, calc.intTmstCacheCount, rec.intMatRow);
    const typTMSTINF& meth = rowAt(calc.usrTmstCache, calc.intTmstCacheCount, rec.intMethRow);
    static const typTMSTSTAINF noStandard{};
    const int sta = rec.usrTendon.intStaNo;
    const typTMSTSTAINF& standard =
        sta >= 0 && sta < 7 ? meth.usrSTA[static_cast<std::size_t>(sta)] : noStandard;
    const typTENDON& ten = rowAt(calc.usrTendonCache, calc.intTendonCacheCount, rec.intTenRow);
    const float incl = rowAt(calc.sngIncList, calc.intIncCount, rec.intIncNo);
    return {rec, mat, meth, standard, ten, incl};
}

// The patterns of the result rows ("#0.0", "##0.00", ...) differ only in
// their decimals: Format's text and the value it reads back as.
QString fmt(float v, int places)
{
    return vb::FormatDigits(v, places);
}

float rounded(float v, int places)
{
    return static_cast<float>(vb::RoundByDigits(v, places));
}

// The first n CP932 bytes of a text; a text of ASCII characters only is cut
// without converting it.
QString leftBytes(const QString& text, int n)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return basUnicode::AnsiLeftB(text, n);
    return text.left(n);
}

QString rtrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

// The drilling type number of a standard (MT_SAKUF), -1 when it is no number 0-4.
int drillingType(const typTMSTSTAINF& sta)
{
    const QString text = sta.strSakuF.trimmed();
    if (!vb::IsNumeric(text))
        return -1;
    const double k = vb::Val(text);
    if (k < 0 || k > 4 || k != static_cast<int>(k))
        return -1;
    return static_cast<int>(k);
}

template <class A> const auto& entryOr(const A& array, int i, const typename A::value_type& fallback)
{
    if (i < 0 || i >= static_cast<int>(array.size()))
        return fallback;
    return array[static_cast<std::size_t>(i)];
}

void setCell(ResultTable& t, int col, int row, const QString& text, uint32_t color)
{
    ResultCell& c = t.cell(col, row);
    c.text = text;
    c.color = color;
}

uint32_t redIf(bool over)
{
    return over ? kResultRed : kResultBlack;
}

void fillLengthCells(ResultTable& t, int row, const ResultSources& s, float laUpper)
{
    const typCALINF& r = s.rec;
    const int16_t type = r.intCalType;
    // Column 6: tendon bond length lsa.
    if (r.usrLsa.intErr != 0) {
        setCell(t, ResultTable::ColLsa, row, QStringLiteral("計算不能"), kResultRed);
    } else if (!basCal::IsNormalBodyType(type)) {
        setCell(t, ResultTable::ColLsa, row, QStringLiteral("－"), kResultBlack);
    } else if (type == CalType::Qsa) {
        // For QSA lsa holds the product bond length (m); the check is in mm.
        setCell(t, ResultTable::ColLsa, row, fmt(r.usrLsa.sngLen, 2),
                redIf(r.sngReqBondLen > static_cast<float>(r.usrLsa.lngLen)));
    } else {
        setCell(t, ResultTable::ColLsa, row, fmt(r.usrLsa.sngLen, 2),
                redIf(r.usrLsa.sngLen > laUpper));
    }

    // Column 7: anchor body length la.
    if (!basCal::IsNotSslMP(type)) {
        setCell(t, ResultTable::ColLa, row, QStringLiteral("－"), kResultBlack);
    } else if (r.usrLa.intErr != 0) {
        if (type == CalType::SslCe)
            setCell(t, ResultTable::ColLa, row, fmt(r.usrLa.sngLen, 2), kResultRed);
        else
            setCell(t, ResultTable::ColLa, row, QStringLiteral("計算不能"), kResultRed);
    } else if (type == CalType::Kusabi) {
        setCell(t, ResultTable::ColLa, row, fmt(r.usrLa.sngLaRnd, 1), redIf(r.usrLa.sngLaRnd > 3.0f));
    } else {
        setCell(t, ResultTable::ColLa, row, fmt(r.usrLa.sngLen, 2), redIf(r.usrLa.sngLen > laUpper));
    }

    // Column 8: final anchor body length La.
    if (r.usrLa.intErr != 0) {
        setCell(t, ResultTable::ColLaFin, row, QStringLiteral("〃  "), kResultRed);
    } else if (type == CalType::Kusabi) {
        setCell(t, ResultTable::ColLaFin, row, fmt(r.usrLa.sngLaFin, 1), redIf(r.usrLa.sngLaRnd > 3.0f));
    } else {
        setCell(t, ResultTable::ColLaFin, row, fmt(r.usrLa.sngLaFin, 1), redIf(r.usrLa.sngLaFin > laUpper));
    }
}

int16_t kekkaType(const typCALINF& r)
{
    switch (r.intCalType) {
    case CalType::Ktb:
    case CalType::SuperMc:
        return 0;
    default:
        break;
    }
    if (r.usrTendon.intCode == 2)
        return 1;
    switch (r.intCalType) {
    case CalType::SslM:
        return 3;
    case CalType::SslP:
        return 4;
    case CalType::Rsi:
        return 5;
    case CalType::Kusabi:
        return 6;
    case CalType::Qsa:
        return 7;
    case CalType::SslCe:
        return 8;
    default:
        return 2;
    }
}

// A value shown through FormatAlign ("0" or "0.00") and read back, as the
// row stores it: the blanks of the alignment do not change it.
double alignedBack(float v, int places)
{
    return vb::RoundByDigits(v, places);
}

TypKekka kekkaRow(const ResultSources& s, const typANCINF& anc)
{
    const typCALINF& r = s.rec;
    const int16_t type = r.intCalType;
    TypKekka k;
    k.Dansuu = vb::CInt(alignedBack(static_cast<float>(anc.intGPlateNum), 0));
    k.Kankaku = vb::CSng(alignedBack(anc.sngGHInterval, 2));
    k.Anckeikaku = rounded(s.incl, 1);
    k.AncRyoku = rounded(r.usrTd.sngTd, 2);
    k.Syubetu = s.sta.strStaTitl;
    k.Tendon = s.ten.TD_NAME;
    k.Tei_lsa = basCal::IsNormalBodyType(type) ? rounded(r.usrLsa.sngLen, 2) : 0.0f;
    k.Tei_la = basCal::IsNotSslMP(type) ? rounded(r.usrLa.sngLen, 2) : 0.0f;
    k.Kettei_La = rounded(r.usrLa.sngLaFin, 1);
    if (type == CalType::Qsa) {
        k.QSAL2Hantei = r.sngReqBondLen > static_cast<float>(r.usrLsa.lngLen) ? 1 : 0;
        k.sngL2 = r.usrLsa.sngLen;
    }
    k.mikakekei = vb::RoundByDigits(s.ten.TD_SYUTYOU, 1);
    k.strKouzaiSyubetu = rtrim(s.mat.strMeName);
    QString kind = rtrim(s.mat.strMeName) + QLatin1Char('(') + rtrim(s.meth.strMeName) + QLatin1Char(')');
    if (s.meth.intStaNum > 1)
        kind += QLatin1Char(' ') + rtrim(s.sta.strStaName);
    k.strAncSyubetu = leftBytes(kind, 50);
    k.intKekkaType = kekkaType(r);
    k.strKasetuEikyu = basReport::AncRankText(anc.bytTensType);
    k.strKouka = basReport::KoukaText(anc.bytEffClamp, anc.bytEffPul);
    k.sngTd = r.usrTd.sngTd;
    k.strKekkaTendon = r.intStdFlag < 0 ? QStringLiteral("規格なし") : leftBytes(s.ten.TD_NAME, 9);
    k.intTaikataiNum = s.ten.TD_N;
    k.snghr = type == CalType::Kusabi ? r.sngKsbAdd : r.sngAddLen;
    k.sngShiatutai = s.ten.TD_SSL.TD_SSL_Shiatutai;
    k.Tei_lsaDash = rounded(r.sngRsiLdt, 2);
    k.theta = alignedBack(anc.sngGrade, 2);
    return k;
}

typ_Anc quantityRow(const ResultSources& s, const typANCINF& anc, int16_t unit, int n)
{
    const typCALINF& r = s.rec;
    const typTENDON& t = s.ten;
    static const typTENDONPLATE noPlate{};
    static const typTENDONBODY noBody{};
    const typTENDONPLATE& plate = entryOr(t.TD_PLATE, s.sta.intPlateNo, noPlate);
    const typTENDONPLATE& nutPlate = entryOr(t.TD_PLATE, s.sta.intNutNo, noPlate);
    const typTENDONBODY& body = entryOr(t.TD_BODY, anc.bytBindType, noBody);

    typ_Anc q;
    q.Int_Stdd1 = static_cast<int16_t>(t.TD_STCODE + 1);
    q.Int_Stdd2 = static_cast<int16_t>(t.TD_NUM + 1);
    q.Int_StepNumAnc = anc.bytExtType != 0 ? int16_t(1) : anc.intGPlateNum;
    q.Sgl_HorzSpace = anc.sngGHInterval;
    q.TDCODENUM = t.TD_CODE;
    q.TDMECODENUM = t.TD_MECODE;
    q.TDSTCODE = t.TD_STCODE;
    q.Int_DataNum = static_cast<int16_t>(n);
    q.Sgl_FixL = r.usrLa.sngLaFin;
    q.Sgl_FreeLen = r.sngFreeLen > 0 ? r.sngFreeLen : 0.0f;
    q.Byt_PullType = anc.bytTensType < 2 ? anc.bytTensType : uint8_t(1);
    if (unit == 0 || unit == 1)
        q.Sgl_Td[static_cast<std::size_t>(unit)] = r.usrTd.sngTd;
    if (basCal::GetSakukouType(anc) != 0) {
        q.Int_DigFAI = basCal::GetSakukou(anc);
    } else {
        const int k = drillingType(s.sta);
        q.Int_DigFAI = k >= 0 ? t.TD_SAKU[static_cast<std::size_t>(k)] : int16_t(0);
    }
    q.byt_BindType = anc.bytBindType;
    q.Byt_SI = static_cast<uint8_t>(unit);
    q.Sgl_RestL = t.TD_REMAIN;
    q.Sgl_MansL = body.TD_MAN;
    q.sgl_RingL = body.TD_RNG;
    q.intTdPltLeg = plate.TD_PLTLEG;
    q.Sgl_PlateThick = plate.TD_PLTTHK;
    q.sngTdPltH = plate.TD_PLTH;
    q.sgl_Nut = nutPlate.TD_NUT;
    q.Sgl_TeiL = body.TD_FIX;
    q.byt_NType = anc.bytNType;
    q.lng_OPCLen = anc.bytNType <= 1 ? t.TD_OPC[anc.bytNType] : int16_t(0);
    q.byt_Extention = r.bytExtCnt;
    q.sngHeisoku = r.sngAddLen;
    q.sngSSLShiatu = t.TD_SSL.TD_SSL_Shiatutai;
    q.sglInjectionKei = t.TD_RSI.TD_RSI_dt;
    q.sglRSITauR = r.usrDetail.RSI_TauR;
    q.sglRSIMansL = t.TD_RSI.TD_RSI_Mansyon;
    q.TeityakuType = r.usrTendon.TeityakuType;
    q.LiftoffIndex = r.usrTendon.LiftoffIndex;
    q.FixingIndex = r.usrTendon.FixingIndex;
    q.KUSABI_SentanLen = t.TD_Kusabi_SentanLen / 1000.0f;
    q.KUSABI_la = r.sngKsbLa02;
    return q;
}

} // namespace

float LoadBodySpacing(const TypKekka& k)
{
    return basCal::KtbSpacing(k.Kettei_La, k.intTaikataiNum);
}

namespace basCal {

void ResetQuantityRows(ResultRows& rows)
{
    rows.usrAnc.assign(1, typ_Anc{});
}

void FillResultTable(const ResultFillContext& ctx, ResultTable& table, ResultRows& rows)
{
    CalcState& calc = state().calc;
    static const typANCINF noRecord{};
    const typANCINF& anc = ctx.anc ? *ctx.anc : noRecord;
    const int n = calc.intResultCount;

    table.setRedraw(false);
    table.clearTexts();
    table.setMaxRows(n);

    rows.usrKekka.assign(static_cast<std::size_t>(n), TypKekka{});
    rows.usrAnc.assign(static_cast<std::size_t>(n) + 1, typ_Anc{});

    // Display order of the records, fixed once for both passes.
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r)
        order[static_cast<std::size_t>(r - 1)] = GetResultIndex(ctx.sortMode, static_cast<int16_t>(r));

    for (int r = 1; r <= n; ++r) {
        const int idx = order[static_cast<std::size_t>(r - 1)];
        const ResultSources s = sourcesOf(calc, idx);
        typCALINF& rec = calc.usrCalInf[static_cast<std::size_t>(idx)];

        table.cell(ResultTable::ColMark, r).text = QString::number(rec.intSelMark);
        table.cell(ResultTable::ColIncl, r).text = fmt(s.incl, 1);
        if (ctx.unit == 0)
            table.cell(ResultTable::ColTd, r).text = fmt(rec.usrTd.sngTd, 2);
        else if (ctx.unit == 1)
            table.cell(ResultTable::ColTd, r).text = fmt(rec.usrTd.sngTd, 1);
        table.cell(ResultTable::ColTitle, r).text = s.sta.strStaTitl;

        if (rec.intStdFlag < 0) {
            setCell(table, ResultTable::ColTendon, r, QStringLiteral("該当規格なし"), kResultRed);
            table.cell(ResultTable::ColFreeLen, r).locked = true;
        } else {
            ResultCell& name = table.cell(ResultTable::ColTendon, r);
            name.text = s.ten.TD_NAME;
            name.color = rec.intChgCnt != 0 ? kResultBlue : kResultBlack;
            if (rec.intStdFlag == 1)
                name.bold = true;
            else if (rec.intStdFlag == 0)
                name.bold = false;
            fillLengthCells(table, r, s, ctx.laUpper);

            if (ctx.fixedFreeLen > 0)
                rec.sngFreeLen = ctx.fixedFreeLen;
            if (rec.sngFreeLen > 0) {
                table.cell(ResultTable::ColFreeLen, r).text = fmt(rec.sngFreeLen, 2);
                table.cell(ResultTable::ColLength, r).text = fmt(rec.sngFreeLen + rec.usrLa.sngLaFin, 2);
            }
        }
        rows.usrKekka[static_cast<std::size_t>(r - 1)] = kekkaRow(s, anc);
    }

    for (int j = 1; j <= n; ++j) {
        const ResultSources s = sourcesOf(calc, order[static_cast<std::size_t>(j - 1)]);
        typ_Anc& q = rows.usrAnc[static_cast<std::size_t>(j)];
        q = quantityRow(s, anc, ctx.unit, n);
        rows.usrKekka[static_cast<std::size_t>(j - 1)].sakukoukei = q.Int_DigFAI; // "##0" of a whole number
    }

    table.setRedraw(true);
}

} // namespace basCal

namespace basResult {

void CopyKekkaRows(const ResultRows& rows, int count, std::vector<TypKekka>& KekkaData)
{
    if (count <= 0)
        return;
    if (count > static_cast<int>(rows.usrKekka.size()) || count > static_cast<int>(KekkaData.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("MVkekka"));
    std::copy(rows.usrKekka.begin(), rows.usrKekka.begin() + count, KekkaData.begin());
}

void CopyJoyRows(const ResultRows& rows, std::vector<typ_Anc>& YetJoy)
{
    if (rows.usrAnc.size() < 2)
        return;
    const int count = rows.usrAnc[1].Int_DataNum;
    if (count <= 0)
        return;
    if (count >= static_cast<int>(rows.usrAnc.size()) || count >= static_cast<int>(YetJoy.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("Joy"));
    std::copy(rows.usrAnc.begin() + 1, rows.usrAnc.begin() + count + 1, YetJoy.begin() + 1);
}

} // namespace basResult
} // namespace lumo
