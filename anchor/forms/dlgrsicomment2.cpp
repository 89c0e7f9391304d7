/*
 * Shows a modal window with a fixed rich text on the usual increase rates of the skin friction.
 */
#include "anchor/forms/dlgrsicomment2.h"

#include "anchor/forms/explanationpanel.h"
#include "anchor/forms/formregistry.h"

#include <QDialog>

namespace lumo {

void DlgRSIComment2::ShowForm(QWidget* owner)
{
    QDialog dlg(owner);
    const QString html = QStringLiteral(
        "<p>  RSIアンカーにおける引抜き抵抗力の増加率は、周面摩擦の小さい地盤ほど<br>"
        "大きくなる傾向がある。</p>"
        "<p>増加率の採用例は、<b>1.5 ～ 2.0倍程度</b>が多い。</p>"
        "<p align=\"center\">参考文献 ： RSIグラウンドアンカー工法　設計・施工マニュアル　P36～38</p>");
    // The dialog has no content until this call, so it comes before the modal run.
    buildExplanationWindow(dlg, QStringLiteral("DlgRSIComment2"), QStringLiteral("周面摩擦抵抗と増加率について"), html);
    ui::showModal(dlg, formRegistry());
}

} // namespace lumo
