#include "main/anchorcalc/anchorcalcrun.h"

#include "main/anchorcalc/anchorcommandhost.h"
#include "main/anchorcalc/dataaccessor.h"
#include "main/project/ancmres.h"

#include "anchor/entry/clsanchor.h"
#include "reaction/frame/hanryokunumeric.h"
#include "reaction/record/haninf.h"
#include "anchor/entry/datakeeper.h"
#include "common/vb/vberror.h"
#include "cost/engine/devocalc.h"

namespace tervan::anchorcalc {

namespace {

// Close codes of the result form that ask the main program for something:
// 0 the anchor-work cost, 3 the quantity take-off, 4 the maintenance cost.
// The earth-retaining loop turns 0 into 1 ("show the settings again").
constexpr int16_t NoRequest = 2;
constexpr int16_t Quantity = 3;
constexpr int16_t Maintenance = 4;

bool isRequest(int16_t closed1)
{
    return closed1 == 0 || closed1 == Quantity || closed1 == Maintenance;
}

// The cost summary of the request: maintenance (kind 2, cost kind 2) or the
// anchor work (kind 1, cost kind 0).
void showCost(AnchorCommandHost& host, int16_t row, int16_t request)
{
    if (request == Maintenance)
        host.ShowCostSummary(row, 2, 2);
    else
        host.ShowCostSummary(row, 1, 0);
}

} // namespace

AnchorCalcRecords AnchorCalcRecords::of(const prj::ProjectData& p)
{
    return {p.gAncInf, p.gHanInf, p.gSuuryouJyouken};
}

void AnchorCalcRecords::writeBack(prj::ProjectData& p) const
{
    p.gAncInf = anc;
    p.gHanInf = han;
}

AnchorCalcEnd RunAnchorWorkCalc(const prj::ProjectData& p, AnchorCalcRecords& work, lumo::clsAnchor& anchor,
                                int16_t hanType, int32_t ownerWindow)
{
    AnchorCommandHost& host = anchorCommandHost();
    anchor.setClosed1(NoRequest);
    anchor.setPosCheckNo(0);
    anchor.setPosSortKey(0);

    lumo::DataKeeperForAncDll keeper;
    keeper.setMainDataAccessor(dataAccessorForDLL());
    keeper.setOwnerWindowHandle(ownerWindow);
    qost::DataKeeperForDevoDll devo;
    devo.setOnerFormtype(0);
    keeper.ClearFreeLength();

    // The calculation prices on its own cost rows, which the automatic design
    // and the other estimates never see; every stage is priced with the
    // product type of the current reaction structure. The drilling lengths
    // and the scaffold area the user entered stay with the anchor they were
    // entered for: they start afresh when another anchor's cost is asked for.
    host.UseAnchorWorkRows(-1);
    host.SetCondFrameNo(work.anc.intGPlateNum, hanType);
    host.KeepAnchorWorkRows(-1);
    anchor.setIsIjikanri(p.gCondChoice.IsIjikanri);

    // The library keeps the selection and the check conditions; the project's
    // stay as they are.
    int16_t selectAncNumType = p.gSelectAncNumType;
    int16_t selectType = p.gSelectType;
    lumo::CDataCheck& dataCheck = vb::need(p.gDataCheck);
    lumo::typ_Anc quantity;
    const auto showResult = [&] {
        anchor.ExecCalc(work.anc, selectAncNumType, selectType, dataCheck, nullptr, quantity);
        return anchor.Closed1();
    };

    int16_t request = showResult();
    if (isRequest(request)) {
        devo.setRSIInjectionType(1);
        devo.setRSIRepeatPourNum(1);
        bool soilCancelled = false;
        do {
            keeper.KeepFreeLength();
            if (keeper.HasChangedAnchorSelection()) {
                host.UseAnchorWorkRows(-1);
                host.ClearCondAncDigL();
                devo.SetDefault_frmDigLData();
                host.KeepAnchorWorkRows(-1);
            }
            const int16_t row = anchor.PosCheckNo();
            const int16_t sortKey = anchor.PosSortKey();
            host.FetchResultRows();
            host.CreateFrmOut();
            if (request != Quantity) {
                host.UseAnchorWorkRows(row);
                showCost(host, row, request);
                host.KeepAnchorWorkRows(row);
            }
            host.ReleaseFrmOut();
            anchor.setPosCheckNo(row);
            anchor.setPosSortKey(sortKey);

            // After a cost summary, or once the soil classes were cancelled,
            // the result form comes back with its next request.
            if (request == 0 || request == Maintenance || soilCancelled)
                request = showResult();
            if (request == Quantity) {
                host.UseAnchorWorkRows(anchor.PosCheckNo());
                const int16_t rows = host.CondStageCount();
                // Lengths that add up beyond the conditions' grid come back
                // to the result form as a cancelled choice of soil classes.
                if (host.ConfirmSoilClasses(rows) && host.TakeQuantityConditions(quantity, rows, work.quantity)) {
                    anchor.setClosed1(NoRequest);
                    return QuantityConfirmed;
                }
                soilCancelled = true;
            }
        } while (isRequest(request));
    }
    anchor.setClosed1(NoRequest);

    return TakeOverAnchorWorkResult(work.han) ? HandedOver : StayOpen;
}

bool TakeOverAnchorWorkResult(kovo::typHanInf& han)
{
    if (prj::ReadAncMResFile() == 1)
        return false;
    // Values 3, 7 and 8 (inclination, hole and nut diameters) are taken by
    // the main window.
    const prj::AncMResValues& v = prj::ancMResValues();
    han.WakuKeijou(1, 1) = float(v.value1 - 1);
    han.WakuKeijou(2, 2) = v.value2;
    han.SekkeiAnchor = v.value4;
    // Td' follows the new Td, also without a reduction: the bearing and plate
    // checks work with Td'.
    kovo::mSubHanryoku::UpdateHoseiAnchor(han);
    han.PAtsusa = float(v.value5);
    han.Shiatsu[2] = float(v.value6);
    han.PHaba = float(v.value6);
    return true;
}

void RunEarthRetainingCalc(prj::ProjectData& p, lumo::clsAnchor& anchor, int16_t hanType)
{
    AnchorCommandHost& host = anchorCommandHost();
    const qost::typCOND_CHOICE& choice = p.gCondChoice;
    p.gDodomeAncInf.bytExtType = 1;
    anchor.setClosed1(NoRequest);
    anchor.setPosCheckNo(0);

    lumo::DataKeeperForAncDll keeper;
    keeper.setMainDataAccessor(dataAccessorForDLL());
    qost::DataKeeperForDevoDll devo;
    devo.setOnerFormtype(2);

    const bool perConstructionLength = choice.LiftoffCalcType == 1 || choice.FixCalcType == 1;
    anchor.setIsIjikanri(choice.IsIjikanri);
    anchor.setDodomeSuihei(perConstructionLength);

    // The earth-retaining anchors always use the selection type 1.
    lumo::typ_Anc quantity;
    const auto showSettings = [&](bool& isOK) {
        int16_t selectType = 1;
        p.gDodomeAncInf = anchor.DataSetting(p.gDodomeAncInf, p.gSelectAncNumType, selectType, vb::need(p.gDataCheck),
                                             quantity, choice.TeityakuMethod, choice.LiftoffHead, choice.FixHead, isOK);
    };
    bool isOK = false;
    showSettings(isOK);
    p.gDataModified = isOK;
    keeper.ClearFreeLength();

    host.SetCondFrameNo(1, hanType);
    host.ClearCondAncDigL();
    devo.SetDefault_frmDigLData();

    int16_t closed = anchor.Closed1();
    if (isRequest(closed)) {
        if (closed == 0)
            anchor.setClosed1(closed = 1);
        devo.setRSIInjectionType(1);
        devo.setRSIRepeatPourNum(1);
        bool quantitySeen = false;
        do {
            keeper.KeepFreeLength();
            const int16_t row = anchor.PosCheckNo();
            host.FetchResultRows();
            host.CreateFrmOut();
            // The spacing goes into the cost row when the force is given per
            // metre, or when the maintenance counts anchors per construction
            // length.
            const lumo::typANCINF& d = p.gDodomeAncInf;
            const bool withSpacing = d.usrHor[0].bytHorUnit == 0 || (choice.IsIjikanri && perConstructionLength);
            host.SetRowHorzSpace(row, withSpacing ? d.sngHInterval : 0.0f);
            if (closed != Quantity)
                showCost(host, row, closed);
            host.ReleaseFrmOut();
            anchor.setPosCheckNo(row);

            // Back to the settings after a cost request, and for every turn
            // once a quantity request was seen; a maintenance request shows
            // the result form directly.
            if (closed == 1 || quantitySeen) {
                bool again = false;
                showSettings(again);
            } else if (closed == Maintenance) {
                int16_t selectType = 1;
                anchor.ExecCalc(p.gDodomeAncInf, p.gSelectAncNumType, selectType, vb::need(p.gDataCheck), nullptr,
                                quantity);
            }
            closed = anchor.Closed1();
            if (closed == 0) {
                anchor.setClosed1(closed = 1);
            } else if (closed == Quantity) {
                quantitySeen = true;
                if (host.ConfirmSoilClasses(1)) {
                    // The design's conditions are a proposal on a copy:
                    // キャンセル in the conditions window keeps the project's.
                    quantity::CDataSuuryouJyouken proposed = p.gSuuryouJyouken;
                    if (host.TakeQuantityConditions(quantity, 1, proposed)) {
                        proposed.IsAshiba = choice.IsAshiba;
                        proposed.IsIsetu = choice.IsIsetu;
                        host.OpenQuantityTakeOff(p.gSuuryouJyouken, proposed);
                    }
                    anchor.setClosed1(closed = NoRequest);
                }
            }
        } while (closed == 1 || closed == Quantity || closed == Maintenance);
    }
    anchor.setClosed1(NoRequest);

    if (prj::TakeOverAncMRes(p) == 1)
        return;
    host.ExecCalcKH(p.gHanInf, p.gHan2Inf);
}

} // namespace tervan::anchorcalc
