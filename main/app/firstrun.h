#pragma once
// Preparing the user data folders of the program folder at every start: the
// working catalogue databases in "AnchorData/AncDB01/" (copied on the first
// run from "AncDB00/" when that folder exists, else from "Default/"), and the
// labour-rate and unit-price files of "DorEred/" (copied from its "Default/"
// when missing; a unit-price file of the previous format is converted first,
// so the user's converted file wins over the delivered one).
//
// Files are copied to a temporary name beside the target and renamed into
// place, so an interrupted copy never leaves half a database behind.

#include <QString>
#include <QStringList>

namespace qost {
class clsFrmOut;
}

namespace tervan::app {

// Copies src over dst through a temporary name. False with reason set when
// src is missing or the copy or rename fails; dst is then as it was.
bool CopyFileReplacing(const QString& src, const QString& dst, QString* reason = nullptr);

// Copies the named files from one folder to another in order; stops at the
// first failure, which it reports in a message naming the file and the
// reason. True when every file was copied.
bool CopyFilesReporting(const QString& fromFolder, const QString& toFolder, const QStringList& names);

// The catalogue databases of the anchor library, in copy order.
QStringList CatalogueFiles();

// Runs the preparation on the program folder F (no trailing "/"). Returns
// false, after a message naming the path and the reason, when the catalogue
// folder cannot be made or its databases cannot be copied: the program cannot
// run without them. A cost file that cannot be copied is reported and the
// preparation goes on. frmOut converts unit-price files of the previous
// format; it may be null (nothing converted).
bool PrepareUserData(const QString& F, qost::clsFrmOut* frmOut);

// Starts the update checker "Renovo" of the program folder, without waiting,
// with the arguments "TERVAN" and, when fromUser, "FromUser". Nothing happens
// when it is not there. True when it was started.
bool StartRenovo(bool fromUser, const QString& F);

} // namespace tervan::app
