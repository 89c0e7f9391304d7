#include "platform/reportrender/pdfoutput.h"

#include "platform/reportrender/pagepainter.h"

#include "common/io/atomicfile.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace reportrender {

bool writePdf(const QList<::report::Page>& pages, const QString& filePath, const QString& title, QString* errorText)
{
    if (pages.isEmpty())
        return false;
    QSaveFile out(filePath);
    if (!out.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = out.errorString();
        out.cancelWriting();
        return false;
    }
    {
        QPdfWriter writer(&out);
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
        if (!painter.begin(&writer)) {
            if (errorText)
                *errorText = out.errorString();
            out.cancelWriting();
            return false;
        }
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(pageSize(pages[i]));
                writer.newPage();
            }
            paintPage(pages[i], painter, QRectF(0, 0, writer.width(), writer.height()));
        }
        painter.end();
    }
    return vbio::commitSaveFile(out, errorText);
}

} // namespace reportrender
