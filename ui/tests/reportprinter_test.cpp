// Printing a report to a PDF file on a disk that cannot hold it: the user is
// told, no part of the file is left, and the next print to a file works.
// A file-size limit in a child process stands for the full disk.

#include "platform/msg/messagebox.h"
#include "platform/report/page.h"
#include "testsupport/filesizelimit.h"
#include "ui/documentsfolder.h"
#include "ui/reportprinter.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLineEdit>
#include <QPrintDialog>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QList<::report::Page> textPages(int count)
{
    QList<::report::Page> pages;
    for (int n = 1; n <= count; ++n) {
        ::report::Page p;
        for (int line = 0; line < 40; ++line) {
            ::report::PageItem it;
            it.box = QRectF(1500, 1500 + line * 600, 18000, 600);
            it.text = QStringLiteral("アンカーの設計計算一覧表 %1-%2 設計アンカー力 Td = %3 kN").arg(n).arg(line).arg(n * 100 + line);
            it.style.size = 10;
            p.items << it;
        }
        pages << p;
    }
    return pages;
}

// Gives -1 for a file that doesn't exist, to tell it from an empty one of size 0.
qint64 fileSize(const QString& path)
{
    return QFileInfo::exists(path) ? QFileInfo(path).size() : -1;
}

// A PDF cut off while being written still has its header but lacks the end marker, so both are
// checked. trimmed() drops the line end that may follow the marker.
bool isWholePdf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

TEST(ReportPrinter, APdfTheDiskCannotHoldIsReportedAndLeavesNoFileAndTheNextPrintWorks)
{
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("一覧表.pdf"));
    const QString next = dir.filePath(QStringLiteral("次.pdf"));
    const QList<::report::Page> big = textPages(60);
    const QList<::report::Page> small = textPages(1);
    // 64 KiB: the 60 pages have to exceed it and the single page has to fit.
    constexpr rlim_t kLimit = 64 * 1024;

    // A failed EXPECT in the child process would not be counted in this one, so the lambda gathers
    // its findings in bools and returns them as one result; status 0 means that all held.
    const int status = testsupport::runWithFileSizeLimit(kLimit, [&] {
        msg::ScriptedResponder messages;
        // One printer for both jobs, as a window keeps it between prints.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(full);
        const bool firstPrinted = ui::printPages(big, printer);
        // The size is tested first, so messages()[0] is read only when it exists.
        const bool toldOnce = messages.messages().size() == 1
                              && messages.messages()[0].text.startsWith(QStringLiteral("PDFファイルを保存できませんでした。\r"))
                              && messages.messages()[0].text.contains(QDir::toNativeSeparators(full));
        // Taken before the second job writes its file. Hidden files are listed too, so a leftover
        // with a dot name would be found.
        const bool nothingLeft = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty();

        printer.setOutputFileName(next);
        const bool secondPrinted = ui::printPages(small, printer);
        // Still the one message of the first job: the second added none.
        const bool noMoreMessages = messages.messages().size() == 1;
        return !firstPrinted && toldOnce && nothingLeft && secondPrinted && noMoreMessages && isWholePdf(next);
    });
    EXPECT_EQ(status, 0);
    // Looks at the folder again from the parent process, after the child has ended.
    EXPECT_EQ(fileSize(full), -1);
    EXPECT_TRUE(isWholePdf(next)) << fileSize(next);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("次.pdf")});
}

} // namespace

// The print dialog opens wide enough for the whole proposed PDF name, not
// only its tail.
TEST(ReportPrinter, ThePrintDialogShowsTheWholeProposedName)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    QString shown;
    int room = 0;
    int needed = 0;
    QTimer driver;
    // ExecReportPrintDialog doesn't return until the dialog closes, so the timer looks at the
    // dialog from inside its event loop.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (!dialog.isVisible())
            return;
        // If the field isn't found, shown stays empty and the .pdf check below fails.
        if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
            shown = file->text();
            QStyleOptionFrame option;
            option.initFrom(file);
            // The style's contents rectangle is the width left for text inside the frame of the
            // field.
            room = file->style()->subElementRect(QStyle::SE_LineEditContents, &option, file).width();
            needed = file->fontMetrics().horizontalAdvance(shown);
        }
        // Ends the dialog as a cancel, which is why the call below is expected to return false.
        dialog.reject();
    });
    driver.start(20);
    EXPECT_FALSE(ui::ExecReportPrintDialog(dialog, QStringLiteral("アンカー工の設計計算書（詳細計算）")));
    ASSERT_TRUE(shown.endsWith(QStringLiteral(".pdf"))) << shown.toStdString();
    EXPECT_GE(room, needed) << shown.toStdString();
}


// Printing over a PDF that exists asks once: the print dialog asks, and its
// answer stands.
TEST(ReportPrinter, PrintingOverAnExistingPdfAsksOnce)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("計算書.pdf"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n%%EOF\n");
    }
    msg::ScriptedResponder messages;
    // An answer in store, should the question come through msg instead of a QMessageBox; the sum
    // at the end counts both ways.
    messages.queue(msg::vbYes);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    QPrintDialog dialog(&printer);
    int questions = 0;
    bool accepted = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // Looked for before the print dialog, which is still visible while a question lies over
        // it.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++questions;
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
            return;
        }
        if (dialog.isVisible() && !accepted) {
            // Print is pressed only once, though the timer keeps firing. The click is queued so
            // that this callback returns first; a click made directly would open the question
            // inside it, and the timer would not fire again to answer it.
            accepted = true;
            // The print button, as the user presses it.
            if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
                if (QPushButton* print = buttons->button(QDialogButtonBox::Ok))
                    QMetaObject::invokeMethod(print, "click", Qt::QueuedConnection);
        }
    });
    driver.start(20);
    EXPECT_TRUE(ui::ExecReportPrintDialog(dialog, QStringLiteral("計算書")));
    EXPECT_EQ(questions + messages.messages().size(), 1) << questions;
    EXPECT_EQ(printer.outputFileName(), target);
}
