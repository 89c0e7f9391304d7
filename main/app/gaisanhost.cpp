/*
 * Connects the cost glue and the anchor-work commands to the running program. Both hosts hold no
 * data of their own: they read the application state and the shared glue state at each call, so
 * they follow whatever project and libraries are current. Most commands are handed straight on to
 * the glue; those that index its row lists check the row first and raise the Basic-style subscript
 * error. InstallGaisanHost has to run before the glue or the commands need these answers.
 */
#include "main/app/gaisanhost.h"

#include "main/anchorcalc/anchorcommandhost.h"
#include "main/app/appstate.h"
#include "main/app/quantityhost.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/glue/anchorworkrows.h"
#include "main/glue/condanc.h"
#include "main/glue/condframe.h"
#include "main/glue/dorered.h"
#include "main/glue/gaisan.h"
#include "main/project/projectdata.h"
#include "reaction/entry/clshanryoku.h"

#include "common/vb/vberror.h"

namespace tervan::app {

int16_t MainGaisanHost::HanType() const
{
    const AppState& a = appState();
    // Until the reaction-structure library has been created, the headless default answers, so
    // callers need not check for it.
    return a.gHanryoku ? a.gHanryoku->HanType() : HeadlessGaisanHost::HanType();
}

int16_t MainGaisanHost::StartMode() const
{
    return appState().gStartMode;
}

void MainGaisanHost::ShowSummary(qost::clsFrmOut& out, const qost::typCOND_CHOICE& choice, qost::typCOND_COMM& comm,
                                 qost::AncRows& anc, qost::FrameRows& frame)
{
    out.Soukatsu_Show(choice, comm, anc, frame);
}

namespace {

// The anchor-work commands on the cost glue.
class GlueAnchorCommandHost : public anchorcalc::AnchorCommandHost {
public:
    void SetCondFrameNo(int16_t rows, int16_t hanType) override
    {
        qost::AncRows& anc = glue::state().Gaisan.gCondAnc;
        // Rows count from 1 and element 0 is left alone, so the list must be longer than rows:
        // with 5 elements, 4 is the highest count accepted and fills 1 to 4. The check stands
        // before the loop, so a refused call changes nothing; 0 is valid and writes nothing.
        if (rows < 0 || rows >= int(anc.size()))
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        const int16_t frameNo = bas_Gaisan::GetCondFrameNo(hanType);
        for (int i = 1; i <= rows; ++i)
            anc[size_t(i)].intFrameNo = frameNo;
    }
    void ClearCondAncDigL() override
    {
        bas_Gaisan::GaisanState& g = glue::state().Gaisan;
        bas_Gaisan::ClearCondAncDigL(g.gCondAnc, g.gCondComm.intStepNumAnc);
    }
    void UseAnchorWorkRows(int16_t row) override { bas_Gaisan::UseAnchorWorkRows(row); }
    void KeepAnchorWorkRows(int16_t row) override { bas_Gaisan::KeepAnchorWorkRows(row); }
    int16_t CondStageCount() const override { return glue::state().Gaisan.gCondComm.intStepNumAnc; }
    void FetchResultRows() override
    {
        AppState& a = appState();
        bas_hensu::DorEredLists& lists = glue::state().DorEred;
        // Back to 0 before the result rows are added, so that no offset from an earlier use stays
        // in the lists.
        lists.DorEredOffset = 0;
        bas_hensu::AddDorEredData(lists, *a.gAnchor, prj::project().gAncInf.intTendonNum);
    }
    void SetRowHorzSpace(int16_t row, float spacing) override
    {
        auto& work = glue::state().DorEred.DorEredWork;
        // Here the row is a direct index from 0: with 4 work rows, 0 to 3 pass.
        if (row < 0 || row >= int16_t(work.size()))
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        work[size_t(row)].Sgl_HorzSpace = spacing;
    }
    void CreateFrmOut() override { bas_Gaisan::CreateFrmOut(); }
    void ReleaseFrmOut() override { bas_Gaisan::ReleaseFrmOut(); }
    void ShowCostSummary(int16_t row, int16_t kind, int16_t costKind) override
    {
        // The kind is handed on as one byte, so only 0 to 255 arrive unchanged.
        bas_Gaisan::SetDevoCondition(row, uint8_t(kind), costKind, 2, 0);
    }
    bool ConfirmSoilClasses(int16_t rows) override { return ConfirmQtySoilClasses(rows); }
    bool TakeQuantityConditions(const lumo::typ_Anc& quantity, int16_t rows,
                                quantity::CDataSuuryouJyouken& conditions) override
    {
        return TakeQtyConditions(quantity, rows, conditions);
    }
    void OpenQuantityTakeOff(quantity::CDataSuuryouJyouken& conditions,
                             const quantity::CDataSuuryouJyouken& proposed) override
    {
        frmSuuryouJyouken::ShowForm(conditions, proposed);
    }
    void ExecCalcKH(kovo::typHanInf& han, kovo::typHan2Inf& han2) override
    {
        AppState& a = appState();
        // Without the library both records stay as the caller filled them.
        if (!a.gHanryoku)
            return;
        bool isOK = false;
        han = a.gHanryoku->ExecCalcKH(han, han2, isOK);
    }
};

} // namespace

void InstallGaisanHost()
{
    // Static because only the addresses are handed over: the objects must live as long as the glue
    // may call them. A second call installs the same two again.
    static MainGaisanHost host;
    bas_Gaisan::setGaisanHost(&host);
    static GlueAnchorCommandHost commands;
    anchorcalc::setAnchorCommandHost(&commands);
    InstallQuantityHost();
}

} // namespace tervan::app
