#include "main/dde/stb3dread.h"

#include "main/dde/ddetransactions.h"
#include "main/glue/condanc.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"

#include "anchor/entry/clsanchor.h"
#include "common/vb/vbnum.h"
#include "cost/engine/devocalc.h"
#include "cost/entry/clsfrmout.h"
#include "cost/entry/clsfrmset.h"
#include "cost/entry/filelists.h"
#include "reaction/entry/clshanryoku.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <optional>

namespace tervan::dde::STB3DRead {

namespace {

// VB's Trim: blanks only.
QString trimBlanks(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == QLatin1Char(' '))
        ++a;
    while (b > a && s[b - 1] == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

void skipField(QString& text)
{
    const qsizetype p = text.indexOf(QLatin1Char(','));
    if (p >= 0)
        text = text.mid(p + 1);
}

std::optional<double> numberOf(const QString& field)
{
    if (field.isEmpty() || !vb::IsNumeric(field))
        return std::nullopt;
    try {
        const double v = vb::CDblText(field);
        if (!std::isfinite(v))
            return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

// A real number the anchor and cost libraries can take: they compute the
// lengths, spacing and force in Single, so a value beyond its range cannot
// be converted there.
std::optional<double> realOf(const QString& field)
{
    const std::optional<double> v = numberOf(field);
    if (!v || std::fabs(*v) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return v;
}

std::optional<int16_t> integerOf(const QString& field)
{
    const std::optional<double> v = numberOf(field);
    if (!v)
        return std::nullopt;
    try {
        return vb::CInt(*v);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<uint8_t> byteOf(const QString& field)
{
    const std::optional<double> v = numberOf(field);
    if (!v)
        return std::nullopt;
    try {
        return vb::CByte(*v);
    } catch (...) {
        return std::nullopt;
    }
}

// The leading number of one of the fields 45 to 57 (0 when the field starts
// with none); nothing when it lies beyond the Double range.
std::optional<double> leadingNumberOf(const QString& field)
{
    try {
        return vb::Val(field);
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

// A drilling length (fields 46 to 55): an empty field is no length; any other
// must start with a number (so "inf", "nan" or a word are not taken for no
// length), not below 0 and within the Single range the cost row holds.
std::optional<double> drillingLengthOf(const QString& field)
{
    const QString bare = field.trimmed();
    if (bare.isEmpty())
        return 0.0;
    static const QRegularExpression leadingNumber(QStringLiteral("^[+-]?\\s*(\\d|\\.\\d|&[HhOo])"));
    if (!leadingNumber.match(bare).hasMatch())
        return std::nullopt;
    const std::optional<double> v = leadingNumberOf(bare);
    if (!v || !(*v >= 0 && *v <= double(std::numeric_limits<float>::max())))
        return std::nullopt;
    return v;
}

QString withoutCommas(QString s) { return s.remove(QLatin1Char(',')); }

void adviseRefusal(const Context& ctx)
{
    ctx.frmSet.SetDDEreturnText(QStringLiteral("-1"));
    if (ctx.postAdvise)
        ctx.postAdvise(kItemPriceResult);
}

// A name of the kept list is taken at once; otherwise the list is read
// again from the folder (a file added since) before the name is refused.
bool listedFile(qost::typFileList& list, const QString& name)
{
    if (IsListedFileName(name, list.names))
        return true;
    qost::basF_PBFILE2::BuildFileList(list);
    return IsListedFileName(name, list.names);
}

bool fileNamesListed(const Request& r)
{
    auto& st = qost::state();
    return listedFile(st.tankaFileList, r.strFileNameT) && listedFile(st.bugaFileList, r.strFileNameB);
}

} // namespace

QString NextField(QString& text)
{
    const qsizetype p = text.indexOf(QLatin1Char(','));
    if (p < 0)
        return QString();
    const QString field = trimBlanks(text.left(p));
    text = text.mid(p + 1);
    return field;
}

ReadStatus ReadRequest(QString text, Request& out)
{
    if (NextField(text) != QLatin1String("DataVersion 1.00"))
        return ReadStatus::WrongVersion;
    Request r;
    bool ok = true;
    auto need = [&ok](auto v) {
        ok = ok && v.has_value();
        return v.value_or(typename decltype(v)::value_type{});
    };
    r.anc.strKozai = NextField(text);
    r.anc.strSyubetu = NextField(text);
    r.anc.strKikakuYobina = NextField(text);
    r.anc.AncType = need(integerOf(NextField(text)));
    if (r.anc.AncType < 0)
        ok = false;
    for (int i = 0; i < 4; ++i)
        skipField(text);
    r.anc.AncAllLen = need(realOf(NextField(text)));
    r.anc.AncFreeLen = need(realOf(NextField(text)));
    r.anc.AncFixLen = need(realOf(NextField(text)));
    r.anc.HorzSpace = need(realOf(NextField(text)));
    r.anc.AncNeedPower = need(realOf(NextField(text)));
    r.anc.SEEEpower = need(integerOf(NextField(text)));
    r.anc.OPClenOption = need(integerOf(NextField(text)));
    r.anc.SSLtaigeoID = need(integerOf(NextField(text)));
    r.anc.SSLheisoku = need(realOf(NextField(text)));
    r.bytDigTypeANC = need(byteOf(NextField(text)));
    r.bytAssembleType = need(byteOf(NextField(text)));
    r.strFileNameT = NextField(text);
    r.strFileNameB = NextField(text);
    r.thickness = need(realOf(NextField(text)));
    for (int i = 0; i < 21; ++i)
        skipField(text);
    for (size_t i = 0; i < r.numbers.size(); ++i) {
        const qsizetype p = text.indexOf(QLatin1Char(','));
        if (p < 0)
            continue;
        const QString field = text.left(p);
        text = text.mid(p + 1);
        // Fields 45, 56 and 57 are not used: whatever they hold has no effect.
        if (i >= 1 && i <= 10)
            r.numbers[i] = need(drillingLengthOf(field));
        else
            r.numbers[i] = leadingNumberOf(field).value_or(0.0);
    }
    // The free length goes to the cost row with the thickness added.
    if (!(std::fabs(r.anc.AncFreeLen + r.thickness) <= double(std::numeric_limits<float>::max())))
        ok = false;
    if (!ok)
        return ReadStatus::BadValue;
    out = r;
    return ReadStatus::Ok;
}

bool IsListedFileName(const QString& name, const QStringList& listed)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return listed.contains(name);
}

QString PriceReply(const qost::clsAmountCol& lines, int32_t sumAnc)
{
    QString body;
    const int16_t n = lines.GeneCount(1);
    for (int16_t g = 1; g <= n; ++g) {
        const qost::AmountPtr a = lines.SearchItemDown(1, g, 0, 0);
        if (!a)
            continue; // a general code without a line adds nothing
        body += withoutCommas(a->strName) + QLatin1Char(',');
        body += withoutCommas(a->strKikaku) + QLatin1Char(',');
        body += withoutCommas(a->strTani) + QLatin1Char(',');
        body += vb::CStr(a->sglSuryo) + QLatin1Char(',');
        body += vb::CStr(a->lngTanka) + QLatin1Char(',');
        body += vb::CStr(a->lngKingaku) + QLatin1Char(',');
        body += withoutCommas(a->strBikou) + QLatin1Char(',');
    }
    body.remove(QChar(0));
    if (body.isEmpty())
        body = QStringLiteral("(No Information)");
    return vb::CStr(sumAnc) + QLatin1Char(',') + body + QStringLiteral("[EOF],") + QChar(0);
}

bool CalcRequest(QString& request, qost::clsDevoCalc& estimator, const Context& ctx)
{
    // A request the reader cannot take (no fields, a version it does not
    // know, a number it cannot read) is refused with "-1" like any other
    // refusal, so the client waiting on "PRICE_RESULT" gets its answer.
    Request r;
    if (ReadRequest(request, r) != ReadStatus::Ok) {
        adviseRefusal(ctx);
        return false;
    }
    // The two cost files are opened by name under the cost data folder: only
    // a bare name of the valid-file lists is taken.
    if (!fileNamesListed(r)) {
        adviseRefusal(ctx);
        return false;
    }
    auto& choice = prj::project().gCondChoice;
    choice.bytDigTypeANC = r.bytDigTypeANC;
    choice.bytAssembleType = r.bytAssembleType;
    choice.strFileNameT = r.strFileNameT;
    choice.strFileNameB = r.strFileNameB;
    choice.TeityakuMethod = 1;

    int16_t zai = -1, syubetu = -1, kikaku = -1;
    ctx.anchor.GetAnchorKozaiID(r.anc, zai, syubetu, kikaku);
    if (zai == -1 || kikaku == -1 || r.anc.AncAllLen == 0) {
        adviseRefusal(ctx);
        return false;
    }

    auto& g = glue::state().Gaisan;
    g.gCondComm.bytBroadKind = 0;
    g.gCondComm.bytSI = 1;
    g.gCondComm.bytUnit = 0;
    g.gCondComm.intStepNumAnc = 1;
    g.gCondComm.intStepNumFrame = 0;
    g.gCondComm.intStepNo = 1;

    // A value the libraries cannot convert or total (a free length beyond
    // the Integer range, a sum that overflows) raises a run-time error
    // there: the request is refused as one whose values cannot be read.
    try {
        lumo::typ_Anc anc;
        ctx.anchor.GetUniqueAnchorGaisan(zai, syubetu, kikaku, r.anc, anc);
        qost::typCOND_ANC& row = g.gCondAnc[1];
        bas_Gaisan::SetCondAncSimple(anc, row);
        for (int i = 1; i <= 10; ++i)
            row.usrDigL.sglLength[i] = float(r.numbers[i]);
        row.sglFrameThick = float(r.thickness);
        row.sglFreeL = float(r.anc.AncFreeLen + r.thickness);
        row.usrComm.sglAncNum = 1.0f;
        row.usrComm.bytIsWork = 1;
        row.usrComm.sglHorzSpace = float(r.anc.HorzSpace);
        row.usrComm.sglTd[1] = float(r.anc.AncNeedPower);
        row.intAncTaiGeo = r.anc.SSLtaigeoID;

        g.gDevoResultAnc = estimator.Keisan(choice, g.gCondComm, g.gCondAnc, g.gCondFrame, 1);
    } catch (const vb::VbError&) {
        adviseRefusal(ctx);
        return false;
    }
    return true;
}

void RunPrintRequest(QString& request, const Context& ctx)
{
    qost::clsDevoCalc estimator;
    if (!CalcRequest(request, estimator, ctx))
        return;
    auto& g = glue::state().Gaisan;
    auto& p = prj::project();
    qost::clsFrmOut out;
    bas_Gaisan::gaisanHost().ShowSummary(out, p.gCondChoice, g.gCondComm, g.gCondAnc, g.gCondFrame);

    prj::InitCheckSuuryouData(p);
    ctx.anchor.DataInit_DefaultData(p.gAncInf);
    ctx.anchor.DataInit_DefaultData(p.gDodomeAncInf);
    if (ctx.hanryoku)
        ctx.hanryoku->DataInit(p.gHanInf, p.gHan2Inf);
    ctx.frmSet.DataInit(p.gCondChoice, false);
    bas_Gaisan::ClearCondAncList();
}

} // namespace tervan::dde::STB3DRead
