/*
 * Keeps one replaceable callback for the whole program, which AskHakonukiReference calls and
 * setHakonukiReference swaps.
 */
#include "reaction/inputview/hakonukireference.h"

#include <utility>

namespace kovo {

namespace inputview {

namespace {

HakonukiReference& installed()
{
    static HakonukiReference reference;
    return reference;
}

} // namespace

bool AskHakonukiReference(double& d1)
{
    const HakonukiReference& reference = installed();
    // Calling an empty std::function would throw, so the test comes first.
    return reference ? reference(d1) : false;
}

HakonukiReference setHakonukiReference(HakonukiReference reference)
{
    return std::exchange(installed(), std::move(reference));
}

} // namespace inputview

} // namespace kovo
