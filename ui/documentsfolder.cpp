#include "ui/documentsfolder.h"


#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace ui {

QString DocumentsFolder()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        return QDir::homePath();
    QDir().mkpath(docs);
    return docs;
}

void StartFileDialogIn(QFileDialog& dialog, const QString& proposed, const QString& folder)
{
    // The list's size, type and date columns as wide as what they show; the
    // name column takes the rest (the toolkit's fixed widths cut "20.5 KiB"
    // and the time of day).
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        for (int c = 0; c < header->count(); ++c)
            header->setSectionResizeMode(c, c == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    // The places at the left as wide as their longest name: the toolkit's
    // narrow column cuts the name of the user's folder.
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar")); places && places->model()) {
        const QFontMetrics fm(places->font());
        int widest = 0;
        for (int r = 0; r < places->model()->rowCount(); ++r)
            widest = std::max(widest, fm.horizontalAdvance(places->model()->index(r, 0).data().toString()));
        const int icon = places->iconSize().isValid() ? places->iconSize().width()
                                                      : places->style()->pixelMetric(QStyle::PM_SmallIconSize);
        places->setMinimumWidth(widest + icon + 24 + 2 * places->frameWidth());
    }
    if (!proposed.isEmpty() && QFileInfo(proposed).isAbsolute())
        return; // selectFile(proposed) opens its folder
    dialog.setDirectory(folder.isEmpty() || !QFileInfo(folder).isDir() ? DocumentsFolder() : folder);
}

namespace {

// The print dialog's file box as wide as the proposed name (within the
// screen), so the whole path shows and not only its tail.
void widenForName(QLineEdit& file)
{
    const QFontMetrics fm(file.font());
    int want = fm.horizontalAdvance(file.text()) + 2 * fm.averageCharWidth() + 16;
    if (const QScreen* screen = file.screen())
        want = std::min(want, screen->availableGeometry().width() * 3 / 4);
    if (file.minimumWidth() < want)
        file.setMinimumWidth(want);
}

} // namespace

void ProposePdfInDocuments(QPrintDialog& dialog, const QString& docName)
{
    // The dialog's own proposal is written into its file box when it is
    // built; a name the caller gave the printer as output stays.
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!file || (dialog.printer() && !dialog.printer()->outputFileName().isEmpty()))
        return;
    QString name = docName.trimmed();
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    if (name.isEmpty())
        name = QStringLiteral("印刷");
    file->setText(QDir(DocumentsFolder()).filePath(name + QStringLiteral(".pdf")));
    widenForName(*file);
}

namespace {

PrintProjectName& projectNameSource()
{
    static PrintProjectName source;
    return source;
}

QString safeFileName(QString name)
{
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    return name;
}

} // namespace

PrintProjectName setPrintProjectName(PrintProjectName source)
{
    return std::exchange(projectNameSource(), std::move(source));
}

QString ReportPdfProposal(const QString& reportKind)
{
    QString stem = reportKind.trimmed();
    if (stem.isEmpty())
        stem = QStringLiteral("印刷");
    const QString project = projectNameSource() ? projectNameSource()().trimmed() : QString();
    if (!project.isEmpty())
        stem += QLatin1Char('_') + project;
    stem += QLatin1Char('_') + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    return QDir(DocumentsFolder()).filePath(safeFileName(stem) + QStringLiteral(".pdf"));
}

QString ReportTitleOf(const QList<::report::Page>& pages)
{
    if (pages.isEmpty())
        return QString();
    for (const ::report::PageBlock& block : pages.first().blocks)
        for (const ::report::BlockField& field : block.fields)
            if ((field.name == QStringLiteral("タイトル") || field.name == QLatin1String("TITLE")) && field.filled
                && !field.value.trimmed().isEmpty())
                return field.value.trimmed();
    return QString();
}

bool ExecReportPrintDialog(QPrintDialog& dialog, const QString& reportKind)
{
    // The proposal goes into the dialog's file box, unless the printer was
    // given a file (then that one stays).
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (file && !(dialog.printer() && !dialog.printer()->outputFileName().isEmpty()))
        file->setText(ReportPdfProposal(reportKind));
    if (file)
        widenForName(*file);
    // The dialog itself asks before it lets a file that exists be chosen, so
    // the choice stands as it comes back.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace ui
