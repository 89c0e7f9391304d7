// Build-time generator of the delivered cost files:
//   costdatagen buga  <dst> <src>   labour-rate file (Bugakari.b130)
//   costdatagen price <dst> <src>   unit-price file (Tanka.t131)
//   costdatagen pricetables <dst> <src>
//                                   the six price tables alone, the merge file
//                                   of the older price-file conversion
//                                   (AddTankaV1102.tnk)
// The source is the file's own sequence of items, written in UTF-8 for
// reading: several items may share a line (line ends separate items like
// commas), and "#" starts a comment that runs to the end of the line. The
// generator reads the items with the library's own reader, so a source that
// the program could not load is refused, and writes the file with the
// library's writer, so the delivered file has exactly the form of a saved one.

#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"

#include "common/io/atomicfile.h"
#include "common/text/cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString& what)
{
    std::fprintf(stderr, "costdatagen: %s\n", qUtf8Printable(what));
    return 1;
}

// The line without its comment: "#" outside a quoted text and what follows.
QString stripComment(const QString& line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('"'))
            quoted = !quoted;
        else if (line[i] == QLatin1Char('#') && !quoted)
            return line.left(i);
    }
    return line;
}

bool readSource(const QString& path, QByteArray& cp932Bytes, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QByteArray raw = f.readAll();
    if (raw.startsWith("\xEF\xBB\xBF"))
        raw.remove(0, 3);
    const QStringList lines = QString::fromUtf8(raw).split(QLatin1Char('\n'));
    QStringList kept;
    for (const QString& line : lines) {
        const QString item = stripComment(line).trimmed();
        if (!item.isEmpty())
            kept << item;
    }
    bool ok = true;
    cp932Bytes = cp932::encode(kept.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), &ok);
    if (!ok) {
        error = QStringLiteral("%1 holds a character with no CP932 form").arg(path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return fail(QStringLiteral("usage: costdatagen buga|price|pricetables <dst> <src>"));
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString dst = QString::fromLocal8Bit(argv[2]);
    const QString src = QString::fromLocal8Bit(argv[3]);

    QByteArray bytes;
    QString error;
    if (!readSource(src, bytes, error))
        return fail(error);

    QByteArray out;
    if (kind == QLatin1String("buga")) {
        const QString header = QString::fromLatin1(qost::basF_BUGA::kHeader);
        std::array<QString, 10> history;
        qost::typBUGA record;
        if (qost::basF_BUGA::ReadBugaBytes(bytes, header, history, record, &error) != 0)
            return fail(QStringLiteral("%1: %2").arg(src, error));
        out = qost::basF_BUGA::WriteBugaBytes(header, history, record);
    } else if (kind == QLatin1String("price")) {
        const QString header = QString::fromLatin1(qost::basF_PRICE::kHeader);
        qost::PriceInfoRecord record;
        if (qost::basF_PRICE::ReadPriceBytes(bytes, header, record, nullptr, &error) != 0)
            return fail(QStringLiteral("%1: %2").arg(src, error));
        out = qost::basF_PRICE::WritePriceBytes(header, record);
    } else if (kind == QLatin1String("pricetables")) {
        qost::PriceTables tables;
        if (qost::basF_PRICE::ReadPriceTablesBytes(bytes, tables, &error) != 0)
            return fail(QStringLiteral("%1: %2").arg(src, error));
        out = qost::basF_PRICE::WritePriceTablesBytes(tables);
    } else {
        return fail(QStringLiteral("unknown kind %1").arg(kind));
    }

    QDir().mkpath(QFileInfo(dst).absolutePath());
    if (!vbio::writeFileAtomically(dst, out, &error))
        return fail(QStringLiteral("cannot write %1: %2").arg(dst, error));
    return 0;
}
