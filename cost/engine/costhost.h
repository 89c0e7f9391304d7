#pragma once
// What the cost library opens or creates beyond its core: the windows of the
// output facade (the summary window of an estimate, the unit-price form and
// the labour-rate editor as read-only views of one back-fill page) and the
// estimators that the estimate driver runs for the anchor work and the
// reaction structures. The program installs its host at start-up; until then
// the library works with the headless default, which opens no window and runs
// the library's own estimators, clsDevoAnc for the anchor work and
// clsDevoFrame for the reaction structures. Tests derive from the headless
// default to record what would have opened, or to hand the driver estimators
// of their own.

#include "cost/engine/amount.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qost {

class AnchorEstimator;
class FrameEstimator;

// What the summary window of an estimate is given before it is shown.
struct SoukatuInputs {
    bool IsDayConstruct = false;
    bool IsIsetu = false;
    bool IsAshiba = false;
    float ExchangeRate = 0;       // calendar-day rate of the choice
    uint8_t bytUnit = 0;
    uint8_t DevoKind = 0;         // the kind the estimate reported
    AmountColPtr SoukatuAmountCol; // the cost lines (none when nothing was estimated)
};

class CostHost {
public:
    virtual ~CostHost() = default;

    // The windows; each returns when it has closed.
    // The summary window of an estimate.
    virtual void ShowSoukatu(const SoukatuInputs& inputs) = 0;
    // The unit-price form and the labour-rate editor as read-only views of the
    // back-fill page of one frame type: -1, without a window, when fileName is
    // not among the valid files of its kind in the cost data folder, else 0.
    virtual int16_t ShowTankaUragomeOnly(const QString& fileName, int16_t index) = 0;
    virtual int16_t ShowBugaUragomeOnly(const QString& fileName, int16_t index) = 0;

    // A new estimator for one call of the driver; none where no estimator of
    // that kind is installed.
    virtual std::unique_ptr<AnchorEstimator> makeAnchorEstimator() = 0;
    virtual std::unique_ptr<FrameEstimator> makeFrameEstimator() = 0;
};

// The estimators are the library's own. The summary of an estimate opens the
// summary window that the library's forms installed (cost/output/
// soukatuwindow.h), none without them; the two views answer whether their
// file is listed, which is all they decide before they open.
class HeadlessCostHost : public CostHost {
public:
    void ShowSoukatu(const SoukatuInputs& inputs) override;
    int16_t ShowTankaUragomeOnly(const QString& fileName, int16_t index) override;
    int16_t ShowBugaUragomeOnly(const QString& fileName, int16_t index) override;
    std::unique_ptr<AnchorEstimator> makeAnchorEstimator() override;
    std::unique_ptr<FrameEstimator> makeFrameEstimator() override;
};

// The read-only back-fill views that the headless host opens when the
// library's forms have installed them: the unit-price form (Tanka) and the
// labour-rate editor (Buga), each given the file name and the frame type and
// answering as ShowTankaUragomeOnly does. None installed: the headless answer.
enum class UragomeView : uint8_t { Tanka, Buga };
using UragomeViewWindow = std::function<int16_t(const QString& fileName, int16_t index)>;
// Installs the view (an empty function: none); returns the one installed before.
UragomeViewWindow setUragomeView(UragomeView view, UragomeViewWindow window);

// Installs the host (not owned); nullptr restores the headless default.
// Returns the host installed before (nullptr for the headless default).
CostHost* setCostHost(CostHost* host);
// The installed host, else the headless default.
CostHost& costHost();

} // namespace qost
