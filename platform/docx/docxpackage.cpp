/*
 * Moves a package between a zip archive in memory and a map of part names to bytes, and parses,
 * prints and resolves what the parts hold. Reading fills a separate map and swaps it in at the
 * end, while writing builds a new archive in a libzip buffer and copies it out. The path helpers
 * turn relationship targets into the names used as keys of that map, which is how verify can match
 * relationships against the parts present. Much of the order in read and write comes from libzip's
 * ownership rules: a source belongs to the archive once it is opened or added, and to the caller
 * when that fails.
 */
#include "docx/docxpackage.h"

#include <QDir>
#include <QFile>

#include <zip.h>

#include <memory>
#include <set>
#include <sstream>

namespace docx {

namespace {

// No part of a document this system writes comes near this; a larger entry
// is taken for a damaged or hostile archive rather than read into memory.
constexpr zip_uint64_t kMaxPartSize = 256u * 1024u * 1024u;

QString zipErrorText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// Closes the archive on every way out of read. Discarding writes nothing back, which suits an
// archive opened read-only.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

} // namespace

bool Package::read(const QByteArray& zipBytes, QString* error)
{
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 leaves the buffer with the caller: libzip reads straight from zipBytes, which must
    // outlive the archive. It does, since za is gone when read returns.
    zip_source_t* src = zip_source_buffer_create(zipBytes.constData(), zip_uint64_t(zipBytes.size()), 0, &zerr);
    if (!src) {
        if (error)
            *error = zipErrorText(&zerr);
        zip_error_fini(&zerr);
        return false;
    }
    std::unique_ptr<zip_t, ZipCloser> za(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    if (!za) {
        // A failed open does not take the source over, so it is freed here. After a successful
        // open za owns it, and freeing it again would be a double free.
        zip_source_free(src);
        if (error)
            *error = zipErrorText(&zerr);
        zip_error_fini(&zerr);
        return false;
    }
    zip_error_fini(&zerr);

    // Parts are collected here first, so an error at a later entry leaves parts_ as it was.
    std::map<QString, QByteArray> parts;
    const zip_int64_t n = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)
            || !(st.valid & ZIP_STAT_SIZE)) {
            if (error)
                *error = QStringLiteral("entry %1 cannot be read").arg(i);
            return false;
        }
        const QString name = QString::fromUtf8(st.name);
        // Names ending in "/" are folder entries and hold no data.
        if (name.endsWith(QLatin1Char('/')))
            continue;
        // The stated size is checked before the buffer of that size is allocated.
        if (st.size > kMaxPartSize) {
            if (error)
                *error = QStringLiteral("%1: too large").arg(name);
            return false;
        }
        zip_file_t* f = zip_fopen_index(za.get(), zip_uint64_t(i), 0);
        if (!f) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(name, QString::fromUtf8(zip_strerror(za.get())));
            return false;
        }
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        // An empty entry is not read at all and counts as 0 bytes got, so it passes the check
        // below as an empty part.
        const zip_int64_t got = st.size ? zip_fread(f, data.data(), st.size) : 0;
        zip_fclose(f);
        if (got != zip_int64_t(st.size)) {
            if (error)
                *error = QStringLiteral("%1: damaged").arg(name);
            return false;
        }
        // Keys carry no leading "/", so "/word/document.xml" and "word/document.xml" are the same
        // part; if both occur, the later entry wins.
        parts[name.startsWith(QLatin1Char('/')) ? name.mid(1) : name] = std::move(data);
    }
    parts_ = std::move(parts);
    return true;
}

bool Package::readFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return read(file.readAll(), error);
}

// Returns an empty array on failure, whether the archive cannot be created, a part cannot be added
// or the finished bytes cannot be read back.
QByteArray Package::write() const
{
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    zip_t* za = src ? zip_open_from_source(src, ZIP_TRUNCATE, &zerr) : nullptr;
    zip_error_fini(&zerr);
    if (!za) {
        if (src)
            zip_source_free(src);
        return {};
    }
    // zip_close releases the archive's hold on the source, but the finished bytes are still to be
    // read from it. This extra reference keeps it alive until the zip_source_free at the end.
    zip_source_keep(src);

    auto add = [&](const QString& name, const QByteArray& bytes) {
        // The bytes are not copied here; libzip reads them during zip_close. They must therefore
        // be the ones held in parts_, not a temporary.
        zip_source_t* s = zip_source_buffer(za, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!s)
            return false;
        const zip_int64_t idx = zip_file_add(za, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            // A source that was not added still belongs to this code.
            zip_source_free(s);
            return false;
        }
        // Pictures are stored as they are: they are compressed already.
        if (name.startsWith(QLatin1String("word/media/")))
            zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_STORE, 0);
        return true;
    };
    bool ok = true;
    const QString types = QStringLiteral("[Content_Types].xml");
    if (auto it = parts_.find(types); it != parts_.end())
        ok = add(it->first, it->second);
    for (const auto& [name, bytes] : parts_) {
        // After a failed add the remaining parts are passed over. The content types were added
        // above and must not be added again, as that would replace the entry.
        if (ok && name != types)
            ok = add(name, bytes);
    }
    // A failed zip_close leaves the archive open, so it needs discarding just as after a failed
    // add. The discard drops the archive's reference to src, the free after it drops the one kept
    // above.
    if (!ok || zip_close(za) != 0) {
        zip_discard(za);
        zip_source_free(src);
        return {};
    }

    QByteArray out;
    if (zip_source_open(src) == 0) {
        // The size of the finished archive is the position at its end; a short read clears the
        // result rather than returning a cut-off archive.
        zip_source_seek(src, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(src);
        zip_source_seek(src, 0, SEEK_SET);
        out.resize(qsizetype(size));
        if (zip_source_read(src, out.data(), zip_uint64_t(size)) != size)
            out.clear();
        zip_source_close(src);
    }
    zip_source_free(src);
    return out;
}

// A missing part and an empty one both give an empty array; has tells them apart.
QByteArray Package::part(const QString& name) const
{
    auto it = parts_.find(name);
    return it == parts_.end() ? QByteArray() : it->second;
}

QStringList Package::partNames() const
{
    QStringList names;
    for (const auto& p : parts_)
        names.append(p.first);
    return names;
}

// Without readable content types the other checks have nothing to compare with, so that problem is
// returned alone. Later problems are collected together, and a relationships part that does not
// parse is skipped after being noted.
QStringList Package::verify() const
{
    QStringList problems;
    pugi::xml_document types;
    QString err;
    if (!has(QStringLiteral("[Content_Types].xml")) || !parseXml(part(QStringLiteral("[Content_Types].xml")), types, &err)) {
        problems.append(QStringLiteral("[Content_Types].xml missing or unreadable %1").arg(err));
        return problems;
    }
    std::set<QString> defaults;
    std::set<QString> overrides;
    for (pugi::xml_node n : types.document_element().children()) {
        if (QLatin1String(n.name()) == QLatin1String("Default"))
            defaults.insert(QString::fromUtf8(n.attribute("Extension").value()).toLower());
        else if (QLatin1String(n.name()) == QLatin1String("Override"))
            overrides.insert(QString::fromUtf8(n.attribute("PartName").value()));
    }
    for (const auto& [name, bytes] : parts_) {
        if (name == QLatin1String("[Content_Types].xml"))
            continue;
        // Extensions are compared in lower case on both sides: "word/media/image1.PNG" is covered
        // by a Default for "png". Overrides are compared as written, with their leading "/".
        const QString ext = name.section(QLatin1Char('.'), -1).toLower();
        if (!overrides.count(QLatin1Char('/') + name) && !defaults.count(ext))
            problems.append(QStringLiteral("%1: no content type").arg(name));
    }
    for (const QString& o : overrides) {
        if (!has(o.mid(1)))
            problems.append(QStringLiteral("%1: content type for a missing part").arg(o));
    }
    for (const auto& [name, bytes] : parts_) {
        if (!name.endsWith(QLatin1String(".rels")))
            continue;
        pugi::xml_document rels;
        if (!parseXml(bytes, rels, &err)) {
            problems.append(QStringLiteral("%1: %2").arg(name, err));
            continue;
        }
        // "word/_rels/document.xml.rels" belongs to "word/document.xml".
        QString source = name;
        source.remove(QLatin1String("_rels/"));
        // Drops ".rels". For the package's own "_rels/.rels" nothing is left, so its targets are
        // resolved from the root.
        source.chop(5);
        std::set<QString> ids;
        for (pugi::xml_node r : rels.document_element().children("Relationship")) {
            const QString id = QString::fromUtf8(r.attribute("Id").value());
            if (!ids.insert(id).second)
                problems.append(QStringLiteral("%1: relationship %2 twice").arg(name, id));
            // External targets, such as web links, are no parts of the archive.
            if (QLatin1String(r.attribute("TargetMode").value()) == QLatin1String("External"))
                continue;
            const QString target = resolveTarget(source, QString::fromUtf8(r.attribute("Target").value()));
            if (!has(target))
                problems.append(QStringLiteral("%1: %2 names the missing part %3").arg(name, id, target));
        }
    }
    return problems;
}

// The parser copies the bytes, so they may go away afterwards. Without parse_doctype pugixml would
// skip a declaration silently and the loop below could not find it.
bool parseXml(const QByteArray& bytes, pugi::xml_document& doc, QString* error)
{
    // The declaration is parsed only to be refused: no part of a document
    // has one, and nothing in it is ever expanded.
    const unsigned flags = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype;
    const pugi::xml_parse_result r = doc.load_buffer(bytes.constData(), size_t(bytes.size()), flags, pugi::encoding_utf8);
    if (!r) {
        if (error)
            *error = QStringLiteral("%1 (offset %2)").arg(QString::fromUtf8(r.description())).arg(r.offset);
        return false;
    }
    for (pugi::xml_node n : doc.children()) {
        if (n.type() == pugi::node_doctype) {
            doc.reset();
            if (error)
                *error = QStringLiteral("a document type declaration is not allowed");
            return false;
        }
    }
    if (!doc.document_element()) {
        if (error)
            *error = QStringLiteral("no root element");
        return false;
    }
    return true;
}

QByteArray xmlBytes(const pugi::xml_node& doc)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    // The declaration is written by hand above, so pugixml must not add a second one. Raw format
    // adds no line breaks or indents between elements.
    doc.print(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string s = out.str();
    return QByteArray(s.data(), qsizetype(s.size()));
}

QString partFolder(const QString& part)
{
    const int slash = int(part.lastIndexOf(QLatin1Char('/')));
    // The slash stays on, so a relative target can be appended directly; a part at the root gives
    // an empty folder.
    return slash < 0 ? QString() : part.left(slash + 1);
}

QString resolveTarget(const QString& sourcePart, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target).mid(1);
    // Cleaning resolves "..": from "word/document.xml", "../customXml/item1.xml" becomes
    // "word/../customXml/item1.xml" and then "customXml/item1.xml".
    QString path = QDir::cleanPath(partFolder(sourcePart) + target);
    return path;
}

// The reverse of the step in verify that finds the source of a relationships part. An empty name
// gives "_rels/.rels", the relationships of the package itself.
QString relsPartOf(const QString& part)
{
    const QString folder = partFolder(part);
    return folder + QStringLiteral("_rels/") + part.mid(folder.size()) + QStringLiteral(".rels");
}

} // namespace docx
