#pragma once
// clsDevoCalc: the estimate driver. It creates the estimators for every call,
// runs the one of the requested kind through the estimator interface and
// returns a typDEVO_RESULT with totals and per-stage amounts and days; the
// cost lines of the last run of each kind stay reachable afterwards.
//
// DataKeeperForDevoDll: settings of the drilling-length dialog and the RSI
// options, kept library-wide between calls and objects.
//
// Row arrays are 1-based: element 0 of the vectors is a spare.

#include "cost/engine/estimator.h"

#include <memory>

namespace qost {

class clsDevoIjikanri;

class clsDevoCalc {
public:
    // Marks the library's unit-price and labour-rate records as not loaded,
    // so that the first estimate reads both files again.
    clsDevoCalc();

    // The anchor estimate (bytBroadKind 0) or the reaction-structure estimate
    // (1); kind 2 runs the maintenance estimate as Keisan3 does. Stage and row
    // counts are held as Bytes: a count above 254 or below 0 raises the
    // overflow error.
    typDEVO_RESULT Keisan(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, FrameRows& frame,
                          uint8_t withItem);
    // The anchor quantity take-off list.
    std::shared_ptr<clsSuuryouList> Keisan2(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc,
                                            int16_t rsiInjectionType, uint8_t withItem);
    // The maintenance estimate; only its anchor-stage count is held as a Byte.
    typDEVO_RESULT Keisan3(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, uint8_t withItem);
    // The initial values of a result (scalars only).
    void InitDevoResult(typDEVO_RESULT& res) const;

    AmountColPtr GetDorEredAmtCol() const { return ancLines_; }
    AmountColPtr GetFrameDevoAmtCol() const { return frameLines_; }
    AmountColPtr GetIjikanriDevoAmtCol() const { return ijiLines_; }

private:
    void prepareSteps(const typCOND_COMM& comm, bool anchorArrays, bool frameArrays, bool ijiArrays);
    void fillAnchor(AnchorEstimator& est);
    void fillFrame(FrameEstimator& est);
    void fillIji(clsDevoIjikanri& est);

    typDEVO_RESULT result_;
    AmountColPtr ancLines_;
    AmountColPtr frameLines_;
    AmountColPtr ijiLines_;
    uint8_t kind_ = 0;
    uint8_t ancCount_ = 0;
    uint8_t frameCount_ = 0;
};

class DataKeeperForDevoDll {
public:
    // Anchor target one anchor, scaffold-area basis per stage, no scaffold area.
    void SetDefault_frmDigLData();
    // Anchor target all stages (the cost summaries of the automatic design).
    void SetTargetRangeOfAnchorForAutoCalc();

    void setOnerFormtype(int16_t v);
    int16_t OnerFormtype() const;
    void setRSIInjectionType(int16_t v);
    int16_t RSIInjectionType() const;
    void setRSIRepeatPourNum(int16_t v);
    int16_t RSIRepeatPourNum() const;
    void setAshibaAreaValue(double v);
    double AshibaAreaValue() const;

    // Read and written by the library's own drilling-length dialog.
    static int32_t ancTarget();
    static void setAncTarget(int32_t v);
    static int32_t ashibaAreaBasis();
    static void setAshibaAreaBasis(int32_t v);
};

} // namespace qost
