/*
 * Reads a tab-separated text table into three maps keyed by kind plus a part tag or row number,
 * and answers lookups from them with presets or empty texts where an entry is absent. OverviewOf
 * loads one such object per data folder and keeps it in a static cache. The picture helpers form a
 * chain beside it: OverviewSubType picks the selector from the record, ProductPictureName turns
 * kind and selector into a ".bmp" name, and PictureFile turns that into the path of the SVG file.
 */
#include "reaction/setting/kindoverview.h"

#include <QFile>
#include <QHash>
#include <QUrl>

namespace kovo::setting {

bool KindOverview::load(const QString& path)
{
    // The maps are emptied before the file is opened, so a failed load leaves no texts of an
    // earlier file behind.
    genba_.clear();
    features_.clear();
    sizes_.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList c = line.split(QLatin1Char('\t'));
        // A line break inside a text is written in the file as a backslash and an r, since a real
        // one would end the line; it becomes a CR only after the split.
        for (QString& cell : c)
            cell.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
        // Four cells are enough for "genba" and "feature", while "size" needs seven. A line of
        // cells size, 6, 1, h, a, b, c is stored under {6, 1} with heading h, load a, thickness b
        // and weight c. A later line with the same key replaces the earlier one.
        if (c.size() < 4)
            continue;
        const int kind = c[1].toInt();
        if (c[0] == QLatin1String("genba") && !c[2].isEmpty())
            genba_[{kind, c[2].at(0)}] = c[3];
        else if (c[0] == QLatin1String("feature"))
            features_[{kind, c[2].toInt()}] = c[3];
        else if (c[0] == QLatin1String("size") && c.size() >= 7)
            sizes_[{kind, c[2].toInt()}] = SizeRow{c[3], c[4], c[5], c[6]};
    }
    return true;
}

QString KindOverview::genbaText(int16_t kind) const
{
    if (kind < 0 || kind > 4)
        return {};
    QStringList parts;
    // An absent part still adds an empty entry, so the separators stay: with only A and C present,
    // four CRs stand between them and four follow C.
    for (QChar tag : QStringLiteral("ABCDE")) {
        auto it = genba_.find({kind, tag});
        parts << (it == genba_.end() ? QString() : it->second);
    }
    return parts.join(QStringLiteral("\r\r"));
}

QString KindOverview::genbaSource(int16_t kind) const
{
    if (kind < 0 || kind > 4)
        return {};
    // The source line shares the map with the guideline parts under the tag S, which genbaText
    // leaves out.
    auto it = genba_.find({kind, QLatin1Char('S')});
    return it == genba_.end() ? QString() : it->second;
}

std::array<QString, 4> KindOverview::features(int16_t kind) const
{
    std::array<QString, 4> lines;
    if (kind < 5 || kind > 20)
        return lines;
    // Rows count from 1 in the file and from 0 in the array; a row without an entry keeps its
    // empty line.
    for (int i = 1; i <= 4; ++i) {
        auto it = features_.find({kind, i});
        if (it != features_.end())
            lines[std::size_t(i - 1)] = it->second;
    }
    return lines;
}

SizeTable KindOverview::sizeTable(int16_t kind) const
{
    const QString dash = QStringLiteral("-");
    SizeTable t;
    t[0].header = QStringLiteral("クロス");
    t[1].header = QStringLiteral("セミスクエア");
    t[2].header = QStringLiteral("スクエア");
    // These presets are set before the range check, so a kind outside 5-20 still gets the three
    // headings and the dashes.
    t[3] = SizeRow{dash, dash, dash, dash};
    if (kind < 5 || kind > 20)
        return t;
    for (int row = 1; row <= 4; ++row) {
        auto it = sizes_.find({kind, row});
        if (it == sizes_.end())
            continue;
        // Only the heading falls back to its preset. The three texts are taken over even when
        // empty, so a row 4 in the file also replaces the dashes.
        SizeRow& r = t[std::size_t(row - 1)];
        if (!it->second.header.isEmpty())
            r.header = it->second.header;
        r.load = it->second.load;
        r.thickness = it->second.thickness;
        r.weight = it->second.weight;
    }
    return t;
}

const KindOverview& OverviewOf(const QString& dataPath)
{
    // The result of load is not kept, so a folder whose file could not be read stays cached as an
    // empty overview and is not tried again. The file name is appended directly, so dataPath has
    // to end with a separator.
    static QHash<QString, KindOverview> cache;
    auto it = cache.find(dataPath);
    if (it == cache.end()) {
        KindOverview o;
        o.load(dataPath + QStringLiteral("SettingOverview.txt"));
        it = cache.insert(dataPath, o);
    }
    return *it;
}

QString ProductPictureName(int16_t kind, int16_t subType)
{
    // Both tables are indexed by kind, 0 to 20. A name in this one holds for the kind whatever its
    // sub-type; a null sends the lookup on to the table by sub-type.
    static const char* const single[21] = {nullptr, nullptr, nullptr, nullptr, nullptr, "GRASP",
                                           nullptr, nullptr, nullptr, "クロースビーム", "KKE",
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, "アンカーパネル"};
    static const char* const bySub[21][4] = {
        {}, {}, {}, {}, {}, {},
        {"PCクロス", "PCセミスクエア", "PCスクエア", nullptr},
        {"PUCクロス", "PUCセミスクエア", "PUCスクエア", nullptr},
        {"FITN型", "FITWEB型", nullptr, nullptr},
        {}, {},
        {"FFUスクエア", "FFUクロス", nullptr, nullptr},
        {"KTBクロス", "KTBセミスクエア", "KTBスクエア", "KTBオクト"},
        {"DCRクロス", "DCRセミスクエア", "DCRスクエア", "DCRスクエアミニ"},
        {"ACRクロス", "ACRセミスクエア", nullptr, nullptr},
        {"GETポリゴン", "GETスター", nullptr, nullptr},
        {"KALクロス", "KALクロス組立", "KALセミスクエア", nullptr},
        {"RCCクロス", "RCCスクエア", nullptr, nullptr},
        {"KITクロス", "KITセミスクエア", nullptr, nullptr},
        {"DSCD", "DSCDS", nullptr, nullptr},
        {},
    };
    if (kind < 0 || kind > 20)
        return {};
    const char* name = single[kind];
    // Sub-type -1, which OverviewSubType gives for kinds without a selector, fails this test and
    // so yields no picture. Kind 6 with sub-type 1 gives "PCセミスクエア.bmp".
    if (!name && subType >= 0 && subType <= 3)
        name = bySub[kind][subType];
    return name ? QString::fromUtf8(name) + QStringLiteral(".bmp") : QString();
}

QString PictureFile(const QString& dataPath, const QString& bmpName)
{
    QString name = bmpName;
    // The ending is matched in either case and its four characters are cut; a name with another
    // ending is kept as it is.
    if (name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        name = name.left(name.size() - 4) + QStringLiteral(".svg");
    return dataPath + QStringLiteral("BMP/") + name;
}

int16_t OverviewSubType(const typHanInf& rec, int16_t kind)
{
    // Kinds 6, 7 and 16 keep their selector in an array, of which the first element counts here.
    switch (kind) {
    case 6: return rec.Type_PC[0];
    case 7: return rec.Type_PUC[0];
    case 8: return rec.Type_FIT;
    case 11: return rec.Type_FFU;
    case 12: return rec.Type_KTB;
    case 13: return rec.Type_DCR;
    case 14: return rec.Type_ACR;
    case 15: return rec.Type_GET;
    case 16: return rec.Type_KAL[0];
    case 17: return rec.Type_RCC;
    case 18: return rec.Type_KIT;
    case 19: return rec.Type_DSC;
    default: return -1;
    }
}

QString SupplierAddress(int16_t)
{
    return {};
}

bool IsWebAddress(const QString& address)
{
    // A host is required as well as the scheme, so a bare name without a scheme is turned down.
    // QUrl gives the scheme in lower case, so "HTTP" passes too.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace kovo::setting
