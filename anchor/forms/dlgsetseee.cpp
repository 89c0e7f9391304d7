/*
 * Offers the two anchorage body types as an option dialog and hands the choice back through
 * bindType.
 */
#include "anchor/forms/dlgsetseee.h"

#include <memory>

namespace lumo {

DlgSetOption* DlgSetSEEE::create(QWidget* owner)
{
    return new DlgSetOption(QStringLiteral("DlgSetSEEE"), QStringLiteral("詳細設定-（SEEEアンカーF-TA型、F-UA型）"),
                            QStringLiteral("定着体の設定（F-TA型、F-UA型）"), QStringLiteral("opt051"),
                            {QStringLiteral("標準タイプ　（地盤拘束力が大きい場合）"),
                             QStringLiteral("長尺タイプ　（地盤拘束力が小さい場合）")},
                            owner);
}

int16_t DlgSetSEEE::ShowForm(QWidget* owner, int16_t& bindType)
{
    // The unique_ptr deletes the dialog on return, so it does not pile up under owner until owner
    // is destroyed.
    std::unique_ptr<DlgSetOption> dlg(create(owner));
    return dlg->showForm(bindType);
}

} // namespace lumo
