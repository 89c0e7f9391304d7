/*
 * Keeps one replaceable host pointer and two replaceable view functions, through which the library
 * reaches its windows and estimators. Callers go through costHost(), which falls back to a
 * built-in headless host; that host in turn consults the view slots and answers from the file
 * lists in the shared state when a slot is empty.
 */
#include "cost/engine/costhost.h"

#include "cost/anchor/devoanc.h"
#include "cost/engine/coststate.h"
#include "cost/engine/estimator.h"
#include "cost/entry/filelists.h"
#include "cost/output/soukatuwindow.h"
#include "cost/structure/devoframe.h"

#include <array>

namespace qost {

namespace {

CostHost*& installed()
{
    // A function-local static is initialised on first use, so a host can be installed even while
    // other globals are still being constructed.
    static CostHost* host = nullptr;
    return host;
}

} // namespace

void HeadlessCostHost::ShowSoukatu(const SoukatuInputs& inputs)
{
    showSoukatuWindow(inputs);
}

namespace {

std::array<UragomeViewWindow, 2>& uragomeViews()
{
    static std::array<UragomeViewWindow, 2> views;
    return views;
}

} // namespace

UragomeViewWindow setUragomeView(UragomeView view, UragomeViewWindow window)
{
    // The enumerator value is the slot number, so a further view needs a larger array.
    UragomeViewWindow& slot = uragomeViews()[std::size_t(view)];
    UragomeViewWindow before = std::move(slot);
    slot = std::move(window);
    return before;
}

int16_t HeadlessCostHost::ShowTankaUragomeOnly(const QString& fileName, int16_t index)
{
    if (const UragomeViewWindow& view = uragomeViews()[std::size_t(UragomeView::Tanka)])
        return view(fileName, index);
    // Without a view the index is ignored; only whether the file is listed decides between 0 and
    // -1.
    return basF_PBFILE2::FindFileListIndex(state().tankaFileList, fileName, 1) < 0 ? -1 : 0;
}

int16_t HeadlessCostHost::ShowBugaUragomeOnly(const QString& fileName, int16_t index)
{
    if (const UragomeViewWindow& view = uragomeViews()[std::size_t(UragomeView::Buga)])
        return view(fileName, index);
    return basF_PBFILE2::FindFileListIndex(state().bugaFileList, fileName, 1) < 0 ? -1 : 0;
}

std::unique_ptr<AnchorEstimator> HeadlessCostHost::makeAnchorEstimator()
{
    return std::make_unique<clsDevoAnc>();
}

std::unique_ptr<FrameEstimator> HeadlessCostHost::makeFrameEstimator()
{
    return std::make_unique<clsDevoFrame>();
}

CostHost* setCostHost(CostHost* host)
{
    CostHost* before = installed();
    installed() = host;
    return before;
}

CostHost& costHost()
{
    static HeadlessCostHost headless;
    // Looked up on each call, so a reference kept from earlier does not follow a later
    // setCostHost.
    CostHost* host = installed();
    return host ? *host : headless;
}

} // namespace qost
