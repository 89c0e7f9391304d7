/*
 * Loads the quantity file into the project's take-off conditions before opening the window, so
 * that the window starts from the values just read.
 */
#include "main/app/morva5start.h"

#include "main/app/appstate.h"
#include "main/app/frmmainmenu.h"
#include "main/exchange/suuryouxml.h"
#include "main/project/projectdata.h"

#include <QDir>
#include <QFileInfo>

namespace tervan::app {

void OpenMorva5Quantities(frmMainMenu& w)
{
    const QString path = QDir(ProgramFolderF()).filePath(Morva5QuantityFile);
    // A missing path and a folder of that name both fail this test and skip the read.
    if (QFileInfo(path).isFile())
        exchange::ReadSuuryouXML(path, prj::project().gSuuryouJyouken);
    w.OpenfrmSuuryouJyouken();
}

} // namespace tervan::app
