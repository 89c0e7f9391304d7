#include "anchor/forms/ancselectdata.h"

#include "anchor/entry/anchorstate.h"

#include <QFile>
#include <QPixmap>

namespace lumo {

QString ancSelectFolder()
{
    return state().DataPath + QStringLiteral("AncSelect/");
}

std::optional<QCursor> ancSelectLinkCursor()
{
    const QPixmap pointer(ancSelectFolder() + QStringLiteral("linkcursor.png"));
    if (pointer.isNull())
        return std::nullopt;
    return QCursor(pointer, 11, 1); // the finger tip
}

AncSelectTexts::AncSelectTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        rows_ << line.split(QLatin1Char('\t'));
    }
}

AncSelectTexts AncSelectTexts::delivered()
{
    return AncSelectTexts(ancSelectFolder() + QStringLiteral("AncSelectTexts.txt"));
}

QList<QStringList> AncSelectTexts::rows(const QString& table) const
{
    QList<QStringList> out;
    for (const QStringList& r : rows_) {
        if (r.first() == table)
            out << r.mid(1);
    }
    return out;
}

QStringList AncSelectTexts::row(const QString& table, const QString& key) const
{
    for (const QStringList& r : rows_) {
        if (r.size() > 1 && r.first() == table && r.at(1) == key)
            return r.mid(1);
    }
    return {};
}

QString AncSelectTexts::field(const QString& table, const QString& key, int n) const
{
    return row(table, key).value(n);
}

} // namespace lumo
