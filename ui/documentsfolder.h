#pragma once
// Where the program proposes to put what the user saves or prints to a file
// when no folder of a project is at hand: the user's document folder.

#include <QString>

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

} // namespace ui
