#pragma once
// The three outputs of a result window's report buttons with the real report
// back-end: the preview (the frmPreview modal, its page label), the print
// (the pages handed to the print sink) and the document (the .docx the
// recording host was asked to open). Used by the window trials.

#include "../report_support.h"

#include "reaction/forms/frmpreview.h"

#include "docout/output/documenthost.h"
#include "testsupport/docxdump.h"
#include "testsupport/drivers.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace kovo::windowtrial {

struct Outputs {
    QString previewPage;      // the preview's page label on opening ("P.1/n")
    bool previewSeen = false;
    int printedPages = 0;     // pages the print handed to the printer
    QString firstForm;        // the layout of the first printed sheet
    QString firstTitle;       // its "タイトル" field
    QStringList forms;        // the layouts of every printed sheet, in order
    QStringList values;       // every filled field of the printed sheets
    QStringList documents;    // the documents opened after the document output
    QString dump;             // the last one's dump
    QStringList marks;        // "#name#" marks left in it
    QStringList unexpected;   // other modal dialogs met (rejected)
};

// Answers every modal dialog that comes up while it lives, each once, in
// turn: a report choice, then the preview, and so on.
class ModalHandler {
public:
    explicit ModalHandler(std::function<void(QWidget*)> answer) : answer_(std::move(answer))
    {
        // The dialog already up (the window under test) is not answered.
        if (QWidget* before = QApplication::activeModalWidget())
            seen_ << QPointer<QWidget>(before);
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || busy_)
                return;
            for (const QPointer<QWidget>& seen : seen_)
                if (seen == modal)
                    return;
            seen_ << QPointer<QWidget>(modal);
            busy_ = true;
            answer_(modal);
            busy_ = false;
        });
        poll_.start();
    }
    ModalHandler(const ModalHandler&) = delete;
    ModalHandler& operator=(const ModalHandler&) = delete;

private:
    QTimer poll_;
    QList<QPointer<QWidget>> seen_;
    std::function<void(QWidget*)> answer_;
    bool busy_ = false;
};

// Installs the print sink and the recording document host for its lifetime.
class OutputScope {
public:
    OutputScope()
    {
        host_.folder = dir_.path();
        previousHost_ = scrivo::setDocumentHost(&host_);
        previousSink_ = frmPreview::setPrintSink([this](const QList<::report::Page>& pages, QWidget*) {
            printed_ = pages;
            return true;
        });
    }
    ~OutputScope()
    {
        frmPreview::setPrintSink(previousSink_);
        scrivo::setDocumentHost(previousHost_);
    }
    OutputScope(const OutputScope&) = delete;
    OutputScope& operator=(const OutputScope&) = delete;

    // Presses "<prefix>_1" (preview), "<prefix>_0" (print) and "<prefix>_2"
    // (document) on root. A report-choice dialog on the way (frmBR4,
    // frmBR5) is answered with option choice.
    Outputs press(QWidget* root, const QString& prefix, bool document = true, int choice = 0)
    {
        Outputs out;
        auto answer = [&](QWidget* d) {
            const QString name = d->objectName();
            if (name == QStringLiteral("frmBR4") || name == QStringLiteral("frmBR5")) {
                const bool br4 = name == QStringLiteral("frmBR4");
                testsupport::click(d, QStringLiteral("%1_%2").arg(br4 ? QStringLiteral("optBR4") : QStringLiteral("optBR5")).arg(choice));
                testsupport::click(d, br4 ? QStringLiteral("cmdBR4_40") : QStringLiteral("cmdBR5_43"));
            } else if (name == QStringLiteral("frmPreview")) {
                out.previewSeen = true;
                if (auto* l = testsupport::find<QLabel>(d, QStringLiteral("lblPage")))
                    out.previewPage = l->text();
                testsupport::click(d, QStringLiteral("cmdClose"));
            } else {
                out.unexpected << name;
                if (auto* dlg = qobject_cast<QDialog*>(d))
                    dlg->reject();
            }
        };
        {
            ModalHandler modal(answer);
            EXPECT_TRUE(testsupport::click(root, prefix + QStringLiteral("_1")));
        }
        printed_.clear();
        {
            ModalHandler modal(answer);
            EXPECT_TRUE(testsupport::click(root, prefix + QStringLiteral("_0")));
        }
        out.printedPages = int(printed_.size());
        for (const ::report::Page& p : printed_)
            for (const ::report::PageBlock& b : p.blocks) {
                if (!out.forms.contains(b.form))
                    out.forms << b.form;
                for (const ::report::BlockField& f : b.fields)
                    if (f.filled)
                        out.values << f.value;
            }
        if (!printed_.isEmpty() && !printed_.first().blocks.isEmpty()) {
            out.firstForm = printed_.first().blocks.first().form;
            for (const auto& f : printed_.first().blocks.first().fields)
                if (f.name == QStringLiteral("タイトル"))
                    out.firstTitle = f.value;
        }
        if (document) {
            host_.opened.clear();
            ModalHandler modal(answer);
            EXPECT_TRUE(testsupport::click(root, prefix + QStringLiteral("_2")));
            out.documents = host_.opened;
            if (!host_.opened.isEmpty()) {
                out.dump = testsupport::dumpDocxFile(host_.opened.last());
                static const QRegularExpression mark(QStringLiteral("#[^#\\s<>]{1,60}#"));
                for (auto it = mark.globalMatch(out.dump); it.hasNext();)
                    out.marks << it.next().captured(0);
            }
        }
        return out;
    }

    const QStringList& opened() const { return host_.opened; }
    void clearOpened() { host_.opened.clear(); }

    const QList<::report::Page>& printed() const { return printed_; }

private:
    QTemporaryDir dir_;
    reporttest::RecordingDocumentHost host_;
    scrivo::DocumentHost* previousHost_ = nullptr;
    frmPreview::PrintSink previousSink_;
    QList<::report::Page> printed_;
};

} // namespace kovo::windowtrial
