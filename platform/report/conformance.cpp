#include "platform/report/conformance.h"

#include "common/vb/vberror.h"
#include "platform/report/picturepath.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

namespace report {
namespace {

QString blockName(int page, const PageBlock& b)
{
    return QStringLiteral("page %1, %2#%3 (top %4)").arg(page).arg(b.form).arg(b.layout).arg(b.top);
}

void checkFields(int page, const PageBlock& b, const ConformanceOptions& o, QStringList& out)
{
    QMap<QString, QStringList> groups; // group -> filled members
    QMap<QString, QStringList> members;
    for (const BlockField& f : b.fields) {
        if (!f.group.isEmpty()) {
            members[f.group] << f.name;
            if (f.filled)
                groups[f.group] << f.name;
            continue;
        }
        if (!f.filled && !o.optionalFields.contains(f.name))
            out << QStringLiteral("%1: field %2 left unfilled").arg(blockName(page, b), f.name);
    }
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        const QStringList filled = groups.value(it.key());
        if (filled.size() == 1)
            continue;
        if (filled.isEmpty() && std::all_of(it->cbegin(), it->cend(),
                                            [&](const QString& n) { return o.optionalFields.contains(n); }))
            continue;
        out << QStringLiteral("%1: group %2 has %3 filled of %4")
                   .arg(blockName(page, b), it.key())
                   .arg(filled.size())
                   .arg(it->join(u','));
    }
}

} // namespace

QStringList checkPages(const QList<Page>& pages, const QList<FieldMiss>& misses, const ConformanceOptions& o)
{
    QStringList out;
    for (const FieldMiss& m : misses)
        out << QStringLiteral("%1#%2: no field %3").arg(m.form).arg(m.layout).arg(m.field);
    const double tol = o.tolerance;
    for (int p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        const QList<PageBlock>& blocks = page.blocks;
        for (int i = 0; i < blocks.size(); ++i) {
            const PageBlock& b = blocks[i];
            checkFields(p + 1, b, o, out);
            const QRectF e = b.extent;
            if (e.isNull())
                continue;
            if (e.left() < -tol || e.top() < -tol || e.right() > page.paper.width() + tol ||
                e.bottom() > page.paper.height() + tol)
                out << QStringLiteral("%1: reaches past the paper (bottom %2 of %3)")
                           .arg(blockName(p + 1, b))
                           .arg(e.bottom())
                           .arg(page.paper.height());
            for (int j = i + 1; j < blocks.size(); ++j) {
                const QRectF other = blocks[j].extent;
                if (other.isNull())
                    continue;
                const double w = std::min(e.right(), other.right()) - std::max(e.left(), other.left());
                const double h = std::min(e.bottom(), other.bottom()) - std::max(e.top(), other.top());
                if (w > tol && h > tol)
                    out << QStringLiteral("%1 overlaps %2").arg(blockName(p + 1, b), blockName(p + 1, blocks[j]));
            }
        }
    }
    return out;
}

QStringList checkJob(const ReportEngine& engine, const ConformanceOptions& options)
{
    return checkPages(engine.pages(), engine.misses(), options);
}

QStringList checkLayoutFolder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, {QStringLiteral("*.jfm")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    files.sort();
    for (const QString& path : files) {
        LayoutFile file;
        try {
            file = readLayoutFile(path);
        } catch (const vb::VbError& e) {
            out << e.description();
            continue;
        }
        const QString formFolder = QFileInfo(path).absolutePath();
        const QString name = QFileInfo(path).fileName();
        for (int i = 0; i < file.layouts.size(); ++i) {
            const Layout& l = file.layouts[i];
            const QString where = QStringLiteral("%1#%2").arg(name).arg(i + 1);
            const QRectF e = l.extent();
            if (!e.isNull() && (e.left() < 0 || e.top() < 0 || e.right() > file.paper.width() ||
                                e.bottom() > file.paper.height()))
                out << QStringLiteral("%1: content outside the paper").arg(where);
            if (l.height > 0 && !e.isNull() && e.bottom() > l.height + 10)
                out << QStringLiteral("%1: content reaches %2 below its block height %3")
                           .arg(where)
                           .arg(e.bottom())
                           .arg(l.height);
            for (const LayoutPicture& p : l.pictures) {
                const QString f = resolvePicturePath(formFolder, p.file);
                if (f.isEmpty())
                    out << QStringLiteral("%1: picture %2 not found").arg(where, p.file);
                else if (!looksLikePicture(f))
                    out << QStringLiteral("%1: picture %2 damaged").arg(where, f);
            }
        }
    }
    return out;
}

} // namespace report
