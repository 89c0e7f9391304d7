#pragma once
// DataKeeperForAncDll: keeps the free lengths typed into the result table over
// a recalculation with unchanged inputs, and carries three values of the main
// program for the result form: the owner window, an object of the main
// program that is told when the result form closes, and a flag. Every
// instance works on the same values, the group `keeper` of the library state
// (anchorstate.h).

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lumo {

// The object of the main program that the library tells to clear its
// drilling lengths and free lengths when the result form closes.
class MainDataAccessor {
public:
    virtual ~MainDataAccessor() = default;
    virtual void ClearSakkouTyo() = 0;
    virtual void ClearFreeLength() = 0;
};

struct DataKeeperState {
    // Kept free lengths in calculation order; no list until the first
    // ClearFreeLength or KeepFreeLength.
    std::optional<std::vector<float>> freeLengths;
    bool changedSelection = false;
    int32_t ownerWindowHandle = 0;
    std::shared_ptr<MainDataAccessor> accessor;
};

class DataKeeperForAncDll {
public:
    // Replaces the list by the free length of every calculation record of
    // the last calculation, in calculation order.
    void KeepFreeLength();
    // Puts the kept free lengths back into the calculation records by
    // position; nothing without a list or with an empty one. Records beyond
    // the list keep theirs.
    void RestoreFreeLength();
    // Replaces the list by an empty one.
    void ClearFreeLength();

    bool HasChangedAnchorSelection() const;
    int32_t OwnerWindowHandle() const;
    void setOwnerWindowHandle(int32_t handle);
    std::shared_ptr<MainDataAccessor> getMainDataAccessor() const;
    // An empty pointer releases the object.
    void setMainDataAccessor(std::shared_ptr<MainDataAccessor> accessor);

    // Library-internal: the changed-selection flag.
    void SetChangedAnchorSelection(bool changed);
};

namespace basKeeper {

// The result form closes: with close code 2 (closed, or after a hand-over)
// the main program's object is told to clear its drilling and free lengths and
// is then forgotten; with any other close code nothing happens.
void OnResultFormClosed(int16_t closed1);

} // namespace basKeeper
} // namespace lumo
