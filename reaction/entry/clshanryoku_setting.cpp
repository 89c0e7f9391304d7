// The settings dialog of the entry class and the closing of the library's
// forms when the entry object goes away.

#include "reaction/entry/clshanryoku.h"
#include "reaction/entry/settingwindow.h"
#include "reaction/section/datacontener.h"
#include "reaction/state/modulestate.h"

namespace kovo {

using mSubHanryoku::state;

bool clsHanryoku::ShowfrmSetting(typHanInf& tempHanData, typHan2Inf& tempHanData2, DataContener& ClsContener)
{
    auto& st = state();
    st.HanInf = tempHanData;
    st.Han2Inf = tempHanData2;
    // The container's objects themselves: the dialog writes into them on OK.
    if (!ClsContener.SeinouKeisuu)
        ClsContener.SeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
    if (!ClsContener.Uragome)
        ClsContener.Uragome = std::make_shared<CDataUragome>();
    st.CurSeinouKeisuu = ClsContener.SeinouKeisuu;
    st.CurUragome = ClsContener.Uragome;
    const int16_t result = ShowSettingWindow();
    tempHanData = st.HanInf;
    tempHanData2 = st.Han2Inf;
    return result == -1;
}

clsHanryoku::~clsHanryoku()
{
    // Errors while closing are ignored: the object goes away in any case.
    try {
        CloseLibraryForms();
    } catch (...) {
    }
}

} // namespace kovo
