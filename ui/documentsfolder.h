#pragma once
// Where the program proposes to put what the user saves or prints to a file
// when no folder of a project is at hand: the user's document folder.

#include "platform/report/page.h"

#include <QList>
#include <QString>

#include <functional>

class QFileDialog;
class QPrintDialog;

namespace ui {

// The user's document folder (created when missing; the home folder where
// the desktop names none).
QString DocumentsFolder();

// Opens the file dialog in the folder of `proposed` when it names one, else
// in `folder` (the document folder when empty), so it never opens in the
// process's working folder.
void StartFileDialogIn(QFileDialog& dialog, const QString& proposed, const QString& folder = QString());

// The print dialog's "print to file" proposes <document folder>/<docName>.pdf
// instead of a file in the home or working folder.
void ProposePdfInDocuments(QPrintDialog& dialog, const QString& docName);

// The project whose reports are printed, for the name a print to a file
// proposes. The main program installs its project's name; an empty function
// (the default) or an empty name leaves the project out. Returns the source
// installed before.
using PrintProjectName = std::function<QString()>;
PrintProjectName setPrintProjectName(PrintProjectName source);

// The file a report printed to a file is proposed as, named as its documents
// are: <document folder>/<report kind>_<project>_<yyyyMMdd>.pdf (the project
// left out when there is none; characters a file name cannot hold become
// "_"), so that prints of different reports, projects and days do not
// replace each other.
QString ReportPdfProposal(const QString& reportKind);

// The title the first page of a report prints (its field "タイトル" or
// "TITLE"), empty when it has none.
QString ReportTitleOf(const QList<::report::Page>& pages);

// Shows the print dialog of a report. Its "print to file" proposes
// ReportPdfProposal(reportKind) unless the printer already names a file. The
// dialog asks once before a file that exists is chosen (No keeps the dialog
// open). True when the dialog was accepted.
bool ExecReportPrintDialog(QPrintDialog& dialog, const QString& reportKind);

} // namespace ui
