/*
 * Puts delivered files back over the working ones and then has the library concerned load its
 * tables again. Each command asks first, and an answer other than Yes leaves both files and tables
 * alone. The file lists fix what is copied and in which order, while the two copy functions only
 * add the source and target folders below F.
 */
#include "main/app/restore.h"

#include "main/app/appstate.h"
#include "main/app/firstrun.h"
#include "platform/msg/messagebox.h"

namespace tervan::app {

QStringList RestoredCatalogueFiles()
{
    return {QStringLiteral("dbTMST.mdb"), QStringLiteral("dbTENDON.mdb"), QStringLiteral("dbNAME.mdb")};
}

QStringList RestoredProductFiles()
{
    return {QStringLiteral("NijiPC.dat"),  QStringLiteral("NijiPUC.dat"), QStringLiteral("NijiFIT.dat"),
            QStringLiteral("NijiFFU.dat"), QStringLiteral("NijiKTB.dat"), QStringLiteral("NijiACR.dat"),
            QStringLiteral("NijiGET.dat"), QStringLiteral("NijiKAL.dat"), QStringLiteral("NijiRCC.dat"),
            QStringLiteral("NijiKIT.dat"), QStringLiteral("NijiDSC.dat"), QStringLiteral("NijiAPL.dat"),
            QStringLiteral("GRASP.dat")};
}

bool RestoreAncDBFile(const QString& F)
{
    // F comes without a closing slash, as the folder names bring their own.
    return CopyFilesReporting(F + QStringLiteral("/AnchorData/Default"), F + QStringLiteral("/AnchorData/AncDB01"),
                              RestoredCatalogueFiles());
}

bool RestoreHanDataFile(const QString& F)
{
    // The delivered tables lie in a subfolder of the target itself.
    return CopyFilesReporting(F + QStringLiteral("/HanData/Default"), F + QStringLiteral("/HanData"), RestoredProductFiles());
}

void RestoreCatalogueCommand()
{
    if (msg::MsgBox(QStringLiteral("アンカー規格・削孔径を初期設定に戻してもよろしいですか？"),
                    msg::vbYesNo | msg::vbInformation, QLatin1String(ProgramTitle))
        != msg::vbYes)
        return;
    RestoreAncDBFile(ProgramFolderF());
    // The reload runs even when the copy stopped part way, since files before the failure have
    // already been replaced and the tables in memory must match the folder. gAnchor must exist by
    // now, so CreateLibraries has to run before this command can.
    appState().gAnchor->DataInit_LoadAnchorMDB();
}

void RestoreProductTablesCommand()
{
    if (msg::MsgBox(QStringLiteral("二次製品の規格を初期設定に戻してもよろしいですか？"), msg::vbYesNo | msg::vbInformation,
                    QLatin1String(ProgramTitle))
        != msg::vbYes)
        return;
    RestoreHanDataFile(ProgramFolderF());
    // As with the catalogue, the tables are read again whatever the copy returned, and gHanryoku
    // must already exist.
    appState().gHanryoku->DataInitNijiData();
}

} // namespace tervan::app
