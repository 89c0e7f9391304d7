#include "main/app/startup.h"

#include "main/app/appstate.h"
#include "main/app/recentfiles.h"
#include "main/project/catalogupgrade.h"
#include "anchor/catalog/tmstdb.h"
#include "cost/files/pricefile.h"
#include "reaction/products/nijisheet.h"
#include "platform/db/database.h"

namespace tervan::app {

void SetFontFlags(const QStringList& families)
{
    AppState& a = appState();
    a.gHasMTExtraFont = families.contains(QStringLiteral("MT Extra"), Qt::CaseSensitive) ? 1 : 0;
    a.gHasTimesFont = families.contains(QStringLiteral("Times New Roman"), Qt::CaseSensitive) ? 1 : 0;
}

void CreateLibraries()
{
    AppState& a = appState();
    a.gAnchor = std::make_unique<lumo::clsAnchor>();
    a.gHanryoku = std::make_unique<kovo::clsHanryoku>();
    a.gFrmSet = std::make_unique<qost::clsFrmSet>();
    a.gFrmOut = std::make_shared<qost::clsFrmOut>();
    a.gHanryoku->clsGaisan = a.gFrmOut;
    const QString P = GetMainEXEPath();
    a.gAnchor->setMainEXEPath(P);
    a.gHanryoku->setMainEXEPath(P);
    a.gFrmOut->setMainEXEPath(P);
    a.gFrmOut->setAncDBDataPath(QStringLiteral("AnchorData/AncDB01/"));
    // The price catalogue takes its product names from the reaction-structure
    // library's product tables through that library's checked reader.
    qost::basF_PRICE::setProductTableReader(&kovo::ProductTableNames);
    a.gAnchor->setDataPath(P + QStringLiteral("AnchorData/"));
    a.gHanryoku->setDataPath(P + QStringLiteral("HanData/"));
    a.gAnchor->setDatabaseFolder(QStringLiteral("AncDB01/"));
}

void HandUnitToLibraries(const prj::ProjectData& p)
{
    AppState& a = appState();
    a.gAnchor->Set_pintUnit(p.gPintUnit);
    a.gHanryoku->setSIunit(p.gUnitSI != 0);
}

QStringList UserCatalogueFiles()
{
    return {QStringLiteral("dbTMST.mdb"), QStringLiteral("dbTENDON.mdb"), QStringLiteral("dbNAME.mdb"),
            QStringLiteral("dbAncKensaku.mdb")};
}

namespace {

// The first working catalogue database that does not open, with the
// database's own error; empty name when all four open.
struct CatalogueFault {
    QString file;
    int32_t number = 0;
    QString description;
};

CatalogueFault firstCatalogueFault()
{
    const AppState& a = appState();
    const QString folder = a.gAnchor->DataPath() + a.gAnchor->DatabaseFolder();
    for (const QString& file : UserCatalogueFiles()) {
        try {
            db::Database probe;
            probe.open(folder + file, db::Share::Shared, db::Creation::MustExist);
        } catch (const db::DbError& e) {
            return {file, e.number(), e.description()};
        }
    }
    return {};
}

} // namespace

bool ReportCatalogueFault()
{
    const CatalogueFault fault = firstCatalogueFault();
    if (fault.file.isEmpty())
        return false;
    lumo::basDB_TMST::ShowDBError(fault.file, fault.number, fault.description);
    return true;
}

bool LoadCatalogueAndDefaults()
{
    AppState& a = appState();
    // Catalogue copies taken over from an older installation are brought to
    // the current version before the library reads them. A database that
    // does not open is said once here, with the copy to restore it from; the
    // upgrades, which would each report it again, wait for the next start.
    const QString catalogueFolder = a.gAnchor->DataPath() + a.gAnchor->DatabaseFolder();
    const CatalogueFault fault = firstCatalogueFault();
    if (fault.file.isEmpty()) {
        prj::UpgradeTendonDB1302(catalogueFolder);
        prj::UpgradeAncDB1303(catalogueFolder);
    } else {
        lumo::basDB_TMST::ShowDBError(fault.file, fault.number, fault.description);
        // The tendon standards are loaded now: without them the program
        // cannot start, and the library would only say the same again.
        if (fault.file == UserCatalogueFiles().first())
            return false;
    }
    if (!a.gAnchor->DataInit_LoadAnchorMDB())
        return false;
    prj::ProjectData& p = prj::project();
    a.gAnchor->DataInit_DefaultData(p.gAncInf);
    a.gAnchor->DataInit_DefaultData(p.gDodomeAncInf);
    prj::InitCheckSuuryouData(p);
    a.gHanryoku->DataInit(p.gHanInf, p.gHan2Inf);
    prj::InitSortKey(p);
    prj::InitProjectData(p);
    a.gAnchor->Set_Flag(a.gHasMTExtraFont, a.gHasTimesFont);
    HandUnitToLibraries(p);
    a.gFrmSet->DataInit(p.gCondChoice, false);
    a.gFrmSet->SetCondChoice(p.gCondChoice);
    return true;
}

void SetPrintPageNo(bool pageNo)
{
    AppState& a = appState();
    a.gAnchor->setPrintPageNo(pageNo);
    a.gHanryoku->setPrintPageNo(pageNo);
}

std::shared_ptr<kovo::CDataGenbaFrameList> MainProjectHost::GetGenbaFrameListClone()
{
    return appState().gHanryoku->GetGenbaFrameListClone();
}

void MainProjectHost::SetUnit(int16_t unitSI)
{
    AppState& a = appState();
    a.gAnchor->Set_pintUnit(unitSI);
    a.gHanryoku->setSIunit(unitSI != 0);
}

void MainProjectHost::SetCondChoice(const qost::typCOND_CHOICE& choice) { appState().gFrmSet->SetCondChoice(choice); }

void MainProjectHost::AddRecentFile(const QString& path) { app::AddRecentFile(path); }

void MainProjectHost::ResetAutoSaveMinutes() { appState().AutoSaveMinutes = 0; }

const qost::clsFrmSet* MainProjectHost::CostLibrary() const { return appState().gFrmSet.get(); }

void InstallProjectHost()
{
    static MainProjectHost host;
    prj::setProjectHost(&host);
}

} // namespace tervan::app
