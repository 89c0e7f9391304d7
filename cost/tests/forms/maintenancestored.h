#pragma once
// What the maintenance settings (DlgIjikanri) store behind each number cell
// of their grid, for the grid check's confirm: rows 2-5, the lift-off test in
// column 1 and re-tensioning in column 2 (施工延長 in column 1 only).

#include "cost/forms/dlgijikanri.h"
#include "cost/records/condchoice.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace qosttest {

inline std::optional<double> maintenanceStored(QWidget* window, const QString& grid, int col, int row)
{
    const auto* dialog = qobject_cast<qost::DlgIjikanri*>(window);
    if (!dialog || grid != QLatin1String("SprdIjikanri"))
        return std::nullopt;
    const qost::typCOND_CHOICE& c = dialog->record();
    const bool lift = col == 1;
    switch (row) {
    case 2: return lift ? c.LiftoffRitu : c.FixRitu;
    case 3: return lift ? c.LiftoffHonsu : c.FixHonsu;
    case 4: return lift ? std::optional<double>(c.SekouEntyou) : std::nullopt;
    case 5: return lift ? c.LiftoffCount : c.FixCount;
    default: return std::nullopt;
    }
}

} // namespace qosttest
