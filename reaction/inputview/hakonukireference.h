#pragma once
// The box-out diameter reference the bearing-stress page asks for with its
// "参考値" button: the box-out table opened for reference, giving the chosen
// diameter D1 (mm) and true when the user took a row. The table's window
// installs itself here; until then (and in headless use) nothing is chosen.

#include <functional>

namespace kovo {

namespace inputview {

using HakonukiReference = std::function<bool(double& d1)>;

// Asks for a box-out diameter; false leaves d1 as it was.
bool AskHakonukiReference(double& d1);
// Installs the window side; an empty function restores the default. Returns
// the one installed before.
HakonukiReference setHakonukiReference(HakonukiReference reference);

} // namespace inputview

} // namespace kovo
