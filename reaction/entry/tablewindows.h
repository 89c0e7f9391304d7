#pragma once
// The windows of the standard and product tables, as the library's core
// opens them: the product tables, the GRASP members, the bar and steel
// section tables, the allowable-value tables and the box-out table. The core
// calls the installed windows; without any (tests of the core, a program
// without windows) nothing opens and every call reports "not confirmed".
// The forms install the real windows at start-up.

#include "reaction/record/haninf.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace kovo {

// Takes the six values (sigma_ck, sigma_ca, tau_ca, tau_pa, tau_oa, sigma_sa)
// that the concrete table hands back in reference mode.
using ConKyoyoReceiver = std::function<void(const QStringList& values)>;

class TableWindows {
public:
    virtual ~TableWindows() = default;

    // The product table of a kind (6, 7, 8, 11, 12, 14-20) with the edit flag
    // and the record member that holds its sub-type (unused by the kinds
    // without sub-types).
    virtual void ShowNiji(int16_t kind, bool editMode, int16_t& subType) = 0;
    // The GRASP standard members.
    virtual void ShowGrasp(bool editMode) = 0;
    // 0 the deformed bars, 1-4 the H-section, channel, equal-leg and
    // unequal-leg angle tables.
    virtual void ShowKozai(int16_t index) = 0;
    // Steel allowable stresses; -1 after "代入" with sa and ta handed back.
    virtual int16_t ShowKyoyoKo(bool editMode, float& sa, float& ta) = 0;
    // Ground bearing capacity; -1 after "代入" (or a save) with qa handed back.
    virtual int16_t ShowKyoyoJi(bool editMode, double& qa) = 0;
    // Concrete allowable stresses; in reference mode the chosen row goes to
    // receiver.
    virtual void ShowKyoyoCon(bool editMode, int16_t typeHan, const ConKyoyoReceiver& receiver) = 0;
    // Box-out diameters; -1 after "代入" with D1 handed back.
    virtual int16_t ShowHakonuki(float& D1, bool isChange) = 0;
};

// The installed windows, never null (the headless default when none is).
TableWindows& tableWindows();
// Installs windows (nullptr: the headless default again) and returns the
// windows installed before.
std::shared_ptr<TableWindows> setTableWindows(std::shared_ptr<TableWindows> windows);
// False while the headless default answers.
bool tableWindowsInstalled();

namespace mSubHanryoku {

// Opens the standard table of a product kind with the edit mode; the
// sub-type member of rec that the kind uses is handed to the window by
// reference. Kind 5 opens the GRASP members; kinds without a table nothing.
void ShowNijiKikakuForm(int16_t kind, bool editMode, typHanInf& rec);

} // namespace mSubHanryoku

} // namespace kovo
