#pragma once
// A document output of the anchor library under the wait window: the owner
// stays busy, the wait window shows over it and its cancel stops the run at
// the next template (WordOutErr 2); afterwards the owner is usable again and,
// after a cancel, comes back to the front. A finished document is opened by
// the document output itself.

#include <QWidget>

#include <cstdint>
#include <functional>

namespace lumo {

// Runs run (WordCalcReport or WordResultList) and returns its result.
int16_t RunDocumentOutput(QWidget* owner, const std::function<int16_t()>& run);

} // namespace lumo
