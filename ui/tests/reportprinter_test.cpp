// Printing a report to a PDF file on a disk that cannot hold it: the user is
// told, no part of the file is left, and the next print to a file works.
// A file-size limit in a child process stands for the full disk.

#include "platform/msg/messagebox.h"
#include "platform/report/page.h"
#include "testsupport/filesizelimit.h"
#include "ui/reportprinter.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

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

qint64 fileSize(const QString& path)
{
    return QFileInfo::exists(path) ? QFileInfo(path).size() : -1;
}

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
    constexpr rlim_t kLimit = 64 * 1024;

    const int status = testsupport::runWithFileSizeLimit(kLimit, [&] {
        msg::ScriptedResponder messages;
        // One printer for both jobs, as a window keeps it between prints.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(full);
        const bool firstPrinted = ui::printPages(big, printer);
        const bool toldOnce = messages.messages().size() == 1
                              && messages.messages()[0].text.startsWith(QStringLiteral("PDFファイルを保存できませんでした。\r"))
                              && messages.messages()[0].text.contains(QDir::toNativeSeparators(full));
        const bool nothingLeft = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty();

        printer.setOutputFileName(next);
        const bool secondPrinted = ui::printPages(small, printer);
        const bool noMoreMessages = messages.messages().size() == 1;
        return !firstPrinted && toldOnce && nothingLeft && secondPrinted && noMoreMessages && isWholePdf(next);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(fileSize(full), -1);
    EXPECT_TRUE(isWholePdf(next)) << fileSize(next);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("次.pdf")});
}

} // namespace
