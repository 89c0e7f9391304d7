// The main window's "数量計算(アンカー工)" and the program's side of the
// quantity take-off (quantityhost.h).

#include "main/app/quantityhost.h"

#include "main/app/appstate.h"
#include "main/app/frmmainmenu.h"
#include "main/forms/dlgsuuryoudoshitsu.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/glue/gluestate.h"
#include "main/project/gridranges.h"
#include "main/project/loadranges.h"
#include "main/project/projectdata.h"
#include "main/quantity/quantitycatalog.h"
#include "main/quantity/suuryouchecks.h"
#include "main/quantity/suuryoufromdesign.h"

#include "platform/msg/messagebox.h"

#include <memory>
#include <optional>
#include <utility>

namespace tervan::app {

bool ConfirmQtySoilClasses(int16_t rows, QWidget* owner)
{
    prj::ProjectData& p = prj::project();
    // The dialog works on the same cost rows and soil classes that TakeQtyConditions reads, so the
    // classes stored here are the ones a later build of the conditions uses. The caller should
    // pass the same rows to both.
    return DlgSuuryouDoshitsu::ShowForm(glue::state().Gaisan.gCondAnc, rows, p.gQtySoilClass, owner);
}

// Only reads the project and the glue state; the one thing it changes is conditions, and that on
// success alone.
bool TakeQtyConditions(const lumo::typ_Anc& quantity, int16_t rows, quantity::CDataSuuryouJyouken& conditions)
{
    const prj::ProjectData& p = prj::project();
    quantity::FromDesignSources src;
    src.choice = p.gCondChoice;
    src.bindType = p.gAncInf.bytBindType;
    src.typeHan = p.gHanInf.Type_Han;
    src.rsiInjectionType = p.Auto.AutoRSIInjectionType;
    // The lengths of the stages are added up per soil class: built on a
    // trial copy first (the build starts from cleared conditions), so that a
    // sum the anchor-type grid would refuse leaves the conditions as they were.
    quantity::CDataSuuryouJyouken trial;
    quantity::SetSuuryouJyoukenFromAnc(trial, quantity, rows, glue::state().Gaisan.gCondAnc, p.gQtySoilClass, src);
    // The check needs the finished sums, so it can only follow the build. The first value found
    // out of range ends the attempt, and its item, value and limits go into the message.
    if (const std::optional<prj::ValueOutOfRange> out = prj::FindAnchorTypeValueOutOfRange(trial)) {
        msg::MsgBox(QStringLiteral("削孔長から求めた「%1」の値 %2 が、入力できる範囲（%3～%4）を外れています。\r"
                                   "削孔長を見直してください。")
                        .arg(out->item, out->value, out->lowest, out->highest),
                    msg::vbOKOnly | msg::vbExclamation, QLatin1String(ProgramTitle));
        return false;
    }
    conditions = std::move(trial);
    return true;
}

void OpenQtyConditions(quantity::CDataSuuryouJyouken& conditions, QWidget* owner)
{
    frmSuuryouJyouken::ShowForm(conditions, owner);
}

void InstallQuantityHost()
{
    // These three are static because raw pointers to them leave this function: the window keeps
    // using the host, and each environment points at tendons and materials. As locals they would
    // be gone before the first build. A second call only sets the same host up again.
    static std::unique_ptr<quantity::CatalogTendonLookup> tendons;
    static quantity::CostLibraryMaterials materials;
    static SuuryouJyoukenHost host;
    host.costFilesPresent = [] {
        AppState& a = appState();
        // The null test comes first because the cost library may not have been created yet; the
        // files then count as absent.
        return a.gFrmSet && quantity::CostFilesPresent(*a.gFrmSet, prj::project().gCondChoice);
    };
    host.buildEnv = [] {
        // A new lookup for each build replaces the last one and destroys it, so an environment
        // from an earlier call must not be used after this. The file name is appended directly, so
        // the catalogue folder has to end in a separator.
        tendons = std::make_unique<quantity::CatalogTendonLookup>(quantity::QuantityCatalogFolder() +
                                                                  QStringLiteral("dbTENDON.mdb"));
        quantity::SuuryouBuildEnv env;
        // Choice and cost conditions are read when the build asks for them, not at installation,
        // so changes made to the project in between are taken in.
        env.programChoice = prj::project().gCondChoice;
        env.programComm = glue::state().Gaisan.gCondComm;
        env.tendons = tendons.get();
        env.materials = &materials;
        return env;
    };
    // Both settings are passed on by reference, so what the result window changes in them reaches
    // the caller.
    host.showSuuryouList = [](bool& printSoukatu, int16_t& headerType, QWidget* owner) {
        ShowQtyResults(printSoukatu, headerType, owner);
    };
    setSuuryouJyoukenHost(&host);
}

void frmMainMenu::OpenfrmSuuryouJyouken()
{
    // The window gets the project's own conditions, not a copy.
    OpenQtyConditions(prj::project().gSuuryouJyouken, this);
}

} // namespace tervan::app
