#pragma once
// The file dialogs of the File menu as a service: the program installs one
// that shows Qt's dialogs, tests install ScriptedFileDialogs, which answers
// from a queue and records what each dialog proposed.

#include <QList>
#include <QString>
#include <QStringList>

namespace tervan::app {

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or the empty text when the user cancelled.
    virtual QString getSaveFileName(const QString& proposed, const QString& filter) = 0;
    virtual QString getOpenFileName(const QString& title, const QString& filter) = 0;
    // A save dialog of another kind of file, with its own title; a name typed
    // without an extension takes the filter's first one, an existing file is
    // overwritten only when the user agrees.
    virtual QString getSaveFileNameTitled(const QString& title, const QString& filter) = 0;
};

// Installs the service (not owned); returns the one installed before. With
// none installed every dialog counts as cancelled.
FileDialogService* setFileDialogService(FileDialogService* service);
FileDialogService* fileDialogService();

// Answers from a queue (an empty queue cancels) and records each dialog.
// Installs itself for its lifetime.
class ScriptedFileDialogs : public FileDialogService {
public:
    struct Shown {
        bool save = false;
        QString proposedOrTitle;
        QString filter;
    };

    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    void queue(const QString& answer) { answers_.append(answer); }
    const QList<Shown>& shown() const { return shown_; }

    QString getSaveFileName(const QString& proposed, const QString& filter) override;
    QString getOpenFileName(const QString& title, const QString& filter) override;
    QString getSaveFileNameTitled(const QString& title, const QString& filter) override;

private:
    QString next();
    QStringList answers_;
    QList<Shown> shown_;
    FileDialogService* previous_ = nullptr;
};

// The filters of the project-file dialogs, in the dialog's "text|pattern" form.
QString OpenFilter();
QString SaveFilter();

} // namespace tervan::app
