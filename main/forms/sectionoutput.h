#pragma once
// The section drawing as a file, a picture for the simple report and on
// paper, and the file dialog of the section window.
//
// The figure file ("地形図ファイル出力") keeps its name and filter (*.wfm)
// and holds SVG, written to a temporary file and renamed into place. The
// simple report's picture is PNG "tikeizu.png" in the user's temporary
// folder, there only while a ReportPicture lives.

#include "platform/draw/recordingsurface.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QTemporaryDir;
class QWidget;

namespace tervan {

// One file dialog of the section window. filter is "text|pattern|..." as
// the window writes it.
struct FileDialogRequest {
    bool save = true;
    QString title;
    QString proposed;
    QString filter;
    QString defaultSuffix;
};

// Qt's file dialog for the request; the chosen path, empty after cancel.
QString showFileDialog(const FileDialogRequest& request, QWidget* owner);

inline const QString FigureFileFilter = QStringLiteral("地形図ファイル (*.wfm)|*.wfm|");
inline const QString FigureFileName = QStringLiteral("地形図");

// The drawing as SVG of size pixels; false with the reason when the file
// cannot be written (an existing file is then left as it was).
bool SaveFigureFile(const draw::RecordingSurface& drawing, const QString& path, const QSize& size, QString* reason);

// The picture of the simple-report document for the lifetime of the object,
// in a private folder of the user's temporary folder (so that two runs never
// share or delete each other's picture); folder and picture go with it.
class ReportPicture {
public:
    inline static const QString BaseName = QStringLiteral("tikeizu");

    ReportPicture(const draw::RecordingSurface& drawing, const QSize& size);
    ~ReportPicture();
    ReportPicture(const ReportPicture&) = delete;
    ReportPicture& operator=(const ReportPicture&) = delete;

    // Where the picture is; ok() false when it could not be written.
    const QString& path() const { return path_; }
    bool ok() const { return ok_; }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    bool ok_ = false;
};

} // namespace tervan
