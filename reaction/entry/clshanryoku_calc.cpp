// The entry class's result windows of one automatic pattern, and the report
// back-ends the result windows use.

#include "reaction/entry/clshanryoku.h"
#include "reaction/entry/reportbackend.h"
#include "reaction/entry/resultwindows.h"
#include "reaction/frame/framecalc.h"
#include "reaction/frame/hanryokunumeric.h"
#include "reaction/frame/inputcheck.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/section/datacontener.h"
#include "reaction/state/modulestate.h"

namespace kovo {

namespace {

ResultWindows& windows()
{
    static ResultWindows w;
    return w;
}

std::shared_ptr<ReportBackend>& backend()
{
    static std::shared_ptr<ReportBackend> b;
    return b;
}

} // namespace

void setResultWindows(const ResultWindows& w)
{
    ResultWindows& now = windows();
    if (w.Res1)
        now.Res1 = w.Res1;
    if (w.ResSeinou)
        now.ResSeinou = w.ResSeinou;
    if (w.GRRes3)
        now.GRRes3 = w.GRRes3;
    if (w.ResSec)
        now.ResSec = w.ResSec;
}

void clearResultWindows()
{
    windows() = {};
}

const ResultWindows& resultWindows()
{
    return windows();
}

void setReportBackend(std::shared_ptr<ReportBackend> b)
{
    backend() = std::move(b);
}

ReportBackend* reportBackend()
{
    return backend().get();
}

void clsHanryoku::ExecCalcFromAuto(const typHanInf& tempHanData, const QString& tempSelectTekkin,
                                   DataContener& ClsContener, pagino::PaginoData* paginoData)
{
    using mSubHanryoku::state;
    mSubHanryoku::ModuleState& st = state();
    st.HanInf = tempHanData;
    st.SelectTekkinText = tempSelectTekkin;
    st.CurDanmenCommon = ClsContener.DanmenCommon;
    st.CurTekkinRange = ClsContener.TekkinRange;
    st.CurStirrupRange = ClsContener.StirrupRange;
    st.CurSeinouKeisuu = ClsContener.SeinouKeisuu;
    st.CurUragome = ClsContener.Uragome;
    st.Pagino = paginoData;
    // The container's objects are the caller's again once this call ends.
    const auto releaseContainer = [&st] {
        st.CurDanmenCommon = std::make_shared<CDataDanmenCommon>();
        st.CurTekkinRange = std::make_shared<CDataTekkinRange>();
        st.CurStirrupRange = std::make_shared<CDataStirrupRange>();
        st.CurSeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
    };
    // A pattern whose force or settings lack an input the sizing needs is
    // not recomputed: the message names the input and no window opens.
    if (mSubHanryoku::CheckSizedPatternInput(st.HanInf)) {
        releaseContainer();
        return;
    }
    if (!st.ResSeinou)
        st.ResSeinou = std::make_shared<CResSeinou>();
    // Showing a pattern is an interactive calculation: every result is made.
    st.IsAutoCalc = false;
    // The range window sets Td of the project's record: Td' follows it, and
    // so does the GRASP first tensioning load, as the automatic sizing
    // computes it.
    mSubHanryoku::UpdateHoseiAnchor(st.HanInf);
    if (st.HanInf.Type_Han == 5)
        st.HanInf.G_TL = st.HanInf.G_TL_X == 0 ? st.HanInf.HoseiAnchor
                                                : st.HanInf.HoseiAnchor * float(st.HanInf.G_TL_X) / 100.0f;
    hanrec::NameFukitukeZai(st.HanInf);

    // The frame calculation's flag is not used: its results are what the
    // window shows, whatever they say.
    if (st.HanInf.Type_Han >= 0 && st.HanInf.Type_Han <= 4)
        mSubHanryoku::CalcHanryoku(st.HanInf);

    const typHanInf& r = st.HanInf;
    const ResultWindows& w = windows();
    if (r.Type_Han >= 0 && r.Type_Han <= 4) {
        if (r.Type_Han <= 1 && r.WakuCalcType == 0) {
            if (w.ResSeinou)
                w.ResSeinou(0);
        } else if (w.Res1) {
            w.Res1(0);
        }
    } else if (r.Type_Han == 5) {
        mSubHanryoku::SetGraspSelectionFromRecord(true);
        if (w.GRRes3)
            w.GRRes3();
    } else if (r.Type_Han >= 6 && r.Type_Han <= 20) {
        if (w.ResSec)
            w.ResSec();
    }

    releaseContainer();
}

} // namespace kovo
