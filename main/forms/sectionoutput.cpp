/*
 * Replays a recorded drawing into files: SVG at a chosen path, or PNG in a temporary folder that
 * lives as long as its ReportPicture. The dialog function only returns a path; writing there is a
 * separate call. Failure is reported by an empty path, a false result or ok().
 */
#include "main/forms/sectionoutput.h"

#include "common/io/atomicfile.h"
#include "platform/draw/painterreplay.h"
#include "ui/documentsfolder.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSvgGenerator>

namespace tervan {

QString showFileDialog(const FileDialogRequest& request, QWidget* owner)
{
    QFileDialog dlg(owner, request.title);
    dlg.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // "text|pattern|text|pattern|": the texts name their patterns.
    const QStringList parts = request.filter.split(QLatin1Char('|'));
    // A trailing bar yields an empty last part, which the i + 1 bound skips: "A (*.x)|*.x|" splits
    // into three parts and gives one filter, "A (*.x)". Qt takes the pattern from the brackets in
    // that text.
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts[i]);
    dlg.setNameFilters(filters);
    if (!request.defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(request.defaultSuffix);
    ui::StartFileDialogIn(dlg, request.proposed);
    if (!request.proposed.isEmpty())
        dlg.selectFile(request.proposed);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

bool SaveFigureFile(const draw::RecordingSurface& drawing, const QString& path, const QSize& size, QString* reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    {
        // The inner block ends the painter and the generator before the commit, so neither still
        // holds the device when the file is renamed.
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(FigureFileName);
        QPainter painter;
        if (!painter.begin(&svg)) {
            // Without a commit the target path is never touched.
            file.cancelWriting();
            if (reason)
                *reason = file.errorString();
            return false;
        }
        draw::replay(drawing, painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
    }
    return vbio::commitSaveFile(file, reason);
}

ReportPicture::ReportPicture(const draw::RecordingSurface& drawing, const QSize& size)
{
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // QTemporaryDir does not create missing parent folders, so the parent is made first.
    QDir().mkpath(temp);
    folder_ = std::make_unique<QTemporaryDir>(QDir(temp).filePath(QStringLiteral("tervan-XXXXXX")));
    // Leaves path_ empty and ok_ false.
    if (!folder_->isValid())
        return;
    path_ = folder_->filePath(BaseName + QStringLiteral(".png"));
    ok_ = draw::savePng(drawing, path_, size);
}

// The temporary folder removes itself with the picture.
ReportPicture::~ReportPicture() = default;

} // namespace tervan
