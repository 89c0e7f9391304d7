// The reaction-structure information menu: standard sections, bars, box-out
// diameters, allowable stresses, safety factors, product tables and steel
// sections of the reaction-structure library, and restoring its product
// tables. The library's editing dialogs come with the reaction-structure
// forms; their items are disabled until then.

#include "main/app/appstate.h"
#include "main/app/frmmainmenu.h"
#include "main/app/menuhelpers.h"
#include "main/app/restore.h"
#include "main/project/projectdata.h"

#include "reaction/entry/clshanryoku.h"

#include <QMenu>
#include <QMenuBar>

namespace tervan::app {

void frmMainMenu::buildReactionMenu()
{
    QMenu* m = menuBar()->addMenu(QStringLiteral("反力体情報(&P)"));
    m->setObjectName(QStringLiteral("mnuHSet"));
    commandItem(this, m, QStringLiteral("mnuHDanmen"), QStringLiteral("標準断面(&N)"), [] {
        AppState& app = appState();
        if (app.gHanryoku && app.gHanryoku->mnuHDanmenShow(0, true, false, true))
            prj::project().gGenbaFrameList = app.gHanryoku->GetGenbaFrameListClone();
    });
    laterItem(m, QStringLiteral("mnuSetTekkin_0"), QStringLiteral("異形鉄筋(&B)"));
    laterItem(m, QStringLiteral("mnuHSetD1"), QStringLiteral("アンカー箱抜径(&D)"));
    QMenu* allowable = subMenu(m, QStringLiteral("mnuHSetkyoyoMenu"), QStringLiteral("許容応力度法(仕様規定型)(&R)"));
    laterItem(allowable, QStringLiteral("mnuHSetkyoyo_0"), QStringLiteral("コンクリートの許容応力度(&S)"));
    laterItem(allowable, QStringLiteral("mnuHSetkyoyo2_1"), QStringLiteral("鋼材の許容応力度(&O)"));
    laterItem(allowable, QStringLiteral("mnuHSetkyoyo2_2"), QStringLiteral("地盤の許容支持力(&G)"));
    QMenu* limitState = subMenu(m, QStringLiteral("mnuHSeinouMenu"), QStringLiteral("限界状態設計法(性能照査型)(&F)"));
    commandItem(this, limitState, QStringLiteral("mnuHSeinouKeisuu"), QStringLiteral("安全係数(&A)"), [] {
        if (AppState& app = appState(); app.gHanryoku)
            app.gHanryoku->mnuSetAnzenKeisuu();
    });
    m->addSeparator();
    QMenu* niji = subMenu(m, QStringLiteral("mnuHSetHanMenu"), QStringLiteral("二次製品の規格(&S)"));
    const char* products[] = {"ACRフレーム(&A)", "D&&S円形受圧板(&D)", "FFU受圧板(&F)", "GET受圧板(&E)",
                              "KIT受圧板(&T)", "PCフレーム(&P)", "PUC受圧板(&U)", "RCクロアブロック(&R)",
                              "アンカーパネル(&N)", "コアラ受圧板(&J)", "スーパーメタルフレーム(&S)", "フィットフレーム(&I)"};
    for (int i = 0; i < 12; ++i)
        laterItem(niji, QStringLiteral("mnuHSetHan_%1").arg(i), QString::fromUtf8(products[i]));
    laterItem(m, QStringLiteral("mnuHSetGrasp"), QStringLiteral("GRASP(&G)"));
    commandItem(this, m, QStringLiteral("mnuHSetBack"), QStringLiteral("二次製品の規格を初期設定に戻す(&B)"),
                [] { RestoreProductTablesCommand(); });
    m->addSeparator();
    QMenu* steel = subMenu(m, QStringLiteral("mnuHSetKozaiMenu"), QStringLiteral("土留め用の鋼材(&M)"));
    const char* sections[] = {"Ｈ形鋼(&H)", "溝形鋼(&M)", "等辺山形鋼(&T)", "不等辺山形鋼(&F)"};
    for (int i = 0; i < 4; ++i)
        laterItem(steel, QStringLiteral("mnuHSetKozai_%1").arg(i + 1), QString::fromUtf8(sections[i]));
}

} // namespace tervan::app
