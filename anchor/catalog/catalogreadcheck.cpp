#include "anchor/catalog/catalogreadcheck.h"

#include "anchor/catalog/catalogranges.h"
#include "anchor/catalog/catalogtexts.h"
#include "anchor/catalog/namedb.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorstate.h"
#include "common/text/cp932.h"
#include "common/text/cp932check.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <QDir>

namespace lumo::catalog {

namespace {

const QChar CR = QLatin1Char('\r');

QString columnName(const char* stem, int n)
{
    return n > 0 ? QString::fromLatin1(stem) + QString::number(n) : QString::fromLatin1(stem);
}

// A text refused by its width (or by a character the code page lacks).
std::optional<ReadFault> textFault(const QString& table, const QString& row, TextColumn column, const QString& name,
                                   const QString& text)
{
    const TextField& f = textField(column);
    if (cp932::fieldRefusal(QString(), text, f.maxBytes).isEmpty())
        return std::nullopt;
    return ReadFault{table, row, name + QStringLiteral("（") + QString::fromUtf8(f.caption) + QStringLiteral("）"),
                     text,
                     QStringLiteral("%1 バイトまで（全角は 1 文字 2 バイト）。読み込んだ値は %2 バイト")
                         .arg(f.maxBytes)
                         .arg(cp932::byteLength(text))};
}

std::optional<ReadFault> numberFault(const QString& table, const QString& row, NumberColumn column, int n,
                                     double value)
{
    const NumberField& f = numberField(column);
    if (withinRange(f, value))
        return std::nullopt;
    return ReadFault{table, row,
                     columnName(f.columns, n) + QString::fromLatin1(f.suffix) + QStringLiteral("（") + QString::fromUtf8(f.caption) + QStringLiteral("）"),
                     QString::number(keptValue(f, value), 'f', decimalsOf(f)), rangeText(f)};
}

std::optional<ReadFault> choiceFault(const QString& table, const QString& row, ChoiceColumn column, int n,
                                     const QString& text)
{
    const ChoiceField& f = choiceField(column);
    if (choiceIndex(f, text) >= 0)
        return std::nullopt;
    return ReadFault{table, row,
                     columnName(f.columns, n) + QStringLiteral("（") + QString::fromUtf8(f.caption) + QStringLiteral("）"),
                     QStringLiteral("\"") + text + QStringLiteral("\""), choiceText(f)};
}

} // namespace

namespace {

std::optional<ReadFault> tmstFault(const typTMSTINF& row, bool read, std::optional<int16_t> assembly)
{
    const QString table = QStringLiteral("TMST");
    const QString key = QStringLiteral("MT_CODE=%1, MT_MECODE=%2").arg(row.intCode).arg(row.intMeCode);
    if (auto f = choiceFault(table, key, ChoiceColumn::StandardsJoined, 0, row.strIntFlg))
        return f;
    if (auto f = textFault(table, key, TextColumn::ProductName, QStringLiteral("MT_MENAME"), row.strMeName))
        return f;
    const std::pair<NumberColumn, double> counts[] = {
        {standardCountColumn(row.intMeCode), double(row.intStaNum)},
        {NumberColumn::DisplayNumber, double(row.intMeDispNo)},
    };
    for (const auto& [column, value] : counts)
        if (auto f = numberFault(table, key, column, 0, value))
            return f;
    for (int n = 1; n <= 7; ++n) {
        const typTMSTSTAINF& s = row.usrSTA[size_t(n - 1)];
        if (auto f = textFault(table, key, TextColumn::SteelKindName, columnName("MT_STANAME", n), s.strStaName))
            return f;
        if (auto f = textFault(table, key, TextColumn::SteelKindName, columnName("MT_STATITL", n), s.strStaTitl))
            return f;
        if (auto f = choiceFault(table, key, ChoiceColumn::DrillingType, n, s.strSakuF))
            return f;
    }
    for (int n = 1; n <= 7; ++n) {
        const typTMSTSTAINF& s = row.usrSTA[size_t(n - 1)];
        const std::pair<NumberColumn, double> numbers[] = {
            {NumberColumn::PlateNumber, double(s.intPlateNo)},
            {NumberColumn::NutNumber, double(s.intNutNo)},
            {NumberColumn::StrandTensileLoad, double(s.lngTenLd[0])},
            {NumberColumn::StrandYieldLoad, double(s.lngSurLd[0])},
            {NumberColumn::StrandTensileLoadSI, double(s.lngTenLd[1])},
            {NumberColumn::StrandYieldLoadSI, double(s.lngSurLd[1])},
        };
        for (const auto& [column, value] : numbers)
            if (auto f = numberFault(table, key, column, n, value))
                return f;
        if (read)
            if (auto f = numberFault(table, key, NumberColumn::AnchorageDevice, n, double(s.intTeityakugu)))
                return f;
    }
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 4; ++j)
            if (auto f = textFault(table, key, TextColumn::DrillTypeHeading,
                                   QStringLiteral("MT_TYPNAME%1%2").arg(i).arg(j),
                                   row.strTypName[size_t(i - 1)][size_t(j - 1)]))
                return f;
    if (auto f = textFault(table, key, TextColumn::SourceNote, QStringLiteral("MT_ASS"), row.strAss))
        return f;
    if (read && assembly)
        if (auto f = numberFault(table, key, NumberColumn::Assembly, 0, double(*assembly)))
            return f;
    return std::nullopt;
}

} // namespace

std::optional<ReadFault> tmstReadFault(const typTMSTINF& row)
{
    return tmstFault(row, false, std::nullopt);
}

std::optional<ReadFault> tmstReadFault(const typTMSTINF& row, std::optional<int16_t> assembly)
{
    return tmstFault(row, true, assembly);
}

std::optional<ReadFault> tendonReadFault(const typTENDON& row)
{
    const QString table = QStringLiteral("TENDON");
    const QString key = QStringLiteral("TD_CODE=%1, TD_MECODE=%2, TD_STCODE=%3, TD_NUM=%4")
                            .arg(row.TD_CODE)
                            .arg(row.TD_MECODE)
                            .arg(row.TD_STCODE)
                            .arg(row.TD_NUM);
    if (auto f = textFault(table, key, TextColumn::CallName, QStringLiteral("TD_NAME"), row.TD_NAME))
        return f;
    const std::pair<NumberColumn, double> numbers[] = {
        {NumberColumn::TendonDiameter, double(row.TD_DIAMETER)},
        {NumberColumn::Perimeter, double(row.TD_SYUTYOU)}, {NumberColumn::TensileLoad, double(row.TD_TENLD[0])},
        {NumberColumn::TensileLoadSI, double(row.TD_TENLD[1])}, {NumberColumn::YieldLoad, double(row.TD_SURLD[0])},
        {NumberColumn::YieldLoadSI, double(row.TD_SURLD[1])},
    };
    for (const auto& [column, value] : numbers)
        if (auto f = numberFault(table, key, column, 0, value))
            return f;
    for (int k = 1; k <= 5; ++k)
        if (auto f = numberFault(table, key, NumberColumn::DrillDiameter, k, double(row.TD_SAKU[size_t(k - 1)])))
            return f;
    if (auto f = numberFault(table, key, NumberColumn::ExtraLength, 0, double(row.TD_REMAIN)))
        return f;
    for (int k = 1; k <= 10; ++k) {
        const typTENDONPLATE& p = row.TD_PLATE[size_t(k - 1)];
        const std::pair<NumberColumn, double> plate[] = {
            {NumberColumn::PlateSide, double(p.TD_PLTLEG)}, {NumberColumn::PlateThickness, double(p.TD_PLTTHK)},
            {NumberColumn::PlateHole, double(p.TD_PLTH)}, {NumberColumn::NutDiameter, double(p.TD_NUT)}};
        for (const auto& [column, value] : plate)
            if (auto f = numberFault(table, key, column, k, value))
                return f;
    }
    if (auto f = numberFault(table, key, NumberColumn::BodyCount, 0, double(row.TD_N)))
        return f;
    for (int k = 1; k <= 2; ++k) {
        const typTENDONBODY& b = row.TD_BODY[size_t(k - 1)];
        const std::pair<NumberColumn, double> body[] = {{NumberColumn::SleeveLength, double(b.TD_MAN)},
                                                        {NumberColumn::FixingLength, double(b.TD_FIX)},
                                                        {NumberColumn::RingLength, double(b.TD_RNG)}};
        for (const auto& [column, value] : body)
            if (auto f = numberFault(table, key, column, k, value))
                return f;
    }
    const typTENDONSSL& ssl = row.TD_SSL;
    const std::pair<NumberColumn, double> details[] = {
        {NumberColumn::FixedBondLength, double(ssl.TD_SSL_LSA)},
        {NumberColumn::FittingDiameter, double(ssl.TD_SSL_D2)},
        {NumberColumn::SslLengthL1, double(ssl.TD_SSL_L1)},
        {NumberColumn::FittingBondLength, double(ssl.TD_SSL_L2)},
        {NumberColumn::BodyDiameter, double(ssl.TD_SSL_D3)},
        {NumberColumn::BodyBondLength, double(ssl.TD_SSL_L3)},
        {sheathDiameterColumn(row.TD_CODE, row.TD_MECODE), double(ssl.TD_SSL_ds)},
        {NumberColumn::BearingArea, double(ssl.TD_SSL_F)},
        {NumberColumn::BearingBody, double(ssl.TD_SSL_Shiatutai)},
        {NumberColumn::OpcBodyLengthMid, double(row.TD_OPC[0])},
        {NumberColumn::OpcBodyLengthHigh, double(row.TD_OPC[1])},
        {NumberColumn::PipeInnerDiameter, double(row.TD_RSI.TD_RSI_dt)},
        {NumberColumn::PipeSleeveLength, double(row.TD_RSI.TD_RSI_Mansyon)},
        {NumberColumn::TipLength, double(row.TD_Kusabi_SentanLen)},
    };
    for (const auto& [column, value] : details)
        if (auto f = numberFault(table, key, column, 0, value))
            return f;
    return std::nullopt;
}

std::optional<ReadFault> nameReadFault(const typNAME& row)
{
    const QString table = QStringLiteral("NAME");
    const QString key = QStringLiteral("NM_CODE=%1, NM_MECODE=%2").arg(row.NM_CODE).arg(row.NM_MECODE);
    for (int n = 1; n <= 10; ++n) {
        if (auto f = textFault(table, key, TextColumn::PlateName, columnName("NM_PLATE", n), row.NM_PLATE[size_t(n - 1)]))
            return f;
        if (auto f = textFault(table, key, TextColumn::NutName, columnName("NM_NAT", n), row.NM_NAT[size_t(n - 1)]))
            return f;
    }
    return std::nullopt;
}

QString readFaultMessage(const QString& fileName, const ReadFault& fault)
{
    return QStringLiteral("カタログファイルの以下の項目に保存できる範囲を超える値が設定されています。") + CR
           + QStringLiteral("このファイルは読み込みません（読み込み済みの内容はそのままです）。") + CR + CR
           + QStringLiteral("ファイル名：") + QDir::toNativeSeparators(catalogPath(fileName)) + CR
           + QStringLiteral("テーブル名：") + fault.table + CR + QStringLiteral("行　　　：") + fault.row + CR
           + QStringLiteral("項目名　：") + fault.column + CR + QStringLiteral("値　　　：") + fault.value + CR
           + QStringLiteral("範囲　　：") + fault.limit + basDB_TMST::DeliveredCopyNote(fileName);
}

bool acceptReadRow(const QString& fileName, const std::optional<ReadFault>& fault)
{
    if (!fault)
        return true;
    msg::MsgBox(readFaultMessage(fileName, *fault), msg::vbCritical | msg::vbOKOnly, QStringLiteral("ＤＢエラー"));
    return false;
}

QString writeFaultMessage(const ReadFault& fault)
{
    return QStringLiteral("カタログに保存できる範囲を超える値があるため、保存しません。") + CR + CR
           + QStringLiteral("テーブル名：") + fault.table + CR + QStringLiteral("行　　　：") + fault.row + CR
           + QStringLiteral("項目名　：") + fault.column + CR + QStringLiteral("値　　　：") + fault.value + CR
           + QStringLiteral("範囲　　：") + fault.limit;
}

bool refusedWrite(const std::optional<ReadFault>& fault)
{
    if (!fault)
        return false;
    msg::MsgBox(writeFaultMessage(*fault), msg::vbOKOnly | msg::vbExclamation);
    return true;
}

} // namespace lumo::catalog
