#pragma once
// What the document output needs of the desktop, behind one interface: the
// error window of a run that cannot start, the folder documents are saved
// in, today's date for their names, and opening a finished document with
// the desktop's default application. The core holds no widgets; the
// library's forms install the windowed side (installDocumentForms in
// docout/forms/). Until then, and in tests, a headless default answers.

#include <QDate>
#include <QString>

#include <functional>

namespace scrivo {

class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // ErrMsgForm, modal: the base document at path could not be read.
    virtual void showStartError(const QString& path) = 0;
    // The folder finished documents are saved in.
    virtual QString documentsFolder() = 0;
    // The date in a document's name.
    virtual QDate today() = 0;
    // Opens the finished document; false when it could not be opened.
    virtual bool openDocument(const QString& path) = 0;
};

// The installed host, or the headless default (the user's documents folder,
// the system date; the error window and the opening only logged).
DocumentHost& documentHost();

// Installs a host (not owned); nullptr restores the headless default.
// Returns the host installed before (nullptr for the default).
DocumentHost* setDocumentHost(DocumentHost* host);

// The project a document belongs to, for the saved document's name after
// its kind ("アンカーの設計計算報告書_<project>_<date>.docx"). The main program
// installs its project's name; an empty function (the default) or an empty
// name leaves the project out.
using DocumentProjectName = std::function<QString()>;
DocumentProjectName setDocumentProjectName(DocumentProjectName source);
QString documentProjectName();

// The headless default, for hosts that change only part of it.
class HeadlessDocumentHost : public DocumentHost {
public:
    void showStartError(const QString& path) override;
    QString documentsFolder() override;
    QDate today() override;
    bool openDocument(const QString& path) override;
};

} // namespace scrivo
