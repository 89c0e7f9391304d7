#include "ui/documentsfolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ui {

QString DocumentsFolder()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        return QDir::homePath();
    QDir().mkpath(docs);
    return docs;
}

void StartFileDialogIn(QFileDialog& dialog, const QString& proposed, const QString& folder)
{
    if (!proposed.isEmpty() && QFileInfo(proposed).isAbsolute())
        return; // selectFile(proposed) opens its folder
    dialog.setDirectory(folder.isEmpty() || !QFileInfo(folder).isDir() ? DocumentsFolder() : folder);
}

void ProposePdfInDocuments(QPrintDialog& dialog, const QString& docName)
{
    // The dialog's own proposal is written into its file box when it is
    // built; a name the caller gave the printer as output stays.
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!file || (dialog.printer() && !dialog.printer()->outputFileName().isEmpty()))
        return;
    QString name = docName.trimmed();
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    if (name.isEmpty())
        name = QStringLiteral("印刷");
    file->setText(QDir(DocumentsFolder()).filePath(name + QStringLiteral(".pdf")));
}

} // namespace ui
