#pragma once
// DataAccessorForDLL: the object through which the anchor library tells the
// main program, when its result form closes without a request, to clear the
// drilling lengths of the anchor cost rows and the free lengths the library
// keeps. The anchor commands hand the one object of the program to the
// library's data keeper; the library lets it go after calling it.

#include "anchor/entry/datakeeper.h"

#include <memory>

namespace tervan::anchorcalc {

class DataAccessorForDLL : public lumo::MainDataAccessor {
public:
    // The drilling lengths of the anchor cost rows (through the installed
    // AnchorCommandHost).
    void ClearSakkouTyo() override;
    // The free lengths kept by the anchor library.
    void ClearFreeLength() override;
};

// The program's one object, made on first use and kept for the run.
std::shared_ptr<DataAccessorForDLL> dataAccessorForDLL();

} // namespace tervan::anchorcalc
