#pragma once
// Shared steps of the three catalogue access modules (internal): opening a
// catalogue for exclusive use, reading forward or backward with the
// read-started flag, and column names with a number.

#include "anchor/catalog/catalogtable.h"

#include <QString>

#include <functional>

namespace lumo::catalog {

// Opens DataPath & DatabaseFolder & fileName for exclusive use and checks the
// table. A file that cannot be opened shows the database error box with the
// full path; a missing table fails silently.
bool openCatalog(CatalogTable& t, const QString& fileName, const QString& table);

// The read steps of the modules. copy() copies the current row; an error
// while copying is passed to the caller. 0 a row was read, 2 no further row.
int16_t readNext(CatalogTable& t, const std::function<void()>& copy);
int16_t readPrev(CatalogTable& t, const std::function<void()>& copy);

// "TD_PLTLEG" and 1 give "TD_PLTLEG1".
inline QString col(const char* stem, int n)
{
    return QString::fromLatin1(stem) + QString::number(n);
}

} // namespace lumo::catalog
