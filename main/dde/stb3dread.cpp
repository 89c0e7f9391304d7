#include "main/dde/stb3dread.h"

#include "main/dde/ddetransactions.h"
#include "main/glue/condanc.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"

#include "main/anchorcalc/anchorcalcinput.h"

#include "anchor/criteria/limitranges.h"
#include "anchor/entry/clsanchor.h"
#include "common/vb/vbnum.h"
#include "cost/conditions/choicelimits.h"
#include "cost/engine/devocalc.h"
#include "cost/entry/clsfrmout.h"
#include "cost/entry/clsfrmset.h"
#include "cost/entry/filelists.h"
#include "cost/output/diglform.h"
#include "platform/grid/gridlimits.h"
#include "reaction/entry/clshanryoku.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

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

// --- the windows' declarations the fields are held to

QString numberText(double v) { return QString::number(v, 'g', 12); }

QString rangeOf(double minimum, double maximum)
{
    return numberText(minimum) + QStringLiteral("～") + numberText(maximum);
}

// A range with the words that say where it comes from.
struct Declared {
    QString item;
    QString declaration;
    double minimum = 0;
    double maximum = -1; // below minimum: no range (a rule of its own)
    int decimals = -1;   // judged at these decimals (-1: as sent)
    bool zeroIsNone = false;
};

Declared boxOf(anchorcalc::AnchorCalcBox box)
{
    const anchorcalc::AnchorCalcBoxDef& d = anchorcalc::AnchorCalcBoxFormat(box);
    return {d.caption, QStringLiteral("アンカー工計算 ") + QLatin1String(d.objectName), d.minimum, d.maximum};
}

Declared criteriaOf(const QString& item, lumo::criteria::Limit low, lumo::criteria::Limit upp, bool zeroIsNone)
{
    const lumo::criteria::LimitEntry& l = lumo::criteria::limitEntry(low);
    const lumo::criteria::LimitEntry& u = lumo::criteria::limitEntry(upp);
    // The editors' boxes take one decimal; the entries keep them as Singles.
    const auto oneDecimal = [](float v) { return std::round(double(v) * 10) / 10; };
    return {item, QString::fromUtf8(l.item) + QStringLiteral("・") + QString::fromUtf8(u.item),
            oneDecimal(l.minimum), oneDecimal(u.maximum), -1, zeroIsNone};
}

// A cell of the drilling-length window (アンカー長(削孔長)の設定).
Declared digLCellOf(const QString& item, int col)
{
    Declared d{item, QStringLiteral("アンカー長(削孔長)の設定 sprDigL %1 列").arg(col)};
    const grid::GridLimits* t = grid::gridLimitsFor(QStringLiteral("frmDigL"), QStringLiteral("sprDigL"));
    if (const grid::ColumnLimit* c = t ? t->limitOf(col, 1, 1) : nullptr) {
        d.minimum = c->minimum;
        d.maximum = c->maximum;
        d.decimals = c->decimals;
    } else {
        // Without the window's table nothing can be held: nothing is taken.
        d.minimum = 1;
        d.maximum = 0;
        d.declaration += QStringLiteral("（宣言なし）");
    }
    return d;
}

Declared optionOf(const QString& item, const QString& group, int options)
{
    return {item, QStringLiteral("概算工事費設定 ") + group, 0, double(options - 1), 0};
}

// The soil codes the drilling-length window's "拘束部土質" stores (粘性土,
// 砂質土, 軟岩), and 0 before it was first chosen.
bool sslSoilCodeTaken(int16_t code)
{
    if (code == 0)
        return true;
    for (int choice = 0; choice < 3; ++choice)
        if (code == qost::digl::SslSoilCode(71, 1, choice, 0))
            return true;
    return false;
}

// Fields 46 to 55 are drilling lengths 1 to 10.
constexpr int kFirstDrillField = 46;

std::vector<std::pair<int, Declared>> declaredFields()
{
    using anchorcalc::AnchorCalcBox;
    using lumo::criteria::Limit;
    std::vector<std::pair<int, Declared>> f;
    f.push_back({5, {QStringLiteral("アンカー種別"), QStringLiteral("0 仮設・1 以上 永久の種別")}});
    f.push_back({10, {QStringLiteral("アンカー長"), QStringLiteral("0 より大きい長さ（0 は計算しない）")}});
    f.push_back({11, criteriaOf(QStringLiteral("自由長"), Limit::FreeLengthLow, Limit::FreeLengthUpp, true)});
    f.push_back({12, criteriaOf(QStringLiteral("アンカー体長"), Limit::BodyLengthLow, Limit::BodyLengthUpp, false)});
    f.push_back({13, boxOf(AnchorCalcBox::Spacing)});
    f.push_back({14, boxOf(AnchorCalcBox::Td)});
    f.push_back({15, {QStringLiteral("SEEE 定着地盤区分"), QStringLiteral("アンカーライブラリの区分 0・1（外れると計算しない）")}});
    f.push_back({16, {QStringLiteral("OPC N値区分"), QStringLiteral("アンカーライブラリの区分 0・1（外れると計算しない）")}});
    f.push_back({17, {QStringLiteral("拘束部土質"), QStringLiteral("アンカー長(削孔長)の設定 拘束部土質（未選択 0）")}});
    f.push_back({18, {QStringLiteral("SSL 閉塞長"), QStringLiteral("設計の結果（入力する窓はない）：単精度の範囲")}});
    f.push_back({19, optionOf(QStringLiteral("削孔方式"), QStringLiteral("削孔方式"), qost::choicelimits::DigTypeOptions)});
    f.push_back({20, optionOf(QStringLiteral("組立加工方式"), QStringLiteral("組立加工方式"),
                              qost::choicelimits::AssembleTypeOptions)});
    f.push_back({23, digLCellOf(QStringLiteral("反力体厚さ等"), qost::kDigLColThick)});
    for (int k = 0; k < 10; ++k)
        f.push_back({kFirstDrillField + k,
                     digLCellOf(QStringLiteral("削孔長 %1").arg(k + 1), qost::kDigLColSoil1 + k)});
    return f;
}

const Declared& declared(int field)
{
    static const std::vector<std::pair<int, Declared>> all = declaredFields();
    for (const auto& [n, d] : all)
        if (n == field)
            return d;
    throw std::out_of_range("request field without a declaration");
}

// The value, judged at the declaration's decimals, outside the range; the
// refusal naming the field then goes to why.
bool outside(int field, double& value, const QString& sent, QString* why)
{
    const Declared& d = declared(field);
    if (d.maximum < d.minimum && d.decimals < 0)
        return false; // a rule of its own, checked where the field is read
    double v = value;
    if (d.decimals >= 0) {
        const double scale = std::pow(10.0, d.decimals);
        v = std::round(v * scale) / scale;
    }
    const bool none = d.zeroIsNone && v == 0;
    if (none || (v >= d.minimum && v <= d.maximum)) {
        value = v;
        return false;
    }
    if (why) {
        *why = d.maximum < d.minimum
                   ? QStringLiteral("計算依頼のフィールド %1「%2」の値 %3 は、%4 で受け付けられません。")
                         .arg(field)
                         .arg(d.item, sent, d.declaration)
                   : QStringLiteral("計算依頼のフィールド %1「%2」の値 %3 が、入力できる範囲（%4）を外れています。")
                         .arg(field)
                         .arg(d.item, sent, rangeOf(d.minimum, d.maximum));
    }
    return true;
}

QString ruleRefusal(int field, const QString& sent)
{
    const Declared& d = declared(field);
    return QStringLiteral("計算依頼のフィールド %1「%2」の値 %3 は、%4 ではありません。")
        .arg(field)
        .arg(d.item, sent, d.declaration);
}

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

std::vector<RequestField> RequestFields()
{
    std::vector<RequestField> r;
    for (const auto& [n, d] : declaredFields())
        r.push_back({n, d.item, d.declaration,
                     d.maximum < d.minimum ? QString() : rangeOf(d.minimum, d.maximum)});
    return r;
}

ReadStatus ReadRequest(QString text, Request& out, QString* why)
{
    if (NextField(text) != QLatin1String("DataVersion 1.00"))
        return ReadStatus::WrongVersion;
    Request r;
    bool ok = true;
    int unreadable = 0; // the first field that cannot be read
    int current = 0;
    auto need = [&](auto v) {
        if (!v.has_value() && ok)
            unreadable = current;
        ok = ok && v.has_value();
        return v.value_or(typename decltype(v)::value_type{});
    };
    // Each value the window that holds its item would refuse; the first one
    // is named.
    QString refusal;
    QStringList sent(58);
    auto cut = [&](int field) {
        current = field;
        sent[field] = NextField(text);
        return sent[field];
    };
    auto hold = [&](int field, double& value) {
        if (ok && refusal.isEmpty())
            outside(field, value, sent[field], &refusal);
    };
    r.anc.strKozai = cut(2);
    r.anc.strSyubetu = cut(3);
    r.anc.strKikakuYobina = cut(4);
    r.anc.AncType = need(integerOf(cut(5)));
    if (r.anc.AncType < 0 && ok) {
        ok = false;
        unreadable = 5;
    }
    for (int i = 0; i < 4; ++i)
        skipField(text);
    r.anc.AncAllLen = need(realOf(cut(10)));
    r.anc.AncFreeLen = need(realOf(cut(11)));
    r.anc.AncFixLen = need(realOf(cut(12)));
    r.anc.HorzSpace = need(realOf(cut(13)));
    r.anc.AncNeedPower = need(realOf(cut(14)));
    r.anc.SEEEpower = need(integerOf(cut(15)));
    r.anc.OPClenOption = need(integerOf(cut(16)));
    r.anc.SSLtaigeoID = need(integerOf(cut(17)));
    r.anc.SSLheisoku = need(realOf(cut(18)));
    r.bytDigTypeANC = need(byteOf(cut(19)));
    r.bytAssembleType = need(byteOf(cut(20)));
    r.strFileNameT = cut(21);
    r.strFileNameB = cut(22);
    r.thickness = need(realOf(cut(23)));
    for (int i = 0; i < 21; ++i)
        skipField(text);
    for (size_t i = 0; i < r.numbers.size(); ++i) {
        const qsizetype p = text.indexOf(QLatin1Char(','));
        if (p < 0)
            continue;
        const int field = 45 + int(i);
        current = field;
        sent[field] = text.left(p).trimmed();
        const QString value = text.left(p);
        text = text.mid(p + 1);
        // Fields 45, 56 and 57 are not used: whatever they hold has no effect.
        if (i >= 1 && i <= 10)
            r.numbers[i] = need(drillingLengthOf(value));
        else
            r.numbers[i] = leadingNumberOf(value).value_or(0.0);
    }
    // The free length goes to the cost row with the thickness added.
    if (ok && !(std::fabs(r.anc.AncFreeLen + r.thickness) <= double(std::numeric_limits<float>::max()))) {
        ok = false;
        unreadable = 23;
    }
    if (!ok) {
        if (why)
            *why = QStringLiteral("計算依頼のフィールド %1 の値「%2」を数値として読めません。")
                       .arg(unreadable)
                       .arg(sent.value(unreadable));
        return ReadStatus::BadValue;
    }

    // Each value held, in the order of the fields, to the window that holds
    // the same item; the first outside its declaration refuses the request.
    if (refusal.isEmpty() && !(r.anc.AncAllLen > 0))
        refusal = ruleRefusal(10, sent[10]);
    hold(11, r.anc.AncFreeLen);
    hold(12, r.anc.AncFixLen);
    hold(13, r.anc.HorzSpace);
    hold(14, r.anc.AncNeedPower);
    if (refusal.isEmpty() && !sslSoilCodeTaken(r.anc.SSLtaigeoID))
        refusal = ruleRefusal(17, sent[17]);
    double digType = r.bytDigTypeANC;
    double assembleType = r.bytAssembleType;
    hold(19, digType);
    hold(20, assembleType);
    hold(23, r.thickness);
    for (int k = 0; k < 10; ++k)
        hold(kFirstDrillField + k, r.numbers[std::size_t(k + 1)]);
    if (!refusal.isEmpty()) {
        if (why)
            *why = refusal;
        return ReadStatus::OutOfRange;
    }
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
    // A file its editor refuses prices nothing: refused as a request that
    // cannot be calculated, before anything is estimated.
    if (!qost::basF_PBFILE2::CostFilesRefusal(r.strFileNameT, r.strFileNameB).isEmpty()) {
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
