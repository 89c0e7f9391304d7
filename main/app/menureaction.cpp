// The reaction-structure information menu: standard sections, bars, box-out
// diameters, allowable stresses, safety factors, product tables and steel
// sections of the reaction-structure library, and restoring its product
// tables.

#include "main/app/appstate.h"
#include "main/app/frmmainmenu.h"
#include "main/app/menuhelpers.h"
#include "main/app/restore.h"
#include "main/project/projectdata.h"

#include "reaction/entry/clshanryoku.h"

#include <QMenu>
#include <QMenuBar>

namespace tervan::app {

namespace {

// Runs a table command of the reaction-structure library, when there is one.
void withLibrary(const std::function<void(kovo::clsHanryoku&)>& command)
{
    // Builds the reaction-structure menu, whose entries open tables and dialogs of the library
    // held in appState().gHanryoku. That pointer may be empty, so commands go through this check
    // or make the same test themselves, and then do nothing. The library is looked up at each
    // click, not when the menu is built. Some commands also mark the project as changed, and the
    // standard-section command copies a list from the library back into the project.
    if (auto& han = appState().gHanryoku)
        command(*han);
}

} // namespace

void frmMainMenu::buildReactionMenu()
{
    QMenu* m = menuBar()->addMenu(QStringLiteral("反力体情報(&P)"));
    m->setObjectName(QStringLiteral("mnuHSet"));
    commandItem(this, m, QStringLiteral("mnuHDanmen"), QStringLiteral("標準断面(&N)"), [] {
        AppState& app = appState();
        // The project takes a clone of the frame list only when the library exists and the call
        // reports success; otherwise it keeps the list it had.
        if (app.gHanryoku && app.gHanryoku->mnuHDanmenShow(0, true, false, true))
            prj::project().gGenbaFrameList = app.gHanryoku->GetGenbaFrameListClone();
    });
    commandItem(this, m, QStringLiteral("mnuSetTekkin_0"), QStringLiteral("異形鉄筋(&B)"), [] {
        // The mark is set before the library is looked up, so the project counts as changed even
        // if the table is left without an edit.
        prj::project().gDataModified = true;
        withLibrary([](kovo::clsHanryoku& h) { h.mnuSetTekkin(); });
    });
    commandItem(this, m, QStringLiteral("mnuHSetD1"), QStringLiteral("アンカー箱抜径(&D)"), [] {
        withLibrary([](kovo::clsHanryoku& h) {
            // The call needs a variable to work on; it starts at 0 and its value is not used after
            // the call.
            float d1 = 0;
            h.mnuSetAncHakonuki(d1, true);
        });
    });
    QMenu* allowable = subMenu(m, QStringLiteral("mnuHSetkyoyoMenu"), QStringLiteral("許容応力度法(仕様規定型)(&R)"));
    // The index passed to the library is given explicitly because the object names do not follow
    // one series: mnuHSetkyoyo_0 goes with 0, while mnuHSetkyoyo2_1 and mnuHSetkyoyo2_2 go with 1
    // and 2.
    const auto kyoyoItem = [this, allowable](const char* name, const char* caption, int16_t index) {
        commandItem(this, allowable, QLatin1String(name), QString::fromUtf8(caption),
                    [index] { withLibrary([index](kovo::clsHanryoku& h) { h.mnuSetKyoyo(index); }); });
    };
    kyoyoItem("mnuHSetkyoyo_0", "コンクリートの許容応力度(&S)", 0);
    kyoyoItem("mnuHSetkyoyo2_1", "鋼材の許容応力度(&O)", 1);
    kyoyoItem("mnuHSetkyoyo2_2", "地盤の許容支持力(&G)", 2);
    QMenu* limitState = subMenu(m, QStringLiteral("mnuHSeinouMenu"), QStringLiteral("限界状態設計法(性能照査型)(&F)"));
    commandItem(this, limitState, QStringLiteral("mnuHSeinouKeisuu"), QStringLiteral("安全係数(&A)"), [] {
        if (AppState& app = appState(); app.gHanryoku)
            app.gHanryoku->mnuSetAnzenKeisuu();
    });
    m->addSeparator();
    QMenu* niji = subMenu(m, QStringLiteral("mnuHSetHanMenu"), QStringLiteral("二次製品の規格(&S)"));
    // Paired by position with kinds below, so a product added or moved here needs the same change
    // there and in the loop's bound. The doubled ampersand in one caption shows as a single one,
    // whereas a single ampersand marks the shortcut key.
    const char* products[] = {"ACRフレーム(&A)", "D&&S円形受圧板(&D)", "FFU受圧板(&F)", "GET受圧板(&E)",
                              "KIT受圧板(&T)", "PCフレーム(&P)", "PUC受圧板(&U)", "RCクロアブロック(&R)",
                              "アンカーパネル(&N)", "コアラ受圧板(&J)", "スーパーメタルフレーム(&S)", "フィットフレーム(&I)"};
    // The structure kinds of the products, in menu order.
    const int16_t kinds[] = {14, 19, 11, 15, 18, 6, 7, 17, 20, 16, 12, 8};
    // The object name carries the menu position while the command carries the structure kind: the
    // first entry is mnuHSetHan_0 but passes 14, and the sixth is mnuHSetHan_5 and passes 6.
    for (int i = 0; i < 12; ++i) {
        const int16_t kind = kinds[i];
        commandItem(this, niji, QStringLiteral("mnuHSetHan_%1").arg(i), QString::fromUtf8(products[i]),
                    [kind] { withLibrary([kind](kovo::clsHanryoku& h) { h.mnuSetNiji(kind, true); }); });
    }
    commandItem(this, m, QStringLiteral("mnuHSetGrasp"), QStringLiteral("GRASP(&G)"),
                [] { withLibrary([](kovo::clsHanryoku& h) { h.mnuSetGrasp(); }); });
    commandItem(this, m, QStringLiteral("mnuHSetBack"), QStringLiteral("二次製品の規格を初期設定に戻す(&B)"),
                [] { RestoreProductTablesCommand(); });
    m->addSeparator();
    QMenu* steel = subMenu(m, QStringLiteral("mnuHSetKozaiMenu"), QStringLiteral("土留め用の鋼材(&M)"));
    const char* sections[] = {"Ｈ形鋼(&H)", "溝形鋼(&M)", "等辺山形鋼(&T)", "不等辺山形鋼(&F)"};
    for (int i = 0; i < 4; ++i) {
        // The library's steel index starts at 1, so the first caption (i = 0) passes 1 and is
        // named mnuHSetKozai_1, and the last passes 4.
        const int16_t index = int16_t(i + 1);
        commandItem(this, steel, QStringLiteral("mnuHSetKozai_%1").arg(index), QString::fromUtf8(sections[i]), [index] {
            prj::project().gDataModified = true;
            withLibrary([index](kovo::clsHanryoku& h) { h.mnuSetKouzai(index); });
        });
    }
}

} // namespace tervan::app
