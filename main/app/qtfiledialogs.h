#pragma once
// The file dialogs of the running program: Qt's open and save dialogs with
// the project-file filters; the save dialog adds ".qv13" to a name typed
// without an extension and asks before it overwrites.

#include "main/app/filedialogs.h"

class QWidget;

namespace tervan::app {

class QtFileDialogs : public FileDialogService {
public:
    explicit QtFileDialogs(QWidget* owner) : owner_(owner) {}
    QString getSaveFileName(const QString& proposed, const QString& filter) override;
    QString getOpenFileName(const QString& title, const QString& filter) override;
    QString getSaveFileNameTitled(const QString& title, const QString& filter) override;

    // "text|pattern|text|pattern" as Qt's "text;;text" (the texts name their patterns).
    static QStringList qtFilters(const QString& filter);

private:
    QWidget* owner_;
};

} // namespace tervan::app
