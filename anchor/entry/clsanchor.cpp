#include "anchor/entry/clsanchor.h"

#include "anchor/catalog/basselectanc.h"
#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/tendonmaster.h"

namespace lumo {

void clsAnchor::setDataPath(const QString& path)
{
    anchorState().DataPath = path;
}

QString clsAnchor::DataPath() const
{
    return anchorState().DataPath;
}

void clsAnchor::setMainEXEPath(const QString& path)
{
    anchorState().MainEXEPath = path;
}

QString clsAnchor::MainEXEPath() const
{
    return anchorState().MainEXEPath;
}

void clsAnchor::setDatabaseFolder(const QString& folder)
{
    anchorState().DatabaseFolder = folder;
}

QString clsAnchor::DatabaseFolder() const
{
    return anchorState().DatabaseFolder;
}

bool clsAnchor::DataInit_LoadAnchorMDB()
{
    if (!basAnchor::LoadTendonMaster())
        return false;
    return basAncIni::ReadAllAncIni();
}

QString clsAnchor::GetAnchorMDBVersion(const QString& dbPath)
{
    return basSelectAnc::AnchorMDBVersion(dbPath);
}

} // namespace lumo
