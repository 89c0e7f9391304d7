/*
 * Supplies the captions, object names and two N-value classes of the OPC choice to the shared
 * two-option dialog and runs it modally.
 */
#include "anchor/forms/dlgsetopc.h"

#include <memory>

namespace lumo {

// The caller owns the returned dialog.
DlgSetOption* DlgSetOPC::create(QWidget* owner)
{
    return new DlgSetOption(QStringLiteral("DlgSetOPC"), QStringLiteral("詳細設定-（OPCアンカー）"),
                            QStringLiteral("耐荷体の長さ（OPCアンカー）"), QStringLiteral("OpOPC"),
                            {QStringLiteral("N値35～50"), QStringLiteral("N値50以上")}, owner);
}

int16_t DlgSetOPC::ShowForm(QWidget* owner, int16_t& nType)
{
    std::unique_ptr<DlgSetOption> dlg(create(owner));
    return dlg->showForm(nType);
}

} // namespace lumo
