// The cost menu: the labour-rate editors per rate kind, unit prices and
// material information of the cost library. The editors come with the cost
// windows; their items are disabled until then.

#include "main/app/frmmainmenu.h"
#include "main/app/menuhelpers.h"

#include <QMenu>
#include <QMenuBar>

namespace tervan::app {

void frmMainMenu::buildCostMenu()
{
    QMenu* m = menuBar()->addMenu(QStringLiteral("概算工事費(&E)"));
    m->setObjectName(QStringLiteral("mnuGaisan"));
    QMenu* rates = subMenu(m, QStringLiteral("mnuBuga"), QStringLiteral("歩掛(&B)"));
    laterItem(rates, QStringLiteral("mnuAncConst"), QStringLiteral("国土交通省基準(&C)"));
    laterItem(rates, QStringLiteral("mnuRSI"), QStringLiteral("RSIグラウンドアンカー工(&R)"));
    laterItem(rates, QStringLiteral("mnuSSL"), QStringLiteral("SSL、QSAアンカー工(&S)"));
    laterItem(rates, QStringLiteral("mnuNm"), QStringLiteral("NMグラウンドアンカー工(&N)"));
    laterItem(rates, QStringLiteral("mnuHan"), QStringLiteral("反力体工(&F)"));
    laterItem(rates, QStringLiteral("mnuIjikanri"), QStringLiteral("日本アンカー協会 維持管理編(&I)"));
    laterItem(m, QStringLiteral("mnuTanka"), QStringLiteral("単価(&T)"));
    laterItem(m, QStringLiteral("mnuInfo"), QStringLiteral("材料情報(&Z)"));
}

} // namespace tervan::app
