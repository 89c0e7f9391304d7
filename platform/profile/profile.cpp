#include "profile/profile.h"

#include "common/io/atomicfile.h"
#include "common/text/cp932.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {
namespace {

thread_local uint32_t t_lastError = ErrSuccess;

uint32_t setError(uint32_t code)
{
    t_lastError = code;
    return code;
}

// ---------------------------------------------------------------------------
// The file as lines.

enum class LineKind { Other, Comment, Section, Entry };

struct Line {
    QByteArray content;  // the line's bytes without its line end
    QByteArray eol;      // "\r\n", "\n" or empty (last line without an end)
    LineKind kind = LineKind::Other;
    QString name;        // section or key name, blanks dropped
    QString value;       // entry value, blanks and enclosing quotes dropped
};

struct Document {
    QList<Line> lines;
    QByteArray eol = "\r\n";  // the line end for lines we add
};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Only spaces and tabs count as blanks: a full-width space belongs to the text.
QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

QString unquote(const QString& v)
{
    if (v.size() >= 2) {
        const QChar first = v.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && v.back() == first)
            return v.mid(1, v.size() - 2);
    }
    return v;
}

void classify(Line& line)
{
    // CP932 trail bytes are 0x40 and above, so splitting on "\n" and "=" in
    // the bytes never cuts a character; "[" and "]" may be trail bytes, so
    // names are looked for in the decoded text.
    const QString text = trimBlanks(cp932::decode(line.content));
    if (text.startsWith(QLatin1Char(';'))) {
        line.kind = LineKind::Comment;
    } else if (text.startsWith(QLatin1Char('['))) {
        line.kind = LineKind::Section;
        const qsizetype close = text.indexOf(QLatin1Char(']'), 1);
        line.name = trimBlanks(text.mid(1, close < 0 ? -1 : close - 1));
    } else {
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            line.kind = LineKind::Entry;
            line.name = trimBlanks(text.left(eq));
            line.value = unquote(trimBlanks(text.mid(eq + 1)));
        }
    }
}

Document parse(const QByteArray& bytes)
{
    Document doc;
    bool eolSeen = false;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', pos);
        Line line;
        if (nl < 0) {
            line.content = bytes.mid(pos);
            pos = bytes.size();
        } else {
            qsizetype end = nl;
            if (end > pos && bytes.at(end - 1) == '\r')
                --end;
            line.content = bytes.mid(pos, end - pos);
            line.eol = bytes.mid(end, nl + 1 - end);
            pos = nl + 1;
            if (!eolSeen) {
                doc.eol = line.eol;
                eolSeen = true;
            }
        }
        classify(line);
        doc.lines.append(std::move(line));
    }
    return doc;
}

QByteArray serialize(const Document& doc)
{
    QByteArray out;
    for (const Line& l : doc.lines) {
        out += l.content;
        out += l.eol;
    }
    return out;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the first entry named key in a section named section, or -1.
qsizetype findEntry(const Document& doc, const QString& section, const QString& key)
{
    bool inSection = false;
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const Line& l = doc.lines.at(i);
        if (l.kind == LineKind::Section)
            inSection = sameName(l.name, section);
        else if (inSection && l.kind == LineKind::Entry && sameName(l.name, key))
            return i;
    }
    return -1;
}

// Index of the last non-blank line of the first section named section (its
// heading when it holds nothing), or -1 when there is no such section.
qsizetype endOfSection(const Document& doc, const QString& section)
{
    qsizetype last = -1;
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const Line& l = doc.lines.at(i);
        if (l.kind == LineKind::Section) {
            if (last >= 0)
                return last;
            if (sameName(l.name, section))
                last = i;
        } else if (last >= 0 && !trimBlanks(cp932::decode(l.content)).isEmpty()) {
            last = i;
        }
    }
    return last;
}

// ---------------------------------------------------------------------------
// Files on disk and the cache of parsed files.

struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    bool operator==(const Stamp& o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size
            && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec
            && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

enum class FileState { Regular, Missing, MissingFolder, NotAFile };

FileState statFile(const QString& path, Stamp* stamp, struct stat* info = nullptr)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT) {
            const QFileInfo parent(QFileInfo(path).absolutePath());
            return parent.isDir() ? FileState::Missing : FileState::MissingFolder;
        }
        return errno == ENOTDIR ? FileState::MissingFolder : FileState::NotAFile;
    }
    if (!S_ISREG(st.st_mode))
        return FileState::NotAFile;
    if (stamp) {
        stamp->dev = st.st_dev;
        stamp->ino = st.st_ino;
        stamp->size = st.st_size;
        stamp->mtime = st.st_mtim;
        stamp->ctime = st.st_ctim;
    }
    if (info)
        *info = st;
    return FileState::Regular;
}

struct CacheEntry {
    Stamp stamp;
    std::shared_ptr<const Document> doc;
};

constexpr int kCacheLimit = 64;

QMutex g_lock;
QHash<QString, CacheEntry> g_cache;

QString cacheKey(const QString& file)
{
    return QFileInfo(file).absoluteFilePath();
}

void remember(const QString& key, const Stamp& stamp, std::shared_ptr<const Document> doc)
{
    if (g_cache.size() >= kCacheLimit && !g_cache.contains(key))
        g_cache.clear();
    g_cache.insert(key, CacheEntry{stamp, std::move(doc)});
}

// The parsed file, from the cache while the file on disk is unchanged.
// Null with the error number set when the file cannot be read.
std::shared_ptr<const Document> load(const QString& file)
{
    const QString key = cacheKey(file);
    Stamp stamp;
    switch (statFile(key, &stamp)) {
    case FileState::Missing: setError(ErrFileNotFound); return nullptr;
    case FileState::MissingFolder: setError(ErrPathNotFound); return nullptr;
    case FileState::NotAFile: setError(ErrAccessDenied); return nullptr;
    case FileState::Regular: break;
    }
    QMutexLocker guard(&g_lock);
    const auto it = g_cache.constFind(key);
    if (it != g_cache.constEnd() && it->stamp == stamp)
        return it->doc;
    QFile f(key);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(ErrAccessDenied);
        return nullptr;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    auto doc = std::make_shared<const Document>(parse(bytes));
    // Keep it only when the file did not change while we read it.
    Stamp after;
    if (statFile(key, &after) == FileState::Regular && after == stamp
        && after.size == static_cast<off_t>(bytes.size()))
        remember(key, stamp, doc);
    return doc;
}

// The text cut to at most maxBytes CP932 bytes, never inside a double-byte
// character.
QString cutToBytes(const QString& text, int maxBytes)
{
    if (maxBytes <= 0)
        return QString();
    const QByteArray bytes = cp932::encode(text);
    if (bytes.size() <= maxBytes)
        return text;
    qsizetype end = 0;
    while (end < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes.at(end));
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        const qsizetype width = lead ? 2 : 1;
        if (end + width > maxBytes)
            break;
        end += width;
    }
    return cp932::decode(bytes.left(end));
}

bool hasLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

bool writable(const struct stat& st, const QString& path)
{
    // A file without any write permission is read-only even for root.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultText, int bufferSize,
                                const QString& file)
{
    const int maxBytes = bufferSize - 1;
    if (section.isEmpty() || key.isEmpty() || file.isEmpty()) {
        setError(ErrFileNotFound);
        return cutToBytes(defaultText, maxBytes);
    }
    const std::shared_ptr<const Document> doc = load(file);
    if (!doc)
        return cutToBytes(defaultText, maxBytes);
    const qsizetype i = findEntry(*doc, trimBlanks(section), trimBlanks(key));
    if (i < 0) {
        setError(ErrFileNotFound);
        return cutToBytes(defaultText, maxBytes);
    }
    setError(ErrSuccess);
    return cutToBytes(doc->lines.at(i).value, maxBytes);
}

int GetPrivateProfileInt(const QString& section, const QString& key,
                         int defaultValue, const QString& file)
{
    const QString text = GetPrivateProfileString(section, key, QString(), 4096, file);
    if (text.isEmpty())
        return defaultValue;
    qsizetype i = 0;
    bool negative = false;
    if (text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('+')) {
        negative = text.at(0) == QLatin1Char('-');
        ++i;
    }
    long long n = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        if (n <= static_cast<long long>(INT_MAX) + 1)
            n = n * 10 + (c.unicode() - '0');
    }
    if (negative)
        n = -n;
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return static_cast<int>(n);
}

bool WritePrivateProfileString(const QString& section, const QString& key,
                               const QString& value, const QString& file)
{
    const QString sec = trimBlanks(section);
    const QString k = trimBlanks(key);
    // A name or value that would end its line or be read back as something
    // else would damage the file: refuse it.
    if (sec.isEmpty() || k.isEmpty() || file.isEmpty() || hasLineBreak(section)
        || hasLineBreak(key) || hasLineBreak(value) || sec.contains(QLatin1Char(']'))
        || k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';'))
        || k.startsWith(QLatin1Char('['))) {
        setError(ErrInvalidParameter);
        return false;
    }

    const QString path = cacheKey(file);
    QMutexLocker guard(&g_lock);

    struct stat st {};
    QByteArray bytes;
    switch (statFile(path, nullptr, &st)) {
    case FileState::MissingFolder: setError(ErrPathNotFound); return false;
    case FileState::NotAFile: setError(ErrAccessDenied); return false;
    case FileState::Missing: break;
    case FileState::Regular: {
        if (!writable(st, path)) {
            setError(ErrAccessDenied);
            return false;
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            setError(ErrAccessDenied);
            return false;
        }
        bytes = f.readAll();
        break;
    }
    }

    Document doc = parse(bytes);
    const QByteArray valueBytes = cp932::encode(value);
    const qsizetype at = findEntry(doc, sec, k);
    if (at >= 0) {
        // Keep the line's own spelling up to its "=" and put the new value after it.
        Line& line = doc.lines[at];
        line.content = line.content.left(line.content.indexOf('=') + 1) + valueBytes;
    } else {
        const QByteArray entry = cp932::encode(k) + '=' + valueBytes;
        qsizetype after = endOfSection(doc, sec);
        QList<QByteArray> added;
        if (after < 0) {
            after = doc.lines.size() - 1;
            added.append('[' + cp932::encode(sec) + ']');
        }
        added.append(entry);
        if (after >= 0 && doc.lines[after].eol.isEmpty())
            doc.lines[after].eol = doc.eol;
        qsizetype pos = after + 1;
        for (const QByteArray& content : added) {
            Line l;
            l.content = content;
            l.eol = doc.eol;
            doc.lines.insert(pos++, l);
        }
    }
    const QByteArray out = serialize(doc);

    QSaveFile save(path);
    if (!save.open(QIODevice::WriteOnly)) {
        setError(ErrAccessDenied);
        return false;
    }
    errno = 0;
    if (save.write(out) != out.size()) {
        const int err = errno;
        save.cancelWriting();
        setError(err == ENOSPC ? ErrDiskFull : ErrWriteFault);
        return false;
    }
    int err = 0;
    if (!vbio::commitSaveFile(save, nullptr, &err)) {
        setError(err == ENOSPC ? ErrDiskFull : ErrWriteFault);
        return false;
    }

    // The next read sees this write: keep what was written as the cached file.
    Stamp stamp;
    if (statFile(path, &stamp) == FileState::Regular) {
        Document written = parse(out);
        remember(path, stamp, std::make_shared<const Document>(std::move(written)));
    } else {
        g_cache.remove(path);
    }
    setError(ErrSuccess);
    return true;
}

uint32_t lastError()
{
    return t_lastError;
}

void clearCache()
{
    QMutexLocker guard(&g_lock);
    g_cache.clear();
}

} // namespace profile
