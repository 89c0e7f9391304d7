/*
 * Gives the main program a thin front to the reaction library: settings and records go into the
 * shared module state, while table loading, defaults and automatic sizing are passed on to the
 * basKikaku, hanrec and hanauto functions. Since the data sits in that one state and not in the
 * object, two clsHanryoku objects would see the same record, paths and unit flag. The data path
 * has to be set before DataInit, which loads the tables from it. The file also holds the step that
 * turns the record's GRASP texts into the numeric member choice.
 */
#include "reaction/entry/clshanryoku.h"

#include "reaction/auto/hanautocalc.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/products/productdb.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/state/modulestate.h"
#include "reaction/tables/baskikaku.h"

#include "common/vb/vbnum.h"

namespace kovo {

using mSubHanryoku::state;

void clsHanryoku::setDataPath(const QString& path)
{
    state().DataPath = path;
}

QString clsHanryoku::DataPath() const
{
    return state().DataPath;
}

void clsHanryoku::setMainEXEPath(const QString& path)
{
    state().MainEXEPath = path;
}

QString clsHanryoku::MainEXEPath() const
{
    return state().MainEXEPath;
}

void clsHanryoku::setHanData(const typHanInf& rec)
{
    state().HanInf = rec;
}

typHanInf clsHanryoku::HanData() const
{
    return state().HanInf;
}

int16_t clsHanryoku::HanType() const
{
    return int16_t(state().HanInf.Type_Han + 1);
}

int16_t clsHanryoku::ReturnFlag() const
{
    const auto& st = state();
    // The two flags add up independently: GoToCalc alone gives 1, GoToAuto alone 2, both together
    // 3.
    return int16_t((st.GoToCalc ? 1 : 0) + (st.GoToAuto ? 2 : 0));
}

void clsHanryoku::setSIunit(bool si)
{
    state().SIunit = si ? 1 : 0;
}

bool clsHanryoku::SIunit() const
{
    // Only the value 1 counts as SI; any other value in the flag reads as false.
    return state().SIunit == 1;
}

std::shared_ptr<CDataGenbaFrameList> clsHanryoku::GetGenbaFrameListClone()
{
    // Taken by reference, so a list created here is stored in the module state and found again by
    // the next call.
    auto& list = state().GenbaFrameList;
    if (!list)
        list = std::make_shared<CDataGenbaFrameList>();
    return list->GetClone();
}

void clsHanryoku::DataInitNijiData()
{
    mSubHanryoku::ModuleState& st = state();
    // A table file that cannot be read keeps its table; the tables are
    // checked by their editors, so nothing is shown here.
    basKikaku::LoadAllTables(st.Kikaku, st.DataPath);
    basKikaku::LoadPlateTables();
    basKikaku::LoadGenbaFrames();
}

void clsHanryoku::DataInit(typHanInf& tmpHanInf, typHan2Inf& tmpHan2Inf)
{
    mSubHanryoku::ModuleState& st = state();
    st.PairBars[0] = true;
    st.PairBars[1] = true;
    st.HaraReportMode = 0;
    st.PrinterFontsKnown = false;
    st.HanKindNames = hanrec::HanKindNames();
    // The defaults go into the caller's records. Nothing in this method copies them into the
    // module record; setHanData does that.
    hanrec::DataInitHanInf(tmpHanInf, tmpHan2Inf);
    DataInitNijiData();
    // Copies the pointer as it is now, so clsGaisan must be assigned before DataInit; a later
    // assignment does not reach the state until DataInit runs again.
    st.CostObject = clsGaisan;
}

void clsHanryoku::DataInitHan2Inf(typHan2Inf& tmpHan2Inf)
{
    hanrec::DataInitHan2Inf(tmpHan2Inf);
}

typHanInf clsHanryoku::DataInitKoaraFrame(typHanInf& tmpHanInf)
{
    hanrec::DataInitKoaraFrame(tmpHanInf);
    return tmpHanInf;
}

QString clsHanryoku::PGetNameWakuzai(int16_t HanType, const QString& strWakuzai) const
{
    // For type 1 the name comes back unchanged, even when it is empty; there is no fallback to
    // concrete.
    return HanType == 1 ? strWakuzai : QStringLiteral("コンクリート");
}

typHanAutoN clsHanryoku::ExecCalcAN(typHanInf& tempHanData, typHanAutoN& a, DataContener& c)
{
    // The caller's own record, pattern and container are passed on by reference, so changes made
    // during the sizing show in them as well as in the returned value.
    return hanauto::ExecCalcAN(tempHanData, a, c);
}

typHanAutoH clsHanryoku::ExecCalcAH(typHanInf& tempHanData, typHanAutoH& a, DataContener& c)
{
    return hanauto::ExecCalcAH(tempHanData, a, c);
}

typHanAutoJ clsHanryoku::ExecCalcAJ(typHanInf& tempHanData, typHanAutoJ& a, DataContener& c)
{
    return hanauto::ExecCalcAJ(tempHanData, a, c);
}

typHanAutoR clsHanryoku::ExecCalcAR(typHanInf& tempHanData, typHanAutoR& a, DataContener& c)
{
    return hanauto::ExecCalcAR(tempHanData, a, c);
}

void clsHanryoku::GET_BPPriceOnly()
{
    basKikaku::LoadBasePlateTBL();
}

typHanAutoG clsHanryoku::ExecCalcAG(typHanInf& tempHanData, typHan2Inf& tempHanData2, typHanAutoG& g)
{
    // This kind works with the supplement record where the four above take the container.
    return hanauto::ExecCalcAG(tempHanData, tempHanData2, g);
}

typHanAuto2 clsHanryoku::ExecCalcA2(typHanInf& tempHanData, typHanAuto2& a)
{
    return hanauto::ExecCalcA2(tempHanData, a);
}

void clsHanryoku::ExecCalcAEnd(typHanInf& tempHanData)
{
    hanauto::ExecCalcAEnd(tempHanData);
}

QString clsHanryoku::SetTekkinNameList() const
{
    return mSubHanryoku::GetTekkinNameList();
}

void clsHanryoku::setPrintPageNo(bool on)
{
    state().PrintPageNo = on;
}

namespace mSubHanryoku {

void SetGraspSelectionFromRecord(bool emptyGivesZero)
{
    ModuleState& st = state();
    const typHanInf& r = st.HanInf;
    typGraspSelection& sel = st.Kikaku.GraspSelection;
    st.GraspRecord.AnchorPow = 0;

    // Shared by the four plate sizes: the text is read as a double, then narrowed to single. An
    // empty text with emptyGivesZero false leaves the target untouched, so the earlier choice
    // survives.
    auto fromText = [emptyGivesZero](const QString& text, float& target) {
        if (!text.isEmpty())
            target = vb::CSng(vb::CDblText(text));
        else if (emptyGivesZero)
            target = 0;
    };
    // The values are written one by one, so if a later text raises an error, the sizes before it
    // and the zeroed anchor force have already changed.
    fromText(r.G_RC_B, sel.RCSide);
    fromText(r.G_RC_t, sel.RCThickness);
    fromText(r.G_BP_B, sel.BPSide);
    fromText(r.G_BP_t, sel.BPThickness);

    // The list is addressed one higher than the record's type, so G_Type_Saku 0 takes entry 1 and
    // 2 takes entry 3. The bed is set on each call, whatever emptyGivesZero says.
    const typKabuShikiita& bed = st.Products.KabuShikiitaList[r.G_Type_Saku + 1];
    sel.BedName = bed.Name;
    sel.BedSide = bed.Side;

    // Follows the same rule for empty text as the sizes, but converts with CInt because this is a
    // count: "12" gives 12.
    if (!r.G_TekkinNum.isEmpty())
        sel.BarCount = vb::CInt(vb::CDblText(r.G_TekkinNum));
    else if (emptyGivesZero)
        sel.BarCount = 0;
}

} // namespace mSubHanryoku

} // namespace kovo
