// The cost menu: the labour-rate editors per rate kind, unit prices and
// material information of the cost library. Each editor opens on the file
// the cost choices name; when that file cannot be used the user is asked
// whether to set the cost choices again.

#include "main/app/appstate.h"
#include "main/app/calcchecks.h"
#include "main/app/frmmainmenu.h"
#include "main/app/menuhelpers.h"
#include "main/project/projectdata.h"

#include "cost/entry/clsfrmset.h"
#include "platform/msg/messagebox.h"

#include <QMenu>
#include <QMenuBar>

namespace tervan::app {

namespace {

// Asks whether to set the cost choices again; true for Yes.
bool askCostSettings(const QString& kind, const QString& fileName)
{
    return msg::MsgBox(CostFileQuestion(kind, fileName), msg::vbYesNo | msg::vbInformation,
                       QLatin1String(ProgramTitle))
        == msg::vbYes;
}

} // namespace

void frmMainMenu::OpenRateEditor(int kind)
{
    AppState& app = appState();
    if (!app.gFrmSet)
        return;
    qost::clsFrmSet& set = *app.gFrmSet;
    // The labour-rate file named by the cost choices last handed over.
    if (set.BugaFileListExist() == 0) {
        if (askCostSettings(QStringLiteral("歩掛"), prj::project().gCondChoice.strFileNameB))
            cmdCommon_Click(2);
        return;
    }
    switch (kind) {
    case 0: set.BugaA1_Show(); break;
    case 2: set.BugaA3_Show(); break;
    case 4: set.BugaH_Syow(); break;
    case 5: set.BugaA5_Show(); break;
    case 6: set.BugaRSI_Show(); break;
    case 7: set.BugaIjikanri_Show(); break;
    default: break;
    }
}

void frmMainMenu::OpenPriceEditor(bool materialInfo)
{
    AppState& app = appState();
    if (!app.gFrmSet)
        return;
    const prj::ProjectData& p = prj::project();
    qost::clsFrmSet& set = *app.gFrmSet;
    set.SetCondChoice(p.gCondChoice);
    if (set.MTFileListExist() == 0) {
        if (askCostSettings(materialInfo ? QStringLiteral("材料情報") : QStringLiteral("単価"), p.gCondChoice.strFileNameT))
            cmdCommon_Click(2);
        return;
    }
    if (materialInfo)
        set.Buzai_Show();
    else
        set.Tanka_Show();
}

void frmMainMenu::buildCostMenu()
{
    QMenu* m = menuBar()->addMenu(QStringLiteral("概算工事費(&E)"));
    m->setObjectName(QStringLiteral("mnuGaisan"));
    QMenu* rates = subMenu(m, QStringLiteral("mnuBuga"), QStringLiteral("歩掛(&B)"));
    // Opening the ministry-standard, SSL/QSA and maintenance editors marks the
    // project as changed, as the program always did.
    const auto rateItem = [this, rates](const char* name, const char* caption, int kind, bool marks) {
        commandItem(this, rates, QLatin1String(name), QString::fromUtf8(caption), [this, kind, marks] {
            if (marks)
                prj::project().gDataModified = true;
            OpenRateEditor(kind);
        });
    };
    rateItem("mnuAncConst", "国土交通省基準(&C)", 0, true);
    rateItem("mnuRSI", "RSIグラウンドアンカー工(&R)", 6, false);
    rateItem("mnuSSL", "SSL、QSAアンカー工(&S)", 5, true);
    rateItem("mnuNm", "NMグラウンドアンカー工(&N)", 2, false);
    rateItem("mnuHan", "反力体工(&F)", 4, false);
    rateItem("mnuIjikanri", "日本アンカー協会 維持管理編(&I)", 7, true);
    commandItem(this, m, QStringLiteral("mnuTanka"), QStringLiteral("単価(&T)"), [this] { OpenPriceEditor(false); });
    commandItem(this, m, QStringLiteral("mnuInfo"), QStringLiteral("材料情報(&Z)"), [this] { OpenPriceEditor(true); });
    // Labour-rate and unit-price files of the versions 11.00/11.01 are
    // converted in their own window.
    commandItem(this, m, QStringLiteral("mnuConvert"), QStringLiteral("旧歩掛・単価ファイルの変換(&V)"), [] {
        if (AppState& app = appState(); app.gFrmSet)
            app.gFrmSet->ConvertDevoFileDlg_Show();
    });
}

} // namespace tervan::app
