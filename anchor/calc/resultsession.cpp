#include "anchor/calc/resultsession.h"

#include "anchor/calc/designforce.h"
#include "anchor/calc/tendonwalk.h"
#include "anchor/entry/anchorstate.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <algorithm>

namespace lumo {

namespace {

// Closes both readers when the calculation leaves, whichever way.
struct OpenReaders {
    TendonReader* tendons = nullptr;
    TmstReader* tmst = nullptr;
    ~OpenReaders()
    {
        if (tmst)
            tmst->close();
        if (tendons)
            tendons->close();
    }
};

// True when the method row holds a standard at the entry's position.
bool HasStandard(const typTMSTINF& method, int16_t standard)
{
    if (standard < 0 || standard >= static_cast<int16_t>(method.usrSTA.size()))
        return false;
    return !method.usrSTA[static_cast<size_t>(standard)].strStaName.trimmed().isEmpty();
}

} // namespace

ResultSession::ResultSession(bool rememberRows)
    : ownTendons_(std::make_unique<CatalogTendonReader>())
    , ownTmst_(std::make_unique<CatalogTmstReader>())
    , tendons_(ownTendons_.get())
    , tmst_(ownTmst_.get())
{
    if (rememberRows) {
        rememberTendons_ = std::make_unique<RememberingTendonReader>(*ownTendons_);
        rememberTmst_ = std::make_unique<RememberingTmstReader>(*ownTmst_);
        tendons_ = rememberTendons_.get();
        tmst_ = rememberTmst_.get();
    }
}

ResultSession::ResultSession(TendonReader& tendons, TmstReader& tmst)
    : tendons_(&tendons)
    , tmst_(&tmst)
{
}

ResultSession::~ResultSession()
{
    // The remembering readers close the catalogue readers they wrap.
    rememberTendons_.reset();
    rememberTmst_.reset();
}

CalcContext ResultSession::context(const typANCINF& anc) const
{
    AnchorState& ls = state();
    return CalcContext{anc, ls.pintUnit, ls.criteria, ls.calc, *tendons_, *tmst_};
}

void ResultSession::reportError(const QString& number, const QString& text) const
{
    // The automatic design shows no dialogs; its caller sees the result -1.
    if (state().calc.intAutoCalc != 0)
        return;
    msg::MsgBox(QStringLiteral("アンカーの計算中にエラーが発生しました。") + QChar(13) + QStringLiteral("エラー番号：")
                    + number + QChar(13) + QStringLiteral("エラー内容：") + text,
                msg::vbCritical, QStringLiteral("計算エラー"));
}

QString ResultSession::MissingStandardsMessage(const std::vector<MissingStandard>& missing)
{
    QString lines;
    for (const MissingStandard& m : missing) {
        // Which standard the file names (its name and its place in the
        // method's list), what it becomes, and which standards there are to
        // choose from instead.
        QString line = QStringLiteral("　・%1番目のテンドン：%2　規格%3").arg(m.entry + 1).arg(m.method).arg(m.standard + 1);
        if (!m.storedName.trimmed().isEmpty())
            line += QStringLiteral("（") + m.storedName.trimmed() + QStringLiteral("）");
        line += QStringLiteral(" → 該当規格なし");
        line += QChar(10) + QStringLiteral("　　　ファイルに保存されているのは、この工法の%1番目の規格です。").arg(m.standard + 1);
        line += QChar(10)
                + (m.held > 1   ? QStringLiteral("　　　規格データにあるこの工法の規格は規格1～規格%1です。").arg(m.held)
                   : m.held == 1 ? QStringLiteral("　　　規格データにあるこの工法の規格は規格1のみです。")
                                 : QStringLiteral("　　　規格データにこの工法の規格はありません。"));
        lines += (lines.isEmpty() ? QString() : QString(QChar(10))) + line;
    }
    return QStringLiteral("選択されているテンドンで、以下の規格はアンカーの規格データにありません。") + QChar(13)
           + QStringLiteral("これらの計算結果は「該当規格なし」となります。") + QChar(13)
           + QStringLiteral("[アンカー設定]より、テンドンを選択し直してください。") + QChar(13) + QChar(13) + lines;
}

int16_t ResultSession::subCalc(const typANCINF& anc)
{
    return calculate(anc, Mode::Result);
}

int16_t ResultSession::subCalcSTB3D(const typANCINF& anc)
{
    return calculate(anc, Mode::Stb3d);
}

int16_t ResultSession::calculate(const typANCINF& anc, Mode mode)
{
    CalcState& st = state().calc;
    const CalcContext ctx = context(anc);
    const bool result = mode == Mode::Result;

    if (result) {
        st.intResErrorNumber = 0;
        missing_.clear();
    }
    if (hooks_.emptyQuantityRows)
        hooks_.emptyQuantityRows(result);
    basCal::ResetArrays();

    float a;
    float e;
    float p;
    if (anc.bytExtType == 0) {
        a = anc.sngGIncLow;
        e = anc.sngGIncUpp;
        p = anc.sngGIncInt;
    } else {
        a = anc.sngIncLow;
        e = anc.sngIncUpp;
        p = anc.sngIncInt;
    }
    if (result && anc.IsFixTd) {
        e = a;
        p = 1;
    }

    int16_t count = -1;
    try {
        if (basCal::MakeIncList(ctx, a, e, p) > 0) {
            OpenReaders open;
            if (tendons_->open()) {
                open.tendons = tendons_;
                if (tmst_->open()) {
                    open.tmst = tmst_;
                    count = 0;
                }
            }
            if (count == 0) {
                if (result)
                    basCal::ClearSortList();
                typCALINF tmpl;
                const int tendonNum = std::clamp<int>(anc.intTendonNum, 0, kTendonEntries);
                bool failed = false;
                for (int16_t i = 0; i < st.intIncCount && !failed; ++i) {
                    tmpl.intIncNo = i;
                    const int16_t c = basCal::CalcTd(ctx, tmpl);
                    if (c == basCal::kTdUnusable || (!result && c != basCal::kTdUsable))
                        continue;
                    for (int j = 0; j < tendonNum; ++j) {
                        if (result)
                            st.intResErrorNumber = 0;
                        typCALINF rec = tmpl;
                        rec.usrTendon = anc.usrTENDON[static_cast<size_t>(j)];
                        rec.usrDetail = anc.usrTENDONDetail[static_cast<size_t>(j)];
                        basCal::SetCalType(rec);
                        if (basCal::CacheTmstRows(ctx, rec) != 0) {
                            failed = true;
                            break;
                        }
                        const typTENINF& t = rec.usrTendon;
                        if (result)
                            noteMissingStandard(j, rec);
                        const int16_t n = tendons_->select({t.intCode, t.intMeCode, t.intStaNo, 0},
                                                           {t.intCode, t.intMeCode, 9999, 9999});
                        if (n < 0) {
                            failed = true;
                            break;
                        }
                        const int16_t v = n == 0 ? basCal::kNoStandard : basCal::WalkTendons(ctx, 0, rec);
                        if (v == basCal::kAdopted) {
                            rec.intChgCnt = 0;
                            basCal::AddCalRecord(rec);
                            if (result)
                                basCal::AddSortKey(basCal::SortKey(rec, st.intResultCount - 1, false));
                        } else if (v == basCal::kNoStandard) {
                            if (result) {
                                rec.intStdFlag = -1;
                                rec.usrLa.intErr = 1;
                                rec.usrLa.sngLaFin = 0;
                            }
                            basCal::AddCalRecord(rec);
                            if (result)
                                basCal::AddSortKey(basCal::SortKey(rec, st.intResultCount - 1, true));
                        } else {
                            break;
                        }
                    }
                    if (result && c == basCal::kTdLimit) {
                        st.intResErrorNumber = 1;
                        break;
                    }
                }
                if (failed)
                    count = -1;
            }
        }
        if (count >= 0)
            count = st.intResultCount;
        if (count > 0) {
            if (result && hooks_.restoreFreeLength)
                hooks_.restoreFreeLength();
            if (hooks_.fillResultTable)
                hooks_.fillResultTable();
        }
    } catch (const vb::VbError& err) {
        reportError(QString::number(err.number()), err.description());
        count = -1;
    }
    if (count <= 0)
        Tag = QStringLiteral("END");
    return count;
}

void ResultSession::noteMissingStandard(int entry, const typCALINF& rec)
{
    for (const MissingStandard& m : missing_)
        if (m.entry == entry)
            return;
    const typTMSTINF& method = state().calc.usrTmstCache[static_cast<size_t>(rec.intMethRow)];
    if (HasStandard(method, rec.usrTendon.intStaNo))
        return;
    int held = 0;
    for (size_t k = 0; k < method.usrSTA.size(); ++k)
        if (HasStandard(method, static_cast<int16_t>(k)))
            ++held;
    missing_.push_back({entry, method.strMeName, rec.usrTendon.intStaNo, rec.usrTendon.strStaName, held});
}

int16_t ResultSession::StepTendons(const typANCINF& anc, int16_t /*direction*/)
{
    CalcState& st = state().calc;
    const CalcContext ctx = context(anc);
    if (!tendons_->open())
        return 1;
    OpenReaders open;
    open.tendons = tendons_;
    basCal::ClearSortList();
    try {
        for (int16_t a = 0; a < st.intResultCount; ++a) {
            typCALINF& stored = st.usrCalInf[static_cast<size_t>(a)];
            typCALINF copy = stored;
            if (copy.intStdFlag < 0) {
                basCal::AddSortKey(basCal::SortKey(copy, a, true));
                continue;
            }
            if (copy.intStdFlag == 1) {
                basCal::AddSortKey(basCal::SortKey(copy, a, false));
                continue;
            }
            const typTENINF& t = copy.usrTendon;
            const int16_t n = tendons_->select({t.intCode, t.intMeCode, t.intStaNo, copy.intTdNum},
                                               {t.intCode, t.intMeCode, t.intStaNo, 9999});
            if (n < 0)
                break;
            int16_t v = -1;
            if (n == 1) {
                // The current tendon is the largest of its standard.
                if (vb::Val(ctx.methodRow(copy).strIntFlg) == 1) {
                    const int16_t next = tendons_->select(
                        {t.intCode, t.intMeCode, static_cast<int16_t>(t.intStaNo + 1), 0},
                        {t.intCode, t.intMeCode, 9999, 9999});
                    if (next < 0)
                        break;
                    v = basCal::WalkTendons(ctx, 0, copy);
                } else {
                    stored.intStdFlag = 1;
                }
            } else if (n == 0) {
                stored.intStdFlag = 1;
            } else {
                if (basCal::ReadTendonRow(ctx, 0, copy) != 0)
                    break;
                v = basCal::WalkTendons(ctx, 0, copy);
            }
            if (v == basCal::kAdopted) {
                copy.intStdFlag = 0;
                copy.intChgCnt = static_cast<int16_t>(copy.intChgCnt + 1);
                stored = copy;
            } else if (v == basCal::kNoStandard) {
                stored.intStdFlag = 1;
            }
            basCal::AddSortKey(basCal::SortKey(stored, a, stored.intStdFlag < 0));
        }
        if (hooks_.fillResultTable)
            hooks_.fillResultTable();
    } catch (const vb::VbError& err) {
        reportError(QString::number(err.number()), err.description());
    }
    return 0;
}

} // namespace lumo
