/*
 * Keeps one replaceable window function in a local static, built on first use, and calls it with
 * the estimate's inputs unless it is empty.
 */
#include "cost/output/soukatuwindow.h"

namespace qost {

namespace {

SoukatuWindow& installed()
{
    static SoukatuWindow window;
    return window;
}

} // namespace

SoukatuWindow setSoukatuWindow(SoukatuWindow window)
{
    SoukatuWindow before = std::move(installed());
    installed() = std::move(window);
    return before;
}

void showSoukatuWindow(const SoukatuInputs& inputs)
{
    if (installed())
        installed()(inputs);
}

} // namespace qost
