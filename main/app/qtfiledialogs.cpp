/*
 * Runs Qt's modal file dialogs and hands back the first chosen path, or an empty string when the
 * user cancels, so callers test for empty. Each method sets up a dialog on owner_, turns the
 * bar-separated filter into Qt's list through qtFilters, and lets ui::StartFileDialogIn set the
 * start from the project's folder. Nothing is kept between calls, so each dialog sees the project
 * path as it is at that moment.
 */
#include "main/app/qtfiledialogs.h"

#include "main/app/appstate.h"
#include "ui/documentsfolder.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tervan::app {

namespace {

// The folder of the open project; empty for a project never saved.
QString projectFolder()
{
    const QString path = appState().gProjectPath;
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

} // namespace

QStringList QtFileDialogs::qtFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Only the texts are kept, as Qt reads the patterns from the brackets inside them: "Movie
    // (*.avi)|*.avi" gives "Movie (*.avi)". A last text without its pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out.append(parts[i]);
    return out;
}

QString QtFileDialogs::getSaveFileName(const QString& proposed, const QString& filter)
{
    QFileDialog dlg(owner_);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilters(qtFilters(filter));
    // This suffix is fixed whatever the filter says; getSaveFileNameTitled takes it from its
    // filter instead.
    dlg.setDefaultSuffix(QStringLiteral("qv13"));
    ui::StartFileDialogIn(dlg, proposed, projectFolder());
    if (!proposed.isEmpty())
        dlg.selectFile(proposed);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

QString QtFileDialogs::getSaveFileNameTitled(const QString& title, const QString& filter)
{
    QFileDialog dlg(owner_, title);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilters(qtFilters(filter));
    // "*.avi" of the first pattern gives "avi".
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Without a first pattern that starts with "*." no suffix is set, and a name typed without an
    // extension comes back as typed.
    if (parts.size() > 1 && parts[1].startsWith(QStringLiteral("*.")))
        dlg.setDefaultSuffix(parts[1].mid(2));
    ui::StartFileDialogIn(dlg, QString(), projectFolder());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

QString QtFileDialogs::getOpenFileName(const QString& title, const QString& filter)
{
    QFileDialog dlg(owner_, title);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilters(qtFilters(filter));
    ui::StartFileDialogIn(dlg, QString(), projectFolder());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

} // namespace tervan::app
