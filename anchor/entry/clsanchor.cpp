/*
 * Keeps the start-up folders in the shared library state, exactly as given, and starts the loading
 * of the catalogue and criteria data. Every instance therefore sees the same folders.
 */
#include "anchor/entry/clsanchor.h"

#include "anchor/catalog/basselectanc.h"
#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/tendonmaster.h"

namespace lumo {

void clsAnchor::setDataPath(const QString& path)
{
    state().DataPath = path;
}

QString clsAnchor::DataPath() const
{
    return state().DataPath;
}

void clsAnchor::setMainEXEPath(const QString& path)
{
    state().MainEXEPath = path;
}

QString clsAnchor::MainEXEPath() const
{
    return state().MainEXEPath;
}

void clsAnchor::setDatabaseFolder(const QString& folder)
{
    state().DatabaseFolder = folder;
}

QString clsAnchor::DatabaseFolder() const
{
    return state().DatabaseFolder;
}

bool clsAnchor::DataInit_LoadAnchorMDB()
{
    // The order matters: a failed tendon master returns at once, so the criteria files are then
    // not read at all.
    if (!basAnchor::LoadTendonMaster())
        return false;
    return basAncIni::ReadAllAncIni();
}

QString clsAnchor::GetAnchorMDBVersion(const QString& dbPath)
{
    return basSelectAnc::AnchorMDBVersion(dbPath);
}

} // namespace lumo
