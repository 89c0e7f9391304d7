// The interactive calculation of one reaction structure: the entry class
// fills the library's state and shows the calculation dialog of the kind.

#include "reaction/entry/calcwindow.h"
#include "reaction/entry/clshanryoku.h"
#include "reaction/frame/hanryokunumeric.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/section/datacontener.h"
#include "reaction/state/modulestate.h"

namespace kovo {

namespace {

CalcWindow& calcWindow()
{
    static CalcWindow w;
    return w;
}

template <class T>
std::shared_ptr<T> objectOf(std::shared_ptr<T>& member)
{
    if (!member)
        member = std::make_shared<T>();
    return member;
}

} // namespace

CalcWindow setCalcWindow(CalcWindow window)
{
    CalcWindow before = std::move(calcWindow());
    calcWindow() = std::move(window);
    return before;
}

void ShowCalcWindow(int16_t typeHan)
{
    if (calcWindow())
        calcWindow()(typeHan);
}

typHanInf clsHanryoku::ExecCalc(const typHanInf& tempHanData, typHan2Inf& tempHanData2, DataContener& ClsContener,
                                pagino::PaginoData* paginoData)
{
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.CurDanmenCommon = objectOf(ClsContener.DanmenCommon);
    st.CurTekkinRange = objectOf(ClsContener.TekkinRange);
    st.CurStirrupRange = objectOf(ClsContener.StirrupRange);
    st.CurSeinouKeisuu = objectOf(ClsContener.SeinouKeisuu);
    st.ResSeinou = std::make_shared<CResSeinou>();
    st.Pagino = paginoData;
    st.CurUragome = objectOf(ClsContener.Uragome);
    st.SelectTekkinText.clear();

    st.HanInf = tempHanData;
    st.Han2Inf = tempHanData2;
    st.IsAutoCalc = false;
    // A record may arrive with Td alone (the anchor result's hand-over, an
    // installation range, an older project): Td' follows it before any
    // dialog or check reads it, and the frame material is named.
    mSubHanryoku::UpdateHoseiAnchor(st.HanInf);
    hanrec::NameFukitukeZai(st.HanInf);

    const int16_t kind = tempHanData.Type_Han;
    if (kind >= 0 && kind <= 20) {
        if (kind == 5)
            mSubHanryoku::SetGraspSelectionFromRecord(false);
        ShowCalcWindow(kind);
    }
    tempHanData2 = st.Han2Inf;
    return st.HanInf;
}

} // namespace kovo
