/*
 * Answers whether the window's values are complete enough for the quantity sheets. The checks run
 * from the cost files through the fields to the grid rows, and each stage starts only if the one
 * before it passed. Within the fields, the plug length is tested between two tables of required
 * entries, so the order of tables and entries fixes which message the user sees. Everything is
 * read from the snapshot, apart from the cost files, which the cost library is asked about.
 */
#include "main/quantity/suuryouchecks.h"

#include "main/quantity/checkcontrol.h"

#include "common/vb/vbnum.h"
#include "cost/entry/clsfrmset.h"
#include "platform/msg/messagebox.h"

#include <initializer_list>

namespace tervan::quantity {

namespace {

// The condition is already evaluated when a table is built; the loops only look for the first true
// one. New entries go where their message should rank.
struct Required {
    bool missing;
    const char* item;
};

bool refuseMissing(const QString& item)
{
    CheckControl::ShowNotEnteredMessage(0, item);
    return false;
}

// The plug lengths a method allows: steel kind 1, method 15 by its standard,
// method 16 whatever the standard. The value is compared, not the text.
bool plugLengthAccepted(const SuuryouSnapshot& s)
{
    // Other steel kinds have no plug length rule.
    if (s.CurKouzaiIndex != 1)
        return true;
    struct Rule {
        int16_t method;
        int16_t standard; // -2: any standard
        std::initializer_list<double> allowed;
        const char* message;
    };
    // Static storage also keeps the arrays behind the initializer lists alive as long as the
    // table.
    static const Rule rules[] = {
        {15, 0, {1.0, 1.5}, "芯抜き閉塞長の入力範囲は 1.0 、1.5 (m) のいずれかを入力して下さい。"},
        {15, 1, {1.0, 1.5, 2.0}, "芯抜き閉塞長の入力範囲は 1.0 、1.5 、2.0 (m) のいずれかを入力して下さい。"},
        {16, -2, {1.5, 2.0}, "芯抜き閉塞長は 1.5 、2.0 (m) のいずれかを入力して下さい。"},
    };
    for (const Rule& r : rules) {
        // The first rule that fits decides. Method 15 with standard 2 fits none, so the function
        // ends in true.
        if (r.method != s.CurKouhouIndex || (r.standard != -2 && r.standard != s.CurKikakuIndex))
            continue;
        const double value = CheckControl::TextToDouble(s.imNHeisokutyou);
        for (double a : r.allowed) {
            // 1.0, 1.5 and 2.0 are exact in binary, so the comparison needs no tolerance.
            if (value == a)
                return true;
        }
        msg::MsgBox(QString::fromUtf8(r.message), msg::vbInformation);
        return false;
    }
    return true;
}

bool checkFields(const SuuryouSnapshot& s)
{
    const bool plate = IsPlateEnabled(s);
    const Required before[] = {
        {s.CmbYobina < 0, "アンカー材料"},
        {s.imNTd.isEmpty(), "設計荷重"},
        {s.imNYotyou.isEmpty(), "緊張余長"},
        {s.imNLa.isEmpty(), "アンカー体長"},
        {s.imNSakukoukei.isEmpty(), "削孔径"},
        {plate && s.imNPlateH.isEmpty(), "プレート幅"},
        {plate && s.imNPlateThick.isEmpty(), "プレート厚さ"},
        {s.CmbSakukouType < 0, "削孔方式"},
        {s.CmbKumitate < 0, "組立加工"},
        {s.CmbTeityaku < 0, "定着方式"},
        {s.imNLoss.isEmpty(), "ロス率"},
        {s.ChkIsetu && s.imNIsetu.isEmpty(), "ボーリングマシン移設"},
        {s.ChkAshiba && s.imNAshiba.isEmpty(), "足場工"},
        {s.IsSSLFrame && s.imNExtenshion.isEmpty(), "エキステンションキット"},
        {s.IsSSLMPFrame && s.imNHeisokutyou.isEmpty(), "芯抜き閉塞長"},
    };
    for (const Required& r : before) {
        if (r.missing)
            return refuseMissing(QString::fromUtf8(r.item));
    }
    // Comes after the first table, so an empty plug length in the SSLMP frame is reported as not
    // entered rather than as out of range.
    if (!plugLengthAccepted(s))
        return false;
    const Required after[] = {
        {s.IsKTBFrame && s.CmbHanryokuType < 0, "反力体種別"},
        {s.IsKusabiFrame && s.imNKusabiKousokugu.isEmpty(), "アンカー体拘束具長"},
    };
    for (const Required& r : after) {
        if (r.missing)
            return refuseMissing(QString::fromUtf8(r.item));
    }
    return true;
}

// A grid without rows passes, since the loop has nothing to refuse.
bool checkRows(const SuuryouSnapshot& s)
{
    for (const SuuryouGridRow& row : s.rows) {
        const Required cells[] = {
            {row.cell(GridColName).isEmpty(), "アンカー長情報（アンカータイプ呼び名）"},
            {row.cell(GridColCount).isEmpty(), "アンカー長情報（アンカー本数）"},
            {row.cell(GridColThick).isEmpty(), "アンカー長情報（反力体等の厚さ）"},
            {row.cell(GridColDrill).isEmpty(), "アンカー長情報（削孔長）"},
        };
        for (const Required& r : cells) {
            if (r.missing)
                return refuseMissing(QString::fromUtf8(r.item));
        }
        const QString& free = row.cell(GridColFree);
        // An empty free length is accepted, and so is 0; only a value below 0 is refused.
        if (!free.isEmpty() && vb::Val(free) < 0) {
            msg::MsgBox(MsgFreeLengthNegative, msg::vbInformation);
            return false;
        }
    }
    return true;
}

} // namespace

bool CostFilesPresent(qost::clsFrmSet& frmSet, const qost::typCOND_CHOICE& choice)
{
    // Must come first: the two questions below are given no file names of their own.
    frmSet.SetCondChoice(choice);
    // Both files are asked about; one message covers either or both missing.
    const bool prices = frmSet.MTFileListExist() != 0;
    const bool rates = frmSet.BugaFileListExist() != 0;
    return prices && rates;
}

bool CheckSuuryouData(const SuuryouSnapshot& s, bool costFilesPresent)
{
    if (!costFilesPresent) {
        msg::MsgBox(MsgCostFilesMissing, msg::vbInformation);
        return false;
    }
    return checkFields(s) && checkRows(s);
}

bool CheckSuuryouData(const SuuryouSnapshot& s, qost::clsFrmSet& frmSet, const qost::typCOND_CHOICE& choice)
{
    return CheckSuuryouData(s, CostFilesPresent(frmSet, choice));
}

} // namespace tervan::quantity
