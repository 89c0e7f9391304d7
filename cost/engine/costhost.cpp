#include "cost/engine/costhost.h"

#include "cost/anchor/devoanc.h"
#include "cost/engine/coststate.h"
#include "cost/engine/estimator.h"
#include "cost/entry/filelists.h"

namespace qost {

namespace {

CostHost*& installed()
{
    static CostHost* host = nullptr;
    return host;
}

} // namespace

void HeadlessCostHost::ShowSoukatu(const SoukatuInputs&) {}

int16_t HeadlessCostHost::ShowTankaUragomeOnly(const QString& fileName, int16_t)
{
    return basF_PBFILE2::FindFileListIndex(state().tankaFileList, fileName, 1) < 0 ? -1 : 0;
}

int16_t HeadlessCostHost::ShowBugaUragomeOnly(const QString& fileName, int16_t)
{
    return basF_PBFILE2::FindFileListIndex(state().bugaFileList, fileName, 1) < 0 ? -1 : 0;
}

std::unique_ptr<AnchorEstimator> HeadlessCostHost::makeAnchorEstimator()
{
    return std::make_unique<clsDevoAnc>();
}

std::unique_ptr<FrameEstimator> HeadlessCostHost::makeFrameEstimator()
{
    return nullptr;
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
    CostHost* host = installed();
    return host ? *host : headless;
}

} // namespace qost
