#include "platform/reportrender/pdfoutput.h"

#include "platform/reportrender/pagepainter.h"

#include "common/io/atomicfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStorageInfo>

namespace reportrender {

namespace {

// The whole PDF in memory: the file is then written in one piece by the
// atomic writer, which checks the write and the final flush.
bool composePdf(const QList<::report::Page>& pages, const QString& title, QByteArray& bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("TERVAN13"));
    if (!title.isEmpty())
        writer.setTitle(title);
    auto pageSize = [](const ::report::Page& p) {
        return QPageSize(QSizeF(p.paper.width() / 100, p.paper.height() / 100), QPageSize::Millimeter);
    };
    writer.setPageSize(pageSize(pages.first()));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(pageSize(pages[i]));
            writer.newPage();
        }
        paintPage(pages[i], painter, QRectF(0, 0, writer.width(), writer.height()));
    }
    return painter.end();
}

} // namespace

bool writePdf(const QList<::report::Page>& pages, const QString& filePath, const QString& title, QString* errorText)
{
    if (pages.isEmpty())
        return false;
    QByteArray bytes;
    if (!composePdf(pages, title, bytes)) {
        if (errorText)
            *errorText = QStringLiteral("PDF を作成できません。");
        return false;
    }
    QString why;
    if (vbio::writeFileAtomically(filePath, bytes, &why))
        return true;
    if (errorText) {
        // A full disk is said as such, not in the system's words.
        const QStorageInfo disk(QFileInfo(filePath).absolutePath());
        *errorText = disk.isValid() && disk.bytesAvailable() < bytes.size()
                         ? QStringLiteral("ディスクの空き容量が不足しています。")
                         : why;
    }
    return false;
}

} // namespace reportrender
