// Build-time generator of the delivered data tree:
//   datagen text   <dst> <src>            UTF-8 text -> CP932 with CR LF line ends
//   datagen sqlite <dst> <src.sql>...     SQL sources -> a fresh SQLite database
// Output is written under a temporary name and renamed, so an interrupted build
// never leaves a half-written file that looks finished.

#include "common/text/cp932.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

namespace {

int fail(const QString& what)
{
    std::fprintf(stderr, "datagen: %s\n", qUtf8Printable(what));
    return 1;
}

bool readAll(const QString& path, QByteArray& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    out = f.readAll();
    return true;
}

int makeText(const QString& dst, const QString& src)
{
    QByteArray raw;
    if (!readAll(src, raw))
        return fail(QStringLiteral("cannot read %1").arg(src));
    if (raw.startsWith("\xEF\xBB\xBF"))
        raw.remove(0, 3);
    QString text = QString::fromUtf8(raw);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    bool ok = true;
    const QByteArray bytes = cp932::encode(text, &ok);
    if (!ok)
        return fail(QStringLiteral("%1 holds a character with no CP932 form").arg(src));
    QDir().mkpath(QFileInfo(dst).absolutePath());
    QSaveFile out(dst);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return fail(QStringLiteral("cannot write %1").arg(dst));
    return 0;
}

int makeSqlite(const QString& dst, const QStringList& sources)
{
    QDir().mkpath(QFileInfo(dst).absolutePath());
    const QString tmp = dst + QStringLiteral(".tmp");
    QFile::remove(tmp);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(tmp).constData(), &db) != SQLITE_OK)
        return fail(QStringLiteral("cannot create %1").arg(tmp));
    int rc = 0;
    for (const QString& src : sources) {
        QByteArray sql;
        if (!readAll(src, sql)) {
            rc = fail(QStringLiteral("cannot read %1").arg(src));
            break;
        }
        char* err = nullptr;
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            rc = fail(QStringLiteral("%1: %2").arg(src, QString::fromUtf8(err ? err : "error")));
            sqlite3_free(err);
            break;
        }
    }
    sqlite3_close(db);
    if (rc != 0) {
        QFile::remove(tmp);
        return rc;
    }
    QFile::remove(dst);
    if (!QFile::rename(tmp, dst))
        return fail(QStringLiteral("cannot rename %1").arg(tmp));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 3 && args[0] == QLatin1String("text"))
        return makeText(args[1], args[2]);
    if (args.size() >= 3 && args[0] == QLatin1String("sqlite"))
        return makeSqlite(args[1], args.mid(2));
    return fail(QStringLiteral("usage: datagen text <dst> <src> | datagen sqlite <dst> <src.sql>..."));
}
