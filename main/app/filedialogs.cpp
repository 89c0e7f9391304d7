/*
 * Keeps one replaceable dialog service for the program and builds the filter texts passed to it.
 * Code that needs a file name asks the installed service, which may be null. ScriptedFileDialogs
 * installs itself while it lives, answers from a queue and records each request.
 */
#include "main/app/filedialogs.h"

namespace tervan::app {

namespace {
FileDialogService*& slot()
{
    static FileDialogService* service = nullptr;
    return service;
}
} // namespace

// Hands back the service it replaces, so that the caller can reinstall it later.
FileDialogService* setFileDialogService(FileDialogService* service)
{
    FileDialogService* before = slot();
    slot() = service;
    return before;
}

FileDialogService* fileDialogService() { return slot(); }

ScriptedFileDialogs::ScriptedFileDialogs() : previous_(setFileDialogService(this)) {}

// Nested instances must end in reverse order, or the slot would get back a service already
// destroyed.
ScriptedFileDialogs::~ScriptedFileDialogs() { setFileDialogService(previous_); }

// An exhausted queue answers with an empty string, which FileOpen and SaveWithPrompt treat as a
// cancelled dialog.
QString ScriptedFileDialogs::next() { return answers_.isEmpty() ? QString() : answers_.takeFirst(); }

QString ScriptedFileDialogs::getSaveFileName(const QString& proposed, const QString& filter)
{
    shown_.append({true, proposed, filter});
    return next();
}

QString ScriptedFileDialogs::getSaveFileNameTitled(const QString& title, const QString& filter)
{
    shown_.append({true, title, filter});
    return next();
}

QString ScriptedFileDialogs::getOpenFileName(const QString& title, const QString& filter)
{
    shown_.append({false, title, filter});
    return next();
}

QString OpenFilter()
{
    const QStringList old = {QStringLiteral("qv12"), QStringLiteral("qv11"), QStringLiteral("qv10"), QStringLiteral("qv9"),
                             QStringLiteral("qv8"),  QStringLiteral("qv7"),  QStringLiteral("qv6"),  QStringLiteral("qv5"),
                             QStringLiteral("qv4"),  QStringLiteral("qvn")};
    // The joined text runs "*.qv12;*.qv11" and so on to "*.qvn"; the leading "*." serves the first
    // entry, which join does not prefix.
    const QString oldList = QStringLiteral("*.") + old.join(QStringLiteral(";*."));
    return QStringLiteral("TERVAN Version13 ファイル (*.qv13)|*.qv13|TERVAN(旧)バージョン ファイル (") + oldList
           + QStringLiteral(")|") + oldList + QStringLiteral("|全てのファイル (*.*)|*.*");
}

QString SaveFilter() { return QStringLiteral("TERVAN Version13 ファイル (*.qv13)|*.qv13|"); }

} // namespace tervan::app
