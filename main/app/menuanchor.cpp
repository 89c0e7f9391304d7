// The anchor information menu: tendon standards, drilling diameters, allowable
// values and limits of the anchor library, and restoring its catalogues.

#include "main/app/appstate.h"
#include "main/app/frmmainmenu.h"
#include "main/app/menuhelpers.h"
#include "main/app/restore.h"
#include "main/project/projectdata.h"

#include <QMenu>
#include <QMenuBar>

namespace tervan::app {

// Builds the anchor menu, whose entries mostly forward an index to the anchor library held in
// appState(). The captions sit in arrays, and each loop pairs a caption with the number its
// command passes on. Commands that change data kept in the project also set gDataModified, and the
// limit commands copy one range back into the project after the dialog. The handlers use gAnchor
// without testing it, so the library must exist before an entry is chosen.
void frmMainMenu::buildAnchorMenu()
{
    QMenu* m = menuBar()->addMenu(QStringLiteral("アンカー情報(&A)"));
    m->setObjectName(QStringLiteral("mnuASet_0"));
    // Paired by position with materialCaptions. The library's material numbers skip 2, so the
    // third caption (i = 2) passes 3 and its entry is named mnuAKikakuX_3; the loop counter must
    // not be passed in its place.
    const int materials[] = {0, 1, 3};
    const char* materialCaptions[] = {"PC鋼線より線(&P)", "複合PC鋼線より線束(&M)", "炭素繊維より線(&C)"};
    QMenu* kikaku = subMenu(m, QStringLiteral("mnuAKikaku"), QStringLiteral("テンドン規格(&T)"));
    for (int i = 0; i < 3; ++i) {
        const int16_t index = int16_t(materials[i]);
        commandItem(this, kikaku, QStringLiteral("mnuAKikakuX_%1").arg(index), QString::fromUtf8(materialCaptions[i]),
                    [index] {
                        // A tendon standard belongs to the project: the project
                        // counts as changed, as with the other catalogue items.
                        prj::project().gDataModified = true;
                        appState().gAnchor->mnuSKikaku(index);
                    });
    }
    QMenu* saku = subMenu(m, QStringLiteral("mnuASaku"), QStringLiteral("削孔径の登録(&S)"));
    // Uses the same number and caption pairs as the tendon standards, but these commands leave
    // gDataModified untouched. The index is captured by value because the handler runs long after
    // the loop has ended.
    for (int i = 0; i < 3; ++i) {
        const int16_t index = int16_t(materials[i]);
        commandItem(this, saku, QStringLiteral("mnuASakuX_%1").arg(index), QString::fromUtf8(materialCaptions[i]),
                    [index] { appState().gAnchor->mnuSSaku(index); });
    }
    m->addSeparator();
    commandItem(this, m, QStringLiteral("mnuABackData"), QStringLiteral("アンカー規格・削孔径を初期設定に戻す(&B)"),
                [] { RestoreCatalogueCommand(); });
    m->addSeparator();
    QMenu* kyo = subMenu(m, QStringLiteral("mnuAKyo"), QStringLiteral("許容値の登録(&K)"));
    const char* kyoCaptions[] = {"許容付着応力度(&F)", "アンカー体の周面摩擦抵抗(&S)", "安全率(設計安全率)(&A)", "許容引張り力(&P)",
                                 "グラウトの許容圧縮応力度（SSL、QSAアンカー）(&T)"};
    for (int i = 0; i < 5; ++i) {
        // Here the menu position itself is the library's index, 0 to 4, so reordering the captions
        // would change which editor a caption opens.
        const int16_t index = int16_t(i);
        commandItem(this, kyo, QStringLiteral("mnuAKyoX_%1").arg(i), QString::fromUtf8(kyoCaptions[i]),
                    [index] { appState().gAnchor->mnuSKyo(index); });
    }
    QMenu* limit = subMenu(m, QStringLiteral("mnuALimit"), QStringLiteral("アンカー制限(&L)"));
    const char* limitCaptions[] = {"アンカー傾角の制限(&I)", "必要アンカー力の計算上の制限(&N)", "アンカー体長の制限(&X)",
                                   "アンカー自由長の制限(&F)"};
    for (int i = 0; i < 4; ++i) {
        const int16_t index = int16_t(i);
        commandItem(this, limit, QStringLiteral("mnuALimitX_%1").arg(i), QString::fromUtf8(limitCaptions[i]),
                    [index] {
                        prj::ProjectData& p = prj::project();
                        // Set before the dialog opens, so the project counts as changed whatever
                        // the user does in it.
                        p.gDataModified = true;
                        lumo::clsAnchor& anchor = *appState().gAnchor;
                        anchor.mnuSMax(index);
                        // The reaction structure takes the slope anchors'
                        // inclination range, whichever limit was edited and
                        // even when the dialog was cancelled.
                        const lumo::AncLimit limits = anchor.AncLimitGet();
                        // Entry 0 is read whichever index was edited, and only after mnuSMax has
                        // returned, so that the copied lower and upper bounds include any edit
                        // just made.
                        p.gHanInf.AlfaLimit1 = limits.pusrM0.usrVal[0].sngLow;
                        p.gHanInf.AlfaLimit2 = limits.pusrM0.usrVal[0].sngUpp;
                    });
    }
    m->addSeparator();
    commandItem(this, m, QStringLiteral("mnuJyoukenTable"), QStringLiteral("検索条件一覧表(&A)"),
                [] { appState().gAnchor->mnuJyoukenTable(); });
}

} // namespace tervan::app
