#pragma once
// The cost print fixture with the cost documents written on the delivered
// templates into a folder of the test's own, through a document host that
// records what would open on the desktop instead of opening it.

#include "costprint_support.h"

#include "cost/print/printamountdoc.h"
#include "docout/output/documenthost.h"
#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QStringList>

namespace qost::costtest {

class RecordingDocHost : public scrivo::HeadlessDocumentHost {
public:
    QString folder;
    QStringList opened;
    QString documentsFolder() override { return folder; }
    QDate today() override { return QDate(2026, 3, 1); }
    bool openDocument(const QString& path) override
    {
        opened << path;
        return true;
    }
};

class CostDocFixture : public CostPrintFixture {
protected:
    void SetUp() override
    {
        CostPrintFixture::SetUp();
        paths::setProgramFolderForTests(testsupport::deliveredFolder());
        host_.folder = tree_.path(QStringLiteral("docs"));
        QDir().mkpath(host_.folder);
        previous_ = scrivo::setDocumentHost(&host_);
        objWordPrintOut().setWordOutErr(scrivo::NonErr);
        objWordPrintOut().setYieldHook({});
    }
    void TearDown() override
    {
        objWordPrintOut().setYieldHook([] { QCoreApplication::processEvents(); });
        scrivo::setDocumentHost(previous_);
        paths::setProgramFolderForTests(QString());
        CostPrintFixture::TearDown();
    }

    RecordingDocHost host_;

private:
    scrivo::DocumentHost* previous_ = nullptr;
};

} // namespace qost::costtest
