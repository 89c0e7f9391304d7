#pragma once
// Shared set-up of the document output tests: templates packed from small
// body sources into a temporary template folder, the build's base
// document, a host that records what the run shows and opens, and a dump of
// the document a run saved.

#include "docout/output/documenthost.h"
#include "docout/output/rowobject.h"
#include "docout/output/wordprintout.h"

#include "platform/msg/messagebox.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace doctest {

// A template source with body (paragraphs and tables) under the template root.
QByteArray templateSource(const QString& body);
// Packs a template from body; a test failure when it does not pack.
QByteArray packBody(const QString& body);

class RecordingHost : public scrivo::DocumentHost {
public:
    QString folder;
    QDate date{2024, 5, 6};
    QStringList startErrors;
    QStringList opened;
    bool openAnswer = true;

    void showStartError(const QString& path) override { startErrors.append(path); }
    QString documentsFolder() override { return folder; }
    QDate today() override { return date; }
    bool openDocument(const QString& path) override
    {
        opened.append(path);
        return openAnswer;
    }
};

// A row object over a list of texts; Values(k) is text k, Colums(k) k + 1.
// failAt (a value index) makes Values throw there.
class TextRow : public scrivo::RowObject {
public:
    explicit TextRow(QStringList texts, int failAt = -1)
        : texts_(std::move(texts))
        , failAt_(failAt)
    {
    }
    QVariant Values(int32_t k) override;
    QVariant Colums(int32_t k) override { return k + 1; }

private:
    QStringList texts_;
    int failAt_;
};

scrivo::RowList rowsOf(const QList<QStringList>& rows);

class DocOutTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the packed template body as name (".docx") into the template folder.
    void writeTemplate(const QString& name, const QString& body);
    QString templateFolder() const { return dir_.path() + QStringLiteral("/form/"); }
    // A PNG of w × h pixels at 100 dpi in the temporary folder.
    QString writePng(const QString& name, int w, int h);

    // Ends the run and dumps the saved document ("(nothing saved)" when none).
    QString endAndDump();
    QString dumpOf(const QString& path);

    scrivo::WordPrintOut out_;
    RecordingHost host_;
    QTemporaryDir dir_;
    msg::ScriptedResponder* messages_ = nullptr;

private:
    scrivo::DocumentHost* previous_ = nullptr;
};

} // namespace doctest
