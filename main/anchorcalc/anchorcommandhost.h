#pragma once
// What the two anchor-work commands (the anchor-work calculation and the
// earth-retaining anchor calculation) take from the cost conditions and from
// windows of other parts of the program: the anchor cost rows, the cost
// summary, the soil-class dialog of the quantity take-off and the steel-waler
// calculation. The program installs its side at start-up; the headless
// default has none of those windows, so a cost summary shows nothing and the
// soil-class dialog counts as cancelled, and the commands go on as they do
// after a cancelled request: the result form (or the anchor settings) comes
// back.

#include "anchor/entry/typanc.h"
#include "main/quantity/suuryoujyouken.h"
#include "reaction/record/haninf.h"

#include <cstdint>

namespace tervan::anchorcalc {

class AnchorCommandHost {
public:
    virtual ~AnchorCommandHost() = default;

    // Anchor cost rows 1 to rows carry the cost product type of the
    // reaction-structure kind hanType.
    virtual void SetCondFrameNo(int16_t rows, int16_t hanType) { (void)rows, (void)hanType; }
    // Clears the drilling lengths of the anchor cost rows.
    virtual void ClearCondAncDigL() {}
    // Puts the anchor-work calculation's own cost rows into the cost
    // conditions; with a result row (0 and up) whose design is not the one
    // the drilling lengths were entered for, those lengths start afresh.
    virtual void UseAnchorWorkRows(int16_t row) { (void)row; }
    // Keeps the cost conditions as the anchor-work calculation's rows; with a
    // result row, as the rows of that row's design.
    virtual void KeepAnchorWorkRows(int16_t row) { (void)row; }
    // The number of anchor cost rows of the cost conditions.
    virtual int16_t CondStageCount() const { return 0; }
    // Fetches the quantity records of the current result rows from the
    // anchor library into the cost list (from its head).
    virtual void FetchResultRows() {}
    // The horizontal spacing of result row `row` in the cost list.
    virtual void SetRowHorzSpace(int16_t row, float spacing) { (void)row, (void)spacing; }
    // Creates and releases the cost output object around one request.
    virtual void CreateFrmOut() {}
    virtual void ReleaseFrmOut() {}
    // Builds the cost conditions of result row `row` and shows the cost
    // summary: kind 1 with cost kind 0 the anchor work, kind 2 with cost
    // kind 2 the maintenance work.
    virtual void ShowCostSummary(int16_t row, int16_t kind, int16_t costKind) { (void)row, (void)kind, (void)costKind; }
    // The soil-class dialog over the first `rows` anchor cost rows: true on OK.
    virtual bool ConfirmSoilClasses(int16_t rows) { (void)rows; return false; }
    // Rebuilds the quantity take-off conditions from the result's quantity
    // record; false (with the user told why, the conditions unchanged) when
    // the drilling lengths make a value the conditions' grid does not take.
    virtual bool TakeQuantityConditions(const lumo::typ_Anc& quantity, int16_t rows,
                                        quantity::CDataSuuryouJyouken& conditions)
    {
        (void)quantity, (void)rows, (void)conditions;
        return true;
    }
    // Opens the quantity take-off on the proposed conditions; the project's
    // conditions take them, as edited, only through the window's "OK".
    virtual void OpenQuantityTakeOff(quantity::CDataSuuryouJyouken& conditions,
                                     const quantity::CDataSuuryouJyouken& proposed)
    {
        (void)conditions, (void)proposed;
    }
    // The steel-waler calculation on the reaction-structure records; the
    // records it returns replace them.
    virtual void ExecCalcKH(kovo::typHanInf& han, kovo::typHan2Inf& han2) { (void)han, (void)han2; }
};

// The installed side, or the headless default.
AnchorCommandHost& anchorCommandHost();

// Installs host (not owned); nullptr restores the default. Returns the one
// installed before (nullptr for the default).
AnchorCommandHost* setAnchorCommandHost(AnchorCommandHost* host);

} // namespace tervan::anchorcalc
